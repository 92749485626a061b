// Library events injected on the library's thread and the bridge signals that
// reach the GUI thread, row by row.
#include "bridgefixture.h"

#include <cstring>
#include <thread>

namespace {

// Placeholder for the identifier of the stored device, in N1 and in the expected texts.
constexpr long kStoredDevice = -77;
// Replaced by the stored device's id in expected texts by eventRows, which also maps an n1 of
// kStoredDevice to that id.
const QString kStoredText = QStringLiteral("$DEV");
// Event that closes every injected row: everything before it has been delivered.
constexpr long kSentinelDevice = 424242;
// The text the recorder produces for the OemStatus event with n1 424242. deliver waits for it, and
// because events arrive in order, everything injected before it has been delivered by then.
const QString kSentinel = QStringLiteral("updateOemDeviceStatusInfo(424242)");

// Host-order bytes of one int, sizeof(int) long; the hooks read these bytes back as a number.
QByteArray intPayload(int value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
}

QByteArray textPayload(const char *text)
{
    // Includes the terminating NUL, so the receiving side sees a complete C string. For example,
    // "frame" becomes 6 bytes.
    return QByteArray(text, static_cast<int>(std::strlen(text)) + 1);
}

// A payload as long as the record its event carries (the hooks refuse shorter ones).
QByteArray sized(QByteArray payload, int bytes)
{
    // Pads with zero bytes up to the given length and never cuts a longer payload. For example,
    // textPayload("record") is 7 bytes, and sized(..., 8812) turns it into 8812.
    payload.resize(qMax(int(payload.size()), bytes), '\0');
    return payload;
}

template <typename T>
QByteArray recordPayload(const T &record)
{
    // Copies the record's bytes as they are; the records are zeroed with memset first, so their
    // padding and text tails are zero too.
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(record));
}

} // namespace

// Each row injects one library event through the simulator and compares the bridge signals that
// reach the GUI thread. One stored device is added once for all rows. The recorder lives for the
// whole run, and init empties it and clears tourPage before each row. deliver closes every row
// with a sentinel event, so a row is done exactly when the sentinel is seen.
class TestBridgeDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void eventRows_data();
    void eventRows();
    void alarmKinds_data();
    void alarmKinds();
    void tourModeOnlyWhileTouring();
    void playbackEndWritesOneStopEntry();
    void signalsCarryTheirOwnCopies();
    void burstArrivesWholeAndInOrder();

private:
    // Injects one event (payload: invalid = null D, QByteArray = bytes at D)
    // and returns the hits before the sentinel.
    QStringList deliver(int type, int sub, long n1, int n2, int n3, const QVariant &payload, intptr_t n4,
                        intptr_t n5, const QByteArray &n4Text = QByteArray(),
                        const QByteArray &n5Text = QByteArray());

    BridgeFixture m_fixture;
    // Created in initTestCase after the device add, so the add's own signals never appear in its
    // hits. It is reset before the fixture is torn down.
    std::unique_ptr<SignalRecorder> m_recorder;
    // Id of the device added in initTestCase; rows name it through kStoredDevice.
    long m_device = 0;
};

void TestBridgeDispatch::initTestCase()
{
    m_fixture.setUp();
    // A stored device (no login happens while the simulated clock stands still).
    m_device =
        m_fixture.bridge->addDevice(0, 0, QStringLiteral("192.0.2.10"), 34567, QString(),
                                    QStringLiteral("admin"), QString(), QStringLiteral("Lobby"), 0, 0, 0, 0);
    QVERIFY2(m_device > 0, qPrintable(CGlobalLogic::errorText(static_cast<int>(m_device))));
    // Records every signal of the bridge from here on, together with how many arrived off the GUI
    // thread (checked by offThread).
    m_recorder = std::make_unique<SignalRecorder>(m_fixture.bridge);
}

void TestBridgeDispatch::cleanupTestCase()
{
    // The recorder is dropped before the fixture it watches is torn down.
    m_recorder.reset();
    m_fixture.tearDown();
}

void TestBridgeDispatch::init()
{
    // Tour-mode events stay silent unless a slot sets a page, as tourModeOnlyWhileTouring does.
    m_fixture.bridge->tourPage = nullptr;
    m_recorder->clear();
}

QStringList TestBridgeDispatch::deliver(int type, int sub, long n1, int n2, int n3, const QVariant &payload,
                                        intptr_t n4, intptr_t n5, const QByteArray &n4Text,
                                        const QByteArray &n5Text)
{
    // Starts empty, so the returned hits hold only this event's signals.
    m_recorder->clear();
    const QByteArray data = payload.toByteArray();
    // An invalid QVariant means no payload: a null data pointer and size -1. Otherwise the bytes
    // and their length are used, for example sizeof(int) bytes for intPayload(5).
    const void *d = payload.isValid() ? data.constData() : nullptr;
    const int size = payload.isValid() ? data.size() : -1;
    // The text variant is used only when a text field is given. A null QByteArray, the Row
    // default, is passed as nullptr, while an empty but non-null one would be passed as an empty
    // string.
    if (n4Text.isNull() && n5Text.isNull())
        PYXSim_InjectEvent(type, sub, n1, n2, n3, d, size, n4, n5);
    else
        PYXSim_InjectEventText(type, sub, n1, n2, n3, d, size, n4, n5,
                               n4Text.isNull() ? nullptr : n4Text.constData(),
                               n5Text.isNull() ? nullptr : n5Text.constData());
    // The sentinel has no payload; it is the same event type the 4/7 row checks.
    PYXSim_InjectEvent(PYXEvent::OemStatus.type, PYXEvent::OemStatus.sub, kSentinelDevice, 0, 0, nullptr, -1,
                       0, 0);
    // A lost sentinel yields one marker hit, so the comparison fails with readable text instead of
    // hanging.
    if (!m_recorder->waitFor(kSentinel))
        return {QStringLiteral("(sentinel lost)")};
    QStringList hits = m_recorder->hits();
    // Drops every hit equal to the sentinel text; no row uses device 424242, so no real hit is
    // removed.
    hits.removeAll(kSentinel);
    return hits;
}

