#include "devconfig/intelligent/cintelligentalarmconfig.h"

#include "devconfig/framework/cconfigshell.h"

CIntelligentAlarmConfig::CIntelligentAlarmConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CIntelligentAlarmConfig"));
    CConfigShell::build(this);
}
