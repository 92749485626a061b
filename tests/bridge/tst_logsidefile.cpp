// The client log's side file: importers that run at once, and a side file the log may
// neither read nor write (no regular file, a link, no permission).
#include "logfixture.h"
#include "sqlrows.h"

#include "bridge/clogsidefile.h"
#include "bridge/logtables.h"

#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cstring>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QDateTime kSideBase(QDate(2022, 6, 7), QTime(8, 9, 10));

PYX_LogInfo sideEntry(int subType, int device, const QDateTime &at)
{
    return logEntry(0, subType, at, device);
}

// A side file of operation entries of sub-type 7 with devices 0 .. lines - 1.
QByteArray sideLines(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += CLogSideFile::line(sideEntry(7, i, kSideBase.addSecs(i)));
    return text;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Takes from the calling thread the right to pass over file permissions (root's), as
// another system user lacks it; the threads it starts inherit that.
bool dropPermissionOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const unsigned cap : {unsigned(CAP_DAC_OVERRIDE), unsigned(CAP_DAC_READ_SEARCH)})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Threads that wait for each other at one point, or until a time-out.
class Meeting
{
public:
    bool meet(int of, int timeoutMs)
    {
        QMutexLocker lock(&m_mutex);
        ++m_arrived;
        m_all.wakeAll();
        const QDeadlineTimer deadline(timeoutMs);
        while (m_arrived < of)
            if (!m_all.wait(&m_mutex, deadline))
                return false;
        return true;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_all;
    int m_arrived = 0;
};

// Two threads that take turns (the first first), each until it passes the turn or ends;
// a wait gives up after a time-out.
class Turns
{
public:
    void take(int n, int timeoutMs)
    {
        QMutexLocker lock(&m_mutex);
        const QDeadlineTimer deadline(timeoutMs);
        while (m_turn != n && !m_ended[1 - n])
            if (!m_changed.wait(&m_mutex, deadline))
                return;
    }
    void pass(int n)
    {
        QMutexLocker lock(&m_mutex);
        m_turn = 1 - n;
        m_changed.wakeAll();
    }
    void end(int n)
    {
        QMutexLocker lock(&m_mutex);
        m_ended[n] = true;
        m_turn = 1 - n;
        m_changed.wakeAll();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    int m_turn = 0;
    bool m_ended[2] = {};
};

// Whether a program waits for a lock of the file (inode) within the time, as /proc/locks
// shows it.
bool lockAwaited(ino_t inode, int timeoutMs)
{
    const QRegularExpression waiting(QStringLiteral("-> FLOCK .* [0-9a-f]+:[0-9a-f]+:%1 ").arg(inode));
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QFile locks(QStringLiteral("/proc/locks"));
        if (locks.open(QIODevice::ReadOnly) && waiting.match(QString::fromLatin1(locks.readAll())).hasMatch())
            return true;
        QThread::yieldCurrentThread();
    } while (!deadline.hasExpired());
    return false;
}

} // namespace

class TestLogSideFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importersAtOnceBringEachLineOnce();
    void appendDuringTheImportIsKept_data();
    void appendDuringTheImportIsKept();
    void sideFileLeftAloneIsTold_data();
    void sideFileLeftAloneIsTold();
    void sideFileInALinkedFolderIsLeftAlone();
    void appendLosingToTheRemovalIsNeverKept_data();
    void appendLosingToTheRemovalIsNeverKept();

private:
    QList<QVariantList> rows(const QString &sql) { return sqlRows(m_file, sql); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestLogSideFile::init()
{
    QVERIFY(startTestLog(&m_dir, &m_file, QStringLiteral("logs.db")));
}

void TestLogSideFile::cleanup()
{
    endTestLog(&m_dir);
}

// Two programs open the same log at once (two system users sharing a program folder)
// and both import its side file; here two connections on two threads, which both have
// looked at the file before either writes and then take turns, a batch each. Every line
// comes in once and in order, the file goes, and what each writes afterwards is kept.
void TestLogSideFile::importersAtOnceBringEachLineOnce()
{
    constexpr int kLines = 3000; // three batches
    constexpr int kOwn = 50;
    CSqlLogManager::Instance()->addLog(sideEntry(1, -1, kSideBase));
    QVERIFY(CSqlLogManager::Instance()->waitWritten(20000));
    CSqlLogManager::UnInstance();
    const QString side = m_file + QStringLiteral(".unwritten");
    QVERIFY(writeFile(side, sideLines(kLines)));

    Meeting meeting;
    Turns turns;
    QList<CLogSideFile::ImportResult> results(2, CLogSideFile::ImportResult::Kept);
    QList<bool> met(2, false);
    QList<bool> ownWritten(2, false);
    const auto importer = [&](int n) {
        const QString name = QStringLiteral("importer%1").arg(n);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_file);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
            if (db.open()) {
                bool first = true;
                CLogSideFile::Control control;
                // The first look for a stop comes before the first batch is written; each
                // later one, after a batch, passes the turn to the other.
                control.stop = [&] {
                    if (std::exchange(first, false))
                        met[n] = meeting.meet(2, 10000);
                    else
                        turns.pass(n);
                    turns.take(n, 10000);
                    return false;
                };
                control.commitNow = [] { return true; };
                control.importing = [](bool) {};
                control.unreadable = [](const QString &) {};
                CLogSideFile file(m_file);
                results[n] = file.import(db, control);
                turns.end(n);
                // Its own entries, after the import.
                QList<PYX_LogInfo> own;
                for (int i = 0; i < kOwn; ++i)
                    own << sideEntry(10 + n, i, kSideBase.addDays(1));
                QSqlError error;
                ownWritten[n] = db.transaction() && insertLogRows(db, own, &error) && db.commit();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    std::unique_ptr<QThread> one(QThread::create(importer, 0));
    std::unique_ptr<QThread> two(QThread::create(importer, 1));
    one->start();
    two->start();
    QVERIFY(one->wait(60000) && two->wait(60000));
    QCOMPARE(met, (QList<bool>{true, true}));
    QCOMPARE(results, (QList<CLogSideFile::ImportResult>{CLogSideFile::ImportResult::Done,
                                                         CLogSideFile::ImportResult::Done}));
    QCOMPARE(ownWritten, (QList<bool>{true, true}));

    QVERIFY(!QFileInfo::exists(side));
    // Each line once, in the file's order.
    QCOMPARE(rows(QStringLiteral("select count(*), count(distinct DeviceID) from operateLogInfo "
                                 "where SubLogType = 7")),
             (QList<QVariantList>{{kLines, kLines}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from (select DeviceID - lag(DeviceID) over (order by id) "
                                 "as step from operateLogInfo where SubLogType = 7) where step <= 0")),
             (QList<QVariantList>{{0}}));
    QCOMPARE(rows(QStringLiteral("select SubLogType, count(*) from operateLogInfo where SubLogType != 7 "
                                 "group by SubLogType order by SubLogType")),
             (QList<QVariantList>{{1, 1}, {10, kOwn}, {11, kOwn}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from sqlite_master where name = 'unwrittenImport'")),
             (QList<QVariantList>{{0}}));
}

enum class AppendAt
{
    UnderTheRemovalsLock,
    AsTheRemovalWaits, // holding the lock the removal waits for
    AsTheImportReads   // half written, holding the lock the import's reading waits for
};

void TestLogSideFile::appendDuringTheImportIsKept_data()
{
    QTest::addColumn<AppendAt>("at");
    QTest::newRow("under the removal's lock") << AppendAt::UnderTheRemovalsLock;
    QTest::newRow("holding the lock the removal waits for") << AppendAt::AsTheRemovalWaits;
    QTest::newRow("half written as the import reads") << AppendAt::AsTheImportReads;
}

// Another program appends to the side file during an import. Appended under the lock of
// the removal, the lines wait for it and go to a new side file; appended while the
// removal waits for the lock, they come in first; an append the import's reading waits
// for is read whole. None is lost.
void TestLogSideFile::appendDuringTheImportIsKept()
{
    QFETCH(AppendAt, at);
    const bool awaited = at != AppendAt::UnderTheRemovalsLock;
    const bool halves = at == AppendAt::AsTheImportReads;
    constexpr int kLines = 100;
    constexpr int kAppended = 10;
    CSqlLogManager::Instance()->addLog(sideEntry(1, -1, kSideBase)); // makes the tables
    QVERIFY(CSqlLogManager::Instance()->waitWritten(20000));
    CSqlLogManager::UnInstance();
    const QString side = m_file + QStringLiteral(".unwritten");
    QVERIFY(writeFile(side, sideLines(kLines)));
    QByteArray appended;
    for (int i = 0; i < kAppended; ++i)
        appended += CLogSideFile::line(sideEntry(8, i, kSideBase));

    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(side).constData(), &st), 0);

    bool appendedOk = false;
    QSemaphore holding;
    bool held = !awaited;
    bool waitedFor = false;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        QString reason;
        bool refused = false;
        // The lines in one chunk, or in two cut in the first line.
        QList<QByteArray> chunks{appended};
        if (halves)
            chunks = {appended.left(appended.indexOf('\t')), appended.mid(appended.indexOf('\t'))};
        int given = 0;
        appendedOk = CLogSideFile(m_file).append(
            [&](QByteArray *chunk) {
                // Under the file's lock, the import comes to it: to remove the file, or to read
                // the half written.
                if (awaited && given == (halves ? 1 : 0)) {
                    holding.release();
                    waitedFor = lockAwaited(st.st_ino, 10000);
                }
                *chunk = chunks.value(given++);
                return !chunk->isEmpty();
            },
            &reason, &refused);
    }));
    CLogSideFile::ImportResult result = CLogSideFile::ImportResult::Kept;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("importer"));
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        CLogSideFile::Control control;
        // The first transaction takes every line: the append starts before the second, or
        // before the first for the reading.
        int stops = 0;
        control.stop = [&] {
            if (awaited && ++stops == (halves ? 1 : 2)) {
                writer->start();
                held = holding.tryAcquire(1, 10000);
            }
            return false;
        };
        control.commitNow = [] { return false; };
        control.importing = [](bool) {};
        control.unreadable = [](const QString &) {};
        // The other program's append comes now; it may end before the removal or wait for it.
        if (!awaited)
            control.removing = [&] {
                writer->start();
                writer->wait(300);
            };
        result = CLogSideFile(m_file).import(db, control);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("importer"));
    QVERIFY(writer->wait(20000));
    QVERIFY(held);
    QVERIFY(appendedOk);
    QCOMPARE(result, CLogSideFile::ImportResult::Done);
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7")),
             (QList<QVariantList>{{kLines}}));
    if (awaited) {
        QVERIFY(waitedFor);
        QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 8")),
                 (QList<QVariantList>{{kAppended}}));
        QVERIFY(!QFileInfo::exists(side));
    } else {
        // Kept in the side file for the next import.
        QCOMPARE(readFile(side), appended);
    }
}

