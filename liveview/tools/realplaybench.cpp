// Benchmark of the live-preview page (run by hand, not a test): 64 channels of a recorder
// opened by double-clicks in the page's device tree into the 64-pane layout, each pane
// with the region outline its device reports and the rate text, the tree and the
// processor display running. Prints the processor share of the GUI thread and of the
// library's threads at 25 frames per second, and the frames painted against the frames
// made. Runs on the platform that QT_QPA_PLATFORM names (offscreen when unset).
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/corelog.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/cdisplaywidget.h"
#include "liveview/crealplaywidget.h"
#include "liveview/tools/panebench.h"
#include "pyxclient/tools/benchoutput.h"

#include <pyxclient/PYXSim.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStandardItem>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPanes = 64;
// How long a double-click may take to move the current pane on.
constexpr int kMoveLimitMs = 5000;

void doubleClick(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    const QPointF at = view->visualRect(index).center();
    QWidget *viewport = view->viewport();
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QCoreApplication::sendEvent(viewport, &release);
    QCoreApplication::sendEvent(viewport, &twice);
    QCoreApplication::sendEvent(viewport, &release);
}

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
    CModelManager::Instance();
    // The local administrator (empty password) sees the groups: the tree's group, then the
    // recorder added into it.
    if (logic->userLogin(QStringLiteral("admin"), QString(), 0, "") != 1) {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    logic->loadLocalDevices();
    const long nvr = addBenchRecorder();

    // Every channel reports a region: rows 2 to 5 of 8, columns 2 to 5 of 8.
    QByteArray region(2788, '\0');
    const int cells = 8;
    std::memcpy(region.data() + 20, &cells, 4);
    std::memcpy(region.data() + 24, &cells, 4);
    for (int row = 2; row < 6; ++row) {
        const quint32 mask = 0x3C;
        std::memcpy(region.data() + 36 + row * 4, &mask, 4);
    }
    PYXSim_ScriptReply("GetDeviceConfig", 500, 1, region.constData(), region.size(), kPanes);

    CRealPlayWidget page(nullptr, 0);
    page.resize(8 * 242 + 212, 8 * 157 + 60);
    page.show();
    page.setWindowMode(kPanes);
    runFor(200);
    // The channels join the tree once the recorder has logged in.
    QStandardItem *device = CModelManager::Instance()->findDeviceItem(PlainTree, nvr);
    for (int k = 0; k < 100 && device && device->rowCount() < kPanes; ++k)
        runFor(50);
    auto *tree = page.findChild<CDeviceTreeView *>();
    auto *grid = page.findChild<CDisplayWidget *>();
    if (!device || !tree || device->rowCount() < kPanes) {
        std::fprintf(stderr, "the recorder is not in the tree\n");
        return 1;
    }
    for (int i = 0; i < kPanes; ++i) {
        const int before = page.currentWnd();
        doubleClick(tree, device->child(i)->index());
        // The region reply moves the current pane on.
        PYXSim_Flush(5000);
        runUntil([&page, before] { return page.currentWnd() != before; }, kMoveLimitMs);
    }
    runFor(500);
    int open = 0, outlined = 0;
    for (int i = 0; i < kPanes; ++i) {
        open += grid->getPaneVideoInfo(i) > 0 ? 1 : 0;
        outlined += grid->hasRegion(i) ? 1 : 0;
    }
    if (open != kPanes) {
        std::fprintf(stderr, "%d of %d panes opened\n", open, kPanes);
        return 1;
    }

    measurePanes(kPanes, seconds,
                 QStringLiteral("live page with 64 panes of %1x%2 (%3 outlined)")
                     .arg(grid->width() / 8)
                     .arg(grid->height() / 8)
                     .arg(outlined));
    for (int i = 0; i < kPanes; ++i)
        logic->stopPreviewByWnd(i);
    PYXSim_Flush(5000);
    CModelManager::UnInstance();
    return 0;
}
