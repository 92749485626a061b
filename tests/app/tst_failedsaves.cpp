// Every page and dialog that saves to a file, with that file unwritable: a non-empty folder
// in its place, which no user (root included) can write and which no rename replaces. The
// save names the file and the reason, never says success, and what the operator entered
// stays on screen.
#include "tests/schedule/kalendofixture.h"
#include "tests/tours/toursfixture.h"

#include "alarms/calarmconfigwidget.h"
#include "alarms/calarmlinkchannelsetwidget.h"
#include "alarms/clinkprojectconfig.h"
#include "app/pageregistry.h"
#include "core/csavecheck.h"
#include "devices/cdevicemanagerwidget.h"
#include "emap/cemapwidget.h"
#include "schedule/calarmpromptconfig.h"
#include "schedule/ckalendodisksetwidget.h"
#include "schedule/csysbaseconfig.h"
#include "tours/cdeccofingpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolButton>

#include <functional>

namespace failedsaves {

// The program's config.ini; as a function, and not a stored string, the path is read only when a
// row runs, after the fixture has set up its folders.
QString programConfig()
{
    return CMainIni::configFilePath();
}
// The config.ini of the user the schedule fixture logs in.
QString userConfig()
{
    return ScheduleFixture::userConfig();
}
// A file of the fixture user's folder, joined with one slash, as map.xml in userFile("map.xml").
QString userFile(const char *name)
{
    return ScheduleFixture::userFolder() + QLatin1Char('/') + QLatin1String(name);
}

// A folder holding a file in the file's place.
void block(const QString &file)
{
    // Any file there goes first, since mkpath cannot make a folder where a file stands.
    QFile::remove(file);
    // A failing QVERIFY here only returns from block; the caller's save still runs and its own
    // checks then fail.
    QVERIFY(QDir().mkpath(file + QStringLiteral("/held")));
}

// Looks a widget up by object name; when none is found it warns with the name and returns null, so
// a renamed widget shows in the log.
template <typename T = QWidget>
T *child(QWidget *root, const char *name)
{
    T *w = root->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// The first visible button whose text matches exactly, in findChildren order; hidden buttons with
// the same text are passed over.
QAbstractButton *buttonText(QWidget *root, const char *text)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->text() == QLatin1String(text) && b->isVisible())
            return b;
    qWarning("no button %s", text);
    return nullptr;
}

// Shows the page, makes the file unwritable, turns the check box over and saves; true
// when the box still shows its new state.
template <typename Page, typename Save>
bool flipAndSave(const char *box, const QString &file, Save save)
{
    // The page loads while the file can still be read, and the file is blocked only before the
    // change, so only the save meets the folder.
    Page page;
    page.show();
    auto *check = child<QCheckBox>(&page, box);
    // The new state is the opposite of what the page loaded, so the check sees a change whether
    // the setting started on or off.
    const bool wanted = !check->isChecked();
    block(file);
    // Changed after blocking, since pages that save as a box changes, such as the device manager,
    // would otherwise write before the file is blocked.
    check->setChecked(wanted);
    save(page);
    return check->isChecked() == wanted;
}

// A row of both tests: name is the row's name, file gives the path that failedSaveIsTold blocks.
struct Case
{
    const char *name;
    QString (*file)();
    // Shows the page, enters a value, makes the file unwritable and saves; true when the
    // value entered is still shown.
    std::function<bool(const QString &file)> save;
};

