#include "devconfig/system/cdigitalchannelstatusconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelStatusConfig"));
    initConfig(ConfigChannelStatus, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigChannelStatus));
    CConfigShell::build(this);
}
