#include "devconfig/system/cdigitalchannelconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CDigitalChannelConfig::CDigitalChannelConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CDigitalChannelConfig"));
    initConfig(ConfigDigitalChannel, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigDigitalChannel));
    CConfigShell::build(this);
}

void CDigitalChannelConfig::setLoaded(bool) {}
