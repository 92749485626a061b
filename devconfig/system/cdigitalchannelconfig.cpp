/*
 * Edits a recorder's digital channel record. The channel combo picks one channel or "All".
 * showChannel copies that channel's entry into the check boxes, the mode, decode and time lists,
 * and the table of remote configurations. storeChannel copies the controls back before another
 * channel is shown. afterFill rebuilds the combos from the record's header flags and picks the
 * first channel to show. beforeSave stores the shown controls and, under "All", copies channel 0
 * to every channel. m_cache mirrors the single-link check marks of each channel, so onClickedRow
 * can tell which box a click changed. Rows are added and edited through one remote channel dialog,
 * and three signals forward device replies to that dialog unchanged.
 */
#include "devconfig/system/cdigitalchannelconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "devconfig/system/cremotechanneldlg.h"
#include "devconfig/system/remotefields.h"
#include "ui_cdigitalchannelconfig.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QDebug>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>

namespace {

// Device type names indexed by a configuration's deviceType. setRow uses all six for rows read
// from the record and only the first kDialogTypes for rows returned by the dialog. Any other value
// is shown as a number.
const char *const kDeviceTypes[] = {
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "DVR"),
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "HVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"),
    QT_TRANSLATE_NOOP("CDigitalChannelConfig", "NVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC")};
// Rows added or edited through the dialog know only the dialog's first four types.
constexpr int kDialogTypes = 4;
// Time mode names in comboBoxTime order. The combo index is what storeChannel writes to timeMode
// and what showChannel reads back.
const char *const kTimeModes[] = {QT_TRANSLATE_NOOP("CDigitalChannelConfig", "AuxOff"),
                                  QT_TRANSLATE_NOOP("CDigitalChannelConfig", "UTC Date"),
                                  QT_TRANSLATE_NOOP("CDigitalChannelConfig", "Local Time"),
                                  QT_TRANSLATE_NOOP("CDigitalChannelConfig", "Zone Time")};
// Index of "Zone Time" in kTimeModes, which lockTime selects.
constexpr int kZoneTime = 3;
// A checked remote configuration of this device type fixes the time list at "Zone Time".
constexpr int kZoneTimeType = 3;
// Tour time bounds in seconds. storeNetConfigList clamps the stored value to them, and the line
// edit handlers pull typed text back inside.
constexpr int kMinTour = 10;
constexpr int kMaxTour = 600;
// Values of comboBoxMode's index and of a channel's mode field. showChannel treats every stored
// mode other than 0 as MultiLink.
enum Mode
{
    SingleLink = 0,
    MultiLink = 1,
};

// An entry counts as used when its address has a first character. showChannel stops listing at the
// first unused entry, and a dialog result that is not used is dropped.
bool used(const PYX_DigitalNetConfig &config)
{
    return config.address[0] != '\0';
}

} // namespace

