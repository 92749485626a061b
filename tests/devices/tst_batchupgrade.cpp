/*
 * Drives the batch upgrade page against the simulated library behind DevicesFixture. Devices are
 * added by address, their rows in the shared upgrade list model are checked, a file is chosen
 * through the page's own Browse dialog, and Upgrade starts one library call, whose journal entry
 * the test reads. Later library reports fill columns 5 and 6 of each row, and runBatch() treats
 * the return of an enabled Upgrade button as the end of the batch. Each test rebuilds the page
 * after a state reset.
 */
#include "tests/mainwindow/devicesfixture.h"

#include "devices/cbatchupgradewidget.h"
#include "tests/filechooserprobe.h"
#include "widgets/citemprocessbardelegate.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTableView>

#include <memory>

// The batch upgrade page: one file to the checked devices, each row following its
// device's progress to its result.
class TestBatchUpgrade : public QObject
{
    Q_OBJECT

    DevicesFixture f;
    // Recreated by openPage() in each test and destroyed in cleanup(), so no page state carries
    // over between test functions.
    std::unique_ptr<CBatchUpgradeWidget> page;
    // One temporary directory serves the whole run; files and folders written by one test remain
    // for later ones.
    QTemporaryDir files;

    void openPage()
    {
        page = std::make_unique<CBatchUpgradeWidget>();
        page->resize(893, 577);
        page->show();
    }

    QAbstractButton *button(const QString &text) const
    {
        return DevicesFixture::buttonByText(page.get(), text);
    }
    QString path() const
    {
        return page->findChild<QLineEdit *>(QStringLiteral("lineEditUpgradeFilePath"))->text();
    }

    // Chooses a file through the page's Browse button and the (non-native) file dialog.
    void browse(const QString &file)
    {
        // The timer fires every 5 ms while the Browse click is still running and accepts the first
        // file dialog that becomes the active modal widget; done stops it from touching the dialog
        // again and, checked after the click returns, fails the test when no dialog appeared.
        QTimer poll;
        bool done = false;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || done)
                return;
            done = true;
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        poll.start(5);
        button(QStringLiteral("Browse"))->click();
        QVERIFY(done);
    }

    QString makeFile(const QString &name)
    {
        // An empty path comes back when the file cannot be created; the contents only need to be
        // non-empty.
        QFile out(files.filePath(name));
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        out.write("firmware");
        return out.fileName();
    }

    static QStandardItem *cell(long deviceId, int column)
    {
        // The row is found by the device id stored under IdRole; a device missing from the list
        // gives null.
        const int row = DevicesFixture::rowOf(UpgradeList, IdRole, qlonglong(deviceId));
        return row < 0 ? nullptr : DevicesFixture::model(UpgradeList)->item(row, column);
    }

    static void checkDevice(long deviceId) { cell(deviceId, 0)->setCheckState(Qt::Checked); }

    // Lets the library run the batch to its end.
    void runBatch()
    {
        // Up to 40 rounds of one second: Upgrade stays disabled while a batch runs, so its return
        // to enabled marks the end.
        for (int i = 0; i < 40 && !button(QStringLiteral("Upgrade"))->isEnabled(); ++i)
            DevicesFixture::settle(1000);
        QVERIFY(button(QStringLiteral("Upgrade"))->isEnabled());
    }

