/*
 * Drives CDeviceManagerWidget against the simulated library that DevicesFixture sets up, and
 * checks what the page shows and what it asks of the library. Every test builds a fresh page with
 * openPage. It then works the page through its buttons, check states and cell editors, and answers
 * the dialogs it opens with WhenShown or BoxAnswerer. Results are read back from the shared
 * models, the counter labels, the toast and the journal of library calls that
 * DevicesFixture::calls returns. init resets the fixture and cleanup destroys the page, while the
 * library itself is set up once for the whole run. Tests clear the journal with
 * PYXSim_JournalClear just before the step under check, so the call counts cover only that step.
 */
#include "tests/mainwindow/devicesfixture.h"

#include "core/cinifile.h"
#include "core/cmainini.h"
#include "devices/cdevicemanagerwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "widgets/cloadingtableview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>

#include <memory>

// The device manager page: LAN search, adding found devices into a group, removing,
// renaming in place, the row buttons, the status display and the automatic address
// change.
class TestDeviceManager : public QObject
{
    Q_OBJECT

    DevicesFixture f;
    // Owns the page under test. openPage replaces it, cleanup resets it, and one test destroys it
    // early on purpose while a search is running.
    std::unique_ptr<CDeviceManagerWidget> page;

    CDeviceManagerWidget *openPage()
    {
        // Assigning a new page destroys the previous one, so a second openPage in the same test
        // starts from a fresh page that reads its state again.
        page = std::make_unique<CDeviceManagerWidget>();
        // A fixed size, so that every test lays the tables out the same way.
        page->resize(1016, 663);
        page->show();
        return page.get();
    }

