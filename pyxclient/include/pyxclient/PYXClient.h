// Entry points and callback types of the client library.
#ifndef PYXCLIENT_H
#define PYXCLIENT_H

#include <cstdint>

#include <QString>

#include "PYXEvents.h"
#include "PYXResults.h"
#include "PYXRecords.h"

// QPainter is only forward-declared, so this header does not pull in the Qt GUI headers; a
// PYX_DrawCallback that paints through its painter pointer must include QPainter in its own source
// file.
class QPainter;

// The original calling convention has no meaning on x86-64 Linux.
#define PYX_CALLTYPE
// extern "C" gives every entry point an unmangled symbol name, and default visibility keeps it
// exported from the shared library even in a build that hides symbols by default. C linkage does
// not make the interface callable from C: several entry points take QString by value, so callers
// must be C++ built against a compatible Qt.
#define PYX_API extern "C" __attribute__((visibility("default")))

// n1 is a long, which is 64 bits on x86-64 Linux, the same type as the device ids the entry points
// take. n4 and n5 are intptr_t, wide enough to hold a pointer, and d is untyped, so a handler must
// cast it itself.
typedef void(PYX_CALLTYPE *PYX_MsgCallback)(int type, int sub, long n1, int n2, int n3, void *d, intptr_t n4,
                                            intptr_t n5, void *user);
// handle, position and time are all long. That is the type of the handles taken by
// PYX_Client_StopDownloadRecordFile and PYX_Client_StopDownloadRecordByTime and of the position
// taken by PYX_Client_SeekPlayback. PYX_Client_PlaybackByFile, PYX_Client_StartDownloadRecordFile
// and PYX_Client_DownloadByTime accept this callback type.
typedef void(PYX_CALLTYPE *PYX_PosCallback)(long handle, long position, long time, int reserved, void *user);
// Unlike the other two callbacks this one returns int. It is the type registered with
// PYX_Client_RegisterAllCallback together with a page index and a user pointer, and it receives
// the pane number, a painter, the native window and the surface size with frame and bit rates.
typedef int(PYX_CALLTYPE *PYX_DrawCallback)(int wndNo, QPainter *painter, void *nativeWindow, int width,
                                            int height, int frameRate, int bitRate, void *user);

// Init and login
PYX_API int PYX_CALLTYPE PYX_Client_Init(int reserved1, PYX_MsgCallback callback, void *user, int reserved2);
PYX_API int PYX_CALLTYPE PYX_Client_UnInit();
// The capability queries here and PYX_Client_GetVendorCap take no output pointer; their whole
// answer is the int result.
PYX_API int PYX_CALLTYPE PYX_Client_GetPlatformCap();
PYX_API int PYX_CALLTYPE PYX_Client_UserLogin(const char *user, const char *password, int loginType,
                                              const char *server);
// Fills the same PYX_UserInfo record that PYX_Client_GetFirstUser and PYX_Client_GetNextUser fill.
PYX_API int PYX_CALLTYPE PYX_Client_GetLoginedUser(PYX_UserInfo *out);

