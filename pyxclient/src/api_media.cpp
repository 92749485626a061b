// Entry points of panes, streams, PTZ, capture, local recording, record search,
// playback, downloads and conversion. Windows register and record searches
// answer here; starting streams, playbacks, captures, recordings, downloads and
// conversions is not available in this build (-25) after the arguments passed
// their checks. With no stream or playback running, the queries and stops give
// their "idle" answers.
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxrecordhistory.h"
#include "cpyxwindows.h"
#include "pyxapi.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>

using namespace pyx;

namespace {

constexpr int kMediaNotAvailable = -25;

CPyxLibrary& lib()
{
    return CPyxLibrary::instance();
}

// The device of a media request: 1 online, else its failure.
int mediaDevice(long deviceId, int channel, bool checkChannel)
{
    PyxDevice* d = lib().devices().find(deviceId);
    if (!d)
        return -2;
    if (d->info.connState != 1)
        return -3;
    const FleetEntry* e = lib().devices().entryOf(*d);
    if (!e)
        return -3;
    if (checkChannel && (channel < 0 || channel >= e->channelCount()))
        return -1;
    return 1;
}

int idleWindow(int wndNo)
{
    return CPyxWindows::validWindow(wndNo) ? 0 : -1;
}

} // namespace

PYX_API int PYX_CALLTYPE PYX_Client_CreatePlayWindow(int wndNo, void* nativeWindow, int playback)
{
    return apiCall("CreatePlayWindow", [&] {
        if (!CPyxWindows::validWindow(wndNo) || !nativeWindow)
            return -1;
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())
            || QThread::currentThread() != QCoreApplication::instance()->thread())
            return -1;
        QWidget* widget = QWidget::find(WId(reinterpret_cast<uintptr_t>(nativeWindow)));
        if (!widget)
            return -1;
        PyxGuard g(lib().mutex());
        CPyxWindows::Window& w = lib().windows().window(wndNo);
        w.widget = widget;
        w.registered = true;
        w.playbackGrid = playback == 1;
        return 1;
    }, wndNo, nativeWindow, playback);
}

