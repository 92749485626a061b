/*
 * Edits the client's recording settings (drives, reserve space, packet time, overwrite) and each
 * window's daily recording plan, and stores them through CGlobalLogic on a worker thread. Showing
 * the page loads the stored settings and the selected window's plan into the widgets. Plans are
 * cached in m_plans, one entry per window number, which planOf creates on first use. Apply or
 * Restore copies the widget values into m_job in the GUI thread, then m_worker runs work, which
 * calls runApply or runRestore. The job emits enableAllWindows(true) when it ends;
 * onEnableAllWindow then joins the thread, clears m_jobRunning and runs any reload that was put
 * off while busy.
 */
#include "crecordsettings.h"

#include "kalendotime.h"
#include "ui_crecordsettings.h"

#include "bridge/cgloballogic.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "platform/cdrivelist.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QScrollBar>
#include <QShowEvent>
#include <QTime>

#include <cstring>
#include <limits>

using kalendotime::secondsOf;
using kalendotime::timeOf;

namespace {

// Drive check boxes per grid row; the tenth writable drive (n = 9) lands in row 1, column 0.
constexpr int kDriveColumns = 9;
// Divides free bytes into whole GiB, so 5.9 GiB free counts as 5.
constexpr qint64 kBytesPerGiB = Q_INT64_C(1) << 30;

// An ini key of the per-user file, and the value used when that key is missing or not an unsigned
// number.
struct RangeKey
{
    const char *key;
    uint fallback;
};
// Reserve space (MB) and packet time (minutes) ranges of the per-user file.
constexpr RangeKey kMinLeave{"Record/MinLeaveSpace", 5000};
constexpr RangeKey kMaxLeave{"Record/MaxLeaveSpace", 5000000};
constexpr RangeKey kMinPackage{"Record/MinPackageTime", 5};
constexpr RangeKey kMaxPackage{"Record/MaxPackageTime", 120};

// Restored record settings.
constexpr int kDefaultReserveMB = 5000;
constexpr int kDefaultPacketMinutes = 60;

// Reads the key as unsigned; a stored "abc" fails toUInt and gives k.fallback.
uint readRange(const CIniFile &file, const RangeKey &k)
{
    bool ok = false;
    const uint value = file.value(QLatin1String(k.key), k.fallback).toUInt(&ok);
    return ok ? value : k.fallback;
}

// Caps an unsigned value at INT_MAX so that QSpinBox::setRange, which takes int, never gets a
// wrapped negative value; 3000000000 becomes 2147483647.
int clampedInt(uint value)
{
    return int(qMin<uint>(value, uint(std::numeric_limits<int>::max())));
}

} // namespace

