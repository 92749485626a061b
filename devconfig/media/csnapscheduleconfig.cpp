/*
 * Edits the timed-snapshot settings of the bound channel. There are three modes: an interval per
 * target, a list of times of day, or off. The constructor points m_record at the page's record,
 * groups the three mode radios under ids 0 to 2, and sets up a five-column table of time points.
 * On a reply for this page, onUpdateConfig fills the widgets from the channel's entry in m_record,
 * after the base class has handled the reply. Add and Delete edit the table and keep it sorted by
 * time and numbered from 1. beforeSave writes the widgets back into the same entry, and validate
 * refuses the save when the bound channel has no entry.
 */
#include "devconfig/media/csnapscheduleconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/pageform.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include "ui_csnapscheduleconfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>

namespace {

// Column indexes of the table model, in the order of the header labels set in the constructor.
enum Column
{
    ColumnNumber,
    ColumnTime,
    ColumnEmail,
    ColumnFtp,
    ColumnStorage,
};

// Zero-pads each part, so 7, 5, 9 gives "07:05:09". That is the "hh:mm:ss" form parsed back by
// on_btnAdd_clicked and beforeSave, and the form that makes text sorting follow time order.
QString timeText(int hour, int minute, int second)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

// Returned unowned; the model takes ownership once the item is appended to a row.
QStandardItem *centred(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CSnapScheduleConfig::CSnapScheduleConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CSnapScheduleConfig>())
{
    setObjectName(QStringLiteral("CSnapScheduleConfig"));
    initRecord(ConfigSnapSchedule, &m_record);

    ui->setupUi(this); // Add and Delete reach their slots by name

    // Button ids equal the record's mode values: 0 interval, 1 upload at listed times, 2 close.
    // onUpdateConfig selects by them and beforeSave stores them.
    m_modes = new QButtonGroup(this);
    m_modes->addButton(ui->radioButtonInterval, 0);
    m_modes->addButton(ui->radioButtonUploading, 1);
    m_modes->addButton(ui->radioButtonClose, 2);
    m_intervalChecks = {ui->checkBoxInEmail, ui->checkBoxInFtp, ui->checkBoxInStorage};
    m_intervals = {ui->lineEditEmail, ui->lineEditFtp, ui->lineEditStorage};
    m_upChecks = {ui->checkBoxUpEmail, ui->checkBoxUpFtp, ui->checkBoxUpStorage};
    // Each spin box follows its own check box; a state of 0 is unchecked and disables the value.
    for (int i = 0; i < 3; ++i) {
        QSpinBox *edit = m_intervals[i];
        edit->setMaximum(MaxInterval);
        connect(m_intervalChecks[i], &QCheckBox::stateChanged, edit,
                [edit](int state) { edit->setEnabled(state != 0); });
    }

    // Starts with no rows and five columns; onUpdateConfig and Add fill the rows.
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("TimePoint"), tr("Email"), tr("FTP"), tr("PicStor")});
    ui->tableView->setModel(m_model);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->horizontalHeader()->setSectionsClickable(false);
    ui->tableView->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    ui->tableView->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    adoptCommandButtons(this, ui->btnApply, ui->btnOK, ui->btnCancel);
    connect(m_modes, &QButtonGroup::idClicked, this, &CSnapScheduleConfig::onModeClicked);
    ui->btnAdd->setObjectName(QStringLiteral("NormalControlButton"));
    ui->btnDelete->setObjectName(QStringLiteral("NormalControlButton"));
    // m_mode starts at 2, so until a reply arrives both the interval and upload frames are
    // disabled.
    onModeClicked(m_mode);
}

CSnapScheduleConfig::~CSnapScheduleConfig() = default;

void CSnapScheduleConfig::resizeEvent(QResizeEvent *event)
{
    CConfigPageBase::resizeEvent(event);
    // The number as wide as it needs, the time and the three targets share the rest.
    static const QList<int> kShares = {0, 1, 1, 1, 1};
    fitColumnsToView(ui->tableView, kShares);
}

// Returns a pointer into m_record's 64-entry channel array. A channel outside 0 to 63, such as the
// whole device, gets nullptr, and every caller must check for it.
PYX_SnapScheduleChannel *CSnapScheduleConfig::channelRecord() const
{
    // Channel entries 0 to 63; the whole device has none.
    const int channel = boundDevice().channel();
    if (channel < 0 || channel >= 64)
        return nullptr;
    return &m_record->channels[channel];
}

