/*
 * Draws a perimeter rule over a snapshot: either a cordon line or an alert-area polygon, with
 * forbidden-direction arrows on the edge from vertex 0 to vertex 1. loadRule copies the line or
 * area sub-block and turns its grid points into vertices. Every vertex change through setVertex
 * rebuilds the arrows. lineData and areaData write the dragged vertices back into the copies as
 * grid values. hitTest decides which presses start a whole-shape drag in the shared mouse
 * handling.
 */
#include "devconfig/intelligent/cregulationpaintmylabel.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kHitDistance = 4;
constexpr double kShaft = 30;
constexpr double kHeadBack = 20;
constexpr double kHeadSide = 10;

// Forbidden directions of an area.
constexpr int kLabelBothWays = 0;
constexpr int kLabelRight = 1;
constexpr int kLabelLeft = 2;

// Each difference is truncated toward zero first, so (3.7, -4.9) is measured as (3, -4) and gives
// 5.
double length(double dx, double dy)
{
    const double x = std::trunc(dx);
    const double y = std::trunc(dy);
    return std::sqrt(x * x + y * y);
}

} // namespace

CRegulationPaintMyLabel::CRegulationPaintMyLabel(QWidget *parent)
    : CRuleShapeLabel(parent)
{
}

void CRegulationPaintMyLabel::loadRule(const QString &picturePath, const QRect &geometry, PYX_PeaRule *rule)
{
    // These resets come before the path check, so an empty path also wipes the previous shape's
    // points and arrows.
    for (int i = 0; i < MaxVertices; ++i) {
        m_vertices[i] = QPointF();
        m_handles[i] = QRectF();
    }
    for (int i = 0; i < ArrowSlots; ++i)
        m_arrowTips[i] = m_arrowHeadsA[i] = m_arrowHeadsB[i] = m_arrowTails[i] = QPointF();
    if (!takePicture(picturePath, geometry)) {
        m_picturePath.clear();
        return;
    }
    if (!rule)
        return;
    // A negative direction is written back into the caller's rule as 0, which twoWay reads as both
    // ways.
    if (rule->area.forbidDirection < 0)
        rule->area.forbidDirection = 0;
    // The kind and vertex count are set before setVertex runs, because the override picks the
    // arrows by kind.
    if (rule->lineOn != 0) {
        m_lineBlock = rule->line;
        m_ruleKind = KindLine;
        m_vertexCount = 2;
        const PYX_PeaLine &line = m_lineBlock.lines[0];
        const int w = m_pictureRect.width();
        const int h = m_pictureRect.height();
        // Endpoints keep their fraction, in single precision.
        m_vertices[0] = QPointF(float(toScreen(line.x1, w)), float(toScreen(line.y1, h)));
        m_vertices[1] = QPointF(float(toScreen(line.x2, w)), float(toScreen(line.y2, h)));
        setVertex(m_vertices[0], 0);
        setVertex(m_vertices[1], 1);
    } else {
        m_areaBlock = rule->area;
        m_ruleKind = KindArea;
        placeGridVertices(m_areaBlock.vertices, m_areaBlock.vertexCount);
    }
    update();
}

PYX_PeaLineRule *CRegulationPaintMyLabel::lineData()
{
    // Only entry 0 of the line block follows the drawing. Its other entries and fields stay as
    // loaded, and with no line loaded the block comes back unchanged.
    if (m_ruleKind == KindLine) {
        PYX_PeaLine &line = m_lineBlock.lines[0];
        PYX_RulePoint ends[2];
        storeGridVertices(ends, 2);
        line.x1 = ends[0].x;
        line.y1 = ends[0].y;
        line.x2 = ends[1].x;
        line.y2 = ends[1].y;
    }
    return &m_lineBlock;
}

PYX_PeaAreaRule *CRegulationPaintMyLabel::areaData()
{
    // Only vertices 0..m_vertexCount-1 are rewritten; vertexCount and forbidDirection stay as
    // loaded.
    if (m_ruleKind == KindArea)
        storeGridVertices(m_areaBlock.vertices, m_vertexCount);
    return &m_areaBlock;
}

