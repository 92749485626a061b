// The device-status loop: one pass asks for channel states, names and status
// information of online devices only; stopping it returns at once.
#include "tst_modelsfixture.h"

namespace {

// Requests of the manager as they reach the GUI thread, in order.
class RequestLog : public QObject
{
public:
    explicit RequestLog(CModelManager *manager)
    {
        connect(manager, &CModelManager::getDecoderStatus, this,
                [this](long id, char *) { hits << QStringLiteral("states(%1)").arg(id); });
        connect(manager, &CModelManager::getChannelName, this,
                [this](long id, char *) { hits << QStringLiteral("names(%1)").arg(id); });
    }
    QStringList hits;
};

// Status queries that the loop made from its own thread.
QStringList threadStatusQueries(const QStringList &journal)
{
    QStringList out;
    for (const QString &line : journal)
        if (line.contains(QLatin1String(" GetOemDeviceStatusInfo("))
            && !line.contains(QLatin1String(" gui ")))
            out << line.section(QLatin1Char(' '), 3);
    return out;
}

} // namespace

class TestModelStatus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onePassAsksOnlineDevicesOnly();
    void stopInterruptsPauseAndRestartRunsAtOnce();
    void destroyingManagerStopsLoop();

private:
    bool waitForPass(const RequestLog &log, int requests, int queries, int from);

    ModelFixture f;
    long m_dvr = 0;
    long m_ipc = 0;
    long m_dark = 0;
};

void TestModelStatus::init()
{
    f.setUp();
    m_dvr = f.addDevice("192.0.2.11", "Hybrid");
    m_ipc = f.addDevice("192.0.2.12", "Dome");
    m_dark = f.addDevice("192.0.2.15", "Dark");
    QVERIFY(f.connectDevice(m_dvr));
    QVERIFY(f.connectDevice(m_ipc, 0));
    QVERIFY(f.waitForStatus(m_dark, -3, 0));
    f.answerRequests();
    PYXSim_JournalClear();
}

void TestModelStatus::cleanup()
{
    if (f.manager)
        f.manager->stopStatusThread();
    f.answerRequests();
    f.tearDown();
}

bool TestModelStatus::waitForPass(const RequestLog &log, int requests, int queries, int from)
{
    QElapsedTimer timer;
    timer.start();
    while (log.hits.size() < requests || threadStatusQueries(f.journal(from)).size() < queries) {
        if (timer.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void TestModelStatus::onePassAsksOnlineDevicesOnly()
{
    RequestLog log(f.manager);
    f.manager->startStatusThread();
    QVERIFY(waitForPass(log, 2, 2, 0));
    QCOMPARE(log.hits,
             QStringList({QStringLiteral("states(%1)").arg(m_dvr), QStringLiteral("names(%1)").arg(m_dvr)}));
    QCOMPARE(threadStatusQueries(f.journal()),
             QStringList({QStringLiteral("GetOemDeviceStatusInfo(%1) = 1").arg(m_dvr),
                          QStringLiteral("GetOemDeviceStatusInfo(%1) = 1").arg(m_ipc)}));
    // The pass went through the group list and the device list of each group.
    QVERIFY(!f.calls(QStringLiteral("GetGroupList")).isEmpty());
    QVERIFY(!f.calls(QStringLiteral("GetLocalDeviceList")).isEmpty());

    // The requests are answered like any other: names reach the trees.
    Delivery names(f.bridge, &CGlobalLogic::updateChannelNames);
    f.answerRequests();
    QVERIFY(names.wait());
    QCOMPARE(f.manager->channelDisplayName(m_dvr, 0), QStringLiteral("Door"));
}

void TestModelStatus::stopInterruptsPauseAndRestartRunsAtOnce()
{
    RequestLog log(f.manager);
    f.manager->startStatusThread();
    QVERIFY(waitForPass(log, 2, 2, 0));

    // The loop now pauses for 30 s; a stop does not wait for the pause.
    QTest::ignoreMessage(QtDebugMsg, "JudgeDeviceStatus Thread Exit");
    QElapsedTimer timer;
    timer.start();
    f.manager->stopStatusThread();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(log.hits.size(), 2);

    const int from = PYXSim_JournalCount();
    f.manager->startStatusThread();
    QVERIFY(waitForPass(log, 4, 2, from));
    QTest::ignoreMessage(QtDebugMsg, "JudgeDeviceStatus Thread Exit");
    f.manager->stopStatusThread();
}

void TestModelStatus::destroyingManagerStopsLoop()
{
    RequestLog log(f.manager);
    f.manager->startStatusThread();
    QVERIFY(waitForPass(log, 2, 2, 0));
    QTest::ignoreMessage(QtDebugMsg, "JudgeDeviceStatus Thread Exit");
    QElapsedTimer timer;
    timer.start();
    CModelManager::UnInstance();
    f.manager = nullptr;
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_MAIN(TestModelStatus)
#include "tst_modelstatus.moc"
