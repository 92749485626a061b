#include "devconfig/network/cnetdasconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetdasconfig.h"

#include "bridge/pyxnetrecords.h"

CNetDASConfig::CNetDASConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetDASConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDASConfig"));
    ui->setupUi(this);
    initRecord(ConfigDas, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetDASInfo;
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBoxEnable));
    addBinding(text(NET_OFFSET(R, serialNumber), 64, ui->lineEditSerialNO, Utf8, false));
    addBinding(text(NET_OFFSET(R, serverAddress), 64, ui->lineEditServerAddr, Utf8, false));
    addBinding(number(NET_OFFSET(R, port), ui->lineEditServerPort, 0, 65535));
    addBinding(text(NET_OFFSET(R, userName), 64, ui->lineEditUserName, Utf8, false));
    addBinding(text(NET_OFFSET(R, password), 64, ui->lineEditPassword, Utf8, false));
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDASConfig::onCheckEnabledChanged);
}

CNetDASConfig::~CNetDASConfig() = default;

void CNetDASConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
}

void CNetDASConfig::onCheckEnabledChanged(int state)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditSerialNO, ui->lineEditServerAddr,
                                          ui->lineEditServerPort, ui->lineEditUserName, ui->lineEditPassword})
        w->setEnabled(state != Qt::Unchecked);
}
