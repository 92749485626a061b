/*
 * Edits SPVMN registration: the server address and ports, device number and password, heartbeat
 * and validity, plus two tables of identifiers and levels, one for channels and one for alarm
 * inputs. Each table is an Entries value whose combo selects one entry; that entry's identifier
 * and level are copied between the record and two line edits. afterFill rebuilds both combos from
 * the bound device's counts, and select stores the shown entry before loading the next. beforeSave
 * writes the current view back, or spreads it to every entry when "All" is chosen.
 */
#include "devconfig/network/cnetspvmnconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetspvmnconfig.h"

#include "bridge/pyxnetrecords.h"

#include <algorithm>

namespace {
// Upper bound on entries per combo; larger device counts are cut down to it.
constexpr int kSpvmnEntries = 64;
// Each identifier takes a fixed 64-byte slot, so entry n starts at idsOffset + n * 64; levels are
// 4-byte integers, so entry 3's level sits at levelsOffset + 12.
constexpr int kIdSize = 64;
} // namespace

CNetSPVMNConfig::CNetSPVMNConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetSPVMNConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetSPVMNConfig"));
    ui->setupUi(this);
    initRecord(ConfigSpvmn, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetSPVMNInfo;
    using namespace NetField;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::serverIp, ui->lineEditSerIP, {.terminated = false});
    bind(&R::serverPort, ui->lineEditSerPort, {.minimum = 1, .maximum = 65535});
    bind(&R::localPort, ui->lineEditLocalSer, {.minimum = 1, .maximum = 65535});
    bind(&R::serverDomain, ui->lineEditSerDNS, {.terminated = false});
    bind(&R::deviceNo, ui->lineEditDevNo, {.terminated = false});
    bind(&R::registerPassword, ui->lineEditRegPasswd, {.terminated = false});
    bind(&R::heartbeat, ui->lineEditHeartBeat);
    bind(&R::registerValidity, ui->lineEditEffect);
    m_channels.selector = ui->comboBoxChannel;
    m_channels.id = ui->lineEditChanSerialNo;
    m_channels.level = ui->lineEditChannelAlarmLevel;
    m_channels.idsOffset = NET_OFFSET(R, channelIds);
    m_channels.levelsOffset = NET_OFFSET(R, channelAlarmLevels);
    m_alarms.selector = ui->comboBoxAlarm;
    m_alarms.id = ui->lineEditAlarmSerialNo;
    m_alarms.level = ui->lineEditAlarmLevel;
    m_alarms.idsOffset = NET_OFFSET(R, alarmIds);
    m_alarms.levelsOffset = NET_OFFSET(R, alarmLevels);
    for (QLineEdit *e : {ui->lineEditChanSerialNo, ui->lineEditAlarmSerialNo, ui->lineEditSerSerialNo})
        e->setMaxLength(kIdSize);
    connect(ui->comboBoxChannel, &QComboBox::currentIndexChanged, this,
            &CNetSPVMNConfig::onChangeCurrentIndexChannel);
    connect(ui->comboBoxAlarm, &QComboBox::currentIndexChanged, this,
            &CNetSPVMNConfig::onChangeCurrentIndexAlarm);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetSPVMNConfig::onCheckEnabledChanged);
}

CNetSPVMNConfig::~CNetSPVMNConfig() = default;

void CNetSPVMNConfig::load(Entries &e, int entry)
{
    e.shownId = readText(e.idsOffset + entry * kIdSize, kIdSize, NetField::Utf8);
    e.id->setText(e.shownId);
    e.level->setText(QString::number(readInt(e.levelsOffset + entry * 4)));
}

void CNetSPVMNConfig::store(Entries &e, int entry)
{
    // Out-of-range entries, such as the -1 a fresh Entries holds or the "All" index, write
    // nothing.
    if (entry < 0 || entry >= e.count)
        return;
    // An unedited identifier keeps its bytes.
    if (e.id->text() != e.shownId)
        writeBoundedText(e.idsOffset + entry * kIdSize, kIdSize, e.id->text(), NetField::Utf8, false);
    // The level is parsed as a 64-bit number and cut to int; text that does not parse, such as
    // "abc", stores 0.
    writeInt(e.levelsOffset + entry * 4, static_cast<int>(e.level->text().toLongLong()));
}

