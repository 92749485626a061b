#ifndef CMAPFOLDER_H
#define CMAPFOLDER_H

#include "platform/cregularfile.h"

#include <QString>

class QFile;

// The user's map picture folder, opened as itself: a link (or anything but a folder) in
// its place is refused, never followed, and each picture is opened, made or removed in
// the folder that was opened, whatever its name comes to point to meanwhile.
class CMapFolder
{
public:
    // A name of one entry of the folder: not empty, no '/', not "." or "..".
    static bool isEntryName(const QString &name);

    enum class Make
    {
        No,
        Private, // a missing folder is made; the folder opened is set to 0700
    };

    explicit CMapFolder(const QString &path, Make make = Make::No);
    ~CMapFolder();
    CMapFolder(const CMapFolder &) = delete;
    CMapFolder &operator=(const CMapFolder &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // A symbolic link is in the folder's place.
    bool isLink() const { return m_link; }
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

private:
    // The name reaching that file through the folder's descriptor.
    QString inside(const QString &name) const;

    QString m_path;
    int m_fd = -1;
    bool m_link = false;
};

#endif // CMAPFOLDER_H
