/*
 * Builds the domain-server page. The constructor binds the switch, server name, port and account
 * to record fields with default options. The switch decides which fields can be edited, both on a
 * click and after every read through afterFill.
 */
#include "devconfig/network/cnetdomainserversetconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetdomainserversetconfig.h"

#include "bridge/pyxnetrecords.h"

CNetDomainServerSetConfig::CNetDomainServerSetConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetDomainServerSetConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDomainServerSetConfig"));
    ui->setupUi(this);
    initRecord(ConfigDomainServer, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetDomainServerInfo;
    bind(&R::enable, ui->checkBoxEnable);
    // No options are given, so these texts and the port take the binding's defaults.
    bind(&R::serverName, ui->lineEditServerName);
    bind(&R::serverPort, ui->lineEditHostPort);
    bind(&R::userName, ui->lineEditUserName);
    bind(&R::password, ui->lineEditPassword);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDomainServerSetConfig::onStateChanged);
}

CNetDomainServerSetConfig::~CNetDomainServerSetConfig() = default;

void CNetDomainServerSetConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetDomainServerSetConfig::onStateChanged(int state)
{
    // Only a fully checked box enables the fields; a partial state turns them off.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditServerName, ui->lineEditHostPort,
                                                       ui->lineEditUserName, ui->lineEditPassword})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the page as a CNetworkConfig tab titled Domain Server, tied to Ability::DomainServer.
const CPageRegistry::Registration
    kNetDomainServerSetConfigTab(CPageRegistry::describeTab<CNetDomainServerSetConfig, CNetworkConfig>(
        190, QT_TRANSLATE_NOOP("CNetworkConfig", "Domain Server"), Ability::DomainServer));

} // namespace
