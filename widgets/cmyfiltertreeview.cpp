/*
 * Shows a source model through a CMyFilterProxyModel, so every index the view hands out and every
 * model() call refers to the proxy, not the source. A typed pattern filters the rows and then
 * expands the top-level rows so that matches show. Mouse presses become leftClicked or
 * rightClicked signals, and a release near an item's left edge toggles its check state.
 */
#include "cmyfiltertreeview.h"

#include "cmyfilterproxymodel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

CMyFilterTreeView::CMyFilterTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("FileterTreeView"));
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_proxy = new CMyFilterProxyModel(this);
    header()->hide();
    setAutoScroll(true);
    // Rows that hold children show their expand arrow.
    setRootIsDecorated(true);
    QTreeView::setModel(m_proxy);
    setEditTriggers(NoEditTriggers);

    QFont f = font();
    f.setPointSize(9);
    setFont(f);

    connect(this, &QTreeView::collapsed, this, &CMyFilterTreeView::onexpand_collapse);
    connect(this, &QTreeView::expanded, this, &CMyFilterTreeView::onexpand_collapse);
}

void CMyFilterTreeView::setModel(QAbstractItemModel *model)
{
    // The view's own model stays the proxy; only the data beneath it changes.
    m_proxy->setSourceModel(model);
}

QSize CMyFilterTreeView::sizeHint() const
{
    QSize s = QAbstractScrollArea::sizeHint();
    s.setWidth(200);
    return s;
}

void CMyFilterTreeView::setHideAll(bool hideAll)
{
    m_proxy->setHideAll(hideAll);
    // Clears the pattern, so with hide-all off every row shows again.
    patternChanged(QString());
    expand();
}

void CMyFilterTreeView::expand()
{
    // Only top-level rows are expanded; deeper rows keep their state.
    const int rows = m_proxy->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_proxy->index(row, 0);
        if (!isExpanded(index))
            QTreeView::expand(index);
    }
}

void CMyFilterTreeView::onexpand_collapse()
{
    // Column 0 is refitted to the widest visible row, so the horizontal scroll bar follows what is
    // expanded.
    resizeColumnToContents(0);
}

void CMyFilterTreeView::patternChanged(const QString &pattern)
{
    // A dot stands for a dot only, so parts of addresses match as typed.
    QString escaped = pattern;
    escaped.replace(QLatin1String("."), QLatin1String("\\."));
    m_proxy->setFilterRegularExpression(
        QRegularExpression(escaped, QRegularExpression::CaseInsensitiveOption));
}

void CMyFilterTreeView::searchActived(const QString &pattern)
{
    patternChanged(pattern);
    expand();
}

void CMyFilterTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);

    const QModelIndex current = currentIndex();
    // The base handler has already moved the current index; a press beside it (for example, on the
    // expand arrow) emits nothing.
    if (current.isValid() && !visualRect(current).contains(event->position().toPoint()))
        return;

    // An exact match: pressing both buttons together emits neither signal.
    if (event->buttons() == Qt::RightButton) {
        if (current.isValid())
            emit rightClicked(current);
    } else if (event->buttons() == Qt::LeftButton) {
        if (current.isValid())
            emit leftClicked(current);
    }
}

void CMyFilterTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const QRect rect = visualRect(index);
    const QVariant check = index.data(Qt::CheckStateRole);
    if (index.isValid() && check.isValid() && pos.x() >= rect.left()
        && pos.x() <= rect.left() + CheckAreaWidth) {
        // Checked and PartiallyChecked both become Unchecked; only Unchecked becomes Checked.
        const auto state = static_cast<Qt::CheckState>(check.toInt());
        model()->setData(index, state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        emit checkChanged(index);
        // The release is consumed, so the base class does no click handling for it.
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void CMyFilterTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
}
