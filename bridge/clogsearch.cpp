/*
 * Serves one page of the paged client-log search and turns read failures into texts for the log
 * page. run remembers the first and last row id shown on each page index. Next searches after the
 * current page's last id, and previous re-reads from the first id stored for the earlier page. A
 * new log type or direction 0 resets these records; they are copied first and restored if the read
 * fails, so a failed page leaves the user where they were. failureText maps the SQLite error code
 * to a translated reason, handing busy and damage codes to CWriteFailure.
 */
#include "clogsearch.h"

#include "clogreader.h"

#include "platform/cwritefailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>

#include <unistd.h>

namespace {

// Only the starting size of the id lists; run appends slots whenever the page index passes the
// end.
constexpr int kPages = 128; // page bookkeeping, grown on demand

// SQLite's primary result codes a search tells in words.
constexpr int kSqlitePermission = 3;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteAuthorization = 23;

// Reasons of the log's own, besides those of a failed write.
const char *const kBeingImported = QT_TRANSLATE_NOOP("CSqlLogManager", "being imported");
const char *const kNotReadable = QT_TRANSLATE_NOOP("CSqlLogManager", "not readable");

// The reason in the operator's language (it reaches the log page).
QString searchWord(const char *text)
{
    // Must use the "CSqlLogManager" context that the QT_TRANSLATE_NOOP markers above use.
    return QCoreApplication::translate("CSqlLogManager", text);
}

} // namespace

// Zero in a slot means no id has been recorded for that page yet.
CLogSearch::CLogSearch()
    : m_firstIds(kPages, 0)
    , m_lastIds(kPages, 0)
{
}

CLogSearch::Page CLogSearch::run(const QString &file, int pageSize, const QDateTime &from,
                                 const QDateTime &to, int logType, int subType, int direction,
                                 const std::function<bool()> &importing)
{
    // Snapshot of the bookkeeping, put back at the end if the read fails.
    const QList<int> firstIds = m_firstIds;
    const QList<int> lastIds = m_lastIds;
    const int lastLogType = m_lastLogType;
    const int pageIndex = m_pageIndex;
    // A change of log type always restarts at page 0, whatever the direction.
    if (logType != m_lastLogType) {
        m_pageIndex = 0;
        m_firstIds.fill(0);
        m_lastIds.fill(0);
        m_lastLogType = logType;
    } else if (direction == 0) {
        m_pageIndex = 0;
        m_firstIds.fill(0);
        m_lastIds.fill(0);
    } else if (direction == 2) {
        // Example: on index 1, next moves to index 2 and seeds it with page 1's ids, so afterId
        // below becomes page 1's last id.
        ++m_pageIndex;
        while (m_pageIndex >= m_firstIds.size()) {
            m_firstIds << 0;
            m_lastIds << 0;
        }
        m_firstIds[m_pageIndex] = m_firstIds[m_pageIndex - 1];
        m_lastIds[m_pageIndex] = m_lastIds[m_pageIndex - 1];
    } else if (direction == 1 && m_pageIndex > 0) {
        m_firstIds[m_pageIndex] = 0;
        m_lastIds[m_pageIndex] = 0;
        --m_pageIndex;
    }
    const int index = m_pageIndex;

    Page page;
    QList<PYX_LogInfo> rows;
    {
        // The block scope closes the reader and removes its connection before the rows are
        // processed.
        CLogReader reader(file, kWaitMs);
        CLogReader::Filter f{logType, subType, from, to};
        if (direction == 2)
            f.afterId = m_lastIds[index];
        else if (direction == 1)
            f.fromId = m_firstIds[index];
        // One row beyond the page tells whether another page follows.
        f.limit = qMax(pageSize, 0) + 1;
        QSqlError error;
        // A missing file sets no failure and reads nothing, giving an empty page. importing() is
        // called only when a failure text is built.
        if (!reader.notRegular().isEmpty())
            page.failure =
                CWriteFailure::text(reader.notRegular(), CWriteFailure::reason(CWriteFailure::kNotRegular));
        else if (!reader.ok() && !reader.absent())
            page.failure = failureText(file, reader.error(), importing());
        else if (reader.ok() && !reader.page(f, &rows, &error))
            page.failure = failureText(file, error, importing());
    }
    if (!page.failure.isEmpty()) {
        m_firstIds = firstIds;
        m_lastIds = lastIds;
        m_lastLogType = lastLogType;
        m_pageIndex = pageIndex;
        page.index = m_pageIndex;
        return page;
    }
    page.index = index;
    // The row after the first pageSize rows is not added; it only raises count to pageSize + 1.
    // Each row's reserved112 is used as its id.
    for (const PYX_LogInfo &e : std::as_const(rows)) {
        if (page.count >= pageSize) {
            ++page.count;
            break;
        }
        if (page.count == 0)
            m_firstIds[index] = e.reserved112;
        m_lastIds[index] = e.reserved112;
        ++page.count;
        page.rows << e;
    }
    // With no rows, these are the ids seeded above, for example the previous page's ids after a
    // next that found nothing.
    page.firstId = m_firstIds[index];
    page.lastId = m_lastIds[index];
    return page;
}

QString CLogSearch::failureText(const QString &file, const QSqlError &error, bool importing)
{
    const int code = CWriteFailure::sqliteCode(error.nativeErrorCode());
    QString reason;
    if (CWriteFailure::isBusy(code)) {
        reason =
            importing ? searchWord(kBeingImported) : CWriteFailure::sqliteReason(file, code, error.text());
    } else if (CWriteFailure::isDamage(code)) {
        reason = CWriteFailure::sqliteReason(file, code, error.text());
    } else if (code == kSqlitePermission || code == kSqliteIoError || code == kSqliteCantOpen
               || code == kSqliteAuthorization || ::access(QFile::encodeName(file).constData(), R_OK) != 0) {
        reason = searchWord(kNotReadable);
    } else {
        reason = error.text();
    }
    return CWriteFailure::text(file, reason);
}
