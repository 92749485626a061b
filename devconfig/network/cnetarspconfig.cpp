/*
 * Builds the ARSP page on the entry-list base: each server-type entry of the record gets a row,
 * and the entry fields are bound so the base fills and stores whichever entry the list selects. A
 * type change goes through showEntry to entryShown, which reapplies the enable switch to the shown
 * entry.
 */
#include "devconfig/network/cnetarspconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetarspconfig.h"

#include "bridge/pyxnetrecords.h"

CNetARSPConfig::CNetARSPConfig(QWidget *parent)
    : CNetEntryListPage(parent)
    , ui(std::make_unique<Ui::CNetARSPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetARSPConfig"));
    ui->setupUi(this);
    initRecord(ConfigArsp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // The domain-name row and the tip have no binding here and stay hidden.
    ui->labelDomainName->hide();
    ui->lineEditDomainName->hide();
    ui->labelArspTip->hide();
    using R = PYX_NetARSPInfo;
    using E = PYX_NetARSPEntry;
    // The entry typed None gets no row, and one typed NanRui is listed as IPServer while the
    // record keeps its own name.
    setEntryList(ui->comboBoxDDNSType, &R::entries, &E::typeName, QStringLiteral("None"),
                 {{QStringLiteral("NanRui"), QStringLiteral("IPServer")}});
    bind(&R::entries, &E::enable, ui->checkBoxEnableDDNS);
    bind(&R::entries, &E::serverAddress, ui->lineEditHostIP, {.address = true});
    // The port accepts 1 to 65535.
    bind(&R::entries, &E::port, ui->lineEditHostPort, {.minimum = 1, .maximum = 65535});
    bind(&R::entries, &E::updateInterval, ui->lineEditUpdateInterval);
    bind(&R::entries, &E::userName, ui->lineEditFtpUser);
    bind(&R::entries, &E::password, ui->lineEditPassWord);
    connect(ui->checkBoxEnableDDNS, &QCheckBox::stateChanged, this, &CNetARSPConfig::onstateChanged);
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
    // A partial state returns early and leaves the fields as they were; otherwise only Checked
    // turns them on.
    if (state == Qt::PartiallyChecked)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditHostIP, ui->lineEditHostPort,
                                                       ui->lineEditUpdateInterval, ui->lineEditFtpUser,
                                                       ui->lineEditPassWord})
        w->setEnabled(state == Qt::Checked);
}

namespace {

const CPageRegistry::Registration
    kNetARSPConfigTab(CPageRegistry::describeTab<CNetARSPConfig, CNetworkConfig>(
        140, QT_TRANSLATE_NOOP("CNetworkConfig", "ARSP"), Ability::Arsp));

} // namespace
