// The library's callbacks: every (type, sub-type) event becomes the bridge's signals.
#include "cgloballogic.h"
#include "cconnectionnodes.h"

#include "core/cmainini.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <cstring>
#include <iterator>

// One routing row: the event's type and sub-type, and the function that turns it into signals on
// the bridge.
struct CGlobalLogic::Route
{
    // dispatch takes the first row whose type matches and whose sub-type is equal or kAnySub.
    PYX_Event event; // sub-type kAnySub: every sub-type of the type
    void (*run)(CGlobalLogic *g, const Event &e);
};

namespace {

// Sub-type value that dispatch treats as matching every sub-type of a row's type.
constexpr int kAnySub = -1000;
// Queued position callbacks: handle in N1, position in N4, total in N5.
constexpr int kPositionType = -1;
// A slice of queued events ends after this time, so that a turn of the event
// loop stays within one frame (16 ms) even when the slice's last event is slow.
constexpr qint64 kSliceNs = 5 * 1000 * 1000;
// Highest pane index the PlateRecognised route searches.
constexpr int kLastPlayWnd = 447;

// The value D points at, for the events that carry an int; 0 without D.
int dInt(const void *d)
{
    if (!d)
        return 0;
    int32_t v;
    // memcpy reads the four bytes without needing d to be aligned for int32_t.
    std::memcpy(&v, d, sizeof(v));
    return v;
}

// A zero-terminated text at p, empty without p.
const char *text(const void *p)
{
    // A null pointer reads as an empty text.
    return p ? static_cast<const char *>(p) : "";
}

const char *text(intptr_t p)
{
    return text(reinterpret_cast<const void *>(p));
}

// Channel in the top 8 bits, device in the low 24 bits.
long paneInfo(long deviceId, int channel)
{
    // For example, device 5 on channel 2 gives 0x02000005, which is 33554437. A device id that
    // uses more than 24 bits overlaps the channel bits.
    return (static_cast<long>(channel) << 24) | deviceId;
}

using FunctionSignal = void (CGlobalLogic::*)(long, int, int, int);

struct FunctionRoute
{
    int function;
    FunctionSignal get; // reply to a read, or null
    FunctionSignal set; // reply to a write, or null
};

// Maps each function number to its read-reply and write-reply signals. A null entry means that
// direction emits nothing.
const FunctionRoute kFunctionRoutes[] = {
    {0, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl},
    {3, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig},
    {4, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode},
    {5, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode},
    {6, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig},
    {7, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig, nullptr},
    {8, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig},
    {10, &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig},
    {11, nullptr, &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig},
    {12, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig,
     &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig},
};

void emitFunctionReply(CGlobalLogic *g, long deviceId, int channel, int function, int result, bool write)
{
    // The first row with the function number decides. An unlisted function emits nothing, and a
    // write reply for function 7 stops at its null set entry.
    for (const FunctionRoute &r : kFunctionRoutes) {
        if (r.function != function)
            continue;
        const FunctionSignal signal = write ? r.set : r.get;
        if (signal)
            emit(g->*signal)(deviceId, channel, function, result);
        return;
    }
}

// The alarm kinds shown, each with its enable setting.
struct AlarmKind
{
    int kind;
    bool (*enabled)();
};

// Alarm sub-types that onAlarmEvent reports. Each is paired with the settings getter that must
// return true for it to be shown.
const AlarmKind kAlarmKinds[] = {
    {PYXEvent::VideoLoss, &CMainIni::getAlarmGlobalVideoLoss},
    {PYXEvent::ExternalInput, &CMainIni::getAlarmGlobalIOAlarm},
    {PYXEvent::MotionDetect, &CMainIni::getAlarmGlobalMotionDetect},
    {PYXEvent::VideoAnalysis, &CMainIni::getAlarmGlobalVAalarm},
    {PYXEvent::BlindDetect, &CMainIni::getAlarmGlobalBlindDetect},
    {PYXEvent::DiskFull, &CMainIni::getAlarmGlobalDiskFull},
    {PYXEvent::DiskError, &CMainIni::getAlarmGlobalDiskError},
    {PYXEvent::HumanDetect, &CMainIni::getAlarmGlobalHumanDetect},
};

void readDevice(CGlobalLogic *g, long deviceId)
{
    PYX_DeviceInfo device;
    // updateDeviceInfo is emitted only when the device can still be read.
    if (g->getDeviceInfo(deviceId, &device) > 0)
        emit g->updateDeviceInfo(device);
}

} // namespace

