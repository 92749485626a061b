/*
 * Draws a small overview of a map: the picture scaled to m_width x m_height, a green polygon for
 * the part the view shows, and a red dot per item. m_xFactor and m_yFactor turn map coordinates
 * into thumbnail coordinates, so setMapPixmap must run before translate and updateItems give
 * meaningful values. chooseAt divides by the same factors to send a map point back through
 * translateto. A corner button toggles between a 15 x 15 stub and the full size.
 */
#include "emap/cthumbnail.h"

#include "core/widenumber.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolButton>

namespace {
constexpr int kDotRadius = 3;
constexpr int kDotPen = 3;
// Points are drawn held to the widget widened by this much: a dot or an edge held there
// lies wholly outside, as it would where it is.
constexpr int kBeyond = kDotRadius + kDotPen;
} // namespace

CThumbnail::CThumbnail(QWidget *parent)
    : QWidget(parent)
{
    resetThumbnail();
}

void CThumbnail::resetThumbnail()
{
    // Restores every default, including an unchecked button, so a later showHide(true) starts from
    // the collapsed state. The button is made only on the first call.
    setFixedSize(15, 15);
    m_width = 200;
    m_height = 150;
    m_zoom = 1;
    m_xFactor = 1;
    m_yFactor = 1;
    m_corners[0] = QPoint(0, 0);
    m_corners[1] = QPoint(m_width, 0);
    m_corners[2] = QPoint(m_width, m_height);
    m_corners[3] = QPoint(0, m_height);
    m_offset = QPoint(0, 0);
    m_dots.clear();
    if (!m_button) {
        m_button = new QToolButton(this);
        m_button->setObjectName(QStringLiteral("ThumbnailButton"));
        m_button->setFixedSize(15, 15);
        m_button->setCheckable(true);
        m_button->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;background-image:url(:/images/topleft.png)}"
                           "QToolButton:checked{background-image:url(:/images/bottomright.png)}"));
        m_button->setWindowOpacity(0.8);
        m_button->move(0, 0);
        connect(m_button, &QToolButton::clicked, this, &CThumbnail::showHide);
    }
    m_button->setChecked(false);
}

void CThumbnail::showHide(bool checked)
{
    if (checked) {
        // The extra pixel in each direction leaves room for the polygon's right and bottom edges
        // at m_width and m_height.
        setFixedSize(m_width + 1, m_height + 1);
    } else {
        setFixedSize(15, 15);
        hide();
        show();
    }
}

void CThumbnail::setMapPixmap(const QPixmap &picture)
{
    if (picture.isNull()) {
        m_picture = QPixmap();
        resetThumbnail();
        update();
        return;
    }
    // The picture is stretched to the area, ignoring aspect, so setAspect must have set m_height
    // beforehand for an undistorted view.
    m_picture = picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Factors of the picture's own size (a large one is decoded smaller).
    const QSizeF own = picture.deviceIndependentSize();
    // Example: a picture 1600 units wide and a 200-pixel area give m_xFactor 0.125.
    m_xFactor = double(m_width) / own.width();
    m_yFactor = double(m_height) / own.height();
    update();
}

void CThumbnail::setAspect(double ratio)
{
    // Example: width 200 and ratio 0.75 give height 150. The result is held between 0 and the
    // largest widget size less one, leaving room for showHide's extra pixel.
    m_height = qBound(0, WideNumber::toInt(m_width * ratio), QWIDGETSIZE_MAX - 1);
}

void CThumbnail::scaled(double zoom)
{
    if (m_picture.isNull())
        return;
    m_zoom = zoom;
    // Zoomed out, the whole area counts as shown. Zoomed in, the rectangle shrinks by the zoom:
    // zoom 2 on 200 x 150 gives 100 x 75.
    if (zoom < 1) {
        m_corners[0] = QPoint(0, 0);
        m_corners[1] = QPoint(m_width, 0);
        m_corners[2] = QPoint(m_width, m_height);
        m_corners[3] = QPoint(0, m_height);
    } else {
        const int w = WideNumber::toInt(m_width / zoom);
        const int h = WideNumber::toInt(m_height / zoom);
        m_corners[0] = QPoint(0, 0);
        m_corners[1] = QPoint(w, 0);
        m_corners[2] = QPoint(w, h);
        m_corners[3] = QPoint(0, h);
    }
    update();
}

void CThumbnail::translate(int x, int y)
{
    if (m_zoom < 1 || m_picture.isNull()) {
        m_offset = QPoint(0, 0);
    } else {
        // Centres the rectangle on the map point. Example: x 800 with factor 0.125 and width 100
        // gives 100 - 50 = 50.
        m_offset = QPoint(WideNumber::toInt(x * m_xFactor - m_corners[2].x() / 2),
                          WideNumber::toInt(y * m_yFactor - m_corners[2].y() / 2));
    }
    update();
}

void CThumbnail::translate(QPoint pos)
{
    translate(pos.x(), pos.y());
}

void CThumbnail::updateItems(QMap<QString, QGraphicsWidget *> &items)
{
    m_dots.clear();
    for (QGraphicsWidget *item : std::as_const(items)) {
        if (!item)
            continue;
        const QPointF at = item->pos();
        m_dots << QPoint(WideNumber::toInt(at.x() * m_xFactor), WideNumber::toInt(at.y() * m_yFactor));
    }
    update();
}

void CThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(0, 0, m_width, m_height), m_picture);
    painter.setPen(QColor(Qt::green));
    QPolygon viewport;
    // Corners and offset are added in 64 bits before shown clamps them, so large offsets cannot
    // wrap.
    for (const QPoint &corner : m_corners)
        viewport << shown(qint64(corner.x()) + m_offset.x(), qint64(corner.y()) + m_offset.y());
    painter.drawPolygon(viewport);
    painter.setPen(QPen(QColor(Qt::red), kDotPen));
    for (const QPoint &dot : std::as_const(m_dots))
        painter.drawEllipse(shown(dot.x(), dot.y()), kDotRadius, kDotRadius);
}

QPoint CThumbnail::shown(qint64 x, qint64 y) const
{
    return QPoint(int(qBound<qint64>(-kBeyond, x, qint64(width()) + kBeyond)),
                  int(qBound<qint64>(-kBeyond, y, qint64(height()) + kBeyond)));
}

void CThumbnail::chooseAt(const QPoint &at)
{
    // Inverse of the factor mapping: thumbnail (50, 40) with factors 0.125 gives map point (400,
    // 320).
    emit translateto(QPoint(WideNumber::toInt(at.x() / m_xFactor), WideNumber::toInt(at.y() / m_yFactor)));
}

void CThumbnail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void CThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void CThumbnail::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *parent = parentWidget();
    // Keeps the thumbnail in the lower right corner of a scroll area's viewport, or of any other
    // parent.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(parent))
        move(area->viewport()->width() - width(), area->viewport()->height() - height());
    else if (parent)
        move(parent->width() - width(), parent->height() - height());
}