PYX_API int PYX_CALLTYPE PYX_Client_RegisterAllCallback(int reserved, int pageIndex, PYX_DrawCallback callback,
                                                        void* user)
{
    return apiCall("RegisterAllCallback", [&] {
        if (pageIndex < 0 || pageIndex >= CPyxWindows::kPages)
            return -1;
        PyxGuard g(lib().mutex());
        CPyxWindows::Page& p = lib().windows().page(pageIndex);
        p.callback = callback;
        p.user = user;
        return 1;
    }, reserved, pageIndex, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetPlayRenderStatus(int firstWnd, int endWnd, int on)
{
    return apiCall("SetPlayRenderStatus", [&] {
        const int end = endWnd == -1 ? firstWnd + 1 : endWnd;
        if (!CPyxWindows::validWindow(firstWnd) || end <= firstWnd || end > CPyxWindows::kWindows)
            return -1;
        PyxGuard g(lib().mutex());
        for (int w = firstWnd; w < end; ++w)
            lib().windows().window(w).renderOn = on != 0;
        return 1;
    }, firstWnd, endWnd, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetWndChannelInfo(int wndNo, long* deviceId, int* channel)
{
    return apiCall("GetWndChannelInfo", [&] {
        if (!deviceId || !channel)
            return -1;
        return idleWindow(wndNo);
    }, wndNo, deviceId, channel);
}

PYX_API int PYX_CALLTYPE PYX_Client_IsWindowPlaying(int wndNo)
{
    return apiCall("IsWindowPlaying", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlayStatus(int wndNo, int* status)
{
    return apiCall("GetPlayStatus", [&] {
        if (!status || !CPyxWindows::validWindow(wndNo))
            return -1;
        *status = 0;
        PyxGuard g(lib().mutex());
        const CPyxWindows::Window& w = lib().windows().window(wndNo);
        return w.registered && w.widget ? 1 : 0;
    }, wndNo, status);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetVideoSize(int wndNo, int* width, int* height)
{
    return apiCall("GetVideoSize", [&] {
        if (!width || !height)
            return -1;
        return idleWindow(wndNo);
    }, wndNo, width, height);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartPreview(long deviceId, int wndNo, int channel, int stream, int flag)
{
    return apiCall("StartPreview", [&] {
        if (!CPyxWindows::validWindow(wndNo) || (stream != 0 && stream != 1))
            return -1;
        PyxGuard g(lib().mutex());
        const CPyxWindows::Window& w = lib().windows().window(wndNo);
        if (!w.registered || !w.widget)
            return -1;
        const int ready = mediaDevice(deviceId, channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, deviceId, wndNo, channel, stream, flag);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPreviewByWnd(int wndNo)
{
    return apiCall("StopPreviewByWnd", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPreview(long deviceId, int channel)
{
    return apiCall("StopPreview", [&] {
        PyxGuard g(lib().mutex());
        return lib().devices().find(deviceId) ? 0 : -2;
    }, deviceId, channel);
}

PYX_API int PYX_CALLTYPE PYX_Client_OpenSound(int wndNo)
{
    return apiCall("OpenSound", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_CloseSound(int wndNo)
{
    return apiCall("CloseSound", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_isSounding(int wndNo)
{
    return apiCall("isSounding", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetColorInfo(int wndNo, const int32_t* colour)
{
    return apiCall("SetColorInfo", [&] {
        if (!colour || !CPyxWindows::validWindow(wndNo))
            return -1;
        for (int i = 0; i < 4; ++i)
            if (colour[i] < 0 || colour[i] > 128)
                return -1;
        PyxGuard g(lib().mutex());
        std::memcpy(lib().windows().window(wndNo).colour, colour, sizeof(int32_t) * 4);
        return 1;
    }, wndNo, colour);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetColorInfo(int wndNo, int32_t* colour)
{
    return apiCall("GetColorInfo", [&] {
        if (!colour || !CPyxWindows::validWindow(wndNo))
            return -1;
        PyxGuard g(lib().mutex());
        std::memcpy(colour, lib().windows().window(wndNo).colour, sizeof(int32_t) * 4);
        return 1;
    }, wndNo, colour);
}

PYX_API int PYX_CALLTYPE PYX_Client_DisplayRegion(int wndNo, int left, int top, int right, int bottom,
                                                  int surfaceWidth, int surfaceHeight, int on)
{
    return apiCall("DisplayRegion", [&] {
        // No window shows a picture to zoom into.
        return -1;
    }, wndNo, left, top, right, bottom, surfaceWidth, surfaceHeight, on);
}

PYX_API int PYX_CALLTYPE PYX_Client_SendPTZCommand(int wndNo, int command, int speed, int param)
{
    return apiCall("SendPTZCommand", [&] {
        // Every valid command needs a window that shows a channel; none does.
        return -1;
    }, wndNo, command, speed, param);
}

PYX_API int PYX_CALLTYPE PYX_Client_SetFishEyeMode(long deviceId, int channel, int mode)
{
    return apiCall("SetFishEyeMode", [&] {
        if (mode < 0 || mode > 4)
            return -1;
        PyxGuard g(lib().mutex());
        PyxDevice* d = lib().devices().find(deviceId);
        if (!d)
            return -2;
        const FleetEntry* e = lib().devices().entryOf(*d);
        if (d->info.connState != 1 || !e)
            return -3;
        if (!e->isFisheye(channel))
            return -25;
        d->fisheyeModes.insert(channel, mode);
        lib().after("SetFishEyeMode", 0, [deviceId, channel, mode] { lib().post(4, 6, deviceId, channel, mode, 0, 1); });
        return 1;
    }, deviceId, channel, mode);
}

PYX_API int PYX_CALLTYPE PYX_Client_IsSupportOpenGL()
{
    return apiCall("IsSupportOpenGL", [] { return 0; });
}

PYX_API int PYX_CALLTYPE PYX_Client_CaptureByWnd(int wndNo, int format, const char* fileName)
{
    return apiCall("CaptureByWnd", [&] {
        // Only a window that shows a picture can be captured.
        return -1;
    }, wndNo, format, fileName);
}

PYX_API int PYX_CALLTYPE PYX_Client_CaptureByChannel(long deviceId, int channel, int reserved, int reserved2,
                                                     int purpose)
{
    return apiCall("CaptureByChannel", [&] {
        PyxGuard g(lib().mutex());
        const int ready = mediaDevice(deviceId, channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, deviceId, channel, reserved, reserved2, purpose);
}

PYX_API int PYX_CALLTYPE PYX_Client_isRecording(int wndNo)
{
    return apiCall("isRecording", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAllRecord()
{
    return apiCall("StopAllRecord", [] { return 1; });
}

PYX_API int PYX_CALLTYPE PYX_Client_StartAlarmRecord(long deviceId, int channel, int kind, int32_t from, int32_t to)
{
    return apiCall("StartAlarmRecord", [&] {
        if (from >= to)
            return -1;
        PyxGuard g(lib().mutex());
        const int ready = mediaDevice(deviceId, channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, deviceId, channel, kind, from, to);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAlarmRecord(long deviceId, int channel, int kind, int reserved1, int reserved2)
{
    return apiCall("StopAlarmRecord", [&] {
        PyxGuard g(lib().mutex());
        return lib().devices().find(deviceId) ? 0 : -2;
    }, deviceId, channel, kind, reserved1, reserved2);
}

PYX_API int PYX_CALLTYPE PYX_Client_QueryDeviceRecord(long deviceId, int channel, int64_t begin, int64_t end, int type,
                                                      int seq)
{
    return apiCall("QueryDeviceRecord", [&] {
        if (begin >= end || type < 0 || type > 4)
            return -1;
        PyxGuard g(lib().mutex());
        const int ready = mediaDevice(deviceId, channel, true);
        if (ready != 1)
            return ready;
        lib().after("QueryDeviceRecord", 200, [=] {
            PyxGuard g2(lib().mutex());
            int state = -1;
            if (scriptedReply("QueryDeviceRecord", -1, &state, nullptr, 0, nullptr)) {
                lib().post(1, 12, deviceId, channel, state, seq);
                return;
            }
            PyxDevice* d = lib().devices().find(deviceId);
            const FleetEntry* e = d ? lib().devices().entryOf(*d) : nullptr;
            if (!e || d->info.connState != 1) {
                lib().post(1, 12, deviceId, channel, -1, seq);
                return;
            }
            if (!e->record) {
                lib().post(1, 12, deviceId, channel, -25, seq);
                return;
            }
            const QList<PYX_RecordInfo> records =
                CPyxRecordHistory::search(*e, int(deviceId), channel, begin, end, type, lib().nowSeconds(),
                                          lib().devices().alarmRecords.value(e->serial));
            if (records.isEmpty())
                lib().post(1, 12, deviceId, channel, -1, seq);
            for (const PYX_RecordInfo& r : records)
                lib().postData(1, 12, deviceId, channel, 0, QByteArray(reinterpret_cast<const char*>(&r), sizeof(r)),
                               seq);
        });
        return 1;
    }, deviceId, channel, begin, end, type, seq);
}

PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByChannel(long deviceId, int channel, int64_t begin, int64_t end,
                                                              int type, PYX_RecordInfo* out, int* inOutCount)
{
    return apiCall("QureyLocalRecordByChannel", [&] {
        if (!out || !inOutCount || begin >= end || type < 0 || type > 4)
            return -1;
        // The library has written no local recording.
        *inOutCount = 0;
        return 0;
    }, deviceId, channel, begin, end, type, out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByWnd(int wndNo, int64_t begin, int64_t end, int type,
                                                          PYX_RecordInfo* out, int* inOutCount)
{
    return apiCall("QureyLocalRecordByWnd", [&] {
        if (!out || !inOutCount || begin >= end || type < 0 || type > 4)
            return -1;
        *inOutCount = 0;
        return idleWindow(wndNo);
    }, wndNo, begin, end, type, out, inOutCount);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackByFile(int wndNo, const PYX_RecordInfo* files, int count, int64_t start,
                                                   PYX_PosCallback callback, void* user)
{
    return apiCall("PlaybackByFile", [&] {
        if (!files || count < 1 || !CPyxWindows::validWindow(wndNo))
            return -1;
        PyxGuard g(lib().mutex());
        const CPyxWindows::Window& w = lib().windows().window(wndNo);
        if (!w.registered || !w.widget)
            return -1;
        if (files[0].remote == 0)
            return kMediaNotAvailable;
        const int ready = mediaDevice(files[0].deviceId, files[0].channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, wndNo, files, count, start, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_PasuePlayback(int wndNo)
{
    return apiCall("PasuePlayback", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlaybackStatus(int wndNo, int* second)
{
    return apiCall("GetPlaybackStatus", [&] {
        if (!second)
            return -1;
        *second = 0;
        return idleWindow(wndNo);
    }, wndNo, second);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopPlayback(int wndNo)
{
    return apiCall("StopPlayback", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopAllPlayback()
{
    return apiCall("StopAllPlayback", [] { return 1; });
}

PYX_API int PYX_CALLTYPE PYX_Client_FastPlayback(int wndNo)
{
    return apiCall("FastPlayback", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SlowPlayback(int wndNo)
{
    return apiCall("SlowPlayback", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_SeekPlayback(int wndNo, long position)
{
    return apiCall("SeekPlayback", [] { return -1; }, wndNo, position);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackNextFrame(int wndNo)
{
    return apiCall("PlaybackNextFrame", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_PlaybackPreFrame(int wndNo)
{
    return apiCall("PlaybackPreFrame", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_GetPlaySpeed(int wndNo)
{
    return apiCall("GetPlaySpeed", [&] { return idleWindow(wndNo); }, wndNo);
}

PYX_API int PYX_CALLTYPE PYX_Client_StartDownloadRecordFile(const PYX_RecordInfo* record, PYX_PosCallback callback,
                                                            void* user)
{
    return apiCall("StartDownloadRecordFile", [&] {
        if (!record || record->remote == 0)
            return -1;
        PyxGuard g(lib().mutex());
        const int ready = mediaDevice(record->deviceId, record->channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, record, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordFile(long handle)
{
    return apiCall("StopDownloadRecordFile", [] { return -1; }, handle);
}

PYX_API int PYX_CALLTYPE PYX_Client_DownloadByTime(const PYX_TimeDownloadInfo* request, PYX_PosCallback callback,
                                                   void* user)
{
    return apiCall("DownloadByTime", [&] {
        if (!request || request->begin >= request->end)
            return -1;
        PyxGuard g(lib().mutex());
        const int ready = mediaDevice(request->deviceId, request->channel, true);
        return ready == 1 ? kMediaNotAvailable : ready;
    }, request, callback, user);
}

PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordByTime(long handle)
{
    return apiCall("StopDownloadRecordByTime", [] { return -1; }, handle);
}

PYX_API int PYX_CALLTYPE PYX_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target)
{
    return apiCall("ChangedRecordFormatFromH264ToAVI", [&] {
        if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile())
            return -1;
        return kMediaNotAvailable;
    }, source, target);
}
