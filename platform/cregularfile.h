#ifndef CREGULARFILE_H
#define CREGULARFILE_H

#include <QString>

class QFile;

// Opening files from outside only when they are regular files. A pipe,
// device, socket or folder in a file's place is refused without blocking, with a
// warning line naming it: the type is taken from the opened descriptor (opened
// without waiting), so one swapped in after a look at the name is refused too, and a
// device is never opened when the name already shows it.
class CRegularFile
{
public:
    enum class Result
    {
        Ok,
        Missing, // absent or unreadable
        NotRegular
    };

    // Opens file for reading on path. Refusals give the warning line; a missing or
    // unreadable file gives none.
    static Result open(QFile &file, const QString &path);

    // Opens file for appending on path, a new file (0600) when none is there; what is in
    // the file's place and no regular file is refused as for reading ("not written").
    // Missing stands for a file that cannot be opened or made.
    static Result openAppend(QFile &file, const QString &path);

    // For readers that open the file by its name themselves (settings, translations,
    // sounds, databases): true when path is absent or a regular file.
    static bool absentOrRegular(const QString &path);

    // "a pipe", "a device", "a socket", "a folder" or "not a regular file" for the type
    // bits of a file mode.
    static const char *typeName(unsigned mode);

private:
    CRegularFile() = delete;
};

#endif // CREGULARFILE_H