CRegulationPaintMyLabel::Arrow CRegulationPaintMyLabel::arrow(int slot) const
{
    if (slot < 0 || slot >= ArrowSlots)
        return {};
    return {m_arrowTails[slot], m_arrowTips[slot], m_arrowHeadsA[slot], m_arrowHeadsB[slot]};
}

bool CRegulationPaintMyLabel::twoWay() const
{
    if (m_ruleKind == KindLine)
        return m_lineBlock.lines[0].bothDirections == 1;
    return m_ruleKind == KindArea && m_areaBlock.forbidDirection == kLabelBothWays;
}

int CRegulationPaintMyLabel::arrowCount() const
{
    if (m_picturePath.isEmpty() || m_ruleKind == KindNone)
        return 0;
    return twoWay() ? 2 : 1;
}

void CRegulationPaintMyLabel::setVertex(const QPointF &point, int index)
{
    CRuleShapeLabel::setVertex(point, index);
    // The arrows always come from vertices 0 and 1, so moving any vertex, even the fifth,
    // recomputes them from the first edge.
    const QPointF a = m_vertices[0];
    const QPointF b = m_vertices[1];
    if (m_ruleKind == KindLine) {
        computeArrow(a, b, 0);
        if (twoWay())
            computeArrow(b, a, 1);
        return;
    }
    // Direction 0 fills both slots; 1 draws a to b and 2 draws b to a, both in slot 0; any other
    // value leaves the arrows as they were.
    switch (m_areaBlock.forbidDirection) {
    case kLabelBothWays:
        computeArrow(a, b, 0);
        computeArrow(b, a, 1);
        break;
    case kLabelRight: computeArrow(a, b, 0); break;
    case kLabelLeft: computeArrow(b, a, 0); break;
    default: break;
    }
}

double CRegulationPaintMyLabel::newtonSqrt(double x)
{
    // Newton's iteration starting from x/2: for x = 2 the values run 1, 1.5, 1.4167, 1.41422 and
    // settle near 1.41421. x = 0 returns 0 at once, and the guard caps the loop at 2048 steps.
    double r = 0;
    double e = x / 2;
    // Stops once two values differ by at most one unit in the last place, so iterates
    // that alternate between neighbours end too.
    for (int guard = 0; guard < 2048; ++guard) {
        if (e == r || std::nextafter(r, e) == e || !std::isfinite(e))
            break;
        r = e;
        e = (x / r + r) / 2;
    }
    return std::isfinite(e) ? e : r;
}

void CRegulationPaintMyLabel::computeArrow(const QPointF &a, const QPointF &b, int slot)
{
    if (slot < 0 || slot >= ArrowSlots)
        return;
    // The arrow stands perpendicular to edge a–b at its midpoint m. A vertical edge gets a
    // horizontal arrow and a horizontal edge a vertical one, with the sign taken from the edge's
    // direction.
    const QPointF m = (a + b) / 2;
    QPointF tip;
    QPointF headA;
    QPointF headB;
    if (a.x() == b.x()) {
        const double s1 = a.y() < b.y() ? 1 : -1;
        tip = QPointF(m.x() + kShaft * s1, m.y());
        headA = QPointF(m.x() + kHeadBack * s1, m.y() - kHeadSide);
        headB = QPointF(m.x() + kHeadBack * s1, m.y() + kHeadSide);
    } else if (a.y() == b.y()) {
        const double s2 = a.x() < b.x() ? 1 : -1;
        tip = QPointF(m.x(), m.y() + kShaft * s2);
        headA = QPointF(m.x() - kHeadSide, m.y() + kHeadBack * s2);
        headB = QPointF(m.x() + kHeadSide, m.y() + kHeadBack * s2);
    } else {
        // (u, v) is the 30-pixel shaft perpendicular to slope k, (p, q) the 20-pixel point behind
        // the head, and (s, t) a 10-pixel step along the edge for the barbs. Example: a (0,0), b
        // (10,10) gives k = 1, root = √2, u = -21.2, v = 21.2.
        const float s1 = a.y() > b.y() ? 1 : -1;
        const float s2 = a.x() < b.x() ? 1 : -1;
        const float k = float((a.y() - b.y()) / (a.x() - b.x()));
        const double root = newtonSqrt(1 / double(k * k) + 1);
        const float u = float(kShaft / root) * s1;
        const float v = std::fabs(u / k) * s2;
        const float p = float(kHeadBack / root) * s1;
        const float q = std::fabs(p / k) * s2;
        const float s = float(newtonSqrt(100 / (double(k * k) + 1)));
        const float t = s * k;
        tip = m + QPointF(u, v);
        headA = m + QPointF(p + s, q + t);
        headB = m + QPointF(p - s, q - t);
    }
    // Shortened and centred on the midpoint.
    const QPointF shortTip = (tip + m) / 2;
    m_arrowTips[slot] = shortTip;
    m_arrowHeadsA[slot] = headA + m - shortTip;
    m_arrowHeadsB[slot] = headB + m - shortTip;
    m_arrowTails[slot] = 2 * m - shortTip;
}

