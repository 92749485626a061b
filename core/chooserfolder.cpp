/*
 * Chooses a chooser's opening folder from the current value: the value itself, else its parent
 * folder, else the home folder.
 */
#include "chooserfolder.h"

#include <QDir>
#include <QFileInfo>

QString chooserStartFolder(const QString &current)
{
    const QFileInfo value(current);
    if (!current.isEmpty() && value.isAbsolute()) {
        if (value.isDir())
            return QDir::cleanPath(value.absoluteFilePath());
        if (QFileInfo(value.absolutePath()).isDir())
            return value.absolutePath();
    }
    return QDir::homePath();
}
