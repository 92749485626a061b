#ifndef CFOLDEROPENER_H
#define CFOLDEROPENER_H

#include <QCoreApplication>
#include <QString>

#include <functional>

// Shows a folder in the desktop's file manager, or a file in the program the desktop
// opens it with: xdg-open with the path as its one argument, no shell. What could not be
// opened is told in the operator's language, naming the path and why. Tests replace the
// starter.
class CFolderOpener
{
    Q_DECLARE_TR_FUNCTIONS(CFolderOpener)

public:
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the file manager on folder; false when it could not be started, with
    // *message (when given) the text that tells the operator.
    static bool openFolder(const QString &folder, QString *message = nullptr);
    // Opens file as openFolder() opens a folder.
    static bool openFile(const QString &file, QString *message = nullptr);
    // A null starter restores the real one.
    static void setStarter(Starter starter);

private:
    CFolderOpener() = delete;
    static bool open(const QString &path, bool folder, QString *message);
};

#endif // CFOLDEROPENER_H
