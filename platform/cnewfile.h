#ifndef CNEWFILE_H
#define CNEWFILE_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <functional>

// A file the program makes for itself, whole or not at all: written into a new file of a
// temporary name (or, with Leftover::None, of no name) in the file's folder, made owner-only,
// never through a link, and put in place by commit(): renamed over the name, or a file of no
// name linked at a free one. What stands at the name is never written through: a symbolic
// link (dangling or not), a hard link, a pipe, a device or a socket there refuses the file
// (InPlace::Refuse) or is replaced by it (InPlace::Replace); a folder always refuses it.
// The folder is reached once, when the file is opened: by a descriptor the caller holds,
// or by its path with the last folder opened as itself (a link in its place refuses it).
class CNewFile
{
public:
    enum class InPlace
    {
        Refuse,  // files a user may have linked: left as they are, the save refused
        Replace, // the program's own work files: whatever stands at the name goes
    };

    enum class Leftover
    {
        Kept, // a maker cut off before commit() leaves its file of a temporary name whole
        None, // the file has no name until commit() (where the system allows): a maker cut
              // off leaves nothing
    };

    explicit CNewFile(InPlace inPlace = InPlace::Refuse, Leftover leftover = Leftover::Kept);
    ~CNewFile();
    CNewFile(const CNewFile &) = delete;
    CNewFile &operator=(const CNewFile &) = delete;

    // The file name in the folder of the descriptor folder, which the caller keeps open
    // until commit() or cancel().
    bool open(int folder, const QString &name);
    // The file at path.
    bool open(const QString &path);
    bool write(const QByteArray &data);
    enum class FolderSync
    {
        Now,   // the name is on the disk when commit() returns
        Later, // one of many files: the caller syncs the folder once (syncFolder) before
               // anything that depends on its names is written
    };

    // Flushes the data to the disk and puts the file at its name; false (nothing at the
    // name changed) when it cannot be. Only the file written is renamed: anything else put
    // at its temporary name refuses it and is left there.
    bool commit(FolderSync sync = FolderSync::Now);
    // Drops what was written; the name is left as it is.
    void cancel();

    // Why open(), write() or commit() failed, in the operator's words ("disk full", "a
    // symbolic link", "a folder", "its folder is a symbolic link", ...).
    QString reason() const { return m_reason; }
    // What commit() replaced at the name that was no plain file of the program's (a type
    // name of CRegularFile::typeName or "a hard link", untranslated); null when nothing such.
    const char *replaced() const { return m_replaced; }

    // Makes path (or name in the folder of the descriptor folder) with data in one step;
    // reason, when given, receives why it failed.
    static bool make(const QString &path, const QByteArray &data, QString *reason = nullptr,
                     InPlace inPlace = InPlace::Refuse);
    static bool make(int folder, const QString &name, const QByteArray &data, QString *reason = nullptr,
                     InPlace inPlace = InPlace::Refuse);
    // What a maker of name ended before its rename left in the folder of the descriptor
    // folder: the names of its files of a temporary name, in the order listed.
    static QList<QByteArray> leftovers(int folder, const QString &name);
    // Removes those; never follows a link.
    static void removeLeftovers(int folder, const QString &name);
    // Puts the names made in the folder of the descriptor folder on the disk.
    static bool syncFolder(int folder);

    // Test hook: called with the folder's descriptor and the temporary name between the
    // write and the rename.
    static void setBeforeRename(std::function<void(int folder, const QByteArray &temporary)> hook);

private:
    bool fail(int error);
    bool refuse(const char *kind);
    bool start();
    bool committed(FolderSync sync);
    void drop();

    InPlace m_inPlace;
    Leftover m_leftover;
    QFile m_file;
    QByteArray m_name;
    QByteArray m_temporary;
    QString m_reason;
    const char *m_replaced = nullptr;
    int m_folder = -1;
    bool m_ownFolder = false;
    bool m_anonymous = false; // of no name until commit() (O_TMPFILE)
};

#endif // CNEWFILE_H
