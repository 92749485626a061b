/*
 * Starts a move drag of the list's current item once the left button has travelled the start-drag
 * distance from where it was pressed, and reports right clicks on the current item. The drag data
 * carries the item's text and the item itself, with its icon as the drag pixmap.
 */
#include "emap/clistwidgetwithdrag.h"

#include "emap/mymimedata.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>

CListWidgetWithDrag::CListWidgetWithDrag(QWidget *parent)
    : QListWidget(parent)
{
}

void CListWidgetWithDrag::mousePressEvent(QMouseEvent *event)
{
    // The base class handles the press first, so currentItem already reflects the clicked row.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->position().toPoint();
    else if (event->button() == Qt::RightButton && currentItem())
        emit itemRclicked(currentItem());
}

void CListWidgetWithDrag::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        performDrag();
    QListView::mouseMoveEvent(event);
}

void CListWidgetWithDrag::performDrag()
{
    QListWidgetItem *item = currentItem();
    if (!item)
        return;
    auto *data = new MyMimeData;
    data->setText(item->text());
    data->setItem(item);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (!item->icon().isNull())
        drag->setPixmap(item->icon().pixmap(QSize(25, 25), QIcon::Normal, QIcon::On));
    drag->exec(Qt::MoveAction);
}
