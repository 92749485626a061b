/*
 * Shows, edits and writes the week plan of one schedule channel at a time. Showing the tab reloads
 * the channel list from the library into the channel combo. Picking a channel reads its stored
 * plan into m_stored, copies it into m_working and paints m_working on the seven day bars. Each
 * day's button opens a modal period dialog on m_working, while Save and Default hand a copy of the
 * plan and the checked copy targets to a worker thread through m_job. The worker reports back
 * through signals that re-enable the tab and update the stored plan, and m_job is only refilled
 * after the previous run has been waited for.
 */
#include "ckalendotimesetwidget.h"

#include "ckalendoperiodtextwidget.h"
#include "ckalendoperiodwidget.h"
#include "ckalendotimweekdaywidget.h"
#include "kalendotime.h"
#include "ui_ckalendotimesetwidget.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalMapper>
#include <QToolButton>

#include <cstring>

namespace {

// Capacity of the channel buffer; the count the library returns is clamped to it, so at most 36
// channels are listed.
constexpr int kMaxChannels = 36;

// Indexed by day number, 0 being Sunday; the texts are only marked for translation here and
// translated with tr() when the day labels are built.
const char *const kDayNames[] = {
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Sunday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Monday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Tuesday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Wednesday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Thursday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Friday"),
    QT_TRANSLATE_NOOP("CKalendoTimeSetWidget", "Saturday"),
};

// Library text fields are fixed-size char arrays that may fill the whole array without a
// terminator; qstrnlen stops at size, so a full field is read as exactly size bytes.
QString text8(const char *field, int size)
{
    return QString::fromLocal8Bit(field, qstrnlen(field, uint(size)));
}

// Combo text "name:channelName"; rebuildCopyList finds the current channel in the copy list by
// this exact text.
QString channelText(const PYX_KalendoDeviceInfo &c)
{
    return QStringLiteral("%1:%2").arg(text8(c.name, sizeof(c.name)),
                                       text8(c.channelName, sizeof(c.channelName)));
}

} // namespace

// Every plan and channel record is zeroed before the UI is built, so the bars and the job start
// from an all-zero plan until a channel is loaded.
CKalendoTimeSetWidget::CKalendoTimeSetWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CKalendoTimeSetWidget>())
    , m_channels(kMaxChannels)
{
    std::memset(m_channels.data(), 0, m_channels.size() * sizeof(PYX_KalendoDeviceInfo));
    std::memset(&m_stored, 0, sizeof(m_stored));
    std::memset(&m_working, 0, sizeof(m_working));
    std::memset(&m_job.plan, 0, sizeof(m_job.plan));
    ui->setupUi(this);
    const QString skin = skinPath();
    const struct
    {
        QCheckBox *box;
        const char *icon;
    } legend[] = {
        {ui->checkBoxNormal, "normal"}, {ui->checkBoxMotion, "motion"}, {ui->checkBoxAlarm, "alarm"}};
    // Each legend check box uses its skin icon as the indicator, e.g. the Motion box shows
    // "<skin>/icons/motion.png".
    for (const auto &l : legend)
        l.box->setStyleSheet(
            QStringLiteral("QCheckBox{spacing:5px;}QCheckBox::indicator{width:15px;height:15px;"
                           "image:url(%1/icons/%2.png);}")
                .arg(skin, QLatin1String(l.icon)));
    // The designer's copy combo only marks the place; the check-list combo is inserted at its
    // index in the bottom row.
    ui->checkBoxMotionAlarm->hide();
    ui->comboBoxCopyChannel->hide();
    m_copyList = new CCheckCombox(this);
    m_copyList->setObjectName(QStringLiteral("CopyChannelList"));
    m_copyList->setFixedSize(200, 30);
    ui->horizontalLayoutBottom->insertWidget(ui->horizontalLayoutBottom->indexOf(ui->comboBoxCopyChannel),
                                             m_copyList);
    ui->toolButtonDefault->setObjectName(QStringLiteral("CommonToolButton"));
    ui->toolButtonSave->setObjectName(QStringLiteral("CommonToolButton"));
    buildWeekGrid();
    updateButtons();

    connect(ui->comboBoxRecordChannel, &QComboBox::currentIndexChanged, this,
            &CKalendoTimeSetWidget::onRecordChannelChanged);
    connect(ui->toolButtonDefault, &QToolButton::clicked, this, &CKalendoTimeSetWidget::onBtnDefault);
    connect(ui->toolButtonSave, &QToolButton::clicked, this, &CKalendoTimeSetWidget::onBtnSave);
    connect(this, &CKalendoTimeSetWidget::SaveSucess, this, &CKalendoTimeSetWidget::onSaveSucess);
    connect(this, &CKalendoTimeSetWidget::enableAllWindows, this, &CKalendoTimeSetWidget::onEnableAllWindow);
    // The worker thread runs the static work() with this widget as its argument; it is only
    // started by startJob.
    m_worker.setThreadFunc(&CKalendoTimeSetWidget::work, this);
}

