/*
 * Edits the address column of the search results. createEditor makes a CModifyIPWidget, parented
 * to the delegate's owner widget when it has one, and passes the widget's ipSaved on unchanged as
 * the delegate's own ipSaved. setEditorData loads the row, the serial_mac key and the network
 * fields from the index's roles. setModelData writes nothing, so a change reaches the page only
 * through ipSaved. onCloseEditor lets the widget end editing with NoHint.
 */
#include "devices/citemmodifyipdelegate.h"

#include "bridge/itemroles.h"
#include "devices/cmodifyipwidget.h"

#include <QAbstractItemView>

CItemModifyIPDelegate::CItemModifyIPDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *CItemModifyIPDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    // The editor is taller than a row: it stands over the table, not inside a cell.
    QWidget *owner = qobject_cast<QWidget *>(this->parent());
    auto *editor = new CModifyIPWidget(owner ? owner : parent);
    connect(editor, &CModifyIPWidget::ipSaved, this, &CItemModifyIPDelegate::ipSaved);
    return editor;
}

void CItemModifyIPDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *w = static_cast<CModifyIPWidget *>(editor);
    w->setRow(index.row());
    w->setDeviceKey(
        QStringLiteral("%1_%2").arg(index.data(SerialRole).toString(), index.data(MacRole).toString()));
    w->setIP(index.data(AddressRole).toString());
    w->setPort(index.data(PortRole).toInt());
    w->setSubMask(index.data(MaskRole).toString());
    w->setGateway(index.data(GatewayRole).toString());
}

void CItemModifyIPDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}

void CItemModifyIPDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    // The editor, EditorWidth by EditorHeight, is centred horizontally on the cell and hangs down
    // from the cell's top. For example, a 100-wide cell at x 300 puts it at x 300 - (170 - 100) /
    // 2 = 265.
    QRect r(option.rect.left() - (EditorWidth - option.rect.width()) / 2, option.rect.top(), EditorWidth,
            EditorHeight);
    // The cell rectangle is in the view's viewport; the editor may live in the page.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    QWidget *owner = editor->parentWidget();
    if (view && owner && owner != view->viewport())
        r.moveTopLeft(owner->mapFromGlobal(view->viewport()->mapToGlobal(r.topLeft())));
    editor->setGeometry(r);
}

void CItemModifyIPDelegate::onCloseEditor(QWidget *editor)
{
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
