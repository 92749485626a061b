#ifndef CRESTOREOUTCOME_H
#define CRESTOREOUTCOME_H

#include <QCoreApplication>
#include <QString>

// How restores ended, handed to the next start of ZUL: Quillon (for its restore, and for one
// cut off earlier that it rolled back) and ZUL's own start (for one it rolled back or
// finished) add to <program folder>/data/restore.outcome, below the data folder they hold
// under the restore's lock; the next start of ZUL that goes on reads it, shows it in front
// of everything, the newest end first, and removes it. A start that does not go on leaves it
// to the next one. The file is the program's own: made by the one maker of its files (never
// written through what stands at its name), read only as such. Each end is kept with its kind and user, and the file ends
// with a line of its own, so one whose making was cut off after it was written whole (its
// file of a temporary name left beside it) is still told. What stands at its name and
// cannot be read as an outcome (a link, a pipe, a socket, a folder, another account's file,
// no text) is moved aside to a name of its own and named once; an outcome too long for a
// box is shown by its first lines and kept aside. Of what is set aside, the newest few are
// kept.
class CRestoreOutcome
{
    Q_DECLARE_TR_FUNCTIONS(CRestoreOutcome)

public:
    enum class Kind
    {
        None,     // nothing was handed over
        Restored, // the data is the backup's
        Failed,   // a restore failed or was cut off; the text says what became of the data
    };

    static const QString FileName;
    // Lines and characters of a text shown whole; beyond them the text is shortened.
    static constexpr int ShownLines = 20;
    static constexpr int ShownLineLength = 400;
    // Files set aside beside the outcome (restore.outcome.kept, .kept.2, ...): beyond them
    // the oldest makes room.
    static constexpr int KeptAside = 10;

    // The file's path in the program folder, as the operator knows it.
    static QString file(const QString &programFolder);
    // Adds an outcome of user's data (the user folder's name; empty for one of no user) to
    // those left in the data folder held open as data (shown as <programFolder>/data). The
    // kinds add up: a failure is a failure whatever else ended, but for a later end of the
    // same user's restore. False (and a warning line) when it cannot be written.
    static bool add(int data, const QString &programFolder, Kind kind, const QString &text,
                    const QString &user = QString());
    // The outcomes left in the data folder held open as data (-1: <programFolder>/data is
    // opened as itself), removed from it, as text to be shown: the newest end first, every
    // character that would turn the text around or hide it made visible (VisibleText),
    // within ShownLines lines; Kind::None when there are none. What stands at the name and is
    // no outcome is moved aside and told in text (with Kind::Failed).
    static Kind take(const QString &programFolder, QString *text, int data = -1);

private:
    CRestoreOutcome() = delete;
};

#endif // CRESTOREOUTCOME_H
