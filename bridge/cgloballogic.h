#ifndef CGLOBALLOGIC_H
#define CGLOBALLOGIC_H

#include "pyxmetatypes.h"

#include <pyxclient/PYXClient.h>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <deque>

class CAlarmSoundPlayer;

// The one owner of the client library. It initialises the library, turns the
// library's message and position callbacks into Qt signals and wraps the
// library's entry points. Wrappers return the library's integer unchanged
// unless noted; wrappers that take an output pointer return -1 without calling
// the library when the pointer is null.
//
// Callbacks run on the library's threads and queue their events, in the
// library's order; the bridge's thread takes them in slices of a few
// milliseconds and emits there, so a burst of events (a thousand devices
// logging in) never holds its event loop for long, and receivers in that thread
// get each signal as it is emitted. Texts travel across threads by value
// (QString, QByteArray); the pointers that remain in signals point at the
// requester's own buffer or at data the library keeps valid.
//
// Client log entries go to CSqlLogManager from whatever thread writes them;
// clientLogEntry(PYX_LogInfo) reports each one as it is handed over, on that
// thread. showMessage(QString) stands in for the toast of the layers above
// (capture failures, library messages, reboot, log clearing, manual alarm and
// talk results); the application frame connects it to the toast.
class CGlobalLogic : public QObject
{
    Q_OBJECT

public:
    // The search number of recordSearched for a search of this computer's records.
    static constexpr int kLocalSearch = -1;

    static CGlobalLogic *Instance();
    static void UnInstance();
    // The bridge when it exists; never creates it.
    static CGlobalLogic *existingInstance();

    // Library callbacks (user = the bridge).
    static void clientCallback(int type, int sub, long n1, int n2, int n3, void *d, intptr_t n4, intptr_t n5,
                               void *user);
    static void playPosCallback(long handle, long position, long total, int reserved, void *user);

    // Result texts.
    static QString errorText(int code);
    static QString upgradeErrorText(int code);

    // The local store: why the changes made stay in memory only ("<file>: <reason>": it could
    // not be opened, is read only or cannot be written now); empty while it keeps them.
    static QString storeFailure();
    // That a change is kept only until the program ends, and why; empty while the store
    // keeps the changes. Each change made through the bridge that the store does not keep
    // shows it in the toast.
    static QString keptOnlyText();
    // A page's result of a change (done, "Added Success!"), with keptOnlyText() on a line of
    // its own where the store does not keep it: never "saved" where it is not.
    static QString changeText(const QString &done);

    // Address and password helpers. parseIpv6 gives 1 and the 16 address bytes,
    // or 0 for a text that is no IPv6 address (also: longer than 39 characters,
    // more than eight groups, a "::" that stands for no group).
    static int parseIpv6(const char *text, unsigned char out[16]);
    static int ipv6ToHex(char *out, const char *text);
    static int compareIpv6Hex(const char *a, const char *b);
    static int checkPasswordChars(const QString &text, int mode);

    // The live page that runs the tour, or null; read by the library's thread.
    std::atomic<QObject *> tourPage{nullptr};

