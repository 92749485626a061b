/*
 * Manages an XDG autostart desktop entry for a program. entryPath builds its location under the
 * config home, execValue turns a program path into the quoted Exec value, and isEnabled compares
 * that value with the Exec line read back from the file. enable writes the whole entry through
 * QSaveFile, and disable removes it.
 */
#include "cautostart.h"
#include "cregularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString configHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require, so with
    // HOME=/home/u the result is /home/u/.config.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The Exec line's value, or an empty text when the file has none.
QString readExec(const QString &path)
{
    QFile file;
    if (CRegularFile::open(file, path) != CRegularFile::Result::Ok)
        return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        // Only keys inside the [Desktop Entry] group count; any other group header turns matching
        // off until that header appears again.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec"))) {
            // Spaces around the equals sign are allowed, and a key such as ExecX is skipped
            // because its rest does not start with '='; the first match wins.
            const QString rest = line.mid(4).trimmed();
            if (rest.startsWith(QLatin1Char('=')))
                return rest.mid(1).trimmed();
        }
    }
    return QString();
}

} // namespace

QString CAutoStart::entryPath(const QString &applicationName)
{
    return configHome() + QStringLiteral("/autostart/") + applicationName + QStringLiteral(".desktop");
}

QString CAutoStart::execValue(const QString &programFile)
{
    QString escaped;
    // For /opt/a$b the result is "/opt/a\$b"; percent signs are doubled after this loop, so they
    // gain no backslash.
    for (const QChar c : programFile) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // A literal percent sign is doubled in Exec values.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool CAutoStart::isEnabled(const QString &applicationName, const QString &programFile)
{
    // An exact text match, so an entry written by hand with other quoting reads as disabled.
    return readExec(entryPath(applicationName)) == execValue(programFile);
}

bool CAutoStart::enable(const QString &applicationName, const QString &programFile)
{
    const QString path = entryPath(applicationName);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(applicationName, execValue(programFile));
    file.write(text.toUtf8());
    // commit() replaces the file only when every write succeeded, leaving any earlier entry in
    // place otherwise.
    return file.commit();
}

bool CAutoStart::disable(const QString &applicationName)
{
    const QString path = entryPath(applicationName);
    return !QFileInfo::exists(path) || QFile::remove(path);
}
