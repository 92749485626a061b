#ifndef CLOGREADER_H
#define CLOGREADER_H

#include "pyxmetatypes.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

// A connection of the calling thread to the client log for one search, export walk or
// purge. No file yet is an empty log; a file whose database or companion file is no
// regular file is never opened.
class CLogReader
{
public:
    // How long a reader waits for a lock another connection holds.
    static constexpr int kWaitMs = 5000;

    // The statement of a search: rows of logType in [from, to], of one sub-type
    // (subType 0: any; in the alarm table k stands for kind k - 1), after or from an
    // id, in table order.
    struct Filter
    {
        int logType;
        int subType;
        QDateTime from;
        QDateTime to;
        int afterId = -1; // id > afterId
        int fromId = -1;  // id >= fromId
        int limit = -1;
        qint64 upToId = -1; // id <= upToId
    };

    explicit CLogReader(const QString &file, int waitMs = kWaitMs);
    ~CLogReader();
    CLogReader(const CLogReader &) = delete;
    CLogReader &operator=(const CLogReader &) = delete;

    bool ok() const { return m_ok; }
    // There is no file (yet).
    bool absent() const { return !m_ok && m_notRegular.isEmpty() && !m_db.isValid(); }
    // The database or companion file that is no regular file, or "".
    const QString &notRegular() const { return m_notRegular; }
    // Why the opening failed.
    const QSqlError &error() const { return m_error; }
    const QSqlDatabase &db() const { return m_db; }

    // One page of a search (f.limit rows at most), in id order; false with the error
    // when the database refused a statement. A log type of neither table, or no end
    // time, matches nothing.
    bool page(const Filter &f, QList<PYX_LogInfo> *rows, QSqlError *error) const;
    // Every matching row in id order, handed to each after started was called; false,
    // with neither called, when the search could not run.
    bool walk(const Filter &f, const std::function<void()> &started,
              const std::function<void(const PYX_LogInfo &)> &each) const;

    // The database file or the first of its companions that exists and is no regular
    // file (SQLite would block on a pipe); "" when there is none.
    static QString notRegularPart(const QString &file);

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_notRegular;
    QSqlError m_error;
    bool m_ok = false;
};

#endif // CLOGREADER_H
