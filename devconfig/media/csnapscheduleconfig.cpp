#include "devconfig/media/csnapscheduleconfig.h"

#include "devconfig/framework/bounddevice.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/commandrow.h"
#include "widgets/fancymessagebox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

enum Column
{
    ColumnNumber,
    ColumnTime,
    ColumnEmail,
    ColumnFtp,
    ColumnStorage,
};

QString timeText(int hour, int minute, int second)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

QStandardItem *centred(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CSnapScheduleConfig::CSnapScheduleConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CSnapScheduleConfig"));
    initRecord(ConfigSnapSchedule, &m_record);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    int row = 0;
    m_breviary = new QCheckBox(tr("Breviary"), this);
    m_breviary->setObjectName(QStringLiteral("checkBoxBreviary"));
    grid->addWidget(m_breviary, row++, 0);

    m_modes = new QButtonGroup(this);
    auto modeButton = [&](const char *name, const QString &text, int id) {
        auto *b = new QRadioButton(text, this);
        b->setObjectName(QLatin1String(name));
        m_modes->addButton(b, id);
        grid->addWidget(b, row++, 0);
        return b;
    };
    modeButton("radioButtonInterval", tr("Interval"), 0);

    m_intervalFrame = new QFrame(this);
    m_intervalFrame->setObjectName(QStringLiteral("IntervalFrame"));
    m_intervalFrame->setFrameShape(QFrame::StyledPanel);
    auto *intervalGrid = new QGridLayout(m_intervalFrame);
    const char *const checkNames[] = {"checkBoxInEmail", "checkBoxInFtp", "checkBoxInStorage"};
    const char *const editNames[] = {"lineEditEmail", "lineEditFtp", "lineEditStorage"};
    const QString targets[] = {tr("Email"), tr("FTP"), tr("Storage")};
    for (int i = 0; i < 3; ++i) {
        m_intervalChecks[i] = new QCheckBox(targets[i], m_intervalFrame);
        m_intervalChecks[i]->setObjectName(QLatin1String(checkNames[i]));
        m_intervals[i] = new QSpinBox(m_intervalFrame);
        m_intervals[i]->setObjectName(QLatin1String(editNames[i]));
        m_intervals[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_intervals[i]->setMaximum(MaxInterval);
        auto *sec = new QLabel(tr("Sec"), m_intervalFrame);
        intervalGrid->addWidget(m_intervalChecks[i], i, 0);
        intervalGrid->addWidget(m_intervals[i], i, 1);
        intervalGrid->addWidget(sec, i, 2);
        QSpinBox *edit = m_intervals[i];
        connect(m_intervalChecks[i], &QCheckBox::stateChanged, edit,
                [edit](int state) { edit->setEnabled(state != 0); });
    }
    intervalGrid->setColumnStretch(3, 1);
    grid->addWidget(m_intervalFrame, row++, 0, 1, 2);

    modeButton("radioButtonUploading", tr("Uploading"), 1);
    m_uploadFrame = new QFrame(this);
    m_uploadFrame->setObjectName(QStringLiteral("UploadFrame"));
    m_uploadFrame->setFrameShape(QFrame::StyledPanel);
    auto *upload = new QVBoxLayout(m_uploadFrame);
    auto *upChecks = new QHBoxLayout;
    const char *const upNames[] = {"checkBoxUpEmail", "checkBoxUpFtp", "checkBoxUpStorage"};
    for (int i = 0; i < 3; ++i) {
        m_upChecks[i] = new QCheckBox(targets[i], m_uploadFrame);
        m_upChecks[i]->setObjectName(QLatin1String(upNames[i]));
        upChecks->addWidget(m_upChecks[i]);
    }
    upChecks->addStretch();
    upload->addLayout(upChecks);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(tr("UpTime"), m_uploadFrame));
    m_time = new QTimeEdit(m_uploadFrame);
    m_time->setObjectName(QStringLiteral("timeEdit"));
    timeRow->addWidget(m_time);
    auto *add = new QToolButton(m_uploadFrame);
    add->setText(tr("Add"));
    auto *remove = new QToolButton(m_uploadFrame);
    remove->setText(tr("Delete"));
    timeRow->addWidget(add);
    timeRow->addWidget(remove);
    timeRow->addStretch();
    upload->addLayout(timeRow);
    m_table = new QTableView(m_uploadFrame);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->setFixedWidth(500);
    m_table->setMinimumHeight(150);
    upload->addWidget(m_table);
    grid->addWidget(m_uploadFrame, row++, 0, 1, 2);
    modeButton("radioButtonClose", tr("Close"), 2)->setChecked(true);

    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("TimePoint"), tr("Email"), tr("FTP"), tr("PicStor")});
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    m_table->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    grid->setRowStretch(row++, 1);
    grid->addLayout(commandRow(this, QSize(85, 30), 40), row, 0, 1, 2);

    connect(m_modes, &QButtonGroup::idClicked, this, &CSnapScheduleConfig::on_groupButton_clicked);
    connect(add, &QToolButton::clicked, this, &CSnapScheduleConfig::on_btnAdd_clicked);
    connect(remove, &QToolButton::clicked, this, &CSnapScheduleConfig::on_btnDelete_clicked);
    for (QToolButton *b : {add, remove})
        b->setObjectName(QStringLiteral("NormalControlButton"));
    on_groupButton_clicked(m_mode);
}

