// The client log database: what the writer stores, paged searches, the
// export walk, the purge, and that no queued entry is lost.
#include "logfixture.h"
#include "sqlrows.h"

#include "tests/mount.h"

#include "bridge/csqllogmanager.h"

#include "core/capppaths.h"
#include "platform/cowndatabase.h"
#include "platform/cprivatefolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <QProcess>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QDateTime kBase(QDate(2021, 3, 4), QTime(5, 6, 7));

// A limit on the size of the files this process writes, for its lifetime or until
// lifted: writes that would grow a file beyond it fail, as on a full disk.
class FileSizeLimit
{
public:
    bool set(rlim_t bytes)
    {
        if (!m_limited && ::getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return false;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_limited = m_limited || ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return m_limited;
    }
    bool lift()
    {
        if (m_limited)
            m_limited = ::setrlimit(RLIMIT_FSIZE, &m_saved) != 0;
        return !m_limited;
    }
    ~FileSizeLimit() { lift(); }

private:
    bool m_limited = false;
    rlimit m_saved{};
};

// The log's folder made full: a tmpfs of a few MB filled by a file, else (where mounts are
// not required) a limit on the size of the files this process writes.
class FullDisk
{
public:
    // A file system of size ("4m"); false when neither is possible.
    bool prepare(const QString &folder, const QString &size)
    {
        m_filler = folder + QStringLiteral("/filler");
        m_real = m_mount.tmpfs(folder, size);
        rlimit now{};
        // Where mounts are required the limit does not stand in for the file system.
        return m_real || (!Mount::required() && ::getrlimit(RLIMIT_FSIZE, &now) == 0);
    }
    // Whether the reasons told are those of a real full disk.
    bool real() const { return m_real; }
    bool fill()
    {
        if (!m_real)
            return m_limit.set(1);
        return Mount::fill(m_filler);
    }
    bool free() { return m_limit.lift() && (!m_real || QFile::remove(m_filler)); }
    ~FullDisk() { free(); }

private:
    Mount m_mount;
    FileSizeLimit m_limit;
    QString m_filler;
    bool m_real = false;
};

// The losses told by a manager, counted on its thread.
struct Losses
{
    std::atomic<qint64> count{0};
    QStringList errors;
    QMutex mutex;
    void listen(CSqlLogManager *log, QObject *context)
    {
        QObject::connect(
            log, &CSqlLogManager::entriesLost, context,
            [this](qint64 n, const QString &error) {
                QMutexLocker lock(&mutex);
                count += n;
                errors << error;
            },
            Qt::DirectConnection);
    }
};

int modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Rows of one page as delivered, and the closing count signal or the failure.
struct Page
{
    QList<int> ids;
    QList<int> numbers; // page, count, first id, last id
    QStringList texts;
    QString failure; // the error of queryLogInfoFailed
    int failedPage = -1;
};

// A side-file line as the writer writes it: operation or alarm entry kind, sub-type,
// device (the test's serial number), channel 1, state 0.
QByteArray sideLineText(const QDateTime &t, int kind, int subType, int device, const QByteArray &info = "")
{
    return QString::asprintf("%d-%d-%dT%d:%d:%d\t%d\t%d\t%d\t1\t0\t", t.date().year(), t.date().month(),
                             t.date().day(), t.time().hour(), t.time().minute(), t.time().second(), kind,
                             subType, device)
               .toLatin1()
           + info + '\n';
}

// A side file of lines operation entries of sub-type 7 with devices 0 .. lines - 1, a
// second apart from start.
bool writeSideFile(const QString &side, int lines, const QDateTime &start)
{
    QDir().mkpath(QFileInfo(side).path());
    QFile f(side);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += sideLineText(start.addSecs(i), 0, 7, i, "imported");
    return f.write(text) == text.size();
}

// Rows of the side file's entries (sub-type 7) in id order that are not each device
// once in order: 0 when every line came in once, in the file's order.
const char *const kImportFaults =
    "select count(*) - count(distinct DeviceID) + (select count(*) from (select DeviceID - lag(DeviceID) "
    "over (order by id) as step from operateLogInfo where SubLogType = 7) where step <= 0) from "
    "operateLogInfo where SubLogType = 7";

} // namespace

class TestSqlLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storesEntriesAsSpecified();
    void storesTheTimeAsTheDeviceGaveIt();
    void pagesForwardAndBack();
    void countSaysWhetherAnotherMatchFollows();
    void filters_data();
    void filters();
    void logTypeChangeRestartsPaging();
    void exportWalk();
    void purgeCountsFromToday();
    void futureAlarmKeepsTheRest();
    void damagedDatabaseIsSetAside_data();
    void damagedDatabaseIsSetAside();
    void stopWritesEverythingQueued();
    void failedWriteIsRetried();
    void unwritableLogKeepsEveryEntryAndTellsOnce_data();
    void unwritableLogKeepsEveryEntryAndTellsOnce();
    void unwrittenEntriesGoToTheSideFileAndComeBack();
    void fullDiskKeepsEveryEntry_data();
    void fullDiskKeepsEveryEntry();
    void entriesBeyondTheBoundAreCountedAndTold();
    void sideFileIsImportedInBatches();
    void overlongSideLinesAreSkippedWhole();
    void searchDuringTheImportSeesWhatIsWritten();
    void importStoppedByAFullDiskKeepsTheOrder();
    void failedSearchIsToldWithItsReason_data();
    void failedSearchIsToldWithItsReason();
    void entriesLostAtTheEndAreKeptForTheExitMessage();
    void endUnderAnotherProgramsLockWaitsForNoLock_data();
    void endUnderAnotherProgramsLockWaitsForNoLock();
    void filesThatAreNoRegularFileAreLeftAlone_data();
    void filesThatAreNoRegularFileAreLeftAlone();
    void newDatabaseIsOwnerOnly();
    void userFolders_data();
    void userFolders();
    void entriesWaitForTheUserHandedOverAtLogin();
    void linkedUserFolderIsNotWrittenThrough_data();
    void linkedUserFolderIsNotWrittenThrough();
    void databaseSwappedBeforeSqliteOpens_data();
    void databaseSwappedBeforeSqliteOpens();
    void fileWithoutIndexesGainsThemAndKeepsItsRows();
    void pagesFarFromTheirStartMatchTheWholeTable();
    void hugeTextsAreReadAsTheirStart();

private:
    Page search(int pageSize, const QDateTime &from, const QDateTime &to, int logType, int subType,
                int direction);
    void fill(const QList<PYX_LogInfo> &entries);
    QList<QVariantList> rows(const QString &sql);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestSqlLog::init()
{
    QVERIFY(startTestLog(&m_dir, &m_file, QStringLiteral("logs/logs.db")));
}

void TestSqlLog::cleanup()
{
    endTestLog(&m_dir);
}

void TestSqlLog::fill(const QList<PYX_LogInfo> &entries)
{
    CSqlLogManager *log = CSqlLogManager::Instance();
    for (const PYX_LogInfo &e : entries)
        QCOMPARE(log->addLog(e), 1);
    QVERIFY(log->waitWritten(20000));
}

QList<QVariantList> TestSqlLog::rows(const QString &sql)
{
    return sqlRows(m_file, sql);
}

