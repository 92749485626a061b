// The live-preview page over the simulated default fleet: tree gestures and
// menus become library calls with play-window numbers, region replies move
// the active pane on, views are saved and reopened, the tour changes hands,
// PTZ commands are mapped, talk is exclusive.
#include "tests/bridge/tst_opsfixture.h"
#include "tests/skinfiles.h"

#include "core/cinifile.h"
#include "core/skin.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cdevicetreewidget.h"
#include "liveview/ccommandbutton.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/cpointtourdialog.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/crealplaywidget.h"
#include "liveview/cregionrequests.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <cstring>
#include <memory>

// PTZ panel commands with their values.
using PanelSteps = QList<QPair<int, int>>;

namespace {

// A region record: rows at +20, columns at +24, row masks from +36.
QByteArray regionRecord(int rows, int columns, const QList<QPair<int, quint32>> &masks)
{
    QByteArray record(CRegionRequests::RegionRecordSize, '\0');
    std::memcpy(record.data() + 20, &rows, 4);
    std::memcpy(record.data() + 24, &columns, 4);
    for (const auto &[row, mask] : masks)
        std::memcpy(record.data() + 36 + row * 4, &mask, 4);
    return record;
}

} // namespace

class TestRealPlayWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void readRegion_data();
    void readRegion();
    void doubleClicksFillConsecutivePanes();
    void doubleClickAfterASmallerSplitPlaysInAShownPane_data();
    void doubleClickAfterASmallerSplitPlaysInAShownPane();
    void streamChoice_data();
    void streamChoice();
    void badRegionReplies();
    void replyAfterThePageIsGone();
    void treeMenusReachTheLibrary_data();
    void treeMenusReachTheLibrary();
    void rebootAsksFirst();
    void talkOneAtATime();
    void groupRemovalAsksFirst();
    void viewsSavedAndReopened();
    void tourChangesHands();
    void ptzCommands_data();
    void ptzCommands();
    void ptzThroughThePanel();
    void ptzOnACameraWithoutPtzSaysSo();

private:
    std::unique_ptr<CRealPlayWidget> newPage(int firstWndNo);
    // A fresh page from pane 192 whose current pane plays the device's first channel.
    std::unique_ptr<CRealPlayWidget> pagePlaying(long deviceId);
    QStandardItem *channelItem(long deviceId, int channel) const;
    void doubleClick(CRealPlayWidget *page, QStandardItem *item);
    QStringList menu(CRealPlayWidget *page, QStandardItem *item, const QString &pick);
    static void answerNextBox(int button);
    void setAutoStream(bool on);

    OpsFixture f;
    std::unique_ptr<CRealPlayWidget> m_page;
    long m_lobby = 0; // Lobby DVR, 8 channels, PTZ on channel 1
    long m_gate = 0;  // Gate IPC, PTZ
    long m_hall = 0;  // Hall Fisheye
    long m_spare = 0; // Spare NVR, offline
};

void TestRealPlayWidget::initTestCase()
{
    f.setUp();
    // The skin's pictures (tour icons) in the private program folder.
    QVERIFY(copySkinFiles());
    loadSkin();
    QVERIFY(f.login());
    m_lobby = f.addDevice("192.0.2.10", "Lobby DVR");
    m_gate = f.addDevice("192.0.2.31", "Gate IPC");
    m_hall = f.addDevice("192.0.2.32", "Hall Fisheye");
    m_spare = f.addDevice("192.0.2.70", "Spare NVR");
    QVERIFY(m_lobby > 0 && m_gate > 0 && m_hall > 0 && m_spare > 0);
    QVERIFY(f.pass(1000));
    QVERIFY(f.pass(300)); // channel names and states
    m_page = newPage(0);
    QVERIFY(m_page);
}

void TestRealPlayWidget::cleanupTestCase()
{
    m_page.reset();
    FancyMessageBox::UnInstance();
    f.tearDown();
}

void TestRealPlayWidget::init()
{
    PYXSim_ClearScripts();
    FancyMessageBox::Instance()->clear();
    setAutoStream(false);
    for (int wnd = 0; wnd < 64; ++wnd)
        f.bridge->stopPreviewByWnd(wnd);
    QVERIFY(f.pass(100));
    // Region replies of the previous test arrive before this one starts.
    for (int step = 0; step < 50 && CRegionRequests::Instance()->pendingCount() > 0; ++step)
        QVERIFY(f.pass(100));
    QCOMPARE(CRegionRequests::Instance()->pendingCount(), 0);
    m_page->setWindowMode(4);
    m_page->setCurrentWnd(0);
    PYXSim_JournalClear();
}

void TestRealPlayWidget::cleanup() {}

std::unique_ptr<CRealPlayWidget> TestRealPlayWidget::pagePlaying(long deviceId)
{
    auto page = newPage(192); // a fresh page: speed 5
    if (!page)
        return nullptr;
    page->setCurrentWnd(192);
    page->onRealPlay(deviceId, 0, 0, 1);
    if (!f.pass(200))
        return nullptr;
    page->setCurrentWnd(192); // the region reply moved the pane on
    return page;
}

std::unique_ptr<CRealPlayWidget> TestRealPlayWidget::newPage(int firstWndNo)
{
    auto page = std::make_unique<CRealPlayWidget>(nullptr, firstWndNo);
    page->resize(1100, 760);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get(), ZUL_TRY_TIMEOUT))
        return nullptr;
    return page;
}

