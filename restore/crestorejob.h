#ifndef CRESTOREJOB_H
#define CRESTOREJOB_H

#include "cdatafolder.h"
#include "crestorejournal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class CRestoreLock;
class CWorkFolder;

// Restores a backup folder into a user's data folder without ever leaving a mix of old
// and new files behind:
//  1. staging: every file of the backed-up set is copied into
//     <program folder>/data/restore/<user>/staged (owner-only files and folders) under
//     the name the program reads (LOGS.DB as logs.db, a picture as the map file names
//     it), verified against its source and checked as the program reads it (a damaged
//     backup, or one holding two spellings of a name, is refused whole before anything
//     is replaced; so is a backup holding a name the program could never use);
//  2. swap: a journal naming every file to be replaced and every file coming in is written
//     (each name percent-encoded, one a line); then the user folder gets a mark naming the
//     restore (its id, also in the journal) and the work folder, so a user folder in the
//     middle of a restore is known as such from the folder itself, whatever becomes of the
//     work folder's name; the files to replace (the user's files of each incoming name in
//     any case, with the companions of a database, "-journal", "-wal", "-shm", which never
//     come back beside the new file; when the backup holds maps, the map file and every
//     file of the user's maps folder; a link in the place of an incoming file) are moved
//     aside into .../old, and the staged files are moved into the user folder;
//  3. the mark is removed, the journal rewritten to say the swap is done (the restore
//     counts from here), the old files removed, then the journal and the work folder.
// The journal, the mark and the outcome are made by the one maker of the program's files
// (CNewFile) below the folders held open: whatever stands at their names is replaced, never
// written through.
// Everything is reached below the data folder held open (CDataFolder; Quillon's, the one
// its lock holds), never by the data folder's name: a run whose data folder is no longer
// <program folder>/data stops before it changes anything.
// Any failure rolls the user folder back to its old files: the files the journal names as
// brought in are removed first (room on a full file system), then the files moved aside
// come back; a copy cut short leaves nothing in the user's place. A journal that cannot be
// rewritten as done rolls the swap back too. A restore that was cut off (the program
// killed) is rolled back, or finished where its journal says it was done and the user
// folder agrees, by rollBackInterrupted() at the next start of Quillon or ZUL, which takes
// the restore's lock first (CRestoreLock) and hands what it did to the next start that
// goes on (CRestoreOutcome): a restore whose owner still runs is never rolled back. The
// user folder of a journal is the one the journal names. The caller of run() holds that
// lock; run() holds besides a lock on the work folder itself (CWorkFolder::lock), which no
// name change takes away, and the rollback leaves a work folder alone while another holds
// it. The swap and the rollback reach the user folder and its maps through descriptors
// opened without following a link: one that is a link is refused before anything is
// touched, and one put in their place later changes nothing. A move is a rename; across
// file systems (a maps folder on a mount of its own) the file is copied, read back and
// compared, then removed. Nothing is written through a link: a link in the place of the
// user's maps folder refuses a backup with maps, and links in the place of the work
// folders are removed. The work folder is made owner-only, opened without following a
// link and reached through its descriptor only, so a link put at its name meanwhile is
// neither written through nor cleared.
class CRestoreJob
{
    Q_DECLARE_TR_FUNCTIONS(CRestoreJob)

public:
    // heldData: the data folder the caller holds open (the restore lock's descriptor); by
    // default <program folder>/data is opened here.
    CRestoreJob(const QString &programFolder, const QString &sourceFolder, const QString &userFolder,
                int heldData = -1);
    ~CRestoreJob();
    CRestoreJob(const CRestoreJob &) = delete;
    CRestoreJob &operator=(const CRestoreJob &) = delete;

