#ifndef COWNDATABASE_H
#define COWNDATABASE_H

#include <QString>

#include <functional>

// A database file the program keeps for itself, made and checked in a folder opened as
// itself before SQLite opens it: a symbolic link, a file with another name (a hard link)
// or anything but a regular file in its place or in the place of its journals is refused
// and left as it is; the file is made 0600 and set so through its own descriptor. SQLite
// then opens it through the opened folder (sqlitePath()), and heldBySqlite() makes sure
// it holds that very file.
class COwnDatabase
{
public:
    COwnDatabase() = default;
    ~COwnDatabase();
    COwnDatabase(const COwnDatabase &) = delete;
    COwnDatabase &operator=(const COwnDatabase &) = delete;

    enum class Access
    {
        ReadWrite, // made when missing, and set 0600
        ReadOnly,  // only checked: a file there that cannot be written is read
    };

    // Makes or checks path's file in the opened folder (a descriptor, kept by the caller).
    // False with *refused (path, or its journal's path) and *reason in the operator's
    // language when it is not the program's own file or cannot be made.
    bool prepare(int folder, const QString &path, QString *refused, QString *reason,
                 Access access = Access::ReadWrite);
    // Whether the last prepare() failed only because the file is there and cannot be
    // written (a read-only mount): it may then be prepared to be read.
    bool unwritable() const { return m_unwritable; }
    // The name SQLite opens the prepared file by.
    QString sqlitePath() const { return m_sqlitePath; }
    // After SQLite opened sqlitePath(): whether it holds the file prepared. The file's own
    // descriptor is closed here (before any statement takes a lock).
    bool heldBySqlite();

    // Test hook: called with the path once prepare() has made and checked the file, before
    // SQLite opens it, so a test can swap the file or its folder there.
    static void setBetweenCheckAndOpen(std::function<void(const QString &path)> hook);

private:
    int m_fd = -1;
    bool m_unwritable = false;
    QString m_sqlitePath;
};

#endif // COWNDATABASE_H