QStandardItem *TestRealPlayWidget::channelItem(long deviceId, int channel) const
{
    QStandardItem *device = CModelManager::Instance()->findDeviceItem(PlainTree, deviceId);
    if (!device)
        return nullptr;
    return device->data(IpcRole).toInt() == 1 ? device : device->child(channel);
}

void TestRealPlayWidget::doubleClick(CRealPlayWidget *page, QStandardItem *item)
{
    // Press, release, double-click and release, as a mouse delivers them.
    auto *view = page->findChild<CDeviceTreeView *>();
    view->scrollTo(item->index());
    const QPoint at = view->visualRect(item->index()).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

QStringList TestRealPlayWidget::menu(CRealPlayWidget *page, QStandardItem *item, const QString &pick)
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : popup->actions()) {
            texts << action->text();
            if (action->text() == pick)
                chosen = action;
        }
        popup->close();
        if (chosen)
            chosen->trigger();
    });
    auto *view = page->findChild<CDeviceTreeView *>();
    view->scrollTo(item->index());
    const QPoint at = view->visualRect(item->index()).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    return texts;
}

void TestRealPlayWidget::answerNextBox(int button)
{
    // Watches for the next question box, from inside its event loop.
    auto *watch = new QTimer(qApp);
    // Every 10 ms the top-level widgets are searched for a visible CMessageBox. The index picks
    // among that box's visible buttons, and an index past the end rejects the box instead. The
    // timer is parented to qApp and answers one box only, so it must be armed before the call that
    // opens the box.
    QObject::connect(watch, &QTimer::timeout, watch, [watch, button] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<CMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            QList<QAbstractButton *> buttons;
            for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
                if (b->isVisible())
                    buttons << b;
            if (button < buttons.size())
                buttons.at(button)->click();
            else
                box->reject();
            // deleteLater takes effect only when control returns to the event loop, so stop still
            // runs on a live timer.
            watch->deleteLater();
            watch->stop();
            return;
        }
    });
    watch->start(10);
}

void TestRealPlayWidget::setAutoStream(bool on)
{
    // The setting lives in admin's user configuration file. sync writes it out before the next
    // gesture, and QVERIFY fails the slot if the write fails.
    CIniFile settings(CMainIni::userConfigFilePath(QStringLiteral("admin")));
    settings.setValue(QStringLiteral("Monitor/AutoStream"), on);
    QVERIFY(settings.sync());
}

void TestRealPlayWidget::readRegion_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("rect");

    using R = CRealPlayWidget::RegionReply;
    const int size = CRegionRequests::RegionRecordSize;
    // Worked through: 8192 / 22 gives 372 units per column and 8192 / 18 gives 455 per row.
    // Columns 5 to 8 therefore give x 1860 and width 1488, and row 3 gives y 1365 and height 455.
    // The full-height rows below show that the frame spans 8192 units each way.
    QTest::newRow("18 x 22, row 3 columns 5 to 8")
        << regionRecord(18, 22, {{3, 0x1E0}}) << size << 1 << int(R::Region) << QRect(1860, 1365, 1488, 455);
    // With 3 columns of 2730 units, column 2 starts at 5460 and takes the rest: 8192 − 5460 =
    // 2732.
    QTest::newRow("last column takes the remainder")
        << regionRecord(1, 3, {{0, 0x4}}) << size << 1 << int(R::Region) << QRect(5460, 0, 2732, 8192);
    // Columns 1 and 2 of the first row that has bits set give x 2048 and width 4096. Rows 1 and 2
    // both hold column 1, giving the same for y and height. Row 3's cell in column 3 is not
    // counted.
    QTest::newRow("width from the first row, height from the first column")
        << regionRecord(4, 4, {{1, 0x6}, {2, 0x2}, {3, 0x8}}) << size << 1 << int(R::Region)
        << QRect(2048, 2048, 4096, 4096);
    // Bit 31 needs an unsigned mask. 8192 / 32 = 256, so column 31 starts at 7936.
    QTest::newRow("column 31 of 32") << regionRecord(1, 32, {{0, 0x80000000u}}) << size << 1 << int(R::Region)
                                     << QRect(7936, 0, 256, 8192);
    // A well-formed record with no bit set is still a Region, with an empty rectangle.
    QTest::newRow("no cell set clears") << regionRecord(2, 2, {}) << size << 1 << int(R::Region) << QRect();
    // A result of 0 gives Failed and a length one byte short gives Ignored. Zero rows give Empty,
    // while 37 rows or 33 columns are refused as Failed.
    QTest::newRow("failed reply") << regionRecord(2, 2, {{0, 1}}) << size << 0 << int(R::Failed) << QRect();
    QTest::newRow("wrong length") << regionRecord(2, 2, {{0, 1}}) << size - 1 << 1 << int(R::Ignored)
                                  << QRect();
    QTest::newRow("no rows") << regionRecord(0, 4, {}) << size << 1 << int(R::Empty) << QRect();
    QTest::newRow("37 rows") << regionRecord(37, 4, {{0, 1}}) << size << 1 << int(R::Failed) << QRect();
    QTest::newRow("33 columns") << regionRecord(4, 33, {{0, 1}}) << size << 1 << int(R::Failed) << QRect();
}

