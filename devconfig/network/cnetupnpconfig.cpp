/*
 * Shows the UPnP switch of the device's UPnP record and, read-only, the HTTP, TCP and mobile ports
 * the record reports. The constructor binds the switch to the record's enable field and fixes the
 * port edits to 1 to 65535 and disabled. afterFill then writes the port texts from the filled
 * record.
 */
#include "devconfig/network/cnetupnpconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "widgets/cnumberfield.h"
#include "ui_cnetupnpconfig.h"

#include "bridge/pyxnetrecords.h"

CNetUPNPConfig::CNetUPNPConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetUPNPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetUPNPConfig"));
    ui->setupUi(this);
    initRecord(ConfigUpnp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->textBrowser->setPlainText(tr("Make sure UPNP is running on rounter,before using this."));
    // Each port edit is disabled here and again after every fill, so the ports can never be typed
    // into.
    for (QLineEdit *e : {ui->lineEditHttpPort, ui->lineEditTcpPort, ui->lineEditMobilePort}) {
        CNumberField::declare(e, 1, 65535);
        e->setEnabled(false);
    }
    bind(&PYX_NetUPnPInfo::enable, ui->checkBoxEnableUPNP);
}

CNetUPNPConfig::~CNetUPNPConfig() = default;

void CNetUPNPConfig::afterFill(bool)
{
    // The mapped ports are shown only while UPnP is on and the device reports them.
    const bool shown = m_record->enable && m_record->portsValid;
    ui->lineEditHttpPort->setText(QString::number(shown ? m_record->httpPort : 0));
    ui->lineEditTcpPort->setText(QString::number(shown ? m_record->tcpPort : 0));
    ui->lineEditMobilePort->setText(QString::number(shown ? m_record->mobilePort : 0));
    for (QLineEdit *e : {ui->lineEditHttpPort, ui->lineEditTcpPort, ui->lineEditMobilePort})
        e->setEnabled(false);
}

namespace {

// Registers the page as the "UPNP" tab of CNetworkConfig, tied to Ability::Upnp.
const CPageRegistry::Registration
    kNetUPNPConfigTab(CPageRegistry::describeTab<CNetUPNPConfig, CNetworkConfig>(
        170, QT_TRANSLATE_NOOP("CNetworkConfig", "UPNP"), Ability::Upnp));

} // namespace