Page TestSqlLog::search(int pageSize, const QDateTime &from, const QDateTime &to, int logType, int subType,
                        int direction)
{
    Page page;
    CSqlLogManager *log = CSqlLogManager::Instance();
    const auto a = connect(log, &CSqlLogManager::queryLogInfoResult, this, [&](const PYX_LogInfo &e) {
        page.ids << e.reserved112;
        page.texts << QString::fromLocal8Bit(e.info);
    });
    const auto b = connect(log, &CSqlLogManager::getQueryLogInfoNumResult, this,
                           [&](int p, int count, int first, int last) {
                               page.numbers = {p, count, first, last};
                           });
    const auto c = connect(log, &CSqlLogManager::queryLogInfoFailed, this, [&](int p, const QString &error) {
        page.failedPage = p;
        page.failure = error;
    });
    log->queryLogInfo(pageSize, from, to, logType, subType, -1, direction);
    disconnect(a);
    disconnect(b);
    disconnect(c);
    return page;
}

void TestSqlLog::storesEntriesAsSpecified()
{
    // Before anything was written the search sees an empty log.
    Page empty = search(128, kBase.addDays(-1), kBase.addDays(1), 0, 0, 0);
    QCOMPARE(empty.numbers, (QList<int>{0, 0, 0, 0}));

    fill({logEntry(0, 5, kBase, 3, 1, "Stream Type:Main Stream", 9),
          logEntry(1, 4, kBase.addSecs(1), 3, 2, "ignored", 1),
          logEntry(2, 1, kBase), // neither operation nor alarm: dropped
          logEntry(0, 6, kBase.addSecs(2), -1, -1, "")});

    const QList<QVariantList> schema =
        rows(QStringLiteral("select name, sql from sqlite_master where type = 'table' "
                            "and name not like 'sqlite_%' order by name"));
    QCOMPARE(schema.size(), 2);
    // The database keeps the statements as given, but for the upper-case keywords.
    QCOMPARE(
        schema.at(0).at(1).toString().replace(QLatin1String("CREATE TABLE"), QLatin1String("create table")),
        QStringLiteral(
            "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID "
            "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info "
            "varchar(256),Status int)"));
    QCOMPARE(
        schema.at(1).at(1).toString().replace(QLatin1String("CREATE TABLE"), QLatin1String("create table")),
        QStringLiteral(
            "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID "
            "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info "
            "varchar(256),Status int)"));

    const QList<QVariantList> ops =
        rows(QStringLiteral("select id, time, DeviceID, ChannelID, LogType, SubLogType, "
                            "DeviceName is null, Info, Status from operateLogInfo"));
    QCOMPARE(ops.size(), 2);
    QCOMPARE(ops.at(0),
             (QVariantList{1, "2021-03-04T05:06:07", 3, 1, 0, 5, 1, "Stream Type:Main Stream", 0}));
    QCOMPARE(ops.at(1), (QVariantList{2, "2021-03-04T05:06:09", -1, -1, 0, 6, 1, "", 0}));
    const QList<QVariantList> alarms =
        rows(QStringLiteral("select time, DeviceID, ChannelID, LogType, SubLogType, "
                            "DeviceName is null, Info, Status from alarmLogInfo"));
    QCOMPARE(alarms, (QList<QVariantList>{{"2021-03-04T05:06:08", 3, 2, 1, 4, 1, "", 1}}));

    // Read back: the row's id in the reserved integer.
    Page p = search(128, kBase, kBase.addSecs(2), 0, 0, 0);
    QCOMPARE(p.ids, (QList<int>{1, 2}));
    QCOMPARE(p.texts.first(), QStringLiteral("Stream Type:Main Stream"));
}

void TestSqlLog::storesTheTimeAsTheDeviceGaveIt()
{
    // A local zone with a daylight-saving gap: 02:30 on 31 March 2024 never
    // happened there, yet a device may report it; impossible dates and times
    // store no time.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const auto at = [](int year, int month, int day, int hour, int minute) {
        PYX_LogInfo e = logEntry(0, 5, kBase);
        e.year = year;
        e.month = month;
        e.day = day;
        e.hour = hour;
        e.minute = minute;
        return e;
    };
    fill({at(2024, 3, 31, 2, 30), at(2024, 2, 30, 1, 0), at(2024, 3, 1, 25, 0), at(987, 1, 2, 3, 4)});
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    QCOMPARE(rows(QStringLiteral("select ifnull(time, 'null') from operateLogInfo order by id")),
             (QList<QVariantList>{{"2024-03-31T02:30:07"}, {"null"}, {"null"}, {"0987-01-02T03:04:07"}}));
}

void TestSqlLog::pagesForwardAndBack()
{
    QList<PYX_LogInfo> entries;
    for (int i = 0; i < 200; ++i)
        entries << logEntry(0, 5, kBase.addSecs(i));
    fill(entries);
    const QDateTime from = kBase, to = kBase.addSecs(199);

    Page first = search(128, from, to, 0, 0, 0);
    QCOMPARE(first.ids.size(), 128);
    QCOMPARE(first.numbers, (QList<int>{0, 129, 1, 128}));
    Page next = search(128, from, to, 0, 0, 2);
    QCOMPARE(next.ids.size(), 72);
    QCOMPARE(next.ids.first(), 129);
    QCOMPARE(next.numbers, (QList<int>{1, 72, 129, 200}));
    Page back = search(128, from, to, 0, 0, 1);
    QCOMPARE(back.ids, first.ids);
    QCOMPARE(back.numbers, first.numbers);
    // Previous on the first page stays on it.
    Page again = search(128, from, to, 0, 0, 1);
    QCOMPARE(again.numbers, first.numbers);
}

void TestSqlLog::countSaysWhetherAnotherMatchFollows()
{
    QList<PYX_LogInfo> entries;
    for (int i = 0; i < 128; ++i)
        entries << logEntry(0, 5, kBase.addSecs(i));
    entries << logEntry(0, 5, kBase.addDays(3)); // outside the window
    fill(entries);
    Page p = search(128, kBase, kBase.addDays(1), 0, 0, 0);
    QCOMPARE(p.numbers, (QList<int>{0, 128, 1, 128}));
}

