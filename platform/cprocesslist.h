#ifndef CPROCESSLIST_H
#define CPROCESSLIST_H

#include <QList>
#include <QString>

// Running processes, read from /proc.
class CProcessList
{
public:
    // Ids of this user's processes whose executable file name (the last part of
    // /proc/<pid>/exe) equals name exactly, letter case included. Zombies and
    // processes of other users are left out.
    static QList<qint64> findByExecutableName(const QString &name);
    // Whether the process runs (exists and is not a zombie) and, when name is not
    // empty, its executable file name equals name.
    static bool isRunning(qint64 pid, const QString &name = QString());
    // Executable file name of a process, or empty when it cannot be read.
    static QString executableName(qint64 pid);
    // A mark that names one process as long as the machine runs, whatever becomes of its
    // id later: "<boot id>:<pid>:<start time>"; empty when it cannot be read.
    static QString identity(qint64 pid);
    // Whether the process a mark of identity() names still runs (is not a zombie).
    static bool runs(const QString &identity);

private:
    CProcessList() = delete;
};

#endif // CPROCESSLIST_H
