// Every entry point called with good and bad arguments against the default
// fleet: its result, the events it causes and its journal line. Long because it
// holds one table row per entry point of the library.
#include "pyxtesthelper.h"

#include <pyxclient/PYXChannelPtz.h>
#include <pyxclient/PYXCleanup.h>
#include <pyxclient/PYXStoreState.h>

#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// Marks a row that has no failing call. The table never lists it as a result.
constexpr int kNoCase = INT32_MIN;

// Ids of the eight devices that init() adds before each data row. The lambdas read them when
// called, so they always see the current fleet.
struct Ids
{
    int dvr = 0, nvr = 0, ipc = 0, fish = 0, plate = 0, dec = 0, light = 0, spare = 0;
} ids;

// Refreshed from the fixture in init() after every reset, and used by the cases that write or name
// files.
QString g_dir;
// Created once in initTestCase. window() passes its native handle to CreatePlayWindow.
QWidget *g_widget = nullptr;
// Shared output buffer. The cases pass 256, 716 or the full size, and GetChannelName and
// GetDecoderStatus write into it with no size given.
char g_buffer[16384];
PYX_DeviceInfo g_info;
PYX_UserInfo g_user;
PYX_LanDeviceInfo g_lan[16];
PYX_DeviceGroupInfo g_groups[8];
PYX_DeviceInfo g_devices[16];
PYX_RecordInfo g_records[8];
// In and out capacity for list calls. Each such lambda sets it to the length of the array it
// passes before calling.
int g_count = 0;

// Draw callback for RegisterAllCallback that draws nothing and returns 0.
int PYX_CALLTYPE drawNothing(int, QPainter *, void *, int, int, int, int, void *)
{
    return 0;
}

// Logs in as admin. Cases that manage users call it first, which adds the 3/21 event to what they
// expect. Its password is one of the two strings that everyEntryPoint requires to be absent from
// journal lines.
int loginAdmin()
{
    return PYX_Client_UserLogin("admin", "adminpw", 0, "");
}

// Creates window wndNo on the test widget. The playback cases use window 256 with playback set to
// 1; the preview cases use window 0 with 0.
int window(int wndNo, int playback)
{
    return PYX_Client_CreatePlayWindow(wndNo, reinterpret_cast<void *>(g_widget->winId()), playback);
}

// Zeroes the whole struct first, so every field not set here and the tail of name are 0. tour(4)
// is the normal project, tour(9) is the edited one, and tour(0) is the one AppendTourProject must
// refuse.
PYX_ProjectInfo tour(int windows)
{
    PYX_ProjectInfo p;
    std::memset(&p, 0, sizeof(p));
    std::strcpy(p.name, "Tour");
    p.windowCount = windows;
    p.stayTime = 10;
    return p;
}

// Appends a four-window tour. Several cases pass its return value straight on as the tour id.
int appendTour()
{
    PYX_ProjectInfo p = tour(4);
    return PYX_Client_AppendTourProject(&p);
}

// A zeroed schedule entry for the DVR's channel 1. RemoveKalendoTime(ids.dvr, 1) targets this
// entry, while channel 9 has none.
PYX_KalendoTimeInfo week()
{
    PYX_KalendoTimeInfo t;
    std::memset(&t, 0, sizeof(t));
    t.deviceId = ids.dvr;
    t.channel = 1;
    return t;
}

// A record on the DVR from 1700000000 to 1700003600, one hour of 3600 s. StartDownloadRecordFile
// narrows it to 2 s.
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

// Writes "payload" into the named file under g_dir and returns its local path. The path is
// returned even if the file could not be opened.
QByteArray file(const char *name)
{
    const QString path = QDir(g_dir).filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("payload");
    return path.toLocal8Bit();
}

// One table row: a call expected to work, its result and events, and optionally a call expected to
// fail with its result.
struct Case
{
    // Names the data row, must equal the function name captured from the journal line, and is
    // counted by allEntryPointsCovered.
    const char *function;
    std::function<int()> good;
    // Compared exactly, so some rows expect 0 or a negative value from their good call.
    int goodResult;
    // The keys must appear in this order and must use up the whole recorded list. An empty pattern
    // means no event at all.
    const char *events;                 // "1/3,4/6"; "x/y+" one or more; "*" not checked
    std::function<int()> bad = nullptr; // none: the function has no failing call
    // Stays kNoCase whenever bad is null.
    int badResult = kNoCase;
};

// Captureless, so a row's call can use only globals and the statics of cases(). This is why the
// table's state is kept there.
#define GOOD(expr) [] { return (expr); }

