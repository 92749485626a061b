#ifndef CRUBBERBANDOVERLAY_H
#define CRUBBERBANDOVERLAY_H

#include <QPoint>
#include <QWidget>

// A mouse-transparent layer over a video frame that outlines the zoom rectangle being
// dragged with a 1-pixel red line. Equal corners clear it.
class CRubberBandOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit CRubberBandOverlay(QWidget *frame);

    void setCorners(const QPoint &p1, const QPoint &p2);
    bool isEmpty() const { return m_p1 == m_p2; }
    QPoint corner1() const { return m_p1; }
    QPoint corner2() const { return m_p2; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_p1;
    QPoint m_p2;
};

#endif // CRUBBERBANDOVERLAY_H
