/*
 * Tests CAppVersionInfo: reading version.txt from a temporary program folder, splitting version
 * text into five numbers, the update check, the farwickd signal that announces updates, and
 * starting the updater. The update check goes through a checker function set with
 * setUpdateChecker. CFakeLibrary gives a checker that writes scripted answers into the
 * UpdateCheckQuery and records the version it was asked about. init sets both check intervals to
 * an hour, so no timed check runs unless a test shortens them. cleanup removes the checker before
 * the folder goes. A test installs its checker before constructing the CAppVersionInfo that will
 * call it.
 */
#include "core/capppaths.h"
#include "core/cappversioninfo.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>

namespace {

// Scripted answer of the client library's update check; records what it was asked.
struct CFakeLibrary
{
    // The answer text; in checkAsksAndReadsTheAnswer its third and fourth parts become the
    // update's version.
    QByteArray answerVersion = "1.20.7.8";
    QByteArray package = "zul-1.20.7.8.pkg";
    QByteArray whatsNew = "Faster start";
    // The checker's return value; 1 reports an update as found.
    int answer = 1;
    // Atomic because checks run on the object's own thread while the test polls this count.
    std::atomic<int> calls{0};
    // Written by the checker and read by the test only after the check has returned.
    QByteArray asked;

    // The lambda captures this, so the CFakeLibrary must outlive every call; cleanup clears the
    // checker so a later test cannot reach a destroyed one. Each copy writes at most size-1 bytes,
    // leaving the buffer's last byte as the caller set it.
    CAppVersionInfo::UpdateChecker checker()
    {
        return [this](UpdateCheckQuery *query) {
            // Taken before version is overwritten, so it holds exactly what CAppVersionInfo sent.
            asked = QByteArray(query->version);
            std::strncpy(query->version, answerVersion.constData(), sizeof query->version - 1);
            std::strncpy(query->package, package.constData(), sizeof query->package - 1);
            std::strncpy(query->whatsNew, whatsNew.constData(), sizeof query->whatsNew - 1);
            // Counted after the answer is written, so a count of two means the first check has
            // fully returned.
            ++calls;
            return answer;
        };
    }
};

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 3600 × 1000 ms is one hour, far longer than any test runs, so a wait of this length never ends
// on its own during a test.
constexpr int Never = 3600 * 1000;

} // namespace

