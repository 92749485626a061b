/*
 * Edits the device's VPN client record. The switch, account and server are bound to edits, and
 * afterFill picks which server form is visible from the record's useServerName flag. afterFill
 * also shows the record's address read-only and sets which edits are enabled from the switch.
 * onStateChanged is connected to the switch and keeps that enabling current when the user toggles
 * it.
 */
#include "devconfig/network/cnetvpnconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetvpnconfig.h"

#include "bridge/pyxnetrecords.h"

#include <QHostAddress>

CNetVPNConfig::CNetVPNConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetVPNConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetVPNConfig"));
    ui->setupUi(this);
    initRecord(ConfigVpn, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetVPNInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::userName, ui->lineEditUserName);
    bind(&R::password, ui->lineEditPassword);
    // Both forms of the server are bound; the one the device does not use stays hidden with
    // the value read, so it goes back unchanged.
    bind(&R::serverName, ui->lineEditServerName);
    bind(&R::port, ui->lineEditPort);
    bind(&R::serverIP, ui->lineEditHostIP, {.address = true, .zeroIncomplete = true});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetVPNConfig::onStateChanged);
}

CNetVPNConfig::~CNetVPNConfig() = default;

void CNetVPNConfig::afterFill(bool)
{
    const bool byName = m_record->useServerName != 0;
    ui->labelHostIP->setVisible(!byName);
    ui->lineEditHostIP->setVisible(!byName);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelServerName, ui->lineEditServerName,
                                                       ui->labelPort, ui->lineEditPort})
        w->setVisible(byName);
    // The port is read-only whichever server form is shown. Below, the stored address goes through
    // toBigEndian before QHostAddress, which takes its quint32 in host order.
    ui->lineEditPort->setEnabled(false);
    // Shown only: the record's own address is never written.
    ui->lineEditIPAddress->setText(
        QHostAddress(static_cast<quint32>(toBigEndian(static_cast<int>(m_record->address)))).toString());
    // Called by hand so the enabled edits match the filled switch, since setChecked emits
    // stateChanged only on a change.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetVPNConfig::onStateChanged(int state)
{
    // Only the account and the address form follow the switch; the server name edit keeps whatever
    // state it had.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditUserName, ui->lineEditPassword, ui->lineEditHostIP})
        w->setEnabled(state == Qt::Checked);
}

namespace {

const CPageRegistry::Registration kNetVPNConfigTab(CPageRegistry::describeTab<CNetVPNConfig, CNetworkConfig>(
    260, QT_TRANSLATE_NOOP("CNetworkConfig", "VPN"), Ability::Vpn));

} // namespace
