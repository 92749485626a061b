/*
 * Builds a program's path in the program folder, adding ".exe" on Windows only.
 */
#include "siblingprogram.h"

#include "capppaths.h"

QString siblingProgramPath(const QString &name)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString &file = name;
#endif
    return CAppPaths::resolve(CAppPaths::programFolder(), file);
}
