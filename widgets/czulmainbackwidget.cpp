/*
 * Resizes a frameless main window from its edges. Moves with no button down pick the zone under
 * the cursor and its cursor shape. A left press then hands that zone to the window system where
 * kZones names edges for it; otherwise later moves edit m_dragRect and apply it. While the owner
 * runs the one-second timer, it also reapplies m_dragRect during such a drag.
 */
#include "widgets/czulmainbackwidget.h"

#include "core/cmainini.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWindow>

Q_LOGGING_CATEGORY(lcMainBack, "zul.widgets.mainback")

namespace {

constexpr int kResizeBand = 3;

struct ZoneCursor
{
    int zone;
    Qt::CursorShape shape;
    Qt::Edges edges; // what the window system resizes; empty: the zone resizes nothing
};

// Zones with empty edges (move, top and both top corners) still show their cursor, but a press
// there neither starts a system resize nor changes the geometry in resizeByDrag.
constexpr ZoneCursor kZones[] = {
    {CZULMainBackWidget::MoveZone, Qt::SizeAllCursor, {}},
    {CZULMainBackWidget::LeftZone, Qt::SizeHorCursor, Qt::LeftEdge},
    {CZULMainBackWidget::RightZone, Qt::SizeHorCursor, Qt::RightEdge},
    {CZULMainBackWidget::TopZone, Qt::SizeVerCursor, {}},
    {CZULMainBackWidget::BottomZone, Qt::SizeVerCursor, Qt::BottomEdge},
    {CZULMainBackWidget::TopLeftZone, Qt::SizeFDiagCursor, {}},
    {CZULMainBackWidget::BottomLeftZone, Qt::SizeBDiagCursor, Qt::LeftEdge | Qt::BottomEdge},
    {CZULMainBackWidget::TopRightZone, Qt::SizeBDiagCursor, {}},
    {CZULMainBackWidget::BottomRightZone, Qt::SizeFDiagCursor, Qt::RightEdge | Qt::BottomEdge},
};

const ZoneCursor *zoneEntry(int zone)
{
    for (const ZoneCursor &z : kZones) {
        if (z.zone == zone)
            return &z;
    }
    return nullptr;
}

// Both ends inclusive: one pixel beyond the right and bottom sides still counts.
bool holds(int x, int y, int w, int h, const QPoint &p)
{
    // With the 3 px band, a zone spans 4 pixel columns or rows: on an 800 px wide window the right
    // column covers x 797 to 800.
    return x <= p.x() && p.x() <= x + w && y <= p.y() && p.y() <= y + h;
}

} // namespace

CZULMainBackWidget::CZULMainBackWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_minimumSize(CMainIni::getGuiMinimizeSize())
{
    // Mouse tracking delivers moves with no button down, which the hover hit test needs.
    setMouseTracking(true);
}

CZULMainBackWidget::~CZULMainBackWidget()
{
    CMainIni::setGuiWindowSize(rect().size());
}

void CZULMainBackWidget::startGeometryTimer()
{
    if (m_geometryTimer == 0)
        m_geometryTimer = startTimer(1000);
}

void CZULMainBackWidget::stopGeometryTimer()
{
    if (m_geometryTimer != 0)
        killTimer(m_geometryTimer);
    m_geometryTimer = 0;
}

int CZULMainBackWidget::edgeZoneAt(const QPoint &pos) const
{
    const int w = width();
    const int h = height();
    const struct
    {
        int zone, x, y, w, h;
    } rects[] = {
        {BottomRightZone, w - kResizeBand, h - kResizeBand, kResizeBand, kResizeBand},
        {TopRightZone, w - kResizeBand, 0, kResizeBand, kResizeBand},
        {BottomLeftZone, 0, h - kResizeBand, kResizeBand, kResizeBand},
        {TopLeftZone, 0, 0, kResizeBand, kResizeBand},
        {BottomZone, kResizeBand, h - kResizeBand, w - 2 * kResizeBand, kResizeBand},
        {TopZone, kResizeBand, 0, w - 2 * kResizeBand, kResizeBand},
        {RightZone, w - kResizeBand, kResizeBand, kResizeBand, h - 2 * kResizeBand},
        {LeftZone, 0, kResizeBand, kResizeBand, h - 2 * kResizeBand},
    };
    // Corners are tested before edges, so (798, 1) on an 800 px wide window is TopRightZone, not
    // TopZone or RightZone.
    for (const auto &r : rects) {
        if (holds(r.x, r.y, r.w, r.h, pos))
            return r.zone;
    }
    return NoZone;
}

