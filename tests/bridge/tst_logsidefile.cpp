// The client log's side file: importers that run at once, and a side file the log may
// neither read nor write (no regular file, a link, no permission).
#include "logfixture.h"
#include "sqlrows.h"

#include "bridge/clogsidefile.h"
#include "bridge/logtables.h"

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

} // namespace

class TestLogSideFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importersAtOnceBringEachLineOnce();
    void appendWhileTheImportRemovesTheFileIsKept();
    void sideFileLeftAloneIsTold_data();
    void sideFileLeftAloneIsTold();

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
// looked at the file before either writes. Every line comes in once and in order, the
// file goes, and what each writes afterwards is kept.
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
                // The first look for a stop comes before the first batch is written.
                control.stop = [&] {
                    if (std::exchange(first, false))
                        met[n] = meeting.meet(2, 10000);
                    return false;
                };
                control.commitNow = [] { return false; };
                control.importing = [](bool) {};
                control.unreadable = [](const QString &) {};
                CLogSideFile file(m_file);
                results[n] = file.import(db, control);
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

// Another program appends to the side file just as an import, done with it, removes it:
// the appended lines wait for the removal and go to a new side file, none is lost.
void TestLogSideFile::appendWhileTheImportRemovesTheFileIsKept()
{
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

    bool appendedOk = false;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        QString reason;
        bool refused = false;
        bool given = false;
        appendedOk = CLogSideFile(m_file).append(
            [&](QByteArray *chunk) {
                *chunk = given ? QByteArray() : appended;
                given = true;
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
        control.stop = [] { return false; };
        control.commitNow = [] { return false; };
        control.importing = [](bool) {};
        control.unreadable = [](const QString &) {};
        // The other program's append comes now; it may end before the removal or wait for it.
        control.removing = [&] {
            writer->start();
            writer->wait(300);
        };
        result = CLogSideFile(m_file).import(db, control);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("importer"));
    QVERIFY(writer->wait(20000));
    QVERIFY(appendedOk);
    QCOMPARE(result, CLogSideFile::ImportResult::Done);
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7")),
             (QList<QVariantList>{{kLines}}));
    // Kept in the side file for the next import.
    QCOMPARE(readFile(side), appended);
}

void TestLogSideFile::sideFileLeftAloneIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("readReason");
    QTest::addColumn<QString>("writeReason");
    QTest::newRow("a link to a file of entries") << "link"
                                                 << "a symbolic link"
                                                 << "a symbolic link";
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
    if (kind == QLatin1String("link")) {
        QVERIFY(writeFile(target, lines));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(side).constData()), 0);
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
    if (kind == QLatin1String("link")) {
        QCOMPARE(readFile(target), lines);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
    }
}

QTEST_GUILESS_MAIN(TestLogSideFile)
#include "tst_logsidefile.moc"
