/*
 * A device configuration page for one channel's alarm input, built on CAlarmLinkPage. After the
 * record is filled, afterFill works out whether the channel has a local input, an IPC input or
 * both, fills the alarm-type combo and shows one entry through showEntry. showEntry points m_entry
 * at that entry and loads its link rows. Edits flow back into that entry through storeOwnFields,
 * and validate refuses to save when there is none. The page registers itself with CPageRegistry
 * under conditions on the channel and the alarm counts.
 */
#include "devconfig/alarm/calarminputconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "ui_calarminputconfig.h"

#include "devconfig/framework/calarmperiod.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <iterator>

CAlarmInputConfig::CAlarmInputConfig(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CAlarmInputConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmInputConfig"));
    ui->setupUi(this);
    initRecord(ConfigAlarmInput, &m_record);
    // Index 0 is normal close and 1 normal open, matching the entry's sensorType values 0 and 1,
    // which storeOwnFields writes back.
    ui->comboBoxType->clear();
    ui->comboBoxType->addItem(tr("Normal Close"));
    ui->comboBoxType->addItem(tr("Normal Open"));
    LinkOptions options;
    options.interval = true;
    setupLinkControls(ui->toolButtoPeriodSetting, options);
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    ui->toolButtoPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
    connect(ui->comboBoxAlarmType, &QComboBox::currentIndexChanged, this,
            &CAlarmInputConfig::onAlarmTypeSelected);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CAlarmInputConfig::onEnableCheckStatusChanged);
}

CAlarmInputConfig::~CAlarmInputConfig() = default;

// The link block of the entry being shown; null when no entry is shown.
PYX_AlarmLinkInfo *CAlarmInputConfig::linkBlock()
{
    return m_entry ? &m_entry->link : nullptr;
}

PYX_AlarmInEntry *CAlarmInputConfig::ipcEntry() const
{
    // A digital channel past the record's 64 entries has none.
    if (_ipcIndex < 0 || _ipcIndex >= int(std::size(m_record->ipcAlarmIn)))
        return nullptr;
    return &m_record->ipcAlarmIn[_ipcIndex];
}

void CAlarmInputConfig::afterFill(bool ok)
{
    qCDebug(lcDevConfig, "update AlarmInputConfig");
    // E.g. with 8 analogue channels, channel 10 gives _ipcIndex 2. A result beyond the entries is
    // clamped to 64, just past the end, which ipcEntry rejects.
    const int channel = boundDevice().channel();
    _hasLocalAlarm = false;
    _hasIpcAlarm = false;
    // Any count a device reports: an index outside the entries has none.
    if (channel >= m_record->analogChannelCount)
        _ipcIndex = static_cast<int>(std::clamp<qint64>(qint64(channel) - m_record->analogChannelCount, -1,
                                                        std::size(m_record->ipcAlarmIn)));
    const bool typeRow = m_record->hasAlarmTypeSelect != 0;
    ui->labelAlarmType->setVisible(typeRow);
    ui->comboBoxAlarmType->setVisible(typeRow);
    {
        // The blocker keeps onAlarmTypeSelected from running while the combo is cleared and
        // refilled; the entry is shown explicitly below instead.
        const QSignalBlocker block(ui->comboBoxAlarmType);
        ui->comboBoxAlarmType->clear();
        // Only channels below localAlarmInCount get the local item.
        if (m_record->localAlarmInCount != 0 && channel < m_record->localAlarmInCount) {
            ui->comboBoxAlarmType->addItem(tr("Local Alarm"));
            _hasLocalAlarm = true;
        }
        if (m_record->digitalChannelCount != 0 && channel >= m_record->analogChannelCount && ipcEntry()) {
            ui->comboBoxAlarmType->addItem(tr("IPC Alarm"));
            _hasIpcAlarm = true;
        }
        // With both items, the local one is index 0 and is selected first; with neither, the combo
        // has no current item.
        ui->comboBoxAlarmType->setCurrentIndex(ui->comboBoxAlarmType->count() > 0 ? 0 : -1);
    }
    if (_hasLocalAlarm) {
        // The show-message link row is offered for a local input unless the device type is 2. When
        // an IPC entry is shown, m_showMessage keeps its earlier value.
        m_showMessage = boundDevice().deviceType() != 2;
        showEntry(&m_record->localAlarmIn, 0);
    } else if (_hasIpcAlarm) {
        showEntry(ipcEntry(), 1);
    } else {
        showEntry(nullptr, 0);
    }
    if (!ok)
        setControlsEnabled(false); // a failed read leaves only Cancel usable
}

