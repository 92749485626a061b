#ifndef CLABELPLATEAREA_H
#define CLABELPLATEAREA_H

#include "plate/lprrecords.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSize>

enum PlateMoveDirection
{
    PlateMoveDirection_None = 0,
    PlateMoveDirection_Move = 1,
    PlateMoveDirection_Left = 2,
    PlateMoveDirection_Right = 3,
    PlateMoveDirection_Top = 4,
    PlateMoveDirection_Bottom = 5,
    PlateMoveDirection_TopLeft = 6,
    PlateMoveDirection_BottomLeft = 7,
    PlateMoveDirection_TopRight = 8,
    PlateMoveDirection_BottomRight = 9,
    PlateMoveDirection_InLine = 10,
};

// A captured picture with the plate area, its trigger line and the largest and smallest
// plate drawn over it; the area's edges and corners and the line are dragged with the
// mouse within limits that keep the geometry legal.
class CLabelPlateArea : public QLabel
{
    Q_OBJECT

public:
    // Area and line in 1/8192 of the label; plate widths in pixels of this width.
    static constexpr int kScale = 8192;
    static constexpr int kReferenceWidth = 1280;

    explicit CLabelPlateArea(QWidget *parent = nullptr);
    ~CLabelPlateArea() override;

    void setAreaConfig(const LPRAreaSetConfig *record, const QString &picturePath);
    void getAreaConfig(LPRAreaSetConfig *record);

    // The hit code of a point (what a pointer there would drag).
    int hitTest(const QPoint &pos) const;
    static Qt::CursorShape cursorOf(int hitCode);
    int hitCode() const { return m_hit; }

    QPoint areaTopLeft() const { return m_topLeft; }
    QPoint areaBottomRight() const { return m_bottomRight; }
    QPoint lineLeft() const { return m_lineLeft; }
    QPoint lineRight() const { return m_lineRight; }
    QRect maxPlateBox() const { return QRect(m_maxTopLeft, m_maxBottomRight); }
    QSize maxPlateSize() const { return m_maxSize; }

public slots:
    void onSetMaxOrMinPlateSize(int maxWidth, int minWidth);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void recordToWidget();
    void plateSizes(int maxWidth, int minWidth);
    void placePlateBoxes();
    void dragStep(const QPoint &pos, int code);

    LPRAreaSetConfig *m_record;
    QPoint m_current;
    QPoint m_last;
    bool m_dragging = false;
    int m_hit = PlateMoveDirection_None;
    QString m_path;
    QPixmap m_picture;
    QPoint m_topLeft;
    QPoint m_bottomRight;
    QPoint m_lineLeft;
    QPoint m_lineRight;
    QPoint m_maxTopLeft;
    QPoint m_maxBottomRight;
    QPoint m_minTopLeft;
    QPoint m_minBottomRight;
    QSize m_reference = QSize(kReferenceWidth, 720);
    QSize m_maxSize;
    QSize m_minSize;
};

#endif // CLABELPLATEAREA_H
