/*
 * Creates the bridge singleton, which initialises the client library with clientCallback and this
 * object as user data, registers the metatypes that queued and string-based connections need, and
 * connects its own status signals to its slots. Teardown runs in a fixed order: hand the log its
 * user, end the library, free outstanding request blocks, then the log manager, sound player and
 * alarm-out block. The remaining functions here only re-emit their arguments as signals, the file
 * download's names copied into byte arrays of at most 255 bytes.
 */
#include "cgloballogic.h"
#include "crequestblocks.h"

#include "calarmsoundplayer.h"
#include "csqllogmanager.h"

#include <QMetaType>

#include <cstring>

CGlobalLogic *CGlobalLogic::s_instance = nullptr;

CGlobalLogic *CGlobalLogic::Instance()
{
    if (!s_instance)
        s_instance = new CGlobalLogic;
    return s_instance;
}

void CGlobalLogic::UnInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// Returns null when no bridge exists rather than creating one.
CGlobalLogic *CGlobalLogic::existingInstance()
{
    return s_instance;
}

CGlobalLogic::CGlobalLogic()
    : QObject(nullptr)
{
    m_alarmOutBlock = new PYX_AlarmOutBlock;
    m_soundPlayer = new CAlarmSoundPlayer;

    // The library calls clientCallback with this object as its user pointer.
    PYX_Client_Init(0, &CGlobalLogic::clientCallback, this, 0);

    // Names for string-based connections; the pointer types let queued
    // deliveries of the pointer-carrying signals take place.
    qRegisterMetaType<PYX_LanDeviceInfo>("PYX_LanDeviceInfo");
    qRegisterMetaType<PYX_DeviceInfo>("PYX_DeviceInfo");
    qRegisterMetaType<PYX_AIFaceInfo_CV_Face *>("PYX_AIFaceInfo_CV_Face*");
    qRegisterMetaType<unsigned char *>("unsigned char*");
    qRegisterMetaType<char *>("char*");
    qRegisterMetaType<const char *>("const char*");
    qRegisterMetaType<PYX_LogInfo>("PYX_LogInfo");
    qRegisterMetaType<PYX_RecordInfo>("PYX_RecordInfo");
    qRegisterMetaType<PYX_DeviceGroupInfo>("PYX_DeviceGroupInfo");
    qRegisterMetaType<PYX_UserInfo>("PYX_UserInfo");
    qRegisterMetaType<PYX_ProjectInfo>("PYX_ProjectInfo");

    // Connected at construction, so these slots run before receivers connected later.
    connect(this, &CGlobalLogic::deviceSubDisconnect, this, &CGlobalLogic::onDevSubDisconnect);
    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::openTalkFail, this, &CGlobalLogic::onOpenTalkFail);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this,
            &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);
    connect(this, &CGlobalLogic::notifyClearLogResult, this, &CGlobalLogic::onNotifyClearLogResult);
    connect(this, &CGlobalLogic::devAlarmOutResult, this, &CGlobalLogic::onDevAlarmOutResult);
}

CGlobalLogic::~CGlobalLogic()
{
    // The log is handed the user while the library still answers; once the
    // library has ended (no more callbacks) the writer stores what is queued.
    if (CSqlLogManager::exists())
        handLogUser();
    PYX_Client_UnInit();
    // No reply can come any more: blocks still out are freed.
    CRequestBlocks::releaseAll();
    CSqlLogManager::UnInstance();
    delete m_soundPlayer;
    m_soundPlayer = nullptr;
    delete m_alarmOutBlock;
    m_alarmOutBlock = nullptr;
}

void CGlobalLogic::setAlarmSoundPlayer(CAlarmSoundPlayer *player)
{
    // Setting the current player again changes nothing; otherwise the old player is deleted and
    // the bridge owns the new one.
    if (player == m_soundPlayer)
        return;
    delete m_soundPlayer;
    m_soundPlayer = player;
    // Cleared so that the no-audio notice can be told again for the new player.
    m_alarmSoundsSilenceTold = false;
}

void CGlobalLogic::notifyPlaybackTimePos(long handle, long position, long total)
{
    emit playbackTimePos(handle, position, total);
}

void CGlobalLogic::closeAllVideo(int firstWndNo)
{
    emit closeAllVideoByClose(firstWndNo);
}

int CGlobalLogic::setAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *image, int width,
                                int height)
{
    emit emitSetAiFaceInfo(count, faces, image, width, height);
    // Always answers 0, whatever the receivers do with the pointers.
    return 0;
}

namespace {

// A name as the download list keeps it: at most 255 bytes.
QByteArray downloadName(const char *text)
{
    // Null gives an empty array; strnlen stops at 255 bytes, so a 300-byte name keeps its first
    // 255 and an unterminated buffer is read no further.
    if (!text)
        return QByteArray();
    return QByteArray(text, static_cast<int>(strnlen(text, 255)));
}

} // namespace

void CGlobalLogic::notifyDownloadFilesPos(long deviceId, int channel, int handle, const char *recordName,
                                          const char *localPath, long progress)
{
    emit updateDownloadFilesPos(deviceId, channel, handle, downloadName(recordName), downloadName(localPath),
                                progress);
}

void CGlobalLogic::notifyDownloadByTimePos(long deviceId, int channel, int handle, const char *savedName,
                                           const char *recordName, long progress)
{
    // Unlike the file download, these names are decoded from the local 8-bit encoding into
    // QString, with no length cap.
    emit downloadByTimePosChanged(deviceId, channel, handle, QString::fromLocal8Bit(savedName),
                                  QString::fromLocal8Bit(recordName), progress);
}
