// Live previews in panes, talk, sound, colour, PTZ, capture and local recording.
#include "cgloballogic.h"
#include "recordhelpers.h"
#include "bridgelog.h"

#include "cglobaldata.h"
#include "cmodelmanager.h"

#include "core/cmainini.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

constexpr int kCapturePathBytes = 512;
// Alarm recording runs until this many seconds after the moment it is started.
constexpr int kAlarmRecordSeconds = 15;

CGlobalData *state()
{
    return CGlobalData::Instance();
}

} // namespace

// ---------------------------------------------------------------- pass-through

int CGlobalLogic::createPlayWindow(int wndNo, void *nativeWindow, int playback)
{
    return PYX_Client_CreatePlayWindow(wndNo, nativeWindow, playback);
}

int CGlobalLogic::getWndChannelInfo(int wndNo, long *deviceId, int *channel)
{
    return PYX_Client_GetWndChannelInfo(wndNo, deviceId, channel);
}

int CGlobalLogic::isWindowPlaying(int wndNo)
{
    return PYX_Client_IsWindowPlaying(wndNo);
}

int CGlobalLogic::startTalk(long deviceId)
{
    return PYX_Client_StartTalk(deviceId);
}

int CGlobalLogic::stopTalk(long deviceId)
{
    return PYX_Client_StopTalk(deviceId);
}

int CGlobalLogic::displayRegion(int wndNo, int left, int top, int right, int bottom, int surfaceWidth,
                                int surfaceHeight, bool on)
{
    return PYX_Client_DisplayRegion(wndNo, left, top, right, bottom, surfaceWidth, surfaceHeight, on ? 1 : 0);
}

int CGlobalLogic::getVideoSize(int wndNo, int *width, int *height)
{
    return PYX_Client_GetVideoSize(wndNo, width, height);
}

int CGlobalLogic::captureByWnd(int wndNo, int format, const char *fileName)
{
    return PYX_Client_CaptureByWnd(wndNo, format, fileName);
}

int CGlobalLogic::captureByChannel(long deviceId, int channel, int reserved, int purpose)
{
    // The library's fourth argument is always 0 here; reserved and purpose are passed through.
    return PYX_Client_CaptureByChannel(deviceId, channel, reserved, 0, purpose);
}

int CGlobalLogic::setCapturePath(const QString &path)
{
    return keptChange(PYX_Client_SetCapturePath(path.toLocal8Bit().constData()));
}

QString CGlobalLogic::getCapturePath()
{
    char buffer[kCapturePathBytes];
    std::memset(buffer, 0, sizeof(buffer));
    PYX_Client_GetCapturePath(buffer, kCapturePathBytes);
    return QString::fromLocal8Bit(buffer, static_cast<int>(strnlen(buffer, sizeof(buffer))));
}

bool CGlobalLogic::isRecording(int wndNo)
{
    // Any nonzero library answer counts as recording.
    return PYX_Client_isRecording(wndNo) != 0;
}

int CGlobalLogic::stopAllRecord()
{
    return PYX_Client_StopAllRecord();
}

int CGlobalLogic::stopAlarmRecord(long deviceId, int channel, int kind)
{
    return PYX_Client_StopAlarmRecord(deviceId, channel, kind, 0, 0);
}

int CGlobalLogic::openSound(int wndNo)
{
    return PYX_Client_OpenSound(wndNo);
}

int CGlobalLogic::closeSound(int wndNo)
{
    return PYX_Client_CloseSound(wndNo);
}

int CGlobalLogic::setColorInfo(int wndNo, void *colour)
{
    // A null colour block returns InvalidParam without calling the library; otherwise the block is
    // handed over as an array of int32 values.
    if (!colour)
        return PYXResult::InvalidParam;
    return PYX_Client_SetColorInfo(wndNo, static_cast<const int32_t *>(colour));
}

