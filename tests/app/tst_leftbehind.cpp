// A test program leaves nothing behind, whatever way it ends: the processes it started (an X
// server, a program started detached, a child), the files of its temporary folder and what it
// mounted there are ended and removed when it passes, skips, fails, aborts or crashes, and
// the listings of a class that runs on an X server of its own start no server. Killed with its
// processes at a time limit, it leaves no process, and (as root) what it made, the X server's
// files included, is in its folder in the build folder, not in /tmp.
#include "tests/testsupervisor.h"
#include "tests/xvfbserver.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QUuid>
#include <QtTest>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

class TestLeftBehind : public QObject
{
    Q_OBJECT

public:
    // The child's part: what it leaves and how it ends.
    static constexpr char kEndVariable[] = "ZUL_LEFTBEHIND_END";
    static constexpr char kReadyVariable[] = "ZUL_LEFTBEHIND_READY";
    static constexpr char kTokenVariable[] = "ZUL_LEFTBEHIND_TOKEN";

    // Starts what outlives a careless test, then writes the X server's display to the ready file
    // and ends as told.
    static int leaveThenEnd(int argc, char **argv)
    {
        QCoreApplication app(argc, argv);
        // An abort or crash writes no core file.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        const QByteArray end = qgetenv(kEndVariable);
        QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("300")});
        if (::fork() == 0) {
            ::execlp("sleep", "sleep", "301", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        const QString tmp = QDir::tempPath();
        QDir().mkpath(tmp + QStringLiteral("/made/deeper"));
        QFile made(tmp + QStringLiteral("/made/deeper/file"));
        if (!made.open(QIODevice::WriteOnly) || made.write("left") != 4)
            return 90;
        made.close();
        auto *xvfb = new XvfbServer; // never ended by this process
        if (!xvfb->start(QStringLiteral("320x200x24")))
            return 91;
        if (::geteuid() == 0) {
            const QString point = tmp + QStringLiteral("/mounted");
            QDir().mkpath(point);
            if (QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=1m"), QStringLiteral("tmpfs"), point})
                != 0)
                return 92;
            QFile inside(point + QStringLiteral("/file"));
            if (!inside.open(QIODevice::WriteOnly))
                return 93;
        }
        QFile ready(qEnvironmentVariable(kReadyVariable));
        if (!ready.open(QIODevice::WriteOnly) || ready.write(xvfb->display().toUtf8()) <= 0)
            return 94;
        ready.close();
        if (end == "pass")
            return 0;
        if (end == "skip")
            return kTestProgramSkipped;
        if (end == "fail")
            return 1;
        if (end == "fatal")
            qFatal("ends with qFatal");
        if (end == "crash")
            std::raise(SIGSEGV);
        for (;;) // "killed": waits for the kill
            ::pause();
    }

    // The processes that carry token in their environment.
private:
    static QStringList marked(const QString &token)
    {
        const QByteArray entry = QByteArray(kTokenVariable) + '=' + token.toUtf8();
        QStringList found;
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &pid : pids) {
            QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
            if (!environ.open(QIODevice::ReadOnly))
                continue;
            if (environ.readAll().split('\0').contains(entry)) {
                QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
                command.open(QIODevice::ReadOnly);
                found << pid + QLatin1Char(' ')
                             + QString::fromLocal8Bit(command.readAll().replace('\0', ' '));
            }
        }
        return found;
    }

    // What is mounted at or under folder.
    static QStringList mountedUnder(const QString &folder)
    {
        QFile info(QStringLiteral("/proc/self/mountinfo"));
        if (!info.open(QIODevice::ReadOnly))
            return {};
        const QString real = QFileInfo(folder).canonicalFilePath();
        QStringList found;
        for (const QByteArray &line : info.readAll().split('\n')) {
            const QString point = QString::fromUtf8(line.split(' ').value(4));
            if (!real.isEmpty() && (point == real || point.startsWith(real + QLatin1Char('/'))))
                found << point;
        }
        return found;
    }

    static QStringList entriesOf(const QString &folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // This program run again as the test class "which" under a supervisor of its own (or
    // none), with a temporary folder, the token and extra variables of its own.
    static QProcessEnvironment childEnvironment(const QString &tmp, const QString &token, bool supervised)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (supervised)
            env.remove(QLatin1String(TestSupervisor::SupervisedVariable));
        else
            env.insert(QLatin1String(TestSupervisor::SupervisedVariable), QStringLiteral("1"));
        env.insert(QLatin1String(TestSupervisor::FoldersVariable), tmp);
        env.insert(QLatin1String(kTokenVariable), token);
        return env;
    }

    static QString runner() { return QCoreApplication::applicationFilePath(); }

