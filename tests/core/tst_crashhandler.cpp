/*
 * Runs the program's crash handling end to end by starting this same test binary again as a child
 * that crashes. main sends the child path to crashChild, which installs the handler for a
 * temporary program folder and then faults in the chosen way. Each test slot prepares that folder,
 * runs the child through runCrashingChild and then inspects what was left behind. The checks cover
 * the exit code, the stderr line, the dump file's content and placement, and the NUL-separated
 * Dunmere.args file that appears when the linked Dunmere program is started.
 */
#include "core/capppaths.h"
#include "core/ccrashreport.h"
#include "platform/ccrashhandler.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

// A child process (this program started with ChildFlag) installs the crash handler
// in a temporary program folder and crashes; the parent checks the dump and the
// command line the error reporter was started with.
namespace {

constexpr char ChildFlag[] = "--crash-child";
// The faulting write goes to this address, so for the segv and replaced modes the report's third
// line is expected to read Param:0x1234.
constexpr std::uintptr_t AccessedAddress = 0x1234;
constexpr char ApplicationName[] = "zulcrash";

// Ends with 3 rather than the 255 the tests expect, so a child in which this handler still owns
// SIGSEGV fails the exit-code check.
void thirdPartyHandler(int)
{
    ::_exit(3);
}

// Expects argv to be program, ChildFlag, mode and program folder; main only routes here when at
// least four arguments are present. The application name set here reappears in the stderr line and
// as the reporter's second argument.
int crashChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ApplicationName));
    const QByteArray mode = argv[2];
    CAppPaths::setProgramFolder(QString::fromLocal8Bit(argv[3]));
    CCrashReport::install();

    if (mode == "replaced") {
        // A library started later takes the signal over; the program puts its own back.
        std::signal(SIGSEGV, thirdPartyHandler);
        // Exit code 2 marks a refused lock, which is distinct from 255 and from the 3 of
        // thirdPartyHandler.
        if (!CCrashHandler::lockExceptionFilter())
            return 2;
    }
    if (mode == "abort")
        std::abort();
    // The data rows expect SIGILL for this mode.
    if (mode == "trap")
        __builtin_trap();
    // volatile makes the compiler perform this store exactly as written, so the fault happens at
    // AccessedAddress.
    volatile std::uintptr_t address = AccessedAddress;
    *reinterpret_cast<volatile int *>(address) = 1;
    // Reached only if the write did not fault; exit code 1 then fails the 255 check.
    return 1;
}

QString fakeSibling()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling");
}

struct CChildResult
{
    // -100 remains when the child timed out or ended by a signal instead of exiting, and no test
    // expects that value.
    int exitCode = -100;
    QByteArray standardError;
};

