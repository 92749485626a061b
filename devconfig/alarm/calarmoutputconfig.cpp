#include "devconfig/alarm/calarmoutputconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CAlarmOutputConfig::CAlarmOutputConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmOutputConfig"));
    initConfig(ConfigAlarmOutput, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigAlarmOutput));
    CConfigShell::build(this);
}
