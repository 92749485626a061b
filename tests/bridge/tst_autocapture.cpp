// Automatic capture (snapshots of the playing panes at a period) and
// alarm-linked recording (a motion or input alarm records its channel).
#include "tst_opsfixture.h"

#include "bridge/calarmrecord.h"
#include "bridge/calarmrecordhandle.h"
#include "bridge/cautocapture.h"

namespace {

PYX_LogInfo alarm(long deviceId, int channel, int kind)
{
    // An alarm entry (log kind 1, which SignalRecorder prints as an alarm) for a device and
    // channel, with sub-type kind and an all-zero time.
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    e.logKind = 1;
    e.subType = kind;
    e.deviceId = static_cast<int>(deviceId);
    e.channel = channel;
    return e;
}

// The file argument of each CaptureByWnd call, with its window.
QStringList captureFiles()
{
    QStringList out;
    for (const QString &call : OpsFixture::callTexts(QStringLiteral("CaptureByWnd"))) {
        // The arguments are the text between the first '(' and the next ')'. A call shaped like
        // CaptureByWnd(w, x, "p") becomes "w p": the window, then the file with its quotes
        // removed.
        const QString args = call.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
        out << args.section(QStringLiteral(", "), 0, 0) + QLatin1Char(' ')
                   + args.section(QStringLiteral(", "), 2).remove(QLatin1Char('"'));
    }
    return out;
}

} // namespace

// Runs against one simulated device, Gate, added once for the whole case. Each test starts with
// scripts and journal cleared and ends with automatic capture stopped.
class TestAutoCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void periodFollowsTheLastCall();
    void timerTakesSnapshots();
    void snapshotsOfEveryPlayingPane();
    void snapshotNames_data();
    void snapshotNames();
    void autoCapturesStayOutOfTheViewer();

    void alarmRecordingNeedsTheSetting();
    void alarmRecordingRunsItsTime();
    void alarmRecordingPerChannel();

private:
    OpsFixture m_fixture;
    // Temporary folder for snapshots, kept for the whole test case.
    std::unique_ptr<QTemporaryDir> m_shots;
    QString m_folder;
    // Id of the Gate device, checked to be positive in initTestCase.
    long m_gate = 0;
};

void TestAutoCapture::initTestCase()
{
    m_fixture.setUp();
    m_gate = m_fixture.addDevice("192.0.2.10", "Gate");
    QVERIFY(m_gate > 0);
    QVERIFY(m_fixture.pass(1000));
    // A short folder: the journal keeps 64 bytes of a text argument.
    m_shots = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/ac"));
    QVERIFY(m_shots->isValid());
    m_folder = m_shots->path();
    // setCapturePath returns a positive value on success.
    QVERIFY(m_fixture.bridge->setCapturePath(m_folder) > 0);
    // With 20 ms ticks an alarm recording stops about 16 × 20 = 320 ms after it starts, short
    // enough for the timeouts below.
    CAlarmRecord::setTickInterval(20);
}

void TestAutoCapture::cleanupTestCase()
{
    // The capture and alarm-record singletons are released before the fixture releases the bridge.
    CAlarmRecordHandle::UnInstance();
    CAutoCapture::UnInstance();
    m_fixture.tearDown();
}

void TestAutoCapture::init()
{
    CGlobalData::UnInstance();
    PYXSim_ClearScripts();
    PYXSim_JournalClear();
}

void TestAutoCapture::cleanup()
{
    // Stops the timer after every test so that periodic snapshots from one test do not land in the
    // next test's journal.
    CAutoCapture::Instance()->onAutoCapture(false, 0);
}

void TestAutoCapture::periodFollowsTheLastCall()
{
    CAutoCapture *c = CAutoCapture::Instance();
    QVERIFY(!c->isRunning());
    c->onAutoCapture(true, 60);
    // The period is given in seconds, so 60 becomes 60000 ms. A new call replaces the old period
    // while capture is running.
    QCOMPARE(c->intervalMs(), 60000);
    c->onAutoCapture(true, 10);
    QVERIFY(c->isRunning());
    QCOMPARE(c->intervalMs(), 10000);
    c->onAutoCapture(false, 10);
    QVERIFY(!c->isRunning());
    c->onAutoCapture(true, 0); // never faster than once a second
    // A period of 0 is raised to the one-second minimum, 1000 ms.
    QCOMPARE(c->intervalMs(), 1000);
}

