#ifndef QSUBWIDGET_H
#define QSUBWIDGET_H

#include <QDateTime>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>

class CVideoFrame;
class CVRToolWidget;
class QToolButton;

// The video surface of one pane. It owns the native window the client library draws
// into (the video frame), fits it to the pane by status, title bar and display ratio,
// places the pane's title bar, draws the idle background and a text, and turns mouse
// actions (activation, double-click, context click, PTZ drag, zoom rectangle, fish-eye
// tool) into signals. It knows nothing of devices.
class QSubWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 20;

    QSubWidget(QWidget *pane, int paneIndex);
    ~QSubWidget() override;

    void setMouseMode(int mode);
    void setProportionEnabled(bool on);
    void setDisplayRatio(double ratio);
    void setKeepSourceRatio(bool on);
    void setSourceRatio(double ratio);
    // keptEnd: how many characters at the text's end show whole wherever they fit (see
    // fitLine).
    void setWndText(const QString &text, int keptEnd = 0);
    QString wndText() const { return m_text; }
    // The text as drawn: whole in a font that fits the pane, else without its middle (of
    // the part before its kept end).
    QString shownText() const { return m_shownText; }
    QFont shownTextFont() const { return m_textFont; }
    void resetMode();
    void setZoomRect(int left, int top, int right, int bottom);
    QRect zoomRect() const { return m_zoomRect; }
    // The video frame's geometry in the surface; topLeft gets the screen position of its origin.
    QRect videoRect(QPoint &topLeft) const;

    bool isPlaying() const { return m_playing; }
    bool isZoomMode() const { return m_zoomMode; }
    bool isPtzMode() const { return m_ptzMode; }
    bool isFloating() const { return m_floating; }
    bool isActive() const { return m_active; }
    bool isTitleHidden() const { return m_titleHidden; }
    QWidget *titleBar() const { return m_titleBar; }
    CVideoFrame *videoFrame() const { return m_videoFrame; }
    CVideoFrame *smallFrame() const { return m_smallFrame; }
    void setSurfaceKind(int kind) { m_surfaceKind = kind; }
    int surfaceKind() const { return m_surfaceKind; }
    int paneIndex() const { return m_paneIndex; }
    void *videoHandle() const { return m_videoHandle; }
    QString text() const { return m_text; }
    double displayRatio() const { return m_displayRatio; }
    double sourceRatio() const { return m_sourceRatio; }
    bool keepsSourceRatio() const { return m_keepSourceRatio; }
    bool proportionEnabled() const { return m_proportionEnabled; }
    int vrMode() const { return m_vrMode; }
    QToolButton *vrButton() const { return m_vrButton; }
    CVRToolWidget *vrTool() const { return m_vrTool; }

    void setBackground(const QImage *image) { m_background = image; }

    // Picture mode (no caller in the program): hides the video frame behind an empty picture.
    void showPicture(const QString &path);
    void hidePicture();
    bool showImageBack(int flag, int value, const QString &first, const QString &second,
                       const QString &third);

    // Direction code of a pointer offset from the surface centre (outside the dead zone).
    static int ptzSector(int dx, int dy);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

signals:
    void action(QSubWidget *surface);
    void floatingChanged(bool floating);
    void sig_rightBtnClick();
    void DoubleClickVideoWidget(int paneIndex);
    void sig_sendPtzCommand(int direction, int stop);
    void sig_RectanglePoint(void *handle, QPoint p1, QPoint p2);
    void sig_selectRegion(void *handle, QPoint p1, QPoint p2, int width, int height);
    void sig_mouseMovePoint();
    void sig_setText(QString text);
    void sig_setVRMountAndShapeType(int mount, int shape);
    void sig_vrMouseEventType(int kind, int x, int y, int value);

public slots:
    void setFloating(bool floating);
    void setActive(bool active, bool second);
    void setActive(bool active);
    void SetWndStatus(int status);
    void onTimeOut();
    void onBtnVRTool(bool checked);
    void onSetVRFishType(int lensType, int mount, int shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fitText();
    void fitVideoFrame();
    void placeVrTools();
    QPoint toFrame(const QPoint &surfacePoint) const;
    bool insideFrame(const QPoint &framePoint) const;
    void setDirectionCursor(int direction);

    QString m_text;
    int m_keptEnd = 0;
    QString m_shownText;
    QFont m_textFont;
    QImage *m_picture = nullptr;
    const QImage *m_background = nullptr;
    bool m_titleHidden = false;
    CVideoFrame *m_videoFrame = nullptr;
    CVideoFrame *m_smallFrame = nullptr;
    bool m_floating = false;
    bool m_proportionEnabled = false;
    int m_zoomTimerId = 0;
    QTimer m_autoHideTimer;
    int m_paneIndex;
    void *m_videoHandle = nullptr;
    bool m_ptzMode = false;
    bool m_zoomMode = false;
    QRect m_zoomRect;
    bool m_leftDown = false;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
    int m_deadZoneX = 0;
    int m_deadZoneY = 0;
    bool m_active = false;
    int m_currentDirection = -1;
    int m_directionSent = 0;
    bool m_playing = false;
    double m_displayRatio = 0;
    double m_sourceRatio = 4.0 / 3.0;
    bool m_keepSourceRatio = false;
    QPoint m_zoomEnd;
    QPoint m_zoomStart;
    QWidget *m_titleBar = nullptr;
    QToolButton *m_vrButton = nullptr;
    CVRToolWidget *m_vrTool = nullptr;
    QPoint m_videoOrigin;
    int m_surfaceKind = 0;
    int m_vrMode = 0;
    QDateTime m_pressTime;
};

#endif // QSUBWIDGET_H
