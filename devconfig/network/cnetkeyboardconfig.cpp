/*
 * Builds the network keyboard page: the constructor pairs the switch, port, address and two
 * protocol choices of PYX_NetKeyBoardInfo with widgets. It connects the switch to onStateChanged,
 * which afterFill also calls.
 */
#include "devconfig/network/cnetkeyboardconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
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
    bind(&R::enable, ui->checkBox);
    bind(&R::port, ui->lineEditHostPort);
    bind(&R::address, ui->lineEditAddress);
    // The names for this combo box come from the record's own count and list fields, passed
    // through names, not from fixed strings.
    bind(&R::transferProtocol, ui->comboBoxTransferPro,
         {.names = names(&R::transferProtocolCount, &R::transferProtocols)});
    bind(&R::protocol, ui->comboBoxProtocol, {.names = names(&R::protocolCount, &R::protocols)});
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &CNetKeyBoardConfig::onStateChanged);
}

// Defaulted here, where the Ui type is complete, so that std::unique_ptr can delete it.
CNetKeyBoardConfig::~CNetKeyBoardConfig() = default;

void CNetKeyBoardConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBox->checkState());
}

void CNetKeyBoardConfig::onStateChanged(int state)
{
    // Only Qt::Checked enables the four widgets; a partial state disables them.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboBoxProtocol, ui->comboBoxTransferPro,
                                                       ui->lineEditAddress, ui->lineEditHostPort})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the tab with 210, its marked title and Ability::KeyBoard.
const CPageRegistry::Registration
    kNetKeyBoardConfigTab(CPageRegistry::describeTab<CNetKeyBoardConfig, CNetworkConfig>(
        210, QT_TRANSLATE_NOOP("CNetworkConfig", "Key Board"), Ability::KeyBoard));

} // namespace
