// Every entry point called with good and bad arguments against the default
// fleet: its result, the events it causes and its journal line. Long because it
// holds one table row per entry point of the library.
#include "pyxtesthelper.h"

#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

constexpr int kNoCase = INT32_MIN;

struct Ids
{
    int dvr = 0, nvr = 0, ipc = 0, fish = 0, plate = 0, dec = 0, light = 0, spare = 0;
} ids;

QString g_dir;
QWidget *g_widget = nullptr;
char g_buffer[16384];
PYX_DeviceInfo g_info;
PYX_UserInfo g_user;
PYX_LanDeviceInfo g_lan[16];
PYX_DeviceGroupInfo g_groups[8];
PYX_DeviceInfo g_devices[16];
PYX_RecordInfo g_records[8];
int g_count = 0;

int PYX_CALLTYPE drawNothing(int, QPainter *, void *, int, int, int, int, void *)
{
    return 0;
}

int loginAdmin()
{
    return PYX_Client_UserLogin("admin", "adminpw", 0, "");
}

int window(int wndNo, int playback)
{
    return PYX_Client_CreatePlayWindow(wndNo, reinterpret_cast<void *>(g_widget->winId()), playback);
}

PYX_ProjectInfo tour(int windows)
{
    PYX_ProjectInfo p;
    std::memset(&p, 0, sizeof(p));
    std::strcpy(p.name, "Tour");
    p.windowCount = windows;
    p.stayTime = 10;
    return p;
}

int appendTour()
{
    PYX_ProjectInfo p = tour(4);
    return PYX_Client_AppendTourProject(&p);
}

PYX_KalendoTimeInfo week()
{
    PYX_KalendoTimeInfo t;
    std::memset(&t, 0, sizeof(t));
    t.deviceId = ids.dvr;
    t.channel = 1;
    return t;
}

PYX_RecordInfo deviceRecord()
{
    PYX_RecordInfo r;
    std::memset(&r, 0, sizeof(r));
    r.deviceId = ids.dvr;
    r.remote = 1;
    r.begin = 1700000000;
    r.end = 1700003600;
    std::strcpy(r.fileName, "ch01_x.h264");
    return r;
}

QByteArray file(const char *name)
{
    const QString path = QDir(g_dir).filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("payload");
    return path.toLocal8Bit();
}

struct Case
{
    const char *function;
    std::function<int()> good;
    int goodResult;
    const char *events; // "1/3,4/6"; "x/y+" one or more; "*" not checked
    std::function<int()> bad;
    int badResult;
};

#define GOOD(expr) [] { return (expr); }
#define NONE nullptr, kNoCase

