/*
 * Drives the device dialogs from the outside and checks their effects. Each test fills widgets
 * found by object name, clicks a button found by its text, and then reads three results: the toast
 * text, the calls recorded in the simulated library's journal, and the fields left in the form.
 * The shared DevicesFixture loads the library once, resets its state before every test, and clears
 * the journal. Scripted library results and loaded fleets steer refusals and capabilities. Calls
 * from setup or from filling the form are dropped from the journal before the click, so the counts
 * see only the dialog's save.
 */
#include "tests/mainwindow/devicesfixture.h"

#include "devices/caddgroupdlg.h"
#include "devices/cchoicegroupdlg.h"
#include "devices/cdeviceeditdlg.h"

#include <QComboBox>
#include <QSignalSpy>

// The group dialogs and the add/edit dialog: every refusal is the exact toast, leaves
// the typed fields and reaches no library call; accepted input reaches the library.
class TestDeviceDialogs : public QObject
{
    Q_OBJECT

    DevicesFixture f;

    // findChild searches the whole widget tree and returns null when no line edit has the name, so
    // callers can probe for a field that a login type hides or lacks.
    static QLineEdit *field(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Also returns null on a miss, and fill relies on that to fall back from a combo box to a line
    // edit.
    static QComboBox *combo(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QComboBox *>(QString::fromLatin1(name));
    }

    // Fields of the add form by object name; "LoginType" and "comboBoxVendor" take the
    // entry's text.
    static void fill(QWidget *dialog, const QVariantMap &fields)
    {
        // QVariantMap is ordered by key, so the fields are set alphabetically rather than in the
        // order the row wrote them.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QByteArray name = it.key().toLatin1();
            if (QComboBox *box = combo(dialog, name.constData())) {
                // findText gives -1 for an unknown entry, and setCurrentIndex(-1) leaves the box
                // with no selection instead of failing.
                box->setCurrentIndex(box->findText(it.value().toString()));
            } else {
                QLineEdit *edit = field(dialog, name.constData());
                QVERIFY2(edit, name.constData());
                edit->setText(it.value().toString());
            }
        }
    }

private slots:
    // Runs once for the whole class; init below runs before every test function and every data
    // row.
    void initTestCase() { f.initLibrary(); }
    void init() { f.resetState(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // Rows pair a typed name with the toast the dialog must show. Only the "Added Success!" rows
    // may reach AddGroup.
    void addGroupChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        const QString limit = QStringLiteral("Group name Maximum character limit is 64");
        // 63 single-byte characters pass while 64 are refused, so the limit that the message calls
        // 64 rejects a length of 64 itself.
        QTest::newRow("63 ascii") << QString(63, QLatin1Char('g')) << "Added Success!";
        QTest::newRow("64 ascii") << QString(64, QLatin1Char('g')) << limit;
        // 21 three-byte characters are 63 bytes and pass, while 22 are 66 bytes and are refused.
        // The length is measured in bytes, not characters.
        QTest::newRow("21 three-byte") << QString(21, QChar(0x4E2D)) << "Added Success!";
        QTest::newRow("22 three-byte") << QString(22, QChar(0x4E2D)) << limit;
        QTest::newRow("single quote") << "Bob's"
                                      << "Group name can't contains American single quotes!";
        QTest::newRow("double quote") << "The \"Yard\""
                                      << "Added Success!";
        // A name of blanks is accepted; only a truly empty name gets "Input group name!".
        QTest::newRow("blanks only") << "   "
                                     << "Added Success!";
        QTest::newRow("empty") << ""
                               << "Input group name!";
        QTest::newRow("existing") << "Cameras"
                                  << "Group name exist!";
        // "cameras" is accepted beside the stored "Cameras", so the duplicate check matches case.
        QTest::newRow("other case") << "cameras"
                                    << "Added Success!";
    }

    void addGroupChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        // Stores "Cameras" before each row so that the "existing" row collides with it.
        QVERIFY(CGlobalLogic::Instance()->addGroup(QStringLiteral("Cameras")) > 0);
        // Clears the setup call so that the AddGroup count below sees only the dialog's save.
        PYXSim_JournalClear();

        CAddGroupDlg dialog;
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>();
        edit->setText(name);
        DevicesFixture::buttonByText(&dialog, QStringLiteral("Save and Continue"))->click();
        QCOMPARE(DevicesFixture::toastText(), toast);
        const bool added = toast == QLatin1String("Added Success!");
        // The expected number of calls follows from the toast: one for an accepted name, none for
        // a refusal.
        QCOMPARE(DevicesFixture::calls(QStringLiteral("AddGroup")).size(), added ? 1 : 0);
        // Accepted names clear the field for the next one; refused ones stay to be mended.
        QCOMPARE(edit->text(), added ? QString() : name);
        // Neither acceptance nor refusal closes the dialog on "Save and Continue".
        QVERIFY(dialog.isVisible());
    }

