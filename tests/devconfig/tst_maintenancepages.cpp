// The "Default" and "More" pages on the simulated fleet: the restore-defaults record,
// the maintenance record and its rows, a firmware upgrade to its end, and the device's
// configuration exported to a file and imported back.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/cothertoolfunctionconfig.h"
#include "devconfig/maintenance/cresumedefaultconfig.h"
#include "tests/filechooserprobe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>

namespace {

// Function numbers that open() takes for the "Default" and "More" pages. The Xvfb test reaches the
// same two pages through buttons 35 and 36 of panel group 6.
constexpr int kDefaultPage = 35;
constexpr int kMorePage = 36;

// Writes the four bytes of value at byte offset at, in the host's byte order. memcpy avoids an
// unaligned int store. The caller must keep at + 4 within r, because data() does no bounds check.
void putInt(QByteArray &r, int at, int value)
{
    std::memcpy(r.data() + at, &value, 4);
}

// Reads back what putInt wrote: four bytes from offset at, in host byte order. After putInt(r, 4,
// 3), intAt(r, 4) returns 3.
int intAt(const QByteArray &r, int at)
{
    int v = 0;
    std::memcpy(&v, r.constData() + at, 4);
    return v;
}

// Accepts the next file dialog with a path, from inside its own event loop.
class FileChooser : public QObject
{
public:
    // A file dialog opened by the page runs its own event loop, so the test cannot act on it after
    // the call returns. The timer instead polls the top-level widgets every 5 ms from inside that
    // loop. Create a FileChooser just before the call that opens the dialog, and let it leave
    // scope afterwards, which ends the polling.
    explicit FileChooser(const QString &path)
        : m_path(path)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QFileDialog *>(w);
                if (!d || !d->isVisible())
                    continue;
                // The timer is stopped first, so one chooser answers only one dialog.
                m_timer.stop();
                // A folder chooser takes the path as its directory; a file chooser takes it as the
                // selected file.
                if (d->fileMode() == QFileDialog::Directory)
                    d->setDirectory(m_path);
                else
                    d->selectFile(m_path);
                // Taken as chosen without the dialog's own checks (a missing file too).
                static_cast<QDialog *>(d)->done(QDialog::Accepted);
            }
        });
        m_timer.start(5);
    }

private:
    // The folder or file given as the dialog's answer.
    QString m_path;
    QTimer m_timer;
};

} // namespace

class TestMaintenancePages : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void restoreDefaultsBytes_data();
    void restoreDefaultsBytes();
    void allDefaultFollowsTheCategories();
    void restoredCategoryReadsItsDefault();
    void maintenanceRecordFillsAndSaves();
    void onlineRowStates_data();
    void onlineRowStates();
    void daysField();
    void localUpgradeToItsEnd_data();
    void localUpgradeToItsEnd();
    void exportAndImport();
    void choosersOpenAtTheirValue();
    void exportNameStaysInTheFolder();
    void importOnlyItsOwnAnswer();
    void importRefusedAtOnce();
    void failedReadLeavesOnlyCancel();

private:
    // Opens the page on a fresh screen that holds only "Lobby DVR", bound at channel -1. A
    // scripted reply is queued before open() so that the page's first read of configId gets those
    // bytes. The journal and the toasts are cleared afterwards, so a test sees only what its own
    // actions cause. Returns null if the shown widget is not a Page.
    template <typename Page>
    Page *openPage(int function, const QByteArray &scripted = QByteArray(), int configId = 0)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), -1);
        if (!scripted.isEmpty())
            PYXSim_ScriptReply("GetDeviceConfig", configId, 1, scripted.constData(), int(scripted.size()), 1);
        auto *page = qobject_cast<Page *>(open(screen, function));
        PYXSim_JournalClear();
        toast()->clear();
        return page;
    }

    // Returns the record the page emits through saveConfig while press runs, or an empty array if
    // none is emitted. If several saves come, the last one wins. The connection is removed before
    // returning because the lambda writes into a local that ends here.
    static QByteArray saved(CConfigPageBase *page, const std::function<void()> &press)
    {
        QByteArray sent;
        auto c = QObject::connect(page, &CConfigPageBase::saveConfig, page,
                                  [&sent](int, char *record, int size) { sent = QByteArray(record, size); });
        press();
        QObject::disconnect(c);
        return sent;
    }

    // Finds the named descendant of w; returns null when it is absent or is not a T.
    template <typename T = QWidget>
    static T *child(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QLatin1String(name));
    }
};

