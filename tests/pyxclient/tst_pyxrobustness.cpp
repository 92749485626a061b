// Every entry point with null pointers and extreme values: no crash, no write
// past a buffer, and only result codes from the library's list.
#include "pyxtesthelper.h"

#include <QtTest>

#include <climits>
#include <functional>

namespace {

// The zero and negative results an entry point may give; any other value at or below zero fails
// the row it comes from, so -8 passes and -9 fails.
const QList<int> kCodes = {0,   -1,  -2,  -3,  -4,  -5,  -6,  -7,  -8,  -12,
                           -13, -14, -15, -23, -25, -27, -28, -33, -100};

bool allowed(int result)
{
    // Positive results pass without a list because several calls give back a new id or a count.
    // Zero and negatives pass only when they appear in kCodes.
    return result > 0 || kCodes.contains(result);
}

} // namespace

// Calls the library's entry points with null pointers and out-of-range numbers, and checks that
// every call returns a listed result code. It also checks that a short buffer is filled only as
// far as the size it is given.
class TestPyxRobustness : public QObject
{
    Q_OBJECT

private slots:
    // There is no init() slot, so nothing is reset between data rows or test functions. Devices
    // and groups added in one row are still there for the next row and for
    // tinyBuffersAreNotOverrun.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void cleanupTestCase() { m_fixture.stop(); }
    void extremeArguments_data();
    void extremeArguments();
    void tinyBuffersAreNotOverrun();

private:
    PyxFixture m_fixture;
};

void TestPyxRobustness::extremeArguments_data()
{
    // QFETCH in extremeArguments must name these exact types. A row that streams an int into the
    // long column fails at fetch time.
    QTest::addColumn<long>("id");
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0L << 0;
    QTest::newRow("minus one") << -1L << -1;
    // Pairs the largest long with the largest int, so a callee that adds to or multiplies an id or
    // count is pushed to overflow.
    QTest::newRow("largest") << LONG_MAX << INT_MAX;
    QTest::newRow("smallest") << LONG_MIN << INT_MIN;
    // (1L << 33) + 1 is 8589934593, and its low 32 bits are 1. A callee that cut the id to 32 bits
    // would act on id 1 instead of rejecting the id.
    QTest::newRow("beyond 32 bits") << (1L << 33) + 1 << 448;
}

