/*
 * Edits the device's wireless client record and lets the user replace its network with one found
 * by a scan. afterFill shows the record's network, DHCP choice and enabled edits, and empties the
 * scan table. onbtnSearch hands the search buffer out through a signal, and ongetSeviceWifiDevices
 * later lists the entries that buffer then holds. Clicking a row sets m_selectedAp, and beforeSave
 * copies that entry's name, encryption and modes into the record; a new fill or a new list drops
 * the selection.
 */
#include "devconfig/network/cnetwificonfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetwificonfig.h"

#include "bridge/pyxnetrecords.h"

#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Indices into comboBoxKeyType, whose items are added as Hex then ASCII.
constexpr int kKeyHex = 0;
constexpr int kKeyAscii = 1;
// At most this many scan entries are read, whatever count the buffer holds.
constexpr int kMaxEntries = 32;

// Signal names indexed by an entry's signalLevel; a level outside 0 to 5 shows as NoSignal.
const char *const kLevels[] = {
    QT_TRANSLATE_NOOP("CNetWifiConfig", "NoSignal"), QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryLow"),
    QT_TRANSLATE_NOOP("CNetWifiConfig", "Low"),      QT_TRANSLATE_NOOP("CNetWifiConfig", "Good"),
    QT_TRANSLATE_NOOP("CNetWifiConfig", "VeryGood"), QT_TRANSLATE_NOOP("CNetWifiConfig", "Excellent")};

template <size_t N>
QByteArray field(const char (&text)[N])
{
    // Reads up to the first zero byte or all N bytes, so a full field with no terminator still
    // yields N characters.
    return QByteArray(text, static_cast<int>(qstrnlen(text, N)));
}

// Copies a text field of a scan entry into the record: zero-filled, no terminator when full.
template <size_t N>
void copyField(char (&to)[N], const char (&from)[N])
{
    std::memset(to, 0, N);
    std::memcpy(to, from, qstrnlen(from, N));
}

} // namespace