// m_loaded stays false until afterFill, so showChannel does nothing before the record has been
// read.
CDigitalChannelConfig::CDigitalChannelConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CDigitalChannelConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelConfig"));
    ui->setupUi(this);
    initRecord(ConfigDigitalChannel, &m_record);
    // One dialog, parented to the page, serves both adding (onBtnAdd) and editing
    // (onDoubleClickedRow).
    m_dialog = new CRemoteChannelDlg(this, 0);
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Config Name"), tr("Device Type"), tr("IP Address"), tr("Remote Channel")});
    QTableView *table = ui->tableViewNetConfigList;
    table->setModel(m_model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSortIndicatorShown(true);
    // Each heading whole: a column is as wide as its heading needs where that is more.
    int column = 0;
    for (int width : {70, 100, 100, 100, 100}) {
        table->setColumnWidth(column, headingWidth(table->horizontalHeader(), column, width));
        ++column;
    }
    table->verticalHeader()->hide();
    // Cells never edit in place; text changes go through the dialog. The column-0 check box stays
    // clickable and drives onClickedRow.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    for (QAbstractButton *b : {ui->toolButtonAdd, ui->toolButtonDelete})
        b->setObjectName(QStringLiteral("NormalControlButton"));
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);

    // The time combo starts hidden. afterFill shows either it or the sync check box, according to
    // header flag 2.
    ui->checkBoxSync->setChecked(false);
    for (const char *mode : kTimeModes)
        ui->comboBoxTime->addItem(tr(mode));
    ui->comboBoxTime->hide();

    connect(ui->comboBoxChannel, &QComboBox::currentIndexChanged, this,
            &CDigitalChannelConfig::onChangedChannel);
    connect(ui->comboBoxMode, &QComboBox::currentIndexChanged, this, &CDigitalChannelConfig::onChangedMode);
    connect(ui->toolButtonAdd, &QAbstractButton::clicked, this, &CDigitalChannelConfig::onBtnAdd);
    connect(ui->toolButtonDelete, &QAbstractButton::clicked, this, &CDigitalChannelConfig::onBtnDelete);
    // Toggling Enable turns the channel's other controls on or off through onSetBtnEnable.
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CDigitalChannelConfig::onSetBtnEnable);
    connect(table, &QAbstractItemView::doubleClicked, this, &CDigitalChannelConfig::onDoubleClickedRow);
    connect(table, &QAbstractItemView::clicked, this, &CDigitalChannelConfig::onClickedRow);
    connect(ui->lineEditTourTime, &QLineEdit::textChanged, this, &CDigitalChannelConfig::onTourTimeChanged);
    connect(ui->lineEditTourTime, &QLineEdit::editingFinished, this,
            &CDigitalChannelConfig::onTourTimeEditingFinished);
    // These three connections pass device replies, which arrive through the public slots, on to
    // the dialog.
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelConfig, m_dialog,
            &CRemoteChannelDlg::onUpdateDeviceCofnig);
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice, m_dialog,
            &CRemoteChannelDlg::onUpdateSearchDevice);
    connect(this, &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP, m_dialog,
            &CRemoteChannelDlg::onUpdateModifyDeviceIP);
}

CDigitalChannelConfig::~CDigitalChannelConfig() = default;

void CDigitalChannelConfig::setLoaded(bool loaded)
{
    m_loaded = loaded;
}

// The record's channel count limited to 0..64, the size of the per-channel arrays indexed here.
// This value is also the item data of "All".
int CDigitalChannelConfig::channelCount() const
{
    return std::clamp(m_record->channelCount, 0, 64);
}

// Reads the item data rather than the index. Channel items carry 0..n-1 and "All" carries n, so
// the result is either a channel index or the count.
int CDigitalChannelConfig::channelValue() const
{
    const int index = ui->comboBoxChannel->currentIndex();
    return index < 0 ? -1 : ui->comboBoxChannel->itemData(index).toInt();
}

// Maps "All" (value n) to channel 0, which holds the shared settings, and maps no selection (-1)
// to 0 as well. Example: with n = 8, "All" gives 8 and returns 0, and item "3" carries 2 and
// returns 2.
int CDigitalChannelConfig::editedChannel() const
{
    const int v = channelValue();
    return v == channelCount() ? 0 : std::max(v, 0);
}

