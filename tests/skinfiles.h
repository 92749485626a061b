// The skin of the source tree in the test's private program folder, for the pages and
// dialogs that read their pictures and style sheet from there.
#ifndef SKINFILES_H
#define SKINFILES_H

#include "core/capppaths.h"
#include "core/skin.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// False when a file could not be put in place.
inline bool copySkinFiles()
{
    const QString source = qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/resources/skin");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = CAppPaths::programFolder() + QStringLiteral("/skin") + file.mid(source.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !(QFile::exists(target) || QFile::copy(file, target)))
            return false;
    }
    return true;
}

// The program's skin, style sheet and font, as an operator sees its windows; false when
// the skin's files could not be put in place.
inline bool useProgramSkin()
{
    if (!copySkinFiles())
        return false;
    loadSkin();
    applySkinStyle(qApp);
    applyProgramFont();
    return true;
}

#endif // SKINFILES_H