CKalendoTimeSetWidget::~CKalendoTimeSetWidget()
{
    // Waiting here keeps a running work() from touching m_job or emitting signals on a destroyed
    // widget.
    m_worker.wait();
}

// Row 0 holds the title and the hour ruler, so day d takes row d + 1, with its label, its bar and
// its edit button in columns 0 to 2.
void CKalendoTimeSetWidget::buildWeekGrid()
{
    auto *grid = new QGridLayout(ui->widgetPeriod);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    auto *title = new QLabel(tr("Week Plan"), ui->widgetPeriod);
    title->setFixedSize(80, 20);
    auto *ruler = new CKalendoPeriodTextWidget(ui->widgetPeriod);
    ruler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ruler->setFixedHeight(20);
    grid->addWidget(title, 0, 0);
    grid->addWidget(ruler, 0, 1);
    auto *mapper = new QSignalMapper(this);
    const QString skin = skinPath();
    // kDayNames has seven entries, so kDays must not exceed seven.
    for (int d = 0; d < kalendotime::kDays; ++d) {
        auto *name = new QLabel(tr(kDayNames[d]), ui->widgetPeriod);
        name->setFixedSize(80, 25);
        auto *bar = new CKalendoTimWeekDayWidget(d, ui->widgetPeriod);
        bar->setObjectName(QStringLiteral("DayBar_%1").arg(d));
        bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar->setFixedHeight(42);
        auto *button = new QToolButton(ui->widgetPeriod);
        button->setObjectName(QStringLiteral("PeriodSet_%1").arg(d));
        button->setFixedSize(20, 20);
        button->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;border-image:url(%1/icons/periodset_normal.png)}"
                           "QToolButton:hover{border:0px;border-image:url(%1/icons/"
                           "periodset_over.png)}")
                .arg(skin));
        grid->addWidget(name, d + 1, 0);
        grid->addWidget(bar, d + 1, 1);
        grid->addWidget(button, d + 1, 2);
        // The mapper turns each button's click into onPeriodSetSignalMapper(d) with that button's
        // day number.
        connect(button, &QToolButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
        mapper->setMapping(button, d);
        m_bars << bar;
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CKalendoTimeSetWidget::onPeriodSetSignalMapper);
}

void CKalendoTimeSetWidget::showPlan(const PYX_KalendoTimeInfo &plan)
{
    // Every bar receives the whole week plan and paints only its own day.
    for (CKalendoTimWeekDayWidget *bar : std::as_const(m_bars))
        bar->setTimeInfo(&plan);
}

void CKalendoTimeSetWidget::updateButtons()
{
    // No all-zero plan is stored for want of a channel.
    ui->toolButtonSave->setEnabled(m_current >= 0);
    ui->toolButtonDefault->setEnabled(m_current >= 0);
}

// The channel list is reloaded on every show, so channels added on another tab appear here.
void CKalendoTimeSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadChannels();
}

