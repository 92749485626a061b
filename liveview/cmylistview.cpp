/*
 * Names the scroll bars so style sheets can target them, and reports right-button presses on the
 * current row.
 */
#include "liveview/cmylistview.h"

#include <QMouseEvent>
#include <QScrollBar>

CMyListView::CMyListView(QWidget *parent)
    : QListView(parent)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void CMyListView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    // buttons() must equal RightButton alone, so a press with another button also held is not
    // reported.
    if (event->buttons() == Qt::RightButton && currentIndex().isValid())
        emit rightClicked(currentIndex());
}
