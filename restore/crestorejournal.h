#ifndef CRESTOREJOURNAL_H
#define CRESTOREJOURNAL_H

#include <QByteArray>
#include <QList>
#include <QString>

// The journal of a restore's swap, in its work folder: what a rollback needs to bring the
// user's old files back. One format, read and written here only:
//   quillon-journal 2
//   <user folder> writer=<boot id>:<pid>:<start time> work=<dev>:<inode> user=<dev>:<inode> id=<id>
//                 [done=1]   once every file is in: the old files are the restore's to remove
//   <0|1|2> <name>         one a line: 0 a new file comes in where the user had none, 1 the
//                          user's file goes and none comes in, 2 the user's file goes and a
//                          new one comes in
// Names and the user folder are percent-encoded, so no name breaks a line. The previous
// version's journal ("quillon-journal 1", names as they are) is still read; earlier
// journals of this version lack some of the fields of the second line, and write 1 for 2.
class CRestoreJournal
{
public:
    struct Entry
    {
        QString path;       // relative to the user folder ("maps/<name>" for pictures)
        bool hadOld;        // the user folder held a file (or a link) of this name
        bool staged;        // a new file comes in
        bool aside = false; // this run moved the old file aside
    };

    enum class Read
    {
        Ok,
        Missing,   // no journal in the folder (or nothing that can be opened as one)
        Malformed, // not the restore's writing: acted on by nobody, kept
    };

    static const QString FileName;

    // Reads the journal in the folder at work (a path that reaches it).
    Read read(const QString &work);
    // Writes the journal into the work folder held open as work (shown as shown in error),
    // owner-only, whole or not at all; whatever stands at its name is replaced, never
    // written through.
    bool write(int work, const QString &shown, QString *error) const;
    // The journal's spelling of a path.
    static QByteArray encodedName(const QString &path);

    // The mark the swap leaves in the user folder (reached at userFolder) while it is in its
    // middle: the restore's id and the work folder (as shown) that holds its old files.
    static const QString MarkName;
    // The id the mark names (work receives its work folder); empty without a mark of the
    // restore's writing.
    static QByteArray readMark(const QString &userFolder, QString *work = nullptr);
    // Writes the mark of this journal's restore, kept in work, into the user folder held open
    // as userFolder, as write() writes the journal.
    bool writeMark(int userFolder, const QString &shown, const QString &work, QString *error) const;
    // The user whose folder the journal names (its last part); empty when that is no name.
    QString user() const;

    // Makes the restore's own file name in the folder held open as folder (shown as shown):
    // whatever stands at its name is replaced, and named, never written through; error
    // receives why it was not made. Test hook: point names the stop point between the
    // writing and the renaming into place.
    static bool makeOwn(int folder, const QString &shown, const QString &name, const QByteArray &text,
                        QString *error, const QString &point = QString());

    QString userFolder;   // as the restore named it, for people reading the file
    QString writer;       // CProcessList::identity of the restoring process; may be empty
    QByteArray workId;    // "<device>:<inode>" of the work folder; empty in earlier journals
    QByteArray userId;    // the same of the user folder
    QByteArray restoreId; // the restore's own id, also in the user folder's mark; may be empty
    bool done = false;    // the swap is over: what the work folder holds goes, nothing goes back
    QList<Entry> entries;
};

#endif // CRESTOREJOURNAL_H