int CGlobalLogic::getColorInfo(int wndNo, void *colour)
{
    if (!colour)
        return PYXResult::InvalidParam;
    return PYX_Client_GetColorInfo(wndNo, static_cast<int32_t *>(colour));
}

int CGlobalLogic::sendPtzCommand(int wndNo, int command, int speed, int param)
{
    return PYX_Client_SendPTZCommand(wndNo, command, speed, param);
}

int CGlobalLogic::registerAllCallback(int reserved, PYX_DrawCallback callback, void *user, int pageIndex)
{
    // The caller's argument order differs from the library's: pageIndex moves to second place,
    // ahead of the callback.
    return PYX_Client_RegisterAllCallback(reserved, pageIndex, callback, user);
}

int CGlobalLogic::setPlayRenderStatus(int firstWnd, int endWnd, int on)
{
    return PYX_Client_SetPlayRenderStatus(firstWnd, endWnd, on);
}

int CGlobalLogic::setFluencylevel(int level)
{
    return keptChange(PYX_Client_SetFluencylevel(level));
}

int CGlobalLogic::isSupportOpenGL()
{
    return PYX_Client_IsSupportOpenGL();
}

// ---------------------------------------------------------------- previews

int CGlobalLogic::channelCount(long deviceId, int *result)
{
    // The device-info result is stored in *result, which must not be null; when it is 0 or below
    // the count is 0, so callers must check *result to tell failure from a device with no
    // channels.
    PYX_DeviceInfo device;
    *result = getDeviceInfo(deviceId, &device);
    return *result > 0 ? deviceChannelCount(device) : 0;
}

int CGlobalLogic::startPreview(long deviceId, int channel, int wndNo, int stream)
{
    // The pane's bookkeeping is replaced before the library call: any record for this pane is
    // dropped, then the new device, channel and stream are added with both flags false. The record
    // stays even if the library refuses to start.
    state()->removePlayWndByWnd(wndNo);
    state()->addPlayWnd(static_cast<int>(deviceId), channel, wndNo, stream, false, false);
    return PYX_Client_StartPreview(deviceId, wndNo, channel, stream, 0);
}

int CGlobalLogic::stopPreviewByWnd(int wndNo)
{
    // The pane's record is dropped whether or not the library stop succeeds.
    state()->removePlayWndByWnd(wndNo);
    return PYX_Client_StopPreviewByWnd(wndNo);
}

int CGlobalLogic::stopPreview(long deviceId, int channel)
{
    state()->removePlayWnd(static_cast<int>(deviceId), channel);
    return PYX_Client_StopPreview(deviceId, channel);
}

int CGlobalLogic::stopDevicePreview(long deviceId)
{
    int result = 0;
    const int channels = channelCount(deviceId, &result);
    // Returns the device-info result, not the stop results; on failure no channel is touched.
    if (result <= 0)
        return result;
    for (int channel = 0; channel < channels; ++channel) {
        state()->removePlayWnd(static_cast<int>(deviceId), channel);
        PYX_Client_StopPreview(deviceId, channel);
    }
    return result;
}