void TestSqlLog::filters_data()
{
    QTest::addColumn<int>("logType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("fromSecs");
    QTest::addColumn<int>("toSecs");
    QTest::addColumn<QList<int>>("ids");

    // Operations 1..3 at +0, +1, +2 s (sub-types 5, 6, 5); alarms 1..3 at
    // +0, +1, +2 s (kinds 0, 1, 0).
    QTest::newRow("operations, any") << 0 << 0 << 0 << 2 << QList<int>{1, 2, 3};
    QTest::newRow("operations, sub-type 6") << 0 << 6 << 0 << 2 << QList<int>{2};
    QTest::newRow("both ends included") << 0 << 0 << 1 << 1 << QList<int>{2};
    QTest::newRow("window before") << 0 << 0 << -10 << -1 << QList<int>{};
    QTest::newRow("alarms, any kind") << 1 << 0 << 0 << 2 << QList<int>{1, 2, 3};
    QTest::newRow("alarms, filter 1 = kind 0") << 1 << 1 << 0 << 2 << QList<int>{1, 3};
    QTest::newRow("alarms, filter 2 = kind 1") << 1 << 2 << 0 << 2 << QList<int>{2};
    QTest::newRow("log type 2") << 2 << 0 << 0 << 2 << QList<int>{};
}

void TestSqlLog::filters()
{
    QFETCH(int, logType);
    QFETCH(int, subType);
    QFETCH(int, fromSecs);
    QFETCH(int, toSecs);
    QFETCH(QList<int>, ids);

    fill({logEntry(0, 5, kBase), logEntry(0, 6, kBase.addSecs(1)), logEntry(0, 5, kBase.addSecs(2)),
          logEntry(1, 0, kBase), logEntry(1, 1, kBase.addSecs(1)), logEntry(1, 0, kBase.addSecs(2))});
    // Milliseconds of the window do not count: whole seconds, both ends included.
    Page p = search(128, kBase.addSecs(fromSecs).addMSecs(999), kBase.addSecs(toSecs), logType, subType, 0);
    QCOMPARE(p.ids, ids);
    QCOMPARE(p.numbers.value(1), ids.size());
}

void TestSqlLog::logTypeChangeRestartsPaging()
{
    QList<PYX_LogInfo> entries;
    for (int i = 0; i < 5; ++i)
        entries << logEntry(0, 5, kBase.addSecs(i)) << logEntry(1, 0, kBase.addSecs(i));
    fill(entries);
    QCOMPARE(search(2, kBase, kBase.addDays(1), 0, 0, 0).numbers, (QList<int>{0, 3, 1, 2}));
    QCOMPARE(search(2, kBase, kBase.addDays(1), 0, 0, 2).numbers, (QList<int>{1, 3, 3, 4}));
    // A next page of the other log type starts again at its first page.
    QCOMPARE(search(2, kBase, kBase.addDays(1), 1, 0, 2).numbers, (QList<int>{0, 3, 1, 2}));
}

void TestSqlLog::exportWalk()
{
    CSqlLogManager *log = CSqlLogManager::Instance();
    QStringList events;
    connect(log, &CSqlLogManager::emitCreateExcel, this, [&] { events << QStringLiteral("create"); });
    connect(log, &CSqlLogManager::emitGetBackupLogInfo, this, [&](const PYX_LogInfo &e, int n) {
        events << QStringLiteral("%1:%2").arg(n).arg(e.reserved112);
    });
    connect(log, &CSqlLogManager::emitCloseExcel, this, [&] { events << QStringLiteral("close"); });

    // No database yet: the walk closes without creating.
    log->backupLogInfo(kBase, kBase.addDays(1), 0, 0, -1);
    QCOMPARE(events, QStringList{"close"});

    QList<PYX_LogInfo> entries;
    for (int i = 0; i < 300; ++i)
        entries << logEntry(0, i % 3 == 0 ? 6 : 5, kBase.addSecs(i));
    fill(entries);
    events.clear();
    log->backupLogInfo(kBase, kBase.addDays(1), 0, 6, -1);
    QCOMPARE(events.size(), 102);
    QCOMPARE(events.first(), QStringLiteral("create"));
    QCOMPARE(events.at(1), QStringLiteral("1:1"));
    QCOMPARE(events.at(100), QStringLiteral("100:298"));
    QCOMPARE(events.last(), QStringLiteral("close"));
}

void TestSqlLog::purgeCountsFromToday()
{
    // Entries over 45 days up to today in both tables, and one alarm dated three
    // years ahead (a device clock gone wrong): keeping 30 days removes what lies
    // before the start of the day 30 days ago, and nothing else.
    const QDateTime now = QDateTime::currentDateTime();
    QList<PYX_LogInfo> entries;
    for (int day = 0; day <= 45; ++day)
        entries << logEntry(0, 5, now.addDays(-day)) << logEntry(1, 0, now.addDays(-day));
    entries << logEntry(1, 0, now.addYears(3));
    fill(entries);
    CSqlLogManager *log = CSqlLogManager::Instance();
    QCOMPARE(log->logSavingDays(), 30);

    log->setLogSavingDays(60);
    log->deleteOldLogs();
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo")).first().first().toInt(), 46);

    // The writer runs the purge after the entries queued before it.
    log->setLogSavingDays(30);
    log->addLog(logEntry(0, 1, now));
    log->requestPurge();
    QVERIFY(log->waitWritten(20000));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo")).first().first().toInt(), 32);
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo")).first().first().toInt(), 32);
    const QString oldest = now.date().addDays(-30).toString(Qt::ISODate);
    QCOMPARE(
        rows(QStringLiteral("select min(substr(time,1,10)) from alarmLogInfo")).first().first().toString(),
        oldest);
}

void TestSqlLog::futureAlarmKeepsTheRest()
{
    const QDateTime now = QDateTime::currentDateTime();
    QList<PYX_LogInfo> entries;
    for (int i = 0; i < 50; ++i)
        entries << logEntry(1, 0, now.addSecs(-60 * i));
    entries << logEntry(1, 0, now.addYears(3));
    fill(entries);
    CSqlLogManager *log = CSqlLogManager::Instance();
    log->setLogSavingDays(30);
    log->requestPurge();
    QVERIFY(log->waitWritten(20000));
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo")).first().first().toInt(), 51);
}

void TestSqlLog::damagedDatabaseIsSetAside_data()
{
    QTest::addColumn<bool>("whileOpen");
    QTest::newRow("damaged before the start") << false;
    QTest::newRow("damaged while written") << true;
}

void TestSqlLog::damagedDatabaseIsSetAside()
{
    QFETCH(bool, whileOpen);
    const QByteArray garbage = QByteArray("this is no database ").repeated(400);
    auto spoil = [&] {
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(garbage);
    };
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    if (whileOpen)
        fill({logEntry(0, 5, kBase)});
    else
        spoil();
    CSqlLogManager *log = CSqlLogManager::Instance();
    QStringList setAside;
    connect(
        log, &CSqlLogManager::databaseSetAside, this, [&](const QString &bad) { setAside << bad; },
        Qt::DirectConnection);
    if (whileOpen)
        spoil();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged database kept as")));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(log->addLog(logEntry(0, 6 + i, kBase.addSecs(i))), 1);
    QVERIFY(log->waitWritten(20000));

    // The damaged file is kept whole beside the new one, which holds the entries.
    QCOMPARE(setAside.size(), 1);
    QVERIFY(setAside.first().startsWith(m_file + QStringLiteral(".bad-")));
    QFile bad(setAside.first());
    QVERIFY(bad.open(QIODevice::ReadOnly));
    QCOMPARE(bad.readAll(), garbage);
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo order by id")),
             (QList<QVariantList>{{6}, {7}, {8}}));
    QCOMPARE(rows(QStringLiteral("pragma integrity_check")), (QList<QVariantList>{{"ok"}}));
}

void TestSqlLog::stopWritesEverythingQueued()
{
    constexpr int kEntries = 20000;
    CSqlLogManager *log = CSqlLogManager::Instance();
    for (int i = 0; i < kEntries; ++i)
        log->addLog(logEntry(i % 2, 5, kBase.addSecs(i)));
    // Stopped with most of them still queued.
    CSqlLogManager::UnInstance();
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo")).first().first().toInt(),
             kEntries / 2);
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo")).first().first().toInt(), kEntries / 2);
    QCOMPARE(rows(QStringLiteral("select max(id) from operateLogInfo")).first().first().toInt(),
             kEntries / 2);
}