// readRegion is static, so the decoding is tested without any page. QTEST compares each field
// against the current row's named column.
void TestRealPlayWidget::readRegion()
{
    QFETCH(QByteArray, record);
    QFETCH(int, length);
    QFETCH(int, result);
    const CRealPlayWidget::RegionReply reply =
        CRealPlayWidget::readRegion(record.constData(), length, result);
    QTEST(int(reply.kind), "kind");
    QTEST(QRect(reply.x, reply.y, reply.width, reply.height), "rect");
}

void TestRealPlayWidget::doubleClicksFillConsecutivePanes()
{
    // Channel 2 of the recorder has a region on the device.
    const QByteArray region = regionRecord(18, 22, {{3, 0x1E0}});
    // The scripted GetDeviceConfig reply carries the 18 × 22 record with row 3, columns 5 to 8.
    PYXSim_ScriptReply("GetDeviceConfig", 500, 1, region.constData(), region.size(), 1);
    CDisplayWidget *grid = m_page->findChild<CDisplayWidget *>();
    const QList<QStandardItem *> items = {channelItem(m_lobby, 2), channelItem(m_lobby, 3),
                                          channelItem(m_gate, 0), channelItem(m_hall, 0),
                                          channelItem(m_lobby, 5)};
    // There are five items on a 4-pane page, and the reply to each play moves the current pane on.
    // Panes 0 to 3 fill, the fifth play wraps back to pane 0, and pane 1 is left current.
    for (QStandardItem *item : items) {
        doubleClick(m_page.get(), item);
        QVERIFY(f.pass(200)); // the region reply moves the active pane on
        // The region is checked only for the first channel, on pane 0, before the fifth play
        // replaces that pane.
        if (item == items.first())
            QVERIFY(grid->hasRegion(0));
    }
    QCOMPARE(f.callTexts("StartPreview"),
             QStringList({QStringLiteral("StartPreview(%1, 0, 2, 0, 0) = 1").arg(m_lobby),
                          QStringLiteral("StartPreview(%1, 1, 3, 0, 0) = 1").arg(m_lobby),
                          QStringLiteral("StartPreview(%1, 2, 0, 0, 0) = 1").arg(m_gate),
                          QStringLiteral("StartPreview(%1, 3, 0, 0, 0) = 1").arg(m_hall),
                          QStringLiteral("StartPreview(%1, 0, 5, 0, 0) = 1").arg(m_lobby)}));
    QCOMPARE(m_page->currentWnd(), 1);
    // Panes 1 to 3 still hold their video after the wrap.
    for (int pane = 1; pane < 4; ++pane)
        QVERIFY(grid->getPaneVideoInfo(pane) > 0);
    // Every region request was answered, so none is left waiting.
    QCOMPARE(CRegionRequests::Instance()->pendingCount(), 0);
}

void TestRealPlayWidget::doubleClickAfterASmallerSplitPlaysInAShownPane_data()
{
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("split");
    QTest::addColumn<int>("played"); // the pane the channel plays in
    // When the active pane lies beyond the new split, it moves to pane 0: pane 9 is past 4 panes,
    // and pane 8 is past 1. Pane 2 still fits in 4 panes and stays.
    QTest::newRow("16 panes, pane 9 active, then 4") << 16 << 9 << 4 << 0;
    QTest::newRow("9 panes, the last active, then 1") << 9 << 8 << 1 << 0;
    QTest::newRow("16 panes, pane 2 active, then 4: it stays") << 16 << 2 << 4 << 2;
}

void TestRealPlayWidget::doubleClickAfterASmallerSplitPlaysInAShownPane()
{
    QFETCH(int, panes);
    QFETCH(int, active);
    QFETCH(int, split);
    QFETCH(int, played);
    CDisplayWidget *grid = m_page->findChild<CDisplayWidget *>();
    m_page->setWindowMode(panes);
    m_page->setCurrentWnd(active);
    emit m_page->emitChangeWindowMode(split); // the split strip's button
    QCOMPARE(grid->getWindowMode(), split);
    QCOMPARE(m_page->currentWnd(), played);

    doubleClick(m_page.get(), channelItem(m_gate, 0));
    QVERIFY(f.pass(200));
    // The next double-click must play in the pane that is shown, with exactly one StartPreview.
    QCOMPARE(f.callTexts("StartPreview"),
             QStringList{QStringLiteral("StartPreview(%1, %2, 0, 0, 0) = 1").arg(m_gate).arg(played)});
    QVERIFY(grid->getPaneVideoInfo(played) > 0);
}

void TestRealPlayWidget::streamChoice_data()
{
    QTest::addColumn<bool>("autoStream");
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("gesture"); // a double-click or a menu item
    QTest::addColumn<int>("stream");

    // With the setting off, a double-click asks for the main stream (0). With it on, 4 panes give
    // main and 9 give sub (1). In the 6- and 8-pane layouts, pane 0 gets main and the smaller
    // panes get sub.
    QTest::newRow("setting off, 9 panes") << false << 9 << 3 << "double" << 0;
    QTest::newRow("4 panes: main") << true << 4 << 1 << "double" << 0;
    QTest::newRow("9 panes: sub") << true << 9 << 0 << "double" << 1;
    QTest::newRow("6 panes, large pane: main") << true << 6 << 0 << "double" << 0;
    QTest::newRow("6 panes, small pane: sub") << true << 6 << 2 << "double" << 1;
    QTest::newRow("8 panes, small pane: sub") << true << 8 << 7 << "double" << 1;
    // The menu's Main Stream and Extra Stream items choose 0 or 1 whatever the setting and split.
    QTest::newRow("menu Main Stream whatever the setting") << true << 16 << 0 << "Main Stream" << 0;
    QTest::newRow("menu Extra Stream, setting off") << false << 4 << 0 << "Extra Stream" << 1;
}

