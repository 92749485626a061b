/*
 * Tests the Record Settings page in-process against the simulated library set up by
 * KalendoFixture, which is reset before each test. Each test builds a page, fills its widgets
 * found by object name, and presses a button found by its text. It then waits until the page is
 * enabled and no longer busy, since Apply and Restore Default work asynchronously. Results are
 * read back through PYX_Client_GetKalendo and PYX_Client_GetRecordSettings, or through the
 * fixture's call journal and last toast. Message boxes are answered ahead of time with
 * BoxAnswerer, which also collects their texts.
 */
#include "kalendofixture.h"

#include "schedule/crecordsettings.h"

#include <QCheckBox>

#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

// The Record Settings page: the start/end check, the free-space check of the chosen
// drives, Apply for one window and for "All", Restore Default, and failures of the
// library's writes, read back from the library.
class TestRecordSettings : public QObject
{
    Q_OBJECT

    KalendoFixture f;

    // Returns nullptr when no child has that object name, so a renamed widget makes the calling
    // test crash instead of fail.
    template <typename T>
    static T *child(QWidget *page, const char *name)
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    // wndNo is set before the query, and the library's return value is ignored, so a failed read
    // shows up as a mismatch in the fields.
    static PYX_KalendoInfo stored(int window)
    {
        PYX_KalendoInfo plan;
        plan.wndNo = window;
        PYX_Client_GetKalendo(window, &plan);
        return plan;
    }

    static void setSpan(QWidget *page, QTime from, QTime to)
    {
        child<QTimeEdit>(page, "m_teStart")->setTime(from);
        child<QTimeEdit>(page, "m_teEnd")->setTime(to);
    }

    // Runs Apply or Restore Default and waits until the page is enabled again.
    void runJob(CRecordSettings &page, const char *buttonText)
    {
        buttonByText(&page, QLatin1String(buttonText))->click();
        // QTRY_VERIFY polls with the event loop running, which lets the page's background job
        // finish and re-enable the page.
        QTRY_VERIFY(page.isEnabled() && !page.isBusy());
    }

private slots:
    void initTestCase() { f.init(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init() { f.resetFleet(); }

    // Equal start and end times are refused too, not just a start after the end.
    void startNotBeforeEndIsRefused()
    {
        CRecordSettings page;
        page.show();
        setSpan(&page, QTime(8, 0), QTime(8, 0));
        // Answers the warning box with its first button and records its text.
        BoxAnswerer box(0);
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QCOMPARE(
            box.texts,
            QStringList{QStringLiteral(
                "the start time is larger than or equal to the end time,please select the right time!")});
        // The refusal happens before any job starts: the page stays enabled and neither library
        // write is attempted.
        QVERIFY(page.isEnabled());
        QVERIFY(f.calls(QStringLiteral("SetKalendo")).isEmpty());
        QVERIFY(f.calls(QStringLiteral("SetRecordSettings")).isEmpty());
    }

    // The 4.9 and 5.2 GiB rows sit on either side of the 5 GB floor named in the refusal message.
    // The -1 row makes the size query of the first drive fail.
    void freeSpaceOfChosenDrives_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("stored");
        const qint64 G = TemporaryDrives::GiB;
        QTest::newRow("4.9 GB free") << qint64(4.9 * G) << false;
        QTest::newRow("5.2 GB free") << qint64(5.2 * G) << true;
        QTest::newRow("size query fails") << qint64(-1) << false;
    }

    void freeSpaceOfChosenDrives()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(bool, stored);
        TemporaryDrives drives(2);
        // The boxes go by path.
        std::sort(drives.roots.begin(), drives.roots.end());
        // With freeBytes -1, the total size is set to -1 as well, so both sizes of that drive read
        // as failed.
        CDriveList::setTestSpace(drives.roots.at(0), freeBytes < 0 ? -1 : 100 * TemporaryDrives::GiB,
                                 freeBytes);
        // The second drive always has 90 GiB free, so only the first drive decides whether Apply
        // is refused.
        CDriveList::setTestSpace(drives.roots.at(1), 100 * TemporaryDrives::GiB, 90 * TemporaryDrives::GiB);
        CRecordSettings page;
        page.show();
        // The page's drive map is keyed by root path and comes back in the same sorted order.
        QCOMPARE(page.driveBoxes().keys(), drives.roots);
        for (QCheckBox *box : page.driveBoxes())
            box->setChecked(true);
        // Sets the reserve to 5000 MB, which the successful case reads back.
        child<QSpinBox>(&page, "m_sbLeaveSpace")->setValue(5000);
        runJob(page, "Apply");
        if (stored) {
            QTRY_COMPARE(f.toastText(), QStringLiteral("Success!"));
            PYX_RecordSettingsInfo settings;
            PYX_Client_GetRecordSettings(&settings);
            QCOMPARE(int(settings.recordPaths.size()), 2);
            // With both drives chosen, both paths are stored, and the first stored path is the
            // first root in sorted order.
            QCOMPARE(QString::fromStdString(settings.recordPaths.front()), drives.roots.at(0));
        } else {
            QTRY_COMPARE(
                f.toastText(),
                QStringLiteral("disk %1 was not enough free space, the free space must be more than 5GB")
                    .arg(drives.roots.at(0)));
            // On refusal, neither library write is made.
            QVERIFY(f.calls(QStringLiteral("SetKalendo")).isEmpty());
            QVERIFY(f.calls(QStringLiteral("SetRecordSettings")).isEmpty());
        }
    }

