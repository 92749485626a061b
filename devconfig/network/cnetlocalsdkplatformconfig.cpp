#include "devconfig/network/cnetlocalsdkplatformconfig.h"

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
    ui->comboBoxNetISP->clear();
    ui->comboBoxNetISP->addItems({tr("ISP_AUTO"), tr("ISP_TELCOM"), tr("ISP_UNIONCOM"), tr("ISP_CNC"),
                                  tr("ISP_MOBILE"), tr("ISP_USER")});
    using R = PYX_NetLocalSDKPlatformInfo;
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBoxEnable, 4));
    addBinding(position(NET_OFFSET(R, isp), ui->comboBoxNetISP));
    addBinding(text(NET_OFFSET(R, netService), 32, ui->lineEditNetService));
    addBinding(text(NET_OFFSET(R, id), 32, ui->lineEditID));
    addBinding(text(NET_OFFSET(R, userName), 32, ui->lineEditUserName));
    addBinding(text(NET_OFFSET(R, password), 32, ui->lineEditPassWord));
    addBinding(ipv4(NET_OFFSET(R, ipAddress), ui->lineEditIPAddress, true));
    addBinding(number(NET_OFFSET(R, port), ui->lineEditHostPort));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetLocalSDKPlatformConfig::onStateChanged);
}

CNetLocalSDKPlatformConfig::~CNetLocalSDKPlatformConfig() = default;

void CNetLocalSDKPlatformConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetLocalSDKPlatformConfig::onStateChanged(int state)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBoxNetISP, ui->lineEditHostPort, ui->lineEditID, ui->lineEditIPAddress,
             ui->lineEditNetService, ui->lineEditPassWord, ui->lineEditUserName, ui->lineEditDeviceName,
             ui->lineEditDomionID, ui->radioButtonMediaUDP, ui->radioButtonMediaTCP,
             ui->radioButtonPlaybackTCP, ui->radioButtonPlaybackUDP})
        w->setEnabled(state == Qt::Checked);
}