// Runs after the record is read. It resets the shown state, rebuilds the combos with their signals
// blocked, then sets m_loaded and selects a channel so that onChangedChannel shows it.
void CDigitalChannelConfig::afterFill(bool ok)
{
    Q_UNUSED(ok);
    qCDebug(lcDevConfig) << "update DeigitalChannelConfig";
    // -1 means nothing is shown yet. The first onChangedChannel then takes the store-then-show
    // branch, where storeChannel(-1) does nothing.
    m_shownChannel = -1;
    // Kept false while the combos refill, so any call reaching onChangedChannel or showChannel
    // returns early.
    m_loaded = false;
    // Header flag 0 keeps the sync box disabled in onSetBtnEnable. Flag 1 makes timeMode, rather
    // than timeSync, drive the sync box and the time list.
    m_syncLocked = m_record->headerFlags[0] != 0;
    m_timeModes = m_record->headerFlags[1] != 0;
    m_deviceId = boundDevice().loginId();
    const int n = channelCount();
    {
        const QSignalBlocker blockChannel(ui->comboBoxChannel);
        const QSignalBlocker blockMode(ui->comboBoxMode);
        ui->comboBoxChannel->clear();
        for (int i = 0; i < n; ++i)
            ui->comboBoxChannel->addItem(QString::number(qint64(m_record->firstChannel) + i + 1), i);
        // With a single channel there is no "All"; that channel stands for the whole device.
        if (n != 1)
            ui->comboBoxChannel->addItem(tr("All"), n);
        ui->comboBoxMode->clear();
        ui->comboBoxMode->addItems({tr("SingleLink"), tr("MulLink")});
        ui->comboBoxDecode->clear();
        // Header flag 3 shows the decode priority list. Its seven entries match decodeValues[0..6]
        // by index.
        const bool decode = m_record->headerFlags[3] != 0;
        ui->labelDecode->setVisible(decode);
        ui->comboBoxDecode->setVisible(decode);
        if (decode) {
            const QString real = tr("RealPriority");
            const QString flow = tr("FlowPriority");
            ui->comboBoxDecode->addItems({real + QLatin1Char('1'), real + QLatin1Char('2'), tr("Middle"),
                                          flow + QLatin1Char('1'), flow + QLatin1Char('2'),
                                          flow + QLatin1Char('3'), flow + QLatin1Char('4')});
        }
        // Header flag 2 chooses the time list over the plain sync check box.
        const bool timeList = m_record->headerFlags[2] != 0;
        ui->comboBoxTime->setVisible(timeList);
        ui->checkBoxSync->setVisible(!timeList);
        // No current item, so a later setCurrentIndex to any valid item counts as a change and
        // reaches onChangedChannel.
        ui->comboBoxChannel->setCurrentIndex(-1);
    }
    // Set only now, after the blockers are released, so the selection below is shown.
    m_loaded = true;
    // A negative bound channel means the whole device is bound; otherwise the page is fixed to
    // that one channel.
    if (boundDevice().channel() < 0) {
        // The whole device: "All", or the only channel when there is just one.
        ui->comboBoxChannel->setEnabled(true);
        ui->comboBoxChannel->setCurrentIndex(n == 1 ? 0 : n);
    } else {
        const qint64 row = qint64(boundDevice().channel())
                           - m_record->firstChannel; // the device's first channel may be anything
        ui->comboBoxChannel->setEnabled(false);
        // A channel outside this record's range selects nothing, and no channel is shown. Example:
        // firstChannel 16 and bound channel 18 give row 2.
        ui->comboBoxChannel->setCurrentIndex(row >= 0 && row < n ? static_cast<int>(row) : -1);
    }
}

// Switching channels normally stores the controls into the channel shown so far, then shows the
// new one. Picking "All" shows channel 0 but records n as the shown channel.
void CDigitalChannelConfig::onChangedChannel(int index)
{
    if (index < 0 || !m_loaded)
        return;
    const int v = ui->comboBoxChannel->itemData(index).toInt();
    const int n = channelCount();
    // Picking "All" does not store the previously shown channel. The controls take channel 0's
    // values and m_shownChannel becomes n.
    if (v == n) {
        showChannel(0);
        m_shownChannel = n;
        rebuildCache(0);
    } else if (m_shownChannel == n) {
        // Settings made under "All" take effect only when saved under "All".
        showChannel(v);
        m_shownChannel = v;
        rebuildCache(v);
    } else {
        // storeChannel must run before showChannel, which overwrites the controls.
        // storeNetConfigList reads m_shownChannel, which here still names the old channel.
        storeChannel(m_shownChannel);
        showChannel(v);
        rebuildCache(v);
        m_shownChannel = v;
    }
}

// Sets m_cache[ch] to match currentConfig, the 1-based single-link choice. Only row
// currentConfig-1 is true, and 0 clears every row. Example: currentConfig 3 marks row 2 only.
void CDigitalChannelConfig::rebuildCache(int ch)
{
    if (ch < 0 || ch >= 64)
        return;
    const int current = m_record->channels[ch].currentConfig;
    for (int r = 0; r < 64; ++r)
        m_cache[ch][r] = current == r + 1;
}

