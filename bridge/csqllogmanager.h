#ifndef CSQLLOGMANAGER_H
#define CSQLLOGMANAGER_H

#include "clogsearch.h"
#include "clogsidefile.h"
#include "pyxmetatypes.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSqlError>
#include <QList>
#include <QStringList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>

class QSqlDatabase;

// The client's own log: user operations (table operateLogInfo) and device
// alarms (table alarmLogInfo) in an SQLite file in the logged-in user's data
// folder, handed over at login. Any thread hands an entry to addLog; only the manager's thread
// writes the database, on its own connection. Nothing is lost on the way:
// entries that come before the database is open wait in the queue, a failed
// write is retried on a reopened connection each second (the first failure of
// a run is told once by writeFailed), and stopping writes what is still
// queued. While the database cannot be written, the newest SpillLimit entries
// wait in the queue (none while it is no regular file, which no retry mends)
// and the older ones go to the side file "logs.db.unwritten"
// (owner-only, one entry a line), which the next opening of the database
// imports, so the order of the entries is kept. When the side file cannot be
// written either, the entries wait in memory up to QueueLimit; only newer ones
// are lost, and entriesLost tells how many. What is unwritten at the end goes
// to the side file; the end waits for no lock another program holds, so what
// cannot be written at once goes there too. A file that SQLite finds is no database, or damaged, is
// renamed "logs.db.bad-<date and time>" (never deleted), a new file takes its
// place and the entries go there; databaseSetAside tells it once per file.
// The database file is owner-only from its creation. A database or side file
// that is no regular file (a pipe, a device, a folder) is never opened, nor a link in
// the side file's place; a side file that cannot be read is told by sideFileUnreadable.
// The side file is imported in transactions of a few seconds that also record
// how far the file is done; a search makes the open one commit and reads what
// is written so far, and an import cut off (the program ends, the disk fills)
// goes on where it stopped, without entries twice, newer entries waiting
// behind it; so do programs that import the same file at once (CLogSideFile). What the writer could keep nowhere when it ended is told by
// lostAtEnd.
//
// Searches, the export walk and the purge run in the calling thread, each on
// a connection of its own, and deliver their rows by signals before they
// return. A search that cannot read the database says so (queryLogInfoFailed)
// rather than report an empty page. All statements bind their values.
class CSqlLogManager : public QThread
{
    Q_OBJECT

public:
    // Entries kept in memory while the database cannot be written and the side
    // file can; the older ones go to the side file.
    static constexpr int SpillLimit = 10000;
    // Entries kept in memory while neither can be written; newer ones are lost.
    static constexpr int QueueLimit = 100000;

    // What addLog gives.
    enum AddResult : int
    {
        EntryQueued = 1,
        EntryRefused = -1, // the writer has ended, or the entry is lost
    };

    // Entries that the writer could keep nowhere when it ended, and why.
    struct Loss
    {
        qint64 count = 0;
        QString error; // "<file>: <reason>", as for entriesLost
    };

    static CSqlLogManager *Instance();
    static void UnInstance();
    static bool exists();

    // A database file used in place of the logged-in user's (tests, benchmark);
    // empty restores the user's. Takes effect for the next manager.
    static void setDatabaseFile(const QString &path);

    // <program folder>/data/<kind>/<user>: users for local accounts (type 0),
    // cloudusers (1), platformusers (2), arspusers (3); other types use users.
    // The name is made safe and stays inside its folder.
    static QString userLogFolder(const QString &user, int loginType);

    // Queues one entry: EntryQueued, or EntryRefused once the writer has ended or
    // when the entry is lost (neither the database nor the side file can be written
    // and QueueLimit entries wait).
    int addLog(PYX_LogInfo entry);

    // One page of a search (direction 0 first, 1 previous, 2 next page).
    // Emits queryLogInfoResult per row, then getQueryLogInfoNumResult(page,
    // count, first id, last id); a count of pageSize + 1 says that another
    // matching row follows. When the database cannot be read it emits only
    // queryLogInfoFailed and leaves the page bookkeeping as it was.
    void queryLogInfo(int pageSize, const QDateTime &from, const QDateTime &to, int logType, int subType,
                      int unused, int direction);
    // Every matching row: emitCreateExcel (when the search ran),
    // emitGetBackupLogInfo per row, emitCloseExcel.
    void backupLogInfo(const QDateTime &from, const QDateTime &to, int logType, int subType, int unused);

    void setLogSavingDays(int days);
    int logSavingDays() const;
    // Deletes the entries dated before the start of the day that lies the
    // keeping days before today; entries dated in the future stay.
    void deleteOldLogs();
    // The same purge, run by the writer on its own thread after the entries
    // queued before the call.
    void requestPurge();

    // The logged-in user, handed over at login: the database file becomes the
    // user's (unless a file is known already) and queued entries are written.
    void setLoggedInUser(const QString &user, int loginType);
    // The database file, once known ("" before).
    QString databaseFile() const;
    bool isOpen() const;
    // Waits until every entry queued before the call has been written or
    // dropped; false on time-out.
    bool waitWritten(int timeoutMs);

