/*
 * Holds one constant row for each configuration id the screen exchanges. A row says whether a
 * reply of any length is passed on, gives the titles for read and save toasts and the read and
 * save routes, and says whether a read result of -1 counts as good. Lookups scan the rows in
 * order; an unknown id gives zero or an empty string. A compile-time check ties every row to a
 * record size from the library's table. The toast texts put the titles into whole translated
 * sentences in the CConfigPageBase context, and the global logic supplies the text for a failing
 * result code.
 */
#include "devconfig/framework/cconfigidtable.h"

#include "bridge/cgloballogic.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCoreApplication>

#include <iterator>

namespace {

using R = ConfigReadRoute;
using S = ConfigSaveRoute;
// These name the second field of each row, which replyLength reads. WholeRecord makes it return
// the record size, so a reply is measured against it; AnyLength makes it return 0.
constexpr bool WholeRecord = false; // a reply must be the whole record
// Six rows use AnyLength: ConfigDdnsStatus, ConfigTutk, ConfigRemoteSearch, ConfigChannelMode,
// ConfigSafeQuestion and ConfigSerialTrans.
constexpr bool AnyLength = true;    // a reply of any length is passed on

// Titles are translated in the context of the page base, which shows the toasts.

constexpr ConfigIdInfo kIds[] = {
    {ConfigAbility, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigVersion, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigTcpIp, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"), R::Page, S::Page, false},
    {ConfigDas, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"), R::Page, S::Page, false},
    {ConfigCloud, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"), R::Page, S::Page, false},
    {ConfigEmail, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Email"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Email"), R::Page, S::Page, false},
    {ConfigEmailTest, WholeRecord, nullptr, nullptr, R::Page, S::EmailTest, false},
    {ConfigFtp, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"), R::Page, S::Page, false},
    {ConfigDdns, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"), R::Page, S::Page, false},
    {ConfigDdnsStatus, AnyLength, nullptr, nullptr, R::DdnsStatus, S::Page, false},
    {ConfigDdnsApply, WholeRecord, nullptr, nullptr, R::Page, S::DdnsStatus, false},
    {ConfigPppoe, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"), R::Page, S::Page, false},
    {ConfigRtsp, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"), R::Page, S::Page, false},
    {ConfigIpFilter, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigNtp, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigArsp, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {Config3G, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigMobile, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigUpnp, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigWifi, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigWifiList, WholeRecord, nullptr, nullptr, R::WifiList, S::Page, false},
    {ConfigAlarmCenter, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPms, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPmsClear, WholeRecord, nullptr, nullptr, R::Page, S::PmsClear, false},
    {ConfigPhone, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPhoneMultiMsg, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigDomainServer, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigGodEye, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigKeyBoard, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigLocalSdkPlatform, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSpvmn, WholeRecord, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "SPVMN"), R::Page, S::Page,
     false},
    {ConfigVpn, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigIpv6, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigTutk, AnyLength, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigDisk, WholeRecord, nullptr, nullptr, R::Page, S::Storage, false},
    {ConfigRecord, WholeRecord, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config"), R::Page,
     S::Page, false},
    {ConfigSnap, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSystem, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "System"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "System"), R::Page, S::Page, false},
    {ConfigResumeDefault, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigEncode, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Encode"), R::Page, S::Page, false},
    {ConfigOutputMode, WholeRecord, nullptr, nullptr, R::Page, S::OverlayName, false},
    {ConfigEncodeSnapShot, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPtz, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"), R::Page, S::Page, false},
    {ConfigCameraParam, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"), R::Page, S::Page, false},
    {ConfigException, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"), R::Page, S::Page, false},
    {ConfigMotionDetect, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"), R::Page, S::Page, false},
    {ConfigBlindDetect, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"), R::Page, S::Page, false},
    {ConfigVideoLoss, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"), R::Page, S::Page, false},
    {ConfigAlarmInput, WholeRecord, nullptr, nullptr, R::Page, S::Page, true},
    {ConfigAlarmOutput, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigUserManager, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), nullptr, R::Page,
     S::Page, false},
    {ConfigAddUser, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigAddGroup, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyUser, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyGroup, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigModifyPassword, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigDeleteUser, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigDeleteGroup, WholeRecord, nullptr, nullptr, R::Page, S::UserResult, false},
    {ConfigUserRefresh, WholeRecord, nullptr, nullptr, R::UserInfo, S::Page, false},
    {ConfigDigitalChannel, WholeRecord, nullptr, nullptr, R::Page, S::DecoderStatus, false},
    {ConfigRemoteChannel, WholeRecord, nullptr, nullptr, R::RemoteChannel, S::Page, false},
    {ConfigRemoteSearch, AnyLength, nullptr, nullptr, R::RemoteSearch, S::Page, false},
    {ConfigRemoteAddress, WholeRecord, nullptr, nullptr, R::Page, S::RemoteAddress, false},
    {ConfigUart, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "UART"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "UART"), R::Page, S::Page, false},
    {ConfigOtherTool, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain"), R::Page, S::Page, false},
    {ConfigExportImport, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config"), R::Export, S::Import, false},
    {ConfigChannelStatus, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigChannelMode, AnyLength, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigPlateDetect, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigBlurDetect, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigFaceDetect, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSafeQuestion, AnyLength, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigVideoAnalyse, WholeRecord, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Intelligent Analyse"), R::Page, S::Page, false},
    {ConfigSerialTrans, AnyLength, nullptr, nullptr, R::Page, S::Page, false},
    {ConfigSnapSchedule, WholeRecord, nullptr, nullptr, R::Page, S::Page, false},
};

// Every id has a record size in the library's table.
constexpr bool sizesKnown()
{
    // Runs at compile time. A row whose id the library sizes at zero or less makes this false and
    // fails the assertion below, so a row cannot be added unless the library has a size for it.
    for (const ConfigIdInfo &e : kIds) {
        if (PYXConfig::sizeOf(e.id) <= 0)
            return false;
    }
    return true;
}
// The assertion needs PYXConfig::sizeOf to be usable in a constant expression. It checks that each
// row's id is known; it does not compare rows with one another.
static_assert(sizesKnown(), "a configuration id the library does not know");

// A null title gives an empty string, which the text builders take as meaning no area title. A
// title that is not null is looked up in the same context QT_TRANSLATE_NOOP marked it in, so the
// marked source and the lookup match.
QString translated(const char *title)
{
    return title ? QCoreApplication::translate("CConfigPageBase", title) : QString();
}

} // namespace

const ConfigIdInfo *CConfigIdTable::find(int id)
{
    // A linear scan in table order; if an id were listed twice, its first row would be the one
    // returned.
    for (const ConfigIdInfo &e : kIds) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

int CConfigIdTable::recordSize(int id)
{
    const ConfigIdInfo *e = find(id);
    // An id that is not in the table gives 0, even if the library has a size for it.
    return e ? PYXConfig::sizeOf(id) : 0;
}

int CConfigIdTable::replyLength(int id)
{
    const ConfigIdInfo *e = find(id);
    // Example: ConfigTcpIp is WholeRecord and returns the library's size, so a reply of any other
    // length does not match. ConfigTutk is AnyLength and returns 0, and an unknown id also returns
    // 0, so neither one has a length to check.
    return e && !e->anyLength ? PYXConfig::sizeOf(id) : 0;
}

QString CConfigIdTable::getTitle(int id)
{
    const ConfigIdInfo *e = find(id);
    // Uses the row's read title. Rows such as ConfigAbility have none and give an empty string, as
    // an unknown id does.
    return e ? translated(e->getTitle) : QString();
}

QString CConfigIdTable::saveTitle(int id)
{
    const ConfigIdInfo *e = find(id);
    // The save title can differ from the read title. ConfigOtherTool reads as Config but saves as
    // Auto Maintain, ConfigExportImport uses Export Config and Import Config, ConfigSpvmn and
    // ConfigRecord have only a save title, and ConfigUserManager has only a read title.
    return e ? translated(e->saveTitle) : QString();
}

// The toasts are whole sentences in the catalogue; the English source reads as the title,
// the action and the result in a row.
QString CConfigIdTable::readResultText(int id, const QString &text)
{
    // Example: ConfigEncode with the text timeout gives Encode Get Config timeout in English.
    // Without a title, the form with a leading space gives Get Config timeout. The two are
    // separate catalogue entries, so translators see each sentence whole.
    const QString title = getTitle(id);
    if (title.isEmpty()) {
        //: A read of device settings failed; %1 is the reason.
        return QCoreApplication::translate("CConfigPageBase", " Get Config %1").arg(text);
    }
    //: A read of device settings failed; %1 is the settings' area (such as Encode), %2 the reason.
    return QCoreApplication::translate("CConfigPageBase", "%1 Get Config %2").arg(title, text);
}

QString CConfigIdTable::saveResultText(int id, int result)
{
    // This is checked before the title: a refused ConfigRecord save always shows this fixed
    // message in place of the general one.
    if (id == ConfigRecord && result == PYXResult::ConfigRefused)
        return QCoreApplication::translate("CConfigPageBase", "this time  must be greater than 0 seconds");
    const QString title = saveTitle(id);
    // A success needs no reason text. ConfigEncode gives Encode Save Config Success, and an id
    // with no save title gives the form with a leading space.
    if (result == PYXResult::Success) {
        if (title.isEmpty()) {
            //: Device settings were saved.
            return QCoreApplication::translate("CConfigPageBase", " Save Config Success");
        }
        //: Device settings were saved; %1 is their area (such as Encode).
        return QCoreApplication::translate("CConfigPageBase", "%1 Save Config Success").arg(title);
    }
    // Any other result is turned into a reason by the global logic's error text, then put after
    // the title in the same way as a read.
    const QString reason = CGlobalLogic::errorText(result);
    if (title.isEmpty()) {
        //: Device settings were not saved; %1 is the reason.
        return QCoreApplication::translate("CConfigPageBase", " Save Config %1").arg(reason);
    }
    //: Device settings were not saved; %1 is their area (such as Encode), %2 the reason.
    return QCoreApplication::translate("CConfigPageBase", "%1 Save Config %2").arg(title, reason);
}

QString CConfigIdTable::lengthMismatchText(int id, int expected, int received)
{
    // The received length is the count, so %n picks the plural form for it; the expected length
    // fills %1, and the whole sentence becomes the reason of a read toast. Example: with 120
    // expected and 64 received, the English reads as the title, then Get Config the device sent 64
    // bytes where 120 were expected.
    return readResultText(id, QCoreApplication::translate("CConfigPageBase",
                                                          "the device sent %n bytes where %1 were expected",
                                                          nullptr, received)
                                  .arg(expected));
}

const ConfigIdInfo *CConfigIdTable::begin()
{
    // begin and end point to the first row and one past the last, bounding a walk over every row
    // in table order.
    return std::begin(kIds);
}

const ConfigIdInfo *CConfigIdTable::end()
{
    return std::end(kIds);
}

#undef T
