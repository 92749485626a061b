#ifndef CRESTOREOUTCOME_H
#define CRESTOREOUTCOME_H

#include <QString>

// How a restore ended, handed from Quillon to the ZUL it starts again: Quillon writes it to
// <program folder>/data/restore.outcome before it lets go of the restore's lock, and the
// next start of ZUL reads it, shows it in front of everything and removes it. A start
// that cannot show it (another instance runs) leaves it to the next one.
class CRestoreOutcome
{
public:
    enum class Kind
    {
        None,     // nothing was handed over
        Restored, // the data is the backup's
        Failed,   // the restore failed; text says what became of the old data
    };

    // The file's path in the program folder.
    static QString file(const QString &programFolder);
    // Writes the outcome in place of one left; false when it cannot be written.
    static bool write(const QString &programFolder, Kind kind, const QString &text);
    // The outcome left, removed from the folder; Kind::None when there is none or it is
    // not a file the program wrote (it is then left as it is).
    static Kind take(const QString &programFolder, QString *text);

private:
    CRestoreOutcome() = delete;
};

#endif // CRESTOREOUTCOME_H
