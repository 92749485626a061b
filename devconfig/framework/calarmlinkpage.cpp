/*
 * Shared base of alarm pages that edit a PYX_AlarmLinkInfo block: linked output, record, snapshot
 * and tour channels, PTZ actions, on/off flags, delays and the week schedule. setupLinkControls
 * finds the form's widgets by object name and wires them; fillDetection and loadLink fill them
 * from linkBlock(); beforeSave runs the subclass's storeOwnFields, then storeLink, whose error
 * text validate returns. Per-channel state lives in the list items' data, a bool per channel and a
 * packed type and number per PTZ entry, so the check boxes and edits only ever change the current
 * item.
 */
#include "devconfig/framework/calarmlinkpage.h"

#include "devconfig/framework/calarmperiod.h"
#include "widgets/cnumberfield.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace {

// Indexed by PTZ action type 0 to 3; ptzText shows any other type as the first entry.
const char *const kActions[] = {
    QT_TRANSLATE_NOOP("CAlarmLinkPage", "None"), QT_TRANSLATE_NOOP("CAlarmLinkPage", "Preset"),
    QT_TRANSLATE_NOOP("CAlarmLinkPage", "Cruise"), QT_TRANSLATE_NOOP("CAlarmLinkPage", "Pattern")};

// Which LinkRows field or option decides whether a flag row is shown.
enum class Shown
{
    Always,
    ShowMessage,
    WriteLog,
    PhoneReport,
    Ftp,
    AlarmSound,
    Never,
};

// The OFF/ON lists and the flag byte each one edits.
struct FlagRow
{
    const char *list;
    const char *label;
    // The byte of the link block that this OFF/ON list edits: index 0 stores 0, index 1 stores 1.
    uint8_t PYX_AlarmLinkInfo::*flag;
    Shown shown;
    // Rows with false here are never written back by storeLink.
    bool stored;
};

// A list missing from the form is skipped both when loading and when storing.
const FlagRow kFlags[] = {
    {"comboBoxShowMessage", "labelShowMessage", &PYX_AlarmLinkInfo::showMessage, Shown::ShowMessage, true},
    {"comboBoxSendEmail", "labelSendEmail", &PYX_AlarmLinkInfo::sendEmail, Shown::Always, true},
    {"comboBoxWriteLog", "labelWriteLog", &PYX_AlarmLinkInfo::writeLog, Shown::WriteLog, true},
    {"comboBoxPhoneReport", "labelPMS", &PYX_AlarmLinkInfo::phoneReport, Shown::PhoneReport, true},
    {"comboBoxFTP", "labelFTP", &PYX_AlarmLinkInfo::ftp, Shown::Ftp, true},
    {"comboBoxBuzzer", "labelBuzzer", &PYX_AlarmLinkInfo::buzzer, Shown::Always, true},
    {"comboBoxAlarmSound", "labelAlarmSound", &PYX_AlarmLinkInfo::alarmSound, Shown::AlarmSound, true},
    {"comboBoxMobileMsg", "labelMobileMsg", &PYX_AlarmLinkInfo::mobileMsg, Shown::Never, false},
    {"comboBoxMultiMedia", "labelMultiMedia", &PYX_AlarmLinkInfo::multiMedia, Shown::Never, false},
};

// The widgets of each channel-set row: list, check box, then the row's other widgets.
struct SetNames
{
    const char *list;
    const char *check;
    const char *others[4];
};
// Index r here, in setOf and in kSetFields names the same row: 0 alarm output, 1 record, 2
// snapshot, 3 tour.
const SetNames kSetNames[] = {
    {"comboBoxAlarmOutChannel",
     "checkBoxEnableAlarmOut",
     {"labelAlarmOut", "labelDelayAlarmOut", "lineEditAlarmOutDelay", nullptr}},
    {"comboBoxRecordChannel",
     "checkBoxEnableRecord",
     {"labelRecord", "labelDelayRecord", "lineEditRecordDelay", nullptr}},
    {"comboBoxSnapshotChannel", "checkBoxEnableSnapshot", {"labelSnapshot", nullptr, nullptr, nullptr}},
    {"comboBoxTourChannel", "checkBoxEnableTour", {"labelTour", nullptr, nullptr, nullptr}},
};
// The "Seconds" labels are named differently on some forms.
const char *const kAlarmOutSeconds[] = {"labelSecondsAlarmOut", "labelSecondAlarmOut"};
const char *const kRecordSeconds[] = {"labelSecondsRecord", "labelSecondRecord"};

