#include "devconfig/intelligent/cvideoanalyseconfig.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/cconfigshell.h"

CVideoAnalyseConfig::CVideoAnalyseConfig(QWidget *parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("DeviceCOnfigWidget_CVideoAnalyseConfig"));
    initConfig(ConfigVideoAnalyse, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigVideoAnalyse));
    CConfigShell::build(this);
}