void TestRealPlayWidget::streamChoice()
{
    QFETCH(bool, autoStream);
    QFETCH(int, panes);
    QFETCH(int, pane);
    QFETCH(QString, gesture);
    QFETCH(int, stream);
    setAutoStream(autoStream);
    m_page->setWindowMode(panes);
    m_page->setCurrentWnd(pane);
    if (gesture == QLatin1String("double"))
        doubleClick(m_page.get(), channelItem(m_lobby, 4));
    else
        menu(m_page.get(), channelItem(m_lobby, 4), gesture);
    // Exactly one StartPreview is expected, for recorder channel 4 in the chosen pane, with the
    // stream the row names.
    QCOMPARE(
        f.callTexts("StartPreview"),
        QStringList(QStringLiteral("StartPreview(%1, %2, 4, %3, 0) = 1").arg(m_lobby).arg(pane).arg(stream)));
}

void TestRealPlayWidget::badRegionReplies()
{
    CDisplayWidget *grid = m_page->findChild<CDisplayWidget *>();
    const QByteArray good = regionRecord(2, 2, {{0, 1}});
    const QByteArray huge = regionRecord(40, 2, {{0, 1}});
    struct Case
    {
        const char *name;
        int result;
        QByteArray data;
        int length;
        bool movesOn;
    } cases[] = {
        {.name = "wrong length", .result = PYXResult::Success, .data = good, .length = 100, .movesOn = false},
        {.name = "failed",
         .result = PYXResult::Offline,
         .data = good,
         .length = int(good.size()),
         .movesOn = true},
        {.name = "oversized",
         .result = PYXResult::Success,
         .data = huge,
         .length = int(huge.size()),
         .movesOn = true},
    };
    // Each case replays channel 1 of the recorder from pane 0 with one scripted region reply. A
    // reply of the wrong length leaves pane 0 current. An offline result and a 40-row record both
    // move on to pane 1. None of the three draws a region.
    for (const Case &c : cases) {
        m_page->setCurrentWnd(0);
        PYXSim_ScriptReply("GetDeviceConfig", PYXConfig::LiveRegion, c.result, c.data.constData(), c.length,
                           1);
        m_page->onRealPlay(m_lobby, 1, 0, 1);
        QVERIFY(f.pass(200));
        QVERIFY2(!grid->hasRegion(0), c.name);
        QVERIFY2(m_page->currentWnd() == (c.movesOn ? 1 : 0), c.name);
    }

    // A reply to a buffer the page never sent (another page's configuration read) moves nothing.
    m_page->setCurrentWnd(2);
    // An injected library event and two configuration reads the page did not start, using a copy
    // of the good record, must leave pane 2 current and no request pending.
    QByteArray foreign = good;
    PYXSim_InjectEvent(4, 0, m_lobby, 1, 500, nullptr, 0, foreign.size(), 1);
    QVERIFY(f.settle());
    f.bridge->getDeviceConfig(m_lobby, 1, 500, foreign.data(), foreign.size(), -1);
    f.bridge->getDeviceConfig(m_lobby, 1, 47, foreign.data(), foreign.size(), -1);
    QVERIFY(f.pass(200));
    QCOMPARE(m_page->currentWnd(), 2);
    QCOMPARE(CRegionRequests::Instance()->pendingCount(), 0);
}

void TestRealPlayWidget::replyAfterThePageIsGone()
{
    auto second = newPage(64);
    QVERIFY(second);
    // A 500 ms delay keeps the region request outstanding while the page is destroyed.
    PYXSim_SetDelay("GetDeviceConfig", 500);
    second->onRealPlay(m_gate, 0, 0, 1);
    // The pending request is counted by the shared CRegionRequests instance, which outlives the
    // page.
    QCOMPARE(CRegionRequests::Instance()->pendingCount(), 1);
    second.reset();
    QVERIFY(f.pass(800)); // the library fills and answers into the kept buffer
    // The late reply is absorbed and nothing is left pending, even though no page is there to move
    // on.
    QCOMPARE(CRegionRequests::Instance()->pendingCount(), 0);
    PYXSim_SetDelay("GetDeviceConfig", -1);
}