// Each row's enable byte, written from storeSet's result when that row's set changed.
uint8_t PYX_AlarmLinkInfo::*const kSetFields[] = {
    &PYX_AlarmLinkInfo::alarmOutEnable, &PYX_AlarmLinkInfo::recordEnable, &PYX_AlarmLinkInfo::snapshotEnable,
    &PYX_AlarmLinkInfo::tourEnable};

// Any row past 2 yields the tour set.
uint8_t *setOf(PYX_AlarmLinkInfo *b, int row)
{
    switch (row) {
    case 0: return b->alarmOutChannels;
    case 1: return b->recordChannels;
    case 2: return b->snapshotChannels;
    default: return b->tourChannels;
    }
}

// Delay limits in seconds, shared by the field declarations and the checks in storeLink.
constexpr int kMinDelay = 10;
constexpr int kMaxAlarmOutDelay = 3000;
constexpr int kMaxRecordDelay = 300;

// A delay's text as a number; a text that is none counts as 0 (refused as too short).
qint64 delayValue(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Type in the upper 16 bits, the low 16 bits of the number below; type 1 with number 5 gives
// 0x10005, and number 0x12345 keeps only 0x2345.
int packed(int type, int number)
{
    return static_cast<int>((static_cast<quint32>(type) << 16) | (static_cast<quint32>(number) & 0xffffu));
}

} // namespace

CAlarmLinkPage::CAlarmLinkPage(QWidget *parent)
    : CConfigPageBase(parent)
{
}

CAlarmLinkPage::~CAlarmLinkPage() = default;

// The channel count is the sum of both header counts in 64 bits, so large counts cannot overflow;
// showMessage and alarmSound are left for the page to set.
CAlarmLinkPage::LinkRows CAlarmLinkPage::detectRows(const PYX_DetectHeader &h)
{
    LinkRows rows;
    rows.record = h.recordSupported != 0;
    rows.snapshot = h.snapshotSupported != 0;
    rows.ptz = h.ptzSupported != 0;
    rows.writeLog = h.writeLogSupported != 0;
    rows.phoneReport = h.phoneReportSupported != 0;
    rows.ftp = h.ftpSupported != 0;
    rows.channels = qint64(h.channelCountA) + qint64(h.channelCountB);
    rows.alarmOuts = h.alarmOutCount;
    return rows;
}

