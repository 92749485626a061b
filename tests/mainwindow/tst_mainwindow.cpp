/*
 * Exercises the main window through Qt Test against a simulated library that the fixture loads
 * once and resets before every test. Most tests build a window, open function numbers through
 * onSelectedFuction or home buttons, and then read the tab bar, the current page and the shared
 * page manager singleton. Tests that need real geometry, focus or drag events use shownWindow,
 * whose window lives in a member so that cleanup destroys it before the next test. Others build a
 * window on the stack. The skin test ends the event loop with a custom exit code, so it must stay
 * the last slot declared.
 */
#include "mainwindowfixture.h"

#include "bridge/cglobaldata.h"
#include "bridge/csqllogmanager.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "mainwindow/cdesktopinfotipwidget.h"
#include "mainwindow/chomewidget.h"
#include "mainwindow/cmaintab.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "widgets/cbuttonpanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QButtonGroup>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QToolButton>

#include <memory>

// The main window: its function registry, the home page, the tab band with its hidden
// tabs, dragging a tab into a new window and back, the close question and the restart
// after a skin change.
class TestMainWindow : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Holds the window made by shownWindow. It is owned here so that cleanup() destroys it after
    // each test even when the test fails early, and each test starts without a window left over
    // from the one before.
    std::unique_ptr<CZULMainWidget> w;

    // Builds a frameless 1080x720 window at the origin, which is the size the tab overflow and tip
    // placement tests are laid out for, and waits until it is exposed. It returns nullptr on
    // timeout, so every caller checks the result with QVERIFY before using it.
    CZULMainWidget *shownWindow()
    {
        // Assigning replaces any earlier window, destroying it first, so at most one shown window
        // exists per test.
        w = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        w->setGeometry(0, 0, 1080, 720);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get(), ZUL_TRY_TIMEOUT))
            return nullptr;
        return w.get();
    }

    // Returns the page the manager has already built for a number, without building one. The
    // no-right test relies on this being null for a page that was refused.
    static QWidget *page(int id) { return CFuncWidgetManager::Instance()->builtPage(id); }

    // Log-out entries of the client log written since a time.
    static QList<PYX_LogInfo> logoutEntries(const QDateTime &since)
    {
        // Waiting first makes entries queued by a close that just ran visible to the query. If the
        // wait fails within 5000 ms, the helper returns an empty list, which callers then see as a
        // count mismatch.
        CSqlLogManager *log = CSqlLogManager::Instance();
        if (!log->waitWritten(5000))
            return {};
        QList<PYX_LogInfo> out;
        // The stack receiver bounds the connection to this call. Only results emitted while
        // queryLogInfo runs reach out, and the connection disappears with the receiver at return.
        QObject receiver;
        connect(log, &CSqlLogManager::queryLogInfoResult, &receiver,
                [&out](const PYX_LogInfo &e) { out << e; });
        // The query range ends a minute in the future so that an entry stamped during this call is
        // still inside it.
        log->queryLogInfo(100, since, QDateTime::currentDateTime().addSecs(60), 0, 2, 0, 0);
        return out;
    }

    // Clicks the home tile with the given id in one of the home widget's panels, exactly as an
    // operator would. If the button is missing, the QVERIFY fails and leaves only this helper.
    static void clickHomeButton(CZULMainWidget *window, int group, int id)
    {
        QAbstractButton *button = window->homeWidget()->panel(group)->buttonGroup()->button(id);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void init() { f.resetState(); }
    // Drops the shown window so its pages and tabs return to the page manager before the next
    // init().
    void cleanup() { w.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void registryFollowsTheLoggedInUser_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("userManager");
        QTest::addColumn<bool>("backup");
        // Each row names the login and whether the user manager and backup functions should be
        // registered. Cloud loses both, and operator keeps backup only.
        QTest::newRow("administrator") << "admin" << true << true;
        QTest::newRow("operator") << "operator" << false << true;
        QTest::newRow("cloud") << "cloud" << false << false;
    }

    void registryFollowsTheLoggedInUser()
    {
        QFETCH(QString, who);
        QFETCH(bool, userManager);
        QFETCH(bool, backup);
        if (who == QLatin1String("operator")) {
            // Logs in an operator whose rights mask has its ten low bits set.
            f.loginAsOperator(0x3FF);
        } else if (who == QLatin1String("cloud")) {
            // The fleet has no devices but one remote user. Logging in as that user yields the
            // cloud case.
            QVERIFY(PYXSim_LoadFleet(R"({"version": 1, "devices": [], "client": {"platform_cap": 3,
                "cloud_server": "cloud.test", "remote_users": [{"type": 1, "name": "cloudy", "password": "cloud-pw"}]}})")
                    >= 0);
            QCOMPARE(MainWindowFixture::login(QStringLiteral("cloudy"), QStringLiteral("cloud-pw"), 1,
                                              "cloud.test"),
                     1);
        }
        // Built without showing, because registration and the home buttons are fixed by the
        // constructor.
        CZULMainWidget window(nullptr, {}, false);
        QList<int> expected = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 44, 45, 46, 47};
        if (userManager)
            expected << 15;
        if (backup)
            expected << 43;
        // The extras are appended at the end, so sorting puts them in place before comparing with
        // the window's sorted numbers.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(window.registeredNumbers(), expected);

        // Home buttons: Monitor instead of the four live pages, none for Home.
        const int buttons = window.homeWidget()->panel(0)->buttonGroup()->buttons().size()
                            + window.homeWidget()->panel(1)->buttonGroup()->buttons().size()
                            + window.homeWidget()->panel(2)->buttonGroup()->buttons().size();
        // For the administrator, 18 base numbers plus 15 and 43 make 20 registered numbers.
        // Dropping Home and folding the four live pages into one Monitor tile leaves 20 - 4 = 16
        // buttons.
        QCOMPARE(buttons, int(expected.size()) - 4);
        QCOMPARE(bool(window.homeWidget()->panel(1)->buttonGroup()->button(FunctionUserManager)),
                 userManager);
        QCOMPARE(bool(window.homeWidget()->panel(2)->buttonGroup()->button(FunctionBackup)), backup);

        // An unregistered number opens nothing.
        window.onSelectedFuction(FunctionCloud);
        // None of these numbers is registered for this user, so the tab count below must stay at
        // 1, which is Home alone.
        window.onSelectedFuction(FunctionAlarmTip);
        if (!backup)
            window.onSelectedFuction(FunctionBackup);
        QCOMPARE(window.tabBar()->tabCount(), 1);
        // The live page names carry their slot in brackets, and a window that only registers
        // functions sets no title.
        QCOMPARE(window.function(FunctionMonitor3).name, QStringLiteral("Monitor(3)"));
        QCOMPARE(window.windowTitle(), QString());
    }

    void homePageOpensPagesAndFreeLivePages()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        // A fresh window starts on Home, whose tab number is 0.
        QCOMPARE(window->currentPage(), window->homeWidget());
        QCOMPARE(window->tabBar()->currentNumber(), 0);

        clickHomeButton(window, 0, FunctionDeviceManager);
        QVERIFY(window->tabBar()->hasTab(FunctionDeviceManager));
        // The page is checked by object name because the manager builds it lazily on the first
        // open.
        QCOMPARE(window->currentPage()->objectName(), QStringLiteral("MainWidget_CDeviceManagerWidget"));
        QCOMPARE(window->tabBar()->currentNumber(), int(FunctionDeviceManager));

        // Monitor opens the first live page not in use; with all four in use, the last.
        for (int expected : {2, 3, 4, 5, 5}) {
            clickHomeButton(window, 0, FunctionMonitor);
            // Pages 2 to 5 are taken in order by four clicks. The fifth click finds no free slot
            // and reselects 5 instead of opening a sixth page.
            QCOMPARE(window->tabBar()->currentNumber(), expected);
            QCOMPARE(window->currentPage(), page(expected));
        }

        // Opening a number again only selects its tab.
        const int tabs = window->tabBar()->tabCount();
        QWidget *manager = page(FunctionDeviceManager);
        window->onSelectedFuction(FunctionDeviceManager);
        QCOMPARE(window->tabBar()->tabCount(), tabs);
        QCOMPARE(window->currentPage(), manager);
        // The manager still holds the same page object, so reopening neither rebuilds nor
        // duplicates it.
        QCOMPARE(page(FunctionDeviceManager), manager);
    }

    void tabLabelsBreakLongNames()
    {
        // Two-word names wrap after the first word, and the second line starts with a space.
        QCOMPARE(CMainTabBar::tabLabel(QStringLiteral("Record Settings")),
                 QStringLiteral("Record\n Settings"));
        QCOMPARE(CMainTabBar::tabLabel(QStringLiteral("Device Manager")), QStringLiteral("Device Manager"));
        CZULMainWidget window(nullptr, {}, false);
        window.onSelectedFuction(FunctionRecordSettings);
        window.onSelectedFuction(FunctionDeviceManager);
        QCOMPARE(window.tabBar()->tab(FunctionRecordSettings)->button()->text(),
                 QStringLiteral("Record\n Settings"));
        // Two-line captions use the smaller 35x35 icon so that both text lines fit the tab's
        // height. One-line captions get 40x40.
        QCOMPARE(window.tabBar()->tab(FunctionRecordSettings)->button()->iconSize(), QSize(35, 35));
        // A name that does not fit on one line in this font takes the two-line look too.
        const QToolButton *manager = window.tabBar()->tab(FunctionDeviceManager)->button();
        QCOMPARE(manager->iconSize(),
                 manager->text().contains(QLatin1Char('\n')) ? QSize(35, 35) : QSize(40, 40));
        // Function tabs carry a close button, but Home is marked not closable in its tab info.
        QVERIFY(window.tabBar()->tab(FunctionDeviceManager)->closeButton());
        QVERIFY(!window.tabBar()->tab(FunctionHome)->tabInfo().closable);
    }

    void tabsCollapseIntoTheHiddenTabsMenu()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        CMainTabBar *bar = window->tabBar();
        QVERIFY(bar->hiddenTabsButton()->isHidden());
        // Seven tabs plus Home do not fit a 1080-wide band, so some must overflow into the menu.
        const QList<int> opened = {6, 7, 8, 9, 12, 13, 14};
        for (int id : opened)
            window->onSelectedFuction(id);

        // Newest tab right of Home; the oldest went into the menu.
        QCOMPARE(bar->shownNumbers().first(), 0);
        QCOMPARE(bar->shownNumbers().at(1), 14);
        QVERIFY(!bar->hiddenNumbers().isEmpty());
        // New tabs are inserted at index 1, so the first opened number, 6, is the first pushed
        // out.
        QCOMPARE(bar->hiddenNumbers().first(), 6);
        QVERIFY(bar->hiddenTabsButton()->isVisible());
        // Each open tab is either shown or hidden, never both and never lost: 7 opened plus Home
        // gives 8.
        QCOMPARE(bar->shownNumbers().size() + bar->hiddenNumbers().size(), opened.size() + 1);
        for (int id : bar->hiddenNumbers())
            QVERIFY(bar->tab(id)->isHidden());
        for (int id : bar->shownNumbers())
            QVERIFY(bar->tab(id)->isVisible());

        // Choosing a hidden tab brings it back right of Home and pushes another out.
        std::unique_ptr<QMenu> menu(bar->buildHiddenTabsMenu());
        QCOMPARE(menu->actions().size(), bar->hiddenNumbers().size());
        // Menu actions follow hiddenNumbers order, and the first one is the tab for number 6.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Device Manager"));
        const int lastShown = bar->shownNumbers().last();
        menu->actions().first()->trigger();
        // The chosen tab takes index 1. To make room, the tab that was last in the shown row is
        // appended to the end of the hidden list.
        QCOMPARE(bar->shownNumbers().at(1), 6);
        QVERIFY(bar->hiddenNumbers().contains(lastShown));
        QCOMPARE(bar->hiddenNumbers().last(), lastShown);
        QCOMPARE(bar->currentNumber(), 6);
        QCOMPARE(window->currentPage(), page(6));

        // Closing a tab brings the most recently hidden one back; Home becomes current.
        const int hiddenBefore = int(bar->hiddenNumbers().size());
        // Tab 14 is now shown, so clicking its close button removes it from the bar. The freed
        // room is filled from the end of the hidden list.
        bar->tab(14)->closeButton()->click();
        QVERIFY(!bar->hasTab(14));
        // The tab hidden by the menu choice is exactly the one that comes back, so the hidden list
        // works as a stack.
        QCOMPARE(bar->shownNumbers().last(), lastShown);
        QCOMPARE(int(bar->hiddenNumbers().size()), hiddenBefore - 1);
        QCOMPARE(bar->currentNumber(), 0);
        QCOMPARE(window->currentPage(), window->homeWidget());

        // A wider window shows every tab again.
        window->setMaximumSize(QSize(4000, 2000));
        window->resize(2400, 720);
        // The band relayouts only after the resize event is processed, so the check polls.
        QTRY_VERIFY(bar->hiddenNumbers().isEmpty());
        QVERIFY(bar->hiddenTabsButton()->isHidden());
    }

    // The alarm tip starts in the band's free room, over no control, however many tabs are
    // open; a drag puts it elsewhere for good.
    void alarmTipCoversNoControlAndKeepsItsPlace()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        const QString settings = CMainIni::configFilePath();
        // Clears the saved tip position so placeFor uses its default spot. It runs at the start
        // too, so a position left by an earlier failed run cannot move the tip.
        auto forget = [&settings] {
            CIniFile ini(settings);
            ini.remove(QStringLiteral("GUI/alarmtipx"));
            ini.remove(QStringLiteral("GUI/alarmtipy"));
            ini.sync();
        };
        forget();
        CDesktopInfoTipWidget tip;
        tip.placeFor(window);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip, ZUL_TRY_TIMEOUT));
        // Collects every visible button, line edit, combo box or item view of the window whose
        // global rectangle meets the tip's frame. Each one is listed as objectName:className so a
        // failure message names the overlap.
        auto coveredControls = [&] {
            QStringList covered;
            const QRect area = tip.frameGeometry();
            for (QWidget *w : window->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                                     || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w);
                if (!control || !w->isVisible())
                    continue;
                if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(area))
                    covered << w->objectName() + QLatin1Char(':')
                                   + QString::fromLatin1(w->metaObject()->className());
            }
            return covered;
        };
        const QRect band(window->tabBar()->mapToGlobal(QPoint(0, 0)), window->tabBar()->size());
        // The whole tip frame, title included, must lie inside the tab band.
        QVERIFY(band.contains(tip.frameGeometry()));
        QVERIFY2(coveredControls().isEmpty(), qPrintable(coveredControls().join(QLatin1Char(' '))));
        // It keeps its place as the band overflows into the hidden-tabs menu and as the update
        // button shows: the buttons that come and go lie left of its room.
        CMainTabBar *bar = window->tabBar();
        const QPoint first = tip.pos();
        for (int id : {6, 7, 8, 9, 12, 13, 14})
            window->onSelectedFuction(id);
        // Forcing the layout makes the band's buttons take their new positions now rather than on
        // the next event loop pass.
        bar->layout()->activate();
        QVERIFY(bar->hiddenTabsButton()->isVisible());
        // The tip must not move when the hidden-tabs button appears, because those buttons lie
        // left of its room.
        QCOMPARE(tip.pos(), first);
        QVERIFY2(coveredControls().isEmpty(), qPrintable(coveredControls().join(QLatin1Char(' '))));
        bar->updateButton()->show();
        bar->layout()->activate();
        QCOMPARE(tip.pos(), first);
        QVERIFY2(coveredControls().isEmpty(), qPrintable(coveredControls().join(QLatin1Char(' '))));
        bar->updateButton()->hide();
        // It follows the window while the operator has not moved it.
        window->move(window->pos() + QPoint(30, 20));
        // The tip follows the window move through events, so the check polls until the band
        // contains it again.
        QTRY_VERIFY(QRect(window->tabBar()->mapToGlobal(QPoint(0, 0)), window->tabBar()->size())
                        .contains(tip.frameGeometry()));

        // Dragged by the left button, it stays where it was put, also for the next start.
        const QPoint grab = tip.mapToGlobal(QPoint(20, 10));
        // A place on the (offscreen platform's small) screen.
        const QPoint target(100, 300);
        // Moving the cursor by target minus the tip's position should put the tip's top-left at
        // the target.
        const QPoint delta = target - tip.pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(grab), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &press);
        // Sent directly to the tip, so its own press, move and release handling performs the drag
        // without a real cursor.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), QPointF(grab + delta), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 10), QPointF(grab + delta),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &release);
        QCOMPARE(tip.pos(), target);
        // After the drag the tip is marked as placed by the operator, which stops it from
        // following the window.
        QVERIFY(tip.isPlacedByOperator());
        window->move(window->pos() + QPoint(-30, -20));
        QCOMPARE(tip.pos(), target);
        // A new tip reads the saved position in placeFor, which shows the drag was persisted to
        // the settings file.
        CDesktopInfoTipWidget next;
        next.placeFor(window);
        QCOMPARE(next.pos(), target);
        // Removes the dragged position again so later tests and runs start from the default
        // placement.
        forget();
    }

    void tabCaptionsShareOneFontSize()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        // Opens every number in these two ranges, far more tabs than fit, so the check also covers
        // hidden tabs.
        for (int number = FunctionDeviceManager; number <= FunctionUserManager; ++number)
            window->onSelectedFuction(number);
        for (int number = FunctionBackup; number <= FunctionMap; ++number)
            window->onSelectedFuction(number);
        CMainTabBar *bar = window->tabBar();
        QSet<qreal> sizes;
        // Hidden tabs are included because their captions must share the size too.
        QList<int> numbers = bar->shownNumbers() + bar->hiddenNumbers();
        QVERIFY(numbers.size() > 8);
        for (int number : numbers) {
            const QToolButton *button = bar->tab(number)->button();
            sizes.insert(button->font().pointSizeF());
            // Whole captions: every line fits the tab.
            for (const QString &line : button->text().split(QLatin1Char('\n')))
                QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(line) <= bar->tabWidth(),
                         qPrintable(line));
        }
        // A single point size across all captions shows the font is chosen once for the bar, not
        // per tab.
        QCOMPARE(sizes.size(), 1);
    }

    void homeTilesSpreadOverAWideWindow()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        // Measures the right edge of the furthest visible tile in the first home panel, in home
        // widget coordinates.
        auto rightmostTile = [window] {
            int right = 0;
            for (QAbstractButton *b : window->homeWidget()->panel(0)->buttonGroup()->buttons())
                if (b->isVisible())
                    right = qMax(right, b->mapTo(window->homeWidget(), QPoint(b->width(), 0)).x());
            return right;
        };
        const int narrow = rightmostTile();
        QVERIFY(narrow > 0);
        window->setMaximumSize(QSize(4000, 2000));
        window->resize(1900, 1000);
        // The tiles reach well into the wide page instead of staying at its left edge.
        QTRY_VERIFY(rightmostTile() > narrow + 200);
        // The tiles spread out but still end inside the home page.
        QVERIFY(rightmostTile() <= window->homeWidget()->width());
    }

    void firstGeometryFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        // An invalid size stands for no saved or no minimum size.
        const QSize none;
        // With no saved size the window has the default one (1080x720), so maximising it
        // changes its size.
        QTest::newRow("first start at the default size")
            << QRect(0, 0, 1920, 1040) << QSize(1080, 720) << QSize(1080, 720) << QMargins()
            << QRect(420, 160, 1080, 720);
        // The saved size fits, so it is centred: x = (1920 - 1280) / 2 = 320 and y = (1040 - 720)
        // / 2 = 160.
        QTest::newRow("saved size, centred") << QRect(0, 0, 1920, 1040) << QSize(1280, 720) << none
                                             << QMargins() << QRect(320, 160, 1280, 720);
        // Too large in both directions, so it is cut down to the whole available area, including
        // its 24-pixel top offset.
        QTest::newRow("saved size larger than the screen")
            << QRect(0, 24, 1366, 744) << QSize(1920, 1080) << none << QMargins() << QRect(0, 24, 1366, 744);
        // Centring is relative to the area's origin: x = 1920 + (1600 - 1080) / 2 = 2180 and y =
        // (900 - 720) / 2 = 90.
        QTest::newRow("second screen") << QRect(1920, 0, 1600, 900) << QSize(1080, 720) << none << QMargins()
                                       << QRect(2180, 90, 1080, 720);
        // Saved under jwm's tray: the window grows to its minimum, from the top of the screen.
        QTest::newRow("saved size below the minimum")
            << QRect(0, 0, 1280, 720) << QSize(1080, 695) << QSize(1080, 720) << QMargins()
            << QRect(100, 0, 1080, 720);
        // The minimum height of 720 cannot fit in 695, so the area wins: height 695 at y 0, while
        // x is centred as (1280 - 1080) / 2 = 100.
        QTest::newRow("minimum larger than the area")
            << QRect(0, 0, 1280, 695) << QSize(1080, 600) << QSize(1080, 720) << QMargins()
            << QRect(100, 0, 1080, 695);
        // A window manager's frame (a title bar and borders) lies on the area too.
        QTest::newRow("frame on the area") << QRect(0, 0, 1280, 720) << QSize(1080, 720) << QSize(1080, 600)
                                           << QMargins(4, 24, 4, 4) << QRect(100, 24, 1080, 692);
        // The frame is taken off the area: 1280 - 4 - 4 = 1272 wide and 720 - 24 - 4 = 692 high,
        // starting inside the left border and below the title bar.
        QTest::newRow("no size fills the area")
            << QRect(0, 0, 1280, 720) << none << none << QMargins(4, 24, 4, 4) << QRect(4, 24, 1272, 692);
    }

    void firstGeometryFitsTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        // firstGeometry is static and pure, so no window is needed to test the placement rules.
        const QRect geometry = CZULMainWidget::firstGeometry(available, size, minimum, frame);
        QCOMPARE(geometry, expected);
        // Every row also keeps the frame-inclusive rectangle inside the available area.
        QVERIFY(available.contains(geometry.marginsAdded(frame)));
    }

    void closingLivePageTabReleasesItsSlot()
    {
        CZULMainWidget window(nullptr, {}, false);
        // The spy records the request to close video that the global logic emits when a live tab
        // closes.
        QSignalSpy closed(CGlobalLogic::Instance(), &CGlobalLogic::closeAllVideoByClose);
        window.homeWidget()->onFuctionSelected(FunctionMonitor);
        // Two Monitor selections take the first two live slots. Slot index 1 belongs to the
        // Monitor2 tab closed below.
        window.homeWidget()->onFuctionSelected(FunctionMonitor);
        QVERIFY(CFuncWidgetManager::Instance()->isMonitorUsed(1));
        window.tabBar()->tab(FunctionMonitor2)->closeButton()->click();
        // Closing the tab frees its slot, so a later Monitor selection can reuse it.
        QVERIFY(!CFuncWidgetManager::Instance()->isMonitorUsed(1));
        QCOMPARE(closed.count(), 1);
        // Exactly one close request is emitted, and its first argument must equal 64.
        QCOMPARE(closed.first().first().toInt(), 64);
    }

    void userWithoutRightGetsNoPower()
    {
        // Same mask as the operator login, with bit 4 cleared. The test expects Device Manager to
        // be refused and Playback still allowed.
        f.loginAsOperator(0x3FF & ~(1 << 4));
        CZULMainWidget window(nullptr, {}, false);
        window.onSelectedFuction(FunctionDeviceManager);
        QCOMPARE(f.toast()->text(), QStringLiteral("No Power!"));
        QVERIFY(!window.tabBar()->hasTab(FunctionDeviceManager));
        // Refusal happens before the page is built, so the manager holds no page for it.
        QVERIFY(!page(FunctionDeviceManager));
        window.onSelectedFuction(FunctionPlayback);
        QVERIFY(window.tabBar()->hasTab(FunctionPlayback));
    }

    void draggedTabBecomesASubWindowAndComesBack()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        window->onSelectedFuction(FunctionDeviceManager);
        window->onSelectedFuction(FunctionPlayback);
        // Opening Device Manager again makes its existing tab current again after Playback.
        window->onSelectedFuction(FunctionDeviceManager);
        QWidget *manager = page(FunctionDeviceManager);
        CMainTab *tab = window->tabBar()->tab(FunctionDeviceManager);
        QVERIFY(tab->canStartDrag(QPoint(60, 0), Qt::LeftButton));
        // Only the current tab may start a drag. Playback, which is open but not current, refuses,
        // and so does Home.
        QVERIFY(!window->tabBar()->tab(FunctionPlayback)->canStartDrag(QPoint(60, 0), Qt::LeftButton));
        QVERIFY(!window->tabBar()->tab(FunctionHome)->canStartDrag(QPoint(60, 0), Qt::LeftButton));

        // Dropped where nothing takes it.
        tab->finishDrag(Qt::IgnoreAction);
        const QList<QWidget *> subs = CFuncWidgetManager::Instance()->subWindows();
        QCOMPARE(subs.size(), 1);
        auto *sub = qobject_cast<CZULMainWidget *>(subs.first());
        QVERIFY(sub);
        // isSubWindow is compared with 1, the value a sub window reports here.
        QCOMPARE(sub->isSubWindow(), 1);
        QVERIFY(sub->isVisible());
        QVERIFY(sub->tabBar()->hasTab(FunctionDeviceManager));
        QCOMPARE(sub->currentPage(), manager);
        // The page was reparented into the sub window, not copied, because the same object now
        // reports the sub window as its window.
        QCOMPARE(manager->window(), sub);
        QVERIFY(!window->tabBar()->hasTab(FunctionDeviceManager));
        QVERIFY(window->tabBar()->hasTab(FunctionPlayback));
        // The main window falls back to Home once the page leaves it.
        QCOMPARE(window->currentPage(), window->homeWidget());

        // Refused drops and a drop on the tab's own bar change nothing.
        QMimeData payload;
        // A payload with a Type entry is what the bars accept as a tab drop. The item model list
        // type stands for a drag from a tree view, which the band must ignore.
        payload.setData(QStringLiteral("Type"), QByteArrayLiteral("123456"));
        QMimeData fromTree;
        fromTree.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("x"));
        CMainTab *subTab = sub->tabBar()->tab(FunctionDeviceManager);
        QCOMPARE(window->tabBar()->takeDrop(subTab, &fromTree), Qt::IgnoreAction);
        // A tab dropped on its own bar is only linked, and the tab stays where it was.
        QCOMPARE(sub->tabBar()->takeDrop(subTab, &payload), Qt::LinkAction);
        QVERIFY(sub->tabBar()->hasTab(FunctionDeviceManager));

        // Dropped on the main window's band: the page comes back, the sub window loses it.
        QCOMPARE(window->tabBar()->takeDrop(subTab, &payload), Qt::TargetMoveAction);
        QVERIFY(window->tabBar()->hasTab(FunctionDeviceManager));
        QCOMPARE(window->currentPage(), manager);
        QCOMPARE(manager->window(), window);
        QVERIFY(!sub->tabBar()->hasTab(FunctionDeviceManager));
        QCOMPARE(sub->currentPage(), sub->homeWidget());

        // A sub window closes without a question; the main window's close deletes it.
        QPointer<CZULMainWidget> watched(sub);
        // close() returns true but the sub window survives, so the QPointer still holds it.
        QVERIFY(sub->close());
        QVERIFY(watched);
        // Answers the main window's close question with 0 so that it closes. Its close then
        // deletes the sub window, which the QPointer sees as null.
        BoxAnswerer yes(0);
        QVERIFY(window->close());
        QVERIFY(!watched);
    }

    void realDragOutOfTheWindow()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        window->onSelectedFuction(FunctionLog);
        QToolButton *button = window->tabBar()->tab(FunctionLog)->button();
        // The drag runs its own loop; the release ends it outside every window.
        QTimer::singleShot(50, button, [] {
            QCursor::setPos(3000, 3000);
            if (QWidget *w = QApplication::topLevelWidgets().value(0))
                QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(3000, 3000));
        });
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        // A 50-pixel move with the left button held passes the start distance and starts the real
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), button->mapToGlobal(QPointF(60, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        // The sub window appears after the drag loop ends, so the count is polled.
        QTRY_COMPARE(CFuncWidgetManager::Instance()->subWindows().size(), 1);
        QVERIFY(!window->tabBar()->hasTab(FunctionLog));
    }

    void pagesThatLeaveLoseTheirOwnTabs()
    {
        // Pages leave the stack out of order; each window drops exactly their tabs.
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        for (int id : {6, 7, 8, 9})
            window->onSelectedFuction(id);
        // The third constructor argument makes other a sub window that shares the page manager
        // with the main window.
        CZULMainWidget other(nullptr, {}, true);
        // A page opened in another window leaves this one, and its tab goes with it.
        other.onSelectedFuction(7);
        QCOMPARE(window->tabBar()->hasTab(7), false);
        other.onSelectedFuction(9);
        QCOMPARE(window->tabBar()->hasTab(9), false);
        QVERIFY(window->tabBar()->hasTab(6));
        // Removing 7 and then 9 must not disturb the tabs still between them in the stack.
        QVERIFY(window->tabBar()->hasTab(8));
        other.onSelectedFuction(6);
        QVERIFY(window->tabBar()->hasTab(8));
        QVERIFY(!window->tabBar()->hasTab(6));
        // Home plus the three pages taken over, 7, 9 and 6, make four tabs.
        QCOMPARE(other.tabBar()->tabCount(), 4);
    }

    void closeQuestionWritesTheLogoutEntry()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        // Earlier tests of this run closed windows too: count what is new.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const int earlier = int(logoutEntries(before).size());
        {
            // Answers the question with 1, which refuses it: close() returns false and the only
            // text shown is the close question.
            BoxAnswerer no(1);
            QVERIFY(!window->close());
            QCOMPARE(no.texts, QStringList{QStringLiteral("Do you want to close zul?")});
        }
        QVERIFY(window->isVisible());
        // A refused close writes no log-out entry.
        QCOMPARE(int(logoutEntries(before).size()), earlier);

        BoxAnswerer yes(0);
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        const QList<PYX_LogInfo> entries = logoutEntries(before);
        // Exactly one new entry appears, and the last one is taken as the one just written.
        QCOMPARE(int(entries.size()), earlier + 1);
        const PYX_LogInfo &entry = entries.last();
        QCOMPARE(entry.logKind, 0);
        QCOMPARE(entry.subType, 2);
        // The entry is of kind 0 and subtype 2, with -1 for both device and channel because
        // log-out concerns no device.
        QCOMPARE(entry.deviceId, -1);
        QCOMPARE(entry.channel, -1);
        const QDateTime at(QDate(entry.year, entry.month, entry.day),
                           QTime(entry.hour, entry.minute, entry.second));
        // The entry's time fields must fall between the start marker and one second after now.
        QVERIFY(at >= before && at <= QDateTime::currentDateTime().addSecs(1));
    }

    // Closing ends the downloads of the playback page: the question says so while one runs.
    void closeQuestionNamesRunningDownloads()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        QObject list;
        for (const bool running : {true, false}) {
            // Marks the list object as downloading or not. The false pass checks that clearing it
            // returns the plain question.
            CGlobalData::Instance()->setDownloading(&list, running);
            BoxAnswerer no(1);
            // Each pass refuses, so the window stays open for the next pass and the final
            // visibility check.
            QVERIFY(!window->close());
            QCOMPARE(no.texts,
                     QStringList{running ? QStringLiteral("Downloads are running and will stop. Do you "
                                                          "want to close zul?")
                                         : QStringLiteral("Do you want to close zul?")});
        }
        QVERIFY(window->isVisible());
    }

    void showWithState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("3") << 3 << false;
        // Statuses 1, 2 and 4 open maximised, and 0 and 3 do not.
        QTest::newRow("4") << 4 << true;
    }

    void showWithState()
    {
        QFETCH(int, status);
        QFETCH(bool, maximised);
        CZULMainWidget window(nullptr, Qt::FramelessWindowHint, false);
        window.resize(1080, 720);
        // The tab bar's maximised flag and its maximise button are checked as well, since both
        // must agree with the state passed in.
        window.showWithState(status);
        QVERIFY(window.isVisible());
        QCOMPARE(window.tabBar()->isMaximized(), maximised);
        QCOMPARE(window.tabBar()->maxButton()->isChecked(), maximised);
        if (maximised)
            QCOMPARE(window.geometry(), window.screen()->availableGeometry());
    }

    void nativeFrameOnlyWhenAskedFor()
    {
        // With no frame setting, the window is frameless by default.
        QCOMPARE(CZULMainWidget::windowFlagsFromSettings(), Qt::WindowFlags(Qt::FramelessWindowHint));
        CMainIni::setGuiHasFrame(true);
        QCOMPARE(CZULMainWidget::windowFlagsFromSettings(), Qt::WindowFlags());
        {
            CZULMainWidget framed(nullptr, CZULMainWidget::windowFlagsFromSettings(), false);
            // A window with a native frame hides the band's own close button and has no mask.
            QVERIFY(framed.tabBar()->closeButton()->isHidden());
            framed.resize(1080, 720);
            framed.show();
            QVERIFY(framed.mask().isEmpty());
        }
        // Restores the frameless setting before the next window and for later tests.
        CMainIni::setGuiHasFrame(false);
        CZULMainWidget frameless(nullptr, CZULMainWidget::windowFlagsFromSettings(), false);
        frameless.resize(1080, 720);
        frameless.show();
        QVERIFY(!frameless.mask().isEmpty());
        // A frameless window is shaped by a mask that leaves out its top-left corner point.
        QVERIFY(!frameless.mask().contains(QPoint(0, 0)));
    }

    void trayClicksBringTheWindowBack()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        // A context click only opens the tray menu and leaves the window minimised.
        window->OnSystemTrayClicked(QSystemTrayIcon::Context);
        QVERIFY(window->isMinimized());
        // A trigger click restores the window. Restoring goes through the window system, so it is
        // polled.
        window->OnSystemTrayClicked(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(!window->isMinimized());
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        // A page opened through the entry point brings the window back as well.
        window->onSelectedFuction(FunctionAlarmInfo);
        QTRY_VERIFY(!window->isMinimized());
    }

    void configureActionOpensDeviceConfigInTheActiveWindow()
    {
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        CZULMainWidget other(nullptr, {}, true);
        other.show();
        // Activation is asynchronous, so the test waits until the main window is really active
        // before emitting.
        QApplication::setActiveWindow(window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // The global config signal with device 3 must open Device Config in the active window
        // only, not in the other one.
        emit CGlobalLogic::Instance()->config(3);
        QTRY_VERIFY(window->tabBar()->hasTab(FunctionDeviceConfig));
        QVERIFY(!other.tabBar()->hasTab(FunctionDeviceConfig));
    }

    void skinChangeAsksAndRestarts()
    {
        // Runs last: leaving the event loop with 799 ends every loop of the test.
        QVERIFY(QDir().mkpath(f.programFolder() + QStringLiteral("/skin/blue")));
        CZULMainWidget *window = shownWindow();
        QVERIFY(window);
        CMainTabBar *bar = window->tabBar();
        std::unique_ptr<QMenu> menu(bar->buildSkinMenu());
        QStringList names;
        for (QAction *a : menu->actions())
            names << a->data().toString() + (a->isChecked() ? QStringLiteral("*") : QString());
        // Actions carry skin names in their data, sorted by name, and only the current skin is
        // checked.
        QCOMPARE(names, (QStringList{QStringLiteral("blue"), QStringLiteral("default*")}));

        {
            BoxAnswerer no(1);
            bar->onSelectSkin(QStringLiteral("blue"));
            // One question was answered by refusing a restart. The theme below is saved anyway, to
            // take effect at a later start.
            QCOMPARE(no.answered, 1);
        }
        QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("blue"));
        {
            BoxAnswerer unasked(0);
            bar->onSelectSkin(QStringLiteral("blue"));
            // Choosing the skin already saved asks nothing.
            QCOMPARE(unasked.answered, 0);
        }

        BoxAnswerer yes(0);
        // Posted so that onSelectSkin runs inside exec(). Accepting the restart then leaves the
        // loop with 799, which becomes exec's return value.
        QTimer::singleShot(0, bar, [bar] { bar->onSelectSkin(QStringLiteral("default")); });
        QCOMPARE(QCoreApplication::exec(), 799);
        QCOMPARE(yes.texts,
                 QStringList{QStringLiteral("Do you want to restart this application immediately?")});
        QCOMPARE(CMainIni::getGuiTheme(), QStringLiteral("default"));
    }
};

// Creates the application and runs every private slot in declaration order, with init() and
// cleanup() around each one.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
