// Library events injected on the library's thread and the bridge signals that
// reach the GUI thread, row by row.
#include "bridgefixture.h"

#include <cstring>
#include <thread>

namespace {

// Placeholder for the identifier of the stored device, in N1 and in the expected texts.
constexpr long kStoredDevice = -77;
const QString kStoredText = QStringLiteral("$DEV");
// Event that closes every injected row: everything before it has been delivered.
constexpr long kSentinelDevice = 424242;
const QString kSentinel = QStringLiteral("updateOemDeviceStatusInfo(424242)");

QByteArray intPayload(int value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
}

QByteArray textPayload(const char *text)
{
    return QByteArray(text, static_cast<int>(std::strlen(text)) + 1);
}

// A payload as long as the record its event carries (the hooks refuse shorter ones).
QByteArray sized(QByteArray payload, int bytes)
{
    payload.resize(qMax(int(payload.size()), bytes), '\0');
    return payload;
}

template <typename T>
QByteArray recordPayload(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(record));
}

} // namespace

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

private:
    // Injects one event (payload: invalid = null D, QByteArray = bytes at D)
    // and returns the hits before the sentinel.
    QStringList deliver(int type, int sub, long n1, int n2, int n3, const QVariant &payload, intptr_t n4,
                        intptr_t n5, const QByteArray &n4Text = QByteArray(),
                        const QByteArray &n5Text = QByteArray());

    BridgeFixture m_fixture;
    std::unique_ptr<SignalRecorder> m_recorder;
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
    m_recorder = std::make_unique<SignalRecorder>(m_fixture.bridge);
}

void TestBridgeDispatch::cleanupTestCase()
{
    m_recorder.reset();
    m_fixture.tearDown();
}

void TestBridgeDispatch::init()
{
    m_fixture.bridge->tourPage = nullptr;
    m_recorder->clear();
}