namespace {

// Library calls of the functions the expected calls name, without their results (the
// bridge stops a device's channels before it opens them).
QStringList operationCalls(const QStringList &expected)
{
    QStringList functions;
    // Each expected call is cut to " Name(". The leading space and the parenthesis stop a function
    // from matching inside a longer name. Duplicates are dropped, so each journal line is taken
    // once per function.
    for (const QString &call : expected)
        functions << QLatin1Char(' ') + call.left(call.indexOf(QLatin1Char('(')) + 1);
    functions.removeDuplicates();
    QStringList out;
    for (const QString &line : BridgeFixture::journal()) {
        // Event lines are skipped, so only calls are compared.
        if (line.contains(QLatin1String(" event ")))
            continue;
        for (const QString &function : std::as_const(functions)) {
            const int at = line.indexOf(function);
            // The call is kept from its name to just before the last " = ", which drops the
            // result. For example, "… StopPreview(7, 1) = 1" becomes "StopPreview(7, 1)".
            if (at >= 0)
                out << line.mid(at + 1, line.lastIndexOf(QLatin1String(" = ")) - at - 1);
        }
    }
    return out;
}

} // namespace

void TestRealPlayWidget::treeMenusReachTheLibrary_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("calls");

    // %L, %G, %H and %S stand for the lobby, gate, hall and spare ids, which are only known at run
    // time; the test substitutes them. On the 4-pane page, the recorder's first four channels fill
    // panes 0 to 3, with window and channel numbers matching.
    QTest::newRow("open a device on a 4-pane page")
        << "lobby"
        << "OpenAll By Main Stream"
        << QStringList{"StartPreview(%L, 0, 0, 0, 1)", "StartPreview(%L, 1, 1, 0, 1)",
                       "StartPreview(%L, 2, 2, 0, 1)", "StartPreview(%L, 3, 3, 0, 1)"};
    // Closing a device stops each of the recorder's eight channels.
    QStringList stops;
    for (int channel = 0; channel < 8; ++channel)
        stops << QStringLiteral("StopPreview(%L, %1)").arg(channel);
    QTest::newRow("close a device") << "lobby"
                                    << "CloseAll Channels" << stops;
    // Only connected devices open. After the recorder's four channels, the gate and hall wrap to
    // panes 0 and 1, and the offline spare is skipped. The group time sync below still includes
    // all four devices.
    QTest::newRow("open the connected devices of a group")
        << "group"
        << "Auto Realplay Sub Stream"
        << QStringList{"StartPreview(%L, 0, 0, 1, 1)", "StartPreview(%L, 1, 1, 1, 1)",
                       "StartPreview(%L, 2, 2, 1, 1)", "StartPreview(%L, 3, 3, 1, 1)",
                       "StartPreview(%G, 0, 0, 1, 1)", "StartPreview(%H, 1, 0, 1, 1)"};
    QTest::newRow("sync one device") << "lobby"
                                     << "Sync The System Time" << QStringList{"SycDeviceTime(%L)"};
    QTest::newRow("sync a group") << "group"
                                  << "Sync all device System Time"
                                  << QStringList{"SycDeviceTime(%L)", "SycDeviceTime(%G)",
                                                 "SycDeviceTime(%H)", "SycDeviceTime(%S)"};
    // Closing one channel stops only that channel; the test plays it first.
    QTest::newRow("close a channel") << "lobby 1"
                                     << "Close" << QStringList{"StopPreview(%L, 1)"};
}

void TestRealPlayWidget::treeMenusReachTheLibrary()
{
    QFETCH(QString, node);
    QFETCH(QString, item);
    QFETCH(QStringList, calls);
    // "group" takes group item 0, "lobby" takes the recorder's device row, and anything else takes
    // the recorder's channel 1.
    QStandardItem *target =
        node == QLatin1String("group")   ? CModelManager::Instance()->findGroupItem(PlainTree, 0)
        : node == QLatin1String("lobby") ? CModelManager::Instance()->findDeviceItem(PlainTree, m_lobby)
                                         : channelItem(m_lobby, 1);
    // The channel is played and the journal cleared first, so only the stop sent by Close is
    // compared.
    if (node == QLatin1String("lobby 1")) {
        m_page->onRealPlay(m_lobby, 1, 0, 1);
        QVERIFY(f.pass(200));
        PYXSim_JournalClear();
    }
    // The picked item must be among the texts the menu offered. f.settle then lets the resulting
    // library calls finish.
    QVERIFY(menu(m_page.get(), target, item).contains(item));
    QVERIFY(f.settle());
    // Placeholders are replaced in place with the current ids.
    for (QString &call : calls)
        call.replace("%L", QString::number(m_lobby))
            .replace("%G", QString::number(m_gate))
            .replace("%H", QString::number(m_hall))
            .replace("%S", QString::number(m_spare));
    QCOMPARE(operationCalls(calls), calls);
}

void TestRealPlayWidget::rebootAsksFirst()
{
    // Qt::UniqueConnection stops the toast from being connected twice if that connection already
    // exists.
    QObject::connect(f.bridge, &CGlobalLogic::showMessage, FancyMessageBox::Instance(),
                     &FancyMessageBox::slot_message, Qt::UniqueConnection);
    QStandardItem *gate = CModelManager::Instance()->findDeviceItem(PlainTree, m_gate);
    // The answer is armed before the menu because the question box runs its own loop. Button 1
    // declines, so no reboot is sent.
    answerNextBox(1); // "No"
    menu(m_page.get(), gate, QStringLiteral("Reboot Device"));
    QVERIFY(f.callTexts("RebootDevice").isEmpty());

    // Button 0 accepts, and exactly one RebootDevice reaches the library.
    answerNextBox(0); // "Yes"
    menu(m_page.get(), gate, QStringLiteral("Reboot Device"));
    QCOMPARE(f.callTexts("RebootDevice"), QStringList(QStringLiteral("RebootDevice(%1) = 1").arg(m_gate)));
    // The device goes down: the library's 1/7 event brings the toast.
    for (int step = 0; step < 20 && FancyMessageBox::Instance()->text().isEmpty(); ++step)
        QVERIFY(f.pass(100));
    // Up to 20 passes of 100 ms are allowed for the toast to appear.
    QVERIFY(!FancyMessageBox::Instance()->text().isEmpty());

    // An offline device: the library's refusal as a toast.
    FancyMessageBox::Instance()->clear();
    answerNextBox(0);
    // The page slot is called directly. For the offline spare, the toast must carry the library's
    // refusal as CGlobalLogic turns it into text.
    m_page->onRebootDevice(m_spare);
    QCOMPARE(FancyMessageBox::Instance()->text(), CGlobalLogic::errorText(-3));
    QVERIFY(f.pass(6000)); // the camera comes back
}

