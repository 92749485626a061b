/*
 * Builds the NTP page: the switch, server address, port and update interval of PYX_NetNTPInfo are
 * paired with widgets, and timeZone is paired with a hidden combo box that carries the server
 * choice. Clicking a radio button sets that combo box to kCustomServer or kAutoServer and shows or
 * hides the server fields. afterFill reads timeZone back into the radio buttons and then applies
 * the enable switch.
 */
#include "devconfig/network/cnetntpconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetntpconfig.h"

#include "bridge/pyxnetrecords.h"

#include <QCoreApplication>

#include <QButtonGroup>

namespace {

// The time-zone field also holds the server choice.
constexpr int kCustomServer = 13;
constexpr int kAutoServer = 14;

// Items are added in this order, so an index into kZones is also an index into the combo box.
const char *const kZones[] = {"GMT+00:00", "GMT+01:00", "GMT+02:00", "GMT+03:00", "GMT+03:30", "GMT+04:00",
                              "GMT+04:30", "GMT+05:00", "GMT+05:30", "GMT+05:45", "GMT+06:00", "GMT+06:30",
                              "GMT+07:00", "GMT+08:00", "GMT+09:00", "GMT+09:30", "GMT+10:00", "GMT+11:00",
                              "GMT+12:00", "GMT+13:00", "GMT-01:00", "GMT-02:00", "GMT-03:00", "GMT-03:30",
                              "GMT-04:00", "GMT-05:00", "GMT-06:00", "GMT-07:00", "GMT-08:00", "GMT-09:00",
                              "GMT-10:00", "GMT-11:00", "GMT-12:00"};

} // namespace

CNetNTPConfig::CNetNTPConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetNTPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetNTPConfig"));
    ui->setupUi(this);
    initRecord(ConfigNtp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    ui->comboBoxTimeZone->clear();
    for (const char *zone : kZones)
        ui->comboBoxTimeZone->addItem(tr(zone));
    // The combo box and its label are hidden; the combo box remains only to carry the server
    // choice.
    ui->comboBoxTimeZone->hide();
    ui->labelTimeZone->hide();
    m_servers = new QButtonGroup(this);
    // These ids are what onServerClicked receives: 0 for custom and 1 for auto.
    m_servers->addButton(ui->radioButtonCustom, 0);
    m_servers->addButton(ui->radioButtonAuto, 1);
    using R = PYX_NetNTPInfo;
    bind(&R::enable, ui->checkBoxEnableNtp);
    bind(&R::serverAddress, ui->lineEditHostIP, {.address = true});
    bind(&R::port, ui->lineEditHostPort, {.minimum = 1, .maximum = 65535});
    bind(&R::updateInterval, ui->lineEditUpdateInterval, {.minimum = 1, .maximum = 99999});
    bind(&R::timeZone, ui->comboBoxTimeZone);
    connect(ui->checkBoxEnableNtp, &QCheckBox::stateChanged, this, &CNetNTPConfig::onstateChanged);
    connect(m_servers, &QButtonGroup::idClicked, this, &CNetNTPConfig::onServerClicked);
}

CNetNTPConfig::~CNetNTPConfig() = default;

void CNetNTPConfig::showServer(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditHostIP, ui->lineEditHostPort,
                                                       ui->labelHostPort, ui->labelHostIP})
        w->setVisible(shown);
}

void CNetNTPConfig::afterFill(bool)
{
    // Any other timeZone value leaves the radio buttons and the server fields as they were.
    if (m_record->timeZone == kCustomServer) {
        ui->radioButtonCustom->setChecked(true);
        showServer(true);
    } else if (m_record->timeZone == kAutoServer) {
        ui->radioButtonAuto->setChecked(true);
        showServer(false);
    }
    onstateChanged(ui->checkBoxEnableNtp->checkState());
}

QString CNetNTPConfig::validate()
{
    // The error text is translated in the CNetTCPIPConfig context, so it shares that page's
    // translation.
    return addressTextsComplete() ? QString()
                                  : QCoreApplication::translate("CNetTCPIPConfig", "IP address error");
}

void CNetNTPConfig::onstateChanged(int state)
{
    // Partially checked leaves the widgets as they are.
    if (state == Qt::PartiallyChecked)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditHostIP, ui->lineEditHostPort,
                                                       ui->comboBoxTimeZone, ui->lineEditUpdateInterval})
        w->setEnabled(state == Qt::Checked);
}

void CNetNTPConfig::onServerClicked(int id)
{
    showServer(id == 0);
    // Sets the combo box bound to timeZone to 13 for custom or 14 for auto, the same values that
    // afterFill tests.
    ui->comboBoxTimeZone->setCurrentIndex(id == 0 ? kCustomServer : kAutoServer);
}

namespace {

// Registers the tab with 110, its marked title and Ability::Ntp.
const CPageRegistry::Registration kNetNTPConfigTab(CPageRegistry::describeTab<CNetNTPConfig, CNetworkConfig>(
    110, QT_TRANSLATE_NOOP("CNetworkConfig", "NTP"), Ability::Ntp));

} // namespace
