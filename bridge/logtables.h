#ifndef LOGTABLES_H
#define LOGTABLES_H

#include "pyxmetatypes.h"

#include <QList>
#include <QString>

class QDateTime;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The two tables of the client log: operations (log type 0) and alarms (1).
struct LogTable
{
    const char *name;
    const char *create;
    const char *insert;
    const char *index; // name of the time index
    const char *createIndex;
};

// Both tables, operations first.
const QList<LogTable> &logTables();
// The table of a log type; nullptr for neither.
const LogTable *logTableOf(int logType);

// Times are stored as ISO 8601 text to the second ("yyyy-MM-ddThh:mm:ss"); comparisons
// use the first 19 characters, so longer forms compare alike.
QString logTimeColumn();
QString logTimeText(const QDateTime &t);

// The columns a record is read from: texts are read as a prefix that covers what a
// record holds, so rows with huge texts (a damaged or foreign file) stay cheap.
const char *logRecordColumns();
// A record as the viewer reads it back from a row of logRecordColumns(): zeroed, the
// row's fields, its id in the reserved int.
PYX_LogInfo logRowRecord(const QSqlQuery &q);

// Inserts the entries in the transaction open on db; false with the error at the first
// refused one. Entries of neither table are dropped.
bool insertLogRows(const QSqlDatabase &db, const QList<PYX_LogInfo> &batch, QSqlError *error);

// Deletes, table by table, the rows dated before the start of the day that lies
// keepDays before today. Rows dated later, in the future too, stay.
void purgeLogBefore(const QSqlDatabase &db, int keepDays);

#endif // LOGTABLES_H
