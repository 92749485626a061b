/*
 * Builds the dynamic-DNS page. After a read, afterFill lists the providers the record names, and
 * each row carries the slot whose entry the bindings show through channelEntry. Apply checks the
 * domain, writes the switch and domain into the record and sends it, remembering the target
 * device. Its answer is shown from a table of known results and then triggers a status request,
 * whose answer fills the status label. The login and channel stored at each read filter out status
 * answers meant for another device.
 */
#include "devconfig/network/cnetddnsconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetddnsconfig.h"
#include "widgets/fancymessagebox.h"

#include "bridge/pyxnetrecords.h"

#include <algorithm>
#include <iterator>

namespace {

// The record holds five provider slots; both the provider count and a row's slot index are clamped
// to it.
constexpr int kSlots = 5;

// Pairs a result code of the apply answer with the text shown for it.
struct ApplyMessage
{
    int result;
    const char *text;
};

// The service's answers to an apply; any other value is "Failed!".
const ApplyMessage kApplyMessages[] = {
    {PYXResult::DdnsRemoved, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully removed(601)")},
    {PYXResult::DdnsNoRecord, QT_TRANSLATE_NOOP("CNetDDNSConfig", "No record found(701)")},
    {PYXResult::DdnsFlood, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Flood Detected 30 second block(803)")},
    {PYXResult::DdnsNoDomain, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Please enter a valid domain name (901)")},
    {PYXResult::DdnsCreateFailed902,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Domain name creation failed, please try again later or contact support (902)")},
    {PYXResult::DdnsNotAllowed,
     QT_TRANSLATE_NOOP("CNetDDNSConfig", "This device is not allowed to work with Tamrix DDNS – Free (903)")},
    {PYXResult::DdnsCreateFailed904,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Domain name creation failed, please try again later or contact support (904)")},
    {PYXResult::DdnsCreateFailed905,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Domain name creation failed, please try again later or contact support (905)")},
    {PYXResult::DdnsCreateFailed906,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Domain name creation failed, please try again later or contact support (906)")},
    {PYXResult::DdnsDomainTaken,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "The Domain name is already in use, please choose a different Domain name (907)")},
    {PYXResult::DdnsUpdated, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully updated (908)")},
    {PYXResult::DdnsReplaced, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name replaced successfully (909)")},
    {PYXResult::DdnsCreated, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully created (910)")},
    {PYXResult::DdnsCreateFailed911,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Domain name creation failed, please try again later or contact support (911)")},
    {PYXResult::DdnsServerDown,
     QT_TRANSLATE_NOOP("CNetDDNSConfig",
                       "Server is temporarily down, please try again later or contact support (912)")},
    {PYXResult::DdnsConnecting, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Connecting...")},
};

} // namespace

CNetDDNSConfig::CNetDDNSConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNETDDNSConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDDNSConfig"));
    ui->setupUi(this);
    ui->toolButtonApply->setObjectName(QStringLiteral("NormalControlButton"));
    initRecord(ConfigDdns, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // The fields of the chosen provider's entry; texts fill their 64 bytes.
    using R = PYX_NetDDNSInfo;
    using E = PYX_NetDDNSEntry;
    setChannelEntries(&R::entries);
    bind(&R::entries, &E::enable, ui->checkBoxEnable);
    bind(&R::entries, &E::domain, ui->lineEditDomain, {.terminated = false});
    bind(&R::entries, &E::userName, ui->lineEditUserName, {.terminated = false});
    bind(&R::entries, &E::password, ui->lineEditPassword, {.terminated = false});
    connect(ui->comboBoxDDNSType, &QComboBox::currentIndexChanged, this, &CNetDDNSConfig::onSelectDDNS);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDDNSConfig::onCheckEnabledChanged);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CNetDDNSConfig::onBtnApply);
}

CNetDDNSConfig::~CNetDDNSConfig() = default;

// Returns the selected row's slot index clamped to 0 to 4, or -1 when the list has no selection;
// for example item data 7 gives 4.
int CNetDDNSConfig::selectedEntry() const
{
    const int row = ui->comboBoxDDNSType->currentIndex();
    if (row < 0)
        return -1;
    return std::clamp(ui->comboBoxDDNSType->itemData(row).toInt(), 0, kSlots - 1);
}

// The entry the bindings fill and store: the selected slot, or slot 0 when nothing is selected.
int CNetDDNSConfig::channelEntry() const
{
    return std::max(0, selectedEntry());
}

void CNetDDNSConfig::afterFill(bool)
{
    m_loginId = boundDevice().loginId();
    m_channel = boundDevice().channel();
    // Blocked so clearing and refilling the list fires no onSelectDDNS; the first row is then
    // selected and handled by an explicit call.
    const QSignalBlocker block(ui->comboBoxDDNSType);
    ui->comboBoxDDNSType->clear();
    // For example providerCount 7 reads five names and -2 reads none; names are 64-byte Latin-1
    // blocks placed one after another in providerNames.
    const int count = std::clamp(m_record->providerCount, 0, kSlots);
    for (int i = 0; i < count; ++i) {
        const QString name =
            readText(NET_OFFSET(PYX_NetDDNSInfo, providerNames) + 64 * i, 64, NetField::Latin1);
        // Empty names get no row, so rows keep their slot as item data: names A, empty, C give row
        // A with 0 and row C with 2.
        if (!name.isEmpty())
            ui->comboBoxDDNSType->addItem(tr(name.toLatin1().constData()), i);
    }
    if (ui->comboBoxDDNSType->count() > 0) {
        ui->comboBoxDDNSType->setCurrentIndex(0);
        onSelectDDNS(0);
    }
}

// Shows the chosen provider's entry, sets the edits from its switch, remembers its domain as the
// one to restore, and hides the status, notes and Apply widgets.
void CNetDDNSConfig::onSelectDDNS(int index)
{
    if (index < 0)
        return;
    refillBindings();
    const bool enabled = ui->checkBoxEnable->isChecked();
    for (QLineEdit *e : {ui->lineEditDomain, ui->lineEditUserName, ui->lineEditPassword})
        e->setEnabled(enabled);
    m_savedDomain = ui->lineEditDomain->text();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->labelDomainText), static_cast<QWidget *>(ui->labelMac),
          static_cast<QWidget *>(ui->labelMacText), static_cast<QWidget *>(ui->labelDDNSStatus),
          static_cast<QWidget *>(ui->labelDDNSStatusText), static_cast<QWidget *>(ui->labelDDNSNotes),
          static_cast<QWidget *>(ui->toolButtonApply)})
        w->hide();
}

void CNetDDNSConfig::onCheckEnabledChanged(int state)
{
    // Apply stays usable: unchecking Enable and applying is how a domain is given up.
    for (QLineEdit *e : {ui->lineEditDomain, ui->lineEditPassword, ui->lineEditUserName})
        e->setEnabled(state != 0);
}

void CNetDDNSConfig::onBtnApply()
{
    if (!readUsable()) {
        FancyMessageBox::showMessage(
            tr("Nothing was saved: the settings of this device were not read. Open the page again."));
        return;
    }
    const QByteArray domain = ui->lineEditDomain->text().toUtf8();
    // The domain is checked as UTF-8 bytes: 3 to 16 of them, each a digit or lowercase ASCII
    // letter. So cam01 passes, while Cam01, my-cam and any non-ASCII letter fail.
    const bool valid =
        domain.size() >= 3 && domain.size() <= 16 && std::all_of(domain.begin(), domain.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
        });
    if (!valid) {
        FancyMessageBox::showMessage(tr("Domain Name is Invalid (Domain Name should be between 3 to 16 "
                                        "characters. No special characters are allowed)"));
        return;
    }
    // Apply is shown while the device lists no provider: the service's own entry is the first,
    // the entry the bindings write then.
    storeFields({ui->checkBoxEnable, ui->lineEditDomain});
    // The target device is kept so the answer is matched against the device the apply went to,
    // even if the page is refilled for another one meanwhile.
    m_applyLoginId = m_loginId;
    m_applyChannel = m_channel;
    m_applying = true;
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->sendDeviceConfig(ConfigDdnsApply, m_record, sizeof(PYX_NetDDNSInfo));
    FancyMessageBox::showMessage(tr("Connecting..."));
    emit showLoading();
}

// Handles two answers: the apply result and the status asked for after it. Other types, and
// answers for other devices, are ignored.
void CNetDDNSConfig::onUpdateConfigByType(long loginId, int channel, int type, char *, int result)
{
    if (type == ConfigDdnsApply) {
        // Only the answer to this page's own apply, for the device it was sent to.
        if (!m_applying || loginId != m_applyLoginId || channel != m_applyChannel)
            return;
        m_applying = false;
        emit hideLoading();
        // Codes without an entry in kApplyMessages keep this text.
        const char *text = QT_TR_NOOP("Failed!");
        for (const ApplyMessage &m : kApplyMessages) {
            if (m.result == result)
                text = m.text;
        }
        // On a taken domain, the domain saved at selection or at the last answer comes back into
        // the edit before the message.
        if (result == PYXResult::DdnsDomainTaken)
            ui->lineEditDomain->setText(m_savedDomain);
        FancyMessageBox::showMessage(tr(text));
        // The shown domain becomes the one to restore on the next taken answer.
        m_savedDomain = ui->lineEditDomain->text();
        // The library writes the status into the record's status block.
        if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
            screen->askDeviceConfigOf(m_applyLoginId, m_applyChannel, ConfigDdnsStatus, &m_record->status,
                                      sizeof(PYX_NetDDNSStatus));
        return;
    }
    // A status answer counts only for the device of the latest read.
    if (type != ConfigDdnsStatus || loginId != m_loginId || channel != m_channel)
        return;
    // connected 0 reads as disconnected; otherwise the first 32 bytes of the status block follow
    // in brackets as Latin-1 text.
    if (m_record->status.connected == 0)
        ui->labelDDNSStatusText->setText(tr("DisConnected"));
    else
        ui->labelDDNSStatusText->setText(QStringLiteral("%1(%2)").arg(
            tr("Connected"), readText(NET_OFFSET(PYX_NetDDNSInfo, status), 32, NetField::Latin1)));
}

#undef T

namespace {

const CPageRegistry::Registration
    kNetDDNSConfigTab(CPageRegistry::describeTab<CNetDDNSConfig, CNetworkConfig>(
        70, QT_TRANSLATE_NOOP("CNetworkConfig", "DDNS"), Ability::Ddns));

} // namespace
