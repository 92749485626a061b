/*
 * An event filter on a view's viewport that answers tooltip requests: a cell's display text is
 * shown only where the view's size hint for that cell is wider than its visual rect, otherwise any
 * tip is hidden. The view owns the filter.
 */
#include "widgets/ccutcelltips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

void CCutCellTips::install(QAbstractItemView *view)
{
    view->viewport()->installEventFilter(new CCutCellTips(view));
}

CCutCellTips::CCutCellTips(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
}

bool CCutCellTips::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport() || event->type() != QEvent::ToolTip)
        return false;
    auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    const QRect cell = m_view->visualRect(index);
    if (index.isValid() && m_view->sizeHintForIndex(index).width() > cell.width())
        QToolTip::showText(help->globalPos(), index.data().toString(), m_view->viewport(), cell);
    else
        QToolTip::hideText();
    // Every tooltip event on the viewport is consumed, so the view's own tooltips never show.
    return true;
}