// One row per event the bridge handles; long because the event table is.
const CGlobalLogic::Route CGlobalLogic::s_routes[] = {
    // Devices.
    {PYXEvent::DeviceChanged, [](CGlobalLogic *g, const Event &e) { readDevice(g, e.n1); }},
    {PYXEvent::DeviceStatus,
     [](CGlobalLogic *g, const Event &e) {
         // A positive n3 is reported as 1. Zero and negative values are passed on unchanged.
         emit g->updateDeviceStatus(e.n1, e.n3 > 0 ? 1 : e.n3);
         readDevice(g, e.n1);
     }},
    {PYXEvent::DeviceOffline, [](CGlobalLogic *g, const Event &e) { emit g->updateDeviceStatus(e.n1, 0); }},
    {PYXEvent::TalkStarted,
     [](CGlobalLogic *g, const Event &e) {
         // A negative n2 means the talk did not open.
         if (e.n2 >= 0)
             g->onUpdateTalkStatus(e.n1, 1);
         else
             emit g->openTalkFail(e.n1);
     }},
    {PYXEvent::TalkStopped,
     [](CGlobalLogic *g, const Event &e) {
         if (e.n2 >= 0)
             g->onUpdateTalkStatus(e.n1, 0);
     }},
    {PYXEvent::RebootResult, [](CGlobalLogic *g, const Event &e) { emit g->notifyRebootResult(e.n1, e.n3); }},
    {PYXEvent::DeviceLogEntry,
     [](CGlobalLogic *g, const Event &e) {
         if (!e.d)
             return;
         PYX_LogInfo entry;
         std::memcpy(&entry, e.d, sizeof(entry));
         emit g->deviceLogInfoSearch(entry, e.n3);
     }},
    {PYXEvent::DeviceLogPages, [](CGlobalLogic *g, const Event &e) { emit g->emitLoginfoDeviceBtnState(e.n1, e.n2, e.n3); }},
    {PYXEvent::RecordFound,
     [](CGlobalLogic *g, const Event &e) {
         PYX_RecordInfo record;
         std::memset(&record, 0, sizeof(record));
         // The record is zeroed first, so an event without d carries an empty record.
         if (e.d)
             std::memcpy(&record, e.d, sizeof(record));
         emit g->recordSearched(e.n1, e.n2, record, e.n3, static_cast<int>(e.n4));
     }},
    {PYXEvent::LocalRecordStarted, [](CGlobalLogic *g, const Event &e) { g->writeRecordLog(e.n1, e.n2, 7, e.n3); }},
    {PYXEvent::LocalRecordStopped, [](CGlobalLogic *g, const Event &e) { g->writeRecordLog(e.n1, e.n2, 8, e.n3); }},
    {PYXEvent::AutoAddressResult, [](CGlobalLogic *g, const Event &e) { emit g->updateGetAutoGetAddressInfo(e.n1, e.n3); }},
    {PYXEvent::ModifyAddressResult,
     [](CGlobalLogic *g, const Event &e) {
         emit g->updateModifyDeviceIPResult(e.n1, e.n3);
         emit g->updateModifyDeviceIPResultOnTableView(e.n1, e.n3);
     }},
    {PYXEvent::ClearLogResult, [](CGlobalLogic *g, const Event &e) { emit g->notifyClearLogResult(e.n1, e.n3); }},

    // Live streams.
    {PYXEvent::StreamStarted, [](CGlobalLogic *g, const Event &e) { emit g->updateRealPlayStatus(e.n1, e.n2, e.n5 < 0 ? -1 : e.n3); }},
    {PYXEvent::StreamStopped, [](CGlobalLogic *g, const Event &e) { emit g->updateRealPlayStatus(e.n1, e.n2, 2); }},
    {PYXEvent::StreamLost,
     [](CGlobalLogic *g, const Event &e) {
         emit g->closeVideoByDeviceDisConnect(e.n1, e.n2, e.n3, static_cast<int>(e.n5));
     }},
    {PYXEvent::SubConnectionLost, [](CGlobalLogic *g, const Event &e) { emit g->deviceSubDisconnect(e.n1, e.n2); }},

    // Panes, playback, capture, recording, downloads, local log.
    {PYXEvent::VideoShown,
     [](CGlobalLogic *g, const Event &e) {
         emit g->showVideoRsp(e.n3, paneInfo(e.n1, e.n2));
         emit g->showFishEyeEnable(e.n3, e.n1, e.n2);
     }},
    {PYXEvent::VideoClosed,
     [](CGlobalLogic *g, const Event &e) {
         emit g->closeVideoRsp(e.n3);
         emit g->showFishEyeEnable(e.n3, e.n1, e.n2);
     }},
    {PYXEvent::Captured,
     [](CGlobalLogic *g, const Event &e) {
         // Automatic captures are reported on their own and fail silently.
         if (e.n3 >= 0 && g->takeAutoCapture(e.n3, static_cast<const char *>(e.d))) {
             if (e.d)
                 emit g->autoCapturePicture(e.n1, e.n2, e.n3, QString::fromLocal8Bit(text(e.d)));
             return;
         }
         if (!e.d) {
             emit g->showMessage(tr("Capture Failed!"));
             return;
         }
         const QString path = QString::fromLocal8Bit(text(e.d));
         // A pane of zero or more is an ordinary capture. Without a pane, n5 of 0 selects the
         // device-config capture, and any other n5 selects the plate-function capture.
         if (e.n3 >= 0)
             emit g->capturePicture(e.n1, e.n2, e.n3, path);
         else if (e.n5 == 0)
             emit g->capturePictureByDeviceConfig(e.n1, e.n2, e.n3, path);
         else
             emit g->capturePictureByPlateFunction(e.n1, e.n2, e.n3, path);
     }},
    {PYXEvent::RecordStarted, [](CGlobalLogic *g, const Event &e) { emit g->updateRecordStatus(e.n1, e.n2, e.n3, e.d != nullptr); }},
    {PYXEvent::RecordStopped, [](CGlobalLogic *g, const Event &e) { emit g->updateRecordStatus(e.n1, e.n2, e.n3, e.d == nullptr); }},
    {PYXEvent::ResolutionChanged, [](CGlobalLogic *g, const Event &e) { emit g->resolutionChanged(static_cast<int>(e.n1), e.n2, e.n3); }},
    {PYXEvent::PlaybackOpened, [](CGlobalLogic *g, const Event &e) { emit g->openPlaybackRsp(e.n3, paneInfo(e.n1, e.n2)); }},
    {PYXEvent::PlaybackClosed, [](CGlobalLogic *g, const Event &e) { emit g->closePlayBackRsp(e.n3); }},
    {PYXEvent::FileDownloadProgress,
     [](CGlobalLogic *g, const Event &e) {
         g->notifyDownloadFilesPos(e.n1, e.n2, e.n3, text(e.d), text(e.n4), static_cast<long>(e.n5));
     }},
    {PYXEvent::TimeDownloadProgress,
     [](CGlobalLogic *g, const Event &e) {
         g->notifyDownloadByTimePos(e.n1, e.n2, e.n3, text(e.n4), text(e.d), static_cast<long>(e.n5));
     }},
    {PYXEvent::FileDownloadState,
     [](CGlobalLogic *g, const Event &e) {
         emit g->updateDownloadFileState(e.n1, e.n2, QByteArray(text(e.d)), e.n3);
     }},
    {PYXEvent::TimeDownloadState,
     [](CGlobalLogic *g, const Event &e) {
         emit g->downloadByTimeState(e.n1, e.n2, QString::fromLocal8Bit(text(e.d)), e.n3);
     }},
    {PYXEvent::PlaybackLogStep, [](CGlobalLogic *g, const Event &e) { g->playbackLogStep(static_cast<int>(e.n5)); }},
    {PYXEvent::PlaybackStarted,
     [](CGlobalLogic *g, const Event &e) {
         // n3 of 0 is reported as not stopped and also as not paused. The pane info packs device
         // and channel as paneInfo does.
         emit g->playbackStoped(e.n3 != 0, paneInfo(e.n1, e.n2), e.n2, static_cast<int>(e.n4));
         emit g->emitChangedPausedStyle(e.n3 == 0);
         g->writePlaybackLog(e.n1, e.n2, e.n3, static_cast<int>(e.n5));
         g->playbackLogStep(static_cast<int>(e.n5));
     }},
    {PYXEvent::PlaybackSpeed,
     [](CGlobalLogic *g, const Event &e) {
         emit g->playbackFastedSpeed(e.n3);
         emit g->playbackSlowedSpeed(e.n3);
     }},
    {PYXEvent::TourPaneCount,
     [](CGlobalLogic *g, const Event &e) {
         // tourChangeWindowMode is emitted only while tourPage is set.
         if (g->tourPage)
             emit g->tourChangeWindowMode(e.n3);
     }},
    {PYXEvent::PtzCommandDone, [](CGlobalLogic *g, const Event &e) { g->writePtzLog(e.n1, e.n2, e.n3, dInt(e.d)); }},
    {PYXEvent::SoundSwitched, [](CGlobalLogic *g, const Event &e) { g->writeSoundLog(e.n1, e.n2, e.n3, dInt(e.d)); }},
    {PYXEvent::ColourChanged, [](CGlobalLogic *g, const Event &e) { g->writeVideoColorLog(e.n1, e.n2, e.n3); }},
    {PYXEvent::UserLoggedIn, [](CGlobalLogic *g, const Event &) { g->writeLoginLog(); }},
    {PYXEvent::ProjectRemoved, [](CGlobalLogic *g, const Event &e) { g->writeViewLog(e.d); }},
    {PYXEvent::VideoPicture,
     [](CGlobalLogic *g, const Event &e) {
         emit g->showVideoPicture(static_cast<int>(e.n1), static_cast<char *>(e.d),
                                  static_cast<unsigned long>(e.n5), e.n2, static_cast<int>(e.n4), e.n3);
     }},
    {PYXEvent::PlateRecognised,
     [](CGlobalLogic *g, const Event &e) {
         // Scans panes 0 to 447 for the first one showing this device and channel. When none
         // matches, pane 0 is used.
         int pane = 0;
         for (int w = 0; w <= kLastPlayWnd; ++w) {
             long deviceId = 0;
             int channel = 0;
             if (g->getWndChannelInfo(w, &deviceId, &channel) > 0 && deviceId == e.n1 && channel == e.n2) {
                 pane = w;
                 break;
             }
         }
         emit g->showPlatePicture(e.n1, e.n2, pane, QString::fromLocal8Bit(text(e.d)),
                                  reinterpret_cast<char *>(e.n4), QString::fromLocal8Bit(text(e.n5)));
     }},
    {PYXEvent::AviConverted, [](CGlobalLogic *g, const Event &) { emit g->emitConverSuccess(); }},
    {PYXEvent::VideoProportion, [](CGlobalLogic *g, const Event &e) { emit g->changeVideoProportion(e.n3, e.n2 != 0); }},

    // Configuration replies.
    {PYXEvent::ConfigRead,
     [](CGlobalLogic *g, const Event &e) {
         emit g->deviceConfigUpdated(e.n1, e.n2, e.n3, static_cast<const char *>(e.d), static_cast<int>(e.n4),
                                     static_cast<int>(e.n5));
     }},
    {PYXEvent::ConfigSaved,
     [](CGlobalLogic *g, const Event &e) {
         const int result = dInt(e.d);
         // An Overlay save emits outputModeConfigChanged and still goes on to deviceConfigSaved. A
         // ManualAlarmOut save emits only devAlarmOutResult.
         if (e.n3 == PYXConfig::Overlay)
             emit g->outputModeConfigChanged(e.n1, e.n2);
         if (e.n3 == PYXConfig::ManualAlarmOut)
             emit g->devAlarmOutResult(result);
         else
             emit g->deviceConfigSaved(e.n1, e.n2, e.n3, result);
     }},
    {PYXEvent::QualifiedRates,
     [](CGlobalLogic *g, const Event &e) {
         emit g->getQualifiedRate(e.n1, e.n2, static_cast<int>(e.n5), static_cast<char *>(e.d));
     }},
    {PYXEvent::EncodeBitRates,
     [](CGlobalLogic *g, const Event &e) {
         emit g->deviceConfigGetEncodeBitRateValue(e.n1, e.n2, e.n3, static_cast<char *>(e.d),
                                                   static_cast<int>(e.n5));
     }},
    {PYXEvent::ChannelNames, [](CGlobalLogic *g, const Event &e) { emit g->updateChannelNames(e.n1, static_cast<char *>(e.d), e.n3); }},
    {PYXEvent::DecoderStatus, [](CGlobalLogic *g, const Event &e) { emit g->updateDecoderStatus(e.n1, static_cast<char *>(e.d), e.n3); }},
    {PYXEvent::FishEye, [](CGlobalLogic *g, const Event &e) { emit g->updateFishEyeEnable(e.n1, e.n5 != 0, e.n2, e.n3); }},
    {PYXEvent::OemStatus, [](CGlobalLogic *g, const Event &e) { emit g->updateOemDeviceStatusInfo(e.n1); }},
    {PYXEvent::FunctionRead, [](CGlobalLogic *g, const Event &e) { emitFunctionReply(g, e.n1, e.n2, e.n3, static_cast<int>(e.n5), false); }},
    {PYXEvent::FunctionWritten, [](CGlobalLogic *g, const Event &e) { emitFunctionReply(g, e.n1, e.n2, e.n3, static_cast<int>(e.n5), true); }},
    {PYXEvent::UpgradeProgress,
     [](CGlobalLogic *g, const Event &e) {
         const long n5 = static_cast<long>(e.n5);
         const int code = static_cast<int>(e.n4);
         // n2 of 2 marks a batch upgrade. Every other value is reported as a single-device
         // upgrade.
         if (e.n2 == 2)
             emit g->updateDeviceBatchUpgradeProgress(e.n1, n5, e.n2, e.n3, dInt(e.d), code);
         else
             emit g->updateDeviceUpgradeProgress(e.n1, n5, e.n2, e.n3, dInt(e.d), code);
     }},

    // Library messages and alarms.
    {PYXEvent::OperatorMessage, [](CGlobalLogic *g, const Event &e) { emit g->showMessage(QString::fromLocal8Bit(text(e.d))); }},
    {{PYXEvent::AlarmType, kAnySub}, [](CGlobalLogic *g, const Event &e) { g->onAlarmEvent(e); }},
};

