// Builds the shared models for a fleet of 1,000 recorders of 64 channels each
// (32 analog, 32 digital) over the simulated library, then runs one pass of the
// device-status loop, and reports the times, the GUI thread's busy time (all
// event deliveries) and its longest stall: the lateness of a heartbeat timer
// that fires at every turn of the event loop.
//
// Usage: bench_models [devices] [channels per device] [norecord]
// "norecord" gives the fleet no recordings, which spares the library the
// recording-history work of its status answers.
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/corelog.h"
#include "core/skin.h"

#include <pyxclient/PYXSim.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int kGroups = 8; // at most 512 devices are listed per group

QByteArray fleetJson(int devices, int channels, bool record)
{
    QJsonArray list;
    for (int i = 0; i < devices; ++i) {
        QJsonObject d;
        d.insert(QStringLiteral("name"), QStringLiteral("Recorder %1").arg(i + 1, 4, 10, QLatin1Char('0')));
        d.insert(QStringLiteral("kind"), QStringLiteral("DVR"));
        d.insert(QStringLiteral("ipv4"), QStringLiteral("192.0.2.100"));
        d.insert(QStringLiteral("port"), 20000 + i);
        d.insert(QStringLiteral("serial"),
                 QStringLiteral("BE%1").arg(i + 1, 14, 16, QLatin1Char('0')).toUpper());
        d.insert(QStringLiteral("analog"), channels / 2);
        d.insert(QStringLiteral("digital"), channels - channels / 2);
        d.insert(QStringLiteral("record"), record);
        list.append(d);
    }
    QJsonObject fleet;
    fleet.insert(QStringLiteral("version"), 1);
    fleet.insert(QStringLiteral("devices"), list);
    return QJsonDocument(fleet).toJson(QJsonDocument::Compact);
}

// Objects whose deliveries are the benchmark's own (not counted as GUI work).
QSet<const QObject *> g_own;

// Runs an event loop, as the program does, until done() holds; false after
// the time limit. done() is checked every millisecond.
bool spinUntil(const std::function<bool()> &done, int limitMs)
{
    if (done())
        return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    bool ok = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        ok = done();
        if (ok || timer.elapsed() > limitMs)
            loop.quit();
    });
    g_own.insert(&check);
    check.start();
    loop.exec();
    g_own.remove(&check);
    return ok;
}

// Largest gap between two turns of the GUI thread's event loop.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0)
                m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    const QObject *heartbeat() const { return &m_timer; }
    double longestMs() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longest = 0;
};

qint64 threadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Times every event delivery in the GUI thread and keeps the longest.
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool own = g_own.contains(receiver); // the heartbeat, the loop's checks
        const bool outermost = m_depth == 0 && !own;
        const qint64 cpu = outermost ? threadCpuNs() : 0;
        QElapsedTimer t;
        t.start();
        const int type = event->type();
        ++m_depth;
        const bool result = QGuiApplication::notify(receiver, event);
        --m_depth;
        const qint64 ns = t.nsecsElapsed();
        if (own)
            return result;
        if (outermost) {
            busyNs += ns;
            busyCpuNs += threadCpuNs() - cpu;
        }
        if (ns > longestNs) {
            longestNs = ns;
            longestWhat = QStringLiteral("%1 (event %2)")
                              .arg(QString::fromLatin1(receiver->metaObject()->className()))
                              .arg(type);
        }
        return result;
    }

    void resetLongest()
    {
        longestNs = 0;
        busyNs = 0;
        busyCpuNs = 0;
        longestWhat.clear();
    }

    qint64 longestNs = 0;
    qint64 busyNs = 0;    // time inside outermost deliveries
    qint64 busyCpuNs = 0; // the GUI thread's processor time in them (no waits, no preemption)
    QString longestWhat;

private:
    int m_depth = 0;
};

// Resident memory of this process in MB (Linux), -1 when unknown.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

