#ifndef QUILLON_H
#define QUILLON_H

#include "crestorelock.h"
#include "crestoreoutcome.h"
#include "crestorerequest.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;

// Quillon's window: a waiting text while ZUL ends, then the restore of the backup into
// the user folder (all of it or nothing), ZUL started again, and the end. Failures are
// shown in the window for a few seconds before the program ends. The restore's lock is
// held from the start (a restore cut off earlier is rolled back under it) until the
// restore has ended, and released before ZUL is started again. However the restore ends,
// refused included, how it ended is handed to the next start of ZUL (CRestoreOutcome) and
// ZUL is started again once it has ended; not where another restore holds the lock, which
// tells its own end and starts ZUL itself, nor where ZUL did not end. From the lock on, the
// restore asked for is kept (CRestoreRequest) until its end is handed on, so a Quillon cut
// off before that is told by the next start.
//
// Exit codes: 0 restored; 1 restore failed, the old data kept; 2 arguments refused,
// nothing touched; 3 ZUL did not end in time, nothing touched; 4 another restore runs
// (or its lock cannot be taken), nothing touched; 5 restore failed and old files moved
// aside were lost (removed from the work folder by another), the rest kept; 6 the data
// folder is no longer the one locked (renamed or replaced meanwhile), nothing touched; 7 the
// folders held open cannot be reached (no /proc), nothing touched.
class Quillon : public QDialog
{
    Q_OBJECT

public:
    enum ExitCode
    {
        Restored = 0,
        RestoreFailed = 1,
        Refused = 2,
        StillRunning = 3,
        RestoreRunning = 4,
        OldDataLost = 5,
        DataFolderMoved = 6,
        Unreachable = 7,
    };

    explicit Quillon(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // The command line after the program name: source, user folder, program name and,
    // from ZUL, its process id.
    void setArguments(const QStringList &arguments);
    void setSourcePath(const QString &path) { m_sourcePath = path; }
    void setUserPath(const QString &path) { m_userPath = path; }
    void setAppName(const QString &name) { m_appName = name; }

    // Takes the restore's lock (refused when another restore runs), rolls back a restore
    // cut off earlier, checks the arguments and starts waiting for ZUL to end.
    void startRestore();
    void copyBackFiles();
    // Whether ZUL still runs: the given process, or else any process of this user with
    // ZUL's executable name.
    bool zulRunning() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum class Restart
    {
        No,        // another restore starts ZUL, or ZUL still runs
        Now,       // ZUL has ended
        OnceEnded, // once ZUL has ended (it may still be ending), within the wait's limit
    };
    // Hands how the restore ended to the next start of ZUL: below the data folder the lock
    // holds, or, where the lock cannot be used, below the data folder opened as itself (not
    // where another restore holds it); then the request goes, only once the end is written.
    void handOn(CRestoreOutcome::Kind kind, const QString &text);
    // Releases the lock, shows text (none: nothing to show), starts ZUL again as restart says
    // and ends with code once the text has been shown long enough.
    void finish(int code, const QString &text, Restart restart);
    // A refusal before the restore began: handed on, ZUL started again once it has ended.
    void refuse(int code, const QString &text);
    // Ends with RestoreRunning: another restore holds the lock, or it cannot be taken.
    void refuseLocked();
    void showText(const QString &text);
    void endWhenDone();
    bool restartZul() const;

    QLabel *m_label = nullptr;
    QString m_sourcePath;
    QString m_userPath;
    QString m_appName;
    qint64 m_pid = 0;
    int m_timerId = 0;
    QElapsedTimer m_waiting;
    QStringList m_arguments;
    CRestoreLock m_lock;
    CRestoreRequest m_request;
    int m_code = Restored;
    bool m_ending = false;     // the end is shown; ZUL is waited for only to start it again
    bool m_restarting = false; // ZUL is to be started again once it has ended
    bool m_shown = false;      // the end has been shown long enough
};

#endif // QUILLON_H