CChildResult runCrashingChild(const QString &mode, const QString &programFolder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ChildFlag), mode, programFolder});
    CChildResult result;
    // The wait lasts 30 seconds; a crash exit leaves the default result in place.
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = child.exitCode();
    result.standardError = child.readAllStandardError();
    return result;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the content checks fail instead of
    // aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT

    // A program folder with version.txt and, when asked, the stand-in error reporter.
    static void prepareFolder(const QTemporaryDir &dir, bool withReporter)
    {
        QFile version(dir.filePath(QStringLiteral("version.txt")));
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write("[info]\nappname=zul\nversion=V1.0.0.0.7\nreleasedate=20261212\n");
        version.close();
        // An earlier dump is put in place so the test can show that the crash replaces it.
        QFile stale(dir.filePath(QStringLiteral("CrashDumpFile.dmp")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale dump of an earlier crash\n");
        stale.close();
        // Only the main test links the reporter; the missing-reporter test leaves it out.
        if (withReporter)
            QVERIFY(QFile::link(fakeSibling(), dir.filePath(QStringLiteral("Dunmere"))));
    }

private slots:
    void crashWritesDumpAndStartsReporter_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("param");
        const QString accessed = QStringLiteral("Param:0x1234");
        // Each row gives the child's mode, the signal number and name expected in the dump, and
        // the expected third report line; an empty line skips that check.
        QTest::newRow("access violation") << "segv" << SIGSEGV << "SIGSEGV" << accessed;
        QTest::newRow("handler replaced, then put back") << "replaced" << SIGSEGV << "SIGSEGV" << accessed;
        QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT"
                               << "Param:0x0";
        QTest::newRow("illegal instruction") << "trap" << SIGILL << "SIGILL" << QString();
    }

    void crashWritesDumpAndStartsReporter()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(QString, param);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        prepareFolder(dir, true);

        const CChildResult child = runCrashingChild(mode, dir.path());
        // Every crash mode must end with 255, whichever signal caused it.
        QCOMPARE(child.exitCode, 255);
        QVERIFY2(child.standardError.contains("App zulcrash Crashed, Report Error Exception Code:0x"),
                 child.standardError.constData());

        // The dump replaces the earlier one.
        const QByteArray dump = readFile(dir.filePath(QStringLiteral("CrashDumpFile.dmp")));
        QVERIFY(!dump.contains("stale"));
        QVERIFY(dump.contains(QStringLiteral("Signal: %1 (%2)\n").arg(signal).arg(name).toLatin1()));
        QVERIFY(dump.contains("Backtrace:\n"));
        QVERIFY(dump.contains("Memory map:\n"));

        const QString argsFile = dir.filePath(QStringLiteral("Dunmere.args"));
        // The file can appear after the child has gone, so the test polls for up to 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argsFile), 60000);
        QList<QByteArray> args = readFile(argsFile).split('\0');
        // The content ends with a NUL, so split leaves one empty last element; removing it leaves
        // exactly seven arguments.
        QCOMPARE(args.takeLast(), QByteArray());
        QCOMPARE(args.size(), 7);
        // Argument 0 is the crashed program's path and 1 is its application name; 3 and 5 are the
        // version and release date from version.txt.
        QCOMPARE(QString::fromLocal8Bit(args.at(0)), QCoreApplication::applicationFilePath());
        QCOMPARE(args.at(1), QByteArray(ApplicationName));
        QCOMPARE(args.at(2), QByteArray("20"));
        QCOMPARE(args.at(3), QByteArray("V1.0.0.0.7"));
        QCOMPARE(args.at(4), QByteArray("7"));
        QCOMPARE(args.at(5), QByteArray("20261212"));

        const QList<QByteArray> report = args.at(6).split('\n');
        QCOMPARE(report.size(), 3);
        // The code is the signal number in lower-case hex, e.g. SIGSEGV 11 gives Exception
        // Code:0xb.
        QCOMPARE(report.at(0), "Exception Code:0x" + QByteArray::number(signal, 16));
        QVERIFY(report.at(1).startsWith("Exception Address:0x"));
        QVERIFY(report.at(1) != "Exception Address:0x0");
        if (!param.isEmpty())
            QCOMPARE(QString::fromLatin1(report.at(2)), param);
    }

    void missingReporterStillWritesDumpAndEnds()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        prepareFolder(dir, false);

        // Without Dunmere the child must still write the dump and exit with 255, and no args file
        // may appear.
        const CChildResult child = runCrashingChild(QStringLiteral("segv"), dir.path());
        QCOMPARE(child.exitCode, 255);
        QVERIFY(readFile(dir.filePath(QStringLiteral("CrashDumpFile.dmp"))).contains("Signal: 11 (SIGSEGV)"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Dunmere.args"))));
    }

    // Whatever stands at the dump's name, the dump is a new owner-only file of one name in
    // its place; a file a link there leads to is never written, and nothing is left beside.
    void dumpReplacesWhatStandsAtItsName_data()
    {
        QTest::addColumn<QString>("put");
        QTest::newRow("an older dump") << "file";
        QTest::newRow("a link to a file outside") << "link";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("a hard link to a file outside") << "hardlink";
    }
    void dumpReplacesWhatStandsAtItsName()
    {
        QFETCH(QString, put);
        QTemporaryDir dir;
        QTemporaryDir outsideDir;
        QVERIFY(dir.isValid() && outsideDir.isValid());
        prepareFolder(dir, false);
        const QString name = dir.filePath(QStringLiteral("CrashDumpFile.dmp"));
        const QString outside = outsideDir.filePath(QStringLiteral("outside"));
        const QByteArray kept = "the file outside\n";
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kept) == kept.size());
        }
        // For the link cases the earlier file is removed and a symlink or hard link is made at the
        // dump's name; the dangling link points at outside.none, which does not exist.
        if (put != QLatin1String("file")) {
            QVERIFY(QFile::remove(name));
            const QByteArray at = QFile::encodeName(name);
            const QByteArray to = QFile::encodeName(
                put == QLatin1String("dangling") ? outside + QStringLiteral(".none") : outside);
            QVERIFY(put == QLatin1String("hardlink") ? ::link(to.constData(), at.constData()) == 0
                                                     : ::symlink(to.constData(), at.constData()) == 0);
        }

        const CChildResult child = runCrashingChild(QStringLiteral("segv"), dir.path());
        QCOMPARE(child.exitCode, 255);
        // An unchanged outside file shows nothing was written through the link, and a missing
        // outside.none shows the dangling target was not created.
        QCOMPARE(readFile(outside), kept);
        QVERIFY(!QFile::exists(outside + QStringLiteral(".none")));
        struct stat st
        {
        };
        // lstat rather than stat, so a symlink left at the name is seen as a link and fails
        // S_ISREG.
        QCOMPARE(::lstat(QFile::encodeName(name).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_mode & 07777, mode_t(S_IRUSR | S_IWUSR));
        // A link count of one shows the hard-link case got a file of its own instead of sharing
        // the outside one.
        QCOMPARE(st.st_nlink, nlink_t(1));
        QVERIFY(readFile(name).contains("Signal: 11 (SIGSEGV)"));
        // Exactly these two entries must remain, so no temporary or extra file is left beside the
        // dump.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("CrashDumpFile.dmp"), QStringLiteral("version.txt")}));
    }
};

int main(int argc, char *argv[])
{
    // The child check runs before the test's QCoreApplication exists, so crashChild builds its own
    // application object from the child's arguments.
    if (argc >= 4 && qstrcmp(argv[1], ChildFlag) == 0)
        return crashChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashhandler.moc"
