/*
 * A video pane whose title bar gains a stop button. A click emits the pane's handle twice, first
 * through sig_activWnd and then with BTN_STOP through sig_OnBtnClick. The other overrides either
 * pass to CVideoWidget or ignore the call.
 */
#include "liveview/calarmwidget.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
constexpr int kAlarmTitleMode = 5;
}

CAlarmWidget::CAlarmWidget(QWidget *parent, int paneIndex)
    : CVideoWidget(parent, paneIndex, kAlarmTitleMode, 0)
    , m_stop(new QToolButton(titleBar()))
{
    m_stop->setObjectName(QStringLiteral("StopButton"));
    m_stop->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;background-image:url(:/resources/images/stop.png);}"
                       "QToolButton:pressed{border:0px;background-image:url(:/resources/images/stop.png);}"
                       "QToolButton:hover{border:1px solid #cccccc;border-radius:3px;}"));
    titleLayout()->addWidget(m_stop);
    connect(m_stop, &QToolButton::clicked, this, &CAlarmWidget::slot_onStopClick);
}

void CAlarmWidget::activate(bool active)
{
    OnActive(active, false);
}

void CAlarmWidget::slot_onStopClick()
{
    emit sig_activWnd(handle());
    emit sig_OnBtnClick(handle(), BTN_STOP);
}

// The stop button is never made checkable, so this call does nothing.
void CAlarmWidget::slot_setBtnCheck(Btn_Type_EX, bool) {}

void CAlarmWidget::slot_resetWnd()
{
    CVideoWidget::slot_resetWnd();
}

void CAlarmWidget::slot_wndMesInfo(WndMessage_type type, int value, QString text)
{
    CVideoWidget::slot_wndMesInfo(type, value, text);
}
