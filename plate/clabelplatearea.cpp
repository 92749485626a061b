/*
 * Shows a picture in a label and lets the user drag a red area rectangle and a yellow dashed line
 * across it. Blue boxes for the largest and smallest plate sit centred on the line. The
 * LPRAreaSetConfig record holds the coordinates as fractions of the label's width and height.
 * setAreaConfig copies the record in and turns it into pixel points, and getAreaConfig turns the
 * points back. Mouse moves without a drag hit-test the points and set the cursor. A press on a hit
 * starts a drag, later moves go through dragStep, and release ends it.
 */
#include "plate/clabelplatearea.h"

#include "core/cboundedfile.h"

#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

// Drag and paint traces; off unless enabled through QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcPlateArea, "zul.plate.area", QtWarningMsg)

namespace {

// Turns a record value, a fraction of size in 1/kScale units, into pixels. The double arithmetic
// keeps size times value from overflowing int.
int scaled(int size, int value)
{
    return int(double(size) * value / CLabelPlateArea::kScale);
}

// A pixel quantity in 1/8192 of size; 0 for a label without size.
int unscaled(int pixels, int size)
{
    if (size <= 0)
        return 0;
    // Shifting by 13 multiplies by 8192. For example, 320 pixels of a 640-pixel width gives
    // 2621440 / 640 = 4096, which is half of 8192.
    return int(double(int32_t(uint32_t(pixels) << 13)) / size);
}

bool near(const QPoint &p, const QPoint &q)
{
    const int dx = p.x() - q.x();
    const int dy = p.y() - q.y();
    // Two points are near when their squared distance is at most 6.25. Offsets (2,1) count at 5,
    // and (2,2) does not at 8.
    return dx * dx + dy * dy <= 6.25;
}

bool inRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

} // namespace

CLabelPlateArea::CLabelPlateArea(QWidget *parent)
    : QLabel(parent)
    , m_record(new LPRAreaSetConfig)
{
    // Every coordinate of the record stays zero until setAreaConfig copies one in.
    std::memset(m_record, 0, sizeof *m_record);
    // Tracking delivers moves without a pressed button, so the hit and the cursor follow the
    // pointer.
    setMouseTracking(true);
}

CLabelPlateArea::~CLabelPlateArea()
{
    // The label owns the record it allocated.
    delete m_record;
}

void CLabelPlateArea::recordToWidget()
{
    const int w = width();
    const int h = height();
    m_topLeft = QPoint(scaled(w, m_record->areaX), scaled(h, m_record->areaY));
    m_bottomRight = m_topLeft + QPoint(scaled(w, m_record->areaWidth), scaled(h, m_record->areaHeight));
    m_lineLeft = QPoint(scaled(w, m_record->lineX1), scaled(h, m_record->lineY1));
    m_lineRight = QPoint(scaled(w, m_record->lineX2), scaled(h, m_record->lineY2));
}

void CLabelPlateArea::plateSizes(int maxWidth, int minWidth)
{
    // Plate widths are given in pixels of m_reference and scaled to the label. Reference width
    // 1280, label width 640 and maxWidth 400 give 200, and the box is 200 by 66, height a third of
    // the width, truncated.
    const double maxW = double(width()) * maxWidth / m_reference.width();
    const double minW = double(width()) * minWidth / m_reference.width();
    m_maxSize = QSize(int(maxW), int(maxW / 3));
    m_minSize = QSize(int(minW), int(minW / 3));
}

void CLabelPlateArea::placePlateBoxes()
{
    // Both boxes stand on the line, with their bottom edge at the left end's y, centred on the
    // line's midpoint. A line from x 100 to 300 at y 200 with a 200 by 66 box gives the box x 100
    // to 300 and y 134 to 200.
    const int mid = m_lineLeft.x() + (m_lineRight.x() - m_lineLeft.x()) / 2;
    const int y = m_lineLeft.y();
    m_maxTopLeft = QPoint(mid - m_maxSize.width() / 2, y - m_maxSize.height());
    m_maxBottomRight = QPoint(mid - m_maxSize.width() / 2 + m_maxSize.width(), y);
    m_minTopLeft = QPoint(mid - m_minSize.width() / 2, y - m_minSize.height());
    m_minBottomRight = QPoint(mid - m_minSize.width() / 2 + m_minSize.width(), y);
}