// Long because it lists every entry point that takes an id, a number or a pointer.
void TestPyxRobustness::extremeArguments()
{
    QFETCH(long, id);
    QFETCH(int, number);
    // Puts one device in the store before the calls, so lookups by id search a store that is not
    // empty.
    PyxFixture::addIPv4("192.0.2.10", "Lobby");
    // The time arguments come from number widened to 64 bits. In the "smallest" row, t is
    // -2147483648, a time before the epoch.
    const int64_t t = number;
    // Each call's index in this list is the "call %1" in a failure message, so inserting a call in
    // the middle renumbers every call after it. The calls run in order and can change what later
    // calls see, such as the user logged in or the groups that exist.
    const QList<std::function<int()>> calls = {
        [&] { return PYX_Client_UserLogin(nullptr, nullptr, number, nullptr); },
        [&] { return PYX_Client_GetLoginedUser(nullptr); },
        [&] { return PYX_Client_GetGroupList(nullptr, nullptr); },
        [&] { return PYX_Client_GetGroupInfo(id, nullptr); },
        [&] { return PYX_Client_AddGroup(nullptr); },
        [&] { return PYX_Client_RemoveGroup(id); },
        [&] { return PYX_Client_GetDeviceInfo(id, nullptr); },
        [&] { return PYX_Client_GetLocalDeviceList(id, nullptr, nullptr); },
        [&] { return PYX_Client_GetFirstDevice(nullptr, number); },
        [&] { return PYX_Client_GetNextDevice(nullptr, number); },
        [&] { return PYX_Client_GetDeviceByID(nullptr, nullptr); },
        [&] { return PYX_Client_GetDeviceByCloudID(nullptr, nullptr); },
        [&] {
            // Every pointer is null, so the null checks are what decide the result.
            return PYX_Client_AddDeviceByIP(nullptr, number, nullptr, nullptr, number, nullptr, id, number,
                                            number, number);
        },
        [&] {
            // Valid strings get past the null checks, so the extreme port, group id and counts
            // reach the code that uses them.
            return PYX_Client_AddDeviceByIP("192.0.2.50", number, "admin", "", number, "X", id, number,
                                            number, number);
        },
        [&] { return PYX_Client_AddDeviceByID(nullptr, nullptr, nullptr, number, nullptr, id); },
        [&] { return PYX_Client_AddDeviceByUUID(nullptr, nullptr, nullptr, number, nullptr, id); },
        [&] { return PYX_Client_EditDevice(id, nullptr); },
        [&] { return PYX_Client_RemoveDevice(id); },
        [&] { return PYX_Client_ExportDevicesDB(QString()); },
        [&] { return PYX_Client_ImportDevicesDB(QString()); },
        [&] { return PYX_Client_SearchDevice(nullptr, nullptr, number, 0, number); },
        [&] { return PYX_Client_GetLanDeviceInfo(QString(), nullptr); },
        [&] { return PYX_Client_GetAutoGetAddress(id, nullptr); },
        [&] { return PYX_Client_ModifyDeviceIP(id, nullptr); },
        [&] {
            return PYX_Client_ModifyIPWithoutLogin(nullptr, nullptr, number, nullptr, nullptr, nullptr,
                                                   nullptr);
        },
        [&] { return PYX_Client_TestIP(nullptr); },
        [&] { return PYX_Client_GetOemDeviceStatusInfo(id); },
        [&] { return PYX_Client_GetDeviceStatusBlock(id, nullptr, number, number); },
        [&] { return PYX_Client_GetChannelName(id, nullptr); },
        [&] { return PYX_Client_GetDecoderStatus(id, nullptr); },
        [&] { return PYX_Client_GetFirstUser(nullptr); },
        [&] { return PYX_Client_GetNextUser(nullptr); },
        [&] { return PYX_Client_AddUser(nullptr, nullptr, number); },
        [&] { return PYX_Client_EditUser(nullptr, nullptr, nullptr, number); },
        [&] { return PYX_Client_RemoveUser(nullptr); },
        [&] { return PYX_Client_CheckUserExist(nullptr); },
        [&] { return PYX_Client_GetUserPower(number); },
        [&] { return PYX_Client_AddDeviceToUser(nullptr, id); },
        [&] { return PYX_Client_RemoveDeviceFromUser(nullptr, id); },
        [&] { return PYX_Client_CreatePlayWindow(number, nullptr, number); },
        [&] { return PYX_Client_RegisterAllCallback(number, number, nullptr, nullptr); },
        [&] { return PYX_Client_SetPlayRenderStatus(number, number, number); },
        [&] { return PYX_Client_GetWndChannelInfo(number, nullptr, nullptr); },
        [&] { return PYX_Client_IsWindowPlaying(number); },
        [&] { return PYX_Client_GetPlayStatus(number, nullptr); },
        [&] { return PYX_Client_GetVideoSize(number, nullptr, nullptr); },
        [&] { return PYX_Client_StartPreview(id, number, number, number, number); },
        [&] { return PYX_Client_StopPreviewByWnd(number); },
        [&] { return PYX_Client_StopPreview(id, number); },
        [&] { return PYX_Client_StartTalk(id); },
        [&] { return PYX_Client_StopTalk(id); },
        [&] { return PYX_Client_OpenSound(number); },
        [&] { return PYX_Client_CloseSound(number); },
        [&] { return PYX_Client_isSounding(number); },
        [&] { return PYX_Client_SetColorInfo(number, nullptr); },
        [&] { return PYX_Client_GetColorInfo(number, nullptr); },
        [&] {
            return PYX_Client_DisplayRegion(number, number, number, number, number, number, number, number);
        },
        [&] { return PYX_Client_SendPTZCommand(number, number, number, number); },
        [&] { return PYX_Client_SetFishEyeMode(id, number, number); },
        [&] { return PYX_Client_SetFluencylevel(number); },
        [&] { return PYX_Client_CaptureByWnd(number, number, nullptr); },
        [&] { return PYX_Client_CaptureByChannel(id, number, number, number, number); },
        [&] { return PYX_Client_SetCapturePath(nullptr); },
        [&] { return PYX_Client_GetCapturePath(nullptr, number); },
        [&] { return PYX_Client_isRecording(number); },
        [&] { return PYX_Client_GetKalendo(number, nullptr); },
        [&] { return PYX_Client_SetKalendo(nullptr); },
        [&] { return PYX_Client_StartAlarmRecord(id, number, number, number, number); },
        [&] { return PYX_Client_StopAlarmRecord(id, number, number, number, number); },
        [&] { return PYX_Client_QueryDeviceRecord(id, number, t, t, number, number); },
        [&] { return PYX_Client_QueryDeviceRecord(1, number, 0, t, number, number); },
        [&] { return PYX_Client_QureyLocalRecordByChannel(id, number, t, t, number, nullptr, nullptr); },
        [&] { return PYX_Client_QureyLocalRecordByWnd(number, t, t, number, nullptr, nullptr); },
        [&] { return PYX_Client_PlaybackByFile(number, nullptr, number, t, nullptr, nullptr); },
        [&] { return PYX_Client_PasuePlayback(number); },
        [&] { return PYX_Client_GetPlaybackStatus(number, nullptr); },
        [&] { return PYX_Client_StopPlayback(number); },
        [&] { return PYX_Client_FastPlayback(number); },
        [&] { return PYX_Client_SlowPlayback(number); },
        [&] { return PYX_Client_SeekPlayback(number, id); },
        [&] { return PYX_Client_PlaybackNextFrame(number); },
        [&] { return PYX_Client_PlaybackPreFrame(number); },
        [&] { return PYX_Client_GetPlaySpeed(number); },
        [&] { return PYX_Client_StartDownloadRecordFile(nullptr, nullptr, nullptr); },
        [&] { return PYX_Client_StopDownloadRecordFile(id); },
        [&] { return PYX_Client_DownloadByTime(nullptr, nullptr, nullptr); },
        [&] { return PYX_Client_StopDownloadRecordByTime(id); },
        [&] { return PYX_Client_SetDownloadPath(nullptr); },
        [&] { return PYX_Client_GetDownloadPath(nullptr, number); },
        [&] { return PYX_Client_ChangedRecordFormatFromH264ToAVI(QString(), QString()); },
        [&] { return PYX_Client_GetDeviceConfig(id, number, number, nullptr, number, number); },
        [&] { return PYX_Client_SetDeviceConfig(id, number, number, nullptr, number); },
        [&] { return PYX_Client_GetDeviceConfig_V2(id, number, number, nullptr, number, number); },
        [&] { return PYX_Client_SetDeviceConfig_V2(id, number, number, nullptr, number); },
        [&] {
            return PYX_Client_GetDeviceConfigByFunction(id, number, number, nullptr, number, number, nullptr);
        },
        [&] {
            return PYX_Client_SetDeviceConfigByFunction(id, number, number, nullptr, number, number, nullptr);
        },
        [&] {
            return PYX_Client_GetDeviceEncodeConfigBitRateValue(id, number, nullptr, number, number, nullptr);
        },
        [&] {
            return PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(id, number, nullptr, number,
                                                                              nullptr, number, nullptr);
        },
        [&] { return PYX_Client_SearchWifiDevices(id, number, nullptr); },
        [&] { return PYX_Client_SetAlarmSettings(id, nullptr); },
        [&] { return PYX_Client_GetAlarmArmConfig(id, number, nullptr, number); },
        [&] { return PYX_Client_SetAlarmArmConfig(id, number, nullptr, number); },
        [&] { return PYX_Client_StartDeviceUpgrade(id, nullptr, number, number); },
        [&] { return PYX_Client_StartDeviceBatchUpgrade(nullptr, number, nullptr, number); },
        [&] { return PYX_Client_RebootDevice(id); },
        [&] { return PYX_Client_SycDeviceTime(id); },
        [&] { return PYX_Client_QueryDeviceLogInfo(QString(), number, number, t, t, number); },
        [&] { return PYX_Client_ClearDevLog(QString()); },
        [&] { return PYX_Client_GetTourProject(number, nullptr); },
        [&] { return PYX_Client_EditTourProject(number, nullptr); },
        [&] { return PYX_Client_GetFirstTourProject(nullptr); },
        [&] { return PYX_Client_GetNextTourProject(nullptr); },
        [&] { return PYX_Client_AppendTourProject(nullptr); },
        [&] { return PYX_Client_RemoveTourProject(number); },
        [&] { return PYX_Client_StartTour(number); },
        [&] { return PYX_Client_CreateViewProject(nullptr, number, number); },
        [&] { return PYX_Client_CreateViewProject("v", number, number); },
        [&] { return PYX_Client_GetViewProject(number, nullptr); },
        [&] { return PYX_Client_GetFirstViewProject(nullptr); },
        [&] { return PYX_Client_GetNextViewProject(nullptr); },
        [&] { return PYX_Client_RemoveViewProject(number); },
        [&] {
            // This call takes its struct by value, not by pointer, so a null cannot be passed. The
            // bytes inside the struct are made invalid instead.
            PYX_KalendoDeviceInfo k;
            // Fills every byte with 0xFF, so any character array in the struct has no terminating
            // zero and every signed integer field reads -1.
            std::memset(&k, 0xFF, sizeof(k));
            // Only slot takes the row's value, so each extreme number is tried as the slot index.
            k.slot = number;
            return PYX_Client_AddKalendoDevice(k);
        },
        [&] { return PYX_Client_GetAllKalendoDevices(nullptr, number); },
        [&] { return PYX_Client_AddKalendoTime(nullptr); },
        [&] { return PYX_Client_RemoveKalendoTime(id, number); },
        [&] { return PYX_Client_GetKalendoTimeByIDandChannel(id, number, nullptr); },
        [&] { return PYX_Client_GetRecordSettings(nullptr); },
        [&] { return PYX_Client_SetRecordSettings(nullptr); },
        [&] { return PYX_Client_CheckFarwick(nullptr); },
    };
    for (int i = 0; i < calls.size(); ++i) {
        const int result = calls[i]();
        // The message names the failing call by its index and the value it returned, e.g. "call 3
        // gave -9".
        QVERIFY2(allowed(result), qPrintable(QStringLiteral("call %1 gave %2").arg(i).arg(result)));
    }
    // The row also fails if PyxFixture::flush returns false after all the calls.
    QVERIFY(PyxFixture::flush());
}