void CZULMainBackWidget::setCursorForZone(int zone)
{
    const ZoneCursor *entry = zoneEntry(zone);
    const Qt::CursorShape shape = entry ? entry->shape : Qt::ArrowCursor;
    setCursor(shape);
    qCDebug(lcMainBack) << "Mouse Cursor Type:" << int(shape);
}

bool CZULMainBackWidget::startSystemResize(int zone)
{
    const ZoneCursor *entry = zoneEntry(zone);
    if (!entry || entry->edges == Qt::Edges() || !isWindow())
        return false;
    QWindow *handle = windowHandle();
    return handle && handle->startSystemResize(entry->edges);
}

void CZULMainBackWidget::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted for every button, so it does not go on to a parent.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_referencePoint = event->globalPosition().toPoint();
    qCDebug(lcMainBack) << "mouseMoveEvent 1" << m_referencePoint.x() << m_referencePoint.y();
    // m_zone is the zone the last hover set; a press away from the edges only records the point.
    if (m_zone == NoZone)
        return;
    // The window system does the resizing where it can; the drag below is the fallback.
    if (startSystemResize(m_zone))
        return;
    m_resizing = true;
    m_currentPoint = QPoint(0, 0);
    m_dragRect = geometry();
}

void CZULMainBackWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizing && m_zone != NoZone) {
        m_currentPoint = event->globalPosition().toPoint();
        resizeByDrag();
    } else {
        qCDebug(lcMainBack) << "mouseMoveEvent Point:X:" << m_currentPoint.x() << "Y:" << m_currentPoint.y();
        // The zone follows the cursor only while not resizing, so a drag keeps its zone after the
        // cursor leaves the band.
        m_zone = edgeZoneAt(event->position().toPoint());
        setCursorForZone(m_zone);
    }
    QWidget::mouseMoveEvent(event);
}

void CZULMainBackWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_resizing && m_zone != NoZone) {
        m_referencePoint = QPoint(0, 0);
        m_currentPoint = QPoint(0, 0);
        // An empty rectangle stops the timer ticks from reapplying it.
        m_dragRect = QRect(0, 0, 0, 0);
        m_resizing = false;
        m_zone = edgeZoneAt(event->position().toPoint());
        setCursorForZone(m_zone);
    }
    QWidget::mouseReleaseEvent(event);
}

void CZULMainBackWidget::resizeByDrag()
{
    const int dx = m_currentPoint.x() - m_referencePoint.x();
    const int dy = m_currentPoint.y() - m_referencePoint.y();
    QRect &r = m_dragRect;
    // With a minimum width of 600 and a 610 px rectangle, dx = 20 would leave 590 and is refused;
    // dx = 5 leaves 605 and moves the left edge while the right edge stays in place.
    const bool leftAllowed = m_minimumSize.width() < r.width() - dx;

    switch (m_zone) {
    case LeftZone:
        // The edge waits at the minimum width until the cursor comes back.
        if (!leftAllowed)
            return;
        r.setLeft(r.left() + dx);
        break;
    case RightZone: r.setWidth(r.width() + dx); break;
    case BottomZone: r.setHeight(r.height() + dy); break;
    case BottomLeftZone:
        if (leftAllowed)
            r.setLeft(r.left() + dx);
        r.setHeight(r.height() + dy);
        break;
    case BottomRightZone:
        r.setWidth(r.width() + dx);
        r.setHeight(r.height() + dy);
        break;
    default: m_referencePoint = m_currentPoint; return;
    }
    setGeometry(r);
    // Each move applies only its own delta from the previous cursor point. The refused left-edge
    // case returns before this line, so its delta keeps growing from the same point.
    m_referencePoint = m_currentPoint;
}

void CZULMainBackWidget::timerEvent(QTimerEvent *event)
{
    // Other timer ids, and a tick after stopGeometryTimer has zeroed the id, go to QWidget.
    if (event->timerId() != m_geometryTimer || m_geometryTimer == 0) {
        QWidget::timerEvent(event);
        return;
    }
    qCDebug(lcMainBack) << "timerEvent Main Rect:"
                        << "X:" << m_dragRect.x() << "Y:" << m_dragRect.y() << "Width:" << m_dragRect.width()
                        << "Height:" << m_dragRect.height();
    // Between drags the rectangle is cleared; a tick then leaves the window alone.
    if (m_dragRect.isEmpty())
        return;
    setGeometry(m_dragRect);
    update();
}
