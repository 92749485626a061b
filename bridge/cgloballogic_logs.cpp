// Client log entries that the bridge writes for operations the library reports.
#include "cgloballogic.h"

#include "csqllogmanager.h"
#include "recordhelpers.h"

#include "core/cinifile.h"
#include "core/cmainini.h"

#include <QDateTime>

#include <cstring>

namespace {

// Floor of the keeping span, and also the value used when the setting is missing or out of range:
// a stored 10, 0 or 50000 all become 30.
constexpr int kMinKeepDays = 30;
// Upper bound of a believable keeping span (36600 days); anything above it is treated like a
// missing setting rather than clamped.
constexpr int kMaxKeepDays = 100 * 366;

} // namespace

// Every write* method and handler ends here: the entry is stored through the SQL log manager
// first, then announced to listeners by clientLogEntry.
void CGlobalLogic::addClientLog(const PYX_LogInfo &entry)
{
    CSqlLogManager::Instance()->addLog(entry);
    emit clientLogEntry(entry);
}

// Returns an empty string and leaves the log manager untouched when getLoginedUser reports no user
// (result 0 or below); otherwise it passes the name and login type to the log manager before
// returning the name.
QString CGlobalLogic::handLogUser()
{
    PYX_UserInfo user;
    // Zeroed so that fields getLoginedUser does not fill read as empty; the name is then measured
    // with strnlen bounded by the array, so a name filling the whole array is not read past its
    // end.
    std::memset(&user, 0, sizeof(user));
    if (getLoginedUser(&user) <= 0)
        return QString();
    const QString name =
        QString::fromLocal8Bit(user.name, static_cast<int>(strnlen(user.name, sizeof(user.name))));
    CSqlLogManager::Instance()->setLoggedInUser(name, user.loginType);
    return name;
}

void CGlobalLogic::writePlaybackLog(long deviceId, int channel, int stopped, int source)
{
    // A device id below 1 writes no entry and keeps the last playback device and channel as they
    // were.
    if (deviceId < 1)
        return;
    m_lastPlaybackDevice = static_cast<int>(deviceId);
    m_lastPlaybackChannel = channel;
    // stopped 0 gives sub-type 9, 1 gives 10, and any other value gives 0.
    const int subType = stopped == 0 ? 9 : stopped == 1 ? 10 : 0;
    PYX_LogInfo e = operationLogEntry(subType, deviceId, channel, static_cast<int>(deviceId));
    QString text;
    // Sources other than 0, 1 and 2 leave the text empty, so the entry's info is written empty.
    switch (source) {
    case 0: text = tr("Local Playback"); break;
    case 1: text = tr("Device Playback"); break;
    case 2: text = tr("Unknow"); break;
    default: break;
    }
    copyRecordText(e.info, text.toLocal8Bit(), 64);
    addClientLog(e);
}

// The last two arguments are ignored: every PTZ action is logged as sub-type 16.
void CGlobalLogic::writePtzLog(long deviceId, int channel, int, int)
{
    addClientLog(operationLogEntry(16, deviceId, channel, static_cast<int>(deviceId)));
}

void CGlobalLogic::writeSoundLog(long deviceId, int channel, int on, int)
{
    // on 1 gives sub-type 12, 0 gives 13, and any other value gives 0.
    const int subType = on == 1 ? 12 : on == 0 ? 13 : 0;
    addClientLog(operationLogEntry(subType, deviceId, channel, static_cast<int>(deviceId)));
}

void CGlobalLogic::writeVideoColorLog(long deviceId, int channel, int)
{
    addClientLog(operationLogEntry(17, deviceId, channel, static_cast<int>(deviceId)));
}

void CGlobalLogic::writeLoginLog()
{
    // Must run before the settings are read, since the logged-in name chooses which user's
    // settings file is opened; with no user the name is empty.
    const QString name = handLogUser();
    addClientLog(operationLogEntry(1, -1, -1, -1));

    // Keeping days from the user's settings (at least 30; a number beyond any
    // sensible span reads as unset), then the purge on the log's own thread.
    const CIniFile settings(CMainIni::userConfigFilePath(name));
    const int days = settings.intValue(QStringLiteral("System/LogSavingdays"), 0);
    CSqlLogManager *log = CSqlLogManager::Instance();
    log->setLogSavingDays(days >= kMinKeepDays && days <= kMaxKeepDays ? days : kMinKeepDays);
    // The span is set before the purge is requested so that the purge uses this user's value.
    log->requestPurge();
}

// The record is read as raw bytes: the view name starts 4 bytes in and runs to its first NUL or 64
// bytes. A null record writes nothing.
void CGlobalLogic::writeViewLog(const void *viewRecord)
{
    if (!viewRecord)
        return;
    const char *name = static_cast<const char *>(viewRecord) + 4;
    const QString text = QStringLiteral("%1 : %2").arg(
        tr("View Name"), QString::fromLocal8Bit(name, static_cast<int>(strnlen(name, 64))));
    PYX_LogInfo e = operationLogEntry(19, -1, -1, -1);
    copyRecordText(e.info, text.toLocal8Bit(), 64);
    addClientLog(e);
}

// The caller supplies the sub-type directly; the last argument is ignored and the entry's fourth
// value is -1, unlike the playback and PTZ entries, which repeat the device id.
void CGlobalLogic::writeRecordLog(long deviceId, int channel, int subType, int)
{
    addClientLog(operationLogEntry(subType, deviceId, channel, -1));
}

// Returns 0 without logging when deviceId is not positive, otherwise the result of the device-info
// lookup; only a positive lookup produces an entry.
int CGlobalLogic::writeModifyIPLog(long deviceId)
{
    int result = 0;
    if (deviceId > 0) {
        PYX_DeviceInfo device;
        result = PYX_Client_GetDeviceInfo(deviceId, &device);
    }
    if (result <= 0)
        return result;
    // The entry names the user who changed the address.
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof(user));
    // Used when nobody is logged in or the logged-in name is empty.
    QByteArray name = QByteArrayLiteral("admin");
    if (getLoginedUser(&user) > 0 && user.name[0])
        name = QByteArray(user.name, static_cast<int>(strnlen(user.name, sizeof(user.name))));
    PYX_LogInfo e = operationLogEntry(26, -1, -1, -1);
    copyRecordText(e.user, name, 64);
    // The entry goes both to the library's local log and to the client log.
    PYX_Client_WriteLocalLogInfo(e);
    addClientLog(e);
    return result;
}