void CLabelPlateArea::setAreaConfig(const LPRAreaSetConfig *record, const QString &picturePath)
{
    if (!record)
        return;
    std::memcpy(m_record, record, sizeof *m_record);
    m_path = picturePath;
    const QImage image = CBoundedFile::loadImage(picturePath);
    // A picture that cannot be loaded keeps the label's size.
    if (!image.isNull() && image.width() > 0) {
        const int w = width();
        // The height follows the picture's aspect at the current width. A 1920 by 1080 picture in
        // a 640-wide label gives 360.
        setFixedSize(w, int(double(image.height()) / image.width() * w));
    }
    m_picture = QPixmap::fromImage(image);
    // The order matters: the size is fixed first so the pixel points use the new height, and the
    // boxes are placed last because they hang on the line.
    plateSizes(m_record->maxPlateWidth, m_record->minPlateWidth);
    recordToWidget();
    placePlateBoxes();
    update();
}

void CLabelPlateArea::getAreaConfig(LPRAreaSetConfig *record)
{
    const int w = width();
    const int h = height();
    // The pixel points are written into the label's own record even when record is null.
    m_record->areaX = unscaled(m_topLeft.x(), w);
    m_record->areaY = unscaled(m_topLeft.y(), h);
    m_record->areaWidth = unscaled(m_bottomRight.x() - m_topLeft.x(), w);
    m_record->areaHeight = unscaled(m_bottomRight.y() - m_topLeft.y(), h);
    m_record->lineX1 = unscaled(m_lineLeft.x(), w);
    m_record->lineY1 = unscaled(m_lineLeft.y(), h);
    m_record->lineX2 = unscaled(m_lineRight.x(), w);
    m_record->lineY2 = unscaled(m_lineRight.y(), h);
    if (!record)
        return;
    // Only the area and line fields are copied out, and the caller's other fields stay as they
    // were.
    record->lineX1 = m_record->lineX1;
    record->lineY1 = m_record->lineY1;
    record->lineX2 = m_record->lineX2;
    record->lineY2 = m_record->lineY2;
    record->areaX = m_record->areaX;
    record->areaY = m_record->areaY;
    record->areaWidth = m_record->areaWidth;
    record->areaHeight = m_record->areaHeight;
}

void CLabelPlateArea::onSetMaxOrMinPlateSize(int maxWidth, int minWidth)
{
    plateSizes(maxWidth, minWidth);
    placePlateBoxes();
    update();
}

int CLabelPlateArea::hitTest(const QPoint &p) const
{
    const QPoint &tl = m_topLeft;
    const QPoint &br = m_bottomRight;
    // The line wins over the area: its two ends, then a band from one pixel above to two below it
    // between its ends. After that come the corners, then the edge bands one pixel outside to two
    // inside. A point at (12,10) with the top left at (10,10) is 4 squared away, so it gives
    // TopLeft.
    if (near(p, m_lineLeft) || near(p, m_lineRight)
        || (inRange(p.x(), m_lineLeft.x(), m_lineRight.x())
            && inRange(p.y(), m_lineLeft.y() - 1, m_lineLeft.y() + 2)))
        return PlateMoveDirection_InLine;
    if (near(p, tl))
        return PlateMoveDirection_TopLeft;
    if (near(p, br))
        return PlateMoveDirection_BottomRight;
    if (near(p, QPoint(tl.x(), br.y())))
        return PlateMoveDirection_BottomLeft;
    if (near(p, QPoint(br.x(), tl.y())))
        return PlateMoveDirection_TopRight;
    const bool betweenTopAndBottom = inRange(p.y(), tl.y(), br.y());
    const bool betweenLeftAndRight = inRange(p.x(), tl.x(), br.x());
    if (inRange(p.x(), tl.x() - 1, tl.x() + 2) && betweenTopAndBottom)
        return PlateMoveDirection_Left;
    if (inRange(p.x(), br.x() - 1, br.x() + 2) && betweenTopAndBottom)
        return PlateMoveDirection_Right;
    if (betweenLeftAndRight && inRange(p.y(), tl.y() - 1, tl.y() + 2))
        return PlateMoveDirection_Top;
    if (betweenLeftAndRight && inRange(p.y(), br.y() - 1, br.y() + 2))
        return PlateMoveDirection_Bottom;
    return PlateMoveDirection_None;
}

