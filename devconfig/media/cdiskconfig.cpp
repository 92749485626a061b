#include "devconfig/media/cdiskconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CDiskConfig::CDiskConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDiskConfig"));
    initConfig(ConfigDisk, reinterpret_cast<void **>(&m_record), CConfigIdTable::recordSize(ConfigDisk));
    CConfigShell::build(this);
}

void CDiskConfig::onUpdateSaveOpertionStorageInfoResult(long, int, int, int) {}