// Replaces all five cells of a row, growing the model when row equals the row count. The old
// column-0 check state is carried over because setItem replaces that item.
void CDigitalChannelConfig::setRow(int row, const PYX_DigitalNetConfig &config, bool anyType)
{
    const int types = anyType ? static_cast<int>(std::size(kDeviceTypes)) : kDialogTypes;
    const QString type = config.deviceType >= 0 && config.deviceType < types
                             ? tr(kDeviceTypes[config.deviceType])
                             : QString::number(config.deviceType);
    QStandardItem *number = remotefields::centredItem(QString::number(row + 1));
    number->setCheckable(true);
    if (QStandardItem *old = m_model->item(row, 0))
        number->setCheckState(old->checkState());
    else
        number->setCheckState(Qt::Unchecked);
    m_model->setItem(row, 0, number);
    m_model->setItem(row, 1, remotefields::centredItem(remotefields::fieldText(config.name)));
    m_model->setItem(row, 2, remotefields::centredItem(type));
    m_model->setItem(row, 3, remotefields::centredItem(remotefields::fieldText(config.address)));
    // remoteChannel is 0-based and shown 1-based, widened so the +1 cannot overflow.
    m_model->setItem(row, 4, remotefields::centredItem(QString::number(qint64(config.remoteChannel) + 1)));
}

// False for a missing row as well as an unchecked one.
bool CDigitalChannelConfig::rowChecked(int row) const
{
    const QStandardItem *item = m_model->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

void CDigitalChannelConfig::setRowChecked(int row, bool checked)
{
    if (QStandardItem *item = m_model->item(row, 0))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// After a removal the numbers would skip. The texts are rewritten as 1..rowCount while the check
// states stay.
void CDigitalChannelConfig::renumberRows()
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (QStandardItem *item = m_model->item(r, 0))
            item->setText(QString::number(r + 1));
    }
}

// Locking disables the time list and forces Zone Time. Unlocking only re-enables the list and
// keeps the current choice.
void CDigitalChannelConfig::lockTime(bool lock)
{
    ui->comboBoxTime->setEnabled(!lock);
    if (lock)
        ui->comboBoxTime->setCurrentIndex(kZoneTime);
}

// Copies channel ch's entry into the controls: enable, sync, mode, rows, check marks, tour time,
// decode priority and time mode, then applies the enable state. A checked row of the Zone Time
// type locks the time list and sets m_timeLock, which onSetBtnEnable honours.
void CDigitalChannelConfig::showChannel(int ch)
{
    if (ch < 0 || ch >= 64 || !m_loaded)
        return;
    // Cleared first, so a channel with no locking row leaves the time list enabled.
    m_timeLock = false;
    PYX_DigitalChannelInfo &e = m_record->channels[ch];
    ui->checkBoxEnable->setChecked(e.enabled != 0);
    // With time modes, any mode above 0 (anything but AuxOff) counts as sync on.
    ui->checkBoxSync->setChecked(m_timeModes ? m_record->timeMode[ch] > 0 : e.timeSync != 0);
    // Any stored mode other than SingleLink shows as MultiLink, so the combo always receives index
    // 0 or 1.
    const int mode = e.mode == SingleLink ? SingleLink : MultiLink;
    ui->comboBoxMode->setCurrentIndex(mode);
    m_shownMode = mode;

    // Rows are rebuilt from nothing, so no check state carries over from the previous channel.
    m_model->removeRows(0, m_model->rowCount());
    // Rows stand for the used entries from entry 0 on, so row r is always entry r.
    for (int s = 0; s < kMaxConfigs && used(e.configs[s]); ++s)
        setRow(s, e.configs[s], true);

    ui->comboBoxTime->setEnabled(true);
    // The sync box shows only where the time list is hidden.
    ui->checkBoxSync->setVisible(ui->comboBoxTime->isHidden());
    const bool multi = mode != SingleLink;
    ui->labelTourTime->setVisible(multi);
    ui->lineEditTourTime->setVisible(multi);
    ui->labelSec->setVisible(multi);
    // Multi-link marks every row that is in the tour and shows the tour time. Single-link marks
    // only the row named by the 1-based currentConfig, if that row exists.
    if (multi) {
        ui->lineEditTourTime->setText(QString::number(e.tourSeconds));
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const bool checked = e.configs[r].inTour != 0;
            setRowChecked(r, checked);
            if (checked && e.configs[r].deviceType == kZoneTimeType) {
                lockTime(true);
                m_timeLock = true;
            }
        }
    } else if (e.currentConfig >= 1 && e.currentConfig <= m_model->rowCount()) {
        const int r = e.currentConfig - 1;
        setRowChecked(r, true);
        if (e.configs[r].deviceType == kZoneTimeType) {
            lockTime(true);
            m_timeLock = true;
        }
    }

    // Selects the first of the seven priorities whose decodeValues entry is at least the channel's
    // value. With no match, the combo keeps its current item. Example: decodeValues 10, 20, 30 and
    // a value of 15 select index 1.
    const uint32_t value = m_record->channelDecode[ch];
    for (int k = 0; k < ui->comboBoxDecode->count() && k < 7; ++k) {
        if (m_record->decodeValues[k] >= value) {
            ui->comboBoxDecode->setCurrentIndex(k);
            break;
        }
    }
    // Runs after the settings above, so the Enable state decides which controls are usable, the
    // time list included.
    onSetBtnEnable(ui->checkBoxEnable->checkState());
    if (m_timeModes) {
        const int timeMode = m_record->timeMode[ch];
        if (timeMode >= 0 && timeMode < ui->comboBoxTime->count())
            ui->comboBoxTime->setCurrentIndex(timeMode);
    }
}

