// Test hooks of the simulation.
#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxwindows.h"
#include "pyxapi.h"

#include <pyxclient/PYXEvents.h>
#include <pyxclient/PYXSim.h>

#include <cmath>
#include <cstring>

using namespace pyx;

namespace {

// Events whose D the receiver reads at a fixed size: a copied payload must hold it.
struct PayloadSize
{
    // Test hooks for the simulated library. They load a fleet, control the time scale and a manual
    // clock, switch devices on or off, raise alarms, inject dispatcher events and position events,
    // script the results, replies and delays of named functions, wait for outstanding work and
    // read the call journal. Each injected event is checked against two tables, kPayloadSizes and
    // kPointerArgs, before it is posted. Most hooks refuse to run until lib().isReady(). The
    // script, journal and window-statistics hooks skip that check. This field is the type and
    // sub-type pair that the table entry matches.
    PYX_Event event;
    // The smallest payload size in bytes that this event's receivers read.
    int bytes;
    bool anySub = false; // every sub-type of the event's type
};
// The alarm(0) entry has anySub set, so its 4-byte minimum applies to every sub-type of the alarm
// event type.
constexpr PayloadSize kPayloadSizes[] = {
    {PYXEvent::DeviceLogEntry, int(sizeof(PYX_LogInfo))},
    {PYXEvent::RecordFound, int(sizeof(PYX_RecordInfo))},
    {PYXEvent::PtzCommandDone, 4},
    {PYXEvent::SoundSwitched, 4},
    {PYXEvent::ProjectRemoved, int(sizeof(PYX_ViewProjectInfo))},
    {PYXEvent::ConfigSaved, 4},
    {PYXEvent::QualifiedRates, int(sizeof(PYX_BitRateAnswer))},
    {PYXEvent::EncodeBitRates, int(sizeof(PYX_BitRateAnswer))},
    {PYXEvent::ChannelNames, int(sizeof(PYX_ChannelNameBlock))},
    {PYXEvent::DecoderStatus, int(sizeof(PYX_DecoderStatusBlock))},
    {PYXEvent::UpgradeProgress, 4},
    {PYXEvent::alarm(0), 4, true},
};

// Events whose N4 or N5 is a pointer to a text: given only as a copied text (or 0).
struct PointerArgs
{
    // When this is set, a non-zero N4 must come with N4 text to copy.
    PYX_Event event;
    bool n4;
    bool n5;
};
constexpr PointerArgs kPointerArgs[] = {
    {PYXEvent::FileDownloadProgress, true, false},
    {PYXEvent::TimeDownloadProgress, true, false},
    {PYXEvent::PlateRecognised, true, true},
};

// Whether an injected event fits what the event table says its receivers read.
bool fitsEventTable(int type, int sub, const void *data, int dataSize, intptr_t n4, intptr_t n5,
                    const char *n4Text, const char *n5Text)
{
    // Sizes are checked only for a copied payload, that is, when dataSize is 0 or more and data is
    // not null. A raw pointer passed with dataSize -1 skips these checks. For example, a
    // RecordFound payload shorter than sizeof(PYX_RecordInfo) is refused.
    const PYX_Event event{type, sub};
    if (dataSize >= 0 && data) {
        for (const PayloadSize &p : kPayloadSizes)
            if ((p.event == event || (p.anySub && p.event.type == type)) && dataSize < p.bytes)
                return false;
        // A configuration reply's D holds the N4 bytes it reports.
        if (event == PYXEvent::ConfigRead && (n4 < 0 || n4 > dataSize))
            return false;
    }
    for (const PointerArgs &p : kPointerArgs) {
        if (p.event != event)
            continue;
        // A zero N4 or N5 is allowed without text. A non-zero one is refused unless its text is
        // given.
        if ((p.n4 && n4 != 0 && !n4Text) || (p.n5 && n5 != 0 && !n5Text))
            return false;
    }
    return true;
}

bool isAlarmKind(int kind)
{
    using namespace PYXEvent;
    // Eight alarm kinds are accepted. Any other value makes RaiseAlarm fail.
    for (int k : {VideoLoss, ExternalInput, MotionDetect, VideoAnalysis, BlindDetect, DiskFull, DiskError,
                  HumanDetect})
        if (k == kind)
            return true;
    return false;
}

// A dataSize of -1 passes data through as a raw pointer in e.d. Only the pointer is stored, so the
// memory must stay valid until the event is delivered. A dataSize of 0 or more copies the bytes
// into a payload. Texts are copied up to their terminating null. The event is posted without
// taking the mutex.
int injectEvent(int type, int sub, long n1, int n2, int n3, const void *data, int dataSize, intptr_t n4,
                intptr_t n5, const char *n4Text, const char *n5Text)
{
    if (!lib().isReady() || dataSize < -1 || (dataSize > 0 && !data))
        return PYXResult::InvalidParam;
    if (!fitsEventTable(type, sub, data, dataSize, n4, n5, n4Text, n5Text))
        return PYXResult::InvalidParam;
    CPyxDispatcher::Event e;
    e.type = type;
    e.sub = sub;
    e.n1 = n1;
    e.n2 = n2;
    e.n3 = n3;
    e.n4 = n4;
    e.n5 = n5;
    if (dataSize == -1)
        e.d = const_cast<void *>(data);
    else if (data)
        e.payload = CPyxDispatcher::makePayload(QByteArray(static_cast<const char *>(data), dataSize));
    if (n4Text)
        e.text4 = CPyxDispatcher::makePayload(QByteArray(n4Text));
    if (n5Text)
        e.text5 = CPyxDispatcher::makePayload(QByteArray(n5Text));
    lib().postEvent(std::move(e));
    return 1;
}

} // namespace