void CKalendoTimeSetWidget::loadChannels()
{
    std::memset(m_channels.data(), 0, m_channels.size() * sizeof(PYX_KalendoDeviceInfo));
    // A negative count gives an empty list and a count above 36 is cut to 36; only the first
    // m_channelCount records are used afterwards.
    m_channelCount =
        qBound(0, CGlobalLogic::Instance()->getAllKalendoDevices(m_channels.data(), 0), kMaxChannels);
    QComboBox *list = ui->comboBoxRecordChannel;
    // While m_loaded is false, the index changes caused by clearing and filling the combo take the
    // no-channel path of onRecordChannelChanged.
    m_loaded = false;
    list->clear();
    list->setCurrentIndex(-1);
    for (int i = 0; i < m_channelCount; ++i) {
        const PYX_KalendoDeviceInfo &c = m_channels[size_t(i)];
        list->addItem(channelText(c), QStringLiteral("%1:%2").arg(c.deviceId).arg(c.channel));
    }
    m_loaded = true;
    // Resetting m_current means no changed-plan prompt is shown for the channel shown before the
    // reload, and the equality guard cannot skip index 0. Going to -1 and then 0 makes the combo
    // signal index 0 again now that m_loaded is true; with no channels the combo stays at -1.
    m_current = -1;
    list->setCurrentIndex(-1);
    list->setCurrentIndex(0);
    updateButtons();
}

void CKalendoTimeSetWidget::rebuildCopyList()
{
    m_copyList->clear();
    if (m_channelCount > 0)
        m_copyList->addCheckItem(tr("All"), false, CCheckCombox::AllId, CCheckCombox::AllId);
    for (int i = 0; i < m_channelCount; ++i) {
        const PYX_KalendoDeviceInfo &c = m_channels[size_t(i)];
        m_copyList->addCheckItem(channelText(c), false, c.deviceId, c.channel);
    }
    // A channel cannot be its own copy target; if two channels share the same text, only the first
    // match is removed.
    const int own = m_copyList->findText(ui->comboBoxRecordChannel->currentText(), Qt::MatchExactly);
    if (own >= 0)
        m_copyList->removeItem(own);
}

void CKalendoTimeSetWidget::onRecordChannelChanged(int index)
{
    // Entered with index -1 or while the combo is being filled: the tab shows an all-zero plan and
    // Save and Default stay disabled.
    if (index < 0 || !m_loaded) {
        m_current = -1;
        m_copyList->clear();
        std::memset(&m_working, 0, sizeof(m_working));
        showPlan(m_working);
        updateButtons();
        return;
    }
    if (index == m_current)
        return;
    // Asks only when a channel was really shown and its working plan differs from the stored one;
    // button 0 is "Yes", and any other answer drops the edits.
    if (m_current != -1 && kalendotime::differ(m_working, m_stored)) {
        const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                                 tr("Time config has changed!Whether to save?"), tr("Yes"),
                                                 tr("No"), QString(), 0, -1, false);
        // The plan being left is saved on its own copy; the change goes on at once.
        if (answer == 0)
            startJob(SaveMode, m_working, false);
    }
    // Item data is "deviceId:channel"; a missing part reads as 0.
    const QStringList parts = ui->comboBoxRecordChannel->itemData(index).toString().split(QLatin1Char(':'));
    const long deviceId = parts.value(0).toLong();
    const int channel = parts.value(1).toInt();
    // A result of 0 means no plan was read, and the channel starts from an empty plan for its own
    // device and channel.
    if (CGlobalLogic::Instance()->getKalendoTimeByIDandChannel(&m_stored, deviceId, channel) == 0)
        m_stored = kalendotime::emptyPlan(deviceId, channel);
    m_working = m_stored;
    m_current = index;
    showPlan(m_working);
    rebuildCopyList();
    updateButtons();
}

// The dialog edits a copy of m_working and is modal; only an accepted dialog (result 1) writes the
// day back, and m_stored is untouched until a save succeeds.
void CKalendoTimeSetWidget::onPeriodSetSignalMapper(int day)
{
    CKalendoPeriodWidget dialog(&m_working, day, nullptr);
    if (dialog.exec() != 1)
        return;
    dialog.getTimeInfo(&m_working);
    showPlan(m_working);
}

