// Map page over a large map file (run by hand): map.xml with 500 cameras on 25 maps of
// 1600 x 1200 pictures. Prints the page load to the first shown map, a map switch, and
// the GUI thread's time per blink tick while all 500 cameras blink.
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/itemroles.h"
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/corelog.h"
#include "emap/cemapview.h"
#include "emap/cemapwidget.h"
#include "emap/cmapscene.h"
#include "pyxclient/tools/benchoutput.h"
#include "pyxclient/tools/benchtimes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>

namespace {
constexpr int kMaps = 25;
constexpr int kCamerasPerMap = 20;

// Writes 25 maps, each a 1600 x 1200 grey picture with vertical lines every 200 pixels, saved
// under the user's maps folder. Each map gets 20 cameras named "map+100_index". Example: camera 7
// of map 3 is "103_7" at x 80 + 2*300 = 680, y 100 + 1*250 = 350, so every camera lies inside its
// picture.
QString writeFleetOfMaps(const QString &userFolder)
{
    const QString pictures = userFolder + QStringLiteral("/maps");
    QDir().mkpath(pictures);
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo>\n    <Maps>\n");
    for (int m = 1; m <= kMaps; ++m) {
        QImage plan(1600, 1200, QImage::Format_RGB32);
        plan.fill(QColor(230, 228, 215));
        QPainter painter(&plan);
        painter.setPen(QPen(Qt::darkGray, 6));
        for (int x = 0; x < 1600; x += 200)
            painter.drawLine(x, 0, x, 1200);
        painter.end();
        const QString image = pictures + QStringLiteral("/Map %1.png").arg(m);
        plan.save(image);
        xml += QStringLiteral("        <Map id=\"%1\" pos=\"0:0\" name=\"Map %1\" image=\"%2\">\n")
                   .arg(m)
                   .arg(image);
        for (int c = 0; c < kCamerasPerMap; ++c)
            xml += QStringLiteral(
                       "            <Camera id=\"%1_%2\" type=\"1\" direction=\"0\" pos=\"%3:%4\" />\n")
                       .arg(100 + m)
                       .arg(c)
                       .arg(80 + (c % 5) * 300)
                       .arg(100 + (c / 5) * 250);
        xml += QStringLiteral("        </Map>\n");
    }
    // The next free map id follows the 25 written ones.
    xml += QStringLiteral("    </Maps>\n    <NextMap id=\"%1\" />\n</MapInfo>\n").arg(kMaps + 1);
    QFile file(userFolder + QStringLiteral("/map.xml"));
    file.open(QIODevice::WriteOnly);
    file.write(xml.toUtf8());
    return file.fileName();
}
} // namespace

int main(int argc, char **argv)
{
    filterOffscreenNoise();
    // Runs without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietDebugByDefault();
    // The program folder and the simulator's data lie in a temporary directory that is removed
    // when dir goes out of scope.
    QTemporaryDir dir;
    CAppPaths::setProgramFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("pyxsim"));
    qputenv("PYXSIM_DATA_DIR", dir.filePath(QStringLiteral("pyxsim")).toLocal8Bit());
    qputenv("PYXSIM_ADMIN_PASSWORD", "bench-pw");
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    // Logs in with the same password given to the simulator above.
    bridge->userLogin(QStringLiteral("admin"), QStringLiteral("bench-pw"), 0, "");
    CModelManager::Instance();
    writeFleetOfMaps(CMainIni::userFolder(QStringLiteral("admin")));

    QElapsedTimer timer;
    timer.start();
    auto *page = new CEMapWidget;
    page->resize(1280, 800);
    page->show();
    QStandardItemModel *list = CModelManager::Instance()->getModel(MapList);
    page->onViewItemLClicked(list->item(0)->index());
    // The synchronous repaint makes the drawing part of the measured time, not just the setup.
    page->mapView()->viewport()->repaint();
    const qint64 loadMs = timer.elapsed();

    timer.restart();
    page->onViewItemLClicked(list->item(kMaps - 1)->index());
    page->mapView()->viewport()->repaint();
    const qint64 switchMs = timer.elapsed();

    // Every camera's alarm begins (motion: state 0), map by map: a map with a running
    // alarm keeps the others back, so each map is shown before its cameras' alarms.
    timer.restart();
    int found = 0;
    for (int m = 1; m <= kMaps; ++m) {
        page->onViewItemLClicked(list->item(m - 1)->index());
        for (int c = 0; c < kCamerasPerMap; ++c)
            found += page->mapView()->on_emapAlarm(QStringLiteral("%1_%2").arg(100 + m).arg(c), 2, 1) == 0;
    }
    const qint64 alarmMs = timer.elapsed();
    // Runs once before taking the starting CPU time, so the first 500 ms are not counted.
    runFor(500);
    const int ticks = 10;
    const double cpuBefore = threadSeconds();
    runFor(ticks * 400);
    // Thread CPU seconds spent over the run, turned into milliseconds and divided by the 10 ticks.
    const double perTick = (threadSeconds() - cpuBefore) * 1000 / ticks;

    std::printf("page load to the first shown map: %lld ms\n", static_cast<long long>(loadMs));
    std::printf("map switch: %lld ms\n", static_cast<long long>(switchMs));
    std::printf("500 alarms handled: %lld ms (%d cameras reached)\n", static_cast<long long>(alarmMs), found);
    std::printf("GUI thread per blink tick, %d cameras blinking: %.2f ms\n", found, perTick);
    // The page goes before the singletons it uses are torn down.
    delete page;
    CModelManager::UnInstance();
    CGlobalLogic::UnInstance();
    return 0;
}
