#ifndef CAUTOSTART_H
#define CAUTOSTART_H

#include <QString>

// Start with the desktop session: the XDG autostart entry
// <config home>/autostart/<application name>.desktop, whose Exec line is the quoted
// program path. The config home is $XDG_CONFIG_HOME, or ~/.config when that is unset.
class CAutoStart
{
public:
    static QString entryPath(const QString &applicationName);
    // The Exec value that names the program: its path in double quotes, with the
    // characters the desktop-entry format escapes inside quotes escaped.
    static QString execValue(const QString &programFile);
    // Whether the entry of the application exists and its Exec names this program.
    static bool isEnabled(const QString &applicationName, const QString &programFile);
    // Writes the entry (complete or not at all); false when it could not be written.
    static bool enable(const QString &applicationName, const QString &programFile);
    // Removes the entry; true when none is left.
    static bool disable(const QString &applicationName);

private:
    CAutoStart() = delete;
};

#endif // CAUTOSTART_H
