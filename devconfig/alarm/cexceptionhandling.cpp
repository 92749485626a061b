/*
 * Edits the device's exception events (missing storage, low storage space, storage failure, IP
 * conflict, network abort) one at a time, chosen in a combo box, against one exception record.
 * afterFill lists only the events whose feature byte is set and selects the first. onEventSelected
 * loads the chosen event's enable flag, its linkage boxes and any row of its own. beforeSave
 * writes the widgets back into the block of the event selected at save time. Switching events
 * reloads the widgets from the record.
 */
#include "devconfig/alarm/cexceptionhandling.h"

#include "devconfig/framework/cpageregistry.h"
#include "ui_cexceptionhandling.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devconfiglog.h"
#include "widgets/cnumberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// The events in list order, with the feature byte that lists each.
struct EventRow
{
    CExceptionHandling::Event event;
    // Index into m_record->featureFlags; a non-zero byte puts the event in the list.
    int featureByte;
    const char *text;
};
const EventRow kEvents[] = {
    {CExceptionHandling::StorageNotExist, 9,
     QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Device Not Exist")},
    {CExceptionHandling::StorageLowSpace, 8,
     QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Space Lack Alarm")},
    {CExceptionHandling::StorageFailure, 7, QT_TRANSLATE_NOOP("CExceptionHandling", "Storage Failure")},
    {CExceptionHandling::IpConflict, 5, QT_TRANSLATE_NOOP("CExceptionHandling", "IP Conflict")},
    {CExceptionHandling::NetworkAbort, 6, QT_TRANSLATE_NOOP("CExceptionHandling", "Network Abort")},
};

// Cap on recordChannels entries; the device's analog channel count is clamped to it.
constexpr int kMaxChannels = 128;

void storeFlag(uint8_t &flag, bool on)
{
    // Writes only when the truth value differs, so a stored value such as 2 stays 2 while its box
    // is still checked.
    if ((flag != 0) != on)
        flag = on ? 1 : 0;
}

} // namespace

CExceptionHandling::CExceptionHandling(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CExceptionHandling>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CExceptionHandling"));
    initRecord(ConfigException, &m_record);
    ui->setupUi(this);
    ui->checkBoxWriteLog->hide();
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // The lower-limit field takes 0 to 99, shown next to a percent label.
    CNumberField::declare(ui->lineEditLowerLimit, 0, 99);
    connect(ui->comboBoxExceptionHandlingEvent, &QComboBox::currentIndexChanged, this,
            &CExceptionHandling::onEventSelected);
    connect(ui->comboBoxRecordChannel, &QComboBox::currentIndexChanged, this,
            &CExceptionHandling::onSelectRecordChannel);
    connect(ui->checkBoxEnableRecord, &QCheckBox::stateChanged, this,
            &CExceptionHandling::onEnableChannelRecord);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableFunction);
}

CExceptionHandling::~CExceptionHandling() = default;

CExceptionHandling::EventBlock CExceptionHandling::block(int event) const
{
    PYX_ExceptionInfo *r = m_record;
    switch (event) {
    case StorageNotExist: return {&r->storageNotExist.enable, &r->storageNotExist.link};
    case StorageLowSpace: return {&r->storageLowSpace.enable, &r->storageLowSpace.link};
    case StorageFailure: return {&r->storageFailure.enable, &r->storageFailure.link};
    case IpConflict: return {&r->ipConflict.enable, &r->ipConflict.link};
    // Any other value, NetworkAbort included, maps to the network abort block.
    default: return {&r->networkAbort.enable, &r->networkAbort.link};
    }
}

bool CExceptionHandling::recordRowOffered() const
{
    // The per-channel record row needs feature bytes 10 and 11 both set.
    return m_record->featureFlags[10] != 0 && m_record->featureFlags[11] != 0;
}

QString CExceptionHandling::channelText(int index, bool linked) const
{
    const QString number = QString::number(index + 1);
    //: %1 is the channel's number; the recording of the channel is linked.
    return linked ? tr("Channel%1 Enable").arg(number) : tr("Channel%1").arg(number);
}

