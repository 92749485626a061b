#include "restorefixture.h"

#include "platform/cregularfile.h"
#include "restore/crestorejob.h"
#include "restore/crestorelock.h"
#include "restore/crestoreoutcome.h"
#include "restore/cworkfolder.h"
#include "tests/mount.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Modes of every file and folder below folder that differ from owner-only.
QStringList notPrivate(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int mode = modeOf(path);
        if (mode != (QFileInfo(path).isDir() ? 0700 : 0600))
            out << QStringLiteral("%1 %2").arg(QDir(folder).relativeFilePath(path)).arg(mode, 0, 8);
    }
    return out;
}

// How the restores that ended were handed to the next start of ZUL, taken as that start
// takes them; kind receives their kind. Empty when nothing was handed on.
QString handedOn(const RestoreProgram &p, CRestoreOutcome::Kind *kind = nullptr)
{
    QString text;
    const CRestoreOutcome::Kind taken = CRestoreOutcome::take(p.dir.path(), &text);
    if (kind)
        *kind = taken;
    return taken == CRestoreOutcome::Kind::None ? QString() : text;
}

// The program folder but for what an end leaves beside the data: the end handed on and the
// stand-in's record of its start.
Tree withoutTheEnd(const RestoreProgram &p)
{
    Tree tree = treeOf(p.dir.path());
    tree.remove(QStringLiteral("data/restore.outcome"));
    tree.remove(RestoreProgram::programName() + QStringLiteral(".args"));
    return tree;
}

// Quillon refuses the backup with line and exit 2, and so does the restore itself (the
// folder may change while ZUL ends); nothing changes but the refusal handed on to the next
// ZUL, which is started again.
void refusedChangingNothing(const RestoreProgram &p, const QString &line)
{
    const Tree before = treeOf(p.dir.path());
    QByteArray output;
    QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 2);
    QVERIFY2(output.contains(line.toUtf8()), output.constData());
    QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000); // started detached: its record comes a little later
    QCOMPARE(withoutTheEnd(p), before);
    QCOMPARE(handedOn(p), QStringLiteral("Nothing was restored: ") + line);
    CRestoreJob job(p.dir.path(), p.backup(), p.user());
    QString error;
    QVERIFY(!job.run(&error));
    QCOMPARE(error, line);
    QCOMPARE(withoutTheEnd(p), before);
}

