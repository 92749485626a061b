/*
 * Builds the three channel pages through the page registry, places them in a tab frame with Apply,
 * OK and Cancel actions, and passes the three remote-channel signals on to the digital page. Each
 * show rebuilds the tab list from the bound device. Apply saves only the current tab. OK and
 * Cancel both clear the digital page's loaded flag; OK first saves, and both then ask to return to
 * the main panel.
 */
#include "devconfig/framework/cchannelmanagerconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/iremotechannelpage.h"
#include "devconfig/framework/ctabcontainer.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

CChannelManagerConfig::CChannelManagerConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CChannelManagerConfig"));
    new QGridLayout(this);
    m_digital = CPageRegistry::make(QStringLiteral("CDigitalChannelConfig"), this);
    m_status = CPageRegistry::make(QStringLiteral("CDigitalChannelStatusConfig"), this);
    m_mode = CPageRegistry::make(QStringLiteral("CChannelModeConfig"), this);
    using Self = CChannelManagerConfig;
    // Each of these signals is passed on to the matching IRemoteChannelPage slot of the digital
    // page, so the page receives the device's replies for digital channels.
    CPageRegistry::relay(this, &Self::updateDigRemoteChannelConfig, m_digital,
                         &IRemoteChannelPage::onUpdateDigRemoteChannelConfig);
    CPageRegistry::relay(this, &Self::updateDigRemoteChannelSearchDevice, m_digital,
                         &IRemoteChannelPage::onUpdateDigRemoteChannelSearchDevice);
    CPageRegistry::relay(this, &Self::updateDigitalChannelModifyDeviceIP, m_digital,
                         &IRemoteChannelPage::onUpdateDigitalChannelModifyDeviceIP);
    // The Cancel action clears the loaded flag and then returns to the main panel, the same way OK
    // does after its save.
    m_tabs = CTabContainer::frame(
        this, [this] { onApply(); }, [this] { onOk(); },
        [this] {
            onCancel();
            emit returnToMainPanel();
        });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CChannelManagerConfig::onTabChanged);
}

void CChannelManagerConfig::onApply()
{
    // Only the visible tab is saved, and only if it derives from CConfigPageBase; any other widget
    // in the tabs is left alone.
    if (auto *page = qobject_cast<CConfigPageBase *>(m_tabs->currentWidget()))
        page->onSaveConfig();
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

// setLoaded(false) is called by name only when the page's meta-object declares that slot. A
// digital page without the slot is skipped, and invokeMethod never has to report a missing method.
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
    // The tabs are rebuilt on every show, so they follow whichever device was bound since the last
    // one.
    m_tabs->clear();
    const CBoundDevice &bound = CBoundDevice::of(this);
    const bool digital = bound.digitalChannels() >= 1;
    // The digital page is shown only for device type 3 with at least one digital channel, and the
    // status page only when there is one digital channel. The mode tab is always added. Pages that
    // are left out are also hidden.
    m_digital->setVisible(bound.deviceType() == 3 && digital);
    if (bound.deviceType() == 3 && digital)
        m_tabs->addTab(m_digital, tr("Digital Channel"));
    m_status->setVisible(digital);
    if (digital)
        m_tabs->addTab(m_status, tr("Channel Status"));
    m_tabs->addTab(m_mode, tr("Channel Mode"));
    // Each show starts on the first tab added: the digital page when it is present, otherwise
    // status or mode.
    m_tabs->setCurrentIndex(0);
}
