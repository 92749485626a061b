// A live pane grid on a real X server (Xvfb): fleet channels in the 6, 13, 20 and 64
// layouts, each saved as liveview_grid_<n>.png next to the test program, a playing
// pane whose picture moves, and the PTZ panel of the live page beside its device tree
// (liveview_ptz_<n>.png). The test runs itself again as a child on the server.
#include "liveviewfixture.h"
#include "tests/skinfiles.h"
#include "tests/xvfbserver.h"

#include "core/skin.h"
#include "liveview/cdevicetreewidget.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/crealplaywidget.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideownd.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <functional>

namespace {

// Only whether this variable exists matters to main: the parent sets it to "1" for the program it
// starts again, and a run that finds it set runs the grid tests under a widget application on the
// X server instead of starting a server.
const char *const kChildVariable = "ZUL_LIVEVIEW_XVFB_CHILD";

// A recorder with 64 small channels.
const char *kXvfbFleet = R"({"version": 1, "devices": [
  {"name": "Depot NVR", "kind": "NVR", "digital": 64, "ipv4": "192.0.2.45", "serial": "5A1D0000000000E5",
   "streams": {"main": {"width": 320, "height": 180, "fps": 25, "kbps": 1024},
               "sub": {"width": 320, "height": 180, "fps": 25, "kbps": 1500}}}
]})";

// Counts distinct pixel values, sampling every fifth pixel in each direction; a 1280x760 shot
// gives 256 × 152 = 38912 samples. The grid check needs more than 50 colours, so a shot of one
// flat fill or a few flat fills fails.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

// The work, on the X server.
class TestGridOnX : public QObject
{
    Q_OBJECT

private slots:
    // Order matters: the platform check stops a run outside the X server, and login comes before
    // the recorder is added, whose id every later preview call needs.
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_fixture.setUp(kXvfbFleet);
        QVERIFY(m_fixture.login());
        m_nvr = m_fixture.addDevice("192.0.2.45", "Depot NVR");
        QVERIFY(m_nvr > 0);
        QVERIFY(m_fixture.pass(1000));
        CMainIni::setGuiShowBitRate(true);
        // The skin's pictures (tour icons) in the private program folder.
        QVERIFY(copySkinFiles());
        // The skin files are copied first so that the skin, and then the style built from it, find
        // the pictures they load.
        loadSkin();
        applySkinStyle(qApp);
    }

    void cleanupTestCase() { m_fixture.tearDown(); }

    // A bare widget hosts the pane grid, and the bridge's preview replies are wired to the grid so
    // that opened streams reach its panes.
    void layoutsWithFleetChannels()
    {
        QWidget page;
        page.resize(1280, 760);
        auto *grid = new CDisplayWidget(&page, 0, 0, 4);
        grid->setGeometry(page.rect());
        connect(m_fixture.bridge, &CGlobalLogic::showVideoRsp, grid, &CDisplayWidget::onOpenVideo);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
        // Each count reuses the same grid and goes up in size, so panes that already play from the
        // previous count stay playing while the new ones are started.
        for (int n : {6, 13, 20, 64}) {
            grid->setWindowMode(n);
            // Only panes not yet playing get a preview, so a pane kept from the previous count is
            // not started twice; each start must return 1.
            for (int i = 0; i < n; ++i)
                if (!grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(i))->isPlaying())
                    QCOMPARE(m_fixture.bridge->startPreview(m_nvr, i, i, 1), 1);
            // The pane of the region reply and of the stream titles.
            grid->setRegionRect(0, 1024, 1024, 6144, 6144);
            // The shot waits until every shown pane has painted at least three frames, so no pane
            // in the picture is still empty.
            QVERIFY(runUntil([&] {
                for (int i = 0; i < n; ++i)
                    if (framesPainted(i) < 3)
                        return false;
                return true;
            }));
            // The page's own window is grabbed, not the whole screen, so the sampled colours come
            // from the grid alone.
            const QImage shot = page.screen()->grabWindow(page.winId()).toImage();
            const QString file =
                QCoreApplication::applicationDirPath() + QStringLiteral("/liveview_grid_%1.png").arg(n);
            QVERIFY(shot.save(file));
            QVERIFY2(colourCount(shot) > 50, qPrintable(file));
            qInfo("screenshot: %s", qPrintable(file));
        }

        // The picture of a playing pane moves.
        QWidget *frame = grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(0))->surfaceFrame();
        // Pane 0 is grabbed, then grabbed again after more than three further frames; the two
        // pictures must differ and the first must match the frame's size.
        const QImage first = page.screen()->grabWindow(frame->winId()).toImage();
        const int at = framesPainted(0);
        QVERIFY(runUntil([&] { return framesPainted(0) > at + 3; }));
        const QImage second = page.screen()->grabWindow(frame->winId()).toImage();
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(), frame->size());
        QVERIFY(first != second);
        // The last count was 64, so every window from 0 to 63 is stopped before the fixture is
        // given time to settle.
        for (int i = 0; i < 64; ++i)
            m_fixture.bridge->stopPreviewByWnd(i);
        QVERIFY(m_fixture.pass(100));
    }

    // The server is 1366x800. The first row fills it, leaving no room outside, so the panel must
    // sit inside the page. At x 0 and 1000 wide there are 366 pixels on the right. At x 330 there
    // are 330 pixels on the left and only 36 on the right.
    void ptzPanelBesideTheTree_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QString>("side");
        QTest::newRow("filling the screen") << QRect(0, 0, 1366, 800) << "inside";
        QTest::newRow("room on the right") << QRect(0, 0, 1000, 700) << "right";
        QTest::newRow("room on the left") << QRect(330, 40, 1000, 700) << "left";
    }

    // The panel covers none of the page's device tree, stays on the screen, and its rows
    // keep a margin from its edge.
    void ptzPanelBesideTheTree()
    {
        QFETCH(QRect, window);
        QFETCH(QString, side);
        // The live page is its own top-level window here, at the row's geometry, so the panel
        // places itself against that page's frame.
        CRealPlayWidget page(nullptr, 0);
        page.setGeometry(window);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, ZUL_TRY_TIMEOUT));
        auto *tree = page.findChild<CDeviceTreeWidget *>();
        auto *panel = page.findChild<CPtzCtrlPanel *>();
        QVERIFY(tree && panel);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel, ZUL_TRY_TIMEOUT));
        QVERIFY(m_fixture.pass(100));

        // Both rectangles are in screen coordinates: the panel's frame and the tree's origin
        // mapped to global, so they can be compared directly.
        const QRect onScreen = panel->frameGeometry();
        const QRect treeRect(tree->mapToGlobal(QPoint(0, 0)), tree->size());
        QVERIFY2(!onScreen.intersects(treeRect),
                 qPrintable(QStringLiteral("panel %1,%2 %3x%4 over the tree at x %5")
                                .arg(onScreen.x())
                                .arg(onScreen.y())
                                .arg(onScreen.width())
                                .arg(onScreen.height())
                                .arg(treeRect.x())));
        QVERIFY(page.screen()->availableGeometry().contains(onScreen));
        const QRect pageRect = page.frameGeometry();
        // QRect::right() is left + width − 1, hence the +1: a page at x 0 that is 1000 wide has
        // right() 999, and a panel on its right must start at 1000.
        if (side == QLatin1String("right"))
            QCOMPARE(onScreen.left(), pageRect.right() + 1);
        else if (side == QLatin1String("left"))
            QCOMPARE(onScreen.right() + 1, pageRect.left());
        else
            QVERIFY(pageRect.contains(onScreen));

        // Only visible labels placed directly on the panel and holding text are checked; each must
        // keep at least 6 pixels from both the left and the right edge.
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->parentWidget() != panel || !label->isVisible() || label->text().isEmpty())
                continue;
            const QRect at(label->mapTo(panel, QPoint(0, 0)), label->size());
            QVERIFY2(at.left() >= 6 && at.right() < panel->width() - 6, qPrintable(label->text()));
        }

        // Window id 0 grabs the whole screen, so the saved picture shows the panel beside the
        // page; the row tag "room on the right" gives liveview_ptz_room_on_the_right.png.
        QImage shot = page.screen()->grabWindow(0).toImage();
        const QString file =
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/liveview_ptz_%1.png").arg(QTest::currentDataTag()).replace(' ', '_');
        QVERIFY(shot.save(file));
        qInfo("screenshot: %s", qPrintable(file));
        panel->hide();
    }

