#ifndef CPLAYVIEWWIDGET_H
#define CPLAYVIEWWIDGET_H

#include "liveview/cvideowidget.h"

class QLabel;
class QSlider;
class QToolButton;

// Pane of playback, decoder display and e-map preview areas: no title bar. The playback
// strip (open, save, capture, play, stop, fast, slow, slider, speed) is built only by
// buildPlayStrip, which no window of the program calls.
class CPlayViewWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CPlayViewWidget(QWidget *area, int paneIndex, int titleMode, int surfaceKind);

    void buildPlayStrip();
    void resetPlayStrip();
    QSlider *slider() const { return m_slider; }
    QLabel *speedLabel() const { return m_speedLabel; }
    QToolButton *playButton() const { return m_play; }
    QToolButton *saveButton() const { return m_save; }
    bool sliderHeld() const { return m_sliderHeld; }

    // Text of a play speed code ("1X" for 1024), empty for an unknown code.
    static QString speedText(int code);

    virtual void activate(bool active);

signals:
    void sig_sliderMoved(int value);

public slots:
    void slot_sliderReleased();
    void slot_sliderPresed();
    void slot_playClicked();
    void slot_stopClicked();
    void slot_quickClicked();
    void slot_slowClicked();
    void slot_saveClicked();
    void slot_captureClicked();
    void slot_openClicked();
    void slot_configClicked();
    void slot_setBtnCheck(Btn_Type_EX type, bool checked) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int value, QString text) override;

private:
    QToolButton *m_config = nullptr;
    QWidget *m_topBar = nullptr;
    QToolButton *m_open = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_capture = nullptr;
    QWidget *m_playBar = nullptr;
    QToolButton *m_play = nullptr;
    QToolButton *m_stop = nullptr;
    QLabel *m_label = nullptr;
    QToolButton *m_fast = nullptr;
    QToolButton *m_slow = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_speedLabel = nullptr;
    bool m_sliderHeld = false;
};

#endif // CPLAYVIEWWIDGET_H
