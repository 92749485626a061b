#ifndef ERESIZEFOCUS_H
#define ERESIZEFOCUS_H

#include <QGraphicsRectItem>

// One of the eight resize handles of a wall decoder. Positions: 0 top middle, 1 top
// right, 2 right middle, 3 bottom right, 4 bottom middle, 5 bottom left, 6 left middle,
// 7 top left.
class EResizeFocus : public QGraphicsRectItem
{
public:
    enum
    {
        Type = UserType + 1
    };

    EResizeFocus(double size, int position, QGraphicsItem *parent);
    EResizeFocus(int position, QGraphicsItem *parent);

    // Places the handle on its parent's bounding rectangle.
    void updatePosition();
    int position() const { return m_position; }
    int type() const override { return Type; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_position;
    double m_size;
};

#endif // ERESIZEFOCUS_H
