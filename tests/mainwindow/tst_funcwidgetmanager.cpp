/*
 * Checks CFuncWidgetManager, a singleton that builds one page per function number, hands out
 * live-view slots, asks the library for user rights, and owns the tray menu, the snapshot viewer
 * and the device search thread. Every test uses one MainWindowFixture: the library is set up once,
 * and resetState runs before each test. Tests delete the pages they are given, so the manager must
 * notice a deleted page and build it again when asked. Library behaviour is checked through the
 * simulated PYXSim calls and through the fixture's journal of library calls and their arguments.
 */
#include "mainwindowfixture.h"

#include "mainwindow/cdesktopinfotipwidget.h"
#include "mainwindow/cplaceholdercapturedialog.h"
#include "mainwindow/cplaceholderpage.h"
#include "mainwindow/csearchdevicethread.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMovie>
#include <QSignalSpy>
#include <QStandardItemModel>

// The page factory: one page per number, live-page slots, rights through the library,
// the tray menu and the alarm tip, the snapshot viewer and the LAN search.
class TestFuncWidgetManager : public QObject
{
    Q_OBJECT

    MainWindowFixture f;

private slots:
    void initTestCase() { f.initLibrary(); }
    void init() { f.resetState(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // An empty object name means that number gives no page at all: 0, 1, an unused 17 and a
    // negative number.
    void pagesAreBuiltOnceByNumber_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("home") << 0 << QString();
        QTest::newRow("monitor button") << 1 << QString();
        // Number 4 is the third live page, built as a CRealPlayWidget.
        QTest::newRow("live page 3") << 4 << "MainWidget_CRealPlayWidget";
        QTest::newRow("device manager") << 6 << "MainWidget_CDeviceManagerWidget";
        QTest::newRow("playback") << 7 << "MainWidget_CPlaybackWidget";
        QTest::newRow("cloud form") << 16 << "CMyCloudWidget";
        QTest::newRow("record plan") << 46 << "MainWidget_CKalendoWidget";
        QTest::newRow("map") << 47 << "MainWidget_CEMapWidget";
        QTest::newRow("unknown") << 17 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void pagesAreBuiltOnceByNumber()
    {
        QFETCH(int, id);
        QFETCH(QString, objectName);
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        QWidget *page = m->getFunctionWidget(id);
        if (objectName.isEmpty()) {
            QVERIFY(!page);
            return;
        }
        QVERIFY(page);
        QCOMPARE(page->objectName(), objectName);
        QCOMPARE(page->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(page->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        // A second request returns the same object, and builtPage gives it back without building
        // anything.
        QCOMPARE(m->getFunctionWidget(id), page);
        QCOMPARE(m->builtPage(id), page);
        // Deleting the page must clear the manager's record of it, or the next request would
        // return a dangling pointer.
        delete page;
        // A page that went with its window is built again.
        QWidget *again = m->getFunctionWidget(id);
        QVERIFY(again);
        delete again;
    }

    void pageMakersReplacePlaceholders()
    {
        int asked = 0;
        // The maker receives the requested number, and its widget is used in place of the
        // placeholder page.
        CFuncWidgetManager::setPageMaker(FunctionLog, [&asked](int id) {
            asked = id;
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("MainWidget_CLogInfoWidget"));
            return page;
        });
        QWidget *page = CFuncWidgetManager::Instance()->getFunctionWidget(FunctionLog);
        QCOMPARE(asked, int(FunctionLog));
        QVERIFY(!qobject_cast<CPlaceholderPage *>(page));
        delete page;
        // Removing the maker restores the placeholder, titled from the function's name, for later
        // tests.
        CFuncWidgetManager::setPageMaker(FunctionLog, nullptr);
        page = CFuncWidgetManager::Instance()->getFunctionWidget(FunctionLog);
        QVERIFY(qobject_cast<CPlaceholderPage *>(page));
        QCOMPARE(qobject_cast<CPlaceholderPage *>(page)->title(), QStringLiteral("Log"));
        delete page;
    }

    void alarmTipAlsoBuildsTheHiddenAlarmInfoPage()
    {
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        // Relies on init's reset: no alarm info page exists before the tip is asked for.
        QVERIFY(!m->builtPage(FunctionAlarmInfo));
        QWidget *tip = m->getFunctionWidget(FunctionAlarmTip);
        QVERIFY(qobject_cast<CDesktopInfoTipWidget *>(tip));
        QWidget *info = m->builtPage(FunctionAlarmInfo);
        QVERIFY(info);
        // Built along with the tip but kept hidden; a later request for it returns this same
        // object.
        QVERIFY(info->isHidden());
        QCOMPARE(m->getFunctionWidget(FunctionAlarmInfo), info);
        delete tip;
        delete info;
    }

    void liveSlots()
    {
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        QWidget *page = m->getFunctionWidget(FunctionMonitor2);
        // Asking for FunctionMonitor2 marks live slot 1 as used.
        QVERIFY(m->isMonitorUsed(1));
        m->releaseMonitor(FunctionMonitor2);
        // Asking again marks the slot again, although the page exists.
        QCOMPARE(m->getFunctionWidget(FunctionMonitor2), page);
        QVERIFY(m->isMonitorUsed(1));

        // allocMonitor hands out the lowest free slot: 0, then 2 because slot 1 is taken, then 3,
        // then -1 once all four are used. FunctionMonitor2 asks only for its own slot 1 and gets
        // -1 while that slot is used.
        QCOMPARE(m->allocMonitor(FunctionMonitor), 0);
        QCOMPARE(m->allocMonitor(FunctionMonitor), 2);
        QCOMPARE(m->allocMonitor(FunctionMonitor2), -1);
        QCOMPARE(m->allocMonitor(FunctionMonitor), 3);
        QCOMPARE(m->allocMonitor(FunctionMonitor), -1);
        // releaseMonitor returns the number it was given, even for a page such as playback.
        QCOMPARE(m->releaseMonitor(FunctionMonitor2), int(FunctionMonitor2));
        QCOMPARE(m->releaseMonitor(FunctionPlayback), int(FunctionPlayback));
        // Slot 1, freed just above, is now the only free slot.
        QCOMPARE(m->allocMonitor(FunctionMonitor), 1);
        m->setMonitorUsed(7, true); // out of range: ignored
        QVERIFY(!m->isMonitorUsed(7));
        delete page;
    }

    void rightsAreAskedOfTheLibrary_data()
    {
        // right is the library's right index for that page; -1 means the page needs no right and
        // the library is not asked.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("right");
        QTest::newRow("monitor button") << 1 << 0;
        QTest::newRow("live page") << 5 << 0;
        QTest::newRow("device manager") << 6 << 4;
        QTest::newRow("playback") << 7 << 1;
        QTest::newRow("record settings") << 8 << 9;
        QTest::newRow("log") << 9 << 5;
        QTest::newRow("system config") << 11 << 5;
        QTest::newRow("device config") << 13 << 3;
        QTest::newRow("alarm config") << 14 << 6;
        QTest::newRow("map") << 47 << 7;
        QTest::newRow("alarm info") << 12 << -1;
        QTest::newRow("tours") << 10 << -1;
        QTest::newRow("record plan") << 46 << -1;
        QTest::newRow("users") << 15 << -1;
        QTest::newRow("home") << 0 << -1;
    }

    void rightsAreAskedOfTheLibrary()
    {
        QFETCH(int, id);
        QFETCH(int, right);
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        QCOMPARE(CFuncWidgetManager::rightIndex(id), right);

        // An operator holding every right but the one asked for.
        f.loginAsOperator(right >= 0 ? 0x3FF & ~(1 << right) : 0);
        // Clears the journal so only the calls made by hasPower below are counted.
        PYXSim_JournalClear();
        QCOMPARE(m->hasPower(id), right < 0);
        const QStringList asked = f.calls(QStringLiteral("GetUserPower"));
        if (right < 0) {
            QVERIFY(asked.isEmpty());
        } else {
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().contains(QStringLiteral("GetUserPower(%1)").arg(right)),
                     qPrintable(asked.first()));
            // As admin, the same page becomes allowed; login returns 1 on success.
            QCOMPARE(MainWindowFixture::login(QStringLiteral("admin"), QString::fromLatin1(kAdminPassword)),
                     1);
            QVERIFY(m->hasPower(id));
        }
    }

    void trayMenuTogglesTheTipAndTheTipCountsAlarms()
    {
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        QVERIFY(m->trayIcon());
        // The tray menu holds two actions; the second, Quit, emits closeAllWidget once.
        QCOMPARE(m->trayMenu()->actions().size(), 2);
        QCOMPARE(m->trayMenu()->actions().at(1)->text(), QStringLiteral("Quit"));
        QSignalSpy quit(m, &CFuncWidgetManager::closeAllWidget);
        m->trayMenu()->actions().at(1)->trigger();
        QCOMPARE(quit.count(), 1);

        auto *tip = qobject_cast<CDesktopInfoTipWidget *>(m->getFunctionWidget(FunctionAlarmTip));
        QVERIFY(tip);
        connect(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum, tip,
                &CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum);
        tip->show();
        // The action's text tracks the tip: "Hide" while it is shown, "Show" while it is hidden,
        // and each trigger flips both.
        QCOMPARE(m->alarmTipAction()->text(), QStringLiteral("Hide alarm tip"));
        m->alarmTipAction()->trigger();
        QVERIFY(tip->isHidden());
        QCOMPARE(m->alarmTipAction()->text(), QStringLiteral("Show alarm tip"));
        m->alarmTipAction()->trigger();
        QVERIFY(tip->isVisible());
        QCOMPARE(m->alarmTipAction()->text(), QStringLiteral("Hide alarm tip"));

        // Two unprocessed external-input alarms arrive through the library.
        CMainIni::setAlarmGlobalIOAlarm(true);
        QSignalSpy counted(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum);
        // The count is checked relative to what the label already shows, so earlier alarms do not
        // matter.
        const int before = tip->countLabel()->text().toInt();
        for (int channel = 0; channel < 2; ++channel) {
            const int state = 1;
            // Each injected event must be accepted (1); there is one for each value of channel, so
            // two alarms in all.
            QCOMPARE(PYXSim_InjectEvent(8, 1, 1, channel, 1700000000, &state, 4, 0, 0), 1);
        }
        // Flushing hands the queued events to the program; the QTRY then waits for both count
        // updates.
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QTRY_COMPARE(counted.count(), 2);
        QCOMPARE(tip->countLabel()->text(), QString::number(before + 2));
        // A nonzero count is drawn in red with the animation running.
        QCOMPARE(tip->countLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(tip->movie()->state(), QMovie::Running);

        tip->onUpdateUnprocessedInfoNum(5, -3);
        // This call leaves the label at 0, drawn black with the animation stopped.
        QCOMPARE(tip->countLabel()->text(), QStringLiteral("0"));
        QCOMPARE(tip->countLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(tip->movie()->state(), QMovie::NotRunning);

        QSignalSpy shown(tip, &CDesktopInfoTipWidget::showFunction);
        // Only a left double click emits showFunction, and it asks for the alarm info page.
        QTest::mouseDClick(tip, Qt::RightButton);
        QCOMPARE(shown.count(), 0);
        QTest::mouseDClick(tip, Qt::LeftButton);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toInt(), int(FunctionAlarmInfo));
        delete tip;
        // The alarm info page was built with the tip and is deleted separately.
        delete m->builtPage(FunctionAlarmInfo);
    }

    void onlyAcceptedSnapshotsStay_data()
    {
        QTest::addColumn<bool>("picture");
        // answer is the result the viewer is closed with; it is unused when the file is not a
        // picture.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("accepted") << true << int(QDialog::Accepted) << true;
        QTest::newRow("rejected") << true << int(QDialog::Rejected) << false;
        QTest::newRow("not a picture") << false << -1 << false;
    }

    void onlyAcceptedSnapshotsStay()
    {
        QFETCH(bool, picture);
        QFETCH(int, answer);
        QFETCH(bool, kept);
        const QString path = f.programFolder() + QStringLiteral("/snapshot.png");
        if (picture) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        // Queued before the capture call, so it fires from the first event loop that runs after
        // it. It answers the viewer only while it is showing and does nothing when the file failed
        // to load.
        QTimer::singleShot(0, m->captureViewer(), [m, answer] {
            if (m->captureViewer()->isVisible())
                m->captureViewer()->done(answer);
        });
        m->onPictureCaptured(1, 0, 0, path);
        // The snapshot file stays only when the viewer is accepted; a rejected snapshot and a file
        // that is not a picture are both removed.
        QCOMPARE(QFile::exists(path), kept);
        if (!picture)
            QCOMPARE(f.toast()->text(), QStringLiteral("load picture failed"));
        // Removes whatever the row left behind, so the next row starts from an empty path.
        QFile::remove(path);
    }

    void searchThreadFillsTheSearchList()
    {
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        CSearchDeviceThread *thread = m->searchDeviceThread();
        // The manager keeps one search thread and returns it on every call.
        QCOMPARE(m->searchDeviceThread(), thread);
        QSignalSpy states(thread, &CSearchDeviceThread::searchStateChanged);
        QSignalSpy ended(thread, &CSearchDeviceThread::searchEnded);
        QCOMPARE(m->startSearchDevice(4000, 0), 1);
        // A short search may end before a wait() would start.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 60000);
        QCOMPARE(thread->timeout(), 4000);
        // One search reports two state changes: true when it starts and false when it ends.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).first().toBool(), true);
        QCOMPARE(states.at(1).first().toBool(), false);
        QStandardItemModel *list = CModelManager::Instance()->getModel(SearchList);
        QTRY_VERIFY(list->rowCount() > 0);
        // The library's SearchDevice call carries the 4000 timeout.
        QVERIFY(f.calls(QStringLiteral("SearchDevice")).first().contains(QStringLiteral("4000")));
    }

    void subWindowsGoWithTheManager()
    {
        CFuncWidgetManager *m = CFuncWidgetManager::Instance();
        QPointer<CZULMainWidget> sub = new CZULMainWidget(nullptr, {}, true);
        QPointer<QWidget> other = new QWidget;
        m->addSubWindow(sub);
        m->addSubWindow(other);
        QCOMPARE(m->subWindows().size(), 2);
        // Deletes only the CZULMainWidget windows added; the plain widget is not one, is not
        // deleted, and is dropped from the list all the same.
        m->closeSubWindows();
        QVERIFY(!sub);
        QVERIFY(other); // not a sub window: left alone
        QVERIFY(m->subWindows().isEmpty());

        sub = new CZULMainWidget(nullptr, {}, true);
        m->addSubWindow(sub);
        // Releasing the manager also deletes the sub windows still registered, which nulls the
        // QPointer.
        CFuncWidgetManager::UnInstance();
        QVERIFY(!sub);
        // The plain widget was never deleted by the manager, so the test frees it itself.
        delete other.data();
    }
};

// QTEST_MAIN creates the application object that the widgets, the tray icon and the timers need.
QTEST_MAIN(TestFuncWidgetManager)
#include "tst_funcwidgetmanager.moc"