private slots:
    void everyEndLeavesNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("status"); // -1: killed
        QTest::newRow("pass") << "pass" << 0;
        QTest::newRow("skip") << "skip" << 200;
        QTest::newRow("failure") << "fail" << 1;
        QTest::newRow("qFatal") << "fatal" << 128 + SIGABRT;
        QTest::newRow("crash") << "crash" << 128 + SIGSEGV;
        QTest::newRow("killed at the time limit") << "killed" << -1;
    }

    void everyEndLeavesNothing()
    {
        ZUL_REQUIRE_XVFB();
        QFETCH(QString, end);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        const QString ready = dir.filePath(QStringLiteral("ready"));
        QVERIFY(QDir().mkpath(tmp));
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QProcessEnvironment env = childEnvironment(tmp, token, true);
        env.insert(QLatin1String(kEndVariable), end);
        env.insert(QLatin1String(kReadyVariable), ready);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(runner(), {QStringLiteral("tst_leftbehind")});
        QVERIFY(child.waitForStarted());
        // A killed row's mount stays: it is the test's to remove.
        const auto unmounted = qScopeGuard([&] {
            for (const QString &point : mountedUnder(tmp))
                ::umount2(point.toLocal8Bit().constData(), MNT_DETACH);
        });
        if (status < 0) {
            while (!QFile::exists(ready) && child.state() == QProcess::Running)
                child.waitForFinished(50);
            QVERIFY2(QFile::exists(ready), child.readAllStandardError().constData());
            // As CTest ends a test at its limit: every process of the test's tree killed.
            for (int round = 0; round < 3; ++round)
                for (int pid : TestSupervisor::descendants())
                    ::kill(pid, SIGKILL);
        }
        QVERIFY(child.waitForFinished(ZUL_TRY_TIMEOUT * 2));
        const QString told = QString::fromLocal8Bit(child.readAllStandardError());
        QFile shown(ready);
        QVERIFY2(shown.open(QIODevice::ReadOnly), qPrintable(told));
        const QString display = QString::fromUtf8(shown.readAll()).mid(1);
        if (status < 0) {
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), status);
        }
        // Killed processes may be seen a moment before they are gone.
        QTRY_COMPARE_WITH_TIMEOUT(marked(token), QStringList(), ZUL_TRY_TIMEOUT);
        if (::geteuid() == 0) {
            // As root the test's /tmp is its folder in the build folder: the X server's socket
            // (and lock file, where it takes one) was made there, never in /tmp as its
            // supervisor sees it.
            const QString outside = QStringLiteral("/proc/%1/root/tmp").arg(::getppid());
            QVERIFY(QFileInfo(outside).isDir());
            QVERIFY(!QFile::exists(outside + QStringLiteral("/.X11-unix/X") + display));
            QVERIFY(!QFile::exists(outside + QStringLiteral("/.X%1-lock").arg(display)));
            QVERIFY(!QFile::exists(outside + QStringLiteral("/made")));
            if (status < 0) {
                const QStringList kept = entriesOf(tmp);
                QVERIFY2(
                    kept.filter(QRegularExpression(QStringLiteral("/made/deeper/file$"))).size() == 1
                        && kept.filter(QRegularExpression(QStringLiteral("/\\.X11-unix/X%1$").arg(display)))
                                   .size()
                               == 1,
                    qPrintable(kept.join(QLatin1Char('\n'))));
            }
        }
        if (status >= 0) {
            QCOMPARE(mountedUnder(tmp), QStringList());
            QCOMPARE(entriesOf(tmp), QStringList());
            // What it left is named.
            QVERIFY2(told.contains(QLatin1String("left running")) && told.contains(QLatin1String("sleep 300"))
                         && told.contains(QLatin1String("sleep 301")),
                     qPrintable(told));
            QVERIFY2(told.contains(QLatin1String("left in its temporary folder")), qPrintable(told));
        }
    }

    // A listing of a class that runs on an X server of its own: the split's check lists it
    // twice under a supervisor, and a listing run with none starts no server either.
    void listingsLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("supervised");
        QTest::newRow("split check") << QStringList{QStringLiteral("tst_captionsxvfb"),
                                                    QStringLiteral("--zul-split"), QStringLiteral("check"),
                                                    QStringLiteral("everyPage/3")}
                                     << true;
        QTest::newRow("functions, no supervisor")
            << QStringList{QStringLiteral("tst_windowcaptionsxvfb"), QStringLiteral("-functions")} << false;
        QTest::newRow("rows, no supervisor")
            << QStringList{QStringLiteral("tst_windowcaptionsxvfb"), QStringLiteral("-datatags")} << false;
    }

    void listingsLeaveNothing()
    {
        ZUL_REQUIRE_XVFB();
        QFETCH(QStringList, arguments);
        QFETCH(bool, supervised);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QProcess child;
        child.setProcessEnvironment(childEnvironment(dir.path(), token, supervised));
        child.start(runner(), arguments);
        QVERIFY(child.waitForFinished(ZUL_TRY_TIMEOUT * 2));
        const QByteArray told = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, told.constData());
        QVERIFY2(!told.contains("left running"), told.constData());
        QTRY_COMPARE_WITH_TIMEOUT(marked(token), QStringList(), ZUL_TRY_TIMEOUT);
        if (supervised)
            QCOMPARE(entriesOf(dir.path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(TestLeftBehind::kEndVariable))
        return TestLeftBehind::leaveThenEnd(argc, argv);
    QCoreApplication app(argc, argv);
    TestLeftBehind test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leftbehind.moc"
