/*
 * Declares the live-view pane, a CVideoWidget with a title bar of controls. Accessors hand out its
 * buttons and combo boxes so an owner can connect to them. The pane overrides the base class's
 * activation, fish-eye, proportion, button-check and reset hooks, and watches events through
 * showEvent, hideEvent and eventFilter. Two private flags record whether the owner hid the title
 * bar and whether fish-eye modes are set.
 */
#ifndef CMONITORWIDGET_H
#define CMONITORWIDGET_H

#include "liveview/cvideowidget.h"

class QComboBox;
class QLabel;
class QToolButton;

// Live-view pane: a title bar with an info label, the fish-eye and proportion boxes and
// the record, snapshot, audio, PTZ, colour and close buttons.
class CMonitorWidget : public CVideoWidget
{
    Q_OBJECT

public:
    // Unlike CPlayViewWidget, this pane's constructor takes no surfaceKind argument.
    CMonitorWidget(QWidget *area, int paneIndex, int titleMode);

    QToolButton *audioButton() const { return m_audio; }
    QToolButton *closeButton() const { return m_close; }
    QToolButton *recordButton() const { return m_record; }
    QToolButton *snapshotButton() const { return m_snapshot; }
    QToolButton *ptzButton() const { return m_ptz; }
    QToolButton *colorButton() const { return m_color; }
    QComboBox *proportionBox() const { return m_proportion; }
    QComboBox *fishEyeBox() const { return m_fishEye; }
    // Getter only: the flag has no public setter here, and of the declared members hideWndTitle is
    // the one taking a matching bool.
    bool titleHiddenByOwner() const { return m_titleHiddenByOwner; }

    void OnActive(bool active, bool second) override;
    void setFishEyeModes(bool enable, int mode) override;
    void setVideoProportion(int index) override;

signals:
    void sig_onPtzClicked();
    void sig_onSetRender(int wndNo, bool on);

public slots:
    void hideWndTitle(bool hide);
    void slot_onAudioClick();
    void slot_onRecordClick();
    void slot_onStopClick();
    void slot_onCaptureClick();
    void onPtzClick();
    void onColorClick();
    void onShowPtzWidget(bool show);
    void slot_setBtnCheck(Btn_Type_EX type, bool checked) override;
    void slot_resetWnd() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fitTitleBar();
    // tip is the tool tip, normal and on are the pictures for the unchecked and checked states,
    // and painted is passed through as a plain flag.
    QToolButton *makeButton(const QString &tip, const QString &normal, const QString &on, bool checkable,
                            bool painted);

    QToolButton *m_audio;
    QToolButton *m_close;
    QToolButton *m_record;
    QToolButton *m_snapshot;
    QToolButton *m_ptz;
    QToolButton *m_color;
    QComboBox *m_proportion;
    QComboBox *m_fishEye;
    QLabel *m_info;
    bool m_titleHiddenByOwner = false;
    // Fish-eye modes are set: the box shows when the title bar has room for it.
    bool m_fishEyeWanted = false;
};

#endif // CMONITORWIDGET_H