void TestRealPlayWidget::talkOneAtATime()
{
    CGlobalData *data = CGlobalData::Instance();
    // Talk from the menu makes the gate the talk device and marks its state as talking.
    menu(m_page.get(), CModelManager::Instance()->findDeviceItem(PlainTree, m_gate), QStringLiteral("Talk"));
    QCOMPARE(data->getTalkDevice(), int(m_gate));
    QVERIFY(data->getDeviceState(m_gate)->talking);
    // Talking on another device moves talk over, and the gate is unmarked.
    m_page->onTalk(m_lobby);
    QCOMPARE(data->getTalkDevice(), int(m_lobby));
    QVERIFY(!data->getDeviceState(m_gate)->talking);
    m_page->onTalk(m_lobby); // the talking device again: stops
    QCOMPARE(data->getTalkDevice(), -1);
    // Two starts and two stops: the gate and then the recorder were each opened and closed once.
    QCOMPARE(f.callTexts("StartTalk").size(), 2);
    QCOMPARE(f.callTexts("StopTalk").size(), 2);

    m_page->onTalk(m_spare); // offline: refused, not marked
    // The refusal shows as the library error text, and no device becomes the talk device.
    QCOMPARE(FancyMessageBox::Instance()->text(), CGlobalLogic::errorText(-3));
    QCOMPARE(data->getTalkDevice(), -1);
    QVERIFY(!data->getDeviceState(m_spare)->talking);
}

void TestRealPlayWidget::groupRemovalAsksFirst()
{
    // A fresh group with one device, so removal is checked without touching the devices other
    // slots use.
    const int group = f.bridge->addGroup(QStringLiteral("Parking"));
    QVERIFY(group > 0);
    const long plate =
        f.bridge->addDevice(group, 0, QStringLiteral("192.0.2.40"), 34567, QString(), QStringLiteral("admin"),
                            QString(), QStringLiteral("Plate"), 0, 0, 0, 0);
    QVERIFY(plate > 0);
    QVERIFY(f.settle());
    QStandardItem *node = CModelManager::Instance()->findGroupItem(PlainTree, group);
    // Declining keeps the group. Accepting removes it together with its device, for which the
    // bridge then returns 0 or less.
    answerNextBox(1);
    menu(m_page.get(), node, QStringLiteral("Remove"));
    QVERIFY(CModelManager::Instance()->findGroupItem(PlainTree, group));
    answerNextBox(0);
    menu(m_page.get(), node, QStringLiteral("Remove"));
    QVERIFY(f.settle());
    QVERIFY(!CModelManager::Instance()->findGroupItem(PlainTree, group));
    PYX_DeviceInfo info;
    QVERIFY(f.bridge->getDeviceInfo(plate, &info) <= 0);
}

