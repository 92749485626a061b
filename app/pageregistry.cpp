#include "app/pageregistry.h"

#include "logs/cloginfowidget.h"
#include "logs/cusermanagewidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"

void registerFunctionPages()
{
    CFuncWidgetManager::setPageMaker(FunctionLog, [](int) { return new CLogInfoWidget; });
    CFuncWidgetManager::setPageMaker(FunctionUserManager, [](int) { return new CUserManageWidget; });
}