QStringList TestBridgeDispatch::deliver(int type, int sub, long n1, int n2, int n3, const QVariant &payload,
                                        intptr_t n4, intptr_t n5, const QByteArray &n4Text,
                                        const QByteArray &n5Text)
{
    m_recorder->clear();
    const QByteArray data = payload.toByteArray();
    const void *d = payload.isValid() ? data.constData() : nullptr;
    const int size = payload.isValid() ? data.size() : -1;
    if (n4Text.isNull() && n5Text.isNull())
        PYXSim_InjectEvent(type, sub, n1, n2, n3, d, size, n4, n5);
    else
        PYXSim_InjectEventText(type, sub, n1, n2, n3, d, size, n4, n5,
                               n4Text.isNull() ? nullptr : n4Text.constData(),
                               n5Text.isNull() ? nullptr : n5Text.constData());
    PYXSim_InjectEvent(PYXEvent::OemStatus.type, PYXEvent::OemStatus.sub, kSentinelDevice, 0, 0, nullptr, -1,
                       0, 0);
    if (!m_recorder->waitFor(kSentinel))
        return {QStringLiteral("(sentinel lost)")};
    QStringList hits = m_recorder->hits();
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

    const QVariant none;
    auto row = [&](const char *name, PYX_Event event, long n1, int n2, int n3, const QVariant &payload,
                   qlonglong n4, qlonglong n5, const QStringList &expected,
                   const QByteArray &n4Text = QByteArray(), const QByteArray &n5Text = QByteArray()) {
        QTest::newRow(name) << event.type << event.sub << qlonglong(n1) << n2 << n3 << payload << n4 << n5
                            << n4Text << n5Text << expected;
    };

    PYX_LogInfo deviceLog;
    std::memset(&deviceLog, 0, sizeof(deviceLog));
    deviceLog.subType = 3;
    deviceLog.deviceId = 4;
    deviceLog.channel = 1;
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
    row("1/1 stored device", PYXEvent::DeviceChanged, kStoredDevice, 0, 0, none, 0, 0,
        {"updateDeviceInfo(dev($DEV,'Lobby'))"});
    row("1/1 unknown device", PYXEvent::DeviceChanged, 999, 0, 0, none, 0, 0, {});
    row("1/3 online", PYXEvent::DeviceStatus, kStoredDevice, 0, 5, none, 0, 0,
        {"deviceConnected($DEV)", "updateDeviceDisconnectStatus($DEV,1)", "updateDeviceStatus($DEV,1)",
         "updateDeviceInfo(dev($DEV,'Lobby'))"});
    row("1/3 failed", PYXEvent::DeviceStatus, kStoredDevice, 0, -2, none, 0, 0,
        {"deviceDisconected($DEV)", "updateDeviceDisconnectStatus($DEV,-2)", "updateDeviceStatus($DEV,-2)",
         "updateDeviceInfo(dev($DEV,'Lobby'))"});
    row("1/4", PYXEvent::DeviceOffline, 4, 0, 0, none, 0, 0,
        {"deviceDisconected(4)", "updateDeviceDisconnectStatus(4,0)", "updateDeviceStatus(4,0)"});
    row("1/5 talk on", PYXEvent::TalkStarted, 4, 0, 0, none, 0, 0, {"clientLogEntry(log(14,4,0,-1,''))"});
    row("1/5 talk failed", PYXEvent::TalkStarted, 4, -3, 0, none, 0, 0, {"openTalkFail(4)"});
    row("1/6 talk off", PYXEvent::TalkStopped, 4, 0, 0, none, 0, 0, {"clientLogEntry(log(15,4,0,-1,''))"});
    row("1/6 failed", PYXEvent::TalkStopped, 4, -1, 0, none, 0, 0, {});
    row("1/7 reboot", PYXEvent::RebootResult, 4, 0, 1, none, 0, 0,
        {"showMessage('Reboot device success')", "notifyRebootResult(4,1)"});
    row("1/7 reboot failed", PYXEvent::RebootResult, 4, 0, -4, none, 0, 0,
        {"showMessage('Reboot error,Timeout')", "notifyRebootResult(4,-4)"});
    row("1/10", PYXEvent::DeviceLogEntry, 4, 0, 1, recordPayload(deviceLog), 0, 0,
        {"deviceLogInfoSearch(log(3,4,1,12,'disk'),1)"});
    row("1/10 without record", PYXEvent::DeviceLogEntry, 4, 0, 1, none, 0, 0, {});
    row("1/11", PYXEvent::DeviceLogPages, 4, 1, 0, none, 0, 0, {"emitLoginfoDeviceBtnState(4,1,0)"});
    row("1/12", PYXEvent::RecordFound, 4, 2, 0, recordPayload(record), 1, 0,
        {"recordSearched(4,2,rec(4,2,'file1',1600000000),0)"});
    row("1/12 without record", PYXEvent::RecordFound, 4, 2, -1, none, 1, 0,
        {"recordSearched(4,2,rec(0,0,'',0),-1)"});
    row("1/13", PYXEvent::LocalRecordStarted, 4, 1, 3, none, 0, 0, {"clientLogEntry(log(7,4,1,-1,''))"});
    row("1/14", PYXEvent::LocalRecordStopped, 4, 1, 3, none, 0, 0, {"clientLogEntry(log(8,4,1,-1,''))"});
    row("1/15", PYXEvent::AutoAddressResult, 4, 0, 1, none, 0, 0, {"updateGetAutoGetAddressInfo(4,1)"});
    row("1/16", PYXEvent::ModifyAddressResult, 4, 0, -7, none, 0, 0,
        {"updateModifyDeviceIPResult(4,-7)", "updateModifyDeviceIPResultOnTableView(4,-7)"});
    row("1/17", PYXEvent::ClearLogResult, 4, 0, 1, none, 0, 0,
        {"showMessage('Clear device log success')", "notifyClearLogResult(4,1)"});
    row("1/2 unlisted", PYX_Event{1, 2}, 4, 0, 1, none, 0, 0, {});

    // Live streams; the bridge's own reaction is delivered before the recorder's copy.
    row("2/0 sub stream", PYXEvent::StreamStarted, 4, 1, 1, none, 70, 0,
        {"realPlayStarted(4,1,1)", "clientLogEntry(log(5,4,1,-1,'Stream Type:Sub Stream'))",
         "updateRealPlayStatus(4,1,1)"});
    row("2/0 failed", PYXEvent::StreamStarted, 4, 1, 1, none, 70, -3, {"updateRealPlayStatus(4,1,-1)"});
    row("2/1", PYXEvent::StreamStopped, 4, 1, 0, none, 70, 0,
        {"realPlayStoped(4,1)", "clientLogEntry(log(6,4,1,-1,''))", "updateRealPlayStatus(4,1,2)"});
    row("2/3", PYXEvent::StreamLost, 4, 1, 70, none, 0, 1, {"closeVideoByDeviceDisConnect(4,1,70,1)"});
    row("2/4", PYXEvent::SubConnectionLost, 4, 1, 0, none, 0, 0, {"deviceSubDisconnect(4,1)"});
    row("2/2 unlisted", PYX_Event{2, 2}, 4, 1, 0, none, 0, 0, {});

    // Panes, playback, capture, recording, downloads, local log.
    row("3/0 device 7 channel 2", PYXEvent::VideoShown, 7, 2, 5, none, 0, 0,
        {"showVideoRsp(5,33554439)", "showFishEyeEnable(5,7,2)"});
    row("3/1", PYXEvent::VideoClosed, 7, 2, 5, none, 0, 0, {"closeVideoRsp(5)", "showFishEyeEnable(5,7,2)"});
    row("3/2 failed", PYXEvent::Captured, 7, 2, 5, none, 0, 0, {"showMessage('Capture Failed!')"});
    row("3/2 pane", PYXEvent::Captured, 7, 2, 5, textPayload("/p/a.jpg"), 0, 0,
        {"capturePicture(7,2,5,'/p/a.jpg')"});
    row("3/2 configuration", PYXEvent::Captured, 7, 2, -1, textPayload("/p/a.jpg"), 0, 0,
        {"capturePictureByDeviceConfig(7,2,-1,'/p/a.jpg')"});
    row("3/2 plate", PYXEvent::Captured, 7, 2, -1, textPayload("/p/a.jpg"), 0, 1,
        {"capturePictureByPlateFunction(7,2,-1,'/p/a.jpg')"});
    row("3/3 started", PYXEvent::RecordStarted, 7, 2, 5, textPayload("/r/1.h264"), 0, 0,
        {"updateRecordStatus(7,2,5,true)"});
    row("3/3 failed", PYXEvent::RecordStarted, 7, 2, 5, none, 0, 0, {"updateRecordStatus(7,2,5,false)"});
    row("3/4 stopped", PYXEvent::RecordStopped, 7, 2, 5, textPayload("/r/1.h264"), 0, 0,
        {"updateRecordStatus(7,2,5,false)"});
    row("3/4 failed", PYXEvent::RecordStopped, 7, 2, 5, none, 0, 0, {"updateRecordStatus(7,2,5,true)"});
    row("3/7", PYXEvent::ResolutionChanged, 64, 1920, 1080, none, 0, 0, {"resolutionChanged(64,1920,1080)"});
    row("3/8", PYXEvent::PlaybackOpened, 7, 2, 256, none, 0, 0, {"openPlaybackRsp(256,33554439)"});
    row("3/9", PYXEvent::PlaybackClosed, 7, 2, 256, none, 0, 0, {"closePlayBackRsp(256)"});
    row("3/10", PYXEvent::FileDownloadProgress, 7, 2, 1001, textPayload("rec.h264"), 0, 500,
        {"updateDownloadFilesPos(7,2,1001,'rec.h264','/dl/rec.h264',500)"}, "/dl/rec.h264");
    row("3/11", PYXEvent::TimeDownloadProgress, 7, 2, 1002, textPayload("rec.h264"), 0, 1000,
        {"downloadByTimePosChanged(7,2,1002,'saved.h264','rec.h264',1000)"}, "saved.h264");
    row("3/12", PYXEvent::FileDownloadState, 7, 2, -2, textPayload("rec.h264"), 0, 0,
        {"updateDownloadFileState(7,2,'rec.h264',-2)"});
    row("3/13", PYXEvent::TimeDownloadState, 7, 2, -1, textPayload("rec.h264"), 0, 0,
        {"downloadByTimeState(7,2,'rec.h264',-1)"});
    row("3/14", PYXEvent::PlaybackLogStep, 7, 2, 0, none, 0, 1, {});
    row("3/15 started", PYXEvent::PlaybackStarted, 7, 2, 0, none, 256, 1,
        {"playbackStoped(false,33554439,2,256)", "emitChangedPausedStyle(true)",
         "clientLogEntry(log(9,7,2,7,'Device Playback'))"});
    row("3/16", PYXEvent::PlaybackSpeed, 7, 2, 2048, none, 256, 0,
        {"playbackFastedSpeed(2048)", "playbackSlowedSpeed(2048)"});
    row("3/17 no tour", PYXEvent::TourPaneCount, 0, 0, 9, none, 0, 0, {});
    row("3/18", PYXEvent::PtzCommandDone, 7, 2, 19, intPayload(5), 0, 0,
        {"clientLogEntry(log(16,7,2,7,''))"});
    row("3/19 on", PYXEvent::SoundSwitched, 7, 2, 1, intPayload(3), 0, 0,
        {"clientLogEntry(log(12,7,2,7,''))"});
    row("3/19 off", PYXEvent::SoundSwitched, 7, 2, 0, intPayload(3), 0, 0,
        {"clientLogEntry(log(13,7,2,7,''))"});
    row("3/20", PYXEvent::ColourChanged, 7, 2, 5, none, 0, 0, {"clientLogEntry(log(17,7,2,7,''))"});
    row("3/21", PYXEvent::UserLoggedIn, 0, 0, 0, none, 0, 0, {"clientLogEntry(log(1,-1,-1,-1,''))"});
    row("3/22", PYXEvent::ProjectRemoved, 0, 0, 0, recordPayload(view), 0, 0,
        {"clientLogEntry(log(19,-1,-1,-1,'View Name : Front'))"});
    row("3/23", PYXEvent::VideoPicture, 7, 2, 1, textPayload("frame"), 3, 9,
        {"showVideoPicture(7,ptr,9,2,3,1)"});
    row("3/24 no pane", PYXEvent::PlateRecognised, 7, 2, 0, textPayload("p.jpg"), 0, 0,
        {"showPlatePicture(7,2,0,'p.jpg',ptr,'SIM-1234')"}, "JPEGDATA", "SIM-1234");
    row("3/26", PYXEvent::AviConverted, 0, 0, 0, none, 0, 0, {"emitConverSuccess()"});
    row("3/27 only proportion", PYXEvent::VideoProportion, 0, 1, 65, none, 0, 0,
        {"changeVideoProportion(65,true)"});
    row("3/5 unlisted", PYX_Event{3, 5}, 7, 2, 0, none, 0, 0, {});

    // Configuration replies.
    row("4/0", PYXEvent::ConfigRead, 7, -1, 39, sized(textPayload("record"), 8812), 8812, 1,
        {"deviceConfigUpdated(7,-1,39,ptr,8812,1)"});
    row("4/1", PYXEvent::ConfigSaved, 7, -1, 39, intPayload(1), 0, 0, {"deviceConfigSaved(7,-1,39,1)"});
    row("4/1 after reboot", PYXEvent::ConfigSaved, 7, -1, 2, intPayload(-100), 0, 0,
        {"deviceConfigSaved(7,-1,2,-100)"});
    row("4/1 id 343", PYXEvent::ConfigSaved, 7, -1, 343, intPayload(1), 0, 0,
        {"showMessage('Manual alarm success')", "devAlarmOutResult(1)"});
    row("4/1 id 343 failed", PYXEvent::ConfigSaved, 7, -1, 343, intPayload(-25), 0, 0,
        {"showMessage('Manual alarm failed,Function is not supported')", "devAlarmOutResult(-25)"});
    row("4/1 id 42", PYXEvent::ConfigSaved, 7, 0, 42, intPayload(-100), 0, 0,
        {"outputModeConfigChanged(7,0)", "deviceConfigSaved(7,0,42,-100)"});
    row("4/1 without result", PYXEvent::ConfigSaved, 7, -1, 39, none, 0, 0, {"deviceConfigSaved(7,-1,39,0)"});
    row("4/2", PYXEvent::QualifiedRates, 7, 0, 0, sized(intPayload(2048), sizeof(PYX_BitRateAnswer)), 0, 1,
        {"getQualifiedRate(7,0,1,ptr)"});
    row("4/3", PYXEvent::EncodeBitRates, 7, 0, 1, sized(intPayload(512), sizeof(PYX_BitRateAnswer)), 0, 512,
        {"deviceConfigGetEncodeBitRateValue(7,0,1,ptr,512)"});
    row("4/4", PYXEvent::ChannelNames, 7, 0, 4096, sized(textPayload("CAM01"), sizeof(PYX_ChannelNameBlock)),
        0, 0, {"updateChannelNames(7,ptr,4096)"});
    row("4/5", PYXEvent::DecoderStatus, 7, 0, 13696,
        sized(textPayload("Connected"), sizeof(PYX_DecoderStatusBlock)), 0, 0,
        {"updateDecoderStatus(7,ptr,13696)"});
    row("4/6", PYXEvent::FishEye, 7, 0, 2, none, 0, 1, {"updateFishEyeEnable(7,true,0,2)"});
    row("4/7", PYXEvent::OemStatus, 7, 0, 0, none, 0, 0, {"updateOemDeviceStatusInfo(7)"});
    row("4/10 single", PYXEvent::UpgradeProgress, 7, 1, 50, intPayload(4), 1, 0,
        {"updateDeviceUpgradeProgress(7,0,1,50,4,1)"});
    row("4/10 batch", PYXEvent::UpgradeProgress, 7, 2, 100, intPayload(1), -11807, 0,
        {"updateDeviceBatchUpgradeProgress(7,0,2,100,1,-11807)"});

    // By-function replies: number, read signal, write signal.
    const struct
    {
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
    for (const auto &f : functions) {
        for (int write = 0; write < 2; ++write) {
            const char *name = write ? f.set : f.get;
            const QString signal = name ? QStringLiteral("update%1DeviceConfigByFunction_%2(7,6,%3,1)")
                                              .arg(write ? "Set" : "Get", name)
                                              .arg(f.function)
                                        : QString();
            const QByteArray tag =
                QStringLiteral("4/%1 function %2").arg(write ? 9 : 8).arg(f.function).toLatin1();
            row(tag.constData(), write ? PYXEvent::FunctionWritten : PYXEvent::FunctionRead, 7, 6, f.function,
                none, 0, 1, signal.isEmpty() ? QStringList() : QStringList{signal});
        }
    }

    // Library messages; types 5 and 6 are not used.
    row("7/1", PYXEvent::OperatorMessage, 0, 0, 0, textPayload("Disk full"), 0, 0,
        {"showMessage('Disk full')"});
    row("7/2", PYX_Event{7, 2}, 0, 0, 0, textPayload("Disk full"), 0, 0, {});
    row("5/0", PYX_Event{5, 0}, 7, 0, 0, none, 0, 0, {});
    row("6/1", PYX_Event{6, 1}, 7, 0, 0, none, 0, 0, {});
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

    const long device = n1 == kStoredDevice ? m_device : static_cast<long>(n1);
    expected.replaceInStrings(kStoredText, QString::number(m_device));
    const QStringList hits = deliver(type, sub, device, n2, n3, payload, n4, n5, n4Text, n5Text);
    QVERIFY2(hits == expected, qPrintable(hits.join(QLatin1String(" | "))));
    QCOMPARE(m_recorder->offThread(), 0);
}

void TestBridgeDispatch::alarmKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVariant>("state");
    QTest::addColumn<bool>("delivered");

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

    const QDateTime at(QDate(2021, 3, 4), QTime(5, 6, 7));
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
        std::thread([bridge, pos] { CGlobalLogic::playPosCallback(256, pos, 1600000000, 0, bridge); }).join();
    };

    // A local playback: start entry, one stop entry at its end, nothing at a second end.
    QStringList hits = deliver(3, 15, 7, 2, 0, QVariant(), 256, 0);
    QCOMPARE(hits.filter("clientLogEntry"), QStringList{"clientLogEntry(log(9,7,2,7,'Local Playback'))"});
    position(500);
    position(-1);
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
    QByteArray localPath(300, 'x');
    m_recorder->clear();
    std::thread([&] {
        m_fixture.bridge->notifyDownloadFilesPos(7, 2, 1001, recordName.constData(), localPath.constData(),
                                                 10);
        recordName.fill('\0');
        localPath.fill('\0');
    }).join();
    QVERIFY(m_recorder->waitFor(QStringLiteral("updateDownloadFilesPos")));
    QCOMPARE(m_recorder->hits(),
             QStringList{QStringLiteral("updateDownloadFilesPos(7,2,1001,'rec-0001.h264','%1',10)")
                             .arg(QString(255, QLatin1Char('x')))});
}

QTEST_MAIN(TestBridgeDispatch)
#include "tst_bridgedispatch.moc"