// Writes the controls back into channel ch and returns early for the "All" value. It ends with
// storeNetConfigList for the mode the rows were shown in.
void CDigitalChannelConfig::storeChannel(int ch)
{
    if (ch < 0 || ch >= 64 || ch == channelCount())
        return;
    PYX_DigitalChannelInfo &e = m_record->channels[ch];
    e.enabled = ui->checkBoxEnable->isChecked() ? 1 : 0;
    e.timeSync = ui->checkBoxSync->isChecked() ? 1 : 0;
    // With time modes, the sync flag follows the time list: any mode but AuxOff means sync on,
    // overriding the check box.
    if (m_timeModes)
        e.timeSync = ui->comboBoxTime->currentIndex() > 0 ? 1 : 0;
    // An empty combo (-1) leaves the stored mode unchanged. The decode index below is handled the
    // same way.
    if (ui->comboBoxMode->currentIndex() >= 0)
        e.mode = ui->comboBoxMode->currentIndex();
    const int k = ui->comboBoxDecode->currentIndex();
    if (k >= 0 && k < 7)
        m_record->channelDecode[ch] = m_record->decodeValues[k];
    if (m_timeModes && ui->comboBoxTime->currentIndex() >= 0)
        m_record->timeMode[ch] = ui->comboBoxTime->currentIndex();
    // Uses m_shownMode, not the combo's mode, because the rows' check marks belong to the mode
    // they were shown in.
    storeNetConfigList(m_shownMode);
}

// Saves the rows' tour marks into the shown channel, with "All" meaning channel 0. Single-link
// choices are not stored here, since onClickedRow writes currentConfig directly. Before returning,
// a tour time below kMinTour is raised in the text, for either mode.
void CDigitalChannelConfig::storeNetConfigList(int mode)
{
    const int ch = m_shownChannel == channelCount() ? 0 : m_shownChannel;
    if (mode < 0 || ch < 0 || ch >= 64)
        return;
    if (ui->lineEditTourTime->text().toInt() < kMinTour)
        ui->lineEditTourTime->setText(QString::number(kMinTour));
    if (mode == SingleLink)
        return;
    PYX_DigitalChannelInfo &e = m_record->channels[ch];
    for (int r = 0; r < m_model->rowCount() && r < kMaxConfigs; ++r) {
        e.configs[r].inTour = rowChecked(r) ? 1 : 0;
        // Clamped to 10..600 seconds. Example: text "900" is stored as 600.
        e.tourSeconds = std::clamp(ui->lineEditTourTime->text().toInt(), kMinTour, kMaxTour);
    }
}

