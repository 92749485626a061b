/*
 * A small black square child item, hidden until shown, that sits at one of eight points inside its
 * parent's bounding rectangle and sets the matching resize cursor on hover. The position number
 * picks both the placement in updatePosition and the cursor in hoverEnterEvent; updatePosition
 * reads the parent's size only when called, so it has to run again after the parent is resized.
 */
#include "tours/eresizefocus.h"

#include <QBrush>
#include <QCursor>

EResizeFocus::EResizeFocus(double size, int position, QGraphicsItem *parent)
    : QGraphicsRectItem(0, 0, size, size, parent)
    , m_position(position)
    , m_size(size)
{
    setBrush(QBrush(Qt::black, Qt::SolidPattern));
    setAcceptHoverEvents(true);
    hide();
    updatePosition();
}

EResizeFocus::EResizeFocus(int position, QGraphicsItem *parent)
    : EResizeFocus(6, position, parent)
{
}

void EResizeFocus::updatePosition()
{
    if (!parentItem())
        return;
    const QRectF r = parentItem()->boundingRect();
    const double w = r.width();
    const double h = r.height();
    const double s = m_size;
    // Example with a 100 x 80 parent and size 6: mx 46, my 36, far 87, low 67, near 7, so every
    // handle stays 7 pixels inside the edges.
    const double mx = w / 2 - s / 2 - 1;
    const double my = h / 2 - s / 2 - 1;
    const double far = w - 2 * s - 1;
    const double low = h - 2 * s - 1;
    const double near = s + 1;
    switch (m_position) {
    case 0: setPos(mx, near); break;
    case 1: setPos(far, near); break;
    case 2: setPos(far, my); break;
    case 3: setPos(far, low); break;
    case 4: setPos(mx, low); break;
    case 5: setPos(near, low); break;
    case 6: setPos(near, my); break;
    case 7: setPos(near, near); break;
    // Unknown positions sit at the parent's origin and get no cursor.
    default: setPos(0, 0); break;
    }
}

void EResizeFocus::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    switch (m_position) {
    case 0:
    case 4: setCursor(Qt::SizeVerCursor); break;
    case 2:
    case 6: setCursor(Qt::SizeHorCursor); break;
    case 1:
    case 5: setCursor(Qt::SizeBDiagCursor); break;
    case 3:
    case 7: setCursor(Qt::SizeFDiagCursor); break;
    default: break;
    }
    QGraphicsRectItem::hoverEnterEvent(event);
}
