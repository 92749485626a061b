#include "devconfig/maintenance/cresumedefaultconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CResumeDefaultConfig::CResumeDefaultConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CResumeDefaultConfig"));
    initConfig(ConfigResumeDefault, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigResumeDefault));
    CConfigShell::build(this);
}