int countChannels(QStandardItemModel *model)
{
    int n = 0;
    for (int g = 0; g < model->rowCount(); ++g)
        for (int d = 0; d < model->item(g)->rowCount(); ++d)
            n += model->item(g)->child(d)->rowCount();
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    quietDebugByDefault();
    const int devices = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int channels = argc > 2 ? QByteArray(argv[2]).toInt() : 64;
    const bool record = !(argc > 3 && QByteArray(argv[3]) == "norecord");

    QTemporaryDir dir;
    CAppPaths::setProgramFolder(dir.path());
    CMainIni::reset();
    const QString icons = dir.filePath(QStringLiteral("skin/default/icons"));
    QDir().mkpath(icons);
    // The icons of the program folder beside this benchmark's folder in the build.
    const QString source =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/skin/default/icons");
    for (const QString &name : QDir(source).entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::copy(source + QLatin1Char('/') + name, icons + QLatin1Char('/') + name);
    loadSkin();
    QDir(dir.path()).mkpath(QStringLiteral("pyxsim"));
    qputenv("PYXSIM_DATA_DIR", dir.filePath(QStringLiteral("pyxsim")).toLocal8Bit());

    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYXSim_SetManualClock(0);
    PYXSim_SetTimeScale(0);
    PYXSim_ResetStore();
    if (PYXSim_LoadFleet(fleetJson(devices, channels, record).constData()) != devices) {
        std::fprintf(stderr, "fleet not loaded\n");
        return 1;
    }
    PYXSim_Flush(10000);

    CModelManager *manager = CModelManager::Instance();
    bridge->loadLocalDevices();
    QList<long> groups;
    for (int g = 0; g < kGroups; ++g)
        groups << bridge->addGroup(QStringLiteral("Floor %1").arg(g + 1));

    // Adding every device, one at each turn of the event loop as an operator's
    // adds come, and letting it connect: nodes, rows, channel nodes, names and
    // channel states of the first connection.
    StallMeter stall;
    g_own.insert(stall.heartbeat());
    QElapsedTimer timer;
    stall.start();
    app.resetLongest();
    timer.start();
    int added = 0;
    bool addFailed = false;
    QTimer adder;
    adder.setInterval(0);
    QObject::connect(&adder, &QTimer::timeout, [&] {
        const int i = added++;
        if (i >= devices) {
            adder.stop();
            return;
        }
        const long id = bridge->addDevice(groups[i % kGroups], 0, QStringLiteral("192.0.2.100"), 20000 + i,
                                          QString(), QStringLiteral("admin"), QString(),
                                          QStringLiteral("Recorder %1").arg(i + 1), 0, 0, 0, 0);
        if (id <= 0) {
            std::fprintf(stderr, "add failed: %d\n", int(id));
            addFailed = true;
            adder.stop();
        }
    });
    adder.start();
    spinUntil([&] { return !adder.isActive(); }, 600000);
    if (addFailed)
        return 1;
    const qint64 addMs = timer.elapsed();
    QStandardItemModel *plain = manager->getModel(PlainTree);
    const bool connected = spinUntil(
        [&] {
            return CModelManager::onlineDeviceCount == devices && countChannels(plain) == devices * channels;
        },
        600000);
    PYXSim_Flush(60000);
    QCoreApplication::processEvents();
    const qint64 connectMs = timer.elapsed();
    stall.stop();
    const double connectStall = stall.longestMs();
    const double connectBusyMs = app.busyNs / 1e6;
    const double connectCpuMs = app.busyCpuNs / 1e6;
    const double connectLongestMs = app.longestNs / 1e6;
    const QString connectLongestWhat = app.longestWhat;
    const int plainChannels = countChannels(plain);
    const double filledMb = residentMb();

    // The trees as built at the next start, from the stored records.
    timer.restart();
    CModelManager::UnInstance();
    manager = CModelManager::Instance();
    bridge->loadLocalDevices();
    const qint64 reloadMs = timer.elapsed();
    const int checkChannels = countChannels(manager->getModel(CheckTree));

    // One status sweep, with every answer handled in the GUI thread.
    int names = 0, states = 0, oem = 0;
    QObject counter;
    QObject::connect(bridge, &CGlobalLogic::updateChannelNames, &counter, [&] { ++names; });
    QObject::connect(bridge, &CGlobalLogic::updateDecoderStatus, &counter, [&] { ++states; });
    QObject::connect(bridge, &CGlobalLogic::updateOemDeviceStatusInfo, &counter, [&] { ++oem; });
    // The reloaded manager has not seen the connections yet: replay them, as
    // the library reports them after a start, and let their requests be answered.
    for (int i = 1; i <= devices; ++i) {
        manager->onDeviceStatusChanged(i, 1);
        manager->onDeviceConnected(i);
    }
    spinUntil([&] { return names >= devices && states >= devices && oem >= devices; }, 600000);
    names = states = oem = 0;

    stall.start();
    app.resetLongest();
    timer.restart();
    manager->startStatusThread();
    const bool swept =
        spinUntil([&] { return names >= devices && states >= devices && oem >= devices; }, 600000);
    const qint64 sweepMs = timer.elapsed();
    stall.stop();
    const double sweepBusyMs = app.busyNs / 1e6;
    const double sweepCpuMs = app.busyCpuNs / 1e6;
    manager->stopStatusThread();

    std::printf("devices %d, channels per device %d, groups %d, recordings %s\n", devices, channels, kGroups,
                record ? "on" : "off");
    std::printf("add %d devices (nodes and rows), one per event-loop turn: %lld ms\n", devices,
                static_cast<long long>(addMs));
    std::printf(
        "add and connect until %d channel nodes in the plain tree: %lld ms%s, longest GUI stall %.1f ms\n",
        plainChannels, static_cast<long long>(connectMs), connected ? "" : " (INCOMPLETE)", connectStall);
    std::printf("  GUI-thread time from the first add to the last connect: %.0f ms (goal < 1000 ms), "
                "%.0f ms of it on the processor; longest stall %.1f ms (goal <= 16 ms); longest single "
                "delivery %.1f ms to %s\n",
                connectBusyMs, connectCpuMs, connectStall, connectLongestMs, qPrintable(connectLongestWhat));
    std::printf("  resident memory with every tree filled: %.0f MB (goal < 400 MB)\n", filledMb);
    std::printf("rebuild from the store (check tree with %d channel nodes): %lld ms\n", checkChannels,
                static_cast<long long>(reloadMs));
    std::printf("status sweep: %d names, %d channel states, %d status answers handled in %lld ms%s\n", names,
                states, oem, static_cast<long long>(sweepMs), swept ? "" : " (INCOMPLETE)");
    std::printf("longest GUI stall during the sweep: %.1f ms; longest single delivery %.1f ms to %s\n",
                stall.longestMs(), app.longestNs / 1e6, qPrintable(app.longestWhat));
    std::printf("  sweep GUI-thread time: %.0f ms (goal < 300 ms), %.0f ms of it on the processor; "
                "longest stall %.1f ms (goal <= 16 ms)\n",
                sweepBusyMs, sweepCpuMs, stall.longestMs());

    CModelManager::UnInstance();
    CGlobalLogic::UnInstance();
    return connected && swept ? 0 : 2;
}
