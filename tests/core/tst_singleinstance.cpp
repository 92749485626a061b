#include "core/csingleinstanceguard.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The helper mode of this program: holds the guard of that name until its standard
// input closes, after saying "held" or "refused".
const char *const kHoldVariable = "ZUL_GUARD_HOLD";

int holdGuard()
{
    CSingleInstanceGuard guard(qEnvironmentVariable(kHoldVariable));
    const bool ok = guard.acquire();
    std::printf("%s %s\n", ok ? "held" : "refused", qPrintable(guard.lockFile()));
    std::fflush(stdout);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return ok ? 0 : 1;
}

int modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

int typeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : -1;
}

} // namespace

// The guard lets one instance per user run and recovers from an instance that crashed;
// other users' guards never block.
class TestSingleInstance : public QObject
{
    Q_OBJECT

    // This program in its helper mode, run as user (empty: this user); its first line.
    struct Holder
    {
        QProcess process;
        QString line;
    };
    static bool startHolder(Holder &h, const QString &name, const QString &user = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHoldVariable), name);
        // Another user has no runtime folder here.
        if (!user.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        h.process.setProcessEnvironment(env);
        const QString self = QCoreApplication::applicationFilePath();
        if (user.isEmpty())
            h.process.start(self, {});
        else
            h.process.start(QStringLiteral("runuser"),
                            {QStringLiteral("-u"), user, QStringLiteral("--"), self});
        if (!h.process.waitForStarted(30000))
            return false;
        while (!h.process.canReadLine())
            if (!h.process.waitForReadyRead(30000))
                return false;
        h.line = QString::fromLocal8Bit(h.process.readLine()).trimmed();
        return true;
    }
    static void stopHolder(Holder &h)
    {
        h.process.closeWriteChannel();
        h.process.waitForFinished(30000);
    }

private slots:
    void initTestCase()
    {
        // This user's locks go into a runtime folder of the test.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void anotherProcessOfThisUserIsRefused()
    {
        const QString name = uniqueName();
        Holder h;
        QVERIFY(startHolder(h, name));
        QVERIFY2(h.line.startsWith(QLatin1String("held ")), qPrintable(h.line));
        {
            CSingleInstanceGuard second(name);
            QVERIFY(!second.acquire());
        }
        stopHolder(h);
        CSingleInstanceGuard next(name);
        QVERIFY(next.acquire());
        // The lock is the user's own.
        QCOMPARE(modeOf(next.lockFile()), 0600);
        QCOMPARE(modeOf(QFileInfo(next.lockFile()).absolutePath()) & 077, 0);
    }

    void anotherUsersGuardDoesNotBlock()
    {
        if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
            QSKIP("needs root and runuser to act as another user");
        const QString name = uniqueName();
        // The other user also takes the folder this user would use in the temporary folder.
        const QString trap = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-0");
        QProcess mk;
        mk.start(QStringLiteral("runuser"),
                 {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                  QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("777"), trap});
        QVERIFY(mk.waitForFinished(30000));
        QCOMPARE(QFileInfo(trap).ownerId(), uint(65534));

        // Without a runtime folder, and with the one in the temporary folder taken, this
        // user's lock goes into the home folder.
        QTemporaryDir home;
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray realHome = qgetenv("HOME");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            qputenv("HOME", realHome);
        });
        Holder h;
        QVERIFY(startHolder(h, name, QStringLiteral("nobody")));
        if (h.process.exitStatus() == QProcess::NormalExit && h.process.state() == QProcess::NotRunning)
            QSKIP("user nobody cannot run this program");
        QVERIFY2(h.line.startsWith(QLatin1String("held ")), qPrintable(h.line));
        {
            CSingleInstanceGuard mine(name);
            QVERIFY(mine.acquire());
            QCOMPARE(QFileInfo(mine.lockFile()).absolutePath(), home.path());
            QVERIFY(mine.lockFile() != h.line.mid(5));
            QCOMPARE(QFileInfo(mine.lockFile()).ownerId(), uint(0));
        }
        stopHolder(h);
        QDir(trap).removeRecursively();
        QDir(QFileInfo(h.line.mid(5)).absolutePath()).removeRecursively();
    }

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

    // A lock file that is no regular file would let every instance run: the start is
    // refused, with the reason, while it stays, and neither instance holds a lock.
    void lockFileThatIsNoRegularFileRefusesTheStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("symbolic link") << "link"
                                       << "a symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "a symbolic link";
        QTest::newRow("folder") << "folder"
                                << "a folder";
        QTest::newRow("pipe") << "pipe"
                              << "a pipe";
    }

    void lockFileThatIsNoRegularFileRefusesTheStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString name = uniqueName();
        const QString lock = CSingleInstanceGuard(name).lockFile();
        const QByteArray path = QFile::encodeName(lock);
        const QByteArray target = QFile::encodeName(m_runtime.filePath(name + QStringLiteral(".target")));
        if (kind == QLatin1String("link")) {
            QFile t(QString::fromLocal8Bit(target));
            QVERIFY(t.open(QIODevice::WriteOnly));
            QCOMPARE(::symlink(target.constData(), path.constData()), 0);
        } else if (kind == QLatin1String("dangling")) {
            QCOMPARE(::symlink(target.constData(), path.constData()), 0);
        } else if (kind == QLatin1String("folder")) {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        } else {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        }
        const auto warning =
            QRegularExpression(QRegularExpression::escape(lock) + QStringLiteral(".*")
                               + QRegularExpression::escape(reason) + QStringLiteral(".*start refused"));
        const int type = typeOf(lock);
        QTest::ignoreMessage(QtWarningMsg, warning);
        CSingleInstanceGuard first(name);
        QVERIFY(!first.acquire());
        QVERIFY(!first.isRunningInstance());
        QVERIFY2(first.lockFault().contains(reason), qPrintable(first.lockFault()));
        QTest::ignoreMessage(QtWarningMsg, warning);
        CSingleInstanceGuard second(name);
        QVERIFY(!second.acquire());
        // What lies in the lock's place is left as it was; a link's target is not made.
        QCOMPARE(typeOf(lock), type);
        QCOMPARE(QFileInfo::exists(QString::fromLocal8Bit(target)), kind == QLatin1String("link"));
    }

    void lockOfAKilledInstanceDoesNotBlock()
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

private:
    QTemporaryDir m_runtime;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kHoldVariable))
        return holdGuard();
    TestSingleInstance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