void TestAutoCapture::timerTakesSnapshots()
{
    PYXSim_ScriptResult("CaptureByWnd", 1, -1);
    m_fixture.bridge->startPreview(m_gate, 0, 0, 0);
    CAutoCapture::Instance()->onAutoCapture(true, 1);
    // With a one-second period, real time is waited for, up to 60 s, until the timer has issued at
    // least one capture.
    QTRY_VERIFY_WITH_TIMEOUT(!captureFiles().isEmpty(), 60000);
    CAutoCapture::Instance()->onAutoCapture(false, 1);
    // Window 0 shows channel 0 of Gate, so the snapshot lands in the Gate_1 folder; the folder
    // suffix is the channel plus one.
    QVERIFY(captureFiles().first().startsWith(QStringLiteral("0 ") + m_folder + QStringLiteral("/Gate_1/")));
}

void TestAutoCapture::snapshotsOfEveryPlayingPane()
{
    // Nothing plays: no snapshot.
    CAutoCapture::Instance()->captureAll();
    QVERIFY(captureFiles().isEmpty());

    m_fixture.bridge->startPreview(m_gate, 0, 0, 0);
    // Channel 3 in window 1, so the two expected snapshots are window 0 in Gate_1 and window 1 in
    // Gate_4.
    m_fixture.bridge->startPreview(m_gate, 3, 1, 1);
    const QDateTime before = QDateTime::currentDateTime();
    CAutoCapture::Instance()->captureAll();
    const QStringList files = captureFiles();
    QCOMPARE(files.size(), 2);
    // Groups: window, folder, channel plus one, and a 17-digit time of the form yyyyMMddhhmmsszzz.
    const QRegularExpression name(QStringLiteral("^(\\d+) (.*)/Gate_(\\d)/(\\d{17})\\.bmp$"));
    const QStringList expected{"0 1", "1 4"};
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch m = name.match(files.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(files.at(i)));
        QCOMPARE(m.captured(1) + QLatin1Char(' ') + m.captured(3), expected.at(i));
        QCOMPARE(m.captured(2), m_folder);
        const QDateTime at = QDateTime::fromString(m.captured(4), QStringLiteral("yyyyMMddhhmmsszzz"));
        QVERIFY(at.isValid());
        // The time in the name must be within 5 s of the moment just before the capture.
        QVERIFY(qAbs(at.msecsTo(before)) < 5000);
    }
}

void TestAutoCapture::snapshotNames_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Gate" << 0 << "Gate_1";
    // An empty device name leaves only the separator and the 1-based channel, so channel 3 goes to
    // _4.
    QTest::newRow("no name") << "" << 3 << "_4";
    QTest::newRow("separators") << "a/b\\c:d" << 1 << "a_b_c_d_2";
    // The dots and slashes of a climbing path are rewritten so that the file stays inside /shots,
    // which snapshotNames checks with CAppPaths::isInside.
    QTest::newRow("climbing") << "../../etc" << 0 << "_._.._etc_1";
}

void TestAutoCapture::snapshotNames()
{
    QFETCH(QString, device);
    QFETCH(int, channel);
    QFETCH(QString, folder);
    const QDateTime at(QDate(2021, 3, 4), QTime(5, 6, 7, 89));
    const QString file = CAutoCapture::snapshotFile(QStringLiteral("/shots"), device, channel, at);
    // 2021-03-04 05:06:07.089 gives the name 20210304050607089.bmp.
    QCOMPARE(file, QStringLiteral("/shots/") + folder + QStringLiteral("/20210304050607089.bmp"));
    QVERIFY(CAppPaths::isInside(file, QStringLiteral("/shots")));
}

void TestAutoCapture::autoCapturesStayOutOfTheViewer()
{
    QStringList seen;
    const auto a =
        connect(m_fixture.bridge, &CGlobalLogic::capturePicture, this,
                [&](long, int, int wnd, const QString &) { seen << QStringLiteral("viewer %1").arg(wnd); });
    const auto b = connect(m_fixture.bridge, &CGlobalLogic::autoCapturePicture, this,
                           [&](long, int, int wnd, const QString &path) {
                               seen << QStringLiteral("auto %1 %2").arg(wnd).arg(QFileInfo(path).fileName());
                           });
    const auto c = connect(m_fixture.bridge, &CGlobalLogic::showMessage, this,
                           [&](const QString &text) { seen << text; });

    PYXSim_ScriptResult("CaptureByWnd", 1, -1);
    m_fixture.bridge->startPreview(m_gate, 0, 0, 0);
    m_fixture.bridge->startPreview(m_gate, 1, 1, 0);
    CAutoCapture::Instance()->captureAll();
    const QStringList files = captureFiles();
    QCOMPARE(files.size(), 2);
    // The path of pane 0's snapshot: the text after the window number.
    const QByteArray first = files.at(0).section(QLatin1Char(' '), 1).toLocal8Bit();

    // The picture of pane 0, the failure of pane 1, then a capture the user asked for.
    QVERIFY(m_fixture.inject(3, 2, m_gate, 0, 0, QByteArray(first.constData(), first.size() + 1)));
    // The expected list has one failure message for two failure replies of pane 1. The first is
    // taken as the answer to pane 1's automatic capture; only the second reaches the user.
    QVERIFY(m_fixture.inject(3, 2, m_gate, 1, 1));
    QVERIFY(m_fixture.inject(3, 2, m_gate, 0, 0, QByteArray("/tmp/mine.bmp", 14)));
    QVERIFY(m_fixture.inject(3, 2, m_gate, 1, 1));
    disconnect(a);
    disconnect(b);
    disconnect(c);
    // The snapshot reaches autoCapturePicture, not capturePicture, and its failure shows no
    // message. The user's capture and failure go through the viewer signal and showMessage.
    QCOMPARE(seen,
             (QStringList{QStringLiteral("auto 0 ") + QFileInfo(QString::fromLocal8Bit(first)).fileName(),
                          "viewer 0", "Capture Failed!"}));
    // The library was never asked to remove anything; the folder is the library's to create.
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("CaptureByWnd")).size(), 2);
}

