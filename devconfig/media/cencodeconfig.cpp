#include "devconfig/media/cencodeconfig.h"

#include "devconfig/framework/cconfigshell.h"

CEncodeConfig::CEncodeConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CEncodeConfig"));
    CConfigShell::build(this);
}
