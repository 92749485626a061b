#include "devconfig/network/cnetarspconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetarspconfig.h"

#include "bridge/pyxnetrecords.h"

namespace {
constexpr int kArspEntries = 5;
}

CNetARSPConfig::CNetARSPConfig(QWidget *parent)
    : CNetEntryListPage(parent)
    , ui(std::make_unique<Ui::CNetARSPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetARSPConfig"));
    ui->setupUi(this);
    initRecord(ConfigArsp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->labelDomainName->hide();
    ui->lineEditDomainName->hide();
    ui->labelArspTip->hide();
    using E = PYX_NetARSPEntry;
    using namespace NetField;
    QList<CFieldBinding> fields = {flag(NET_OFFSET(E, enable), ui->checkBoxEnableDDNS),
                                   addressText(NET_OFFSET(E, serverAddress), 68, ui->lineEditHostIP),
                                   number(NET_OFFSET(E, port), ui->lineEditHostPort, 1, 65535),
                                   number(NET_OFFSET(E, updateInterval), ui->lineEditUpdateInterval),
                                   text(NET_OFFSET(E, userName), 64, ui->lineEditFtpUser),
                                   text(NET_OFFSET(E, password), 72, ui->lineEditPassWord)};
    for (CFieldBinding &b : fields) {
        b.perChannel = true;
        addBinding(b);
    }
    connect(ui->checkBoxEnableDDNS, &QCheckBox::stateChanged, this, &CNetARSPConfig::onstateChanged);
    setEntryList({ui->comboBoxDDNSType,
                  int(sizeof(E)),
                  kArspEntries,
                  NET_OFFSET(E, typeName),
                  67,
                  QStringLiteral("None"),
                  {{QStringLiteral("NanRui"), QStringLiteral("IPServer")}}});
    connect(ui->comboBoxDDNSType, &QComboBox::currentIndexChanged, this, &CNetARSPConfig::onchangedDDNSType);
}

CNetARSPConfig::~CNetARSPConfig() = default;

void CNetARSPConfig::onchangedDDNSType(int index)
{
    showEntry(index);
}

void CNetARSPConfig::entryShown()
{
    onstateChanged(ui->checkBoxEnableDDNS->checkState());
}

void CNetARSPConfig::onstateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditHostIP, ui->lineEditHostPort,
                                                       ui->lineEditUpdateInterval, ui->lineEditFtpUser,
                                                       ui->lineEditPassWord})
        w->setEnabled(state == Qt::Checked);
}