void TestBridgeDispatch::eventRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sub");
    QTest::addColumn<qlonglong>("n1");
    QTest::addColumn<int>("n2");
    QTest::addColumn<int>("n3");
    QTest::addColumn<QVariant>("payload");
    QTest::addColumn<qlonglong>("n4");
    QTest::addColumn<qlonglong>("n5");
    QTest::addColumn<QByteArray>("n4Text");
    QTest::addColumn<QByteArray>("n5Text");
    QTest::addColumn<QStringList>("expected");

    // One event and the bridge's answer to it; fields left out are zero, empty or absent.
    struct Row
    {
        const char *name;
        // The type and sub pair, written as PYXEvent constants or as PYX_Event{type, sub} for the
        // unlisted rows.
        PYX_Event event;
        long n1 = 0;
        int n2 = 0;
        int n3 = 0;
        QVariant payload = {};
        qlonglong n4 = 0;
        qlonglong n5 = 0;
        QStringList expected = {};
        QByteArray n4Text = {};
        QByteArray n5Text = {};
    };
    // Streams the fields in column order. In Row, expected is declared before n4Text and n5Text,
    // so designated initialisers in the rows must also list .expected before the text fields.
    auto row = [](const Row &r) {
        QTest::newRow(r.name) << r.event.type << r.event.sub << qlonglong(r.n1) << r.n2 << r.n3 << r.payload
                              << r.n4 << r.n5 << r.n4Text << r.n5Text << r.expected;
    };

    // Records are zeroed first, so every field that is not set and every byte after the texts is
    // zero, and the expected texts can match exactly.
    PYX_LogInfo deviceLog;
    std::memset(&deviceLog, 0, sizeof(deviceLog));
    deviceLog.subType = 3;
    deviceLog.deviceId = 4;
    deviceLog.channel = 1;
    // Appears as the fourth field in log(3,4,1,12,'disk').
    deviceLog.reserved112 = 12;
    std::strcpy(deviceLog.info, "disk");
    PYX_RecordInfo record;
    std::memset(&record, 0, sizeof(record));
    record.deviceId = 4;
    record.channel = 2;
    std::strcpy(record.fileName, "file1");
    record.begin = 1600000000;
    PYX_ViewProjectInfo view;
    std::memset(&view, 0, sizeof(view));
    view.id = 3;
    std::strcpy(view.name, "Front");

    // Devices.
    row({.name = "1/1 stored device",
         .event = PYXEvent::DeviceChanged,
         .n1 = kStoredDevice,
         .expected = {"updateDeviceInfo(dev($DEV,'Lobby'))"}});
    // Device 999 is not stored, so the change event produces no signal, while the stored device
    // gives updateDeviceInfo.
    row({.name = "1/1 unknown device", .event = PYXEvent::DeviceChanged, .n1 = 999});
    // A positive n3 of 5 is reported as status 1 with deviceConnected; the failed row passes -2
    // through unchanged. Both end with a refreshed updateDeviceInfo.
    row({.name = "1/3 online",
         .event = PYXEvent::DeviceStatus,
         .n1 = kStoredDevice,
         .n3 = 5,
         .expected = {"deviceConnected($DEV)", "updateDeviceDisconnectStatus($DEV,1)",
                      "updateDeviceStatus($DEV,1)", "updateDeviceInfo(dev($DEV,'Lobby'))"}});
    row({.name = "1/3 failed",
         .event = PYXEvent::DeviceStatus,
         .n1 = kStoredDevice,
         .n3 = -2,
         .expected = {"deviceDisconected($DEV)", "updateDeviceDisconnectStatus($DEV,-2)",
                      "updateDeviceStatus($DEV,-2)", "updateDeviceInfo(dev($DEV,'Lobby'))"}});
    // Device 4 is not stored, yet the offline event still emits its three signals with status 0,
    // and no updateDeviceInfo.
    row({.name = "1/4",
         .event = PYXEvent::DeviceOffline,
         .n1 = 4,
         .expected = {"deviceDisconected(4)", "updateDeviceDisconnectStatus(4,0)",
                      "updateDeviceStatus(4,0)"}});
    // With n2 zero the talk start is logged as entry 14. With n2 -3 only openTalkFail is emitted,
    // and a failed stop (n2 -1) emits nothing.
    row({.name = "1/5 talk on",
         .event = PYXEvent::TalkStarted,
         .n1 = 4,
         .expected = {"clientLogEntry(log(14,4,0,-1,''))"}});
    row({.name = "1/5 talk failed",
         .event = PYXEvent::TalkStarted,
         .n1 = 4,
         .n2 = -3,
         .expected = {"openTalkFail(4)"}});
    row({.name = "1/6 talk off",
         .event = PYXEvent::TalkStopped,
         .n1 = 4,
         .expected = {"clientLogEntry(log(15,4,0,-1,''))"}});
    row({.name = "1/6 failed", .event = PYXEvent::TalkStopped, .n1 = 4, .n2 = -1});
    // A positive n3 gives the success message. The failure row takes its message text from the
    // code in n3, and both rows forward n3 in notifyRebootResult.
    row({.name = "1/7 reboot",
         .event = PYXEvent::RebootResult,
         .n1 = 4,
         .n3 = 1,
         .expected = {"showMessage('Reboot device success')", "notifyRebootResult(4,1)"}});
    row({.name = "1/7 reboot failed",
         .event = PYXEvent::RebootResult,
         .n1 = 4,
         .n3 = -4,
         .expected = {"showMessage('Reboot error,Timeout')", "notifyRebootResult(4,-4)"}});
    row({.name = "1/10",
         .event = PYXEvent::DeviceLogEntry,
         .n1 = 4,
         .n3 = 1,
         .payload = recordPayload(deviceLog),
         .expected = {"deviceLogInfoSearch(log(3,4,1,12,'disk'),1)"}});
    // Without the log record payload the entry is dropped entirely.
    row({.name = "1/10 without record", .event = PYXEvent::DeviceLogEntry, .n1 = 4, .n3 = 1});
    row({.name = "1/11",
         .event = PYXEvent::DeviceLogPages,
         .n1 = 4,
         .n2 = 1,
         .expected = {"emitLoginfoDeviceBtnState(4,1,0)"}});
    // The record found in the payload is copied into rec(...), and n3 and n4 follow it. In the row
    // without a payload an empty rec is sent, with n3 -1 passed through.
    row({.name = "1/12",
         .event = PYXEvent::RecordFound,
         .n1 = 4,
         .n2 = 2,
         .payload = recordPayload(record),
         .n4 = 1,
         .expected = {"recordSearched(4,2,rec(4,2,'file1',1600000000),0,1)"}});
    row({.name = "1/12 without record",
         .event = PYXEvent::RecordFound,
         .n1 = 4,
         .n2 = 2,
         .n3 = -1,
         .n4 = 1,
         .expected = {"recordSearched(4,2,rec(0,0,'',0),-1,1)"}});
    // n3 (3) does not appear in the entry; only the device and the channel do, with entry 7 for
    // start and 8 for stop.
    row({.name = "1/13",
         .event = PYXEvent::LocalRecordStarted,
         .n1 = 4,
         .n2 = 1,
         .n3 = 3,
         .expected = {"clientLogEntry(log(7,4,1,-1,''))"}});
    row({.name = "1/14",
         .event = PYXEvent::LocalRecordStopped,
         .n1 = 4,
         .n2 = 1,
         .n3 = 3,
         .expected = {"clientLogEntry(log(8,4,1,-1,''))"}});
    row({.name = "1/15",
         .event = PYXEvent::AutoAddressResult,
         .n1 = 4,
         .n3 = 1,
         .expected = {"updateGetAutoGetAddressInfo(4,1)"}});
    row({.name = "1/16",
         .event = PYXEvent::ModifyAddressResult,
         .n1 = 4,
         .n3 = -7,
         .expected = {"updateModifyDeviceIPResult(4,-7)", "updateModifyDeviceIPResultOnTableView(4,-7)"}});
    row({.name = "1/17",
         .event = PYXEvent::ClearLogResult,
         .n1 = 4,
         .n3 = 1,
         .expected = {"showMessage('Clear device log success')", "notifyClearLogResult(4,1)"}});
    // A sub code with no handler produces no signal.
    row({.name = "1/2 unlisted", .event = PYX_Event{1, 2}, .n1 = 4, .n3 = 1});

    // Live streams; the bridge's own reaction is delivered before the recorder's copy.
    row({.name = "2/0 sub stream",
         .event = PYXEvent::StreamStarted,
         .n1 = 4,
         .n2 = 1,
         .n3 = 1,
         .n4 = 70,
         .expected = {"realPlayStarted(4,1,1)", "clientLogEntry(log(5,4,1,-1,'Stream Type:Sub Stream'))",
                      "updateRealPlayStatus(4,1,1)"}});
    // With n5 -3 only the status signal is sent, with -1. The success row sends 1 and logs 'Sub
    // Stream' for n3 1, and a stop sends status 2.
    row({.name = "2/0 failed",
         .event = PYXEvent::StreamStarted,
         .n1 = 4,
         .n2 = 1,
         .n3 = 1,
         .n4 = 70,
         .n5 = -3,
         .expected = {"updateRealPlayStatus(4,1,-1)"}});
    row({.name = "2/1",
         .event = PYXEvent::StreamStopped,
         .n1 = 4,
         .n2 = 1,
         .n4 = 70,
         .expected = {"realPlayStoped(4,1)", "clientLogEntry(log(6,4,1,-1,''))",
                      "updateRealPlayStatus(4,1,2)"}});
    // The lost-stream signal carries n1, n2, n3 and n5 in that order.
    row({.name = "2/3",
         .event = PYXEvent::StreamLost,
         .n1 = 4,
         .n2 = 1,
         .n3 = 70,
         .n5 = 1,
         .expected = {"closeVideoByDeviceDisConnect(4,1,70,1)"}});
    row({.name = "2/4",
         .event = PYXEvent::SubConnectionLost,
         .n1 = 4,
         .n2 = 1,
         .expected = {"deviceSubDisconnect(4,1)"}});
    row({.name = "2/2 unlisted", .event = PYX_Event{2, 2}, .n1 = 4, .n2 = 1});

    // Panes, playback, capture, recording, downloads, local log.
    row({.name = "3/0 device 7 channel 2",
         .event = PYXEvent::VideoShown,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"showVideoRsp(5,33554439)", "showFishEyeEnable(5,7,2)"}});
    row({.name = "3/1",
         .event = PYXEvent::VideoClosed,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"closeVideoRsp(5)", "showFishEyeEnable(5,7,2)"}});
    // Without a path payload the capture is reported as failed. With a path, n3 chooses the
    // signal: a pane (5) gives capturePicture, -1 gives the configuration variant, and -1 with n5
    // 1 gives the plate variant.
    row({.name = "3/2 failed",
         .event = PYXEvent::Captured,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"showMessage('Capture Failed!')"}});
    row({.name = "3/2 pane",
         .event = PYXEvent::Captured,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .payload = textPayload("/p/a.jpg"),
         .expected = {"capturePicture(7,2,5,'/p/a.jpg')"}});
    row({.name = "3/2 configuration",
         .event = PYXEvent::Captured,
         .n1 = 7,
         .n2 = 2,
         .n3 = -1,
         .payload = textPayload("/p/a.jpg"),
         .expected = {"capturePictureByDeviceConfig(7,2,-1,'/p/a.jpg')"}});
    row({.name = "3/2 plate",
         .event = PYXEvent::Captured,
         .n1 = 7,
         .n2 = 2,
         .n3 = -1,
         .payload = textPayload("/p/a.jpg"),
         .n5 = 1,
         .expected = {"capturePictureByPlateFunction(7,2,-1,'/p/a.jpg')"}});
    // A path payload marks recording as started (true) and a missing one as not started. For
    // RecordStopped it is the other way round: a failed stop leaves the status at true.
    row({.name = "3/3 started",
         .event = PYXEvent::RecordStarted,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .payload = textPayload("/r/1.h264"),
         .expected = {"updateRecordStatus(7,2,5,true)"}});
    row({.name = "3/3 failed",
         .event = PYXEvent::RecordStarted,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"updateRecordStatus(7,2,5,false)"}});
    row({.name = "3/4 stopped",
         .event = PYXEvent::RecordStopped,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .payload = textPayload("/r/1.h264"),
         .expected = {"updateRecordStatus(7,2,5,false)"}});
    row({.name = "3/4 failed",
         .event = PYXEvent::RecordStopped,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"updateRecordStatus(7,2,5,true)"}});
    row({.name = "3/7",
         .event = PYXEvent::ResolutionChanged,
         .n1 = 64,
         .n2 = 1920,
         .n3 = 1080,
         .expected = {"resolutionChanged(64,1920,1080)"}});
    row({.name = "3/8",
         .event = PYXEvent::PlaybackOpened,
         .n1 = 7,
         .n2 = 2,
         .n3 = 256,
         .expected = {"openPlaybackRsp(256,33554439)"}});
    row({.name = "3/9",
         .event = PYXEvent::PlaybackClosed,
         .n1 = 7,
         .n2 = 2,
         .n3 = 256,
         .expected = {"closePlayBackRsp(256)"}});
    // The file name comes from the payload, the local path from n4Text and the position from n5.
    row({.name = "3/10",
         .event = PYXEvent::FileDownloadProgress,
         .n1 = 7,
         .n2 = 2,
         .n3 = 1001,
         .payload = textPayload("rec.h264"),
         .n5 = 500,
         .expected = {"updateDownloadFilesPos(7,2,1001,'rec.h264','/dl/rec.h264',500)"},
         .n4Text = "/dl/rec.h264"});
    // Here n4Text ('saved.h264') comes before the payload name in the signal, the opposite order
    // to the 3/10 row.
    row({.name = "3/11",
         .event = PYXEvent::TimeDownloadProgress,
         .n1 = 7,
         .n2 = 2,
         .n3 = 1002,
         .payload = textPayload("rec.h264"),
         .n5 = 1000,
         .expected = {"downloadByTimePosChanged(7,2,1002,'saved.h264','rec.h264',1000)"},
         .n4Text = "saved.h264"});
    row({.name = "3/12",
         .event = PYXEvent::FileDownloadState,
         .n1 = 7,
         .n2 = 2,
         .n3 = -2,
         .payload = textPayload("rec.h264"),
         .expected = {"updateDownloadFileState(7,2,'rec.h264',-2)"}});
    row({.name = "3/13",
         .event = PYXEvent::TimeDownloadState,
         .n1 = 7,
         .n2 = 2,
         .n3 = -1,
         .payload = textPayload("rec.h264"),
         .expected = {"downloadByTimeState(7,2,'rec.h264',-1)"}});
    // Playback log steps produce no signal.
    row({.name = "3/14", .event = PYXEvent::PlaybackLogStep, .n1 = 7, .n2 = 2, .n5 = 1});
    // n5 1 marks a device playback, so the log text is 'Device Playback'. n1 also appears as the
    // entry's fourth field, and n4 256 is the handle in playbackStoped.
    row({.name = "3/15 started",
         .event = PYXEvent::PlaybackStarted,
         .n1 = 7,
         .n2 = 2,
         .n4 = 256,
         .n5 = 1,
         .expected = {"playbackStoped(false,33554439,2,256)", "emitChangedPausedStyle(true)",
                      "clientLogEntry(log(9,7,2,7,'Device Playback'))"}});
    // One speed event emits both the fast and the slow signal with the same value.
    row({.name = "3/16",
         .event = PYXEvent::PlaybackSpeed,
         .n1 = 7,
         .n2 = 2,
         .n3 = 2048,
         .n4 = 256,
         .expected = {"playbackFastedSpeed(2048)", "playbackSlowedSpeed(2048)"}});
    // tourPage is null here, so the pane count is dropped; tourModeOnlyWhileTouring covers the
    // other case.
    row({.name = "3/17 no tour", .event = PYXEvent::TourPaneCount, .n3 = 9});
    // Neither n3 19 nor the payload 5 shows in the entry; only the device and the channel do,
    // under entry 16.
    row({.name = "3/18",
         .event = PYXEvent::PtzCommandDone,
         .n1 = 7,
         .n2 = 2,
         .n3 = 19,
         .payload = intPayload(5),
         .expected = {"clientLogEntry(log(16,7,2,7,''))"}});
    // n3 1 logs entry 12 and n3 0 logs entry 13; the payload 3 appears in neither.
    row({.name = "3/19 on",
         .event = PYXEvent::SoundSwitched,
         .n1 = 7,
         .n2 = 2,
         .n3 = 1,
         .payload = intPayload(3),
         .expected = {"clientLogEntry(log(12,7,2,7,''))"}});
    row({.name = "3/19 off",
         .event = PYXEvent::SoundSwitched,
         .n1 = 7,
         .n2 = 2,
         .payload = intPayload(3),
         .expected = {"clientLogEntry(log(13,7,2,7,''))"}});
    row({.name = "3/20",
         .event = PYXEvent::ColourChanged,
         .n1 = 7,
         .n2 = 2,
         .n3 = 5,
         .expected = {"clientLogEntry(log(17,7,2,7,''))"}});
    row({.name = "3/21",
         .event = PYXEvent::UserLoggedIn,
         .expected = {"clientLogEntry(log(1,-1,-1,-1,''))"}});
    // The view name is read from the removed project record.
    row({.name = "3/22",
         .event = PYXEvent::ProjectRemoved,
         .payload = recordPayload(view),
         .expected = {"clientLogEntry(log(19,-1,-1,-1,'View Name : Front'))"}});
    // The signal order is n1, data pointer, n5, n2, n4, n3; the recorder prints any pointer as
    // ptr.
    row({.name = "3/23",
         .event = PYXEvent::VideoPicture,
         .n1 = 7,
         .n2 = 2,
         .n3 = 1,
         .payload = textPayload("frame"),
         .n4 = 3,
         .n5 = 9,
         .expected = {"showVideoPicture(7,ptr,9,2,3,1)"}});
    // The image bytes in n4Text arrive as a pointer, and the plate text in n5Text as a string.
    row({.name = "3/24 no pane",
         .event = PYXEvent::PlateRecognised,
         .n1 = 7,
         .n2 = 2,
         .payload = textPayload("p.jpg"),
         .expected = {"showPlatePicture(7,2,0,'p.jpg',ptr,'SIM-1234')"},
         .n4Text = "JPEGDATA",
         .n5Text = "SIM-1234"});
    row({.name = "3/26", .event = PYXEvent::AviConverted, .expected = {"emitConverSuccess()"}});
    // n2 1 becomes true, and n3 65 is passed on.
    row({.name = "3/27 only proportion",
         .event = PYXEvent::VideoProportion,
         .n2 = 1,
         .n3 = 65,
         .expected = {"changeVideoProportion(65,true)"}});
    row({.name = "3/5 unlisted", .event = PYX_Event{3, 5}, .n1 = 7, .n2 = 2});

    // Configuration replies.
    row({.name = "4/0",
         .event = PYXEvent::ConfigRead,
         .n1 = 7,
         .n2 = -1,
         .n3 = 39,
         .payload = sized(textPayload("record"), 8812),
         .n4 = 8812,
         .n5 = 1,
         .expected = {"deviceConfigUpdated(7,-1,39,ptr,8812,1)"}});
    // The save result is read from the int payload and passed through, including -100 for id 2.
    row({.name = "4/1",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n2 = -1,
         .n3 = 39,
         .payload = intPayload(1),
         .expected = {"deviceConfigSaved(7,-1,39,1)"}});
    row({.name = "4/1 after reboot",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n2 = -1,
         .n3 = 2,
         .payload = intPayload(-100),
         .expected = {"deviceConfigSaved(7,-1,2,-100)"}});
    // Id 343 gets a message and devAlarmOutResult instead of deviceConfigSaved, with the message
    // chosen by the result.
    row({.name = "4/1 id 343",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n2 = -1,
         .n3 = 343,
         .payload = intPayload(1),
         .expected = {"showMessage('Manual alarm success')", "devAlarmOutResult(1)"}});
    row({.name = "4/1 id 343 failed",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n2 = -1,
         .n3 = 343,
         .payload = intPayload(-25),
         .expected = {"showMessage('Manual alarm failed,Function is not supported')",
                      "devAlarmOutResult(-25)"}});
    // For id 42, outputModeConfigChanged is emitted before deviceConfigSaved; n2 0 appears in
    // both.
    row({.name = "4/1 id 42",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n3 = 42,
         .payload = intPayload(-100),
         .expected = {"outputModeConfigChanged(7,0)", "deviceConfigSaved(7,0,42,-100)"}});
    // With no payload the result is sent as 0.
    row({.name = "4/1 without result",
         .event = PYXEvent::ConfigSaved,
         .n1 = 7,
         .n2 = -1,
         .n3 = 39,
         .expected = {"deviceConfigSaved(7,-1,39,0)"}});
    // Payloads are padded to the size of their record, since shorter ones are refused; n5 becomes
    // the third argument.
    row({.name = "4/2",
         .event = PYXEvent::QualifiedRates,
         .n1 = 7,
         .payload = sized(intPayload(2048), sizeof(PYX_BitRateAnswer)),
         .n5 = 1,
         .expected = {"getQualifiedRate(7,0,1,ptr)"}});
    row({.name = "4/3",
         .event = PYXEvent::EncodeBitRates,
         .n1 = 7,
         .n3 = 1,
         .payload = sized(intPayload(512), sizeof(PYX_BitRateAnswer)),
         .n5 = 512,
         .expected = {"deviceConfigGetEncodeBitRateValue(7,0,1,ptr,512)"}});
    row({.name = "4/4",
         .event = PYXEvent::ChannelNames,
         .n1 = 7,
         .n3 = 4096,
         .payload = sized(textPayload("CAM01"), sizeof(PYX_ChannelNameBlock)),
         .expected = {"updateChannelNames(7,ptr,4096)"}});
    row({.name = "4/5",
         .event = PYXEvent::DecoderStatus,
         .n1 = 7,
         .n3 = 13696,
         .payload = sized(textPayload("Connected"), sizeof(PYX_DecoderStatusBlock)),
         .expected = {"updateDecoderStatus(7,ptr,13696)"}});
    row({.name = "4/6",
         .event = PYXEvent::FishEye,
         .n1 = 7,
         .n3 = 2,
         .n5 = 1,
         .expected = {"updateFishEyeEnable(7,true,0,2)"}});
    // The same event the sentinel uses, so its text format is the one deliver waits for.
    row({.name = "4/7", .event = PYXEvent::OemStatus, .n1 = 7, .expected = {"updateOemDeviceStatusInfo(7)"}});
    // n2 chooses the signal: 1 gives the single upgrade signal and 2 gives the batch one, with
    // every other field passed through.
    row({.name = "4/10 single",
         .event = PYXEvent::UpgradeProgress,
         .n1 = 7,
         .n2 = 1,
         .n3 = 50,
         .payload = intPayload(4),
         .n4 = 1,
         .expected = {"updateDeviceUpgradeProgress(7,0,1,50,4,1)"}});
    row({.name = "4/10 batch",
         .event = PYXEvent::UpgradeProgress,
         .n1 = 7,
         .n2 = 2,
         .n3 = 100,
         .payload = intPayload(1),
         .n4 = -11807,
         .expected = {"updateDeviceBatchUpgradeProgress(7,0,2,100,1,-11807)"}});

    // By-function replies: number, read signal, write signal.
    const struct
    {
        // A null get or set name means that direction emits nothing. So 7 answers only reads, 11
        // only writes, and 1, 2, 9 and 13 neither.
        int function;
        const char *get;
        const char *set;
    } functions[] = {
        {0, "LPRLightControl", "LPRLightControl"},
        {1, nullptr, nullptr},
        {2, nullptr, nullptr},
        {3, "LPRLedSetConfig", "LPRLedSetConfig"},
        {4, "LPRRecognizeMode", "LPRRecognizeMode"},
        {5, "LPRBlackWhiteListMode", "LPRBlackWhiteListMode"},
        {6, "LPRAutoControlGateConfig", "LPRAutoControlGateConfig"},
        {7, "LPRBlackWhiteImportExportConfig", nullptr},
        {8, "LPRLedShowConfig", "LPRLedShowConfig"},
        {9, nullptr, nullptr},
        {10, "LPREntryExitSetConfig", "LPREntryExitSetConfig"},
        {11, nullptr, "LPROpenGateConfig"},
        {12, "LPRAreaSetConfig", "LPRAreaSetConfig"},
        {13, nullptr, nullptr},
    };
    // Two rows per function: sub 8 for a read and sub 9 for a write.
    for (const auto &f : functions) {
        for (int write = 0; write < 2; ++write) {
            const char *name = write ? f.set : f.get;
            // The multi-argument arg fills %1 and %2 first. For function 3 as a write this gives
            // updateSetDeviceConfigByFunction_LPRLedSetConfig(7,6,3,1).
            const QString signal = name ? QStringLiteral("update%1DeviceConfigByFunction_%2(7,6,%3,1)")
                                              .arg(write ? "Set" : "Get", name)
                                              .arg(f.function)
                                        : QString();
            // Held in a local so that its bytes stay valid while row() passes the name to newRow.
            const QByteArray tag =
                QStringLiteral("4/%1 function %2").arg(write ? 9 : 8).arg(f.function).toLatin1();
            row({.name = tag.constData(),
                 .event = write ? PYXEvent::FunctionWritten : PYXEvent::FunctionRead,
                 .n1 = 7,
                 .n2 = 6,
                 .n3 = f.function,
                 .n5 = 1,
                 .expected = signal.isEmpty() ? QStringList() : QStringList{signal}});
        }
    }

    // Library messages; types 5 and 6 are not used.
    row({.name = "7/1",
         .event = PYXEvent::OperatorMessage,
         .payload = textPayload("Disk full"),
         .expected = {"showMessage('Disk full')"}});
    row({.name = "7/2", .event = PYX_Event{7, 2}, .payload = textPayload("Disk full")});
    row({.name = "5/0", .event = PYX_Event{5, 0}, .n1 = 7});
    row({.name = "6/1", .event = PYX_Event{6, 1}, .n1 = 7});
}