    // What the last manager to end could keep nowhere (neither the database nor
    // the side file could be written): the entries lost at its end and those lost
    // before whose loss had not been told yet. Count 0 when none.
    static Loss lostAtEnd();

signals:
    void queryLogInfoResult(const PYX_LogInfo &entry);
    void getQueryLogInfoNumResult(int page, int count, int firstId, int lastId);
    // The page could not be read: the page index, unchanged, and "<file>: <reason>"
    // with the reason "busy: another program holds it", "being imported", "damaged",
    // "not readable", "not a regular file" or SQLite's text.
    void queryLogInfoFailed(int page, const QString &error);
    void emitCreateExcel();
    void emitGetBackupLogInfo(const PYX_LogInfo &entry, int number);
    void emitCloseExcel();
    // The first write failure of the run, once: "<file>: <reason>" with the reason
    // "read-only", "disk full", "damaged", "busy: another program holds it" or SQLite's
    // text (emitted on the writer's thread). The entries are kept and written when the
    // file can be written again.
    void writeFailed(const QString &error);
    // The damaged database was moved to badFile and a new one started (emitted
    // on the writer's thread).
    void databaseSetAside(const QString &badFile);
    // Entries were lost because neither the database nor the side file could be
    // written and QueueLimit entries waited: count since the last report, error as
    // for writeFailed. Told at the first loss, then at most every few minutes while
    // entries are lost, and for the rest once the database is written again
    // (emitted on the writer's thread).
    void entriesLost(qint64 count, const QString &error);
    // The side file is there and cannot be read (once a run): "<file>: <reason>" with the
    // reason "permission denied", "a folder", "a pipe", "a symbolic link" and the like or
    // the system's text. Its entries stay in it (emitted on the writer's thread).
    void sideFileUnreadable(const QString &error);

protected:
    void run() override;

private:
    CSqlLogManager();
    ~CSqlLogManager() override;

    // What openDatabase gives.
    enum class OpenResult
    {
        Opened = 1,
        Failed = -2,
        Stopped = -3, // the side file's import was cut off by the stop; the file stays closed
        Refused = -4, // the file or a companion is no regular file, or its folder is not the
                      // user's own folder (a link, say): left alone
    };

    OpenResult openDatabase();
    // Sets busyWait as the busy handler of the writer's connection.
    void setBusyWait(const QSqlDatabase &db);
    // Waits for a lock another connection holds: up to 5 s a statement while the writer
    // runs; once it stops, only until a short grace after the stop has passed, so the
    // end never waits on another program. SQLite's busy handler.
    static int busyWait(void *manager, int tries);
    void closeDatabase();
    bool writeBatch(const QList<PYX_LogInfo> &batch, QSqlError *error);
    void setAside(const QString &file);
    void stop();
    void reportFailure(const QString &error);
    // Tells the entries lost since the last report when it is time to; what it told.
    Loss tellLosses();
    // The text of a failed write of the database file.
    static QString failureText(const QString &file, int sqliteCode, const QString &sqliteText);
    // Appends the first count entries of the queue to the side file of file, all or
    // none; false with the reason when it cannot be written.
    bool appendToSideFile(const QString &file, size_t count, QString *reason);
    // Imports the side file of file into the open database; why it stopped short in *error.
    CLogSideFile::ImportResult importSideFile(const QString &file, QSqlError *error);
    // Moves the oldest entries beyond the newest keep from the queue to the side
    // file; when that fails, drops what lies beyond QueueLimit.
    void spill(size_t keep);
    // Warns once a run that path is left alone and why; whether it warned.
    bool warnLeftAlone(const QString &path, const QString &reason);

    static CSqlLogManager *s_instance;
    static QString s_fileOverride;
    static Loss s_lostAtEnd;

    // The paged search.
    mutable QRecursiveMutex m_searchMutex;
    CLogSearch m_search;

    // Writer state.
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_written;
    std::deque<PYX_LogInfo> m_queue;
    quint64 m_queued = 0; // entries ever queued
    quint64 m_done = 0;   // entries written or dropped
    quint64 m_purgesAsked = 0;
    quint64 m_purgesDone = 0;
    bool m_stop = false;
    QDeadlineTimer m_stopGrace; // until when the stopping writer waits for a lock
    QDeadlineTimer m_busyUntil; // the end of the current wait for a lock (writer only)
    bool m_ended = false;
    bool m_open = false;
    bool m_failing = false;
    bool m_told = false;                    // the operator heard of a failure in this run
    QString m_failure;                      // the last failure's text
    bool m_sideFailing = false;             // the side file could not be written either
    bool m_closing = false;                 // the writer has taken the last entries
    bool m_importing = false;               // the side file is being imported
    std::atomic<bool> m_searchWaits{false}; // a search began since the import's last commit
    qint64 m_lost = 0;                      // entries lost since the last report
    QDeadlineTimer m_nextLossTell;
    QStringList m_leftAloneTold;
    QString m_file;
    int m_fileGiven = 0; // times a file was handed over
    int m_keepDays = 30;
};

#endif // CSQLLOGMANAGER_H