void TestAutoCapture::alarmRecordingNeedsTheSetting()
{
    CAlarmRecordHandle *h = CAlarmRecordHandle::Instance();
    // With the setting off, even a kind-2 alarm makes no record for the channel.
    CMainIni::setAlarmGlobalAlarmRecord(false);
    h->onAlarmInfo(alarm(m_gate, 0, 2));
    QCOMPARE(h->record(m_gate, 0), nullptr);

    CMainIni::setAlarmGlobalAlarmRecord(true);
    h->onAlarmInfo(alarm(m_gate, 0, 0)); // video loss
    h->onAlarmInfo(alarm(m_gate, 0, 3)); // video analysis
    // With the setting on, kinds 0 and 3 still make no record. Kinds 1 and 2 do, as the tests
    // below show.
    QCOMPARE(h->record(m_gate, 0), nullptr);
    QVERIFY(OpsFixture::callTexts(QStringLiteral("StartAlarmRecord")).isEmpty());
}

void TestAutoCapture::alarmRecordingRunsItsTime()
{
    CMainIni::setAlarmGlobalAlarmRecord(true);
    CAlarmRecordHandle *h = CAlarmRecordHandle::Instance();
    QElapsedTimer clock;
    clock.start();
    h->onAlarmInfo(alarm(m_gate, 2, 2));
    h->onAlarmInfo(alarm(m_gate, 2, 1)); // a repeat neither restarts nor lengthens it
    CAlarmRecord *r = h->record(m_gate, 2);
    QVERIFY(r && r->isRecording());
    // The record keeps the kind of the alarm that started it, 2, not the repeat's 1.
    QCOMPARE(r->kind(), 2);
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("StartAlarmRecord")).size(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(!r->isRecording(), 60000);
    QVERIFY(clock.elapsed() >= 16 * 20); // stopped on the 16th tick
    const QStringList stops = OpsFixture::callTexts(QStringLiteral("StopAlarmRecord"));
    QCOMPARE(stops.size(), 1);
    // The stop call carries the device, channel 2 and kind 2.
    QVERIFY(stops.first().startsWith(QStringLiteral("StopAlarmRecord(%1, 2, 2, 0, 0)").arg(m_gate)));

    // The next alarm of the channel records again, with the kind it first had.
    h->onAlarmInfo(alarm(m_gate, 2, 1));
    // The same record object for the channel starts again; no new one is made.
    QVERIFY(r->isRecording());
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("StartAlarmRecord")).size(), 2);
    QVERIFY(OpsFixture::callTexts(QStringLiteral("StartAlarmRecord"))
                .last()
                .startsWith(QStringLiteral("StartAlarmRecord(%1, 2, 2, ").arg(m_gate)));
    QTRY_VERIFY_WITH_TIMEOUT(!r->isRecording(), 60000);
}

void TestAutoCapture::alarmRecordingPerChannel()
{
    CMainIni::setAlarmGlobalAlarmRecord(true);
    CAlarmRecordHandle *h = CAlarmRecordHandle::Instance();
    h->onAlarmInfo(alarm(m_gate, 0, 1));
    h->onAlarmInfo(alarm(m_gate, 1, 1));
    QVERIFY(h->record(m_gate, 0) && h->record(m_gate, 1));
    // Each channel has a record of its own.
    QVERIFY(h->record(m_gate, 0) != h->record(m_gate, 1));
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("StartAlarmRecord")).size(), 2);
    // Each record runs 16 ticks of 20 ms, well inside the 5 s allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!h->record(m_gate, 0)->isRecording() && !h->record(m_gate, 1)->isRecording(),
                             5000);
}

QTEST_MAIN(TestAutoCapture)
#include "tst_autocapture.moc"
