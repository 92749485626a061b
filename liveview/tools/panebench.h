// Shared steps of the pane benchmarks: the event loop for a while, the library's frame
// counts over the panes, and the steady-state measurement with its two report lines.
#ifndef PANEBENCH_H
#define PANEBENCH_H

#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "pyxclient/tools/benchtimes.h"

#include <pyxclient/PYXSim.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

// The program and library folders in temp, the rate text on, and a fleet of one 64-channel
// recorder at time scale 0; the bridge and the library are started.
inline void prepareBench(const QTemporaryDir &temp)
{
    CAppPaths::setProgramFolder(temp.path());
    QDir(temp.path()).mkpath(QStringLiteral("pyxsim"));
    qputenv("PYXSIM_DATA_DIR", QDir(temp.filePath(QStringLiteral("pyxsim"))).absolutePath().toLocal8Bit());
    CMainIni::setGuiShowBitRate(true);
    CGlobalLogic::Instance(); // the library starts here, then takes the fleet
    PYXSim_LoadFleet(R"({"version": 1, "devices": [{"name": "Bench NVR", "kind": "NVR", "digital": 64,
        "ipv4": "192.0.2.20", "serial": "5A1D0000000000B1"}]})");
    PYXSim_SetTimeScale(0);
}

// Adds the recorder and lets it connect; its device id.
inline long addBenchRecorder()
{
    const long nvr = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("192.0.2.20"), 34567, QString(),
                                                         QStringLiteral("admin"), QString(),
                                                         QStringLiteral("Bench NVR"), 0, 0, 1, 0);
    PYXSim_Flush(5000);
    runFor(500);
    return nvr;
}

struct PaneTotals
{
    int made = 0;
    int painted = 0;
    int calls = 0;
};

inline PaneTotals paneTotals(int panes)
{
    PaneTotals t;
    for (int w = 0; w < panes; ++w) {
        int m = 0, p = 0, c = 0;
        PYXSim_WindowStats(w, &m, &p, &c);
        t.made += m;
        t.painted += p;
        t.calls += c;
    }
    return t;
}

// Warms up for two seconds, measures for the given seconds and prints the processor
// shares (after the title) and the frame rates over the panes.
inline void measurePanes(int panes, int seconds, const QString &title)
{
    runFor(2000);
    const PaneTotals start = paneTotals(panes);
    const double gui0 = threadSeconds();
    const double lib0 = libraryThreadSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    const double gui = threadSeconds() - gui0;
    const double lib = libraryThreadSeconds() - lib0;
    const PaneTotals end = paneTotals(panes);
    const int made = end.made - start.made;
    const int painted = end.painted - start.painted;
    std::printf("platform %s, %s, %d s: GUI thread %.1f %% of one core, library threads %.1f %%\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(title), seconds,
                100.0 * gui / elapsed, 100.0 * lib / elapsed);
    std::printf("all panes: %.0f frames made/s, %.0f painted/s (%.1f %%), %.0f overlay callbacks/s\n",
                double(made) / elapsed, double(painted) / elapsed, made > 0 ? 100.0 * painted / made : 0.0,
                double(end.calls - start.calls) / elapsed);
}

#endif // PANEBENCH_H