// Shows or hides the tour time and stores the rows' marks for the mode being left. It then
// re-marks the rows from the record for the new mode: tour membership for multi-link,
// currentConfig for single-link. The time list is locked if any marked row is of the Zone Time
// type.
void CDigitalChannelConfig::onChangedMode(int index)
{
    if (index < 0)
        return;
    const bool multi = index != SingleLink;
    ui->labelTourTime->setVisible(multi);
    ui->lineEditTourTime->setVisible(multi);
    ui->labelSec->setVisible(multi);
    const int ch = editedChannel();
    if (index != m_shownMode) {
        storeNetConfigList(m_shownMode);
        m_shownMode = index;
    }
    if (ch >= 64)
        return;
    const PYX_DigitalChannelInfo &e = m_record->channels[ch];
    bool lock = false;
    for (int r = 0; r < m_model->rowCount() && r < kMaxConfigs; ++r) {
        const bool checked = multi ? e.configs[r].inTour != 0 : e.currentConfig == r + 1;
        setRowChecked(r, checked);
        lock = lock || (checked && e.configs[r].deviceType == kZoneTimeType);
    }
    lockTime(lock);
    if (multi)
        ui->lineEditTourTime->setText(QString::number(e.tourSeconds));
}

// Makes the single-link check boxes act as one choice. The click has already toggled a box, and
// comparing the rows with m_cache finds the first that differs. Every other row is cleared. If
// that box is now checked, the clicked row becomes currentConfig (1-based); otherwise
// currentConfig becomes 0. Example: the user checks the box on row index 3 and currentConfig
// becomes 4.
void CDigitalChannelConfig::onClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_selectedRow = index.row();
    // In multi-link mode the marks are independent tour choices, read when the list is stored.
    if (ui->comboBoxMode->currentIndex() > 0)
        return;
    const int ch = editedChannel();
    if (ch >= 64)
        return;
    const int rows = std::min(m_model->rowCount(), 64);
    int changed = -1;
    for (int r = 0; r < rows; ++r) {
        if (rowChecked(r) != m_cache[ch][r]) {
            changed = r;
            break;
        }
    }
    if (changed < 0)
        return;
    const bool nowChecked = rowChecked(changed);
    for (int r = 0; r < rows; ++r) {
        if (r == m_selectedRow && nowChecked)
            continue;
        setRowChecked(r, false);
        m_cache[ch][r] = false;
    }
    if (nowChecked) {
        m_cache[ch][m_selectedRow] = true;
        m_record->channels[ch].currentConfig = m_selectedRow + 1;
    } else {
        m_record->channels[ch].currentConfig = 0;
    }
}

// Opens the dialog for a new entry at position n, the row count. n equals the number of used
// entries because rows start at entry 0. An accepted, used result becomes both row n and
// configs[n].
void CDigitalChannelConfig::onBtnAdd()
{
    const int n = m_model->rowCount();
    const int ch = editedChannel();
    if (ch >= 64)
        return;
    // The record holds kMaxConfigs entries per channel, so a full list refuses more with a
    // message.
    if (n >= kMaxConfigs) {
        FancyMessageBox::showMessage(
            tr("A channel holds at most %1 remote configurations.").arg(kMaxConfigs));
        return;
    }
    m_dialog->setNetConfig(nullptr, n, 0, m_deviceId, ch);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const PYX_DigitalNetConfig &config = m_dialog->netConfig();
    // A result without an address would vanish at the next showChannel, which stops at the first
    // unused entry, so it is dropped here.
    if (!used(config))
        return;
    setRow(n, config, false);
    m_record->channels[ch].configs[n] = config;
}

// Edits entry r in place through the dialog. The redrawn row names only the dialog's types, and
// setRow keeps its check mark.
void CDigitalChannelConfig::onDoubleClickedRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int ch = editedChannel();
    const int r = index.row();
    if (ch >= 64 || r >= kMaxConfigs)
        return;
    m_dialog->setNetConfig(&m_record->channels[ch].configs[r], 0, 0, m_deviceId, ch);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const PYX_DigitalNetConfig &config = m_dialog->netConfig();
    if (!used(config))
        return;
    setRow(r, config, false);
    m_record->channels[ch].configs[r] = config;
}

