// Entry points of panes, streams, PTZ, capture, local recording, record search,
// playback, downloads and conversion.
#include "cpyxdevices.h"
#include "cpyxdownloads.h"
#include "cpyxfleet.h"
#include "cpyxmedia.h"
#include "cpyxplayback.h"
#include "cpyxrecordhistory.h"
#include "cpyxrecording.h"
#include "cpyxremux.h"
#include "cpyxrenderer.h"
#include "cpyxwindows.h"
#include "pyxapi.h"

#include <pyxclient/PYXChannelPtz.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace pyx;

namespace {

// Returns null for an out-of-range window number. Callers hold the library lock while they use the
// returned pointer.
const CPyxWindows::Window *windowOf(int wndNo)
{
    return CPyxWindows::validWindow(wndNo) ? &lib().windows().window(wndNo) : nullptr;
}

// Any content other than Idle counts, whether live or playback.
bool showsSomething(const CPyxWindows::Window &w)
{
    return w.content != PyxContent::Idle;
}

} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_CreatePlayWindow(int wndNo, void *nativeWindow, int playback)
{
    return apiCall(
        "CreatePlayWindow",
        [&] {
            if (!CPyxWindows::validWindow(wndNo) || !nativeWindow)
                return PYXResult::InvalidParam;
            // Binding needs a QApplication and must be called from its thread. The native handle
            // must belong to a QWidget that already exists, because QWidget::find looks it up as a
            // WId.
            if (!qobject_cast<QApplication *>(QCoreApplication::instance())
                || QThread::currentThread() != QCoreApplication::instance()->thread())
                return PYXResult::InvalidParam;
            QWidget *widget = QWidget::find(WId(reinterpret_cast<uintptr_t>(nativeWindow)));
            if (!widget)
                return PYXResult::InvalidParam;
            // playback == 1 binds the window for playback. Any other value binds it for live view.
            CPyxRenderer::instance()->bind(wndNo, widget, nativeWindow, playback == 1);
            return 1;
        },
        wndNo, nativeWindow, playback);
}

