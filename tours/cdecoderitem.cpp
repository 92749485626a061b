/*
 * Draws one decoder of a scheme on the wall as a filled rectangle inset by the handle size, with
 * the name fitted to its on-screen width. In edit mode, a press makes a dotted outline, moves drag
 * or resize only that outline and are undone when it would leave the wall, and the release moves
 * and resizes the item to the outline and writes the result to the window record. Right-click and
 * double-click report the record's device id.
 */
#include "tours/cdecoderitem.h"

#include "core/widenumber.h"

#include "tours/eresizefocus.h"
#include "widgets/captionfit.h"
#include "tours/modeldragnodes.h"
#include "tours/spreprogram.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

namespace {

// Scene bounds the outline must stay within; a corner exactly on 2000 or 1000 still counts as
// inside.
constexpr int kWallWidth = 2000;
constexpr int kWallHeight = 1000;
// The name: kept clear of the rectangle's sides, never smaller than this.
constexpr int kNameMargin = 4;
constexpr int kLeastNamePoints = 7;

} // namespace

CDecoderItem::CDecoderItem(QGraphicsItem *parent)
    : CDecoderItem(QString(), parent)
{
}

CDecoderItem::CDecoderItem(const QString &name, QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_name(name)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    createHandles();
}

void CDecoderItem::createHandles()
{
    // Handle positions follow mouseMoveEvent's switch: 0 top, 1 top-right, 2 right, 3
    // bottom-right, 4 bottom, 5 bottom-left, 6 left, 7 top-left.
    for (int position : {0, 1, 7, 4, 3, 5, 2, 6})
        m_handles.append(new EResizeFocus(m_handleSize, position, this));
}

// A null record is ignored. Otherwise the size comes from the record's inclusive QRect, so left 0
// and right 99 give a width of 100.
void CDecoderItem::setWnd(sPreProgramWnd *wnd)
{
    if (!wnd)
        return;
    m_wnd = wnd;
    m_name = wnd->name;
    m_fillColor = kOnlineColor;
    prepareGeometryChange();
    // Widths of rects spanning more than int, counted without overflow.
    m_width = double(qint64(wnd->rect.right()) - wnd->rect.left() + 1);
    m_height = double(qint64(wnd->rect.bottom()) - wnd->rect.top() + 1);
    setPos(wnd->rect.topLeft());
    for (EResizeFocus *h : std::as_const(m_handles))
        h->updatePosition();
}

QRectF CDecoderItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

QPainterPath CDecoderItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

QStringList CDecoderItem::mimeTypes() const
{
    return {QLatin1String(kModelDragFormat)};
}

// The inner rectangle leaves a handle-size margin for the handles; the default 100x80 with a size
// of 6 gives 88x68.
void CDecoderItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(Qt::white);
    const double s = m_handleSize;
    const QRectF inner(s, s, m_width - 2 * s, m_height - 2 * s);
    painter->fillRect(inner, QColor::fromRgb(m_fillColor));
    painter->drawRect(inner);
    // The name in the view's own sizes, whatever the wall's scale: whole where it fits, else
    // smaller, else without its middle (decoders' names differ at their end), named whole in
    // the tooltip.
    const QRectF shown = painter->worldTransform().mapRect(inner);
    painter->resetTransform();
    const FittedLine line = fitLine(m_name, font(), int(shown.width()) - 2 * kNameMargin, kLeastNamePoints);
    painter->setFont(line.font);
    painter->drawText(shown, Qt::AlignCenter, line.text);
    m_shownName = line.text;
    m_shownFont = line.font;
    setToolTip(line.whole ? QString() : m_name);
    painter->restore();
    // Handles are shown or hidden here, so a change of selection shows on the next paint.
    setHandlesVisible(isSelected() && m_editable);
}

void CDecoderItem::setHandlesVisible(bool visible)
{
    for (EResizeFocus *h : std::as_const(m_handles)) {
        h->updatePosition();
        h->setVisible(visible);
    }
}

// With no outline, that is, with no press in progress, nothing is outside.
bool CDecoderItem::isOutsideWall() const
{
    if (!m_outline)
        return false;
    const QRectF r = m_outline->mapRectToScene(m_outline->rect());
    const QPoint tl = r.topLeft().toPoint();
    const QPoint tr = r.topRight().toPoint();
    const QPoint bl = r.bottomLeft().toPoint();
    const QPoint br = r.bottomRight().toPoint();
    return tl.x() < 0 || tl.y() < 0 || tr.y() < 0 || tr.x() > kWallWidth || bl.x() < 0 || bl.y() > kWallHeight
           || br.x() > kWallWidth || br.y() > kWallHeight;
}