void TestLogSideFile::sideFileLeftAloneIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("readReason");
    QTest::addColumn<QString>("writeReason");
    QTest::newRow("a link to a file of entries") << "link"
                                                 << "a symbolic link"
                                                 << "a symbolic link";
    QTest::newRow("a hard link to a file of entries") << "hard link"
                                                      << "a hard link"
                                                      << "a hard link";
    QTest::newRow("a folder") << "folder"
                              << "a folder"
                              << "a folder";
    QTest::newRow("a pipe") << "pipe"
                            << "a pipe"
                            << "a pipe";
    QTest::newRow("a file the user may not read") << "private"
                                                  << "permission denied"
                                                  << "read-only";
}

// A side file the log cannot read is left as it is, and the operator hears why, once:
// a link is neither read, nor removed, nor written through, its target keeps its mode;
// so is anything else that is no regular file. The entries the end could put nowhere
// are told with the reason.
void TestLogSideFile::sideFileLeftAloneIsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, readReason);
    QFETCH(QString, writeReason);
    const QString side = m_file + QStringLiteral(".unwritten");
    const QString target = m_dir->filePath(QStringLiteral("elsewhere"));
    const QByteArray lines = sideLines(3);
    const bool linked = kind.contains(QLatin1String("link"));
    if (linked) {
        QVERIFY(writeFile(target, lines));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
        if (kind == QLatin1String("link"))
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(side).constData()),
                     0);
        else
            QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(side).constData()), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(side));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(side).constData(), 0600), 0);
    } else {
        QVERIFY(writeFile(side, lines));
        QCOMPARE(::chmod(QFile::encodeName(side).constData(), 0), 0);
        // The log's writer is started by a thread that may not pass over permissions.
        bool dropped = false;
        std::unique_ptr<QThread> starter(QThread::create([&dropped] {
            dropped = dropPermissionOverride();
            CSqlLogManager::Instance();
        }));
        starter->start();
        QVERIFY(starter->wait(20000));
        QVERIFY(dropped);
    }
    struct stat before
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(side).constData(), &before), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                           side + QStringLiteral(" is left alone: ") + readReason)));

    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::sideFileUnreadable);
    QCOMPARE(log->addLog(sideEntry(1, -1, kSideBase)), 1); // opens the log, which looks at the side file
    QVERIFY(log->waitWritten(20000));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), side + QStringLiteral(": ") + readReason);
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo")), (QList<QVariantList>{{1}}));

    // The end, under another program's lock: what cannot be written goes nowhere.
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(m_file);
        QVERIFY(holder.open());
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(log->addLog(sideEntry(2, i, kSideBase)), 1);
        CSqlLogManager::UnInstance();
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(CSqlLogManager::lostAtEnd().count, 5);
    QCOMPARE(CSqlLogManager::lostAtEnd().error, side + QStringLiteral(": ") + writeReason);

    struct stat after
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(side).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (linked) {
        QCOMPARE(readFile(target), lines);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
    }
}