    // Stages and swaps (a source that holds no backup is refused before anything is
    // touched); false with the reason in error when the user folder was left
    // (or rolled back to) as it was.
    bool run(QString *error);
    // Called with the user folder the swap changed, held open, once the restore counts (its
    // journal says the swap is done), before its old files go and its journal with them.
    void setCounted(std::function<void(int userFolder)> counted) { m_counted = std::move(counted); }
    // Whether the user folder the last run's swap changed is still the one the user folder's
    // name reaches (true where no swap ran).
    bool userFolderInPlace() const;
    // Where that folder is now, where it was renamed or replaced meanwhile; empty once it was
    // removed.
    QString userFolderNow() const;
    // Whether the last run refused a damaged file of the backup.
    bool backupDamaged() const { return m_damaged; }
    // Whether the last run stopped as its data folder is no longer the program folder's.
    bool dataFolderMoved() const { return m_moved; }

    // <program folder>/data/restore, and the work folder of one user in it.
    static QString restoreRoot(const QString &programFolder);
    QString workFolder() const { return m_work; }

    // How a restore cut off earlier was settled at a start.
    struct Settled
    {
        enum class End
        {
            RolledBack,        // the user's data is as it was before the restore, but for lost
            Finished,          // it was done but for clearing its work folder: the data is restored
            CutBeforeSwap,     // it changed nothing of the user's
            NotRestored,       // asked of a Quillon that ended untold, with no work folder left
                               // (waiting for ZUL, or its end not handed on): the data is as it was
            RestoredElsewhere, // done, but into a user folder no longer at the user folder's name
        };
        QString user;
        End end;
        bool handedOver = false;    // added to the outcome the next start shows
        QString source = QString(); // the backup folder, where a request names it
        QString shown = QString();  // the user folder as the operator knows it
        QStringList lost = {};      // rolled back: the old files found nowhere (relative paths)
    };
    // Rolls back (or finishes) every interrupted restore of the lock's program folder and
    // removes work folders that are left over; tells the restores asked of a Quillon that
    // ended without handing its end on (CRestoreRequest; but the request of id own, the
    // caller's) once nothing of them is left to settle. Hands each to the next start that goes
    // on (CRestoreOutcome) and returns them. Nothing is done unless the caller holds the lock.
    static QList<Settled> rollBackInterrupted(const CRestoreLock &lock, const QByteArray &own = {});
    // What the operator is told of a restore so settled, translated.
    static QString settledText(const Settled &settled);
    // The users whose restore runs: its owner holds the lock on its work folder (a lock no
    // name change takes away).
    static QStringList restoresRunning(const QString &programFolder);
    // The users whose journal's writer still runs: a restore that runs, whatever locks
    // the machine shows.
    static QStringList journalWritersRunning(const QString &programFolder);
    // The users whose work folder holds a journal: a restore cut off and not rolled back
    // yet (or one that runs).
    static QStringList journalsLeft(const QString &programFolder);
    // The users whose work folder holds a journal that is not of this data (a copy of a
    // work folder put beside the user's data, or one of another program folder): never
    // rolled back.
    static QStringList journalCopies(const QString &programFolder);
    // A user folder whose mark says a restore is in its middle, with no journal of that
    // restore in its work folder (the work folder renamed or removed): half a set.
    struct HalfRestored
    {
        QString user;
        QString mark;           // the mark's path
        QString work;           // where that restore kept the old files
        bool workThere = false; // the work folder is there, without its journal
    };
    static QList<HalfRestored> halfRestored(const QString &programFolder);
    // Whether the last run found another restore of the user running.
    bool anotherRunning() const { return m_running; }
    // The user's old files (relative paths) the last run moved aside and could bring back
    // from nowhere (its work folder emptied meanwhile): neither in place nor kept.
    QStringList lostOld() const { return m_lost; }

    // Checks Quillon's command line (source, user folder, program name[, process id]):
    // empty when it may be acted on, else the reason. The user folder must be a direct
    // child of data/users in the program folder, the program name the one of
    // version.txt, the source an existing folder that holds a backup, no two spellings
    // of one name, no name the program cannot use, and neither is nor contains nor lies
    // inside the user folder.
    static QString checkArguments(const QStringList &arguments, const QString &programFolder);

