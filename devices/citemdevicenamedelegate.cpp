/*
 * Edits the name column of the added devices with a plain line edit that covers the cell and loads
 * and saves the cell's EditRole text. createEditor writes the row number into the placeholder text
 * because the page's close-editor handler gets only the editor widget and has to read the row back
 * from it.
 */
#include "devices/citemdevicenamedelegate.h"

#include <QLineEdit>

CItemDeviceNameDelegate::CItemDeviceNameDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *CItemDeviceNameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                               const QModelIndex &index) const
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(QStringLiteral("%1").arg(index.row()));
    return edit;
}

void CItemDeviceNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void CItemDeviceNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

void CItemDeviceNameDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