void TestPyxRobustness::tinyBuffersAreNotOverrun()
{
    PyxFixture::addIPv4("192.0.2.10", "Lobby");
    // Eight bytes filled with 0x5A act as a guard. The calls below are given a size of 4, so bytes
    // 4 to 7 must come back unchanged.
    char small[8];
    std::memset(small, 0x5A, sizeof(small));
    // A size of 4 leaves room for 3 characters and the terminating zero, so the path is cut short
    // and the call still returns 1.
    QCOMPARE(PYX_Client_GetCapturePath(small, 4), 1);
    QCOMPARE(small[3], char(0));
    QCOMPARE(small[4], char(0x5A));
    std::memset(small, 0x5A, sizeof(small));
    // The result is more than the 4 bytes of room, and what was written is still cut at byte 3
    // with a zero.
    QVERIFY(PYXSim_JournalGet(0, small, 4) > 4);
    QCOMPARE(small[3], char(0));
    QCOMPARE(small[4], char(0x5A));
    PYX_DeviceGroupInfo groups[2];
    // The cast to void * lets memset fill the array without the compiler's warning about raw
    // writes to a class type.
    std::memset(static_cast<void *>(groups), 0x5A, sizeof(groups));
    PYX_Client_AddGroup("A");
    PYX_Client_AddGroup("B");
    // count carries the room in the array going in and the number of entries written coming out.
    // At least two groups exist here, since A and B were both just added.
    int count = 1;
    QCOMPARE(PYX_Client_GetGroupList(groups, &count), 1);
    QCOMPARE(count, 1);
    // The second entry still holds the 0x5A filler, so nothing was written beyond the one entry
    // count allowed.
    QCOMPARE(groups[1].groupId, int32_t(0x5A5A5A5A));
    // A UTF-8 name is never cut inside a character.
    const QByteArray name = QByteArray(62, 'n') + "\xC3\xA9"; // 64 bytes
    // The 64-byte name needs 65 bytes with its terminating zero, so it does not fit. The call
    // refuses it with -1 rather than keeping the first 63 bytes, which would end on the first byte
    // of the two-byte é.
    QCOMPARE(PYX_Client_AddGroup(name), -1);
    PYX_DeviceInfo info;
    std::strcpy(info.name, "x");
    const QByteArray longName = QByteArray(61, 'n') + "\xC3\xA9"; // 63 bytes, fits
    // 61 + 2 = 63 bytes leaves exactly one byte for the terminating zero, so the whole name is
    // kept and a positive id comes back.
    QVERIFY(PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, longName, 0, 0, 2, 0) > 0);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPyxRobustness)
#include "tst_pyxrobustness.moc"