void CGlobalLogic::clientCallback(int type, int sub, long n1, int n2, int n3, void *d, intptr_t n4,
                                  intptr_t n5, void *user)
{
    // Only copies the event into the queue, keeping the d pointer as it is. A null user drops the
    // event. The route runs later in deliverQueued on the bridge's own thread.
    if (CGlobalLogic *g = static_cast<CGlobalLogic *>(user)) {
        // A device online: its channel nodes are made here, while the event waits.
        if (PYX_Event{type, sub} == PYXEvent::DeviceStatus && n3 > 0)
            CConnectionNodes::prepare(n1);
        g->enqueue(Event{type, sub, n1, n2, n3, d, n4, n5});
    }
}

void CGlobalLogic::enqueue(const Event &e)
{
    // m_queueMutex guards both m_queue and m_deliveryAsked.
    QMutexLocker lock(&m_queueMutex);
    m_queue.push_back(e);
    // At most one deliverQueued call is posted at a time. The flag stays set until that call
    // starts.
    if (m_deliveryAsked)
        return;
    m_deliveryAsked = true;
    QMetaObject::invokeMethod(this, &CGlobalLogic::deliverQueued, Qt::QueuedConnection);
}

void CGlobalLogic::deliverQueued()
{
    QElapsedTimer slice;
    slice.start();
    // Inside a running event loop a slice ends after kSliceNs; a caller that
    // pumps events by hand (no loop runs) gets all that is queued now, as one
    // pass of posted events would give it. Events queued meanwhile wait for
    // the next turn either way.
    const bool sliced = thread()->loopLevel() > 0;
    std::size_t left = 0;
    {
        QMutexLocker lock(&m_queueMutex);
        // The flag is cleared before delivery starts, so an event queued during dispatch posts a
        // new turn.
        m_deliveryAsked = false;
        // The count taken now limits this pass, so events added during it wait for a later turn.
        left = m_queue.size();
    }
    for (; left > 0; --left) {
        Event e{};
        {
            QMutexLocker lock(&m_queueMutex);
            if (m_queue.empty())
                return; // a nested event loop delivered them
            e = m_queue.front();
            m_queue.pop_front();
        }
        // A slot may run a nested event loop that delivers the next events meanwhile.
        if (e.type == kPositionType)
            dispatchPosition(e);
        else
            dispatch(e);
        // The time is checked after each dispatch, so every turn delivers at least one event.
        if (sliced && slice.nsecsElapsed() > kSliceNs)
            break;
    }
    // The rest at the next turn, after what else waits (timers, input, painting).
    QMutexLocker lock(&m_queueMutex);
    // A new turn is posted only when events remain and none is posted yet.
    if (!m_queue.empty() && !m_deliveryAsked) {
        m_deliveryAsked = true;
        QMetaObject::invokeMethod(this, &CGlobalLogic::deliverQueued, Qt::QueuedConnection);
    }
}

