// The plate camera's list import at scale, and what the lighting page's polling and two
// scrolling LED previews cost the GUI thread.
//
// Usage: platebench [seconds]   (default 20: the length of the GUI-thread measurement)
#include "app/pageregistry.h"
#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/corelog.h"
#include "lighting/cballastconfigwidget.h"
#include "plate/clprledscreenlabel.h"
#include "plate/clprledshowconfigwidget.h"
#include "plate/lprrecords.h"
#include "pyxclient/tools/benchoutput.h"
#include "pyxclient/tools/benchtimes.h"
#include "widgets/fancymessagebox.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The most rows a camera takes in one list.
constexpr int kPlates = 10000;

// Adds a device, then polls up to 100 times, waiting 50 ms each time on deviceConnected, until
// getDeviceInfo reports connState 1. That is at most about 5 s. The id is returned whether or not
// the device connected.
long addDevice(const char *address, const char *name)
{
    const long id = CGlobalLogic::Instance()->addDevice(0, 0, QLatin1String(address), 34567, QString(),
                                                        QStringLiteral("admin"), QString(),
                                                        QLatin1String(name), 0, 0, 0, 0);
    // The spy is made after addDevice, but the loop also checks the state directly, so a
    // connection signalled before the spy existed still ends the wait at once.
    QSignalSpy connected(CGlobalLogic::Instance(), &CGlobalLogic::deviceConnected);
    PYX_DeviceInfo info;
    for (int i = 0;
         i < 100 && (CGlobalLogic::Instance()->getDeviceInfo(id, &info) <= 0 || info.connState != 1); ++i)
        connected.wait(50);
    return id;
}

// One list request, from the call to its reply.
double listRequest(long cam, int code, const QString &path, int *result)
{
    // The spy exists before the request, so a reply emitted before getDeviceConfigByFunction
    // returns is still counted.
    QSignalSpy reply(CGlobalLogic::Instance(),
                     &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig);
    QElapsedTimer timer;
    timer.start();
    // text must outlive the call because constData points into it.
    const QByteArray text = path.toLocal8Bit();
    CGlobalLogic::Instance()->getDeviceConfigByFunction(cam, 0, LPRFunction_BlackWhiteImportExport, nullptr,
                                                        code, 0, text.constData());
    // Waits up to 60 s. With no reply, result is 0 and the time comes out near 60,000 ms.
    // Otherwise result is the reply's fourth argument.
    reply.wait(60000);
    *result = reply.isEmpty() ? 0 : reply.at(0).at(3).toInt();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    filterOffscreenNoise();
    // Both variables are set before QApplication is built, because the platform plugin is chosen
    // when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("PYXSIM_DATA_DIR", dir.path().toLocal8Bit());
    QApplication app(argc, argv);
    quietDebugByDefault();
    // The measurement runs at least 2 s: an argument of 1 gives 2, and no argument gives 20.
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 20;
    CAppPaths::setProgramFolder(dir.path());
    FancyMessageBox::Instance();
    registerFunctionPages();
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    bridge->userLogin(QStringLiteral("admin"), QString(), 0, "");
    const long cam = addDevice("192.0.2.40", "Plate Cam");
    const long lights = addDevice("192.0.2.60", "Light Controller");

    // A list as long as a camera takes.
    const QString list = dir.filePath(QStringLiteral("big.csv"));
    {
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        QByteArray csv("Plate,BeginDate,EndDate\n");
        // After the header come 10,000 rows, SIM-0 to SIM-9999, all with the same date range.
        for (int i = 0; i < kPlates; ++i)
            csv += QByteArray("SIM-") + QByteArray::number(i) + ",2026-01-01,2026-12-31\n";
        file.write(csv);
    }
    int result = 0;
    // A white-list import of the file, then an export of the same list to out.csv. Each is timed
    // from request to reply.
    const double importMs =
        listRequest(cam, lprListCode(LPRList_White, LPRListOperation_Import), list, &result);
    std::printf("import of %d plates              %8.1f ms (result %d)\n", kPlates, importMs, result);
    const double exportMs = listRequest(cam, lprListCode(LPRList_White, LPRListOperation_Export),
                                        dir.filePath(QStringLiteral("out.csv")), &result);
    std::printf("export of %d plates              %8.1f ms (result %d)\n", kPlates, exportMs, result);

    // The lighting page polling its controller beside the LED tab's two scrolling previews.
    CBallastConfigWidget lighting;
    lighting.resize(1100, 760);
    lighting.show();
    lighting.onBindDeviceChannel(lights, -1);
    CLPRLedShowConfigWidget led;
    led.setDeviceChannel(cam, 0);
    LPRLedSetConfig record{};
    record.blocks[0][0][0] = LedShowItem{1, 0, 1, Time, {}};
    record.blocks[0][1][0] = LedShowItem{1, 0, 1, PlateCode, {}};
    record.blocks[0][1][1] = LedShowItem{1, 0, 2, Welcome, {}};
    // The LED layout is written and its reply awaited before the widget is shown, so the read that
    // the next spy waits for returns these three items.
    QSignalSpy stored(bridge, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig);
    bridge->setDeviceConfigByFunction(cam, 0, LPRFunction_LedSetConfig, &record, 0, 0, nullptr);
    stored.wait(5000);
    QSignalSpy read(bridge, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig);
    led.show();
    read.wait(5000);
    int scrolling = 0;
    // Counts the preview labels scrolling right after the read, before any measurement.
    for (const CLprLedScreenLabel *label : led.findChildren<CLprLedScreenLabel *>())
        scrolling += label->isScrolling() ? 1 : 0;

    // Each alone, then both.
    const auto measure = [seconds, bridge](const char *what) {
        QSignalSpy polls(bridge, &CGlobalLogic::deviceConfigUpdated);
        const double cpu0 = threadSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(seconds * 1000);
        const double cpu = (threadSeconds() - cpu0) * 1000;
        int sensorReplies = 0;
        for (const QList<QVariant> &args : polls)
            sensorReplies += args.at(2).toInt() == PYXConfig::LightingSensors ? 1 : 0;
        std::printf("GUI thread, %-36s %7.1f ms CPU in %lld ms (%.2f %%), %d sensor replies\n", what, cpu,
                    static_cast<long long>(wall.elapsed()), 100.0 * cpu / wall.elapsed(), sensorReplies);
    };
    std::printf("%d previews scrolling\n", scrolling);
    // Order: the lighting page alone, then the previews alone (lighting hidden, led shown), then
    // both shown together.
    led.hide();
    measure("polling lighting page:");
    lighting.hide();
    led.show();
    measure("two scrolling previews:");
    lighting.show();
    measure("both:");
    lighting.hide();
    led.hide();
    // The bridge is released before the widgets on the stack are destroyed.
    CGlobalLogic::UnInstance();
    return 0;
}