int CRegulationPaintMyLabel::distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double pa = length(p.x() - a.x(), p.y() - a.y());
    const double pb = length(p.x() - b.x(), p.y() - b.y());
    const double ab = length(a.x() - b.x(), a.y() - b.y());
    // When the angle at b or at a is obtuse, judged on the truncated lengths, that endpoint is
    // nearest and its distance is returned.
    if (pb < pa) {
        if (ab * ab + pb * pb < pa * pa)
            return int(pb);
    } else if (ab * ab + pa * pa < pb * pb) {
        return int(pa);
    }
    if (a.y() == b.y())
        return int(std::fabs(p.y() - a.y()));
    if (a.x() == b.x())
        return int(std::fabs(p.x() - a.x()));
    // The horizontal gap from p to the line at p's height, times sin(|atan k|), is the
    // perpendicular distance. For a (0,0), b (10,10), p (0,4): 4 × 0.707 = 2.83, returned as 2.
    const double k = (b.y() - a.y()) / (b.x() - a.x());
    return int(std::sin(std::fabs(std::atan(k))) * std::fabs(a.x() + (p.y() - a.y()) / k - p.x()));
}

bool CRegulationPaintMyLabel::hitTest(const QPointF &point) const
{
    if (m_ruleKind == KindLine) {
        // Every entry is tested against the same drawn segment, so a press within 4 pixels hits
        // when at least one entry's firstWord is 0.
        for (const PYX_PeaLine &line : m_lineBlock.lines) {
            if (line.firstWord == 0 && distanceToSegment(point, m_vertices[0], m_vertices[1]) <= kHitDistance)
                return true;
        }
        return false;
    }
    if (m_ruleKind == KindArea) {
        QPolygonF polygon;
        for (int i = 0; i < m_vertexCount; ++i)
            polygon << m_vertices[i];
        return polygon.containsPoint(point, Qt::OddEvenFill);
    }
    return false;
}

void CRegulationPaintMyLabel::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in an inner scope so it ends before QLabel::paintEvent paints the same
        // widget.
        QPainter painter(this);
        if (paintPicture(painter)) {
            painter.setPen(rulePen(Qt::blue));
            if (m_ruleKind == KindLine)
                painter.drawLine(m_vertices[0], m_vertices[1]);
            else if (m_ruleKind == KindArea)
                paintPolygon(painter, m_vertexCount);
            painter.setPen(rulePen(Qt::yellow));
            for (int slot = 0; slot < arrowCount(); ++slot) {
                painter.drawLine(m_arrowTails[slot], m_arrowTips[slot]);
                painter.drawLine(m_arrowTips[slot], m_arrowHeadsA[slot]);
                painter.drawLine(m_arrowTips[slot], m_arrowHeadsB[slot]);
            }
            m_lastPos = m_currentPos;
        }
    }
    QLabel::paintEvent(event);
}
