#ifndef CLOGSEARCH_H
#define CLOGSEARCH_H

#include "pyxmetatypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QSqlError;

// The paged search of the client log: which ids begin and end each page seen, so that
// the previous and next pages follow from them. A search that cannot read the
// database leaves the bookkeeping as it was.
class CLogSearch
{
public:
    // How long a search waits for a lock another connection holds: no longer than a
    // write of the writer takes; a longer hold is told.
    static constexpr int kWaitMs = 200;

    struct Page
    {
        int index = 0;
        QList<PYX_LogInfo> rows; // pageSize rows at most
        int count = 0;           // pageSize + 1 when another matching row follows
        int firstId = 0;
        int lastId = 0;
        QString failure; // "<file>: <reason>" when the database could not be read
    };

    CLogSearch();

    // One page (direction 0 first, 1 previous, 2 next page) of file. importing tells
    // whether the writer is importing the side file, which a busy file is put down to.
    Page run(const QString &file, int pageSize, const QDateTime &from, const QDateTime &to, int logType,
             int subType, int direction, const std::function<bool()> &importing);

    // The text of a search that could not read the database file.
    static QString failureText(const QString &file, const QSqlError &error, bool importing);

private:
    QList<int> m_firstIds;
    QList<int> m_lastIds;
    int m_lastLogType = -1;
    int m_pageIndex = 0;
};

#endif // CLOGSEARCH_H