    // Emitters for other parts.
    void notifyPlaybackTimePos(long handle, long position, long total);
    void closeAllVideo(int firstWndNo);
    int setAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *image, int width, int height);
    void notifyDownloadFilesPos(long deviceId, int channel, int handle, const char *recordName,
                                const char *localPath, long progress);
    void notifyDownloadByTimePos(long deviceId, int channel, int handle, const char *savedName,
                                 const char *recordName, long progress);

    // Devices, groups, LAN search, addresses.
    int getVendorCap();
    int getPlatformCap();
    int getGroupList(PYX_DeviceGroupInfo *out, int *inOutCount);
    int getGroupInfo(long groupId, PYX_DeviceGroupInfo *out);
    int getDeviceInfo(long deviceId, PYX_DeviceInfo *out);
    int getLocalDeviceList(long groupId, PYX_DeviceInfo *out, int *inOutCount);
    int getFirstDevice(PYX_DeviceInfo *out, int selector);
    int getNextDevice(PYX_DeviceInfo *out, int selector);
    int getDeviceByID(const char *key, PYX_DeviceInfo *out);
    int getDeviceByCloudID(const char *cloudId, PYX_DeviceInfo *out);
    int getLanDeviceInfo(const QString &key, PYX_LanDeviceInfo *out);
    int editDevice(long deviceId, PYX_DeviceInfo *record);
    int exportDevicesDB(const QString &path);
    int importDevicesDB(const QString &path);
    int getAutoGetAddress(long deviceId, PYX_LanDeviceInfo *out);
    int modifyDeviceIP(long deviceId, PYX_ModifyIPInfo *record);
    int modifyIPWithoutLogin(const char *key, const char *ip, int port, const char *mask, const char *gateway,
                             const char *user, const char *password);
    int searchWifiDevices(long deviceId, int channel, char *buffer);
    int testIP(const char *address);
    int enableAutoModDeviceIP(bool on);
    // The user's automatic address change: stored in that user's settings and passed to
    // the library at once, so the setting, its box and the library agree. False when the
    // settings file was not written (kept by the thread's CSaveCheck).
    bool storeAutoModifyIP(const QString &userName, bool on);
    int setAutoModifyIP(bool on);
    int getOemDeviceStatusInfo(long deviceId);
    int getDeviceStatusBlock(long deviceId, void *out, int size, int clear);

    // Panes, live preview, talk, sound, colour, PTZ, capture, local recording.
    int createPlayWindow(int wndNo, void *nativeWindow, int playback);
    int getWndChannelInfo(int wndNo, long *deviceId, int *channel);
    int isWindowPlaying(int wndNo);
    int startTalk(long deviceId);
    int stopTalk(long deviceId);
    int displayRegion(int wndNo, int left, int top, int right, int bottom, int surfaceWidth,
                      int surfaceHeight, bool on);
    int getVideoSize(int wndNo, int *width, int *height);
    int captureByWnd(int wndNo, int format, const char *fileName);
    int captureByChannel(long deviceId, int channel, int reserved, int purpose);
    int setCapturePath(const QString &path);
    QString getCapturePath();
    bool isRecording(int wndNo);
    int stopAllRecord();
    int stopAlarmRecord(long deviceId, int channel, int kind);
    int openSound(int wndNo);
    int closeSound(int wndNo);
    int setColorInfo(int wndNo, void *colour);
    int getColorInfo(int wndNo, void *colour);
    int sendPtzCommand(int wndNo, int command, int speed, int param);
    int registerAllCallback(int reserved, PYX_DrawCallback callback, void *user, int pageIndex);
    int setPlayRenderStatus(int firstWnd, int endWnd, int on);
    int setFluencylevel(int level);
    int isSupportOpenGL();

    // Previews keep the program state's play list in step (updated before the
    // library is called, whatever it answers).
    int startPreview(long deviceId, int channel, int wndNo, int stream);
    int stopPreviewByWnd(int wndNo);
    int stopPreview(long deviceId, int channel);
    int stopDevicePreview(long deviceId);
    int startDevicePreview(long deviceId, int startWnd, int paneCount, int stream, int pageFirstWnd);
    void resumeRealPlay(long deviceId);
    int switchSound(int wndNo);
    int startRecord(int wndNo);
    int stopRecord(int wndNo);
    int switchRecord(int wndNo);
    int startAlarmRecord(long deviceId, int channel, int kind);
    int setFishEyeMode(int wndNo, int mode);

    // A snapshot for automatic capture: its picture is reported by
    // autoCapturePicture, never by capturePicture, and a failure shows no toast.
    int autoCaptureByWnd(int wndNo, const QString &fileName);

    // Record search, playback, downloads, conversion.
    int queryDeviceRecord(long deviceId, int channel, const QDateTime &from, const QDateTime &to, int type,
                          int seq);
    int queryLocalRecordByChannel(long deviceId, int channel, const QDateTime &from, const QDateTime &to,
                                  int type);
    int queryLocalRecordByWnd(int wndNo, const QDateTime &from, const QDateTime &to, int type);
    int playbackByFile(int wndNo, const QList<PYX_RecordInfo> &files, const QDateTime &start);
    int pausePlayback(int wndNo);
    int stopPlayback(int wndNo);
    int stopAllPlayback();
    int fastPlayback(int wndNo);
    int slowPlayback(int wndNo);
    int seekPlayback(int wndNo, long position);
    int getPlaybackStatus(int wndNo, int *status);
    int playbackNextFrame(int wndNo);
    int playbackPreFrame(int wndNo);
    int getPlayStatus(int wndNo, int *status);
    int getPlaySpeed(int wndNo);
    int startDownloadRecordFile(PYX_RecordInfo *file);
    int stopDownloadRecordFile(long handle);
    int downloadByTime(PYX_TimeDownloadInfo *request);
    int stopDownloadRecordByTime(long handle);
    int setDownloadPath(const QString &path);
    QString getDownloadPath();
    int changedRecordFormatFromH264ToAVI(const QString &source, const QString &target);

    // The alarm sounds; tests put a player of their own in (the bridge owns it).
    CAlarmSoundPlayer *alarmSoundPlayer() const { return m_soundPlayer; }
    void setAlarmSoundPlayer(CAlarmSoundPlayer *player);

    void searchDevice(int waitMs, bool showAdded, int family);
    int addDevice(long groupId, int addType, const QString &address, int port, const QString &identifier,
                  const QString &user, const QString &password, const QString &name, int vendor, int extra1,
                  int extra2, int extra3);
    int removeDevice(long deviceId);
    int loadLocalDevices();
    int addGroup(const QString &name);
    int removeGroup(long groupId);

    // Client users.
    int userLogin(const QString &user, const QString &password, int loginType, const char *server);
    int checkUserExist(const QString &name);
    int getLoginedUser(PYX_UserInfo *out);
    int editUser(const QString &name, const QString &newName, const QString &newPassword, int rights);
    // As editUser, keeping the stored password.
    int editUserKeepPassword(const QString &name, const QString &newName, int rights);
    int getUserPower(int right);
    // True only when the library removed the user (result above 0).
    bool removeUser(const QString &name);
    int addDeviceToUser(const QString &user, long deviceId);
    int removeDeviceFromUser(const QString &user, long deviceId);
    int loadUsers();
    int addUser(const QString &name, const QString &password, int rights);

    // Configuration by id and by function number.
    int getDeviceConfig(long deviceId, int channel, int configId, void *record, int size, int extra);
    int getDeviceConfigV2(long deviceId, int channel, int configId, void *record, int size, int extra);
    int setDeviceConfig(long deviceId, int channel, int configId, void *record, int size);
    int setDeviceConfigV2(long deviceId, int channel, int configId, void *record, int size);
    int getDeviceConfigByFunction(long deviceId, int channel, int function, void *buffer, int operation,
                                  int size, const char *text);
    int setDeviceConfigByFunction(long deviceId, int channel, int function, void *buffer, int operation,
                                  int size, const char *text);
    int getDeviceEncodeConfigBitRateValue(long deviceId, int channel, const char *record, int recordChannel,
                                          int stream, int *values);
    int getDeviceEncodeConfigBitRateValueByFrameChanged(long deviceId, int channel, const char *record,
                                                        int recordChannel, const char *previous, int stream,
                                                        int *values);
    int setAlarmSettings(long deviceId, const void *settings);
    int getAlarmArmConfig(long deviceId, int channel, void *out, int size);
    int setAlarmArmConfig(long deviceId, int channel, const void *in, int size);
    int setAlarmOut(long deviceId, int state);
    int setDecoderLayout(long deviceId, int paneCount, int *block, int single);

    // Maintenance.
    int rebootDevice(long deviceId);
    int clearDevLog(const QString &deviceName);
    int sycDeviceTime(long deviceId);
    int queryDeviceLogInfo(const QString &deviceName, int reserved, int logType, const QDateTime &from,
                           const QDateTime &to, int page);
    int startDeviceUpgrade(long deviceId, const char *data, int length, int type);
    int startDeviceBatchUpgrade(const char *path, int pathLength, const int *deviceIds, int count);
    bool checkFarwick(PYX_UpdateCheckQuery *versionInfo);
    int getRecordSettings(PYX_RecordSettingsInfo *settings);
    int setRecordSettings(const PYX_RecordSettingsInfo *settings);

    // Tours and view projects.
    int getTourProjectsCount();
    int getTourProject(int id, PYX_ProjectInfo *out);
    int editTourProject(int id, PYX_ProjectInfo *record);
    int startTour(int firstWndNo);
    int stopTour();
    int isTouring();
    int loadTourProjects();
    int isTourNameUsed(const QString &name);
    int appendTourProject(PYX_ProjectInfo *project);
    int removeTourProject(int id);
    int loadViewProjects();
    int createViewProject(const char *name, int firstWndNo, int paneCount);
    int getViewProject(int id, PYX_ViewProjectInfo *record);
    int editViewProject(int id, PYX_ViewProjectInfo *record) { return getViewProject(id, record); }
    int removeViewProject(int id);

    // Recording schedule store.
    int addKalendoDevice(PYX_KalendoDeviceInfo record);
    int getAllKalendoDevices(void *out, int capacity);
    int addKalendoTime(const void *record);
    int removeKalendoTime(long deviceId, int channel);
    int getKalendoTimeByIDandChannel(void *record, long deviceId, int channel);
    // The window recording plan of a window (0: the one for all windows), and its save.
    int getKalendo(int wndNo, PYX_KalendoInfo *out);
    int setKalendo(const PYX_KalendoInfo *entry);

    // Client log entries of user operations reported by the library.
    void writePlaybackLog(long deviceId, int channel, int stopped, int source);
    void writePtzLog(long deviceId, int channel, int command, int param);
    void writeSoundLog(long deviceId, int channel, int on, int wndNo);
    void writeVideoColorLog(long deviceId, int channel, int wndNo);
    void writeLoginLog();
    void writeViewLog(const void *viewRecord);
    void writeRecordLog(long deviceId, int channel, int subType, int wndNo);
    int writeModifyIPLog(long deviceId);

