#ifndef CREGULATIONPAINTMYLABEL_H
#define CREGULATIONPAINTMYLABEL_H

#include "devconfig/intelligent/cruleshapelabel.h"

// The perimeter rule over a snapshot: a cordon line (vertices 0 and 1) or an alert-area
// polygon, with the arrows of the forbidden crossing direction on the first edge. It
// keeps its own copies of the line and area sub-blocks and hands them back edited.
class CRegulationPaintMyLabel : public CRuleShapeLabel
{
    Q_OBJECT
public:
    enum Kind
    {
        KindNone = -1,
        KindLine = 0,
        KindArea = 1,
    };
    struct Arrow
    {
        QPointF tail;
        QPointF tip;
        QPointF headA;
        QPointF headB;
    };

    explicit CRegulationPaintMyLabel(QWidget *parent = nullptr);

    // Loads the picture and the rule's line (when lineOn) or area. An empty path only
    // clears the points; a null rule keeps the sub-blocks and kind.
    void loadRule(const QString &picturePath, const QRect &geometry, PYX_PeaRule *rule);
    // The line sub-block, entry 0 taken from the drawn line when a line is loaded.
    PYX_PeaLineRule *lineData();
    // The area sub-block, its vertices taken from the drawn polygon when an area is loaded.
    PYX_PeaAreaRule *areaData();

    int ruleKind() const { return m_ruleKind; }
    Arrow arrow(int slot) const;
    // The arrows drawn: 0, 1 or 2.
    int arrowCount() const;

    static double newtonSqrt(double x);
    static int distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b);

protected:
    void setVertex(const QPointF &point, int index) override;
    bool hitTest(const QPointF &point) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void computeArrow(const QPointF &from, const QPointF &to, int slot);
    bool twoWay() const;

    static constexpr int ArrowSlots = 8;
    QPointF m_arrowTips[ArrowSlots];
    QPointF m_arrowHeadsA[ArrowSlots];
    QPointF m_arrowHeadsB[ArrowSlots];
    QPointF m_arrowTails[ArrowSlots];
    PYX_PeaLineRule m_lineBlock = {};
    PYX_PeaAreaRule m_areaBlock = {};
    int m_ruleKind = KindNone;
};

#endif // CREGULATIONPAINTMYLABEL_H
