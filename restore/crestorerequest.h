#ifndef CRESTOREREQUEST_H
#define CRESTOREREQUEST_H

#include <QByteArray>
#include <QList>
#include <QString>

// The restores asked of Quillon whose end has not been handed on yet: the file
// <program folder>/data/restore.request below the data folder the restore's lock holds.
// Quillon adds its restore as soon as it holds the lock, records there that its restore
// counts before the restore's journal goes, and removes it once it has handed its end on
// (CRestoreOutcome). A Quillon that ends without handing its end on (killed, a power cut)
// leaves its request, which the next start that holds the lock tells. Read and written by
// the lock's holder only. One format, read and written here only:
//   quillon-request 1
//   <id> <asked|restored> <user> <source> [<device>:<inode>]
//       one a line; the user folder's name and the backup folder percent-encoded; once the
//       restore counts, the user folder it restored
// The file is the program's own, made by the one maker of its files (CNewFile): whatever
// stands at its name is replaced, never written through, and anything but a plain file of
// this account's there holds no request.
class CRestoreRequest
{
public:
    struct Entry
    {
        QByteArray id;
        QString user;          // the name of the user folder asked for
        QString source;        // the backup folder as asked
        bool restored = false; // the restore counts: the user's data is the backup's
        QByteArray folder;     // then: the user folder restored, "<device>:<inode>"
    };

    static const QString FileName;

    // programFolder: the program folder whose data folder the requests are in, for what is
    // said of the file.
    explicit CRestoreRequest(const QString &programFolder);

    // Adds this run's request (an id of its own) below the data folder held open as data;
    // false with the reason when it cannot be written.
    bool ask(int data, const QString &userFolder, const QString &source, QString *error);
    // Records that this run's restore counts, into the user folder held open as userFolder.
    // Where that cannot be written the request goes: restored data is never told as not
    // restored.
    void counted(int data, int userFolder);
    // Removes this run's request: its end was handed on.
    void forget(int data);
    QByteArray id() const { return m_id; }
    // The user a restore of that user folder is of: its folder's real name where it has one
    // ("admin/." names "admin").
    static QString userName(const QString &userFolder);

    // The requests in the data folder held open as data.
    static QList<Entry> read(int data);
    // Removes the requests of those ids.
    void remove(int data, const QList<QByteArray> &ids) const;

private:
    // Writes the entries, or removes the file where none is left; what a maker cut off left goes.
    bool write(int data, const QList<Entry> &entries, QString *error) const;

    QString m_programFolder;
    QByteArray m_id;
};

#endif // CRESTOREREQUEST_H
