// Preview, recording, playback and download operations of the bridge: what
// reaches the library, the play list they keep, the saved view reopened at the
// next start, and the log entries of downloads.
#include "tst_opsfixture.h"

#include "bridge/cviewhost.h"

namespace {

// Two recorders: one with 16 analog channels, one with 4 digital channels whose
// second channel has a source that is offline.
const char *kPreviewFleet = R"({"version": 1, "devices": [
  {"name": "Big DVR", "kind": "DVR", "ipv4": "192.0.2.31", "serial": "5A1D0000000000B1", "analog": 16},
  {"name": "Mix NVR", "kind": "NVR", "ipv4": "192.0.2.32", "serial": "5A1D0000000000B2", "analog": 0,
   "digital": 4, "decoder_sources": [{"channel": 1, "source": "Gone IPC", "source_channel": 0}]},
  {"name": "Gone IPC", "kind": "IPC", "ipv4": "192.0.2.33", "serial": "5A1D0000000000B3", "online": false}
]})";

// Stands in for the view host during restore and records each select and mode request as text, so
// the test can compare the order. Live function triggers are accepted but not recorded.
class FakeHost : public CViewHost
{
public:
    void selectFunction(int functionId) override { calls << QStringLiteral("select %1").arg(functionId); }
    bool setLiveWindowMode(int functionId, int paneCount) override
    {
        calls << QStringLiteral("mode %1 %2").arg(functionId).arg(paneCount);
        return true;
    }
    bool triggerLiveFunction(int, int) override { return true; }
    QStringList calls;
};

// Lists the play list in its own order as "channel@pane s stream", separated by spaces; for
// example, channel 2 in pane 3 on stream 1 gives "2@3s1". An empty list gives an empty string.
QString playList()
{
    QStringList parts;
    for (const PlayWndInfo &p : CGlobalData::Instance()->getPlayWndList())
        parts << QStringLiteral("%1@%2s%3").arg(p.channel).arg(p.wndNo).arg(p.stream);
    return parts.join(QLatin1Char(' '));
}

// The argument lists of a function's calls: "StartPreview(3, 0, 1, 0, 0) = -25" gives "3, 0, 1, 0, 0".
QStringList arguments(const QString &function)
{
    QStringList out;
    for (const QString &call : OpsFixture::callTexts(function))
        out << call.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
    return out;
}

} // namespace

class TestBridgePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startPreviewKeepsOneEntryPerPane();
    void devicePreview_data();
    void devicePreview();
    void stopDevicePreviewEmptiesItsEntries();
    void savedViewReopensAtNextStart();
    void recordingByPlan();
    void passThroughArguments();
    void localSearchFailureEndsTheSearch();
    void playbackStartTime();
    void pauseFailureShowsStopped();
    void downloadsAreLogged();

private:
    // One fixture for all tests, set up with both recorders; the offline camera is not added and
    // appears only as the source of the NVR's channel 1.
    OpsFixture m_fixture;
    // Ids of the 16-channel DVR and the 4-channel NVR returned by addDevice.
    long m_big = 0;
    long m_mix = 0;
};

void TestBridgePreview::initTestCase()
{
    m_fixture.setUp(kPreviewFleet);
    m_big = m_fixture.addDevice("192.0.2.31", "Big");
    m_mix = m_fixture.addDevice("192.0.2.32", "Mix");
    QVERIFY(m_big > 0 && m_mix > 0);
    // Logged in, channel names and sources known.
    QVERIFY(m_fixture.pass(2000));
    QVERIFY(m_fixture.pass(1000));
}

void TestBridgePreview::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestBridgePreview::init()
{
    CGlobalData::UnInstance();
    PYXSim_ClearScripts();
    // Clearing the journal means arguments() sees only the library calls made by the current test.
    PYXSim_JournalClear();
}

