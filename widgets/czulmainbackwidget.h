#ifndef CZULMAINBACKWIDGET_H
#define CZULMAINBACKWIDGET_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// Base of the main window: size cursors along the edges, resizing by the left, right
// and bottom edges and the two bottom corners, a minimum width for the left edge, and
// the window size stored in the settings when the window is destroyed.
class CZULMainBackWidget : public QWidget
{
    Q_OBJECT

public:
    // Edge zones under the cursor (3 px bands); corners win over edges.
    enum EdgeZone
    {
        NoZone = 0,
        MoveZone = 1, // never produced by the hit test
        LeftZone = 2,
        RightZone = 3,
        TopZone = 4,
        BottomZone = 5,
        TopLeftZone = 6,
        BottomLeftZone = 7,
        TopRightZone = 8,
        BottomRightZone = 9,
    };

    explicit CZULMainBackWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CZULMainBackWidget() override;

    void startGeometryTimer();
    void stopGeometryTimer();

    int edgeZoneAt(const QPoint &pos) const;
    int edgeZone() const { return m_zone; }
    bool isResizing() const { return m_resizing; }
    QSize minimumDragSize() const { return m_minimumSize; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void setCursorForZone(int zone);
    void resizeByDrag();
    bool startSystemResize(int zone);

    QPoint m_currentPoint;
    QPoint m_referencePoint;
    QSize m_minimumSize;
    bool m_resizing = false;
    int m_zone = NoZone;
    QRect m_dragRect;
    int m_geometryTimer = 0;
};

#endif // CZULMAINBACKWIDGET_H