// A side file whose folder is a link to a folder outside: neither read nor removed nor
// written there, and the reason is told as for a link in the file's place.
void TestLogSideFile::sideFileInALinkedFolderIsLeftAlone()
{
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    const QString linked = m_dir->filePath(QStringLiteral("linked"));
    const QString outside = elsewhere + QStringLiteral("/logs.db.unwritten");
    const QByteArray lines = sideLines(3);
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeFile(outside, lines));
    QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0644), 0);
    QVERIFY(QFile::link(elsewhere, linked));
    CLogSideFile side(linked + QStringLiteral("/logs.db"));
    const QString reason = QStringLiteral("its folder is a symbolic link");

    QString why;
    bool refused = false;
    bool given = false;
    QVERIFY(!side.append(
        [&](QByteArray *chunk) {
            *chunk = given ? QByteArray() : sideLines(1);
            given = true;
            return !chunk->isEmpty();
        },
        &why, &refused));
    QVERIFY(refused);
    QCOMPARE(why, reason);

    QStringList told;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("importer"));
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        CLogSideFile::Control control;
        control.stop = [] { return false; };
        control.commitNow = [] { return false; };
        control.importing = [](bool) {};
        control.unreadable = [&told](const QString &r) { told << r; };
        QCOMPARE(side.import(db, control), CLogSideFile::ImportResult::Done);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("importer"));
    QCOMPARE(told, QStringList{reason});
    QCOMPARE(readFile(outside), lines);
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(outside).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0644);
}