private:
    // Forwards to the fixture's wait with a 20-second default, so the grid waits above give the
    // library up to that long.
    bool runUntil(const std::function<bool()> &done, int timeoutMs = 20000)
    {
        return ::runUntil(m_fixture, done, timeoutMs);
    }

    OpsFixture m_fixture;
    // Set once in initTestCase; every preview in the grid test uses it.
    long m_nvr = 0;
};

// Starts the server and the child.
class TestLiveViewXvfb : public QObject
{
    Q_OBJECT

private slots:
    // Starts a 1366x800 server at 24-bit depth and runs this program again with the child
    // variable, the xcb platform and that server's display.
    void gridOnARealXServer()
    {
        ZUL_REQUIRE_XVFB();
        XvfbServer xvfb;
        QVERIFY(xvfb.start(QStringLiteral("1366x800x24")));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), xvfb.display());
        child.setProcessEnvironment(env);
        // Merged channels put the child's test log and errors in one stream, which becomes the
        // failure message when the child fails.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        // The child gets up to 240 seconds to finish all its layouts and screenshots.
        QVERIFY(child.waitForFinished(240000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // Only the grid pictures are checked here; a non-zero exit code from the child already
        // covers its failed checks.
        for (int n : {6, 13, 20, 64})
            QVERIFY(QFile::exists(QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/liveview_grid_%1.png").arg(n)));
    }
};

// The child needs a QApplication because it builds widgets; the parent only starts processes, so a
// QCoreApplication is enough.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        QApplication app(argc, argv);
        TestGridOnX test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestLiveViewXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_liveviewxvfb.moc"