QComboBox *CAlarmLinkPage::box(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

// Writes only when on/off differs, so an already-on byte such as 2 is kept as the device sent it.
void CAlarmLinkPage::storeFlag(uint8_t &flag, bool on)
{
    if ((flag != 0) != on)
        flag = on ? 1 : 0;
}

// Six entries, indexes 0 to 5, in order from lowest to highest.
void CAlarmLinkPage::fillSensitivity(QComboBox *list) const
{
    static const char *const levels[] = {
        QT_TRANSLATE_NOOP("CAlarmLinkPage", "Lowest"),    QT_TRANSLATE_NOOP("CAlarmLinkPage", "Lower"),
        QT_TRANSLATE_NOOP("CAlarmLinkPage", "Middle"),    QT_TRANSLATE_NOOP("CAlarmLinkPage", "Higher"),
        QT_TRANSLATE_NOOP("CAlarmLinkPage", "Very High"), QT_TRANSLATE_NOOP("CAlarmLinkPage", "Highest")};
    list->clear();
    for (const char *level : levels)
        list->addItem(pageText(level));
}

// A text missing from the page's catalogue comes back unchanged, which is how the fallback to the
// shared catalogue is detected.
QString CAlarmLinkPage::pageText(const char *text) const
{
    // The page's own catalogue first (its form holds some of these texts), then the
    // texts marked here for every page.
    const QString own = QCoreApplication::translate(metaObject()->className(), text);
    return own != QLatin1String(text) ? own : QCoreApplication::translate("CAlarmLinkPage", text);
}

// Must run once, after setupUi, because every control is looked up by object name; the set lists,
// their check boxes, the PTZ controls and both delay edits are used unchecked, so the form must
// contain them. The interval edit is only looked up when options.interval is set.
void CAlarmLinkPage::setupLinkControls(QAbstractButton *periodButton, const LinkOptions &options)
{
    m_options = options;
    _alarmPeriod = new CAlarmPeriod(this);
    for (int r = 0; r < RowCount; ++r) {
        m_sets[r].list = box(kSetNames[r].list);
        m_sets[r].check = findChild<QCheckBox *>(QLatin1String(kSetNames[r].check));
    }
    m_ptzChannels = box("comboBoxPTZActivitionChannel");
    m_ptzAction = box("comboBoxPTZActionOpr");
    m_ptzNumber = findChild<QLineEdit *>(QStringLiteral("lineEditPTZActivitionParam"));
    m_interval = options.interval ? findChild<QLineEdit *>(QStringLiteral("lineEditInterval")) : nullptr;
    m_alarmOutDelay = findChild<QLineEdit *>(QStringLiteral("lineEditAlarmOutDelay"));
    m_recordDelay = findChild<QLineEdit *>(QStringLiteral("lineEditRecordDelay"));

    // Each flag list gets exactly two items so its index equals the byte stored.
    for (const FlagRow &f : kFlags) {
        if (QComboBox *list = box(f.list)) {
            list->clear();
            list->addItem(pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "OFF")));
            list->addItem(pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "ON")));
        }
    }
    if (m_interval)
        CNumberField::declare(m_interval, 0, 600);
    // The delays' own messages refuse a value outside these ranges first.
    CNumberField::declare(m_recordDelay, kMinDelay, kMaxRecordDelay);
    CNumberField::declare(m_alarmOutDelay, kMinDelay, kMaxAlarmOutDelay);
    // The PTZ number only edits the list item; a device's wider number is kept unless typed over.
    m_ptzNumber->setValidator(new QIntValidator(0, 255, this));

    connect(m_sets[RowAlarmOut].list, &QComboBox::currentIndexChanged, this,
            &CAlarmLinkPage::onAlarmOutChannelSelected);
    connect(m_sets[RowRecord].list, &QComboBox::currentIndexChanged, this,
            &CAlarmLinkPage::onRecordChannelSelected);
    connect(m_sets[RowSnapshot].list, &QComboBox::currentIndexChanged, this,
            &CAlarmLinkPage::onSnapshotChannelSelected);
    connect(m_sets[RowTour].list, &QComboBox::currentIndexChanged, this,
            &CAlarmLinkPage::onTourChannelSelected);
    connect(m_sets[RowAlarmOut].check, &QCheckBox::stateChanged, this,
            &CAlarmLinkPage::onAlarmOutEnableStatusChanged);
    connect(m_sets[RowRecord].check, &QCheckBox::stateChanged, this,
            &CAlarmLinkPage::onRecordEnableStatusChanged);
    connect(m_sets[RowSnapshot].check, &QCheckBox::stateChanged, this,
            &CAlarmLinkPage::onSnapshotEnableStatusChanged);
    connect(m_sets[RowTour].check, &QCheckBox::stateChanged, this,
            &CAlarmLinkPage::onTourEnableStatusChanged);
    connect(m_ptzAction, &QComboBox::currentIndexChanged, this, &CAlarmLinkPage::onPTZActiveOprSelected);
    connect(m_ptzChannels, &QComboBox::currentIndexChanged, this,
            &CAlarmLinkPage::onPTZActivitionChannelSelected);
    connect(m_ptzNumber, &QLineEdit::textEdited, this, &CAlarmLinkPage::onPTZActivitionParamEdit);
    connect(periodButton, &QAbstractButton::clicked, this, &CAlarmLinkPage::onBtnPeriodSetting);
    connect(_alarmPeriod, &CAlarmPeriod::getAlarmPeriod, this, &CAlarmLinkPage::onGetAlarmPeriod);
}

