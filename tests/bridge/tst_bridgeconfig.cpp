// Configuration by id and by function number, and the tour projects, against
// the simulated library.
#include "bridgefixture.h"

#include <cstring>
#include <vector>

// Three devices are added once and connected by one simulated second. A SignalRecorder on the
// bridge then collects the asynchronous replies that each test waits for.
class TestBridgeConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void readFillsTheRequestersRecord();
    void writeThenReadBack();
    void saveTakingEffectAfterReboot();
    void wrongLengthsAreReported();
    void deviceConnectedBeforeTheCall();
    void alarmOutput_data();
    void alarmOutput();
    void outputModeBeforeSaved();
    void byFunctionRoundTrip();
    void decoderLayout_data();
    void decoderLayout();
    void tourProjects();

private:
    // Waits for the reply whose text starts with prefix, letting simulated time pass.
    QString reply(const QString &prefix);

    BridgeFixture m_fixture;
    std::unique_ptr<SignalRecorder> m_recorder;
    long m_lobby = 0; // DVR, 8 channels, 2 alarm outputs
    long m_hall = 0;  // IPC without alarm outputs
    long m_plate = 0; // plate camera
};

void TestBridgeConfig::initTestCase()
{
    m_fixture.setUp();
    CGlobalLogic *b = m_fixture.bridge;
    const QString admin = QStringLiteral("admin");
    m_lobby = b->addDevice(0, 0, QStringLiteral("192.0.2.10"), 34567, QString(), admin, QString(),
                           QStringLiteral("Lobby"), 0, 0, 0, 0);
    m_hall = b->addDevice(0, 0, QStringLiteral("192.0.2.32"), 34567, QString(), admin, QString(),
                          QStringLiteral("Hall"), 0, 0, 0, 0);
    m_plate = b->addDevice(0, 0, QStringLiteral("192.0.2.40"), 34567, QString(), admin, QString(),
                           QStringLiteral("Plate"), 0, 0, 0, 0);
    QVERIFY(m_lobby > 0 && m_hall > 0 && m_plate > 0);
    // One simulated second lets the three connections complete, and each device must then report
    // connState 1.
    BridgeFixture::advance(1000);
    for (long id : {m_lobby, m_hall, m_plate}) {
        PYX_DeviceInfo device;
        QCOMPARE(b->getDeviceInfo(id, &device), 1);
        QCOMPARE(device.connState, 1);
    }
    // Made after the devices are connected, so the signals from adding them are not among the
    // hits.
    m_recorder = std::make_unique<SignalRecorder>(b);
}

void TestBridgeConfig::cleanupTestCase()
{
    m_recorder.reset();
    m_fixture.tearDown();
}

void TestBridgeConfig::init()
{
    PYXSim_ClearScripts();
    PYXSim_JournalClear();
    // Clearing hits for each test keeps reply() from finding an answer left over from an earlier
    // test.
    m_recorder->clear();
}

QString TestBridgeConfig::reply(const QString &prefix)
{
    // Simulated time is moved first so that the library produces its reply. Then real time is
    // waited for the bridge signal.
    BridgeFixture::advance(1000);
    if (!m_recorder->waitFor(prefix))
        return QStringLiteral("(no reply) ") + m_recorder->hits().join(QLatin1Char(' '));
    // The newest matching hit, since one prefix may match several.
    return m_recorder->matching(prefix).last();
}

void TestBridgeConfig::readFillsTheRequestersRecord()
{
    PYX_SystemConfigInfo record;
    std::memset(&record, 0, sizeof(record));
    // The call returns 1, and the data comes back through deviceConfigUpdated with the record size
    // 8812 and result 1.
    QCOMPARE(m_fixture.bridge->getDeviceConfig(m_lobby, -1, 39, &record, sizeof(record), -1), 1);
    QCOMPARE(reply(QStringLiteral("deviceConfigUpdated(")),
             QStringLiteral("deviceConfigUpdated(%1,-1,39,ptr,8812,1)").arg(m_lobby));
    // A filled year shows that the reply was written into this test's own record.
    QVERIFY(record.year >= 2000);
    // The journal shows the bridge passing the caller's buffer and size to the library with the
    // last argument -1.
    QVERIFY(BridgeFixture::calls(QStringLiteral("GetDeviceConfig"))
                .first()
                .contains(QStringLiteral("GetDeviceConfig(%1, -1, 39, ptr, 8812, -1) = 1").arg(m_lobby)));
}