void TestBridgeDispatch::eventRows()
{
    QFETCH(int, type);
    QFETCH(int, sub);
    QFETCH(qlonglong, n1);
    QFETCH(int, n2);
    QFETCH(int, n3);
    QFETCH(QVariant, payload);
    QFETCH(qlonglong, n4);
    QFETCH(qlonglong, n5);
    QFETCH(QByteArray, n4Text);
    QFETCH(QByteArray, n5Text);
    QFETCH(QStringList, expected);

    // The kStoredDevice placeholder in n1 becomes the real id, and $DEV in the expected texts
    // becomes the same id.
    const long device = n1 == kStoredDevice ? m_device : static_cast<long>(n1);
    expected.replaceInStrings(kStoredText, QString::number(m_device));
    const QStringList hits = deliver(type, sub, device, n2, n3, payload, n4, n5, n4Text, n5Text);
    QVERIFY2(hits == expected,
             qPrintable(hits.join(QLatin1String(" | "))
                        + QStringLiteral(" (expected: %1)").arg(expected.join(QLatin1String(" | ")))));
    // Every recorded signal must have reached the recorder on the GUI thread.
    QCOMPARE(m_recorder->offThread(), 0);
}

void TestBridgeDispatch::alarmKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<bool>("delivered");

    // Kinds 0 to 6 and 8 follow their switch. Kinds 7 and 9 are never delivered, and neither is an
    // alarm without a state payload, even when switched on.
    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 8}) {
        QTest::addRow("kind %d on", kind) << kind << true << QVariant(intPayload(1)) << true;
        QTest::addRow("kind %d off", kind) << kind << false << QVariant(intPayload(1)) << false;
    }
    QTest::newRow("kind 7 never") << 7 << true << QVariant(intPayload(1)) << false;
    QTest::newRow("kind 9 never") << 9 << true << QVariant(intPayload(1)) << false;
    QTest::newRow("without state") << 1 << true << QVariant() << false;
}

