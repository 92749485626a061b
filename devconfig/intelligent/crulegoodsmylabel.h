#ifndef CRULEGOODSMYLABEL_H
#define CRULEGOODSMYLABEL_H

#include "devconfig/intelligent/cruleshapelabel.h"

// The watched region of an object-care kind over a snapshot: a polygon whose vertices
// the mouse drags. It edits a copy of the region's window (bytes 28 to 67).
class CRuleGoodsMyLabel : public CRuleShapeLabel
{
    Q_OBJECT
public:
    struct Window
    {
        int32_t word;
        int32_t vertexCount;
        PYX_RulePoint vertices[MaxVertices];
    };
    static_assert(sizeof(Window) == PYX_OscWindowSize, "region window size");

    explicit CRuleGoodsMyLabel(QWidget *parent = nullptr);

    // Loads the picture and the region's window. An empty path changes nothing; vertex
    // slots beyond the new count keep their places.
    void loadRule(const QString &picturePath, const QRect &geometry, const PYX_OscRegion *region);
    // The window with the grid values of the drawn vertices.
    const Window *areaWindow();

protected:
    void setVertex(const QPointF &point, int index) override;
    bool hitTest(const QPointF &point) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    Window m_window = {};
};

#endif // CRULEGOODSMYLABEL_H
