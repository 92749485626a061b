#include "pagemakers.h"

#include "devices/cbatchupgradewidget.h"
#include "devices/cdevicemanagerwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"

void registerPageMakers()
{
    CFuncWidgetManager::setPageMaker(FunctionDeviceManager, [](int) { return new CDeviceManagerWidget; });
    CFuncWidgetManager::setPageMaker(FunctionBatchUpgrade, [](int) { return new CBatchUpgradeWidget; });
}
