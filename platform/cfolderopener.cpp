#include "platform/cfolderopener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

CFolderOpener::Starter &starter()
{
    static CFolderOpener::Starter s;
    return s;
}

} // namespace

bool CFolderOpener::openFolder(const QString &folder, QString *message)
{
    return open(folder, true, message);
}

bool CFolderOpener::openFile(const QString &file, QString *message)
{
    return open(file, false, message);
}

bool CFolderOpener::open(const QString &path, bool folder, QString *message)
{
    const QString program = QStringLiteral("xdg-open");
    const QStringList arguments = {path};
    const QFileInfo info(path);
    QString why;
    if (path.isEmpty() || (folder ? !info.isDir() : !info.isFile())) {
        why = tr("it does not exist");
    } else if (starter()) {
        if (!starter()(program, arguments))
            why = tr("%1 could not be started").arg(program);
    } else if (QStandardPaths::findExecutable(program).isEmpty()) {
        why = tr("the program %1 is not installed").arg(program);
    } else {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!process.startDetached())
            why = tr("%1 could not be started (%2)").arg(program, process.errorString());
    }
    if (why.isEmpty())
        return true;
    if (message)
        *message =
            (folder ? tr("The folder %1 cannot be opened: %2.") : tr("The file %1 cannot be opened: %2."))
                .arg(QDir::toNativeSeparators(path), why);
    return false;
}

void CFolderOpener::setStarter(Starter s)
{
    starter() = std::move(s);
}