void CNetSPVMNConfig::select(Entries &e, int index)
{
    // A negative index and a re-selection of the shown entry both do nothing.
    if (index < 0 || index == e.current)
        return;
    // The shown values are saved before switching, so edits to one entry survive picking another.
    store(e, e.current);
    // "All" keeps showing the last entry; a save writes it into every entry.
    if (index >= e.count)
        return;
    e.current = index;
    load(e, index);
}

void CNetSPVMNConfig::rebuild(Entries &e, int count)
{
    // A device reporting 100 alarm inputs, for example, gets 64 entries, and a negative count gets
    // none, which leaves only "All".
    e.count = std::clamp(count, 0, kSpvmnEntries);
    // Blocked so that clearing and refilling the combo does not call select midway; current and
    // the fields are set by hand below.
    const QSignalBlocker block(e.selector);
    e.selector->clear();
    for (int i = 1; i <= e.count; ++i)
        e.selector->addItem(QString::number(i));
    e.selector->addItem(tr("All"));
    e.selector->setCurrentIndex(0);
    e.current = 0;
    load(e, 0);
}

void CNetSPVMNConfig::storeSelection(Entries &e)
{
    const int index = e.selector->currentIndex();
    // The "All" item sits at index count, so with 4 entries, index 4 writes the shown identifier
    // and level into entries 0 to 3, including identifiers that were left unedited.
    if (index == e.count) {
        const QString id = e.id->text();
        for (int i = 0; i < e.count; ++i) {
            writeBoundedText(e.idsOffset + i * kIdSize, kIdSize, id, NetField::Utf8, false);
            writeInt(e.levelsOffset + i * 4, static_cast<int>(e.level->text().toLongLong()));
        }
    } else {
        store(e, index);
    }
}

void CNetSPVMNConfig::afterFill(bool)
{
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
    // The SIP row appears only when the bound device reports Ability::SpvmnSip, and the alarm
    // controls appear only when it has alarm inputs.
    const bool sip = boundDevice().hasAbility(Ability::SpvmnSip);
    ui->labelSip->setVisible(sip);
    ui->lineEditSip->setVisible(sip);
    const bool alarms = boundDevice().alarmInputs() != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelAlarm, ui->comboBoxAlarm,
                                                       ui->labelAlarmSerialNo, ui->lineEditAlarmSerialNo,
                                                       ui->labelAlarmLevel, ui->lineEditAlarmLevel})
        w->setVisible(alarms);
    // The server serial number shows the device number's field; the device number is saved.
    ui->lineEditSerSerialNo->setText(ui->lineEditDevNo->text());
    // The device's counts are summed wide: each may be anything it sent.
    rebuild(m_channels,
            static_cast<int>(std::clamp<qint64>(
                qint64(boundDevice().analogChannels()) + boundDevice().digitalChannels(), 0, kSpvmnEntries)));
    // The alarm count is clamped to 0..64 inside rebuild.
    rebuild(m_alarms, boundDevice().alarmInputs());
}

void CNetSPVMNConfig::beforeSave()
{
    // Both tables are written before the save, so the entry currently on screen is not lost.
    storeSelection(m_channels);
    storeSelection(m_alarms);
}

void CNetSPVMNConfig::onCheckEnabledChanged(int state)
{
    // Disables every direct child except the switch itself and the overlay, so the box stays
    // usable to turn the page back on.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != ui->checkBoxEnable && w != overlay())
            w->setEnabled(state == Qt::Checked);
    }
}

void CNetSPVMNConfig::onChangeCurrentIndexChannel(int index)
{
    select(m_channels, index);
}

void CNetSPVMNConfig::onChangeCurrentIndexAlarm(int index)
{
    select(m_alarms, index);
}

namespace {

const CPageRegistry::Registration
    kNetSPVMNConfigTab(CPageRegistry::describeTab<CNetSPVMNConfig, CNetworkConfig>(
        250, QT_TRANSLATE_NOOP("CNetworkConfig", "SPVMN"), Ability::Spvmn));

} // namespace