void CExceptionHandling::afterFill(bool ok)
{
    qCDebug(lcDevConfig, "Update ExceptionHandling");
    ui->checkBoxScreenTip->setVisible(m_record->featureFlags[11] == 0);
    {
        // Blocking stops each added item from firing onEventSelected; it is called once,
        // explicitly, below.
        const QSignalBlocker block(ui->comboBoxExceptionHandlingEvent);
        ui->comboBoxExceptionHandlingEvent->clear();
        for (const EventRow &e : kEvents) {
            if (m_record->featureFlags[e.featureByte])
                ui->comboBoxExceptionHandlingEvent->addItem(tr(e.text), int(e.event));
        }
        ui->comboBoxExceptionHandlingEvent->setCurrentIndex(
            ui->comboBoxExceptionHandlingEvent->count() > 0 ? 0 : -1);
    }
    // Called even with an empty list (index -1), so the linkage boxes still follow the feature
    // bytes.
    onEventSelected(ui->comboBoxExceptionHandlingEvent->currentIndex());
    if (!ok)
        setControlsEnabled(false); // a failed read leaves only Cancel usable
}

void CExceptionHandling::onEventSelected(int index)
{
    const uint8_t *f = m_record->featureFlags;
    // Visibility is reset on every selection because the branches below hide some boxes for
    // particular events.
    ui->labelRecord->setVisible(f[3] != 0);
    ui->checkBoxBusser->setVisible(f[2] != 0);
    ui->checkBoxPMS->setVisible(f[0] != 0);
    ui->checkBoxSendEmail->setVisible(f[1] != 0);
    ui->checkBoxWriteLog->hide();
    if (index < 0)
        return;
    const int event = ui->comboBoxExceptionHandlingEvent->itemData(index).toInt();
    const EventBlock b = block(event);
    ui->checkBoxEnable->setChecked(*b.enable != 0);
    ui->checkBoxBusser->setChecked(b.link->buzzer != 0);
    ui->checkBoxScreenTip->setChecked(b.link->showMessage != 0);
    ui->checkBoxSendEmail->setChecked(b.link->sendEmail != 0);
    ui->checkBoxWriteLog->setChecked(b.link->writeLog != 0);
    ui->checkBoxPMS->setChecked(b.link->phoneReport != 0);

    const QList<QWidget *> recordRow = {ui->labelRecord, ui->comboBoxRecordChannel, ui->checkBoxEnableRecord};
    const QList<QWidget *> limitRow = {ui->labelLowerLimit, ui->lineEditLowerLimit, ui->labelPercent};
    auto show = [](const QList<QWidget *> &widgets, bool shown) {
        for (QWidget *w : widgets)
            w->setVisible(shown);
    };
    // Only the low-space event shows its limit row; the auto-reboot box also needs the device's
    // AutoReboot ability.
    show(limitRow, event == StorageLowSpace);
    ui->checkBoxAutoReboot->setVisible(event == StorageFailure
                                       && boundDevice().hasAbility(Ability::AutoReboot));
    if (event == StorageLowSpace)
        showNumber(ui->lineEditLowerLimit, m_record->storageLowSpace.lowerLimit);
    if (event == StorageFailure)
        ui->checkBoxAutoReboot->setChecked(m_record->storageFailure.autoReboot != 0);
    // These two events hide the email and phone boxes whatever their feature bytes say; the boxes
    // still hold the record's values, so beforeSave writes them back unchanged.
    if (event == IpConflict || event == NetworkAbort) {
        ui->checkBoxSendEmail->hide();
        ui->checkBoxPMS->hide();
    }
    if (event == NetworkAbort && recordRowOffered()) {
        show(recordRow, true);
        const QSignalBlocker block(ui->comboBoxRecordChannel);
        ui->comboBoxRecordChannel->clear();
        const uint8_t *set = m_record->networkAbort.link.recordChannels;
        // One item per analog channel, at most 128, with the link flag as item data; for example,
        // 4 channels with only channel 2 linked give Channel1, Channel2 Enable, Channel3,
        // Channel4.
        for (int i = 0; i < std::clamp(boundDevice().analogChannels(), 0, kMaxChannels); ++i)
            ui->comboBoxRecordChannel->addItem(channelText(i, set[i] != 0), set[i] != 0);
        ui->comboBoxRecordChannel->setCurrentIndex(ui->comboBoxRecordChannel->count() > 0 ? 0 : -1);
        // With signals blocked during the refill, this explicit call brings the record check box
        // in line with the first item.
        onSelectRecordChannel(ui->comboBoxRecordChannel->currentIndex());
    } else {
        show(recordRow, false);
        // Emptied, so that nothing of another event's list is saved into this one.
        ui->comboBoxRecordChannel->clear();
    }
}

