// Every device configuration page, made fresh: the table the hostile-record harness and
// the number-field test walk.
#ifndef CONFIGPAGELIST_H
#define CONFIGPAGELIST_H

#include "devconfig/alarm/calarminputconfig.h"
#include "devconfig/alarm/calarmoutputconfig.h"
#include "devconfig/alarm/cexceptionhandling.h"
#include "devconfig/alarm/cvdblinddetect.h"
#include "devconfig/alarm/cvdmotiondetect.h"
#include "devconfig/alarm/cvdvideoloss.h"
#include "devconfig/framework/cdeviceconfigpanel.h"
#include "devconfig/intelligent/cblurcheckalarmconfig.h"
#include "devconfig/intelligent/cfacedetectconfig.h"
#include "devconfig/intelligent/clprdetectconfig.h"
#include "devconfig/intelligent/cvideoanalyseconfig.h"
#include "devconfig/maintenance/cothertoolfunctionconfig.h"
#include "devconfig/maintenance/cresumedefaultconfig.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"
#include "devconfig/media/ccameraparamconfig.h"
#include "devconfig/media/cdiskconfig.h"
#include "devconfig/media/cencodemediaconfig.h"
#include "devconfig/media/cencodesnapshotconfig.h"
#include "devconfig/media/coutputmodeconfig.h"
#include "devconfig/media/crecordconfig.h"
#include "devconfig/media/csnapconfig.h"
#include "devconfig/media/csnapscheduleconfig.h"
#include "devconfig/network/cnet3gconfig.h"
#include "devconfig/network/cnetalarmcenterconfig.h"
#include "devconfig/network/cnetarspconfig.h"
#include "devconfig/network/cnetdasconfig.h"
#include "devconfig/network/cnetddnsconfig.h"
#include "devconfig/network/cnetdomainserversetconfig.h"
#include "devconfig/network/cnetemailconfig.h"
#include "devconfig/network/cnetftpconfig.h"
#include "devconfig/network/cnetgodeyeconfig.h"
#include "devconfig/network/cnetipfiliter.h"
#include "devconfig/network/cnetipv6config.h"
#include "devconfig/network/cnetkeyboardconfig.h"
#include "devconfig/network/cnetlocalsdkplatformconfig.h"
#include "devconfig/network/cnetmobileconfig.h"
#include "devconfig/network/cnetntpconfig.h"
#include "devconfig/network/cnetphoneconfig.h"
#include "devconfig/network/cnetphonemultimediamsgconfig.h"
#include "devconfig/network/cnetpmsconfig.h"
#include "devconfig/network/cnetppoeconfig.h"
#include "devconfig/network/cnetrtspconfig.h"
#include "devconfig/network/cnetrvcloudconfig.h"
#include "devconfig/network/cnetserialtransconfig.h"
#include "devconfig/network/cnetspvmnconfig.h"
#include "devconfig/network/cnettcpipconfig.h"
#include "devconfig/network/cnettutkconfig.h"
#include "devconfig/network/cnetupnpconfig.h"
#include "devconfig/network/cnetvpnconfig.h"
#include "devconfig/network/cnetwificonfig.h"
#include "devconfig/system/cchannelmodeconfig.h"
#include "devconfig/system/cdigitalchannelconfig.h"
#include "devconfig/system/cdigitalchannelstatusconfig.h"
#include "devconfig/system/cptzconfig.h"
#include "devconfig/system/csystemconfig.h"
#include "devconfig/system/csystemversion.h"
#include "devconfig/system/cuartconfig.h"

#include <QList>

#include <functional>

namespace configpages {

using Maker = std::function<CConfigPageBase *()>;

// Wraps a page class in a Maker, a callable that builds a new instance on every call, so each walk
// over the table gets fresh pages that carry no state from an earlier test. Page must be
// default-constructible, and its pointer must convert to CConfigPageBase *, or the lambda's result
// would not fit the Maker's return type and this would fail to compile.
template <typename Page>
Maker maker()
{
    // The lambda captures nothing, so every Maker of one class behaves the same. Each call returns
    // a new object that the caller owns and must delete or give a parent; otherwise every walk
    // over the table leaks one of each page.
    return [] { return new Page; };
}

// One maker per page class that reads a record.
inline const QList<Maker> &makers()
{
    // A function-local static is built once, on the first call, and C++11 and later make that
    // first construction safe across threads. Later calls return the same list of 58 makers,
    // ordered as the include groups above: alarm, framework panel, intelligent, maintenance,
    // media, network and system. A page class only takes part in the walks once its header is
    // included above and its maker is listed here; a class that is left out is never built by the
    // harness or the number-field test.
    static const QList<Maker> all = {
        maker<CAlarmInputConfig>(),
        maker<CAlarmOutputConfig>(),
        maker<CExceptionHandling>(),
        maker<CVDBlindDetect>(),
        maker<CVDMotionDetect>(),
        maker<CVDVideoLoss>(),
        maker<CDeviceConfigPanel>(),
        maker<CBlurCheckAlarmConfig>(),
        maker<CFaceDetectConfig>(),
        maker<CLPRDetectConfig>(),
        maker<CVideoAnalyseConfig>(),
        maker<COtherToolFunctionConfig>(),
        maker<CResumeDefaultConfig>(),
        maker<CUserManagerConfig>(),
        maker<CUserManagerSafeQuestion>(),
        maker<CCameraParamConfig>(),
        maker<CDiskConfig>(),
        maker<CEncodeMediaConfig>(),
        maker<CEncodeSnapShotConfig>(),
        maker<COutputModeConfig>(),
        maker<CRecordConfig>(),
        maker<CSnapConfig>(),
        maker<CSnapScheduleConfig>(),
        maker<CNet3GConfig>(),
        maker<CNetAlarmCenterConfig>(),
        maker<CNetARSPConfig>(),
        maker<CNetDASConfig>(),
        maker<CNetDDNSConfig>(),
        maker<CNetDomainServerSetConfig>(),
        maker<CNetEmailConfig>(),
        maker<CNetFTPConfig>(),
        maker<CNetGodEyeConfig>(),
        maker<CNetIPFiliter>(),
        maker<CNetIpv6Config>(),
        maker<CNetKeyBoardConfig>(),
        maker<CNetLocalSDKPlatformConfig>(),
        maker<CNetMobileConfig>(),
        maker<CNetNTPConfig>(),
        maker<CNetPhoneConfig>(),
        maker<CNetPhoneMultiMediaMsgConfig>(),
        maker<CNetPMSConfig>(),
        maker<CNetPPOEConfig>(),
        maker<CNetRTSPConfig>(),
        maker<CNetRVCloudConfig>(),
        maker<CNetSerialTransConfig>(),
        maker<CNetSPVMNConfig>(),
        maker<CNetTCPIPConfig>(),
        maker<CNetTutkConfig>(),
        maker<CNetUPNPConfig>(),
        maker<CNetVPNConfig>(),
        maker<CNetWifiConfig>(),
        maker<CChannelModeConfig>(),
        maker<CDigitalChannelConfig>(),
        maker<CDigitalChannelStatusConfig>(),
        maker<CPTZConfig>(),
        maker<CSystemConfig>(),
        maker<CSystemVersion>(),
        maker<cuartconfig>(),
    };
    // The list lives until the program exits, so callers can keep this const reference, but they
    // cannot add or remove makers.
    return all;
}

} // namespace configpages

#endif // CONFIGPAGELIST_H