// Each row holds the three leading bytes served, the boxes clicked, and the bytes 3 to 12 expected
// in the saved record.
void TestMaintenancePages::restoreDefaultsBytes_data()
{
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QByteArray>("flags"); // bytes 3 to 12
    QTest::newRow("nothing") << QByteArray("\1\1\1", 3) << QStringList() << QByteArray(10, '\0');
    QTest::newRow("all default") << QByteArray("\1\1\1", 3) << QStringList{"checkBoxAllDefault"}
                                 << QByteArray(10, '\1');
    // With the three offered bytes at zero, their boxes are hidden, yet all-default still sets all
    // ten flags.
    QTest::newRow("hidden three still set")
        << QByteArray(3, '\0') << QStringList{"checkBoxAllDefault"} << QByteArray(10, '\1');
    // General sets flag 0 (byte 3), and network common sets flag 4 (byte 7).
    QTest::newRow("general and network")
        << QByteArray("\1\1\1", 3) << QStringList{"checkBoxGeneralConfig", "checkBoxNetCommonConfig"}
        << QByteArray("\1\0\0\0\1\0\0\0\0\0", 10);
    // These four boxes set flags 2, 3, 7 and 9, that is, bytes 5, 6, 10 and 12.
    QTest::newRow("each column two") << QByteArray("\1\1\1", 3)
                                     << QStringList{"checkBoxCameraPara", "checkBoxUserManager",
                                                    "checkBoxRecordConfig", "checkBoxNetService"}
                                     << QByteArray("\0\0\1\1\0\0\0\1\0\1", 10);
}

void TestMaintenancePages::restoreDefaultsBytes()
{
    QFETCH(QByteArray, offered);
    QFETCH(QStringList, ticked);
    QFETCH(QByteArray, flags);
    // A 14-byte record: bytes 0 to 2 are the offered bytes, 3 to 12 the flags, and 13 a marker
    // 0x5a that must come back unchanged.
    QByteArray record(14, '\0');
    record.replace(0, 3, offered);
    record[13] = char(0x5a);
    for (int i = 3; i < 13; ++i)
        record[i] = 1; // what the device sends back is not what the page shows
    auto *page = openPage<CResumeDefaultConfig>(kDefaultPage, record, ConfigResumeDefault);
    QVERIFY(page);
    // Every box starts unticked, whatever flags the device served.
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        QVERIFY(!box->isChecked());
    // Byte 0 decides whether the comm box is shown.
    QCOMPARE(child(page, "checkBoxCommConfig")->isVisible(), offered.at(0) != 0);
    for (const QString &name : ticked)
        page->findChild<QCheckBox *>(name)->click();
    BoxAnswerer no(1); // the device asks for a restart
    const QByteArray sent = saved(page, [page] { page->onOK(); });
    // Bytes 0 to 2 and byte 13 are echoed as served; only bytes 3 to 12 follow the ticks.
    QCOMPARE(sent.mid(3, 10), flags);
    QCOMPARE(sent.left(3), offered);
    QCOMPARE(int(sent.at(13)), 0x5a);
    // Lets the save's answer and the restart question finish before the next row starts.
    settle(400);
}

void TestMaintenancePages::allDefaultFollowsTheCategories()
{
    // With all offered bytes at zero, three of the ten category boxes are hidden and seven remain
    // shown.
    auto *page = openPage<CResumeDefaultConfig>(kDefaultPage, QByteArray(14, '\0'), ConfigResumeDefault);
    auto *all = child<QCheckBox>(page, "checkBoxAllDefault");
    QList<QCheckBox *> shown;
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        if (box != all && box->isVisible())
            shown << box;
    QCOMPARE(shown.size(), 7);
    for (QCheckBox *box : shown)
        box->click();
    QVERIFY(!all->isChecked()); // three hidden boxes are still unticked
    // Clicking all-default ticks it. Unticking one category then clears all-default but leaves the
    // other six ticked.
    all->click();
    QVERIFY(all->isChecked());
    shown.first()->click();
    QVERIFY(!all->isChecked());
    QCOMPARE(int(std::count_if(shown.begin(), shown.end(), [](QCheckBox *b) { return b->isChecked(); })), 6);
    // The first click ticks all-default again; the second unticks every box, not just all-default.
    all->click();
    all->click();
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        QVERIFY(!box->isChecked());
}

