// Entry points: tours, view projects, window plans, the schedule store, record
// settings, paths, the update check and the local log.
#include "cpyxprojects.h"
#include "cpyxmedia.h"
#include "cpyxrecording.h"
#include "cpyxtours.h"
#include "cpyxwindows.h"
#include "pyxapi.h"

#include <QDir>

using namespace pyx;

namespace {

// Serves the library's exported calls for tour projects, view projects, per-window schedule plans,
// the schedule device and time store, record settings, the capture and download folders, the
// update check and the local log. Every exported call runs its body inside apiCall and reads or
// changes the shared state of lib() while holding lib().mutex(). Changes to projects, plans and
// schedule entries go into the in-memory maps first and are then written out with the matching
// save or delete call. The GetFirst and GetNext calls walk the tour and view maps in key order.
// Each thread keeps its own cursor, so a walk on one thread does not move the walk on another.
// This variable is that cursor for tours and holds the id last handed out.
thread_local int t_tourWalk = 0;
// Cursor for view projects, kept per thread in the same way as the tour cursor.
thread_local int t_viewWalk = 0;

// A tour is accepted only with a non-empty name, 1 to 64 windows and a stay time that is not
// negative. A stay time of 0 passes.
bool validTour(const PYX_ProjectInfo &p)
{
    const QByteArray name = fieldText(p.name);
    return !name.isEmpty() && p.windowCount >= 1 && p.windowCount <= 64 && p.stayTime >= 0;
}

// Compares the name with every stored tour except the one whose id is exceptId. Edits skip this
// check, so only appends reject a duplicate name. Append passes -1 as exceptId.
bool tourNameUsed(const QByteArray &name, int exceptId)
{
    for (const PYX_ProjectInfo &p : lib().projects().tours)
        if (p.id != exceptId && fieldText(p.name) == name)
            return true;
    return false;
}

// upperBound gives the first tour whose key is greater than after. GetFirst passes 0, so it starts
// at the lowest id above 0. GetNext passes the id returned last, so tours added or removed between
// calls are picked up by key. Returns 0 when there is no further tour, and leaves the cursor and
// *out unchanged.
int walkTour(PYX_ProjectInfo *out, int after)
{
    PyxGuard g(lib().mutex());
    const auto &tours = lib().projects().tours;
    auto it = tours.upperBound(after);
    if (it == tours.end())
        return 0;
    *out = *it;
    t_tourWalk = it.key();
    return 1;
}

// Works like walkTour, but over the view-project map and its own per-thread cursor.
int walkView(PYX_ViewProjectInfo *out, int after)
{
    PyxGuard g(lib().mutex());
    const auto &views = lib().projects().views;
    auto it = views.upperBound(after);
    if (it == views.end())
        return 0;
    *out = *it;
    t_viewWalk = it.key();
    return 1;
}

// The path is read up to 4096 bytes in the local 8-bit encoding. The folder tree is created before
// the lock is taken. An empty path, or one that mkpath cannot create, is refused and the stored
// setting stays as it was.
int setPath(const char *key, const char *path)
{
    if (!path)
        return PYXResult::InvalidParam;
    const QString p = QString::fromLocal8Bit(argText(path, 4096));
    if (p.isEmpty() || !QDir().mkpath(p))
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    lib().projects().setSetting(QLatin1String(key), p);
    return 1;
}

// Copies the stored folder for key into the caller's buffer. When no folder is stored, it copies
// lib().defaultFolder(fallback), which is passed as the default value. The buffer and size are
// checked before the lock is taken.
int getPath(const char *key, const char *fallback, char *buffer, int size)
{
    if (!buffer || size <= 0)
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    copyText(buffer, size_t(size),
             lib().projects().setting(QLatin1String(key), lib().defaultFolder(fallback)));
    return 1;
}

// Numeric parts of a version text, compared in order.
bool newer(const QByteArray &candidate, const QByteArray &current)
{
    // Splits the text into runs of digits and skips everything else. The '.' added to the end
    // flushes a trailing run. For example, "v1.10.2" gives [1,10,2].
    auto parts = [](const QByteArray &v) {
        QList<int> out;
        QByteArray digits;
        for (char c : v + '.') {
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if (!digits.isEmpty()) {
                out.append(digits.toInt());
                digits.clear();
            }
        }
        return out;
    };
    const QList<int> a = parts(candidate);
    const QList<int> b = parts(current);
    // A shorter list counts as having zeros at the end. "1.10.2" against "1.9" is decided at index
    // 1, where 10 > 9, so it is newer. "2.0" against "2" is equal at every index and returns
    // false.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace

// Gives the number of stored tours, read under the lock.
PYX_API int PYX_CALLTYPE PYX_Client_GetTourProjectsCount()
{
    return apiCall("GetTourProjectsCount", [] {
        PyxGuard g(lib().mutex());
        return int(lib().projects().tours.size());
    });
}

// Returns 0 for an unknown id, and *out is left untouched in that case.
PYX_API int PYX_CALLTYPE PYX_Client_GetTourProject(int id, PYX_ProjectInfo *out)
{
    return apiCall(
        "GetTourProject",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const auto &tours = lib().projects().tours;
            if (!tours.contains(id))
                return 0;
            *out = tours.value(id);
            return 1;
        },
        id, out);
}

// An unknown id returns 0 before the record is validated. A stored id therefore returns
// InvalidParam for a bad record, and an unknown id does not.
PYX_API int PYX_CALLTYPE PYX_Client_EditTourProject(int id, const PYX_ProjectInfo *record)
{
    return apiCall(
        "EditTourProject",
        [&] {
            if (!record)
                return PYXResult::InvalidParam;
            PYX_ProjectInfo p = *record;
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            if (!projects.tours.contains(id))
                return 0;
            // A rename to another project's name is stored: only appends keep names apart.
            if (!validTour(p))
                return PYXResult::InvalidParam;
            // The stored copy always takes the id that was passed, whatever id the record carries.
            p.id = id;
            projects.tours.insert(id, p);
            projects.saveTour(id);
            return 1;
        },
        id, record);
}

// A null out gives -1 here, not InvalidParam.
PYX_API int PYX_CALLTYPE PYX_Client_GetFirstTourProject(PYX_ProjectInfo *out)
{
    return apiCall(
        "GetFirstTourProject", [&] { return out ? walkTour(out, 0) : -1; }, out);
}

// Continues from this thread's cursor. Calling it without a GetFirst on the same thread starts
// from the cursor's initial value, 0.
PYX_API int PYX_CALLTYPE PYX_Client_GetNextTourProject(PYX_ProjectInfo *out)
{
    return apiCall(
        "GetNextTourProject", [&] { return out ? walkTour(out, t_tourWalk) : -1; }, out);
}

// Validation, the duplicate-name check and the id limit all run under one lock. Two appends cannot
// both pass the name check and then both be stored.
PYX_API int PYX_CALLTYPE PYX_Client_AppendTourProject(PYX_ProjectInfo *record)
{
    return apiCall(
        "AppendTourProject",
        [&] {
            if (!record)
                return PYXResult::InvalidParam;
            PYX_ProjectInfo p = *record;
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            if (!validTour(p) || tourNameUsed(fieldText(p.name), -1)
                || projects.nextTourId > CPyxProjects::kMaxId)
                return PYXResult::InvalidParam;
            // The id is taken only after every check passes, so a refused append does not use up
            // an id. It is written back to the caller's record and also returned.
            p.id = projects.nextTourId++;
            projects.tours.insert(p.id, p);
            projects.saveTour(p.id);
            record->id = p.id;
            return p.id;
        },
        record);
}

// An unknown id returns 0. While any tour is running, every removal is refused, not only removal
// of the running tour.
PYX_API int PYX_CALLTYPE PYX_Client_RemoveTourProject(int id)
{
    return apiCall(
        "RemoveTourProject",
        [&] {
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            if (!projects.tours.contains(id))
                return 0;
            if (lib().tours().running())
                return PYXResult::InvalidParam;
            projects.deleteTour(id);
            return 1;
        },
        id);
}

// Starting is left to the tour runner, and its result is returned unchanged.
PYX_API int PYX_CALLTYPE PYX_Client_StartTour(int firstWnd)
{
    return apiCall(
        "StartTour",
        [&] {
            PyxGuard g(lib().mutex());
            return lib().tours().start(firstWnd);
        },
        firstWnd);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopTour()
{
    return apiCall("StopTour", [] {
        PyxGuard g(lib().mutex());
        return lib().tours().stop();
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_IsTouring()
{
    return apiCall("IsTouring", [] {
        PyxGuard g(lib().mutex());
        return lib().tours().running() ? 1 : 0;
    });
}

// The name is read up to 256 bytes, and then anything longer than 63 bytes is refused. The panes
// must fit inside the live windows. For example, firstWnd 2 with 4 panes uses windows 2 to 5, and
// 2 + 4 must not exceed kLiveWindows.
PYX_API int PYX_CALLTYPE PYX_Client_CreateViewProject(const char *name, int firstWnd, int paneCount)
{
    return apiCall(
        "CreateViewProject",
        [&] {
            if (!name)
                return PYXResult::InvalidParam;
            const QByteArray n = argText(name, 256);
            if (n.isEmpty() || n.size() > 63 || paneCount < 1 || paneCount > 64 || firstWnd < 0
                || firstWnd + paneCount > CPyxWindows::kLiveWindows)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            // View names must be unique, which is checked here. Tour names are checked only on
            // append.
            for (const PYX_ViewProjectInfo &v : projects.views)
                if (fieldText(v.name) == n)
                    return PYXResult::NameInUse;
            PYX_ViewProjectInfo view;
            // Zeroing the record leaves every pane that is not live unbound, with zero ids.
            std::memset(&view, 0, sizeof(view));
            copyText(view.name, sizeof(view.name), n);
            view.windowCount = paneCount;
            bool any = false;
            // Only windows that show live video are bound, each to its own pane index, so gaps
            // stay where the windows were. If none of the windows is live, the call fails with
            // NoVideoInRange and no id is used.
            for (int i = 0; i < paneCount; ++i) {
                const CPyxWindows::Window &w = lib().windows().window(firstWnd + i);
                if (w.content != PyxContent::Live)
                    continue;
                any = true;
                view.panes[i].bound = 1;
                view.panes[i].deviceId = int32_t(w.deviceId);
                view.panes[i].channel = w.channel;
                view.panes[i].stream = w.stream;
            }
            if (!any)
                return PYXResult::NoVideoInRange;
            if (projects.nextViewId > CPyxProjects::kMaxId)
                return PYXResult::InvalidParam;
            view.id = projects.nextViewId++;
            projects.views.insert(view.id, view);
            projects.saveView(view.id);
            return int(view.id);
        },
        name, firstWnd, paneCount);
}

// Returns 0 for an unknown id and leaves *out untouched.
PYX_API int PYX_CALLTYPE PYX_Client_GetViewProject(int id, PYX_ViewProjectInfo *out)
{
    return apiCall(
        "GetViewProject",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const auto &views = lib().projects().views;
            if (!views.contains(id))
                return 0;
            *out = views.value(id);
            return 1;
        },
        id, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetFirstViewProject(PYX_ViewProjectInfo *out)
{
    return apiCall(
        "GetFirstViewProject", [&] { return out ? walkView(out, 0) : -1; }, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetNextViewProject(PYX_ViewProjectInfo *out)
{
    return apiCall(
        "GetNextViewProject", [&] { return out ? walkView(out, t_viewWalk) : -1; }, out);
}

// The record is copied before deleteView removes it. The copy's raw bytes go out as the payload of
// the ProjectRemoved event, which the simulation's table expects to be a full PYX_ViewProjectInfo.
PYX_API int PYX_CALLTYPE PYX_Client_RemoveViewProject(int id)
{
    return apiCall(
        "RemoveViewProject",
        [&] {
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            if (!projects.views.contains(id))
                return 0;
            const PYX_ViewProjectInfo removed = projects.views.value(id);
            projects.deleteView(id);
            lib().postData(PYXEvent::ProjectRemoved, 0, 0, 0,
                           QByteArray(reinterpret_cast<const char *>(&removed), sizeof(removed)));
            return 1;
        },
        id);
}

// Slots run from 1 to 36. A deviceId or channel of -1 clears the slot instead of storing it.
// Storing into a slot replaces whatever the slot held before.
PYX_API int PYX_CALLTYPE PYX_Client_AddKalendoDevice(PYX_KalendoDeviceInfo record)
{
    return apiCall(
        "AddKalendoDevice",
        [&] {
            if (record.slot < 1 || record.slot > 36)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            if (record.deviceId == -1 || record.channel == -1) {
                projects.deleteScheduleDevice(record.slot);
                return 1;
            }
            projects.scheduleDevices.insert(record.slot, record);
            projects.saveScheduleDevice(record.slot);
            return 1;
        },
        record);
}

// A capacity of 0 means up to 36 entries, the number of slots. Returns how many entries were
// written, and stops early when the buffer is full.
PYX_API int PYX_CALLTYPE PYX_Client_GetAllKalendoDevices(PYX_KalendoDeviceInfo *out, int capacity)
{
    return apiCall(
        "GetAllKalendoDevices",
        [&] {
            if (!out || capacity < 0)
                return PYXResult::InvalidParam;
            const int cap = capacity == 0 ? 36 : capacity;
            PyxGuard g(lib().mutex());
            int n = 0;
            for (const PYX_KalendoDeviceInfo &k : lib().projects().scheduleDevices) {
                if (n >= cap)
                    break;
                out[n++] = k;
            }
            return n;
        },
        out, capacity);
}

// A null record returns 0, not InvalidParam. Entries are keyed by the pair (deviceId, channel), so
// adding again for the same pair replaces the earlier entry.
PYX_API int PYX_CALLTYPE PYX_Client_AddKalendoTime(const PYX_KalendoTimeInfo *record)
{
    return apiCall(
        "AddKalendoTime",
        [&] {
            if (!record)
                return 0;
            const PYX_KalendoTimeInfo t = *record;
            PyxGuard g(lib().mutex());
            lib().projects().scheduleTimes.insert(qMakePair(t.deviceId, t.channel), t);
            lib().projects().saveScheduleTime(t.deviceId, t.channel);
            return 1;
        },
        record);
}

// The key is built from the narrowed id. The range check comes first in the condition, so an id
// outside the 32-bit range returns 0 before the key is looked up.
PYX_API int PYX_CALLTYPE PYX_Client_RemoveKalendoTime(long deviceId, int channel)
{
    return apiCall(
        "RemoveKalendoTime",
        [&] {
            PyxGuard g(lib().mutex());
            CPyxProjects &projects = lib().projects();
            const auto key = qMakePair(int(deviceId), channel);
            if (deviceId < INT32_MIN || deviceId > INT32_MAX || !projects.scheduleTimes.contains(key))
                return 0;
            projects.deleteScheduleTime(key.first, channel);
            return 1;
        },
        deviceId, channel);
}

// Uses the same range check and pair key as RemoveKalendoTime. Returns 0 when there is no entry,
// and *out is left untouched then.
PYX_API int PYX_CALLTYPE PYX_Client_GetKalendoTimeByIDandChannel(long deviceId, int channel,
                                                                 PYX_KalendoTimeInfo *out)
{
    return apiCall(
        "GetKalendoTimeByIDandChannel",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const auto key = qMakePair(int(deviceId), channel);
            const auto &times = lib().projects().scheduleTimes;
            if (deviceId < INT32_MIN || deviceId > INT32_MAX || !times.contains(key))
                return 0;
            *out = times.value(key);
            return 1;
        },
        deviceId, channel, out);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetRecordSettings(PYX_RecordSettingsInfo *out)
{
    return apiCall(
        "GetRecordSettings",
        [&] {
            if (!out)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const CPyxProjects::RecordSettings &s = lib().projects().recordSettings;
            out->reserveMB = s.reserveMB;
            out->packetMinutes = s.packetMinutes;
            out->overwrite = s.overwrite;
            // The caller's path list is cleared first, so it ends up holding only the stored
            // folders, each converted to the local 8-bit encoding.
            out->recordPaths.clear();
            for (const QString &p : s.paths)
                out->recordPaths.push_back(p.toLocal8Bit().toStdString());
            return 1;
        },
        out);
}

// Negative reserve or packet values are refused, and zero is allowed. The new settings are built
// before the lock is taken. They replace the whole stored set, including every path.
PYX_API int PYX_CALLTYPE PYX_Client_SetRecordSettings(const PYX_RecordSettingsInfo *settings)
{
    return apiCall(
        "SetRecordSettings",
        [&] {
            if (!settings || settings->reserveMB < 0 || settings->packetMinutes < 0)
                return PYXResult::InvalidParam;
            CPyxProjects::RecordSettings s;
            s.reserveMB = settings->reserveMB;
            s.packetMinutes = settings->packetMinutes;
            s.overwrite = settings->overwrite;
            for (const std::string &p : settings->recordPaths)
                s.paths.append(QString::fromLocal8Bit(p.c_str()));
            PyxGuard g(lib().mutex());
            lib().projects().recordSettings = s;
            lib().projects().saveRecordSettings();
            return 1;
        },
        settings);
}

// Window numbers run from 0 to 255. Returns 0 when no plan is stored for the window.
PYX_API int PYX_CALLTYPE PYX_Client_GetKalendo(int wndNo, PYX_KalendoInfo *out)
{
    return apiCall(
        "GetKalendo",
        [&] {
            if (!out || wndNo < 0 || wndNo > 255)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const auto &plans = lib().projects().plans;
            if (!plans.contains(wndNo))
                return 0;
            const PYX_KalendoInfo plan = plans.value(wndNo);
            // +0 stays as the caller set it.
            std::memcpy(reinterpret_cast<char *>(out) + 4, reinterpret_cast<const char *>(&plan) + 4,
                        sizeof(plan) - 4);
            return 1;
        },
        wndNo, out);
}

// The plan is stored under its own wndNo, which replaces any earlier plan for that window, and it
// is saved before recording is evaluated.
PYX_API int PYX_CALLTYPE PYX_Client_SetKalendo(const PYX_KalendoInfo *entry)
{
    return apiCall(
        "SetKalendo",
        [&] {
            if (!entry || entry->wndNo < 0 || entry->wndNo > 255)
                return PYXResult::InvalidParam;
            const PYX_KalendoInfo plan = *entry;
            PyxGuard g(lib().mutex());
            lib().projects().plans.insert(plan.wndNo, plan);
            lib().projects().savePlan(plan.wndNo);
            // The window starts or stops recording at once when the plan says so.
            lib().windows().window(plan.wndNo).recordSuppressed = false;
            lib().recording().evaluate(plan.wndNo);
            return 1;
        },
        entry);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetCapturePath(const char *path)
{
    return apiCall(
        "SetCapturePath", [&] { return setPath("capture_path", path); }, path);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetCapturePath(char *buffer, int size)
{
    return apiCall(
        "GetCapturePath", [&] { return getPath("capture_path", "capture", buffer, size); }, buffer, size);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetDownloadPath(const char *path)
{
    return apiCall(
        "SetDownloadPath", [&] { return setPath("download_path", path); }, path);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetDownloadPath(char *buffer, int size)
{
    return apiCall(
        "GetDownloadPath", [&] { return getPath("download_path", "download", buffer, size); }, buffer, size);
}

// Accepts levels 1 to 7 and stores the level as text under the "fluency" setting.
PYX_API int PYX_CALLTYPE PYX_Client_SetFluencylevel(int level)
{
    return apiCall(
        "SetFluencylevel",
        [&] {
            if (level < 1 || level > 7)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            lib().projects().setSetting(QStringLiteral("fluency"), QString::number(level));
            return 1;
        },
        level);
}

// query->version holds the caller's current version on the way in and the answer on the way out.
// For example, current "2.3" against an update "2.3.1" returns 1 and fills in the version, package
// and notes of the update.
PYX_API int PYX_CALLTYPE PYX_Client_CheckFarwick(PYX_UpdateCheckQuery *query)
{
    return apiCall(
        "CheckFarwick",
        [&] {
            if (!query)
                return PYXResult::InvalidParam;
            const QByteArray current = fieldText(query->version);
            PyxGuard g(lib().mutex());
            const FleetClient &c = lib().fleet().client();
            if (!c.hasUpdate || !newer(c.updateVersion, current)) {
                // When there is no newer update, the version field is written back from the parsed
                // current text, and 0 is returned.
                copyText(query->version, sizeof(query->version), current);
                return 0;
            }
            copyText(query->version, sizeof(query->version), c.updateVersion);
            copyText(query->package, sizeof(query->package), c.updatePackage);
            copyText(query->whatsNew, sizeof(query->whatsNew), c.updateWhatsNew);
            return 1;
        },
        query);
}

// The entry comes by value and is added to the local log under the lock.
PYX_API int PYX_CALLTYPE PYX_Client_WriteLocalLogInfo(PYX_LogInfo entry)
{
    return apiCall(
        "WriteLocalLogInfo",
        [&] {
            PyxGuard g(lib().mutex());
            lib().projects().addLocalLog(entry);
            return 1;
        },
        entry);
}
