/*
 * Builds the mobile client page, pairing the switch and port of PYX_NetMobileInfo with a check box
 * and a line edit. The check box drives onstateChanged, which afterFill also calls so the port
 * follows the switch.
 */
#include "devconfig/network/cnetmobileconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetmobileconfig.h"

#include "bridge/pyxnetrecords.h"

CNetMobileConfig::CNetMobileConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetMobileConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetMobileConfig"));
    ui->setupUi(this);
    initRecord(ConfigMobile, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetMobileInfo;
    bind(&R::enable, ui->checkBoxEnableMobile);
    // The bind call is given a range of 1 to 65535 for the port.
    bind(&R::port, ui->lineEditHostPort, {.minimum = 1, .maximum = 65535});
    connect(ui->checkBoxEnableMobile, &QCheckBox::stateChanged, this, &CNetMobileConfig::onstateChanged);
}

CNetMobileConfig::~CNetMobileConfig() = default;

void CNetMobileConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onstateChanged(ui->checkBoxEnableMobile->checkState());
}

void CNetMobileConfig::onstateChanged(int state)
{
    // Partially checked disables the port, the same as unchecked.
    ui->lineEditHostPort->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the tab with 160, its marked title and Ability::Mobile.
const CPageRegistry::Registration
    kNetMobileConfigTab(CPageRegistry::describeTab<CNetMobileConfig, CNetworkConfig>(
        160, QT_TRANSLATE_NOOP("CNetworkConfig", "Mobile"), Ability::Mobile));

} // namespace
