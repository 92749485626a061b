// Client log throughput: sustained inserts through CSqlLogManager and paged
// searches over a large table, each beside the same work done by the sqlite3
// shell on the same machine.
//
// Usage: logbench [rows] [insertRows]
//   rows        rows in the table that is searched (default 1000000)
//   insertRows  entries of the sustained-insert run (default 200000)
// logbench --import lines: the opening of a log whose side file holds that many
//   valid lines; its time and the process's peak memory.
// logbench --queue: the memory of QueueLimit entries waiting while nothing can be
//   written.
#include "bridge/csqllogmanager.h"
#include "core/corelog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kPageSize = 128;
constexpr int kBatch = 256; // the writer's transaction size, used for the shell too
constexpr int kRuns = 3;

PYX_LogInfo entry(int i, const QDateTime &at)
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    e.logKind = 0;
    e.subType = 5 + (i % 2);
    e.year = at.date().year();
    e.month = at.date().month();
    e.day = at.date().day();
    e.hour = at.time().hour();
    e.minute = at.time().minute();
    e.second = at.time().second();
    e.deviceId = 1 + i % 16;
    e.channel = i % 8;
    e.reserved112 = -1;
    std::strcpy(e.info, "Stream Type:Main Stream");
    return e;
}

// Times spread over 30 days before base, ascending with the row number.
QDateTime rowTime(int i, int rows, const QDateTime &base)
{
    const qint64 span = 30LL * 86400;
    return base.addSecs(-span + span * i / qMax(rows, 1));
}

// Inserts rows through the manager; returns entries per second.
double managerInserts(const QString &file, int rows, const QDateTime &base)
{
    CSqlLogManager::setDatabaseFile(file);
    CSqlLogManager *log = CSqlLogManager::Instance();
    // Made before the clock starts, as the shell's script is.
    std::vector<PYX_LogInfo> entries;
    entries.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        entries.push_back(entry(i, rowTime(i, rows, base)));
    QElapsedTimer timer;
    timer.start();
    std::thread producer([&] {
        for (const PYX_LogInfo &e : entries)
            log->addLog(e);
    });
    producer.join();
    log->waitWritten(600000);
    const qint64 ms = qMax<qint64>(timer.elapsed(), 1);
    return rows * 1000.0 / ms;
}

QString sqlite3()
{
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Runs a script through the shell; returns the wall time in ms and the shell's output.
qint64 runShell(const QString &database, const QByteArray &script, QByteArray *output = nullptr)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(sqlite3(), {database});
    if (!p.waitForStarted())
        return -1;
    p.write(script);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const qint64 ms = timer.elapsed();
    if (output)
        *output = p.readAllStandardOutput() + p.readAllStandardError();
    return ms;
}

QByteArray quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return "'" + t.toUtf8() + "'";
}

// The same rows as SQL text for the shell, in transactions of the writer's size.
QByteArray insertScript(int rows, const QDateTime &base)
{
    QByteArray s;
    s.reserve(rows * 200);
    s += "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID "
         "int,ChannelID "
         "int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int);\n"
         "create index if not exists operateLogInfoTime on "
         "operateLogInfo(substr(time,1,19),LogType,SubLogType);\n";
    for (int i = 0; i < rows; ++i) {
        if (i % kBatch == 0)
            s += "BEGIN;\n";
        const PYX_LogInfo e = entry(i, rowTime(i, rows, base));
        const QDateTime t(QDate(e.year, e.month, e.day), QTime(e.hour, e.minute, e.second));
        s += "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status) "
             "VALUES ("
             + quoted(t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))) + ","
             + QByteArray::number(e.deviceId) + "," + QByteArray::number(e.channel) + ",0,"
             + QByteArray::number(e.subType) + ",NULL," + quoted(QString::fromUtf8(e.info)) + ",0);\n";
        if (i % kBatch == kBatch - 1 || i == rows - 1)
            s += "COMMIT;\n";
    }
    return s;
}

struct Search
{
    const char *name;
    int daysFromEnd; // window: the last n days (0: everything)
    int subType;
};