void TestSqlLog::failedWriteIsRetried()
{
    fill({logEntry(0, 5, kBase)});
    CSqlLogManager *log = CSqlLogManager::Instance();
    std::atomic<int> failures{0};
    connect(
        log, &CSqlLogManager::writeFailed, this, [&] { ++failures; }, Qt::DirectConnection);

    // The table vanishes under the writer: the insert fails, the writer
    // reports it, reopens (which makes the table again) and writes the entry.
    rows(QStringLiteral("drop table operateLogInfo"));
    QCOMPARE(log->addLog(logEntry(0, 6, kBase.addSecs(1))), 1);
    QTRY_VERIFY_WITH_TIMEOUT(failures > 0, 60000);
    QVERIFY(log->waitWritten(10000));
    QCOMPARE(log->addLog(logEntry(0, 7, kBase.addSecs(2))), 1);
    QVERIFY(log->waitWritten(10000));
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo order by id")),
             (QList<QVariantList>{{6}, {7}}));
}

void TestSqlLog::unwritableLogKeepsEveryEntryAndTellsOnce_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only data folder") << false << "read-only";
    QTest::newRow("full data folder") << true << "disk full";
}

// The log's folder on a file system of its own, made read-only or filled while the
// writer runs: every entry waits, the operator hears once, and all are written when
// the folder can be written again.
void TestSqlLog::unwritableLogKeepsEveryEntryAndTellsOnce()
{
    QFETCH(bool, full);
    QFETCH(QString, reason);
    const QString folder = QFileInfo(m_file).path();
    Mount data;
    if (full)
        MOUNT_OR_SKIP(data.tmpfs(folder, QStringLiteral("2m")));
    fill({logEntry(0, 1, kBase)});
    CSqlLogManager *log = CSqlLogManager::Instance();
    QStringList told;
    QMutex toldMutex;
    const auto toldCount = [&] {
        QMutexLocker lock(&toldMutex);
        return told.size();
    };
    connect(
        log, &CSqlLogManager::writeFailed, this,
        [&](const QString &error) {
            QMutexLocker lock(&toldMutex);
            told << error;
        },
        Qt::DirectConnection);
    const QString filler = folder + QStringLiteral("/filler");
    if (full) {
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size() && f.flush()) {
        }
    } else if (!data.bind(folder) || !data.remount(QStringLiteral("remount,bind,ro"))) {
        // Over the open file's mount: new files and openings see a read-only folder.
        CSqlLogManager::UnInstance();
        MOUNT_OR_SKIP(false);
    }
    for (int i = 0; i < 200; ++i)
        QCOMPARE(log->addLog(logEntry(0, 2, kBase.addSecs(i), 3, 1, "kept while unwritable")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(toldCount(), 1, 30000);
    // More entries and failed retries later, still told once.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(log->addLog(logEntry(1, 3, kBase.addSecs(i))), 1);
    QVERIFY(!log->waitWritten(2500));
    if (full)
        QVERIFY(QFile::remove(filler));
    else
        QVERIFY(data.remount(QStringLiteral("remount,bind,rw")));
    QVERIFY(log->waitWritten(30000));
    CSqlLogManager::UnInstance(); // the file is closed before the mount goes
    QCOMPARE(told, QStringList{m_file + QStringLiteral(": ") + reason});
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo")).first().first().toInt(), 201);
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo")).first().first().toInt(), 200);
}

// A read-only logs.db in a writable folder: beyond the queue's bound and at the end the
// entries go to the side file, which the next start imports.
void TestSqlLog::unwrittenEntriesGoToTheSideFileAndComeBack()
{
    fill({logEntry(0, 1, kBase)});
    CSqlLogManager::UnInstance();
    const QString side = m_file + QStringLiteral(".unwritten");
    {
        Mount readOnly;
        MOUNT_OR_SKIP(readOnly.bind(m_file) && readOnly.remount(QStringLiteral("remount,bind,ro")));
        CSqlLogManager *log = CSqlLogManager::Instance();
        QSignalSpy told(log, &CSqlLogManager::writeFailed);
        const int count = CSqlLogManager::SpillLimit + 500;
        for (int i = 0; i < count; ++i)
            log->addLog(logEntry(i % 2, 4, kBase.addSecs(i), 3, 1, "tab\tand\nnewline %41"));
        // The entries beyond the bound leave memory at the next failed write.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(side).size() > 0, 30000);
        CSqlLogManager::UnInstance();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().first().toString().endsWith(QLatin1String(": read-only")),
                 qPrintable(told.first().first().toString()));
        QCOMPARE(modeOf(side), 0600);
        QFile lines(side);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QCOMPARE(lines.readAll().count('\n'), count);
    }
    // The next start writes them and removes the side file.
    fill({logEntry(0, 5, kBase)});
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 4"))
                 .first()
                 .first()
                 .toInt(),
             (CSqlLogManager::SpillLimit + 500) / 2);
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo where SubLogType = 4"))
                 .first()
                 .first()
                 .toInt(),
             (CSqlLogManager::SpillLimit + 500) / 2);
    // In the order they came: the older ones reached the side file first.
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo a join operateLogInfo b on b.id > a.id "
                                 "where a.SubLogType = 4 and b.SubLogType = 4 and b.time < a.time"))
                 .first()
                 .first()
                 .toInt(),
             0);
    QCOMPARE(rows(QStringLiteral("select distinct Info from operateLogInfo where SubLogType = 4")),
             (QList<QVariantList>{{QStringLiteral("tab\tand\nnewline %41")}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType in (1, 5)"))
                 .first()
                 .first()
                 .toInt(),
             2);
}

void TestSqlLog::fullDiskKeepsEveryEntry_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("filled after login") << false;
    QTest::newRow("full from the start") << true;
}