private slots:
    void initTestCase()
    {
        // This must be set before any dialog is built, so that Browse opens a widget-based
        // QFileDialog that activeModalWidget() can return and the test can drive.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        f.initLibrary();
    }
    void init() { f.resetState(); }
    void cleanup() { page.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void everyRowRunsToItsResult_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("toast");
        // Success ends at 1000 per mille with an empty result, which also clears the failure text
        // set beforehand; a bad file ends at the delegate's failed value with its reason in the
        // result cell.
        QTest::newRow("success") << "fw_V2.0.bin"
                                 << "Upgrade Success" << 1000 << ""
                                 << R"(^Device:192\.0\.2\.(10|31) Upgrade Success$)";
        QTest::newRow("bad hardware")
            << "fw_badhw.bin"
            << "Upgrade Failed" << CItemProcessbarDelegate::FailedProgress << "Invalid hardware"
            << R"(^Device:192\.0\.2\.(10|31) Upgrade Failed$)";
    }

    void everyRowRunsToItsResult()
    {
        QFETCH(QString, file);
        QFETCH(QString, progress);
        QFETCH(int, value);
        QFETCH(QString, result);
        QFETCH(QString, toast);
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        const long gate = DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate"));
        const long spare =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.70"), QStringLiteral("Spare"));
        openPage();
        // An earlier failure text is cleared by a success.
        cell(lobby, 6)->setText(QStringLiteral("Invalid hardware"));
        browse(makeFile(file));
        QVERIFY(path().endsWith(file));
        for (long id : {lobby, gate})
            checkDevice(id);
        PYXSim_JournalClear();
        button(QStringLiteral("Upgrade"))->click();
        QVERIFY(!button(QStringLiteral("Upgrade"))->isEnabled());
        // Both checked devices go in a single call, whose journal entry ends the same way the
        // 1024-device test checks: the count sent, then a return of 1.
        QCOMPARE(DevicesFixture::calls(QStringLiteral("StartDeviceBatchUpgrade")).size(), 1);
        QVERIFY(DevicesFixture::calls(QStringLiteral("StartDeviceBatchUpgrade"))
                    .at(0)
                    .contains(QStringLiteral(", 2) = 1")));

        // A report in the middle shows its state and its progress in per mille (a device
        // outside this batch, so the batch's own reports do not overtake it).
        const int downloading = 3;
        // The report concerns the unchecked spare device, so no report from the batch itself can
        // overwrite that row before it is read.
        PYXSim_InjectEvent(4, 10, spare, 2, 37, &downloading, sizeof downloading, 1, 0);
        DevicesFixture::settle();
        QCOMPARE(cell(spare, 5)->text(), QStringLiteral("Downloading"));
        QCOMPARE(cell(spare, 5)->data(Qt::UserRole).toInt(), 370);

        runBatch();
        for (long id : {lobby, gate}) {
            QCOMPARE(cell(id, 5)->text(), progress);
            QCOMPARE(cell(id, 5)->data(Qt::UserRole).toInt(), value);
            QCOMPARE(cell(id, 6)->text(), result);
        }
        // Either checked device may report last, so the pattern accepts both addresses.
        QVERIFY2(QRegularExpression(toast).match(DevicesFixture::toastText()).hasMatch(),
                 qPrintable(DevicesFixture::toastText()));
    }

    void refusalsBeforeAndAtTheStart()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        openPage();
        // With no file chosen the file check refuses first; with a file but no checked device the
        // device check refuses, and the library is never called.
        button(QStringLiteral("Upgrade"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Please select one upgrade file"));

        const QString file = makeFile(QStringLiteral("fw_V3.bin"));
        browse(file);
        button(QStringLiteral("Upgrade"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Please select one device"));
        QVERIFY(DevicesFixture::calls(QStringLiteral("StartDeviceBatchUpgrade")).isEmpty());

        // The file went away: the library refuses and Upgrade works again.
        checkDevice(lobby);
        // Deleting the chosen file lets the page's own checks pass and makes the library refuse
        // the call; Upgrade must not stay disabled after that refusal.
        QFile::remove(file);
        button(QStringLiteral("Upgrade"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Invalid Param"));
        QVERIFY(button(QStringLiteral("Upgrade"))->isEnabled());
    }

    // Browse opens at the folder of the file chosen last, else at home, with whole tool-bar
    // icons under the skin.
    void chooserOpensAtItsValue()
    {
        const ChooserSetting setting;
        QVERIFY(setting.ok());
        openPage();
        const QStringList faults =
            FileChooserProbe::check(QStringLiteral("upgrade file"),
                                    page->findChild<QLineEdit *>(QStringLiteral("lineEditUpgradeFilePath")),
                                    button(QStringLiteral("Browse")), true, setting.home());
        // Each fault the probe finds becomes one line of the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void pathLengthLimit()
    {
        openPage();
        // Folders that bring the whole path to 256 and 257 characters.
        const QString base = files.path() + QStringLiteral("/");
        // For example, with a 30-character base the folder name gets 256 - 30 - 6 = 220 letters,
        // so "/f.bin" makes a 256-character path and "/ff.bin" one of 257; the check below fails
        // when the temporary path leaves too little room.
        const int fill = 256 - int(base.size()) - int(QStringLiteral("/f.bin").size());
        QVERIFY(fill > 10);
        const QString folder = base + QString(fill, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(folder));
        QFile(folder + QStringLiteral("/f.bin")).open(QIODevice::WriteOnly);
        QFile(folder + QStringLiteral("/ff.bin")).open(QIODevice::WriteOnly);

        browse(folder + QStringLiteral("/ff.bin"));
        // One character over 256 is refused with a toast and leaves the path edit empty, while
        // exactly 256 is accepted.
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("The upgrade file path is too long!"));
        QVERIFY(path().isEmpty());
        browse(folder + QStringLiteral("/f.bin"));
        QCOMPARE(path().size(), 256);
    }

    void moreThan1024DevicesSendTheFirst1024()
    {
        openPage();
        QStandardItemModel *list = DevicesFixture::model(UpgradeList);
        const int before = list->rowCount();
        QList<QList<QStandardItem *>> rows;
        // Rows go straight into the shared model with ids from 100000 upwards, without the library
        // knowing the devices.
        for (int i = 0; i < 1500; ++i) {
            auto *item = new QStandardItem;
            item->setCheckable(true);
            item->setData(100000 + i, IdRole);
            list->appendRow(item);
        }
        page->findChild<QCheckBox *>(QStringLiteral("checkBoxSelectAll"))->setChecked(true);
        browse(makeFile(QStringLiteral("fw_V4.bin")));
        PYXSim_JournalClear();
        button(QStringLiteral("Upgrade"))->click();
        const QStringList calls = DevicesFixture::calls(QStringLiteral("StartDeviceBatchUpgrade"));
        QCOMPARE(calls.size(), 1);
        // Only the first 1024 checked ids go into the call, while the page keeps all 1500 in
        // order, starting at 100000.
        QVERIFY2(calls.at(0).contains(QStringLiteral(", 1024) = 1")), qPrintable(calls.at(0)));
        QCOMPARE(page->lastDeviceIds().size(), 1500);
        QCOMPARE(page->lastDeviceIds().first(), 100000);

        // Select All off clears every row.
        page->findChild<QCheckBox *>(QStringLiteral("checkBoxSelectAll"))->setChecked(false);
        for (int row = 0; row < list->rowCount(); ++row)
            QCOMPARE(list->item(row, 0)->checkState(), Qt::Unchecked);
        // The batch is left to finish first; the added rows are then removed, so later tests find
        // the shared model with its earlier row count.
        runBatch();
        list->removeRows(before, 1500);
    }
};

QTEST_MAIN(TestBatchUpgrade)
#include "tst_batchupgrade.moc"
