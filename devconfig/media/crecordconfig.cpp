#include "devconfig/media/crecordconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CRecordConfig::CRecordConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CRecordConfig"));
    initConfig(ConfigRecord, reinterpret_cast<void **>(&m_record), CConfigIdTable::recordSize(ConfigRecord));
    CConfigShell::build(this);
}
