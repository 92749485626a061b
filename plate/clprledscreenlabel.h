#ifndef CLPRLEDSCREENLABEL_H
#define CLPRLEDSCREENLABEL_H

#include <QLabel>
#include <QPixmap>
#include <QRect>

// A two-line LED display: red text on black, a line wider than the label scrolling to
// the left and starting over.
class CLprLedScreenLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kPaintPointSize = 25;

    explicit CLprLedScreenLabel(QWidget *parent = nullptr);
    ~CLprLedScreenLabel() override;

    void setLines(const QString &first, const QString &second);
    void startScroll();
    void stopScroll();
    bool isScrolling() const { return m_timerId != 0; }
    // One scroll step of a line's rectangle.
    QRect scrollRect(QRect rect, int textWidth) const;

    QString firstLine() const { return m_first; }
    QString secondLine() const { return m_second; }
    QRect firstRect() const { return m_firstRect; }
    QRect secondRect() const { return m_secondRect; }
    int firstWidth() const { return m_firstWidth; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int scaledWidth(const QString &line) const;
    // The line drawn once into a picture of the rectangle's size; painting only copies it.
    const QPixmap &linePicture(int index, const QString &line, const QSize &size);

    QString m_first;
    QString m_second;
    int m_timerId = 0;
    int m_firstWidth = 0;
    int m_secondWidth = 0;
    QRect m_firstRect;
    QRect m_secondRect;
    QPixmap m_pictures[2];
};

#endif // CLPRLEDSCREENLABEL_H