// Built once, on the first call; both data functions and both tests read rows by their index here.
const QList<Case> &cases()
{
    static const QList<Case> all = {
        {"System Config: program config.ini", &programConfig,
         [](const QString &file) {
             return flipAndSave<CSysBaseConfig>("checkBoxBitRate", file,
                                                [](CSysBaseConfig &page) { page.onApply(); });
         }},
        {"System Config: user config.ini", &userConfig,
         [](const QString &file) {
             CSysBaseConfig page;
             page.show();
             auto *days = child<QComboBox>(&page, "comboBoxLogRetentionTime");
             // Two settings are changed, and the row passes only when both still show.
             days->setCurrentIndex(2);
             auto *resume = child<QCheckBox>(&page, "checkBoxResumeLastPreviewStatus");
             resume->setChecked(true);
             block(file);
             page.onApply();
             return days->currentIndex() == 2 && resume->isChecked();
         }},
        {"alarm settings: config.ini", &programConfig,
         [](const QString &file) {
             // The lambda takes QWidget&, which the page converts to; the save is the page's tool
             // button named CommonToolButton.
             return flipAndSave<CAlarmConfigWidget>("checkBoxEnableMotionDetect", file, [](QWidget &page) {
                 child<QToolButton>(&page, "CommonToolButton")->click();
             });
         }},
        {"alarm prompt: user config.ini", &userConfig,
         [](const QString &file) {
             CAlarmPromptConfig page;
             page.show();
             auto *sound = child<QLineEdit>(&page, "lineEditMotionDetect");
             sound->setText(QStringLiteral("/tmp/motion.wav"));
             block(file);
             page.onApply();
             return sound->text() == QLatin1String("/tmp/motion.wav");
         }},
        {"alarm linkage project: config.ini", &programConfig,
         [](const QString &file) {
             CLinkProjectConfig dialog;
             dialog.loadProject(-1);
             dialog.show();
             auto *number = dialog.findChild<CAlarmLinkChannelSetWidget *>()->findChild<QLineEdit *>(
                 QStringLiteral("lineEdit"));
             number->setText(QStringLiteral("3"));
             // Return commits the typed number to the channel widget before the file is blocked.
             QTest::keyClick(number, Qt::Key_Return);
             block(file);
             // The spy starts after blocking, so any projectEdited counted comes from this save;
             // none, with the dialog still open, means it neither reported success nor closed.
             QSignalSpy edited(&dialog, &CLinkProjectConfig::projectEdited);
             buttonText(&dialog, "Save")->click();
             return edited.isEmpty() && dialog.isVisible();
         }},
        {"record disks: user config.ini", &userConfig,
         [](const QString &file) {
             // One temporary drive with set space, so the disk page has a drive to list and save.
             TemporaryDrives drives(1);
             CDriveList::setTestSpace(drives.roots.at(0), 100 * TemporaryDrives::GiB,
                                      50 * TemporaryDrives::GiB);
             CKalendoDiskSetWidget page;
             page.show();
             auto *packet = child<QSpinBox>(&page, "lineEditPackageTime");
             packet->setValue(45);
             block(file);
             // Made before onBtnSave, so a question box opened by the save gets its answer instead
             // of waiting.
             BoxAnswerer yes(0); // a reserve question, if asked, is answered "Yes"
             page.onBtnSave();
             return packet->value() == 45;
         }},
        {"device manager: user config.ini", &userConfig,
         [](const QString &file) {
             // The box saves as it changes.
             return flipAndSave<CDeviceManagerWidget>("checkBoxAutoModIP", file, [](QWidget &) {});
         }},
        {"maps: map.xml", [] { return userFile("map.xml"); },
         [](const QString &file) {
             // The picture is written outside the user folder, so blocking map.xml does not touch
             // it.
             QTemporaryDir sources;
             const QString picture = sources.filePath(QStringLiteral("lobby.png"));
             QImage image(64, 48, QImage::Format_RGB32);
             image.fill(Qt::darkGreen);
             image.save(picture);
             CEMapWidget page;
             page.show();
             block(file);
             page.onMapAdded(picture, QStringLiteral("Lobby"));
             // The map stays when the model still lists an item named Lobby at any depth.
             const QStandardItemModel *maps = CModelManager::Instance()->getModel(MapList);
             return !maps->findItems(QStringLiteral("Lobby"), Qt::MatchExactly | Qt::MatchRecursive)
                         .isEmpty();
         }},
        {"decoder schemes: DecoderXml.xml", [] { return userFile("DecoderXml.xml"); },
         [](const QString &file) {
             CDecCofingPanel page;
             page.resize(1200, 700);
             page.show();
             // Made before onNewScheme opens the input dialog, so the dialog gets the name Wall A
             // and OK when it shows.
             OnceShown dialog(
                 [](QWidget *w) { return named(w, "BoxDialog_CInputDialog"); },
                 [](QWidget *w) {
                     w->findChild<QLineEdit *>(QStringLiteral("leText"))->setText(QStringLiteral("Wall A"));
                     buttonText(w, "OK")->click();
                 });
             page.onNewScheme();
             block(file);
             page.onSavePreProgram();
             // The scheme stays, still in editing: its "save" is the one button shown.
             QStringList shown;
             // isVisibleTo asks about the page alone, so the check does not rest on the window
             // manager having mapped the buttons.
             for (QToolButton *b : child(&page, "Bottom")->findChildren<QToolButton *>())
                 if (b->isVisibleTo(&page))
                     shown << b->text();
             auto *schemes = child<QComboBox>(&page, "m_comboBox");
             return schemes->findText(QStringLiteral("Wall A")) >= 0 && shown == QStringList{"save"};
         }},
    };
    return all;
}

} // namespace failedsaves

