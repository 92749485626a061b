#include "core/csingleinstanceguard.h"

#include <QUuid>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// The guard lets one instance run and recovers from an instance that crashed.
class TestSingleInstance : public QObject
{
    Q_OBJECT

    static QString uniqueName()
    {
        return QStringLiteral("zultest_") + QUuid::createUuid().toString(QUuid::Id128);
    }

private slots:
    void secondInstanceIsRefusedUntilTheFirstEnds()
    {
        const QString name = uniqueName();
        auto first = std::make_unique<CSingleInstanceGuard>(name);
        QVERIFY(first->acquire());
        first->release();

        {
            CSingleInstanceGuard second(name);
            QVERIFY(!second.acquire());
            second.release();
            QVERIFY(!second.isRunningInstance());
        }
        QVERIFY(first->isRunningInstance()); // the refused one leaves the first alone

        first.reset();
        CSingleInstanceGuard third(name);
        QVERIFY(third.acquire());
        third.release();
    }

    void segmentOfACrashedInstanceDoesNotBlock()
    {
        const QString name = uniqueName();
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Child: become the running instance, then die without cleaning up.
            auto *guard = new CSingleInstanceGuard(name);
            const bool ok = guard->acquire();
            guard->release();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        CSingleInstanceGuard next(name);
        QVERIFY(next.acquire());
        next.release();
        QVERIFY(next.isRunningInstance());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