void TestBridgeDispatch::alarmKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(QVariant, state);
    QFETCH(bool, delivered);

    // Every kind on, except the one under test when it is switched off.
    CMainIni::setAlarmGlobalVideoLoss(kind != 0 || enabled);
    CMainIni::setAlarmGlobalIOAlarm(kind != 1 || enabled);
    CMainIni::setAlarmGlobalMotionDetect(kind != 2 || enabled);
    CMainIni::setAlarmGlobalVAalarm(kind != 3 || enabled);
    CMainIni::setAlarmGlobalBlindDetect(kind != 4 || enabled);
    CMainIni::setAlarmGlobalDiskFull(kind != 5 || enabled);
    CMainIni::setAlarmGlobalDiskError(kind != 6 || enabled);
    CMainIni::setAlarmGlobalHumanDetect(kind != 8 || enabled);

    // Local time converted to seconds for n3. The recorder prints it back unpadded as 2021-3-4
    // 5:6:7.
    const QDateTime at(QDate(2021, 3, 4), QTime(5, 6, 7));
    // Type 8 with the kind as sub, device 12 in n1 and 3 in n2.
    const QStringList hits = deliver(8, kind, 12, 3, static_cast<int>(at.toSecsSinceEpoch()), state, 0, 0);
    // The bridge's own reaction, connected first, writes every delivered alarm but motion
    // to the client log.
    const QString alarm = QStringLiteral("alarm(%1,12,3,-1,1,2021-3-4 5:6:7)").arg(kind);
    QStringList expected;
    if (delivered && kind != 2)
        expected << QStringLiteral("clientLogEntry(%1)").arg(alarm);
    if (delivered)
        expected << QStringLiteral("alarmInfo(%1)").arg(alarm);
    QCOMPARE(hits, expected);
}

