/*
 * Declares the pane class. It offers thin accessors over its surface, virtual hooks that pane
 * kinds override, and signals that mostly carry the pane's handle as a void pointer. The emit
 * helpers let the owning area fire the pane's internal signals, which the constructor connects to
 * the virtual slots declared here.
 */
#ifndef CVIDEOWIDGET_H
#define CVIDEOWIDGET_H

#include "liveview/videowndtypes.h"

#include <QFrame>
#include <QPoint>
#include <QRect>

class QHBoxLayout;
class QLabel;
class QSubWidget;
class QVBoxLayout;

// One pane of a video area: a video surface framed by a one-pixel border in the active
// or inactive colour, with a title bar that the pane kinds fill. What happens on the
// surface leaves as signals that carry the pane's handle, the native window id of the
// surface's video frame.
class CVideoWidget : public QFrame
{
    Q_OBJECT

public:
    CVideoWidget(QWidget *parent, int paneIndex, int titleMode, int surfaceKind);

    int index() const { return m_index; }
    // The value every outgoing signal carries; matching it against a signal's handle identifies
    // the pane.
    void *handle() const { return m_handle; }
    bool isActive() const { return m_active; }
    bool isPlaying() const;
    bool isZoomMode() const;
    bool isSurfaceFloating() const;
    // Only stored and read back; no drawing or surface call uses it.
    void setSoundOn(bool on) { m_sound = on; }
    bool isSoundOn() const { return m_sound; }
    // The long is narrowed to 32 bits, so values outside qint32's range are not kept as given.
    void setVideoInfo(long info) { m_videoInfo = static_cast<qint32>(info); }
    long videoInfo() const { return m_videoInfo; }
    void setWndStatus(int status);
    void setMouseMode(int mode);
    void setProportionEnabled(bool on);
    void setDisplayRatio(double ratio);
    void setSourceRatio(double ratio);
    void setKeepSourceRatio(bool on);
    void setZoomRect(const QRect &rect);
    QRect zoomRect() const;
    void updateSurface();
    QRect videoRect(QPoint &topLeft) const;
    QWidget *surfaceFrame() const;
    QSubWidget *surface() const { return m_surface; }
    int surfaceKind() const;
    QWidget *titleBar() const { return m_titleBar; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // Read-only view of the one-shot flag that slot_OnChangeProtortion consumes.
    bool skipsNextActivation() const { return m_skipNextActivation; }
    void moveTitleBar();

    // Emitted on the video area's behalf.
    void emitSetBtnCheck(Btn_Type_EX type, bool checked) { emit sig_setBtnCheck(type, checked); }
    void emitResetWnd() { emit sig_resetWnd(); }
    void emitWndMesInfo(WndMessage_type type, int value, const QString &text)
    {
        emit sig_wndMesInfo(type, value, text);
    }

    // Does nothing when the state is unchanged; second is passed on to the surface.
    virtual void OnActive(bool active, bool second);
    virtual void setSurfaceAcceptDrops(bool on);
    virtual void installSurfaceEventFilter(QObject *filter);
    // The base versions of these two do nothing.
    virtual void setFishEyeModes(bool enable, int mode);
    virtual void setVideoProportion(int index);
    virtual void setTitleText(const QString &text);

signals:
    void hideFunction(bool hide);
    void sig_colorBtnClicked();
    void sig_ptzBtnClicked();
    void sig_activWnd(void *handle);
    void sig_OnMouseRightBtnClick(void *handle);
    void sig_OnBtnClick(void *handle, Btn_Type_EX type);
    void sig_dbWndclick(void *handle);
    void sig_setBtnCheck(Btn_Type_EX type, bool checked);
    void sig_resetWnd();
    void sig_wndMesInfo(WndMessage_type type, int value, QString text);
    void sig_sendPtzCommand(void *handle, int direction, int stop);
    void sig_RectanglePoint(void *handle, QPoint p1, QPoint p2);
    void sig_ChangeProtortion(void *handle, int index);
    void floatingChanged(void *handle, bool floating);
    void sig_ChangeFishMode(void *handle, int index);

public slots:
    void setSubFloating(bool floating);
    void slot_onMousePress(QSubWidget *surface);
    void slot_OnMouseRightClick();
    void slot_dbVideoWidget();
    void slot_sendPtzCommand(int direction, int stop);
    void slot_RectanglePoint(QPoint p1, QPoint p2);
    void slot_OnFloatingChanged(bool floating);
    void slot_OnChangeProtortion(int index);
    void slot_OnChangeFishMode(int index);
    // These are connected to the pane's own signals, so an override changes what the emit helpers
    // do.
    virtual void slot_setBtnCheck(Btn_Type_EX type, bool checked);
    virtual void slot_resetWnd();
    virtual void slot_wndMesInfo(WndMessage_type type, int value, QString text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Arms a one-time skip of the activation signal in slot_OnChangeProtortion.
    void setSkipNextActivation(bool on) { m_skipNextActivation = on; }
    QHBoxLayout *titleLayout() const { return m_titleLayout; }

private:
    QSubWidget *m_surface;
    QVBoxLayout *m_mainLayout;
    QHBoxLayout *m_titleLayout;
    QVBoxLayout *m_videoLayout;
    QWidget *m_titleBar;
    QLabel *m_titleLabel;
    int m_index;
    bool m_active = false;
    bool m_sound = false;
    // Set from the surface's video handle in the constructor and not changed afterwards.
    void *m_handle = nullptr;
    bool m_skipNextActivation = false;
    qint32 m_videoInfo = 0;
};

#endif // CVIDEOWIDGET_H
