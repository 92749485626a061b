/*
 * Tests CKalendoTimeSetWidget, which edits the week plan (PYX_KalendoTimeInfo) of one schedule
 * channel at a time. init stores three channels and a plan for the first, then opens the page. The
 * page lists the channels, offers a copy list of the other channels headed by "All", and keeps a
 * working plan that is compared byte for byte with memcmp. Edits go through the modal period
 * dialog, which PeriodDialogActor drives. While the working plan differs from the stored one, a
 * channel switch asks whether to save. Save and Default run as a job that disables the page until
 * done, write the own channel and the checked copies, and report by toast.
 */
#include "kalendofixture.h"

#include "widgets/ccheckcombox.h"
#include "schedule/ckalendoperiodwidget.h"
#include "schedule/ckalendotimesetwidget.h"
#include "schedule/ckalendotimweekdaywidget.h"
#include "schedule/kalendotime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimeEdit>

#include <cstring>
#include <functional>

namespace {

// Runs action on the period dialog once it shows (it runs modally).
class PeriodDialogActor : public QObject
{
public:
    // The dialog is opened with a click that blocks until it closes, so this timer polls the
    // top-level widgets every 10 ms from inside the dialog's event loop.
    explicit PeriodDialogActor(std::function<void(CKalendoPeriodWidget *)> action)
        : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<CKalendoPeriodWidget *>(w); d && d->isVisible() && !done) {
                    // Set before the action, so a dialog still visible on the next tick is not
                    // acted on twice.
                    done = true;
                    m_action(d);
                }
        });
        m_timer.start(10);
    }
    bool done = false;

private:
    std::function<void(CKalendoPeriodWidget *)> m_action;
    QTimer m_timer;
};

PYX_KalendoDeviceInfo scheduleDevice(int slot, long device, int channel, const char *name)
{
    PYX_KalendoDeviceInfo d;
    // Zeroing first makes padding and unset fields equal in every memcmp. name must fit in d.name
    // for strcpy.
    std::memset(&d, 0, sizeof(d));
    d.slot = slot;
    d.deviceId = int32_t(device);
    d.channel = channel;
    std::strcpy(d.name, name);
    // Channels are shown counting from 1, so channel 0 becomes "CH1".
    std::snprintf(d.channelName, sizeof(d.channelName), "CH%d", channel + 1);
    return d;
}

PYX_KalendoTimeInfo storedPlan(long device, int channel)
{
    PYX_KalendoTimeInfo plan;
    // Filling with 0xEE makes any field the read left unwritten show up in a memcmp.
    std::memset(&plan, 0xEE, sizeof(plan));
    // Any result other than 1 gives an empty plan marked with device and channel -5, which
    // defaultPlanBytes uses to spot an unwritten channel.
    return PYX_Client_GetKalendoTimeByIDandChannel(device, channel, &plan) == 1
               ? plan
               : kalendotime::emptyPlan(-5, -5);
}

} // namespace

// The Time Set tab: channel list and copy list, day bars painted from a plan, the period
// dialog, the question on a channel change, Save with copies, Default and failures.
class TestKalendoTimeSet : public QObject
{
    Q_OBJECT

    KalendoFixture f;
    std::unique_ptr<CKalendoTimeSetWidget> m_page;
    // The plan stored for the big device's channel 0 in init, which the page must load.
    PYX_KalendoTimeInfo m_plan;

    QComboBox *channels() const
    {
        return m_page->findChild<QComboBox *>(QStringLiteral("comboBoxRecordChannel"));
    }
    QAbstractButton *button(const char *text) const
    {
        return buttonByText(m_page.get(), QLatin1String(text));
    }