// Example: index 0 linked gives "Channel1 Enable", unlinked just "Channel1".
QString CAlarmLinkPage::channelText(int index, bool linked) const
{
    QString text =
        QStringLiteral("%1%2").arg(pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "Channel"))).arg(index + 1);
    if (linked)
        text += QLatin1Char(' ') + pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "Enable"));
    return text;
}

// Example: channel 0, type 1, number "5" with the number gives "Channel1-Preset-5"; type 0 without
// it gives "Channel1-None".
QString CAlarmLinkPage::ptzText(int channel, int type, const QString &number, bool withNumber) const
{
    const QString action =
        QCoreApplication::translate("CAlarmLinkPage", kActions[type >= 1 && type <= 3 ? type : 0]);
    if (withNumber)
        return QStringLiteral("%1%2-%3-%4")
            .arg(pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "Channel")))
            .arg(channel + 1)
            .arg(action, number);
    return QStringLiteral("%1%2-%3")
        .arg(pageText(QT_TRANSLATE_NOOP("CAlarmLinkPage", "Channel")))
        .arg(channel + 1)
        .arg(action);
}

// Null entries are skipped, so labels missing from a form are allowed.
void CAlarmLinkPage::showRow(const QList<QWidget *> &widgets, bool shown)
{
    for (QWidget *w : widgets) {
        if (w)
            w->setVisible(shown);
    }
}