// The fleet text, a path or JSON, is read up to 16 MiB, and the result of loadFleet is returned.
PYX_API int PYXSim_LoadFleet(const char *pathOrJson)
{
    if (!pathOrJson || !lib().isReady())
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    return lib().loadFleet(argText(pathOrJson, 16 * 1024 * 1024));
}

PYX_API int PYXSim_ResetStore()
{
    if (!lib().isReady())
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    lib().resetStore();
    return 1;
}

// The scale must be finite and between 0 and 1000. Schedules are re-armed only when the scale
// really changes, so setting the same value again leaves the timers alone.
PYX_API int PYXSim_SetTimeScale(double scale)
{
    if (!lib().isReady() || !std::isfinite(scale) || scale < 0 || scale > 1000)
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const bool changed = lib().timeScale() != scale;
    lib().setTimeScale(scale);
    if (changed)
        lib().rearmSchedules();
    return 1;
}

PYX_API int PYXSim_SetManualClock(int on)
{
    if (!lib().isReady())
        return PYXResult::InvalidParam;
    lib().clock().setManual(on != 0);
    return 1;
}

// The clock can be advanced only while it is in manual mode, and only forwards.
PYX_API int PYXSim_AdvanceClock(int64_t milliseconds)
{
    if (!lib().isReady() || milliseconds < 0 || !lib().clock().isManual())
        return PYXResult::InvalidParam;
    lib().clock().advance(milliseconds);
    return 1;
}

// The time must fit in an unsigned 32-bit count of seconds.
PYX_API int PYXSim_SetNow(int64_t secondsSince1970)
{
    if (!lib().isReady() || secondsSince1970 < 0 || secondsSince1970 > 0xFFFFFFFFLL)
        return PYXResult::InvalidParam;
    lib().clock().setWallSeconds(secondsSince1970);
    return 1;
}

PYX_API int PYXSim_SetDeviceOnline(const char *fleetName, int online)
{
    if (!fleetName || !lib().isReady())
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const int index = lib().fleet().indexOf(QString::fromUtf8(argText(fleetName, 256)));
    if (index < 0)
        return PYXResult::InvalidParam;
    lib().devices().setEntryOnline(index, online != 0);
    return 1;
}