const Search kSearches[] = {
    {"first page, all rows", 0, 0},
    {"first page, sub-type 6", 0, 6},
    {"first page, last day only (scan to the end)", 1, 0},
};

// The manager's first page and the next page, in ms (the best of three runs).
void managerSearch(const Search &s, const QDateTime &base, double *firstMs, double *nextMs, int *count)
{
    CSqlLogManager *log = CSqlLogManager::Instance();
    const QDateTime from = s.daysFromEnd ? base.addDays(-s.daysFromEnd) : base.addDays(-365);
    int delivered = 0;
    const auto c = QObject::connect(log, &CSqlLogManager::getQueryLogInfoNumResult,
                                    [&](int, int n, int, int) { delivered = n; });
    *firstMs = *nextMs = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        log->queryLogInfo(kPageSize, from, base, 0, s.subType, -1, 0);
        *firstMs = qMin(*firstMs, timer.nsecsElapsed() / 1e6);
        *count = delivered;
        timer.restart();
        log->queryLogInfo(kPageSize, from, base, 0, s.subType, -1, 2);
        *nextMs = qMin(*nextMs, timer.nsecsElapsed() / 1e6);
    }
    QObject::disconnect(c);
}

// The shell's timer readings ("Run Time: real s"), best of all, in ms.
double bestShellTime(const QByteArray &output)
{
    double best = -1.0;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("real\\s+([0-9.]+)")).globalMatch(QString::fromUtf8(output));
    while (it.hasNext()) {
        const double ms = it.next().captured(1).toDouble() * 1000.0;
        best = best < 0 ? ms : qMin(best, ms);
    }
    return best;
}