// Runs each row of cases() twice: with its file blocked, and with a path elsewhere, so only the
// second may save.
class TestFailedSaves : public QObject
{
    Q_OBJECT

    KalendoFixture f;

private slots:
    void initTestCase()
    {
        // The fixture's library is set up once, before any row.
        f.init();
        registerFunctionPages(); // the live view's parts the map and decoder pages embed
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    // Each row starts from cleared settings, so no row's saves reach the next.
    void init() { f.clearSettings(); }

    void failedSaveIsTold_data()
    {
        QTest::addColumn<int>("row");
        // A row holds only its index; its name is the case's name.
        for (int i = 0; i < failedsaves::cases().size(); ++i)
            QTest::newRow(failedsaves::cases().at(i).name) << i;
    }
    void failedSaveIsTold()
    {
        QFETCH(int, row);
        const failedsaves::Case &c = failedsaves::cases().at(row);
        // The path is taken before the save, the same one the lambda blocks and the toast must
        // name.
        const QString file = c.file();
        f.toast()->clear();
        const bool kept = c.save(file);
        // The folder is removed before the other checks, so a row that fails still leaves no
        // folder for the next one.
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY2(kept, "the value entered was not kept on screen");
        const QString told = f.toastText();
        // The message starts with the full path, then the fixed words, as file + " could not be
        // saved: " followed by the reason.
        QVERIFY2(told.startsWith(file + QStringLiteral(" could not be saved: ")), qPrintable(told));
        // The reason follows the file: the system's word for a folder in its place.
        QVERIFY2(told.size() > file.size() + QStringLiteral(" could not be saved: ").size(),
                 qPrintable(told));
    }

    // The same pages save without a word of failure when the file can be written.
    void writableFileSaves_data() { failedSaveIsTold_data(); }
    void writableFileSaves()
    {
        QFETCH(int, row);
        const failedsaves::Case &c = failedsaves::cases().at(row);
        // Made before the save, so its ok() covers what this row's save does.
        CSaveCheck saves;
        f.toast()->clear();
        // Each row blocks a path of its own under the program folder, elsewhere-0, elsewhere-1 and
        // so on, so the real file stays writable and the save reaches it.
        c.save(QStringLiteral("%1/elsewhere-%2").arg(f.programFolder()).arg(row));
        QVERIFY(QDir(QStringLiteral("%1/elsewhere-%2").arg(f.programFolder()).arg(row)).removeRecursively());
        QVERIFY2(saves.ok(), qPrintable(saves.message()));
        QVERIFY2(!f.toastText().contains(QStringLiteral("could not be saved")), qPrintable(f.toastText()));
    }
};

// QTEST_MAIN makes the QApplication the pages need and runs every slot in order.
QTEST_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"
