#ifndef CAIFACETIPWIDGET_H
#define CAIFACETIPWIDGET_H

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

// A small frameless always-on-top tip with one face: its snapshot (or its
// attribute picture) and, in the fading mode 0, its age. In mode 0 it shows at
// opacity 0.7 and fades out when the cursor is not over it: it holds for 50
// steps of 10 ms, then loses 0.005 a step down to 0. Other modes are steady and
// fully opaque without the age row. Dragged with the left button.
class CAIFaceTipWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FadeIntervalMs = 10;

    CAIFaceTipWidget(int mode, int, QWidget *parent = nullptr);
    ~CAIFaceTipWidget() override;

    void setFaceInfo(int firstAttribute, int gender, int secondAttribute, int thirdAttribute, int age, int,
                     int, const QImage *snapshot);

    float opacity() const { return m_opacity; }
    // The GUI timer that drives the fade; null outside mode 0.
    QTimer *fadeTimer() const { return m_fadeTimer; }

public slots:
    void onBtnClose();
    void changeSkin();
    // One step of the fade.
    void fadeStep();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void loadBackground(const QString &file);
    void initWindow();
    void showPicture(int age);
    void stopFade();

    int m_mode;
    int m_reserved;
    float m_opacity = 1.0f;
    bool m_hover = false;
    int m_fadeCount = 0;
    QTimer *m_fadeTimer = nullptr;
    QPoint m_dragOffset;
    QPixmap m_background;
    QImage m_picture;
    QLabel *m_pictureLabel;
    QLabel *m_ageCaption;
    QLabel *m_ageLabel;
    QToolButton *m_close;
};

#endif // CAIFACETIPWIDGET_H