void CAlarmInputConfig::showEntry(PYX_AlarmInEntry *entry, int kind)
{
    // m_entry and _curAlarmType are set before onEnableCheckStatusChanged runs, because it reads
    // _curAlarmType to decide whether the enable box can be edited.
    m_entry = entry;
    _curAlarmType = kind;
    // With no entry, every control follows an unchecked box and the link rows are loaded empty.
    if (!entry) {
        onEnableCheckStatusChanged(Qt::Unchecked);
        loadLink(LinkRows());
        return;
    }
    onEnableCheckStatusChanged(entry->enable ? Qt::Checked : Qt::Unchecked);
    // A sensor type other than 0 or 1 leaves the type combo unselected, and storeOwnFields then
    // keeps the stored value.
    ui->comboBoxType->setCurrentIndex(entry->sensorType == 0 || entry->sensorType == 1 ? entry->sensorType
                                                                                       : -1);
    // stateChanged fires only when the check actually changes, so the explicit call above sets the
    // enabled state in either case.
    ui->checkBoxEnable->setChecked(entry->enable != 0);
    LinkRows rows;
    rows.record = m_record->hasRecordLink != 0;
    rows.snapshot = m_record->hasSnapshotLink != 0;
    rows.ptz = m_record->hasPtzLink != 0;
    rows.writeLog = m_record->hasWriteLog != 0;
    rows.phoneReport = m_record->hasPhoneReport != 0;
    rows.ftp = m_record->hasFtp != 0;
    rows.showMessage = m_showMessage;
    // The counts are summed in 64 bits, so two large reported counts cannot overflow int.
    rows.channels = qint64(m_record->digitalChannelCount) + qint64(m_record->analogChannelCount);
    rows.alarmOuts = m_record->alarmOutCount;
    loadLink(rows);
}

void CAlarmInputConfig::onAlarmTypeSelected(int index)
{
    // Index 0 means the local entry only when that item was added; any other case shows the IPC
    // entry if there is one, and otherwise nothing changes.
    if (index == 0 && _hasLocalAlarm)
        showEntry(&m_record->localAlarmIn, 0);
    else if (_hasIpcAlarm)
        showEntry(ipcEntry(), 1);
}

void CAlarmInputConfig::onEnableCheckStatusChanged(int state)
{
    const bool on = state == Qt::Checked;
    // Every combo and label of the page follows the enable box, except the overlay and labels
    // inside it. The alarm-type label and combo are enabled again at the end, so the type can be
    // switched even while the input is off.
    for (QComboBox *b : findChildren<QComboBox *>())
        b->setEnabled(on);
    for (QLabel *l : findChildren<QLabel *>()) {
        if (l != overlay() && !overlay()->isAncestorOf(l))
            l->setEnabled(on);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->toolButtoPeriodSetting, ui->checkBoxEnableAlarmOut, ui->checkBoxEnableRecord,
             ui->checkBoxEnableSnapshot, ui->checkBoxEnableTour, ui->lineEditAlarmOutDelay,
             ui->lineEditRecordDelay, ui->lineEditPTZActivitionParam, ui->lineEditInterval})
        w->setEnabled(on);
    // The enable box itself stays editable for a local input, and for an IPC input only when
    // ipcEnableEditable is set.
    ui->checkBoxEnable->setEnabled(_curAlarmType == 0 || m_record->ipcEnableEditable != 0);
    ui->labelAlarmType->setEnabled(true);
    ui->comboBoxAlarmType->setEnabled(true);
}

void CAlarmInputConfig::storeOwnFields()
{
    if (!m_entry)
        return;
    storeFlag(m_entry->enable, ui->checkBoxEnable->isChecked());
    // An unselected type combo (index -1) writes nothing, keeping the device's value.
    if (ui->comboBoxType->currentIndex() >= 0)
        m_entry->sensorType = ui->comboBoxType->currentIndex();
}

QString CAlarmInputConfig::validate()
{
    // Without an entry nothing can be stored, so this message is returned before the base class's
    // checks.
    if (!m_entry)
        return tr("Nothing was saved: this channel has no alarm input.");
    return CAlarmLinkPage::validate();
}

namespace {

// The two predicates differ. atBinding needs channel < alarmIn, or both channel > alarmIn and
// channel >= analog. atReply drops the "> alarmIn" part and also needs the channel available and
// encode set. E.g. with alarmIn 4, analog 4 and channel 4, atBinding is false, while atReply can
// be true.
const CPageRegistry::Registration kAlarmInputConfigPage(CPageRegistry::describe<CAlarmInputConfig>(
    110, {
             {.function = DevFn::AlarmInput,
              .group = DevFn::AlarmGroup,
              .order = 130,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"),
              .icon = "/buttons/AlarmIn.png",
              .image = "AlarmIn",
              .atBinding =
                  [](const CPanelFacts &f) {
                      return (f.has(Ability::AlarmInOut) || f.has(Ability::AlarmInput)) && f.channelWide()
                             && (f.channel < f.alarmIn || (f.channel > f.alarmIn && f.channel >= f.analog));
                  },
              .atReply =
                  [](const CPanelFacts &f) {
                      return (f.has(Ability::AlarmInOut) || f.has(Ability::AlarmInput)) && f.channelWide()
                             && (f.channel < f.alarmIn || f.channel >= f.analog) && !f.unavailable
                             && f.encode;
                  }},
         }));

} // namespace
