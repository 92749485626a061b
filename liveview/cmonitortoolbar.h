#ifndef CMONITORTOOLBAR_H
#define CMONITORTOOLBAR_H

#include "liveview/videowndtypes.h"

#include <QFrame>

class CVoiceControl;
class QAction;
class QActionGroup;
class QToolButton;

// A one-line tool bar for a pane grid: Stop, Capture, Record, Audio and a voice
// button on the left; split buttons for 1 to 16 panes and "More" (25, 36) on
// the right. The owner mirrors the grid's state back with SetShowWndNo and
// setWndBtnState.
class CMonitorToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit CMonitorToolBar(QWidget *parent = nullptr);
    ~CMonitorToolBar() override;

    void setButtonsEnabled(bool enabled);

signals:
    void changePageNum(int count);
    void wndBtnClicked(Btn_Type_EX type);
    void stopPlay();
    void capture();
    void record(bool on);

public slots:
    void SetShowWndNo(int count);
    void setWndBtnState(Btn_Type_EX type, int state);
    void onFrameButtonClick(QAction *action);
    void OnWndBtnClicked();

private:
    QToolButton *m_stop;
    QToolButton *m_capture;
    QToolButton *m_record;
    QToolButton *m_audio;
    QToolButton *m_voice;
    CVoiceControl *m_voiceMenu;
    QList<QToolButton *> m_splitButtons;
    QToolButton *m_more;
    QAction *m_more25;
    QAction *m_more36;
    QActionGroup *m_splitGroup;
    QToolButton *m_marked = nullptr;
};

#endif // CMONITORTOOLBAR_H
