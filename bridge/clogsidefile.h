#ifndef CLOGSIDEFILE_H
#define CLOGSIDEFILE_H

#include "pyxmetatypes.h"

#include <QByteArray>
#include <QSqlError>
#include <QString>

#include <functional>

class QSqlDatabase;

// The client log's side file "<database>.unwritten": entries the database could not
// take, one a line (owner-only), imported into the database at its next opening. The
// import runs in transactions of a few seconds that also record how far the file is
// done; an import cut off goes on where it stopped, without entries twice.
class CLogSideFile
{
public:
    // What import gives.
    enum class ImportResult
    {
        Done,    // imported, or there was none
        Kept,    // not all of it could be written; the rest stays for the next opening
        Stopped, // cut off by the stop; the rest stays for the next opening
    };

    // What the import asks of its owner.
    struct Control
    {
        std::function<bool()> stop;      // before each batch: end here, keeping the rest
        std::function<bool()> commitNow; // after each batch: a search waits for a commit
        std::function<void(bool)> importing;
        std::function<void(const QString &reason)> unreadable; // the file is there and cannot be read
        bool quiet = false;             // a failure was told: an import stopped short says nothing
        std::function<void()> removing; // tests: the file is done, locked, and about to go
    };

    explicit CLogSideFile(const QString &databaseFile);

    const QString &path() const { return m_path; }

    // The line of one entry, its newline included.
    static QByteArray line(const PYX_LogInfo &e);

    // Appends what nextChunk gives until it gives false, all or none; false with the
    // reason otherwise, *refused when something that is no regular file (a link too) is
    // in the file's place. The file is made owner-only.
    bool append(const std::function<bool(QByteArray *chunk)> &nextChunk, QString *reason, bool *refused);
    // Test hook: called by append after each opening of the file, before its lock.
    static void setOpenedForAppend(std::function<void()> hook);

    // Writes the entries of the file into db from where the last import stopped, in
    // transactions that also record the bytes done, and removes it once done. Any number
    // of importers may run at once on the same file, each on its own connection: every
    // line comes in once. A file that cannot be read, or is no regular file (a link
    // too), is left as it is and told by control.unreadable.
    ImportResult import(const QSqlDatabase &db, const Control &control);
    // Why the last import stopped short.
    const QSqlError &importError() const { return m_importError; }

private:
    QString m_path;
    QSqlError m_importError;
};

#endif // CLOGSIDEFILE_H
