#include "devconfig/alarm/cvideodetectconfig.h"

#include "devconfig/alarm/cvdblinddetect.h"
#include "devconfig/alarm/cvdmotiondetect.h"
#include "devconfig/alarm/cvdvideoloss.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

namespace {

} // namespace

CVideoDetectConfig::CVideoDetectConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVideoDetectConfig"));
    new QGridLayout(this);
    m_tabs = CTabContainer::build(this);
}

void CVideoDetectConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    m_tabs->clear();
    if (CBoundDevice::of(this).hasAbility(Ability::MotionDetect)) {
        if (!m_motion) {
            m_motion = new CVDMotionDetect(this);
            connect(m_motion, &CVDMotionDetect::catchPicture, this, &CVideoDetectConfig::catchPicture);
            connect(this, &CVideoDetectConfig::updateCapturePic, m_motion,
                    &CVDMotionDetect::onUpdateCapturePic);
        }
        m_tabs->addTab(m_motion, tr("Motion Detect"));
    }
    if (CBoundDevice::of(this).hasAbility(Ability::CameraMasking)) {
        if (!m_blind)
            m_blind = new CVDBlindDetect(this);
        m_tabs->addTab(m_blind, tr("Camera Masking"));
    }
    if (CBoundDevice::of(this).hasAbility(Ability::VideoLoss)) {
        if (!m_loss)
            m_loss = new CVDVideoLoss(this);
        m_tabs->addTab(m_loss, tr("Video Loss"));
    }
    m_tabs->setCurrentIndex(0);
}

void CVideoDetectConfig::onApply()
{
    CTabContainer::applyCurrent(m_tabs);
}

void CVideoDetectConfig::onOk()
{
    onApply();
    // A refused save keeps the operator on the page with the edits and the reason.
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    if (!page || !page->saveRefused())
        emit returnToMainPanel();
}

void CVideoDetectConfig::onCancel() {}
