// The live-preview page in ZUL's main window on a real X server (Xvfb), against the
// default fleet: Monitor(1) opens from the home page's entry, four double-clicks in the
// device tree fill panes 0 to 3 with moving pictures, the channel whose region the
// device reports shows its outline; a picture of the window is saved next to the test.
#include "tests/liveview/liveviewfixture.h"
#include "tests/mainwindow/mainwindowfixture.h"
#include "tests/xvfbserver.h"

#include "app/pageregistry.h"
#include "bridge/cglobaldata.h"
#include "bridge/cmodelmanager.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/crealplaywidget.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideownd.h"
#include "mainwindow/chomewidget.h"
#include "mainwindow/cmainviewhost.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>

#include <cstring>
#include <memory>

namespace {

// Lets simulated time pass until done holds (the library paints and answers as it passes).
bool runUntil(const std::function<bool()> &done, int steps = 400)
{
    for (int i = 0; i < steps && !done(); ++i) {
        PYXSim_AdvanceClock(40);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QCoreApplication::processEvents();
    }
    return done();
}

} // namespace

class TestLiveViewPage : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    std::unique_ptr<CZULMainWidget> window;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        f.initLibrary();
        registerFunctionPages();
        f.resetState();
        // The shared models show the store: the default group, into which devices go.
        CGlobalLogic::Instance()->loadLocalDevices();
        QVERIFY(PYXSim_Flush(ZUL_FLUSH_TIMEOUT) == 1);
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        window.reset();
        f.cleanupLibrary();
    }

    void fourDoubleClicksFillFourPanes()
    {
        CGlobalLogic *bridge = CGlobalLogic::Instance();
        struct Fleet
        {
            const char *address;
            const char *name;
            const char *password;
        } fleet[] = {{"192.0.2.10", "Lobby DVR", ""}, {"192.0.2.20", "Yard NVR", "sim1234"},
                     {"192.0.2.31", "Gate IPC", ""},  {"192.0.2.32", "Hall Fisheye", ""},
                     {"192.0.2.40", "Plate Cam", ""}, {"192.0.2.70", "Spare NVR", ""}};
        QHash<QString, long> ids;
        for (const Fleet &d : fleet) {
            const long id =
                bridge->addDevice(0, 0, QLatin1String(d.address), 34567, QString(), QStringLiteral("admin"),
                                  QLatin1String(d.password), QLatin1String(d.name), 0, 0, 0, 0);
            QVERIFY2(id > 0, d.name);
            ids.insert(QLatin1String(d.name), id);
        }
        QVERIFY(runUntil([&] {
            PYX_DeviceInfo info;
            return bridge->getDeviceInfo(ids.value(QStringLiteral("Hall Fisheye")), &info) > 0
                   && info.connState > 0
                   && bridge->getDeviceInfo(ids.value(QStringLiteral("Lobby DVR")), &info) > 0
                   && info.connState > 0;
        }));

        window = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        window->setGeometry(0, 0, 1366, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), ZUL_TRY_TIMEOUT));
        window->homeWidget()->onFuctionSelected(FunctionMonitor); // the home page's Monitor entry
        auto *page =
            qobject_cast<CRealPlayWidget *>(CFuncWidgetManager::Instance()->builtPage(FunctionMonitor1));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->firstWndNo(), 0);
        QCOMPARE(page->getWindowMode(), 4);

        // The recorder reports a region on its third channel: rows 4 to 11 of 18, columns 5 to 12 of 22.
        QByteArray region(2788, '\0');
        const int rows = 18, columns = 22;
        std::memcpy(region.data() + 20, &rows, 4);
        std::memcpy(region.data() + 24, &columns, 4);
        for (int row = 4; row < 12; ++row) {
            const quint32 mask = 0x1FE0;
            std::memcpy(region.data() + 36 + row * 4, &mask, 4);
        }
        QVERIFY(PYXSim_ScriptReply("GetDeviceConfig", 500, 1, region.constData(), region.size(), 1) > 0);

        auto *tree = page->findChild<CDeviceTreeView *>();
        QVERIFY(tree);
        CModelManager *models = CModelManager::Instance();
        QStandardItem *lobby = models->findDeviceItem(PlainTree, ids.value(QStringLiteral("Lobby DVR")));
        QVERIFY(lobby);
        const QList<QStandardItem *> items = {
            lobby->child(2), lobby->child(5),
            models->findDeviceItem(PlainTree, ids.value(QStringLiteral("Gate IPC"))),
            models->findDeviceItem(PlainTree, ids.value(QStringLiteral("Hall Fisheye")))};
        auto *grid = page->findChild<CDisplayWidget *>();
        QSignalSpy replies(bridge, &CGlobalLogic::deviceConfigUpdated);
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY(items.at(i));
            tree->scrollTo(items.at(i)->index());
            const QPoint at = tree->visualRect(items.at(i)->index()).center();
            QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
            // The region reply moves the active pane on.
            QVERIFY(runUntil([&] { return replies.size() > i; }));
            QCOMPARE(page->currentWnd(), (i + 1) % 4);
        }
        QVERIFY(grid->hasRegion(0));
        for (int pane = 1; pane < 4; ++pane)
            QVERIFY(!grid->hasRegion(pane));

        // Moving pictures in all four panes.
        auto surface = [grid](int pane) {
            return grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(pane))->surfaceFrame();
        };
        QVERIFY(runUntil([&] {
            for (int pane = 0; pane < 4; ++pane)
                if (framesPainted(pane) < 5)
                    return false;
            return true;
        }));
        QScreen *screen = window->screen();
        QList<QImage> before;
        QList<int> painted;
        for (int pane = 0; pane < 4; ++pane) {
            QVERIFY(grid->getPaneVideoInfo(pane) > 0);
            before << screen->grabWindow(surface(pane)->winId()).toImage();
            painted << framesPainted(pane);
        }
        QVERIFY(runUntil([&] {
            for (int pane = 0; pane < 4; ++pane)
                if (framesPainted(pane) < painted.at(pane) + 5)
                    return false;
            return true;
        }));
        // The X server may show a painted frame a little later than the library counts it.
        for (int pane = 0; pane < 4; ++pane)
            QVERIFY2(runUntil([&] {
                         return screen->grabWindow(surface(pane)->winId()).toImage() != before.at(pane);
                     }),
                     qPrintable(QString::number(pane)));

        // The processor display shows this program's own figures at its first refresh.
        for (const char *name : {"ProgramCpuValue", "MachineCpuValue", "MemoryValue"}) {
            auto *value = page->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(value);
            QTRY_VERIFY_WITH_TIMEOUT(value->text().contains(QRegularExpression(QStringLiteral("\\d"))),
                                     60000);
        }

        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/liveview_monitor.png");
        QVERIFY(screen->grabWindow(window->winId()).save(file));
        qInfo("screenshot: %s", qPrintable(file));

        // The tree's "Config" on the recorder opens the device configuration page.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), ZUL_TRY_TIMEOUT));
        QTimer pick;
        connect(&pick, &QTimer::timeout, this, [&pick] {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup)
                return;
            pick.stop();
            for (QAction *action : popup->actions())
                if (action->text() == QLatin1String("Config")) {
                    popup->close();
                    action->trigger();
                    return;
                }
            popup->close();
        });
        pick.start(10);
        tree->scrollTo(lobby->index());
        const QPoint at = tree->visualRect(lobby->index()).center();
        QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at);
        QTRY_VERIFY(!pick.isActive());
        QWidget *config = CFuncWidgetManager::Instance()->builtPage(FunctionDeviceConfig);
        QVERIFY(config);
        QTRY_VERIFY(config->isVisible());
        window->onSelectedFuction(FunctionMonitor1);

        // The frame reaches the page by name: the saved view's pane count both ways.
        CMainViewHost host(window.get());
        QVERIFY(host.setLiveWindowMode(FunctionMonitor1, 9));
        QCOMPARE(page->getWindowMode(), 9);
        CMainViewHost::storeLivePageState();
        QVERIFY(CGlobalData::Instance()->isPageOpen(0));
        QCOMPARE(CGlobalData::Instance()->getPageWndCount(0), 9);
        for (int wnd = 0; wnd < 4; ++wnd)
            bridge->stopPreviewByWnd(wnd);
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestLiveViewPage>(argc, argv);
}

#include "tst_liveviewpage.moc"
