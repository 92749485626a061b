/*
 * Appends a "PID STATUS" line to the file "status" in the session's folder, through
 * CRegularFile::openAppend so only a regular file is written or made.
 */
#include "csessionstatus.h"

#include "cregularfile.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

bool CSessionStatus::tell(int status)
{
    const QString folder = qEnvironmentVariable(Variable);
    // An unset variable or a path that is no folder means no session.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QFile file;
    if (CRegularFile::openAppend(file, QDir(folder).filePath(QStringLiteral("status")))
        != CRegularFile::Result::Ok)
        return false;
    // One write, so lines of programs that end together never mix.
    const QByteArray line = QByteArray::number(qint64(::getpid())) + ' ' + QByteArray::number(status) + '\n';
    return file.write(line) == line.size() && file.flush();
}
