#ifndef CFOLDEROPENER_H
#define CFOLDEROPENER_H

#include <QString>

#include <functional>

// Shows a folder in the desktop's file manager: xdg-open with the folder as its one
// argument, no shell. Tests replace the starter.
class CFolderOpener
{
public:
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the file manager on folder; false when it could not be started.
    static bool openFolder(const QString &folder);
    // A null starter restores the real one.
    static void setStarter(Starter starter);

private:
    CFolderOpener() = delete;
};

#endif // CFOLDEROPENER_H
