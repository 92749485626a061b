/*
 * Edits the PPPoE record: the switch, user name, password and IP address, all bound to the form in
 * the constructor. After each read, afterFill enables the three edits from the stored switch;
 * later toggles of the box go through onCheckEnabledChanged.
 */
#include "devconfig/network/cnetppoeconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetppoeconfig.h"

#include "bridge/pyxnetrecords.h"

CNetPPOEConfig::CNetPPOEConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetPPOEConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPPOEConfig"));
    ui->setupUi(this);
    initRecord(ConfigPppoe, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using P = PYX_NetPPOEInfo;
    bind(&P::enable, ui->checkBoxEnable);
    bind(&P::userName, ui->lineEditUserName, {.terminated = false});
    bind(&P::password, ui->lineEditPassword, {.terminated = false});
    bind(&P::ipAddress, ui->lineEditIP, {.address = true, .zeroIncomplete = true});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPPOEConfig::onCheckEnabledChanged);
}

CNetPPOEConfig::~CNetPPOEConfig() = default;

void CNetPPOEConfig::afterFill(bool)
{
    // Reads the record rather than the checkbox, so the edits follow the value the device sent.
    const bool on = m_record->enable != 0;
    ui->lineEditUserName->setEnabled(on);
    ui->lineEditPassword->setEnabled(on);
    ui->lineEditIP->setEnabled(on);
}

void CNetPPOEConfig::onCheckEnabledChanged(int state)
{
    // Any nonzero state, including Qt::PartiallyChecked, enables the account edits.
    ui->lineEditUserName->setEnabled(state != 0);
    ui->lineEditPassword->setEnabled(state != 0);
    ui->lineEditIP->setEnabled(false);
}

namespace {

// Registers the page as the PPPoE tab of CNetworkConfig, tied to Ability::Pppoe.
const CPageRegistry::Registration
    kNetPPOEConfigTab(CPageRegistry::describeTab<CNetPPOEConfig, CNetworkConfig>(
        80, QT_TRANSLATE_NOOP("CNetworkConfig", "PPPoE"), Ability::Pppoe));

} // namespace