    void openPage()
    {
        m_page = std::make_unique<CKalendoTimeSetWidget>();
        m_page->resize(900, 500);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), ZUL_TRY_TIMEOUT));
    }

    // The page is disabled right after the click, so the job runs after click() returns. The toast
    // is awaited only once the page is enabled again.
    void runJob(const char *buttonText, const QString &toast)
    {
        button(buttonText)->click();
        QVERIFY(!m_page->isEnabled());
        QTRY_VERIFY(m_page->isEnabled());
        QTRY_COMPARE(f.toastText(), toast);
    }

    // Edits Sunday's first period in the dialog: Motion from 01:00 to 02:00, copied to days.
    void editSunday(QList<int> copyDays = {})
    {
        // copyDays indexes the day checkboxes from Sunday as 0.
        PeriodDialogActor actor([copyDays](CKalendoPeriodWidget *d) {
            d->findChild<QTimeEdit *>(QStringLiteral("timeEditStartTime_1"))->setTime(QTime(1, 0));
            d->findChild<QTimeEdit *>(QStringLiteral("timeEditEndTime_1"))->setTime(QTime(2, 0));
            d->findChild<QCheckBox *>(QStringLiteral("checkBoxNormal_1"))->setChecked(false);
            d->findChild<QCheckBox *>(QStringLiteral("checkBoxMontion_1"))->setChecked(true);
            const char *names[] = {"checkBoxSunday",    "checkBoxMonday",   "checkBoxTuesday",
                                   "checkBoxWednesday", "checkBoxThursday", "checkBoxFriday",
                                   "checkBoxSaturday"};
            for (int day : copyDays)
                d->findChild<QCheckBox *>(QLatin1String(names[day]))->setChecked(true);
            buttonByText(d, QStringLiteral("OK"))->click();
        });
        // PeriodSet_0 opens the dialog for Sunday. done is checked afterwards, because the modal
        // dialog has closed by the time click() returns.
        m_page->findChild<QToolButton *>(QStringLiteral("PeriodSet_0"))->click();
        QVERIFY(actor.done);
    }

