// First opening of the device configuration screen and the binding of a 64-channel
// recorder: wall time and resident memory (run by hand; figures go to docs/performance.md).
#include "tests/benchmain.h"
#include "tests/devconfig/devconfigfixture.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

// Returns this process's resident set size in kilobytes, read from /proc/self/status, which exists
// only on Linux; elsewhere, or when the VmRSS line is missing, it returns 0, and the printed
// memory deltas then come out as 0.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For a line such as "VmRSS:   51234 kB", mid(6) drops the label, trimmed leaves "51234
        // kB", and the first space-separated field gives 51234.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The fleet loaded for this run holds a single recorder, with 64 digital and no analog channels,
// in the address range reserved for documentation.
const char kFleet[] = R"json({"devices": [
  {"name": "Big NVR", "kind": "NVR", "analog": 0, "digital": 64, "ipv4": "192.0.2.80", "mask": "255.255.255.0",
   "gateway": "192.0.2.1", "serial": "5A1D000000000080"}]})json";

} // namespace

class DevConfigBench : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        filterOffscreenNoise();
        initConfigScreen();
    }
    void cleanupTestCase() { cleanupLibrary(); }

    void openAndBind()
    {
        resetState();
        PYXSim_LoadFleet(kFleet);
        const long nvr = addByAddress(QStringLiteral("192.0.2.80"), QStringLiteral("Big NVR"));
        QVERIFY(nvr > 0);
        // The baseline is taken after the device is added, so the first memory delta counts only
        // the opening of the screen.
        const qint64 before = residentKb();
        QElapsedTimer timer;
        timer.start();
        auto *screen = qobject_cast<CDeviceConfigWidget *>(
            CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig));
        screen->resize(1200, 800);
        screen->show();
        QCoreApplication::processEvents();
        // openMs covers requesting the screen, showing it, and one pass over the pending events.
        const qint64 openMs = timer.elapsed();
        const qint64 afterOpen = residentKb();
        timer.restart();
        screen->selectDevice(nvr);
        settle(200);
        // bindMs includes the settle after selectDevice, during which replies arrive, which
        // matches the note in the second printed line that the ability reply is included.
        const qint64 bindMs = timer.elapsed();
        // The check comes after the timing, so the comparison itself is not counted in bindMs.
        QCOMPARE(screen->boundLoginId(), nvr);
        qInfo("first opening of page 13: %lld ms, +%lld KB resident", openMs, afterOpen - before);
        qInfo("binding a 64-channel recorder (ability reply included): %lld ms, +%lld KB resident", bindMs,
              residentKb() - afterOpen);
    }
};

ZUL_BENCH_MAIN(DevConfigBench)
#include "devconfigbench.moc"