Qt::CursorShape CLabelPlateArea::cursorOf(int hitCode)
{
    switch (hitCode) {
    case PlateMoveDirection_Move: return Qt::SizeAllCursor;
    case PlateMoveDirection_Left:
    case PlateMoveDirection_Right: return Qt::SizeHorCursor;
    case PlateMoveDirection_Top:
    case PlateMoveDirection_Bottom: return Qt::SizeVerCursor;
    case PlateMoveDirection_TopLeft:
    case PlateMoveDirection_BottomRight: return Qt::SizeFDiagCursor;
    case PlateMoveDirection_BottomLeft:
    case PlateMoveDirection_TopRight: return Qt::SizeBDiagCursor;
    case PlateMoveDirection_InLine: return Qt::OpenHandCursor;
    default: return Qt::ArrowCursor;
    }
}

void CLabelPlateArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // m_last is the origin of the first drag step. The hit used is the one found by the last move
    // without a drag.
    m_last = event->position().toPoint();
    qCDebug(lcPlateArea) << "mouseMoveEvent 1" << m_last.x() << m_last.y();
    if (m_hit != PlateMoveDirection_None) {
        m_dragging = true;
        m_current = QPoint(0, 0);
    }
}

void CLabelPlateArea::mouseMoveEvent(QMouseEvent *event)
{
    QPoint pos = event->position().toPoint();
    if (m_dragging && m_hit != PlateMoveDirection_None) {
        // Moves within 2 pixels of the border are dropped whole. m_last is kept, so the next
        // accepted move carries the full distance.
        if (pos.x() < 2 || pos.x() > width() - 2 || pos.y() < 2 || pos.y() > height() - 2)
            return;
        pos = QPoint(qBound(0, pos.x(), width()), qBound(0, pos.y(), height()));
        m_current = pos;
        dragStep(pos, m_hit);
        update();
        QLabel::mouseMoveEvent(event);
        return;
    }
    m_hit = hitTest(pos);
    const Qt::CursorShape shape = cursorOf(m_hit);
    if (cursor().shape() != shape)
        setCursor(shape);
    QLabel::mouseMoveEvent(event);
}

void CLabelPlateArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragging && m_hit != PlateMoveDirection_None) {
        m_last = QPoint(0, 0);
        m_current = QPoint(0, 0);
        m_dragging = false;
    }
    QLabel::mouseReleaseEvent(event);
}

