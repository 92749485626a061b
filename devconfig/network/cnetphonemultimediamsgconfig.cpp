/*
 * Edits the device's multimedia-message record: three phone numbers plus gateway and MMSC domains
 * and ports, each bound to a form control with bind. The constructor attaches the record with
 * initRecord, binds each field and links the enable box to onStateChanged. afterFill re-runs that
 * handler after every read, so the edits match the stored switch. The page registers itself as a
 * network tab at file scope.
 */
#include "devconfig/network/cnetphonemultimediamsgconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetphonemultimediamsgconfig.h"

#include "bridge/pyxnetrecords.h"

CNetPhoneMultiMediaMsgConfig::CNetPhoneMultiMediaMsgConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetPhoneMultiMediaMsgConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPhoneMultiMediaMsgConfig"));
    ui->setupUi(this);
    initRecord(ConfigPhoneMultiMsg, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetPhoneMultiMediaMsgInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::phoneNumber1, ui->lineEditPhoneNum1, {.terminated = false});
    bind(&R::phoneNumber2, ui->lineEditPhoneNum2, {.terminated = false});
    bind(&R::phoneNumber3, ui->lineEditPhoneNum3, {.terminated = false});
    bind(&R::gatewayDomain, ui->lineEditGateWayDomain, {.terminated = false});
    bind(&R::gatewayPort, ui->lineEditGateWayPort);
    bind(&R::mmscDomain, ui->lineEditMmscDomain, {.terminated = false});
    bind(&R::mmscPort, ui->lineEditMmscPort);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CNetPhoneMultiMediaMsgConfig::onStateChanged);
}

CNetPhoneMultiMediaMsgConfig::~CNetPhoneMultiMediaMsgConfig() = default;

void CNetPhoneMultiMediaMsgConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetPhoneMultiMediaMsgConfig::onStateChanged(int state)
{
    // Only a fully checked box enables the seven edits; Qt::PartiallyChecked counts as off, just
    // as Qt::Unchecked does.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3, ui->lineEditGateWayDomain,
             ui->lineEditGateWayPort, ui->lineEditMmscDomain, ui->lineEditMmscPort})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the page under CNetworkConfig with the translatable title "PhoneMultiMsg", tied to
// Ability::PhoneMultiMsg; the static object does this during static initialisation.
const CPageRegistry::Registration
    kNetPhoneMultiMediaMsgConfigTab(CPageRegistry::describeTab<CNetPhoneMultiMediaMsgConfig, CNetworkConfig>(
        240, QT_TRANSLATE_NOOP("CNetworkConfig", "PhoneMultiMsg"), Ability::PhoneMultiMsg));

} // namespace