class TestVersionInfo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The QFile closes when the helper returns, so the content is on disk before CAppVersionInfo
    // reads it.
    void writeVersionFile(const QByteArray &content)
    {
        QFile file(m_dir->filePath(QStringLiteral("version.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Links "Farwick" in the program folder to the fakes/fakesibling program beside the test
    // binary. startUpdateStartsFarwick then expects a Farwick.args file holding the arguments,
    // each ending in a NUL byte.
    void installFakeFarwick()
    {
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling"),
                            m_dir->filePath(QStringLiteral("Farwick"))));
    }

    // An object with a found update whose package is the given name.
    std::unique_ptr<CAppVersionInfo> withFoundUpdate(CFakeLibrary &library, const QByteArray &package)
    {
        // The checker is installed before the object is built, so its checkUpdate answers with
        // this package.
        library.package = package;
        CAppVersionInfo::setUpdateChecker(library.checker());
        auto info = std::make_unique<CAppVersionInfo>();
        // Returns null when no update was found, so the caller's QVERIFY(info) catches a check
        // that did not succeed.
        if (!info->checkUpdate())
            return nullptr;
        return info;
    }

private slots:
    // Both intervals are set to an hour so the object's thread waits instead of checking on its
    // own.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        CAppPaths::setProgramFolder(m_dir->path());
        CAppVersionInfo::setCheckIntervals(Never, Never);
    }

    void cleanup()
    {
        // Clears the checker while the CFakeLibrary it may point to is gone; the program folder is
        // reset before its temporary folder is deleted.
        CAppVersionInfo::setUpdateChecker(nullptr);
        CAppPaths::setProgramFolder(QString());
        m_dir.reset();
    }

    void readsBothRecords()
    {
        // The own name is GB2312 ("中文"); groups and keys in any letter case.
        writeVersionFile("[Info]\r\n"
                         "AppName=\xd6\xd0\xce\xc4\r\n"
                         "version=V1.20.3.4.5\r\n"
                         "releasedate=20261212\r\n"
                         "email=support@zul.example\r\n"
                         "homepage=https://zul.example\r\n"
                         "techSupport=400-000\r\n"
                         "whatsnew=First release, with maps\r\n"
                         "updatable=true\r\n"
                         "[kalendoinfo]\r\n"
                         "appname=Kalendo\r\n"
                         "version=V2.1.0.0.9\r\n"
                         "techSupport=not read for Kalendo\r\n");
        CAppVersionInfo info;
        QVERIFY(info.hasVersionFile());
        const AppVersionRecord &own = info.appInfo();
        // The name is compared as decoded text, not as the bytes written to the file.
        QCOMPARE(info.appName(), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"));
        QCOMPARE(own.version, QStringLiteral("V1.20.3.4.5"));
        // "V1.20.3.4.5" drops the V and gives the five numbers in order.
        QCOMPARE(own.numbers, (std::array<quint32, 5>{1, 20, 3, 4, 5}));
        // The eight digits of releasedate are read as year, month and day.
        QCOMPARE(own.releaseDate.date(), QDate(2026, 12, 12));
        QCOMPARE(own.email, QStringLiteral("support@zul.example"));
        QCOMPARE(own.homePage, QStringLiteral("https://zul.example"));
        QCOMPARE(own.techSupport, QStringLiteral("400-000"));
        QCOMPARE(own.whatsNew, QStringLiteral("First release, with maps"));
        QVERIFY(own.updatable);

        const AppVersionRecord &kalendo = info.kalendoInfo();
        QCOMPARE(kalendo.appName, QStringLiteral("Kalendo"));
        QCOMPARE(kalendo.numbers, (std::array<quint32, 5>{2, 1, 0, 0, 9}));
        // techSupport is not taken for the Kalendo record, even when the file gives one.
        QVERIFY(kalendo.techSupport.isEmpty());
        QVERIFY(!kalendo.updatable);
        // No releasedate under kalendoinfo, so its date stays invalid.
        QVERIFY(!kalendo.releaseDate.isValid());
    }

    void missingOrMalformedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // Every line is either outside a well-formed group ("[info" has no closing bracket) or has
        // no usable key and value, so no field is filled even though the file exists.
        QTest::newRow("malformed") << QByteArray(
            "garbage line\n[info\nversion=V1.2.3.4\nreleasedate=2026-12-12\n=x\n[info]\nversion\n")
                                   << true;
    }

    void missingOrMalformedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        if (exists)
            writeVersionFile(content);
        CAppVersionInfo info;
        QCOMPARE(info.hasVersionFile(), exists);
        const AppVersionRecord &own = info.appInfo();
        QVERIFY(own.appName.isEmpty());
        QCOMPARE(own.numbers, (std::array<quint32, 5>{}));
        QVERIFY(!own.releaseDate.isValid());
        // An invalid date formats to empty text, not to zeros.
        QVERIFY(own.releaseDate.toString(QStringLiteral("yyyyMMdd")).isEmpty());
        QVERIFY(!own.updatable);
        QVERIFY(info.kalendoInfo().appName.isEmpty());
    }

    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<uint>>("numbers");
        QTest::newRow("five parts") << "V1.20.3.4.5" << QList<uint>{1, 20, 3, 4, 5};
        // Only the first five parts are kept.
        QTest::newRow("no V, six parts") << "7.6.5.4.3.2" << QList<uint>{7, 6, 5, 4, 3};
        // With fewer than five parts, every number is 0.
        QTest::newRow("four parts") << "V1.20.3.4" << QList<uint>{0, 0, 0, 0, 0};
        // "x" and "-4" each read as 0, while the parts around them still count.
        QTest::newRow("not a number") << "V1.x.3.-4.5" << QList<uint>{1, 0, 3, 0, 5};
        // Empty parts read as 0.
        QTest::newRow("empty parts") << "V..3.4.5" << QList<uint>{0, 0, 3, 4, 5};
    }

    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QList<uint>, numbers);
        const std::array<quint32, 5> parsed = CAppVersionInfo::parseVersionNumbers(text);
        QCOMPARE(QList<uint>(parsed.begin(), parsed.end()), numbers);
    }

    void checkAsksAndReadsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("ownVersion");
        QTest::addColumn<QByteArray>("answerVersion");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QString>("updateVersion");
        QTest::addColumn<bool>("found");
        QTest::newRow("newer") << QByteArray("V1.20.3.4.5") << QByteArray("1.20.7.8") << 1
                               << QByteArray("0.20.3.4") << "V1.20.7.8" << true;
        // A four-part own version parses to all zeros, so the asked text begins with -1 and the
        // update version with V0.
        QTest::newRow("four-part own version") << QByteArray("V1.20.3.4") << QByteArray("9.9.9.9") << 1
                                               << QByteArray("-1.20.0.0") << "V0.20.9.9" << true;
        // "3.20" has no third or fourth part, so both read as 0. An answer of 0 means no update
        // was found.
        QTest::newRow("short answer") << QByteArray("V3.1.2.3.4") << QByteArray("3.20") << 0
                                      << QByteArray("2.20.2.3") << "V3.20.0.0" << false;
        // The low byte of 0x100 is 0, so the update is not found; the "x" part reads as 0.
        QTest::newRow("only the low byte counts") << QByteArray("V1.20.3.4.5") << QByteArray("1.20.x.8")
                                                  << 0x100 << QByteArray("0.20.3.4") << "V1.20.0.8" << false;
    }

    void checkAsksAndReadsTheAnswer()
    {
        QFETCH(QByteArray, ownVersion);
        QFETCH(QByteArray, answerVersion);
        QFETCH(int, answer);
        QFETCH(QByteArray, asked);
        QFETCH(QString, updateVersion);
        QFETCH(bool, found);
        writeVersionFile("[info]\nversion=" + ownVersion + "\n");
        CFakeLibrary library;
        library.answerVersion = answerVersion;
        library.answer = answer;
        CAppVersionInfo::setUpdateChecker(library.checker());
        CAppVersionInfo info;

        QCOMPARE(info.checkUpdate(), found);
        QCOMPARE(info.isUpdateFound(), found);
        QCOMPARE(library.asked, asked);
        const AppVersionRecord update = info.updateInfo();
        QCOMPARE(update.version, updateVersion);
        // package and whatsNew are copied from the answer even in rows where no update was found.
        QCOMPARE(update.package, QString::fromLatin1(library.package));
        QCOMPARE(update.whatsNew, QString::fromLatin1(library.whatsNew));
    }

    void foundUpdateIsAnnouncedOnlyWhenUpdatable_data()
    {
        QTest::addColumn<QByteArray>("updatable");
        QTest::addColumn<bool>("announced");
        QTest::newRow("updatable") << QByteArray("updatable=true\n") << true;
        QTest::newRow("not updatable") << QByteArray("updatable=false\n") << false;
        QTest::newRow("absent") << QByteArray() << false;
    }

    void foundUpdateIsAnnouncedOnlyWhenUpdatable()
    {
        QFETCH(QByteArray, updatable);
        QFETCH(bool, announced);
        writeVersionFile("[info]\nversion=V1.20.3.4.5\n" + updatable);
        CFakeLibrary library;
        // The first check waits until the spy is set up: an announcement made while the
        // spy is being built is recorded without its argument.
        QSemaphore spyReady;
        // Each call takes the single permit and gives it straight back. The first call therefore
        // blocks until the release below, and later calls pass without waiting.
        CAppVersionInfo::setUpdateChecker([&spyReady, inner = library.checker()](UpdateCheckQuery *query) {
            spyReady.acquire();
            spyReady.release();
            return inner(query);
        });
        // Short intervals make checks repeat at once instead of an hour apart, so a second call
        // comes soon after the first.
        CAppVersionInfo::setCheckIntervals(0, 1);
        CAppVersionInfo info;
        // The spy exists before the release, so the first check's announcement cannot be missed or
        // recorded without its argument.
        QSignalSpy spy(&info, &CAppVersionInfo::farwickd);
        spyReady.release();

        // Once the second check has begun, the first one's announcement has been made.
        QTRY_VERIFY(library.calls.load() >= 2);
        // The thread is stopped before the spy is read, so no new emission arrives while it is
        // checked.
        info.stop();
        QCOMPARE(!spy.isEmpty(), announced);
        // Whenever farwickd is emitted during the checks, it carries true.
        for (const QList<QVariant> &emitted : spy)
            QCOMPARE(emitted.at(0).toBool(), true);
    }

    void startUpdateStartsFarwick()
    {
        writeVersionFile("[info]\nversion=V1.20.3.4.5\nupdatable=true\n");
        installFakeFarwick();
        CFakeLibrary library;
        // The default answer reports the update as found, so startUpdate has a package to pass on.
        const std::unique_ptr<CAppVersionInfo> info = withFoundUpdate(library, "zul-1.20.7.8.pkg");
        QVERIFY(info);
        QSignalSpy spy(info.get(), &CAppVersionInfo::farwickd);

        // A successful start emits farwickd(false) once, clears the found update and creates the
        // updates folder.
        QVERIFY(info->startUpdate());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!info->isUpdateFound());
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("updates"))).isDir());

        const QString argsFile = m_dir->filePath(QStringLiteral("Farwick.args"));
        // The updater runs as a separate process, so its args file appears some time later; the
        // wait allows up to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argsFile), 60000);
        // Each argument ends with a NUL byte, so splitting leaves one empty piece at the end,
        // which is removed and checked.
        QList<QByteArray> args = readFile(argsFile).split('\0');
        QCOMPARE(args.takeLast(), QByteArray());
        // The expected arguments are the package name, the updates folder with a trailing slash,
        // the application name and the program folder.
        const QStringList expected = {QStringLiteral("zul-1.20.7.8.pkg"),
                                      m_dir->path() + QStringLiteral("/updates/"),
                                      QCoreApplication::applicationName(), m_dir->path()};
        QCOMPARE(args.size(), expected.size());
        for (int i = 0; i < args.size(); ++i)
            QCOMPARE(QString::fromLocal8Bit(args.at(i)), expected.at(i));

        // No check runs after the updater started.
        QTRY_VERIFY(info->isFinished());
        // Once the thread has finished, a second start is refused.
        QVERIFY(!info->startUpdate());
    }

    void startUpdateWithoutUpdateDoesNothing()
    {
        installFakeFarwick();
        CAppVersionInfo info;
        QSignalSpy spy(&info, &CAppVersionInfo::farwickd);
        // With no update found, startUpdate emits nothing, makes no updates folder and leaves the
        // checks running.
        QVERIFY(!info.startUpdate());
        QVERIFY(spy.isEmpty());
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("updates"))));
        QVERIFY(info.isRunning());
    }

    void refusedOrFailedStart_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<bool>("farwickPresent");
        // Each package name that is not a plain file name in the updates folder is refused; a
        // missing Farwick makes the start fail. Both cases are handled the same way below.
        QTest::newRow("parent folder") << QByteArray("../evil.pkg") << true;
        QTest::newRow("dot-dot") << QByteArray("..") << true;
        QTest::newRow("sub folder") << QByteArray("sub/zul.pkg") << true;
        QTest::newRow("absolute") << QByteArray("/tmp/zul.pkg") << true;
        QTest::newRow("backslash") << QByteArray("..\\zul.pkg") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("Farwick missing") << QByteArray("zul.pkg") << false;
    }

    void refusedOrFailedStart()
    {
        QFETCH(QByteArray, package);
        QFETCH(bool, farwickPresent);
        if (farwickPresent)
            installFakeFarwick();
        CFakeLibrary library;
        const std::unique_ptr<CAppVersionInfo> info = withFoundUpdate(library, package);
        QVERIFY(info);
        QSignalSpy spy(info.get(), &CAppVersionInfo::farwickd);

        QVERIFY(!info->startUpdate());
        // Handled as a failed start: the update is cleared and the checks end.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!info->isUpdateFound());
        QTRY_VERIFY(info->isFinished());
        // No Farwick.args means the linked updater was never run.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("Farwick.args"))));
    }

    void stopEndsTheWaitAtOnce()
    {
        CAppVersionInfo::setCheckIntervals(Never, Never);
        CAppVersionInfo info;
        QVERIFY(info.isRunning());
        QElapsedTimer timer;
        timer.start();
        // Even with an hour-long wait pending, stop returns with the thread finished; the
        // five-second bound shows the wait was cut short, not run out.
        info.stop();
        QVERIFY(info.isFinished());
        QVERIFY(timer.elapsed() < 5000);
    }

    void stopChecksEndsTheProgramsThreadAndDropsTheChecker()
    {
        CFakeLibrary library;
        CAppVersionInfo::setUpdateChecker(library.checker());
        // Instance returns the same object on every call, with its checks already running.
        CAppVersionInfo *info = CAppVersionInfo::Instance();
        QCOMPARE(CAppVersionInfo::Instance(), info);
        QVERIFY(info->isRunning());

        CAppVersionInfo::stopChecks();
        QVERIFY(info->isFinished());
        // After stopChecks, checkUpdate returns false without calling the checker, as the zero
        // call count shows.
        QVERIFY(!info->checkUpdate());
        QCOMPARE(library.calls.load(), 0);
        // Releases the shared object, so a later test does not get the stopped one.
        CAppVersionInfo::UnInstance();
    }
};

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
