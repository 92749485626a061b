#include "devconfig/network/cnetkeyboardconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetkeyboardconfig.h"

#include "bridge/pyxnetrecords.h"

CNetKeyBoardConfig::CNetKeyBoardConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetKeyBoardConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetKeyBoardConfig"));
    ui->setupUi(this);
    initRecord(ConfigKeyBoard, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetKeyBoardInfo;
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBox));
    addBinding(number(NET_OFFSET(R, port), ui->lineEditHostPort));
    addBinding(number(NET_OFFSET(R, address), ui->lineEditAddress));
    addBinding(names(NET_OFFSET(R, transferProtocol), 7, ui->comboBoxTransferPro,
                     NET_OFFSET(R, transferProtocolCount), NET_OFFSET(R, transferProtocols), 32, 32));
    addBinding(names(NET_OFFSET(R, protocol), 32, ui->comboBoxProtocol, NET_OFFSET(R, protocolCount),
                     NET_OFFSET(R, protocols), 32, 32));
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &CNetKeyBoardConfig::onStateChanged);
}

CNetKeyBoardConfig::~CNetKeyBoardConfig() = default;

void CNetKeyBoardConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBox->checkState());
}

void CNetKeyBoardConfig::onStateChanged(int state)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboBoxProtocol, ui->comboBoxTransferPro,
                                                       ui->lineEditAddress, ui->lineEditHostPort})
        w->setEnabled(state == Qt::Checked);
}
