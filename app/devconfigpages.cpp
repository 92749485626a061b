#include "app/devconfigpages.h"

#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/alarm/calarminputconfig.h"
#include "devconfig/alarm/calarmoutputconfig.h"
#include "devconfig/alarm/cexceptionhandling.h"
#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/intelligent/cvideoanalyseconfig.h"
#include "devconfig/maintenance/cothertoolfunctionconfig.h"
#include "devconfig/maintenance/cresumedefaultconfig.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/media/ccameraparamconfig.h"
#include "devconfig/media/cdiskconfig.h"
#include "devconfig/media/cencodeconfig.h"
#include "devconfig/media/coutputmodeconfig.h"
#include "devconfig/media/crecordconfig.h"
#include "devconfig/media/csnapconfig.h"
#include "devconfig/media/csnapscheduleconfig.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/system/cchannelmodeconfig.h"
#include "devconfig/system/cdigitalchannelconfig.h"
#include "devconfig/system/cdigitalchannelstatusconfig.h"
#include "devconfig/system/cptzconfig.h"
#include "devconfig/system/csystemconfig.h"
#include "devconfig/system/csystemversion.h"
#include "devconfig/system/cuartconfig.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"

namespace {

template <typename Page>
void page(const char *className)
{
    CDeviceConfigWidget::setPageMaker(QLatin1String(className),
                                      [](QWidget *parent) { return new Page(parent); });
}

} // namespace

void registerDeviceConfigPages()
{
    page<CSystemConfig>("CSystemConfig");
    page<CSystemVersion>("CSystemVersion");
    page<CPTZConfig>("CPTZConfig");
    page<cuartconfig>("cuartconfig");
    page<CChannelModeConfig>("CChannelModeConfig");
    page<CDigitalChannelConfig>("CDigitalChannelConfig");
    page<CDigitalChannelStatusConfig>("CDigitalChannelStatusConfig");
    page<CEncodeConfig>("CEncodeConfig");
    page<COutputModeConfig>("COutputModeConfig");
    page<CCameraParamConfig>("CCameraParamConfig");
    page<CDiskConfig>("CDiskConfig");
    page<CRecordConfig>("CRecordConfig");
    page<CSnapConfig>("CSnapConfig");
    page<CSnapScheduleConfig>("CSnapScheduleConfig");
    page<CNetworkConfig>("CNetworkConfig");
    page<CExceptionHandling>("CExceptionHandling");
    page<CVideoDetectConfig>("CVideoDetectConfig");
    page<CAlarmInputConfig>("CAlarmInputConfig");
    page<CAlarmOutputConfig>("CAlarmOutputConfig");
    page<CVideoAnalyseConfig>("CVideoAnalyseConfig");
    page<CIntelligentAlarmConfig>("CIntelligentAlarmConfig");
    page<CUserManagerConfig>("CUserManagerConfig");
    page<CResumeDefaultConfig>("CResumeDefaultConfig");
    page<COtherToolFunctionConfig>("COtherToolFunctionConfig");
    CFuncWidgetManager::setPageMaker(FunctionDeviceConfig, [](int) { return new CDeviceConfigWidget; });
}