void TestMaintenancePages::restoredCategoryReadsItsDefault()
{
    // The maintenance record is in "General Config": a changed reboot day goes back.
    auto *more = openPage<COtherToolFunctionConfig>(kMorePage);
    // Index 3 of the reboot combo is stored as the int 3 at offset 4 of the maintenance record,
    // which is then read straight from the simulated device.
    child<QComboBox>(more, "comboBoxAutoReboot")->setCurrentIndex(3);
    more->onApply();
    settle(400);
    CDeviceConfigWidget *screen = qobject_cast<CDeviceConfigWidget *>(more->parentWidget()->parentWidget());
    Q_UNUSED(screen);
    QByteArray stored(3084, '\0');
    PYX_Client_GetDeviceConfig_V2(deviceId("Lobby DVR"), -1, ConfigOtherTool, stored.data(), 3084, -1);
    QCOMPARE(intAt(stored, 4), 3);

    // The Default page is opened on the same screen, found through the function-widget manager, so
    // it acts on the same device.
    auto *page = qobject_cast<CResumeDefaultConfig *>(
        open(qobject_cast<CDeviceConfigWidget *>(
                 CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig)),
             kDefaultPage));
    // With General ticked, the restore asks about a restart. Answering 1 declines it, and offset 4
    // already reads 0 again.
    child<QCheckBox>(page, "checkBoxGeneralConfig")->click();
    {
        BoxAnswerer no(1);
        page->onApply();
        settle(400);
        QVERIFY(no.answered >= 1);
    }
    PYX_Client_GetDeviceConfig_V2(deviceId("Lobby DVR"), -1, ConfigOtherTool, stored.data(), 3084, -1);
    QCOMPARE(intAt(stored, 4), 0);
}

void TestMaintenancePages::maintenanceRecordFillsAndSaves()
{
    QByteArray record(3084, '\0');
    // Each byte gets a value from i * 13, so any byte the page changes shows up in the comparisons
    // below.
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(i * 13);
    putInt(record, 4, 0);  // never
    putInt(record, 8, 7);  // 07:00
    putInt(record, 12, 0); // never delete
    record[196] = 0;       // no online row
    record[0] = 1;
    record[16] = 0; // no automatic upgrade row
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage, record, ConfigOtherTool);
    QVERIFY(page);
    QVERIFY(!child(page, "comboBoxAtTime")->isVisible());
    QVERIFY(!child(page, "lineEditDaysAgo")->isVisible());
    // Offset 12 holds 0, yet the hidden days field reads "1", because the field keeps its lower
    // bound.
    QCOMPARE(child<QLineEdit>(page, "lineEditDaysAgo")->text(), QStringLiteral("1"));
    // Byte 196 at zero hides the online row and byte 16 at zero hides the automatic-upgrade box;
    // the local-upgrade row stays shown.
    QVERIFY(!child(page, "labelUpgradeOnlineUpgrade")->isVisible());
    QVERIFY(!child(page, "checkBoxAutoUpgrade")->isVisible());
    QVERIFY(child(page, "labelLocalUpgrade")->isVisible());
    // Unchanged: every byte goes back.
    QCOMPARE(saved(page, [page] { page->onApply(); }), record);

    // Index 4 shows the time combo that index 0 hid. Each combo's index is saved as an int: 4 at
    // offset 4 and 22 at offset 8.
    child<QComboBox>(page, "comboBoxAutoReboot")->setCurrentIndex(4);
    QVERIFY(child(page, "comboBoxAtTime")->isVisible());
    child<QComboBox>(page, "comboBoxAtTime")->setCurrentIndex(22);
    // With the delete combo at 1, the days text is saved as 30 at offset 12.
    child<QComboBox>(page, "comboBoxAutoDelete")->setCurrentIndex(1);
    child<QLineEdit>(page, "lineEditDaysAgo")->setText(QStringLiteral("30"));
    const QByteArray sent = saved(page, [page] { page->onOK(); });
    QCOMPARE(intAt(sent, 4), 4);
    QCOMPARE(intAt(sent, 8), 22);
    QCOMPARE(intAt(sent, 12), 30);
    // Every byte from offset 16 on goes back as served.
    QCOMPARE(sent.mid(16), record.mid(16));
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Auto Maintain Save Config Success"));

    // Out of range from the device: no current item, and -1 is saved.
    putInt(record, 4, 9);
    // The value 24 at offset 8 likewise matches no item of the time combo, so it also goes back as
    // -1.
    putInt(record, 8, 24);
    page = openPage<COtherToolFunctionConfig>(kMorePage, record, ConfigOtherTool);
    QCOMPARE(child<QComboBox>(page, "comboBoxAutoReboot")->currentIndex(), -1);
    const QByteArray out = saved(page, [page] { page->onApply(); });
    QCOMPARE(intAt(out, 4), -1);
    QCOMPARE(intAt(out, 8), -1);
    settle(400);
}

