#include "devconfig/media/csnapscheduleconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CSnapScheduleConfig::CSnapScheduleConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CSnapScheduleConfig"));
    initConfig(ConfigSnapSchedule, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigSnapSchedule));
    CConfigShell::build(this);
}
