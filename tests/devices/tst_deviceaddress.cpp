/*
 * Drives the device manager page against the simulated library behind DevicesFixture to cover
 * address changes. One path is the IP change dialog of an added device, opened from the button
 * widget in column 10 of its row; the other is the address editor opened over a row of the search
 * list. A search has to run before a device is added so the library knows its serial and MAC, and
 * WhenShown watchers are armed before each click that opens a dialog, whose action then runs
 * inside it. Outcomes are read from the toast text, the library's call journal, the client log
 * signal and the stored device info.
 */
#include "tests/mainwindow/devicesfixture.h"

#include "devices/cdevicemanagerwidget.h"
#include "devices/cmodifydeviceip.h"
#include "devices/cmodifyipwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "widgets/cloadingtableview.h"
#include "widgets/cmyipaddredit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

// Address changes with the device's login (the IP change dialog) and without it (the
// search table's address editor), and the device's QR code.
class TestDeviceAddress : public QObject
{
    Q_OBJECT

    DevicesFixture f;
    // Created by openPage(), sometimes twice in one test so that settings are read afresh, and
    // destroyed in cleanup().
    std::unique_ptr<CDeviceManagerWidget> page;

    void openPage()
    {
        page = std::make_unique<CDeviceManagerWidget>();
        page->resize(1016, 663);
        page->show();
    }

    void search()
    {
        DevicesFixture::search(DevicesFixture::buttonByText(page.get(), QStringLiteral("IPV4 Search")));
        // Waits until the search list has rows and the found-device table is enabled again, so
        // that it is no longer loading when the test uses it.
        QTRY_VERIFY(DevicesFixture::model(SearchList)->rowCount() > 0);
        QTRY_VERIFY(page->findChild<CLoadingTableView *>(QStringLiteral("SearchedDeviceTable"))->isEnabled());
    }

    // Lobby DVR found by a search and added from it: it has a serial and a MAC.
    long addFoundLobby()
    {
        openPage();
        search();
        // Adding the device through the library after the search is what gives it a serial and a
        // MAC; the int id comes back widened to long.
        const int id = CGlobalLogic::Instance()->addDevice(0, -1, QStringLiteral("192.0.2.10"), 34567,
                                                           QString(), QStringLiteral("admin"), QString(),
                                                           QStringLiteral("Lobby"), 0, 1, 2, 1);
        DevicesFixture::settle(300);
        return id;
    }