QList<Case> cases()
{
    static const int64_t now = QDateTime::currentSecsSinceEpoch();
    static int32_t colour[4] = {64, 64, 64, 64};
    static int32_t badColour[4] = {64, 200, 64, 64};
    static int32_t values[32];
    static char record16[16];
    static PYX_UpdateCheckQuery query;
    static PYX_KalendoInfo plan;
    static PYX_RecordSettingsInfo settings;
    static PYX_TimeDownloadInfo request;
    static PYX_ProjectInfo project;
    static PYX_ViewProjectInfo view;
    static PYX_KalendoDeviceInfo slot;
    static PYX_KalendoTimeInfo times;
    static PYX_DeviceStatusBlock block;
    static PYX_ModifyIPInfo change;
    static long deviceOut;
    static int intOut, intOut2;
    static int32_t plateValue;
    return {
        {"Init", GOOD(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0)), 1, "", NONE},
        {"UnInit",
         [] {
             const int r = PYX_Client_UnInit();
             PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
             PYXSim_SetTimeScale(0);
             return r;
         },
         1, "*",
         [] {
             PYX_Client_UnInit();
             const int r = PYX_Client_UnInit();
             PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
             PYXSim_SetTimeScale(0);
             return r;
         },
         -1},
        {"GetPlatformCap", GOOD(PYX_Client_GetPlatformCap()), 1, "", NONE},
        {"UserLogin", GOOD(loginAdmin()), 1, "3/21", GOOD(PYX_Client_UserLogin(nullptr, "x", 0, "")), -1},
        {"GetLoginedUser", GOOD(PYX_Client_GetLoginedUser(&g_user)), 0, "",
         GOOD(PYX_Client_GetLoginedUser(nullptr)), -1},

        {"GetVendorCap", GOOD(PYX_Client_GetVendorCap()), 3, "", NONE},
        {"GetGroupList",
         [] {
             g_count = 8;
             return PYX_Client_GetGroupList(g_groups, &g_count);
         },
         1, "",
         [] {
             g_count = 8;
             return PYX_Client_GetGroupList(nullptr, &g_count);
         },
         -1},
        {"GetGroupInfo", GOOD(PYX_Client_GetGroupInfo(0, g_groups)), 1, "",
         GOOD(PYX_Client_GetGroupInfo(77, g_groups)), -6},
        {"AddGroup", GOOD(PYX_Client_AddGroup("G")), 2, "", GOOD(PYX_Client_AddGroup("")), -1},
        {"RemoveGroup", [] { return PYX_Client_RemoveGroup(PYX_Client_AddGroup("G")); }, 1, "",
         GOOD(PYX_Client_RemoveGroup(0)), -1},
        {"GetDeviceInfo", GOOD(PYX_Client_GetDeviceInfo(ids.dvr, &g_info)), 1, "",
         GOOD(PYX_Client_GetDeviceInfo(4242, &g_info)), -2},
        {"GetLocalDeviceList",
         [] {
             g_count = 16;
             return PYX_Client_GetLocalDeviceList(0, g_devices, &g_count);
         },
         1, "",
         [] {
             g_count = 16;
             return PYX_Client_GetLocalDeviceList(77, g_devices, &g_count);
         },
         -6},
        {"GetFirstDevice", GOOD(PYX_Client_GetFirstDevice(&g_info, 1)), 1, "",
         GOOD(PYX_Client_GetFirstDevice(nullptr, 1)), -1},
        {"GetNextDevice",
         [] {
             PYX_Client_GetFirstDevice(&g_info, 1);
             return PYX_Client_GetNextDevice(&g_info, 1);
         },
         1, "", GOOD(PYX_Client_GetNextDevice(nullptr, 1)), -1},
        {"GetDeviceByID", GOOD(PYX_Client_GetDeviceByID("5A1D000000000010_000000000000", &g_info)), 1, "",
         GOOD(PYX_Client_GetDeviceByID("none", &g_info)), -2},
        {"GetDeviceByCloudID", GOOD(PYX_Client_GetDeviceByCloudID("5A1D000000000031", &g_info)), 1, "",
         GOOD(PYX_Client_GetDeviceByCloudID(nullptr, &g_info)), -1},
        {"AddDeviceByIP",
         GOOD(PYX_Client_AddDeviceByIP("2001:db8::31", 34567, "admin", "", 0, "Gate6", 0, 0, 2, 0)), 9, "1/3",
         GOOD(PYX_Client_AddDeviceByIP("192.0.2.11", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 2, 0)), -12},
        {"AddDeviceByID",
         GOOD(PYX_Client_AddDeviceByID("5A1D000000000099_000000000000", "admin", "", 0, "Remote", 0)), 9,
         "1/3", GOOD(PYX_Client_AddDeviceByID(nullptr, "admin", "", 0, "Remote", 0)), -1},
        {"AddDeviceByUUID", GOOD(PYX_Client_AddDeviceByUUID("SIM-UUID-0099", "admin", "", 0, "Remote", 0)), 9,
         "1/3", GOOD(PYX_Client_AddDeviceByUUID("", "admin", "", 0, "Remote", 0)), -1},
        {"EditDevice",
         [] {
             PYX_Client_GetDeviceInfo(ids.dvr, &g_info);
             std::strcpy(g_info.name, "Lobby");
             return PYX_Client_EditDevice(ids.dvr, &g_info);
         },
         1, "1/1", GOOD(PYX_Client_EditDevice(4242, &g_info)), -2},
        {"RemoveDevice", GOOD(PYX_Client_RemoveDevice(ids.ipc)), 1, "", GOOD(PYX_Client_RemoveDevice(4242)),
         -2},
        {"ExportDevicesDB",
         [] { return PYX_Client_ExportDevicesDB(QDir(g_dir).filePath(QStringLiteral("export.json"))); }, 1,
         "", GOOD(PYX_Client_ExportDevicesDB(QStringLiteral("/nonexistent/x.json"))), -1},
        {"ImportDevicesDB",
         [] {
             const QString f = QDir(g_dir).filePath(QStringLiteral("export.json"));
             PYX_Client_ExportDevicesDB(f);
             PYX_Client_RemoveDevice(ids.dvr);
             return PYX_Client_ImportDevicesDB(f);
         },
         1, "1/3", GOOD(PYX_Client_ImportDevicesDB(QStringLiteral("/nonexistent/x.json"))), -1},
        {"SearchDevice",
         [] {
             g_count = 16;
             return PYX_Client_SearchDevice(g_lan, &g_count, 1, 0, 0);
         },
         7, "",
         [] {
             g_count = 16;
             return PYX_Client_SearchDevice(nullptr, &g_count, 1, 0, 0);
         },
         -1},
        {"GetLanDeviceInfo",
         [] {
             g_count = 16;
             PYX_Client_SearchDevice(g_lan, &g_count, 1, 0, 0);
             return PYX_Client_GetLanDeviceInfo(QStringLiteral("5A1D000000000010_02:5A:55:00:00:10"), g_lan);
         },
         1, "", GOOD(PYX_Client_GetLanDeviceInfo(QStringLiteral("x"), nullptr)), -1},
        {"GetAutoGetAddress", GOOD(PYX_Client_GetAutoGetAddress(ids.dvr, g_lan)), 1, "1/15",
         GOOD(PYX_Client_GetAutoGetAddress(ids.spare, g_lan)), -3},
        {"ModifyDeviceIP",
         [] {
             change = PYX_ModifyIPInfo{};
             std::strcpy(change.lan.ipv4, "192.0.2.131");
             std::strcpy(change.lan.mask, "255.255.255.0");
             std::strcpy(change.user, "admin");
             return PYX_Client_ModifyDeviceIP(ids.ipc, &change);
         },
         1, "1/16,1/4,1/3", GOOD(PYX_Client_ModifyDeviceIP(ids.ipc, nullptr)), -1},
        {"ModifyIPWithoutLogin",
         GOOD(PYX_Client_ModifyIPWithoutLogin("5A1D000000000031_02:5A:55:00:00:31", "192.0.2.131", 34567,
                                              "255.255.255.0", "192.0.2.1", "admin", "")),
         1, "1/4,1/3",
         GOOD(PYX_Client_ModifyIPWithoutLogin("5A1D000000000031_02:5A:55:00:00:31", "192.0.2", 34567,
                                              "255.255.255.0", "192.0.2.1", "admin", "")),
         -1},
        {"EnableAutoModDeviceIP", GOOD(PYX_Client_EnableAutoModDeviceIP(1)), 1, "", NONE},
        {"SetAutoModifyIP", GOOD(PYX_Client_SetAutoModifyIP(0)), 1, "", NONE},
        {"TestIP", GOOD(PYX_Client_TestIP("192.0.2.10")), 1, "", GOOD(PYX_Client_TestIP(nullptr)), -1},
        {"GetOemDeviceStatusInfo", GOOD(PYX_Client_GetOemDeviceStatusInfo(ids.dvr)), 1, "4/7",
         GOOD(PYX_Client_GetOemDeviceStatusInfo(4242)), -2},
        {"GetDeviceStatusBlock", GOOD(PYX_Client_GetDeviceStatusBlock(ids.dvr, &block, sizeof(block), 0)), 1,
         "", GOOD(PYX_Client_GetDeviceStatusBlock(ids.dvr, &block, 100, 0)), -1},
        {"GetChannelName", GOOD(PYX_Client_GetChannelName(ids.dvr, g_buffer)), 1, "4/4",
         GOOD(PYX_Client_GetChannelName(ids.dvr, nullptr)), -1},
        {"GetDecoderStatus", GOOD(PYX_Client_GetDecoderStatus(ids.dec, g_buffer)), 1, "4/5",
         GOOD(PYX_Client_GetDecoderStatus(ids.dec, nullptr)), -1},

        {"GetFirstUser", GOOD(PYX_Client_GetFirstUser(&g_user)), 1, "",
         GOOD(PYX_Client_GetFirstUser(nullptr)), -1},
        {"GetNextUser",
         [] {
             PYX_Client_GetFirstUser(&g_user);
             return PYX_Client_GetNextUser(&g_user);
         },
         0, "", GOOD(PYX_Client_GetNextUser(nullptr)), -1},
        {"AddUser",
         [] {
             loginAdmin();
             return PYX_Client_AddUser("op", "pw", 3);
         },
         2, "3/21",
         [] {
             loginAdmin();
             return PYX_Client_AddUser("a/b", "pw", 3);
         },
         -1},
        {"EditUser",
         [] {
             loginAdmin();
             return PYX_Client_EditUser("admin", "admin", "adminpw", 0);
         },
         1, "3/21",
         [] {
             loginAdmin();
             return PYX_Client_EditUser("ghost", "ghost", "", 0);
         },
         -8},
        {"RemoveUser",
         [] {
             loginAdmin();
             PYX_Client_AddUser("op", "pw", 3);
             return PYX_Client_RemoveUser("op");
         },
         1, "3/21",
         [] {
             loginAdmin();
             return PYX_Client_RemoveUser("admin");
         },
         -1},
        {"CheckUserExist", GOOD(PYX_Client_CheckUserExist("admin")), 1, "",
         GOOD(PYX_Client_CheckUserExist(nullptr)), -1},
        {"GetUserPower",
         [] {
             loginAdmin();
             return PYX_Client_GetUserPower(3);
         },
         1, "3/21", GOOD(PYX_Client_GetUserPower(12)), 0},
        {"AddDeviceToUser", GOOD(PYX_Client_AddDeviceToUser("admin", ids.dvr)), 1, "",
         GOOD(PYX_Client_AddDeviceToUser("admin", 4242)), -2},
        {"RemoveDeviceFromUser", GOOD(PYX_Client_RemoveDeviceFromUser("admin", ids.dvr)), 1, "",
         GOOD(PYX_Client_RemoveDeviceFromUser("ghost", ids.dvr)), -8},

        {"CreatePlayWindow", GOOD(window(0, 0)), 1, "", GOOD(PYX_Client_CreatePlayWindow(448, g_buffer, 0)),
         -1},
        {"RegisterAllCallback", GOOD(PYX_Client_RegisterAllCallback(0, 0, drawNothing, nullptr)), 1, "",
         GOOD(PYX_Client_RegisterAllCallback(0, 4, drawNothing, nullptr)), -1},
        {"SetPlayRenderStatus", GOOD(PYX_Client_SetPlayRenderStatus(0, 64, 1)), 1, "",
         GOOD(PYX_Client_SetPlayRenderStatus(0, 449, 1)), -1},
        {"GetWndChannelInfo", GOOD(PYX_Client_GetWndChannelInfo(0, &deviceOut, &intOut)), 0, "",
         GOOD(PYX_Client_GetWndChannelInfo(0, nullptr, &intOut)), -1},
        {"IsWindowPlaying", GOOD(PYX_Client_IsWindowPlaying(0)), 0, "", GOOD(PYX_Client_IsWindowPlaying(448)),
         -1},
        {"GetPlayStatus",
         [] {
             window(0, 0);
             return PYX_Client_GetPlayStatus(0, &intOut);
         },
         1, "", GOOD(PYX_Client_GetPlayStatus(0, nullptr)), -1},
        {"GetVideoSize", GOOD(PYX_Client_GetVideoSize(0, &intOut, &intOut2)), 0, "",
         GOOD(PYX_Client_GetVideoSize(0, nullptr, &intOut2)), -1},
        {"StartPreview",
         [] {
             window(0, 0);
             return PYX_Client_StartPreview(ids.dvr, 0, 0, 0, 0);
         },
         1, "3/0,2/0,3/7", GOOD(PYX_Client_StartPreview(ids.dvr, 1, 0, 0, 0)), -1},
        {"StopPreviewByWnd", GOOD(PYX_Client_StopPreviewByWnd(0)), 0, "",
         GOOD(PYX_Client_StopPreviewByWnd(-1)), -1},
        {"StopPreview", GOOD(PYX_Client_StopPreview(ids.dvr, 0)), 0, "",
         GOOD(PYX_Client_StopPreview(4242, 0)), -2},
        {"StartTalk", GOOD(PYX_Client_StartTalk(ids.dvr)), 1, "1/5", GOOD(PYX_Client_StartTalk(ids.spare)),
         -3},
        {"StopTalk",
         [] {
             PYX_Client_StartTalk(ids.dvr);
             PyxFixture::flush();
             return PYX_Client_StopTalk(ids.dvr);
         },
         1, "1/5,1/6", GOOD(PYX_Client_StopTalk(ids.dvr)), 0},
        {"OpenSound", GOOD(PYX_Client_OpenSound(0)), 0, "", GOOD(PYX_Client_OpenSound(448)), -1},
        {"CloseSound", GOOD(PYX_Client_CloseSound(0)), 0, "", GOOD(PYX_Client_CloseSound(448)), -1},
        {"isSounding", GOOD(PYX_Client_isSounding(0)), 0, "", GOOD(PYX_Client_isSounding(448)), -1},
        {"SetColorInfo", GOOD(PYX_Client_SetColorInfo(0, colour)), 1, "",
         GOOD(PYX_Client_SetColorInfo(0, badColour)), -1},
        {"GetColorInfo", GOOD(PYX_Client_GetColorInfo(0, colour)), 1, "",
         GOOD(PYX_Client_GetColorInfo(0, nullptr)), -1},
        {"DisplayRegion", GOOD(PYX_Client_DisplayRegion(0, 0, 0, 4096, 4096, 100, 100, 1)), -1, "",
         GOOD(PYX_Client_DisplayRegion(448, 0, 0, 4096, 4096, 100, 100, 1)), -1},
        {"SendPTZCommand", GOOD(PYX_Client_SendPTZCommand(0, 0, 4, 0)), -1, "",
         GOOD(PYX_Client_SendPTZCommand(0, 99, 4, 0)), -1},
        {"SetFishEyeMode", GOOD(PYX_Client_SetFishEyeMode(ids.fish, 0, 2)), 1, "4/6",
         GOOD(PYX_Client_SetFishEyeMode(ids.dvr, 0, 2)), -25},
        {"SetFluencylevel", GOOD(PYX_Client_SetFluencylevel(3)), 1, "", GOOD(PYX_Client_SetFluencylevel(0)),
         -1},
        {"IsSupportOpenGL", GOOD(PYX_Client_IsSupportOpenGL()), 0, "", NONE},
        {"CaptureByWnd", GOOD(PYX_Client_CaptureByWnd(0, 0, nullptr)), -1, "",
         GOOD(PYX_Client_CaptureByWnd(448, 0, nullptr)), -1},
        {"CaptureByChannel", GOOD(PYX_Client_CaptureByChannel(ids.dvr, 0, 0, 0, 0)), 1, "3/2",
         GOOD(PYX_Client_CaptureByChannel(ids.spare, 0, 0, 0, 0)), -3},
        {"SetCapturePath",
         [] { return PYX_Client_SetCapturePath(QDir(g_dir).filePath(QStringLiteral("cap")).toLocal8Bit()); },
         1, "", GOOD(PYX_Client_SetCapturePath("")), -1},
        {"GetCapturePath", GOOD(PYX_Client_GetCapturePath(g_buffer, 256)), 1, "",
         GOOD(PYX_Client_GetCapturePath(g_buffer, 0)), -1},
        {"isRecording", GOOD(PYX_Client_isRecording(0)), 0, "", GOOD(PYX_Client_isRecording(448)), -1},
        {"StopAllRecord", GOOD(PYX_Client_StopAllRecord()), 1, "", NONE},
        {"GetKalendo", GOOD(PYX_Client_GetKalendo(0, &plan)), 0, "", GOOD(PYX_Client_GetKalendo(256, &plan)),
         -1},
        {"SetKalendo",
         [] {
             plan = PYX_KalendoInfo();
             return PYX_Client_SetKalendo(&plan);
         },
         1, "",
         [] {
             plan = PYX_KalendoInfo();
             plan.wndNo = 300;
             return PYX_Client_SetKalendo(&plan);
         },
         -1},
        {"StartAlarmRecord", GOOD(PYX_Client_StartAlarmRecord(ids.dvr, 0, 1, 1700000000, 1700000002)), 1000,
         "", GOOD(PYX_Client_StartAlarmRecord(4242, 0, 1, 1700000000, 1700000060)), -2},
        {"StopAlarmRecord", GOOD(PYX_Client_StopAlarmRecord(ids.dvr, 0, 1, 0, 0)), 0, "",
         GOOD(PYX_Client_StopAlarmRecord(4242, 0, 1, 0, 0)), -2},

        {"QueryDeviceRecord", GOOD(PYX_Client_QueryDeviceRecord(ids.dvr, 0, now - 86400, now, 0, 1)), 1,
         "1/12+", GOOD(PYX_Client_QueryDeviceRecord(ids.dvr, 0, 10, 5, 0, 1)), -1},
        {"QureyLocalRecordByChannel",
         [] {
             g_count = 8;
             return PYX_Client_QureyLocalRecordByChannel(ids.dvr, 0, 0, now, 0, g_records, &g_count);
         },
         0, "",
         [] {
             g_count = 8;
             return PYX_Client_QureyLocalRecordByChannel(ids.dvr, 0, 0, now, 0, nullptr, &g_count);
         },
         -1},
        {"QureyLocalRecordByWnd",
         [] {
             g_count = 8;
             return PYX_Client_QureyLocalRecordByWnd(0, 0, now, 0, g_records, &g_count);
         },
         0, "",
         [] {
             g_count = 8;
             return PYX_Client_QureyLocalRecordByWnd(0, 0, now, 0, nullptr, &g_count);
         },
         -1},
        {"PlaybackByFile",
         [] {
             window(256, 1);
             const PYX_RecordInfo r = deviceRecord();
             return PYX_Client_PlaybackByFile(256, &r, 1, 0, nullptr, nullptr);
         },
         1, "3/8,3/15", GOOD(PYX_Client_PlaybackByFile(256, nullptr, 1, 0, nullptr, nullptr)), -1},
        {"PasuePlayback", GOOD(PYX_Client_PasuePlayback(256)), 0, "", GOOD(PYX_Client_PasuePlayback(448)),
         -1},
        {"GetPlaybackStatus", GOOD(PYX_Client_GetPlaybackStatus(256, &intOut)), 0, "",
         GOOD(PYX_Client_GetPlaybackStatus(256, nullptr)), -1},
        {"StopPlayback", GOOD(PYX_Client_StopPlayback(256)), 0, "", GOOD(PYX_Client_StopPlayback(448)), -1},
        {"StopAllPlayback", GOOD(PYX_Client_StopAllPlayback()), 1, "", NONE},
        {"FastPlayback", GOOD(PYX_Client_FastPlayback(256)), 0, "", GOOD(PYX_Client_FastPlayback(448)), -1},
        {"SlowPlayback", GOOD(PYX_Client_SlowPlayback(256)), 0, "", GOOD(PYX_Client_SlowPlayback(448)), -1},
        {"SeekPlayback", GOOD(PYX_Client_SeekPlayback(256, 500)), -1, "",
         GOOD(PYX_Client_SeekPlayback(256, 2000)), -1},
        {"PlaybackNextFrame", GOOD(PYX_Client_PlaybackNextFrame(256)), 0, "",
         GOOD(PYX_Client_PlaybackNextFrame(448)), -1},
        {"PlaybackPreFrame", GOOD(PYX_Client_PlaybackPreFrame(256)), 0, "",
         GOOD(PYX_Client_PlaybackPreFrame(448)), -1},
        {"GetPlaySpeed", GOOD(PYX_Client_GetPlaySpeed(256)), 0, "", GOOD(PYX_Client_GetPlaySpeed(448)), -1},
        {"StartDownloadRecordFile",
         [] {
             PYX_RecordInfo r = deviceRecord();
             r.end = r.begin + 2;
             return PYX_Client_StartDownloadRecordFile(&r, nullptr, nullptr);
         },
         1000, "3/10+,3/12", GOOD(PYX_Client_StartDownloadRecordFile(nullptr, nullptr, nullptr)), -1},
        {"StopDownloadRecordFile", GOOD(PYX_Client_StopDownloadRecordFile(1000)), -1, "",
         GOOD(PYX_Client_StopDownloadRecordFile(5)), -1},
        {"DownloadByTime",
         [] {
             std::memset(&request, 0, sizeof(request));
             request.deviceId = ids.dvr;
             request.begin = 1;
             request.end = 3;
             return PYX_Client_DownloadByTime(&request, nullptr, nullptr);
         },
         1000, "3/11+,3/13",
         [] {
             request.begin = 100;
             request.end = 1;
             return PYX_Client_DownloadByTime(&request, nullptr, nullptr);
         },
         -1},
        {"StopDownloadRecordByTime", GOOD(PYX_Client_StopDownloadRecordByTime(1000)), -1, "",
         GOOD(PYX_Client_StopDownloadRecordByTime(5)), -1},
        {"SetDownloadPath",
         [] { return PYX_Client_SetDownloadPath(QDir(g_dir).filePath(QStringLiteral("dl")).toLocal8Bit()); },
         1, "", GOOD(PYX_Client_SetDownloadPath(nullptr)), -1},
        {"GetDownloadPath", GOOD(PYX_Client_GetDownloadPath(g_buffer, 256)), 1, "",
         GOOD(PYX_Client_GetDownloadPath(nullptr, 256)), -1},
        // The file is not H.264: the conversion fails with a message.
        {"ChangedRecordFormatFromH264ToAVI",
         [] {
             return PYX_Client_ChangedRecordFormatFromH264ToAVI(
                 QString::fromLocal8Bit(file("a.h264")), QDir(g_dir).filePath(QStringLiteral("a.avi")));
         },
         1, "7/1", GOOD(PYX_Client_ChangedRecordFormatFromH264ToAVI(QString(), QString())), -1},

        {"GetDeviceConfig", GOOD(PYX_Client_GetDeviceConfig(ids.dvr, -1, 5, g_buffer, 716, -1)), 1, "4/0",
         GOOD(PYX_Client_GetDeviceConfig(ids.dvr, -1, 5, nullptr, 716, -1)), -1},
        {"SetDeviceConfig", GOOD(PYX_Client_SetDeviceConfig(ids.dvr, -1, 5, g_buffer, 716)), 1, "4/1",
         GOOD(PYX_Client_SetDeviceConfig(ids.dvr, -1, 5, g_buffer, 0)), -1},
        {"GetDeviceConfig_V2", GOOD(PYX_Client_GetDeviceConfig_V2(ids.dvr, -1, 5, g_buffer, 716, -1)), 1, "",
         GOOD(PYX_Client_GetDeviceConfig_V2(4242, -1, 5, g_buffer, 716, -1)), -2},
        {"SetDeviceConfig_V2", GOOD(PYX_Client_SetDeviceConfig_V2(ids.dvr, -1, 5, g_buffer, 716)), 1, "",
         GOOD(PYX_Client_SetDeviceConfig_V2(ids.spare, -1, 5, g_buffer, 716)), -3},
        {"GetDeviceConfigByFunction",
         GOOD(PYX_Client_GetDeviceConfigByFunction(ids.plate, 0, 0, &plateValue, 0, 0, nullptr)), 1, "4/8",
         GOOD(PYX_Client_GetDeviceConfigByFunction(ids.plate, 0, 9, &plateValue, 0, 0, nullptr)), -1},
        {"SetDeviceConfigByFunction",
         GOOD(PYX_Client_SetDeviceConfigByFunction(ids.plate, 0, 0, &plateValue, 0, 0, nullptr)), 1, "4/9",
         GOOD(PYX_Client_SetDeviceConfigByFunction(ids.plate, 0, 0, nullptr, 0, 0, nullptr)), -1},
        {"GetDeviceEncodeConfigBitRateValue",
         GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValue(ids.dvr, 0, record16, 0, 0, values)), 1, "4/3",
         GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValue(ids.dvr, 0, record16, 0, 0, nullptr)), -1},
        {"GetDeviceEncodeConfigBitRateValueByFrameChanged",
         GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(ids.dvr, 0, record16, 0, record16, 0,
                                                                         values)),
         1, "4/2",
         GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(ids.dvr, 0, nullptr, 0, record16, 0,
                                                                         values)),
         -1},
        {"SearchWifiDevices", GOOD(PYX_Client_SearchWifiDevices(ids.ipc, 0, g_buffer)), 1, "4/0",
         GOOD(PYX_Client_SearchWifiDevices(ids.ipc, 0, nullptr)), -1},
        {"SetAlarmSettings", GOOD(PYX_Client_SetAlarmSettings(ids.dvr, g_buffer)), -25, "", NONE},
        {"GetAlarmArmConfig", GOOD(PYX_Client_GetAlarmArmConfig(ids.dvr, 0, g_buffer, 16)), -25, "", NONE},
        {"SetAlarmArmConfig", GOOD(PYX_Client_SetAlarmArmConfig(ids.dvr, 0, g_buffer, 16)), -25, "", NONE},
        {"StartDeviceUpgrade",
         [] {
             const QByteArray p = file("ipc_V2.bin");
             return PYX_Client_StartDeviceUpgrade(ids.ipc, p, int(p.size()), 0);
         },
         1, "4/10+,8/0,1/4,8/0,1/3,1/1", GOOD(PYX_Client_StartDeviceUpgrade(ids.ipc, nullptr, 0, 0)), -1},
        {"StartDeviceBatchUpgrade",
         [] {
             const QByteArray p = file("ipc_V2.bin");
             const int32_t list[1] = {ids.ipc};
             return PYX_Client_StartDeviceBatchUpgrade(p, int(p.size()), list, 1);
         },
         1, "4/10+,8/0,1/4,8/0,1/3,1/1",
         [] {
             const QByteArray p = file("ipc_V2.bin");
             const int32_t list[1] = {ids.ipc};
             return PYX_Client_StartDeviceBatchUpgrade(p, int(p.size()), list, 0);
         },
         -1},
        // The decoder's outputs 2 and 3 show the DVR: video loss (8/0) while it reboots.
        {"RebootDevice", GOOD(PYX_Client_RebootDevice(ids.dvr)), 1, "1/7,8/0+,1/4,8/0+,1/3,1/1",
         GOOD(PYX_Client_RebootDevice(ids.spare)), -3},
        {"SycDeviceTime", GOOD(PYX_Client_SycDeviceTime(ids.dvr)), 1, "",
         GOOD(PYX_Client_SycDeviceTime(4242)), -2},
        {"QueryDeviceLogInfo",
         GOOD(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby DVR"), 0, 0, now - 3 * 86400, now, 0)), 1,
         "1/10+,1/11", GOOD(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Nobody"), 0, 0, 0, now, 0)), -2},
        {"ClearDevLog", GOOD(PYX_Client_ClearDevLog(QStringLiteral("Lobby DVR"))), 1, "1/17",
         GOOD(PYX_Client_ClearDevLog(QStringLiteral("Nobody"))), -2},

        {"GetTourProjectsCount", GOOD(PYX_Client_GetTourProjectsCount()), 0, "", NONE},
        {"GetTourProject", [] { return PYX_Client_GetTourProject(appendTour(), &project); }, 1, "",
         GOOD(PYX_Client_GetTourProject(99, &project)), 0},
        {"EditTourProject",
         [] {
             const int id = appendTour();
             project = tour(9);
             return PYX_Client_EditTourProject(id, &project);
         },
         1, "",
         [] {
             project = tour(9);
             return PYX_Client_EditTourProject(99, &project);
         },
         0},
        {"GetFirstTourProject",
         [] {
             appendTour();
             return PYX_Client_GetFirstTourProject(&project);
         },
         1, "", GOOD(PYX_Client_GetFirstTourProject(nullptr)), -1},
        {"GetNextTourProject",
         [] {
             appendTour();
             PYX_Client_GetFirstTourProject(&project);
             return PYX_Client_GetNextTourProject(&project);
         },
         0, "", GOOD(PYX_Client_GetNextTourProject(nullptr)), -1},
        {"AppendTourProject",
         [] {
             project = tour(4);
             return PYX_Client_AppendTourProject(&project);
         },
         1, "",
         [] {
             project = tour(0);
             return PYX_Client_AppendTourProject(&project);
         },
         -1},
        {"RemoveTourProject", [] { return PYX_Client_RemoveTourProject(appendTour()); }, 1, "",
         GOOD(PYX_Client_RemoveTourProject(99)), 0},
        {"StartTour",
         [] {
             appendTour();
             return PYX_Client_StartTour(0);
         },
         1, "3/17", GOOD(PYX_Client_StartTour(5)), -1},
        {"StopTour", GOOD(PYX_Client_StopTour()), 0, "", NONE},
        {"IsTouring", GOOD(PYX_Client_IsTouring()), 0, "", NONE},
        {"CreateViewProject", GOOD(PYX_Client_CreateViewProject("View", 0, 4)), -23, "",
         GOOD(PYX_Client_CreateViewProject("", 0, 4)), -1},
        {"GetViewProject", GOOD(PYX_Client_GetViewProject(1, &view)), 0, "",
         GOOD(PYX_Client_GetViewProject(1, nullptr)), -1},
        {"GetFirstViewProject", GOOD(PYX_Client_GetFirstViewProject(&view)), 0, "",
         GOOD(PYX_Client_GetFirstViewProject(nullptr)), -1},
        {"GetNextViewProject", GOOD(PYX_Client_GetNextViewProject(&view)), 0, "",
         GOOD(PYX_Client_GetNextViewProject(nullptr)), -1},
        {"RemoveViewProject", GOOD(PYX_Client_RemoveViewProject(1)), 0, "", NONE},
        {"AddKalendoDevice",
         [] {
             std::memset(&slot, 0, sizeof(slot));
             slot.slot = 1;
             slot.deviceId = ids.dvr;
             return PYX_Client_AddKalendoDevice(slot);
         },
         1, "",
         [] {
             slot.slot = 0;
             return PYX_Client_AddKalendoDevice(slot);
         },
         -1},
        {"GetAllKalendoDevices", GOOD(PYX_Client_GetAllKalendoDevices(&slot, 0)), 0, "",
         GOOD(PYX_Client_GetAllKalendoDevices(nullptr, 0)), -1},
        {"AddKalendoTime",
         [] {
             times = week();
             return PYX_Client_AddKalendoTime(&times);
         },
         1, "", GOOD(PYX_Client_AddKalendoTime(nullptr)), 0},
        {"RemoveKalendoTime",
         [] {
             times = week();
             PYX_Client_AddKalendoTime(&times);
             return PYX_Client_RemoveKalendoTime(ids.dvr, 1);
         },
         1, "", GOOD(PYX_Client_RemoveKalendoTime(ids.dvr, 9)), 0},
        {"GetKalendoTimeByIDandChannel",
         [] {
             times = week();
             PYX_Client_AddKalendoTime(&times);
             return PYX_Client_GetKalendoTimeByIDandChannel(ids.dvr, 1, &times);
         },
         1, "", GOOD(PYX_Client_GetKalendoTimeByIDandChannel(ids.dvr, 1, nullptr)), -1},
        {"GetRecordSettings", GOOD(PYX_Client_GetRecordSettings(&settings)), 1, "",
         GOOD(PYX_Client_GetRecordSettings(nullptr)), -1},
        {"SetRecordSettings",
         [] {
             settings = PYX_RecordSettingsInfo();
             return PYX_Client_SetRecordSettings(&settings);
         },
         1, "",
         [] {
             settings.reserveMB = -1;
             return PYX_Client_SetRecordSettings(&settings);
         },
         -1},
        {"CheckFarwick",
         [] {
             std::memset(&query, 0, sizeof(query));
             std::strcpy(query.version, "1.0");
             return PYX_Client_CheckFarwick(&query);
         },
         0, "", GOOD(PYX_Client_CheckFarwick(nullptr)), -1},
        {"WriteLocalLogInfo",
         [] {
             PYX_LogInfo e;
             std::memset(&e, 0, sizeof(e));
             return PYX_Client_WriteLocalLogInfo(e);
         },
         1, "", NONE},
        {"GetDeviceStatusBlock", GOOD(PYX_Client_GetDeviceStatusBlock(ids.spare, &block, sizeof(block), 0)),
         0, "", GOOD(PYX_Client_GetDeviceStatusBlock(4242, &block, sizeof(block), 0)), -2},
    };
}

bool eventsMatch(const QStringList &got, const QString &pattern, QString *why)
{
    if (pattern == QLatin1String("*"))
        return true;
    const QStringList want = pattern.isEmpty() ? QStringList() : pattern.split(QLatin1Char(','));
    int i = 0;
    for (const QString &w : want) {
        const bool many = w.endsWith(QLatin1Char('+'));
        const QString key = many ? w.chopped(1) : w;
        if (i >= got.size() || got[i] != key) {
            *why = QStringLiteral("expected %1 at %2").arg(key).arg(i);
            return false;
        }
        ++i;
        while (many && i < got.size() && got[i] == key)
            ++i;
    }
    if (i != got.size())
        *why = QStringLiteral("unexpected %1").arg(got.mid(i).join(QLatin1Char(',')));
    return i == got.size();
}

} // namespace

class TestPyxFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void everyEntryPoint_data();
    void everyEntryPoint();
    void everyEntryPointBeforeInit();
    void allEntryPointsCovered();

private:
    PyxFixture m_fixture;
};

void TestPyxFunctions::initTestCase()
{
    QVERIFY(m_fixture.start());
    g_dir = m_fixture.path();
    g_widget = new QWidget;
    g_widget->resize(320, 240);
}

void TestPyxFunctions::cleanupTestCase()
{
    delete g_widget;
    m_fixture.stop();
}

void TestPyxFunctions::init()
{
    QVERIFY(m_fixture.reset());
    g_dir = m_fixture.path();
    ids.dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0);
    ids.nvr = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "sim1234", 0, "Yard NVR", 0, 0, 1, 0);
    ids.ipc = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate IPC", 0, 0, 2, 0);
    ids.fish = PYX_Client_AddDeviceByIP("192.0.2.32", 34567, "admin", "", 0, "Hall Fisheye", 0, 0, 2, 0);
    ids.plate = PYX_Client_AddDeviceByIP("192.0.2.40", 34567, "admin", "", 0, "Plate Cam", 0, 0, 2, 0);
    ids.dec = PYX_Client_AddDeviceByIP("192.0.2.50", 34567, "admin", "", 0, "Wall Decoder", 0, 0, 3, 0);
    ids.light = PYX_Client_AddDeviceByIP("192.0.2.60", 34567, "admin", "", 8, "Light Controller", 0, 0, 2, 0);
    ids.spare = PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare NVR", 0, 0, 1, 0);
    QVERIFY(PyxFixture::flush());
    PyxRecorder::instance().clear();
    PYXSim_JournalClear();
}

