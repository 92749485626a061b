#include "devconfig/network/cnetphonemultimediamsgconfig.h"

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
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBoxEnable));
    addBinding(text(NET_OFFSET(R, phoneNumber1), 16, ui->lineEditPhoneNum1, Utf8, false));
    addBinding(text(NET_OFFSET(R, phoneNumber2), 16, ui->lineEditPhoneNum2, Utf8, false));
    addBinding(text(NET_OFFSET(R, phoneNumber3), 16, ui->lineEditPhoneNum3, Utf8, false));
    addBinding(text(NET_OFFSET(R, gatewayDomain), 43, ui->lineEditGateWayDomain, Utf8, false));
    addBinding(number(NET_OFFSET(R, gatewayPort), ui->lineEditGateWayPort));
    addBinding(text(NET_OFFSET(R, mmscDomain), 40, ui->lineEditMmscDomain, Utf8, false));
    addBinding(number(NET_OFFSET(R, mmscPort), ui->lineEditMmscPort));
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
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->lineEditPhoneNum1, ui->lineEditPhoneNum2, ui->lineEditPhoneNum3, ui->lineEditGateWayDomain,
             ui->lineEditGateWayPort, ui->lineEditMmscDomain, ui->lineEditMmscPort})
        w->setEnabled(state == Qt::Checked);
}
