#ifndef CALARMWIDGET_H
#define CALARMWIDGET_H

#include "liveview/cvideowidget.h"

class QToolButton;

// Alarm pane with a stop button; part of the program, but no window creates it.
class CAlarmWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CAlarmWidget(QWidget *parent, int paneIndex);

    QToolButton *stopButton() const { return m_stop; }
    virtual void activate(bool active);

public slots:
    void slot_onStopClick();
    void slot_setBtnCheck(Btn_Type_EX type, bool checked) override;
    void slot_resetWnd() override;
    void slot_wndMesInfo(WndMessage_type type, int value, QString text) override;

private:
    QToolButton *m_stop;
};

#endif // CALARMWIDGET_H