// The state must be 0 or 1. The channel must be below the channel count of the named fleet device.
PYX_API int PYXSim_RaiseAlarm(const char *fleetName, int channel, int kind, int state)
{
    if (!fleetName || !lib().isReady() || !isAlarmKind(kind) || (state != 0 && state != 1))
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const int index = lib().fleet().indexOf(QString::fromUtf8(argText(fleetName, 256)));
    if (index < 0 || channel < 0 || channel >= lib().fleet().entries()[index].channelCount())
        return PYXResult::InvalidParam;
    lib().devices().raiseAlarm(index, channel, kind, state);
    return 1;
}

PYX_API int PYXSim_InjectEvent(int type, int sub, long n1, int n2, int n3, const void *data, int dataSize,
                               intptr_t n4, intptr_t n5)
{
    return injectEvent(type, sub, n1, n2, n3, data, dataSize, n4, n5, nullptr, nullptr);
}

PYX_API int PYXSim_InjectEventText(int type, int sub, long n1, int n2, int n3, const void *data, int dataSize,
                                   intptr_t n4, intptr_t n5, const char *n4Text, const char *n5Text)
{
    return injectEvent(type, sub, n1, n2, n3, data, dataSize, n4, n5, n4Text, n5Text);
}

// The window's position callback and user value are copied under the lock, so the event carries
// them as they were at posting time. For an invalid handle, this code leaves those fields unset.
PYX_API int PYXSim_InjectPosition(long handle, long position, long time, int reserved)
{
    if (!lib().isReady())
        return PYXResult::InvalidParam;
    CPyxDispatcher::Event e;
    e.position = true;
    e.handle = handle;
    e.pos = position;
    e.time = time;
    e.reserved = reserved;
    {
        PyxGuard g(lib().mutex());
        if (CPyxWindows::validWindow(int(handle))) {
            const CPyxWindows::Window &w = lib().windows().window(int(handle));
            e.posCallback = w.posCallback;
            e.posUser = w.posUser;
        }
    }
    lib().postEvent(std::move(e));
    return 1;
}

PYX_API int PYXSim_ScriptResult(const char *function, int result, int times)
{
    if (!function || !*function || times < -1)
        return PYXResult::InvalidParam;
    lib().scripts().setResult(argText(function, 128), result, times);
    return 1;
}

// hasData tells a null data pointer apart from an empty one. The length is kept even when there is
// no data.
PYX_API int PYXSim_ScriptReply(const char *function, int selector, int result, const void *data, int length,
                               int times)
{
    if (!function || !*function || times < -1 || length < 0)
        return PYXResult::InvalidParam;
    CPyxScripts::Reply r;
    r.result = result;
    r.hasData = data != nullptr;
    if (data)
        r.data = QByteArray(static_cast<const char *>(data), length);
    r.length = length;
    lib().scripts().addReply(argText(function, 128), selector, r, times);
    return 1;
}

PYX_API int PYXSim_SetDelay(const char *function, int milliseconds)
{
    if (!function || !*function || milliseconds < -1)
        return PYXResult::InvalidParam;
    lib().scripts().setDelay(argText(function, 128), milliseconds);
    return 1;
}

PYX_API int PYXSim_ClearScripts()
{
    lib().scripts().clear();
    return 1;
}

// Repeats these steps until nothing new is queued or the deadline passes: wait for the I/O and
// media workers, settle the clock, wait until everything queued so far is delivered, then wait for
// the workers again. Returns 1 only when the queue counter stays the same through two more rounds
// of settling and idle checks.
PYX_API int PYXSim_Flush(int timeoutMs)
{
    if (!lib().isReady() || timeoutMs < 0)
        return PYXResult::InvalidParam;
    if (lib().dispatcher().isEventThread())
        return 0; // the callback itself cannot wait for the queue it runs in
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto workersIdle = [&] {
        return lib().io().waitIdle(deadline) && lib().mediaThread().waitIdle(deadline);
    };
    for (;;) {
        workersIdle();
        if (!lib().clock().settle(deadline))
            return 0;
        const uint64_t queued = lib().dispatcher().lastQueued();
        if (!lib().dispatcher().waitDelivered(queued, deadline))
            return 0;
        workersIdle();
        // Callbacks and workers may have caused new work; stop once nothing moved.
        if (lib().dispatcher().lastQueued() == queued && lib().clock().settle(deadline)
            && lib().dispatcher().lastQueued() == queued && workersIdle() && lib().clock().settle(deadline)
            && lib().dispatcher().lastQueued() == queued)
            return 1;
        // New work keeps appearing, so the loop goes round again until the shared deadline runs
        // out.
        if (std::chrono::steady_clock::now() > deadline)
            return 0;
    }
}

