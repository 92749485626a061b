#ifndef CCONFIGIDTABLE_H
#define CCONFIGIDTABLE_H

#include "bridge/pyxmetatypes.h"

#include <QString>

// Where a read reply goes besides (or instead of) the pages.
enum class ConfigReadRoute
{
    Page,          // updateConfig to the pages
    DdnsStatus,    // updateDDNSStatus whatever the result, nothing else
    WifiList,      // getSeviceWifiDevices only
    UserInfo,      // updateUserManagerInfo only
    RemoteChannel, // updateDigRemoteChannelConfig only, any channel of the bound device
    RemoteSearch,  // updateDigRemoteChannelSearchDevice only, also channel -1, any length
    Export,        // updateDeviceExportConfig, then the pages
};

// Where a save result goes; every route not named stops after its own signal.
enum class ConfigSaveRoute
{
    Page,          // notifySaveConfigResult, or the restart question for -100
    PmsClear,      // updateNetPMSClearPhoneInfoNum
    EmailTest,     // updateNetEmailTestResult
    UserResult,    // updateUserManagerResult, then as Page
    DdnsStatus,    // updateDDNSStatus with no data
    RemoteAddress, // updateDigitalChannelModifyDeviceIP
    OverlayName,   // -40: the channel-name toast; otherwise as Page
    Storage,       // updateSaveOpertionStorageInfoResult
    Import,        // notifySaveConfigResult and updateDeviceImportConfigResult; -100 only the latter
    DecoderStatus, // as Page; a success also refreshes the device's decoder status
};

struct ConfigIdInfo
{
    int id;
    bool anyLength;        // a reply of any length is passed on; otherwise only the whole record
    const char *getTitle;  // area title of the read-failure toast, or null
    const char *saveTitle; // area title of the save-result toast, or null
    ConfigReadRoute read;
    ConfigSaveRoute save;
    bool minusOneIsGood; // a read result of -1 counts as a good reply
};

// The configuration ids the screen exchanges, with sizes, reply lengths, titles and routes.
class CConfigIdTable
{
public:
    // Null for an id not in the table: such ids go to the pages unchecked, with no title.
    static const ConfigIdInfo *find(int id);
    // The library's record size of the id: what a page registers and every request passes.
    static int recordSize(int id);
    // 0 when the reply of the id is passed on whatever its length.
    static int replyLength(int id);
    static QString getTitle(int id);
    static QString saveTitle(int id);
    // "<title> Get Config <text>" and "<title> Save Config <text>", in the toasts' context.
    static QString readResultText(int id, const QString &text);
    static QString saveResultText(int id, int result);
    // The toast of a reply whose length is not the record's.
    static QString lengthMismatchText(int id, int expected, int received);
    static const ConfigIdInfo *begin();
    static const ConfigIdInfo *end();
};

#endif // CCONFIGIDTABLE_H
