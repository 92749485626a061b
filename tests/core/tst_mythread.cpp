// The worker thread: one stored function with one argument, run once per start.
#include "core/cmythread.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

struct Probe
{
    std::atomic<int> calls{0};
    std::atomic<bool> onWorker{false};
    QThread *worker = nullptr;
    qint64 sleptMs = -1;
};

int recordCall(void *argument)
{
    auto *probe = static_cast<Probe *>(argument);
    probe->onWorker = QThread::currentThread() == probe->worker;
    ++probe->calls;
    return -5; // ignored
}

int sleepFifty(void *argument)
{
    auto *probe = static_cast<Probe *>(argument);
    QElapsedTimer timer;
    timer.start();
    CMyThread::sleep(50);
    probe->sleptMs = timer.elapsed();
    ++probe->calls;
    return 0;
}

} // namespace

class TestMyThread : public QObject
{
    Q_OBJECT

private slots:
    void withoutFunctionEndsAtOnce();
    void runsFunctionOnWorkerOncePerStart();
    void sleepPausesOnlyTheWorker();
};

void TestMyThread::withoutFunctionEndsAtOnce()
{
    CMyThread thread;
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000); // the thread may end before a wait() would start
    QVERIFY(thread.wait(60000));
    QVERIFY(thread.isFinished());
}

void TestMyThread::runsFunctionOnWorkerOncePerStart()
{
    Probe probe;
    CMyThread thread;
    probe.worker = &thread;
    thread.setThreadFunc(&recordCall, &probe);
    QSignalSpy finished(&thread, &QThread::finished);

    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000); // the thread may end before a wait() would start
    QVERIFY(thread.wait(60000));
    QCOMPARE(probe.calls.load(), 1);
    QVERIFY(probe.onWorker.load());
    QVERIFY(!thread.isRunning());

    // The negative result did not keep the thread from being started again.
    thread.start();
    QVERIFY(thread.wait(60000));
    QCOMPARE(probe.calls.load(), 2);
}

void TestMyThread::sleepPausesOnlyTheWorker()
{
    Probe probe;
    CMyThread thread;
    thread.setThreadFunc(&sleepFifty, &probe);

    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start();

    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000); // the thread may end before a wait() would start
    ticker.stop();
    QVERIFY(thread.wait(60000));

    QCOMPARE(probe.calls.load(), 1);
    QVERIFY2(probe.sleptMs >= 49, qPrintable(QString::number(probe.sleptMs)));
    QVERIFY2(ticks > 1, "the GUI thread's event loop kept running while the worker slept");
}

QTEST_GUILESS_MAIN(TestMyThread)
#include "tst_mythread.moc"