void TestRealPlayWidget::viewsSavedAndReopened()
{
    // saveView arms a timer that fills in the modal name dialog and clicks its first
    // CommonToolButton, then triggers function 1, which opens that dialog. It returns the toast
    // text, prefixed when the toast is hidden or its centre lies outside the page.
    auto saveView = [](CRealPlayWidget *page, const QString &name) {
        QTimer::singleShot(0, [name] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>()->setText(name);
            dialog->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).at(0)->click();
        });
        page->onTriggerFunction(1);
        // The answer outlives the dialog that asked: it lies over the page.
        const FancyMessageBox *toast = FancyMessageBox::Instance();
        if (!toast->isVisible() || !page->frameGeometry().contains(toast->geometry().center()))
            return QStringLiteral("not over the page: ") + toast->text();
        return toast->text();
    };
    // Pane 0 plays recorder channel 6 on the main stream, and pane 1 plays the gate's channel 0 on
    // the sub stream.
    m_page->onRealPlay(m_lobby, 6, 0, 1);
    m_page->setCurrentWnd(1);
    m_page->onRealPlay(m_gate, 0, 1, 1);
    QVERIFY(f.pass(300));
    QStandardItemModel *views = CModelManager::Instance()->getModel(ViewProjectList);
    const int rows = views->rowCount();
    // The first save adds one row with the given name; saving the same name again is refused.
    QCOMPARE(saveView(m_page.get(), QStringLiteral("Front")), QStringLiteral("View is added success"));
    QCOMPARE(views->rowCount(), rows + 1);
    QCOMPARE(views->item(rows)->text(), QStringLiteral("Front"));
    QCOMPARE(saveView(m_page.get(), QStringLiteral("Front")), QStringLiteral("Edd view error,name is exist"));

    auto second = newPage(64);
    QVERIFY(second);
    // A page with no video cannot be saved, and an unknown view id cannot be opened.
    QCOMPARE(saveView(second.get(), QStringLiteral("Empty")), QStringLiteral("Edd view error,no video"));
    second->onPlayView(987654);
    QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("Read view info error"));

    // A double-click in the second page's view list reopens the panes there.
    QTest::mouseClick(second->findChildren<QToolButton *>(QStringLiteral("DeviceTreeTitleButton")).at(1),
                      Qt::LeftButton);
    auto *list = second->findChild<QListView *>(QStringLiteral("ViewProjectTable"));
    // The journal is cleared so only the reopen's calls are compared. The clicks follow the same
    // event order as doubleClick.
    PYXSim_JournalClear();
    const QPoint at = list->visualRect(views->index(rows, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(f.pass(300));
    // The view reopens on the second page's own window numbers, 64 and 65, keeping the channels
    // and streams, in 4 panes.
    QCOMPARE(f.callTexts("StartPreview"),
             QStringList({QStringLiteral("StartPreview(%1, 64, 6, 0, 0) = 1").arg(m_lobby),
                          QStringLiteral("StartPreview(%1, 65, 0, 1, 0) = 1").arg(m_gate)}));
    QCOMPARE(second->getWindowMode(), 4);
    CDisplayWidget *grid = second->findChild<CDisplayWidget *>();
    // Pane info holds the channel above bit 24 and the device id below it: 6 << 24 | the
    // recorder's id.
    QCOMPARE(grid->getPaneVideoInfo(0), long(6) << 24 | m_lobby);
}

void TestRealPlayWidget::tourChangesHands()
{
    // Renders the Tour button's icon at 30 × 30 so it can be compared with the skin's start and
    // stop pictures. It returns an empty image when no button has that tooltip.
    auto icon = [](CRealPlayWidget *page) {
        for (QToolButton *b : page->findChildren<QToolButton *>(QStringLiteral("VToolBtn")))
            if (b->toolTip() == QLatin1String("Tour"))
                return b->icon().pixmap(30, 30).toImage();
        return QImage();
    };
    const QImage start = QIcon(skinPath() + "/buttons/StartTour.png").pixmap(30, 30).toImage();
    const QImage stop = QIcon(skinPath() + "/buttons/StopTour.png").pixmap(30, 30).toImage();

    // With no tour project, function 2 only shows the toast and keeps the start icon.
    m_page->onTriggerFunction(2);
    QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("No tour projects"));
    QCOMPARE(icon(m_page.get()), start);

    PYX_ProjectInfo project;
    // Zeroing the struct first leaves every unset field at 0 and the name terminated after strcpy.
    std::memset(&project, 0, sizeof(project));
    std::strcpy(project.name, "Round");
    project.stayTime = 10;
    project.windowCount = 1;
    project.panes[0].bound = 1;
    project.panes[0].deviceId = m_gate;
    QVERIFY(f.bridge->appendTourProject(&project) > 0);

    // With a project, the tour starts from index 0, the icon turns to stop, and the bridge records
    // this page as the tour's owner.
    m_page->onTriggerFunction(2);
    QCOMPARE(f.callTexts("StartTour"), QStringList(QStringLiteral("StartTour(0) = 1")));
    QCOMPARE(icon(m_page.get()), stop);
    QCOMPARE(f.bridge->tourPage.load(), m_page.get());

    // The tour ended on its own: a second page starts it and takes it over.
    auto second = newPage(128);
    QVERIFY(second);
    // IsTouring is scripted to report no tour running, so the second page starts the tour again
    // and takes ownership.
    PYXSim_ScriptResult("IsTouring", 0, 1);
    second->onTriggerFunction(2);
    QCOMPARE(f.bridge->tourPage.load(), second.get());
    // The tour's split change reaches only the owner: the second page goes to 9 panes while the
    // first stays at 4.
    emit f.bridge->tourChangeWindowMode(9);
    QCOMPARE(second->getWindowMode(), 9);
    QCOMPARE(m_page->getWindowMode(), 4);
    second.reset(); // the owner is cleared with its page
    QCOMPARE(f.bridge->tourPage.load(), nullptr);

    m_page->onTriggerFunction(2); // running: stops
    // The first page's icon still showed stop, so its trigger stopped the tour with one StopTour
    // and the icon returns to start. The project is removed for the slots that follow.
    QVERIFY(f.callTexts("StopTour").size() == 1);
    QCOMPARE(icon(m_page.get()), start);
    QVERIFY(f.bridge->removeTourProject(1) >= 0);
}