void TestBridgeConfig::writeThenReadBack()
{
    // UPnP (id 20, 16 bytes).
    unsigned char written[16];
    // Bytes 1, 8, 15 and so on up to 106: all distinct and none zero, so an unwritten or reordered
    // read-back differs.
    for (int i = 0; i < 16; ++i)
        written[i] = static_cast<unsigned char>(i * 7 + 1);
    QCOMPARE(m_fixture.bridge->setDeviceConfig(m_lobby, -1, 20, written, sizeof(written)), 1);
    QCOMPARE(reply(QStringLiteral("deviceConfigSaved(")),
             QStringLiteral("deviceConfigSaved(%1,-1,20,1)").arg(m_lobby));

    unsigned char read[16] = {};
    // Cleared so that waitFor sees only the read's reply.
    m_recorder->clear();
    QCOMPARE(m_fixture.bridge->getDeviceConfig(m_lobby, -1, 20, read, sizeof(read), -1), 1);
    QCOMPARE(reply(QStringLiteral("deviceConfigUpdated(")),
             QStringLiteral("deviceConfigUpdated(%1,-1,20,ptr,16,1)").arg(m_lobby));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(read), 16),
             QByteArray(reinterpret_cast<char *>(written), 16));
}

void TestBridgeConfig::saveTakingEffectAfterReboot()
{
    // IPv6 (id 34): saved, effective after a reboot.
    std::vector<char> record(168);
    QCOMPARE(m_fixture.bridge->getDeviceConfig(m_lobby, -1, 34, record.data(), 168, -1), 1);
    QVERIFY(reply(QStringLiteral("deviceConfigUpdated(")).endsWith(QLatin1String(",168,1)")));
    m_recorder->clear();
    // The record just read is written back unchanged.
    QCOMPARE(m_fixture.bridge->setDeviceConfig(m_lobby, -1, 34, record.data(), 168), 1);
    // -100 is a success that needs a device reboot, and errorText gives its message.
    QCOMPARE(reply(QStringLiteral("deviceConfigSaved(")),
             QStringLiteral("deviceConfigSaved(%1,-1,34,-100)").arg(m_lobby));
    QCOMPARE(CGlobalLogic::errorText(-100), QStringLiteral("Success,Take effect affter reboot device"));
}

void TestBridgeConfig::wrongLengthsAreReported()
{
    char small[10] = {};
    // A 10-byte buffer for a record of 8812 bytes is not refused by the call itself; the reply
    // reports size 0 and result -1.
    QCOMPARE(m_fixture.bridge->getDeviceConfig(m_lobby, -1, 39, small, sizeof(small), -1), 1);
    QCOMPARE(reply(QStringLiteral("deviceConfigUpdated(")),
             QStringLiteral("deviceConfigUpdated(%1,-1,39,ptr,0,-1)").arg(m_lobby));
    m_recorder->clear();
    // In the same way, a 10-byte write of the 16-byte UPnP record is answered with result -1.
    QCOMPARE(m_fixture.bridge->setDeviceConfig(m_lobby, -1, 20, small, sizeof(small)), 1);
    QCOMPARE(reply(QStringLiteral("deviceConfigSaved(")),
             QStringLiteral("deviceConfigSaved(%1,-1,20,-1)").arg(m_lobby));
}

void TestBridgeConfig::deviceConnectedBeforeTheCall()
{
    // Starts true so that it can only become false if the slot ran. It records whether
    // SetDeviceConfig was already in the journal when deviceConnected came.
    bool calledYet = true;
    auto c = connect(m_fixture.bridge, &CGlobalLogic::deviceConnected, this,
                     [&] { calledYet = PYXSim_JournalFind("SetDeviceConfig", 0) >= 0; });
    QSignalSpy connected(m_fixture.bridge, &CGlobalLogic::deviceConnected);
    // A null record makes the call return -1, yet deviceConnected is still emitted once, before
    // any library call is journaled.
    QCOMPARE(m_fixture.bridge->setDeviceConfig(m_lobby, -1, 20, nullptr, 16), -1);
    disconnect(c);
    // Checked right after the call without waiting, so the signal is delivered during the call.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).value<long>(), m_lobby);
    QVERIFY(!calledYet);
}

