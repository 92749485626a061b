#ifndef CPICTUREAREALABEL_H
#define CPICTUREAREALABEL_H

#include "bridge/pyxintelligentrecords.h"

#include <QLabel>
#include <QPoint>

class QMouseEvent;
class QPaintEvent;

// A snapshot with one rectangle over it, drawn as a red 2-pixel outline. The rectangle is
// held in 1/8192 of the label's width (x, width) and height (y, height); its origin is the
// corner where a drag began, so width and height may be negative. A left-button drag that
// starts on the label draws a new rectangle; the pointer is kept within the parent window,
// so a drag that ends beyond the picture stores values below 0 or above 8192. A drag of
// less than 5 pixels both ways stores nothing.
class CPictureAreaLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int Units = 8192;
    static constexpr int MinDrag = 5;

    explicit CPictureAreaLabel(QWidget *parent = nullptr);

    void setArea(const PYX_PictureArea &area);
    PYX_PictureArea area() const { return m_area; }
    bool dragging() const { return m_dragging; }

    // Shows the picture at the label's width, its height following the picture's aspect; a
    // file that does not load keeps the label's size and shows no picture. False then.
    bool showPicture(const QString &path);

    // The stored rectangle's corners in pixels of a label of that size, and back.
    static void toPixels(const PYX_PictureArea &area, const QSize &size, QPoint *a, QPoint *b);
    static PYX_PictureArea fromPixels(const QPoint &a, const QPoint &b, const QSize &size);

signals:
    // A drag stored a new rectangle.
    void areaDrawn(const PYX_PictureArea &area);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint keptInParent(const QPoint &pos) const;

    PYX_PictureArea m_area = {};
    bool m_dragging = false;
    QPoint m_press;
    QPoint m_current;
};

#endif // CPICTUREAREALABEL_H
