/*
 * Draws a one-pixel red rectangle outline between two corner points over its parent frame, without
 * taking mouse events or painting a background. setCorners stores the points and schedules a
 * repaint only when one of them changes. paintEvent closes the outline by returning to the first
 * corner, and paints nothing when isEmpty() is true.
 */
#include "liveview/crubberbandoverlay.h"

#include <QPainter>

CRubberBandOverlay::CRubberBandOverlay(QWidget *frame)
    : QWidget(frame)
{
    setObjectName(QStringLiteral("RubberBandOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CRubberBandOverlay::setCorners(const QPoint &p1, const QPoint &p2)
{
    if (p1 == m_p1 && p2 == m_p2)
        return;
    m_p1 = p1;
    m_p2 = p2;
    update();
}

void CRubberBandOverlay::paintEvent(QPaintEvent *)
{
    if (isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine));
    const QPoint corners[5] = {m_p1, QPoint(m_p1.x(), m_p2.y()), m_p2, QPoint(m_p2.x(), m_p1.y()), m_p1};
    painter.drawPolyline(corners, 5);
}