void CLabelPlateArea::dragStep(const QPoint &p, int code)
{
    const QPoint d = p - m_last;
    QPoint &tl = m_topLeft;
    QPoint &br = m_bottomRight;
    const int maxW = m_maxSize.width();
    const int maxH = m_maxSize.height();
    // Each flag tells whether moving that edge by d keeps the area wider or taller than the
    // largest plate box. The top edge must also stay above the box's top.
    const bool left = br.x() - (tl.x() + d.x()) > maxW;
    const bool right = br.x() + d.x() - tl.x() > maxW;
    const bool top = br.y() - (tl.y() + d.y()) > maxH && tl.y() + d.y() < m_maxTopLeft.y();
    const bool bottom = br.y() + d.y() - tl.y() > maxH;
    switch (code) {
    case PlateMoveDirection_Left:
        // A refused step returns before m_last is updated, so the offset piles up from the last
        // accepted point. With left 100, right 400, maxW 200 and d.x 120, the width would be 180,
        // so the step is refused.
        if (!left)
            return;
        tl.rx() += d.x();
        // Side and corner moves carry the line's ends with them, so the line always spans the
        // area's width. Top and bottom moves leave it alone.
        m_lineLeft.setX(tl.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_Right:
        if (!right)
            return;
        br.rx() += d.x();
        m_lineRight.setX(br.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_Top:
        if (!top)
            return;
        tl.ry() += d.y();
        break;
    case PlateMoveDirection_Bottom:
        if (!bottom)
            return;
        br.ry() += d.y();
        break;
    case PlateMoveDirection_TopLeft:
        if (!left || !top)
            return;
        tl += d;
        m_lineLeft.setX(tl.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_BottomLeft:
        if (!left || !bottom)
            return;
        tl.rx() += d.x();
        br.ry() += d.y();
        m_lineLeft.setX(tl.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_TopRight:
        if (!right || !top)
            return;
        br.rx() += d.x();
        tl.ry() += d.y();
        m_lineRight.setX(br.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_BottomRight:
        if (!right || !bottom)
            return;
        br += d;
        m_lineRight.setX(br.x());
        placePlateBoxes();
        break;
    case PlateMoveDirection_InLine:
        // The line may move only while it stays more than the largest plate's height below the
        // area's top and above its bottom, so the largest box stays inside the area.
        if (!(tl.y() < m_lineLeft.y() + d.y() - maxH && m_lineLeft.y() + d.y() < br.y()))
            return;
        m_lineLeft.ry() += d.y();
        m_lineRight.setY(m_lineLeft.y());
        placePlateBoxes();
        qCDebug(lcPlateArea) << "Mouse Move PlateMoveDirection_InLine" << m_lineLeft.x() << m_lineLeft.y()
                             << m_lineRight.x() << m_lineRight.y();
        break;
    default: break;
    }
    m_last = p;
}

void CLabelPlateArea::resizeEvent(QResizeEvent *event)
{
    // Pixel points are rebuilt from the record, so positions dragged but not yet saved through
    // getAreaConfig are lost on a resize.
    recordToWidget();
    update();
    QLabel::resizeEvent(event);
}

void CLabelPlateArea::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own.
        QPainter painter(this);
        if (!m_picture.isNull())
            painter.drawPixmap(rect(),
                               m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QPen pen(QColor(255, 0, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawRect(
            QRect(m_topLeft, QSize(m_bottomRight.x() - m_topLeft.x(), m_bottomRight.y() - m_topLeft.y())));
        pen.setColor(QColor(255, 240, 0));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(m_lineLeft, m_lineRight);
        qCDebug(lcPlateArea) << "Painter Line " << m_lineLeft.x() << m_lineLeft.y() << m_lineRight.x()
                             << m_lineRight.y();
        pen.setColor(QColor(0, 0, 255));
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.drawRect(QRect(m_maxTopLeft, QSize(m_maxBottomRight.x() - m_maxTopLeft.x(),
                                                   m_maxBottomRight.y() - m_maxTopLeft.y())));
        painter.drawRect(QRect(m_minTopLeft, QSize(m_minBottomRight.x() - m_minTopLeft.x(),
                                                   m_minBottomRight.y() - m_minTopLeft.y())));
        const auto dot = [&painter](const QPoint &at, const QColor &colour) {
            painter.setPen(colour);
            painter.setBrush(colour);
            // A 5 by 5 ellipse from at minus (2,2) covers two pixels on each side of the point.
            painter.drawEllipse(QRect(at - QPoint(2, 2), QSize(5, 5)));
        };
        for (const QPoint &corner : {m_topLeft, m_bottomRight, QPoint(m_topLeft.x(), m_bottomRight.y()),
                                     QPoint(m_bottomRight.x(), m_topLeft.y())})
            dot(corner, QColor(255, 0, 0));
        dot(m_lineLeft, QColor(255, 240, 0));
        dot(m_lineRight, QColor(255, 240, 0));
    }
    QFrame::paintEvent(event);
}

void CLabelPlateArea::showEvent(QShowEvent *event)
{
    // This override and the timer one only forward to QLabel.
    QLabel::showEvent(event);
}

void CLabelPlateArea::timerEvent(QTimerEvent *event)
{
    QLabel::timerEvent(event);
}
