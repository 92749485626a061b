/*
 * Tests the alarm sound settings page against the per-user settings file kept by the shared
 * fixture. Each test starts from cleared settings, builds a page, drives its widgets by object
 * name or button text, and reads back what was stored under the AlarmSoundPath group. A page built
 * after Apply must show the saved values again. A stored stream index outside the combo box falls
 * back to index 0. Pressing Default and then cancelling a file chooser must leave both the field
 * and the file unchanged.
 */
#include "schedulefixture.h"

#include "schedule/calarmpromptconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// The alarm sound settings page: loading, "Apply", "Default", the file choosers.
class TestAlarmPromptConfig : public QObject
{
    Q_OBJECT

    ScheduleFixture f;

private slots:
    // Runs once, before any page exists, so the client log and the config home already point into
    // the fixture's temporary folder.
    void initTestCase() { f.init(); }
    // Each test starts with no settings files and an empty settings cache, so values from an
    // earlier test cannot reach a page's load.
    void init() { f.clearSettings(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void applyStoresAndANewPageShowsIt()
    {
        {
            // This page is destroyed when the block ends, so the checks below see only what Apply
            // wrote, and the second page must load it from the file.
            CAlarmPromptConfig page;
            page.findChild<QComboBox *>(QStringLiteral("comboBoxLinkVideoType"))->setCurrentIndex(1);
            page.findChild<QCheckBox *>(QStringLiteral("checkBoxLoopPlay"))->setChecked(true);
            page.findChild<QLineEdit *>(QStringLiteral("lineEditDiskFull"))
                ->setText(QStringLiteral("/s/full.wav"));
            // Text that is not a path is still stored exactly as typed.
            page.findChild<QLineEdit *>(QStringLiteral("lineEditExternal"))
                ->setText(QStringLiteral("no file"));
            buttonByText(&page, QStringLiteral("Apply"))->click();
        }
        QCOMPARE(f.userValue(QStringLiteral("AlarmSoundPath/isLoop")).toInt(), 1);
        QCOMPARE(f.userValue(QStringLiteral("AlarmSoundPath/AlarmLinkVideoType")).toInt(), 1);
        QCOMPARE(f.userValue(QStringLiteral("AlarmSoundPath/ExternalPath")).toString(),
                 QStringLiteral("no file"));
        // A field that was never filled reads back as an empty string.
        QCOMPARE(f.userValue(QStringLiteral("AlarmSoundPath/CameraMaskingPath")).toString(), QString());
        CAlarmPromptConfig page;
        QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("checkBoxLoopPlay"))->isChecked());
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboBoxLinkVideoType"))->currentIndex(), 1);
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEditDiskFull"))->text(),
                 QStringLiteral("/s/full.wav"));
    }

    void streamOutsideTheListShowsTheMainStream_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // Index 1 is inside the combo box and is shown as stored; 7 and -1 lie outside it, so
        // index 0 is shown.
        QTest::newRow("sub") << 1 << 1;
        QTest::newRow("7") << 7 << 0;
        QTest::newRow("-1") << -1 << 0;
    }

    void streamOutsideTheListShowsTheMainStream()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        f.setUserValue(QStringLiteral("AlarmSoundPath/AlarmLinkVideoType"), stored);
        CAlarmPromptConfig page;
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboBoxLinkVideoType"))->currentIndex(), shown);
        // Apply writes back the shown index, so an out-of-range value in the file becomes 0.
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QCOMPARE(f.userValue(QStringLiteral("AlarmSoundPath/AlarmLinkVideoType")).toInt(), shown);
    }

    void defaultAndCancelChangeNothing()
    {
        f.setUserValue(QStringLiteral("AlarmSoundPath/MotionDetectPath"), QStringLiteral("/s/motion.wav"));
        // Raw bytes of the settings file before the page opens; comparing them later catches any
        // rewrite, even one that keeps the same values.
        const QByteArray before = [] {
            QFile file(ScheduleFixture::userConfig());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        CAlarmPromptConfig page;
        auto *motion = page.findChild<QLineEdit *>(QStringLiteral("lineEditMotionDetect"));
        motion->setText(QStringLiteral("typed by hand"));
        buttonByText(&page, QStringLiteral("Default"))->click();
        // With an empty path the answerer rejects the dialog that the slot below opens; its timer
        // fires inside the dialog's own event loop.
        FileDialogAnswerer cancel{QString()};
        page.onOpenMotionDetectFilePath();
        QCOMPARE(cancel.answered, 1);
        QCOMPARE(cancel.title, QStringLiteral("Open File"));
        QCOMPARE(motion->text(), QStringLiteral("typed by hand"));
        QFile file(ScheduleFixture::userConfig());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_MAIN(TestAlarmPromptConfig)
#include "tst_alarmpromptconfig.moc"
