/*
 * Checks that each file or folder chooser on the backup, System Config and alarm sound pages opens
 * in the right place. Each data row carries a factory that builds the page, the object name of the
 * line edit, and the position of the button among the page's "Browse" buttons. The test builds the
 * page and finds the button. It then passes both widgets to FileChooserProbe::check together with
 * the home folder from ChooserSetting, and fails with every fault the probe reports.
 */
#include "schedulefixture.h"

#include "schedule/calarmpromptconfig.h"
#include "schedule/cbackupwidget.h"
#include "schedule/csysbaseconfig.h"
#include "tests/filechooserprobe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

// Registers the factory type, so QTest data rows can carry it.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

// The file and folder choosers of the backup, System Config and alarm sound pages: each
// opens at its value's folder, else at home, with whole tool-bar icons under the skin.
class TestScheduleChoosers : public QObject
{
    Q_OBJECT

    ScheduleFixture f;

    // The n-th button (from 0) whose text is text.
    static QAbstractButton *nthButton(QWidget *page, const QString &text, int n)
    {
        // n is counted down only on matching buttons, so the order of findChildren decides which
        // "Browse" is the n-th. Returns nullptr when the page has fewer matches.
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
            if (b->text() == text && n-- == 0)
                return b;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Makes QFileDialog use Qt's own widget dialog instead of the platform's; it must be set
        // before any page is built.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        f.init();
    }
    // Settings are cleared before each row, so a value saved by one row cannot change where the
    // next chooser opens.
    void init() { f.clearSettings(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void choosersOpenAtTheirValue_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("page");
        QTest::addColumn<QString>("field");
        // Every row uses "Browse"; any other text is looked up as an object name.
        QTest::addColumn<QString>("button"); // an object name, or "Browse" and its place
        QTest::addColumn<int>("place");
        // Marks whether the chooser picks a file (true) or a folder (false).
        QTest::addColumn<bool>("file");
        const std::function<QWidget *()> backup = [] { return new CBackupWidget; };
        const std::function<QWidget *()> system = [] { return new CSysBaseConfig; };
        const std::function<QWidget *()> sounds = [] { return new CAlarmPromptConfig; };
        QTest::newRow("backup data") << backup << "lineEditBackupPath"
                                     << "Browse" << 0 << false;
        QTest::newRow("recovery data") << backup << "lineEditRecoveryPath"
                                       << "Browse" << 1 << false;
        QTest::newRow("H264 file") << backup << "lineEditH264File"
                                   << "Browse" << 2 << true;
        QTest::newRow("avi folder") << backup << "lineEditAviPath"
                                    << "Browse" << 3 << false;
        QTest::newRow("picture path") << system << "lineEditPicturePath"
                                      << "Browse" << 0 << false;
        QTest::newRow("download path") << system << "lineEditDownloadPath"
                                       << "Browse" << 1 << false;
        QTest::newRow("camera masking sound") << sounds << "lineEditCameraMasking"
                                              << "Browse" << 0 << true;
        // Place 5 is the sixth "Browse" on the sound page, so the buttons in between belong to
        // other sounds.
        QTest::newRow("external alarm sound") << sounds << "lineEditExternal"
                                              << "Browse" << 5 << true;
    }

    void choosersOpenAtTheirValue()
    {
        QFETCH(std::function<QWidget *()>, page);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(int, place);
        QFETCH(bool, file);
        const ChooserSetting setting;
        // The test stops early when the settings for the probe could not be prepared.
        QVERIFY(setting.ok());
        // The unique_ptr owns the page built by the row's factory, so it is deleted when the row
        // ends.
        const std::unique_ptr<QWidget> shown(page());
        QAbstractButton *browse = button == QLatin1String("Browse")
                                      ? nthButton(shown.get(), button, place)
                                      : shown->findChild<QAbstractButton *>(button);
        // The data tag labels the faults. A missing line edit or button is passed on as nullptr,
        // for the probe to deal with.
        const QStringList faults =
            FileChooserProbe::check(QString::fromLatin1(QTest::currentDataTag()),
                                    shown->findChild<QLineEdit *>(field), browse, file, setting.home());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestScheduleChoosers)
#include "tst_schedulechoosers.moc"