private slots:
    void initTestCase() { f.init(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void init()
    {
        f.resetFleet();
        // Three schedule channels; the first has a stored plan whose day values are set.
        QCOMPARE(PYX_Client_AddKalendoDevice(scheduleDevice(1, f.big, 0, "Big NVR")), 1);
        QCOMPARE(PYX_Client_AddKalendoDevice(scheduleDevice(2, f.big, 1, "Big NVR")), 1);
        QCOMPARE(PYX_Client_AddKalendoDevice(scheduleDevice(3, f.gate, 0, "Gate IPC")), 1);
        m_plan = kalendotime::emptyPlan(f.big, 0);
        for (int d = 0; d < 7; ++d)
            m_plan.days[d].value = 100 + d;
        // Sunday holds four periods in seconds: the whole day as Normal, 01:00–02:00 with all
        // three flags, and Motion from 12:00 to 13:00.
        m_plan.days[0].periods[0] = {kalendotime::Normal, 0, 86399};
        m_plan.days[0].periods[1] = {kalendotime::Normal | kalendotime::Motion | kalendotime::Alarm, 3600,
                                     7200};
        m_plan.days[0].periods[2] = {kalendotime::Motion, 43200, 46800};
        m_plan.days[0].periods[3] = {kalendotime::Alarm, 50000, 40000}; // start after end: nothing
        QCOMPARE(PYX_Client_AddKalendoTime(&m_plan), 1);
        openPage();
    }
    void cleanup() { m_page.reset(); }

    void listsFollowTheStore()
    {
        QCOMPARE(channels()->count(), 3);
        QCOMPARE(channels()->currentText(), QStringLiteral("Big NVR:CH1"));
        // The page loads the stored plan into its working plan unchanged.
        QCOMPARE(std::memcmp(&m_page->workingPlan(), &m_plan, sizeof(m_plan)), 0);
        // The copy list: "All" and every channel but the current one.
        CCheckCombox *copy = m_page->copyList();
        QStringList items;
        for (int i = 0; i < copy->count(); ++i)
            items << copy->itemText(i) + QLatin1Char('=') + copy->itemData(i).toString();
        QCOMPARE(items, (QStringList{QStringLiteral("All=-100:-100:0"),
                                     QStringLiteral("Big NVR:CH2=%1:1:0").arg(f.big),
                                     QStringLiteral("Gate IPC:CH1=%1:0:0").arg(f.gate)}));
        // A channel without a stored plan: empty bars, no question when leaving it.
        BoxAnswerer box(1);
        channels()->setCurrentIndex(2);
        const PYX_KalendoTimeInfo empty = kalendotime::emptyPlan(f.gate, 0);
        QCOMPARE(std::memcmp(&m_page->workingPlan(), &empty, sizeof(empty)), 0);
        channels()->setCurrentIndex(1);
        QCOMPARE(box.answered, 0);

        // No channel at all: both lists empty, Save and Default disabled.
        for (int slot = 1; slot <= 3; ++slot)
            PYX_Client_AddKalendoDevice(scheduleDevice(slot, -1, -1, ""));
        m_page->hide();
        m_page->show();
        QCOMPARE(channels()->count(), 0);
        QCOMPARE(copy->count(), 0);
        QVERIFY(!button("Save")->isEnabled());
        QVERIFY(!button("Default")->isEnabled());
    }

    void dayBarPixels_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("role"); // skin role, or 0 for the grid colour
        // Bar 252 px wide: 10 px an hour from x = 6.
        QTest::newRow("normal, whole day, last pixel") << 244 << 0 << 16;
        // x = 20 is (20 − 6) / 10 = 1.4 h, inside 01:00–02:00 where all three bands paint. x = 244
        // is 23.8 h, still inside the whole-day Normal period.
        QTest::newRow("flags 7 normal") << 20 << 0 << 16;
        QTest::newRow("flags 7 motion") << 20 << 1 << 17;
        QTest::newRow("flags 7 alarm") << 20 << 2 << 18;
        // x = 130 is 12.4 h, inside the 12:00–13:00 Motion period.
        QTest::newRow("motion period") << 130 << 1 << 17;
        // x = 100 is 9.4 h, where no Motion period lies, so the plain cell colour shows.
        QTest::newRow("empty motion cell") << 100 << 1 << 14;
        QTest::newRow("start after end paints nothing") << 100 << 2 << 14;
        // x = 56 is exactly 5 h and falls on an hour line.
        QTest::newRow("hour line") << 56 << 1 << 0;
    }

    void dayBarPixels()
    {
        QFETCH(int, x);
        QFETCH(int, band);
        QFETCH(int, role);
        // Bar 0 paints Sunday in 14 px bands: Normal, Motion and Alarm from the top, each sampled
        // at its middle row, 14·band + 7.
        CKalendoTimWeekDayWidget bar(0);
        bar.setFixedSize(252, 42);
        bar.setTimeInfo(&m_plan);
        const QImage image = bar.grab().toImage();
        const QColor expected = role ? skinColor(role) : QColor(240, 240, 240);
        QCOMPARE(image.pixelColor(x, 14 * band + 7).rgb(), expected.rgb());
    }

    void editAskAndSaveOnChannelChange_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes stores the old channel") << 0;
        QTest::newRow("No drops the edit") << 1;
    }

    void editAskAndSaveOnChannelChange()
    {
        QFETCH(int, answer);
        // Copies Sunday to Monday (1) and Friday (5).
        editSunday({1, 5});
        const PYX_KalendoTimeInfo edited = m_page->workingPlan();
        // Monday and Friday got Sunday's whole day, its day value included.
        QCOMPARE(std::memcmp(&edited.days[1], &edited.days[0], sizeof(PYX_KalendoDay)), 0);
        QCOMPARE(std::memcmp(&edited.days[5], &edited.days[0], sizeof(PYX_KalendoDay)), 0);
        QCOMPARE(edited.days[0].periods[0].typeFlags, int(kalendotime::Motion));
        QCOMPARE(edited.days[0].periods[0].start, 3600);
        QCOMPARE(std::memcmp(&edited.days[2], &m_plan.days[2], sizeof(PYX_KalendoDay)), 0);
        // Monday's bar repaints from the edited plan.
        QCOMPARE(m_page->dayBars().at(1)->timeInfo().days[1].periods[0].end, 7200);

        BoxAnswerer box(answer);
        // The switch asks, and the page moves to channel 1 whatever the answer.
        channels()->setCurrentIndex(1);
        QCOMPARE(box.texts, QStringList{QStringLiteral("Time config has changed!Whether to save?")});
        QCOMPARE(m_page->workingPlan().channel, 1);
        // Yes starts a save job; waiting for the page to be enabled lets it finish.
        QTRY_VERIFY(m_page->isEnabled());
        const PYX_KalendoTimeInfo stored = storedPlan(f.big, 0);
        // Yes stores the edited plan for channel 0, while No leaves the plan from init.
        QCOMPARE(std::memcmp(&stored, answer == 0 ? &edited : &m_plan, sizeof(stored)), 0);
        // The new channel's own plans are untouched by the save.
        const PYX_KalendoTimeInfo empty = kalendotime::emptyPlan(f.big, 1);
        QCOMPARE(std::memcmp(&m_page->storedPlan(), &empty, sizeof(empty)), 0);
    }

    void cancelKeepsThePlan()
    {
        PeriodDialogActor actor([](CKalendoPeriodWidget *d) {
            d->findChild<QCheckBox *>(QStringLiteral("checkBoxAlarm_6"))->setChecked(true);
            buttonByText(d, QStringLiteral("Cancel"))->click();
        });
        // PeriodSet_3 is Wednesday. The checkbox change is discarded by Cancel.
        m_page->findChild<QToolButton *>(QStringLiteral("PeriodSet_3"))->click();
        QVERIFY(actor.done);
        QCOMPARE(std::memcmp(&m_page->workingPlan(), &m_plan, sizeof(m_plan)), 0);
    }

    void saveCopiesToCheckedChannels()
    {
        editSunday();
        // Toggling "All" checks both other channels as well.
        m_page->copyList()->toggleItem(0); // "All"
        runJob("Save", QStringLiteral("Save Success"));
        const PYX_KalendoTimeInfo own = storedPlan(f.big, 0);
        QCOMPARE(std::memcmp(&own, &m_page->workingPlan(), sizeof(own)), 0);
        // Each copy equals the own plan except for its device id and channel, which are rewritten
        // to the target's.
        for (const auto &[device, channel] : {std::pair{f.big, 1}, std::pair{f.gate, 0}}) {
            PYX_KalendoTimeInfo copy = storedPlan(device, channel);
            QCOMPARE(copy.deviceId, int(device));
            QCOMPARE(copy.channel, channel);
            copy.deviceId = own.deviceId;
            copy.channel = own.channel;
            QCOMPARE(std::memcmp(&copy, &own, sizeof(own)), 0);
        }
        // Saved: leaving asks nothing.
        BoxAnswerer box(1);
        channels()->setCurrentIndex(2);
        QCOMPARE(box.answered, 0);
    }

    void defaultPlanBytes()
    {
        // Only item 1, the big device's channel 1, is checked; the gate is not.
        m_page->copyList()->toggleItem(1);
        runJob("Default", QStringLiteral("Default Success"));
        // Default keeps the ids and day values and sets each day to period 0 of type 4 over the
        // whole day and five empty whole-day periods.
        PYX_KalendoTimeInfo expected = m_plan;
        for (PYX_KalendoDay &day : expected.days) {
            day.periods[0] = {4, 0, 86399};
            for (int p = 1; p < 6; ++p)
                day.periods[p] = {0, 0, 86399};
        }
        const PYX_KalendoTimeInfo own = storedPlan(f.big, 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&own), sizeof(own)),
                 QByteArray(reinterpret_cast<const char *>(&expected), sizeof(expected)));
        // Saturday's bar shows the defaulted plan.
        QCOMPARE(std::memcmp(&m_page->dayBars().at(6)->timeInfo(), &expected, sizeof(expected)), 0);
        QCOMPARE(storedPlan(f.big, 1).days[3].periods[0].end, 86399);
        QCOMPARE(storedPlan(f.gate, 0).deviceId, -5); // not checked, not written
    }

    void ownWriteFailureIsReported_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("copiesTried");
        // Save still tries both copies after its own write fails, while Default stops at the
        // failed own write.
        QTest::newRow("save") << "Save" << 2;
        QTest::newRow("default") << "Default" << 0;
    }

    void ownWriteFailureIsReported()
    {
        QFETCH(QString, job);
        QFETCH(int, copiesTried);
        editSunday();
        m_page->copyList()->toggleItem(0);
        PYXSim_JournalClear();
        // AddKalendoTime is scripted to return 0, which reaches the toast as nRet=0.
        PYXSim_ScriptResult("AddKalendoTime", 0, 1);
        runJob(job == QLatin1String("Save") ? "Save" : "Default", QStringLiteral("Save Fail nRet=0"));
        QCOMPARE(f.calls(QStringLiteral("AddKalendoTime")).size(), 1 + copiesTried);
        // The page's stored plan and the store both keep the plan from init.
        QCOMPARE(std::memcmp(&m_page->storedPlan(), &m_plan, sizeof(m_plan)), 0);
        const PYX_KalendoTimeInfo inStore = storedPlan(f.big, 0);
        QCOMPARE(std::memcmp(&inStore, &m_plan, sizeof(m_plan)), 0);
        // Still unsaved: leaving asks.
        BoxAnswerer box(1);
        channels()->setCurrentIndex(1);
        // The working plan still differs from the stored one, so leaving asks.
        QCOMPARE(box.answered, 1);
    }
};

QTEST_MAIN(TestKalendoTimeSet)
#include "tst_kalendotimeset.moc"
