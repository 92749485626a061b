#ifndef CFOLDEROPENER_H
#define CFOLDEROPENER_H

#include <QCoreApplication>
#include <QString>

#include <functional>

// Shows a folder in the desktop's file manager, or a file in the program the desktop
// opens it with: xdg-open with the path as its one argument, no shell. What could not be
// opened is told in the operator's language, naming the path and why: at once when the
// opener cannot be started, else when it ends with a failure (xdg-open waits for the
// program it runs, so its end is awaited without blocking). Tests replace the starter.
class CFolderOpener
{
    Q_DECLARE_TR_FUNCTIONS(CFolderOpener)

public:
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
    // Receives the text that tells the operator what could not be opened, and why.
    using Teller = std::function<void(const QString &message)>;

    // Starts the file manager on folder; tell gets the failure, now or when the opener ends.
    static void openFolder(const QString &folder, const Teller &tell);
    // Opens file as openFolder() opens a folder.
    static void openFile(const QString &file, const Teller &tell);
    // A null starter restores the real one.
    static void setStarter(Starter starter);
    // Openers started and not yet ended (their failure not yet told).
    static int running();

private:
    CFolderOpener() = delete;
    static void open(const QString &path, bool folder, const Teller &tell);
    static QString message(const QString &path, bool folder, const QString &why);
    static QString endedWith(const QString &program, int exitCode);
};

#endif // CFOLDEROPENER_H