// Targets are the checked copy-list items other than "All", parsed from their "deviceId:channel"
// data. When called while leaving a channel, the list still holds that channel's targets, because
// it is rebuilt only afterwards.
void CKalendoTimeSetWidget::startJob(WorkMode mode, const PYX_KalendoTimeInfo &plan, bool ownsTab)
{
    // A job that has reported back may still be leaving its thread.
    m_worker.wait();
    m_job = Job();
    m_job.mode = mode;
    m_job.ownsTab = ownsTab;
    m_job.plan = plan;
    for (int i = 0; i < m_copyList->count(); ++i)
        if (!m_copyList->isAllItem(i) && m_copyList->isItemChecked(i)) {
            const QStringList parts = m_copyList->itemData(i).toString().split(QLatin1Char(':'));
            m_job.targets << qMakePair(parts.value(0).toInt(), parts.value(1).toInt());
        }
    // The worker starts only after m_job is complete; disabling the tab through the signal keeps
    // the user from changing channels or plans while it runs.
    m_worker.start();
    emit enableAllWindows(false);
    FancyMessageBox::showMessage(tr("Please Wait"));
}

void CKalendoTimeSetWidget::onBtnSave()
{
    startJob(SaveMode, m_working, true);
}

void CKalendoTimeSetWidget::onBtnDefault()
{
    startJob(DefaultMode, m_working, true);
}

// Runs on the worker thread and works only on m_job and the library; the tab's own plans are
// changed later in the GUI thread.
int CKalendoTimeSetWidget::work(void *argument)
{
    auto *self = static_cast<CKalendoTimeSetWidget *>(argument);
    Job &job = self->m_job;
    CGlobalLogic *logic = CGlobalLogic::Instance();
    // Default periods go into the job's copy, so m_working keeps the old periods until the job
    // reports back.
    if (job.mode == DefaultMode)
        kalendotime::setDefaultPeriods(&job.plan);
    // The current channel's own write decides; a later copy cannot hide its failure.
    job.ownWritten = job.failure.judge(logic->addKalendoTime(&job.plan)) > 0;
    // A Save writes the copy targets even when the current channel failed; a Default copies only
    // after the current channel was written.
    if (job.ownWritten || job.mode == SaveMode) {
        for (const auto &target : std::as_const(job.targets)) {
            // Each target receives the same plan with only its device and channel replaced.
            PYX_KalendoTimeInfo copy = job.plan;
            copy.deviceId = target.first;
            copy.channel = target.second;
            job.failure.judge(logic->addKalendoTime(&copy));
        }
    }
    // These signals are emitted from the worker thread to a receiver living in the GUI thread, so
    // Qt queues them; the success slot runs before the tab is re-enabled.
    if (job.ownWritten)
        emit self->SaveSucess();
    else
        job.failure.report(QString());
    emit self->enableAllWindows(true);
    return 0;
}

void CKalendoTimeSetWidget::onSaveSucess()
{
    // A job that does not own the tab saved a channel that has been left, so the plans now shown
    // belong to another channel and stay as they are.
    if (m_job.ownsTab) {
        m_stored = m_job.plan;
        m_working = m_job.plan;
        // Only Default changed the plan on the worker, so only then do the bars need repainting.
        if (m_job.mode == DefaultMode)
            showPlan(m_working);
    }
    // The current channel was written, but a failed copy target is still reported instead of the
    // success text.
    if (m_job.failure.failed())
        m_job.failure.report(QString());
    else
        FancyMessageBox::showMessage(
            CGlobalLogic::changeText(m_job.mode == DefaultMode ? tr("Default Success") : tr("Save Success")));
}

void CKalendoTimeSetWidget::onEnableAllWindow(bool enable)
{
    // After a failed Default the working plan already holds the default periods.
    if (enable && m_job.ownsTab && m_job.mode == DefaultMode && !m_job.ownWritten)
        m_working = m_job.plan;
    setEnabled(enable);
}
