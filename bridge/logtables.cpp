/*
 * Defines the SQL of the two log tables and converts entries to rows and back. insertLogRows binds
 * each entry into the insert of its table, inside a transaction the caller has opened.
 * logRowRecord reads a row whose columns come in the order logRecordColumns gives. purgeLogBefore
 * compares the first 19 characters of the stored time with text from logTimeText. Both use the
 * same fixed-width form, so text order matches time order for four-digit years.
 */
#include "logtables.h"
#include "bridgelog.h"

#include "recordhelpers.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstring>

namespace {

// Most bytes of information text stored per operation entry, and read back into a record.
constexpr int kInfoBytes = 64; // information text kept per entry
// Upper bound on the keeping days, about a century. A negative value is bounded to 0, so the limit
// becomes today's midnight and every row dated before today is deleted.
constexpr int kLogMaxKeepDays = 100 * 366;

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kClockFormat = QStringLiteral("HH:mm:ss");
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The entry's wall-clock time as the device gave it, formatted from its fields:
// no local-time conversion (each costs the C library a look at the zone file,
// and one in a daylight-saving gap would lose the time).
QVariant entryTime(const PYX_LogInfo &e)
{
    // Fields that form no valid date or time, such as month 13, give a null string, so the row's
    // time is NULL.
    const QDate date(e.year, e.month, e.day);
    const QTime time(e.hour, e.minute, e.second);
    if (!date.isValid() || !time.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return date.toString(kDateFormat) + QLatin1Char('T') + time.toString(kClockFormat);
}

} // namespace

const QList<LogTable> &logTables()
{
    static const QList<LogTable> tables = {
        {"operateLogInfo",
         "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID "
         "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
         "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, "
         "DeviceName,Info,Status)VALUES (:time,:DeviceID,:ChannelID,:LogType,:SubLogType, "
         ":DeviceName,:Info,:Status)",
         "operateLogInfoTime",
         "create index if not exists operateLogInfoTime on "
         "operateLogInfo(substr(time,1,19),LogType,SubLogType)"},
        {"alarmLogInfo",
         "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID "
         "int,ChannelID int,LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)",
         "INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, "
         "DeviceName,Info,Status)VALUES "
         "(:time,:DeviceID,:ChannelID,:LogType,:SubLogType,:DeviceName,:Info,:Status)",
         "alarmLogInfoTime",
         "create index if not exists alarmLogInfoTime on alarmLogInfo(substr(time,1,19),LogType,SubLogType)"},
    };
    return tables;
}

const LogTable *logTableOf(int logType)
{
    // The log type indexes the table list directly: 0 is operations, 1 is alarms, and any other
    // value gives nullptr.
    return logType == 0 || logType == 1 ? &logTables()[logType] : nullptr;
}

QString logTimeColumn()
{
    return QStringLiteral("substr(time,1,19)");
}

QString logTimeText(const QDateTime &t)
{
    return t.toString(kTimeFormat);
}

const char *logRecordColumns()
{
    return "id,substr(time,1,32),DeviceID,ChannelID,LogType,SubLogType,substr(Info,1,256),Status";
}

PYX_LogInfo logRowRecord(const QSqlQuery &q)
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    // Only the first 19 characters are parsed, so longer stored forms still read. Unparsable text
    // leaves the time fields zero.
    const QDateTime t = QDateTime::fromString(q.value(1).toString().left(19), Qt::ISODate);
    if (t.isValid()) {
        e.year = t.date().year();
        e.month = t.date().month();
        e.day = t.date().day();
        e.hour = t.time().hour();
        e.minute = t.time().minute();
        e.second = t.time().second();
    }
    e.deviceId = q.value(2).toInt();
    e.channel = q.value(3).toInt();
    e.logKind = q.value(4).toInt();
    e.subType = q.value(5).toInt();
    copyRecordText(e.info, q.value(6).toString().toLocal8Bit(), kInfoBytes);
    e.state = q.value(7).toInt();
    // The row id rides in the reserved field, where paging reads its first and last ids.
    e.reserved112 = q.value(0).toInt();
    return e;
}

bool insertLogRows(const QSqlDatabase &db, const QList<PYX_LogInfo> &batch, QSqlError *error)
{
    // One statement per table, indexed by log kind. Each is prepared only when an entry of its
    // kind first appears, then reused for the later rows.
    QSqlQuery inserts[2] = {QSqlQuery(db), QSqlQuery(db)};
    bool prepared[2] = {false, false};
    for (const PYX_LogInfo &e : batch) {
        const LogTable *table = logTableOf(e.logKind);
        if (!table)
            continue;
        QSqlQuery &q = inserts[e.logKind];
        // The assignment records a successful prepare, so it runs once per batch. On failure the
        // call returns at once; rows inserted earlier stay in the caller's transaction.
        if (!prepared[e.logKind] && !(prepared[e.logKind] = q.prepare(QLatin1String(table->insert)))) {
            *error = q.lastError();
            return false;
        }
        const bool alarm = e.logKind == 1;
        QByteArray info;
        // Only operation entries keep their text, cut to kInfoBytes. strnlen keeps the read inside
        // the field even when the text has no terminator.
        if (!alarm) {
            char cut[kInfoBytes + 1];
            copyRecordText(cut, sizeof(cut),
                           QByteArray(e.info, static_cast<int>(strnlen(e.info, sizeof(e.info)))), kInfoBytes);
            info = QByteArray(cut);
        }
        q.bindValue(QStringLiteral(":time"), entryTime(e));
        q.bindValue(QStringLiteral(":DeviceID"), e.deviceId);
        q.bindValue(QStringLiteral(":ChannelID"), e.channel);
        q.bindValue(QStringLiteral(":LogType"), e.logKind);
        q.bindValue(QStringLiteral(":SubLogType"), e.subType);
        q.bindValue(QStringLiteral(":DeviceName"), QVariant(QMetaType::fromType<QString>()));
        // Alarm rows store empty information and the entry's state; operation rows store the text
        // and status 0.
        q.bindValue(QStringLiteral(":Info"), alarm ? QStringLiteral("") : QString::fromLocal8Bit(info));
        q.bindValue(QStringLiteral(":Status"), alarm ? e.state : 0);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

void purgeLogBefore(const QSqlDatabase &db, int keepDays)
{
    // The limit is midnight at the start of the day keepDays before today. With 30, every row
    // whose time text sorts before that midnight is deleted, and later or future rows stay.
    const QDateTime limit(QDate::currentDate().addDays(-qBound(0, keepDays, kLogMaxKeepDays)), QTime(0, 0));
    for (const LogTable &table : logTables()) {
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 < :time")
                        .arg(QLatin1String(table.name), logTimeColumn()));
        del.bindValue(QStringLiteral(":time"), logTimeText(limit));
        const bool ok = del.exec();
        // The table's address tells the operations table, listed first, from the alarms table in
        // the log line.
        qCDebug(lcBridge).nospace() << (&table == &logTables().first() ? "delete operate log result = "
                                                                       : "delete alarm log result = ")
                                    << ok;
    }
}