// The same first page through the shell, timed by its own timer (ms, best of three).
double shellSearch(const QString &file, const Search &s, const QDateTime &base)
{
    const QDateTime from = s.daysFromEnd ? base.addDays(-s.daysFromEnd) : base.addDays(-365);
    QByteArray select =
        "SELECT id,time,DeviceID,ChannelID,LogType,SubLogType,Info,Status FROM operateLogInfo WHERE "
        "substr(time,1,19) <= "
        + quoted(base.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
        + " AND LogType = 0 AND substr(time,1,19) >= "
        + quoted(from.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    if (s.subType)
        select += " AND SubLogType = " + QByteArray::number(s.subType);
    select += " ORDER BY id LIMIT " + QByteArray::number(kPageSize + 1) + ";\n";
    QByteArray sql = ".timer on\n.output /dev/null\n";
    for (int run = 0; run < kRuns; ++run)
        sql += select;
    QByteArray out;
    runShell(file, sql, &out);
    return bestShellTime(out);
}

// Reading every row of the table, as a walk that filters outside SQL must (ms, best of two).
double shellFullWalk(const QString &file)
{
    QByteArray out;
    runShell(file,
             ".timer on\n.output /dev/null\nselect * from operateLogInfo;\nselect * from operateLogInfo;\n",
             &out);
    return bestShellTime(out);
}

// A figure of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Opens a log whose side file holds lines entries (written a batch at a time).
int importRun(int lines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logs.db"));
    {
        QFile side(file + QStringLiteral(".unwritten"));
        if (!side.open(QIODevice::WriteOnly))
            return 1;
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        QByteArray text;
        for (int i = 0; i < lines; ++i) {
            const QDateTime t = base.addSecs(i % 86400);
            text += QString::asprintf("%d-%d-%dT%d:%d:%d\t0\t5\t%d\t%d\t0\t", t.date().year(),
                                      t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                                      t.time().second(), 1 + i % 16, i % 8)
                        .toLatin1();
            text += "Stream%20Type%3AMain%20Stream\n";
            if (text.size() > (1 << 20) || i + 1 == lines) {
                side.write(text);
                text.clear();
            }
        }
        std::printf("side file: %d lines, %.1f MB\n", lines, side.size() / 1e6);
    }
    const double before = statusMb("VmHWM");
    CSqlLogManager::setDatabaseFile(file);
    QElapsedTimer timer;
    timer.start();
    CSqlLogManager *log = CSqlLogManager::Instance();
    log->addLog(entry(0, QDateTime::currentDateTime()));
    log->waitWritten(3600000);
    const qint64 ms = timer.elapsed();
    CSqlLogManager::UnInstance();
    std::printf("import: %.1f s; peak memory %.0f MB (%.0f MB before the opening)\n", ms / 1000.0,
                statusMb("VmHWM"), before);
    return QFile::exists(file + QStringLiteral(".unwritten")) ? 1 : 0;
}

// QueueLimit entries waiting for a user: the memory they take.
int queueRun()
{
    CSqlLogManager::setDatabaseFile(QString());
    CSqlLogManager *log = CSqlLogManager::Instance();
    const double before = statusMb("VmRSS");
    const QDateTime at = QDateTime::currentDateTime();
    for (int i = 0; i < CSqlLogManager::QueueLimit; ++i)
        log->addLog(entry(i, at));
    const double after = statusMb("VmRSS");
    std::printf("queue: %d entries of %zu bytes waiting take %.1f MB (%.0f bytes an entry)\n",
                CSqlLogManager::QueueLimit, sizeof(PYX_LogInfo), after - before,
                (after - before) * 1024 * 1024 / CSqlLogManager::QueueLimit);
    CSqlLogManager::UnInstance();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quietDebugByDefault();
    if (argc > 2 && qstrcmp(argv[1], "--import") == 0)
        return importRun(qMax(1, atoi(argv[2])));
    if (argc > 1 && qstrcmp(argv[1], "--queue") == 0)
        return queueRun();
    const int rows = argc > 1 ? qMax(1, atoi(argv[1])) : 1000000;
    const int insertRows = argc > 2 ? qMax(1, atoi(argv[2])) : 200000;
    if (sqlite3().isEmpty())
        std::fprintf(stderr, "sqlite3 shell not found: shell figures are skipped\n");

    QTemporaryDir dir;
    const QDateTime base = QDateTime::currentDateTime().addSecs(-60);

    // Sustained inserts.
    const double managerRate = managerInserts(dir.filePath(QStringLiteral("insert.db")), insertRows, base);
    CSqlLogManager::UnInstance();
    std::printf("inserts, CSqlLogManager (%d entries, transactions of %d): %.0f entries/s\n", insertRows,
                kBatch, managerRate);
    if (!sqlite3().isEmpty()) {
        const qint64 ms =
            runShell(dir.filePath(QStringLiteral("shell-insert.db")), insertScript(insertRows, base));
        const double shellRate = insertRows * 1000.0 / qMax<qint64>(ms, 1);
        std::printf("inserts, sqlite3 shell (same rows, same transactions, same index): %.0f rows/s\n",
                    shellRate);
        std::printf("inserts, ratio CSqlLogManager / sqlite3 shell: %.2f\n", managerRate / shellRate);
    }

    // The searched table, filled through the manager.
    const QString big = dir.filePath(QStringLiteral("search.db"));
    QElapsedTimer fill;
    fill.start();
    managerInserts(big, rows, base);
    std::printf("table of %d rows written in %.1f s\n", rows, fill.elapsed() / 1000.0);

    for (const Search &s : kSearches) {
        double first = 0, next = 0;
        int count = 0;
        managerSearch(s, base, &first, &next, &count);
        std::printf("search \"%s\": CSqlLogManager first page %.2f ms (count %d), next page %.2f ms", s.name,
                    first, count, next);
        if (!sqlite3().isEmpty()) {
            // The shell's timer counts whole milliseconds.
            const double shell = shellSearch(big, s, base);
            if (shell < 1.0)
                std::printf("; sqlite3 shell < 1 ms");
            else
                std::printf("; sqlite3 shell %.0f ms", shell);
        }
        std::printf("\n");
    }
    if (!sqlite3().isEmpty())
        std::printf("reading every row (select * from operateLogInfo), sqlite3 shell: %.0f ms\n",
                    shellFullWalk(big));
    CSqlLogManager::UnInstance();
    return 0;
}
