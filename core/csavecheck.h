#ifndef CSAVECHECK_H
#define CSAVECHECK_H

#include <QByteArray>
#include <QList>
#include <QString>

class QSettings;

// Saves of settings and user files, checked. A file that was not written is named with
// the reason in a warning line and kept by the CSaveCheck living on the saving thread,
// so a page that stores many values tells the operator once, after the last one, what
// could not be saved.
class CSaveCheck
{
public:
    // Gathers the failed saves of this thread until it ends (an enclosing check gets
    // them then too).
    CSaveCheck();
    ~CSaveCheck();
    CSaveCheck(const CSaveCheck &) = delete;
    CSaveCheck &operator=(const CSaveCheck &) = delete;

    // Whether every save since this check began was written.
    bool ok() const;
    // The message of each file that could not be saved, one a line; empty when ok().
    QString message() const;

    // Syncs settings and checks its status; false (and the failure kept) when the file
    // was not written.
    static bool sync(QSettings &settings);
    // Writes data to path in one step (written aside and renamed over it), readable and
    // writable by the user only; a link, pipe or folder in its place is left as it is and
    // refuses it (CNewFile). reason, when given, receives why it failed.
    static bool writeFile(const QString &path, const QByteArray &data, QString *reason = nullptr);
    // Keeps a failed save of file; returns false.
    static bool fail(const QString &file, const QString &reason);
    // The operator was told that file is not saved this run (settings that cannot be
    // read): its failed saves are still kept for the check waiting on them, but write no
    // further warning line.
    static void setToldUnsaved(const QString &file);
    // The text that tells the operator file could not be saved, and why.
    static QString message(const QString &file, const QString &reason);
    // Why a file that should have been written could not be: the system's answer when
    // the file (or, when missing, its folder) is opened for writing.
    static QString reasonFor(const QString &file);

private:
    struct Failure
    {
        QString file;
        QString reason;
    };
    void keep(const Failure &failure);

    QList<Failure> m_failures;
    CSaveCheck *m_outer = nullptr;
};

#endif // CSAVECHECK_H
