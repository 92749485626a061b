#ifndef CSQLLOGMANAGER_H
#define CSQLLOGMANAGER_H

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

#include <deque>

// The client's own log: user operations (table operateLogInfo) and device
// alarms (table alarmLogInfo) in an SQLite file in the logged-in user's data
// folder, handed over at login. Any thread hands an entry to addLog; only the manager's thread
// writes the database, on its own connection. Nothing is lost on the way:
// entries that come before the database is open wait in the queue, a failed
// write is retried on a reopened connection each second (the first failure of
// a run is told once by writeFailed), and stopping writes what is still
// queued. While the database cannot be written, the newest SpillLimit entries
// wait in the queue and the older ones go to the side file "logs.db.unwritten"
// (owner-only, one entry a line), which the next opening of the database
// imports, so the order of the entries is kept. When the side file cannot be
// written either, the entries wait in memory up to QueueLimit; only newer ones
// are lost, and entriesLost tells how many. What is unwritten at the end goes
// to the side file. A file that SQLite finds is no database, or damaged, is
// renamed "logs.db.bad-<date and time>" (never deleted), a new file takes its
// place and the entries go there; databaseSetAside tells it once per file.
// The database file is owner-only from its creation. A database or side file
// that is no regular file (a pipe, a device, a folder) is never opened.
//
// Searches, the export walk and the purge run in the calling thread, each on
// a connection of its own, and deliver their rows by signals before they
// return. All statements bind their values.
class CSqlLogManager : public QThread
{
    Q_OBJECT

public:
    // Entries kept in memory while the database cannot be written and the side
    // file can; the older ones go to the side file.
    static constexpr int SpillLimit = 10000;
    // Entries kept in memory while neither can be written; newer ones are lost.
    static constexpr int QueueLimit = 100000;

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

    // Queues one entry; 1, or -1 once the writer has ended or when the entry is
    // lost (neither the database nor the side file can be written and QueueLimit
    // entries wait).
    int addLog(PYX_LogInfo entry);

    // One page of a search (direction 0 first, 1 previous, 2 next page).
    // Emits queryLogInfoResult per row, then getQueryLogInfoNumResult(page,
    // count, first id, last id); a count of pageSize + 1 says that another
    // matching row follows.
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

signals:
    void queryLogInfoResult(const PYX_LogInfo &entry);
    void getQueryLogInfoNumResult(int page, int count, int firstId, int lastId);
    void emitCreateExcel();
    void emitGetBackupLogInfo(const PYX_LogInfo &entry, int number);
    void emitCloseExcel();
    // The first write failure of the run, once: "<file>: <reason>" with the reason
    // "read-only", "disk full", "damaged" or SQLite's text (emitted on the writer's
    // thread). The entries are kept and written when the file can be written again.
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

protected:
    void run() override;

private:
    CSqlLogManager();
    ~CSqlLogManager() override;

    int openDatabase();
    void closeDatabase();
    bool writeBatch(const QList<PYX_LogInfo> &batch, QSqlError *error);
    void setAside(const QString &file);
    void stop();
    void reportFailure(const QString &error);
    // Tells the entries lost since the last report when it is time to.
    void tellLosses();
    // The text of a failed write of the database file.
    static QString failureText(const QString &file, int sqliteCode, const QString &sqliteText);
    // The side file of a database file.
    static QString sideFile(const QString &file);
    // Appends the first count entries of the queue to the side file, all or none;
    // false with the reason when it cannot be written.
    bool appendToSideFile(const QString &file, size_t count, QString *reason);
    // Writes the entries of the side file into the open database, in batches
    // of one transaction, and removes it.
    void importSideFile(const QString &file);
    // Moves the oldest entries beyond the newest keep from the queue to the side
    // file; when that fails, drops what lies beyond QueueLimit.
    void spill(size_t keep);
    // Warns once a run that path is no regular file and is left alone.
    void warnNotRegular(const QString &path);

    static CSqlLogManager *s_instance;
    static QString s_fileOverride;

    // Page bookkeeping of the paged search.
    mutable QRecursiveMutex m_searchMutex;
    QList<int> m_firstIds;
    QList<int> m_lastIds;
    int m_lastLogType = -1;
    int m_pageIndex = 0;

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
    bool m_ended = false;
    bool m_open = false;
    bool m_failing = false;
    bool m_told = false;        // the operator heard of a failure in this run
    QString m_failure;          // the last failure's text
    bool m_sideFailing = false; // the side file could not be written either
    bool m_closing = false;     // the writer has taken the last entries
    qint64 m_lost = 0;          // entries lost since the last report
    QDeadlineTimer m_nextLossTell;
    QStringList m_notRegularTold;
    QString m_file;
    int m_fileGiven = 0; // times a file was handed over
    int m_keepDays = 30;
};

#endif // CSQLLOGMANAGER_H
