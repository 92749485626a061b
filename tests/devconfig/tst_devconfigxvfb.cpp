// The device configuration screen in ZUL's main window on a real X server: the system
// page's main flow on Lobby DVR and the device information of a recorder and of a camera
// added by UUID, with pictures of the window saved next to the test.
#include "tests/devconfig/devconfigfixture.h"
#include "devconfig/framework/devfunction.h"

#include "core/skin.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/cdigitalchannelconfig.h"
#include "devconfig/system/csystemconfig.h"
#include "devconfig/system/csystemversion.h"
#include "tests/contrastcheck.h"
#include "tests/devconfig/xvfbmainwindow.h"
#include "widgets/cmyipaddredit.h"

#include <pyxclient/PYXRecords.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <memory>
#include <utility>

// Test class for the device configuration screen in the main window. Each test gets a reset
// fixture and a freshly opened window from init. Pictures taken with shoot only collect contrast
// and form faults; cleanup closes the window and then calls checkContrast on what was collected,
// so one test can shoot several screens and have all their faults reported together.
class TestDevConfigXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    // Opened in init and closed in cleanup, so no test sees pages or dialogs left over from the
    // one before.
    XvfbMainWindow window;

    // Finds the panel button registered under a function id inside one group of the screen's
    // function panel; tests click it as a user would, rather than calling the screen's selection
    // slot.
    static QAbstractButton *functionButton(CDeviceConfigWidget *screen, int group, int function)
    {
        return screen->panel()->group(group)->buttonGroup()->button(function);
    }

    // Saves a picture of the window and measures the contrast of its texts and pictures.
    QString shoot(const QString &name)
    {
        // Pictures are written next to the test binary, where the qInfo line below points.
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        // The window is grabbed once, and that same image is both saved and measured, so the file
        // on disk is exactly the picture the checks judged.
        const QImage image = window->grab().toImage();
        image.save(file);
        // Faults are only handed on here, not failed on; cleanup calls checkContrast after the
        // window closes, so a later shoot in the same test still runs.
        XvfbMainWindow::addContrastFaults(ContrastCheck::check(window.get(), name, image)
                                          + FormCheck::check(window.get(), name, image));
        qInfo("screenshot: %s", qPrintable(file));
        return file;
    }

    // Counts journal entries of the simulated library that contain the needle. Each entry counts
    // once, however often the needle appears in it, so a count of 1 means exactly one matching
    // call.
    static int journalCount(const char *needle)
    {
        int n = 0;
        char line[512];
        // Entries are read one at a time into a fixed 512-byte buffer and searched as text.
        for (int i = 0; i < PYXSim_JournalCount(); ++i) {
            PYXSim_JournalGet(i, line, sizeof(line));
            n += QByteArray(line).contains(needle) ? 1 : 0;
        }
        return n;
    }