void TestBridgePreview::startPreviewKeepsOneEntryPerPane()
{
    CGlobalLogic *b = m_fixture.bridge;
    // A second start in the same pane replaces the first entry, so only channel 2 on stream 1
    // remains.
    b->startPreview(m_big, 1, 3, 0);
    b->startPreview(m_big, 2, 3, 1);
    QCOMPARE(playList(), QStringLiteral("2@3s1"));
    // Window before channel, as the library takes them.
    QCOMPARE(arguments(QStringLiteral("StartPreview")),
             (QStringList{QStringLiteral("%1, 3, 1, 0, 0").arg(m_big),
                          QStringLiteral("%1, 3, 2, 1, 0").arg(m_big)}));
    // Stopping by channel and stopping by pane both remove the entry.
    b->stopPreview(m_big, 2);
    QCOMPARE(playList(), QString());
    b->startPreview(m_big, 2, 3, 1);
    b->stopPreviewByWnd(3);
    QCOMPARE(playList(), QString());
}

void TestBridgePreview::devicePreview_data()
{
    QTest::addColumn<bool>("mix");
    QTest::addColumn<int>("startWnd");
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<int>("pageFirst");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("list");

    // Pages hold 4 panes, starting at pageFirst. Starting at pane 2 leaves panes 2 and 3, so only
    // channels 0 and 1 open. Starting at pane 130 on the page that begins at 128 leaves panes 130
    // and 131. On the NVR, channel 1's source is offline, so channels 0, 2 and 3 take the
    // consecutive panes 0, 1 and 2.
    QTest::newRow("16 channels from pane 2 of 4") << false << 2 << 4 << 0 << 2 << "0@2s1 1@3s1";
    QTest::newRow("16 channels on page 2") << false << 130 << 4 << 128 << 2 << "0@130s1 1@131s1";
    QTest::newRow("channel 1 without source") << true << 0 << 4 << 0 << 3 << "0@0s1 2@1s1 3@2s1";
}

void TestBridgePreview::devicePreview()
{
    QFETCH(bool, mix);
    QFETCH(int, startWnd);
    QFETCH(int, paneCount);
    QFETCH(int, pageFirst);
    QFETCH(int, opened);
    QFETCH(QString, list);

    const long device = mix ? m_mix : m_big;
    // The arguments are device, first pane, panes per page, stream (1, hence "s1" in each entry)
    // and the page's first pane; the result is the number of previews opened.
    QCOMPARE(m_fixture.bridge->startDevicePreview(device, startWnd, paneCount, 1, pageFirst), opened);
    QCOMPARE(playList(), list);
    const QStringList starts = arguments(QStringLiteral("StartPreview"));
    QCOMPARE(starts.size(), opened);
    // In a whole-device start the last two arguments are the stream and a flag of 1; single starts
    // pass 0 as that flag.
    QVERIFY(starts.first().endsWith(QStringLiteral(", 1, 1"))); // whole-device flag
    m_fixture.bridge->stopDevicePreview(device);
}

void TestBridgePreview::stopDevicePreviewEmptiesItsEntries()
{
    CGlobalLogic *b = m_fixture.bridge;
    b->startPreview(m_big, 0, 0, 0);
    b->startPreview(m_mix, 0, 1, 0);
    // The DVR's channels 0 and 15 play in panes 0 and 2, and the NVR's channel 0 plays in pane 1.
    b->startPreview(m_big, 15, 2, 0);
    QVERIFY(b->stopDevicePreview(m_big) > 0);
    QCOMPARE(playList(), QStringLiteral("0@1s0"));
    // Stopping a device issues one stop for each of the DVR's 16 channels, not only for the two
    // that were playing, and keeps the NVR's entry.
    QCOMPARE(arguments(QStringLiteral("StopPreview")).size(), 16);

    // An unknown device: its read's result, no stop calls.
    PYXSim_JournalClear();
    QVERIFY(b->stopDevicePreview(9999) <= 0);
    QVERIFY(b->startDevicePreview(9999, 0, 4, 0, 0) <= 0);
    QVERIFY(arguments(QStringLiteral("StopPreview")).isEmpty());
    QVERIFY(arguments(QStringLiteral("StartPreview")).isEmpty());
}