// The log's folder full while 21,000 entries come (more than go to the side file, which
// cannot be written either): the operator is told the real reason once, nothing is lost,
// and every entry is written once there is space again.
void TestSqlLog::fullDiskKeepsEveryEntry()
{
    QFETCH(bool, fromTheStart);
    FullDisk disk;
    MOUNT_OR_SKIP(disk.prepare(QFileInfo(m_file).path(), QStringLiteral("4m")));
    int total = 0;
    if (fromTheStart) {
        QVERIFY(disk.fill());
    } else {
        fill({logEntry(0, 1, kBase)});
        ++total;
    }
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    Losses losses;
    losses.listen(log, this);
    if (!fromTheStart)
        QVERIFY(disk.fill());
    for (int i = 0; i < 20000; ++i, ++total)
        QCOMPARE(log->addLog(logEntry(i % 2, 2, kBase.addSecs(total), 3, 1, "kept while full")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    for (int i = 0; i < 1000; ++i, ++total)
        QCOMPARE(log->addLog(logEntry(0, 3, kBase.addSecs(total))), 1);
    // Nothing is written while the disk is full (the side file is tried and fails too).
    QVERIFY(!log->waitWritten(1500));
    QVERIFY(disk.free());
    for (int i = 0; i < 100; ++i, ++total)
        QCOMPARE(log->addLog(logEntry(1, 4, kBase.addSecs(total))), 1);
    QVERIFY(log->waitWritten(60000));
    CSqlLogManager::UnInstance(); // the file is closed before the mount goes
    if (disk.real())
        QCOMPARE(told.first().first().toString(), m_file + QStringLiteral(": disk full"));
    QCOMPARE(losses.count.load(), 0);
    QCOMPARE(rows(QStringLiteral("select (select count(*) from operateLogInfo) + (select count(*) from "
                                 "alarmLogInfo)"))
                 .first()
                 .first()
                 .toInt(),
             total);
}

// Past the bound of entries kept in memory the newer entries are lost: exactly those,
// counted and told with the reason, and the ones kept are written later.
void TestSqlLog::entriesBeyondTheBoundAreCountedAndTold()
{
    FullDisk disk;
    // Room for the entries kept once the filler goes.
    MOUNT_OR_SKIP(disk.prepare(QFileInfo(m_file).path(), QStringLiteral("64m")));
    fill({logEntry(0, 1, kBase)});
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    Losses losses;
    losses.listen(log, this);
    QVERIFY(disk.fill());
    log->addLog(logEntry(0, 2, kBase));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    constexpr int kBeyond = 500;
    for (int i = 1; i < CSqlLogManager::QueueLimit + kBeyond; ++i)
        log->addLog(logEntry(0, 2, kBase.addSecs(i)));
    QTRY_VERIFY_WITH_TIMEOUT(losses.count.load() > 0, 30000);
    QVERIFY(losses.count.load() <= kBeyond);
    QVERIFY(disk.free());
    QVERIFY(log->waitWritten(120000));
    // The rest is told once the log is written again.
    QTRY_COMPARE_WITH_TIMEOUT(losses.count.load(), qint64(kBeyond), 30000);
    CSqlLogManager::UnInstance();
    const QString reason = told.first().first().toString();
    for (const QString &error : std::as_const(losses.errors))
        QCOMPARE(error, reason);
    if (disk.real())
        QCOMPARE(reason, m_file + QStringLiteral(": disk full"));
    QCOMPARE(rows(QStringLiteral("select count(*), max(time) from operateLogInfo where SubLogType = 2")),
             (QList<QVariantList>{
                 {CSqlLogManager::QueueLimit, kBase.addSecs(CSqlLogManager::QueueLimit - 1)
                                                  .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))}}));
}

// A side file of many batches, with lines that cannot be read among them: every valid
// line becomes a row, in the file's order, and the file goes.
void TestSqlLog::sideFileIsImportedInBatches()
{
    constexpr int kLines = 5000;
    const QString side = m_file + QStringLiteral(".unwritten");
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    {
        QFile f(side);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < kLines; ++i) {
            const QDateTime t = kBase.addSecs(i);
            f.write(QString::asprintf("%d-%d-%dT%d:%d:%d\t%d\t7\t%d\t1\t0\tline%%20%d\n", t.date().year(),
                                      t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                                      t.time().second(), i % 2, i, i)
                        .toLatin1());
            if (i % 1000 == 0)
                f.write("not a line\n" + QByteArray(5000, 'x') + "\n");
        }
    }
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("%1 entries imported").arg(kLines)));
    fill({logEntry(0, 1, kBase.addDays(1))});
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QStringLiteral("select count(*), min(DeviceID), max(DeviceID) from operateLogInfo where "
                                 "SubLogType = 7 and Info = 'line ' || DeviceID")),
             (QList<QVariantList>{{kLines / 2, 0, kLines - 2}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from alarmLogInfo where SubLogType = 7")),
             (QList<QVariantList>{{kLines / 2}}));
    QCOMPARE(
        rows(QStringLiteral("select count(*) from operateLogInfo a join operateLogInfo b on b.id = a.id + 1 "
                            "where a.SubLogType = 7 and b.SubLogType = 7 and b.DeviceID < a.DeviceID")),
        (QList<QVariantList>{{0}}));
}

void TestSqlLog::filesThatAreNoRegularFileAreLeftAlone_data()
{
    QTest::addColumn<QStringList>("pipes");
    QTest::newRow("side file") << QStringList{QStringLiteral(".unwritten")};
    QTest::newRow("database") << QStringList{QString()};
    QTest::newRow("journal") << QStringList{QStringLiteral("-journal")};
    QTest::newRow("database and side file") << QStringList{QString(), QStringLiteral(".unwritten")};
}

// A pipe where the log or its side file lies is never opened (which would block the
// writer, and the program's end with it): a warning names it, the entries go where they
// can at once (nothing waits in memory for a file that stays refused), and the manager
// ends; what could go nowhere is counted for the end.
void TestSqlLog::filesThatAreNoRegularFileAreLeftAlone()
{
    QFETCH(QStringList, pipes);
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    for (const QString &suffix : pipes) {
        QVERIFY(::mkfifo(QFile::encodeName(m_file + suffix).constData(), 0600) == 0);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QRegularExpression::escape(m_file + suffix)
                               + QStringLiteral("(: not a regular file| is left alone: a pipe)")));
    }
    const bool sidePipe = pipes.contains(QStringLiteral(".unwritten"));
    const bool writable = pipes.size() == 1 && sidePipe;
    const bool kept = writable || !sidePipe; // in the log or in the side file
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    Losses losses;
    losses.listen(log, this);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(log->addLog(logEntry(0, 5, kBase.addSecs(i))), 1);
    if (!writable)
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    if (kept)
        QVERIFY(log->waitWritten(20000));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("10 entries lost")));
    CSqlLogManager::UnInstance();
    QCOMPARE(CSqlLogManager::lostAtEnd().count, kept ? 0 : 10);
    for (const QString &suffix : pipes) {
        struct stat st
        {
        };
        QVERIFY(::stat(QFile::encodeName(m_file + suffix).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
    QCOMPARE(losses.count.load(), kept ? 0 : 10);
    if (writable) {
        QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo")), (QList<QVariantList>{{10}}));
    } else if (!sidePipe) {
        QFile side(m_file + QStringLiteral(".unwritten"));
        QVERIFY(side.open(QIODevice::ReadOnly));
        QCOMPARE(side.readAll().count('\n'), 10);
    }
}

void TestSqlLog::newDatabaseIsOwnerOnly()
{
    fill({logEntry(0, 1, kBase)});
    QCOMPARE(modeOf(m_file), 0600);
    // And the one that replaces a damaged file.
    CSqlLogManager::UnInstance();
    QFile spoiled(m_file);
    QVERIFY(spoiled.open(QIODevice::WriteOnly | QIODevice::Truncate));
    spoiled.write(QByteArray("no database ").repeated(400));
    spoiled.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged database kept as")));
    fill({logEntry(0, 2, kBase)});
    QCOMPARE(modeOf(m_file), 0600);
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo")), (QList<QVariantList>{{2}}));
}

void TestSqlLog::userFolders_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<QString>("folder");
    QTest::newRow("local") << "admin" << 0 << "data/users/admin";
    QTest::newRow("cloud") << "admin" << 1 << "data/cloudusers/admin";
    QTest::newRow("platform") << "ops" << 2 << "data/platformusers/ops";
    QTest::newRow("ARSP") << "ops" << 3 << "data/arspusers/ops";
    QTest::newRow("other type") << "ops" << 9 << "data/users/ops";
    QTest::newRow("climbing name") << "../../x" << 1 << "data/cloudusers/_._.._x";
}

void TestSqlLog::userFolders()
{
    QFETCH(QString, user);
    QFETCH(int, loginType);
    QFETCH(QString, folder);
    CAppPaths::setProgramFolder(m_dir->path());
    QCOMPARE(CSqlLogManager::userLogFolder(user, loginType), m_dir->filePath(folder));
    CAppPaths::setProgramFolder(QString());
}

void TestSqlLog::entriesWaitForTheUserHandedOverAtLogin()
{
    // No file until a user logs in: the entries wait, then go to that user's file, and a
    // second hand-over does not move the log.
    CSqlLogManager::UnInstance();
    CSqlLogManager::setDatabaseFile(QString());
    CAppPaths::setProgramFolder(m_dir->path());
    CSqlLogManager *log = CSqlLogManager::Instance();
    const QDateTime at(QDate(2024, 5, 6), QTime(7, 8, 9));
    QCOMPARE(log->addLog(logEntry(0, 6, at)), 1);
    QVERIFY(log->databaseFile().isEmpty());

    log->setLoggedInUser(QStringLiteral("ops"), 2);
    QVERIFY(log->waitWritten(20000));
    m_file = m_dir->filePath(QStringLiteral("data/platformusers/ops/logs.db"));
    QCOMPARE(log->databaseFile(), m_file);
    log->setLoggedInUser(QStringLiteral("other"), 0);
    QCOMPARE(log->addLog(logEntry(0, 7, at)), 1);
    QVERIFY(log->waitWritten(20000));
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo order by id")),
             (QList<QVariantList>{{6}, {7}}));
    CAppPaths::setProgramFolder(QString());
}