void TestBridgeConfig::alarmOutput_data()
{
    QTest::addColumn<bool>("withOutputs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("device with outputs") << true << 1 << QStringLiteral("Manual alarm success");
    QTest::newRow("device without outputs")
        << false << -25 << QStringLiteral("Manual alarm failed,Function is not supported");
}

void TestBridgeConfig::alarmOutput()
{
    QFETCH(bool, withOutputs);
    QFETCH(int, result);
    QFETCH(QString, message);
    // Lobby has two alarm outputs; Hall has none.
    const long device = withOutputs ? m_lobby : m_hall;

    // Both rows get 1 from the call. Success or -25 arrives only in devAlarmOutResult, together
    // with a matching message.
    QCOMPARE(m_fixture.bridge->setAlarmOut(device, 1), 1);
    QCOMPARE(reply(QStringLiteral("devAlarmOutResult(")),
             QStringLiteral("devAlarmOutResult(%1)").arg(result));
    QCOMPARE(m_recorder->matching(QStringLiteral("showMessage(")),
             QStringList{QStringLiteral("showMessage('%1')").arg(message)});
    // Alarm output goes through SetDeviceConfig with id 343 and 528 bytes on channel -1, yet its
    // reply is devAlarmOutResult and never deviceConfigSaved.
    QVERIFY(!m_recorder->contains(QStringLiteral("deviceConfigSaved(")));
    QVERIFY(BridgeFixture::calls(QStringLiteral("SetDeviceConfig"))
                .first()
                .contains(QStringLiteral("SetDeviceConfig(%1, -1, 343, ptr, 528)").arg(device)));
}

void TestBridgeConfig::outputModeBeforeSaved()
{
    // Overlay (id 42): its save is announced as an output mode change first.
    std::vector<char> record(1376640);
    // The whole overlay record, 1376640 bytes for channel 0, is read and then written back.
    QCOMPARE(m_fixture.bridge->getDeviceConfig(m_lobby, 0, 42, record.data(), int(record.size()), -1), 1);
    QVERIFY(reply(QStringLiteral("deviceConfigUpdated(")).endsWith(QLatin1String(",1376640,1)")));
    m_recorder->clear();
    QCOMPARE(m_fixture.bridge->setDeviceConfig(m_lobby, 0, 42, record.data(), int(record.size())), 1);
    // Used only to wait for the save; both signals are looked up afterwards.
    reply(QStringLiteral("deviceConfigSaved("));
    const QStringList replies = m_recorder->matching(QStringLiteral("outputModeConfigChanged("))
                                + m_recorder->matching(QStringLiteral("deviceConfigSaved("));
    QCOMPARE(replies, (QStringList{QStringLiteral("outputModeConfigChanged(%1,0)").arg(m_lobby),
                                   QStringLiteral("deviceConfigSaved(%1,0,42,1)").arg(m_lobby)}));
    const QStringList hits = m_recorder->hits();
    // Each signal came exactly once, and their positions in arrival order show that the mode
    // change came first.
    QVERIFY(hits.indexOf(replies.first()) < hits.indexOf(replies.last()));
}

void TestBridgeConfig::byFunctionRoundTrip()
{
    CGlobalLogic *b = m_fixture.bridge;
    int32_t mode = 2;
    // Function 4 on the plate camera. The reply signal's name carries the function, here
    // LPRRecognizeMode, followed by device, channel, function number and result.
    QCOMPARE(b->setDeviceConfigByFunction(m_plate, 0, 4, &mode, 0, 0, ""), 1);
    QCOMPARE(reply(QStringLiteral("updateSetDeviceConfigByFunction_")),
             QStringLiteral("updateSetDeviceConfigByFunction_LPRRecognizeMode(%1,0,4,1)").arg(m_plate));

    int32_t read = 0;
    m_recorder->clear();
    QCOMPARE(b->getDeviceConfigByFunction(m_plate, 0, 4, &read, 0, 0, ""), 1);
    QCOMPARE(reply(QStringLiteral("updateGetDeviceConfigByFunction_")),
             QStringLiteral("updateGetDeviceConfigByFunction_LPRRecognizeMode(%1,0,4,1)").arg(m_plate));
    // The value written, 2, comes back through the caller's variable.
    QCOMPARE(read, 2);

    // Opening the gate has only a write reply; a device that is no plate camera refuses.
    char command[8] = {1};
    m_recorder->clear();
    QCOMPARE(b->setDeviceConfigByFunction(m_plate, 0, 11, command, 0, 0, ""), 1);
    QCOMPARE(reply(QStringLiteral("updateSetDeviceConfigByFunction_")),
             QStringLiteral("updateSetDeviceConfigByFunction_LPROpenGateConfig(%1,0,11,1)").arg(m_plate));
    m_recorder->clear();
    // The lobby DVR is asked for the same plate function. The call returns 1, and the refusal,
    // -25, comes in the reply.
    QCOMPARE(b->getDeviceConfigByFunction(m_lobby, 0, 4, &read, 0, 0, ""), 1);
    QCOMPARE(reply(QStringLiteral("updateGetDeviceConfigByFunction_")),
             QStringLiteral("updateGetDeviceConfigByFunction_LPRRecognizeMode(%1,0,4,-25)").arg(m_lobby));
}

void TestBridgeConfig::decoderLayout_data()
{
    QTest::addColumn<int>("paneCount");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("split");

    // Each case pairs a pane count with the smallest split among 1, 4, 8, 9, 16, 25, 36 and 64
    // that holds it: 5 panes need 8, 10 need 16, and 0 still gets 1. The third element is left
    // zero and unused.
    const int cases[][3] = {{0, 1},   {1, 1},   {2, 4},   {4, 4},   {5, 8},   {8, 8},   {9, 9},  {10, 16},
                            {16, 16}, {17, 25}, {25, 25}, {26, 36}, {36, 36}, {37, 64}, {64, 64}};
    for (const auto &c : cases)
        QTest::addRow("%d panes", c[0]) << c[0] << -1 << 0 << c[1];
    // A single window, here window 3 of 16 panes, gives that window as the index and a split of 1.
    QTest::newRow("single window") << 16 << 3 << 3 << 1;
    QTest::newRow("single window 0") << 1 << 0 << 0 << 1;
}

void TestBridgeConfig::decoderLayout()
{
    QFETCH(int, paneCount);
    QFETCH(int, single);
    QFETCH(int, index);
    QFETCH(int, split);

    // -5 in every slot proves that the call writes each of the four fields.
    int block[4] = {-5, -5, -5, -5};
    QCOMPARE(m_fixture.bridge->setDecoderLayout(m_lobby, paneCount, block, single), 1);
    QCOMPARE(block[0], index);
    QCOMPARE(block[1], split);
    QCOMPARE(block[2], 0);
    QCOMPARE(block[3], 0);
    // The four ints go to the library as function 13 with 16 bytes.
    QVERIFY(
        BridgeFixture::calls(QStringLiteral("SetDeviceConfigByFunction"))
            .first()
            .contains(QStringLiteral("SetDeviceConfigByFunction(%1, 0, 13, ptr, 0, 16, \"\")").arg(m_lobby)));

    // With a null block the call returns -1 before any library call, so the journal stays empty.
    PYXSim_JournalClear();
    QCOMPARE(m_fixture.bridge->setDecoderLayout(m_lobby, paneCount, nullptr, single), -1);
    QCOMPARE(BridgeFixture::journal(), QStringList());
}

void TestBridgeConfig::tourProjects()
{
    CGlobalLogic *b = m_fixture.bridge;
    PYX_ProjectInfo project;
    std::memset(&project, 0, sizeof(project));
    std::strcpy(project.name, "Tour");
    project.stayTime = 10;
    project.windowCount = 1;
    QSignalSpy added(b, &CGlobalLogic::projectAdded);
    const int id = b->appendTourProject(&project);
    // On failure the message shows errorText for the returned code.
    QVERIFY2(id > 0, qPrintable(CGlobalLogic::errorText(id)));
    QCOMPARE(added.count(), 1);
    // The signal's record carries the id that appendTourProject returned.
    QCOMPARE(added.at(0).at(0).value<PYX_ProjectInfo>().id, id);

    QCOMPARE(b->isTourNameUsed(QStringLiteral("Tour")), 1);
    // Names are compared case-sensitively: "Tour" is in use, "tour" is not.
    QCOMPARE(b->isTourNameUsed(QStringLiteral("tour")), 0);
    QCOMPARE(b->appendTourProject(&project), -1); // name in use
    // A refused append emits nothing.
    QCOMPARE(added.count(), 1);

    added.clear();
    // Loading announces each stored project again through projectAdded, one here.
    QCOMPARE(b->loadTourProjects(), 1);
    QCOMPARE(added.count(), 1);

    QSignalSpy removed(b, &CGlobalLogic::projectRemoved);
    QCOMPARE(b->removeTourProject(id), 1);
    // Removing an id that is already gone returns 0 and emits no second projectRemoved.
    QCOMPARE(b->removeTourProject(id), 0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), id);
}

QTEST_MAIN(TestBridgeConfig)
#include "tst_bridgeconfig.moc"
