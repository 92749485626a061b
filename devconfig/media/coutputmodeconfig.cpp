#include "devconfig/media/coutputmodeconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

COutputModeConfig::COutputModeConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COutputModeConfig"));
    initConfig(ConfigOutputMode, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigOutputMode));
    CConfigShell::build(this);
    if (parent && parent->metaObject()->indexOfSignal("deviceChanged(long,int)") >= 0)
        connect(parent, SIGNAL(deviceChanged(long, int)), this, SLOT(onDeviceChanged(long, int)));
}

void COutputModeConfig::onUpdateCapturePic(const QString &) {}

void COutputModeConfig::onDeviceChanged(long, int) {}