void TestPyxFunctions::everyEntryPoint_data()
{
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s", all[i].function) << i;
}

void TestPyxFunctions::everyEntryPoint()
{
    QFETCH(int, index);
    const Case c = cases().at(index);
    static const QRegularExpression linePattern(
        QStringLiteral("^\\d+ \\d+ (gui|[0-9]+|pyx-[a-z]+) ([A-Za-z_0-9]+)\\((.*)\\) = (-?\\d+)$"));

    QCOMPARE(c.good(), c.goodResult);
    QVERIFY(PyxFixture::flush());
    QString why;
    const QStringList got = PyxRecorder::instance().keys();
    QVERIFY2(eventsMatch(got, QLatin1String(c.events), &why),
             qPrintable(got.join(QLatin1Char(',')) + QLatin1String(": ") + why));
    QString line = PyxFixture::lastJournal(c.function);
    QRegularExpressionMatch m = linePattern.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(2), QLatin1String(c.function));
    QCOMPARE(m.captured(4).toInt(), c.goodResult);
    QVERIFY2(!line.contains(QLatin1String("adminpw")) && !line.contains(QLatin1String("sim1234")),
             qPrintable(line));

    if (!c.bad)
        return;
    PyxRecorder::instance().clear();
    QCOMPARE(c.bad(), c.badResult);
    QVERIFY(PyxFixture::flush());
    // A refused call causes no event of its own.
    if (QLatin1String(c.events) != QLatin1String("*") && QByteArray(c.function) != "UserLogin"
        && c.badResult != 0)
        QVERIFY2(PyxRecorder::instance().events().isEmpty()
                     || PyxRecorder::instance().keys() == QStringList({"3/21"}),
                 qPrintable(PyxRecorder::instance().keys().join(QLatin1Char(','))));
    line = PyxFixture::lastJournal(c.function);
    m = linePattern.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(4).toInt(), c.badResult);
}

void TestPyxFunctions::everyEntryPointBeforeInit()
{
    QCOMPARE(PYX_Client_UnInit(), 1);
    for (const Case &c : cases()) {
        if (QByteArray(c.function) == "Init" || QByteArray(c.function) == "UnInit")
            continue;
        QVERIFY2(c.good() == -1, c.function);
        QVERIFY2(PyxFixture::lastJournal(c.function).endsWith(QLatin1String(" = -1")), c.function);
    }
    QCOMPARE(PYX_Client_UnInit(), -1);
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
}

void TestPyxFunctions::allEntryPointsCovered()
{
    QSet<QByteArray> covered;
    for (const Case &c : cases())
        covered.insert(c.function);
    QCOMPARE(covered.size(), 139);
}

QTEST_MAIN(TestPyxFunctions)
#include "tst_pyxfunctions.moc"
