#include "devconfig/network/cnetphoneconfig.h"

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
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBoxEnable));
    addBinding(text(NET_OFFSET(R, phoneNumber1), 16, ui->lineEditPhoneNum1, Utf8, false));
    addBinding(text(NET_OFFSET(R, phoneNumber2), 16, ui->lineEditPhoneNum2, Utf8, false));
    addBinding(text(NET_OFFSET(R, phoneNumber3), 16, ui->lineEditPhoneNum3, Utf8, false));
    addBinding(number(NET_OFFSET(R, sendTimes), ui->lineEditSendTimes));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPhoneConfig::onStateChanged);
}

CNetPhoneConfig::~CNetPhoneConfig() = default;

void CNetPhoneConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetPhoneConfig::onStateChanged(int state)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditPhoneNum1, ui->lineEditPhoneNum2,
                                                       ui->lineEditPhoneNum3, ui->lineEditSendTimes})
        w->setEnabled(state == Qt::Checked);
}
