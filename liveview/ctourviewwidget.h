#ifndef CTOURVIEWWIDGET_H
#define CTOURVIEWWIDGET_H

#include "liveview/cvideowidget.h"

class QToolButton;

// Pane of the tour and link-project areas: a close button on the active pane's title bar.
class CTourViewWidget : public CVideoWidget
{
    Q_OBJECT

public:
    CTourViewWidget(QWidget *area, int paneIndex, int titleMode, int surfaceKind);

    QToolButton *closeButton() const { return m_close; }

public slots:
    void slot_onStopClick();
    void OnActive(bool active, bool second) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *m_close;
};

#endif // CTOURVIEWWIDGET_H