// Each item's data is whether that channel is linked; count is clamped to 0..MaxChannels. The
// first item is selected and the check box synced explicitly, since selecting an already-current
// item emits nothing.
void CAlarmLinkPage::fillSet(RowKind row, const uint8_t *set, qint64 count)
{
    QComboBox *list = m_sets[row].list;
    list->clear();
    for (int i = 0; i < std::clamp<qint64>(count, 0, MaxChannels); ++i) {
        const bool linked = set[i] != 0;
        list->addItem(channelText(i, linked), linked);
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    selected(row, list->currentIndex());
}

// Shows the alarm-output row only when alarm outputs exist, the tour row only with more than one
// channel, the record, snapshot and PTZ rows as the header allows. Without a block the lists are
// emptied and the delays, flags and schedule are left as they were.
void CAlarmLinkPage::loadLink(const LinkRows &rows)
{
    m_rows = rows;
    PYX_AlarmLinkInfo *b = linkBlock();
    const qint64 n = std::clamp<qint64>(rows.channels, 0, MaxChannels);
    const qint64 a = std::clamp<qint64>(rows.alarmOuts, 0, MaxChannels);
    m_rowShown[RowAlarmOut] = a > 0;
    m_rowShown[RowRecord] = rows.record;
    m_rowShown[RowSnapshot] = rows.snapshot;
    m_rowShown[RowTour] = n > 1;
    m_ptzShown = rows.ptz;
    for (int r = 0; r < RowCount; ++r) {
        QList<QWidget *> widgets = {m_sets[r].list, m_sets[r].check};
        for (const char *name : kSetNames[r].others) {
            if (name)
                widgets << findChild<QWidget *>(QLatin1String(name));
        }
        if (r == RowAlarmOut || r == RowRecord) {
            for (const char *name : r == RowAlarmOut ? kAlarmOutSeconds : kRecordSeconds)
                widgets << findChild<QWidget *>(QLatin1String(name));
        }
        showRow(widgets, m_rowShown[r]);
    }
    showRow({m_ptzChannels, m_ptzAction, m_ptzNumber, findChild<QWidget *>(QStringLiteral("labelPTZLink"))},
            m_ptzShown);
    if (!b) {
        for (const SetRow &s : m_sets)
            s.list->clear();
        m_ptzChannels->clear();
        return;
    }

    // Only pages that asked for the interval have the edit.
    if (m_interval)
        showNumber(m_interval, b->interval);
    fillSet(RowAlarmOut, b->alarmOutChannels, a);
    showNumber(m_alarmOutDelay, b->alarmOutDelay);
    fillSet(RowRecord, b->recordChannels, n);
    showNumber(m_recordDelay, b->recordDelay);
    fillSet(RowSnapshot, b->snapshotChannels, n);
    fillSet(RowTour, b->tourChannels, n);

    {
        const QSignalBlocker block(m_ptzAction);
        m_ptzAction->clear();
        for (const char *action : kActions)
            m_ptzAction->addItem(QCoreApplication::translate("CAlarmLinkPage", action));
        m_ptzAction->setCurrentIndex(-1);
    }
    // Hidden until an action other than None is selected for the current entry.
    m_ptzNumber->hide();
    {
        const QSignalBlocker block(m_ptzChannels);
        m_ptzChannels->clear();
        // One PTZ entry per channel, up to MaxPtzEntries.
        for (int i = 0; i < std::min<qint64>(n, MaxPtzEntries); ++i) {
            const PYX_PtzLink &p = b->ptzLinks[i];
            // Only the low 16 bits are shown and packed; storeLink relies on the same mask to
            // recognise an unchanged entry.
            const int number = static_cast<int>(static_cast<quint32>(p.number) & 0xffffu);
            m_ptzChannels->addItem(ptzText(i, p.type, QString::number(number), p.type != 0),
                                   packed(p.type, p.number));
        }
        m_ptzChannels->setCurrentIndex(m_ptzChannels->count() > 0 ? 0 : -1);
    }
    onPTZActivitionChannelSelected(m_ptzChannels->currentIndex());

    for (const FlagRow &f : kFlags) {
        QComboBox *list = box(f.list);
        if (!list)
            continue;
        bool shown = true;
        switch (f.shown) {
        case Shown::Always: break;
        case Shown::ShowMessage: shown = rows.showMessage; break;
        case Shown::WriteLog: shown = rows.writeLog; break;
        case Shown::PhoneReport: shown = rows.phoneReport; break;
        case Shown::Ftp: shown = rows.ftp; break;
        case Shown::AlarmSound: shown = m_options.alarmSound && rows.alarmSound; break;
        case Shown::Never: shown = false; break;
        }
        showRow({list, findChild<QWidget *>(QLatin1String(f.label))}, shown);
        // A byte other than 0 or 1 matches no item, leaving no selection, so storeLink leaves that
        // byte as it came.
        list->setCurrentIndex(b->*f.flag);
    }
    // The period dialog starts from the block's schedule.
    _alarmPeriod->setTimePreiod(&b->schedule, 1);
}

// Enables or disables all children by the read result, applies the enable state through the
// subclass slot, then checks the box and loads the link block. The last step disables everything
// again after a failed read, undoing whatever the enable slot or loading switched on.
void CAlarmLinkPage::fillDetection(bool ok, uint8_t enable, QAbstractButton *enableBox, const LinkRows &rows)
{
    setChildrenEnabled(ok);
    onEnableCheckStatusChanged(enable ? Qt::Checked : Qt::Unchecked);
    enableBox->setChecked(enable != 0);
    loadLink(rows);
    if (!ok)
        setChildrenEnabled(false);
}

// Returns -1 when every listed channel matches the block, so the set and its enable byte stay as
// sent; otherwise the whole set is rewritten from the list and the result of fillChannelMask, 1 or
// 0, is returned.
int CAlarmLinkPage::storeSet(RowKind row, uint8_t *set)
{
    QComboBox *list = m_sets[row].list;
    const int count = std::min(list->count(), MaxChannels);
    bool changed = false;
    for (int i = 0; i < count; ++i)
        changed = changed || list->itemData(i).toBool() != (set[i] != 0);
    if (!changed)
        return -1;
    // A changed set is written whole: channels past the list are not linked.
    return fillChannelMask(reinterpret_cast<char *>(set), list) ? 1 : 0;
}

// Writes the form into the link block and returns an error text, or an empty string. It stops at
// the first out-of-range delay, so fields stored before it stay written and later ones keep their
// old values; no block means nothing to store.
QString CAlarmLinkPage::storeLink()
{
    PYX_AlarmLinkInfo *b = linkBlock();
    if (!b)
        return QString();
    // A number left as the device sent it goes back as it came, whatever its range.
    if (m_interval && !numberUntouched(m_interval)) {
        if (const auto interval = CNumberField::value(m_interval))
            b->interval = *interval;
    }

    // Hidden rows keep the device's set and enable byte.
    auto storeRow = [this, b](RowKind row) {
        if (!m_rowShown[row])
            return;
        const int any = storeSet(row, setOf(b, row));
        if (any >= 0)
            b->*kSetFields[row] = static_cast<uint8_t>(any);
    };

    storeRow(RowAlarmOut);
    // An edited delay of a hidden alarm-output row is still checked, except where the page
    // keeps that row as the device sent it; an unedited delay goes back as it came.
    if ((m_rowShown[RowAlarmOut] || !m_options.hiddenAlarmOutKept) && !numberUntouched(m_alarmOutDelay)) {
        // Example: text "5" or "abc" counts as 5 or 0, below 10, and returns the low-delay
        // message; "3001" returns the high one.
        const qint64 delay = delayValue(m_alarmOutDelay);
        if (delay < kMinDelay)
            return pageText(m_options.lowDelayText ? m_options.lowDelayText
                                                   : "The time of alarmout delay must be more than the 10!");
        if (delay > kMaxAlarmOutDelay)
            return pageText(m_options.highDelayText
                                ? m_options.highDelayText
                                : "The time of alarmout delay must be less than the 3000!");
        b->alarmOutDelay = static_cast<int>(delay);
    }
    storeRow(RowRecord);
    if (m_rowShown[RowRecord] && !numberUntouched(m_recordDelay)) {
        const qint64 delay = delayValue(m_recordDelay);
        if (delay < kMinDelay)
            return pageText("The time of record delay must be more than the 10!");
        if (delay > kMaxRecordDelay)
            return pageText("The time of record delay must be less than the 300!");
        b->recordDelay = static_cast<int>(delay);
    }
    storeRow(RowSnapshot);
    storeRow(RowTour);
    if (m_ptzShown) {
        // Only entries present in the list are compared; a changed entry gets its type and number
        // split back out of the item data.
        for (int i = 0; i < std::min(m_ptzChannels->count(), MaxPtzEntries); ++i) {
            PYX_PtzLink &p = b->ptzLinks[i];
            const int value = m_ptzChannels->itemData(i).toInt();
            if (value == packed(p.type, p.number))
                continue; // unchanged: the device's number keeps its upper bits
            p.type = value >> 16;
            p.number = value & 0xffff;
        }
    }
    // Set whenever storing reaches this point, whether or not any entry changed.
    b->ptzEnable = 1;
    for (const FlagRow &f : kFlags) {
        QComboBox *list = box(f.list);
        // Hidden lists and lists with no selection keep the block's byte.
        if (!f.stored || !list || list->isHidden() || list->currentIndex() < 0)
            continue;
        // A page that did not ask for the alarm-sound row never writes that byte.
        if (f.shown == Shown::AlarmSound && !m_options.alarmSound)
            continue;
        b->*f.flag = list->currentIndex() != 0 ? 1 : 0;
    }
    return QString();
}

void CAlarmLinkPage::beforeSave()
{
    // The subclass's fields go first; the link error is kept so validate can report it.
    storeOwnFields();
    m_problem = storeLink();
}

QString CAlarmLinkPage::validate()
{
    return m_problem;
}

void CAlarmLinkPage::setChildrenEnabled(bool enabled, const QList<QWidget *> &except)
{
    // Only direct children are switched; the overlay and the listed exceptions keep their state.
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w == overlay() || except.contains(w))
            continue;
        w->setEnabled(enabled);
    }
}