void TestMaintenancePages::onlineRowStates_data()
{
    // check is the int at 192, newer the int at 200, and date the text at 332. label is the
    // expected caption; button says whether an online Upgrade button is shown.
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("newer");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("button");
    QTest::newRow("check failed") << 0 << 1 << QByteArray("2025-01-15") << "Online Failed" << false;
    QTest::newRow("nothing newer") << 1 << 0 << QByteArray("2025-01-15") << "Online Version New" << false;
    // The ints served at 160, 164 and 168 are 2024, 1 and 15. A date string naming that same day
    // counts as nothing newer, even with the newer flag set.
    QTest::newRow("same date") << 1 << 1 << QByteArray("2024-01-15") << "Online Version New" << false;
    QTest::newRow("newer") << 1 << 1 << QByteArray("2025-01-15") << "V2.1.0" << true;
}

void TestMaintenancePages::onlineRowStates()
{
    QFETCH(int, check);
    QFETCH(int, newer);
    QFETCH(QByteArray, date);
    QFETCH(QString, label);
    QFETCH(bool, button);
    QByteArray record(3084, '\0');
    putInt(record, 160, 2024);
    putInt(record, 164, 1);
    putInt(record, 168, 15);
    putInt(record, 192, check);
    // A nonzero byte 196 shows the online row.
    record[196] = 1;
    putInt(record, 200, newer);
    std::memcpy(record.data() + 204, "DVR_V2.1.0", 10);
    std::memcpy(record.data() + 332, date.constData(), size_t(date.size()));
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage, record, ConfigOtherTool);
    QCOMPARE(child<QLabel>(page, "labelOnlineUpgradeVersion")->text(), label);
    int upgradeButtons = 0;
    for (QToolButton *b : page->findChildren<QToolButton *>())
        upgradeButtons += b->isVisible() && b->text() == QLatin1String("Upgrade") ? 1 : 0;
    // The local-upgrade row always has one Upgrade button; the online row adds a second only when
    // its label shows a version.
    QCOMPARE(upgradeButtons, button ? 2 : 1);
    if (button) {
        QByteArray block;
        connect(page, &COtherToolFunctionConfig::startUpgrade, this,
                [&block](char *data, int length, int type) {
                    QCOMPARE(type, 1);
                    block = QByteArray(data, length);
                });
        page->onBtnOnlineUpgradeUpgrade();
        // The online upgrade passes 144 bytes from offset 204, with type 1. That span covers both
        // the version text and the date at 332.
        QCOMPARE(block, record.mid(204, 144));
    }
}

void TestMaintenancePages::daysField()
{
    QByteArray record(3084, '\0');
    // Delete is on (1), and 300 days are served.
    putInt(record, 4, 1);
    putInt(record, 12, 300);
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage, record, ConfigOtherTool);
    auto *days = child<QLineEdit>(page, "lineEditDaysAgo");
    // The device's 300 is shown as it came; what the operator types is kept in range.
    QCOMPARE(days->text(), QStringLiteral("300"));
    // Setting empty text or "0" turns the field into "1" at once.
    days->setText(QString());
    QCOMPARE(days->text(), QStringLiteral("1"));
    days->setText(QStringLiteral("0"));
    QCOMPARE(days->text(), QStringLiteral("1"));
    // With delete off, the saved days are 0 whatever the field shows.
    child<QComboBox>(page, "comboBoxAutoDelete")->setCurrentIndex(0);
    QCOMPARE(intAt(saved(page, [page] { page->onApply(); }), 12), 0);
    settle(400);
}