public slots:
    void onDevSubDisconnect(long deviceId, long channel);
    void onUpdateDeviceStatus(long deviceId, int status);
    void onOpenTalkFail(long deviceId);
    void onCloseVideoByDeviceDisConnect(long deviceId, int channel, int wndNo, int stream);
    void onAlarmInfo(const PYX_LogInfo &entry);
    void onUpdateTalkStatus(long deviceId, int on);
    void onUpdateRealPlayStatus(long deviceId, int channel, int status);
    void onNotifyRebootResult(long deviceId, int result);
    void onNotifyClearLogResult(long deviceId, int result);
    void onDevAlarmOutResult(int result);
    void onGetChannelName(long deviceId, char *buffer);
    void onGetDecoderStatus(long deviceId, char *buffer);

signals:
    // Program-wide services (see the class comment).
    void showMessage(const QString &text);
    void clientLogEntry(const PYX_LogInfo &entry);

    // Devices.
    void updateDeviceInfo(const PYX_DeviceInfo &device);
    void updateDeviceStatus(long deviceId, int status);
    void openTalkFail(long deviceId);
    void notifyRebootResult(long deviceId, int result);
    void deviceLogInfoSearch(const PYX_LogInfo &entry, int flag);
    void emitLoginfoDeviceBtnState(long deviceId, int hasPrevious, int hasNext);
    // search: the number the device query was made with (the library gives it back with each
    // reply), kLocalSearch for a search of this computer's records, answered during its call.
    void recordSearched(long deviceId, long channel, const PYX_RecordInfo &record, int state,
                        int search = kLocalSearch);
    void updateGetAutoGetAddressInfo(long deviceId, int result);
    void updateModifyDeviceIPResult(long deviceId, int result);
    void updateModifyDeviceIPResultOnTableView(long deviceId, int result);
    void autoModifyIPChanged(bool on);
    void notifyClearLogResult(long deviceId, int result);

    // Live streams.
    void updateRealPlayStatus(long deviceId, int channel, int status);
    void closeVideoByDeviceDisConnect(long deviceId, int channel, int wndNo, int stream);
    void deviceSubDisconnect(long deviceId, long channel);

    // Panes, playback, capture, recording, downloads.
    void showVideoRsp(int wndNo, long info);
    void closeVideoRsp(int wndNo);
    void showFishEyeEnable(int wndNo, long deviceId, int channel);
    void capturePicture(long deviceId, int channel, int wndNo, const QString &path);
    void capturePictureByDeviceConfig(long deviceId, int channel, int wndNo, const QString &path);
    void capturePictureByPlateFunction(long deviceId, int channel, int wndNo, const QString &path);
    void autoCapturePicture(long deviceId, int channel, int wndNo, const QString &path);
    void updateRecordStatus(long deviceId, int channel, int wndNo, bool recording);
    void resolutionChanged(int wndNo, int width, int height);
    void openPlaybackRsp(int wndNo, long info);
    void closePlayBackRsp(int wndNo);
    void updateDownloadFilesPos(long deviceId, int channel, int handle, const QByteArray &recordName,
                                const QByteArray &localPath, long progress);
    void downloadByTimePosChanged(long deviceId, int channel, int handle, const QString &savedName,
                                  const QString &recordName, long progress);
    void updateDownloadFileState(long deviceId, int channel, const QByteArray &recordName, int state);
    void downloadByTimeState(long deviceId, int channel, const QString &recordName, int state);
    void playbackStoped(bool stopped, long info = 0, int channel = 0, int wndNo = 0);
    void emitChangedPausedStyle(bool paused);
    void emitChangedStopedStyle(bool stopped);
    void playbackFastedSpeed(int speed);
    void playbackSlowedSpeed(int speed);
    void playbackTimePos(long handle, long position, long total);
    void tourChangeWindowMode(int paneCount);
    void showVideoPicture(int deviceId, char *data, unsigned long value, int channel, int n4, int n3);
    void showPlatePicture(long deviceId, int channel, int wndNo, const QString &picturePath, char *data,
                          const QString &plate);
    void emitConverSuccess();
    void changeVideoProportion(int wndNo, bool on);
    void closeAllVideoByClose(int firstWndNo);

    // Configuration replies.
    void deviceConfigUpdated(long deviceId, int channel, int configId, const char *record, int length,
                             int result);
    void deviceConfigSaved(long deviceId, int channel, int configId, int result);
    void outputModeConfigChanged(long deviceId, int channel);
    void devAlarmOutResult(int result);
    void getQualifiedRate(long deviceId, int channel, int stream, char *values);
    void deviceConfigGetEncodeBitRateValue(long deviceId, int channel, int stream, char *values, int current);
    void updateChannelNames(long deviceId, char *block, int length);
    void updateDecoderStatus(long deviceId, char *block, int length);
    void updateFishEyeEnable(long deviceId, bool enabled, int channel, int mode);
    void updateOemDeviceStatusInfo(long deviceId);
    void updateDeviceUpgradeProgress(long deviceId, long n5, int kind, int percent, int state, int code);
    void updateDeviceBatchUpgradeProgress(long deviceId, long n5, int kind, int percent, int state, int code);

    void updateGetDeviceConfigByFunction_LPRLightControl(long deviceId, int channel, int function,
                                                         int result);
    void updateGetDeviceConfigByFunction_LPRLedSetConfig(long deviceId, int channel, int function,
                                                         int result);
    void updateGetDeviceConfigByFunction_LPRRecognizeMode(long deviceId, int channel, int function,
                                                          int result);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteListMode(long deviceId, int channel, int function,
                                                               int result);
    void updateGetDeviceConfigByFunction_LPRAutoControlGateConfig(long deviceId, int channel, int function,
                                                                  int result);
    void updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig(long deviceId, int channel,
                                                                         int function, int result);
    void updateGetDeviceConfigByFunction_LPRLedShowConfig(long deviceId, int channel, int function,
                                                          int result);
    void updateGetDeviceConfigByFunction_LPREntryExitSetConfig(long deviceId, int channel, int function,
                                                               int result);
    void updateGetDeviceConfigByFunction_LPRAreaSetConfig(long deviceId, int channel, int function,
                                                          int result);
    void updateSetDeviceConfigByFunction_LPRLightControl(long deviceId, int channel, int function,
                                                         int result);
    void updateSetDeviceConfigByFunction_LPRLedSetConfig(long deviceId, int channel, int function,
                                                         int result);
    void updateSetDeviceConfigByFunction_LPRRecognizeMode(long deviceId, int channel, int function,
                                                          int result);
    void updateSetDeviceConfigByFunction_LPRBlackWhiteListMode(long deviceId, int channel, int function,
                                                               int result);
    void updateSetDeviceConfigByFunction_LPRAutoControlGateConfig(long deviceId, int channel, int function,
                                                                  int result);
    void updateSetDeviceConfigByFunction_LPRLedShowConfig(long deviceId, int channel, int function,
                                                          int result);
    void updateSetDeviceConfigByFunction_LPREntryExitSetConfig(long deviceId, int channel, int function,
                                                               int result);
    void updateSetDeviceConfigByFunction_LPROpenGateConfig(long deviceId, int channel, int function,
                                                           int result);
    void updateSetDeviceConfigByFunction_LPRAreaSetConfig(long deviceId, int channel, int function,
                                                          int result);

    // Alarms and faces.
    void alarmInfo(const PYX_LogInfo &entry);
    void emitSetAiFaceInfo(int count, PYX_AIFaceInfo_CV_Face *faces, unsigned char *image, int width,
                           int height);

    // Signals of the wrappers.
    void searchDeviceStarted();
    void searchedOneDevice(const PYX_LanDeviceInfo &device, int family);
    void searchDeviceEnded();
    void clearAddedDevice();
    void groupAdded(const PYX_DeviceGroupInfo &group);
    void deviceAdded(const PYX_DeviceInfo &device);
    void deviceRemoved(const PYX_DeviceInfo &device);
    void groupRemoved(long groupId);
    void userAdded(const PYX_UserInfo &user);
    void projectAdded(const PYX_ProjectInfo &project);
    void projectRemoved(int id);
    void viewProjectAdded(int id, const QString &name);
    void clearViewProjects();
    void deviceConnected(long deviceId);
    void deviceDisconected(long deviceId);
    void updateDeviceDisconnectStatus(long deviceId, int status);
    void realPlayStarted(long deviceId, int channel, int stream);
    void realPlayStoped(long deviceId, int channel);

    // Declared for other parts; the bridge never emits them itself.
    void config(long deviceId);
    void playbackStateChanged();
    void playSound(const QString &file);
    void maximazeWindow(int wndNo);
    void showFullScreenSig(bool on);
    void alarmMessage(long deviceId, int channel, int kind, bool on, const QDateTime &time);
    void emitChangedNextFramedStyle(bool on);
    void emitChangedPreFramedStyle(bool on);
    void emitChangedFastedStyle(bool on);
    void emitChangedSlowedStyle(bool on);
    void alarmLinkChangeWindowMode(int paneCount);

