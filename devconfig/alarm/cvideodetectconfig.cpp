#include "devconfig/alarm/cvideodetectconfig.h"

#include "devconfig/framework/cconfigshell.h"

CVideoDetectConfig::CVideoDetectConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVideoDetectConfig"));
    CConfigShell::build(this);
}