void TestMaintenancePages::localUpgradeToItsEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("end");
    // Both files hold the same 4096 filler bytes, so only the name differs between the rows. The
    // good row's name carries the 5.6.7 that the version check looks for after the restart.
    QTest::newRow("good image") << "DVR_V5.6.7.bin"
                                << "Upgrade Success";
    QTest::newRow("bad image") << "DVR_badhw.bin"
                               << "Upgrade Failed";
}

void TestMaintenancePages::localUpgradeToItsEnd()
{
    QFETCH(QString, file);
    QFETCH(QString, end);
    // QTemporaryDir removes the image when the test returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QFile image(path);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(4096, 'x'));
    image.close();
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    // Upgrading with an empty path only shows a warning.
    page->onBtnLocalUpgradeUpgrade();
    QCOMPARE(toastText(), QStringLiteral("Please select a upgrade file!"));
    {
        // The chooser lives only for the browse call, so its timer cannot answer a later dialog.
        FileChooser choose(path);
        page->onBtnLocalUpgradeBrowse();
    }
    QCOMPARE(child<QLineEdit>(page, "lineEditFilePath")->text(), path);
    auto *screen = qobject_cast<CDeviceConfigWidget *>(
        CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig));
    QStringList captions;
    // On each progress signal, collects the captions visible on the screen's panel, each one once,
    // in the order first seen.
    auto c = connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceUpgradeProgress, this, [&] {
        for (QLabel *l : screen->panel()->findChildren<QLabel *>())
            if (l->isVisible() && QStringList{"Downloading", "SendData", "Upgrading"}.contains(l->text())
                && !captions.contains(l->text()))
                captions << l->text();
    });
    // The upgrade switches the screen's stack back to its panel, where the progress is shown.
    page->onBtnLocalUpgradeUpgrade();
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
    // Waits at most 40 × 500 ms = 20 s for a toast that names the upgrade's end.
    for (int i = 0; i < 40 && !toastText().contains(QLatin1String("Upgrade")); ++i)
        settle(500);
    disconnect(c);
    QVERIFY2(toastText().endsWith(end), qPrintable(toastText()));
    if (end == QLatin1String("Upgrade Success")) {
        // A local upgrade never shows "Downloading".
        QCOMPARE(captions, (QStringList{"SendData", "Upgrading"}));
        // Waits another 20 s for the device to restart and become readable again.
        for (int i = 0; i < 40; ++i)
            settle(500); // the reboot after the upgrade
        PYX_DeviceInfo info{};
        QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(deviceId("Lobby DVR"), &info) > 0);
        QByteArray version(1076, '\0');
        PYX_Client_GetDeviceConfig_V2(deviceId("Lobby DVR"), -1, ConfigVersion, version.data(), 1076, -1);
        // The version record is read from the restarted device; on a failure its first 64 bytes
        // are printed.
        QVERIFY2(version.contains("5.6.7"), version.left(64).constData());
    }
}