// A file whose name is given as bytes (which need not be UTF-8).
void writeRawName(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    const int fd =
        ::open((QFile::encodeName(folder) + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY2(fd >= 0, name.constData());
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// The mode of every file and link below folder (links not followed), by relative path.
QMap<QString, int> modesOf(const QString &folder)
{
    QMap<QString, int> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        out.insert(QDir(folder).relativeFilePath(path),
                   ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode) : -1);
    }
    return out;
}

// The user's set of 15 files (three data files and 12 pictures) and a backup of as many,
// for a restore long enough to be stopped in its swap.
void fillFifteen(const RestoreProgram &p)
{
    writeFile(p.user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=90\n");
    writeFile(p.user() + QStringLiteral("/logs.db"), QByteArray(70000, 'o'));
    writeFile(p.user() + QStringLiteral("/map.xml"), "<Maps old=\"1\"/>");
    writeFile(p.backup() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=30\n");
    makeDatabase(p.backup() + QStringLiteral("/logs.db"), 300, QStringLiteral("backup"));
    writeFile(p.backup() + QStringLiteral("/map.xml"), "<Maps/>");
    for (int i = 0; i < 12; ++i) {
        writeFile(p.user() + QStringLiteral("/maps/old%1.png").arg(i, 2, 10, QLatin1Char('0')),
                  "old picture " + QByteArray::number(i));
        writeFile(p.backup() + QStringLiteral("/maps/new%1.png").arg(i, 2, 10, QLatin1Char('0')),
                  "new picture " + QByteArray::number(i));
    }
}

// The three data files go aside, then the pictures: before this move the fifth picture goes.
const QString kFifthPictureAside = QStringLiteral("QUILLON_TEST_STOP_AT=move:8");

// The data folder on a small file system of its own (to fill), made as prepare() made it, with
// the user folder and backup of fillUserAndBackup(); false when it cannot be mounted.
bool onASmallMount(RestoreProgram &p, Mount &disk)
{
    if (!disk.tmpfs(p.path(QStringLiteral("data")), QStringLiteral("2m")))
        return false;
    writeFile(p.path(QStringLiteral("data/restore.lock")), QByteArray());
    p.fillUserAndBackup();
    return true;
}

// Quillon started with hooks, stopped at the point they name.
void startStopped(QProcess &quillon, const RestoreProgram &p, const QStringList &arguments,
                  const QString &stopAt, bool keepErrors = false, const QStringList &hooks = {})
{
    quillon.setProcessEnvironment(
        p.environment(QStringList{QStringLiteral("QUILLON_TEST_POLL_MS=0"), stopAt} + hooks));
    if (!keepErrors)
        quillon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    quillon.start(p.path(QStringLiteral("quillon")), arguments);
    QVERIFY(quillon.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
}

} // namespace

// Quillon as a process: the restore, its refusals, the wait for ZUL, and what a failure
// or a kill at any stage leaves behind.
class TestQuillon : public QObject
{
    Q_OBJECT

private slots:
    void restoresAndStartsZul()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QCOMPARE(p.runQuillon(p.arguments()), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000); // started detached: its record comes a little later
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A writer killed in a transaction leaves a hot journal beside logs.db; played back
    // into the restored file it would mix old pages into the backup's.
    void hotJournalOfAKilledWriterIsNotPlayedBack()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const QString db = p.user() + QStringLiteral("/logs.db");
        QFile::remove(db);
        makeDatabase(db, 3000, QStringLiteral("old"));
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            c.setDatabaseName(db);
            const bool opened = c.open();
            QSqlQuery q(c);
            // A small cache spills the changed pages into the file before the commit.
            const bool ok = opened && q.exec(QStringLiteral("pragma cache_size=1")) && c.transaction()
                            && q.exec(QStringLiteral("delete from t where n % 3 = 0"))
                            && q.exec(QStringLiteral("update t set tag = 'writer'"));
            if (ok)
                ::raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(writer, &status, 0), writer);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(QFileInfo(db + QStringLiteral("-journal")).size() > 0);

        QCOMPARE(p.runQuillon(p.arguments()), 0);
        QCOMPARE(databaseRows(db), QStringList{QStringLiteral("backup 3000")});
        QVERIFY(!QFileInfo::exists(db + QStringLiteral("-journal")));
    }

    void companionsGoAsideAndComeBackWithTheirDatabase()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            writeFile(p.user() + QStringLiteral("/logs.db") + QLatin1String(suffix), suffix);
        // A companion of a database the backup does not hold stays.
        writeFile(p.user() + QStringLiteral("/other.db-wal"), "other");
        const Tree before = treeOf(p.user());

        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=swap")}), -1);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);

        QCOMPARE(p.runQuillon(p.arguments()), 0);
        Tree restored = p.restoredTree();
        restored.insert(QStringLiteral("other.db-wal"), "other");
        QCOMPARE(treeOf(p.user()), restored);
    }

    void damagedBackupIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("made.db"));
        makeDatabase(db, 3000, QString(200, QLatin1Char('x')));
        QFile made(db);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray whole = made.readAll();
        QVERIFY(whole.size() > 600000);
        QByteArray random(2 * 1024 * 1024, 0);
        QRandomGenerator generator(39);
        generator.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
        QByteArray map = "<?xml version=\"1.0\"?>\n<map>";
        for (int i = 0; i < 200; ++i)
            map += "<item id=\"" + QByteArray::number(i) + "\" x=\"10\" y=\"20\"/>";
        map += "</map>\n";

        QTest::newRow("database cut short") << "logs.db" << whole.left(whole.size() - 600000) << "damaged";
        QTest::newRow("database of random bytes") << "logs.db" << random.left(100000) << "not a database";
        QTest::newRow("XML cut short") << "map.xml" << map.left(map.size() / 2) << "not well-formed";
        QTest::newRow("XML nested too deep")
            << "preview.xml" << QByteArray("<a>").repeated(100) + QByteArray("</a>").repeated(100)
            << "nested";
        QTest::newRow("XML over its bound") << "map.xml"
                                            << "<a>" + QByteArray(5 * 1024 * 1024, 'x') + "</a>"
                                            << "larger";
        QTest::newRow("settings of 2 MB random bytes") << "config.ini" << random << "larger";
        QTest::newRow("settings with NUL bytes") << "config.ini" << random.left(5000) << "NUL";
        QTest::newRow("settings with one NUL byte")
            << "config.ini" << QByteArray("[System]\nLogSavingdays=30\n") + '\0' + "Other=1\n"
            << "NUL";
    }

    void damagedBackupIsRefusedWhole()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        makeDatabase(p.user() + QStringLiteral("/good.db"), 10, QStringLiteral("old"));
        writeFile(p.user() + QStringLiteral("/logs.db-journal"), "a journal of the old file");
        QFile::remove(p.backup() + QLatin1Char('/') + file);
        writeFile(p.backup() + QLatin1Char('/') + file, bytes);
        const Tree before = treeOf(p.user());
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {}, &output), 1);
        QCOMPARE(treeOf(p.user()), before);
        // Which file and why.
        const QString named = QStringLiteral("%1/%2: ").arg(p.backup(), file);
        QVERIFY2(output.contains(named.toUtf8()) && output.contains(reason.toUtf8()), output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000); // started detached: its record comes a little later
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    void restoredFilesAndTheWorkFolderAreOwnerOnly()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QVERIFY(QFile::setPermissions(p.user() + QStringLiteral("/maps"), QFile::Permissions(0x7755)));
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=staged")}), -1);
        QCOMPARE(notPrivate(p.path(QStringLiteral("data/restore/admin"))), QStringList());
        QCOMPARE(modeOf(p.path(QStringLiteral("data/restore/admin"))), 0700);
        QCOMPARE(p.runQuillon({}), 2);
        // Killed in the swap: the journal, the staged files and the user's files moved aside
        // (owner-only, as the program writes them).
        const QStringList files = treeOf(p.user()).keys();
        for (const QString &file : files)
            QVERIFY(QFile::setPermissions(p.user() + QLatin1Char('/') + file,
                                          QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=swap")}), -1);
        QVERIFY(QFileInfo::exists(p.path(QStringLiteral("data/restore/admin/journal"))));
        QCOMPARE(notPrivate(p.path(QStringLiteral("data/restore/admin"))), QStringList());
        QCOMPARE(modeOf(p.user() + QStringLiteral("/restore.mark")), 0600);
        QCOMPARE(p.runQuillon({}), 2);

        QCOMPARE(p.runQuillon(p.arguments()), 0);
        QFile::remove(p.user() + QStringLiteral("/preview.xml")); // the user's own, not restored
        QCOMPARE(notPrivate(p.user()), QStringList());
        // The outcome left for the next ZUL (the stand-in does not read it).
        QCOMPARE(modeOf(p.path(QStringLiteral("data/restore.outcome"))), 0600);
    }

    // kill -9 at any moment: the next start leaves the old data or the new, never a mix.
    // Half the runs are killed from outside after a random time, half before a random
    // move of the swap (which is over too quickly for a timer to hit it often).
    void killedAtRandomMomentsLeavesOldOrNew()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        constexpr int kPictures = 60;
        for (int i = 0; i < kPictures; ++i)
            writeFile(p.backup() + QStringLiteral("/maps/p%1.png").arg(i), QByteArray(2000, char(i)));
        writeFile(p.user() + QStringLiteral("/logs.db-journal"), "journal of the old file");
        const Tree before = treeOf(p.user());
        const auto reset = [&] {
            QDir(p.user()).removeRecursively();
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                writeFile(p.user() + QLatin1Char('/') + it.key(), it.value());
        };
        const QString poll = QStringLiteral("QUILLON_TEST_POLL_MS=0");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(p.runQuillon(p.arguments(), {poll}), 0);
        const Tree after = treeOf(p.user());
        QVERIFY(after != before);
        // Its exit waits half a second after the restore.
        const qint64 span = qMax<qint64>(50, clock.elapsed() - 450);
        // Five old files go aside, the backup's files and pictures come in.
        const int moves = 5 + 5 + kPictures;

        QRandomGenerator random(QRandomGenerator::global()->generate());
        int old = 0;
        int mixed = 0;
        for (int run = 0; run < 20; ++run) {
            reset();
            const bool atMove = run % 2 == 1;
            const int at = atMove ? int(random.bounded(moves)) + 1 : int(random.bounded(span));
            QStringList hooks{poll};
            if (atMove)
                hooks << QStringLiteral("QUILLON_TEST_KILL_AT=move:%1").arg(at);
            QProcess quillon;
            quillon.setProcessEnvironment(p.environment(hooks));
            quillon.start(p.path(QStringLiteral("quillon")), p.arguments());
            QVERIFY(quillon.waitForStarted());
            if (!atMove && !quillon.waitForFinished(at)) {
                const qint64 pid = quillon.processId();
                if (quillon.state() != QProcess::NotRunning && pid > 0)
                    ::kill(pid_t(pid), SIGKILL);
            }
            QVERIFY(quillon.state() == QProcess::NotRunning || quillon.waitForFinished(30000));
            const Tree cut = treeOf(p.user());
            mixed += cut != before && cut != after;
            QCOMPARE(p.runQuillon({}), 2);
            const Tree now = treeOf(p.user());
            QVERIFY2(
                now == before || now == after,
                qPrintable(
                    QStringLiteral("run %1 killed at %2 %3").arg(run).arg(at).arg(atMove ? "move" : "ms")));
            old += now == before;
            QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
        }
        QVERIFY(mixed > 0);
        qInfo("20 kills (timer within %lld ms, or before one of %d moves): %d left the old data, %d the new, "
              "%d were in the middle of the swap",
              span, moves, old, 20 - old, mixed);
    }

    // Names in another case (a copy through a FAT stick) replace the user's files of that
    // name, whatever their case, and land under the names the program reads; a backup
    // holding two spellings of one name is refused. Map pictures and map.xml travel
    // together: a backup with neither keeps both, one with either replaces both.
    void oneSpellingAndWholeMaps_data()
    {
        QTest::addColumn<Tree>("user");
        QTest::addColumn<Tree>("backup");
        QTest::addColumn<Tree>("restored");
        QTest::addColumn<QString>("clashes"); // refused, nothing changed
        const QByteArray map = "<Maps><Map image=\"/elsewhere/maps/new.png\"/></Maps>";
        const Tree user{{"logs.db", "old log"},
                        {"config.ini", "[a]\nold=1\n"},
                        {"map.xml", "<Maps old=\"1\"/>"},
                        {"maps/old.png", "old picture"}};
        Tree journal = user;
        journal.insert(QStringLiteral("logs.db-journal"), "journal of the old log");
        Tree keptMaps = user;
        keptMaps.insert(QStringLiteral("logs.db"), "");
        QTest::newRow("names in capitals")
            << journal
            << Tree{{"LOGS.DB", ""}, {"MAP.XML", map}, {"MAPS/NEW.PNG", "new"}, {"MAPS/OTHER.JPG", "other"}}
            << Tree{{"logs.db", ""},
                    {"config.ini", "[a]\nold=1\n"},
                    {"map.xml", map},
                    {"maps/new.png", "new"},
                    {"maps/OTHER.JPG", "other"}}
            << QString();
        QTest::newRow("the user's own second spelling goes too")
            << Tree{{"config.ini", "[a]\nold=1\n"}, {"CONFIG.INI", "[a]\nstray=1\n"}}
            << Tree{{"Config.ini", "[a]\nnew=1\n"}} << Tree{{"config.ini", "[a]\nnew=1\n"}} << QString();
        QTest::newRow("no maps: the user's stay") << user << Tree{{"logs.db", ""}} << keptMaps << QString();
        QTest::newRow("map file alone replaces the pictures")
            << user << Tree{{"map.xml", "<Maps/>"}}
            << Tree{{"logs.db", "old log"}, {"config.ini", "[a]\nold=1\n"}, {"map.xml", "<Maps/>"}}
            << QString();
        QTest::newRow("pictures alone take the map file")
            << user << Tree{{"maps/b.png", "b"}}
            << Tree{{"logs.db", "old log"}, {"config.ini", "[a]\nold=1\n"}, {"maps/b.png", "b"}} << QString();
        QTest::newRow("two spellings of a file")
            << user << Tree{{"logs.db", ""}, {"LOGS.DB", ""}} << Tree{} << "LOGS.DB, logs.db";
        QTest::newRow("two spellings of a picture")
            << user << Tree{{"maps/a.png", "a"}, {"maps/A.PNG", "A"}} << Tree{} << "maps/A.PNG, maps/a.png";
        QTest::newRow("two maps folders")
            << user << Tree{{"maps/a.png", "a"}, {"MAPS/b.png", "b"}} << Tree{} << "MAPS, maps";
        // Names that would turn the text around are shown as their escapes.
        QTest::newRow("two spellings of a picture turning the text around")
            << user << Tree{{"maps/x\u202Eab.png", "a"}, {"maps/X\u202EAB.PNG", "A"}} << Tree{}
            << "maps/X\\u202eAB.PNG, maps/x\\u202eab.png";
    }

    void oneSpellingAndWholeMaps()
    {
        QFETCH(Tree, user);
        QFETCH(Tree, backup);
        QFETCH(Tree, restored);
        QFETCH(QString, clashes);
        RestoreProgram p;
        QVERIFY(p.prepare());
        for (auto it = user.cbegin(); it != user.cend(); ++it)
            writeFile(p.user() + QLatin1Char('/') + it.key(), it.value());
        for (auto it = backup.cbegin(); it != backup.cend(); ++it)
            writeFile(p.backup() + QLatin1Char('/') + it.key(), it.value());
        const QString fast = QStringLiteral("QUILLON_TEST_POLL_MS=0");
        if (clashes.isEmpty()) {
            // Killed in the swap: rolled back to the old files in their own spellings.
            QCOMPARE(p.runQuillon(p.arguments(), {fast, QStringLiteral("QUILLON_TEST_KILL_AT=swap")}), -1);
            QCOMPARE(p.runQuillon({}), 2);
            QCOMPARE(treeOf(p.user()), user);
            QCOMPARE(p.runQuillon(p.arguments(), {fast}), 0);
            QCOMPARE(treeOf(p.user()), restored);
            return;
        }
        refusedChangingNothing(
            p, p.backup() + QStringLiteral(" holds files whose names differ only in case: ") + clashes);
    }

    // Quillon's lines on standard error show a name as its window does: what would steer the
    // terminal, turn the line around or begin a line of its own is written as its escape.
    void standardErrorShowsNamesVisibly()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        QVERIFY(QDir().mkpath(p.user()));
        const QString backup = p.path(QStringLiteral("bk\u001b[2J\u202Egpj.exe\nrestored"));
        QVERIFY(QDir().mkpath(backup));
        QStringList arguments = p.arguments();
        arguments[0] = backup;
        QByteArray output;
        QCOMPARE(p.runQuillon(arguments, {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 2);
        const QString shown = QString::fromUtf8(output);
        QVERIFY2(
            shown.contains(p.path(QStringLiteral("bk\\u001b[2J\\u202egpj.exe\\nrestored holds no backup"))),
            qPrintable(shown));
        QVERIFY2(!output.contains('\x1b') && !shown.contains(QChar(0x202E)), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("\nrestored")), qPrintable(shown));
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000); // started detached
    }

    // A backup holds at least one of the files the program writes into a user folder, or
    // map pictures; a folder without any is refused before the user's maps are emptied, by
    // Quillon and by the restore itself (the folder may change while ZUL ends).
    void whatCountsAsABackup_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("restored"); // empty: no backup
        QTest::newRow("empty folder") << QStringList{} << QStringList{};
        QTest::newRow("foreign files") << QStringList{"settings.ini", "README.xml"} << QStringList{};
        QTest::newRow("foreign maps folder") << QStringList{"notes.txt", "maps/readme.txt"} << QStringList{};
        QTest::newRow("program files below the top")
            << QStringList{"sub/logs.db", "maps/config.ini"} << QStringList{};
        QTest::newRow("decoder schemes, name in another case")
            << QStringList{"decoderxml.XML"} << QStringList{"DecoderXml.xml", "config.ini", "maps/old.png"};
        QTest::newRow("a program file among others")
            << QStringList{"README.xml", "map.xml"} << QStringList{"README.xml", "config.ini", "map.xml"};
        QTest::newRow("map pictures alone")
            << QStringList{"maps/new.png"} << QStringList{"config.ini", "maps/new.png"};
    }

    void whatCountsAsABackup()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, restored);
        RestoreProgram p;
        QVERIFY(p.prepare());
        writeFile(p.user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=90\n");
        writeFile(p.user() + QStringLiteral("/maps/old.png"), "old picture");
        for (const QString &file : files)
            writeFile(p.backup() + QLatin1Char('/') + file,
                      file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? "<data/>" : "[a]\nb=1\n");
        if (restored.isEmpty()) {
            refusedChangingNothing(p, p.backup() + QStringLiteral(" holds no backup"));
            return;
        }
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), 0);
        QCOMPARE(treeOf(p.user()).keys(), restored);
    }

    void hostileArgumentsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments"); // BACKUP, USER, PROGRAM stand for the folders
        const QString name = RestoreProgram::programName();
        QTest::newRow("too few") << QStringList{"BACKUP", "USER"};
        QTest::newRow("none") << QStringList{};
        QTest::newRow("outside data/users") << QStringList{"BACKUP", "PROGRAM/data", name};
        QTest::newRow("data/users itself") << QStringList{"BACKUP", "PROGRAM/data/users", name};
        QTest::newRow("dot-dot out of the user folder") << QStringList{"BACKUP", "USER/../../..", name};
        QTest::newRow("dot-dot back into a user") << QStringList{"BACKUP", "USER/../admin/..", name};
        QTest::newRow("below a user folder") << QStringList{"BACKUP", "USER/maps", name};
        QTest::newRow("a path as program name") << QStringList{"BACKUP", "USER", "/bin/sh"};
        QTest::newRow("another program name") << QStringList{"BACKUP", "USER", name.toUpper()};
        QTest::newRow("source is the user folder") << QStringList{"USER", "USER", name};
        QTest::newRow("source inside the user folder") << QStringList{"USER/maps", "USER", name};
        QTest::newRow("source holds the user folder") << QStringList{"PROGRAM", "USER", name};
        QTest::newRow("source missing") << QStringList{"BACKUP/none", "USER", name};
    }

    void hostileArgumentsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        for (QString &a : arguments)
            a.replace(QStringLiteral("BACKUP"), p.backup())
                .replace(QStringLiteral("USER"), p.user())
                .replace(QStringLiteral("PROGRAM"), p.dir.path());
        const Tree before = treeOf(p.dir.path());
        QCOMPARE(p.runQuillon(arguments, {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), 2);
        // ZUL started again as the program of the folder, whatever name the arguments gave;
        // the refusal handed on to it.
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000);
        QCOMPARE(withoutTheEnd(p), before);
        QVERIFY(handedOn(p).startsWith(QStringLiteral("Nothing was restored: ")));
    }

    void failuresKeepTheOldData_data()
    {
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<bool>("blockStaging");
        QTest::newRow("a copy fails") << QStringList{"QUILLON_TEST_FAIL_COPY=new.png"} << false;
        QTest::newRow("staging cannot be written") << QStringList{} << true;
        QTest::newRow("moving aside fails") << QStringList{"QUILLON_TEST_FAIL_MOVE=2"} << false;
        QTest::newRow("moving in fails") << QStringList{"QUILLON_TEST_FAIL_MOVE=6"} << false;
    }

    void failuresKeepTheOldData()
    {
        QFETCH(QStringList, hooks);
        QFETCH(bool, blockStaging);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        if (blockStaging)
            writeFile(p.path(QStringLiteral("data/restore")), "a file where the staging folder goes");
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), hooks), 1);
        QCOMPARE(treeOf(p.user()), before);
        // ZUL was stopped for the restore, so it is started again.
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000); // started detached: its record comes a little later
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A backup name the program could never use (line breaks, control characters, not
    // UTF-8) is refused before anything changes, naming it; such a name once wrote lines
    // of its own into the journal, which the rollback then took for files to remove.
    void unusableNamesAreRefused_data()
    {
        QTest::addColumn<QString>("folder"); // in the backup
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line breaks steering the rollback")
            << "maps" << QByteArray("evil\n0 logs.db\n0 config.ini\nz.png")
            << "maps/evil\\n0 logs.db\\n0 config.ini\\nz.png";
        QTest::newRow("control character") << "" << QByteArray("a\tb\x7f.xml") << "a\\u0009b\\u007f.xml";
        QTest::newRow("line separator") << "" << QByteArray("a\u2028b.ini") << "a\\u2028b.ini";
        QTest::newRow("carriage return") << "" << QByteArray("a\rb.xml") << "a\\u000db.xml";
        QTest::newRow("carriage return in maps") << "maps" << QByteArray("a\rb.png") << "maps/a\\u000db.png";
        QTest::newRow("C1 controls") << "" << QByteArray("a\u0080b\u0085c\u009f.ini")
                                     << "a\\u0080b\\u0085c\\u009f.ini";
        QTest::newRow("C1 next line") << "maps" << QByteArray("a\u0085.png") << "maps/a\\u0085.png";
        QTest::newRow("paragraph separator") << "" << QByteArray("a\u2029b.ini") << "a\\u2029b.ini";
        QTest::newRow("not UTF-8") << "maps" << QByteArray("caf\xe9.png") << "maps/caf\\xe9.png";
    }

    void unusableNamesAreRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        writeRawName(p.backup() + QLatin1Char('/') + folder, name, "[a]\nb=1\n");
        refusedChangingNothing(p, p.backup()
                                      + QStringLiteral(" holds names the program cannot use (line breaks, "
                                                       "control characters, not UTF-8): ")
                                      + shown);
    }

    // The journal names every file unambiguously: the user's own maps files of any name go
    // aside and come back, and the rollback removes only the files the restore brought in,
    // after a kill and when a move fails.
    void rollBackTakesEveryNameAsItIs_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("killed in the swap") << "QUILLON_TEST_KILL_AT=swap" << -1;
        QTest::newRow("a move fails") << "QUILLON_TEST_FAIL_MOVE=6" << 1;
    }

    void rollBackTakesEveryNameAsItIs()
    {
        QFETCH(QString, hook);
        QFETCH(int, exitCode);
        RestoreProgram p;
        QVERIFY(p.prepare());
        writeFile(p.user() + QStringLiteral("/logs.db"), "the user's log");
        writeFile(p.user() + QStringLiteral("/config.ini"), "[a]\nold=1\n");
        const QString maps = p.user() + QStringLiteral("/maps/");
        for (const char *name :
             {"x\n0 logs.db\n0 config.ini\n0 z.png", "100%.png", "1 b.png", "a%0A0 c.png", "old.png"})
            writeFile(maps + QString::fromUtf8(name), name);
        writeFile(p.backup() + QStringLiteral("/maps/new.png"), "new picture");
        const Tree before = treeOf(p.user());
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"), hook}, &output),
                 exitCode);
        if (exitCode > 0)
            QVERIFY2(output.contains("restore failed: "), output.constData());
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A maps folder on a file system of its own, or the work folder on another than the
    // user's: files are copied and removed in place of renamed, keep their modes, and a
    // kill in the middle still rolls back.
    void restoresAcrossFileSystems_data()
    {
        QTest::addColumn<QString>("mounted");
        QTest::addColumn<QString>("hook");
        QTest::newRow("maps: restored") << "USER/maps"
                                        << "";
        QTest::newRow("maps: killed in the swap") << "USER/maps"
                                                  << "QUILLON_TEST_KILL_AT=swap";
        QTest::newRow("work folder: killed moving aside") << "PROGRAM/data/restore"
                                                          << "QUILLON_TEST_KILL_AT=move:4";
        QTest::newRow("work folder: killed in the swap") << "PROGRAM/data/restore"
                                                         << "QUILLON_TEST_KILL_AT=swap";
    }

    void restoresAcrossFileSystems()
    {
        QFETCH(QString, mounted);
        QFETCH(QString, hook);
        RestoreProgram p;
        QVERIFY(p.prepare());
        mounted.replace(QStringLiteral("USER"), p.user()).replace(QStringLiteral("PROGRAM"), p.dir.path());
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(mounted, QStringLiteral("8m")));
        p.fillUserAndBackup();
        QVERIFY(QFile::setPermissions(p.user() + QStringLiteral("/maps/old.png"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                          | QFile::ReadOther));
        const Tree before = treeOf(p.user());
        const QMap<QString, int> modes = modesOf(p.user());
        QStringList hooks{QStringLiteral("QUILLON_TEST_POLL_MS=0")};
        if (hook.isEmpty()) {
            QCOMPARE(p.runQuillon(p.arguments(), hooks), 0);
            QCOMPARE(treeOf(p.user()), p.restoredTree());
            QCOMPARE(notPrivate(p.user() + QStringLiteral("/maps")), QStringList());
            return;
        }
        QCOMPARE(p.runQuillon(p.arguments(), hooks << hook), -1);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QCOMPARE(modesOf(p.user()), modes);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A copy across file systems cut short (the work folder's file system full as the
    // user's picture goes aside) leaves no part of it where the rollback takes files back
    // from: the picture stays whole in its place.
    void copyCutShortLeavesTheFileInPlace()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(p.path(QStringLiteral("data/restore")), QStringLiteral("1m")));
        writeFile(p.user() + QStringLiteral("/maps/old.png"), QByteArray(1500000, 'o'));
        writeFile(p.backup() + QStringLiteral("/maps/new.png"), "new picture");
        const Tree before = treeOf(p.user());
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 1);
        QVERIFY2(output.contains("old.png: cannot be moved aside"), output.constData());
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A rollback on a full maps mount makes room first: the pictures that came in go
    // before the one moved aside is copied back, so it completes at once (it once copied
    // first, failed, and left the user's picture an empty file until the next start). One
    // that cannot complete all the same (the mount filled by another meanwhile) leaves
    // nothing in the picture's place, no empty or partial file, and keeps the picture
    // whole with the journal; the next start completes it.
    void rollbackOnAFullMount_data()
    {
        QTest::addColumn<bool>("filledMeanwhile");
        QTest::newRow("a move fails: room first") << false;
        QTest::newRow("killed, the mount filled meanwhile") << true;
    }

    void rollbackOnAFullMount()
    {
        QFETCH(bool, filledMeanwhile);
        RestoreProgram p;
        QVERIFY(p.prepare());
        const QString maps = p.user() + QStringLiteral("/maps");
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(maps, QStringLiteral("1m")));
        writeFile(maps + QStringLiteral("/old.png"), QByteArray(600000, 'o'));
        writeFile(p.backup() + QStringLiteral("/maps/new.png"),
                  QByteArray(filledMeanwhile ? 300000 : 600000, 'n'));
        writeFile(p.backup() + QStringLiteral("/maps/new2.png"), "small");
        const Tree before = treeOf(p.user());
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        if (!filledMeanwhile) {
            QByteArray output;
            // Moves: old.png aside, new.png in, new2.png in (fails).
            QCOMPARE(p.runQuillon(p.arguments(),
                                  {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                   QStringLiteral("QUILLON_TEST_FAIL_MOVE=3")},
                                  &output),
                     1);
            QVERIFY2(output.contains("new2.png: cannot be replaced"), output.constData());
            QVERIFY2(!output.contains("not every file is back yet"), output.constData());
            QCOMPARE(treeOf(p.user()), before);
            QVERIFY(!QFileInfo::exists(work));
            return;
        }
        // Killed once old.png went aside and new.png came in.
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=swap")}), -1);
        const QString filler = maps + QStringLiteral("/sub/filler");
        QVERIFY(QDir().mkpath(QFileInfo(filler).path()));
        QVERIFY(Mount::fill(filler));
        QCOMPARE(p.runQuillon({}), 2);
        struct stat st
        {
        };
        const QByteArray old = QFile::encodeName(maps + QStringLiteral("/old.png"));
        QVERIFY2(
            ::lstat(old.constData(), &st) != 0,
            qPrintable(QStringLiteral("%1 bytes, mode %2").arg(st.st_size).arg(st.st_mode & 07777, 0, 8)));
        QVERIFY(!QFileInfo::exists(maps + QStringLiteral("/new.png")));
        QVERIFY(QFileInfo::exists(work + QStringLiteral("/journal")));
        QCOMPARE(treeOf(work + QStringLiteral("/old")), (Tree{{"maps/old.png", QByteArray(600000, 'o')}}));
        QVERIFY(QDir(QFileInfo(filler).path()).removeRecursively());
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(work));
    }

    // Nothing is written through a link: not through one in the place of maps (the backup
    // is refused, the link's folder keeps its files and mode), nor of the work folders,
    // nor of a file the restore places (the link goes aside and comes back).
    void nothingIsWrittenThroughALink_data()
    {
        QTest::addColumn<QString>("link"); // to a folder of another's, or to a file for a file
        QTest::addColumn<QString>("hook");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("maps") << "USER/maps"
                              << "" << 1;
        QTest::newRow("work folder") << "PROGRAM/data/restore/admin"
                                     << "QUILLON_TEST_KILL_AT=staged" << -1;
        QTest::newRow("restore folder") << "PROGRAM/data/restore"
                                        << "QUILLON_TEST_KILL_AT=staged" << -1;
        QTest::newRow("a restored file") << "USER/config.ini"
                                         << "QUILLON_TEST_KILL_AT=swap" << -1;
        QTest::newRow("a restored picture") << "USER/maps/new.png"
                                            << "QUILLON_TEST_KILL_AT=swap" << -1;
    }

    void nothingIsWrittenThroughALink()
    {
        QFETCH(QString, link);
        QFETCH(QString, hook);
        QFETCH(int, exitCode);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        link.replace(QStringLiteral("USER"), p.user()).replace(QStringLiteral("PROGRAM"), p.dir.path());
        QTemporaryDir elsewhere;
        const bool toFile = link.contains(QLatin1Char('.'));
        writeFile(elsewhere.filePath(QStringLiteral("keep.png")), "another's file");
        QVERIFY(QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup));
        QDir(link).removeRecursively();
        QFile::remove(link);
        QDir().mkpath(QFileInfo(link).path());
        QVERIFY(
            QFile::link(toFile ? elsewhere.filePath(QStringLiteral("keep.png")) : elsewhere.path(), link));
        const Tree before = treeOf(p.user());
        const Tree kept = treeOf(elsewhere.path());
        const QMap<QString, int> modes = modesOf(elsewhere.path());
        const int mode = modeOf(elsewhere.path());

        QByteArray output;
        QStringList hooks{QStringLiteral("QUILLON_TEST_POLL_MS=0")};
        if (!hook.isEmpty())
            hooks << hook;
        QCOMPARE(p.runQuillon(p.arguments(), hooks, &output), exitCode);
        // Refused, or removed in the place of the program's own folder: named either way.
        if (!toFile)
            QVERIFY2(output.contains((link + QStringLiteral(": a link in the place of the folder")).toUtf8()),
                     output.constData());
        QCOMPARE(treeOf(elsewhere.path()), kept);
        QCOMPARE(modesOf(elsewhere.path()), modes);
        QCOMPARE(modeOf(elsewhere.path()), mode);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(link.startsWith(p.dir.path() + QStringLiteral("/data/restore"))
                || QFileInfo(link).isSymLink());
        QCOMPARE(treeOf(elsewhere.path()), kept);
        QCOMPARE(modeOf(elsewhere.path()), mode);
    }

    // The work folder is made owner-only and held open: a link put at its name between its
    // making and its opening is refused (it once set the link's folder 0700, staged into
    // it and emptied it), and one put there while the restore runs changes nothing of
    // what is written or removed. The user's maps folder, made by the swap, is made so
    // too. The link's folder keeps its files and mode.
    void workFolderTakenByALinkMeanwhile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("made"); // swapped after the making and opening
        QTest::newRow("between making and opening") << "data/restore/admin" << false;
        QTest::newRow("while staging") << "data/restore/admin" << true;
        QTest::newRow("the user's maps between making and opening") << "data/users/admin/maps" << false;
    }

    void workFolderTakenByALinkMeanwhile()
    {
        QFETCH(QString, folder);
        QFETCH(bool, made);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QVERIFY(QDir(p.user() + QStringLiteral("/maps")).removeRecursively());
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("keep.png")), "another's file");
        QVERIFY(QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup));
        const Tree kept = treeOf(elsewhere.path());
        const QMap<QString, int> modes = modesOf(elsewhere.path());
        const int mode = modeOf(elsewhere.path());
        const Tree before = treeOf(p.user());
        const QString work = p.path(folder);
        bool swapped = false;
        const auto swapIn = [&] {
            if (swapped)
                return;
            swapped = true;
            QVERIFY(QFile::rename(work, work + QStringLiteral("-made")));
            QVERIFY(QFile::link(elsewhere.path(), work));
        };
        const auto reset = qScopeGuard([] {
            CWorkFolder::setBetweenMakeAndOpen({});
            CRegularFile::setBetweenLookAndOpen({});
        });
        if (made)
            CRegularFile::setBetweenLookAndOpen([&](const QString &path) {
                if (path.startsWith(p.backup()))
                    swapIn();
            });
        else
            CWorkFolder::setBetweenMakeAndOpen([&](const QString &folder) {
                // The folder as the restore reaches it, below the data folder it holds.
                if (QFileInfo(folder).canonicalFilePath() == QFileInfo(work).canonicalFilePath())
                    swapIn();
            });
        CRestoreJob job(p.dir.path(), p.backup(), p.user());
        QString error;
        QCOMPARE(job.run(&error), made);
        QVERIFY(swapped);
        if (made) {
            QCOMPARE(treeOf(p.user()), p.restoredTree());
        } else {
            QCOMPARE(error, work + QStringLiteral(": cannot be created"));
            QCOMPARE(treeOf(p.user()), before);
        }
        QCOMPARE(treeOf(elsewhere.path()), kept);
        QCOMPARE(modesOf(elsewhere.path()), modes);
        QCOMPARE(modeOf(elsewhere.path()), mode);
    }

    // A move across file systems looks at the file, copies it under a temporary name, then
    // renames the copy. A link put in the picture's place between the look and the copy is
    // not followed (the copy opens without following it), so what it names is never read
    // into the work folder, and the link stays as it was; one put at the copy's name
    // before its rename is never renamed into place, and the user's files come back.
    // Either way the move fails and the file the link names is untouched.
    void moveAcrossFileSystemsTakesNoLinkSwappedIn_data()
    {
        QTest::addColumn<bool>("atTheCopy"); // the link put at the copy's name, not the picture's
        QTest::newRow("at the picture, before the copy") << false;
        QTest::newRow("at the copy, before its rename") << true;
    }
    void moveAcrossFileSystemsTakesNoLinkSwappedIn()
    {
        QFETCH(bool, atTheCopy);
        RestoreProgram p;
        QVERIFY(p.prepare());
        const QString maps = p.user() + QStringLiteral("/maps");
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(maps, QStringLiteral("8m")));
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.filePath(QStringLiteral("secret"));
        writeFile(secret, "another's file");
        const QString old = maps + QStringLiteral("/old.png");
        bool swapped = false;
        const auto swap = [&](const QString &at) {
            swapped = true;
            QVERIFY(QFile::remove(at));
            QVERIFY(QFile::link(secret, at));
        };
        const auto reset = qScopeGuard([] {
            CRestoreJob::setBetweenLookAndCopy({});
            CRestoreJob::setBetweenCopyAndRename({});
        });
        // The first copy of old.png is the user's going aside (reached through its folder's
        // descriptor), before the staged one comes in.
        if (atTheCopy)
            CRestoreJob::setBetweenCopyAndRename([&](const QString &part) {
                if (!swapped)
                    swap(part);
            });
        else
            CRestoreJob::setBetweenLookAndCopy([&](const QString &path) {
                if (!swapped && QFileInfo(path).fileName() == QFileInfo(old).fileName())
                    swap(old);
            });
        CRestoreJob job(p.dir.path(), p.backup(), p.user());
        QString error;
        QVERIFY(!job.run(&error));
        QVERIFY(swapped);
        QCOMPARE(error.section(QStringLiteral(": "), -1), QStringLiteral("cannot be moved aside"));
        if (atTheCopy) {
            QCOMPARE(treeOf(p.user()), before);
            QVERIFY(!QFileInfo(old).isSymLink());
        } else {
            QCOMPARE(error, old + QStringLiteral(": cannot be moved aside"));
            QCOMPARE(QFileInfo(old).symLinkTarget(), secret);
        }
        QCOMPARE(treeOf(elsewhere.path()), (Tree{{"secret", "another's file"}}));
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A journal the previous version wrote (names as they are, one a line) is rolled back
    // for the files it moved aside; what it names as new stays, as a name with a line
    // break could have written that line.
    void previousVersionsJournalBringsBackWhatWentAside()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        writeFile(p.user() + QStringLiteral("/config.ini"), "[a]\nnew=1\n");
        writeFile(p.user() + QStringLiteral("/logs.db"), "the user's log");
        writeFile(p.user() + QStringLiteral("/maps/new.png"), "new picture");
        writeFile(work + QStringLiteral("/old/config.ini"), "[a]\nold=1\n");
        writeFile(work + QStringLiteral("/old/maps/x"), "x");
        writeFile(work + QStringLiteral("/journal"),
                  "quillon-journal 1\n" + p.user().toUtf8()
                      + "\n1 config.ini\n1 maps/x\n0 logs.db\n0 config.ini\n"
                        "0 maps/new.png\n1 ../escape\n0 /etc/x\n");
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), (Tree{{"config.ini", "[a]\nold=1\n"},
                                         {"logs.db", "the user's log"},
                                         {"maps/new.png", "new picture"},
                                         {"maps/x", "x"}}));
        QVERIFY(!QFileInfo::exists(work));
    }

    // A journal the restore did not write as it stands (a line in another spelling, a line
    // without its flag, a name out of the user's folders), or one reached through a link in
    // the place of the restore folder, is acted on by nobody: the user's files, the
    // journal's folder and what lies beside the user's folder stay as they are.
    void journalNotTheRestoresIsNotActedOn_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("userLine"); // the line naming the user folder is there
        QTest::addColumn<bool>("ended");    // the last line ends with its line break
        QTest::newRow("another spelling") << QByteArray("0 logs%2Edb") << false << true << true;
        QTest::newRow("no flag") << QByteArray("x logs.db") << false << true << true;
        QTest::newRow("a way out") << QByteArray("0 ../beside") << false << true << true;
        QTest::newRow("restore folder a link") << QByteArray("0 logs.db") << true << true << true;
        QTest::newRow("no line naming the user folder") << QByteArray("0 logs.db") << false << false << true;
        QTest::newRow("last line cut short") << QByteArray("0 logs.db") << false << true << false;
    }

    void journalNotTheRestoresIsNotActedOn()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, linked);
        QFETCH(bool, userLine);
        QFETCH(bool, ended);
        RestoreProgram p;
        QVERIFY(p.prepare());
        QTemporaryDir elsewhere;
        const QString root = p.path(QStringLiteral("data/restore"));
        if (linked) {
            QDir().mkpath(QFileInfo(root).path());
            QVERIFY(QFile::link(elsewhere.path(), root));
        }
        const QString work = (linked ? elsewhere.path() : root) + QStringLiteral("/admin");
        writeFile(p.user() + QStringLiteral("/config.ini"), "[a]\nnew=1\n");
        writeFile(p.user() + QStringLiteral("/logs.db"), "the user's log");
        const QString beside = p.user() + QStringLiteral("/../beside");
        writeFile(beside, "another's file");
        writeFile(work + QStringLiteral("/old/config.ini"), "[a]\nold=1\n");
        writeFile(work + QStringLiteral("/journal"),
                  "quillon-journal 2\n" + (userLine ? p.user().toUtf8().toPercentEncoding("/") + '\n' : "")
                      + "1 config.ini\n" + line + (ended ? "\n" : ""));
        const Tree before = treeOf(p.user());
        const Tree kept = treeOf(work);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QCOMPARE(treeOf(work), kept);
        QVERIFY(QFileInfo::exists(beside));
    }

    // A journal whose rollback cannot complete keeps the files moved aside: a new restore
    // is refused and leaves them.
    void journalLeftBehindKeepsItsFiles()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QFile::remove(p.user() + QStringLiteral("/preview.xml"));
        writeFile(p.user() + QStringLiteral("/preview.xml/in the way"), "a folder in the file's place");
        writeFile(work + QStringLiteral("/old/preview.xml"), "<view>old</view>");
        writeFile(work + QStringLiteral("/journal"),
                  "quillon-journal 2\n" + p.user().toUtf8().toPercentEncoding("/") + "\n1 preview.xml\n");
        const Tree before = treeOf(p.user());
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 1);
        QVERIFY2(output.contains("could not be rolled back"), output.constData());
        QCOMPARE(treeOf(p.user()), before);
        QCOMPARE(treeOf(work + QStringLiteral("/old")), (Tree{{"preview.xml", "<view>old</view>"}}));
    }

    // The swap names the folder it could not make: here its own folder for the files
    // moved aside, on a file system with no inode left for it.
    void failingFolderIsNamed()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        writeFile(p.user() + QStringLiteral("/config.ini"), "[a]\nold=1\n");
        writeFile(p.backup() + QStringLiteral("/config.ini"), "[a]\nnew=1\n");
        writeFile(p.backup() + QStringLiteral("/maps/new.png"), "new picture");
        Mount disk;
        // The root, admin, staged, staged/maps and the two staged files.
        MOUNT_OR_SKIP(disk.tmpfs(p.path(QStringLiteral("data/restore")), QStringLiteral("1m"),
                                 QStringLiteral(",nr_inodes=6")));
        const Tree before = treeOf(p.user());
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 1);
        QVERIFY2(output.contains((disk.path + QStringLiteral("/admin/old: cannot be created")).toUtf8()),
                 output.constData());
        QCOMPARE(treeOf(p.user()), before);
    }

    // A user folder, or its maps, that became a link after a restore was cut off: the
    // rollback is refused before anything is touched (it once removed and wrote files in
    // the link's folder), the files moved aside stay with the journal, and a start after
    // the folder is back rolls back.
    void rollbackNeverReachesThroughALinkedUserFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("user folder") << "";
        QTest::newRow("maps") << "/maps";
    }

    void rollbackNeverReachesThroughALinkedUserFolder()
    {
        QFETCH(QString, folder);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        // Killed with all but the last new picture moved in.
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=move:9")}), -1);
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        const Tree aside = treeOf(work);
        QVERIFY(aside.contains(QStringLiteral("journal")));
        // The folder goes outside with the half-swapped files; a link takes its place.
        QTemporaryDir elsewhere;
        const QString linked = p.user() + folder;
        const QString outside = elsewhere.filePath(QStringLiteral("moved"));
        QVERIFY(QFile::rename(linked, outside));
        QVERIFY(QFile::link(outside, linked));
        const Tree kept = treeOf(outside);
        const QMap<QString, int> modes = modesOf(outside);
        QVERIFY(!kept.isEmpty());

        QByteArray output;
        QCOMPARE(p.runQuillon({}, {}, &output), 2);
        // Named as the operator knows it, not by the descriptor it is reached through.
        QVERIFY2(
            output.contains(
                (linked + QStringLiteral(" is a link or cannot be opened; the restore is not rolled back"))
                    .toUtf8()),
            output.constData());
        QCOMPARE(treeOf(outside), kept);
        QCOMPARE(modesOf(outside), modes);
        QCOMPARE(treeOf(work), aside);

        QVERIFY(QFile::remove(linked));
        QVERIFY(QFile::rename(outside, linked));
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(work));
    }

    // The user folder, or its maps, taken by a link to a copy of it while the swap runs:
    // the swap goes on in the folders it opened, and nothing is moved out of or into the
    // link's folder (the swap moved the files by their names, through such a link). The user
    // folder it opened is no longer the one at its name, so it gets its old files back.
    void userFolderTakenByALinkDuringTheSwap_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("user folder") << "";
        QTest::newRow("maps") << "/maps";
    }

    void userFolderTakenByALinkDuringTheSwap()
    {
        QFETCH(QString, folder);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        const Tree restored = p.restoredTree();
        QProcess owner;
        // Two files have gone aside, two more go, then the new ones come in.
        owner.setProcessEnvironment(p.environment(
            {QStringLiteral("QUILLON_TEST_POLL_MS=0"), QStringLiteral("QUILLON_TEST_STOP_AT=move:3")}));
        owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner.start(p.path(QStringLiteral("quillon")), p.arguments());
        QVERIFY(owner.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(owner.processId()), 60000);

        const QString linked = p.user() + folder;
        const QString moved = p.path(QStringLiteral("moved"));
        QVERIFY(QFile::rename(linked, moved));
        QTemporaryDir elsewhere;
        const Tree copy = treeOf(moved);
        for (auto it = copy.cbegin(); it != copy.cend(); ++it)
            writeFile(elsewhere.filePath(it.key()), it.value());
        QVERIFY(QFile::link(elsewhere.path(), linked));
        const QMap<QString, int> modes = modesOf(elsewhere.path());

        QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
        QVERIFY(owner.waitForFinished(60000));
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(treeOf(elsewhere.path()), copy);
        QCOMPARE(modesOf(elsewhere.path()), modes);
        // A user folder that is no longer the one at its name gets its old files back, never
        // counted restored; a maps folder moved away is the user folder's all the same.
        const bool userMoved = folder.isEmpty();
        QCOMPARE(owner.exitCode(), userMoved ? 1 : 0);
        const Tree from = userMoved ? before : restored;
        Tree expected;
        for (auto it = from.cbegin(); it != from.cend(); ++it)
            if (folder.isEmpty() || it.key().startsWith(folder.mid(1) + QLatin1Char('/')))
                expected.insert(it.key().mid(folder.size()), it.value());
        QCOMPARE(treeOf(moved), expected);
    }

    // A file of the user's of an incoming name that is a link to a folder outside goes
    // aside as a link and is removed with the work folder: the folder it names keeps its
    // files and mode.
    void linkToAFolderGoesAsideAndItsFolderStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a data file") << "config.ini";
        QTest::newRow("a picture") << "maps/new.png";
    }

    void linkToAFolderGoesAsideAndItsFolderStays()
    {
        QFETCH(QString, name);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("keep.png")), "another's file");
        writeFile(elsewhere.filePath(QStringLiteral("inner/deeper.png")), "another's deeper file");
        QFile::remove(p.user() + QLatin1Char('/') + name);
        QVERIFY(QFile::link(elsewhere.path(), p.user() + QLatin1Char('/') + name));
        const Tree kept = treeOf(elsewhere.path());
        const QMap<QString, int> modes = modesOf(elsewhere.path());
        const int mode = modeOf(elsewhere.path());

        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), 0);
        Tree restored = p.restoredTree();
        QCOMPARE(treeOf(p.user()), restored);
        QCOMPARE(treeOf(elsewhere.path()), kept);
        QCOMPARE(modesOf(elsewhere.path()), modes);
        QCOMPARE(modeOf(elsewhere.path()), mode);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    void killedRestoreIsRolledBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("after staging") << "staged";
        // Its temporary file, all the mark there is, goes with the rollback.
        QTest::newRow("while the mark is made") << "marking";
        QTest::newRow("in the middle of the swap") << "swap";
    }

    void killedRestoreIsRolledBackAtTheNextStart()
    {
        QFETCH(QString, stage);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_KILL_AT=") + stage}), -1);
        if (stage != QLatin1String("staged"))
            QVERIFY(treeOf(p.user()) != before);
        // The next start, even one that refuses its arguments, rolls back first.
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // Quillon stopped as it waits for ZUL (its lock held, nothing staged), once every move
    // is done with the journal still in place, and once the journal says the swap is over: a
    // second Quillon refuses and changes nothing; continued, the restore ends restored;
    // killed there, the next start leaves (or rolls back to) the old data, or, once the
    // journal says so, keeps the new data and clears the work folder.
    void stopPointsBeforeAndAfterTheSwap_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("swapped"); // the backup's files are in place while stopped
        QTest::addColumn<bool>("marked");  // the user folder bears the restore's mark then
        QTest::addColumn<bool>("kept");    // killed there, the next start leaves the new files
        QTest::newRow("waiting for ZUL, continued") << "wait" << false << false << false << false;
        QTest::newRow("waiting for ZUL, killed") << "wait" << true << false << false << false;
        QTest::newRow("every move done, continued") << "commit" << false << true << true << false;
        QTest::newRow("every move done, killed") << "commit" << true << true << true << false;
        // Once the journal says the swap is over, the restore stands: its old files go.
        QTest::newRow("journal done, continued") << "done" << false << true << false << true;
        QTest::newRow("journal done, killed") << "done" << true << true << false << true;
        QTest::newRow("old files gone, killed") << "cleared" << true << true << false << true;
    }

    void stopPointsBeforeAndAfterTheSwap()
    {
        QFETCH(QString, point);
        QFETCH(bool, killed);
        QFETCH(bool, swapped);
        QFETCH(bool, marked);
        QFETCH(bool, kept);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QProcess owner;
        startStopped(owner, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=") + point);
        const Tree held = treeOf(p.user());
        // In the swap the user folder bears the restore's mark beside the new files.
        Tree files = held;
        QCOMPARE(files.remove(QStringLiteral("restore.mark")), marked ? 1 : 0);
        QCOMPARE(files, swapped ? p.restoredTree() : before);
        QCOMPARE(QFileInfo::exists(work + QStringLiteral("/journal")), swapped);
        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 4);
        QVERIFY2(output.contains("Another restore is running in this program folder; nothing was restored"),
                 output.constData());
        QCOMPARE(treeOf(p.user()), held);
        if (killed) {
            QCOMPARE(::kill(pid_t(owner.processId()), SIGKILL), 0);
            QVERIFY(owner.waitForFinished(30000));
            QCOMPARE(p.runQuillon({}), 2);
            QCOMPARE(treeOf(p.user()), kept ? p.restoredTree() : before);
        } else {
            QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
            QVERIFY(owner.waitForFinished(60000));
            QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
            QCOMPARE(owner.exitCode(), 0);
            QCOMPARE(treeOf(p.user()), p.restoredTree());
        }
        QVERIFY(!QFileInfo::exists(work));
    }

    // The data folder renamed and a copy put at its name while Quillon waits for ZUL or
    // stages: the copy is another's data now (a second Quillon restores it, or ZUL writes
    // into it). Quillon, continued, stops before it changes anything (exit 6, saying so):
    // neither the copy nor the data it locked is touched.
    void dataFolderReplacedMeanwhile_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("meanwhile");
        for (const char *point : {"wait", "staged"}) {
            QTest::addRow("%s, the copy restored by another Quillon", point) << point << "restored";
            QTest::addRow("%s, the copy's data written", point) << point << "written";
        }
        // The folder locked itself, reached by a link put at its name.
        QTest::newRow("staged, a link to the folder locked in its place") << "staged"
                                                                          << "linked";
    }

    void dataFolderReplacedMeanwhile()
    {
        QFETCH(QString, point);
        QFETCH(QString, meanwhile);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QProcess owner;
        startStopped(owner, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=") + point, true);
        const QString data = p.path(QStringLiteral("data"));
        const QString locked = p.path(QStringLiteral("data.locked"));
        QVERIFY(QFile::rename(data, locked));
        QVERIFY(meanwhile == QLatin1String("linked") ? QFile::link(locked, data) : copyAsIs(locked, data));
        if (meanwhile == QLatin1String("restored")) {
            QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), 0);
            QCOMPARE(treeOf(p.user()), treeOf(p.backup()));
        } else if (meanwhile == QLatin1String("written")) {
            writeFile(p.user() + QStringLiteral("/logs.db"), "entries written in the copy");
            writeFile(p.user() + QStringLiteral("/preview.xml"), "<view>written in the copy</view>");
        }
        const Tree copy = treeOf(p.user());

        QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
        QVERIFY(owner.waitForFinished(60000));
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        const QByteArray output = owner.readAllStandardError();
        QVERIFY2(owner.exitCode() == 6, output.constData());
        QVERIFY2(output.contains("The data folder " + data.toUtf8()
                                 + " is no longer the one this restore locked (it was renamed or replaced "
                                   "meanwhile); nothing was restored"),
                 output.constData());
        QCOMPARE(treeOf(p.user()), copy);
        QCOMPARE(treeOf(locked + QStringLiteral("/users/admin")), before);
    }

    // A restore cut off in its swap in one program folder, its work folder then copied into
    // another's data/restore: the other's data never had that restore, so its start keeps
    // the work folder, names it and rolls nothing back; a restore there is refused. (It
    // was rolled back there, replacing 4 of the 15 files with files found nowhere.) The
    // program folder it belongs to rolls it back. The same holds for the work folder of a
    // restore cut off once its journal said the swap was over: kept there, cleared here.
    void workFolderOfOtherDataIsKept_data()
    {
        QTest::addColumn<QString>("killAt");
        QTest::addColumn<bool>("withArguments");
        QTest::addColumn<QString>("told");
        for (const char *killAt : {"move:8", "done"}) {
            const char *told = qstrcmp(killAt, "done") == 0 ? ": a copy of a finished restore's work folder"
                                                            : ": a copy of a restore's work folder";
            QTest::addRow("%s, start without arguments", killAt) << killAt << false << told;
            QTest::addRow("%s, restore started", killAt) << killAt << true << told;
        }
    }

    void workFolderOfOtherDataIsKept()
    {
        QFETCH(QString, killAt);
        QFETCH(bool, withArguments);
        QFETCH(QString, told);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                              QStringLiteral("QUILLON_TEST_KILL_AT=") + killAt}),
                 -1);
        // Cut off in the swap it goes back to the old data; once done it stays restored.
        const Tree settled = killAt == QLatin1String("done") ? treeOf(p.user()) : before;
        QCOMPARE(settled != before, killAt == QLatin1String("done"));
        RestoreProgram other;
        QVERIFY(other.prepare());
        fillFifteen(other);
        const QString work = other.path(QStringLiteral("data/restore/admin"));
        QVERIFY(QDir().mkpath(QFileInfo(work).path()));
        QVERIFY(copyAsIs(p.path(QStringLiteral("data/restore/admin")), work));
        const Tree own = treeOf(other.user());
        const Tree kept = treeOf(work);
        QVERIFY(kept.contains(QStringLiteral("journal")));

        QByteArray output;
        QCOMPARE(other.runQuillon(withArguments ? other.arguments() : QStringList(),
                                  {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output),
                 withArguments ? 1 : 2);
        QVERIFY2(output.contains((work + told).toUtf8()), output.constData());
        QCOMPARE(treeOf(other.user()), own);
        QCOMPARE(treeOf(work), kept);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), settled);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A restore cut off in its swap whose journal is then removed: the next start keeps the
    // files moved aside where they are and names the work folder (they were removed with the
    // work folder), with or without a restore to do.
    void filesMovedAsideOutliveTheirJournal_data()
    {
        QTest::addColumn<bool>("withArguments");
        QTest::addColumn<bool>("markRemoved");
        QTest::newRow("start without arguments") << false << false;
        QTest::newRow("restore started") << true << false;
        // Nothing refuses the restore before the files moved aside do.
        QTest::newRow("restore started, the mark removed too") << true << true;
    }

    void filesMovedAsideOutliveTheirJournal()
    {
        QFETCH(bool, withArguments);
        QFETCH(bool, markRemoved);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                              QStringLiteral("QUILLON_TEST_KILL_AT=move:3")}),
                 -1);
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QVERIFY(QFile::remove(work + QStringLiteral("/journal")));
        if (markRemoved)
            QVERIFY(QFile::remove(p.user() + QStringLiteral("/restore.mark")));
        const Tree aside = treeOf(work + QStringLiteral("/old"));
        QCOMPARE(aside.size(), 2);
        const Tree half = treeOf(p.user());

        QByteArray output;
        QCOMPARE(p.runQuillon(withArguments ? p.arguments() : QStringList(),
                              {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output),
                 withArguments ? 1 : 2);
        QVERIFY2(output.contains((work
                                  + QStringLiteral(": files moved aside by a restore whose journal is gone; "
                                                   "they are kept there"))
                                     .toUtf8()),
                 output.constData());
        if (markRemoved)
            QVERIFY2(
                output.contains((work
                                 + QStringLiteral(" holds files moved aside by a restore whose journal is "
                                                  "gone; they are kept there and nothing is restored"))
                                    .toUtf8()),
                output.constData());
        QCOMPARE(treeOf(work + QStringLiteral("/old")), aside);
        QCOMPARE(treeOf(p.user()), half);
    }

    // A journal that says its swap is done is acted on only where the user folder bears it out:
    // the restore's mark gone and every new file in place. One that says so too early (edited,
    // or of a swap cut short) is kept with every old file, and named.
    void doneJournalTheUserFolderDoesNotBearOut_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("markRemoved");
        QTest::addColumn<QString>("newRemoved"); // a new file taken from the user folder
        QTest::addColumn<QString>("inItsPlace"); // then put there: "link" (to its bytes), "pipe"
        QTest::addColumn<QString>("why");
        QTest::newRow("at the fifth move")
            << "move:5" << false << QString() << QString() << "the restore's mark";
        QTest::newRow("at the fifth move, the mark removed")
            << "move:5" << true << QString() << QString() << "new files are still waiting in";
        const QString notInPlace = QStringLiteral("these new files are not in place: config.ini");
        QTest::newRow("every move done, the mark removed, a new file gone")
            << "commit" << true << "config.ini" << QString() << notInPlace;
        // Something at a new file's name is no new file in place, even a link to its bytes.
        QTest::newRow("every move done, the mark removed, a link in a new file's place")
            << "commit" << true << "config.ini"
            << "link" << notInPlace;
        QTest::newRow("every move done, the mark removed, a pipe in a new file's place")
            << "commit" << true << "config.ini"
            << "pipe" << notInPlace;
    }

    void doneJournalTheUserFolderDoesNotBearOut()
    {
        QFETCH(QString, point);
        QFETCH(bool, markRemoved);
        QFETCH(QString, newRemoved);
        QFETCH(QString, inItsPlace);
        QFETCH(QString, why);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                              QStringLiteral("QUILLON_TEST_KILL_AT=") + point}),
                 -1);
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QFile journal(work + QStringLiteral("/journal"));
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = journal.readAll().split('\n');
        journal.close();
        lines[1] += " done=1";
        writeFile(journal.fileName(), lines.join('\n'));
        if (markRemoved)
            QVERIFY(QFile::remove(p.user() + QStringLiteral("/restore.mark")));
        const QString newFile = p.user() + QLatin1Char('/') + newRemoved;
        if (!newRemoved.isEmpty())
            QVERIFY(QFile::remove(newFile));
        if (inItsPlace == QLatin1String("link"))
            QVERIFY(QFile::link(p.backup() + QLatin1Char('/') + newRemoved, newFile));
        if (inItsPlace == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(newFile).constData(), 0600), 0);
        const Tree user = treeOf(p.user());
        const Tree kept = treeOf(work);

        QByteArray output;
        QCOMPARE(p.runQuillon({}, {}, &output), 2);
        QVERIFY2(
            output.contains((work + QStringLiteral(": its journal says the restore was done, but ")).toUtf8())
                && output.contains(why.toUtf8()),
            output.constData());
        QCOMPARE(treeOf(p.user()), user);
        QCOMPARE(treeOf(work), kept);
        // Every old file is still somewhere: in place or moved aside.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(user.value(it.key()) == it.value()
                         || kept.value(QStringLiteral("old/") + it.key()) == it.value(),
                     qPrintable(it.key()));
    }

    // A swap whose journal cannot be rewritten to say it is done (a full disk) is rolled back at
    // once: the run fails with the old data in place, and nothing is left that a later start
    // would have to guess about.
    void journalThatCannotSayDoneRollsBack()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        Mount disk;
        MOUNT_OR_SKIP(onASmallMount(p, disk));
        const QString data = p.path(QStringLiteral("data"));
        const Tree before = treeOf(p.user());
        QProcess quillon;
        startStopped(quillon, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=commit"), true);
        // The mark goes just before the journal is rewritten: a second name keeps its room taken.
        const QString markKept = data + QStringLiteral("/mark kept");
        QCOMPARE(::link(QFile::encodeName(p.user() + QStringLiteral("/restore.mark")).constData(),
                        QFile::encodeName(markKept).constData()),
                 0);
        const QString filler = data + QStringLiteral("/filler");
        QVERIFY(Mount::fill(filler));
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        const QByteArray output = quillon.readAllStandardError();
        QVERIFY2(quillon.exitStatus() == QProcess::NormalExit && quillon.exitCode() == 1,
                 qPrintable(QStringLiteral("exit %1 (%2): %3")
                                .arg(quillon.exitCode())
                                .arg(int(quillon.exitStatus()))
                                .arg(QString::fromUtf8(output))));
        QVERIFY2(output.contains("the swap could not be recorded as done"), output.constData());
        QCOMPARE(treeOf(p.user()), before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
        QVERIFY(QFile::remove(filler) && QFile::remove(markKept));
        // Nothing left for the next start to settle.
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
    }

    // A start's rollback acts only on the data folder it locked while that is the program's:
    // the folder replaced by a copy between the lock and the rollback is left as it is, and the
    // copy is settled by the next start.
    void rollbackOnlyOnTheDataLocked()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                              QStringLiteral("QUILLON_TEST_KILL_AT=move:3")}),
                 -1);
        const Tree half = treeOf(p.user());
        QVERIFY(half != before);
        QProcess second;
        startStopped(second, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=locked"), true);
        const QString data = p.path(QStringLiteral("data"));
        const QString locked = p.path(QStringLiteral("data.locked"));
        QVERIFY(QFile::rename(data, locked));
        QVERIFY(copyAsIs(locked, data));
        QCOMPARE(::kill(pid_t(second.processId()), SIGCONT), 0);
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 6);
        QCOMPARE(treeOf(locked + QStringLiteral("/users/admin")), half);
        QVERIFY(QFileInfo::exists(locked + QStringLiteral("/restore/admin/journal")));
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
    }

    // A work folder left with nothing but empty folders holds no files moved aside: it is
    // cleared, and the restore goes on.
    void emptyFoldersAreNoFilesMovedAside()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QVERIFY(QDir().mkpath(p.path(QStringLiteral("data/restore/admin/old/maps"))));
        QVERIFY(QDir().mkpath(p.path(QStringLiteral("data/restore/admin/staged/maps"))));
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // Half-restored data is a mark of the user's own, read as itself, whose journal is gone: a
    // mark whose journal is there (its work folder renamed) is no such thing, nor is a link.
    void halfRestoredIsAMarkWithoutItsJournal_data()
    {
        QTest::addColumn<QString>("mark");      // "file", "symbolic link", "hard link"
        QTest::addColumn<bool>("journalThere"); // in a work folder of another name
        QTest::addColumn<int>("half");
        QTest::newRow("a mark without its journal") << "file" << false << 1;
        QTest::newRow("a mark whose journal is there") << "file" << true << 0;
        QTest::newRow("a symbolic link to a mark") << "symbolic link" << false << 0;
        QTest::newRow("a hard link to a mark") << "hard link" << false << 0;
    }

    void halfRestoredIsAMarkWithoutItsJournal()
    {
        QFETCH(QString, mark);
        QFETCH(bool, journalThere);
        QFETCH(int, half);
        RestoreProgram p;
        QVERIFY(p.prepare());
        const QByteArray id = "{0123456789abcdef0123456789abcdef}";
        const QString own = p.user() + QStringLiteral("/restore.mark");
        const QString elsewhere = p.path(QStringLiteral("a mark"));
        writeFile(mark == QLatin1String("file") ? own : elsewhere,
                  "quillon-mark 1\n" + id + "\n"
                      + QFile::encodeName(p.path(QStringLiteral("data/restore/admin"))).toPercentEncoding("/")
                      + "\n");
        if (mark == QLatin1String("symbolic link"))
            QVERIFY(QFile::link(elsewhere, own));
        if (mark == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(own).constData()), 0);
        if (journalThere)
            writeFile(p.path(QStringLiteral("data/restore/renamed/journal")),
                      "quillon-journal 3\n" + QFile::encodeName(p.user()).toPercentEncoding("/") + " id=" + id
                          + "\n1 config.ini\n");
        if (mark != QLatin1String("file"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("restore\\.mark.*(symbolic|hard) link")));
        QCOMPARE(CRestoreJob::halfRestored(p.dir.path()).size(), half);
    }

    // A restore cut off in its swap whose work folder is then renamed or removed: a work
    // folder renamed in data/restore is found by the mark its restore left in the user
    // folder and rolled back; elsewhere or gone, the mark still says the user folder is half
    // a set, so a restore is refused over it, naming the mark and where the old files were;
    // the work folder put back is rolled back.
    void halfRestoredUserFolderIsKnownByItsMark_data()
    {
        QTest::addColumn<QString>("folder"); // what is moved away after the cut
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("found"); // still in data/restore, under another name
        QTest::newRow("work folder renamed") << "data/restore/admin" << false << true;
        QTest::newRow("restore folder renamed") << "data/restore" << false << false;
        QTest::newRow("restore folder removed") << "data/restore" << true << false;
    }

    void halfRestoredUserFolderIsKnownByItsMark()
    {
        QFETCH(QString, folder);
        QFETCH(bool, removed);
        QFETCH(bool, found);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0"),
                                              QStringLiteral("QUILLON_TEST_KILL_AT=move:10")}),
                 -1);
        const QString named = p.path(folder);
        const QString away = named + QStringLiteral(".away");
        QVERIFY(QFile::rename(named, away));
        if (removed)
            QVERIFY(QDir(away).removeRecursively());
        const Tree half = treeOf(p.user());
        QVERIFY(half.contains(QStringLiteral("restore.mark")));
        if (found) {
            QCOMPARE(p.runQuillon({}), 2);
            QCOMPARE(treeOf(p.user()), before);
            QVERIFY(!QFileInfo::exists(away));
            return;
        }

        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 1);
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QVERIFY2(output.contains((p.user()
                                  + QStringLiteral(" is in the middle of a restore that was cut off (its "
                                                   "mark %1/restore.mark is there; its old files were "
                                                   "kept in %2); nothing is restored over it"))
                                     .arg(p.user(), work)
                                     .toUtf8()),
                 output.constData());
        QCOMPARE(treeOf(p.user()), half);
        if (removed)
            return;
        // Put back in its place (an empty folder made there meanwhile is replaced).
        QCOMPARE(std::rename(QFile::encodeName(away).constData(), QFile::encodeName(named).constData()), 0);
        QCOMPARE(p.runQuillon({}), 2);
        QCOMPARE(treeOf(p.user()), before);
    }

    // A second start while a restore is between two moves (its owner stopped there) does
    // not touch it: a second Quillon refuses, with arguments or without, and the restore
    // then finishes with the backup's data. Killed there (kill -9), the owner leaves its
    // journal to the next start, which rolls it back as the lock went with the owner.
    void secondStartDuringARestore_data()
    {
        QTest::addColumn<bool>("withArguments");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QString>("lockName"); // what became of the lock's name meanwhile
        QTest::newRow("second Quillon with arguments") << true << false << "";
        QTest::newRow("second Quillon without arguments") << false << false << "";
        QTest::newRow("owner killed -9") << false << true << "";
        QTest::newRow("lock removed, second Quillon with arguments") << true << false << "removed";
        QTest::newRow("lock removed, second Quillon without arguments") << false << false << "removed";
        QTest::newRow("lock renamed over, second Quillon with arguments") << true << false << "renamed over";
        QTest::newRow("lock removed, owner killed -9") << false << true << "removed";
    }

    void secondStartDuringARestore()
    {
        QFETCH(bool, withArguments);
        QFETCH(bool, killed);
        QFETCH(QString, lockName);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        // Four files go aside, then four come in: held after the first comes in.
        QProcess owner;
        owner.setProcessEnvironment(p.environment(
            {QStringLiteral("QUILLON_TEST_POLL_MS=0"), QStringLiteral("QUILLON_TEST_STOP_AT=move:6")}));
        owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        owner.start(p.path(QStringLiteral("quillon")), p.arguments());
        QVERIFY(owner.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(owner.processId()), 60000);
        const Tree held = treeOf(p.user());
        QVERIFY(held != before);
        // The lock held by a name no more: the running restore is guarded all the same.
        const QString lock = p.path(QStringLiteral("data/restore.lock"));
        if (lockName == QLatin1String("removed"))
            QVERIFY(QFile::remove(lock));
        if (lockName == QLatin1String("renamed over")) {
            writeFile(lock + QStringLiteral(".new"), QByteArray());
            QVERIFY(std::rename(QFile::encodeName(lock + QStringLiteral(".new")).constData(),
                                QFile::encodeName(lock).constData())
                    == 0);
        }

        if (killed) {
            QCOMPARE(::kill(pid_t(owner.processId()), SIGKILL), 0);
            QVERIFY(owner.waitForFinished(30000));
            QCOMPARE(p.runQuillon({}), 2);
            QCOMPARE(treeOf(p.user()), before);
            QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
            return;
        }
        QByteArray output;
        // The data folder's lock holds whatever became of the file's name.
        QCOMPARE(p.runQuillon(withArguments ? p.arguments() : QStringList(),
                              {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output),
                 4);
        QVERIFY2(output.contains("Another restore is running in this program folder; nothing was restored"),
                 output.constData());
        QCOMPARE(treeOf(p.user()), held);
        QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
        QVERIFY(owner.waitForFinished(60000));
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(owner.exitCode(), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
    }

    // A restore that runs is found by the lock on the data folder itself, whatever names
    // below data/ are removed, renamed or copied meanwhile (the lock file removed first):
    // a second Quillon refuses, the first restores, and a copy of its work folder left
    // behind is not rolled back over the restored data. A second Quillon used to restore
    // beside the first, which then rolled back over it; a copy was rolled back.
    void restoreGuardedWhateverNamesChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("work folder renamed") << "rename data/restore/admin";
        QTest::newRow("restore folder renamed") << "rename data/restore";
        QTest::newRow("restore folder moved out of data") << "move data/restore";
        QTest::newRow("work folder moved out, a copy put back") << "copy data/restore/admin";
    }

    void restoreGuardedWhateverNamesChange()
    {
        QFETCH(QString, change);
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QProcess owner;
        startStopped(owner, p, p.arguments(), kFifthPictureAside);
        const Tree held = treeOf(p.user());
        QVERIFY(held != before);
        QVERIFY(QFile::remove(p.path(QStringLiteral("data/restore.lock"))));
        const QString named = p.path(change.section(QLatin1Char(' '), 1));
        const QString away = change.startsWith(QLatin1String("rename"))
                                 ? named + QStringLiteral(".renamed")
                                 : p.path(QFileInfo(named).fileName() + QStringLiteral(".out"));
        QVERIFY(QFile::rename(named, away));
        if (change.startsWith(QLatin1String("copy")))
            QVERIFY(copyAsIs(away, named));

        QByteArray output;
        QCOMPARE(p.runQuillon(p.arguments(), {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output), 4);
        QVERIFY2(output.contains("Another restore is running in this program folder; nothing was restored"),
                 output.constData());
        QCOMPARE(treeOf(p.user()), held);
        QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
        QVERIFY(owner.waitForFinished(60000));
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(owner.exitCode(), 0);
        Tree restored = treeOf(p.backup());
        QCOMPARE(treeOf(p.user()), restored);
        // The next start leaves the restored data as it is.
        output.clear();
        QCOMPARE(p.runQuillon({}, {}, &output), 2);
        QCOMPARE(treeOf(p.user()), restored);
        if (change.startsWith(QLatin1String("copy")))
            QVERIFY2(
                output.contains((named + QStringLiteral(": a copy of a restore's work folder")).toUtf8()),
                output.constData());
    }

    // A whole copy of the program folder taken while a restore runs there: the copy's
    // journal names a writer that still runs, so a start in the copy leaves it alone; once
    // the writer has ended, the copy (its work folder and user folder copied together) is
    // rolled back like any restore cut off.
    void copyOfTheProgramFolderWhileARestoreRuns()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QProcess owner;
        startStopped(owner, p, p.arguments(), kFifthPictureAside);
        QTemporaryDir copyDir;
        const QString copy = copyDir.filePath(QStringLiteral("program"));
        QVERIFY(copyAsIs(p.dir.path(), copy));
        const QString copiedUser = copy + QStringLiteral("/data/users/admin");
        const Tree held = treeOf(copiedUser);
        QVERIFY(held != before);
        const auto startInCopy = [&] {
            QProcess quillon;
            quillon.setProcessEnvironment(p.environment());
            quillon.setProcessChannelMode(QProcess::MergedChannels);
            quillon.start(copy + QStringLiteral("/quillon"), {});
            return quillon.waitForFinished(60000) ? quillon.readAll() : QByteArray("timed out");
        };
        QByteArray said = startInCopy();
        QCOMPARE(treeOf(copiedUser), held);
        QVERIFY2(said.contains("still runs; it is not rolled back"), said.constData());
        // A restore started there refuses: the copied journal's writer runs.
        QProcess restore;
        restore.setProcessEnvironment(p.environment({QStringLiteral("QUILLON_TEST_POLL_MS=0")}));
        restore.setProcessChannelMode(QProcess::MergedChannels);
        restore.start(copy + QStringLiteral("/quillon"),
                      {copy + QStringLiteral("/backup"), copiedUser, p.programName(),
                       QString::number(QCoreApplication::applicationPid())});
        QVERIFY(restore.waitForFinished(60000));
        said = restore.readAll();
        QVERIFY2(restore.exitCode() == 4, said.constData());
        QVERIFY2(said.contains("another restore of this user is running"), said.constData());
        QCOMPARE(treeOf(copiedUser), held);
        QCOMPARE(::kill(pid_t(owner.processId()), SIGKILL), 0);
        QVERIFY(owner.waitForFinished(30000));
        said = startInCopy();
        QCOMPARE(treeOf(copiedUser), before);
        QVERIFY2(!QFileInfo::exists(copy + QStringLiteral("/data/restore/admin")), said.constData());
    }

    // The work folder removed with everything in it while the swap runs: the files moved
    // aside are gone, and Quillon says which (it said the old data was kept); the rest of
    // the old data is back and nothing of the backup stays.
    void workFolderRemovedDuringTheSwapIsTold()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        fillFifteen(p);
        const Tree before = treeOf(p.user());
        QProcess owner;
        startStopped(owner, p, p.arguments(), kFifthPictureAside, true);
        QVERIFY(QDir(p.path(QStringLiteral("data/restore"))).removeRecursively());
        QCOMPARE(::kill(pid_t(owner.processId()), SIGCONT), 0);
        QVERIFY(owner.waitForFinished(60000));
        QCOMPARE(owner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(owner.exitCode(), 5);
        const Tree after = treeOf(p.user());
        QStringList gone;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                gone << it.key();
            else
                QCOMPARE(after.value(it.key()), it.value());
        }
        QCOMPARE(after.size() + gone.size(), before.size());
        QCOMPARE(gone.size(), 7);
        const QString output = QString::fromUtf8(owner.readAllStandardError());
        const QString told = QStringLiteral("old files lost: ");
        QStringList named = output.mid(output.indexOf(told) + told.size())
                                .section(QLatin1Char('\n'), 0, 0)
                                .split(QStringLiteral(", "));
        named.sort();
        QVERIFY2(output.contains(told), qPrintable(output));
        QCOMPARE(named, gone);
    }

    // A data folder that is a symbolic link is refused with the arguments, naming it, as a
    // linked data/users is (the lock's opening said "Not a directory", exit 4); nothing is
    // written through it.
    void linkedDataFolderIsNamed_data()
    {
        QTest::addColumn<bool>("withArguments");
        QTest::newRow("with arguments") << true;
        QTest::newRow("without arguments") << false;
    }

    void linkedDataFolderIsNamed()
    {
        QFETCH(bool, withArguments);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QTemporaryDir elsewhere;
        const QString data = p.path(QStringLiteral("data"));
        const QString outside = elsewhere.filePath(QStringLiteral("data"));
        QVERIFY(QFile::rename(data, outside));
        QVERIFY(QFile::link(outside, data));
        const Tree kept = treeOf(elsewhere.path());
        const QMap<QString, int> modes = modesOf(elsewhere.path());
        QByteArray output;
        QCOMPARE(p.runQuillon(withArguments ? p.arguments() : QStringList(),
                              {QStringLiteral("QUILLON_TEST_POLL_MS=0")}, &output),
                 2);
        QVERIFY2(output.contains(
                     (data + QStringLiteral(" is a symbolic link; nothing is written through it")).toUtf8()),
                 output.constData());
        QCOMPARE(treeOf(elsewhere.path()), kept);
        QCOMPARE(modesOf(elsewhere.path()), modes);
        CRestoreLock lock(p.dir.path());
        QCOMPARE(lock.take(), CRestoreLock::State::Unusable);
        QCOMPARE(lock.fault(), QStringLiteral("a symbolic link"));
        // Nothing is handed on through the link; ZUL is started again all the same.
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000);
        QCOMPARE(treeOf(elsewhere.path()), kept);
    }

    void waitsForZulToEnd_data()
    {
        QTest::addColumn<QString>("runningName");
        QTest::addColumn<bool>("byProcessId");
        QTest::addColumn<bool>("waits");
        const QString name = RestoreProgram::programName();
        QTest::newRow("by name") << name << false << true;
        QTest::newRow("by process id") << name << true << true;
        QTest::newRow("name in another case") << name.toUpper() << false << false;
        QTest::newRow("name that only starts alike") << name + QLatin1Char('x') << false << false;
    }

    void waitsForZulToEnd()
    {
        QFETCH(QString, runningName);
        QFETCH(bool, byProcessId);
        QFETCH(bool, waits);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        // A program of that file name that runs until it is ended.
        QTemporaryDir elsewhere;
        const QString running = elsewhere.path() + QLatin1Char('/') + runningName;
        QVERIFY(installProgram(QStringLiteral("/bin/sleep"), running));
        QProcess zul;
        zul.start(running, {QStringLiteral("600")});
        QVERIFY(zul.waitForStarted());

        QStringList arguments = p.arguments().mid(0, 3);
        if (byProcessId)
            arguments << QString::number(zul.processId());
        QProcess quillon;
        quillon.setProcessEnvironment(p.environment());
        quillon.start(p.path(QStringLiteral("quillon")), arguments);
        QVERIFY(quillon.waitForStarted());
        if (waits) {
            // Still waiting after a few of its checks, the data untouched.
            QVERIFY(!quillon.waitForFinished(2500));
            QCOMPARE(treeOf(p.user()), before);
            zul.kill();
            QVERIFY(zul.waitForFinished(120000));
        }
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitCode(), 0);
        QCOMPARE(treeOf(p.user()), p.restoredTree());
        zul.kill();
        zul.waitForFinished();
    }

    void givesUpWhenZulDoesNotEnd()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QTemporaryDir elsewhere;
        const QString running = elsewhere.path() + QLatin1Char('/') + p.programName();
        QVERIFY(installProgram(QStringLiteral("/bin/sleep"), running));
        QProcess zul;
        zul.start(running, {QStringLiteral("600")});
        QVERIFY(zul.waitForStarted());
        QCOMPARE(p.runQuillon(p.arguments().mid(0, 3) << QString::number(zul.processId()),
                              {QStringLiteral("QUILLON_TEST_WAIT_LIMIT_MS=1500")}),
                 3);
        QCOMPARE(treeOf(p.user()), before);
        // Told to the next ZUL; none started beside the one that runs.
        QVERIFY(!p.zulStarted());
        QCOMPARE(handedOn(p), p.programName() + QStringLiteral(" did not end; nothing was restored"));
        zul.kill();
        zul.waitForFinished();
    }

    // A refused restore is an end like any other: handed on to the next ZUL, which is started
    // again; but where another restore holds the lock, which tells its own end and starts ZUL
    // itself.
    void refusalsAreHandedOnAndZulStartedAgain_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("handed"); // LOCK stands for the lock file; empty: nothing
        QTest::addColumn<bool>("started");
        QTest::newRow("arguments refused")
            << "arguments" << 2 << "Nothing was restored: the backup folder does not exist" << true;
        QTest::newRow("the lock cannot be used")
            << "lock" << 4 << "The restore lock LOCK cannot be used (a folder); nothing was restored" << true;
        QTest::newRow("another restore holds the lock") << "busy" << 4 << QString() << false;
    }

    void refusalsAreHandedOnAndZulStartedAgain()
    {
        QFETCH(QString, cause);
        QFETCH(int, code);
        QFETCH(QString, handed);
        QFETCH(bool, started);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QStringList arguments = p.arguments();
        if (cause == QLatin1String("arguments"))
            arguments[0] = p.backup() + QStringLiteral("/none");
        const QString lock = p.path(QStringLiteral("data/restore.lock"));
        if (cause == QLatin1String("lock")) {
            QVERIFY(QFile::remove(lock));
            QVERIFY(QDir().mkpath(lock));
        }
        QProcess owner;
        if (cause == QLatin1String("busy"))
            startStopped(owner, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=wait"));
        QCOMPARE(p.runQuillon(arguments, {QStringLiteral("QUILLON_TEST_POLL_MS=0")}), code);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000);
        QCOMPARE(handedOn(p), handed.replace(QStringLiteral("LOCK"), lock));
        QCOMPARE(treeOf(p.user()), before);
        if (cause == QLatin1String("busy")) {
            QCOMPARE(::kill(pid_t(owner.processId()), SIGKILL), 0);
            QVERIFY(owner.waitForFinished(30000));
        }
        // No ZUL of this refusal was started late.
        QTest::qWait(500);
        QCOMPARE(p.zulStarted(), started);
    }

    // After a refusal ZUL is started again once the ZUL that asked for the restore has ended,
    // not beside it.
    void refusalStartsZulOnceItHasEnded()
    {
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        QTemporaryDir elsewhere;
        const QString running = elsewhere.path() + QLatin1Char('/') + p.programName();
        QVERIFY(installProgram(QStringLiteral("/bin/sleep"), running));
        QProcess zul;
        zul.start(running, {QStringLiteral("600")});
        QVERIFY(zul.waitForStarted());
        QProcess quillon;
        quillon.setProcessEnvironment(p.environment({QStringLiteral("QUILLON_TEST_POLL_MS=100")}));
        quillon.start(p.path(QStringLiteral("quillon")), {p.backup() + QStringLiteral("/none"), p.user(),
                                                          p.programName(), QString::number(zul.processId())});
        QVERIFY(quillon.waitForStarted());
        QVERIFY(!quillon.waitForFinished(1500));
        QVERIFY(!p.zulStarted());
        zul.kill();
        QVERIFY(zul.waitForFinished());
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitCode(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(p.zulStarted(), 30000);
    }

    // Quillon cut off before it handed its end on (at its lock, waiting for ZUL, once the
    // restore ended): the next start tells what became of the restore asked for, once. Cut off
    // once its end was handed on, before its request went, it is told twice, never not at all.
    void restoreCutOffBeforeItWasToldIsTold_data()
    {
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QString>("then"); // once Quillon was killed: "journal" removed, "user" renamed
        QTest::addColumn<QString>("told"); // BACKUP and USER stand for the folders
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("own"); // Quillon's own end, told too; empty: none
        const QString notDone =
            QStringLiteral("A restore of the data of admin from BACKUP was cut off and did not take "
                           "place: the data of admin is as it was before the restore.");
        const QString finished =
            QStringLiteral("A restore of the data of admin was cut off once every restored file was "
                           "in place and has been finished: the data of admin is the restored data.");
        QTest::newRow("at its lock") << QStringList{"QUILLON_TEST_KILL_AT=locked"} << QString() << notDone
                                     << false << QString();
        QTest::newRow("waiting for ZUL")
            << QStringList{"QUILLON_TEST_KILL_AT=wait"} << QString() << notDone << false << QString();
        QTest::newRow("restored, before it told")
            << QStringList{"QUILLON_TEST_KILL_AT=ending"} << QString() << finished << true << QString();
        QTest::newRow("failed, before it told")
            << QStringList{"QUILLON_TEST_KILL_AT=ending", "QUILLON_TEST_FAIL_MOVE=2"} << QString() << notDone
            << false << QString();
        QTest::newRow("restored, once it told, before its request went")
            << QStringList{"QUILLON_TEST_KILL_AT=handed"} << QString() << finished << true
            << "The data of admin was restored from BACKUP.";
        QTest::newRow("failed, once it told, before its request went")
            << QStringList{"QUILLON_TEST_KILL_AT=handed", "QUILLON_TEST_FAIL_MOVE=2"} << QString() << notDone
            << false << "The data could not be restored; the old data is kept: ";
        // Killed between the journal's removal and its folder's: a work folder with nothing in it.
        QTest::newRow("its journal gone, its work folder not yet")
            << QStringList{"QUILLON_TEST_KILL_AT=cleared"} << "journal" << finished << true << QString();
        QTest::newRow("restored, before it told, the user folder then renamed")
            << QStringList{"QUILLON_TEST_KILL_AT=ending"} << "user"
            << "A restore of the data of admin was cut off once every restored file was in place, but the "
               "user "
               "folder it restored was renamed or replaced meanwhile: USER is not the restored data."
            << true << QString();
    }

    void restoreCutOffBeforeItWasToldIsTold()
    {
        QFETCH(QStringList, hooks);
        QFETCH(QString, then);
        QFETCH(QString, told);
        QFETCH(bool, restored);
        QFETCH(QString, own);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        QCOMPARE(p.runQuillon(p.arguments(), hooks << QStringLiteral("QUILLON_TEST_POLL_MS=0")), -1);
        // Its own end is there, and its request beside it.
        QCOMPARE(QFileInfo::exists(p.path(QStringLiteral("data/restore.outcome"))), !own.isEmpty());
        QVERIFY(QFileInfo::exists(p.path(QStringLiteral("data/restore.request"))));
        if (then == QLatin1String("journal"))
            QVERIFY(QFile::remove(p.path(QStringLiteral("data/restore/admin/journal"))));
        const QString renamed = p.user() + QStringLiteral(".renamed");
        if (then == QLatin1String("user"))
            QVERIFY(QFile::rename(p.user(), renamed));
        QCOMPARE(p.runQuillon({}), 2);
        const QString handed = handedOn(p);
        told.replace(QStringLiteral("BACKUP"), p.backup()).replace(QStringLiteral("USER"), p.user());
        own.replace(QStringLiteral("BACKUP"), p.backup());
        QVERIFY2(handed.contains(told) && handed.count(QStringLiteral("was cut off")) == 1
                     && handed.contains(own),
                 qPrintable(handed));
        QCOMPARE(treeOf(then == QLatin1String("user") ? renamed : p.user()),
                 restored ? p.restoredTree() : before);
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore.request"))));
        QVERIFY(!QFileInfo::exists(p.path(QStringLiteral("data/restore/admin"))));
        // Told once.
        QCOMPARE(p.runQuillon({}), 2);
        QVERIFY(!handedOn(p).contains(QStringLiteral("was cut off")));
    }

    // The data folder full as Quillon hands its end on: the end cannot be written, and the
    // request stays for the next start, which tells the end from it, once.
    void endThatCannotBeWrittenIsToldFromItsRequest_data()
    {
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("told"); // BACKUP stands for the backup folder
        QTest::addColumn<bool>("restored");
        QTest::newRow("restored")
            << QStringList() << 0
            << "A restore of the data of admin was cut off once every restored file was "
               "in place and has been finished: the data of admin is the restored data."
            << true;
        QTest::newRow("failed") << QStringList{"QUILLON_TEST_FAIL_MOVE=2"} << 1
                                << "A restore of the data of admin from BACKUP was cut off and did not take "
                                   "place: the data of admin is as it was before the restore."
                                << false;
    }

    void endThatCannotBeWrittenIsToldFromItsRequest()
    {
        QFETCH(QStringList, hooks);
        QFETCH(int, code);
        QFETCH(QString, told);
        QFETCH(bool, restored);
        RestoreProgram p;
        QVERIFY(p.prepare());
        Mount disk;
        MOUNT_OR_SKIP(onASmallMount(p, disk));
        const QString data = p.path(QStringLiteral("data"));
        const Tree before = treeOf(p.user());
        QProcess quillon;
        startStopped(quillon, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=ending"), true, hooks);
        const QString filler = data + QStringLiteral("/filler");
        QVERIFY(Mount::fill(filler));
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        const QByteArray said = quillon.readAllStandardError();
        QVERIFY2(quillon.exitStatus() == QProcess::NormalExit && quillon.exitCode() == code,
                 said.constData());
        QVERIFY2(said.contains("the outcome cannot be written"), said.constData());
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/restore.outcome")));
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/restore.request")));
        QVERIFY(QFile::remove(filler));
        QCOMPARE(p.runQuillon({}), 2);
        const QString handed = handedOn(p);
        QVERIFY2(handed.contains(told.replace(QStringLiteral("BACKUP"), p.backup())), qPrintable(handed));
        QCOMPARE(treeOf(p.user()), restored ? p.restoredTree() : before);
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/restore.request")));
        // Told once.
        QCOMPARE(p.runQuillon({}), 2);
        QVERIFY(!handedOn(p).contains(QStringLiteral("was cut off")));
    }

    // The request is read only as the program's own file: a plain file of one name, of this
    // account's. Whatever else stands at its name names no restore, and none is told of it.
    void requestIsReadOnlyAsTheProgramsOwnFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("told");
        QTest::newRow("the program's own file") << "own" << true;
        QTest::newRow("a hard link") << "hard link" << false;
        QTest::newRow("another account's file") << "other" << false;
        QTest::newRow("a pipe holding a request") << "pipe" << false;
    }

    void requestIsReadOnlyAsTheProgramsOwnFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, told);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        const QByteArray request =
            "quillon-request 1\nrequest1 asked admin " + QUrl::toPercentEncoding(p.backup(), "/") + '\n';
        const QString file = p.path(QStringLiteral("data/restore.request"));
        const QByteArray name = QFile::encodeName(file);
        int pipe = -1;
        const auto closed = qScopeGuard([&pipe] {
            if (pipe >= 0)
                ::close(pipe);
        });
        if (kind == QLatin1String("pipe")) {
            // A writer holds it open with the request in it.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            pipe = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(pipe >= 0);
            QCOMPARE(::write(pipe, request.constData(), size_t(request.size())), ssize_t(request.size()));
        } else if (kind == QLatin1String("hard link")) {
            const QString other = p.path(QStringLiteral("request of another name"));
            writeFile(other, request);
            QCOMPARE(::link(QFile::encodeName(other).constData(), name.constData()), 0);
        } else {
            writeFile(file, request);
            if (kind == QLatin1String("other"))
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        }
        QCOMPARE(p.runQuillon({}), 2);
        const QString handed = handedOn(p);
        QVERIFY2(
            handed.contains(QStringLiteral("A restore of the data of admin from %1 was cut off and did not "
                                           "take place")
                                .arg(p.backup()))
                == told,
            qPrintable(handed));
        QCOMPARE(treeOf(p.user()), before);
    }

    // The user folder renamed or replaced while the swap runs: the restore never counts over a
    // folder the program no longer reads. The folder the swap changed gets its old files back
    // (where it was removed they stay in the work folder for the next start); renamed once
    // the restore counted, Quillon says where the restored folder is now.
    void userFolderMovedDuringTheSwapIsNeverToldRestored_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("copy"); // replaced by a copy, the folder removed; else renamed
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("told"); // USER, MOVED, BACKUP and WORK stand for the folders
        const QString back =
            QStringLiteral("the user folder USER was renamed or replaced while the restore ran; "
                           "the folder the restore changed, now MOVED, is given its old files back");
        QTest::newRow("renamed while the mark is made") << "marking" << false << 1 << back;
        QTest::newRow("renamed in the swap") << "move:3" << false << 1 << back;
        QTest::newRow("renamed once every move is done") << "commit" << false << 1 << back;
        QTest::newRow("replaced by a copy once every move is done")
            << "commit" << true << 1
            << "the user folder USER was replaced while the restore ran, and the folder the restore changed "
               "was removed; nothing was restored into it; not every file is back yet: the rest is kept in "
               "WORK";
        QTest::newRow("renamed once the restore counted")
            << "done" << false << 0
            << "The data of admin was restored from BACKUP into its user folder, which was renamed or "
               "replaced "
               "meanwhile and is now MOVED; USER is another folder and not the restored data.";
    }

    void userFolderMovedDuringTheSwapIsNeverToldRestored()
    {
        QFETCH(QString, point);
        QFETCH(bool, copy);
        QFETCH(int, code);
        QFETCH(QString, told);
        RestoreProgram p;
        QVERIFY(p.prepare());
        p.fillUserAndBackup();
        const Tree before = treeOf(p.user());
        const QString moved = p.user() + QStringLiteral(".renamed");
        const QString work = p.path(QStringLiteral("data/restore/admin"));
        QProcess quillon;
        startStopped(quillon, p, p.arguments(), QStringLiteral("QUILLON_TEST_STOP_AT=") + point);
        if (copy) {
            QVERIFY(copyAsIs(p.user(), moved));
            QVERIFY(QDir(p.user()).removeRecursively());
            QVERIFY(QFile::rename(moved, p.user()));
        } else {
            QVERIFY(QFile::rename(p.user(), moved));
            QVERIFY(QDir().mkpath(p.user()));
        }
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitCode(), code);
        CRestoreOutcome::Kind kind = CRestoreOutcome::Kind::None;
        const QString handed = handedOn(p, &kind);
        told.replace(QStringLiteral("USER"), p.user())
            .replace(QStringLiteral("MOVED"), moved)
            .replace(QStringLiteral("BACKUP"), p.backup())
            .replace(QStringLiteral("WORK"), work);
        QVERIFY2(handed.contains(told), qPrintable(handed));
        QCOMPARE(kind, CRestoreOutcome::Kind::Failed);
        if (copy) {
            // The old files wait in the work folder; the next start puts them back where the
            // user folder is now.
            QVERIFY(QFileInfo::exists(work + QStringLiteral("/journal")));
            QCOMPARE(p.runQuillon({}), 2);
            QCOMPARE(treeOf(p.user()), before);
        } else {
            QCOMPARE(treeOf(moved), code == 0 ? p.restoredTree() : before);
            QCOMPARE(treeOf(p.user()), Tree());
        }
        QVERIFY(!QFileInfo::exists(work));
    }
};

QTEST_GUILESS_MAIN(TestQuillon)
#include "tst_quillon.moc"