    QToolButton *rowButton(long deviceId, const char *name) const
    {
        // A device missing from the list gives row -1 and no cell widget, and the result is then
        // null.
        const int row = DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(deviceId));
        auto *table = page->findChild<CLoadingTableView *>(QStringLiteral("AddedDeviceTable"));
        QWidget *cell = table->indexWidget(DevicesFixture::model(DeviceList)->index(row, 10));
        return cell ? cell->findChild<QToolButton *>(QString::fromLatin1(name)) : nullptr;
    }

    static CMyIpAddrEdit *ipEdit(QWidget *dialog, const char *name)
    {
        return dialog->findChild<CMyIpAddrEdit *>(QString::fromLatin1(name));
    }
    static QAbstractButton *button(QWidget *dialog, const QString &text)
    {
        return DevicesFixture::buttonByText(dialog, text);
    }

    // Runs the IP change dialog of a device; the action works inside it.
    void withIpDialog(long deviceId, const std::function<void(QWidget *)> &action)
    {
        // done() fails the test when no dialog of that object name appeared or its action did not
        // run.
        WhenShown shown(QStringLiteral("CModifyDeviceIP"), action);
        rowButton(deviceId, "ModifyIpButton")->click();
        QVERIFY(shown.done());
    }

    static QList<PYX_LogInfo> addressLogEntries(const QSignalSpy &spy)
    {
        QList<PYX_LogInfo> out;
        for (const QList<QVariant> &args : spy) {
            const auto e = args.at(0).value<PYX_LogInfo>();
            // Only entries of kind 0 and subtype 26 are kept; the tests compare how many of them
            // one attempt produced.
            if (e.logKind == 0 && e.subType == 26)
                out << e;
        }
        return out;
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void init() { f.resetState(); }
    void cleanup() { page.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void changeWithLoginMovesTheDevice()
    {
        const long lobby = addFoundLobby();
        // This option being on is what later makes the stored device follow its new address.
        page->findChild<QCheckBox *>(QStringLiteral("checkBoxAutoModIP"))->setChecked(true);
        // Records every log entry emitted from here on; addressLogEntries() picks out the ones
        // compared.
        QSignalSpy log(CGlobalLogic::Instance(), &CGlobalLogic::clientLogEntry);

        withIpDialog(lobby, [&](QWidget *dialog) {
            QCOMPARE(ipEdit(dialog, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.10"));
            QCOMPARE(ipEdit(dialog, "lineEditNetMask")->text(), QStringLiteral("255.255.255.0"));
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditName"))->text(),
                     QStringLiteral("admin"));
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPassword"))->echoMode(),
                     QLineEdit::Password);

            QAbstractButton *autoButton = button(dialog, QStringLiteral("Auto GetAddress"));
            autoButton->click();
            // The button stays disabled while the automatic address request is pending.
            QVERIFY(!autoButton->isEnabled());
            // An answer about another device changes nothing.
            PYXSim_InjectEvent(1, 15, lobby + 100, 0, 1, nullptr, 0, 0, 0);
            DevicesFixture::settle();
            QVERIFY(!autoButton->isEnabled());

            // The library's own answer arrives within the 800 ms wait; it re-enables the button
            // and fills in the address and gateway.
            DevicesFixture::settle(800);
            QVERIFY(autoButton->isEnabled());
            QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Get ip success!"));
            QCOMPARE(ipEdit(dialog, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.101"));
            QCOMPARE(ipEdit(dialog, "lineEditDefaultGateWay")->text(), QStringLiteral("192.0.2.1"));

            button(dialog, QStringLiteral("Modify"))->click();
            // As with the automatic address, a report for another device id must neither close the
            // dialog nor log the change.
            PYXSim_InjectEvent(1, 16, lobby + 100, 0, 1, nullptr, 0, 0, 0);
            DevicesFixture::settle();
            QVERIFY(dialog->isVisible());
            QVERIFY(addressLogEntries(log).isEmpty());
            // Only the answer for this device closes the dialog and gives the success toast.
            DevicesFixture::settle(500);
            QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Modify device's IP success!"));
            QVERIFY(!dialog->isVisible());
        });
        // Each successful change logs exactly one address entry.
        QCOMPARE(addressLogEntries(log).size(), 1);

        // With the automatic change on, the stored device follows and connects again.
        DevicesFixture::settle(300);
        // Two waits of 300 ms give the library time to store the new address and connect again
        // before the stored info is read.
        DevicesFixture::settle(300);
        PYX_DeviceInfo device;
        CGlobalLogic::Instance()->getDeviceInfo(lobby, &device);
        QCOMPARE(QString::fromLatin1(device.address), QStringLiteral("192.0.2.101"));
        QCOMPARE(device.connState, 1);
    }

    void changeRefusals_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("scripted"); // function refused at once, or empty
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("logEntries");
        // The mask and gateway rows are refused by the dialog itself, which the test recognises by
        // the "Set" prefix of their toasts; the scripted row makes the library refuse at once, and
        // the wrong password reaches the device and logs one entry.
        QTest::newRow("mask with a gap") << "255.0.255.0"
                                         << "192.0.2.1"
                                         << ""
                                         << ""
                                         << "SetSubMarkFailed" << 0;
        QTest::newRow("empty mask") << "0.0.0.0"
                                    << "192.0.2.1"
                                    << ""
                                    << ""
                                    << "SetSubMarkFailed" << 0;
        QTest::newRow("gateway elsewhere") << "255.255.255.0"
                                           << "192.0.3.1"
                                           << ""
                                           << ""
                                           << "SetGatewayFailed" << 0;
        QTest::newRow("refused at once") << "255.255.255.0"
                                         << "192.0.2.1"
                                         << "ModifyDeviceIP"
                                         << ""
                                         << "Device Not Exist" << 0;
        QTest::newRow("wrong password") << "255.255.255.0"
                                        << "192.0.2.1"
                                        << ""
                                        << "nope"
                                        << "Invalid Password" << 1;
    }

    void changeRefusals()
    {
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, scripted);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(int, logEntries);
        const long lobby = addFoundLobby();
        QSignalSpy log(CGlobalLogic::Instance(), &CGlobalLogic::clientLogEntry);
        withIpDialog(lobby, [&](QWidget *dialog) {
            ipEdit(dialog, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.120"));
            ipEdit(dialog, "lineEditNetMask")->setText(mask);
            ipEdit(dialog, "lineEditDefaultGateWay")->setText(gateway);
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPassword"))->setText(password);
            // The scripted result is set only for rows that name a function, after the fields are
            // filled and just before the Modify click it applies to.
            if (!scripted.isEmpty())
                PYXSim_ScriptResult(scripted.toLatin1().constData(), -2, 1);
            // Clearing the journal makes calls() count only what this click sends.
            PYXSim_JournalClear();
            button(dialog, QStringLiteral("Modify"))->click();
            DevicesFixture::settle(500);
            QCOMPARE(DevicesFixture::toastText(), toast);
            // Every refusal leaves the dialog open with the mask as entered; Cancel then closes
            // it.
            QVERIFY(dialog->isVisible());
            QCOMPARE(ipEdit(dialog, "lineEditNetMask")->text(), mask);
            if (toast.startsWith(QLatin1String("Set")))
                QVERIFY(DevicesFixture::calls(QStringLiteral("ModifyDeviceIP")).isEmpty());
            button(dialog, QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(addressLogEntries(log).size(), logEntries);
    }

    void autoAddressRefusedAtOnce()
    {
        const long lobby = addFoundLobby();
        withIpDialog(lobby, [&](QWidget *dialog) {
            // A scripted refusal of the automatic request gives its toast at once and leaves the
            // button enabled, unlike a request that is still pending.
            PYXSim_ScriptResult("GetAutoGetAddress", -3, 1);
            QAbstractButton *autoButton = button(dialog, QStringLiteral("Auto GetAddress"));
            autoButton->click();
            QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Offline"));
            QVERIFY(autoButton->isEnabled());
            button(dialog, QStringLiteral("Cancel"))->click();
        });
    }

    // The wizard adds every device a search found; later searches return none of them,
    // yet the LAN still sees each: its IP change dialog opens with the address found.
    void changeOfADeviceTheWizardAdded()
    {
        openPage();
        search();
        CWizardDlg wizard;
        // Adds every device the search found, with no dialog shown.
        wizard.onAddAllNearbyDevice();
        DevicesFixture::settle(300);
        DevicesFixture::search(DevicesFixture::buttonByText(page.get(), QStringLiteral("IPV4 Search")));
        // The second search lists none of the added devices, yet the IP change dialog must still
        // open with the address and MAC the library saw on the LAN.
        QCOMPARE(DevicesFixture::model(SearchList)->rowCount(), 0);
        PYX_DeviceInfo lobby;
        // The device is looked up by its identifier string in the library; a positive result means
        // it was found.
        QVERIFY(CGlobalLogic::Instance()->getDeviceByID("5A1D000000000010_02:5A:55:00:00:10", &lobby) > 0);
        withIpDialog(lobby.deviceId, [&](QWidget *dialog) {
            QCOMPARE(ipEdit(dialog, "lineEditIPAddress")->text(), QStringLiteral("192.0.2.10"));
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditMac"))->text(),
                     QStringLiteral("02:5A:55:00:00:10"));
            button(dialog, QStringLiteral("Cancel"))->click();
        });
    }

    // The wizard's "Yes" turns the automatic change on for the library at once, not at the
    // next start: a device it added follows its new address and comes back online.
    void changeAfterTheWizardsYesMovesTheDevice()
    {
        // Removing the user's settings file and turning the automatic change off give a known
        // start in which the box is unchecked; the wizard's wait time is set to 1.
        QFile::remove(CMainIni::userConfigFilePath(QStringLiteral("admin")));
        CGlobalLogic::Instance()->enableAutoModDeviceIP(false);
        CMainIni::setGuiWizardWaitTime(1);
        openPage();
        search();
        auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBoxAutoModIP"));
        QVERIFY(!box->isChecked());
        {
            CWizardDlg wizard;
            wizard.show();
            wizard.radioButtonAutoAdd->setChecked(true);
            // Answers the wizard's question with its first button; answered counts the boxes
            // handled and must be 1.
            BoxAnswerer yes(0);
            wizard.onNext();
            QCOMPARE(yes.answered, 1);
        }
        // The page that was open shows the change, and one built now reads it.
        QVERIFY(box->isChecked());
        openPage();
        QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("checkBoxAutoModIP"))->isChecked());
        DevicesFixture::settle(300);
        DevicesFixture::search(DevicesFixture::buttonByText(page.get(), QStringLiteral("IPV4 Search")));
        PYX_DeviceInfo lobby;
        QVERIFY(CGlobalLogic::Instance()->getDeviceByID("5A1D000000000010_02:5A:55:00:00:10", &lobby) > 0);
        withIpDialog(lobby.deviceId, [&](QWidget *dialog) {
            ipEdit(dialog, "lineEditIPAddress")->setText(QStringLiteral("192.0.2.101"));
            button(dialog, QStringLiteral("Modify"))->click();
            DevicesFixture::settle(500);
            QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Modify device's IP success!"));
        });
        DevicesFixture::settle(300);
        DevicesFixture::settle(300);
        PYX_DeviceInfo device;
        CGlobalLogic::Instance()->getDeviceInfo(lobby.deviceId, &device);
        QCOMPARE(QString::fromLatin1(device.address), QStringLiteral("192.0.2.101"));
        QCOMPARE(device.connState, 1);
        // The added-device list must show the new address too, not just the library's stored info.
        const int row = DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(lobby.deviceId));
        QCOMPARE(DevicesFixture::model(DeviceList)->item(row, 0)->data(AddressRole).toString(),
                 QStringLiteral("192.0.2.101"));
    }

    void devicesThatCannotChangeTheirAddress()
    {
        openPage();
        const long onvif = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("192.0.2.31"), 80,
                                                               QString(), QStringLiteral("admin"), QString(),
                                                               QStringLiteral("Gate"), 1, 1, 2, 1);
        // Never logged in: the library knows no MAC for it.
        const long byHand =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.200"), QStringLiteral("Far"));
        // Logged in, but no search has found it.
        const long unseen =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        // Each of the three devices is refused by onModifyIP() with its own toast, and no IP
        // change dialog becomes visible for any of them.
        page->onModifyIP(static_cast<int>(onvif));
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("This device isn't support Modify IP!"));
        page->onModifyIP(static_cast<int>(byHand));
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Manually add device isn't support Modify IP!"));
        page->onModifyIP(static_cast<int>(unseen));
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("No information is available on the LAN"));
        QVERIFY(!page->findChild<CModifyDeviceIP *>()->isVisible());
    }

    void changeWithoutLogin_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("called");
        QTest::newRow("moved") << "192.0.2.131"
                               << "34567"
                               << ""
                               << "Success!" << true;
        QTest::newRow("wrong password") << "192.0.2.131"
                                        << "34567"
                                        << "nope"
                                        << "Invalid Password" << true;
        QTest::newRow("incomplete address") << "192.0.2."
                                            << "34567"
                                            << ""
                                            << "Invalid Param" << false;
        // An empty port field counts as port 0 and 65536 is above the largest port; like the
        // incomplete address, both are refused before any library call.
        QTest::newRow("port 0") << "192.0.2.131"
                                << ""
                                << ""
                                << "Invalid Param" << false;
        QTest::newRow("port too large") << "192.0.2.131"
                                        << "65536"
                                        << ""
                                        << "Invalid Param" << false;
    }

    void changeWithoutLogin()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(bool, called);
        openPage();
        search();
        auto *table = page->findChild<CLoadingTableView *>(QStringLiteral("SearchedDeviceTable"));
        const int row = DevicesFixture::rowOf(SearchList, AddressRole, QStringLiteral("192.0.2.31"));
        // Column 3 of the found row holds address and port and is the editable cell.
        const QModelIndex cell = DevicesFixture::model(SearchList)->index(row, 3);

        // A double click opens the editor over the cell, filled from the row.
        QVERIFY(table->editTriggers() & QAbstractItemView::DoubleClicked);
        QVERIFY(DevicesFixture::model(SearchList)->item(row, 3)->isEditable());
        // The editor is opened directly; the two checks above show that a double click would open
        // it too.
        table->edit(cell);
        auto *editor = page->findChild<CModifyIPWidget *>();
        QVERIFY(editor);
        // The editor is filled from the row: address, port, mask and user name, with the password
        // hidden.
        QCOMPARE(editor->width(), 170);
        QCOMPARE(editor->ip(), QStringLiteral("192.0.2.31"));
        QCOMPARE(editor->port(), 34567);
        QCOMPARE(editor->subMask(), QStringLiteral("255.255.255.0"));
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("lineEditUserName"))->text(),
                 QStringLiteral("admin"));
        auto *passwordEdit = editor->findChild<QLineEdit *>(QStringLiteral("lineEditPassword"));
        QCOMPARE(passwordEdit->echoMode(), QLineEdit::Password);

        editor->setIP(ip);
        editor->findChild<QLineEdit *>(QStringLiteral("lineEditPort"))->setText(port);
        passwordEdit->setText(password);
        QSignalSpy saved(editor, &CModifyIPWidget::ipSaved);
        // With the journal cleared, calls() shows whether OK reached the library, which malformed
        // address or port text never does.
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(editor, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), toast);
        QCOMPARE(DevicesFixture::calls(QStringLiteral("ModifyIPWithoutLogin")).size(), called ? 1 : 0);
        // The editor keeps the address as typed, whether or not the change went through.
        QCOMPARE(editor->ip(), ip);

        if (toast == QLatin1String("Success!")) {
            // On success ipSaved is emitted once with the search row, and that row shows the new
            // address with its port in column 3 and without it in column 1.
            QCOMPARE(saved.size(), 1);
            QCOMPARE(saved.at(0).at(0).toInt(), row);
            QStandardItemModel *found = DevicesFixture::model(SearchList);
            QCOMPARE(found->item(row, 3)->text(), QStringLiteral("192.0.2.131:34567"));
            QCOMPARE(found->item(row, 1)->text(), QStringLiteral("192.0.2.131"));
            // The fleet device moved: a new search finds it there.
            search();
            // The simulated device really moved, so a fresh search lists it at the new address.
            QTRY_VERIFY(DevicesFixture::rowOf(SearchList, AddressRole, QStringLiteral("192.0.2.131")) >= 0);
        } else {
            // A refused change emits no ipSaved.
            QCOMPARE(saved.size(), 0);
        }
    }

    void addressEditorTakesDigitsOnly()
    {
        CModifyIPWidget editor;
        auto *ip = editor.findChild<QLineEdit *>(QStringLiteral("lineEditIP"));
        ip->clear();
        // Letters are dropped as they are typed, so "1a9b2" leaves 192 in the first part.
        QTest::keyClicks(ip, QStringLiteral("1a9b2"));
        QCOMPARE(ip->text().section(QLatin1Char('.'), 0, 0), QStringLiteral("192"));
        ip->clear();
        // Five digits typed in a row never form a part longer than three.
        QTest::keyClicks(ip, QStringLiteral("12345"));
        for (const QString &part : ip->text().split(QLatin1Char('.')))
            QVERIFY2(part.size() <= 3, qPrintable(ip->text()));
        ip->clear();
        // The final 6 of a last part of 256 is refused, leaving 25.
        QTest::keyClicks(ip, QStringLiteral("192.0.2.256"));
        QCOMPARE(ip->text(), QStringLiteral("192.0.2.25"));
        // An address given shows as it is, with nothing between its numbers and dots.
        editor.setIP(QStringLiteral("192.0.2.10"));
        // displayText() is compared so that any padding around the numbers and dots would show up.
        QCOMPARE(ip->displayText(), QStringLiteral("192.0.2.10"));
    }

    void qrCodeDecodesToTheCloudId()
    {
        // Decoding needs the zbarimg tool; without it the test is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg is not installed");
        openPage();
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        const long gate = DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate"));
        QTemporaryDir dir;
        int shot = 0;
        auto decode = [&](long deviceId) {
            QString file;
            QString label;
            // The watcher copies the caption and the code picture while the dialog is open, then
            // closes the dialog with its close button.
            WhenShown grab(QStringLiteral("BoxDialog_CShowDimenCode"), [&](QWidget *dialog) {
                label = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
                const QPixmap picture =
                    dialog->findChild<QLabel *>(QStringLiteral("labelSnQRCode"))->pixmap();
                // Each picture gets its own numbered file, so the second decode cannot read the
                // first device's picture.
                file = dir.filePath(QStringLiteral("qr%1.png").arg(++shot));
                picture.save(file);
                dialog->findChild<QToolButton *>(QStringLiteral("SysClose"))->click();
            });
            rowButton(deviceId, "DimenCodeImageButton")->click();
            QProcess zbar;
            // --raw prints only the decoded text and -q silences everything else, so the trimmed
            // output is the code's content; the wait lasts up to 60 seconds.
            zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
            zbar.waitForFinished(60000);
            return qMakePair(label, QString::fromLatin1(zbar.readAllStandardOutput()).trimmed());
        };
        const auto first = decode(lobby);
        QCOMPARE(first.first, QStringLiteral("Halvern Cloud ID"));
        QCOMPARE(first.second, QStringLiteral("5A1D000000000010"));
        // The second device's code replaces the first.
        QCOMPARE(decode(gate).second, QStringLiteral("5A1D000000000031"));
    }
};

QTEST_MAIN(TestDeviceAddress)
#include "tst_deviceaddress.moc"