CRecordSettings::CRecordSettings(QWidget *parent)
    : CLoadingWidget(parent)
    , ui(std::make_unique<Ui::CRecordSettings>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("MainWidget_CRecordSettingsWidget"));
    // Gives the group boxes and buttons shared object names that style sheet selectors can match.
    for (QWidget *group :
         {static_cast<QWidget *>(ui->groupBoxStorage), static_cast<QWidget *>(ui->groupBoxPlanning),
          static_cast<QWidget *>(ui->groupBoxSetting)})
        group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    for (QWidget *button :
         {ui->m_btnApply, ui->m_btnDefault, ui->m_btnCopy, ui->m_btnPaste, ui->m_btnCopyALL})
        button->setObjectName(QStringLiteral("CommonToolButton"));
    if (QAbstractItemView *list = ui->comboBoxWindow->view()) {
        list->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
        list->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    }
    // Monday comes first, so index d of m_dayBoxes matches days[d] of a plan and of JobInput.
    m_dayBoxes = {ui->m_ckbMonday, ui->m_ckbTuesday,  ui->m_ckbWednesday, ui->m_ckbThursday,
                  ui->m_ckbFriday, ui->m_ckbSaturday, ui->m_ckbSunday};

    // qstrnlen keeps the name within the array even when it has no terminating zero.
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof(user));
    CGlobalLogic::Instance()->getLoginedUser(&user);
    const CIniFile file(CMainIni::userConfigFilePath(
        QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof(user.name)))));
    // The ranges come from the logged-in user's ini file; the labels print the raw values, while
    // the spin boxes get the clamped ones.
    const uint minLeave = readRange(file, kMinLeave);
    const uint maxLeave = readRange(file, kMaxLeave);
    const uint minPackage = readRange(file, kMinPackage);
    const uint maxPackage = readRange(file, kMaxPackage);
    ui->m_sbLeaveSpace->setRange(clampedInt(minLeave), clampedInt(maxLeave));
    ui->m_sbPackageTime->setRange(clampedInt(minPackage), clampedInt(maxPackage));
    ui->labelReseveSpace->setText(QStringLiteral("%1-%2(MB)").arg(minLeave).arg(maxLeave));
    ui->labelPacketTime->setText(
        QStringLiteral("%1-%2(%3)").arg(minPackage).arg(maxPackage).arg(tr("minute")));

    // Builds the drive boxes here; loadSettings checks them later when the page is shown.
    probeDrives();

    connect(ui->comboBoxWindow, &QComboBox::currentIndexChanged, this, &CRecordSettings::onCurrentWindow);
    connect(ui->m_btnApply, &QPushButton::clicked, this, &CRecordSettings::onApply);
    connect(ui->m_btnCopy, &QPushButton::clicked, this, &CRecordSettings::onCopy);
    connect(ui->m_btnPaste, &QPushButton::clicked, this, &CRecordSettings::onPaste);
    connect(ui->m_btnCopyALL, &QPushButton::clicked, this, &CRecordSettings::onCopyAll);
    connect(ui->m_btnDefault, &QPushButton::clicked, this, &CRecordSettings::onDefault);
    connect(ui->m_ckbEveryDay, &QCheckBox::stateChanged, this, &CRecordSettings::onCheckEveryDay);
    connect(this, &CRecordSettings::SaveSucess, this, &CRecordSettings::onSaveSucess);
    connect(this, &CRecordSettings::enableAllWindows, this, &CRecordSettings::onEnableAllWindow);
    // The worker runs the static work function with this page as its argument.
    m_worker.setThreadFunc(&CRecordSettings::work, this);

    // The planning group, the day boxes, the path fields and the copy/paste buttons stay hidden,
    // although their slots remain connected.
    ui->groupBoxPlanning->hide();
    ui->m_ckbEveryDay->hide();
    for (QCheckBox *box : std::as_const(m_dayBoxes))
        box->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->labelRecordPath), static_cast<QWidget *>(ui->lineEditRecordPaths),
          static_cast<QWidget *>(ui->pushButtonBrowse), static_cast<QWidget *>(ui->pushButtonGoto),
          static_cast<QWidget *>(ui->m_btnCopy), static_cast<QWidget *>(ui->m_btnPaste),
          static_cast<QWidget *>(ui->m_btnCopyALL)})
        w->hide();
}

CRecordSettings::~CRecordSettings()
{
    // Waits for a running job first, because work reads m_job and m_plans and emits through this
    // object.
    m_worker.wait();
    qDeleteAll(m_driveBoxes);
}

void CRecordSettings::probeDrives()
{
    // Removes the boxes of an earlier probe before rebuilding them.
    qDeleteAll(m_driveBoxes);
    m_driveBoxes.clear();
    auto *grid = qobject_cast<QGridLayout *>(ui->gridGroupBox->layout());
    int n = 0;
    for (const QString &root : CDriveList::roots()) {
        // A root that fails the write probe gets no box and takes no grid cell, so the boxes stay
        // packed.
        if (!CDriveList::probeWritable(root))
            continue;
        auto *box = new QCheckBox(root, ui->gridGroupBox);
        grid->addWidget(box, n / kDriveColumns, n % kDriveColumns);
        // Keyed by root; QMap keeps the roots sorted, which sets the order of JobInput::drives.
        m_driveBoxes.insert(root, box);
        ++n;
    }
}