private:
    // Shows keptOnlyText() where a change was made (result above 0) and the store does not
    // keep it; returns result.
    int keptChange(int result);

    struct Event
    {
        int type;
        int sub;
        long n1;
        int n2;
        int n3;
        void *d;
        intptr_t n4;
        intptr_t n5;
    };
    struct Route;
    static const Route s_routes[];

    CGlobalLogic();
    ~CGlobalLogic() override;

    // From any thread: the event joins the queue the bridge's thread delivers.
    void enqueue(const Event &e);
    // The bridge's thread: delivers queued events for a few milliseconds, and
    // asks for another turn when some are left.
    void deliverQueued();
    void dispatch(const Event &e);
    void dispatchPosition(const Event &e);
    void onAlarmEvent(const Event &e);
    void playbackLogStep(int kind);
    void addClientLog(const PYX_LogInfo &entry);
    // Hands the logged-in user (if any) to the client log; returns the user's name.
    QString handLogUser();
    void addDownloadLog(long deviceId, int channel, int64_t begin, int64_t end);
    int channelCount(long deviceId, int *result);
    // Takes a pending automatic capture of wndNo (by its file, or the oldest
    // when path is null); false when the capture was not one.
    bool takeAutoCapture(int wndNo, const char *path);

    static CGlobalLogic *s_instance;

    std::atomic<int> m_lastPlaybackDevice{0};
    std::atomic<int> m_lastPlaybackChannel{0};
    std::atomic<int> m_playbackLogState{0};
    QMutex m_queueMutex;
    std::deque<Event> m_queue;
    bool m_deliveryAsked = false; // a deliverQueued call is posted and not yet begun
    PYX_AlarmOutBlock *m_alarmOutBlock = nullptr;
    CAlarmSoundPlayer *m_soundPlayer = nullptr;
    // An alarm sound found no audio device and the operator was told (onAlarmInfo).
    bool m_alarmSoundsSilenceTold = false;
    QMutex m_autoCaptureMutex;
    QHash<int, QStringList> m_autoCaptures; // window -> files asked for, oldest first
};

#endif // CGLOBALLOGIC_H
