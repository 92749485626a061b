/*
 * A tab page for the 3G settings. Each form widget is bound by bind to a field of the
 * PYX_Net3GInfo record that m_record points to. The enable check box switches the other six fields
 * on or off, both when the user clicks it and, through afterFill, after the record has filled the
 * form. The page is registered as a tab of the network page, gated on the Net3G ability.
 */
#include "devconfig/network/cnet3gconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnet3gconfig.h"

#include "bridge/pyxnetrecords.h"

CNet3GConfig::CNet3GConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNet3GConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNet3GConfig"));
    ui->setupUi(this);
    initRecord(Config3G, &m_record);
    // Passes no command buttons to the base.
    setButtons(nullptr, nullptr, nullptr);
    ui->comboBoxWirelessType->clear();
    ui->comboBoxWirelessType->addItems(
        {tr("AUTO"), tr("TD-SCDMA"), tr("WCDMA"), tr("CDMA1X"), tr("GPRS"), tr("EVDO")});
    using G = PYX_Net3GInfo;
    bind(&G::enable, ui->checkBoxEnableWireless);
    bind(&G::wirelessType, ui->comboBoxWirelessType);
    bind(&G::wirelessAP, ui->lineEditWirelessAP);
    bind(&G::dialNum, ui->lineEditWirelessDialNum);
    bind(&G::userName, ui->lineEditUserName);
    bind(&G::password, ui->lineEditPassWord);
    // The IP address is bound with the address and zeroIncomplete options.
    bind(&G::ipAddress, ui->lineEditIPAddress, {.address = true, .zeroIncomplete = true});
    connect(ui->checkBoxEnableWireless, &QCheckBox::stateChanged, this, &CNet3GConfig::onstateChanged);
}

CNet3GConfig::~CNet3GConfig() = default;

void CNet3GConfig::afterFill(bool)
{
    // Reapplies the enable state straight from the record, since filling the check box with its
    // current state emits no stateChanged.
    onstateChanged(m_record->enable ? Qt::Checked : Qt::Unchecked);
}

void CNet3GConfig::onstateChanged(int state)
{
    // A partial check changes nothing; checked enables the fields and unchecked disables them.
    if (state == Qt::PartiallyChecked)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboBoxWirelessType, ui->lineEditWirelessAP,
                                                       ui->lineEditWirelessDialNum, ui->lineEditUserName,
                                                       ui->lineEditPassWord, ui->lineEditIPAddress})
        w->setEnabled(state != Qt::Unchecked);
}

namespace {

// Registers the page as the "3G" tab of CNetworkConfig, offered only for devices with the Net3G
// ability.
const CPageRegistry::Registration kNet3GConfigTab(CPageRegistry::describeTab<CNet3GConfig, CNetworkConfig>(
    120, QT_TRANSLATE_NOOP("CNetworkConfig", "3G"), Ability::Net3G));

} // namespace
