/*
 * Builds the alarm-centre page on the entry-list base. The constructor ties the record's entry
 * array to the protocol list and binds each entry field to a widget, so the base fills and stores
 * whichever entry the list selects. A protocol change goes through showEntry, which ends in
 * entryShown, and that reapplies the enable switch to the newly shown entry's fields.
 */
#include "devconfig/network/cnetalarmcenterconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetalarmcenterconfig.h"

#include "bridge/pyxnetrecords.h"
#include "widgets/cipv4validator.h"

CNetAlarmCenterConfig::CNetAlarmCenterConfig(QWidget *parent)
    : CNetEntryListPage(parent)
    , ui(std::make_unique<Ui::CNetAlarmCenterConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetAlarmCenterConfig"));
    ui->setupUi(this);
    initRecord(ConfigAlarmCenter, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->lineEditServerName->setValidator(new CIpv4Validator(this));
    using R = PYX_NetAlarmCenterInfo;
    using E = PYX_NetAlarmCenterEntry;
    // Entries named NONE get no row, and each other row carries its index into entries, so after a
    // skipped entry the row and entry index differ.
    setEntryList(ui->comboBoxProtoType, &R::entries, &E::typeName, QStringLiteral("NONE"));
    bind(&R::entries, &E::enable, ui->checkBoxEnableAlarmCenter);
    bind(&R::entries, &E::serverAddress, ui->lineEditServerName, {.address = true});
    // The port accepts 1 to 65535; zero is excluded here.
    bind(&R::entries, &E::port, ui->lineEditFtpHostPort, {.minimum = 1, .maximum = 65535});
    bind(&R::entries, &E::alarmReport, ui->checkBoxEnableAlarmReport);
    bind(&R::entries, &E::logReport, ui->checkBoxEnableLogReport);
    connect(ui->checkBoxEnableAlarmCenter, &QCheckBox::stateChanged, this,
            &CNetAlarmCenterConfig::onstateChanged);
    connect(ui->comboBoxProtoType, &QComboBox::currentIndexChanged, this,
            &CNetAlarmCenterConfig::updateChangedType);
}

CNetAlarmCenterConfig::~CNetAlarmCenterConfig() = default;

void CNetAlarmCenterConfig::updateChangedType(int index)
{
    showEntry(index);
}

void CNetAlarmCenterConfig::entryShown()
{
    onstateChanged(ui->checkBoxEnableAlarmCenter->checkState());
}

void CNetAlarmCenterConfig::onstateChanged(int state)
{
    // Any state but Unchecked turns the fields on, so a partially checked box counts as on.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditServerName, ui->lineEditFtpHostPort,
                                          ui->checkBoxEnableAlarmReport, ui->checkBoxEnableLogReport})
        w->setEnabled(state != Qt::Unchecked);
}

namespace {

// Registers the page as a CNetworkConfig tab titled Alarm Center, tied to Ability::AlarmCenter.
const CPageRegistry::Registration
    kNetAlarmCenterConfigTab(CPageRegistry::describeTab<CNetAlarmCenterConfig, CNetworkConfig>(
        130, QT_TRANSLATE_NOOP("CNetworkConfig", "Alarm Center"), Ability::AlarmCenter));

} // namespace
