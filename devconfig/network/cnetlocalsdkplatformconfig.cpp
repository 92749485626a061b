/*
 * Builds the local SDK platform page: six widgets of the form are hidden, the ISP combo box gets a
 * fixed item list, and the remaining widgets are paired with members of
 * PYX_NetLocalSDKPlatformInfo. The enable box drives onStateChanged, which afterFill also calls
 * after each fill.
 */
#include "devconfig/network/cnetlocalsdkplatformconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetlocalsdkplatformconfig.h"

#include "bridge/pyxnetrecords.h"

CNetLocalSDKPlatformConfig::CNetLocalSDKPlatformConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetLocalSDKPlatformConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetLocalSDKPlatformConfig"));
    ui->setupUi(this);
    initRecord(ConfigLocalSdkPlatform, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // Widgets without a field of the record.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditDeviceName, ui->lineEditDomionID,
                                                       ui->radioButtonPlaybackTCP, ui->radioButtonPlaybackUDP,
                                                       ui->radioButtonMediaTCP, ui->radioButtonMediaUDP})
        w->hide();
    // clear() drops any entries from the form, so only the six items below remain, at indices 0 to
    // 5.
    ui->comboBoxNetISP->clear();
    ui->comboBoxNetISP->addItems({tr("ISP_AUTO"), tr("ISP_TELCOM"), tr("ISP_UNIONCOM"), tr("ISP_CNC"),
                                  tr("ISP_MOBILE"), tr("ISP_USER")});
    using R = PYX_NetLocalSDKPlatformInfo;
    bind(&R::enable, ui->checkBoxEnable);
    // isp is bound to a plain combo box, without a names option, so its entries are the six fixed
    // items added above.
    bind(&R::isp, ui->comboBoxNetISP);
    bind(&R::netService, ui->lineEditNetService);
    bind(&R::id, ui->lineEditID);
    bind(&R::userName, ui->lineEditUserName);
    bind(&R::password, ui->lineEditPassWord);
    bind(&R::ipAddress, ui->lineEditIPAddress, {.address = true, .zeroIncomplete = true});
    bind(&R::port, ui->lineEditHostPort);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetLocalSDKPlatformConfig::onStateChanged);
}

// Defaulted here, where the Ui type is complete, so that std::unique_ptr can delete it.
CNetLocalSDKPlatformConfig::~CNetLocalSDKPlatformConfig() = default;

void CNetLocalSDKPlatformConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetLocalSDKPlatformConfig::onStateChanged(int state)
{
    // The hidden widgets are switched along with the rest, so showing one again needs no change
    // here; only Qt::Checked enables them.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBoxNetISP, ui->lineEditHostPort, ui->lineEditID, ui->lineEditIPAddress,
             ui->lineEditNetService, ui->lineEditPassWord, ui->lineEditUserName, ui->lineEditDeviceName,
             ui->lineEditDomionID, ui->radioButtonMediaUDP, ui->radioButtonMediaTCP,
             ui->radioButtonPlaybackTCP, ui->radioButtonPlaybackUDP})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the tab with 220, its marked title and Ability::LocalSdkPlatform.
const CPageRegistry::Registration
    kNetLocalSDKPlatformConfigTab(CPageRegistry::describeTab<CNetLocalSDKPlatformConfig, CNetworkConfig>(
        220, QT_TRANSLATE_NOOP("CNetworkConfig", "LocalSDKPlatForm"), Ability::LocalSdkPlatform));

} // namespace