    void addGroupSaveClosesAndRefusalKeepsTheName()
    {
        CAddGroupDlg dialog;
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>();
        // The spy counts groupAdded emissions from the global logic object, which fires only for a
        // group the library accepted.
        QSignalSpy added(CGlobalLogic::Instance(), &CGlobalLogic::groupAdded);

        // A refusal of the library shows its text and keeps the name.
        PYXSim_ScriptResult("AddGroup", -14, 1);
        // The preceding script makes this save's AddGroup answer -14, which the dialog shows as
        // "Group Is Exist".
        edit->setText(QStringLiteral("Yard"));
        DevicesFixture::buttonByText(&dialog, QStringLiteral("Save and Continue"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Group Is Exist"));
        QCOMPARE(edit->text(), QStringLiteral("Yard"));
        QCOMPARE(added.size(), 0);

        // Plain "Save" with the kept name now succeeds and, unlike "Save and Continue", hides the
        // dialog.
        DevicesFixture::buttonByText(&dialog, QStringLiteral("Save"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Added Success!"));
        QCOMPARE(added.size(), 1);
        // The signal carries a PYX_DeviceGroupInfo whose name is a local 8-bit char array, hence
        // fromLocal8Bit.
        QCOMPARE(QString::fromLocal8Bit(added.at(0).at(0).value<PYX_DeviceGroupInfo>().name),
                 QStringLiteral("Yard"));
        QVERIFY(!dialog.isVisible());
        // The new group is in the trees.
        QVERIFY(CModelManager::Instance()->findGroupItem(
            PlainTree, added.at(0).at(0).value<PYX_DeviceGroupInfo>().groupId));
    }

    void choiceGroupSendsTheChosenGroup()
    {
        // The returned id is what the dialog must emit when "Yard" is picked.
        const int yard = CGlobalLogic::Instance()->addGroup(QStringLiteral("Yard"));
        CChoiceGroupdlg dialog;
        dialog.loadGroups();
        QComboBox *box = dialog.findChild<QComboBox *>();
        // Two entries: the built-in "Default Group" at index 0 and "Yard" after it.
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("Default Group"));
        QSignalSpy chosen(&dialog, &CChoiceGroupdlg::choiceGroupInfo);

        // exec blocks in its own event loop, so the choice and the click are made from a callback
        // that runs once the dialog is shown.
        WhenShown save(dialog.objectName(), [&](QWidget *) {
            box->setCurrentIndex(1);
            DevicesFixture::buttonByText(&dialog, QStringLiteral("Save"))->click();
        });
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(chosen.size(), 1);
        // The signal's first argument is the group id, compared as a qlonglong with the id from
        // addGroup.
        QCOMPARE(chosen.at(0).at(0).toLongLong(), qlonglong(yard));

        WhenShown cancel(dialog.objectName(), [&](QWidget *) {
            DevicesFixture::buttonByText(&dialog, QStringLiteral("Cancel"))->click();
        });
        // Cancel makes exec return 0, and the count stays at 1 because no new signal was sent.
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(chosen.size(), 1);
    }

    // Add mode: the fields of each login type, and what the library is asked or the toast.
    void addDeviceByHand_data()
    {
        // An empty "call" marks a refusal, checked through "toast"; otherwise "call" is a text
        // that the one journalled add call must contain.
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("call");
        const QString none;
        // The expected call is matched as a substring, so rows such as "port 65535" give only a
        // prefix. The journal writes the password as ***.
        auto row = [](const char *name, QVariantMap fields, const QString &toast, const QString &call) {
            QTest::newRow(name) << fields << toast << call;
        };
        // Port 34567 and user "admin" are never typed; they come from the form's defaults in add
        // mode.
        row("ipv4", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}}, none,
            R"(AddDeviceByIP("192.0.2.10", 34567, "admin", ***, 0, "Lobby", 0, 1, 2, 1))");
        // Three octets are refused at save time with the IP format toast.
        row("partial ipv4", {{"DeviceName", "Lobby"}, {"IPorDomain", "1.2.3"}}, "IP format is incorrect !",
            none);
        row("no address", {{"DeviceName", "Lobby"}}, "Input IP!", none);
        // A port out of range is named with its range before the library sees it.
        row("port 0", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}, {"Port", "0"}},
            "Port: enter a number from 1 to 65535.", none);
        // 99999 is above 65535 and gets the same range message as 0 and letters.
        row("port 99999", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}, {"Port", "99999"}},
            "Port: enter a number from 1 to 65535.", none);
        row("port not a number", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}, {"Port", "ab"}},
            "Port: enter a number from 1 to 65535.", none);
        row("port 65535", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}, {"Port", "65535"}}, none,
            R"(AddDeviceByIP("192.0.2.10", 65535,)");
        // DeviceName is set explicitly to empty so that the name check, not the address, decides
        // this row.
        row("no name", {{"IPorDomain", "192.0.2.10"}, {"DeviceName", ""}}, "Device name is Empty!", none);
        row("63-byte name", {{"DeviceName", QString(21, QChar(0x4E2D))}, {"IPorDomain", "192.0.2.200"}}, none,
            "AddDeviceByIP(\"192.0.2.200\"");
        row("66-byte name", {{"DeviceName", QString(22, QChar(0x4E2D))}, {"IPorDomain", "192.0.2.10"}},
            "Device name Maximum character limit is 64", none);
        row("no user", {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}, {"UserName", ""}},
            "User name is Empty!", none);
        // A 16-character cloud ID reaches AddDeviceByID with "_000000000000" appended:
        // "5A1D000000000099" becomes "5A1D000000000099_000000000000".
        row("cloud id",
            {{"DeviceName", "Remote"}, {"LoginType", "Halvern Cloud ID"}, {"CloudID", "5A1D000000000099"}},
            none, R"(AddDeviceByID("5A1D000000000099_000000000000", "admin", ***, 0, "Remote", 0))");
        // Ten characters pass while the eleven-character row below is refused, so a longer ID is
        // not simply better.
        row("cloud id of 10",
            {{"DeviceName", "Remote"}, {"LoginType", "Halvern Cloud ID"}, {"CloudID", "5A1D000000"}}, none,
            R"(AddDeviceByID("5A1D000000_000000000000")");
        row("cloud id of 11",
            {{"DeviceName", "Remote"}, {"LoginType", "Halvern Cloud ID"}, {"CloudID", "5A1D0000000"}},
            "Wrong serial format!", none);
        row("ipv6",
            {{"DeviceName", "Lobby6"}, {"LoginType", "IPV6"}, {"lineEditIPV6Address", "2001:db8::10"}}, none,
            R"(AddDeviceByIP("2001:db8::10", 34567, "admin", ***, 0, "Lobby6", 0, 1, 2, 1))");
        row("no ipv6", {{"DeviceName", "Lobby6"}, {"LoginType", "IPV6"}}, "Input ipv6 address!", none);
        // Choosing the Onvif entry changes several arguments: the port becomes 80, the fifth
        // argument goes from 0 to 1, the typed 8 channels replace 1, and the ninth argument goes
        // from 2 to 1.
        row("onvif",
            {{"DeviceName", "Cam"},
             {"IPorDomain", "192.0.2.31"},
             {"comboBoxVendor", "Onvif"},
             {"comboBoxDeviceType", "NVR"},
             {"lineEditChannelNum", "8"}},
            none, R"(AddDeviceByIP("192.0.2.31", 80, "admin", ***, 1, "Cam", 0, 8, 1, 1))");
    }

    void addDeviceByHand()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, toast);
        QFETCH(QString, call);
        CDeviceEditDlg dialog;
        // An id of -1 puts the dialog in add mode.
        dialog.setDeviceId(-1);
        dialog.show();
        fill(&dialog, fields);
        // Cleared after filling so that only calls made by the save click are counted.
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(&dialog, QStringLiteral("Save And Continue"))->click();

        // Both add calls are collected, so IP and cloud-ID rows alike must produce exactly one
        // call in total.
        const QStringList calls = DevicesFixture::calls(QStringLiteral("AddDeviceByIP"))
                                  + DevicesFixture::calls(QStringLiteral("AddDeviceByID"));
        if (call.isEmpty()) {
            QCOMPARE(DevicesFixture::toastText(), toast);
            QVERIFY2(calls.isEmpty(), qPrintable(calls.join(QLatin1Char('\n'))));
            // The typed fields stay.
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                // Only line edits are compared; combo keys such as "LoginType" give null from
                // field and are skipped.
                if (QLineEdit *e = field(&dialog, it.key().toLatin1().constData()))
                    QCOMPARE(e->text(), it.value().toString());
            }
        } else {
            // More than one call would mean the save was sent twice.
            QCOMPARE(calls.size(), 1);
            QVERIFY2(calls.at(0).contains(call), qPrintable(calls.at(0)));
            // Saved and continued: the form is empty for the next device.
            QCOMPARE(field(&dialog, "DeviceName")->text(), QString());
            QVERIFY(dialog.isVisible());
        }
    }

    // An octet above 255 typed into the address stays as typed and is refused at saving,
    // rather than losing a digit and naming another device.
    void typedOctetAbove255IsRefusedNotCut()
    {
        CDeviceEditDlg dialog;
        dialog.setDeviceId(-1);
        dialog.show();
        fill(&dialog, {{"DeviceName", "Lobby"}});
        QLineEdit *address = field(&dialog, "IPorDomain");
        address->clear();
        address->setFocus();
        // keyClicks goes through the field's input filtering, which setText would bypass.
        QTest::keyClicks(address, QStringLiteral("300.1.2.3"));
        QCOMPARE(address->text(), QStringLiteral("300.1.2.3"));
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("IP format is incorrect !"));
        QVERIFY(DevicesFixture::calls(QStringLiteral("AddDeviceByIP")).isEmpty());
        // Letters are still refused while typing.
        address->clear();
        QTest::keyClicks(address, QStringLiteral("1x0"));
        // The letter is dropped as it is typed, so "1x0" leaves "10".
        QCOMPARE(address->text(), QStringLiteral("10"));
    }

    void addRefusalsShowTheirText_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("saved");
        // Two different results, -12 and -13, produce the same toast.
        QTest::newRow("name exists") << -12 << "Device is exist!" << false;
        QTest::newRow("address exists") << -13 << "Device is exist!" << false;
        QTest::newRow("no group") << -6 << "Group Not Exist" << false;
        // -100 counts as a save: the toast is shown, yet the dialog closes and the name is
        // cleared.
        QTest::newRow("after reboot") << -100 << "Success,Take effect affter reboot device" << true;
    }

    void addRefusalsShowTheirText()
    {
        QFETCH(int, result);
        QFETCH(QString, toast);
        QFETCH(bool, saved);
        CDeviceEditDlg dialog;
        // No setDeviceId here, yet the save still goes to AddDeviceByIP, whose result is scripted
        // below.
        dialog.show();
        fill(&dialog, {{"DeviceName", "Lobby"}, {"IPorDomain", "192.0.2.10"}});
        PYXSim_ScriptResult("AddDeviceByIP", result, 1);
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), toast);
        // A refusal keeps the dialog open; a save hides it.
        QCOMPARE(dialog.isVisible(), !saved);
        QCOMPARE(field(&dialog, "DeviceName")->text(), saved ? QString() : QStringLiteral("Lobby"));
    }

    void nameAndPortFollowTheForm()
    {
        CDeviceEditDlg dialog;
        dialog.show();
        QLineEdit *name = field(&dialog, "DeviceName");
        QLineEdit *address = field(&dialog, "IPorDomain");
        // While the name is untouched, typing the address copies it into the name.
        QTest::keyClicks(address, QStringLiteral("192.0.2.10"));
        QCOMPARE(name->text(), QStringLiteral("192.0.2.10"));
        name->setText(QStringLiteral("Gate"));
        address->clear();
        QTest::keyClicks(address, QStringLiteral("192.0.2.31"));
        // Once the name was set by hand, a new address no longer overwrites it.
        QCOMPARE(name->text(), QStringLiteral("Gate"));

        // Forbidden characters are refused while typing.
        QTest::keyClicks(name, QStringLiteral("|"));
        // The forbidden character is refused with a toast and is never inserted, so the name stays
        // "Gate".
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Device name can't contains ?\\/*\"<>|'"));
        QCOMPARE(name->text(), QStringLiteral("Gate"));

        // Add mode starts with the configured port; a vendor brings its own.
        QLineEdit *port = field(&dialog, "Port");
        QCOMPARE(port->text(), QStringLiteral("34567"));
        QComboBox *vendor = combo(&dialog, "comboBoxVendor");
        QCOMPARE(vendor->count(), 2); // the default fleet offers the own protocol and Onvif
        vendor->setCurrentIndex(vendor->findText(QStringLiteral("Onvif")));
        // Picking the Onvif entry replaces the default port 34567 with 80 and shows the
        // device-type box.
        QCOMPARE(port->text(), QStringLiteral("80"));
        QVERIFY(combo(&dialog, "comboBoxDeviceType")->isVisibleTo(&dialog));

        // Escape leaves the dialog open.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape would normally reject a QDialog; here the dialog stays open.
        QVERIFY(dialog.isVisible());
    }

    void vendorListFollowsTheCapability()
    {
        // The fleet's "vendor_cap" value decides the vendor list; 76 yields exactly the three
        // entries compared below.
        PYXSim_LoadFleet(R"({"version": 1, "client": {"vendor_cap": 76}, "devices": []})");
        CDeviceEditDlg dialog;
        dialog.show();
        QComboBox *vendor = combo(&dialog, "comboBoxVendor");
        QStringList texts;
        for (int i = 0; i < vendor->count(); ++i)
            texts << vendor->itemText(i);
        QCOMPARE(texts, (QStringList{"Hikvision", "Dahua", "iCatch"}));
        vendor->setCurrentIndex(1);
        // The second vendor brings port 37777 into the form.
        QCOMPARE(field(&dialog, "Port")->text(), QStringLiteral("37777"));

        PYXSim_LoadFleet(R"({"version": 1, "client": {"vendor_cap": 1}, "devices": []})");
        CDeviceEditDlg single;
        single.show();
        // With a capability of 1 the vendor box is hidden entirely rather than left with a single
        // entry.
        QVERIFY(!combo(&single, "comboBoxVendor")->isVisibleTo(&single));
    }

    // Edit mode: the stored login type picks the fields, and saving keeps to them.
    void editKeepsTheStoredKindOfAddress_data()
    {
        // Login types 0, 6, 4, 2 and 5 pair with their address text and with the field that edit
        // mode must show.
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shownField");
        QTest::newRow("ipv4") << 0 << "192.0.2.10"
                              << "IPorDomain";
        QTest::newRow("domain") << 6 << "gate.zul.example"
                                << "IPorDomain";
        QTest::newRow("uuid") << 4 << "SIM-UUID-0099"
                              << "lineEditUUID";
        QTest::newRow("cloud id") << 2 << "5A1D000000000099"
                                  << "CloudID";
        QTest::newRow("ipv6") << 5 << "2001:db8::10"
                              << "lineEditIPV6Address";
    }

    void editKeepsTheStoredKindOfAddress()
    {
        QFETCH(int, loginType);
        QFETCH(QString, address);
        QFETCH(QString, shownField);
        // A cloud ID is stored with its identity suffixed by "_000000000000", the form
        // AddDeviceByID uses; other types use the address as identity.
        const QString identity = loginType == 2 ? address + QStringLiteral("_000000000000") : address;
        // The domain row is stored with login type 0, yet the dialog is still expected to label
        // its address "Domain:".
        const int id = CGlobalLogic::Instance()->addDevice(0, loginType == 6 ? 0 : loginType, address, 34567,
                                                           identity, QStringLiteral("admin"), QString(),
                                                           QStringLiteral("Dev"), 0, 1, 2, 1);
        QVERIFY(id > 0);
        DevicesFixture::settle(300);

        CDeviceEditDlg dialog;
        dialog.setDeviceId(id);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Device"));
        QVERIFY(field(&dialog, shownField.toLatin1().constData())->isVisibleTo(&dialog));
        if (loginType == 6)
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelAddr"))->text(),
                     QStringLiteral("Domain:"));
        // Port is shown for the IPv4, domain and IPv6 rows, and hidden for the UUID and cloud-ID
        // rows.
        QVERIFY(field(&dialog, "Port")->isVisibleTo(&dialog)
                == (loginType == 0 || loginType == 6 || loginType == 5));

        field(&dialog, "DeviceName")->setText(QStringLiteral("Renamed"));
        field(&dialog, "Password")->setText(QStringLiteral("new-pw"));
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        // If the save was refused, the failure message shows the toast that explains it.
        QVERIFY2(!dialog.isVisible(), qPrintable(DevicesFixture::toastText()));
        const QStringList edits = DevicesFixture::calls(QStringLiteral("EditDevice"));
        QCOMPARE(edits.size(), 1);
        QVERIFY2(edits.at(0).contains(QStringLiteral("name=\"Renamed\"")), qPrintable(edits.at(0)));
        PYX_DeviceInfo stored;
        QCOMPARE(CGlobalLogic::Instance()->getDeviceInfo(id, &stored), 1);
        // The new password reaches the stored record, read back through getDeviceInfo, which
        // returns 1 on success.
        QCOMPARE(QString::fromLocal8Bit(stored.password), QStringLiteral("new-pw"));
        // The address survives the edit unchanged, so saving keeps the stored kind of address.
        QCOMPARE(QString::fromLatin1(stored.address), address);
    }

    void editRefusals()
    {
        const long first =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby"));
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate"));
        CDeviceEditDlg dialog;
        dialog.setDeviceId(first);
        dialog.show();
        // The vendor box is disabled in edit mode, so an edit cannot change the vendor.
        QVERIFY(!combo(&dialog, "comboBoxVendor")->isEnabled());

        // A name another device has.
        field(&dialog, "DeviceName")->setText(QStringLiteral("Gate"));
        // "Gate" belongs to the second device, so renaming the first one to it is refused.
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Device is exist!"));
        QVERIFY(dialog.isVisible());

        // Port 0 is named with its range; the library never sees it.
        field(&dialog, "Port")->setText(QStringLiteral("0"));
        PYXSim_JournalClear();
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Port: enter a number from 1 to 65535."));
        QVERIFY(DevicesFixture::calls(QStringLiteral("EditDevice")).isEmpty());
        // Restores a valid port so that the next save is not refused by the range check before the
        // scripted library result applies.
        field(&dialog, "Port")->setText(QStringLiteral("34567"));

        // Any other refusal shows its own text.
        field(&dialog, "DeviceName")->setText(QStringLiteral("Lobby 2"));
        // The scripted EditDevice result -2 is shown as "Device Not Exist", and the typed name
        // stays in the form.
        PYXSim_ScriptResult("EditDevice", -2, 1);
        DevicesFixture::buttonByText(&dialog, QStringLiteral("OK"))->click();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Device Not Exist"));
        QCOMPARE(field(&dialog, "DeviceName")->text(), QStringLiteral("Lobby 2"));

        // A device that cannot be read.
        CDeviceEditDlg missing;
        // No device was added with id 999, so reading it fails as the dialog is shown.
        missing.setDeviceId(999);
        missing.show();
        QCOMPARE(DevicesFixture::toastText(), QStringLiteral("Read Device Info Error!"));
    }

    void cloudLoginLimitsTheForm()
    {
        // The fleet allows cloud login for the remote user "carol", who logs in below as login
        // type 1.
        PYXSim_LoadFleet(R"({"version": 1, "client": {"platform_cap": 3,
            "remote_users": [{"type": 1, "name": "carol", "password": "c-pw"}]}, "devices": []})");
        QCOMPARE(
            DevicesFixture::login(QStringLiteral("carol"), QStringLiteral("c-pw"), 1, "cloud.zul.example"),
            1);
        CDeviceEditDlg dialog;
        dialog.show();
        // After a cloud login the group box is disabled and the login type is locked at index 1,
        // with the CloudID field shown and editable.
        QVERIFY(!combo(&dialog, "Group")->isEnabled());
        QComboBox *type = combo(&dialog, "LoginType");
        QCOMPARE(type->currentIndex(), 1);
        QVERIFY(!type->isEnabled());
        QVERIFY(field(&dialog, "CloudID")->isVisibleTo(&dialog));
        QVERIFY(field(&dialog, "CloudID")->isEnabled());
    }
};

// Creates the application object that the widget tests need and runs every private slot, with each
// data row, in declaration order.
QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
