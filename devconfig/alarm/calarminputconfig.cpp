#include "devconfig/alarm/calarminputconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CAlarmInputConfig::CAlarmInputConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CAlarmInputConfig"));
    initConfig(ConfigAlarmInput, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigAlarmInput));
    CConfigShell::build(this);
}
