/*
 * Label that shows a picture scaled to its width and lets a left-button drag mark one rectangle.
 * The rectangle is stored in units of 1/Units of the label's size. A press inside the label starts
 * a drag, moves track the pointer clamped to the window, and the release turns the drag into an
 * area and emits areaDrawn unless it is too short. Painting draws either the live drag or the
 * stored area as four red lines.
 */
#include "devconfig/intelligent/cpicturearealabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int scaledToArea(qint64 value, int from, int to)
{
    // A non-positive 'from' gives 0 instead of dividing by zero. For example, 100 px of 400 to
    // 8192 units gives 2048.
    return from > 0 ? static_cast<int>(std::trunc(double(value) * to / from)) : 0;
}

} // namespace

CPictureAreaLabel::CPictureAreaLabel(QWidget *parent)
    : QLabel(parent)
{
}

void CPictureAreaLabel::setArea(const PYX_PictureArea &area)
{
    m_area = area;
    m_dragging = false;
    update();
}

void CPictureAreaLabel::toPixels(const PYX_PictureArea &area, const QSize &size, QPoint *a, QPoint *b)
{
    // For example, x 2048 units on a label 400 px wide gives 400*2048/8192 = 100 px.
    const int x = scaledToArea(area.x, Units, size.width());
    const int y = scaledToArea(area.y, Units, size.height());
    *a = QPoint(x, y);
    *b = QPoint(x + scaledToArea(area.width, Units, size.width()),
                y + scaledToArea(area.height, Units, size.height()));
}

PYX_PictureArea CPictureAreaLabel::fromPixels(const QPoint &a, const QPoint &b, const QSize &size)
{
    PYX_PictureArea area;
    area.x = scaledToArea(a.x(), size.width(), Units);
    area.y = scaledToArea(a.y(), size.height(), Units);
    // The width is b minus a, so a drag up or left yields negative width and height; the
    // subtraction runs in qint64.
    area.width = scaledToArea(qint64(b.x()) - a.x(), size.width(), Units);
    area.height = scaledToArea(qint64(b.y()) - a.y(), size.height(), Units);
    return area;
}

bool CPictureAreaLabel::showPicture(const QString &path)
{
    const QImage image(path);
    // A failed load clears the pixmap and leaves the label's size as it was.
    if (image.isNull() || image.width() <= 0) {
        setPixmap(QPixmap());
        return false;
    }
    const int w = width();
    // The height keeps the image's aspect ratio at the label's current width. For example,
    // 1920x1080 on 400 px gives 225, and the label is then fixed to 400x225, never less than 1 px
    // tall.
    const int h = static_cast<int>(std::trunc(double(image.height()) / image.width() * w));
    setFixedSize(w, std::max(h, 1));
    setPixmap(
        QPixmap::fromImage(image.scaled(w, std::max(h, 1), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    update();
    return true;
}

QPoint CPictureAreaLabel::keptInParent(const QPoint &pos) const
{
    QWidget *frame = window();
    if (!frame || frame == this)
        return pos;
    // The clamp uses window coordinates, so a point may leave the label, and the area may fall
    // outside 0..Units.
    const QPoint inFrame = mapTo(frame, pos);
    const QPoint kept(std::clamp(inFrame.x(), 0, frame->width()),
                      std::clamp(inFrame.y(), 0, frame->height()));
    return mapFrom(frame, kept);
}

void CPictureAreaLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_press = event->position().toPoint();
    m_current = m_press;
    // A press outside the label's rectangle does not start a drag.
    m_dragging = rect().contains(m_press);
}

void CPictureAreaLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_current = keptInParent(event->position().toPoint());
    update();
}

void CPictureAreaLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    m_current = keptInParent(event->position().toPoint());
    // A release is dropped only when both moves are under MinDrag; a long move along one axis
    // still counts. m_area is then left unchanged.
    if ((std::abs(m_current.x() - m_press.x()) < MinDrag && std::abs(m_current.y() - m_press.y()) < MinDrag)
        || width() <= 0 || height() <= 0) {
        update();
        return;
    }
    // Converted against the label's current size before the signal, so listeners get the new area.
    m_area = fromPixels(m_press, m_current, size());
    update();
    emit areaDrawn(m_area);
}

void CPictureAreaLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPoint a;
    QPoint b;
    if (m_dragging) {
        a = m_press;
        b = m_current;
    } else {
        toPixels(m_area, size(), &a, &b);
    }
    // An unmoved drag or a zero-size area draws nothing.
    if (a == b)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    // The four edges go from a to b directly, so either corner may be the top-left.
    painter.drawLine(a.x(), a.y(), a.x(), b.y());
    painter.drawLine(a.x(), b.y(), b.x(), b.y());
    painter.drawLine(b.x(), b.y(), b.x(), a.y());
    painter.drawLine(b.x(), a.y(), a.x(), a.y());
}