void TestSqlLog::linkedUserFolderIsNotWrittenThrough_data()
{
    QTest::addColumn<bool>("swapped"); // the link put there between the making and the opening
    QTest::newRow("link in the user folder's place") << false;
    QTest::newRow("link swapped in after the making") << true;
}

// The user folder as a link to a folder outside: the log is neither written there nor
// its side file, the folder outside keeps its mode, and the operator is told why.
void TestSqlLog::linkedUserFolderIsNotWrittenThrough()
{
    QFETCH(bool, swapped);
    CSqlLogManager::UnInstance();
    CSqlLogManager::setDatabaseFile(QString());
    CAppPaths::setProgramFolder(m_dir->path());
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    const QString folder = m_dir->filePath(QStringLiteral("data/users/admin"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QVERIFY(::chmod(QFile::encodeName(outside).constData(), 0755) == 0);
    bool linked = false;
    if (swapped)
        CPrivateFolder::setBetweenMakeAndOpen([&](const QString &path) {
            if (path == folder && !linked)
                linked = QDir().rename(folder, m_dir->filePath(QStringLiteral("made")))
                         && QFile::link(outside, folder);
        });
    else
        linked = QFile::link(outside, folder);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(folder)
                                                          + QStringLiteral(": a symbolic link$")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("is left alone: its folder is a symbolic link")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("3 entries lost")));
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(log->addLog(logEntry(0, 5, kBase.addSecs(i))), 1);
    log->setLoggedInUser(QStringLiteral("admin"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    CSqlLogManager::UnInstance();
    CPrivateFolder::setBetweenMakeAndOpen({});
    CAppPaths::setProgramFolder(QString());
    QVERIFY(linked);
    QCOMPARE(told.first().first().toString(),
             QDir::toNativeSeparators(folder) + QStringLiteral(": a symbolic link"));
    QCOMPARE(CSqlLogManager::lostAtEnd().count, 3);
    QVERIFY(QFileInfo(folder).isSymLink());
    QCOMPARE(modeOf(outside), 0755);
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSqlLog::databaseSwappedBeforeSqliteOpens_data()
{
    QTest::addColumn<bool>("folder"); // the log's folder swapped, else its file
    QTest::newRow("a hard link to a file outside in the file's place") << false;
    QTest::newRow("a link to a folder outside in the folder's place") << true;
}

// Between the check of the log's file and SQLite's opening, the file is moved aside and a
// hard link to a file outside put at its name, or the folder moved aside and a link to a
// folder outside put at its name: nothing is written outside. The file swapped in is
// refused and named; through the folder as it was opened SQLite holds the file checked.
void TestSqlLog::databaseSwappedBeforeSqliteOpens()
{
    QFETCH(bool, folder);
    const QString logFolder = QFileInfo(m_file).path();
    const QString checked = logFolder + QStringLiteral("-checked");
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    const QString outsideFile = outside + QStringLiteral("/empty.db");
    QVERIFY(QDir().mkpath(outside) && QDir().mkpath(logFolder));
    QVERIFY(QFile(outsideFile).open(QIODevice::WriteOnly));
    QCOMPARE(::chmod(QFile::encodeName(outsideFile).constData(), 0644), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0755), 0);
    bool swapped = false;
    COwnDatabase::setBetweenCheckAndOpen([&](const QString &path) {
        if (path != m_file || std::exchange(swapped, true))
            return;
        swapped = folder ? QDir().rename(logFolder, checked) && QFile::link(outside, logFolder)
                         : QFile::rename(m_file, m_file + QStringLiteral("-checked"))
                               && ::link(QFile::encodeName(outsideFile).constData(),
                                         QFile::encodeName(m_file).constData())
                                      == 0;
    });
    const auto unhooked = qScopeGuard([] { COwnDatabase::setBetweenCheckAndOpen({}); });
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            folder ? QStringLiteral("\\.unwritten is left alone: its folder is a symbolic link$")
                   : QRegularExpression::escape(m_file) + QStringLiteral(": not a regular file$")));
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(log->addLog(logEntry(0, 5, kBase.addSecs(i))), 1);
    if (folder)
        QVERIFY(log->waitWritten(20000));
    else
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    CSqlLogManager::UnInstance();
    QVERIFY(swapped);
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("empty.db")});
    QCOMPARE(QFileInfo(outsideFile).size(), 0);
    QCOMPARE(modeOf(outsideFile), 0644);
    QCOMPARE(modeOf(outside), 0755);
    if (folder) {
        QCOMPARE(told.size(), 0);
        QCOMPARE(sqlRows(checked + QStringLiteral("/logs.db"),
                         QStringLiteral("select count(*) from operateLogInfo")),
                 (QList<QVariantList>{{3}}));
    } else {
        QCOMPARE(told.first().first().toString(), m_file + QStringLiteral(": not a regular file"));
    }
}

QTEST_GUILESS_MAIN(TestSqlLog)
#include "tst_sqllog.moc"

// Rows another program left with texts of megabytes: a page reads only the start
// of each text, which is all a record holds.
void TestSqlLog::hugeTextsAreReadAsTheirStart()
{
    fill({logEntry(0, 5, kBase, 3, 1, "short"), logEntry(0, 5, kBase.addSecs(1), 3, 1, "x")});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("huge"));
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(
            q.prepare(QStringLiteral("UPDATE operateLogInfo SET Info = ?, time = time || ? WHERE id = 2")));
        q.addBindValue(QStringLiteral("Start of a long text ") + QString(8 * 1024 * 1024, QLatin1Char('y')));
        q.addBindValue(QString(4 * 1024 * 1024, QLatin1Char('z')));
        QVERIFY(q.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("huge"));
    const Page p = search(128, kBase, kBase.addSecs(2), 0, 0, 0);
    QCOMPARE(p.ids, (QList<int>{1, 2}));
    QCOMPARE(p.texts.at(0), QStringLiteral("short"));
    QVERIFY2(p.texts.at(1).startsWith(QStringLiteral("Start of a long text yyy")), qPrintable(p.texts.at(1)));
    QVERIFY2(p.texts.at(1).size() <= 64, qPrintable(QString::number(p.texts.at(1).size())));
}