void CSnapScheduleConfig::onModeClicked(int id)
{
    // An id outside 0 to 2 leaves both frames as they were but is still kept in m_mode.
    if (id >= 0 && id <= 2) {
        ui->IntervalFrame->setEnabled(id == 0);
        ui->UploadFrame->setEnabled(id == 1);
    }
    m_mode = id;
}

void CSnapScheduleConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    // Replies for another page, login or channel are dropped before anything is read.
    if (!isOwnReply(configId, loginId, channel))
        return;
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    // Presets the time editor to now, so a plain Add lists the current time.
    ui->timeEdit->setTime(QTime::currentTime());
    const bool breviary = boundDevice().hasAbility(Ability::SnapBreviary);
    ui->checkBoxBreviary->setVisible(breviary);
    // The breviary flag is read only when the device reports the ability; otherwise the box is
    // hidden and beforeSave leaves the flag alone.
    if (breviary)
        ui->checkBoxBreviary->setChecked(m_record->breviary != 0);
    const PYX_SnapScheduleChannel *s = channelRecord();
    if (!s) {
        // Nothing of this channel to show or to send.
        setControlsEnabled(false);
        return;
    }
    const int mode = s->mode;
    // A mode other than 0 or 1 checks the Close radio, but onModeClicked still stores the raw
    // value. For example, mode 5 shows Close and goes back as 5 on save.
    m_modes->button(mode == 0 || mode == 1 ? mode : 2)->setChecked(true);
    onModeClicked(mode);
    // Four seconds a channel, reckoned wide from the device's counts.
    const int minimum = static_cast<int>(std::clamp<qint64>(
        4 * (qint64(boundDevice().analogChannels()) + boundDevice().digitalChannels()), 0, MaxInterval));
    const int32_t *values[3] = {&s->emailInterval, &s->ftpInterval, &s->storageInterval};
    for (int i = 0; i < 3; ++i) {
        m_intervals[i]->setMinimum(std::min(minimum, MaxInterval));
        m_intervalChecks[i]->setChecked(*values[i] != 0);
        // A value is editable only when the reply succeeded and the device had that target
        // switched on.
        m_intervals[i]->setEnabled(ok && *values[i] != 0);
        // A zero interval leaves the spin box showing its previous number.
        if (*values[i] != 0)
            showNumber(m_intervals[i], *values[i]);
    }
    m_model->removeRows(0, m_model->rowCount());
    // A negative count shows no rows; a count above the record's capacity is cut to it.
    const int count = std::clamp(s->count, 0, PYX_MaxSnapTimePoints);
    for (int i = 0; i < count; ++i) {
        const PYX_SnapTimePoint &p = s->points[i];
        appendRow(p.hour, p.minute, p.second, p.email, p.ftp, p.storage);
    }
    sortAndRenumber();
}

// The number is provisional (rowCount + 1) until sortAndRenumber runs. Its check box is what
// Delete acts on.
void CSnapScheduleConfig::appendRow(int hour, int minute, int second, bool email, bool ftp, bool storage)
{
    QList<QStandardItem *> items;
    QStandardItem *number = centred(QString::number(m_model->rowCount() + 1));
    number->setCheckable(true);
    items << number << centred(timeText(hour, minute, second));
    for (bool on : {email, ftp, storage})
        items << (on ? centred(QStringLiteral("*")) : nullptr);
    m_model->appendRow(items);
}

void CSnapScheduleConfig::sortAndRenumber()
{
    // A text sort, which is chronological only because timeText zero-pads every part.
    m_model->sort(ColumnTime, Qt::AscendingOrder);
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->item(r, ColumnNumber)->setText(QString::number(r + 1));
}