CNetWifiConfig::CNetWifiConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetWifiConfig>())
    , m_searchBuffer(std::make_unique<PYX_NetWifiAPList>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetWifiConfig"));
    ui->setupUi(this);
    initRecord(ConfigWifi, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // With a zero count, a click on any row selects nothing until a search has filled the buffer.
    std::memset(m_searchBuffer.get(), 0, sizeof(PYX_NetWifiAPList));
    m_apModel = new QStandardItemModel(this);
    NetTable::setup(ui->tableViewAPList, m_apModel, {tr("SSID"), tr("AuthMode"), tr("Signal")},
                    {150, 150, 150});
    ui->comboBoxKeyType->addItems({tr("Hex"), tr("ASCII")});
    ui->toolButtonSearch->setObjectName(QStringLiteral("NormalFunctionToolButton"));
    ui->lineEditSSID->setEnabled(false);
    // The key type applies only to WEP, so showKeyType reveals it only when the network shown uses
    // WEP.
    ui->comboBoxKeyType->hide();
    ui->labelKeyType->hide();

    using W = PYX_NetWifiInfo;
    using namespace NetField;
    bind(&W::enable, ui->checkBoxEnableWifi);
    bind(&W::ssid, ui->lineEditSSID);
    bind(&W::key, ui->lineEditPPPoEPassWord);
    bind(&W::ipAddress, ui->lineEditIPAddress, {.address = true, .zeroIncomplete = true});
    bind(&W::subnetMask, ui->lineEditNetMask, {.address = true, .zeroIncomplete = true});
    bind(&W::gateway, ui->lineEditDefaultGateWay, {.address = true, .zeroIncomplete = true});
    // A network name from the device or a scan may fill all 36 bytes.
    ui->lineEditSSID->setMaxLength(36);

    connect(ui->checkBoxEnableWifi, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedWifi);
    connect(ui->checkBoxEnableNetDHCP, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedDHCP);
    connect(ui->comboBoxKeyType, &QComboBox::currentIndexChanged, this,
            &CNetWifiConfig::onIndexChangedKeyType);
    connect(ui->toolButtonSearch, &QToolButton::clicked, this, &CNetWifiConfig::onbtnSearch);
    connect(ui->tableViewAPList, &QTableView::clicked, this, &CNetWifiConfig::onClickedRow);
}

CNetWifiConfig::~CNetWifiConfig() = default;

void CNetWifiConfig::showKeyType(bool wep, int index)
{
    // Recorded before the combo box changes, so onIndexChangedKeyType sees no change and keeps the
    // key text.
    m_keyTypeIndex = index;
    ui->comboBoxKeyType->setCurrentIndex(index);
    ui->comboBoxKeyType->setVisible(wep);
    ui->labelKeyType->setVisible(wep);
}

void CNetWifiConfig::afterFill(bool)
{
    // A picked access point belongs to the list it came from: an update forgets it.
    m_selectedAp = -1;
    m_apModel->removeRows(0, m_apModel->rowCount());
    ui->lineEditSSID->setEnabled(false);
    // The key text as filled is kept aside and put back after the network is shown.
    const QString key = ui->lineEditPPPoEPassWord->text();
    showRecordNetwork();
    setShownText(ui->lineEditPPPoEPassWord, key);
    ui->checkBoxEnableNetDHCP->setVisible(m_record->dhcpAvailable != 0);
    ui->checkBoxEnableNetDHCP->setChecked(m_record->dhcpEnable != 0);
    // Called by hand so the enabled edits match the filled switch; setChecked emits stateChanged
    // only on a change.
    onstateChangedWifi(ui->checkBoxEnableWifi->checkState());
}

void CNetWifiConfig::showRecordNetwork()
{
    const QByteArray encryption = field(m_record->encrypType);
    // The combo box holds only the record's encryption, and nothing when that field is empty.
    ui->comboBoxEncrypType->clear();
    if (!encryption.isEmpty())
        ui->comboBoxEncrypType->addItem(QString::fromUtf8(encryption));
    const bool wep = encryption == "WEP";
    // For WEP the stored key type is clamped to 0 or 1, so 5 shows as ASCII; any other encryption
    // shows ASCII.
    showKeyType(wep, wep ? std::clamp(m_record->keyType, kKeyHex, kKeyAscii) : kKeyAscii);
    ui->comboBoxEncrypType->setCurrentIndex(0);
    ui->lineEditSSID->setText(readField(recordField(&PYX_NetWifiInfo::ssid), NetField::Utf8));
}

void CNetWifiConfig::beforeSave()
{
    // The key type means something only for WEP; otherwise the stored value stays.
    if (field(m_record->encrypType) == "WEP")
        m_record->keyType =
            ui->comboBoxKeyType->currentIndex() == kKeyHex && ui->checkBoxEnableWifi->isChecked() ? kKeyHex
                                                                                                  : kKeyAscii;
    // Runs after the WEP step, so a picked access point overrides the key type with its own: the
    // combo box index for WEP, else ASCII.
    if (m_selectedAp >= 0) {
        const PYX_NetWifiAPEntry &ap = m_searchBuffer->entries[m_selectedAp];
        m_record->keyType = field(ap.encrypType) == "WEP" ? ui->comboBoxKeyType->currentIndex() : kKeyAscii;
        m_record->apOption = 0;
        copyField(m_record->authMode, ap.authMode);
        copyField(m_record->encrypType, ap.encrypType);
        copyField(m_record->ssid, ap.ssid);
        copyField(m_record->apOptionText, ap.apOptionText);
    }
    if (m_record->dhcpAvailable)
        m_record->dhcpEnable = ui->checkBoxEnableNetDHCP->isChecked() ? 1 : 0;
}

QString CNetWifiConfig::validate()
{
    if ((m_record->ipAddress & m_record->subnetMask) != (m_record->gateway & m_record->subnetMask))
        return tr("SetGatewayFailed!");
    return QString();
}

void CNetWifiConfig::onstateChangedWifi(int state)
{
    if (state < 0)
        return;
    // Any state above zero, partial included, counts as on; the address edits also need DHCP off.
    const bool on = state > 0;
    const bool addresses = on && !ui->checkBoxEnableNetDHCP->isChecked();
    for (CMyIpAddrEdit *e : {ui->lineEditIPAddress, ui->lineEditNetMask, ui->lineEditDefaultGateWay})
        e->setEnabled(addresses);
    ui->lineEditPPPoEPassWord->setEnabled(on);
    ui->comboBoxEncrypType->setEnabled(on);
    ui->comboBoxKeyType->setEnabled(on);
}

void CNetWifiConfig::onstateChangedDHCP(int state)
{
    // A state of zero or less means DHCP is off, so the addresses can be typed only then, and only
    // with Wi-Fi on.
    const bool addresses = ui->checkBoxEnableWifi->isChecked() && state <= 0;
    for (CMyIpAddrEdit *e : {ui->lineEditIPAddress, ui->lineEditNetMask, ui->lineEditDefaultGateWay})
        e->setEnabled(addresses);
}

void CNetWifiConfig::onIndexChangedKeyType(int index)
{
    // Only a real change from the tracked type clears the key; changes made through showKeyType
    // update the tracked value first and pass.
    if (index < 0 || ui->comboBoxKeyType->currentIndex() == m_keyTypeIndex)
        return;
    ui->lineEditPPPoEPassWord->clear();
    m_keyTypeIndex = ui->comboBoxKeyType->currentIndex();
}

void CNetWifiConfig::onbtnSearch()
{
    // The list is later read from this buffer in ongetSeviceWifiDevices, which ignores its own
    // argument.
    emit emitSearchWifiDevices(reinterpret_cast<char *>(m_searchBuffer.get()));
}

void CNetWifiConfig::ongetSeviceWifiDevices(char *)
{
    // A new list: the position picked in the old one names another network now, so the
    // form shows the network of the record again.
    if (m_selectedAp >= 0) {
        m_selectedAp = -1;
        showRecordNetwork();
    }
    m_apModel->removeRows(0, m_apModel->rowCount());
    // Rows are appended in buffer order, so a row number is also the entry index that onClickedRow
    // and beforeSave use.
    const int count = std::clamp(m_searchBuffer->count, 0, kMaxEntries);
    for (int i = 0; i < count; ++i) {
        const PYX_NetWifiAPEntry &ap = m_searchBuffer->entries[i];
        const int level =
            ap.signalLevel >= 0 && ap.signalLevel < int(std::size(kLevels)) ? ap.signalLevel : 0;
        m_apModel->appendRow({NetTable::cell(QString::fromLatin1(field(ap.ssid))),
                              NetTable::cell(QString::fromUtf8(field(ap.authMode))),
                              NetTable::cell(tr(kLevels[level]))});
    }
}

void CNetWifiConfig::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A row at or past the clamped count clears the selection instead of reading past the entries.
    const int count = std::clamp(m_searchBuffer->count, 0, kMaxEntries);
    if (index.row() < 0 || index.row() >= count) {
        m_selectedAp = -1;
        return;
    }
    m_selectedAp = index.row();
    const PYX_NetWifiAPEntry &ap = m_searchBuffer->entries[m_selectedAp];
    ui->comboBoxEncrypType->clear();
    ui->comboBoxEncrypType->addItem(QString::fromLatin1(field(ap.encrypType)));
    ui->comboBoxEncrypType->setCurrentIndex(0);
    const bool wep = field(ap.encrypType) == "WEP";
    ui->comboBoxKeyType->setVisible(wep);
    ui->labelKeyType->setVisible(wep);
    // The key type is set to Hex without updating m_keyTypeIndex, so if the tracked type was
    // ASCII, onIndexChangedKeyType clears the key field.
    if (wep)
        ui->comboBoxKeyType->setCurrentIndex(kKeyHex);
    ui->lineEditSSID->setText(QString::fromLatin1(field(ap.ssid)));
}

namespace {

// Registers the page as the "Wifi" tab of CNetworkConfig, tied to Ability::Wifi.
const CPageRegistry::Registration
    kNetWifiConfigTab(CPageRegistry::describeTab<CNetWifiConfig, CNetworkConfig>(
        180, QT_TRANSLATE_NOOP("CNetworkConfig", "Wifi"), Ability::Wifi));

} // namespace