// The upgrade file, export folder and import file choosers open at the folder of the file
// or folder last chosen, else at home, with whole tool-bar icons under the skin.
void TestMaintenancePages::choosersOpenAtTheirValue()
{
    // ChooserSetting supplies the home folder that each chooser is expected to start at on its
    // first opening.
    const ChooserSetting setting;
    QVERIFY(setting.ok());
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    // check covers the upgrade-file chooser; the export and import choosers are checked by
    // startOf.
    QStringList faults = FileChooserProbe::check(
        QStringLiteral("upgrade file"), child<QLineEdit>(page, "lineEditFilePath"),
        [page] { page->onBtnLocalUpgradeBrowse(); }, true, setting.home());
    QTemporaryDir dir;
    // startOf opens a chooser through open and records where it started and how its tool-bar icons
    // were drawn. Paths are compared canonically, so a symlinked temporary folder still matches.
    // At least four icon buttons are required, with the narrowest at 16 px or more.
    const auto startOf = [&](const QString &name, const std::function<void()> &open,
                             const QString &expected) {
        const FileChooserProbe::Seen seen = FileChooserProbe::run(open);
        if (QFileInfo(seen.folder).canonicalFilePath() != QFileInfo(expected).canonicalFilePath())
            faults << QStringLiteral("%1 opens at %2, not %3").arg(name, seen.folder, expected);
        if (seen.iconButtons < 4 || seen.narrowestIcon < 16)
            faults << QStringLiteral("%1: icons %2 px wide").arg(name).arg(seen.narrowestIcon);
    };
    const auto exportConfig = [page] { page->onBtnExportConfig(); };
    const auto importConfig = [page] { page->onBtnImportConfig(); };
    startOf(QStringLiteral("first export"), exportConfig, setting.home());
    startOf(QStringLiteral("first import"), importConfig, setting.home());
    {
        // Exporting to dir and importing a missing file from dir both move their chooser's start
        // to dir. The import remembers the folder even though no file was read.
        FileChooser choose(dir.path());
        page->onBtnExportConfig();
    }
    settle(400);
    {
        FileChooser choose(dir.filePath(QStringLiteral("missing.cfg")));
        page->onBtnImportConfig();
    }
    startOf(QStringLiteral("next export"), exportConfig, dir.path());
    startOf(QStringLiteral("next import"), importConfig, dir.path());
    // Faults are gathered and reported together, so one run lists every chooser that failed.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestMaintenancePages::exportAndImport()
{
    QTemporaryDir dir;
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    const long lobby = deviceId("Lobby DVR");
    // A 716-byte email record with "mail.zul.example" at offset 4 is sent first, so the export
    // holds a known value.
    QByteArray email(716, '\0');
    std::strcpy(email.data() + 4, "mail.zul.example");
    PYX_Client_SetDeviceConfig(lobby, -1, ConfigEmail, email.constData(), 716);
    settle(400);
    {
        FileChooser choose(dir.path());
        page->onBtnExportConfig();
    }
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Export Config Success!"));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The file name is "Cfg_", then the device name, then 12 digits, then "_.cfg".
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Cfg_Lobby DVR_\\d{12}_\\.cfg$")).match(files.first()).hasMatch(),
        qPrintable(files.first()));
    QByteArray device(65604, '\0');
    // The export record holds an int length at 0 and its payload from offset 68; 65604 = 68 +
    // 65536. The file must equal exactly those length bytes.
    PYX_Client_GetDeviceConfig_V2(lobby, -1, ConfigExportImport, device.data(), 65604, -1);
    QFile file(dir.filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), device.mid(68, intAt(device, 0)));
    file.close();

    // A second export in the same minute takes a new name.
    {
        FileChooser choose(dir.path());
        page->onBtnExportConfig();
    }
    settle(400);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // Change the device, import the file: the change is undone after the restart.
    PYX_Client_SetDeviceConfig(lobby, -1, ConfigEmail, QByteArray(716, '\0').constData(), 716);
    // The zeroed email record is the value the import must undo.
    settle(400);
    {
        FileChooser choose(dir.filePath(files.first()));
        page->onBtnImportConfig();
    }
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Import Config Success!"));
    // A successful import restarts the device; the loop below waits 20 s for it to come back.
    QVERIFY(PYXSim_JournalFind("RebootDevice", 0) >= 0);
    for (int i = 0; i < 40; ++i)
        settle(500);
    QByteArray back(716, '\0');
    PYX_Client_GetDeviceConfig_V2(lobby, -1, ConfigEmail, back.data(), 716, -1);
    QCOMPARE(QByteArray(back.constData() + 4), QByteArray("mail.zul.example"));

    // A file that cannot be read sends nothing.
    PYXSim_JournalClear();
    {
        FileChooser choose(dir.filePath(QStringLiteral("missing.cfg")));
        page->onBtnImportConfig();
    }
    settle(400);
    QCOMPARE(PYXSim_JournalFind("SetDeviceConfig", 0), -1);
}