void CRecordSettings::loadSettings()
{
    PYX_RecordSettingsInfo settings;
    // Fills the widgets from the library's stored settings. A stored path with no matching drive
    // box is ignored, and the box of every root that is not stored is unchecked.
    CGlobalLogic::Instance()->getRecordSettings(&settings);
    ui->m_sbLeaveSpace->setValue(settings.reserveMB);
    ui->m_sbPackageTime->setValue(settings.packetMinutes);
    if (settings.overwrite)
        ui->m_rbRecover->setChecked(true);
    else
        ui->m_rbStopRec->setChecked(true);
    QStringList paths;
    for (const std::string &path : settings.recordPaths)
        paths << QString::fromLocal8Bit(path.data(), qsizetype(path.size()));
    for (auto it = m_driveBoxes.cbegin(); it != m_driveBoxes.cend(); ++it)
        it.value()->setChecked(paths.contains(it.key()));
}

void CRecordSettings::fillWindowList()
{
    QComboBox *list = ui->comboBoxWindow;
    // Blocks currentIndexChanged so that clear and addItem do not call onCurrentWindow partway
    // through; callers call it once afterwards.
    const QSignalBlocker block(list);
    list->clear();
    // Item data is -1 (kAllWindows) for All and 0..255 for the windows, which are shown as 1..256.
    list->addItem(tr("All"), kAllWindows);
    for (int w = 0; w < kWindows; ++w)
        list->addItem(QStringLiteral("%1").arg(w + 1), w);
    list->setCurrentIndex(0);
}

void CRecordSettings::showEvent(QShowEvent *event)
{
    CLoadingWidget::showEvent(event);
    if (event->type() != QEvent::Show)
        return;
    // The job uses the plans and the widgets' values; reload once it has ended.
    if (isBusy()) {
        // The reload then happens in onEnableAllWindow once the job has been joined.
        m_reloadPending = true;
        return;
    }
    loadSettings();
    fillWindowList();
    onCurrentWindow(0);
}

void CRecordSettings::onUpdateDevices()
{
    // Rebuilds only while the page is visible and idle; a hidden page reloads on its next show.
    if (isVisible() && !isBusy()) {
        fillWindowList();
        onCurrentWindow(0);
    }
}

// Returns the cached plan of window, creating one with only wndNo set; the All entry gets wndNo
// -1. std::map never moves its nodes, so the returned reference stays valid when other entries are
// added.
PYX_KalendoInfo &CRecordSettings::planOf(int window)
{
    auto it = m_plans.find(window);
    if (it == m_plans.end()) {
        PYX_KalendoInfo plan;
        plan.wndNo = window;
        it = m_plans.emplace(window, plan).first;
    }
    return it->second;
}

// Reads the stored plan of a window ("All" reads window 0) into its entry.
void CRecordSettings::readPlan(int window)
{
    PYX_KalendoInfo &plan = planOf(window);
    CGlobalLogic::Instance()->getKalendo(window == kAllWindows ? 0 : window, &plan);
}

void CRecordSettings::showPlan(const PYX_KalendoInfo &plan)
{
    ui->m_ckbEnable->setChecked(plan.recording != 0);
    ui->m_teStart->setTime(timeOf(plan.start));
    ui->m_teEnd->setTime(timeOf(plan.end));
    ui->m_ckbEveryDay->setChecked(plan.everyDay != 0);
    // The day boxes are set only for a plan that is not every-day; for an every-day plan they keep
    // their state, unless the every-day box changes state and onCheckEveryDay checks them all.
    if (!plan.everyDay) {
        for (int d = 0; d < 7; ++d)
            m_dayBoxes.at(d)->setChecked(plan.days[d] != 0);
        ui->m_weekFrame->show();
    }
}

void CRecordSettings::onCurrentWindow(int index)
{
    // Re-enables the left panel before the index check, so it is enabled even when the list is
    // empty.
    ui->left->setEnabled(true);
    if (index < 0)
        return;
    m_current = ui->comboBoxWindow->itemData(index).toInt();
    readPlan(m_current);
    showPlan(planOf(m_current));
}

