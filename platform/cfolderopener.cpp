/*
 * Opens a path with xdg-open after checking that it is a folder or a file as asked. If a test
 * starter is set, it is used instead and no process is made. Otherwise xdg-open must be found on
 * the PATH. It runs as a parentless QProcess with its input and output on the null device, and it
 * is held in a static list until it finishes. Failures go to the Teller at once, or from the
 * finished handler, where exit codes 2 to 4 get an explanation.
 */
#include "platform/cfolderopener.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

CFolderOpener::Starter &starter()
{
    // An empty function until setStarter() sets one; empty means real processes are started.
    static CFolderOpener::Starter s;
    return s;
}

// Openers not yet ended. They have no parent and are never deleted while they run: a
// QProcess deleted kills its program, and a file manager outlives this program.
QList<QProcess *> &openers()
{
    static QList<QProcess *> list;
    return list;
}

// What xdg-open's exit statuses mean.
struct ExitMeaning
{
    int code;
    const char *text;
};
// Codes not listed here (e.g. 1) are reported as the bare exit status.
constexpr ExitMeaning kExitMeanings[] = {
    {2, QT_TRANSLATE_NOOP("CFolderOpener", "it was not found (%1)")},
    {3, QT_TRANSLATE_NOOP("CFolderOpener", "no program that opens it is installed (%1)")},
    {4, QT_TRANSLATE_NOOP("CFolderOpener", "the program that opens it failed (%1)")},
};

} // namespace

void CFolderOpener::openFolder(const QString &folder, const Teller &tell)
{
    open(folder, true, tell);
}

void CFolderOpener::openFile(const QString &file, const Teller &tell)
{
    open(file, false, tell);
}

void CFolderOpener::open(const QString &path, bool folder, const Teller &tell)
{
    const QString program = QStringLiteral("xdg-open");
    const QStringList arguments = {path};
    const QFileInfo info(path);
    QString why;
    // QFileInfo follows symbolic links, so a link to a folder counts as a folder; a file passed to
    // openFolder() is refused.
    if (path.isEmpty() || (folder ? !info.isDir() : !info.isFile())) {
        why = tr("it does not exist");
    } else if (starter()) {
        // With a test starter, its return value is the whole outcome: there is no process and no
        // later report.
        if (!starter()(program, arguments))
            why = tr("%1 could not be started").arg(program);
    } else if (QStandardPaths::findExecutable(program).isEmpty()) {
        why = tr("the program %1 is not installed").arg(program);
    } else {
        auto *process = new QProcess;
        process->setProgram(program);
        process->setArguments(arguments);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        // Blocks until the process starts or the default wait runs out; a failure falls through to
        // the message below.
        if (process->waitForStarted()) {
            openers().append(process);
            // The process is the context object, so the connection goes with it. [=] copies path,
            // tell and program, so they stay valid after open() returns.
            QObject::connect(process, &QProcess::finished, process,
                             [=](int exitCode, QProcess::ExitStatus status) {
                                 // Taken off the list before telling, so running() has already
                                 // dropped when the failure is reported.
                                 openers().removeOne(process);
                                 process->deleteLater();
                                 if (status == QProcess::CrashExit)
                                     tell(message(path, folder, tr("%1 ended abnormally").arg(program)));
                                 else if (exitCode != 0)
                                     tell(message(path, folder, endedWith(program, exitCode)));
                             });
            return;
        }
        // errorString() is read before the process is deleted.
        why = tr("%1 could not be started (%2)").arg(program, process->errorString());
        delete process;
    }
    if (!why.isEmpty())
        tell(message(path, folder, why));
}

QString CFolderOpener::message(const QString &path, bool folder, const QString &why)
{
    return (folder ? tr("The folder %1 cannot be opened: %2.") : tr("The file %1 cannot be opened: %2."))
        .arg(QDir::toNativeSeparators(path), why);
}

QString CFolderOpener::endedWith(const QString &program, int exitCode)
{
    // Example: exit code 3 gives "no program that opens it is installed (xdg-open ended with exit
    // status 3)".
    const QString status = tr("%1 ended with exit status %2").arg(program).arg(exitCode);
    for (const ExitMeaning &m : kExitMeanings) {
        if (m.code == exitCode)
            return tr(m.text).arg(status);
    }
    return status;
}

void CFolderOpener::setStarter(Starter s)
{
    starter() = std::move(s);
}

int CFolderOpener::running()
{
    return int(openers().size());
}