// Builds the table again on each call. The statics below live for the whole run, so lambdas can
// still use them after the function returns, and values left by a good call carry over to that
// row's bad call.
QList<Case> cases()
{
    // Taken at the first call only, so every row and every test share one "now".
    static const int64_t now = QDateTime::currentSecsSinceEpoch();
    static int32_t colour[4] = {64, 64, 64, 64};
    // Differs from colour only in its second value, 200.
    static int32_t badColour[4] = {64, 200, 64, 64};
    static int32_t values[32];
    static char record16[16];
    static QByteArray encodeRecord(PYXConfig::sizeOf(PYXConfig::Encode),
                                   '\0'); // bit-rate calls read a whole encode record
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
    // Output slots for calls whose results are not inspected; they only need valid addresses.
    static long deviceOut;
    static int intOut, intOut2;
    static int32_t plateValue;
    return {
        {.function = "Init",
         .good = GOOD(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0)),
         .goodResult = 1,
         .events = ""},
        {.function = "UnInit",
         .good =
             [] {
                 // The result is saved before the library is started again, so the following rows
                 // run against a live library.
                 const int r = PYX_Client_UnInit();
                 PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
                 PYXSim_SetTimeScale(0);
                 return r;
             },
         .goodResult = 1,
         .events = "*",
         .bad =
             [] {
                 PYX_Client_UnInit();
                 // The second UnInit, on a library already shut down, is the call expected to
                 // return -1.
                 const int r = PYX_Client_UnInit();
                 PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
                 PYXSim_SetTimeScale(0);
                 return r;
             },
         .badResult = -1},
        {.function = "BeginCleanup",
         .good =
             [] {
                 // The library is shut down and restarted after the call, as in the UnInit row.
                 const int r = PYX_Client_BeginCleanup();
                 PYX_Client_UnInit();
                 PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
                 PYXSim_SetTimeScale(0);
                 return r;
             },
         .goodResult = 1,
         .events = "*"},
        {.function = "GetStoreState",
         .good = GOOD(PYX_Client_GetStoreState(g_buffer, int(sizeof g_buffer))),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetStoreState(nullptr, 8)),
         .badResult = -1},
        {.function = "GetPlatformCap",
         .good = GOOD(PYX_Client_GetPlatformCap()),
         .goodResult = 1,
         .events = ""},
        {.function = "UserLogin",
         .good = GOOD(loginAdmin()),
         .goodResult = 1,
         .events = "3/21",
         .bad = GOOD(PYX_Client_UserLogin(nullptr, "x", 0, "")),
         .badResult = -1},
        {.function = "GetLoginedUser",
         .good = GOOD(PYX_Client_GetLoginedUser(&g_user)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetLoginedUser(nullptr)),
         .badResult = -1},

        {.function = "GetVendorCap", .good = GOOD(PYX_Client_GetVendorCap()), .goodResult = 3, .events = ""},
        {.function = "GetGroupList",
         .good =
             [] {
                 // Capacity 8, the length of g_groups.
                 g_count = 8;
                 return PYX_Client_GetGroupList(g_groups, &g_count);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 g_count = 8;
                 return PYX_Client_GetGroupList(nullptr, &g_count);
             },
         .badResult = -1},
        {.function = "GetGroupInfo",
         .good = GOOD(PYX_Client_GetGroupInfo(0, g_groups)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetGroupInfo(77, g_groups)),
         .badResult = -6},
        {.function = "AddGroup",
         .good = GOOD(PYX_Client_AddGroup("G")),
         .goodResult = 2,
         .events = "",
         .bad = GOOD(PYX_Client_AddGroup("")),
         .badResult = -1},
        {.function = "RemoveGroup",
         .good = [] { return PYX_Client_RemoveGroup(PYX_Client_AddGroup("G")); },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RemoveGroup(0)),
         .badResult = -1},
        {.function = "GetDeviceInfo",
         .good = GOOD(PYX_Client_GetDeviceInfo(ids.dvr, &g_info)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceInfo(4242, &g_info)),
         .badResult = -2},
        {.function = "GetLocalDeviceList",
         .good =
             [] {
                 // Capacity 16, the length of g_devices.
                 g_count = 16;
                 return PYX_Client_GetLocalDeviceList(0, g_devices, &g_count);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 g_count = 16;
                 return PYX_Client_GetLocalDeviceList(77, g_devices, &g_count);
             },
         .badResult = -6},
        {.function = "GetFirstDevice",
         .good = GOOD(PYX_Client_GetFirstDevice(&g_info, 1)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetFirstDevice(nullptr, 1)),
         .badResult = -1},
        {.function = "GetNextDevice",
         .good =
             [] {
                 // GetFirstDevice sets the position that GetNextDevice continues from.
                 PYX_Client_GetFirstDevice(&g_info, 1);
                 return PYX_Client_GetNextDevice(&g_info, 1);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetNextDevice(nullptr, 1)),
         .badResult = -1},
        {.function = "GetDeviceByID",
         .good = GOOD(PYX_Client_GetDeviceByID("5A1D000000000010_000000000000", &g_info)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceByID("none", &g_info)),
         .badResult = -2},
        {.function = "GetDeviceByCloudID",
         .good = GOOD(PYX_Client_GetDeviceByCloudID("5A1D000000000031", &g_info)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceByCloudID(nullptr, &g_info)),
         .badResult = -1},
        {.function = "AddDeviceByIP",
         .good = GOOD(PYX_Client_AddDeviceByIP("2001:db8::31", 34567, "admin", "", 0, "Gate6", 0, 0, 2, 0)),
         .goodResult = 9,
         .events = "1/3",
         .bad = GOOD(PYX_Client_AddDeviceByIP("192.0.2.11", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 2, 0)),
         .badResult = -12},
        {.function = "AddDeviceByID",
         .good = GOOD(PYX_Client_AddDeviceByID("5A1D000000000099_000000000000", "admin", "", 0, "Remote", 0)),
         .goodResult = 9,
         .events = "1/3",
         .bad = GOOD(PYX_Client_AddDeviceByID(nullptr, "admin", "", 0, "Remote", 0)),
         .badResult = -1},
        {.function = "AddDeviceByUUID",
         .good = GOOD(PYX_Client_AddDeviceByUUID("SIM-UUID-0099", "admin", "", 0, "Remote", 0)),
         .goodResult = 9,
         .events = "1/3",
         .bad = GOOD(PYX_Client_AddDeviceByUUID("", "admin", "", 0, "Remote", 0)),
         .badResult = -1},
        {.function = "EditDevice",
         .good =
             [] {
                 // Reads the current record first, so only the name changes and every other field
                 // goes back unchanged.
                 PYX_Client_GetDeviceInfo(ids.dvr, &g_info);
                 std::strcpy(g_info.name, "Lobby");
                 return PYX_Client_EditDevice(ids.dvr, &g_info);
             },
         .goodResult = 1,
         .events = "1/1",
         .bad = GOOD(PYX_Client_EditDevice(4242, &g_info)),
         .badResult = -2},
        {.function = "RemoveDevice",
         .good = GOOD(PYX_Client_RemoveDevice(ids.ipc)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RemoveDevice(4242)),
         .badResult = -2},
        {.function = "ExportDevicesDB",
         .good =
             [] { return PYX_Client_ExportDevicesDB(QDir(g_dir).filePath(QStringLiteral("export.json"))); },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_ExportDevicesDB(QStringLiteral("/nonexistent/x.json"))),
         .badResult = -1},
        {.function = "ImportDevicesDB",
         .good =
             [] {
                 // Exports the fleet, removes the DVR, then imports the file. The DVR coming back
                 // is expected to produce 1/3.
                 const QString f = QDir(g_dir).filePath(QStringLiteral("export.json"));
                 PYX_Client_ExportDevicesDB(f);
                 PYX_Client_RemoveDevice(ids.dvr);
                 return PYX_Client_ImportDevicesDB(f);
             },
         .goodResult = 1,
         .events = "1/3",
         .bad = GOOD(PYX_Client_ImportDevicesDB(QStringLiteral("/nonexistent/x.json"))),
         .badResult = -1},
        {.function = "SearchDevice",
         .good =
             [] {
                 // The good call is expected to return 7.
                 g_count = 16;
                 return PYX_Client_SearchDevice(g_lan, &g_count, 1, 0, 0);
             },
         .goodResult = 7,
         .events = "",
         .bad =
             [] {
                 g_count = 16;
                 return PYX_Client_SearchDevice(nullptr, &g_count, 1, 0, 0);
             },
         .badResult = -1},
        {.function = "GetLanDeviceInfo",
         .good =
             [] {
                 // Runs a search first, so g_lan is filled before one entry is looked up by its
                 // key.
                 g_count = 16;
                 PYX_Client_SearchDevice(g_lan, &g_count, 1, 0, 0);
                 return PYX_Client_GetLanDeviceInfo(QStringLiteral("5A1D000000000010_02:5A:55:00:00:10"),
                                                    g_lan);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetLanDeviceInfo(QStringLiteral("x"), nullptr)),
         .badResult = -1},
        {.function = "GetAutoGetAddress",
         .good = GOOD(PYX_Client_GetAutoGetAddress(ids.dvr, g_lan)),
         .goodResult = 1,
         .events = "1/15",
         .bad = GOOD(PYX_Client_GetAutoGetAddress(ids.spare, g_lan)),
         .badResult = -3},
        {.function = "ModifyDeviceIP",
         .good =
             [] {
                 // Value-initialised before the fields are set, so no values from an earlier row
                 // remain.
                 change = PYX_ModifyIPInfo{};
                 std::strcpy(change.lan.ipv4, "192.0.2.131");
                 std::strcpy(change.lan.mask, "255.255.255.0");
                 std::strcpy(change.user, "admin");
                 return PYX_Client_ModifyDeviceIP(ids.ipc, &change);
             },
         .goodResult = 1,
         .events = "1/16,1/4,1/3",
         .bad = GOOD(PYX_Client_ModifyDeviceIP(ids.ipc, nullptr)),
         .badResult = -1},
        {.function = "ModifyIPWithoutLogin",
         .good = GOOD(PYX_Client_ModifyIPWithoutLogin("5A1D000000000031_02:5A:55:00:00:31", "192.0.2.131",
                                                      34567, "255.255.255.0", "192.0.2.1", "admin", "")),
         .goodResult = 1,
         .events = "1/4,1/3",
         .bad = GOOD(PYX_Client_ModifyIPWithoutLogin("5A1D000000000031_02:5A:55:00:00:31", "192.0.2", 34567,
                                                     "255.255.255.0", "192.0.2.1", "admin", "")),
         .badResult = -1},
        {.function = "EnableAutoModDeviceIP",
         .good = GOOD(PYX_Client_EnableAutoModDeviceIP(1)),
         .goodResult = 1,
         .events = ""},
        {.function = "SetAutoModifyIP",
         .good = GOOD(PYX_Client_SetAutoModifyIP(0)),
         .goodResult = 1,
         .events = ""},
        {.function = "TestIP",
         .good = GOOD(PYX_Client_TestIP("192.0.2.10")),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_TestIP(nullptr)),
         .badResult = -1},
        {.function = "GetOemDeviceStatusInfo",
         .good = GOOD(PYX_Client_GetOemDeviceStatusInfo(ids.dvr)),
         .goodResult = 1,
         .events = "4/7",
         .bad = GOOD(PYX_Client_GetOemDeviceStatusInfo(4242)),
         .badResult = -2},
        {.function = "GetDeviceStatusBlock",
         .good = GOOD(PYX_Client_GetDeviceStatusBlock(ids.dvr, &block, sizeof(block), 0)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceStatusBlock(ids.dvr, &block, 100, 0)),
         .badResult = -1},
        {.function = "GetChannelName",
         .good = GOOD(PYX_Client_GetChannelName(ids.dvr, g_buffer)),
         .goodResult = 1,
         .events = "4/4",
         .bad = GOOD(PYX_Client_GetChannelName(ids.dvr, nullptr)),
         .badResult = -1},
        {.function = "GetDecoderStatus",
         .good = GOOD(PYX_Client_GetDecoderStatus(ids.dec, g_buffer)),
         .goodResult = 1,
         .events = "4/5",
         .bad = GOOD(PYX_Client_GetDecoderStatus(ids.dec, nullptr)),
         .badResult = -1},

        {.function = "GetFirstUser",
         .good = GOOD(PYX_Client_GetFirstUser(&g_user)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetFirstUser(nullptr)),
         .badResult = -1},
        {.function = "GetNextUser",
         .good =
             [] {
                 PYX_Client_GetFirstUser(&g_user);
                 return PYX_Client_GetNextUser(&g_user);
             },
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetNextUser(nullptr)),
         .badResult = -1},
        {.function = "AddUser",
         .good =
             [] {
                 loginAdmin();
                 return PYX_Client_AddUser("op", "pw", 3);
             },
         .goodResult = 2,
         .events = "3/21",
         .bad =
             [] {
                 loginAdmin();
                 return PYX_Client_AddUser("a/b", "pw", 3);
             },
         .badResult = -1},
        {.function = "EditUser",
         .good =
             [] {
                 loginAdmin();
                 return PYX_Client_EditUser("admin", "admin", "adminpw", 0);
             },
         .goodResult = 1,
         .events = "3/21",
         .bad =
             [] {
                 loginAdmin();
                 return PYX_Client_EditUser("ghost", "ghost", "", 0);
             },
         .badResult = -8},
        {.function = "RemoveUser",
         .good =
             [] {
                 loginAdmin();
                 PYX_Client_AddUser("op", "pw", 3);
                 return PYX_Client_RemoveUser("op");
             },
         .goodResult = 1,
         .events = "3/21",
         .bad =
             [] {
                 loginAdmin();
                 return PYX_Client_RemoveUser("admin");
             },
         .badResult = -1},
        {.function = "CheckUserExist",
         .good = GOOD(PYX_Client_CheckUserExist("admin")),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_CheckUserExist(nullptr)),
         .badResult = -1},
        {.function = "GetUserPower",
         .good =
             [] {
                 loginAdmin();
                 return PYX_Client_GetUserPower(3);
             },
         .goodResult = 1,
         .events = "3/21",
         .bad = GOOD(PYX_Client_GetUserPower(12)),
         .badResult = 0},
        {.function = "AddDeviceToUser",
         .good = GOOD(PYX_Client_AddDeviceToUser("admin", ids.dvr)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_AddDeviceToUser("admin", 4242)),
         .badResult = -2},
        {.function = "RemoveDeviceFromUser",
         .good = GOOD(PYX_Client_RemoveDeviceFromUser("admin", ids.dvr)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RemoveDeviceFromUser("ghost", ids.dvr)),
         .badResult = -8},

        {.function = "CreatePlayWindow",
         .good = GOOD(window(0, 0)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_CreatePlayWindow(448, g_buffer, 0)),
         .badResult = -1},
        {.function = "RegisterAllCallback",
         .good = GOOD(PYX_Client_RegisterAllCallback(0, 0, drawNothing, nullptr)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RegisterAllCallback(0, 4, drawNothing, nullptr)),
         .badResult = -1},
        {.function = "SetPlayRenderStatus",
         .good = GOOD(PYX_Client_SetPlayRenderStatus(0, 64, 1)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetPlayRenderStatus(0, 449, 1)),
         .badResult = -1},
        {.function = "GetWndChannelInfo",
         .good = GOOD(PYX_Client_GetWndChannelInfo(0, &deviceOut, &intOut)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetWndChannelInfo(0, nullptr, &intOut)),
         .badResult = -1},
        {.function = "IsWindowPlaying",
         .good = GOOD(PYX_Client_IsWindowPlaying(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_IsWindowPlaying(448)),
         .badResult = -1},
        {.function = "GetPlayStatus",
         .good =
             [] {
                 window(0, 0);
                 return PYX_Client_GetPlayStatus(0, &intOut);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetPlayStatus(0, nullptr)),
         .badResult = -1},
        {.function = "GetVideoSize",
         .good = GOOD(PYX_Client_GetVideoSize(0, &intOut, &intOut2)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetVideoSize(0, nullptr, &intOut2)),
         .badResult = -1},
        {.function = "StartPreview",
         .good =
             [] {
                 window(0, 0);
                 return PYX_Client_StartPreview(ids.dvr, 0, 0, 0, 0);
             },
         .goodResult = 1,
         .events = "3/0,2/0,3/7",
         .bad = GOOD(PYX_Client_StartPreview(ids.dvr, 1, 0, 0, 0)),
         .badResult = -1},
        {.function = "StopPreviewByWnd",
         .good = GOOD(PYX_Client_StopPreviewByWnd(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_StopPreviewByWnd(-1)),
         .badResult = -1},
        {.function = "StopPreview",
         .good = GOOD(PYX_Client_StopPreview(ids.dvr, 0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_StopPreview(4242, 0)),
         .badResult = -2},
        {.function = "StartTalk",
         .good = GOOD(PYX_Client_StartTalk(ids.dvr)),
         .goodResult = 1,
         .events = "1/5",
         .bad = GOOD(PYX_Client_StartTalk(ids.spare)),
         .badResult = -3},
        {.function = "StopTalk",
         .good =
             [] {
                 PYX_Client_StartTalk(ids.dvr);
                 PyxFixture::flush();
                 return PYX_Client_StopTalk(ids.dvr);
             },
         .goodResult = 1,
         .events = "1/5,1/6",
         .bad = GOOD(PYX_Client_StopTalk(ids.dvr)),
         .badResult = 0},
        {.function = "OpenSound",
         .good = GOOD(PYX_Client_OpenSound(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_OpenSound(448)),
         .badResult = -1},
        {.function = "CloseSound",
         .good = GOOD(PYX_Client_CloseSound(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_CloseSound(448)),
         .badResult = -1},
        {.function = "isSounding",
         .good = GOOD(PYX_Client_isSounding(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_isSounding(448)),
         .badResult = -1},
        {.function = "SetColorInfo",
         .good = GOOD(PYX_Client_SetColorInfo(0, colour)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetColorInfo(0, badColour)),
         .badResult = -1},
        {.function = "GetColorInfo",
         .good = GOOD(PYX_Client_GetColorInfo(0, colour)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetColorInfo(0, nullptr)),
         .badResult = -1},
        {.function = "DisplayRegion",
         .good = GOOD(PYX_Client_DisplayRegion(0, 0, 0, 4096, 4096, 100, 100, 1)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_DisplayRegion(448, 0, 0, 4096, 4096, 100, 100, 1)),
         .badResult = -1},
        {.function = "SendPTZCommand",
         .good = GOOD(PYX_Client_SendPTZCommand(0, 0, 4, 0)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_SendPTZCommand(0, 99, 4, 0)),
         .badResult = -1},
        {.function = "SendPTZCommandByChannel",
         .good = GOOD(PYX_Client_SendPTZCommandByChannel(ids.ipc, 0, 19, 1, 1)),
         .goodResult = 1,
         .events = "3/18",
         .bad = GOOD(PYX_Client_SendPTZCommandByChannel(ids.dvr, 0, 19, 1, 1)),
         .badResult = -25},
        {.function = "SetFishEyeMode",
         .good = GOOD(PYX_Client_SetFishEyeMode(ids.fish, 0, 2)),
         .goodResult = 1,
         .events = "4/6",
         .bad = GOOD(PYX_Client_SetFishEyeMode(ids.dvr, 0, 2)),
         .badResult = -25},
        {.function = "SetFluencylevel",
         .good = GOOD(PYX_Client_SetFluencylevel(3)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetFluencylevel(0)),
         .badResult = -1},
        {.function = "IsSupportOpenGL",
         .good = GOOD(PYX_Client_IsSupportOpenGL()),
         .goodResult = 0,
         .events = ""},
        {.function = "CaptureByWnd",
         .good = GOOD(PYX_Client_CaptureByWnd(0, 0, nullptr)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_CaptureByWnd(448, 0, nullptr)),
         .badResult = -1},
        {.function = "CaptureByChannel",
         .good = GOOD(PYX_Client_CaptureByChannel(ids.dvr, 0, 0, 0, 0)),
         .goodResult = 1,
         .events = "3/2",
         .bad = GOOD(PYX_Client_CaptureByChannel(ids.spare, 0, 0, 0, 0)),
         .badResult = -3},
        {.function = "SetCapturePath",
         .good =
             [] {
                 return PYX_Client_SetCapturePath(QDir(g_dir).filePath(QStringLiteral("cap")).toLocal8Bit());
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetCapturePath("")),
         .badResult = -1},
        {.function = "GetCapturePath",
         .good = GOOD(PYX_Client_GetCapturePath(g_buffer, 256)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetCapturePath(g_buffer, 0)),
         .badResult = -1},
        {.function = "isRecording",
         .good = GOOD(PYX_Client_isRecording(0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_isRecording(448)),
         .badResult = -1},
        {.function = "StopAllRecord",
         .good = GOOD(PYX_Client_StopAllRecord()),
         .goodResult = 1,
         .events = ""},
        {.function = "GetKalendo",
         .good = GOOD(PYX_Client_GetKalendo(0, &plan)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetKalendo(256, &plan)),
         .badResult = -1},
        {.function = "SetKalendo",
         .good =
             [] {
                 // Reset to a default value; the bad variant differs only in wndNo 300.
                 plan = PYX_KalendoInfo();
                 return PYX_Client_SetKalendo(&plan);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 plan = PYX_KalendoInfo();
                 plan.wndNo = 300;
                 return PYX_Client_SetKalendo(&plan);
             },
         .badResult = -1},
        {.function = "StartAlarmRecord",
         .good = GOOD(PYX_Client_StartAlarmRecord(ids.dvr, 0, 1, 1700000000, 1700000002)),
         .goodResult = 1000,
         .events = "",
         .bad = GOOD(PYX_Client_StartAlarmRecord(4242, 0, 1, 1700000000, 1700000060)),
         .badResult = -2},
        {.function = "StopAlarmRecord",
         .good = GOOD(PYX_Client_StopAlarmRecord(ids.dvr, 0, 1, 0, 0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_StopAlarmRecord(4242, 0, 1, 0, 0)),
         .badResult = -2},

        {.function = "QueryDeviceRecord",
         .good = GOOD(PYX_Client_QueryDeviceRecord(ids.dvr, 0, now - 86400, now, 0, 1)),
         .goodResult = 1,
         .events = "1/12+",
         .bad = GOOD(PYX_Client_QueryDeviceRecord(ids.dvr, 0, 10, 5, 0, 1)),
         .badResult = -1},
        {.function = "QureyLocalRecordByChannel",
         .good =
             [] {
                 // Capacity 8, the length of g_records.
                 g_count = 8;
                 return PYX_Client_QureyLocalRecordByChannel(ids.dvr, 0, 0, now, 0, g_records, &g_count);
             },
         .goodResult = 0,
         .events = "",
         .bad =
             [] {
                 g_count = 8;
                 return PYX_Client_QureyLocalRecordByChannel(ids.dvr, 0, 0, now, 0, nullptr, &g_count);
             },
         .badResult = -1},
        {.function = "QureyLocalRecordByWnd",
         .good =
             [] {
                 g_count = 8;
                 return PYX_Client_QureyLocalRecordByWnd(0, 0, now, 0, g_records, &g_count);
             },
         .goodResult = 0,
         .events = "",
         .bad =
             [] {
                 g_count = 8;
                 return PYX_Client_QureyLocalRecordByWnd(0, 0, now, 0, nullptr, &g_count);
             },
         .badResult = -1},
        {.function = "PlaybackByFile",
         .good =
             [] {
                 // Opens window 256 as a playback window, then plays the DVR record made by
                 // deviceRecord().
                 window(256, 1);
                 const PYX_RecordInfo r = deviceRecord();
                 return PYX_Client_PlaybackByFile(256, &r, 1, 0, nullptr, nullptr);
             },
         .goodResult = 1,
         .events = "3/8,3/15",
         .bad = GOOD(PYX_Client_PlaybackByFile(256, nullptr, 1, 0, nullptr, nullptr)),
         .badResult = -1},
        {.function = "PasuePlayback",
         .good = GOOD(PYX_Client_PasuePlayback(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_PasuePlayback(448)),
         .badResult = -1},
        {.function = "GetPlaybackStatus",
         .good = GOOD(PYX_Client_GetPlaybackStatus(256, &intOut)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetPlaybackStatus(256, nullptr)),
         .badResult = -1},
        {.function = "StopPlayback",
         .good = GOOD(PYX_Client_StopPlayback(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_StopPlayback(448)),
         .badResult = -1},
        {.function = "StopAllPlayback",
         .good = GOOD(PYX_Client_StopAllPlayback()),
         .goodResult = 1,
         .events = ""},
        {.function = "FastPlayback",
         .good = GOOD(PYX_Client_FastPlayback(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_FastPlayback(448)),
         .badResult = -1},
        {.function = "SlowPlayback",
         .good = GOOD(PYX_Client_SlowPlayback(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_SlowPlayback(448)),
         .badResult = -1},
        {.function = "SeekPlayback",
         .good = GOOD(PYX_Client_SeekPlayback(256, 500)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_SeekPlayback(256, 2000)),
         .badResult = -1},
        {.function = "PlaybackNextFrame",
         .good = GOOD(PYX_Client_PlaybackNextFrame(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_PlaybackNextFrame(448)),
         .badResult = -1},
        {.function = "PlaybackPreFrame",
         .good = GOOD(PYX_Client_PlaybackPreFrame(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_PlaybackPreFrame(448)),
         .badResult = -1},
        {.function = "GetPlaySpeed",
         .good = GOOD(PYX_Client_GetPlaySpeed(256)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetPlaySpeed(448)),
         .badResult = -1},
        {.function = "StartDownloadRecordFile",
         .good =
             [] {
                 // end = begin + 2 limits the download to 2 s.
                 PYX_RecordInfo r = deviceRecord();
                 r.end = r.begin + 2;
                 return PYX_Client_StartDownloadRecordFile(&r, nullptr, nullptr);
             },
         .goodResult = 1000,
         .events = "3/10+,3/12",
         .bad = GOOD(PYX_Client_StartDownloadRecordFile(nullptr, nullptr, nullptr)),
         .badResult = -1},
        {.function = "StopDownloadRecordFile",
         .good = GOOD(PYX_Client_StopDownloadRecordFile(1000)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_StopDownloadRecordFile(5)),
         .badResult = -1},
        {.function = "DownloadByTime",
         .good =
             [] {
                 // Zeroed, then set to the DVR with a range of 1 to 3.
                 std::memset(&request, 0, sizeof(request));
                 request.deviceId = ids.dvr;
                 request.begin = 1;
                 request.end = 3;
                 return PYX_Client_DownloadByTime(&request, nullptr, nullptr);
             },
         .goodResult = 1000,
         .events = "3/11+,3/13",
         .bad =
             [] {
                 // Only the range changes and now ends before it begins. The device id is still
                 // the one the good call set earlier in the same data row.
                 request.begin = 100;
                 request.end = 1;
                 return PYX_Client_DownloadByTime(&request, nullptr, nullptr);
             },
         .badResult = -1},
        {.function = "StopDownloadRecordByTime",
         .good = GOOD(PYX_Client_StopDownloadRecordByTime(1000)),
         .goodResult = -1,
         .events = "",
         .bad = GOOD(PYX_Client_StopDownloadRecordByTime(5)),
         .badResult = -1},
        {.function = "SetDownloadPath",
         .good =
             [] {
                 return PYX_Client_SetDownloadPath(QDir(g_dir).filePath(QStringLiteral("dl")).toLocal8Bit());
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetDownloadPath(nullptr)),
         .badResult = -1},
        {.function = "GetDownloadPath",
         .good = GOOD(PYX_Client_GetDownloadPath(g_buffer, 256)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDownloadPath(nullptr, 256)),
         .badResult = -1},
        // The file is not H.264: the conversion fails with a message.
        {.function = "ChangedRecordFormatFromH264ToAVI",
         .good =
             [] {
                 return PYX_Client_ChangedRecordFormatFromH264ToAVI(
                     QString::fromLocal8Bit(file("a.h264")), QDir(g_dir).filePath(QStringLiteral("a.avi")));
             },
         .goodResult = 1,
         .events = "7/1",
         .bad = GOOD(PYX_Client_ChangedRecordFormatFromH264ToAVI(QString(), QString())),
         .badResult = -1},

        {.function = "GetDeviceConfig",
         .good = GOOD(PYX_Client_GetDeviceConfig(ids.dvr, -1, 5, g_buffer, 716, -1)),
         .goodResult = 1,
         .events = "4/0",
         .bad = GOOD(PYX_Client_GetDeviceConfig(ids.dvr, -1, 5, nullptr, 716, -1)),
         .badResult = -1},
        {.function = "SetDeviceConfig",
         .good = GOOD(PYX_Client_SetDeviceConfig(ids.dvr, -1, 5, g_buffer, 716)),
         .goodResult = 1,
         .events = "4/1",
         .bad = GOOD(PYX_Client_SetDeviceConfig(ids.dvr, -1, 5, g_buffer, 0)),
         .badResult = -1},
        {.function = "GetDeviceConfig_V2",
         .good = GOOD(PYX_Client_GetDeviceConfig_V2(ids.dvr, -1, 5, g_buffer, 716, -1)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceConfig_V2(4242, -1, 5, g_buffer, 716, -1)),
         .badResult = -2},
        {.function = "SetDeviceConfig_V2",
         .good = GOOD(PYX_Client_SetDeviceConfig_V2(ids.dvr, -1, 5, g_buffer, 716)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SetDeviceConfig_V2(ids.spare, -1, 5, g_buffer, 716)),
         .badResult = -3},
        {.function = "GetDeviceConfigByFunction",
         .good = GOOD(PYX_Client_GetDeviceConfigByFunction(ids.plate, 0, 0, &plateValue, 0, 0, nullptr)),
         .goodResult = 1,
         .events = "4/8",
         .bad = GOOD(PYX_Client_GetDeviceConfigByFunction(ids.plate, 0, 9, &plateValue, 0, 0, nullptr)),
         .badResult = -1},
        {.function = "SetDeviceConfigByFunction",
         .good = GOOD(PYX_Client_SetDeviceConfigByFunction(ids.plate, 0, 0, &plateValue, 0, 0, nullptr)),
         .goodResult = 1,
         .events = "4/9",
         .bad = GOOD(PYX_Client_SetDeviceConfigByFunction(ids.plate, 0, 0, nullptr, 0, 0, nullptr)),
         .badResult = -1},
        {.function = "GetDeviceEncodeConfigBitRateValue",
         .good = GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValue(ids.dvr, 0, encodeRecord.constData(), 0, 0,
                                                                   values)),
         .goodResult = 1,
         .events = "4/3",
         .bad = GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValue(ids.dvr, 0, record16, 0, 0, nullptr)),
         .badResult = -1},
        {.function = "GetDeviceEncodeConfigBitRateValueByFrameChanged",
         .good = GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(
             ids.dvr, 0, encodeRecord.constData(), 0, record16, 0, values)),
         .goodResult = 1,
         .events = "4/2",
         .bad = GOOD(PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(ids.dvr, 0, nullptr, 0,
                                                                                record16, 0, values)),
         .badResult = -1},
        {.function = "SearchWifiDevices",
         .good = GOOD(PYX_Client_SearchWifiDevices(ids.ipc, 0, g_buffer)),
         .goodResult = 1,
         .events = "4/0",
         .bad = GOOD(PYX_Client_SearchWifiDevices(ids.ipc, 0, nullptr)),
         .badResult = -1},
        {.function = "SetAlarmSettings",
         .good = GOOD(PYX_Client_SetAlarmSettings(ids.dvr, g_buffer)),
         .goodResult = -25,
         .events = ""},
        {.function = "GetAlarmArmConfig",
         .good = GOOD(PYX_Client_GetAlarmArmConfig(ids.dvr, 0, g_buffer, 16)),
         .goodResult = -25,
         .events = ""},
        {.function = "SetAlarmArmConfig",
         .good = GOOD(PYX_Client_SetAlarmArmConfig(ids.dvr, 0, g_buffer, 16)),
         .goodResult = -25,
         .events = ""},
        {.function = "StartDeviceUpgrade",
         .good =
             [] {
                 // The firmware file holds the 7 bytes "payload", and its size is passed along
                 // with its path.
                 const QByteArray p = file("ipc_V2.bin");
                 return PYX_Client_StartDeviceUpgrade(ids.ipc, p, int(p.size()), 0);
             },
         .goodResult = 1,
         .events = "4/10+,8/0,1/4,8/0,1/3,1/1",
         .bad = GOOD(PYX_Client_StartDeviceUpgrade(ids.ipc, nullptr, 0, 0)),
         .badResult = -1},
        {.function = "StartDeviceBatchUpgrade",
         .good =
             [] {
                 const QByteArray p = file("ipc_V2.bin");
                 // One device in the list. The bad variant passes the same list with count 0.
                 const int32_t list[1] = {ids.ipc};
                 return PYX_Client_StartDeviceBatchUpgrade(p, int(p.size()), list, 1);
             },
         .goodResult = 1,
         .events = "4/10+,8/0,1/4,8/0,1/3,1/1",
         .bad =
             [] {
                 const QByteArray p = file("ipc_V2.bin");
                 const int32_t list[1] = {ids.ipc};
                 return PYX_Client_StartDeviceBatchUpgrade(p, int(p.size()), list, 0);
             },
         .badResult = -1},
        // The decoder's outputs 2 and 3 show the DVR: video loss (8/0) while it reboots.
        {.function = "RebootDevice",
         .good = GOOD(PYX_Client_RebootDevice(ids.dvr)),
         .goodResult = 1,
         .events = "1/7,8/0+,1/4,8/0+,1/3,1/1",
         .bad = GOOD(PYX_Client_RebootDevice(ids.spare)),
         .badResult = -3},
        {.function = "SycDeviceTime",
         .good = GOOD(PYX_Client_SycDeviceTime(ids.dvr)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_SycDeviceTime(4242)),
         .badResult = -2},
        {.function = "QueryDeviceLogInfo",
         .good =
             GOOD(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby DVR"), 0, 0, now - 3 * 86400, now, 0)),
         .goodResult = 1,
         .events = "1/10+,1/11",
         .bad = GOOD(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Nobody"), 0, 0, 0, now, 0)),
         .badResult = -2},
        {.function = "ClearDevLog",
         .good = GOOD(PYX_Client_ClearDevLog(QStringLiteral("Lobby DVR"))),
         .goodResult = 1,
         .events = "1/17",
         .bad = GOOD(PYX_Client_ClearDevLog(QStringLiteral("Nobody"))),
         .badResult = -2},

        {.function = "GetTourProjectsCount",
         .good = GOOD(PYX_Client_GetTourProjectsCount()),
         .goodResult = 0,
         .events = ""},
        {.function = "GetTourProject",
         .good = [] { return PYX_Client_GetTourProject(appendTour(), &project); },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetTourProject(99, &project)),
         .badResult = 0},
        {.function = "EditTourProject",
         .good =
             [] {
                 // Appends a tour and then edits that id to nine windows.
                 const int id = appendTour();
                 project = tour(9);
                 return PYX_Client_EditTourProject(id, &project);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 project = tour(9);
                 return PYX_Client_EditTourProject(99, &project);
             },
         .badResult = 0},
        {.function = "GetFirstTourProject",
         .good =
             [] {
                 // A tour must exist for GetFirstTourProject to return one.
                 appendTour();
                 return PYX_Client_GetFirstTourProject(&project);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetFirstTourProject(nullptr)),
         .badResult = -1},
        {.function = "GetNextTourProject",
         .good =
             [] {
                 // The cursor starts at the single appended tour. The expected 0 means there is no
                 // next one.
                 appendTour();
                 PYX_Client_GetFirstTourProject(&project);
                 return PYX_Client_GetNextTourProject(&project);
             },
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetNextTourProject(nullptr)),
         .badResult = -1},
        {.function = "AppendTourProject",
         .good =
             [] {
                 project = tour(4);
                 return PYX_Client_AppendTourProject(&project);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 // A project with zero windows must be refused.
                 project = tour(0);
                 return PYX_Client_AppendTourProject(&project);
             },
         .badResult = -1},
        {.function = "RemoveTourProject",
         .good = [] { return PYX_Client_RemoveTourProject(appendTour()); },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RemoveTourProject(99)),
         .badResult = 0},
        {.function = "StartTour",
         .good =
             [] {
                 // Appends a tour so that index 0 exists. Index 5 does not.
                 appendTour();
                 return PYX_Client_StartTour(0);
             },
         .goodResult = 1,
         .events = "3/17",
         .bad = GOOD(PYX_Client_StartTour(5)),
         .badResult = -1},
        {.function = "StopTour", .good = GOOD(PYX_Client_StopTour()), .goodResult = 0, .events = ""},
        {.function = "IsTouring", .good = GOOD(PYX_Client_IsTouring()), .goodResult = 0, .events = ""},
        {.function = "CreateViewProject",
         .good = GOOD(PYX_Client_CreateViewProject("View", 0, 4)),
         .goodResult = -23,
         .events = "",
         .bad = GOOD(PYX_Client_CreateViewProject("", 0, 4)),
         .badResult = -1},
        {.function = "GetViewProject",
         .good = GOOD(PYX_Client_GetViewProject(1, &view)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetViewProject(1, nullptr)),
         .badResult = -1},
        {.function = "GetFirstViewProject",
         .good = GOOD(PYX_Client_GetFirstViewProject(&view)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetFirstViewProject(nullptr)),
         .badResult = -1},
        {.function = "GetNextViewProject",
         .good = GOOD(PYX_Client_GetNextViewProject(&view)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetNextViewProject(nullptr)),
         .badResult = -1},
        {.function = "RemoveViewProject",
         .good = GOOD(PYX_Client_RemoveViewProject(1)),
         .goodResult = 0,
         .events = ""},
        {.function = "AddKalendoDevice",
         .good =
             [] {
                 // Zeroed, then slot 1 is set on the DVR. The bad call changes only slot to 0 and
                 // keeps the rest.
                 std::memset(&slot, 0, sizeof(slot));
                 slot.slot = 1;
                 slot.deviceId = ids.dvr;
                 return PYX_Client_AddKalendoDevice(slot);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 slot.slot = 0;
                 return PYX_Client_AddKalendoDevice(slot);
             },
         .badResult = -1},
        {.function = "GetAllKalendoDevices",
         .good = GOOD(PYX_Client_GetAllKalendoDevices(&slot, 0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetAllKalendoDevices(nullptr, 0)),
         .badResult = -1},
        {.function = "AddKalendoTime",
         .good =
             [] {
                 times = week();
                 return PYX_Client_AddKalendoTime(&times);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_AddKalendoTime(nullptr)),
         .badResult = 0},
        {.function = "RemoveKalendoTime",
         .good =
             [] {
                 // Adds the entry first, so removal has something to find.
                 times = week();
                 PYX_Client_AddKalendoTime(&times);
                 return PYX_Client_RemoveKalendoTime(ids.dvr, 1);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_RemoveKalendoTime(ids.dvr, 9)),
         .badResult = 0},
        {.function = "GetKalendoTimeByIDandChannel",
         .good =
             [] {
                 // Adds the entry first, then reads it back by device and channel into the same
                 // struct.
                 times = week();
                 PYX_Client_AddKalendoTime(&times);
                 return PYX_Client_GetKalendoTimeByIDandChannel(ids.dvr, 1, &times);
             },
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetKalendoTimeByIDandChannel(ids.dvr, 1, nullptr)),
         .badResult = -1},
        {.function = "GetRecordSettings",
         .good = GOOD(PYX_Client_GetRecordSettings(&settings)),
         .goodResult = 1,
         .events = "",
         .bad = GOOD(PYX_Client_GetRecordSettings(nullptr)),
         .badResult = -1},
        {.function = "SetRecordSettings",
         .good =
             [] {
                 // Default settings are accepted. The bad call then sets reserveMB to -1 on them.
                 settings = PYX_RecordSettingsInfo();
                 return PYX_Client_SetRecordSettings(&settings);
             },
         .goodResult = 1,
         .events = "",
         .bad =
             [] {
                 settings.reserveMB = -1;
                 return PYX_Client_SetRecordSettings(&settings);
             },
         .badResult = -1},
        {.function = "CheckFarwick",
         .good =
             [] {
                 // Zeroed, with only the version set to "1.0".
                 std::memset(&query, 0, sizeof(query));
                 std::strcpy(query.version, "1.0");
                 return PYX_Client_CheckFarwick(&query);
             },
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_CheckFarwick(nullptr)),
         .badResult = -1},
        {.function = "WriteLocalLogInfo",
         .good =
             [] {
                 // A zeroed log entry is written.
                 PYX_LogInfo e;
                 std::memset(&e, 0, sizeof(e));
                 return PYX_Client_WriteLocalLogInfo(e);
             },
         .goodResult = 1,
         .events = ""},
        {.function = "GetDeviceStatusBlock",
         .good = GOOD(PYX_Client_GetDeviceStatusBlock(ids.spare, &block, sizeof(block), 0)),
         .goodResult = 0,
         .events = "",
         .bad = GOOD(PYX_Client_GetDeviceStatusBlock(4242, &block, sizeof(block), 0)),
         .badResult = -2},
    };
}

// Walks the pattern keys in order. Each key must equal the recorded key at the current position,
// and a key ending in '+' also takes every equal key right after it. For example, "4/10+,8/0"
// against 4/10,4/10,4/10,8/0 uses positions 0 to 2 for the first key and 3 for the second, ending
// at 4, the list's size.
bool eventsMatch(const QStringList &got, const QString &pattern, QString *why)
{
    // "*" accepts any list, including an empty one.
    if (pattern == QLatin1String("*"))
        return true;
    // Splitting an empty string would give one empty key, so an empty pattern becomes an empty
    // list, which matches only an empty recording.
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
    // Every recorded event must be used up. Any left over are reported in why.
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
    // Starts the fixture once and creates the widget that every play window uses.
    QVERIFY(m_fixture.start());
    g_dir = m_fixture.path();
    g_widget = new QWidget;
    g_widget->resize(320, 240);
}

void TestPyxFunctions::cleanupTestCase()
{
    // Deletes the widget before the fixture stops.
    delete g_widget;
    m_fixture.stop();
}

// QtTest runs this before every data row, so each case starts from a reset fixture with a freshly
// added fleet.
void TestPyxFunctions::init()
{
    QVERIFY(m_fixture.reset());
    g_dir = m_fixture.path();
    ids.dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0);
    // The only device added with a password; a journal line that shows it fails the test.
    ids.nvr = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "sim1234", 0, "Yard NVR", 0, 0, 1, 0);
    ids.ipc = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate IPC", 0, 0, 2, 0);
    ids.fish = PYX_Client_AddDeviceByIP("192.0.2.32", 34567, "admin", "", 0, "Hall Fisheye", 0, 0, 2, 0);
    ids.plate = PYX_Client_AddDeviceByIP("192.0.2.40", 34567, "admin", "", 0, "Plate Cam", 0, 0, 2, 0);
    ids.dec = PYX_Client_AddDeviceByIP("192.0.2.50", 34567, "admin", "", 0, "Wall Decoder", 0, 0, 3, 0);
    ids.light = PYX_Client_AddDeviceByIP("192.0.2.60", 34567, "admin", "", 8, "Light Controller", 0, 0, 2, 0);
    ids.spare = PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare NVR", 0, 0, 1, 0);
    // The add events are delivered first, then the recorder and journal are cleared, so each case
    // sees only its own events and lines.
    QVERIFY(PyxFixture::flush());
    PyxRecorder::instance().clear();
    PYXSim_JournalClear();
}

void TestPyxFunctions::everyEntryPoint_data()
{
    // The column holds the row's index, and the test rebuilds the row from cases().
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s", all[i].function) << i;
}

void TestPyxFunctions::everyEntryPoint()
{
    QFETCH(int, index);
    // cases() is rebuilt for each row, and a copy is safe to keep because none of the lambdas
    // capture anything.
    const Case c = cases().at(index);
    // Matches a journal line of two numbers, a thread tag (gui, digits or pyx- followed by
    // letters), the function name, its arguments in brackets, and the result. Group 2 is the name
    // and group 4 is the result.
    static const QRegularExpression linePattern(
        QStringLiteral("^\\d+ \\d+ (gui|[0-9]+|pyx-[a-z]+) ([A-Za-z_0-9]+)\\((.*)\\) = (-?\\d+)$"));

    // Runs the good call, flushes, and checks the events against the row's pattern. It then checks
    // that the latest journal line for the function records the same result.
    QCOMPARE(c.good(), c.goodResult);
    QVERIFY(PyxFixture::flush());
    QString why;
    const QStringList got = PyxRecorder::instance().keys();
    QVERIFY2(eventsMatch(got, QLatin1String(c.events), &why),
             qPrintable(got.join(QLatin1Char(',')) + QLatin1String(": ") + why));
    // The last line logged for this function. Helper calls inside a lambda, such as loginAdmin,
    // log under other names.
    QString line = PyxFixture::lastJournal(c.function);
    QRegularExpressionMatch m = linePattern.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(2), QLatin1String(c.function));
    QCOMPARE(m.captured(4).toInt(), c.goodResult);
    QVERIFY2(!line.contains(QLatin1String("adminpw")) && !line.contains(QLatin1String("sim1234")),
             qPrintable(line));

    if (!c.bad)
        return;
    // Clears the recorder so only what the bad call causes is seen.
    PyxRecorder::instance().clear();
    QCOMPARE(c.bad(), c.badResult);
    // Flushing first gives any event from the bad call time to arrive. The no-event check is
    // skipped for "*" rows, for UserLogin and for rows whose bad result is 0, and the login inside
    // some bad lambdas may add 3/21.
    QVERIFY(PyxFixture::flush());
    // A refused call causes no event of its own.
    if (QLatin1String(c.events) != QLatin1String("*") && QByteArray(c.function) != "UserLogin"
        && c.badResult != 0)
        QVERIFY2(PyxRecorder::instance().events().isEmpty()
                     || PyxRecorder::instance().keys() == QStringList({"3/21"}),
                 qPrintable(PyxRecorder::instance().keys().join(QLatin1Char(','))));
    // The journal line must carry the bad result.
    line = PyxFixture::lastJournal(c.function);
    m = linePattern.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(4).toInt(), c.badResult);
}

// Shuts the library down and then expects every good call to return -1 and log " = -1", helpers
// included. The three rows that restart the library are skipped, since running them would start it
// again partway through.
void TestPyxFunctions::everyEntryPointBeforeInit()
{
    QCOMPARE(PYX_Client_UnInit(), 1);
    for (const Case &c : cases()) {
        // These cases start the library again.
        if (QByteArray(c.function) == "Init" || QByteArray(c.function) == "UnInit"
            || QByteArray(c.function) == "BeginCleanup")
            continue;
        QVERIFY2(c.good() == -1, c.function);
        QVERIFY2(PyxFixture::lastJournal(c.function).endsWith(QLatin1String(" = -1")), c.function);
    }
    // After shutdown, BeginCleanup and a second UnInit are also refused.
    QCOMPARE(PYX_Client_BeginCleanup(), -1);
    QCOMPARE(PYX_Client_UnInit(), -1);
    // Starts the library again with the recorder callback for the tests that follow.
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
}

// Collects the row names in a set, so a function with two rows, such as GetDeviceStatusBlock,
// counts once. The number of distinct names must be 142.
void TestPyxFunctions::allEntryPointsCovered()
{
    QSet<QByteArray> covered;
    for (const Case &c : cases())
        covered.insert(c.function);
    QCOMPARE(covered.size(), 142);
}

QTEST_MAIN(TestPyxFunctions)
#include "tst_pyxfunctions.moc"
