/*
 * Edits the cloud service record: the switch and an MTU from 0 to 65535. Widgets for status, app
 * and serial QR codes, IGMP and SNMP are hidden at construction. afterFill re-applies the switch
 * after each read and onCheckEnabledChanged follows later toggles, so the MTU edit can be changed
 * only while the switch is on.
 */
#include "devconfig/network/cnetrvcloudconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetrvcloudconfig.h"

#include "bridge/pyxnetrecords.h"

CNetRVCloudConfig::CNetRVCloudConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetRVCloudConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetRVCloudConfig"));
    ui->setupUi(this);
    initRecord(ConfigCloud, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // Parts of the form the device's record has no fields for.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->labelVelarixStatusText, ui->labelVelarixStatus, ui->labeliPhoneAPPQRCodeText,
             ui->labelAndroidAPPQRCodeText, ui->labelSnQRCodeText, ui->labeliPhoneAPPQRCode,
             ui->labelAndroidAPPQRCode, ui->labelSnQRCode, ui->checkBoxIGMP, ui->checkBoxSNMP})
        w->hide();
    using R = PYX_NetCloudInfo;
    bind(&R::enable, ui->checkBoxEnabe);
    bind(&R::mtu, ui->lineEditMTU, {.minimum = 0, .maximum = 65535});
    connect(ui->checkBoxEnabe, &QCheckBox::stateChanged, this, &CNetRVCloudConfig::onCheckEnabledChanged);
}

CNetRVCloudConfig::~CNetRVCloudConfig() = default;

void CNetRVCloudConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onCheckEnabledChanged(ui->checkBoxEnabe->checkState());
}

void CNetRVCloudConfig::onCheckEnabledChanged(int state)
{
    // Only Qt::Unchecked disables the edit, so Qt::PartiallyChecked counts as on here.
    ui->lineEditMTU->setEnabled(state != Qt::Unchecked);
}

namespace {

// Registers the page as the Cloud tab of CNetworkConfig, tied to Ability::Cloud.
const CPageRegistry::Registration
    kNetRVCloudConfigTab(CPageRegistry::describeTab<CNetRVCloudConfig, CNetworkConfig>(
        40, QT_TRANSLATE_NOOP("CNetworkConfig", "Cloud"), Ability::Cloud));

} // namespace
