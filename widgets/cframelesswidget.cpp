/*
 * Lets a child widget be dragged and resized with the mouse inside m_bounds. While no button is
 * held, mouseMoveEvent classifies the pointer with zoneAt and stores both the zone and the cursor
 * shape. A left press records the position, global cursor and geometry at that moment. Later moves
 * then either shift the widget (size-all cursor) or apply per-edge resize rules to the geometry at
 * press. Mouse tracking is needed so that zones update without a button held.
 */
#include "widgets/cframelesswidget.h"

#include "core/skin.h"

#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace {
// Width in pixels of the edge band that counts as a resize handle.
constexpr int kBand = 3;
}

CFramelessWidget::CFramelessWidget(const QRect &bounds, QWidget *parent, bool withCloseButton)
    : QWidget(parent)
    , m_bounds(bounds)
{
    setMouseTracking(true);
    if (withCloseButton) {
        m_closeButton = new QToolButton(this);
        m_closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_closeButton->setFixedSize(20, 20);
        m_closeButton->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;border-image:url(%1/buttons/sys_cls.png)}")
                .arg(skinPath()));
        connect(m_closeButton, &QToolButton::clicked, this, &CFramelessWidget::onClose);
    }
    // Starts at the corner of the bounds, 100×100 in size; the rest of the bounds only limits
    // later drags.
    setGeometry(bounds.x(), bounds.y(), 100, 100);
}

CFramelessWidget::~CFramelessWidget()
{
    delete m_closeButton;
}

void CFramelessWidget::onClose()
{
    close();
}

int CFramelessWidget::zoneAt(const QPoint &pos, Qt::CursorShape *shape) const
{
    const int x = pos.x();
    const int y = pos.y();
    const int w = width();
    const int h = height();
    int zone = MoveZone;
    Qt::CursorShape s = Qt::SizeAllCursor;

    // Side bands are tested first and leave out the corners. In a 100×100 widget, (2, 50) is
    // LeftZone and (98, 50) is RightZone.
    if ((x <= kBand || x >= w - kBand) && y >= kBand && y <= h - kBand) {
        zone = x <= kBand ? LeftZone : RightZone;
        s = Qt::SizeHorCursor;
    } else if ((y <= kBand || y >= h - kBand) && x >= kBand && x <= w - kBand) {
        zone = y <= kBand ? TopZone : BottomZone;
        s = Qt::SizeVerCursor;
    } else if (x >= w - kBand && y >= h - kBand) {
        zone = BottomRightZone;
        s = Qt::SizeFDiagCursor;
    } else if (x <= kBand && y >= h - kBand) {
        zone = BottomLeftZone;
        s = Qt::SizeBDiagCursor;
    } else if (x >= w - kBand && y < kBand) {
        zone = TopRightZone;
        s = Qt::SizeBDiagCursor;
    }
    if (shape)
        *shape = s;
    return zone;
}

void CFramelessWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a held left button starts a drag; other presses return without reaching the base.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_pressed = true;
    // These values fix the origin that each later move is measured from, so every step is computed
    // from the press and not from the previous move.
    m_posAtPress = pos();
    m_cursorAtPress = event->globalPosition().toPoint();
    m_geometryAtPress = geometry();
    QWidget::mousePressEvent(event);
}

void CFramelessWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        // The shape stored at the last hover decides the action: size-all moves the widget, and
        // any other shape resizes it by m_zone.
        if (m_cursorShape == Qt::SizeAllCursor)
            moveByDrag(event->globalPosition().toPoint());
        else
            resizeByDrag(event->globalPosition().toPoint());
    } else {
        // Zones are recomputed only while no button is held, so a drag keeps its zone even when
        // the pointer leaves the band.
        m_zone = zoneAt(event->position().toPoint(), &m_cursorShape);
        setCursor(m_cursorShape);
    }
    QWidget::mouseMoveEvent(event);
}

void CFramelessWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    setCursor(Qt::ArrowCursor);
    m_cursorShape = Qt::ArrowCursor;
    m_geometryAtPress = geometry();
    QWidget::mouseReleaseEvent(event);
}

void CFramelessWidget::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void CFramelessWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_closeButton)
        m_closeButton->move(0, 0);
}

void CFramelessWidget::moveByDrag(const QPoint &globalPos)
{
    const QRect &b = m_bounds;
    // The new position is the position at press plus the cursor's travel, then clamped to the
    // bounds. Example: with bounds (0, 0, 500, 400), right() is 499; for width 100 and a computed
    // x of 450, 550 > 499, so x becomes 399.
    QPoint p = m_posAtPress + (globalPos - m_cursorAtPress);
    p.setX(std::max(p.x(), b.x()));
    p.setY(std::max(p.y(), b.y()));
    if (b.right() < p.x() + width())
        p.setX(b.right() - width());
    if (b.bottom() < p.y() + height())
        p.setY(b.bottom() - height());
    move(p);
}

void CFramelessWidget::resizeByDrag(const QPoint &globalPos)
{
    const QRect &s = m_geometryAtPress;
    const QRect &b = m_bounds;
    const QPoint d = globalPos - m_cursorAtPress;

    // Moving the left edge shifts x and shrinks the width by the same amount. Past the left of the
    // bounds, x sticks there and the right edge stays at s.right(). Then x is capped so at least
    // kMinimumSide remains, and the width is floored at kMinimumSide.
    auto leftRule = [&](int &nx, int &nw) {
        nx = s.x() + d.x();
        nw = s.width() - d.x();
        if (nx < b.x()) {
            nx = b.x();
            nw = s.right() - b.x();
        }
        nx = std::min(nx, s.right() - kMinimumSide);
        nw = std::max(nw, kMinimumSide);
    };
    // The width grows with the cursor, is capped so the right edge stays within b.right(), and is
    // floored at kMinimumSide.
    auto rightRule = [&](int &nw) {
        nw = s.width() + d.x();
        if (s.x() + nw > b.right())
            nw = b.right() - s.x();
        nw = std::max(nw, kMinimumSide);
    };
    // Same as leftRule but vertical: y follows the cursor, it is clamped to the top of the bounds,
    // and at least kMinimumSide of height remains.
    auto topRule = [&](int &ny, int &nh) {
        ny = s.y() + d.y();
        nh = s.height() - d.y();
        if (ny < b.y()) {
            ny = b.y();
            nh = s.bottom() - b.y();
        }
        nh = std::max(nh, kMinimumSide);
        ny = std::min(ny, s.bottom() - kMinimumSide);
    };
    auto bottomRule = [&](int &nh) {
        nh = s.height() + d.y();
        if (s.y() + nh > b.bottom())
            nh = b.bottom() - s.y();
        nh = std::max(nh, kMinimumSide);
    };

    int nx = s.x();
    int ny = s.y();
    int nw = s.width();
    int nh = s.height();
    // Corner zones combine one horizontal and one vertical rule. MoveZone reaches default and
    // leaves the geometry untouched.
    switch (m_zone) {
    case LeftZone: leftRule(nx, nw); break;
    case RightZone: rightRule(nw); break;
    case TopZone: topRule(ny, nh); break;
    case BottomZone: bottomRule(nh); break;
    case BottomLeftZone:
        leftRule(nx, nw);
        bottomRule(nh);
        break;
    case BottomRightZone:
        rightRule(nw);
        bottomRule(nh);
        break;
    case TopRightZone:
        rightRule(nw);
        topRule(ny, nh);
        break;
    default: return;
    }
    setGeometry(nx, ny, nw, nh);
}
