#ifndef CRULESHAPELABEL_H
#define CRULESHAPELABEL_H

#include "bridge/pyxanalyserecords.h"

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

// A snapshot with a rule shape over it: up to eight vertices, each with a 30-pixel handle,
// that the mouse drags one by one or all together. Points are stored on the 0..8192 grid
// of the picture's width and height; the surface's rectangle in its dialog converts them.
class CRuleShapeLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int MaxVertices = PYXAnalyse::MaxVertices;

    explicit CRuleShapeLabel(QWidget *parent = nullptr);

    QString picturePath() const { return m_picturePath; }
    QRect pictureRect() const { return m_pictureRect; }
    int vertexCount() const { return m_vertexCount; }
    QPointF vertex(int index) const { return m_vertices[index]; }
    QRectF handle(int index) const { return m_handles[index]; }
    bool isShapeDragging() const { return m_shapeDragging; }
    bool isVertexDragging() const { return m_vertexDragging; }

    // Grid and screen along an axis of `size` pixels (screen values keep their fraction).
    static double toScreen(int16_t grid, int size);
    static int16_t toGrid(double screen, int size);
    // Whether a point of the surface lies within the picture as the dialog places it.
    bool isInsidePicture(const QPointF &point) const;

protected:
    // Takes the path and the picture (reloaded from the file on every load) and the
    // rectangle; false when the path is empty and nothing was taken.
    bool takePicture(const QString &path, const QRect &geometry);
    // Vertices 0..count-1 (count clamped to 0..8) from grid points, truncated to pixels.
    void placeGridVertices(const PYX_RulePoint *points, int32_t count);
    // Writes the grid values of vertices 0..count-1.
    void storeGridVertices(PYX_RulePoint *points, int count) const;
    virtual void setVertex(const QPointF &point, int index);
    virtual bool hitTest(const QPointF &point) const = 0;
    // The picture scaled over the surface; false when no picture path is set.
    bool paintPicture(QPainter &painter);
    // The edges of vertices 0..count-1, stopping where a vertex repeats the next slot.
    void paintPolygon(QPainter &painter, int count) const;
    static QPen rulePen(const QColor &color);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QPointF m_vertices[MaxVertices];
    QRectF m_handles[MaxVertices];
    int m_vertexCount = 0;
    int m_dragIndex = -1;
    QPointF m_lastPos;
    QPointF m_currentPos;
    QString m_picturePath;
    QRect m_pictureRect;
    bool m_shapeDragging = false;
    bool m_vertexDragging = false;
    QPixmap m_picture;
};

#endif // CRULESHAPELABEL_H
