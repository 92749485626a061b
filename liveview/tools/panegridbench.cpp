// Benchmark of a live pane grid (run by hand, not a test): 64 panes of one grid showing
// live streams at 25 frames per second, each with a region outline and the rate text.
// Prints the processor share of the GUI thread and of the library's threads, and the
// frames painted against the frames made over all panes. Runs on the platform that
// QT_QPA_PLATFORM names (offscreen when unset; xcb under Xvfb).
#include "bridge/cgloballogic.h"
#include "core/corelog.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/tools/panebench.h"
#include "pyxclient/tools/benchoutput.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPanes = 64;

} // namespace

int main(int argc, char **argv)
{
    filterOffscreenNoise();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietDebugByDefault();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir temp;
    prepareBench(temp);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    const long nvr = addBenchRecorder();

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

    measurePanes(kPanes, seconds,
                 QStringLiteral("64 panes of %1x%2").arg(grid.width() / 8).arg(grid.height() / 8));
    for (int i = 0; i < kPanes; ++i)
        logic->stopPreviewByWnd(i);
    PYXSim_Flush(5000);
    return 0;
}
