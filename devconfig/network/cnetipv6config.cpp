/*
 * Builds the IPv6 page, pairing the record's address, gateway and prefix length with three line
 * edits. validate checks the record and returns a message for the first check that fails.
 */
#include "devconfig/network/cnetipv6config.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "bridge/cgloballogic.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetipv6config.h"

#include "bridge/pyxnetrecords.h"

CNetIpv6Config::CNetIpv6Config(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetIpv6Config>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetIpv6Config"));
    ui->setupUi(this);
    initRecord(ConfigIpv6, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetIPv6Info;
    bind(&R::ipv6Address, ui->lineEditIpv6Address);
    bind(&R::ipv6Gateway, ui->lineEditDefaultGateWay);
    bind(&R::prefixLength, ui->lineEditEffctive);
}

CNetIpv6Config::~CNetIpv6Config() = default;

QString CNetIpv6Config::validate()
{
    // The fields are read up to their first zero, at most their 64 bytes.
    const QByteArray addressText(m_record->ipv6Address, qstrnlen(m_record->ipv6Address, 64));
    const QByteArray gatewayText(m_record->ipv6Gateway, qstrnlen(m_record->ipv6Gateway, 64));
    // Zeroed 64-byte buffers receive the converted forms that compareIpv6Hex then compares.
    char address[64] = {};
    char gateway[64] = {};
    // The checks run in the order address, gateway, prefix, and only the first failure is
    // returned.
    if (!CGlobalLogic::ipv6ToHex(address, addressText.constData()))
        return tr("IPv6 invalid");
    if (!CGlobalLogic::ipv6ToHex(gateway, gatewayText.constData()))
        return tr("Gateway invalid");
    // The prefix length may not exceed the value compareIpv6Hex returns for the two converted
    // addresses.
    if (m_record->prefixLength > CGlobalLogic::compareIpv6Hex(address, gateway))
        return tr("Set prefix error");
    // An empty string means all three checks passed.
    return QString();
}

namespace {

// Registers the tab with 20, its marked title and Ability::Ipv6.
const CPageRegistry::Registration
    kNetIpv6ConfigTab(CPageRegistry::describeTab<CNetIpv6Config, CNetworkConfig>(
        20, QT_TRANSLATE_NOOP("CNetworkConfig", "IPV6"), Ability::Ipv6));

} // namespace
