/*
 * Edits the wired IPv4 settings, service ports and feature switches in the network-common record.
 * The constructor binds most fields, but the ONVIF port edit is handled by hand: afterFill shows
 * it and beforeSave copies it back, only when the device offers it. showEvent rebuilds the
 * transfer-policy list on each show, and afterFill hides switches the device lacks. validate
 * checks addresses, the gateway's subnet and port clashes in a fixed order. The DHCP and ADAP
 * boxes lock the IP, mask and gateway edits through updateAddressEdits.
 */
#include "devconfig/network/cnettcpipconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "widgets/cnumberfield.h"
#include "ui_cnettcpipconfig.h"

#include "bridge/pyxnetrecords.h"

#include <QShowEvent>

namespace {
// Device type value for which the extra "TransMission" policy is offered.
constexpr int kDeviceTypeIpc = 2;
}

CNetTCPIPConfig::CNetTCPIPConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetTCPIPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetTCPIPConfig"));
    ui->setupUi(this);
    initRecord(ConfigTcpIp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // Declares the ONVIF edit as a number field from 0 to 65535; it is not bound, so afterFill and
    // beforeSave move its value.
    CNumberField::declare(ui->lineEditOnvifPort, 0, 65535);

    using namespace NetField;
    using R = PYX_NetCommonInfo;
    bind(&R::dhcpEnable, ui->checkBoxEnableDHCP);
    bind(&R::adapEnable, ui->checkBoxEnableADAP);
    bind(&R::onvifProtectEnable, ui->checkBoxEnableOnvifProtect);
    bind(&R::highSpeedDownload, ui->checkBoxEnableHSD);
    bind(&R::ipAddress, ui->lineEditIP, {.address = true});
    bind(&R::subnetMask, ui->lineEditSubmask, {.address = true});
    bind(&R::gateway, ui->lineEditGateway, {.address = true});
    bind(&R::primaryDns, ui->lineEditPrimaryDNS, {.address = true});
    bind(&R::secondaryDns, ui->lineEditSecDNS, {.address = true});
    bind(&R::tcpPort, ui->lineEditTCPPort, {.minimum = 0, .maximum = 65535});
    bind(&R::httpPort, ui->lineEditHttpPort, {.minimum = 0, .maximum = 65535});
    bind(&R::transferPolicy, ui->comboBoxTransPolicy);

    connect(ui->checkBoxEnableDHCP, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableDHCP);
    connect(ui->checkBoxEnableADAP, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableADAP);
    connect(ui->lineEditTCPPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onTCPPortChanged);
    connect(ui->lineEditHttpPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onHttpPortChanged);
    connect(ui->lineEditOnvifPort, &QLineEdit::textChanged, this, &CNetTCPIPConfig::onOnvifPortChanged);
}

CNetTCPIPConfig::~CNetTCPIPConfig() = default;

void CNetTCPIPConfig::showEvent(QShowEvent *event)
{
    // The policy list depends on the bound device's kind; it is ready before the reply.
    ui->comboBoxTransPolicy->clear();
    // Clearing first keeps repeated shows from stacking duplicate items; the base showEvent runs
    // only after the list is rebuilt.
    ui->comboBoxTransPolicy->addItems({tr("Adaptive"), tr("QualityPre"), tr("FluencyPre")});
    if (boundDevice().deviceType() == kDeviceTypeIpc)
        ui->comboBoxTransPolicy->addItem(tr("TransMission"));
    CConfigPageBase::showEvent(event);
}

void CNetTCPIPConfig::afterFill(bool)
{
    // Each fill leaves the interface list with a single disabled wired entry.
    ui->comboBoxInterfaces->clear();
    ui->comboBoxInterfaces->addItem(tr("Wired Interface"));
    ui->comboBoxInterfaces->setEnabled(false);
    // A zero availability flag from the device hides the matching switch.
    ui->checkBoxEnableDHCP->setHidden(m_record->dhcpAvailable == 0);
    ui->checkBoxEnableADAP->setHidden(m_record->adapAvailable == 0);
    ui->checkBoxEnableOnvifProtect->setHidden(m_record->onvifProtectAvailable == 0);
    const bool onvif = m_record->onvifPortAvailable != 0;
    ui->labelOnvifPort->setVisible(onvif);
    ui->lineEditOnvifPort->setVisible(onvif);
    if (onvif)
        showNumber(ui->lineEditOnvifPort, m_record->onvifPort);
    ui->lineEditMAC->setText(readField(recordField(&PYX_NetCommonInfo::macAddress), NetField::Latin1));
    updateAddressEdits();
}

