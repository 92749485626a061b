#ifndef CWRITEFAILURE_H
#define CWRITEFAILURE_H

#include <QString>

// Why a file could not be written, in the words the operator is told: "disk full",
// "read-only", "damaged", "not a regular file", "busy: another program holds it", or else
// the system's own text. The client log and the client library's store name their
// failures this way.
class CWriteFailure
{
public:
    // Stands for a path that is no regular file where an error number is expected.
    static constexpr int kNotRegular = -1;

    // The reason of a failed call by its error number (errno), or kNotRegular.
    static QString reason(int error);
    // The reason a file could not be opened, read or made: "permission denied" where the
    // account may not, else as reason() gives it.
    static QString accessReason(int error);
    // The reason of a failed SQLite call on the database file: by SQLite's result code,
    // else by what the file, its folder and its file system allow, else SQLite's text.
    static QString sqliteReason(const QString &file, int sqliteCode, const QString &sqliteText);
    // SQLite's primary result code in a driver's native error code; -1 when there is none.
    static int sqliteCode(const QString &nativeErrorCode);
    // Whether SQLite's result code says the file is no database or a damaged one.
    static bool isDamage(int sqliteCode);
    // Whether SQLite's result code says another connection holds a lock on the file.
    static bool isBusy(int sqliteCode);
    // Whether the file system of folder has (next to) no space left.
    static bool isFull(const QString &folder);
    // "file: reason", as the operator is told it.
    static QString text(const QString &file, const QString &reason);

private:
    CWriteFailure() = delete;
};

#endif // CWRITEFAILURE_H
