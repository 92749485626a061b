#ifndef CREGULARFILE_H
#define CREGULARFILE_H

#include <QString>

#include <functional>

class QFile;

// Opening files from outside only when they are regular files. A pipe,
// device, socket or folder in a file's place is refused without blocking, with a
// warning line naming it: the type is taken from the opened descriptor (opened
// without waiting), so one swapped in after a look at the name is refused too, and a
// device is never opened when the name already shows it. Files the program makes for
// itself are opened with Links::Refuse: a symbolic link in their place is refused as
// well, also one swapped in after the look, and so is a file with another name (a hard
// link) and a file whose folder is a symbolic link; one opened for appending is made
// owner-only through its descriptor.
class CRegularFile
{
public:
    enum class Result
    {
        Ok,
        Missing, // absent or unreadable
        NotRegular
    };

    enum class Links
    {
        Follow, // files a user may link on purpose
        Refuse, // files the program makes for itself
    };

    // Opens file for reading on path. Refusals give the warning line; a missing or
    // unreadable file gives none. With reason, the caller tells: no warning line, and
    // *reason says why the file was not opened, in the operator's language: its type
    // ("a pipe", "a symbolic link", "a hard link"), "its folder is a symbolic link",
    // "permission denied", or the system's reason.
    static Result open(QFile &file, const QString &path, Links links = Links::Follow,
                       QString *reason = nullptr);

    // Opens file for appending on path, a new file (0600) when none is there; what is in
    // the file's place and no regular file is refused as for reading ("not written").
    // Missing stands for a file that cannot be opened or made.
    static Result openAppend(QFile &file, const QString &path, Links links = Links::Follow,
                             QString *reason = nullptr);

    // The folder of path opened as a file the program makes for itself is opened in: the
    // last folder as itself (its parents may be reached through links); name receives the
    // file's name in it. -1 with reason set ("its folder is a symbolic link", or the
    // system's reason) when it cannot be opened. The caller closes the descriptor.
    static int openFolderOf(const QString &path, QByteArray *name, QString *reason = nullptr);

    // For readers that open the file by its name themselves (settings, translations,
    // sounds, databases): true when path is absent or a regular file.
    static bool absentOrRegular(const QString &path);

    // "a pipe", "a device", "a socket", "a folder", "a symbolic link" or "not a regular
    // file" for the type bits of a file mode.
    static const char *typeName(unsigned mode);

    // Test hook: called with the path between the look at the name and the opening.
    static void setBetweenLookAndOpen(std::function<void(const QString &path)> hook);

private:
    CRegularFile() = delete;
};

#endif // CREGULARFILE_H