    QString label(const char *name) const
    {
        // The label must exist: the pointer findChild returns is used without a check.
        return page->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    QPushButton *button(const QString &text) const
    {
        // Looks the button up by its visible text rather than its object name.
        return DevicesFixture::buttonByText<QPushButton>(page.get(), text);
    }
    CLoadingTableView *addedTable() const
    {
        // The table of devices already added, found by its object name. operationButtons and
        // rowButton read its per-cell widgets.
        return page->findChild<CLoadingTableView *>(QStringLiteral("AddedDeviceTable"));
    }

    // Runs a search from the page's button and waits until its rows are in.
    void search(const QString &buttonText, int expectedRows)
    {
        DevicesFixture::search(button(buttonText));
        // Both waits poll until they time out. The rows can be in before the page enables its
        // buttons again, so the second wait keeps the next click from landing on a disabled
        // button. It checks the IPV4 button even after an IPv6 search.
        QTRY_COMPARE(DevicesFixture::model(SearchList)->rowCount(), expectedRows);
        QTRY_VERIFY(button(QStringLiteral("IPV4 Search"))->isEnabled());
    }

    static int searchRow(const QString &address)
    {
        // Returns -1 when no row has that address, which searchAndAddIntoAGroup uses to prove that
        // a row has left the list.
        return DevicesFixture::rowOf(SearchList, AddressRole, address);
    }
    static void check(int modelId, int row, bool on = true)
    {
        // Only column 0 carries the check box. Passing on = false unchecks the row.
        DevicesFixture::model(modelId)->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // The buttons in a row's operation cell, by object name.
    QStringList operationButtons(long deviceId) const
    {
        // The row is found by device id, not by position, because adding and removing rows shifts
        // the positions.
        const int row = DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(deviceId));
        // Column 10 holds the operation buttons. The cell must have an index widget, since it is
        // used without a null check.
        QWidget *cell = addedTable()->indexWidget(DevicesFixture::model(DeviceList)->index(row, 10));
        QStringList names;
        // The callers compare the resulting lists by order, so they depend on the order in which
        // findChildren returns the buttons.
        for (QToolButton *b : cell->findChildren<QToolButton *>())
            names << b->objectName();
        return names;
    }
    QToolButton *rowButton(long deviceId, int column, const char *name) const
    {
        const int row = DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(deviceId));
        // Columns used by the tests: 7 for disk status, 8 for record status, 10 for operations.
        QWidget *cell = addedTable()->indexWidget(DevicesFixture::model(DeviceList)->index(row, column));
        // Returns nullptr when the cell has no widget, instead of failing.
        return cell ? cell->findChild<QToolButton *>(QString::fromLatin1(name)) : nullptr;
    }

private slots:
    // The library is set up once per run, but its state is reset before each test.
    void initTestCase() { f.initLibrary(); }
    void init() { f.resetState(); }
    // Destroying the page after each test keeps one test's widgets and connections out of the
    // next.
    void cleanup() { page.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // The wizard's automatic add empties the search list and its counter with it; a
    // later search that finds nothing new says so.
    void countersFollowTheirListsAndAnEmptySearchSaysSo()
    {
        openPage();
        // The seven simulated devices found on the LAN fill the search list.
        search(QStringLiteral("IPV4 Search"), 7);
        CWizardDlg wizard;
        // The wizard works on the same shared models as the page, so its add shows up on the page
        // without any step on the page.
        wizard.onAddAllNearbyDevice();
        QCOMPARE(DevicesFixture::model(SearchList)->rowCount(), 0);
        // The online counter follows the search list (7 to 0), and the all-devices counter follows
        // the added list (0 to 7).
        QCOMPARE(label("labelOnlineDevicesNum"), QStringLiteral("0"));
        QCOMPARE(label("labelAllDevicesNum"), QStringLiteral("7"));

        // With every device already added, the search returns zero rows, and only the toast tells
        // the user why.
        search(QStringLiteral("IPV4 Search"), 0);
        QCOMPARE(label("labelOnlineDevicesNum"), QStringLiteral("0"));
        QTRY_COMPARE(DevicesFixture::toastText(),
                     QStringLiteral("The search found no device that is not added yet."));
    }

    // The page goes while a search runs (the exit destroys it with the main window): its
    // end does not wait for the search, which the page factory waits for at the exit once
    // the library has been told to end it.
    void goingDoesNotWaitForARunningSearch()
    {
        openPage();
        // The search thread belongs to the page factory's singleton, not to the page, so it
        // outlives page.reset().
        CSearchDeviceThread *thread = CFuncWidgetManager::Instance()->searchDeviceThread();
        QSemaphore held;
        QSemaphore released;
        // Holds the search in its thread before it asks the library.
        const QMetaObject::Connection hold = connect(
            thread, &CSearchDeviceThread::searchStarted, thread,
            [&] {
                // Runs in the search thread, because of the direct connection. It signals that the
                // search is held and then blocks that thread for up to 10 s, waiting on released.
                held.release();
                (void)released.tryAcquire(1, 10000);
            },
            Qt::DirectConnection);
        button(QStringLiteral("IPV4 Search"))->click();
        // Past this point the search has started but has not yet asked the library.
        QVERIFY(held.tryAcquire(1, 10000));
        page.reset();
        // Read before the release, because once released the thread may finish at any moment.
        const bool stillSearching = thread->isRunning();
        // Release, wait and disconnect all come before the last assertion. A failing QVERIFY
        // returns at once, and would otherwise leave the shared thread blocked and the hold still
        // connected for later tests.
        released.release();
        QVERIFY(thread->wait(10000));
        disconnect(hold);
        QVERIFY(stillSearching);
    }

    // Yard NVR refuses the empty password: the toast names it and says where to enter one.
    void refusedLoginSaysWhereToEnterThePassword()
    {
        openPage();
        // The simulated device at this address refuses the empty password, so its login failure
        // reaches the page as a toast.
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"), QStringLiteral("Yard"));
        // Gives the library's login answer time to arrive before the toast is read.
        DevicesFixture::settle(300);
        QTRY_COMPARE(DevicesFixture::toastText(),
                     QStringLiteral("Yard: Invalid Password. Enter its user name and password with the Edit "
                                    "button of its row."));
    }

    void searchAndAddIntoAGroup()
    {
        // The group must exist before the page opens, so that the choice dialog can offer it.
        const int yard = CGlobalLogic::Instance()->addGroup(QStringLiteral("Yard"));
        // A device whose name the second found device will take.
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.200"), QStringLiteral("Taken"));
        openPage();
        search(QStringLiteral("IPV4 Search"), 7);
        QCOMPARE(label("labelOnlineDevicesNum"), QStringLiteral("7"));
        // The all-devices counter starts at 1 because of "Taken".
        QCOMPARE(label("labelAllDevicesNum"), QStringLiteral("1"));

        QStandardItemModel *found = DevicesFixture::model(SearchList);
        const QStringList addresses = {"192.0.2.10", "192.0.2.20", "192.0.2.31"};
        for (const QString &a : addresses)
            check(SearchList, searchRow(a));
        // Renaming the second found row to the taken name makes that one add clash.
        found->item(searchRow(QStringLiteral("192.0.2.20")), 1)->setText(QStringLiteral("Taken"));
        PYXSim_JournalClear();

        // Answers the group dialog, found by its object name, by picking Yard and saving. done()
        // confirms the dialog really appeared.
        WhenShown choose(QStringLiteral("BoxDialog_CChoiceGroupDlg"), [](QWidget *dialog) {
            QComboBox *box = dialog->findChild<QComboBox *>();
            box->setCurrentIndex(box->findText(QStringLiteral("Yard")));
            DevicesFixture::buttonByText(dialog, QStringLiteral("Save"))->click();
        });
        button(QStringLiteral("Add"))->click();
        QVERIFY(choose.done());

        // The first and third moved to the added list; the second stays, still checked.
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Device Name Is Exist"));
        // 7 found rows minus the 2 accepted ones leaves 5. The clashing row stays and keeps its
        // check, so it can be added again once renamed.
        QCOMPARE(found->rowCount(), 5);
        const int left = searchRow(QStringLiteral("192.0.2.20"));
        QVERIFY(left >= 0);
        QCOMPARE(found->item(left, 0)->checkState(), Qt::Checked);
        QCOMPARE(searchRow(QStringLiteral("192.0.2.10")), -1);
        // All three rows reach AddDeviceByIP, so the name clash does not stop the call for the
        // second one.
        QCOMPARE(DevicesFixture::calls(QStringLiteral("AddDeviceByIP")).size(), 3);
        for (const QString &line : DevicesFixture::calls(QStringLiteral("AddDeviceByIP")))
            QVERIFY2(line.contains(QStringLiteral(", %1, 1, 2, 1)").arg(yard)), qPrintable(line));
        QCOMPARE(label("labelOnlineDevicesNum"), QStringLiteral("5"));
        // The online count falls 7 to 5; the all-devices count rises 1 to 3 (Taken plus two new).
        QCOMPARE(label("labelAllDevicesNum"), QStringLiteral("3"));

        DevicesFixture::settle(300);
        // Only the two new devices count as online after login; "Taken" sits at an address the
        // search did not list.
        QCOMPARE(label("labelOnlineNum"), QStringLiteral("2"));
        const long lobby = PYXSim_FleetDeviceId("Lobby DVR");
        QVERIFY(lobby > 0);
        QVERIFY(CModelManager::Instance()->findDeviceItem(PlainTree, lobby));
        // The device tree files the new device under the group picked in the dialog, not at the
        // top level.
        QCOMPARE(CModelManager::Instance()->findDeviceItem(PlainTree, lobby)->parent(),
                 CModelManager::Instance()->findGroupItem(PlainTree, yard));
        // A new search leaves the added devices out.
        search(QStringLiteral("IPV4 Search"), 5);
    }

    void addNeedsACheckAndAGroup()
    {
        // The page is built without added devices, so only the search list holds rows here.
        openPage();
        search(QStringLiteral("IPV4 Search"), 7);
        PYXSim_JournalClear();
        button(QStringLiteral("Add"))->click();
        // With nothing checked, Add stops at a toast and never opens the group dialog.
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Please select one item in the above!"));

        check(SearchList, 0);
        WhenShown cancel(QStringLiteral("BoxDialog_CChoiceGroupDlg"), [](QWidget *dialog) {
            DevicesFixture::buttonByText(dialog, QStringLiteral("Cancel"))->click();
        });
        // Cancelling the group dialog must leave the list, the check and the journal exactly as
        // they were.
        button(QStringLiteral("Add"))->click();
        QVERIFY(cancel.done());
        QCOMPARE(DevicesFixture::model(SearchList)->rowCount(), 7);
        QCOMPARE(DevicesFixture::model(SearchList)->item(0, 0)->checkState(), Qt::Checked);
        QVERIFY(DevicesFixture::calls(QStringLiteral("AddDeviceByIP")).isEmpty());
    }

    void ipv6ResultsAreAddedByAddress()
    {
        openPage();
        // The IPv6 search returns three rows.
        search(QStringLiteral("IPV6 Search"), 3);
        const int row = searchRow(QStringLiteral("2001:db8::10"));
        QVERIFY(row >= 0);
        check(SearchList, row);
        WhenShown save(QStringLiteral("BoxDialog_CChoiceGroupDlg"), [](QWidget *dialog) {
            DevicesFixture::buttonByText(dialog, QStringLiteral("Save"))->click();
        });
        button(QStringLiteral("Add"))->click();
        // The journal is read right after the click, with no settle in between, so the add call
        // has to happen inside the click.
        const QStringList calls = DevicesFixture::calls(QStringLiteral("AddDeviceByIP"));
        QCOMPARE(calls.size(), 1);
        // Login code 5 adds by address; an IPv6 device is added as device type 0.
        QVERIFY2(
            calls.at(0).contains(QStringLiteral("AddDeviceByIP(\"2001:db8::10\", 34567, \"admin\", ***, 0, "
                                                "\"2001:db8::10\", 0, 1, 0, 1)")),
            qPrintable(calls.at(0)));
    }

    void removeAsksFirst()
    {
        // Both devices are added before the page opens, so the page reads them when it is built.
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        const long gate = DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate"));
        openPage();
        button(QStringLiteral("Remove"))->click();
        // With nothing checked, Remove stops at a toast and never asks.
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Please select a device."));

        check(DeviceList, DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(lobby)));
        {
            // Answers the confirmation with button 1 and records its text. The braces end this
            // answerer before the next Remove click.
            BoxAnswerer no(1);
            button(QStringLiteral("Remove"))->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("Are you sure to remove the devices?")});
        }
        // Declining removes nothing.
        QCOMPARE(DevicesFixture::model(DeviceList)->rowCount(), 2);
        {
            // Button 0 confirms; answered counts the boxes that were answered.
            BoxAnswerer yes(0);
            button(QStringLiteral("Remove"))->click();
            QCOMPARE(yes.answered, 1);
        }
        QCOMPARE(DevicesFixture::model(DeviceList)->rowCount(), 1);
        QCOMPARE(DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(lobby)), -1);
        // Removal reaches the shared device tree as well, and it takes only the checked device.
        QVERIFY(!CModelManager::Instance()->findDeviceItem(PlainTree, lobby));
        QVERIFY(CModelManager::Instance()->findDeviceItem(PlainTree, gate));
        QCOMPARE(label("labelAllDevicesNum"), QStringLiteral("1"));
        // The page's first QCheckBox ends unchecked after the removal.
        QVERIFY(!page->findChild<QCheckBox *>()->isChecked());
    }

    void renameInPlace_data()
    {
        // typed is the text entered, key ends the edit, toast is the expected message (empty when
        // none), shown is the name afterwards, and edited is whether EditDevice is called.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edited");
        QTest::newRow("valid") << "Front Door" << int(Qt::Key_Return) << ""
                               << "Front Door" << true;
        QTest::newRow("forbidden") << "Front|Door" << int(Qt::Key_Return)
                                   << "Device name can't contains ?\\/*\"<>|'"
                                   << "Lobby" << false;
        QTest::newRow("empty") << "" << int(Qt::Key_Return) << "Device name can't be Empty"
                               << "Lobby" << false;
        // A taken name still reaches EditDevice; the library's refusal then keeps "Lobby" shown.
        QTest::newRow("taken") << "Gate" << int(Qt::Key_Return) << "Device Name Is Exist"
                               << "Lobby" << true;
        // Retyping the current name, or pressing Escape, calls nothing.
        QTest::newRow("same") << "Lobby" << int(Qt::Key_Return) << ""
                              << "Lobby" << false;
        QTest::newRow("escape") << "Front Door" << int(Qt::Key_Escape) << ""
                                << "Lobby" << false;
    }

    void renameInPlace()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, toast);
        QFETCH(QString, shown);
        QFETCH(bool, edited);
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate"));
        openPage();
        PYXSim_JournalClear();

        const int row = DevicesFixture::rowOf(DeviceList, IdRole, qlonglong(lobby));
        const QModelIndex cell = DevicesFixture::model(DeviceList)->index(row, 1);
        // Opens the delegate's editor on the name column of Lobby's row.
        addedTable()->edit(cell);
        auto *editor = addedTable()->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The editor carries the row number as its placeholder text.
        QCOMPARE(editor->placeholderText(), QString::number(row));
        editor->setText(typed);
        // Return commits the edit and Escape drops it. Which one is used comes from the data row.
        QTest::keyClick(editor, Qt::Key(key));
        // The editor closes from the event loop; the library's answer follows.
        QCoreApplication::processEvents();
        // Waits for the library's answer, so that the toast and the model show its result.
        DevicesFixture::settle();

        QCOMPARE(DevicesFixture::toastText(), toast);
        QCOMPARE(DevicesFixture::calls(QStringLiteral("EditDevice")).size(), edited ? 1 : 0);
        QCOMPARE(cell.data().toString(), shown);
        // The trees follow the library's record.
        QCOMPARE(CModelManager::Instance()->findDeviceItem(PlainTree, lobby)->text(), shown);
    }

    void rowButtonsFollowTheDevice()
    {
        const long own = DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        // Added straight through CGlobalLogic with its own type arguments, not through the address
        // helper.
        const long onvif = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("192.0.2.31"), 80,
                                                               QString(), QStringLiteral("admin"), QString(),
                                                               QStringLiteral("Gate"), 1, 1, 2, 1);
        // A cloud device has an id but no address and no port.
        const long cloud = CGlobalLogic::Instance()->addDevice(
            0, 2, QString(), 0, QStringLiteral("5A1D000000000099_000000000000"), QStringLiteral("admin"),
            QString(), QStringLiteral("Remote"), 0, 1, 2, 1);
        openPage();
        const QStringList all = {"EditDeviceButton", "DimenCodeImageButton", "ModifyIpButton",
                                 "RefreshButton"};
        QCOMPARE(operationButtons(own), all);
        QCOMPARE(operationButtons(onvif), QStringList{QStringLiteral("EditDeviceButton")});
        // The button set depends on how the device was added: all four for an address add, Edit
        // alone for the second kind, and Edit with Refresh for the cloud kind.
        QCOMPARE(operationButtons(cloud), (QStringList{"EditDeviceButton", "RefreshButton"}));

        // Rows added while the page is open get the same buttons.
        const long later = DevicesFixture::addByAddress(QStringLiteral("192.0.2.32"), QStringLiteral("Hall"));
        // Rows added after the page was built get their cell widgets too, not only the rows
        // present at construction.
        QCOMPARE(operationButtons(later), all);
        // The buttons get a fixed 22x22 size.
        QCOMPARE(rowButton(later, 10, "EditDeviceButton")->size(), QSize(22, 22));
    }

    void statusFollowsTheBlock()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        openPage();
        QToolButton *disk = rowButton(lobby, 7, "DiskStatusButton");
        QToolButton *record = rowButton(lobby, 8, "RecordStatusButton");
        QVERIFY(!disk->isEnabled());
        // Before any status block arrives, the disk button is disabled and shows the text for an
        // unknown state.
        QCOMPARE(disk->toolTip(), QStringLiteral("Disk status unkown"));

        // Refresh asks the library for the status block that the two status buttons show.
        rowButton(lobby, 10, "RefreshButton")->click();
        DevicesFixture::settle(100);
        PYX_DeviceStatusBlock block;
        // The test reads the same block as the page, so the expected tooltips come from the same
        // data.
        QCOMPARE(CGlobalLogic::Instance()->getDeviceStatusBlock(lobby, &block, sizeof block, 0), 1);
        qint64 total = 0;
        qint64 remain = 0;
        // Only disks marked present count. For example, present disks of 1000/400 MB and 2000/600
        // MB give "Total Space:3000MB" and "Remain Space:1000MB".
        for (const PYX_DiskStatus &d : block.disks) {
            if (d.present) {
                total += d.totalMB;
                remain += d.freeMB;
            }
        }
        QVERIFY(total > 0);
        QVERIFY(disk->isEnabled());
        QCOMPARE(disk->toolTip(),
                 QStringLiteral("Total Space:%1MB\nRemain Space:%2MB").arg(total).arg(remain));
        QVERIFY(record->isEnabled());
        QStringList expected;
        // One line per channel, numbered from 1, for eight channels. A value of 1 or more reads
        // Recording, so 0 gives "Channel1:unRecord".
        for (int j = 0; j < 8; ++j)
            expected << QStringLiteral("Channel%1:%2")
                            .arg(j + 1)
                            .arg(block.recording[j] >= 1 ? "Recording" : "unRecord");
        QCOMPARE(record->toolTip(), expected.join(QLatin1Char('\n')));

        // Offline: the block is cleared and both buttons say nothing is known.
        PYXSim_SetDeviceOnline("Lobby DVR", 0);
        // Taking the device offline clears the block the buttons show.
        DevicesFixture::settle(100);
        QVERIFY(!disk->isEnabled());
        QVERIFY(!record->isEnabled());
        QCOMPARE(record->toolTip(), QStringLiteral("Record status unkown"));
    }

    void editFromTheRowConnectsTheDevice()
    {
        const long yard = DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"), QStringLiteral("Yard"));
        openPage();
        PYX_DeviceInfo device;
        CGlobalLogic::Instance()->getDeviceInfo(yard, &device);
        // With no password given yet, connState starts at -7.
        QCOMPARE(device.connState, -7);

        WhenShown edit(QStringLiteral("BoxDialog_CDeviceEditDlg"), [](QWidget *dialog) {
            // Enters the password in the edit dialog and confirms. Both the reconnect and the
            // online counter have to follow.
            dialog->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("sim1234"));
            DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
        });
        rowButton(yard, 10, "EditDeviceButton")->click();
        QVERIFY(edit.done());
        DevicesFixture::settle(300);
        CGlobalLogic::Instance()->getDeviceInfo(yard, &device);
        // After the settle, connState is 1 and the online counter shows the one device.
        QCOMPARE(device.connState, 1);
        QCOMPARE(label("labelOnlineNum"), QStringLiteral("1"));
    }

    void automaticAddressChangeIsKeptPerUser()
    {
        openPage();
        auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBoxAutoModIP"));
        // A fresh user configuration starts with automatic address change off.
        QVERIFY(!box->isChecked());
        PYXSim_JournalClear();
        box->setChecked(true);
        // Comparing the list with a list of its own first entry holds only when there is exactly
        // one call: with none, the empty list differs from {""}, and with two, the sizes differ.
        QCOMPARE(DevicesFixture::calls(QStringLiteral("EnableAutoModDeviceIP")),
                 QStringList{DevicesFixture::calls(QStringLiteral("EnableAutoModDeviceIP")).value(0)});
        QVERIFY(DevicesFixture::calls(QStringLiteral("EnableAutoModDeviceIP"))
                    .value(0)
                    .contains(QStringLiteral("EnableAutoModDeviceIP(1)")));
        // The choice is kept in the configuration file of the "admin" user, not in a global file.
        const CIniFile settings(CMainIni::userConfigFilePath(QStringLiteral("admin")));
        QVERIFY(settings.boolValue(QStringLiteral("System/automodifyip"), false));

        // A page built again shows the stored choice without calling the library.
        PYXSim_JournalClear();
        // Builds a second page, which replaces the first. It reads the box from the file and must
        // not repeat the library call.
        openPage();
        QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("checkBoxAutoModIP"))->isChecked());
        // Reading the stored choice must not set it again through the library.
        QVERIFY(DevicesFixture::calls(QStringLiteral("EnableAutoModDeviceIP")).isEmpty());
    }

    void vendorColumnFollowsTheCapability_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("groupColumn");
        // The data rows map a vendor_cap value to the column that should hold the group editor: 1
        // and 0 give 4, and 3 gives 5.
        QTest::newRow("own only") << 1 << 4;
        QTest::newRow("none") << 0 << 4;
        QTest::newRow("own and onvif") << 3 << 5;
    }

    void vendorColumnFollowsTheCapability()
    {
        QFETCH(int, cap);
        QFETCH(int, groupColumn);
        // Loads a fleet with no devices, so only the capability the page sees changes between
        // rows.
        PYXSim_LoadFleet(qPrintable(
            QStringLiteral(R"({"version": 1, "client": {"vendor_cap": %1}, "devices": []})").arg(cap)));
        openPage();
        auto *table = page->findChild<CLoadingTableView *>(QStringLiteral("SearchedDeviceTable"));
        // The group editor sits behind the vendor column when there is one.
        QVERIFY(table->itemDelegateForColumn(groupColumn));
        // Exactly one of columns 4 and 5 has the group delegate.
        QVERIFY(!table->itemDelegateForColumn(groupColumn == 5 ? 4 : 5));
        // Column 3 has a delegate whatever the capability.
        QVERIFY(table->itemDelegateForColumn(3));
    }
};

// The .moc include after it is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