void CGlobalLogic::dispatch(const Event &e)
{
    for (const Route &r : s_routes) {
        // The first matching row runs and dispatch stops. An event with no matching row is
        // dropped.
        if (r.event.type == e.type && (r.event.sub == e.sub || r.event.sub == kAnySub)) {
            r.run(this, e);
            return;
        }
    }
}

void CGlobalLogic::onAlarmEvent(const Event &e)
{
    if (!e.d)
        return;
    // The sub-type picks the alarm kind. An unlisted kind, or one whose setting is off, is not
    // reported.
    const auto *kind = std::find_if(std::begin(kAlarmKinds), std::end(kAlarmKinds),
                                    [&](const AlarmKind &k) { return k.kind == e.sub; });
    if (kind == std::end(kAlarmKinds) || !kind->enabled())
        return;

    PYX_LogInfo entry;
    std::memset(&entry, 0, sizeof(entry));
    // n3 is read as unsigned 32-bit seconds and split into local date and time fields.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(e.n3));
    entry.logKind = 1;
    entry.subType = e.sub;
    entry.year = at.date().year();
    entry.month = at.date().month();
    entry.day = at.date().day();
    entry.hour = at.time().hour();
    entry.minute = at.time().minute();
    entry.second = at.time().second();
    entry.deviceId = static_cast<int32_t>(e.n1);
    entry.channel = e.n2;
    entry.reserved112 = -1;
    // The alarm's state is the int that d points at.
    entry.state = dInt(e.d);
    emit alarmInfo(entry);
}