// A press on one of this item's handles starts a resize, and any other press starts a move. A move
// press goes to the base handler for selection, while a resize press is only accepted. Any earlier
// outline is replaced by one that matches the inner rectangle.
void CDecoderItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_editable || event->button() != Qt::LeftButton) {
        QGraphicsWidget::mousePressEvent(event);
        return;
    }
    m_pressedHandle = nullptr;
    if (scene()) {
        QGraphicsItem *under = scene()->itemAt(event->scenePos(), QTransform());
        if (under && under->type() == EResizeFocus::Type && under->parentItem() == this)
            m_pressedHandle = static_cast<EResizeFocus *>(under);
    }
    m_dragMode = m_pressedHandle ? 1 : 0;
    m_pressPos = event->scenePos();
    m_lastPos = event->scenePos();
    delete m_outline;
    const double s = m_handleSize;
    m_outline = new QGraphicsRectItem(s, s, m_width - 2 * s, m_height - 2 * s, this);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    m_outline->setPen(pen);
    if (m_dragMode == 0)
        QGraphicsWidget::mousePressEvent(event);
    else
        event->accept();
}

void CDecoderItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_editable || !m_outline || !(event->buttons() & Qt::LeftButton))
        return;
    const QRectF previous = m_outline->rect();
    const double s = m_handleSize;
    // A resize takes the offset from the press point each time, so moves do not add up; for
    // example, handle 2 with dx 10 widens the inner rectangle by 10. An inner rectangle under
    // kMinInner is not applied.
    if (m_dragMode == 1 && m_pressedHandle) {
        double x = s;
        double y = s;
        double w = m_width - 2 * s;
        double h = m_height - 2 * s;
        const double dx = event->scenePos().x() - m_pressPos.x();
        const double dy = event->scenePos().y() - m_pressPos.y();
        switch (m_pressedHandle->position()) {
        case 0: y += dy, h -= dy; break;
        case 1: y += dy, w += dx, h -= dy; break;
        case 2: w += dx; break;
        case 3: w += dx, h += dy; break;
        case 4: h += dy; break;
        case 5: x += dx, w -= dx, h += dy; break;
        case 6: x += dx, w -= dx; break;
        case 7: x += dx, y += dy, w -= dx, h -= dy; break;
        default: break;
        }
        if (w < kMinInner || h < kMinInner)
            return;
        m_outline->setRect(x, y, w, h);
    } else {
        // A move uses the step since the last event.
        const QPointF d = event->scenePos() - m_lastPos;
        m_lastPos = event->scenePos();
        m_outline->setRect(previous.translated(d));
    }
    // An outline that would cross the wall goes back to where it was before this event.
    if (isOutsideWall())
        m_outline->setRect(previous);
}

void CDecoderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A right release reports the device and skips the base handler.
    if (event->button() == Qt::RightButton) {
        if (m_wnd)
            emit rightClicked(m_wnd->deviceId);
        return;
    }
    if (event->button() == Qt::LeftButton && m_outline) {
        const double s = m_handleSize;
        const QRectF r = m_outline->rect();
        // The item moves so that its inner rectangle lands on the outline: an outline moved from
        // (6,6) to (56,6) shifts the item by (50,0).
        const QPointF corner = mapToScene(r.topLeft()) - QPointF(s, s);
        const bool resized = m_dragMode == 1;
        const QRectF former = sceneBoundingRect();
        prepareGeometryChange();
        m_width = r.width() + 2 * s;
        m_height = r.height() + 2 * s;
        setPos(corner);
        delete m_outline;
        m_outline = nullptr;
        // The old scene area is repainted, so a shrunk item leaves no trace.
        if (resized && scene())
            scene()->update(former);
        if (m_wnd) {
            const QPoint topLeft(WideNumber::toInt(corner.x()), WideNumber::toInt(corner.y()));
            // Written back as an inclusive rect: right = left + width - 1.
            const double right = double(topLeft.x()) + WideNumber::toInt(m_width) - 1;
            const double bottom = double(topLeft.y()) + WideNumber::toInt(m_height) - 1;
            m_wnd->rect = QRect(topLeft, QPoint(WideNumber::toInt(right), WideNumber::toInt(bottom)));
        }
        update();
    }
    QGraphicsWidget::mouseReleaseEvent(event);
}

void CDecoderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsWidget::mouseDoubleClickEvent(event);
    if (m_wnd)
        emit doubleClicked(m_wnd->deviceId);
}

void CDecoderItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(m_editable ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QGraphicsWidget::hoverEnterEvent(event);
}

// Drags are taken only in edit mode, and a drop is accepted with no further effect.
void CDecoderItem::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(m_editable);
}

void CDecoderItem::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}