void CSnapScheduleConfig::on_btnAdd_clicked()
{
    const int n = m_model->rowCount();
    const QTime t = ui->timeEdit->time();
    // The table never grows past the record's point capacity.
    if (n >= PYX_MaxSnapTimePoints) {
        FancyMessageBox::showMessage(tr("The number of time configurations cannot be more than 256"));
        return;
    }
    // Compares against each listed time within one day, with no wrap at midnight. Adding 12:00:03
    // beside 12:00:00 gives d = −3 and is refused, while 23:59:58 beside 00:00:01 is 86397 seconds
    // apart and accepted. An exact duplicate is dropped silently.
    for (int r = 0; r < n; ++r) {
        const QTime listed =
            QTime::fromString(m_model->item(r, ColumnTime)->text(), QStringLiteral("hh:mm:ss"));
        const int d = t.secsTo(listed);
        if (d == 0)
            return;
        if (std::abs(d) < MinSpacingSeconds) {
            FancyMessageBox::showMessage(tr("The time interval cannot be less than 5s"));
            return;
        }
    }
    // The new point's targets come from the upload check boxes as they stand at the moment of Add.
    appendRow(t.hour(), t.minute(), t.second(), m_upChecks[0]->isChecked(), m_upChecks[1]->isChecked(),
              m_upChecks[2]->isChecked());
    sortAndRenumber();
}

void CSnapScheduleConfig::on_btnDelete_clicked()
{
    // The index advances only past kept rows, because removing row r shifts the next row into r.
    for (int r = 0; r < m_model->rowCount();) {
        if (m_model->item(r, ColumnNumber)->checkState() == Qt::Checked)
            m_model->removeRow(r);
        else
            ++r;
    }
    sortAndRenumber();
}

QString CSnapScheduleConfig::validate()
{
    // Returns an empty string when the bound channel has an entry, and a message when it has none.
    if (!channelRecord())
        return tr("Nothing was saved: the whole device has no timed snapshots.");
    return QString();
}

void CSnapScheduleConfig::beforeSave()
{
    PYX_SnapScheduleChannel *s = channelRecord();
    if (!s)
        return;
    // Checks isHidden rather than isVisible, so the flag is still written when the page itself is
    // not on screen. Only the explicit hide in onUpdateConfig skips it.
    if (!ui->checkBoxBreviary->isHidden())
        m_record->breviary = ui->checkBoxBreviary->isChecked() ? 1 : 0;
    s->mode = m_mode;
    int32_t *intervals[3] = {&s->emailInterval, &s->ftpInterval, &s->storageInterval};
    // An interval left as the device sent it goes back as it came.
    for (int i = 0; i < 3; ++i) {
        // For each target: checked and untouched keeps the device's value, unchecked stores 0, and
        // checked and edited stores the spin box value.
        if (!m_intervalChecks[i]->isChecked() || !numberUntouched(m_intervals[i]))
            *intervals[i] = m_intervalChecks[i]->isChecked() ? m_intervals[i]->value() : 0;
    }
    // Zeroes every point first, so points beyond the new count do not keep stale times from the
    // reply.
    std::memset(s->points, 0, sizeof(s->points));
    s->count = std::min(m_model->rowCount(), PYX_MaxSnapTimePoints);
    for (int r = 0; r < s->count; ++r) {
        const QTime t = QTime::fromString(m_model->item(r, ColumnTime)->text(), QStringLiteral("hh:mm:ss"));
        PYX_SnapTimePoint &p = s->points[r];
        p.hour = t.hour();
        p.minute = t.minute();
        p.second = t.second();
        // A target is on exactly when appendRow put an item in its column.
        p.email = m_model->item(r, ColumnEmail) ? 1 : 0;
        p.ftp = m_model->item(r, ColumnFtp) ? 1 : 0;
        p.storage = m_model->item(r, ColumnStorage) ? 1 : 0;
    }
}

namespace {

// The atBinding test passes for a channel-wide binding or a device with the SnapSchedule ability.
// The atReply test also needs a bound device that is not unavailable.
const CPageRegistry::Registration kSnapScheduleConfigPage(CPageRegistry::describe<CSnapScheduleConfig>(
    180,
    {
        {.function = DevFn::SnapSchedule,
         .group = DevFn::StorageGroup,
         .order = 190,
         .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
         .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"),
         .icon = "/buttons/Pictures.png",
         .image = "Pictures",
         .atBinding = [](const CPanelFacts &f) { return f.channelWide() || f.has(Ability::SnapSchedule); },
         .atReply =
             [](const CPanelFacts &f) { return f.bound && !f.unavailable && f.has(Ability::SnapSchedule); },
         .standIn = true},
    }));

} // namespace