void TestMaintenancePages::exportNameStaysInTheFolder()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const QString folder = dir.filePath(QStringLiteral("out"));
    // The reply has length 5 at offset 0, a text at offset 4 that ends up in the file name, and
    // the payload "hello" at 68.
    QByteArray reply(65604, '\0');
    putInt(reply, 0, 5);
    std::memcpy(reply.data() + 4, "../../evil/\x01x", 13);
    std::memcpy(reply.data() + 68, "hello", 5);
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigExportImport, 1, reply.constData(), int(reply.size()), 1);
    {
        FileChooser choose(folder);
        page->onBtnExportConfig();
    }
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Export Config Success!"));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Each '.', each '/' and the control byte of that text become '_', so the name holds no
    // separator and the file stays in out. The name is built as "Cfg_", six underscores from
    // "../../", "evil", two underscores from '/' and the control byte, then "x" and "_".
    QVERIFY2(files.first().startsWith(QStringLiteral("Cfg_______evil__x_")), qPrintable(files.first()));
    // Nothing is written in the parent folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    // A length the record cannot hold writes nothing.
    putInt(reply, 0, 70000);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigExportImport, 1, reply.constData(), int(reply.size()), 1);
    {
        FileChooser choose(folder);
        page->onBtnExportConfig();
    }
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Export Config Failed!"));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
}

void TestMaintenancePages::importOnlyItsOwnAnswer()
{
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.cfg")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(70000, 'c'));
    big.close();
    // The import's answer is scripted as -4. Answers for Yard NVR are fed straight to the slot to
    // show that they are ignored.
    PYXSim_ScriptReply("SetDeviceConfig", ConfigExportImport, -4, nullptr, 0, 1);
    // Another device's answer changes nothing, before and after the page's own import.
    page->onUpdateDeviceImportConfigResult(deviceId("Yard NVR"), -1, ConfigExportImport, -100);
    QCOMPARE(toastText(), QString());
    {
        FileChooser choose(big.fileName());
        page->onBtnImportConfig();
    }
    const int sent = PYXSim_JournalFind("SetDeviceConfig", 0);
    QVERIFY(sent >= 0);
    QByteArray record(65604, '\0');
    QCOMPARE(PYXSim_JournalRecord(sent, record.data(), int(record.size())), 65604);
    // The 70000-byte file is cut to 65536 bytes, all that the record's data area holds, and that
    // count is written at offset 0.
    QCOMPARE(intAt(record, 0), 65536);
    page->onUpdateDeviceImportConfigResult(deviceId("Yard NVR"), -1, ConfigExportImport, -100);
    QCOMPARE(toastText(), QString());
    // Only after settling does the page's own -4 answer arrive, giving the failure toast and no
    // restart.
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Import Config Failed!"));
    QCOMPARE(PYXSim_JournalFind("RebootDevice", 0), -1);
}

// The library refuses the import call itself: the same toast as a refusing answer, and a
// late answer is no longer taken for it.
void TestMaintenancePages::importRefusedAtOnce()
{
    auto *page = openPage<COtherToolFunctionConfig>(kMorePage);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("device.cfg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'c'));
    file.close();
    toast()->clear();
    // ScriptResult makes the SetDeviceConfig call itself return -4, instead of an answer arriving
    // later.
    PYXSim_ScriptResult("SetDeviceConfig", -4, 1);
    {
        FileChooser choose(file.fileName());
        page->onBtnImportConfig();
    }
    // The toast is present right after the call, without settling.
    QCOMPARE(toastText(), QStringLiteral("Import Config Failed!"));
    toast()->clear();
    // A success answer for the same device, arriving after the refusal, is not taken as the
    // import's result.
    page->onUpdateDeviceImportConfigResult(deviceId("Lobby DVR"), -1, ConfigExportImport, 1);
    QCOMPARE(toastText(), QString());
}

void TestMaintenancePages::failedReadLeavesOnlyCancel()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // Each page's first read is scripted to fail with -3.
    for (int function : {kDefaultPage, kMorePage}) {
        PYXSim_ScriptReply("GetDeviceConfig",
                           function == kDefaultPage ? ConfigResumeDefault : ConfigOtherTool, -3, nullptr, 0,
                           1);
        QWidget *page = open(screen, function);
        // After a failed read, Cancel is the only enabled tool button.
        for (QToolButton *b : page->findChildren<QToolButton *>())
            QCOMPARE(b->isEnabled(), b->text() == QLatin1String("Cancel"));
        // Returns to the panel so that the next page opens on the same screen.
        screen->onReturnMainPanel();
    }
}

QTEST_MAIN(TestMaintenancePages)
#include "tst_maintenancepages.moc"