// Returns 0 when the library is not ready. Otherwise returns the dispatcher's wait result as an
// int.
PYX_API int PYXSim_WaitForEvent(int type, int sub, long n1, int timeoutMs)
{
    if (!lib().isReady())
        return 0;
    return int(lib().dispatcher().waitForEvent(type, sub, n1, timeoutMs));
}

PYX_API int PYXSim_JournalCount()
{
    return lib().journal().count();
}

// Always returns the full line length, even when the buffer is null or too small. Passing a null
// buffer first gives the size to allocate.
PYX_API int PYXSim_JournalGet(int index, char *buffer, int size)
{
    if (index < 0 || index >= lib().journal().count())
        return PYXResult::InvalidParam;
    const QByteArray line = lib().journal().line(index);
    if (buffer && size > 0)
        copyText(buffer, size_t(size), line);
    return int(line.size());
}

PYX_API int PYXSim_JournalFind(const char *function, int fromIndex)
{
    if (!function)
        return -1;
    return lib().journal().find(argText(function, 128), fromIndex);
}

// Copies at most size bytes, and returns the full record size or -1 for a missing index. If the
// result is larger than size, the copy was cut short.
PYX_API int PYXSim_JournalRecord(int index, void *buffer, int size)
{
    QByteArray record;
    if (!lib().journal().record(index, &record))
        return -1;
    if (buffer && size > 0)
        std::memcpy(buffer, record.constData(), size_t(qMin<qsizetype>(record.size(), size)));
    return int(record.size());
}

// Every failure returns -1, not InvalidParam, including an unknown fleet name and a failed store.
PYX_API int PYXSim_PutDeviceConfig(const char *fleetName, int channel, int configId, const void *data,
                                   int size)
{
    if (!fleetName || !data || size <= 0 || !lib().isReady())
        return -1;
    PyxGuard g(lib().mutex());
    const int index = lib().fleet().indexOf(QString::fromUtf8(argText(fleetName, 256)));
    if (index < 0)
        return -1;
    const QByteArray record(static_cast<const char *>(data), size);
    return lib().config().putAsSaved(lib().fleet().entries()[index], channel, configId, record) ? 1 : -1;
}

// The journal and the dispatcher's record of delivered events are reset together.
PYX_API int PYXSim_JournalClear()
{
    lib().journal().clear();
    lib().dispatcher().clearDelivered();
    return 1;
}

// The window number and output pointers are checked before the lock is taken. The three counters
// are read in one locked pass.
PYX_API int PYXSim_WindowStats(int wndNo, int *framesMade, int *framesPainted, int *callbackCalls)
{
    if (!CPyxWindows::validWindow(wndNo) || !framesMade || !framesPainted || !callbackCalls)
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const CPyxWindows::Window &w = lib().windows().window(wndNo);
    *framesMade = w.framesMade;
    *framesPainted = w.framesPainted;
    *callbackCalls = w.callbackCalls;
    return 1;
}

// A device matches either by its stored fleet index or by matchEntry on its info. An unknown name
// or no matching device gives 0. Only bad arguments give InvalidParam.
PYX_API int PYXSim_FleetDeviceId(const char *fleetName)
{
    if (!fleetName || !lib().isReady())
        return PYXResult::InvalidParam;
    PyxGuard g(lib().mutex());
    const int index = lib().fleet().indexOf(QString::fromUtf8(argText(fleetName, 256)));
    if (index < 0)
        return 0;
    for (const PyxDevice &d : lib().devices().devices)
        if (d.fleetIndex == index || lib().devices().matchEntry(d.info) == index)
            return d.info.deviceId;
    return 0;
}