void TestSqlLog::fileWithoutIndexesGainsThemAndKeepsItsRows()
{
    // A log as written before the time indexes: both tables, three rows, no index.
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID "
            "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status "
            "int)")));
        QVERIFY(q.exec(QStringLiteral(
            "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID "
            "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status "
            "int)")));
        QVERIFY(q.exec(QStringLiteral(
            "insert into operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) "
            "values ('2021-03-04T05:06:07',3,1,0,5,'Hall','Old one',0),"
            "('2021-03-04T05:06:08.250',4,2,0,6,NULL,'Longer time',0)")));
        QVERIFY(q.exec(QStringLiteral(
            "insert into alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) "
            "values ('2021-03-04T05:06:09',5,3,1,2,NULL,'',1)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    const QString allOps = QStringLiteral("select * from operateLogInfo order by id");
    const QString allAlarms = QStringLiteral("select * from alarmLogInfo order by id");
    const QList<QVariantList> ops = rows(allOps);
    const QList<QVariantList> alarms = rows(allAlarms);
    QCOMPARE(ops.size(), 2);
    const QString indexes = QStringLiteral("select tbl_name from sqlite_master where type = 'index' "
                                           "and name not like 'sqlite_%' order by tbl_name");

    // Searched before the writer opened the file: the rows are found without the index.
    QCOMPARE(search(128, kBase, kBase.addSecs(5), 0, 0, 0).ids, (QList<int>{1, 2}));
    QVERIFY(rows(indexes).isEmpty());

    // The next open adds the indexes; the old rows stay as they were and new ones follow.
    fill({logEntry(0, 7, kBase.addSecs(3))});
    QCOMPARE(rows(indexes), (QList<QVariantList>{{"alarmLogInfo"}, {"operateLogInfo"}}));
    QCOMPARE(rows(allOps).mid(0, 2), ops);
    QCOMPARE(rows(allOps).size(), 3);
    QCOMPARE(rows(allAlarms), alarms);
    QCOMPARE(rows(QStringLiteral("pragma integrity_check")), (QList<QVariantList>{{"ok"}}));
    QCOMPARE(search(128, kBase, kBase.addSecs(5), 0, 0, 0).ids, (QList<int>{1, 2, 3}));
    QCOMPARE(search(128, kBase, kBase.addSecs(5), 1, 3, 0).ids, (QList<int>{1}));
}

void TestSqlLog::pagesFarFromTheirStartMatchTheWholeTable()
{
    // Row 1 dated inside the window (a clock set back), then thousands of older rows,
    // then the window's own rows: pages must hold the matches in id order wherever
    // they lie, as a plain query over the whole table finds them.
    constexpr int kOld = 12000;
    constexpr int kRecent = 300;
    QList<PYX_LogInfo> entries;
    entries << logEntry(0, 6, kBase.addSecs(3600));
    for (int i = 0; i < kOld; ++i)
        entries << logEntry(0, 5, kBase.addDays(-10).addSecs(i));
    for (int i = 0; i < kRecent; ++i)
        entries << logEntry(0, 5 + i % 2, kBase.addSecs(i));
    fill(entries);
    const QDateTime from = kBase, to = kBase.addSecs(7200);

    for (int subType : {0, 6}) {
        QList<int> expected;
        for (const QVariantList &row :
             rows(QStringLiteral(
                      "select id from operateLogInfo where substr(time,1,19) between '%1' and '%2'%3 "
                      "order by id")
                      .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate),
                           subType ? QStringLiteral(" and SubLogType = %1").arg(subType) : QString())))
            expected << row.first().toInt();
        QList<int> walked;
        QList<Page> pages;
        for (Page p = search(128, from, to, 0, subType, 0);; p = search(128, from, to, 0, subType, 2)) {
            pages << p;
            walked << p.ids;
            if (p.numbers.value(1) <= 128)
                break;
        }
        QCOMPARE(walked, expected);
        QCOMPARE(walked.first(), 1);
        // One page back shows the page before again.
        if (pages.size() > 1)
            QCOMPARE(search(128, from, to, 0, subType, 1).ids, pages.at(pages.size() - 2).ids);
    }
}

// Lines longer than the side file's bound (the writer never writes one) are skipped
// whole: neither their first bytes nor their rest becomes an entry, and each counts
// once as unreadable. A line at the bound is read.
void TestSqlLog::overlongSideLinesAreSkippedWhole()
{
    const QString side = m_file + QStringLiteral(".unwritten");
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    const auto fields = [](int device) { return sideLineText(kBase, 0, 7, device).chopped(1); };
    // Its first 1,024 bytes read as an entry with a long text, its rest as another entry.
    const QByteArray cut =
        fields(2) + QByteArray(1024 - fields(2).size(), 'x') + sideLineText(kBase, 0, 7, 3);
    const QByteArray huge = fields(6) + QByteArray(200000, 'y') + '\n';
    const QByteArray atBound = fields(4) + QByteArray(1023 - fields(4).size(), 'z') + '\n';
    QCOMPARE(atBound.size(), 1024);
    {
        QFile f(side);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sideLineText(kBase, 0, 7, 1, "first") + cut + atBound + huge + sideLineText(kBase, 0, 7, 5));
    }
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral("3 entries imported .*\\(2 unreadable lines\\)")));
    fill({logEntry(0, 1, kBase.addDays(1))});
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QStringLiteral("select DeviceID, length(Info) from operateLogInfo where SubLogType = 7 "
                                 "order by id")),
             (QList<QVariantList>{{1, 5}, {4, 64}, {5, 0}}));
}

// A search while a large side file is imported answers with the entries written so far
// (or says that the log is being imported), never waits for the whole file. The end of
// the program then cuts the import short without waiting for it: the newer entries wait
// behind the file's rest, and the next start goes on where it stopped, every line once
// and in order.
void TestSqlLog::searchDuringTheImportSeesWhatIsWritten()
{
    constexpr int kLines = 100000;
    fill({logEntry(0, 1, kBase)});
    CSqlLogManager::UnInstance();
    const QString side = m_file + QStringLiteral(".unwritten");
    const QDateTime first = kBase.addDays(1);
    const QDateTime last = first.addSecs(kLines - 1);
    QVERIFY(writeSideFile(side, kLines, first));
    CSqlLogManager *log = CSqlLogManager::Instance();
    QCOMPARE(log->addLog(logEntry(0, 2, kBase.addDays(2))), 1); // opens the log, which imports
    bool sawPart = false;
    QStringList failures;
    while (!sawPart && !log->waitWritten(0)) {
        const Page start = search(128, first, first, 0, 7, 0);
        const Page end = search(128, last, last, 0, 7, 0);
        for (const Page &p : {start, end})
            if (!p.failure.isEmpty())
                failures << p.failure;
        // The file's first line is in, its last not yet: seen while the import runs.
        sawPart = start.numbers.value(1) == 1 && end.failure.isEmpty() && end.numbers.value(1) == 0;
    }
    QVERIFY2(sawPart, qPrintable(failures.join(QLatin1Char('|'))));
    for (const QString &failure : std::as_const(failures))
        QCOMPARE(failure, m_file + QStringLiteral(": being imported"));

    CSqlLogManager::UnInstance();
    QVERIFY(QFileInfo::exists(side));
    const int part = rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7"))
                         .value(0)
                         .value(0)
                         .toInt();
    QVERIFY2(part > 0 && part < kLines, qPrintable(QString::number(part)));
    QFile lines(side);
    QVERIFY(lines.open(QIODevice::ReadOnly));
    QVERIFY(lines.readAll().endsWith(sideLineText(kBase.addDays(2), 0, 2, 3)));
    lines.close();

    fill({logEntry(0, 3, kBase.addDays(3))});
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QLatin1String(kImportFaults)), (QList<QVariantList>{{0}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7")),
             (QList<QVariantList>{{kLines}}));
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo where SubLogType != 7 order by id")),
             (QList<QVariantList>{{1}, {2}, {3}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7 and id > (select "
                                 "id from operateLogInfo where SubLogType = 2)")),
             (QList<QVariantList>{{0}}));
    // The record of the import goes with the file.
    QCOMPARE(rows(QStringLiteral("select count(*) from sqlite_master where name = 'unwrittenImport'")),
             (QList<QVariantList>{{0}}));
}

