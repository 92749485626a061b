#include "devconfig/maintenance/cusermanagerconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CUserManagerConfig::CUserManagerConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    initConfig(ConfigUserManager, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigUserManager));
    CConfigShell::build(this);
}

void CUserManagerConfig::onUpdateUserManagerResult(long, int, int, int) {}

void CUserManagerConfig::onUpdateUserManagerInfo(long, int, int, char *, int) {}