void TestBridgePreview::savedViewReopensAtNextStart()
{
    const QString user = CMainIni::userFolder(QStringLiteral("admin"));
    QVERIFY(QDir().mkpath(user));
    {
        // The block closes the QSettings object, which writes the flag to the file before the view
        // is saved and restored.
        QSettings settings(user + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Monitor/ResumePreview"), true);
    }

    // This run: page 2 (index 0) with four panes, two of them playing.
    CGlobalData *data = CGlobalData::Instance();
    data->setPageOpen(0, true);
    data->setPageWndCount(0, 4);
    m_fixture.bridge->startPreview(m_big, 5, 0, 0);
    m_fixture.bridge->startPreview(m_big, 7, 3, 1);
    // Saves the open page, its pane count and the two playing panes into the user's folder.
    QVERIFY(CGlobalData::saveViewAtExit(user));

    // The next start: the page is opened and the panes wait for their device.
    CGlobalData::UnInstance();
    // With the DVR offline after the simulated restart, the restored panes cannot start at once
    // and wait in the resume list.
    PYXSim_SetDeviceOnline("Big DVR", 0);
    QVERIFY(m_fixture.pass(1000));
    FakeHost host;
    QVERIFY(CGlobalData::restoreViewAtStart(user, &host));
    // The restored page is selected and set to four panes, in that order.
    QCOMPARE(host.calls, (QStringList{"select 2", "mode 2 4"}));
    QCOMPARE(CGlobalData::Instance()->getResumeWndList().size(), 2);
    QCOMPARE(playList(), QString());

    PYXSim_JournalClear();
    PYXSim_SetDeviceOnline("Big DVR", 1);
    // Once the device is back online, the waiting panes start with their saved channel, pane and
    // stream, and the resume list is emptied.
    QVERIFY(m_fixture.pass(5000));
    QCOMPARE(arguments(QStringLiteral("StartPreview")),
             (QStringList{QStringLiteral("%1, 0, 5, 0, 0").arg(m_big),
                          QStringLiteral("%1, 3, 7, 1, 0").arg(m_big)}));
    QCOMPARE(playList(), QStringLiteral("5@0s0 7@3s1"));
    QVERIFY(CGlobalData::Instance()->getResumeWndList().isEmpty());
    m_fixture.bridge->stopDevicePreview(m_big);
}

void TestBridgePreview::recordingByPlan()
{
    CGlobalLogic *b = m_fixture.bridge;
    QCOMPARE(b->startRecord(4), 1);
    // The scripted result makes the first switch see recording, so it stops. The second switch
    // sees not recording, so it starts.
    PYXSim_ScriptResult("isRecording", 1, 1);
    QCOMPARE(b->switchRecord(4), 1); // recording: stopped
    QCOMPARE(b->switchRecord(4), 1); // not recording: started
    QStringList sets;
    for (const QString &a : arguments(QStringLiteral("SetKalendo")))
        sets << a.section(QLatin1Char(','), 0, 1);
    QCOMPARE(sets, (QStringList{"KalendoInfo{wnd=4, recording=1", "KalendoInfo{wnd=4, recording=0",
                                "KalendoInfo{wnd=4, recording=1"}));
    QCOMPARE(b->stopRecord(4), 1);
}

void TestBridgePreview::passThroughArguments()
{
    CGlobalLogic *b = m_fixture.bridge;
    // The render status values, including -1, reach the library unchanged and in order.
    b->setPlayRenderStatus(64, -1, 1);
    b->setPlayRenderStatus(0, 64, 0);
    QCOMPARE(arguments(QStringLiteral("SetPlayRenderStatus")), (QStringList{"64, -1, 1", "0, 64, 0"}));
    // The library receives a 0 inserted before the last argument: (big, 2, 7, 1) becomes "big, 2,
    // 7, 0, 1".
    b->captureByChannel(m_big, 2, 7, 1);
    QCOMPARE(arguments(QStringLiteral("CaptureByChannel")),
             (QStringList{QStringLiteral("%1, 2, 7, 0, 1").arg(m_big)}));
    b->registerAllCallback(0, nullptr, nullptr, 2);
    // The count argument 2 moves ahead of the two pointers, which are shown as null.
    QCOMPARE(arguments(QStringLiteral("RegisterAllCallback")), (QStringList{"0, 2, null, null"}));
    int colour[4] = {64, 64, 64, 64};
    // A null colour array returns -1 without calling the library; only the call with a real array
    // reaches it.
    QCOMPARE(b->setColorInfo(0, nullptr), -1);
    QCOMPARE(b->getColorInfo(0, nullptr), -1);
    QCOMPARE(arguments(QStringLiteral("SetColorInfo")), QStringList());
    b->getColorInfo(0, colour);
    QCOMPARE(arguments(QStringLiteral("GetColorInfo")).size(), 1);

    QVERIFY(b->setCapturePath(CAppPaths::programFolder() + QStringLiteral("/shots")) > 0);
    QCOMPARE(b->getCapturePath(), CAppPaths::programFolder() + QStringLiteral("/shots"));
    QVERIFY(b->setDownloadPath(CAppPaths::programFolder() + QStringLiteral("/loads")) > 0);
    QCOMPARE(b->getDownloadPath(), CAppPaths::programFolder() + QStringLiteral("/loads"));

    // Pre-record time before, 15 s after now.
    CMainIni::setAlarmGlobalPreRecordTime(10);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    b->startAlarmRecord(m_big, 1, 2);
    const QStringList a = arguments(QStringLiteral("StartAlarmRecord")).value(0).split(QStringLiteral(", "));
    QCOMPARE(a.mid(0, 3), (QStringList{QString::number(m_big), "1", "2"}));
    // With a pre-record time of 10, the begin is now - 10, allowing 2 s for the clock to move
    // during the call. The span of 25 s is those 10 s plus the 15 s after now.
    QVERIFY(qAbs(a.value(3).toLongLong() - (now - 10)) <= 2);
    QCOMPARE(a.value(4).toLongLong() - a.value(3).toLongLong(), 25);
}

void TestBridgePreview::localSearchFailureEndsTheSearch()
{
    QList<int> states;
    const auto c =
        connect(m_fixture.bridge, &CGlobalLogic::recordSearched, this,
                [&](long, long, const PYX_RecordInfo &r, int state) { states << state << r.deviceId; });
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(m_fixture.bridge->queryLocalRecordByChannel(m_big, 0, now.addDays(-1), now, 0) <= 0);
    // The failing channel search ends with one emission: state -1 and a record whose device id is
    // 0.
    QCOMPARE(states, (QList<int>{-1, 0}));
    states.clear();
    QVERIFY(m_fixture.bridge->queryLocalRecordByWnd(0, now.addDays(-1), now, 0) <= 0);
    // The search by pane fails without emitting anything.
    QVERIFY(states.isEmpty());
    disconnect(c);
}

void TestBridgePreview::playbackStartTime()
{
    PYX_RecordInfo file;
    std::memset(&file, 0, sizeof(file));
    file.deviceId = m_big;
    file.remote = 1;
    file.begin = 1614834367;
    file.end = file.begin + 1800;
    // Without a start time, the call passes 2 files and 0 as the start.
    m_fixture.bridge->playbackByFile(256, {file, file}, QDateTime());
    m_fixture.bridge->playbackByFile(256, {file}, QDateTime::fromSecsSinceEpoch(1614834400));
    const QStringList calls = arguments(QStringLiteral("PlaybackByFile"));
    QCOMPARE(calls.size(), 2);
    QVERIFY2(calls.at(0).startsWith(QStringLiteral("256, "))
                 && calls.at(0).contains(QStringLiteral("}, 2, 0, ")),
             qPrintable(calls.at(0)));
    // A given start time is passed in seconds, here 33 s after the file's begin.
    QVERIFY2(calls.at(1).contains(QStringLiteral("}, 1, 1614834400, ")), qPrintable(calls.at(1)));
}

void TestBridgePreview::pauseFailureShowsStopped()
{
    QStringList styles;
    const auto a = connect(m_fixture.bridge, &CGlobalLogic::emitChangedStopedStyle, this,
                           [&](bool on) { styles << QStringLiteral("stopped %1").arg(on); });
    const auto b = connect(m_fixture.bridge, &CGlobalLogic::emitChangedPausedStyle, this,
                           [&](bool on) { styles << QStringLiteral("paused %1").arg(on); });
    // With nothing scripted, the pause fails and the stopped style is turned on.
    m_fixture.bridge->pausePlayback(256);
    PYXSim_ScriptResult("PasuePlayback", 1, 1);
    PYXSim_ScriptResult("GetPlaybackStatus", 1, 1);
    // With both calls scripted to 1, the second pause shows the paused style.
    m_fixture.bridge->pausePlayback(256);
    disconnect(a);
    // Both lambdas capture the local list, so they are disconnected before it is compared.
    disconnect(b);
    QCOMPARE(styles, (QStringList{"stopped 1", "paused 1"}));
}

void TestBridgePreview::downloadsAreLogged()
{
    QStringList logged;
    const auto c = connect(m_fixture.bridge, &CGlobalLogic::clientLogEntry, this, [&](const PYX_LogInfo &e) {
        logged << QStringLiteral("%1:%2:%3:%4")
                      .arg(e.subType)
                      .arg(e.deviceId)
                      .arg(e.channel)
                      .arg(QString::fromLocal8Bit(e.info));
    });
    const QDateTime begin(QDate(2021, 3, 4), QTime(5, 6, 7));
    PYX_RecordInfo file;
    std::memset(&file, 0, sizeof(file));
    file.deviceId = m_big;
    file.channel = 2;
    file.remote = 1;
    file.begin = begin.toSecsSinceEpoch();
    file.end = begin.addSecs(1800).toSecsSinceEpoch();
    PYX_TimeDownloadInfo request;
    std::memset(&request, 0, sizeof(request));
    request.deviceId = m_big;
    request.channel = 3;
    request.begin = file.begin;
    request.end = file.end;

    // Refused downloads write nothing.
    PYXSim_ScriptResult("StartDownloadRecordFile", -3, 1);
    PYXSim_ScriptResult("DownloadByTime", -3, 1);
    QCOMPARE(m_fixture.bridge->startDownloadRecordFile(&file), -3);
    QCOMPARE(m_fixture.bridge->downloadByTime(&request), -3);
    QVERIFY(logged.isEmpty());

    PYXSim_ScriptResult("StartDownloadRecordFile", 1000, 1);
    PYXSim_ScriptResult("DownloadByTime", 1001, 1);
    QCOMPARE(m_fixture.bridge->startDownloadRecordFile(&file), 1000);
    // Accepted downloads return the scripted handles and each logs one entry: sub type 11, device,
    // the request's channel (2 for the file, 3 for the time request) and the span. The 1800 s
    // after 05:06:07 end at 05:36:07.
    QCOMPARE(m_fixture.bridge->downloadByTime(&request), 1001);
    disconnect(c);
    QCOMPARE(logged, (QStringList{QStringLiteral("11:%1:2:2021-03-04 05:06:07-05:36:07").arg(m_big),
                                  QStringLiteral("11:%1:3:2021-03-04 05:06:07-05:36:07").arg(m_big)}));
}

QTEST_MAIN(TestBridgePreview)
#include "tst_bridgepreview.moc"