// Removes the selected row and its entry, keeping rows and entries aligned from entry 0. Example:
// deleting row index 1 with currentConfig 3 shifts entries 2 onward up by one and makes
// currentConfig 2.
void CDigitalChannelConfig::onBtnDelete()
{
    const int rows = m_model->rowCount();
    if (m_selectedRow < 0 || m_selectedRow >= rows)
        return;
    const int ch = editedChannel();
    if (ch >= 64)
        return;
    PYX_DigitalChannelInfo &e = m_record->channels[ch];
    const int gone = m_selectedRow;
    m_model->removeRow(gone);
    // The later entries move up; the last position is emptied.
    for (int s = gone; s < kMaxConfigs - 1; ++s)
        e.configs[s] = e.configs[s + 1];
    e.configs[kMaxConfigs - 1] = PYX_DigitalNetConfig{};
    // The single-link choice keeps designating the same configuration, or none.
    if (e.currentConfig == gone + 1)
        e.currentConfig = 0;
    else if (e.currentConfig > gone + 1)
        --e.currentConfig;
    // Rebuilt from the adjusted currentConfig, so the next onClickedRow compares against the
    // shifted rows.
    rebuildCache(ch);
    renumberRows();
    // A second Delete does nothing until a row is clicked again.
    m_selectedRow = -1;
}

// Caps typing at kMaxTour at once. Values below kMinTour pass while typing and are raised when
// editing finishes; otherwise a partial "3" on the way to "30" would be replaced.
void CDigitalChannelConfig::onTourTimeChanged(const QString &text)
{
    if (text.toInt() > kMaxTour)
        ui->lineEditTourTime->setText(QString::number(kMaxTour));
}

// Pulls the finished text into 10..600. Non-numeric text reads as 0 and becomes 10.
void CDigitalChannelConfig::onTourTimeEditingFinished()
{
    const int seconds = ui->lineEditTourTime->text().toInt();
    if (seconds > kMaxTour)
        ui->lineEditTourTime->setText(QString::number(kMaxTour));
    else if (seconds < kMinTour)
        ui->lineEditTourTime->setText(QString::number(kMinTour));
}

// Enables or disables every channel control with the Enable box, and partially checked counts as
// on. The time list also stays off while m_timeLock holds, and the sync box stays off while header
// flag 0 is set.
void CDigitalChannelConfig::onSetBtnEnable(int state)
{
    const bool on = state != Qt::Unchecked;
    for (QWidget *w :
         {static_cast<QWidget *>(ui->checkBoxSync), static_cast<QWidget *>(ui->comboBoxDecode),
          static_cast<QWidget *>(ui->comboBoxMode), static_cast<QWidget *>(ui->tableViewNetConfigList),
          static_cast<QWidget *>(ui->toolButtonAdd), static_cast<QWidget *>(ui->toolButtonDelete),
          static_cast<QWidget *>(ui->lineEditTourTime)})
        w->setEnabled(on);
    ui->comboBoxTime->setEnabled(on && !m_timeLock);
    if (on && m_syncLocked)
        ui->checkBoxSync->setEnabled(false);
}

// Stores the current controls before the record is sent. A single channel goes into that channel.
// "All" goes into channel 0, whose entry, decode value and time mode are then copied to channels
// 1..n-1. With no channel selected, nothing is stored.
void CDigitalChannelConfig::beforeSave()
{
    const int v = channelValue();
    const int n = channelCount();
    if (v < 0)
        return;
    if (v != n) {
        storeChannel(v);
        return;
    }
    storeChannel(0);
    for (int i = 1; i < n; ++i) {
        m_record->channels[i] = m_record->channels[0];
        m_record->channelDecode[i] = m_record->channelDecode[0];
        m_record->timeMode[i] = m_record->timeMode[0];
    }
}

namespace {

// Registers the page. Its binding predicate rejects IPC devices. The reply predicate also needs
// digital channels when unbound, or a bound channel at or above the analog count.
const CPageRegistry::Registration kDigitalChannelConfigPage(CPageRegistry::describe<CDigitalChannelConfig>(
    220, {
             {.function = DevFn::DigitalChannel,
              .group = DevFn::ToolGroup,
              .order = 200,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"),
              .icon = "/buttons/DigitalChannel.png",
              .image = "DigitalChannel",
              .atBinding = [](const CPanelFacts &f) { return !f.ipc; },
              .atReply =
                  [](const CPanelFacts &f) {
                      return !f.ipc && ((!f.bound && f.digital > 0) || (f.bound && f.channel >= f.analog));
                  }},
         }));

} // namespace
