// Events per second from a library thread to receivers in the GUI thread.
//
// Two runs: events queued in the library and delivered by its event thread
// (the whole road), and the bridge's callback called directly from a plain
// thread (the bridge and Qt's queued delivery alone). The receiver counts
// showVideoRsp in the GUI thread.
//
// Usage: bridgebench [events]
#include "bridge/cgloballogic.h"
#include "core/corelog.h"
#include "pyxclient/tools/benchtimes.h"

#include <pyxclient/PYXSim.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <thread>

namespace {

constexpr int kLimitMs = 120000;

double run(CGlobalLogic *bridge, int events, const std::function<void(int)> &produce)
{
    int received = 0;
    const auto c = QObject::connect(bridge, &CGlobalLogic::showVideoRsp, bridge, [&] { ++received; });
    QElapsedTimer timer;
    timer.start();
    std::thread producer(produce, events);
    runUntil([&] { return received >= events; }, kLimitMs);
    const qint64 ms = qMax<qint64>(timer.elapsed(), 1);
    producer.join();
    QObject::disconnect(c);
    if (received < events)
        std::fprintf(stderr, "only %d of %d events arrived\n", received, events);
    return received * 1000.0 / ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quietDebugByDefault();
    const int events = argc > 1 ? qMax(1, atoi(argv[1])) : 200000;

    QTemporaryDir data;
    qputenv("PYXSIM_DATA_DIR", data.path().toLocal8Bit());
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYXSim_SetManualClock(1);
    PYXSim_ResetStore();
    PYXSim_Flush(5000);

    const double library = run(bridge, events, [](int n) {
        for (int i = 0; i < n; ++i)
            PYXSim_InjectEvent(3, 0, 7, 2, i & 63, nullptr, -1, 0, 0);
    });
    const double direct = run(bridge, events, [bridge](int n) {
        for (int i = 0; i < n; ++i)
            CGlobalLogic::clientCallback(3, 0, 7, 2, i & 63, nullptr, 0, 0, bridge);
    });

    std::printf("events: %d\n", events);
    std::printf("through the library's event thread: %.0f events/s\n", library);
    std::printf("bridge callback called directly:     %.0f events/s\n", direct);
    CGlobalLogic::UnInstance();
    return 0;
}