    // The combo holds "All" at index 0 and then windows 0 to 255, which gives 257 entries.
    // Applying with "All" makes 256 SetKalendo calls.
    void applyForAllStoresEveryWindow()
    {
        TemporaryDrives drives(1);
        CDriveList::setTestSpace(drives.roots.at(0), 100 * TemporaryDrives::GiB, 50 * TemporaryDrives::GiB);
        CRecordSettings page;
        page.show();
        QCOMPARE(child<QComboBox>(&page, "comboBoxWindow")->count(), 257);
        QCOMPARE(child<QComboBox>(&page, "comboBoxWindow")->currentText(), QStringLiteral("All"));
        child<QCheckBox>(&page, "m_ckbEnable")->setChecked(true);
        // 01:00 to 02:30:05 is stored in seconds: start 3600, end 2*3600+30*60+5 = 9005.
        setSpan(&page, QTime(1, 0), QTime(2, 30, 5));
        // Choosing stop-recording is read back as overwrite false.
        child<QRadioButton>(&page, "m_rbStopRec")->setChecked(true);
        child<QSpinBox>(&page, "m_sbPackageTime")->setValue(30);
        page.driveBoxes().first()->setChecked(true);
        runJob(page, "Apply");
        QTRY_COMPARE(f.toastText(), QStringLiteral("Success!"));
        QCOMPARE(f.calls(QStringLiteral("SetKalendo")).size(), 256);
        // Samples the first, a middle and the last window instead of all 256.
        for (int w : {0, 100, 255}) {
            const PYX_KalendoInfo plan = stored(w);
            QCOMPARE(int(plan.recording), 1);
            QCOMPARE(plan.start, 3600);
            QCOMPARE(plan.end, 2 * 3600 + 30 * 60 + 5);
            QCOMPARE(int(plan.everyDay), 1);
        }
        PYX_RecordSettingsInfo settings;
        PYX_Client_GetRecordSettings(&settings);
        QCOMPARE(settings.overwrite, false);
        QCOMPARE(settings.packetMinutes, 30);
        QCOMPARE(settings.reserveMB, 5000);

        // One window: only the plans the page holds are written, window 5 with its change.
        PYXSim_JournalClear();
        CRecordSettings fresh;
        fresh.show();
        // Index 6 is window 5, because index 0 is "All". The fresh page shows the plan stored
        // above, which is what the 01:00 check proves.
        child<QComboBox>(&fresh, "comboBoxWindow")->setCurrentIndex(6);
        QCOMPARE(child<QTimeEdit>(&fresh, "m_teStart")->time(), QTime(1, 0));
        child<QCheckBox>(&fresh, "m_ckbEnable")->setChecked(false);
        runJob(fresh, "Apply");
        QTRY_COMPARE(f.toastText(), QStringLiteral("Success!"));
        // With one window chosen, only that window's plan is written; window 6 keeps the recording
        // flag from the "All" apply.
        QCOMPARE(f.calls(QStringLiteral("SetKalendo")).size(), 1);
        QCOMPARE(int(stored(5).recording), 0);
        QCOMPARE(int(stored(6).recording), 1);
    }