void CAlarmLinkPage::selected(RowKind row, int index)
{
    QComboBox *list = m_sets[row].list;
    // A missing selection counts as unlinked. setChecked emits stateChanged when the state flips,
    // which runs enableChanged and rewrites the item with the value it already holds.
    const bool linked = index >= 0 && list->itemData(index).toBool();
    m_sets[row].check->setChecked(linked);
}

// Stores the check box state into the current item; with no item selected the change is dropped.
void CAlarmLinkPage::enableChanged(RowKind row, int state)
{
    QComboBox *list = m_sets[row].list;
    const int index = list->currentIndex();
    if (index < 0)
        return;
    const bool linked = state == Qt::Checked;
    // Example: checking item 2 relabels it "Channel3 Enable" and stores true in its data.
    list->setItemText(index, channelText(index, linked));
    list->setItemData(index, linked);
}

void CAlarmLinkPage::onRecordChannelSelected(int index)
{
    selected(RowRecord, index);
}

void CAlarmLinkPage::onAlarmOutChannelSelected(int index)
{
    selected(RowAlarmOut, index);
}

void CAlarmLinkPage::onSnapshotChannelSelected(int index)
{
    selected(RowSnapshot, index);
}

void CAlarmLinkPage::onTourChannelSelected(int index)
{
    selected(RowTour, index);
}

