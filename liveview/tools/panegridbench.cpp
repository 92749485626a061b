// Benchmark of a live pane grid (run by hand, not a test): 64 panes of one grid showing
// live streams at 25 frames per second, each with a region outline and the rate text.
// Prints the processor share of the GUI thread and of the library's threads, and the
// frames painted against the frames made over all panes. Runs on the platform that
// QT_QPA_PLATFORM names (offscreen when unset; xcb under Xvfb).
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "liveview/cdisplaywidget.h"
#include "pyxclient/tools/benchtimes.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kPanes = 64;

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void totals(int *made, int *painted, int *calls)
{
    *made = *painted = *calls = 0;
    for (int w = 0; w < kPanes; ++w) {
        int m = 0, p = 0, c = 0;
        PYXSim_WindowStats(w, &m, &p, &c);
        *made += m;
        *painted += p;
        *calls += c;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir temp;
    CAppPaths::setProgramFolder(temp.path());
    QDir(temp.path()).mkpath(QStringLiteral("pyxsim"));
    qputenv("PYXSIM_DATA_DIR", QDir(temp.filePath(QStringLiteral("pyxsim"))).absolutePath().toLocal8Bit());
    CMainIni::setGuiShowBitRate(true);

    CGlobalLogic *logic = CGlobalLogic::Instance();
    PYXSim_LoadFleet(R"({"version": 1, "devices": [{"name": "Bench NVR", "kind": "NVR", "digital": 64,
        "ipv4": "192.0.2.20", "serial": "5A1D0000000000B1"}]})");
    PYXSim_SetTimeScale(0);
    const long nvr =
        logic->addDevice(0, 0, QStringLiteral("192.0.2.20"), 34567, QString(), QStringLiteral("admin"),
                         QString(), QStringLiteral("Bench NVR"), 0, 0, 1, 0);
    PYXSim_Flush(5000);
    runFor(200);

    CDisplayWidget grid(nullptr, 0, 0, kPanes);
    QObject::connect(logic, &CGlobalLogic::showVideoRsp, &grid, &CDisplayWidget::onOpenVideo);
    grid.resize(8 * 242, 8 * 137 + 8 * 20);
    grid.show();
    grid.setWindowMode(kPanes);
    for (int i = 0; i < kPanes; ++i) {
        grid.setRegionRect(i, 1024, 1024, 4096, 4096);
        if (logic->startPreview(nvr, i, i, 1) != 1) {
            std::fprintf(stderr, "pane %d: no stream\n", i);
            return 1;
        }
    }
    PYXSim_Flush(5000);

    // Warm up, then measure the steady state.
    runFor(2000);
    int made0, painted0, calls0;
    totals(&made0, &painted0, &calls0);
    const double gui0 = threadSeconds();
    const double lib0 = libraryThreadSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double gui = threadSeconds() - gui0;
    const double lib = libraryThreadSeconds() - lib0;
    int made, painted, calls;
    totals(&made, &painted, &calls);

    std::printf(
        "platform %s, 64 panes of %dx%d, %d s: GUI thread %.1f %% of one core, library threads %.1f %%\n",
        qPrintable(QGuiApplication::platformName()), grid.width() / 8, grid.height() / 8, seconds,
        100.0 * gui / elapsed, 100.0 * lib / elapsed);
    std::printf("all panes: %.0f frames made/s, %.0f painted/s (%.1f %%), %.0f overlay callbacks/s\n",
                double(made - made0) / elapsed, double(painted - painted0) / elapsed,
                made > made0 ? 100.0 * double(painted - painted0) / double(made - made0) : 0.0,
                double(calls - calls0) / elapsed);
    for (int i = 0; i < kPanes; ++i)
        logic->stopPreviewByWnd(i);
    PYXSim_Flush(5000);
    return 0;
}