void CNetTCPIPConfig::beforeSave()
{
    // The stored ONVIF port changes only if the device offers one, the edit was touched and its
    // text parses; otherwise the device's value goes back.
    if (m_record->onvifPortAvailable && !numberUntouched(ui->lineEditOnvifPort)) {
        if (const auto port = CNumberField::value(ui->lineEditOnvifPort))
            m_record->onvifPort = *port;
    }
}

QString CNetTCPIPConfig::validate()
{
    // Checks run in order and the first failure wins: IP and mask format, mask shape, gateway
    // format, same subnet, DNS, then ports.
    QString problem = NetCheck::addresses(
        {{ui->lineEditIP, tr("IP address error")}, {ui->lineEditSubmask, tr("Submask address error")}});
    if (!problem.isEmpty())
        return problem;
    bool ok = false;
    // ok is not checked here because NetCheck::addresses has already passed the mask edit.
    const quint32 mask = ipv4FromText(ui->lineEditSubmask->text(), &ok);
    if (!NetCheck::isMaskRun(mask))
        return tr("SetSubMarkFailed");
    problem = NetCheck::addresses({{ui->lineEditGateway, tr("Gateway address error")}});
    if (!problem.isEmpty())
        return problem;
    const quint32 ip = ipv4FromText(ui->lineEditIP->text(), &ok);
    const quint32 gateway = ipv4FromText(ui->lineEditGateway->text(), &ok);
    if ((ip & mask) != (gateway & mask))
        return tr("SetGatewayFailed");
    problem = NetCheck::addresses(
        {{ui->lineEditPrimaryDNS, tr("DNS address error")}, {ui->lineEditSecDNS, tr("DNS address error")}});
    if (!problem.isEmpty())
        return problem;
    // Uses the ports held in the record, not the edit texts.
    return NetCheck::portConflict(m_record->tcpPort, m_record->httpPort, m_record->rtspPort,
                                  m_record->onvifPort, m_record->onvifPortAvailable != 0);
}

void CNetTCPIPConfig::updateAddressEdits()
{
    // Either automatic mode, or a read that was not ReadGood, disables the IP, gateway and mask
    // edits; the DNS edits are left alone.
    const bool automatic = ui->checkBoxEnableDHCP->isChecked() || ui->checkBoxEnableADAP->isChecked();
    for (CMyIpAddrEdit *e : {ui->lineEditIP, ui->lineEditGateway, ui->lineEditSubmask})
        e->setEnabled(!automatic && readState() == ReadGood);
}

void CNetTCPIPConfig::onEnableDHCP(int)
{
    updateAddressEdits();
}

void CNetTCPIPConfig::onEnableADAP(int)
{
    updateAddressEdits();
}

void CNetTCPIPConfig::onTCPPortChanged(const QString &)
{
    // Clamping is skipped during a fill, so values from the device are shown as sent.
    if (!filling())
        NetCheck::clampPortText(ui->lineEditTCPPort);
}

void CNetTCPIPConfig::onHttpPortChanged(const QString &)
{
    if (!filling())
        NetCheck::clampPortText(ui->lineEditHttpPort);
}

void CNetTCPIPConfig::onOnvifPortChanged(const QString &)
{
    if (!filling())
        NetCheck::clampPortText(ui->lineEditOnvifPort);
}

namespace {

// Registered as the TCP/IP tab with CTabDescriptor::Always instead of an ability.
const CPageRegistry::Registration
    kNetTCPIPConfigTab(CPageRegistry::describeTab<CNetTCPIPConfig, CNetworkConfig>(
        10, QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"), CTabDescriptor::Always));

} // namespace
