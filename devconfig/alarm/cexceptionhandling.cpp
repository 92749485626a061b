#include "devconfig/alarm/cexceptionhandling.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CExceptionHandling::CExceptionHandling(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CExceptionHandling"));
    initConfig(ConfigException, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigException));
    CConfigShell::build(this);
}