    // The answer is the index of the box button pressed: 0 for Yes, 1 for No.
    void restoreDefault_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes clears every window") << 0;
        QTest::newRow("No changes nothing") << 1;
    }

    void restoreDefault()
    {
        QFETCH(int, answer);
        // Every window first gets recording on with start 100 and end 200, so clearing them can be
        // seen. SetKalendo returns 1 on success.
        for (int w = 0; w < CRecordSettings::kWindows; ++w) {
            PYX_KalendoInfo plan;
            plan.wndNo = w;
            plan.recording = 1;
            plan.start = 100;
            plan.end = 200;
            QCOMPARE(PYX_Client_SetKalendo(&plan), 1);
        }
        CRecordSettings page;
        page.show();
        // The page loads the stored plans when it is built, so the enable box starts checked.
        QCOMPARE(child<QCheckBox>(&page, "m_ckbEnable")->isChecked(), true);
        // Clears the journal after the setup writes, so only Restore Default's calls are counted.
        PYXSim_JournalClear();
        BoxAnswerer box(answer);
        buttonByText(&page, QStringLiteral("Restore Default"))->click();
        QCOMPARE(box.texts, QStringList{QStringLiteral("Do you want to delete the record plan?")});
        QTRY_VERIFY(page.isEnabled() && !page.isBusy());
        // Answering No must leave every plan untouched; window 77 is the sample.
        if (answer != 0) {
            QVERIFY(f.calls(QStringLiteral("SetKalendo")).isEmpty());
            QCOMPARE(int(stored(77).recording), 1);
            return;
        }
        QTRY_COMPARE(f.toastText(), QStringLiteral("Success!"));
        // Yes rewrites all 256 plans with recording, start, end and value6 all zero.
        QCOMPARE(f.calls(QStringLiteral("SetKalendo")).size(), 256);
        for (int w : {0, 77, 255}) {
            const PYX_KalendoInfo plan = stored(w);
            QCOMPARE(int(plan.recording), 0);
            QCOMPARE(plan.start, 0);
            QCOMPARE(plan.end, 0);
            QCOMPARE(int(plan.value6), 0);
        }
        PYX_RecordSettingsInfo settings;
        PYX_Client_GetRecordSettings(&settings);
        // The defaults written to the settings are a 5000 MB reserve, 60-minute packets, overwrite
        // on and no record paths.
        QCOMPARE(settings.reserveMB, 5000);
        QCOMPARE(settings.packetMinutes, 60);
        QCOMPARE(settings.overwrite, true);
        QVERIFY(settings.recordPaths.empty());
        // The widgets are reset too: enable off, 00:00:00 to 23:59:59, and recover chosen.
        QVERIFY(!child<QCheckBox>(&page, "m_ckbEnable")->isChecked());
        QCOMPARE(child<QTimeEdit>(&page, "m_teStart")->time(), QTime(0, 0));
        QCOMPARE(child<QTimeEdit>(&page, "m_teEnd")->time(), QTime(23, 59, 59));
        QVERIFY(child<QRadioButton>(&page, "m_rbRecover")->isChecked());
    }

    // Covers each of the two library writes failing under each button.
    void libraryFailuresAreReported_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("button");
        QTest::newRow("apply, a plan") << "SetKalendo"
                                       << "Apply";
        QTest::newRow("apply, the settings") << "SetRecordSettings"
                                             << "Apply";
        QTest::newRow("restore, a plan") << "SetKalendo"
                                         << "Restore Default";
        QTest::newRow("restore, the settings") << "SetRecordSettings"
                                               << "Restore Default";
    }

    void libraryFailuresAreReported()
    {
        QFETCH(QString, function);
        QFETCH(QString, button);
        // No temporary drives, and one listed drive path that does not exist.
        TemporaryDrives none(0);
        CDriveList::setTestDrives({QStringLiteral("/proc/no-such-drive/")});
        CRecordSettings page;
        page.show();
        // Makes the named library function return -7; the toast must carry that code as nRet=-7.
        PYXSim_ScriptResult(function.toLatin1().constData(), -7, 1);
        // Answers Yes to Restore Default's confirmation, so the write is attempted.
        BoxAnswerer yes(0);
        buttonByText(&page, button)->click();
        QTRY_VERIFY(page.isEnabled() && !page.isBusy());
        QTRY_COMPARE(f.toastText(), QStringLiteral("Save Fail nRet=-7"));
    }

    // The packet-time range comes from the user's config file and sets both the label and the spin
    // box limits. The reserve label is not set here and still shows 5000-5000000.
    void rangesFromTheUserFile()
    {
        f.setUserValue(QStringLiteral("Record/MinPackageTime"), 10);
        f.setUserValue(QStringLiteral("Record/MaxPackageTime"), 60);
        CRecordSettings page;
        QCOMPARE(child<QLabel>(&page, "labelPacketTime")->text(), QStringLiteral("10-60(minute)"));
        QCOMPARE(child<QLabel>(&page, "labelReseveSpace")->text(), QStringLiteral("5000-5000000(MB)"));
        QSpinBox *packet = child<QSpinBox>(&page, "m_sbPackageTime");
        QCOMPARE(QPoint(packet->minimum(), packet->maximum()), QPoint(10, 60));
    }
};

QTEST_MAIN(TestRecordSettings)
#include "tst_recordsettings.moc"
