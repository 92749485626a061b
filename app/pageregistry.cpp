/*
 * Registers with the page factory one maker per function page id, plus the part makers that the
 * live view, e-map and playback pages build from. Only this function names the concrete widget
 * classes. Each maker creates a new widget on every call.
 */
#include "app/pageregistry.h"

#include "alarms/calarmconfigwidget.h"
#include "alarms/calarminfowidget.h"
#include "app/devconfigpages.h"
#include "devices/cbatchupgradewidget.h"
#include "devices/cdevicemanagerwidget.h"
#include "emap/cemapparts.h"
#include "emap/cemapwidget.h"
#include "liveview/cdevicetreeview.h"
#include "liveview/ccapturedialog.h"
#include "liveview/crealplaywidget.h"
#include "logs/cloginfowidget.h"
#include "logs/cusermanagewidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "schedule/cbackupwidget.h"
#include "schedule/csystemconfigwidget.h"
#include "app/cdevicetreeadapter.h"
#include "app/csplitstripadapter.h"
#include "app/cvideoareaadapter.h"
#include "mainwindow/cliveviewparts.h"
#include "tours/cdeccofingpanel.h"
#include "tours/ctourconfigwidget.h"
#include "schedule/ckalendowidget.h"
#include "schedule/crecordsettings.h"
#include "app/cplaybackgridadapter.h"
#include "app/cplaybacktreeadapter.h"
#include "playback/cplaybackports.h"
#include "playback/cplaybackwidget.h"

void registerFunctionPages()
{
    // registerPageMakers registers this same capture dialog type as the viewer maker too.
    CFuncWidgetManager::setCaptureViewerMaker([] { return new CCaptureDialog; });
    CFuncWidgetManager::setPageMaker(FunctionDeviceManager, [](int) { return new CDeviceManagerWidget; });
    CFuncWidgetManager::setPageMaker(FunctionBatchUpgrade, [](int) { return new CBatchUpgradeWidget; });
    CFuncWidgetManager::setPageMaker(FunctionLog, [](int) { return new CLogInfoWidget; });
    CFuncWidgetManager::setPageMaker(FunctionUserManager, [](int) { return new CUserManageWidget; });
    CFuncWidgetManager::setPageMaker(FunctionSystemConfig, [](int) { return new CSystemConfigWidget; });
    CFuncWidgetManager::setPageMaker(FunctionBackup, [](int) { return new CBackupWidget; });
    // The live view takes its video area, device tree and split strip from these three makers,
    // each an adapter over a live-view widget.
    CLiveViewParts::setMakers([](QWidget *parent) { return new CVideoAreaAdapter(parent); },
                              [](QWidget *parent, int mode) { return new CDeviceTreeAdapter(parent, mode); },
                              [](const QList<int> &counts, QWidget *parent, int mode) {
                                  return new CSplitStripAdapter(counts, parent, mode);
                              });
    CFuncWidgetManager::setPageMaker(FunctionTourConfig, [](int) { return new CTourConfigWidget; });
    // The e-map's tree maker returns the live view's own CDeviceTreeView, not an adapter.
    CEMapParts::setTreeMaker(
        [](QWidget *parent, int treeMode) { return new CDeviceTreeView(parent, treeMode); });
    CFuncWidgetManager::setPageMaker(FunctionMap, [](int) { return new CEMapWidget; });
    CFuncWidgetManager::setPageMaker(FunctionAlarmInfo, [](int) { return new CAlarmInfoWidget; });
    CFuncWidgetManager::setPageMaker(FunctionAlarmConfig, [](int) { return new CAlarmConfigWidget; });
    // This loop assumes the four monitor ids are consecutive. The page id passed in picks the
    // first pane: the third monitor page (FunctionMonitor1 + 2) starts at pane 2 * kPanesPerPage.
    for (int id = FunctionMonitor1; id <= FunctionMonitor4; ++id)
        CFuncWidgetManager::setPageMaker(id, [](int page) {
            return new CRealPlayWidget(nullptr, (page - FunctionMonitor1) * kPanesPerPage);
        });
    CFuncWidgetManager::setPageMaker(FunctionDecoder, [](int) { return new CDecCofingPanel; });
    CFuncWidgetManager::setPageMaker(FunctionRecordPlan, [](int) { return new CKalendoWidget; });
    CFuncWidgetManager::setPageMaker(FunctionRecordSettings, [](int) { return new CRecordSettings; });
    // The playback grid and tree come through adapters, in the same way as the live view's parts.
    CPlaybackPorts::setGridMaker([](QWidget *parent, int wndType, int firstWndNo, int count) {
        return new CPlaybackGridAdapter(parent, wndType, firstWndNo, count);
    });
    CPlaybackPorts::setTreeMaker(
        [](QWidget *parent, int mode) { return new CPlaybackTreeAdapter(parent, mode); });
    // The playback page numbers its windows from kPlaybackFirstWnd.
    CFuncWidgetManager::setPageMaker(FunctionPlayback,
                                     [](int) { return new CPlaybackWidget(nullptr, kPlaybackFirstWnd); });
    // This also sets FunctionDeviceConfig's maker and warns for each library page that is not
    // registered.
    registerDeviceConfigPages();
}