void CGlobalLogic::playbackLogStep(int kind)
{
    int idle = 0;
    // States: 0 idle, 1 running, 2 ended by kind 0. Idle moves to 1 and any other state is kept,
    // then kind 0 forces 2. For example, state 0 with kind 3 gives 1, and any state with kind 0
    // gives 2.
    m_playbackLogState.compare_exchange_strong(idle, 1);
    if (kind == 0)
        m_playbackLogState = 2;
}

void CGlobalLogic::playPosCallback(long handle, long position, long total, int, void *user)
{
    // In the one queue with the message events: their order holds.
    if (CGlobalLogic *g = static_cast<CGlobalLogic *>(user))
        g->enqueue(Event{kPositionType, 0, handle, 0, 0, nullptr, position, total});
}

// Delivers the time position in queue order, using handle n1, position n4 and total n5.
void CGlobalLogic::dispatchPosition(const Event &e)
{
    const long position = static_cast<long>(e.n4);
    notifyPlaybackTimePos(e.n1, position, static_cast<long>(e.n5));
    // Only position -1 ends the playback log.
    if (position != -1)
        return;
    // exchange resets the state to 0, so a second -1 writes nothing. State 2 logs with 0 as its
    // last argument, and state 1 logs with 1.
    const int state = m_playbackLogState.exchange(0);
    if (state == 2 || state == 1)
        writePlaybackLog(m_lastPlaybackDevice, m_lastPlaybackChannel, 1, state == 2 ? 0 : 1);
}
