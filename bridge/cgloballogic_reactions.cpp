// The bridge's program-wide reactions to its own events: reopening video after
// a reconnection, remembering panes closed by a disconnection, client log
// entries of streams and talk, alarm sounds and result toasts.
#include "cgloballogic.h"
#include "crequestblocks.h"
#include "bridgelog.h"

#include "calarmsoundplayer.h"
#include "cglobaldata.h"
#include "recordhelpers.h"

#include "core/capppaths.h"
#include "core/cmainini.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// Alarm kinds with their sound setting, file and sound slot.
struct AlarmSound
{
    int kind;
    bool (*enabled)();
    const char *file;
    int slot;
};

const AlarmSound kAlarmSounds[] = {
    {0, &CMainIni::getAlarmGlobalSoundVL, "lost.wav", 0},
    {1, &CMainIni::getAlarmGlobalSoundIOAlarm, "outAlarm.wav", 1},
    {2, &CMainIni::getAlarmGlobalSoundMD, "motion.wav", 2},
    {3, &CMainIni::getAlarmGlobalSoundVA, "analyze.wav", 3},
    {4, &CMainIni::getAlarmGlobalSoundBD, "cover.wav", 4},
    {5, &CMainIni::getAlarmGlobalSoundDF, "diskfull.wav", 5},
    {6, &CMainIni::getAlarmGlobalSoundDE, "diskerror.wav", 6},
    {8, &CMainIni::getAlarmGlobalSoundHumanDetect, "humanDetect.wav", 8},
};

constexpr int kMotionKind = 2;
constexpr int kInputKind = 1;

// The sound folder followed by the file; inside the program folder the file
// is found without regard to case.
QString soundFile(const QString &folder, const char *file)
{
    const QString path = folder + QLatin1String(file);
    if (QFileInfo::exists(path))
        return path;
    const QString program = CAppPaths::programFolder();
    if (CAppPaths::isInside(path, program))
        return CAppPaths::resolve(program, QDir(program).relativeFilePath(path));
    return path;
}

} // namespace

void CGlobalLogic::onDevSubDisconnect(long deviceId, long channel)
{
    PlayWndInfo pane;
    if (!CGlobalData::Instance()->findPlayWnd(static_cast<int>(deviceId), static_cast<int>(channel), &pane))
        return;
    startPreview(deviceId, static_cast<int>(channel), pane.wndNo, pane.stream);
    qCDebug(lcBridge) << "start real play window no = " << pane.wndNo;
}

void CGlobalLogic::onUpdateDeviceStatus(long deviceId, int status)
{
    if (status == 1) {
        emit deviceConnected(deviceId);
        resumeRealPlay(deviceId);
    } else {
        emit deviceDisconected(deviceId);
    }
    emit updateDeviceDisconnectStatus(deviceId, status);
}

void CGlobalLogic::onUpdateTalkStatus(long deviceId, int on)
{
    if (on != 0 && on != 1)
        return;
    addClientLog(operationLogEntry(on == 1 ? 14 : 15, deviceId, 0, -1));
}

void CGlobalLogic::onOpenTalkFail(long deviceId)
{
    CGlobalData *data = CGlobalData::Instance();
    DeviceState *device = data->getDeviceState(static_cast<int>(deviceId));
    if (!device)
        return;
    device->talking = false;
    data->setTalkDevice(-1);
    emit showMessage(tr("Open Talk Failed"));
}

void CGlobalLogic::onUpdateRealPlayStatus(long deviceId, int channel, int status)
{
    if (status == 0 || status == 1) {
        emit realPlayStarted(deviceId, channel, status);
        PYX_LogInfo e = operationLogEntry(5, deviceId, channel, -1);
        const QString text = QStringLiteral("%1%2").arg(QStringLiteral("Stream Type:"),
                                                        status == 0 ? QStringLiteral("Main Stream")
                                                                    : QStringLiteral("Sub Stream"));
        copyRecordText(e.info, text.toLocal8Bit(), 64);
        addClientLog(e);
    } else if (status == 2) {
        emit realPlayStoped(deviceId, channel);
        addClientLog(operationLogEntry(6, deviceId, channel, -1));
    }
}

void CGlobalLogic::onCloseVideoByDeviceDisConnect(long deviceId, int channel, int wndNo, int stream)
{
    stopPreviewByWnd(wndNo);
    CGlobalData::Instance()->addClosedWnd(
        PlayWndInfo{static_cast<int>(deviceId), channel, wndNo, stream, false, false});
}

void CGlobalLogic::onAlarmInfo(const PYX_LogInfo &entry)
{
    const int kind = entry.subType;
    if (kind != kMotionKind)
        addClientLog(entry);

    // External input sounds at every event; the other kinds not when they end (state 1).
    if (kind != kInputKind && entry.state == 1)
        return;
    const auto *sound = std::find_if(std::begin(kAlarmSounds), std::end(kAlarmSounds),
                                     [&](const AlarmSound &s) { return s.kind == kind; });
    if (sound == std::end(kAlarmSounds) || !sound->enabled() || !m_soundPlayer)
        return;
    const QString file = m_soundPlayer->slotFile(sound->slot).isEmpty()
                             ? soundFile(CGlobalData::Instance()->getSoundPath(), sound->file)
                             : m_soundPlayer->slotFile(sound->slot);
    if (kind == kMotionKind)
        qCDebug(lcBridge) << "****************************Alarm Sound Play************************";
    // A machine without an audio device is told once, not at every alarm; once a device
    // is back, losing it again is told again.
    const bool silent = m_soundPlayer->play(sound->slot, file) == CAlarmSoundPlayer::Played::NoDevice;
    if (silent && !m_alarmSoundsSilenceTold)
        emit showMessage(CAlarmSoundPlayer::noDeviceForAlarmsText());
    m_alarmSoundsSilenceTold = silent;
}

void CGlobalLogic::onNotifyRebootResult(long, int result)
{
    if (result > 0) {
        emit showMessage(tr("Reboot device success"));
        return;
    }
    //: %1 is the reason.
    emit showMessage(tr("Reboot error,%1").arg(errorText(result)));
}

void CGlobalLogic::onNotifyClearLogResult(long, int result)
{
    if (result > 0) {
        emit showMessage(tr("Clear device log success"));
        return;
    }
    //: %1 is the reason.
    emit showMessage(tr("Clear device log error,%1").arg(errorText(result)));
}

void CGlobalLogic::onDevAlarmOutResult(int result)
{
    if (result > 0) {
        emit showMessage(tr("Manual alarm success"));
        return;
    }
    //: %1 is the reason.
    emit showMessage(tr("Manual alarm failed,%1").arg(errorText(result)));
}

// A refused request gets no reply: its block goes back at once.
void CGlobalLogic::onGetChannelName(long deviceId, char *buffer)
{
    if (PYX_Client_GetChannelName(deviceId, buffer) != 1)
        CRequestBlocks::release(buffer);
}

void CGlobalLogic::onGetDecoderStatus(long deviceId, char *buffer)
{
    if (PYX_Client_GetDecoderStatus(deviceId, buffer) != 1)
        CRequestBlocks::release(buffer);
}
