#ifndef CMAPFOLDER_H
#define CMAPFOLDER_H

#include "platform/cregularfile.h"

#include <QString>

class QFile;

// A folder of the user's maps (the user folder, or its map picture folder), opened as
// itself: a link (or anything but a folder) in its place or in the place of the folder
// holding it is refused, never followed, and each file is opened, made, saved or removed
// in the folder that was opened, whatever its name comes to point to meanwhile.
class CMapFolder
{
public:
    // A name of one entry of the folder: not empty, no '/', not "." or "..".
    static bool isEntryName(const QString &name);

    enum class Make
    {
        No,
        Private, // a missing folder (and the folder holding it) is made; both opened are set to 0700
    };

    explicit CMapFolder(const QString &path, Make make = Make::No);
    ~CMapFolder();
    CMapFolder(const CMapFolder &) = delete;
    CMapFolder &operator=(const CMapFolder &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // A symbolic link is in the folder's place, or in the place of the folder holding it.
    bool isLink() const { return !m_link.isEmpty(); }
    // The name that is a link.
    QString linkPath() const { return m_link; }
    QString path() const { return m_path; }
    // The path of a file in the folder, as shown to the operator.
    QString shownPath(const QString &name) const;

    // Opens the picture of that name for reading: a regular file, never a link.
    CRegularFile::Result openPicture(QFile &file, const QString &name, QString *reason) const;
    // Whether anything (a dangling link too) has that name in the folder.
    bool holds(const QString &name) const;
    // Copies the regular file from into a new owner-only file of that name.
    bool copyIn(const QString &from, const QString &name) const;
    // Removes the entry of that name (a link there, not what it points to).
    bool remove(const QString &name) const;
    // Why the entry of that name is not a file of the folder's own (a symbolic link, a
    // hard link, no regular file), in the operator's language; empty when it is one or
    // when nothing has that name.
    QString unlikeOwnFile(const QString &name) const;
    // Whether the entry of that name is missing or an empty file.
    bool missingOrEmpty(const QString &name) const;
    // Writes data to a new owner-only file that then takes the name's place (a link there
    // is replaced, never written through); false with *reason when it was not written.
    bool save(const QString &name, const QByteArray &data, QString *reason) const;
    // The name reaching that file through the folder's descriptor.
    QString inside(const QString &name) const;

private:
    QString m_path;
    int m_fd = -1;
    QString m_link;
};

#endif // CMAPFOLDER_H
