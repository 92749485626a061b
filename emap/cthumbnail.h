#ifndef CTHUMBNAIL_H
#define CTHUMBNAIL_H

#include <QGraphicsWidget>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QToolButton;

// The overview in the map view's lower right corner: the map picture scaled down, the
// part the view shows as a green rectangle and a red dot per item. Clicking or dragging
// in it chooses the map point the view centres on.
class CThumbnail : public QWidget
{
    Q_OBJECT

public:
    explicit CThumbnail(QWidget *parent);

    void setMapPixmap(const QPixmap &picture);
    void setAspect(double ratio);
    void resetThumbnail();

    int areaWidth() const { return m_width; }
    int areaHeight() const { return m_height; }
    double zoomRatio() const { return m_zoom; }
    // Viewport corners (before the offset), the offset and the item dots.
    QList<QPoint> corners() const { return {m_corners[0], m_corners[1], m_corners[2], m_corners[3]}; }
    QPoint offset() const { return m_offset; }
    QList<QPoint> dots() const { return m_dots; }

signals:
    void translateto(QPoint pos);

public slots:
    void scaled(double zoom);
    void translate(int x, int y);
    void translate(QPoint pos);
    void showHide(bool checked);
    void updateItems(QMap<QString, QGraphicsWidget *> &items);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseAt(const QPoint &at);
    // A point to draw: held just outside the widget when it lies beyond, so the painter
    // never meets coordinates near int's ends.
    QPoint shown(qint64 x, qint64 y) const;

    int m_width = 200;
    int m_height = 150;
    QPixmap m_picture;
    double m_zoom = 1;
    double m_xFactor = 1;
    double m_yFactor = 1;
    QPoint m_corners[4];
    QPoint m_offset;
    QList<QPoint> m_dots;
    QToolButton *m_button = nullptr;
};

#endif // CTHUMBNAIL_H