PYX_API int PYX_CALLTYPE PYX_Client_RegisterAllCallback(int reserved, int pageIndex,
                                                        PYX_DrawCallback callback, void *user)
{
    return apiCall(
        "RegisterAllCallback",
        [&] {
            // Callback and user pointer are stored per page. A null callback is stored as given.
            if (pageIndex < 0 || pageIndex >= CPyxWindows::kPages)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            CPyxWindows::Page &p = lib().windows().page(pageIndex);
            p.callback = callback;
            p.user = user;
            return 1;
        },
        reserved, pageIndex, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetPlayRenderStatus(int firstWnd, int endWnd, int on)
{
    return apiCall(
        "SetPlayRenderStatus",
        [&] {
            // endWnd -1 means only firstWnd, and the range is half-open. For example firstWnd 3
            // with endWnd -1 gives end 4, so only window 3 changes; firstWnd 3 with endWnd 6
            // changes windows 3, 4 and 5.
            const int end = endWnd == -1 ? firstWnd + 1 : endWnd;
            if (!CPyxWindows::validWindow(firstWnd) || end <= firstWnd || end > CPyxWindows::kWindows)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            for (int w = firstWnd; w < end; ++w) {
                CPyxWindows::Window &win = lib().windows().window(w);
                // Windows already in the requested state are skipped, so only real changes ask for
                // an update.
                if (win.renderOn == (on != 0))
                    continue;
                win.renderOn = on != 0;
                lib().media().requestUpdate(w);
            }
            // Called even when no window changed.
            lib().media().ensureTicking();
            return 1;
        },
        firstWnd, endWnd, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetWndChannelInfo(int wndNo, long *deviceId, int *channel)
{
    return apiCall(
        "GetWndChannelInfo",
        [&] {
            if (!deviceId || !channel || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window &w = lib().windows().window(wndNo);
            // Only live views and playback of device recordings have a device and channel. Idle
            // windows and local-file playback return 0 and leave the outputs untouched.
            const bool device = w.content == PyxContent::Live
                                || (w.content == PyxContent::Playback && w.playback && !w.playback->local);
            if (!device)
                return 0;
            *deviceId = w.deviceId;
            *channel = w.channel;
            return 1;
        },
        wndNo, deviceId, channel);
}

PYX_API int PYX_CALLTYPE PYX_Client_IsWindowPlaying(int wndNo)
{
    return apiCall(
        "IsWindowPlaying",
        [&] {
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window *w = windowOf(wndNo);
            if (!w)
                return PYXResult::InvalidParam;
            // Returns InvalidParam for a bad number, otherwise 1 for any non-idle content.
            return showsSomething(*w) ? 1 : 0;
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlayStatus(int wndNo, int *status)
{
    return apiCall(
        "GetPlayStatus",
        [&] {
            if (!status || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            *status = 0;
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window &w = lib().windows().window(wndNo);
            // An unregistered or unbound window returns 0. A bound idle window returns 1 with
            // status 0.
            if (!w.registered || !w.bound)
                return 0;
            *status = showsSomething(w) ? 1 : 0;
            return 1;
        },
        wndNo, status);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetVideoSize(int wndNo, int *width, int *height)
{
    return apiCall(
        "GetVideoSize",
        [&] {
            if (!width || !height || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window &w = lib().windows().window(wndNo);
            // Idle windows return 0 and leave width and height untouched.
            if (!showsSomething(w))
                return 0;
            *width = w.width;
            *height = w.height;
            return 1;
        },
        wndNo, width, height);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartPreview(long deviceId, int wndNo, int channel, int stream, int flag)
{
    return apiCall(
        "StartPreview",
        [&] {
            PyxGuard g(lib().mutex());
            // The window, channel and stream are all validated inside startPreview, under the lock
            // taken here.
            return lib().media().startPreview(deviceId, wndNo, channel, stream);
        },
        deviceId, wndNo, channel, stream, flag);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPreviewByWnd(int wndNo)
{
    return apiCall(
        "StopPreviewByWnd",
        [&] {
            PyxGuard g(lib().mutex());
            // Stops whatever the window shows. StopPreview below selects by device and channel
            // instead.
            return lib().media().stopWindow(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPreview(long deviceId, int channel)
{
    return apiCall(
        "StopPreview",
        [&] {
            PyxGuard g(lib().mutex());
            return lib().media().stopPreview(deviceId, channel);
        },
        deviceId, channel);
}

PYX_API int PYX_CALLTYPE PYX_Client_OpenSound(int wndNo)
{
    return apiCall(
        "OpenSound",
        [&] {
            PyxGuard g(lib().mutex());
            // Sound is switched per window; isSounding reports the result.
            return lib().media().openSound(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_CloseSound(int wndNo)
{
    return apiCall(
        "CloseSound",
        [&] {
            PyxGuard g(lib().mutex());
            return lib().media().closeSound(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_isSounding(int wndNo)
{
    return apiCall(
        "isSounding",
        [&] {
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window *w = windowOf(wndNo);
            if (!w)
                return PYXResult::InvalidParam;
            // Reports 1 only when the sound flag is set and the window also shows something.
            return w->sounding && showsSomething(*w) ? 1 : 0;
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetColorInfo(int wndNo, const int32_t *colour)
{
    return apiCall(
        "SetColorInfo",
        [&] {
            if (!colour || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            // The four values are copied and checked before anything is stored, so one
            // out-of-range value leaves the window's colour unchanged. For example {64, 64, 64,
            // 129} is refused as a whole.
            int32_t values[4];
            std::memcpy(values, colour, sizeof(values));
            for (int32_t v : values)
                if (v < 0 || v > 128)
                    return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            std::memcpy(lib().windows().window(wndNo).colour, values, sizeof(values));
            // Tells the media layer so the change is applied to the running picture.
            lib().media().colourChanged(wndNo);
            return 1;
        },
        wndNo, colour);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetColorInfo(int wndNo, int32_t *colour)
{
    return apiCall(
        "GetColorInfo",
        [&] {
            if (!colour || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // The caller must supply room for four int32 values.
            std::memcpy(colour, lib().windows().window(wndNo).colour, sizeof(int32_t) * 4);
            return 1;
        },
        wndNo, colour);
}

PYX_API int PYX_CALLTYPE PYX_Client_DisplayRegion(int wndNo, int left, int top, int right, int bottom,
                                                  int surfaceWidth, int surfaceHeight, int on)
{
    return apiCall(
        "DisplayRegion",
        [&] {
            PyxGuard g(lib().mutex());
            // on is reduced to a bool; the region rectangle goes to the media layer as given.
            return lib().media().displayRegion(wndNo, left, top, right, bottom, on != 0);
        },
        wndNo, left, top, right, bottom, surfaceWidth, surfaceHeight, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_SendPTZCommand(int wndNo, int command, int speed, int param)
{
    return apiCall(
        "SendPTZCommand",
        [&] {
            PyxGuard g(lib().mutex());
            // Command, speed and param go unchanged to the media layer, which resolves the
            // window's device and channel.
            return lib().media().ptzCommand(wndNo, command, speed, param);
        },
        wndNo, command, speed, param);
}

PYX_API int PYX_CALLTYPE PYX_Client_SendPTZCommandByChannel(long deviceId, int channel, int command,
                                                            int speed, int param)
{
    return apiCall(
        "SendPTZCommandByChannel",
        [&] {
            PyxGuard g(lib().mutex());
            // Same as the window form but addressed by device and channel.
            return lib().media().ptzCommandByChannel(deviceId, channel, command, speed, param);
        },
        deviceId, channel, command, speed, param);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetFishEyeMode(long deviceId, int channel, int mode)
{
    return apiCall(
        "SetFishEyeMode",
        [&] {
            // Modes 0 to 4 are accepted. The checks then run in order: unknown device, then
            // offline or no fleet entry, then a channel that is not fisheye.
            if (mode < 0 || mode > 4)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            PyxDevice *d = lib().devices().find(deviceId);
            if (!d)
                return PYXResult::DeviceNotExist;
            const FleetEntry *e = lib().devices().entryOf(*d);
            if (d->info.connState != 1 || !e)
                return PYXResult::Offline;
            if (!e->isFisheye(channel))
                return PYXResult::NotSupported;
            // The mode is stored per channel on the device before the confirmation event is
            // scheduled.
            d->fisheyeModes.insert(channel, mode);
            lib().after("SetFishEyeMode", 0, [deviceId, channel, mode] {
                lib().post(PYXEvent::FishEye, deviceId, channel, mode, 0, 1);
            });
            return 1;
        },
        deviceId, channel, mode);
}

PYX_API int PYX_CALLTYPE PYX_Client_IsSupportOpenGL()
{
    // Returns 0 on every call.
    return apiCall("IsSupportOpenGL", [] { return 0; });
}

PYX_API int PYX_CALLTYPE PYX_Client_CaptureByWnd(int wndNo, int format, const char *fileName)
{
    return apiCall(
        "CaptureByWnd",
        [&] {
            // A null fileName gives an empty name, and the choice of name is left to
            // captureWindow.
            const QString name = fileName ? QString::fromLocal8Bit(argText(fileName)) : QString();
            PyxGuard g(lib().mutex());
            return lib().media().captureWindow(wndNo, name);
        },
        wndNo, format, fileName);
}

PYX_API int PYX_CALLTYPE PYX_Client_CaptureByChannel(long deviceId, int channel, int reserved, int reserved2,
                                                     int purpose)
{
    return apiCall(
        "CaptureByChannel",
        [&] {
            PyxGuard g(lib().mutex());
            // purpose is passed on; the two reserved arguments are not used here.
            return lib().media().captureChannel(deviceId, channel, purpose);
        },
        deviceId, channel, reserved, reserved2, purpose);
}

PYX_API int PYX_CALLTYPE PYX_Client_isRecording(int wndNo)
{
    return apiCall(
        "isRecording",
        [&] {
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window *w = windowOf(wndNo);
            if (!w)
                return PYXResult::InvalidParam;
            // Returns InvalidParam for a bad number, otherwise the window's recording flag as 1 or
            // 0.
            return w->recording ? 1 : 0;
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAllRecord()
{
    return apiCall("StopAllRecord", [] {
        PyxGuard g(lib().mutex());
        // Stops local recording in every window.
        return lib().recording().stopAll();
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_StartAlarmRecord(long deviceId, int channel, int kind, int32_t from,
                                                     int32_t to)
{
    return apiCall(
        "StartAlarmRecord",
        [&] {
            PyxGuard g(lib().mutex());
            // kind and the from/to range go unchanged to the recording layer.
            return lib().recording().startAlarm(deviceId, channel, kind, from, to);
        },
        deviceId, channel, kind, from, to);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAlarmRecord(long deviceId, int channel, int kind, int reserved1,
                                                    int reserved2)
{
    return apiCall(
        "StopAlarmRecord",
        [&] {
            PyxGuard g(lib().mutex());
            return lib().recording().stopAlarm(deviceId, channel, kind);
        },
        deviceId, channel, kind, reserved1, reserved2);
}

PYX_API int PYX_CALLTYPE PYX_Client_QueryDeviceRecord(long deviceId, int channel, int64_t begin, int64_t end,
                                                      int type, int seq)
{
    return apiCall(
        "QueryDeviceRecord",
        [&] {
            // Needs begin before end and a type from 0 to 4. The channel must be online when
            // called, and it is checked again when the reply runs.
            if (begin >= end || type < 0 || type > 4)
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            const int ready = lib().devices().onlineChannel(deviceId, channel, true, nullptr, nullptr);
            if (ready != 1)
                return ready;
            // Replies come 200 ms later as RecordFound events carrying seq, so the caller can
            // match them to this request.
            lib().after("QueryDeviceRecord", 200, [=] {
                PyxGuard g2(lib().mutex());
                int state = PYXResult::InvalidParam;
                // A scripted reply short-circuits the search with a single event carrying its
                // state.
                if (scriptedReply("QueryDeviceRecord", -1, &state, nullptr, 0, nullptr)) {
                    lib().post(PYXEvent::RecordFound, deviceId, channel, state, seq);
                    return;
                }
                PyxDevice *d = lib().devices().find(deviceId);
                const FleetEntry *e = d ? lib().devices().entryOf(*d) : nullptr;
                // A device that went away or offline since the call reports NoRecordFile, not an
                // error.
                if (!e || d->info.connState != 1) {
                    lib().post(PYXEvent::RecordFound, deviceId, channel, PYXEvent::NoRecordFile, seq);
                    return;
                }
                if (!e->record) {
                    lib().post(PYXEvent::RecordFound, deviceId, channel, PYXEvent::SearchNotSupported, seq);
                    return;
                }
                // The search also uses the current time and the alarm records kept for this
                // serial.
                const QList<PYX_RecordInfo> records = CPyxRecordHistory::search(
                    *e, int(deviceId), channel, begin, end, type, lib().nowSeconds(),
                    lib().devices().alarmRecords.value(e->serial));
                // No matches post one NoRecordFile event. Otherwise each record is posted
                // separately as raw PYX_RecordInfo bytes with state 0.
                if (records.isEmpty())
                    lib().post(PYXEvent::RecordFound, deviceId, channel, PYXEvent::NoRecordFile, seq);
                for (const PYX_RecordInfo &r : records)
                    lib().postData(PYXEvent::RecordFound, deviceId, channel, 0,
                                   QByteArray(reinterpret_cast<const char *>(&r), sizeof(r)), seq);
            });
            return 1;
        },
        deviceId, channel, begin, end, type, seq);
}

PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByChannel(long deviceId, int channel, int64_t begin,
                                                              int64_t end, int type, PYX_RecordInfo *out,
                                                              int *inOutCount)
{
    return apiCall(
        "QureyLocalRecordByChannel",
        [&] {
            if (!out || !inOutCount || begin >= end || type < 0 || type > 4)
                return PYXResult::InvalidParam;
            // inOutCount is the capacity of out on entry and the number of records filled on
            // return. It is zeroed first, so early returns report none.
            const int capacity = *inOutCount;
            *inOutCount = 0;
            if (capacity <= 0)
                return 0;
            PyxGuard g(lib().mutex());
            // query writes at most capacity records into out and returns how many it wrote.
            const int n = lib().recording().query(deviceId, channel, begin, end, type, out, capacity);
            *inOutCount = n;
            return n;
        },
        deviceId, channel, begin, end, type, out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByWnd(int wndNo, int64_t begin, int64_t end, int type,
                                                          PYX_RecordInfo *out, int *inOutCount)
{
    return apiCall(
        "QureyLocalRecordByWnd",
        [&] {
            if (!out || !inOutCount || begin >= end || type < 0 || type > 4
                || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            const int capacity = *inOutCount;
            *inOutCount = 0;
            PyxGuard g(lib().mutex());
            const CPyxWindows::Window &w = lib().windows().window(wndNo);
            // The window's device and channel are used for the query. An idle window, a window
            // with no device id or a capacity of 0 or less returns 0.
            if (w.content == PyxContent::Idle || w.deviceId <= 0 || capacity <= 0)
                return 0;
            const int n = lib().recording().query(w.deviceId, w.channel, begin, end, type, out, capacity);
            *inOutCount = n;
            return n;
        },
        wndNo, begin, end, type, out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackByFile(int wndNo, const PYX_RecordInfo *files, int count,
                                                   int64_t start, PYX_PosCallback callback, void *user)
{
    return apiCall(
        "PlaybackByFile", [&] { return lib().playback().start(wndNo, files, count, start, callback, user); },
        wndNo, files, count, start, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_PasuePlayback(int wndNo)
{
    return apiCall(
        "PasuePlayback",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // Each playback control below checks the window number before locking and passes the
            // call to the playback layer.
            return lib().playback().pause(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlaybackStatus(int wndNo, int *second)
{
    return apiCall(
        "GetPlaybackStatus",
        [&] {
            if (!second || !CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // second is filled by the playback layer.
            return lib().playback().status(wndNo, second);
        },
        wndNo, second);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPlayback(int wndNo)
{
    return apiCall(
        "StopPlayback",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // Ends playback in this window only; StopAllPlayback ends it everywhere.
            return lib().playback().stop(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAllPlayback()
{
    return apiCall("StopAllPlayback", [] {
        PyxGuard g(lib().mutex());
        return lib().playback().stopAll();
    });
}

PYX_API int PYX_CALLTYPE PYX_Client_FastPlayback(int wndNo)
{
    return apiCall(
        "FastPlayback",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // true raises the speed; SlowPlayback passes false to lower it.
            return lib().playback().changeSpeed(wndNo, true);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SlowPlayback(int wndNo)
{
    return apiCall(
        "SlowPlayback",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            return lib().playback().changeSpeed(wndNo, false);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SeekPlayback(int wndNo, long position)
{
    return apiCall(
        "SeekPlayback",
        [&] {
            PyxGuard g(lib().mutex());
            // No window check is made here, so the playback layer gets wndNo and position as
            // given.
            return lib().playback().seek(wndNo, position);
        },
        wndNo, position);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackNextFrame(int wndNo)
{
    return apiCall(
        "PlaybackNextFrame",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // Steps one frame forward; PlaybackPreFrame passes -1 to step back.
            return lib().playback().step(wndNo, 1);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackPreFrame(int wndNo)
{
    return apiCall(
        "PlaybackPreFrame",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            return lib().playback().step(wndNo, -1);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlaySpeed(int wndNo)
{
    return apiCall(
        "GetPlaySpeed",
        [&] {
            if (!CPyxWindows::validWindow(wndNo))
                return PYXResult::InvalidParam;
            PyxGuard g(lib().mutex());
            // Returns the speed value itself, not a status code.
            return lib().playback().speed(wndNo);
        },
        wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartDownloadRecordFile(const PYX_RecordInfo *record,
                                                            PYX_PosCallback callback, void *user)
{
    return apiCall(
        "StartDownloadRecordFile",
        [&] {
            if (!record)
                return PYXResult::InvalidParam;
            // The record is copied before locking, so the download does not keep the caller's
            // pointer.
            const PYX_RecordInfo copy = *record;
            PyxGuard g(lib().mutex());
            return lib().downloads().startFile(copy);
        },
        record, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordFile(long handle)
{
    return apiCall(
        "StopDownloadRecordFile",
        [&] {
            PyxGuard g(lib().mutex());
            // false selects a file download; StopDownloadRecordByTime passes true for a time-range
            // download.
            return lib().downloads().stop(handle, false);
        },
        handle);
}

PYX_API int PYX_CALLTYPE PYX_Client_DownloadByTime(const PYX_TimeDownloadInfo *request,
                                                   PYX_PosCallback callback, void *user)
{
    return apiCall(
        "DownloadByTime",
        [&] {
            if (!request)
                return PYXResult::InvalidParam;
            // The request is copied for the same reason as in StartDownloadRecordFile.
            const PYX_TimeDownloadInfo copy = *request;
            PyxGuard g(lib().mutex());
            return lib().downloads().startTime(copy);
        },
        request, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordByTime(long handle)
{
    return apiCall(
        "StopDownloadRecordByTime",
        [&] {
            PyxGuard g(lib().mutex());
            return lib().downloads().stop(handle, true);
        },
        handle);
}

PYX_API int PYX_CALLTYPE PYX_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target)
{
    return apiCall(
        "ChangedRecordFormatFromH264ToAVI",
        [&] {
            // The source must be an existing file. The target must not be a directory, and its
            // folder is created if needed and must be writable.
            if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile())
                return PYXResult::InvalidParam;
            const QFileInfo targetInfo(target);
            if (targetInfo.isDir() || !QDir().mkpath(targetInfo.absolutePath())
                || !QFileInfo(targetInfo.absolutePath()).isWritable())
                return PYXResult::InvalidParam;
            const QString from = QFileInfo(source).absoluteFilePath();
            const QString to = targetInfo.absoluteFilePath();
            // The conversion runs on the io executor without the library lock. The call returns 1
            // once the job is queued, before the conversion has finished.
            lib().io().post([from, to] {
                QString error;
                if (CPyxRemux::h264ToAvi(from, to, &error)) {
                    // Success posts AviConverted. Failure is written to the log and reported to
                    // the client as a message naming the source file.
                    lib().post(PYXEvent::AviConverted, 0);
                    return;
                }
                lib().log().write(QStringLiteral("conversion of %1 failed: %2").arg(from, error));
                lib().postMessage(QStringLiteral("The file %1 cannot be converted to AVI.").arg(from));
            });
            return 1;
        },
        source, target);
}