void CAlarmLinkPage::onRecordEnableStatusChanged(int state)
{
    enableChanged(RowRecord, state);
}

void CAlarmLinkPage::onAlarmOutEnableStatusChanged(int state)
{
    enableChanged(RowAlarmOut, state);
}

void CAlarmLinkPage::onSnapshotEnableStatusChanged(int state)
{
    enableChanged(RowSnapshot, state);
}

void CAlarmLinkPage::onTourEnableStatusChanged(int state)
{
    enableChanged(RowTour, state);
}

void CAlarmLinkPage::onPTZActivitionChannelSelected(int index)
{
    // The current action index already equal to the type emits no change, so the action slot is
    // called directly; a type past the action list clears the action, which the action slot
    // ignores.
    if (index < 0)
        return;
    const quint32 value = static_cast<quint32>(m_ptzChannels->itemData(index).toInt());
    m_ptzNumber->setText(QString::number(value & 0xffffu));
    const int type = static_cast<int>(value >> 16);
    if (m_ptzAction->currentIndex() == type)
        onPTZActiveOprSelected(type);
    else
        m_ptzAction->setCurrentIndex(type < m_ptzAction->count() ? type : -1);
}

// Rewrites the current entry with the new type while keeping its 16-bit number; the number field
// shows only for non-None actions while the PTZ row is shown.
void CAlarmLinkPage::onPTZActiveOprSelected(int type)
{
    const int index = m_ptzChannels->currentIndex();
    if (type < 0 || index < 0)
        return;
    m_ptzNumber->setVisible(type != 0 && m_ptzShown);
    const int number = m_ptzChannels->itemData(index).toInt() & 0xffff;
    m_ptzNumber->setText(QString::number(number));
    m_ptzChannels->setItemText(index, ptzText(index, type, QString::number(number), type != 0));
    m_ptzChannels->setItemData(index, packed(type, number));
}

// Text that is not a number packs as 0, and the number keeps only its low 16 bits.
void CAlarmLinkPage::onPTZActivitionParamEdit(const QString &text)
{
    const int index = m_ptzChannels->currentIndex();
    const int type = m_ptzAction->currentIndex();
    if (index < 0 || type < 0)
        return;
    m_ptzChannels->setItemText(index, ptzText(index, type, text, true));
    m_ptzChannels->setItemData(index, packed(type, text.toInt()));
}

void CAlarmLinkPage::onBtnPeriodSetting()
{
    // The dialog is reloaded from the block each time before it opens.
    PYX_AlarmLinkInfo *b = linkBlock();
    if (!b)
        return;
    _alarmPeriod->setTimePreiod(&b->schedule, 1);
    _alarmPeriod->exec();
}

// Copies the dialog's week schedule into the block when the dialog reports it.
void CAlarmLinkPage::onGetAlarmPeriod()
{
    if (PYX_AlarmLinkInfo *b = linkBlock())
        std::memcpy(&b->schedule, &_alarmPeriod->_weekSchedule, sizeof(b->schedule));
}
