// Programs a test installs in a folder of its own start every time while other threads of
// the test install and start theirs; the guard of every test program stops each other way
// of writing a program.
#include "tests/programinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace programinstall_test {

// This program started with the flag and a path (a child process) writes a program there
// itself, the guard's stop in place.
constexpr char kWriterFlag[] = "--write-program-itself";

int writeProgramItself(const char *path)
{
    // A stop leaves no core file.
    const struct rlimit none
    {
    };
    ::setrlimit(RLIMIT_CORE, &none);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
    return fd >= 0 && ::close(fd) == 0 ? 0 : 1;
}

// Threads that each install copies and start them, and the copies each installs.
constexpr int kThreads = 6;
constexpr int kRounds = 60;

QString standIn()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling");
}

QMutex reportsLock;
QStringList reports;

void record(const char *what, const char *path)
{
    QMutexLocker locker(&reportsLock);
    reports << QString::fromUtf8(what) + QStringLiteral(" in ") + QFileInfo(QFile::decodeName(path)).path();
}

bool writeData(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class Way
{
    CopyOfProgram,
    ScriptMadeExecutable,
    ProgramOpenedForWriting,
    FileGivenExecute,
    MadeExecutable,
    FolderMadeSearchable,
    DataWritten,
    Installed,
    ScriptInstalled,
};

} // namespace programinstall_test

using namespace programinstall_test;

Q_DECLARE_METATYPE(programinstall_test::Way)

class TestProgramInstall : public QObject
{
    Q_OBJECT

private slots:
    // Each thread installs copies of a program and starts each at once, while the other
    // threads fork for their own starts: no start fails.
    void startsWhileOthersInstall()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QMutex failuresLock;
        QStringList failures;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int round = 0; round < kRounds; ++round) {
                    const QString program = dir.filePath(QStringLiteral("copy%1-%2").arg(t).arg(round));
                    QString failure;
                    QProcess process;
                    if (!installProgram(standIn(), program)) {
                        failure = QStringLiteral("not installed");
                    } else {
                        process.start(program, {QString::number(round)});
                        if (!process.waitForStarted(-1))
                            failure = process.errorString();
                        else if (!process.waitForFinished(-1) || process.exitCode() != 0)
                            failure = QStringLiteral("ended with %1").arg(process.exitCode());
                    }
                    if (!failure.isEmpty()) {
                        QMutexLocker locker(&failuresLock);
                        failures << QFileInfo(program).fileName() + QStringLiteral(": ") + failure;
                    }
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 starts failed: %3")
                                                    .arg(failures.size())
                                                    .arg(kThreads * kRounds)
                                                    .arg(failures.mid(0, 5).join(QStringLiteral("; ")))));
    }

    // Each way a test process could write a program itself is reported with the file's name;
    // installing one, and writing data or folders, is not.
    void guardSeesEveryOtherWay_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("reported");
        const QString made = QStringLiteral("makes a file a program");
        const QString held = QStringLiteral("holds a program open for writing");
        QTest::newRow("a copy of a program") << Way::CopyOfProgram << made;
        QTest::newRow("a script written, then made executable") << Way::ScriptMadeExecutable << made;
        QTest::newRow("a program opened for writing") << Way::ProgramOpenedForWriting << held;
        QTest::newRow("a file given execute permission") << Way::FileGivenExecute << made;
        QTest::newRow("a file made with execute permission") << Way::MadeExecutable << held;
        QTest::newRow("a folder made searchable") << Way::FolderMadeSearchable << QString();
        QTest::newRow("data written") << Way::DataWritten << QString();
        QTest::newRow("a program installed") << Way::Installed << QString();
        QTest::newRow("a script installed") << Way::ScriptInstalled << QString();
    }

    void guardSeesEveryOtherWay()
    {
        QFETCH(Way, way);
        QFETCH(QString, reported);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray name = QFile::encodeName(target);
        if (way == Way::ProgramOpenedForWriting)
            QVERIFY(installProgram(standIn(), target));
        reports.clear();
        const ProgramGuardReport stop = zulProgramGuardReport;
        zulProgramGuardReport = record;
        bool done = false;
        switch (way) {
        case Way::CopyOfProgram: done = QFile::copy(standIn(), target); break;
        case Way::ScriptMadeExecutable:
            done = writeData(target, "#!/bin/sh\n")
                   && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case Way::ProgramOpenedForWriting: {
            QFile file(target);
            done = file.open(QIODevice::ReadWrite);
            break;
        }
        case Way::FileGivenExecute:
            done = writeData(target, "#!/bin/sh\n") && ::chmod(name.constData(), 0755) == 0;
            break;
        case Way::MadeExecutable: {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0700);
            done = fd >= 0 && ::close(fd) == 0;
            break;
        }
        case Way::FolderMadeSearchable:
            done = ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0755) == 0;
            break;
        case Way::DataWritten: done = writeData(target, "data"); break;
        case Way::Installed: done = installProgram(standIn(), target); break;
        case Way::ScriptInstalled: done = installScript(target, "#!/bin/sh\nexit 7\n"); break;
        }
        zulProgramGuardReport = stop;
        QVERIFY(done);
        // The first report names the folder of the file (a copy may first be written under a
        // temporary name).
        QCOMPARE(reports.isEmpty() ? QString() : reports.first(),
                 reported.isEmpty() ? QString() : reported + QStringLiteral(" in ") + dir.path());
    }

    // Unless a test puts another in its place, the guard stops the test process that writes a
    // program, and names the file.
    void guardStopsTheTestProcess()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("program"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kWriterFlag), target});
        QVERIFY(child.waitForFinished(-1));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains("The test process holds a program open for writing: "
                                 + QFile::encodeName(target)),
                 errors.constData());
    }

    // What is installed runs: a copy with its program's mode, a script with its text.
    void installedRuns()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("copy"));
        const QString script = dir.filePath(QStringLiteral("script"));
        QVERIFY(installProgram(standIn(), copy));
        QCOMPARE(QFileInfo(copy).permissions(), QFileInfo(standIn()).permissions());
        QVERIFY(installScript(script, "#!/bin/sh\nexit 6\n"));
        // Installed again over the first: the new text runs.
        QVERIFY(installScript(script, "#!/bin/sh\nexit 7\n"));
        QCOMPARE(QFileInfo(script).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(QProcess::execute(copy, {QStringLiteral("one")}), 0);
        QCOMPARE(QFile(copy + QStringLiteral(".args")).size(), qint64(4));
        QCOMPARE(QProcess::execute(script, {}), 7);
        QVERIFY(!installProgram(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("x"))));
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], kWriterFlag) == 0)
        return writeProgramItself(argv[2]);
    QCoreApplication app(argc, argv);
    TestProgramInstall test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programinstall.moc"
