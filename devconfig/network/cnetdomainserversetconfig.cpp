#include "devconfig/network/cnetdomainserversetconfig.h"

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
    using namespace NetField;
    addBinding(flag(NET_OFFSET(R, enable), ui->checkBoxEnable));
    addBinding(text(NET_OFFSET(R, serverName), 64, ui->lineEditServerName));
    addBinding(number(NET_OFFSET(R, serverPort), ui->lineEditHostPort));
    addBinding(text(NET_OFFSET(R, userName), 64, ui->lineEditUserName));
    addBinding(text(NET_OFFSET(R, password), 64, ui->lineEditPassword));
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
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditServerName, ui->lineEditHostPort,
                                                       ui->lineEditUserName, ui->lineEditPassword})
        w->setEnabled(state == Qt::Checked);
}
