#include "devconfig/intelligent/cintelligentalarmconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/framework/ctabcontainer.h"
#include "devconfig/intelligent/cblurcheckalarmconfig.h"
#include "devconfig/intelligent/cfacedetectconfig.h"
#include "devconfig/intelligent/clprdetectconfig.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

namespace {

} // namespace

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CIntelligentAlarmConfig"));
    new QGridLayout(this);
    m_tabs = CTabContainer::build(this);
}

void CIntelligentAlarmConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    m_tabs->clear();
    if (CBoundDevice::of(this).hasAbility(Ability::BlurDetect)) {
        if (!m_blur)
            m_blur = new CBlurCheckAlarmConfig(this);
        m_tabs->addTab(m_blur, tr("Blur Detect"));
    }
    if (CBoundDevice::of(this).hasAbility(Ability::PlateDetect)) {
        if (!m_plate) {
            m_plate = new CLPRDetectConfig(this);
            connect(m_plate, &CLPRDetectConfig::catchPicture, this, &CIntelligentAlarmConfig::catchPicture);
            connect(this, &CIntelligentAlarmConfig::updateCapturePic, m_plate,
                    &CLPRDetectConfig::onUpdateCapturePic);
        }
        m_tabs->addTab(m_plate, tr("Plate Detect"));
    }
    if (CBoundDevice::of(this).hasAbility(Ability::FaceDetect)) {
        if (!m_face) {
            m_face = new CFaceDetectConfig(this);
            connect(m_face, &CFaceDetectConfig::catchPicture, this, &CIntelligentAlarmConfig::catchPicture);
            connect(this, &CIntelligentAlarmConfig::updateCapturePic, m_face,
                    &CFaceDetectConfig::onUpdateCapturePic);
        }
        m_tabs->addTab(m_face, tr("Face Detect"));
    }
    m_tabs->setCurrentIndex(0);
}

void CIntelligentAlarmConfig::onApply()
{
    CTabContainer::applyCurrent(m_tabs);
}

void CIntelligentAlarmConfig::onOk()
{
    onApply();
    // A refused save keeps the operator on the page with the edits and the reason.
    auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget());
    if (!page || !page->saveRefused())
        emit returnToMainPanel();
}

void CIntelligentAlarmConfig::onCancel() {}