void TestRealPlayWidget::ptzCommands_data()
{
    QTest::addColumn<PanelSteps>("panel"); // commands and values, in order
    QTest::addColumn<QStringList>("sent");

    using P = PanelSteps;
    // Direction commands keep their number, but the value is inverted: a press (1) is sent as 0
    // and a release (0) as 1, at the fresh page's speed of 5. Zoom 13 follows the same rule.
    QTest::newRow("direction pressed") << P{{3, 1}} << QStringList{"SendPTZCommand(0, 3, 5, 0)"};
    QTest::newRow("direction released") << P{{3, 0}} << QStringList{"SendPTZCommand(0, 3, 5, 1)"};
    QTest::newRow("zoom in") << P{{13, 0}} << QStringList{"SendPTZCommand(0, 13, 5, 1)"};
    // Panel commands 14 to 18 become library commands 19, 17, 18, 28 and 29, with the value passed
    // unchanged.
    QTest::newRow("presets and cruises")
        << P{{14, 3}, {15, 4}, {16, 5}, {17, 6}, {18, 7}}
        << QStringList{"SendPTZCommand(0, 19, 5, 3)", "SendPTZCommand(0, 17, 5, 4)",
                       "SendPTZCommand(0, 18, 5, 5)", "SendPTZCommand(0, 28, 5, 6)",
                       "SendPTZCommand(0, 29, 5, 7)"};
    // Scan 23 becomes library command 24 when on and 25 when off.
    QTest::newRow("scan on and off") << P{
        {23, 1}, {23, 0}} << QStringList{"SendPTZCommand(0, 24, 5, 1)", "SendPTZCommand(0, 25, 5, 0)"};
    // Speed 24 sends nothing itself; the next command, direction 0 pressed, carries speed 7.
    QTest::newRow("speed for the next command")
        << P{{24, 7}, {0, 1}} << QStringList{"SendPTZCommand(0, 0, 7, 0)"};
    // Commands 22, 25 and -1 send nothing.
    QTest::newRow("nothing sent") << P{{22, 1}, {25, 1}, {-1, 1}} << QStringList();
}

void TestRealPlayWidget::ptzCommands()
{
    QFETCH(PanelSteps, panel);
    QFETCH(QStringList, sent);
    // Each row gets a fresh page, so each starts at speed 5 and an earlier row's speed change
    // cannot carry over.
    auto page = pagePlaying(m_gate);
    QVERIFY(page);
    // The journal is cleared after the play, so only the PTZ calls are compared.
    PYXSim_JournalClear();
    for (const auto &[command, value] : panel)
        page->onPTZControl(command, value);
    QStringList got;
    // Results are dropped, and pane 192, the fresh page's current pane, is written as 0 to keep
    // the table short.
    for (const QString &call : f.callTexts("SendPTZCommand"))
        got << call.left(call.lastIndexOf(QLatin1String(" = ")))
                   .replace(QLatin1String("(192,"), QLatin1String("(0,"));
    QCOMPARE(got, sent);
}

void TestRealPlayWidget::ptzOnACameraWithoutPtzSaysSo()
{
    // Hall Fisheye has no PTZ: a direction press tells the operator so.
    auto page = pagePlaying(m_hall);
    QVERIFY(page);
    FancyMessageBox::Instance()->clear();
    PYXSim_JournalClear();
    // The page still sends the command, and the library's -25 answer becomes the no-PTZ toast.
    page->onPTZControl(3, 1);
    QCOMPARE(f.callTexts("SendPTZCommand"),
             QStringList(QStringLiteral("SendPTZCommand(192, 3, 5, 0) = -25")));
    QCOMPARE(FancyMessageBox::Instance()->text(),
             QStringLiteral("The camera in the selected window has no PTZ."));
}

void TestRealPlayWidget::ptzThroughThePanel()
{
    // The grid's own PTZ panel on Gate IPC: speed, a lens button, a preset and a cruise edit.
    auto page = pagePlaying(m_gate);
    QVERIFY(page);
    auto *panel = page->findChild<CPtzCtrlPanel *>();
    QVERIFY(panel);
    PYXSim_JournalClear();
    // Speed 8 applies to the commands after it. ZoomAdd's press and release go out as command 9
    // with values 0 and then 1.
    panel->findChild<QSlider *>(QStringLiteral("SpeedSlider"))->setValue(8);
    QTest::mouseClick(panel->findChild<CCommandButton *>(QStringLiteral("ZoomAdd")), Qt::LeftButton);
    // Index 2 is preset 3, which JumpPreset sends as library command 19.
    panel->findChild<QComboBox *>(QStringLiteral("PresetCombo"))->setCurrentIndex(2);
    for (QToolButton *b : panel->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")))
        if (b->property("action").toString() == QLatin1String("JumpPreset"))
            b->click();
    emit panel->cruiseDialog()->cruiseControl(19, 3, 7, 10); // add preset 7 to cruise 3, 10 s
    QVERIFY(f.settle());
    // The cruise edit becomes command 26, with cruise, preset and stay packed into one value: 3 |
    // 7 << 8 | 10 << 16 = 3 + 1792 + 655360 = 657155.
    QCOMPARE(f.callTexts("SendPTZCommand"),
             QStringList({"SendPTZCommand(192, 9, 8, 0) = 1", "SendPTZCommand(192, 9, 8, 1) = 1",
                          "SendPTZCommand(192, 19, 8, 3) = 1",
                          QStringLiteral("SendPTZCommand(192, 26, 8, %1) = 1").arg(3 | 7 << 8 | 10 << 16)}));
    QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("Add preset succeed"));
    // The library carried each out (3/18 events).
    QCOMPARE(BridgeFixture::journal().filter(QStringLiteral("event 3/18")).size(), 4);
}

QTEST_MAIN(TestRealPlayWidget)
#include "tst_realplaywidget.moc"
