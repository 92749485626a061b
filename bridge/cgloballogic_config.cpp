// Configuration, maintenance, tours, view projects and the recording schedule store.
#include "cgloballogic.h"

#include "recordhelpers.h"

#include <cstring>

namespace {

// Function number that setDecoderLayout passes to the library when it writes the layout block.
constexpr int kDecoderLayoutFunction = 13;
// Log kind that createViewProject gives its operation log entry after a view is saved.
constexpr int kViewSavedLog = 18;
// Log kind that getViewProject gives its operation log entry after a view has been read back.
constexpr int kViewCalledLog = 20;
// Upper bound on the bytes read from a fixed name field, so a name with no terminator stops at 64
// bytes.
constexpr int kProjectNameBytes = 64;

// Split of the decoder's output for a pane count: the smallest layout that holds it.
int decoderSplit(int paneCount)
{
    // One threshold row: a pane count at or above from maps to split.
    struct Step
    {
        int from;
        int split;
    };
    // Rows run in falling order of from, so the first row that matches is the smallest layout that
    // fits. For example, 12 panes skips 37, 26 and 17 and matches {10, 16}, giving 16. Nine panes
    // gives 9. One pane, zero or a negative count matches no row and falls through to 1.
    static const Step kSteps[] = {{37, 64}, {26, 36}, {17, 25}, {10, 16}, {9, 9}, {5, 8}, {2, 4}};
    for (const Step &s : kSteps)
        if (paneCount >= s.from)
            return s.split;
    return 1;
}

QString projectName(const char *name)
{
    // strnlen stops at kProjectNameBytes, so a full field with no terminator is still read within
    // bounds. The bytes are decoded with the local 8-bit codec.
    return QString::fromLocal8Bit(name, static_cast<int>(strnlen(name, kProjectNameBytes)));
}

int64_t secondsOf(const QDateTime &time)
{
    // Truncates the seconds to 32-bit unsigned before widening them. A time before the epoch
    // wraps: -1 second becomes 4294967295.
    return static_cast<int64_t>(static_cast<quint32>(time.toSecsSinceEpoch()));
}

} // namespace

// Passes every argument through unchanged and returns the library's result as it is.
int CGlobalLogic::getDeviceConfig(long deviceId, int channel, int configId, void *record, int size, int extra)
{
    return PYX_Client_GetDeviceConfig(deviceId, channel, configId, record, size, extra);
}

int CGlobalLogic::getDeviceConfigV2(long deviceId, int channel, int configId, void *record, int size,
                                    int extra)
{
    return PYX_Client_GetDeviceConfig_V2(deviceId, channel, configId, record, size, extra);
}

int CGlobalLogic::setDeviceConfig(long deviceId, int channel, int configId, void *record, int size)
{
    // Signals deviceConnected for the device before every write. setDeviceConfigV2 does not emit
    // it.
    emit deviceConnected(deviceId);
    return PYX_Client_SetDeviceConfig(deviceId, channel, configId, record, size);
}

int CGlobalLogic::setDeviceConfigV2(long deviceId, int channel, int configId, void *record, int size)
{
    return PYX_Client_SetDeviceConfig_V2(deviceId, channel, configId, record, size);
}

int CGlobalLogic::getDeviceConfigByFunction(long deviceId, int channel, int function, void *buffer,
                                            int operation, int size, const char *text)
{
    return PYX_Client_GetDeviceConfigByFunction(deviceId, channel, function, buffer, operation, size, text);
}