// Fills panes from startWnd up to, but not including, pageFirstWnd + paneCount with the device's
// available channels, and returns how many were opened, or the failed device-info result.
int CGlobalLogic::startDevicePreview(long deviceId, int startWnd, int paneCount, int stream, int pageFirstWnd)
{
    int result = 0;
    const int total = channelCount(deviceId, &result);
    if (result <= 0)
        return result;
    const int limit = pageFirstWnd + paneCount;

    for (int i = 0; i < total; ++i) {
        // Each channel's preview is stopped before the limit check, so channels beyond the page
        // are stopped too; panes are cleared only while under the limit. Example: 8 channels,
        // startWnd 4, pageFirstWnd 0, paneCount 8 gives limit 8: channels 0 to 7 stop, panes 4 to
        // 7 clear, and the loop breaks at i = 4.
        stopPreview(deviceId, i);
        if (startWnd + i >= limit)
            break;
        stopPreviewByWnd(startWnd + i);
    }

    int opened = 0;
    // opened, not j, picks the pane, so an unavailable channel leaves no gap: with channel 1
    // unavailable and startWnd 4, channels 0, 2, 3 and 4 take panes 4, 5, 6 and 7, then the limit
    // stops the loop.
    for (int j = 0; j < total && startWnd + opened < limit; ++j) {
        if (!CModelManager::Instance()->isChannelAvailable(deviceId, j))
            continue;
        const int wndNo = startWnd + opened;
        state()->removePlayWndByWnd(wndNo);
        state()->addPlayWnd(static_cast<int>(deviceId), j, wndNo, stream, false, false);
        PYX_Client_StartPreview(deviceId, wndNo, j, stream, 1);
        ++opened;
    }
    return opened;
}

void CGlobalLogic::resumeRealPlay(long deviceId)
{
    // Most devices come online with no pane to reopen: spare them the channel walk.
    if (!state()->hasWndToReopen(static_cast<int>(deviceId)))
        return;
    int result = 0;
    // The device-info result is not checked: on failure total is 0 and the loop does not run.
    const int total = channelCount(deviceId, &result);
    const int device = static_cast<int>(deviceId);
    for (int channel = 0; channel < total; ++channel) {
        if (!CModelManager::Instance()->isChannelAvailable(deviceId, channel))
            continue;
        int wndNo = -1;
        int stream = -1;
        // When resume is on, a pane waiting to be reopened for this channel comes first; the entry
        // is taken out of the list even when the pane is already playing (only the low byte of
        // isWindowPlaying is tested), and the closed-pane list is then not consulted for this
        // channel.
        if (state()->isResumePreview() && state()->takeResumeWnd(device, channel, &wndNo, &stream)) {
            if (!(isWindowPlaying(wndNo) & 0xff))
                startPreview(deviceId, channel, wndNo, stream);
            continue;
        }
        const bool found = state()->findClosedWnd(device, channel, &wndNo, &stream);
        qCDebug(lcBridge) << "device " << deviceId << "channel " << channel << "WndNo " << wndNo
                          << "need reconnect real play = " << found;
        if (!found)
            continue;
        // The closed-pane record is removed before the restart, so a later reconnection does not
        // reopen the same pane a second time.
        state()->removeClosedWnd(device, channel);
        if (isWindowPlaying(wndNo) & 0xff) {
            qCDebug(lcBridge) << "window playing " << wndNo;
        } else {
            startPreview(deviceId, channel, wndNo, stream);
            qCDebug(lcBridge) << "start real play window no = " << wndNo;
        }
    }
}

// ---------------------------------------------------------------- sound, recording, fish-eye

int CGlobalLogic::switchSound(int wndNo)
{
    return PYX_Client_isSounding(wndNo) ? closeSound(wndNo) : openSound(wndNo);
}

int CGlobalLogic::startRecord(int wndNo)
{
    PYX_KalendoInfo entry;
    // Read, change, write: the pane's current settings are fetched, only the pane number and the
    // recording flag are changed, and the rest is written back as read.
    PYX_Client_GetKalendo(wndNo, &entry);
    entry.wndNo = wndNo;
    entry.recording = 1;
    return PYX_Client_SetKalendo(&entry);
}

int CGlobalLogic::stopRecord(int wndNo)
{
    PYX_KalendoInfo entry;
    PYX_Client_GetKalendo(wndNo, &entry);
    entry.wndNo = wndNo;
    entry.recording = 0;
    return PYX_Client_SetKalendo(&entry);
}

int CGlobalLogic::switchRecord(int wndNo)
{
    return isRecording(wndNo) ? stopRecord(wndNo) : startRecord(wndNo);
}