// The disk fills while the side file is imported: the newer entries wait behind the
// file, and once there is room all come in, every line once and in order.
void TestSqlLog::importStoppedByAFullDiskKeepsTheOrder()
{
    constexpr int kLines = 20000;
    const QString side = m_file + QStringLiteral(".unwritten");
    QVERIFY(writeSideFile(side, kLines, kBase));
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    {
        FileSizeLimit limit;
        if (!limit.set(512 * 1024))
            QSKIP("no file size limit of its own");
        QCOMPARE(log->addLog(logEntry(0, 1, kBase.addDays(1))), 1);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
        QCOMPARE(log->addLog(logEntry(0, 2, kBase.addDays(2))), 1);
        QVERIFY(QFileInfo::exists(side));
    }
    QVERIFY(log->waitWritten(60000));
    CSqlLogManager::UnInstance();
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QLatin1String(kImportFaults)), (QList<QVariantList>{{0}}));
    QCOMPARE(rows(QStringLiteral("select count(*) from operateLogInfo where SubLogType = 7")),
             (QList<QVariantList>{{kLines}}));
    QCOMPARE(rows(QStringLiteral("select SubLogType from operateLogInfo where id > (select max(id) from "
                                 "operateLogInfo where SubLogType = 7) order by id")),
             (QList<QVariantList>{{1}, {2}}));
}

void TestSqlLog::failedSearchIsToldWithItsReason_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("another program holds the log") << "busy: another program holds it";
    QTest::newRow("damaged file") << "damaged";
    QTest::newRow("pipe") << "not a regular file";
}

// A search that cannot read the log says why and delivers no page (which the log page
// would show as "No logs"); the pages searched before stay as they were.
void TestSqlLog::failedSearchIsToldWithItsReason()
{
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    const QDateTime from = kBase, to = kBase.addSecs(1000);
    const bool busy = reason.startsWith(QLatin1String("busy"));
    QSqlDatabase holder;
    if (busy) {
        QList<PYX_LogInfo> entries;
        for (int i = 0; i < 300; ++i)
            entries << logEntry(0, 5, kBase.addSecs(i));
        fill(entries);
        QCOMPARE(search(128, from, to, 0, 0, 0).numbers.value(1), 129);
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(m_file);
        QVERIFY(holder.open());
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else if (reason == QLatin1String("damaged")) {
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("this is no database ").repeated(400));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
    }
    CSqlLogManager::Instance();
    const Page failed = search(128, from, to, 0, 0, busy ? 2 : 0);
    QCOMPARE(failed.failure, m_file + QStringLiteral(": ") + reason);
    QCOMPARE(failed.failedPage, 0);
    QVERIFY(failed.ids.isEmpty());
    QVERIFY(failed.numbers.isEmpty());
    if (busy) {
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        // Next Page, asked again, shows the second page.
        const Page next = search(128, from, to, 0, 0, 2);
        QCOMPARE(next.numbers.value(0), 1);
        QCOMPARE(next.ids.value(0), 129);
    }
}

// Entries that neither the log nor the side file can take when the manager ends are
// counted with the reason for the program's last message; an end that kept every entry
// reports none.
void TestSqlLog::entriesLostAtTheEndAreKeptForTheExitMessage()
{
    FullDisk disk;
    MOUNT_OR_SKIP(disk.prepare(QFileInfo(m_file).path(), QStringLiteral("4m")));
    QVERIFY(disk.fill());
    CSqlLogManager *log = CSqlLogManager::Instance();
    QSignalSpy told(log, &CSqlLogManager::writeFailed);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(log->addLog(logEntry(0, 5, kBase.addSecs(i))), 1);
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 30000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("10 entries lost")));
    CSqlLogManager::UnInstance();
    const CSqlLogManager::Loss loss = CSqlLogManager::lostAtEnd();
    QCOMPARE(loss.count, 10);
    if (disk.real())
        QCOMPARE(loss.error, m_file + QStringLiteral(".unwritten: disk full"));
    QVERIFY(disk.free());
    fill({logEntry(0, 6, kBase)});
    CSqlLogManager::UnInstance();
    QCOMPARE(CSqlLogManager::lostAtEnd().count, 0);
}

void TestSqlLog::endUnderAnotherProgramsLockWaitsForNoLock_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::newRow("held while the log is open") << true;
    QTest::newRow("held before the log opens") << false;
}

// Another program holds the log in an exclusive transaction as the program ends: the end
// waits for no lock (each statement would wait 5 s), the entries go to the side file,
// none is lost, the reason is told in words, and the next opening writes them all.
void TestSqlLog::endUnderAnotherProgramsLockWaitsForNoLock()
{
    QFETCH(bool, openBefore);
    constexpr int kEntries = 50;
    constexpr int kEndBoundMs = 3000;
    const QString side = m_file + QStringLiteral(".unwritten");
    fill({logEntry(0, 1, kBase)});
    if (!openBefore)
        CSqlLogManager::UnInstance();
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(m_file);
        QVERIFY(holder.open());
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        CSqlLogManager *log = CSqlLogManager::Instance();
        QSignalSpy told(log, &CSqlLogManager::writeFailed);
        for (int i = 0; i < kEntries; ++i)
            QCOMPARE(log->addLog(logEntry(0, 2, kBase.addSecs(i))), 1);
        std::unique_ptr<QThread> ending(QThread::create([] { CSqlLogManager::UnInstance(); }));
        ending->start();
        const bool ended = ending->wait(QDeadlineTimer(kEndBoundMs));
        ending->wait();
        QVERIFY2(ended, "the end waited for the other program's lock");
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(),
                 m_file + QStringLiteral(": busy: another program holds it"));
        QCOMPARE(CSqlLogManager::lostAtEnd().count, 0);
        QFile lines(side);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QCOMPARE(lines.readAll().count('\n'), kEntries);
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    fill({logEntry(0, 3, kBase)});
    QVERIFY(!QFileInfo::exists(side));
    QCOMPARE(rows(QStringLiteral("select SubLogType, count(*) from operateLogInfo group by SubLogType")),
             (QList<QVariantList>{{1, 1}, {2, kEntries}, {3, 1}}));
}
