#include "devconfig/framework/cconfigidtable.h"

#include "bridge/cgloballogic.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using R = ConfigReadRoute;
using S = ConfigSaveRoute;

// Titles are translated in the context of the page base, which shows the toasts.

constexpr ConfigIdInfo kIds[] = {
    {ConfigAbility, 200, 200, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigVersion, 1076, 1076, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigTcpIp, 3024, 3024, QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"), R::Page, S::Page, false},
    {ConfigDas, 264, 264, QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"), R::Page, S::Page, false},
    {ConfigCloud, 84, 84, QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"), R::Page, S::Page, false},
    {ConfigEmail, 716, 716, QT_TRANSLATE_NOOP("CConfigPageBase", "Email"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Email"), R::Page, S::Page, false},
    {ConfigEmailTest, 716, 716, nullptr, nullptr, R::Page, S::EmailTest, false},
    {ConfigFtp, 472, 472, QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"), R::Page, S::Page, false},
    {ConfigDdns, 2048, 2048, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"), R::Page, S::Page, false},
    {ConfigDdnsStatus, 44, 0, nullptr, nullptr, R::DdnsStatus, S::Page, false},
    {ConfigDdnsApply, 2048, 2048, nullptr, nullptr, R::Page, S::DdnsStatus, false},
    {ConfigPppoe, 212, 212, QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"), R::Page, S::Page, false},
    {ConfigRtsp, 3024, 3024, QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"), R::Page, S::Page, false},
    {ConfigIpFilter, 516, 516, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigNtp, 216, 216, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigArsp, 1720, 1720, nullptr, nullptr, R::Page, S::Page, false},
    {Config3G, 464, 464, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigMobile, 208, 208, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigUpnp, 16, 16, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigWifi, 452, 452, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigWifiList, 4484, 4484, nullptr, nullptr, R::WifiList, S::Page, false},
    {ConfigAlarmCenter, 1380, 1380, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPms, 232, 232, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPmsClear, 4, 4, nullptr, nullptr, R::Page, S::PmsClear, false},
    {ConfigPhone, 56, 56, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPhoneMultiMsg, 140, 140, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigDomainServer, 228, 228, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigGodEye, 140, 140, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigKeyBoard, 2104, 2104, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigLocalSdkPlatform, 144, 144, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSpvmn, 9064, 9064, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "SPVMN"), R::Page, S::Page,
     false},
    {ConfigVpn, 212, 212, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigIpv6, 168, 168, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigTutk, 392, 0, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigDisk, 5224, 5224, nullptr, nullptr, R::Page, S::Storage, false},
    {ConfigRecord, 1372, 1372, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config"), R::Page,
     S::Page, false},
    {ConfigSnap, 1356, 1356, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSystem, 8812, 8812, QT_TRANSLATE_NOOP("CConfigPageBase", "System"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "System"), R::Page, S::Page, false},
    {ConfigResumeDefault, 14, 14, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigEncode, 3917152, 3917152, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Encode"), R::Page, S::Page, false},
    {ConfigOutputMode, 1376640, 1376640, nullptr, nullptr, R::Page, S::OverlayName, false},
    {ConfigEncodeSnapShot, 3917152, 3917152, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPtz, 17172, 17172, QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"), R::Page, S::Page, false},
    {ConfigCameraParam, 23352, 23352, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"), R::Page, S::Page, false},
    {ConfigException, 12848, 12848, QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"), R::Page, S::Page, false},
    {ConfigMotionDetect, 2788, 2788, QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"), R::Page, S::Page, false},
    {ConfigBlindDetect, 2584, 2584, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"), R::Page, S::Page, false},
    {ConfigVideoLoss, 2580, 2580, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"), R::Page, S::Page, false},
    {ConfigAlarmInput, 166692, 166692, nullptr, nullptr, R::Page, S::Page, true},
    {ConfigAlarmOutput, 528, 528, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigUserManager, 721972, 721972, QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), nullptr,
     R::Page, S::Page, false},
    {ConfigAddUser, 6536, 6536, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigAddGroup, 6468, 6468, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyUser, 6568, 6568, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyGroup, 6500, 6500, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyPassword, 96, 96, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigDeleteUser, 6536, 6536, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigDeleteGroup, 6468, 6468, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigUserRefresh, 721972, 721972, nullptr, nullptr, R::UserInfo, S::Page, false},
    {ConfigDigitalChannel, 1239336, 1239336, nullptr, nullptr, R::Page, S::DecoderStatus, false},
    {ConfigRemoteChannel, 216, 216, nullptr, nullptr, R::RemoteChannel, S::Page, false},
    {ConfigRemoteSearch, 143364, 0, nullptr, nullptr, R::RemoteSearch, S::Page, false},
    {ConfigRemoteAddress, 220, 220, nullptr, nullptr, R::Page, S::RemoteAddress, false},
    {ConfigUart, 3308, 3308, QT_TRANSLATE_NOOP("CConfigPageBase", "UART"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "UART"), R::Page, S::Page, false},
    {ConfigOtherTool, 3084, 3084, QT_TRANSLATE_NOOP("CConfigPageBase", "Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain"), R::Page, S::Page, false},
    {ConfigExportImport, 65604, 65604, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config"), R::Export, S::Import, false},
    {ConfigChannelStatus, 13696, 13696, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigChannelMode, 2188, 0, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPlateDetect, 2736, 2736, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigBlurDetect, 2588, 2588, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigFaceDetect, 2596, 2596, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSafeQuestion, 4016, 0, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigVideoAnalyse, 14176, 14176, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"), R::Page, S::Page, false},
    {ConfigSerialTrans, 84, 0, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSnapSchedule, 591112, 591112, nullptr, nullptr, R::Page, S::Page, false},
};

// Every size agrees with the library's, and every checked reply is a whole record.
constexpr bool sizesAgree()
{
    for (const ConfigIdInfo &e : kIds) {
        if (e.size != PYXConfig::sizeOf(e.id) || (e.reply != 0 && e.reply != e.size))
            return false;
    }
    return true;
}
static_assert(sizesAgree(), "configuration sizes differ from the library's");

QString translated(const char *title)
{
    return title ? QCoreApplication::translate("CConfigPageBase", title) : QString();
}

} // namespace

const ConfigIdInfo *CConfigIdTable::find(int id)
{
    for (const ConfigIdInfo &e : kIds) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

int CConfigIdTable::recordSize(int id)
{
    const ConfigIdInfo *e = find(id);
    return e ? e->size : 0;
}

int CConfigIdTable::replyLength(int id)
{
    const ConfigIdInfo *e = find(id);
    return e ? e->reply : 0;
}

QString CConfigIdTable::getTitle(int id)
{
    const ConfigIdInfo *e = find(id);
    return e ? translated(e->getTitle) : QString();
}

QString CConfigIdTable::saveTitle(int id)
{
    const ConfigIdInfo *e = find(id);
    return e ? translated(e->saveTitle) : QString();
}

QString CConfigIdTable::readResultText(int id, const QString &text)
{
    return getTitle(id) + QLatin1Char(' ') + QCoreApplication::translate("CConfigPageBase", "Get Config")
           + QLatin1Char(' ') + text;
}

QString CConfigIdTable::saveResultText(int id, int result)
{
    if (id == ConfigRecord && result == PYXResult::ConfigRefused)
        return QCoreApplication::translate("CConfigPageBase", "this time  must be greater than 0 seconds");
    return saveTitle(id) + QLatin1Char(' ') + QCoreApplication::translate("CConfigPageBase", "Save Config")
           + QLatin1Char(' ') + CGlobalLogic::errorText(result);
}

QString CConfigIdTable::lengthMismatchText(int id, int expected, int received)
{
    return readResultText(
        id, QCoreApplication::translate("CConfigPageBase", "the device sent %1 bytes where %2 were expected")
                .arg(received)
                .arg(expected));
}

const ConfigIdInfo *CConfigIdTable::begin()
{
    return std::begin(kIds);
}

const ConfigIdInfo *CConfigIdTable::end()
{
    return std::end(kIds);
}

#undef T