void CRecordSettings::startJob(int kind)
{
    // Waits for a previous job before m_job is overwritten, because the worker reads it.
    m_worker.wait();
    // Resets the input so that no drives or days carry over from the last job.
    m_job = JobInput();
    m_job.kind = kind;
    m_job.current = m_current;
    m_job.start = secondsOf(ui->m_teStart->time());
    m_job.end = secondsOf(ui->m_teEnd->time());
    // A partially checked box counts as enabled.
    m_job.enabled = ui->m_ckbEnable->checkState() != Qt::Unchecked;
    m_job.everyDay = ui->m_ckbEveryDay->isChecked();
    for (int d = 0; d < 7; ++d)
        m_job.days[size_t(d)] = m_dayBoxes.at(d)->isChecked();
    m_job.overwrite = ui->m_rbRecover->isChecked();
    m_job.reserve = ui->m_sbLeaveSpace->value();
    m_job.packet = ui->m_sbPackageTime->value();
    for (auto it = m_driveBoxes.cbegin(); it != m_driveBoxes.cend(); ++it)
        if (it.value()->isChecked())
            m_job.drives << it.key();
    m_failure = ScheduleFailure();
    // m_jobRunning stays true until onEnableAllWindow(true) has joined the thread, so isBusy also
    // covers the gap between the thread ending and the GUI handling it.
    m_jobRunning = true;
    m_worker.start();
    // Emitted in the GUI thread, this disables the page and shows the loading overlay before the
    // message appears.
    emit enableAllWindows(false);
    FancyMessageBox::showMessage(tr("Please Wait"));
}

void CRecordSettings::onApply()
{
    const int start = secondsOf(ui->m_teStart->time());
    const int end = secondsOf(ui->m_teEnd->time());
    // Equal times are refused as well: 08:00 to 08:00 gives start == end.
    if (start >= end) {
        CMessageBox::information(
            QApplication::activeWindow(), tr("Prompt"),
            tr("the start time is larger than or equal to the end time,please select the right time!"));
        return;
    }
    startJob(ApplyJob);
}

void CRecordSettings::onDefault()
{
    // Goes on only when the answer is 0, the index of the first button given.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Do you want to delete the record plan?"), tr("Yes"), tr("No"), QString(), 0,
                              -1, false)
        != 0)
        return;
    startJob(RestoreJob);
}

int CRecordSettings::work(void *argument)
{
    // Runs on the worker thread; argument is the page passed to setThreadFunc.
    auto *self = static_cast<CRecordSettings *>(argument);
    if (self->m_job.kind == RestoreJob)
        self->runRestore();
    else
        self->runApply();
    return 0;
}

void CRecordSettings::runApply()
{
    // Reads only m_job and never the widgets, because this runs off the GUI thread.
    const JobInput &job = m_job;
    PYX_KalendoInfo &current = planOf(job.current);
    current.start = job.start;
    current.end = job.end;
    qCDebug(lcSchedule) << "begin time = " << timeOf(job.start) << job.start
                        << "end time = " << timeOf(job.end) << job.end << "nCurrent = " << job.current;
    auto setDays = [&job](PYX_KalendoInfo &plan) {
        plan.everyDay = job.everyDay;
        for (int d = 0; d < 7; ++d)
            plan.days[d] = job.days[size_t(d)];
    };
    // For All, the times and days go to every window 0..255, creating entries for windows that
    // were never read.
    if (job.current == kAllWindows) {
        for (int w = 0; w < kWindows; ++w) {
            PYX_KalendoInfo &plan = planOf(w);
            plan.start = current.start;
            plan.end = current.end;
            setDays(plan);
        }
    }
    PYX_RecordSettingsInfo settings;
    settings.overwrite = job.overwrite;
    settings.reserveMB = job.reserve;
    settings.packetMinutes = job.packet;
    for (const QString &root : job.drives) {
        CDriveList::Space space;
        const qint64 freeGB = CDriveList::space(root, &space) ? space.freeBytes / kBytesPerGiB : -1;
        // job.reserve / 1024 is integer division: a reserve of 5000 MB gives 4, so a drive with 5
        // GiB free passes and one with 4 GiB fails. A drive whose space cannot be read gets -1 and
        // always fails. The return comes before any plan or setting is stored.
        if (freeGB - job.reserve / 1024 < 1) {
            FancyMessageBox::showMessage(
                tr("disk %1 was not enough free space, the free space must be more than 5GB").arg(root));
            emit enableAllWindows(true);
            return;
        }
        settings.recordPaths.push_back(root.toLocal8Bit().toStdString());
    }
    // The enabled flag is applied only after every drive has passed.
    current.recording = job.enabled;
    setDays(current);
    if (job.current == kAllWindows)
        for (int w = 0; w < kWindows; ++w)
            planOf(w).recording = job.enabled;
    // Stores every cached entry with a non-negative wndNo, not just the current one.
    for (const auto &[window, plan] : m_plans)
        if (plan.wndNo >= 0)
            m_failure.judge(CGlobalLogic::Instance()->setKalendo(&plan));
    m_failure.judge(CGlobalLogic::Instance()->setRecordSettings(&settings));
    emit enableAllWindows(true);
    if (m_failure.failed())
        m_failure.report(QString());
    else
        emit SaveSucess();
}

