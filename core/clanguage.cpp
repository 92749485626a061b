#include "clanguage.h"

#include "capppaths.h"
#include "platform/cregularfile.h"

#include <QFileInfo>

QString CLanguage::english()
{
    return QStringLiteral("English");
}

QString CLanguage::shown(const QString &stored, const QString &programFolder)
{
    if (stored == english())
        return stored;
    // A name that is a path component, and nothing more.
    if (stored.isEmpty() || CAppPaths::safeName(stored) != stored)
        return english();
    const QString file =
        CAppPaths::resolve(programFolder, QStringLiteral("translations/") + stored + QStringLiteral(".qm"));
    return CRegularFile::absentOrRegular(file) && QFileInfo(file).isFile() ? stored : english();
}