int CGlobalLogic::startAlarmRecord(long deviceId, int channel, int kind)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The span reaches back by the configured pre-record time and forward by kAlarmRecordSeconds:
    // with a pre-record time of 10, it runs from now - 10 to now + 15, 25 seconds in all. Both
    // ends are narrowed to 32 bits for the library.
    const qint64 from = now - CMainIni::getAlarmGlobalPreRecordTime();
    const qint64 to = now + kAlarmRecordSeconds;
    return PYX_Client_StartAlarmRecord(deviceId, channel, kind, static_cast<int32_t>(from),
                                       static_cast<int32_t>(to));
}

int CGlobalLogic::setFishEyeMode(int wndNo, int mode)
{
    long device = 0;
    int channel = 0;
    // The lookup's result is ignored; device and channel stay 0 unless the library fills them.
    PYX_Client_GetWndChannelInfo(wndNo, &device, &channel);
    return PYX_Client_SetFishEyeMode(device, channel, mode);
}

// ---------------------------------------------------------------- automatic capture

int CGlobalLogic::autoCaptureByWnd(int wndNo, const QString &fileName)
{
    // The name is stored after a round trip through the local 8-bit encoding, so it compares equal
    // to a path the library reports and takeAutoCapture decodes the same way.
    const QByteArray file = fileName.toLocal8Bit();
    {
        QMutexLocker lock(&m_autoCaptureMutex);
        // Registered before the capture starts, so takeAutoCapture can find it even if the library
        // reports the file before captureByWnd returns.
        m_autoCaptures[wndNo].append(QString::fromLocal8Bit(file));
    }
    const int result = captureByWnd(wndNo, 0, file.constData());
    // A refused capture withdraws its name again, and a pane left with no pending names is dropped
    // from the map.
    if (result <= 0) {
        QMutexLocker lock(&m_autoCaptureMutex);
        QStringList &pending = m_autoCaptures[wndNo];
        pending.removeOne(QString::fromLocal8Bit(file));
        if (pending.isEmpty())
            m_autoCaptures.remove(wndNo);
    }
    return result;
}

// Returns true when one pending capture of this pane matches the reported path and removes only
// that one; a null path takes the oldest pending capture. The map lock is held throughout, shared
// with autoCaptureByWnd.
bool CGlobalLogic::takeAutoCapture(int wndNo, const char *path)
{
    QMutexLocker lock(&m_autoCaptureMutex);
    const auto it = m_autoCaptures.find(wndNo);
    if (it == m_autoCaptures.end())
        return false;
    bool taken = false;
    if (path) {
        // The library keeps an existing file and saves under "<name>_<n>.<suffix>" instead,
        // as when one channel plays in two panes or two passes fall in one millisecond.
        const QString reported = QString::fromLocal8Bit(path);
        const QFileInfo got(reported);
        for (auto asked = it->begin(); asked != it->end(); ++asked) {
            const QFileInfo want(*asked);
            bool same = reported == *asked;
            // A renamed file matches when folder and suffix agree and its base is the asked base,
            // an underscore and an unsigned number: asked "shot.jpg" matches "shot_2.jpg" but not
            // "shot_x.jpg".
            if (!same && got.dir() == want.dir() && got.suffix() == want.suffix()) {
                const QString base = want.completeBaseName() + QLatin1Char('_');
                bool number = false;
                if (got.completeBaseName().startsWith(base))
                    got.completeBaseName().mid(base.size()).toUInt(&number);
                same = number;
            }
            if (same) {
                // Only the first match is taken, so a second pending capture under the same name
                // waits for its own report; the break is needed because erase invalidates the loop
                // iterator.
                it->erase(asked);
                taken = true;
                break;
            }
        }
    } else if (!it->isEmpty()) {
        it->removeFirst();
        taken = true;
    }
    // The pane's entry goes when its last pending capture is taken, so an empty list never stays
    // in the map.
    if (it->isEmpty())
        m_autoCaptures.erase(it);
    return taken;
}
