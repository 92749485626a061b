#include "devconfig/media/ccameraparamconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CCameraParamConfig::CCameraParamConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CCameraParamConfig"));
    initConfig(ConfigCameraParam, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigCameraParam));
    CConfigShell::build(this);
}
