/*
 * A graphics view whose drop handling is QGraphicsView's own.
 */
#include "tours/qtvwall.h"

QTVWall::QTVWall(QWidget *parent)
    : QGraphicsView(parent)
{
}

void QTVWall::dropEvent(QDropEvent *event)
{
    QGraphicsView::dropEvent(event);
}
