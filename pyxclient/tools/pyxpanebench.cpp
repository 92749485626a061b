// Benchmark of the panes (run by hand, not a test): 64 panes of 240 × 135
// showing live streams at 25 frames per second on the offscreen platform,
// with a drawing callback like the live page's. Prints the processor share of
// the GUI thread and of the library's threads, and the cost of one paint.
#include "benchtimes.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void PYX_CALLTYPE onMessage(int, int, long, int, int, void *, intptr_t, intptr_t, void *) {}

// What the live page draws: a region outline and the rates as text.
int PYX_CALLTYPE onDraw(int, QPainter *p, void *, int, int, int frameRate, int bitRate, void *)
{
    p->setPen(QPen(Qt::green, 2));
    p->drawRect(20, 20, 60, 40);
    p->drawText(QPointF(0, 12), QStringLiteral("%1 fps %2 Kb/s").arg(frameRate).arg(bitRate));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir temp;
    qputenv("PYXSIM_DATA_DIR", QDir(temp.path()).absolutePath().toLocal8Bit());
    PYX_Client_Init(0, onMessage, nullptr, 0);
    PYXSim_LoadFleet(R"({"version": 1, "devices": [{"name": "Bench NVR", "kind": "NVR", "digital": 64,
        "ipv4": "192.0.2.20", "serial": "5A1D0000000000B1"}]})");
    PYXSim_SetTimeScale(0);
    const int nvr = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "", 0, "Bench NVR", 0, 0, 1, 0);
    PYXSim_Flush(5000);

    QWidget top;
    top.resize(8 * 240, 8 * 135);
    QWidget *panes[64];
    for (int i = 0; i < 64; ++i) {
        panes[i] = new QWidget(&top);
        panes[i]->setGeometry((i % 8) * 240, (i / 8) * 135, 240, 135);
    }
    top.show();
    PYX_Client_RegisterAllCallback(0, 0, onDraw, nullptr);
    for (int i = 0; i < 64; ++i) {
        const int bound = PYX_Client_CreatePlayWindow(i, reinterpret_cast<void *>(panes[i]->winId()), 0);
        const int started = PYX_Client_StartPreview(nvr, i, i, 1, 0);
        if (bound != 1 || started != 1) {
            std::fprintf(stderr, "pane %d: window %d, stream %d\n", i, bound, started);
            return 1;
        }
    }
    PYXSim_Flush(5000);

    // Warm up, then measure the steady state.
    runFor(2000);
    int made0 = 0, painted0 = 0, calls0 = 0;
    PYXSim_WindowStats(0, &made0, &painted0, &calls0);

    const double gui0 = threadSeconds();
    const double lib0 = libraryThreadSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double gui = threadSeconds() - gui0;
    const double lib = libraryThreadSeconds() - lib0;
    int made = 0, painted = 0, calls = 0;
    PYXSim_WindowStats(0, &made, &painted, &calls);

    // One pane painted again and again.
    const int repaints = 2000;
    QElapsedTimer one;
    const double paint0 = threadSeconds();
    one.start();
    for (int i = 0; i < repaints; ++i)
        panes[0]->repaint();
    const double paintCpu = (threadSeconds() - paint0) / repaints;

    std::printf("64 panes of 240x135, %d s: GUI thread %.1f %% of one core, library threads %.1f %%\n",
                seconds, 100.0 * gui / elapsed, 100.0 * lib / elapsed);
    std::printf("pane 0: %.1f frames made/s, %.1f painted/s, %.1f drawing callbacks/s\n",
                double(made - made0) / elapsed, double(painted - painted0) / elapsed,
                double(calls - calls0) / elapsed);
    std::printf(
        "one paint of a 240x135 pane (repaint, with the callback): %.3f ms processor time on average\n",
        paintCpu * 1000.0);
    PYX_Client_UnInit();
    return 0;
}