void CExceptionHandling::onSelectRecordChannel(int index)
{
    if (index < 0)
        return;
    // Each item's bool data holds that channel's link; the check box only shows it.
    ui->checkBoxEnableRecord->setChecked(ui->comboBoxRecordChannel->itemData(index).toBool());
}

void CExceptionHandling::onEnableChannelRecord(int state)
{
    const int index = ui->comboBoxRecordChannel->currentIndex();
    if (index < 0)
        return;
    const bool linked = state == Qt::Checked;
    // Text and data change together, so the label marks a linked channel and beforeSave reads the
    // same flag.
    ui->comboBoxRecordChannel->setItemText(index, channelText(index, linked));
    ui->comboBoxRecordChannel->setItemData(index, linked);
}

void CExceptionHandling::onEnableFunction(int state)
{
    const bool on = state == Qt::Checked;
    const QList<QWidget *> kept = {ui->checkBoxEnable, ui->comboBoxExceptionHandlingEvent,
                                   ui->labelEventTag,  ui->toolButtonApply,
                                   ui->toolButtonOK,   ui->toolButtonCancel};
    // Only direct child widgets are switched; the overlay and the kept controls stay usable, so
    // events can still be changed and the page saved.
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != overlay() && !kept.contains(w))
            w->setEnabled(on);
    }
}

void CExceptionHandling::beforeSave()
{
    // With no event listed (index -1) the record stays as read.
    const int index = ui->comboBoxExceptionHandlingEvent->currentIndex();
    if (index < 0)
        return;
    const int event = ui->comboBoxExceptionHandlingEvent->itemData(index).toInt();
    const EventBlock b = block(event);
    storeFlag(*b.enable, ui->checkBoxEnable->isChecked());
    storeFlag(b.link->buzzer, ui->checkBoxBusser->isChecked());
    storeFlag(b.link->showMessage, ui->checkBoxScreenTip->isChecked());
    storeFlag(b.link->sendEmail, ui->checkBoxSendEmail->isChecked());
    storeFlag(b.link->writeLog, ui->checkBoxWriteLog->isChecked());
    storeFlag(b.link->phoneReport, ui->checkBoxPMS->isChecked());
    // The limit is stored only for the low-space event, when the field parses and has been
    // changed; otherwise the device's value stays.
    if (const auto limit = CNumberField::value(ui->lineEditLowerLimit);
        event == StorageLowSpace && limit && !numberUntouched(ui->lineEditLowerLimit))
        m_record->storageLowSpace.lowerLimit = *limit;
    if (event == StorageFailure)
        storeFlag(m_record->storageFailure.autoReboot, ui->checkBoxAutoReboot->isChecked());
    // While the record row is hidden its channels go back as the device sent them.
    if (event == NetworkAbort && recordRowOffered()) {
        uint8_t *set = m_record->networkAbort.link.recordChannels;
        const int count = std::clamp(boundDevice().analogChannels(), 0, kMaxChannels);
        bool changed = false;
        // Compares every item with the record first; when nothing differs the array, including
        // bytes past the listed channels, is left as it is.
        for (int i = 0; i < count && i < ui->comboBoxRecordChannel->count(); ++i)
            changed = changed || ui->comboBoxRecordChannel->itemData(i).toBool() != (set[i] != 0);
        if (changed) {
            // On a change the whole 128-byte array is cleared, so channels past the combo box's
            // items go out as 0.
            std::memset(set, 0, kMaxChannels);
            for (int i = 0; i < count && i < ui->comboBoxRecordChannel->count(); ++i)
                set[i] = ui->comboBoxRecordChannel->itemData(i).toBool() ? 1 : 0;
        }
    }
}

namespace {

// Offered for any device-wide binding; no atReply test is given.
const CPageRegistry::Registration kExceptionHandlingPage(CPageRegistry::describe<CExceptionHandling>(
    90, {
            {.function = DevFn::Abnormality,
             .group = DevFn::AlarmGroup,
             .order = 110,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Abnormality"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Exception Handling"),
             .icon = "/buttons/ExceptionHandling.png",
             .image = "ExceptionHandling",
             .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
             .atReply = nullptr},
        }));

} // namespace