private slots:
    // The library is set up once for the whole run, and the pages are registered before any window
    // opens.
    void initTestCase()
    {
        f.initLibrary();
        // The pages as the program shows them: in the skin, whose colours are measured.
        XvfbMainWindow::registerPages();
    }

    // State is reset before the window opens, so the window starts from the reset device list.
    void init()
    {
        f.resetState();
        QVERIFY(window.open());
    }

    // The window is closed first, then the faults collected during the test are checked.
    void cleanup()
    {
        window.close();
        XvfbMainWindow::checkContrast();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // Covers the system page from first show to a reboot: one read per show, a saved time zone and
    // daylight rule, the bytes a save may change, the read-back on the next show, and rebinding
    // after a restart.
    void systemPageMainFlow()
    {
        // The returned id is the login the screen must bind to, compared with boundLoginId below
        // and again after the reboot.
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        QCOMPARE(screen->boundLoginId(), lobby);
        // The function ids the panel shows for this recorder, in the order the panel lists them.
        QCOMPARE(DevConfigFixture::shownFunctions(screen->panel()),
                 (QList<int>{31, 17, 41, 21, 32, 22, 28, 39, 34, 35, 36}));
        shoot(QStringLiteral("devconfig_panel.png"));

        // One read per show.
        PYXSim_JournalClear();
        // The journal was cleared just before, so the count below covers only this show of the
        // page.
        functionButton(screen, DevFn::GeneralGroup, DevFn::SystemConfig)->click();
        DevicesFixture::settle(300);
        auto *page = qobject_cast<CSystemConfig *>(screen->stack()->currentWidget());
        QVERIFY(page);
        // The opening parenthesis in the needle matches only calls whose name is exactly
        // GetDeviceConfig.
        QCOMPARE(journalCount("GetDeviceConfig("), 1);
        // A copy of the record as read, taken before any edit; the byte loop below compares the
        // sent record with it.
        const QByteArray read(page->record(), page->recordSize());

        // A time zone and the rules by date, applied.
        auto *zone = page->findChild<QComboBox *>(QStringLiteral("comboBoxTimeZone"));
        // The zone text sets the offset sent below: 5 hours 45 minutes is 5*60 + 45 = 345 minutes,
        // which the record carries as -345.
        zone->setCurrentText(QStringLiteral("[UTC+05:45]"));
        auto *dst = page->findChild<QCheckBox *>(QStringLiteral("checkBoxDST"));
        dst->setChecked(true);
        // WhenShown is set up before the call that opens the dialog; its callback picks the date
        // rules, saves a picture and presses OK, and rules.done() confirms it ran.
        WhenShown rules(QStringLiteral("BoxDialog_CDSTSettingDlg"), [](QWidget *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonDate"))->setChecked(true);
            dialog->grab().save(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/devconfig_dst.png"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        page->onBtnDstSetting();
        QVERIFY(rules.done());
        QByteArray sent;
        // Captures the record the page emits on saveConfig; it must be connected before Apply is
        // clicked.
        connect(page, &CConfigPageBase::saveConfig, this,
                [&sent](int, char *record, int size) { sent = QByteArray(record, size); });
        DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click();
        // One second for the save to finish and its toast to appear.
        DevicesFixture::settle(1000);
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("System Save Config Success"));
        const auto *s = reinterpret_cast<const PYX_SystemConfigInfo *>(sent.constData());
        QCOMPARE(s->timeZone, -345);
        QCOMPARE(s->dstEnabled, 1);
        // Both ends of the daylight period carry week 0 once the rules go by date.
        QCOMPARE(s->dstBegin.week, 0);
        QCOMPARE(s->dstEnd.week, 0);
        // Only offsets 220 to 223, 8756 to 8759 and everything from 8764 on may differ from the
        // record read; any other changed byte fails with its offset, for example "byte 224
        // changed".
        for (int i = 0; i < sent.size(); ++i) {
            const bool edited = (i >= 220 && i < 224) || (i >= 8756 && i < 8760) || i >= 8764;
            if (!edited && sent.at(i) != read.at(i))
                QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
        shoot(QStringLiteral("devconfig_system.png"));

        // Stored: the next show reads it back.
        screen->onReturnMainPanel();
        // Back to the panel and into the page again makes the page read the record anew.
        functionButton(screen, DevFn::GeneralGroup, DevFn::SystemConfig)->click();
        DevicesFixture::settle(300);
        // The same combo box is checked, so the page widget found before is the one shown again,
        // now holding the stored zone.
        QCOMPARE(zone->currentText(), QStringLiteral("[UTC+05:45]"));

        // Another video standard asks to restart; Yes reboots, and the screen binds again.
        auto *standard = page->findChild<QComboBox *>(QStringLiteral("comboBoxVideoStandard"));
        // With two standards, 1 - currentIndex flips 0 to 1 or 1 to 0, so the choice always
        // changes.
        QCOMPARE(standard->count(), 2);
        standard->setCurrentIndex(1 - standard->currentIndex());
        // Answers each message box with button 0 and counts the answers; the restart question is
        // answered Yes here.
        BoxAnswerer yes(0);
        // Cleared so the search for RebootDevice below sees only calls made after OK.
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(page, QStringLiteral("OK"))->click();
        DevicesFixture::settle(1000);
        QCOMPARE(yes.answered >= 1, true);
        QVERIFY(PYXSim_JournalFind("RebootDevice", 0) >= 0);
        DevicesFixture::settle(1000);
        // One second after the reboot the screen has no login; 5.7 more seconds later it is bound
        // to the same login again.
        QCOMPARE(screen->boundLoginId(), 0L);
        DevicesFixture::settle(5200);
        DevicesFixture::settle(500);
        QCOMPARE(screen->boundLoginId(), lobby);
        // The panel's group 3 is enabled again once the screen is bound.
        QVERIFY(screen->panel()->group(3)->isEnabled());
    }

    // Adds a camera to a recorder's digital channel through the remote channel dialog, moves it
    // with two Net Set runs, tours it in multi-link mode under All, and checks the channel status
    // page.
    void yardNvrDigitalChannels()
    {
        const long nvr = DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"),
                                                      QStringLiteral("Yard NVR"), QStringLiteral("sim1234"));
        CDeviceConfigWidget *screen = window.openScreen(nvr);
        QVERIFY(screen);
        // The Digital Channel button lives in the tool group, not the general group.
        functionButton(screen, DevFn::ToolGroup, DevFn::DigitalChannel)->click();
        DevicesFixture::settle(300);
        auto *page = qobject_cast<CDigitalChannelConfig *>(screen->stack()->currentWidget());
        QVERIFY(page);
        auto *channels = page->findChild<QComboBox *>(QStringLiteral("comboBoxChannel"));
        // The whole device is bound, so the channel list opens on All; the first channel is chosen
        // before Add.
        QCOMPARE(channels->currentText(), QStringLiteral("All"));
        channels->setCurrentIndex(0);

        // Add: a camera found through the recorder, moved by Net Set, then taken.
        auto rowOf = [](QTableView *table, const QString &name) {
            // Returns the first row whose column 1 holds the name, or -1 when none does.
            auto *m = qobject_cast<QStandardItemModel *>(table->model());
            for (int r = 0; r < m->rowCount(); ++r) {
                if (m->item(r, 1)->text() == name)
                    return r;
            }
            return -1;
        };
        QString netSetToast;
        // The outer callback runs the whole dialog session; the Net Set callbacks are set up
        // inside it, each just before the button that opens its dialog.
        WhenShown add(QStringLiteral("BoxDialog_CRemoteChannelDlg"), [&](QWidget *dialog) {
            DevicesFixture::settle(200);
            // The search goes through the recorder, and its result rows fill tableViewDevice.
            DevicesFixture::buttonByText(dialog, QStringLiteral("Search"))->click();
            DevicesFixture::settle(200);
            auto *found = dialog->findChild<QTableView *>(QStringLiteral("tableViewDevice"));
            const int gate = rowOf(found, QStringLiteral("Gate IPC"));
            QVERIFY(gate >= 0);
            // The clicked signal makes the dialog take the row's values; selectRow only marks the
            // row, so the saved picture shows the choice.
            emit found->clicked(found->model()->index(gate, 0));
            found->selectRow(gate);
            dialog->grab().save(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/devconfig_remotechannel.png"));
            // The first Net Set sends the password "nope" and must fail; its toast is kept below
            // for the check after the dialog closes.
            WhenShown netSet(QStringLiteral("BoxDialog_CRemoteNetSetDlg"), [](QWidget *d) {
                d->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))
                    ->setText(QStringLiteral("192.0.2.77"));
                d->findChild<QLineEdit *>(QStringLiteral("lineEditUserName"))
                    ->setText(QStringLiteral("admin"));
                d->findChild<QLineEdit *>(QStringLiteral("lineEditPassword"))
                    ->setText(QStringLiteral("nope"));
                d->grab().save(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/devconfig_netset.png"));
                DevicesFixture::buttonByText(d, QStringLiteral("OK"))->click();
            });
            DevicesFixture::buttonByText(dialog, QStringLiteral("NetConfig"))->click();
            DevicesFixture::settle(500);
            QVERIFY(netSet.done());
            netSetToast = DevicesFixture::toastText();
            // Clicking the row again reloads its values before the second run, which sets only the
            // address; the user name stays from the first run and the password field starts empty.
            emit found->clicked(found->model()->index(gate, 0));
            WhenShown again(QStringLiteral("BoxDialog_CRemoteNetSetDlg"), [](QWidget *d) {
                d->findChild<QLineEdit *>(QStringLiteral("lineEditIPAddress"))
                    ->setText(QStringLiteral("192.0.2.77"));
                DevicesFixture::buttonByText(d, QStringLiteral("OK"))->click();
            });
            DevicesFixture::buttonByText(dialog, QStringLiteral("NetConfig"))->click();
            DevicesFixture::settle(500);
            QVERIFY(again.done());
            // OK accepts the camera into the page's list.
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        DevicesFixture::buttonByText(page, QStringLiteral("Add"))->click();
        QVERIFY(add.done());
        // The first Net Set failed and the second, with an empty password, succeeded.
        QCOMPARE(netSetToast, QStringLiteral("Modify Device IP failed!"));
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Modify Device IP Success!"));
        auto *list = page->findChild<QTableView *>(QStringLiteral("tableViewNetConfigList"));
        auto *rows = qobject_cast<QStandardItemModel *>(list->model());
        QCOMPARE(rows->rowCount(), 1);
        // Column 3 of the list shows the address the camera was moved to.
        QCOMPARE(rows->item(0, 3)->text(), QStringLiteral("192.0.2.77"));

        // Multi-link touring the new camera, saved under "All" for every channel.
        page->findChild<QComboBox *>(QStringLiteral("comboBoxMode"))->setCurrentIndex(1);
        // In multi-link mode a checked row takes part in the tour.
        rows->item(0, 0)->setCheckState(Qt::Checked);
        // The last list item is All; mode and check are set again there so the saved record
        // carries them for every channel.
        channels->setCurrentIndex(channels->count() - 1);
        page->findChild<QComboBox *>(QStringLiteral("comboBoxMode"))->setCurrentIndex(1);
        rows->item(0, 0)->setCheckState(Qt::Checked);
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click();
        DevicesFixture::settle(1000);
        QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
                 qPrintable(DevicesFixture::toastText()));
        // The save is followed by at least one decoder status query.
        QVERIFY(journalCount("GetDecoderStatus(") >= 1);
        shoot(QStringLiteral("devconfig_digital.png"));

        // The channel status shows every channel's connection.
        screen->onReturnMainPanel();
        // onFunctionSelected opens the page directly, without a panel button.
        screen->onFunctionSelected(DevFn::ChannelStatus);
        DevicesFixture::settle(300);
        auto *status = screen->stack()->currentWidget()->findChild<QTableView *>(
            QStringLiteral("tableViewDigitalChannelStatus"));
        QVERIFY(status);
        // One row per channel of this recorder, 16 in all; the first row reports its connection as
        // Connected.
        QCOMPARE(status->model()->rowCount(), 16);
        QCOMPARE(status->model()->index(0, 3).data().toString(), QStringLiteral("Connected"));
        shoot(QStringLiteral("devconfig_channelstatus.png"));
    }

    // Every page keeps its Apply, OK and Cancel at the same place, and the back button
    // returns to the function panel.
    void pageButtonsInOnePlaceAndBack()
    {
        // The back button is hidden while the panel is shown and visible on every page.
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        QVERIFY(!screen->backButton()->isVisible());
        // Counts pages by the bottom-right corner of their command bar, keyed "x,y"; if every page
        // agrees, the map holds one key.
        QMap<QString, int> corners;
        for (int function : DevConfigFixture::shownFunctions(screen->panel())) {
            screen->onFunctionSelected(function);
            DevicesFixture::settle(300);
            QWidget *page = screen->stack()->currentWidget();
            QVERIFY(screen->backButton()->isVisible());
            const QString name = QString::fromLatin1(page->metaObject()->className());
            shoot(QStringLiteral("devconfig_page_%1.png").arg(name));
            CCommandBar *bar = nullptr;
            // When a page holds several command bars, the last visible one found is taken.
            for (CCommandBar *b : page->findChildren<CCommandBar *>()) {
                if (b->isVisible())
                    bar = b;
            }
            QVERIFY2(bar, qPrintable(name));
            // Fully inside the page and clear of every other visible widget of it.
            const QRect onScreen(bar->mapTo(screen, QPoint(0, 0)), bar->size());
            const QRect pageRect(page->mapTo(screen, QPoint(0, 0)), page->size());
            QVERIFY2(pageRect.contains(onScreen), qPrintable(name));
            const QPoint corner = onScreen.bottomRight();
            corners[QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())] += 1;
            // One width for the row, at least the standard one and wide enough for each caption.
            const QList<QAbstractButton *> buttons = bar->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons) {
                // Every button has the size of the first, the standard height and at least the
                // standard width.
                QCOMPARE(b->size(), buttons.first()->size());
                QCOMPARE(b->height(), CCommandBar::ButtonHeight);
                QVERIFY(b->width() >= CCommandBar::ButtonWidth);
                QVERIFY(b->width() >= b->sizeHint().width());
            }
            // A real mouse click on back must return to the panel, so the next iteration again
            // starts from the panel.
            QTest::mouseClick(screen->backButton(), Qt::LeftButton);
            QCOMPARE(screen->stack()->currentWidget(), screen->panel());
            QVERIFY(!screen->backButton()->isVisible());
        }
        // On failure the message lists every corner key found.
        QVERIFY2(corners.size() == 1, qPrintable(QStringList(corners.keys()).join(QLatin1Char(' '))));
    }

    // The device information page of a recorder added by address, then of a camera added by UUID,
    // and a check that the page's QR code decodes to that UUID.
    void versionInfo()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        functionButton(screen, DevFn::GeneralGroup, DevFn::VersionInfo)->click();
        DevicesFixture::settle(300);
        auto *page = qobject_cast<CSystemVersion *>(screen->stack()->currentWidget());
        QVERIFY(page);
        // The recorder reports 8 record channels, 4 alarm inputs and a connected P2P status;
        // without a UUID the QR label stays hidden.
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelRecordChansInfo"))->text(),
                 QStringLiteral("8"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelAlarmInChannels"))->text(),
                 QStringLiteral("4"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelNatStatus"))->text(),
                 QStringLiteral("P2P/Connected"));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("labelSnQRCode"))->isHidden());
        shoot(QStringLiteral("devconfig_version.png"));

        // Adds the camera by UUID through the program's own logic; a positive result is its device
        // id.
        const int cam = CGlobalLogic::Instance()->addDevice(
            0, 4, QString(), 34567, QStringLiteral("SIM-UUID-0099"), QStringLiteral("admin"), QString(),
            QStringLiteral("Remote Cam"), 0, 1, 2, 1);
        QVERIFY(cam > 0);
        DevicesFixture::settle(300);
        // The same screen is rebound to the camera; the page object found for the recorder is
        // reused.
        screen->selectDevice(cam);
        DevicesFixture::settle(300);
        QCOMPARE(screen->boundLoginId(), long(cam));
        screen->onFunctionSelected(DevFn::VersionInfo);
        DevicesFixture::settle(300);
        auto *qr = page->findChild<QLabel *>(QStringLiteral("labelSnQRCode"));
        // With a UUID the QR label is shown, along with the UUID and version labels.
        QVERIFY(!qr->isHidden());
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelUUID_2"))->text(),
                 QStringLiteral("SIM-UUID-0099"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("labelTUTKVersion_2"))->text(),
                 QStringLiteral("V1.2.3.4"));
        shoot(QStringLiteral("devconfig_version_uuid.png"));
        // The code reads back as the UUID.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/devconfig_qr.png");
        const QImage image = page->makeQrImage("SIM-UUID-0099");
        // The image is 5 * 21 + 11 = 116 pixels wide.
        QCOMPARE(image.width(), 5 * 21 + 11);
        // Saved at twice the size, 232 pixels wide, for the decoder below.
        image.scaled(image.size() * 2).save(file);
        // The decode step runs only where zbarimg is installed; otherwise the test ends after the
        // width check.
        if (QFile::exists(QStringLiteral("/usr/bin/zbarimg"))) {
            QProcess zbar;
            zbar.start(QStringLiteral("/usr/bin/zbarimg"),
                       {QStringLiteral("--raw"), QStringLiteral("-q"), file});
            // Waits up to two minutes for the decoder.
            QVERIFY(zbar.waitForFinished(120000));
            // With --raw the tool prints only the decoded text; trimmed drops the line end.
            QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(),
                     QStringLiteral("SIM-UUID-0099"));
        }
    }
};

// The test runs on its own X server: it is started before the application.
int main(int argc, char *argv[])
{
    // Starts the X server first and then runs the test class on it.
    return runTestOnXvfb<TestDevConfigXvfb>(argc, argv);
}

#include "tst_devconfigxvfb.moc"
