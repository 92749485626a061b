#include "devconfig/maintenance/cothertoolfunctionconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COtherToolFunctionConfig"));
    initConfig(ConfigOtherTool, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigOtherTool));
    CConfigShell::build(this);
}

void COtherToolFunctionConfig::onUpdateExportDeviceConfig(long, int, int, char *, int) {}

void COtherToolFunctionConfig::onUpdateDeviceImportConfigResult(long, int, int, int) {}
