/*
 * Enter, move and drop all use the single rule in isAcceptableDrag, so a drag refused on entry is
 * also refused at the drop.
 */
#include "widgets/cdropwidget.h"

#include <QDragEnterEvent>
#include <QMimeData>

CDropWidget::CDropWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

bool CDropWidget::isAcceptableDrag(const QDropEvent *event) const
{
    // A drag whose source is this very widget is refused.
    if (qobject_cast<CDropWidget *>(event->source()) == this)
        return false;
    const QMimeData *data = event->mimeData();
    // Without MIME data there is nothing to refuse, so the drag is taken.
    if (!data)
        return true;
    return data->data(QStringLiteral("id")).isEmpty()
           && !data->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

void CDropWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (isAcceptableDrag(event))
        event->accept();
}

void CDropWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (isAcceptableDrag(event))
        event->accept();
}

void CDropWidget::dropEvent(QDropEvent *event)
{
    if (!isAcceptableDrag(event))
        return;
    // Reporting a move action tells the drag's source that the data was moved.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CDropWidget::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}
