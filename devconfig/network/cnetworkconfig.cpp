#include "devconfig/network/cnetworkconfig.h"

#include "devconfig/framework/cconfigshell.h"

CNetworkConfig::CNetworkConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetworkConfig"));
    CConfigShell::build(this);
}
