#include "devconfig/media/csnapconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CSnapConfig::CSnapConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CSnapConfig"));
    initConfig(ConfigSnap, reinterpret_cast<void **>(&m_record), CConfigIdTable::recordSize(ConfigSnap));
    CConfigShell::build(this);
}
