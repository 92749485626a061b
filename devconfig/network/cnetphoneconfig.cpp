/*
 * Builds the phone report page: three phone numbers and the send count of PYX_NetPhoneInfo are
 * paired with line edits. The enable box drives onStateChanged, which afterFill also calls so the
 * fields follow the switch.
 */
#include "devconfig/network/cnetphoneconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetphoneconfig.h"

#include "bridge/pyxnetrecords.h"

CNetPhoneConfig::CNetPhoneConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetPhoneConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPhoneConfig"));
    ui->setupUi(this);
    initRecord(ConfigPhone, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetPhoneInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::phoneNumber1, ui->lineEditPhoneNum1, {.terminated = false});
    bind(&R::phoneNumber2, ui->lineEditPhoneNum2, {.terminated = false});
    bind(&R::phoneNumber3, ui->lineEditPhoneNum3, {.terminated = false});
    bind(&R::sendTimes, ui->lineEditSendTimes);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPhoneConfig::onStateChanged);
}

// Defaulted here, where the Ui type is complete, so that std::unique_ptr can delete it.
CNetPhoneConfig::~CNetPhoneConfig() = default;

void CNetPhoneConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetPhoneConfig::onStateChanged(int state)
{
    // Only Qt::Checked enables the four fields; the enable box itself stays active.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditPhoneNum1, ui->lineEditPhoneNum2,
                                                       ui->lineEditPhoneNum3, ui->lineEditSendTimes})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the tab with 230, its marked title and Ability::Phone; the static object is built
// during static initialisation.
const CPageRegistry::Registration
    kNetPhoneConfigTab(CPageRegistry::describeTab<CNetPhoneConfig, CNetworkConfig>(
        230, QT_TRANSLATE_NOOP("CNetworkConfig", "Phone"), Ability::Phone));

} // namespace
