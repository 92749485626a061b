#include "devconfig/framework/cchannelmanagerconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

CChannelManagerConfig::CChannelManagerConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CChannelManagerConfig"));
    new QGridLayout(this);
    m_digital = CDeviceConfigWidget::makePage(QStringLiteral("CDigitalChannelConfig"), this);
    m_status = CDeviceConfigWidget::makePage(QStringLiteral("CDigitalChannelStatusConfig"), this);
    m_mode = CDeviceConfigWidget::makePage(QStringLiteral("CChannelModeConfig"), this);
    for (const char *relay : {SIGNAL(updateDigRemoteChannelConfig(long, int, int, char *, int)),
                              SIGNAL(updateDigRemoteChannelSearchDevice(long, int, int, char *, int, int)),
                              SIGNAL(updateDigitalChannelModifyDeviceIP(long, int, int, int))}) {
        const QByteArray signal = QMetaObject::normalizedSignature(relay + 1);
        if (m_digital->metaObject()->indexOfSignal(signal.constData()) >= 0)
            connect(this, relay, m_digital, relay);
    }
    m_tabs = CTabContainer::build(this);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CChannelManagerConfig::onTabChanged);
}

void CChannelManagerConfig::onApply()
{
    CTabContainer::applyCurrent(m_tabs);
}

void CChannelManagerConfig::onOk()
{
    onApply();
    clearLoaded();
    emit returnToMainPanel();
}

void CChannelManagerConfig::onCancel()
{
    clearLoaded();
}

void CChannelManagerConfig::clearLoaded()
{
    // The digital channel page reads its record again at its next show.
    if (m_digital->metaObject()->indexOfMethod("setLoaded(bool)") >= 0)
        QMetaObject::invokeMethod(m_digital, "setLoaded", Q_ARG(bool, false));
}

void CChannelManagerConfig::onTabChanged(int) {}

void CChannelManagerConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    m_tabs->clear();
    const CBoundDevice &bound = CBoundDevice::of(this);
    const bool digital = bound.digitalChannels() >= 1;
    m_digital->setVisible(bound.deviceType() == 3 && digital);
    if (bound.deviceType() == 3 && digital)
        m_tabs->addTab(m_digital, tr("Digital Channel"));
    m_status->setVisible(digital);
    if (digital)
        m_tabs->addTab(m_status, tr("Channel Status"));
    m_tabs->addTab(m_mode, tr("Channel Mode"));
    m_tabs->setCurrentIndex(0);
}
