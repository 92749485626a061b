/*
 * Edits an object-care region's polygon over a snapshot. loadRule copies the window bytes out of
 * the region and places its vertices; areaWindow writes the dragged vertices back into that copy
 * as grid values.
 */
#include "devconfig/intelligent/crulegoodsmylabel.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>

CRuleGoodsMyLabel::CRuleGoodsMyLabel(QWidget *parent)
    : CRuleShapeLabel(parent)
{
}

void CRuleGoodsMyLabel::loadRule(const QString &picturePath, const QRect &geometry,
                                 const PYX_OscRegion *region)
{
    // A null region or empty path returns here, keeping the previous window and vertices.
    if (!takePicture(picturePath, geometry) || !region)
        return;
    // Only the window's bytes are copied, taken from their fixed offset in the region.
    std::memcpy(&m_window, reinterpret_cast<const char *>(region) + PYX_OscWindowOffset, sizeof(m_window));
    placeGridVertices(m_window.vertices, m_window.vertexCount);
    update();
}

const CRuleGoodsMyLabel::Window *CRuleGoodsMyLabel::areaWindow()
{
    storeGridVertices(m_window.vertices, m_vertexCount);
    return &m_window;
}

void CRuleGoodsMyLabel::setVertex(const QPointF &point, int index)
{
    CRuleShapeLabel::setVertex(point, index);
    // The handle is rebuilt on whole pixels, truncated toward zero: a vertex at (20.7, 8.4) gets
    // the 30-pixel square at (5, -6).
    if (index >= 0 && index < MaxVertices)
        m_handles[index] = QRectF(QRect(int(point.x() - 15), int(point.y() - 15), 30, 30));
}

bool CRuleGoodsMyLabel::hitTest(const QPointF &point) const
{
    QPolygonF polygon;
    // The count comes from the loaded window, clamped the same way placeGridVertices clamps it.
    for (int i = 0; i < std::clamp(int(m_window.vertexCount), 0, int(MaxVertices)); ++i)
        polygon << m_vertices[i];
    return polygon.containsPoint(point, Qt::OddEvenFill);
}

void CRuleGoodsMyLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        if (paintPicture(painter)) {
            painter.setPen(rulePen(Qt::blue));
            paintPolygon(painter, m_vertexCount);
            m_lastPos = m_currentPos;
        }
    }
    QLabel::paintEvent(event);
}