void TestBridgeDispatch::tourModeOnlyWhileTouring()
{
    QObject page;
    // page is a local object, so tourPage is cleared again before page is destroyed at the end of
    // the slot.
    m_fixture.bridge->tourPage = &page;
    QCOMPARE(deliver(3, 17, 0, 0, 9, QVariant(), 0, 0), QStringList{"tourChangeWindowMode(9)"});
    m_fixture.bridge->tourPage = nullptr;
    QCOMPARE(deliver(3, 17, 0, 0, 9, QVariant(), 0, 0), QStringList());
}

void TestBridgeDispatch::playbackEndWritesOneStopEntry()
{
    CGlobalLogic *bridge = m_fixture.bridge;
    // The position callback runs on a library thread.
    auto position = [bridge](long pos) {
        // Each call runs the callback on a new thread and joins it, so the emission comes from off
        // the GUI thread and its hits are collected by the next deliver.
        std::thread([bridge, pos] { CGlobalLogic::playPosCallback(256, pos, 1600000000, 0, bridge); }).join();
    };

    // A local playback: start entry, one stop entry at its end, nothing at a second end.
    QStringList hits = deliver(3, 15, 7, 2, 0, QVariant(), 256, 0);
    QCOMPARE(hits.filter("clientLogEntry"), QStringList{"clientLogEntry(log(9,7,2,7,'Local Playback'))"});
    position(500);
    // Position -1 ends the playback and writes the stop entry 10 once; the second -1 below writes
    // nothing more.
    position(-1);
    // The OemStatus event only collects the queued hits, which is why updateOemDeviceStatusInfo(1)
    // closes each expected list.
    hits = deliver(4, 7, 1, 0, 0, QVariant(), 0, 0);
    QCOMPARE(hits,
             (QStringList{"playbackTimePos(256,500,1600000000)", "playbackTimePos(256,-1,1600000000)",
                          "clientLogEntry(log(10,7,2,7,'Local Playback'))", "updateOemDeviceStatusInfo(1)"}));
    position(-1);
    hits = deliver(4, 7, 1, 0, 0, QVariant(), 0, 0);
    QCOMPARE(hits, (QStringList{"playbackTimePos(256,-1,1600000000)", "updateOemDeviceStatusInfo(1)"}));

    // A device playback afterwards writes its own stop entry.
    deliver(3, 15, 8, 1, 0, QVariant(), 257, 1);
    position(-1);
    hits = deliver(4, 7, 1, 0, 0, QVariant(), 0, 0);
    QCOMPARE(hits.filter("clientLogEntry"), QStringList{"clientLogEntry(log(10,8,1,8,'Device Playback'))"});

    // A playback of device 0 writes nothing and keeps the last device.
    hits = deliver(3, 15, 0, 1, 0, QVariant(), 258, 1);
    QCOMPARE(hits.filter("clientLogEntry"), QStringList());
    position(-1);
    hits = deliver(4, 7, 1, 0, 0, QVariant(), 0, 0);
    QCOMPARE(hits.filter("clientLogEntry"), QStringList{"clientLogEntry(log(10,8,1,8,'Device Playback'))"});
}