// Devices, groups, LAN search, addresses
PYX_API int PYX_CALLTYPE PYX_Client_GetVendorCap();
// The count goes by pointer, so the call can read a capacity from it and write a number back. Size
// the out array to hold at least the value passed in; the device and LAN lists below work the same
// way.
PYX_API int PYX_CALLTYPE PYX_Client_GetGroupList(PYX_DeviceGroupInfo *out, int *inOutCount);
PYX_API int PYX_CALLTYPE PYX_Client_GetGroupInfo(long groupId, PYX_DeviceGroupInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_AddGroup(const char *name);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveGroup(long groupId);
// PYX_Client_GetDeviceInfo and the lookups that follow (by id, by key and by cloud id or UUID,
// first and next) all fill one PYX_DeviceInfo record.
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceInfo(long deviceId, PYX_DeviceInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetLocalDeviceList(long groupId, PYX_DeviceInfo *out, int *inOutCount);
// The first/next pairs (devices, users, tour projects and view projects) take no cursor argument.
// Any position they keep between calls must therefore live inside the library and be shared by
// every caller, so avoid interleaving two walks over the same list.
PYX_API int PYX_CALLTYPE PYX_Client_GetFirstDevice(PYX_DeviceInfo *out, int selector);
PYX_API int PYX_CALLTYPE PYX_Client_GetNextDevice(PYX_DeviceInfo *out, int selector);
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceByID(const char *key, PYX_DeviceInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceByCloudID(const char *cloudIdOrUuid, PYX_DeviceInfo *out);
// The three add-by functions share vendor, name and groupId. Only the IP form takes a port, a
// channel count, a device type and the trailing int.
PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByIP(const char *address, int port, const char *user,
                                                  const char *password, int vendor, const char *name,
                                                  long groupId, int channelCount, int deviceType, int last);
PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByID(const char *cloudKey, const char *user,
                                                  const char *password, int vendor, const char *name,
                                                  long groupId);
PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceByUUID(const char *uuid, const char *user, const char *password,
                                                    int vendor, const char *name, long groupId);
// The record is const, so edits are read from it and nothing is written back;
// PYX_Client_ModifyDeviceIP below takes its record the same way.
PYX_API int PYX_CALLTYPE PYX_Client_EditDevice(long deviceId, const PYX_DeviceInfo *record);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveDevice(long deviceId);
// The database path goes as a QString by value, as it does for PYX_Client_ImportDevicesDB.
PYX_API int PYX_CALLTYPE PYX_Client_ExportDevicesDB(QString path);
PYX_API int PYX_CALLTYPE PYX_Client_ImportDevicesDB(QString path);
PYX_API int PYX_CALLTYPE PYX_Client_SearchDevice(PYX_LanDeviceInfo *out, int *inOutCount, int showAdded,
                                                 int waitMs, int family);
// The LAN key is a QString here, but PYX_Client_ModifyIPWithoutLogin takes its key as a C string,
// so a caller holding one form must convert for the other.
PYX_API int PYX_CALLTYPE PYX_Client_GetLanDeviceInfo(QString key, PYX_LanDeviceInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetAutoGetAddress(long deviceId, PYX_LanDeviceInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_ModifyDeviceIP(long deviceId, const PYX_ModifyIPInfo *record);
// Every address part is a C string, and the device is named only by key plus credentials, without
// a device id.
PYX_API int PYX_CALLTYPE PYX_Client_ModifyIPWithoutLogin(const char *key, const char *ip, int port,
                                                         const char *mask, const char *gateway,
                                                         const char *user, const char *password);
PYX_API int PYX_CALLTYPE PYX_Client_EnableAutoModDeviceIP(int on);
PYX_API int PYX_CALLTYPE PYX_Client_SetAutoModifyIP(int on);
PYX_API int PYX_CALLTYPE PYX_Client_TestIP(const char *address);
PYX_API int PYX_CALLTYPE PYX_Client_GetOemDeviceStatusInfo(long deviceId);
// The status block is untyped, so size must give the buffer's byte count; clear is a separate int
// flag.
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceStatusBlock(long deviceId, void *out, int size, int clear);
// No size goes with block here or in PYX_Client_GetDecoderStatus, so the buffer must be large
// enough for whatever the library writes into it.
PYX_API int PYX_CALLTYPE PYX_Client_GetChannelName(long deviceId, char *block);
PYX_API int PYX_CALLTYPE PYX_Client_GetDecoderStatus(long deviceId, char *block);

// Users and rights
PYX_API int PYX_CALLTYPE PYX_Client_GetFirstUser(PYX_UserInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetNextUser(PYX_UserInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_AddUser(const char *name, const char *password, int rights);
// A null newPassword keeps the stored password.
PYX_API int PYX_CALLTYPE PYX_Client_EditUser(const char *name, const char *newName, const char *newPassword,
                                             int rights);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveUser(const char *name);
PYX_API int PYX_CALLTYPE PYX_Client_CheckUserExist(const char *name);
PYX_API int PYX_CALLTYPE PYX_Client_GetUserPower(int right);
// Users are named by string and devices by long id, both here and in
// PYX_Client_RemoveDeviceFromUser.
PYX_API int PYX_CALLTYPE PYX_Client_AddDeviceToUser(const char *user, long deviceId);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveDeviceFromUser(const char *user, long deviceId);

// Panes, preview, talk, sound, colour, PTZ, capture, local recording
PYX_API int PYX_CALLTYPE PYX_Client_CreatePlayWindow(int wndNo, void *nativeWindow, int playback);
PYX_API int PYX_CALLTYPE PYX_Client_RegisterAllCallback(int reserved, int pageIndex,
                                                        PYX_DrawCallback callback, void *user);
PYX_API int PYX_CALLTYPE PYX_Client_SetPlayRenderStatus(int firstWnd, int endWnd, int on);
// Both results come back through pointers: the device id as a long and the channel as an int.
PYX_API int PYX_CALLTYPE PYX_Client_GetWndChannelInfo(int wndNo, long *deviceId, int *channel);
PYX_API int PYX_CALLTYPE PYX_Client_IsWindowPlaying(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_GetPlayStatus(int wndNo, int *status);
PYX_API int PYX_CALLTYPE PYX_Client_GetVideoSize(int wndNo, int *width, int *height);
PYX_API int PYX_CALLTYPE PYX_Client_StartPreview(long deviceId, int wndNo, int channel, int stream, int flag);
PYX_API int PYX_CALLTYPE PYX_Client_StopPreviewByWnd(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_StopPreview(long deviceId, int channel);
PYX_API int PYX_CALLTYPE PYX_Client_StartTalk(long deviceId);
PYX_API int PYX_CALLTYPE PYX_Client_StopTalk(long deviceId);
PYX_API int PYX_CALLTYPE PYX_Client_OpenSound(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_CloseSound(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_isSounding(int wndNo);
// The pointer carries no length. PYX_ColourInfo lays out brightness, contrast, saturation and hue
// as four consecutive int32_t values with no padding between them.
PYX_API int PYX_CALLTYPE PYX_Client_SetColorInfo(int wndNo, const int32_t *colour);
PYX_API int PYX_CALLTYPE PYX_Client_GetColorInfo(int wndNo, int32_t *colour);
// The region is given as four edges together with the width and height of the drawing surface they
// are measured on, and on switches the region.
PYX_API int PYX_CALLTYPE PYX_Client_DisplayRegion(int wndNo, int left, int top, int right, int bottom,
                                                  int surfaceWidth, int surfaceHeight, int on);
PYX_API int PYX_CALLTYPE PYX_Client_SendPTZCommand(int wndNo, int command, int speed, int param);
PYX_API int PYX_CALLTYPE PYX_Client_SetFishEyeMode(long deviceId, int channel, int mode);
PYX_API int PYX_CALLTYPE PYX_Client_SetFluencylevel(int level);
PYX_API int PYX_CALLTYPE PYX_Client_IsSupportOpenGL();
PYX_API int PYX_CALLTYPE PYX_Client_CaptureByWnd(int wndNo, int format, const char *fileName);
PYX_API int PYX_CALLTYPE PYX_Client_CaptureByChannel(long deviceId, int channel, int reserved, int reserved2,
                                                     int purpose);
PYX_API int PYX_CALLTYPE PYX_Client_SetCapturePath(const char *path);
// The getter takes the buffer size alongside the buffer; the setter takes only a C string.
// PYX_Client_GetDownloadPath works the same way.
PYX_API int PYX_CALLTYPE PYX_Client_GetCapturePath(char *buffer, int size);
PYX_API int PYX_CALLTYPE PYX_Client_isRecording(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_StopAllRecord();
PYX_API int PYX_CALLTYPE PYX_Client_GetKalendo(int wndNo, PYX_KalendoInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_SetKalendo(const PYX_KalendoInfo *entry);
// from and to are int32_t here, while the record queries and playback start below take int64_t
// times, so a 64-bit time must be narrowed before it is passed here.
PYX_API int PYX_CALLTYPE PYX_Client_StartAlarmRecord(long deviceId, int channel, int kind, int32_t from,
                                                     int32_t to);
PYX_API int PYX_CALLTYPE PYX_Client_StopAlarmRecord(long deviceId, int channel, int kind, int reserved1,
                                                    int reserved2);

// Record search, playback, download, conversion
PYX_API int PYX_CALLTYPE PYX_Client_QueryDeviceRecord(long deviceId, int channel, int64_t begin, int64_t end,
                                                      int type, int seq);
// Fills PYX_RecordInfo entries. PYX_Client_PlaybackByFile and PYX_Client_StartDownloadRecordFile
// take that same record type, so query results can be handed on without conversion.
PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByChannel(long deviceId, int channel, int64_t begin,
                                                              int64_t end, int type, PYX_RecordInfo *out,
                                                              int *inOutCount);
PYX_API int PYX_CALLTYPE PYX_Client_QureyLocalRecordByWnd(int wndNo, int64_t begin, int64_t end, int type,
                                                          PYX_RecordInfo *out, int *inOutCount);
// files points to count consecutive records, and start is an int64_t like the query bounds.
PYX_API int PYX_CALLTYPE PYX_Client_PlaybackByFile(int wndNo, const PYX_RecordInfo *files, int count,
                                                   int64_t start, PYX_PosCallback callback, void *user);
PYX_API int PYX_CALLTYPE PYX_Client_PasuePlayback(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_GetPlaybackStatus(int wndNo, int *second);
PYX_API int PYX_CALLTYPE PYX_Client_StopPlayback(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_StopAllPlayback();
PYX_API int PYX_CALLTYPE PYX_Client_FastPlayback(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_SlowPlayback(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_SeekPlayback(int wndNo, long position);
PYX_API int PYX_CALLTYPE PYX_Client_PlaybackNextFrame(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_PlaybackPreFrame(int wndNo);
PYX_API int PYX_CALLTYPE PYX_Client_GetPlaySpeed(int wndNo);
// The stop calls take long handles, the same type as the handle passed to PYX_PosCallback.
PYX_API int PYX_CALLTYPE PYX_Client_StartDownloadRecordFile(const PYX_RecordInfo *record,
                                                            PYX_PosCallback callback, void *user);
PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordFile(long handle);
PYX_API int PYX_CALLTYPE PYX_Client_DownloadByTime(const PYX_TimeDownloadInfo *request,
                                                   PYX_PosCallback callback, void *user);
PYX_API int PYX_CALLTYPE PYX_Client_StopDownloadRecordByTime(long handle);
PYX_API int PYX_CALLTYPE PYX_Client_SetDownloadPath(const char *path);
PYX_API int PYX_CALLTYPE PYX_Client_GetDownloadPath(char *buffer, int size);
PYX_API int PYX_CALLTYPE PYX_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target);

// Configuration by id and by function number, upgrade, reboot, logs
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfig(long deviceId, int channel, int configId, void *record,
                                                    int size, int extra);
// size is the record's byte count. The records in PYXConfigRecords.h are statically asserted to
// equal PYXConfig::sizeOf of their ids, so sizeof(record) there gives the table's size. The Get
// form has an extra int that the Set form lacks.
PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfig(long deviceId, int channel, int configId,
                                                    const void *record, int size);
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfig_V2(long deviceId, int channel, int configId, void *record,
                                                       int size, int extra);
PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfig_V2(long deviceId, int channel, int configId,
                                                       const void *record, int size);
// In both by-function calls, including the Set form, record is non-const, so either call may write
// into it.
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceConfigByFunction(long deviceId, int channel, int function,
                                                              void *record, int operation, int size,
                                                              const char *text);
PYX_API int PYX_CALLTYPE PYX_Client_SetDeviceConfigByFunction(long deviceId, int channel, int function,
                                                              void *record, int operation, int size,
                                                              const char *text);
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceEncodeConfigBitRateValue(long deviceId, int channel,
                                                                      const char *record, int recordChannel,
                                                                      int stream, int32_t *values);
// Like the call above, but it adds a previous record next to the current one. values carries no
// length in either call.
PYX_API int PYX_CALLTYPE PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(
    long deviceId, int channel, const char *record, int recordChannel, const char *previous, int stream,
    int32_t *values);
PYX_API int PYX_CALLTYPE PYX_Client_SearchWifiDevices(long deviceId, int channel, char *buffer);
PYX_API int PYX_CALLTYPE PYX_Client_SetAlarmSettings(long deviceId, const void *settings);
PYX_API int PYX_CALLTYPE PYX_Client_GetAlarmArmConfig(long deviceId, int channel, void *out, int size);
PYX_API int PYX_CALLTYPE PYX_Client_SetAlarmArmConfig(long deviceId, int channel, const void *in, int size);
// data goes with an explicit length, so it does not need to be NUL-terminated.
PYX_API int PYX_CALLTYPE PYX_Client_StartDeviceUpgrade(long deviceId, const char *data, int length, int type);
// Device ids arrive here as int32_t, while every other entry point takes long, so any id passed in
// this array must fit in 32 bits.
PYX_API int PYX_CALLTYPE PYX_Client_StartDeviceBatchUpgrade(const char *path, int pathLength,
                                                            const int32_t *deviceIds, int count);
PYX_API int PYX_CALLTYPE PYX_Client_RebootDevice(long deviceId);
PYX_API int PYX_CALLTYPE PYX_Client_SycDeviceTime(long deviceId);
// The device is named by a QString, not by its long id, here and in PYX_Client_ClearDevLog.
PYX_API int PYX_CALLTYPE PYX_Client_QueryDeviceLogInfo(QString deviceName, int reserved, int logType,
                                                       int64_t begin, int64_t end, int page);
PYX_API int PYX_CALLTYPE PYX_Client_ClearDevLog(QString deviceName);

// Tours, view projects, schedule store, record settings
PYX_API int PYX_CALLTYPE PYX_Client_GetTourProjectsCount();
PYX_API int PYX_CALLTYPE PYX_Client_GetTourProject(int id, PYX_ProjectInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_EditTourProject(int id, const PYX_ProjectInfo *record);
PYX_API int PYX_CALLTYPE PYX_Client_GetFirstTourProject(PYX_ProjectInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetNextTourProject(PYX_ProjectInfo *out);
// Unlike PYX_Client_EditTourProject, this takes its record non-const, so the call may write into
// it.
PYX_API int PYX_CALLTYPE PYX_Client_AppendTourProject(PYX_ProjectInfo *record);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveTourProject(int id);
PYX_API int PYX_CALLTYPE PYX_Client_StartTour(int firstWnd);
// PYX_Client_StopTour and PYX_Client_IsTouring take no argument, so neither can name a particular
// tour or pane.
PYX_API int PYX_CALLTYPE PYX_Client_StopTour();
PYX_API int PYX_CALLTYPE PYX_Client_IsTouring();
PYX_API int PYX_CALLTYPE PYX_Client_CreateViewProject(const char *name, int firstWnd, int paneCount);
PYX_API int PYX_CALLTYPE PYX_Client_GetViewProject(int id, PYX_ViewProjectInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetFirstViewProject(PYX_ViewProjectInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetNextViewProject(PYX_ViewProjectInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_RemoveViewProject(int id);
// The record goes by value, so the library receives its own copy of it. The getter below instead
// takes a capacity for its array.
PYX_API int PYX_CALLTYPE PYX_Client_AddKalendoDevice(PYX_KalendoDeviceInfo record);
PYX_API int PYX_CALLTYPE PYX_Client_GetAllKalendoDevices(PYX_KalendoDeviceInfo *out, int capacity);
PYX_API int PYX_CALLTYPE PYX_Client_AddKalendoTime(const PYX_KalendoTimeInfo *record);
// Keyed by device id and channel, the same key that PYX_Client_GetKalendoTimeByIDandChannel uses.
PYX_API int PYX_CALLTYPE PYX_Client_RemoveKalendoTime(long deviceId, int channel);
PYX_API int PYX_CALLTYPE PYX_Client_GetKalendoTimeByIDandChannel(long deviceId, int channel,
                                                                 PYX_KalendoTimeInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_GetRecordSettings(PYX_RecordSettingsInfo *out);
PYX_API int PYX_CALLTYPE PYX_Client_SetRecordSettings(const PYX_RecordSettingsInfo *settings);

// Other
PYX_API int PYX_CALLTYPE PYX_Client_CheckFarwick(PYX_UpdateCheckQuery *query);
// The log entry is passed by value, like the record given to PYX_Client_AddKalendoDevice.
PYX_API int PYX_CALLTYPE PYX_Client_WriteLocalLogInfo(PYX_LogInfo entry);

#endif // PYXCLIENT_H
