#include "app/devconfigpages.h"

#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/media/cencodeconfig.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/system/csystemconfig.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"

#include <QMetaObject>

void registerDeviceConfigPages()
{
    // The pages register themselves as their libraries load. The linker drops a library
    // nothing refers to, so one page of each library is looked up here.
    const QMetaObject *const libraries[] = {
        &CSystemConfig::staticMetaObject,           &CEncodeConfig::staticMetaObject,
        &CNetworkConfig::staticMetaObject,          &CVideoDetectConfig::staticMetaObject,
        &CIntelligentAlarmConfig::staticMetaObject, &CUserManagerConfig::staticMetaObject,
    };
    for (const QMetaObject *page : libraries) {
        if (!CPageRegistry::page(QLatin1String(page->className())))
            qWarning("device configuration page %s is not registered", page->className());
    }
    CFuncWidgetManager::setPageMaker(FunctionDeviceConfig, [](int) { return new CDeviceConfigWidget; });
}
