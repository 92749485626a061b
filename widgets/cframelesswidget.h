#ifndef CFRAMELESSWIDGET_H
#define CFRAMELESSWIDGET_H

#include <QPoint>
#include <QRect>
#include <QWidget>

class QToolButton;

// A child widget moved by dragging its inside and resized by its edges, always kept
// inside a bounding rectangle of its parent; optionally with a close button at (0, 0).
class CFramelessWidget : public QWidget
{
    Q_OBJECT

public:
    // Drag zones: 0 moves, the others resize (5 is not used).
    enum Zone
    {
        MoveZone = 0,
        LeftZone = 1,
        RightZone = 2,
        TopZone = 3,
        BottomZone = 4,
        BottomLeftZone = 6,
        BottomRightZone = 7,
        TopRightZone = 8,
    };

    static constexpr int kMinimumSide = 25;

    CFramelessWidget(const QRect &bounds, QWidget *parent = nullptr, bool withCloseButton = true);
    ~CFramelessWidget() override;

    QRect bounds() const { return m_bounds; }
    void setBounds(const QRect &bounds) { m_bounds = bounds; }
    QToolButton *closeButton() const { return m_closeButton; }

    // Zone and cursor shape at a point in widget coordinates.
    int zoneAt(const QPoint &pos, Qt::CursorShape *shape = nullptr) const;

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void moveByDrag(const QPoint &globalPos);
    void resizeByDrag(const QPoint &globalPos);

    QToolButton *m_closeButton = nullptr;
    bool m_pressed = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
    int m_zone = MoveZone;
    QPoint m_cursorAtPress;
    QPoint m_posAtPress;
    QRect m_geometryAtPress;
    QRect m_bounds;
};

#endif // CFRAMELESSWIDGET_H
