// The Device tab of the log page against the simulated fleet: the online device list,
// search and paging, clearing, the storage setting, and which replies count.
#include "logsfixture.h"

#include "logs/cloginfodevice.h"
#include "logs/cloginfowidget.h"

#include "bridge/crequestblocks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

namespace {

// The simulated "now" and a search span of 30 days before it.
const QDateTime kNow(QDate(2024, 5, 6), QTime(12, 0, 0));
// The span runs from midnight 30 days before kNow to the last second of kNow's day.
const QDateTime kBegin(QDate(2024, 4, 6), QTime(0, 0, 0));
const QDateTime kEnd(QDate(2024, 5, 6), QTime(23, 59, 59));
// The number of entries the library returns per page. A search over the span must fill exactly one
// page and leave Next Page enabled.
constexpr int kLibraryPage = 100;

} // namespace

class TestDeviceLogView : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Owned by the test. It is destroyed in cleanup, and earlier in
    // anAwaitedBufferOutlivesItsView.
    std::unique_ptr<CLogInfoWidget> m_page;
    // A child of m_page. It dangles after m_page is reset until openPage sets it again.
    CLogInfoDevice *m_view = nullptr;
    // The handles that addDevice returns. The device combo box holds them as item data.
    long m_lobby = 0;
    long m_gate = 0;

    QComboBox *devices() const { return m_view->deviceBox(); }
    QComboBox *types() const { return m_view->findChild<QComboBox *>(QStringLiteral("comboBoxType")); }
    QDateTimeEdit *edit(const char *name) const
    {
        return m_view->findChild<QDateTimeEdit *>(QLatin1String(name));
    }
    QAbstractItemModel *rows() const
    {
        return m_view->findChild<QTableView *>(QStringLiteral("tableViewLog"))->model();
    }
    QToolButton *button(const char *text) const { return buttonWithText(m_view, QLatin1String(text)); }
    // Tab 0 is the Client tab and tab 1 is the Device tab.
    QTabWidget *tabs() const { return m_page->findChild<QTabWidget *>(); }

    // Returns the library's handle for the device, or a value of 0 or less if adding fails.
    long addDevice(const char *address, const char *name)
    {
        return CGlobalLogic::Instance()->addDevice(0, 0, QLatin1String(address), 34567, QString(),
                                                   QStringLiteral("admin"), QString(), QLatin1String(name), 0,
                                                   0, 0, 0);
    }

    // The device list as the page shows it.
    QStringList deviceNames() const
    {
        QStringList out;
        for (int i = 0; i < devices()->count(); ++i)
            out << devices()->itemText(i) + QLatin1Char('=') + devices()->itemData(i).toString();
        return out;
    }

    // Switches to the Client tab and back, which refreshes the list.
    void refreshList()
    {
        tabs()->setCurrentIndex(0);
        tabs()->setCurrentIndex(1);
    }

    void select(const QString &name)
    {
        // findText gives -1 for an unknown name, which clears the selection. The QCOMPARE then
        // fails, but it returns only from this helper.
        devices()->setCurrentIndex(devices()->findText(name));
        QCOMPARE(devices()->currentText(), name);
    }

    // A search over the span and the first page of its entries.
    void searchSpan()
    {
        edit("dateTimeEditBegin")->setDateTime(kBegin);
        edit("dateTimeEditEnd")->setDateTime(kEnd);
        button("Search")->click();
        // The clock must advance before the simulated library delivers the reply, and QTRY then
        // waits for the table.
        advanceClock();
        QTRY_COMPARE(rows()->rowCount(), kLibraryPage);
        QTRY_VERIFY(button("Next Page")->isEnabled());
    }

    // Reads the device's storage record back through the library.
    QByteArray storedRecord(long device)
    {
        // The buffer starts as {9, 9} so an unwritten buffer differs from every record the tests
        // store. Byte 0 is memory and byte 1 is flash.
        char record[2] = {9, 9};
        QSignalSpy replies(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        CGlobalLogic::Instance()->getDeviceConfig(device, -1, 340, record, 2, -1);
        advanceClock();
        // A reply may already have arrived during advanceClock, before wait starts, so an empty
        // spy is what proves that no reply came.
        if (!replies.wait(5000) && replies.isEmpty())
            return QByteArray("none");
        return QByteArray(record, 2);
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // "Spare NVR" is added between the other two but never appears in the list, so only devices
    // reported online are listed. The handles must grow in the order the devices were added.
    void init()
    {
        f.resetState();
        // The clock is set before any device exists, so their logs are dated relative to kNow.
        PYXSim_SetNow(kNow.toSecsSinceEpoch());
        m_lobby = addDevice("192.0.2.10", "Lobby DVR");
        QVERIFY(addDevice("192.0.2.70", "Spare NVR") > 0);
        m_gate = addDevice("192.0.2.31", "Gate IPC");
        QVERIFY(m_lobby > 0 && m_gate > m_lobby);
        advanceClock();
        openPage();
        toast()->clear();
    }

    // The log page on its Device tab, once the first device's ability check is answered.
    void openPage()
    {
        m_page = std::make_unique<CLogInfoWidget>();
        m_page->resize(1000, 600);
        m_page->show();
        tabs()->setCurrentIndex(1);
        m_view = m_page->findChild<CLogInfoDevice *>();
        QVERIFY(m_view && m_view->isVisible());
        advanceClock();
        // Set appears only after the Lobby DVR's ability reply. That reply shows the device has
        // the storage setting.
        QTRY_VERIFY(button("Set")->isVisible());
    }

    void cleanup()
    {
        m_page.reset();
        PYXSim_ClearScripts();
    }

    static FancyMessageBox *toast() { return FancyMessageBox::Instance(); }

    void listsOnlineDevicesAndKeepsTheSelection()
    {
        QCOMPARE(deviceNames(), QStringList({QStringLiteral("Lobby DVR=%1").arg(m_lobby),
                                             QStringLiteral("Gate IPC=%1").arg(m_gate)}));
        select(QStringLiteral("Gate IPC"));
        refreshList();
        QCOMPARE(devices()->currentText(), QStringLiteral("Gate IPC"));

        // A device that went offline leaves the list at the next refresh; the first
        // remaining device is selected.
        PYXSim_SetDeviceOnline("Gate IPC", 0);
        advanceClock();
        // Watches the page's phase signal from this refresh onward. The refresh emits it four
        // times, starting with 0 and then 1.
        QSignalSpy phases(m_page.get(), &CLogInfoWidget::updateDevicesInfo);
        refreshList();
        QCOMPARE(deviceNames(), QStringList({QStringLiteral("Lobby DVR=%1").arg(m_lobby)}));
        QCOMPARE(devices()->currentText(), QStringLiteral("Lobby DVR"));
        QCOMPARE(phases.size(), 4);
        QCOMPARE(phases.at(0).at(0).toInt(), 0);
        QCOMPARE(phases.at(1).at(0).toInt(), 1);
    }

    void searchPagesAndClear()
    {
        searchSpan();
        // The first column numbers the rows on the page from 1 to 100.
        QCOMPARE(rows()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(rows()->index(kLibraryPage - 1, 0).data().toString(), QString::number(kLibraryPage));
        QVERIFY(!button("Previous Page")->isEnabled());
        const QString firstTime = rows()->index(0, 1).data().toString();
        // The query names the selected device by its name.
        QVERIFY(MainWindowFixture::calls(QStringLiteral("QueryDeviceLogInfo"))
                    .last()
                    .contains(QLatin1String("\"Lobby DVR\", 0, 0,")));

        // Next Page empties the table and disables both paging buttons at once. They come back
        // only with the reply.
        button("Next Page")->click();
        QCOMPARE(rows()->rowCount(), 0);
        QVERIFY(!button("Next Page")->isEnabled());
        QVERIFY(!button("Previous Page")->isEnabled());
        advanceClock();
        QTRY_VERIFY(button("Previous Page")->isEnabled());
        QVERIFY(rows()->rowCount() > 0);
        // Numbering starts again at 1 on each page.
        QCOMPARE(rows()->index(0, 0).data().toString(), QStringLiteral("1"));
        QVERIFY(rows()->index(0, 1).data().toString() < firstTime); // newest first

        button("Previous Page")->click();
        advanceClock();
        QTRY_COMPARE(rows()->rowCount(), kLibraryPage);
        QCOMPARE(rows()->index(0, 1).data().toString(), firstTime);

        QSignalSpy messages(CGlobalLogic::Instance(), &CGlobalLogic::showMessage);
        // Clear empties the table before the reply arrives. The success message comes afterwards.
        button("Clear")->click();
        QCOMPARE(rows()->rowCount(), 0);
        advanceClock();
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Clear device log success"));

        // What is left: the entry of the clearing (and what happened since).
        button("Search")->click();
        advanceClock();
        QTRY_VERIFY(rows()->rowCount() > 0);
        QVERIFY(rows()->rowCount() < 5);
        // Column 3 holds the type name and column 4 the remark.
        bool clearing = false;
        for (int r = 0; r < rows()->rowCount(); ++r)
            clearing = clearing
                       || (rows()->index(r, 3).data().toString() == QLatin1String("SystemManager")
                           && rows()->index(r, 4).data().toString().startsWith(QLatin1String("[Clear Log]")));
        QVERIFY(clearing);
    }

    void changedCriteriaDisablePaging()
    {
        searchSpan();
        // Each change moves one criterion away from the last search and then back again. Index 3
        // is a type, and index 1 is Gate IPC.
        const QList<std::function<void(bool)>> changes = {
            [this](bool away) { types()->setCurrentIndex(away ? 3 : 0); },
            [this](bool away) { devices()->setCurrentIndex(away ? 1 : 0); },
            [this](bool away) { edit("dateTimeEditBegin")->setDateTime(away ? kBegin.addDays(1) : kBegin); },
            [this](bool away) { edit("dateTimeEditEnd")->setDateTime(away ? kEnd.addSecs(-1) : kEnd); },
        };
        for (int i = 0; i < changes.size(); ++i) {
            changes[i](true);
            QVERIFY2(!button("Next Page")->isEnabled(), qPrintable(QString::number(i)));
            QVERIFY(!button("Previous Page")->isEnabled());
            // Restoring the criterion enables Next Page again without a new search, so paging
            // compares the current criteria with those of the last search.
            changes[i](false);
            QVERIFY2(button("Next Page")->isEnabled(), qPrintable(QString::number(i)));
            QVERIFY(!button("Previous Page")->isEnabled());
        }
    }

    void noEntryAndNoDevice()
    {
        // Dates after kNow hold no entries, so the reply gives "No logs".
        edit("dateTimeEditBegin")->setDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        edit("dateTimeEditEnd")->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(0, 0)));
        button("Search")->click();
        advanceClock();
        QTRY_COMPARE(toastText(), QStringLiteral("No logs"));
        QCOMPARE(rows()->rowCount(), 0);

        // Begin now equals end, and that is already rejected, with no need to advance the clock.
        edit("dateTimeEditEnd")->setDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        button("Search")->click();
        QCOMPARE(toastText(), QStringLiteral("Begin time more than end time"));

        PYXSim_SetDeviceOnline("Lobby DVR", 0);
        PYXSim_SetDeviceOnline("Gate IPC", 0);
        advanceClock();
        refreshList();
        // With both devices offline the list is empty.
        QCOMPARE(devices()->count(), 0);
        for (const char *action : {"Search", "Clear"}) {
            toast()->clear();
            // End is moved back to after begin so the missing device, not the time check, is what
            // gets reported.
            edit("dateTimeEditEnd")->setDateTime(QDateTime(QDate(2030, 1, 2), QTime(0, 0)));
            button(action)->click();
            QCOMPARE(toastText(), QStringLiteral("There is no device!"));
        }
        toast()->clear();
        // Next Page is disabled here, so the slot is called directly to check its device test.
        m_view->onSearchNextLogInfo();
        QCOMPARE(toastText(), QStringLiteral("There is no device!"));
    }

    void setOnlyForDevicesWithTheStorageSetting()
    {
        select(QStringLiteral("Gate IPC"));
        // Set stays hidden while the ability read of 200 bytes for Gate IPC is pending.
        QVERIFY(button("Set")->isHidden());
        advanceClock();
        QVERIFY(MainWindowFixture::calls(QStringLiteral("GetDeviceConfig"))
                    .last()
                    .contains(QStringLiteral("(%1, -1, 0, ptr, 200, -1)").arg(m_gate)));
        QCoreApplication::processEvents();
        // Gate IPC's reply has no storage setting, so Set stays hidden.
        QVERIFY(button("Set")->isHidden());
        select(QStringLiteral("Lobby DVR"));
        // Changing device hides Set straight away. It shows again only after the Lobby DVR's
        // reply.
        QVERIFY(button("Set")->isHidden());
        advanceClock();
        QTRY_VERIFY(button("Set")->isVisible());
    }

    void foreignRepliesAreIgnored()
    {
        // A configuration page reads the same device's abilities: no storage byte.
        QByteArray noAbilities(200, '\0');
        // The scripted reply answers the test's own ability read with all zeros.
        PYXSim_ScriptReply("GetDeviceConfig", 0, 1, noAbilities.constData(), 200, 1);
        char foreign[200];
        QSignalSpy replies(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated);
        CGlobalLogic::Instance()->getDeviceConfig(m_lobby, -1, 0, foreign, 200, -1);
        advanceClock();
        QTRY_COMPARE(replies.size(), 1);
        // The view ignores that reply because it did not make the request, so Set stays visible.
        QVERIFY(button("Set")->isVisible());

        // Storage records read by others open no dialog; nor does the view's own
        // request when its answer comes while the tab is hidden.
        WhenShown dialog(QStringLiteral("BoxDialog_LogStorageDlg"), [](QWidget *w) { w->close(); });
        char record[2];
        CGlobalLogic::Instance()->getDeviceConfig(m_lobby, -1, 340, record, 2, -1);
        button("Set")->click();
        // Hiding the tab before the view's own storage reply arrives means no dialog may open. The
        // spy then counts 1 + 2 replies.
        tabs()->setCurrentIndex(0);
        advanceClock();
        QTRY_COMPARE(replies.size(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.ran, 0);
    }

    void anAwaitedBufferOutlivesItsView()
    {
        // Counts the request buffers still waiting to be freed while the page exists.
        const int withPage = CRequestBlocks::outstanding();
        select(QStringLiteral("Gate IPC")); // its ability read waits for the clock
        m_page.reset();
        // The library still writes into the awaited ability buffer: it stays; the
        // storage buffer goes.
        QCOMPARE(CRequestBlocks::outstanding(), withPage - 1);
        openPage();
        // A new page selects the first device again.
        QCOMPARE(devices()->currentText(), QStringLiteral("Lobby DVR"));
    }

    void storageDialogWritesTheRecord_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("memoryShown");
        QTest::addColumn<bool>("flashShown");
        QTest::addColumn<bool>("flashEnabled");
        QTest::addColumn<QByteArray>("written");
        // Flash is enabled only when memory is stored. Unchecking memory also clears flash, so
        // "\1\1" becomes "\0\0". Checking memory does not check flash, so "\0\0" becomes "\1\0". A
        // flash-only record is saved unchanged.
        QTest::newRow("memory only, unchanged")
            << QByteArray("\1\0", 2) << "save" << true << false << true << QByteArray("\1\0", 2);
        QTest::newRow("none, memory checked")
            << QByteArray("\0\0", 2) << "memory" << false << false << false << QByteArray("\1\0", 2);
        QTest::newRow("both, memory unchecked")
            << QByteArray("\1\1", 2) << "memory" << true << true << true << QByteArray("\0\0", 2);
        QTest::newRow("flash only kept")
            << QByteArray("\0\1", 2) << "save" << false << true << false << QByteArray("\0\1", 2);
        QTest::newRow("cancel writes nothing")
            << QByteArray("\0\1", 2) << "cancel" << false << true << false << QByteArray("\0\1", 2);
    }

    void storageDialogWritesTheRecord()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, action);
        QFETCH(bool, memoryShown);
        QFETCH(bool, flashShown);
        QFETCH(bool, flashEnabled);
        QFETCH(QByteArray, written);
        char initial[2] = {stored[0], stored[1]};
        // Stores the starting record first. The event loop lets the view take the reply before any
        // messages are cleared.
        CGlobalLogic::Instance()->setDeviceConfig(m_lobby, -1, 340, initial, 2);
        advanceClock();
        QCoreApplication::processEvents();
        toast()->clear();

        bool shownAsStored = false;
        // Runs once the dialog with this object name is shown. It checks the check boxes against
        // the stored bytes and then acts.
        WhenShown dialog(QStringLiteral("BoxDialog_LogStorageDlg"), [&](QWidget *w) {
            auto *memory = w->findChild<QCheckBox *>(QStringLiteral("checkBoxMemory"));
            auto *flash = w->findChild<QCheckBox *>(QStringLiteral("checkBoxFlash"));
            shownAsStored = memory->isChecked() == memoryShown && flash->isChecked() == flashShown
                            && flash->isEnabled() == flashEnabled;
            if (action == QLatin1String("memory"))
                memory->click();
            buttonWithText(w, action == QLatin1String("cancel") ? QStringLiteral("Cancel")
                                                                : QStringLiteral("Save"))
                ->click();
        });
        button("Set")->click();
        advanceClock();
        QTRY_COMPARE(dialog.ran, 1);
        QVERIFY(shownAsStored);
        advanceClock();
        // Cancel shows no message, while Save reports success.
        if (action == QLatin1String("cancel"))
            QCOMPARE(toastText(), QString());
        else
            QTRY_COMPARE(toastText(), QStringLiteral("Save Success !"));
        QCOMPARE(storedRecord(m_lobby), written);
    }

    void refusedSaveIsReported()
    {
        // The scripted refusal makes the next save of record 340 return -3. That code must appear
        // in the message.
        PYXSim_ScriptReply("SetDeviceConfig", 340, -3, nullptr, 0, 1);
        WhenShown dialog(QStringLiteral("BoxDialog_LogStorageDlg"),
                         [](QWidget *w) { buttonWithText(w, QStringLiteral("Save"))->click(); });
        button("Set")->click();
        advanceClock();
        QTRY_COMPARE(dialog.ran, 1);
        advanceClock();
        QTRY_COMPARE(toastText(), QStringLiteral("Save Fail nRet=-3"));
    }
};

// The widgets need a full application.
QTEST_MAIN(TestDeviceLogView)
#include "tst_devicelogview.moc"