void CRecordSettings::runRestore()
{
    // Every window's stored plan is cleared, read by the page or not.
    for (int w = 0; w < kWindows; ++w) {
        PYX_KalendoInfo &plan = planOf(w);
        plan.recording = 0;
        plan.value6 = 0;
        plan.start = 0;
        plan.end = 0;
        m_failure.judge(CGlobalLogic::Instance()->setKalendo(&plan));
    }
    // Rereads the current entry (window 0 for All) so the cache holds what the library now stores.
    CGlobalLogic::Instance()->getKalendo(m_job.current == kAllWindows ? 0 : m_job.current,
                                         &planOf(m_job.current));
    PYX_RecordSettingsInfo settings;
    settings.reserveMB = kDefaultReserveMB;
    settings.packetMinutes = kDefaultPacketMinutes;
    settings.overwrite = true;
    m_failure.judge(CGlobalLogic::Instance()->setRecordSettings(&settings));
    // The widgets are reloaded in the GUI thread when the job reports back.
    emit enableAllWindows(true);
    if (m_failure.failed())
        m_failure.report(QString());
    else
        emit SaveSucess();
}

void CRecordSettings::onSaveSucess()
{
    FancyMessageBox::showMessage(CGlobalLogic::changeText(tr("Success!")));
}

void CRecordSettings::onEnableAllWindow(bool enable)
{
    // The worker's emit reaches this slot queued in the GUI thread; wait joins the thread, whose
    // last act was that emit.
    if (enable && m_jobRunning) {
        m_worker.wait();
        m_jobRunning = false;
        // After a restore, the widgets show the library's restored settings and a disabled plan
        // from 00:00:00 to 23:59:59.
        if (m_job.kind == RestoreJob) {
            loadSettings();
            ui->m_ckbEnable->setChecked(false);
            ui->m_teStart->setTime(QTime(0, 0, 0));
            ui->m_teEnd->setTime(QTime(23, 59, 59));
        }
        // A show event that arrived while the job was busy is replayed now.
        if (m_reloadPending) {
            m_reloadPending = false;
            loadSettings();
            fillWindowList();
            onCurrentWindow(0);
        }
    }
    setEnabled(enable);
    if (enable)
        emit hideLoading();
    else
        emit showLoading();
}

void CRecordSettings::onCheckEveryDay(int state)
{
    // Every-day locks the week frame and checks all seven boxes; unchecking it only unlocks the
    // frame and leaves the boxes as they are.
    const bool checked = state == Qt::Checked;
    ui->m_weekFrame->setEnabled(!checked);
    if (checked)
        for (QCheckBox *box : std::as_const(m_dayBoxes))
            box->setChecked(true);
}

void CRecordSettings::onAddWeek()
{
    ui->m_weekFrame->show();
}

void CRecordSettings::onCopy()
{
    // Copies only recording, value6, start and end of the current entry.
    const PYX_KalendoInfo &plan = planOf(m_current);
    m_copy.recording = plan.recording;
    m_copy.value6 = plan.value6;
    m_copy.start = plan.start;
    m_copy.end = plan.end;
    m_copied = true;
}

void CRecordSettings::onPaste()
{
    // Pasting needs an earlier copy, which m_copied records.
    if (!m_copied) {
        FancyMessageBox::showMessage(tr("Please select a plan to copy first!"));
        return;
    }
    PYX_KalendoInfo &plan = planOf(m_current);
    plan.recording = m_copy.recording;
    plan.value6 = m_copy.value6;
    plan.start = m_copy.start;
    plan.end = m_copy.end;
    onCurrentWindow(ui->comboBoxWindow->currentIndex());
}

void CRecordSettings::onCopyAll() {}
