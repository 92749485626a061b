/*
 * Holds the vertices of a rule shape over a scaled snapshot and lets the mouse drag either one
 * vertex by its handle or the whole shape. Subclasses supply hitTest and the painting, and their
 * setVertex overrides run for every placed or dragged vertex. Points convert between screen pixels
 * and grid values against the picture rectangle's width and height.
 */
#include "devconfig/intelligent/cruleshapelabel.h"

#include "core/cboundedfile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHandleHalf = 15;
// Pointer positions are held within these bounds while dragging.
constexpr double kMinPos = 4;
constexpr double kMaxX = 800;
constexpr double kMaxY = 450;
constexpr double kInset = 4;
// Where the surface sits in its dialog, as the picture test counts it.
constexpr int kPictureOffsetX = 12;
constexpr int kPictureOffsetY = 48;

// Only out-of-range values change: (-3, 500) becomes (4, 446), while an x or y between 0 and 4
// stays as it is.
QPointF clampToSurface(QPointF p)
{
    if (p.x() < 0)
        p.setX(kMinPos);
    if (p.y() < 0)
        p.setY(kMinPos);
    if (p.x() > kMaxX)
        p.setX(kMaxX - kInset);
    if (p.y() > kMaxY)
        p.setY(kMaxY - kInset);
    return p;
}

} // namespace

CRuleShapeLabel::CRuleShapeLabel(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

double CRuleShapeLabel::toScreen(int16_t grid, int size)
{
    // The product is taken in int before the division, so the screen value keeps its fraction.
    return double(int(grid) * size) / PYXAnalyse::GridSize;
}

int16_t CRuleShapeLabel::toGrid(double screen, int size)
{
    // A zero or negative size gives 0 instead of dividing by it; other results truncate toward
    // zero.
    if (size <= 0)
        return 0;
    return int16_t(std::trunc(screen * PYXAnalyse::GridSize / size));
}

bool CRuleShapeLabel::isInsidePicture(const QPointF &p) const
{
    const QRect &r = m_pictureRect;
    const double x = p.x() + kPictureOffsetX;
    const double y = p.y() + kPictureOffsetY;
    // Edges count as inside.
    return r.x() <= x && x <= r.x() + r.width() && r.y() <= y && y <= r.y() + r.height();
}

bool CRuleShapeLabel::takePicture(const QString &path, const QRect &geometry)
{
    if (path.isEmpty())
        return false;
    // The path is kept even when the image fails to load, so paintPicture still reports a picture
    // and only skips drawing it.
    m_picturePath = path;
    m_picture = QPixmap::fromImage(CBoundedFile::loadImage(path));
    m_pictureRect = geometry;
    return true;
}

void CRuleShapeLabel::placeGridVertices(const PYX_RulePoint *points, int32_t count)
{
    m_vertexCount = std::clamp(count, 0, MaxVertices);
    for (int i = 0; i < m_vertexCount; ++i) {
        // m_lastPos is left at the last placed vertex; the virtual setVertex lets subclasses
        // rebuild their handles and arrows.
        m_lastPos = QPointF(std::trunc(toScreen(points[i].x, m_pictureRect.width())),
                            std::trunc(toScreen(points[i].y, m_pictureRect.height())));
        setVertex(m_lastPos, i);
    }
}

void CRuleShapeLabel::storeGridVertices(PYX_RulePoint *points, int count) const
{
    for (int i = 0; i < std::clamp(count, 0, MaxVertices); ++i) {
        points[i].x = toGrid(m_vertices[i].x(), m_pictureRect.width());
        points[i].y = toGrid(m_vertices[i].y(), m_pictureRect.height());
    }
}

void CRuleShapeLabel::setVertex(const QPointF &point, int index)
{
    if (index < 0 || index >= MaxVertices)
        return;
    m_vertices[index] = point;
    m_handles[index] =
        QRectF(point.x() - kHandleHalf, point.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf);
}

bool CRuleShapeLabel::paintPicture(QPainter &painter)
{
    if (m_picturePath.isEmpty())
        return false;
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return true;
}

void CRuleShapeLabel::paintPolygon(QPainter &painter, int count) const
{
    count = std::clamp(count, 0, MaxVertices);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // This test also checks the slot after the last vertex, so a last vertex equal to that
        // slot leaves the closing edge undrawn.
        if (i + 1 < MaxVertices && m_vertices[i] == m_vertices[i + 1])
            break;
        painter.drawLine(m_vertices[i], last ? m_vertices[0] : m_vertices[i + 1]);
    }
}

QPen CRuleShapeLabel::rulePen(const QColor &color)
{
    return QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void CRuleShapeLabel::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    // There is no break, so with overlapping handles the highest index wins. A press can start
    // both drags, and the vertex drag takes precedence in mouseMoveEvent.
    for (int i = 0; i < m_vertexCount; ++i) {
        if (m_handles[i].contains(p)) {
            m_vertexDragging = true;
            m_dragIndex = i;
        }
    }
    if (hitTest(p)) {
        m_shapeDragging = true;
        m_lastPos = p;
    }
    QLabel::mousePressEvent(event);
}

void CRuleShapeLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_currentPos = clampToSurface(event->position());
    if (m_dragIndex >= 0 && m_dragIndex < m_vertexCount && m_vertexDragging) {
        // The vertex takes the pointer before the inside test. Outside the picture, its handle and
        // the repaint are skipped and only the shape drag is dropped.
        m_vertices[m_dragIndex] = m_currentPos;
        if (!isInsidePicture(m_currentPos)) {
            m_shapeDragging = false;
            return;
        }
        setVertex(m_currentPos, m_dragIndex);
        update();
    } else if (m_shapeDragging) {
        const QPointF delta = m_currentPos - m_lastPos;
        for (int i = 0; i < m_vertexCount; ++i) {
            const QPointF moved = m_vertices[i] + delta;
            // Vertices checked before the one that would leave the picture have already moved when
            // the drag stops.
            if (!isInsidePicture(moved)) {
                m_shapeDragging = false;
                return;
            }
            setVertex(moved, i);
        }
        m_lastPos = m_currentPos;
        update();
    }
    QLabel::mouseMoveEvent(event);
}

void CRuleShapeLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button ends both drags, so no shape keeps following a free pointer.
    m_shapeDragging = false;
    m_vertexDragging = false;
    m_dragIndex = -1;
    QLabel::mouseReleaseEvent(event);
}