int CGlobalLogic::setDeviceConfigByFunction(long deviceId, int channel, int function, void *buffer,
                                            int operation, int size, const char *text)
{
    return PYX_Client_SetDeviceConfigByFunction(deviceId, channel, function, buffer, operation, size, text);
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValue(long deviceId, int channel, const char *record,
                                                    int recordChannel, int stream, int *values)
{
    return PYX_Client_GetDeviceEncodeConfigBitRateValue(deviceId, channel, record, recordChannel, stream,
                                                        values);
}

int CGlobalLogic::getDeviceEncodeConfigBitRateValueByFrameChanged(long deviceId, int channel,
                                                                  const char *record, int recordChannel,
                                                                  const char *previous, int stream,
                                                                  int *values)
{
    return PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(
        deviceId, channel, record, recordChannel, previous, stream, values);
}

int CGlobalLogic::setAlarmSettings(long deviceId, const void *settings)
{
    return PYX_Client_SetAlarmSettings(deviceId, settings);
}

int CGlobalLogic::getAlarmArmConfig(long deviceId, int channel, void *out, int size)
{
    return PYX_Client_GetAlarmArmConfig(deviceId, channel, out, size);
}

int CGlobalLogic::setAlarmArmConfig(long deviceId, int channel, const void *in, int size)
{
    return PYX_Client_SetAlarmArmConfig(deviceId, channel, in, size);
}

int CGlobalLogic::setAlarmOut(long deviceId, int state)
{
    // The member block is cleared on every call, so only state carries a value. The reply comes
    // back as ConfigSaved with ManualAlarmOut, and the dispatcher turns it into devAlarmOutResult.
    std::memset(m_alarmOutBlock, 0, sizeof(*m_alarmOutBlock));
    m_alarmOutBlock->state = state;
    return PYX_Client_SetDeviceConfig(deviceId, -1, PYXConfig::ManualAlarmOut, m_alarmOutBlock,
                                      static_cast<int>(sizeof(*m_alarmOutBlock)));
}

int CGlobalLogic::setDecoderLayout(long deviceId, int paneCount, int *block, int single)
{
    // A null block is refused before anything is built or sent.
    if (!block)
        return PYXResult::InvalidParam;
    PYX_DecoderLayout layout;
    std::memset(&layout, 0, sizeof(layout));
    // A single window of zero or more shows that one window full-size with split 1. Otherwise
    // window 0 is used and the split comes from the pane count. For example, single -1 with
    // paneCount 6 gives window 0 and split 8.
    layout.windowIndex = single >= 0 ? single : 0;
    layout.split = single >= 0 ? 1 : decoderSplit(paneCount);
    // The layout is written into the caller's block, which must hold sizeof(layout) bytes. That
    // same block is what is sent, so the caller also sees the values used.
    std::memcpy(block, &layout, sizeof(layout));
    return PYX_Client_SetDeviceConfigByFunction(deviceId, 0, kDecoderLayoutFunction, block, 0,
                                                static_cast<int>(sizeof(layout)), "");
}

int CGlobalLogic::rebootDevice(long deviceId)
{
    return PYX_Client_RebootDevice(deviceId);
}

int CGlobalLogic::clearDevLog(const QString &deviceName)
{
    return PYX_Client_ClearDevLog(deviceName);
}

int CGlobalLogic::sycDeviceTime(long deviceId)
{
    return PYX_Client_SycDeviceTime(deviceId);
}

int CGlobalLogic::queryDeviceLogInfo(const QString &deviceName, int reserved, int logType,
                                     const QDateTime &from, const QDateTime &to, int page)
{
    // Both ends of the range pass through secondsOf, so they reach the library as 32-bit unsigned
    // second counts.
    return PYX_Client_QueryDeviceLogInfo(deviceName, reserved, logType, secondsOf(from), secondsOf(to), page);
}

int CGlobalLogic::startDeviceUpgrade(long deviceId, const char *data, int length, int type)
{
    return PYX_Client_StartDeviceUpgrade(deviceId, data, length, type);
}

int CGlobalLogic::startDeviceBatchUpgrade(const char *path, int pathLength, const int *deviceIds, int count)
{
    return PYX_Client_StartDeviceBatchUpgrade(path, pathLength, deviceIds, count);
}

bool CGlobalLogic::checkFarwick(PYX_UpdateCheckQuery *versionInfo)
{
    // A null query returns false without calling the library. Only a positive library result
    // counts as true.
    return versionInfo && PYX_Client_CheckFarwick(versionInfo) > 0;
}

int CGlobalLogic::getRecordSettings(PYX_RecordSettingsInfo *settings)
{
    // The null checks in these getters and setters return InvalidParam without calling the
    // library.
    if (!settings)
        return PYXResult::InvalidParam;
    return PYX_Client_GetRecordSettings(settings);
}

int CGlobalLogic::setRecordSettings(const PYX_RecordSettingsInfo *settings)
{
    if (!settings)
        return PYXResult::InvalidParam;
    return keptChange(PYX_Client_SetRecordSettings(settings));
}

int CGlobalLogic::getKalendo(int wndNo, PYX_KalendoInfo *out)
{
    if (!out)
        return PYXResult::InvalidParam;
    return PYX_Client_GetKalendo(wndNo, out);
}

int CGlobalLogic::setKalendo(const PYX_KalendoInfo *entry)
{
    if (!entry)
        return PYXResult::InvalidParam;
    return keptChange(PYX_Client_SetKalendo(entry));
}

int CGlobalLogic::getTourProjectsCount()
{
    return PYX_Client_GetTourProjectsCount();
}

int CGlobalLogic::getTourProject(int id, PYX_ProjectInfo *out)
{
    return PYX_Client_GetTourProject(id, out);
}

int CGlobalLogic::editTourProject(int id, PYX_ProjectInfo *record)
{
    return keptChange(PYX_Client_EditTourProject(id, record));
}

int CGlobalLogic::startTour(int firstWndNo)
{
    return PYX_Client_StartTour(firstWndNo);
}

int CGlobalLogic::stopTour()
{
    return PYX_Client_StopTour();
}

int CGlobalLogic::isTouring()
{
    return PYX_Client_IsTouring();
}

int CGlobalLogic::loadTourProjects()
{
    PYX_ProjectInfo project;
    std::memset(&project, 0, sizeof(project));
    // The same project struct is refilled by each first/next call, and each emission carries its
    // contents at that moment. The method returns 1 even when there are no projects.
    if (PYX_Client_GetFirstTourProject(&project) > 0) {
        emit projectAdded(project);
        while (PYX_Client_GetNextTourProject(&project) > 0)
            emit projectAdded(project);
    }
    return 1;
}

int CGlobalLogic::isTourNameUsed(const QString &name)
{
    PYX_ProjectInfo project;
    std::memset(&project, 0, sizeof(project));
    // Walks the projects while the library returns 1 or more. It compares the decoded name exactly
    // with QString equality and returns 1 on the first match.
    for (int r = PYX_Client_GetFirstTourProject(&project); r >= 1;
         r = PYX_Client_GetNextTourProject(&project))
        if (projectName(project.name) == name)
            return 1;
    return 0;
}

int CGlobalLogic::appendTourProject(PYX_ProjectInfo *project)
{
    const int result = PYX_Client_AppendTourProject(project);
    // projectAdded is emitted only when the library succeeds and a project record was given.
    if (result > 0 && project)
        emit projectAdded(*project);
    return keptChange(result);
}

int CGlobalLogic::removeTourProject(int id)
{
    const int result = PYX_Client_RemoveTourProject(id);
    // projectRemoved is emitted only after a successful removal.
    if (result > 0)
        emit projectRemoved(id);
    return keptChange(result);
}

int CGlobalLogic::loadViewProjects()
{
    // The view list is cleared first, so a reload does not add rows twice.
    emit clearViewProjects();
    PYX_ViewProjectInfo view;
    std::memset(&view, 0, sizeof(view));
    // Each view is reported with its id and its name decoded within the 64-byte bound.
    for (int r = PYX_Client_GetFirstViewProject(&view); r > 0; r = PYX_Client_GetNextViewProject(&view))
        emit viewProjectAdded(view.id, projectName(view.name));
    return 1;
}

int CGlobalLogic::createViewProject(const char *name, int firstWndNo, int paneCount)
{
    const int id = PYX_Client_CreateViewProject(name, firstWndNo, paneCount);
    // A zero or negative id is returned as it is, with no signal and no log entry.
    if (id <= 0)
        return id;
    // A null name is shown and logged as an empty string.
    const QString viewName = QString::fromLocal8Bit(name ? name : "");
    emit viewProjectAdded(id, viewName);
    // Records the save in the client log as "View Name : <name>", with -1 for the three remaining
    // arguments.
    PYX_LogInfo entry = operationLogEntry(kViewSavedLog, -1, -1, -1);
    copyRecordText(entry.info, QStringLiteral("%1 : %2").arg(tr("View Name"), viewName).toLocal8Bit());
    addClientLog(entry);
    return keptChange(id);
}

int CGlobalLogic::getViewProject(int id, PYX_ViewProjectInfo *record)
{
    const int result = PYX_Client_GetViewProject(id, record);
    // Only a successful read into a non-null record writes the view-called log entry. The result
    // is returned as it is either way.
    if (result > 0 && record) {
        PYX_LogInfo entry = operationLogEntry(kViewCalledLog, -1, -1, -1);
        copyRecordText(
            entry.info,
            QStringLiteral("%1 : %2").arg(tr("View Name"), projectName(record->name)).toLocal8Bit());
        addClientLog(entry);
    }
    return result;
}

int CGlobalLogic::removeViewProject(int id)
{
    return keptChange(PYX_Client_RemoveViewProject(id));
}

int CGlobalLogic::addKalendoDevice(PYX_KalendoDeviceInfo record)
{
    return keptChange(PYX_Client_AddKalendoDevice(record));
}

int CGlobalLogic::getAllKalendoDevices(void *out, int capacity)
{
    // The untyped buffer is handed over as an array of PYX_KalendoDeviceInfo, with capacity as the
    // library's limit.
    return PYX_Client_GetAllKalendoDevices(static_cast<PYX_KalendoDeviceInfo *>(out), capacity);
}

int CGlobalLogic::addKalendoTime(const void *record)
{
    return keptChange(PYX_Client_AddKalendoTime(static_cast<const PYX_KalendoTimeInfo *>(record)));
}

int CGlobalLogic::removeKalendoTime(long deviceId, int channel)
{
    return keptChange(PYX_Client_RemoveKalendoTime(deviceId, channel));
}

int CGlobalLogic::getKalendoTimeByIDandChannel(void *record, long deviceId, int channel)
{
    // The library takes the record last, so the arguments are reordered here.
    return PYX_Client_GetKalendoTimeByIDandChannel(deviceId, channel,
                                                   static_cast<PYX_KalendoTimeInfo *>(record));
}