PYX_SnapScheduleChannel *CSnapScheduleConfig::channelRecord() const
{
    // Channel entries 0 to 63; the whole device has none.
    if (g_bindChannel < 0 || g_bindChannel >= 64)
        return nullptr;
    return &m_record->channels[g_bindChannel];
}

void CSnapScheduleConfig::on_groupButton_clicked(int id)
{
    if (id >= 0 && id <= 2) {
        m_intervalFrame->setEnabled(id == 0);
        m_uploadFrame->setEnabled(id == 1);
    }
    m_mode = id;
}

void CSnapScheduleConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    if (!isOwnReply(configId, loginId, channel))
        return;
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
    m_time->setTime(QTime::currentTime());
    m_breviary->setVisible(deviceHasAbility(175));
    if (deviceHasAbility(175))
        m_breviary->setChecked(m_record->breviary != 0);
    const PYX_SnapScheduleChannel *s = channelRecord();
    if (!s) {
        // Nothing of this channel to show or to send.
        setControlsEnabled(false);
        return;
    }
    const int mode = s->mode;
    m_modes->button(mode == 0 || mode == 1 ? mode : 2)->setChecked(true);
    on_groupButton_clicked(mode);
    const int minimum = 4 * (g_bindAnalogChannels + g_bindDigitalChannels);
    const int values[3] = {s->emailInterval, s->ftpInterval, s->storageInterval};
    for (int i = 0; i < 3; ++i) {
        m_intervals[i]->setMinimum(std::min(minimum, MaxInterval));
        m_intervalChecks[i]->setChecked(values[i] != 0);
        m_intervals[i]->setEnabled(ok && values[i] != 0);
        if (values[i] != 0)
            m_intervals[i]->setValue(values[i]);
    }
    m_model->removeRows(0, m_model->rowCount());
    const int count = std::clamp(s->count, 0, PYX_MaxSnapTimePoints);
    for (int i = 0; i < count; ++i) {
        const PYX_SnapTimePoint &p = s->points[i];
        appendRow(p.hour, p.minute, p.second, p.email, p.ftp, p.storage);
    }
    sortAndRenumber();
}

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
    m_model->sort(ColumnTime, Qt::AscendingOrder);
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->item(r, ColumnNumber)->setText(QString::number(r + 1));
}

void CSnapScheduleConfig::on_btnAdd_clicked()
{
    const int n = m_model->rowCount();
    const QTime t = m_time->time();
    if (n >= PYX_MaxSnapTimePoints) {
        FancyMessageBox::showMessage(tr("The number of time configurations cannot be more than 256"));
        return;
    }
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
    appendRow(t.hour(), t.minute(), t.second(), m_upChecks[0]->isChecked(), m_upChecks[1]->isChecked(),
              m_upChecks[2]->isChecked());
    sortAndRenumber();
}

void CSnapScheduleConfig::on_btnDelete_clicked()
{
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
    if (!channelRecord())
        return tr("Nothing was saved: the whole device has no timed snapshots.");
    return QString();
}

void CSnapScheduleConfig::beforeSave()
{
    PYX_SnapScheduleChannel *s = channelRecord();
    if (!s)
        return;
    if (!m_breviary->isHidden())
        m_record->breviary = m_breviary->isChecked() ? 1 : 0;
    s->mode = m_mode;
    int32_t *intervals[3] = {&s->emailInterval, &s->ftpInterval, &s->storageInterval};
    for (int i = 0; i < 3; ++i)
        *intervals[i] = m_intervalChecks[i]->isChecked() ? m_intervals[i]->value() : 0;
    std::memset(s->points, 0, sizeof(s->points));
    s->count = std::min(m_model->rowCount(), PYX_MaxSnapTimePoints);
    for (int r = 0; r < s->count; ++r) {
        const QTime t = QTime::fromString(m_model->item(r, ColumnTime)->text(), QStringLiteral("hh:mm:ss"));
        PYX_SnapTimePoint &p = s->points[r];
        p.hour = t.hour();
        p.minute = t.minute();
        p.second = t.second();
        p.email = m_model->item(r, ColumnEmail) ? 1 : 0;
        p.ftp = m_model->item(r, ColumnFtp) ? 1 : 0;
        p.storage = m_model->item(r, ColumnStorage) ? 1 : 0;
    }
}