void TestLogSideFile::appendLosingToTheRemovalIsNeverKept_data()
{
    QTest::addColumn<int>("removals"); // of the file just opened, before the append locks it
    QTest::addColumn<bool>("kept");
    QTest::newRow("lost five times") << 5 << true;
    QTest::newRow("lost every time") << 1000 << false;
}

// An import removes the side file it finished between an append's opening and its lock,
// again and again. The append goes on with a new file until the file it holds is the one
// of that name, so a few lost races keep the entries; when the name loses its file every
// time, the entries are told not written, with the reason. Entries written into a removed file are never told kept.
void TestLogSideFile::appendLosingToTheRemovalIsNeverKept()
{
    QFETCH(int, removals);
    QFETCH(bool, kept);
    const QString side = m_file + QStringLiteral(".unwritten");
    int opened = 0;
    CLogSideFile::setOpenedForAppend([&] {
        if (opened++ < removals)
            QFile::remove(side);
    });
    const QByteArray lines = sideLines(3);
    QString why;
    bool refused = false;
    bool given = false;
    const bool written = CLogSideFile(m_file).append(
        [&](QByteArray *chunk) {
            *chunk = given ? QByteArray() : lines;
            given = true;
            return !chunk->isEmpty();
        },
        &why, &refused);
    CLogSideFile::setOpenedForAppend(nullptr);
    QVERIFY(!refused);
    QCOMPARE(written, kept);
    if (kept) {
        QCOMPARE(opened, removals + 1);
        QCOMPARE(readFile(side), lines);
    } else {
        QCOMPARE(why, QStringLiteral("busy: another program holds it"));
        QVERIFY(!given);
        QVERIFY(!QFileInfo::exists(side));
    }
}

QTEST_GUILESS_MAIN(TestLogSideFile)
#include "tst_logsidefile.moc"