void TestBridgeDispatch::signalsCarryTheirOwnCopies()
{
    // Names reach the GUI thread as values although the emitter's buffers are gone.
    QByteArray recordName("rec-0001.h264");
    // The path is 300 characters, but 255 'x' characters are expected, so the path arrives cut to
    // its first 255.
    QByteArray localPath(300, 'x');
    m_recorder->clear();
    std::thread([&] {
        m_fixture.bridge->notifyDownloadFilesPos(7, 2, 1001, recordName.constData(), localPath.constData(),
                                                 10);
        // The buffers are wiped right after the call; the expected intact texts show that the
        // signal did not keep pointers into them.
        recordName.fill('\0');
        localPath.fill('\0');
    }).join();
    QVERIFY(m_recorder->waitFor(QStringLiteral("updateDownloadFilesPos")));
    QCOMPARE(m_recorder->hits(),
             QStringList{QStringLiteral("updateDownloadFilesPos(7,2,1001,'rec-0001.h264','%1',10)")
                             .arg(QString(255, QLatin1Char('x')))});
}

void TestBridgeDispatch::burstArrivesWholeAndInOrder()
{
    // A burst of events, as a thousand devices logging in give: in a running
    // event loop the bridge hands them on in slices, by hand in one pass; either
    // way every event arrives once, in the library's order.
    constexpr int kBurst = 400;
    // 400 OemStatus events for ids 1 to 400, then a flush that must report 1. A failing QCOMPARE
    // only leaves the lambda, but the failure is still recorded.
    auto inject = [] {
        for (int id = 1; id <= kBurst; ++id)
            PYXSim_InjectEvent(PYXEvent::OemStatus.type, PYXEvent::OemStatus.sub, id, 0, 0, nullptr, -1, 0,
                               0);
        QCOMPARE(PYXSim_Flush(ZUL_FLUSH_TIMEOUT), 1);
    };
    // True only if there are exactly 400 signals and the signal at index i carries id i + 1, so
    // none is lost, repeated or reordered.
    auto inOrder = [](const QSignalSpy &spy) {
        for (int i = 0; i < spy.size(); ++i)
            if (spy.at(i).at(0).toLongLong() != i + 1)
                return false;
        return spy.size() == kBurst;
    };

    QSignalSpy looped(m_fixture.bridge, &CGlobalLogic::updateOemDeviceStatusInfo);
    inject();
    // Runs the event loop until all 400 have arrived, or until one 60-second wait passes without a
    // signal.
    while (looped.size() < kBurst && looped.wait(60000)) {
    }
    QVERIFY(inOrder(looped));

    // A new spy, so the first burst's signals are not counted again.
    QSignalSpy byHand(m_fixture.bridge, &CGlobalLogic::updateOemDeviceStatusInfo);
    inject();
    // One processEvents call must deliver the whole second burst.
    QCoreApplication::processEvents();
    QVERIFY(inOrder(byHand));
}

// Creates the application and runs every private slot; the .moc include is needed for the Q_OBJECT
// class in this .cpp.
QTEST_MAIN(TestBridgeDispatch)
#include "tst_bridgedispatch.moc"