    // Test hook: the program kills or stops itself at the named point when
    // QUILLON_TEST_KILL_AT or QUILLON_TEST_STOP_AT names it.
    static void testPoint(const QString &point);
    // Test hook: called with the file between the look at it and its opening, as a move
    // across file systems copies it.
    static void setBetweenLookAndCopy(std::function<void(const QString &path)> hook);
    // Test hook: called with the copy's temporary name between the copy and its rename.
    static void setBetweenCopyAndRename(std::function<void(const QString &part)> hook);

private:
    using Entry = CRestoreJournal::Entry;

    bool runInData(QString *error);
    bool stage(const CWorkFolder &folder, QString *error);
    bool swap(const CWorkFolder &folder, QString *error);
    // Rolls back what this run's swap moved and removes the work folder; what is kept where
    // is added to error.
    void undoOwnSwap(CWorkFolder &folder, QString *error);
    // Makes folders inside the work folder; error names the first that cannot be made.
    bool makeWorkFolders(const CWorkFolder &folder, const QStringList &relative, QString *error) const;
    bool move(const QString &from, const QString &to, const QString &part);
    // work and userFolder are the folders as reached, named and userNamed as they are shown
    // in messages. A run rolling back its own swap gives its entries (tracked), as far as it
    // moved them, in place of the journal's. lost receives the old files found nowhere: moved
    // aside and gone from there, or (by the journal) in neither the work folder nor in place.
    // heldUser: the user folder held open, in place of the one userFolder reaches.
    static bool rollBack(const QString &work, const QString &named, const QString &userFolder,
                         const QString &userNamed, const QList<Entry> *tracked = nullptr,
                         QStringList *lost = nullptr, int heldUser = -1);
    // Whether the user folder held open as heldUser is the one its name below the data
    // folder held reaches now.
    bool userInPlace(int heldUser) const;
    // Whether the process that wrote the journal in work still runs.
    static bool writerRuns(const QString &work);
    // Whether the journal was written for this data: its restore's mark is in the user
    // folder, or (cut off before the mark was written or once it was removed) it was
    // written for the very work folder and user folder; a journal of an earlier version,
    // for both folders or copies of both.
    static bool ofThisData(const CRestoreJournal &journal, const QString &work, const QString &userFolder);
    // Why a journal that says its swap is done does not agree with the user folder (its mark
    // is still there, or a new file is not in place), translated; empty when it agrees.
    static QString notDone(const CRestoreJournal &journal, const QString &work, const QString &userFolder);
    // The user whose folder the restore of the work folder (a path that reaches it, named
    // name) changed: the one its journal names, whatever the work folder is called now;
    // else the one of its name.
    static QString userOf(const QString &work, const QString &name);
    // Whether the journal in work is not of this data.
    static bool isCopy(const QString &work, const QString &userFolder);
    // The work folders in <program folder>/data/restore (links left out).
    static QStringList workFolders(const QString &programFolder);
    // The same in the restore folder at root (a path that reaches it).
    static QStringList workFoldersIn(const QString &root);
    // "<folder> holds no backup", translated.
    static QString noBackupIn(const QString &folder);
    // "<folder> holds files whose names differ only in case: <names>", translated.
    static QString caseClashesIn(const QString &folder, const QStringList &names);
    // "<folder> holds names the program cannot use ...: <names>", translated.
    static QString unusableNamesIn(const QString &folder, const QStringList &names);

    CDataFolder m_data;
    QString m_source;
    QString m_user;      // the user folder as reached below the data folder held
    QString m_userShown; // as the operator knows it
    QString m_work;      // the work folder as the operator knows it
    QString m_at;        // the work folder as it is reached while a run holds it open
    QList<Entry> m_entries;
    QStringList m_lost;
    int m_moves = 0;
    bool m_damaged = false;
    bool m_moved = false;     // the data folder is no longer the program folder's
    bool m_running = false;   // another restore of the user holds the work folder
    bool m_maps = false;      // the backup replaces the maps
    bool m_journaled = false; // the swap wrote its journal
    int m_heldUser = -1;      // the user folder the swap changed, held open
    std::function<void(int userFolder)> m_counted;
};

#endif // CRESTOREJOB_H
