#include "crestorejob.h"
#include "crestorelock.h"
#include "crestoreoutcome.h"
#include "crestorerequest.h"
#include "cworkfolder.h"

#include "platform/cnewfile.h"
#include "platform/cprocesslist.h"
#include "platform/cregularfile.h"
#include "platform/cwritefailure.h"
#include "core/capppaths.h"
#include "core/cappversioninfo.h"
#include "core/cuserdataset.h"
#include "restore/restorelog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>
#include <QUuid>

#include <algorithm>

#include <utility>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString &kJournal = CRestoreJournal::FileName;
const QString kStaged = QStringLiteral("staged");
const QString kOld = QStringLiteral("old");
// A copy across file systems into the work folder is written here, then renamed.
const QString kPart = QStringLiteral("part");

// Test hooks (never set in normal use):
//  QUILLON_TEST_KILL_AT: "locked" kills the program once it holds the restore's lock, before
//      it rolls back a restore cut off earlier; "wait" as it starts waiting for ZUL to end
//      (the lock held, nothing staged), "emptied" once its work folder is made and emptied,
//      before anything is staged, "staged" once every file is staged, "marking" with the
//      user folder's mark written under a temporary name, not yet in place, "swap" once the
//      first staged file has been moved in, "move:<n>" before the n-th move of the swap
//      (from 1), "commit" once every move is done, before the mark is removed, "done"
//      once the journal says the swap is done, "cleared" once the old files went, before
//      the journal; Quillon's "ending" once the restore has ended, before what it tells is
//      worked out and handed on, and "handed" once its end is handed on, before its request
//      goes.
//  QUILLON_TEST_STOP_AT: the program stops itself (SIGSTOP) at such a point until it is
//      continued (SIGCONT) or killed.
//  QUILLON_TEST_FAIL_COPY: the staging copy of the file of that name fails.
//  QUILLON_TEST_FAIL_MOVE: the n-th move of the swap (from 1) fails.
std::function<void(const QString &)> s_betweenLookAndCopy;
std::function<void(const QString &)> s_betweenCopyAndRename;

QString cannotBeCreated(const QString &folder)
{
    return QCoreApplication::translate("CRestoreJob", "%1: cannot be created").arg(folder);
}

bool renameFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The type bits of what path names itself (a link is not followed); 0 when nothing is there.
mode_t typeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Something other than a folder is there: a file, a link (even a dangling one), ...
bool occupied(const QString &path)
{
    const mode_t type = typeOf(path);
    return type != 0 && type != S_IFDIR;
}

// A link in the place of one of the program's own folders is removed, never followed.
void dropLink(const QString &path, const QString &shown)
{
    if (typeOf(path) != S_IFLNK)
        return;
    qCWarning(lcRestore).noquote() << shown
                                          + QStringLiteral(": a link in the place of the folder, removed; "
                                                           "nothing is written through it");
    QFile::remove(path);
}

QString userPath(const QString &userFolder, const QString &relative)
{
    return userFolder + QLatin1Char('/') + relative;
}

// Copies a regular file (keeping its mode) or a link to to, where nothing may be yet; the
// copy never follows a link and is read back and compared. A copy that fails is removed:
// no empty or partial file is left at to. held receives a descriptor of the copy (its
// inode never another's while it is open), which the caller closes.
bool copyEntry(const QString &from, const QString &to, int *held)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat st
    {
    };
    if (::lstat(source.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        QByteArray link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(source.constData(), link.data(), link.size());
        return size > 0 && size < link.size()
               && ::symlink(link.left(size).constData(), target.constData()) == 0
               && (*held = ::open(target.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC)) >= 0;
    }
    if (!S_ISREG(st.st_mode))
        return false;
    if (s_betweenLookAndCopy)
        s_betweenLookAndCopy(from);
    QFile in;
    QFile out;
    const int inFd = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (inFd < 0 || !in.open(inFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (inFd >= 0)
            ::close(inFd);
        return false;
    }
    const int outFd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (outFd < 0 || !out.open(outFd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (outFd >= 0) {
            ::close(outFd);
            ::unlink(target.constData());
        }
        return false;
    }
    // From here on the file at to is this copy's own.
    const auto failed = [&] {
        out.close();
        ::unlink(target.constData());
        return false;
    };
    QCryptographicHash read(QCryptographicHash::Sha256);
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        read.addData(chunk);
        if (out.write(chunk) != chunk.size())
            return failed();
    }
    if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(outFd) != 0
        || ::fchmod(outFd, st.st_mode & 07777) != 0 || (*held = ::fcntl(outFd, F_DUPFD_CLOEXEC, 0)) < 0)
        return failed();
    out.close();
    QFile written;
    const int backFd = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (backFd < 0 || !written.open(backFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (backFd >= 0)
            ::close(backFd);
        return failed();
    }
    QCryptographicHash back(QCryptographicHash::Sha256);
    return (back.addData(&written) && back.result() == read.result()) || failed();
}

// Moves a file or link by renaming it; across file systems it is copied, then removed.
// With part the copy is written there and renamed to to, so to appears whole or not at
// all; without it the copy is written at to itself.
bool transfer(const QString &from, const QString &to, const QString &part)
{
    if (renameFile(from, to))
        return true;
    if (errno != EXDEV)
        return false;
    const QString written = part.isEmpty() ? to : part;
    if (!part.isEmpty() && occupied(part))
        QFile::remove(part);
    int held = -1;
    const auto closed = qScopeGuard([&held] {
        if (held >= 0)
            ::close(held);
    });
    if (!copyEntry(from, written, &held))
        return false;
    if (!part.isEmpty()) {
        if (s_betweenCopyAndRename)
            s_betweenCopyAndRename(part);
        // Only the copy is renamed: anything else put at its name meanwhile goes, unfollowed,
        // as whatever stood there before the copy did.
        struct stat made
        {
        };
        struct stat there
        {
        };
        if (::fstat(held, &made) != 0 || ::lstat(QFile::encodeName(part).constData(), &there) != 0
            || there.st_dev != made.st_dev || there.st_ino != made.st_ino) {
            ::unlink(QFile::encodeName(part).constData());
            return false;
        }
        if (!renameFile(part, to))
            return false;
    }
    return ::unlink(QFile::encodeName(from).constData()) == 0;
}

constexpr int kOwnFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder opened as itself (never through a link in its place), closed with this.
struct OwnFolder
{
    explicit OwnFolder(int opened)
        : fd(opened)
    {
    }
    ~OwnFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OwnFolder(const OwnFolder &) = delete;
    OwnFolder &operator=(const OwnFolder &) = delete;

    // The folder of that name inside this one; -1 (errno set) when it cannot be opened.
    int at(const QByteArray &name) const
    {
        if (fd < 0)
            return -1;
        return ::openat(fd, name.constData(), kOwnFolder);
    }
    // A path that reaches the opened folder whatever happens to its name.
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd); }

    int fd;
};

// The user folder and its maps, opened as themselves: a file of the user's is reached
// inside what was opened, by its last name only, never through a link put in the place of
// either folder (before or after the opening).
struct UserFolders
{
    // held: the user folder held open, in place of the one userFolder reaches.
    UserFolders(const QString &userFolder, bool withMaps, int held = -1)
        : users(held >= 0 ? -1
                          : ::open(QFile::encodeName(QFileInfo(userFolder).path()).constData(), kOwnFolder))
        , user(held >= 0 ? ::fcntl(held, F_DUPFD_CLOEXEC, 0)
                         : users.at(QFile::encodeName(QFileInfo(userFolder).fileName())))
        , maps(withMaps ? user.at(QFile::encodeName(CUserDataSet::MapsFolder)) : -1)
        , mapsMissing(withMaps && user.fd >= 0 && maps.fd < 0 && errno == ENOENT)
        , withMaps(withMaps)
    {
    }

    // Whether the folders could be opened (a maps folder that is missing only when allowed).
    bool opened(bool mapsMayBeMissing) const
    {
        return user.fd >= 0 && (!withMaps || maps.fd >= 0 || (mapsMayBeMissing && mapsMissing));
    }
    static bool inMaps(const QString &relative)
    {
        return relative.startsWith(CUserDataSet::MapsFolder + QLatin1Char('/'));
    }
    // The path that reaches a file of the user's ("name" or "maps/name") inside the opened folders.
    QString at(const QString &relative) const
    {
        return inMaps(relative) ? maps.path() + relative.mid(CUserDataSet::MapsFolder.size())
                                : user.path() + QLatin1Char('/') + relative;
    }

    const OwnFolder users;
    const OwnFolder user;
    const OwnFolder maps;
    const bool mapsMissing;
    const bool withMaps;
};

// What stands below the work folder, never following a link: refused, every entry that
// is not a folder or a plain file of one name (a link, a hard link, anything else) where
// the restore wrote it; named, a link or a hard link among the files moved aside (old/),
// where the user's own link goes and comes back as itself.
struct WorkEntries
{
    QStringList refused;
    QStringList named;

    // top: the work folder itself; inOld: its old/, whose maps is the restore's folder too.
    void look(int fd, const QString &shown, bool top, bool movedAside, bool inOld = false)
    {
        const int listed = ::dup(fd);
        DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!dir) {
            if (listed >= 0)
                ::close(listed);
            refused << shown;
            return;
        }
        ::rewinddir(dir);
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
                continue;
            const QString decoded = QFile::decodeName(name);
            const QString path = shown + QLatin1Char('/') + decoded;
            // The folders the files moved aside are in: nothing else may stand in their place.
            const bool oldFolder = (top && decoded == kOld) || (inOld && decoded == CUserDataSet::MapsFolder);
            struct stat st
            {
            };
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                refused << path;
            } else if (S_ISDIR(st.st_mode)) {
                const OwnFolder inner(::openat(fd, name, kOwnFolder));
                if (inner.fd < 0)
                    refused << path;
                else
                    look(inner.fd, path, false, movedAside || (top && decoded == kOld),
                         top && decoded == kOld);
            } else if (oldFolder) {
                refused << path;
            } else if (S_ISREG(st.st_mode) && st.st_nlink == 1) {
                continue;
            } else if (movedAside && (S_ISLNK(st.st_mode) || S_ISREG(st.st_mode))) {
                named << path;
            } else {
                refused << path;
            }
        }
        ::closedir(dir);
    }
};

// Whether the folder at path holds anything but folders (links not followed).
bool holdsFiles(const QString &path)
{
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            return true;
    }
    return false;
}

// Whether the old/ folder of the work folder at work (a path that reaches it) holds anything.
bool holdsFilesMovedAside(const QString &work)
{
    return holdsFiles(work + QLatin1Char('/') + kOld);
}

// Removes the restore's mark from the user folder at userFolder (a path that reaches it).
void removeMark(const QString &userFolder)
{
    ::unlink(QFile::encodeName(userFolder + QLatin1Char('/') + CRestoreJournal::MarkName).constData());
}

// A symbolic or hard link at path (never followed).
bool isLink(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0
           && (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1));
}

// A folder's identity as the journal keeps it, "<device>:<inode>" (a path through a
// descriptor reaches what was opened); empty when it cannot be looked at.
QByteArray folderId(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

} // namespace

void CRestoreJob::testPoint(const QString &point)
{
    if (qEnvironmentVariable("QUILLON_TEST_KILL_AT") == point)
        std::raise(SIGKILL);
    if (qEnvironmentVariable("QUILLON_TEST_STOP_AT") == point)
        std::raise(SIGSTOP);
}

void CRestoreJob::setBetweenLookAndCopy(std::function<void(const QString &path)> hook)
{
    s_betweenLookAndCopy = std::move(hook);
}

void CRestoreJob::setBetweenCopyAndRename(std::function<void(const QString &part)> hook)
{
    s_betweenCopyAndRename = std::move(hook);
}

CRestoreJob::CRestoreJob(const QString &programFolder, const QString &sourceFolder, const QString &userFolder,
                         int heldData)
    : m_data(programFolder, heldData)
    , m_source(sourceFolder)
    , m_user(m_data.reached() + QStringLiteral("/users/") + QFileInfo(userFolder).fileName())
    , m_userShown(m_data.shown() + QStringLiteral("/users/") + QFileInfo(userFolder).fileName())
    , m_work(restoreRoot(programFolder) + QLatin1Char('/') + QFileInfo(userFolder).fileName())
{
}

CRestoreJob::~CRestoreJob()
{
    if (m_heldUser >= 0)
        ::close(m_heldUser);
}

QString CRestoreJob::restoreRoot(const QString &programFolder)
{
    return programFolder + QStringLiteral("/data/restore");
}

QString CRestoreJob::noBackupIn(const QString &folder)
{
    return tr("%1 holds no backup").arg(folder);
}

QString CRestoreJob::caseClashesIn(const QString &folder, const QStringList &names)
{
    return tr("%1 holds files whose names differ only in case: %2")
        .arg(folder, CUserDataSet::listedNames(names));
}

QString CRestoreJob::unusableNamesIn(const QString &folder, const QStringList &names)
{
    return tr("%1 holds names the program cannot use (line breaks, control characters, not UTF-8): %2")
        .arg(folder, CUserDataSet::listedNames(names));
}

bool CRestoreJob::run(QString *error)
{
    m_moved = false;
    const bool restored = runInData(error);
    // Messages name the folders as the operator knows them, not the descriptors they are
    // reached through.
    if (!m_at.isEmpty())
        error->replace(m_at + QLatin1Char('/'), m_work + QLatin1Char('/'));
    *error = m_data.shownIn(*error);
    return restored;
}

bool CRestoreJob::runInData(QString *error)
{
    // An empty or foreign folder would only empty the user's maps.
    if (!CUserDataSet::holdsBackup(m_source)) {
        *error = noBackupIn(m_source);
        return false;
    }
    if (const QStringList clashes = CUserDataSet::caseClashes(m_source); !clashes.isEmpty()) {
        *error = caseClashesIn(m_source, clashes);
        return false;
    }
    if (const QStringList unusable = CUserDataSet::unusableNames(m_source); !unusable.isEmpty()) {
        *error = unusableNamesIn(m_source, unusable);
        return false;
    }
    // Nothing is changed in a data folder that is no longer the program folder's (renamed,
    // or a copy put in its place, while the restore waited).
    if (!m_data.inPlace()) {
        m_moved = true;
        *error = m_data.movedText();
        return false;
    }
    // The work folders are the program's own: a link in their place is not followed. The
    // work folder is held open from here on and reached through its descriptor only.
    const QString work = m_data.reached() + QStringLiteral("/restore/") + QFileInfo(m_work).fileName();
    dropLink(QFileInfo(work).path(), QFileInfo(m_work).path());
    dropLink(work, m_work);
    CWorkFolder folder;
    if (!folder.open(work, true)) {
        *error = cannotBeCreated(m_work);
        return false;
    }
    // The restore's own lock, on the work folder it holds open: a restore of this user
    // that runs holds it, whatever became of the restore lock's name.
    m_at = folder.path();
    // A copy of the folder (data/ copied while it ran) names its writer in its journal.
    const bool journal = occupied(m_at + QLatin1Char('/') + kJournal);
    m_running = !folder.lock() || (journal && writerRuns(m_at));
    if (m_running) {
        *error = tr("%1: another restore of this user is running").arg(m_work);
        return false;
    }
    // A journal left behind holds the old files of a restore that could not be rolled back.
    if (journal) {
        *error = isCopy(m_at, m_user)
                     ? tr("%1: a copy of a restore's work folder (its journal was written for "
                          "other folders); it is not rolled back and its files are kept there")
                           .arg(m_work)
                     : tr("%1: an earlier restore could not be rolled back; its files are kept "
                          "there")
                           .arg(m_work);
        return false;
    }
    // A user folder left in the middle of a restore (its work folder renamed or removed
    // since) is half a set: nothing is restored over it.
    if (QString kept; !CRestoreJournal::readMark(m_user, &kept).isEmpty()) {
        *error = tr("%1 is in the middle of a restore that was cut off (its mark %2 is there; its old files "
                    "were kept in %3); nothing is restored over it")
                     .arg(m_userShown, m_userShown + QLatin1Char('/') + CRestoreJournal::MarkName, kept);
        // A work folder made for nothing goes; one with old files in it stays.
        if (!holdsFilesMovedAside(m_at))
            folder.remove();
        return false;
    }
    // Files moved aside by a restore whose journal is gone are nobody's to clear.
    if (holdsFilesMovedAside(m_at)) {
        *error = tr("%1 holds files moved aside by a restore whose journal is gone; they are kept there and "
                    "nothing is restored")
                     .arg(m_work);
        return false;
    }
    // What an earlier run left is of no use.
    folder.clear();
    testPoint(QStringLiteral("emptied"));
    m_damaged = false;
    if (!stage(folder, error)) {
        folder.remove();
        return false;
    }
    testPoint(QStringLiteral("staged"));
    if (!m_data.inPlace()) {
        m_moved = true;
        *error = m_data.movedText();
        folder.remove();
        return false;
    }
    m_journaled = false;
    m_lost.clear();
    if (!swap(folder, error)) {
        if (m_journaled)
            undoOwnSwap(folder, error);
        else
            folder.remove();
        return false;
    }
    // The journal says the swap is over before the old files go: a program ending meanwhile
    // leaves a journal that the next start clears, never old files without their journal
    // (kept for good) nor a journal rolled back over the new files. A journal that cannot
    // say so (a full disk) is rolled back now, while this run knows what it moved.
    CRestoreJournal finished;
    QString unwritten;
    bool recorded = false;
    if (finished.read(m_at) != CRestoreJournal::Read::Ok) {
        unwritten = tr("its journal %1 cannot be read back").arg(m_work + QLatin1Char('/') + kJournal);
    } else {
        finished.done = true;
        recorded = finished.write(folder.descriptor(), m_work, &unwritten);
    }
    if (!recorded) {
        *error = tr("the swap could not be recorded as done: %1").arg(unwritten);
        undoOwnSwap(folder, error);
        return false;
    }
    if (m_counted)
        m_counted(m_heldUser);
    testPoint(QStringLiteral("done"));
    folder.clear(kJournal);
    testPoint(QStringLiteral("cleared"));
    ::unlinkat(folder.descriptor(), QFile::encodeName(kJournal).constData(), 0);
    folder.remove();
    return true;
}

void CRestoreJob::undoOwnSwap(CWorkFolder &folder, QString *error)
{
    // This run knows what it moved: rolled back by that, whatever became of the journal.
    // Files moved aside stay in the work folder until they are back.
    if (rollBack(m_at, m_work, m_user, m_userShown, &m_entries, &m_lost, m_heldUser)) {
        folder.remove();
        return;
    }
    // The rest is the next start's, which need not wait for this program to end (the ZUL it
    // starts while its text shows): the journal names no writer any more.
    if (CRestoreJournal left; left.read(m_at) == CRestoreJournal::Read::Ok) {
        left.writer.clear();
        if (QString unwritten; !left.write(folder.descriptor(), m_work, &unwritten))
            qCWarning(lcRestore).noquote() << unwritten;
    }
    const bool kept = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        return e.aside && occupied(m_at + QLatin1Char('/') + kOld + QLatin1Char('/') + e.path);
    });
    if (kept)
        *error += tr("; not every file is back yet: the rest is kept in %1").arg(m_work);
    else
        // Nothing more can come back, and what is lost is told: the mark has done its part.
        removeMark(m_user);
}

bool CRestoreJob::stage(const CWorkFolder &folder, QString *error)
{
    // Map pictures and the map file travel together: a backup with either replaces both,
    // so no map file is left naming pictures that went; one with neither keeps both.
    m_maps = CUserDataSet::holdsMaps(m_source);
    const QString userMaps = userPath(m_user, CUserDataSet::MapsFolder);
    if (m_maps && typeOf(userMaps) == S_IFLNK) {
        *error = tr("%1: a link in the place of the folder; nothing is written through it").arg(userMaps);
        return false;
    }
    const QString staged = m_at + QLatin1Char('/') + kStaged;
    const QString stagedMaps = staged + QLatin1Char('/') + CUserDataSet::MapsFolder;
    if (!makeWorkFolders(folder, {kStaged, kStaged + QLatin1Char('/') + CUserDataSet::MapsFolder}, error))
        return false;
    // The staging folders are reached by the descriptors held from here on; each is synced
    // once, after its last copy and before the journal that names the files in it.
    const OwnFolder stagedFolder(
        ::openat(folder.descriptor(), QFile::encodeName(kStaged).constData(), kOwnFolder));
    const OwnFolder stagedMapsFolder(stagedFolder.at(QFile::encodeName(CUserDataSet::MapsFolder)));
    if (stagedFolder.fd < 0 || stagedMapsFolder.fd < 0) {
        *error = cannotBeCreated(m_work + QLatin1Char('/') + kStaged);
        return false;
    }
    const auto synced = [&] {
        if (CNewFile::syncFolder(stagedMapsFolder.fd) && CNewFile::syncFolder(stagedFolder.fd))
            return true;
        *error = CWriteFailure::text(m_work + QLatin1Char('/') + kStaged, CWriteFailure::reason(errno));
        return false;
    };
    const QString failing = qEnvironmentVariable("QUILLON_TEST_FAIL_COPY");
    // The staged copy is what comes in: it is the one checked, the backup's file named.
    const auto copy = [&](const QString &from, const OwnFolder &into, const QString &to) {
        if (!failing.isEmpty() && QFileInfo(from).fileName() == failing) {
            *error = CWriteFailure::text(to, CWriteFailure::reason(ENOSPC));
            return false;
        }
        if (!CUserDataSet::copyInto(from, into.fd, to, true, error))
            return false;
        // Read back as a plain file of one name: what is left to check is its content.
        const QString problem = CUserDataSet::checkContent(to);
        if (problem.isEmpty())
            return true;
        *error = CWriteFailure::text(from, problem);
        m_damaged = true;
        return false;
    };

    m_entries.clear();
    // Each data file of the backup comes in under the name the program reads.
    QStringList incoming;
    for (const QString &name : CUserDataSet::dataFiles(m_source)) {
        const QString as = CUserDataSet::canonicalName(name);
        if (!copy(m_source + QLatin1Char('/') + name, stagedFolder, staged + QLatin1Char('/') + as))
            return false;
        incoming << as;
    }
    QStringList replaced = incoming;
    if (m_maps && !incoming.contains(CUserDataSet::MapFile))
        replaced << CUserDataSet::MapFile;

    // Every file of the user's of a replaced name goes aside, whatever its case, so two
    // spellings never stand side by side.
    const QStringList present = CUserDataSet::dataFiles(m_user);
    for (const QString &name : std::as_const(replaced)) {
        QStringList spellings;
        for (const QString &own : present)
            if (own.compare(name, Qt::CaseInsensitive) == 0)
                spellings << own;
        const bool comesIn = incoming.contains(name);
        for (const QString &own : std::as_const(spellings))
            m_entries << Entry{own, true, comesIn && own == name};
        // A link of that name goes aside too: the new file replaces it, never writes through it.
        if (comesIn && !spellings.contains(name))
            m_entries << Entry{name, occupied(userPath(m_user, name)), true};
        // A journal left beside the database being replaced would be played back into
        // the restored file: companions go aside with it and do not come back.
        if (!spellings.contains(name))
            spellings << name;
        for (const QString &database : std::as_const(spellings))
            for (const QString &suffix : CUserDataSet::DatabaseCompanions)
                if (database.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)
                    && occupied(userPath(m_user, database + suffix)))
                    m_entries << Entry{database + suffix, true, false};
    }
    if (!m_maps)
        return synced();

    // Pictures come in under the names the backup's map file gives them.
    const QStringList named =
        incoming.contains(CUserDataSet::MapFile)
            ? CUserDataSet::pictureNamesOf(staged + QLatin1Char('/') + CUserDataSet::MapFile)
            : QStringList();
    const QString sourceMaps = CUserDataSet::mapsFolder(m_source);
    QStringList pictures;
    for (const QString &name : CUserDataSet::mapPictures(m_source)) {
        const auto found = std::find_if(named.cbegin(), named.cend(), [&](const QString &n) {
            return n.compare(name, Qt::CaseInsensitive) == 0;
        });
        const QString as = found != named.cend() ? *found : name;
        if (!copy(sourceMaps + QLatin1Char('/') + name, stagedMapsFolder, stagedMaps + QLatin1Char('/') + as))
            return false;
        pictures << as;
    }
    // Every plain file of the user's maps folder goes; the backup's pictures come in.
    const QStringList inMaps = CUserDataSet::mapFolderFiles(m_user);
    const QString prefix = CUserDataSet::MapsFolder + QLatin1Char('/');
    for (const QString &name : inMaps)
        m_entries << Entry{prefix + name, true, pictures.contains(name)};
    for (const QString &name : std::as_const(pictures))
        if (!inMaps.contains(name))
            m_entries << Entry{prefix + name, occupied(userPath(m_user, prefix + name)), true};
    return synced();
}

bool CRestoreJob::makeWorkFolders(const CWorkFolder &folder, const QStringList &relative,
                                  QString *error) const
{
    for (const QString &path : relative) {
        if (!folder.makeFolder(path)) {
            *error = cannotBeCreated(m_work + QLatin1Char('/') + path);
            return false;
        }
    }
    return true;
}

bool CRestoreJob::move(const QString &from, const QString &to, const QString &part)
{
    ++m_moves;
    testPoint(QStringLiteral("move:%1").arg(m_moves));
    if (qEnvironmentVariableIntValue("QUILLON_TEST_FAIL_MOVE") == m_moves)
        return false;
    return transfer(from, to, part);
}

bool CRestoreJob::swap(const CWorkFolder &folder, QString *error)
{
    const QString old = m_at + QLatin1Char('/') + kOld;
    if (!makeWorkFolders(folder, {kOld, kOld + QLatin1Char('/') + CUserDataSet::MapsFolder}, error))
        return false;
    // The user's maps folder is the one the program reads ("maps"), made here when the
    // backup brings maps (its mode set on what was made); the rollback finds it the same way.
    if (m_maps) {
        const QString maps = userPath(m_user, CUserDataSet::MapsFolder);
        CWorkFolder made;
        if (!made.open(maps, true)) {
            *error = cannotBeCreated(maps);
            return false;
        }
    }
    // From here on the user's files are reached through the folders opened now.
    const UserFolders user(m_user, m_maps);
    if (!user.opened(false)) {
        *error =
            tr("%1: a link in the place of the folder, or it cannot be opened; nothing is written through "
               "it")
                .arg(user.user.fd < 0 ? m_user : userPath(m_user, CUserDataSet::MapsFolder));
        return false;
    }
    // The folder the swap changes, for its rollback and for what is told at the end.
    if (m_heldUser >= 0)
        ::close(m_heldUser);
    m_heldUser = ::fcntl(user.user.fd, F_DUPFD_CLOEXEC, 0);

    // Who writes the journal, for which folders and which restore, so that neither a
    // restore that runs nor a journal of other data is rolled back.
    CRestoreJournal journal;
    journal.userFolder = m_userShown;
    journal.writer = CProcessList::identity(QCoreApplication::applicationPid());
    journal.workId = folderId(m_at);
    journal.userId = folderId(user.user.path());
    journal.restoreId = QUuid::createUuid().toByteArray(QUuid::Id128);
    journal.entries = m_entries;
    if (!journal.write(folder.descriptor(), m_work, error))
        return false;
    m_journaled = true;
    // The user folder knows from here on that it is in the middle of this restore.
    if (!journal.writeMark(user.user.fd, m_userShown, m_work, error))
        return false;

    const QString part = m_at + QLatin1Char('/') + kPart;
    for (Entry &e : m_entries) {
        if (e.hadOld && !move(user.at(e.path), old + QLatin1Char('/') + e.path, part)) {
            *error = tr("%1: cannot be moved aside").arg(userPath(m_user, e.path));
            return false;
        }
        e.aside = e.hadOld;
    }
    bool first = true;
    for (const Entry &e : std::as_const(m_entries)) {
        if (!e.staged)
            continue;
        if (!move(m_at + QLatin1Char('/') + kStaged + QLatin1Char('/') + e.path, user.at(e.path),
                  QString())) {
            *error = tr("%1: cannot be replaced").arg(userPath(m_user, e.path));
            return false;
        }
        if (first)
            testPoint(QStringLiteral("swap"));
        first = false;
    }
    testPoint(QStringLiteral("commit"));
    // The restore counts only for the user folder the program reads: one renamed or replaced
    // meanwhile (the folder changed may be gone, or another's) is given its old files back.
    if (!userInPlace(user.user.fd)) {
        const QString now = userFolderNow();
        *error = now.isEmpty()
                     ? tr("the user folder %1 was replaced while the restore ran, and the folder the restore "
                          "changed was removed; nothing was restored into it")
                           .arg(m_userShown)
                     : tr("the user folder %1 was renamed or replaced while the restore ran; the folder the "
                          "restore changed, now %2, is given its old files back")
                           .arg(m_userShown, now);
        return false;
    }
    // Every file is in. The mark goes first (from the folder the files went into), before the
    // journal says the swap is done, from when the restore counts: what is left when the
    // program ends before the journal goes is a journal of this data, rolled back or
    // finished, never a mark without its journal.
    ::unlinkat(user.user.fd, QFile::encodeName(CRestoreJournal::MarkName).constData(), 0);
    return true;
}

bool CRestoreJob::userInPlace(int heldUser) const
{
    const OwnFolder users(
        ::openat(m_data.descriptor(), QFile::encodeName(QStringLiteral("users")).constData(), kOwnFolder));
    const OwnFolder named(users.at(QFile::encodeName(QFileInfo(m_user).fileName())));
    struct stat now
    {
    };
    struct stat held
    {
    };
    return named.fd >= 0 && ::fstat(named.fd, &now) == 0 && ::fstat(heldUser, &held) == 0
           && now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

bool CRestoreJob::userFolderInPlace() const
{
    return m_heldUser < 0 || userInPlace(m_heldUser);
}

QString CRestoreJob::userFolderNow() const
{
    // Its path as the system knows it.
    struct stat held
    {
    };
    if (m_heldUser < 0 || ::fstat(m_heldUser, &held) != 0 || held.st_nlink == 0)
        return QString();
    return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(m_heldUser));
}

bool CRestoreJob::rollBack(const QString &work, const QString &named, const QString &userFolder,
                           const QString &userNamed, const QList<Entry> *tracked, QStringList *lost,
                           int heldUser)
{
    // Every entry of the work folder is the restore's own: a link, a hard link or anything
    // else in the place of one is named and nothing is moved; the journal stays.
    const OwnFolder held(::open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    WorkEntries found;
    found.look(held.fd, named, true, false);
    for (const QString &link : std::as_const(found.named))
        qCWarning(lcRestore).noquote()
            << link
                   + QStringLiteral(": a link among the files moved aside; it goes back as the link "
                                    "itself, nothing is read through it");
    for (const QString &link : std::as_const(found.refused))
        qCWarning(lcRestore).noquote()
            << link
                   + QStringLiteral(": a link or not the restore's own file in its work folder; "
                                    "the restore is not rolled back and nothing is read through it");
    if (held.fd < 0 || !found.refused.isEmpty())
        return false;
    QList<Entry> entries;
    CRestoreJournal journal;
    if (tracked)
        entries = *tracked;
    else if (journal.read(held.path()) != CRestoreJournal::Read::Ok)
        return false; // not the restore's writing: acted on by nobody
    else
        entries = journal.entries;

    // The user's folders are reached through descriptors opened without following a link:
    // a link put in the place of the user folder or of its maps is refused before anything
    // is touched, and the files moved aside stay for a later start.
    const bool inMaps = std::any_of(entries.cbegin(), entries.cend(),
                                    [](const Entry &e) { return UserFolders::inMaps(e.path); });
    const UserFolders user(userFolder, inMaps, heldUser);
    if (!user.opened(true)) {
        qCWarning(lcRestore).noquote()
            << (user.user.fd < 0 ? userNamed : userPath(userNamed, CUserDataSet::MapsFolder))
            << "is a link or cannot be opened; the restore is not rolled back and its files are kept in"
            << named;
        return false;
    }
    // A journal of other data (a work folder copied while its restore ran on, or one of
    // another program folder) is not rolled back.
    if (!tracked && !ofThisData(journal, held.path(), user.user.path())) {
        qCWarning(lcRestore).noquote()
            << named
                   + QStringLiteral(": a copy of a restore's work folder (its journal was written for other "
                                    "folders); it is not rolled back and nothing is moved");
        return false;
    }
    // Nothing came in where the maps folder is missing, and nothing can go back there.
    const auto current = [&](const Entry &e) { return user.at(e.path); };
    const auto unreachable = [&](const Entry &e) { return user.mapsMissing && user.inMaps(e.path); };
    bool complete = true;
    // The files moved aside, reached inside old/ and old/maps as opened (never through a
    // link put in their place).
    const OwnFolder old(held.at(QFile::encodeName(kOld)));
    const OwnFolder oldMaps(old.at(QFile::encodeName(CUserDataSet::MapsFolder)));
    const auto aside = [&](const Entry &e) {
        return UserFolders::inMaps(e.path) ? oldMaps.path() + e.path.mid(CUserDataSet::MapsFolder.size())
                                           : old.path() + QLatin1Char('/') + e.path;
    };
    // A link in the place of a file of the user's is named; it is replaced or removed
    // itself, never written through.
    for (const Entry &e : std::as_const(entries))
        if (!unreachable(e) && isLink(current(e)))
            qCWarning(lcRestore).noquote()
                << userPath(userNamed, e.path)
                       + QStringLiteral(": a link in the place of the user's file; the link itself is "
                                        "replaced, nothing is written through it");
    // Room first: every file that came in with the restore goes before the old files come
    // back, so a full file system takes them back (a copy across file systems needs the room).
    for (const Entry &e : std::as_const(entries)) {
        // Not moved aside yet: the old file is still in place (a run knows it moved it).
        if (e.hadOld && !(tracked ? e.aside : occupied(aside(e))))
            continue;
        if (unreachable(e))
            continue;
        if (occupied(current(e)) && !QFile::remove(current(e)))
            complete = false;
    }
    for (const Entry &e : std::as_const(entries)) {
        if (e.hadOld && occupied(aside(e))) {
            complete = !unreachable(e) && transfer(aside(e), current(e), QString()) && complete;
        } else if (tracked && e.aside) {
            // Moved aside, and gone from there.
            complete = false;
            if (lost && !occupied(current(e)))
                *lost << e.path;
        } else if (!tracked && e.hadOld && lost && !occupied(current(e))) {
            // Neither moved aside nor in place: gone (old/ emptied by another). Nothing more can
            // come back; what is lost is told.
            *lost << e.path;
        }
    }
    if (complete) {
        // A mark whose making was cut off leaves a file of a temporary name: it goes.
        CNewFile::removeLeftovers(user.user.fd, CRestoreJournal::MarkName);
        // The mark of this restore first: a journal left without it is rolled back again.
        const QByteArray id = tracked ? QByteArray() : journal.restoreId;
        if (tracked || (!id.isEmpty() && CRestoreJournal::readMark(user.user.path()) == id))
            removeMark(user.user.path());
        ::unlinkat(held.fd, QFile::encodeName(kJournal).constData(), 0);
    }
    return complete;
}

QList<CRestoreJob::Settled> CRestoreJob::rollBackInterrupted(const CRestoreLock &lock, const QByteArray &own)
{
    QList<Settled> settled;
    // Only the lock's holder: a journal of a restore that runs is its owner's.
    if (!lock.held())
        return settled;
    const QString programFolder = lock.programFolder();
    // Reached below the data folder the lock holds, and only while it is the program folder's.
    const CDataFolder data(programFolder, lock.dataDescriptor());
    if (!data.reachable() || !data.inPlace())
        return settled;
    const QString root = restoreRoot(programFolder);
    const QString users = data.reached() + QStringLiteral("/users/");
    const QString reachedRoot = data.reached() + QStringLiteral("/restore/");
    // The users whose restore is left as it is: neither settled nor told.
    QStringList kept;
    for (const QString &name : workFoldersIn(data.reached() + QStringLiteral("/restore"))) {
        // Held open: a link or another's folder put in its place is neither read nor removed.
        CWorkFolder work;
        // A restore whose owner runs holds its work folder's lock: never touched.
        if (!work.open(reachedRoot + name, false) || !work.lock()) {
            kept << name;
            continue;
        }
        const QString shown = root + QLatin1Char('/') + name;
        if (occupied(work.path() + QLatin1Char('/') + kJournal)) {
            const QString user = userOf(work.path(), name);
            // A copy of a running restore's folder (data/ copied meanwhile): its owner's.
            if (writerRuns(work.path())) {
                qCWarning(lcRestore).noquote()
                    << shown
                           + QStringLiteral(": the restore that wrote its journal still runs; it is not "
                                            "rolled back");
                kept << user;
                continue;
            }
            if (CRestoreJournal journal;
                journal.read(work.path()) == CRestoreJournal::Read::Ok && journal.done) {
                // Ended once every file was in: its old files go, nothing goes back; a copy
                // of another data's, or one the user folder does not bear out, is kept.
                if (!ofThisData(journal, work.path(), users + user)) {
                    qCWarning(lcRestore).noquote()
                        << shown
                               + QStringLiteral(": a copy of a finished restore's work folder (its journal "
                                                "was written for other folders); it is kept");
                    kept << user;
                    continue;
                }
                if (const QString why = notDone(journal, work.path(), users + user); !why.isEmpty()) {
                    qCWarning(lcRestore).noquote() << data.shownIn(
                        shown + QStringLiteral(": its journal says the restore was done, but ") + why
                        + QStringLiteral("; it is kept and nothing is rolled back"));
                    kept << user;
                    continue;
                }
                work.clear(kJournal);
                ::unlinkat(work.descriptor(), QFile::encodeName(kJournal).constData(), 0);
                work.remove();
                settled << Settled{user, Settled::End::Finished};
                continue;
            }
            QStringList lost;
            if (!rollBack(work.path(), shown, users + user,
                          programFolder + QStringLiteral("/data/users/") + user, nullptr, &lost)) {
                kept << user;
                continue; // kept for the next start
            }
            settled << Settled{user, Settled::End::RolledBack, false, QString(), QString(), lost};
        } else if (holdsFilesMovedAside(work.path())) {
            // Its journal gone (renamed or removed) while it ran: the old files stay where they are.
            qCWarning(lcRestore).noquote()
                << shown
                       + QStringLiteral(": files moved aside by a restore whose journal is gone; they are "
                                        "kept there and nothing is rolled back");
            kept << name;
            continue;
        } else if (typeOf(users + name) == S_IFDIR) {
            // Cut off before its swap: nothing of the user's was changed.
            settled << Settled{name, Settled::End::CutBeforeSwap};
        } else {
            // Of no user (renamed while its restore ran on, or its user folder gone): nothing of
            // a user's to tell; a restore asked for is told by its request.
            qCWarning(lcRestore).noquote()
                << shown + QStringLiteral(": a work folder of no user folder, left over; it is removed");
        }
        work.remove();
    }
    // Restores asked of a Quillon that ended before it handed its end on, each with what
    // tells it: what its work folder told, or the request itself where it left none. One
    // whose user folder is still in the middle of a restore (its mark) stays for later.
    QList<std::pair<QByteArray, qsizetype>> answered;
    for (const CRestoreRequest::Entry &request : CRestoreRequest::read(data.descriptor())) {
        if (request.id == own || kept.contains(request.user)
            || !CRestoreJournal::readMark(users + request.user).isEmpty())
            continue;
        // Restored, and into the user folder at its name still.
        const Settled::End done = request.folder.isEmpty() || folderId(users + request.user) == request.folder
                                      ? Settled::End::Finished
                                      : Settled::End::RestoredElsewhere;
        const auto same = std::find_if(settled.begin(), settled.end(),
                                       [&](const Settled &each) { return each.user == request.user; });
        if (same == settled.end()) {
            settled << Settled{request.user, request.restored ? done : Settled::End::NotRestored, false,
                               request.source, programFolder + QStringLiteral("/data/users/") + request.user};
            answered.append({request.id, settled.size() - 1});
            continue;
        }
        // A work folder cut off once its journal went, the restore done: restored all the same.
        if (same->end == Settled::End::CutBeforeSwap && request.restored) {
            same->end = done;
            same->shown = programFolder + QStringLiteral("/data/users/") + request.user;
        }
        answered.append({request.id, same - settled.begin()});
    }
    // Told by the next start that goes on, whoever that is.
    for (Settled &each : settled)
        each.handedOver =
            CRestoreOutcome::add(data.descriptor(), programFolder,
                                 each.end == Settled::End::Finished ? CRestoreOutcome::Kind::Restored
                                                                    : CRestoreOutcome::Kind::Failed,
                                 settledText(each), each.user);
    // A request goes once what tells it was handed on.
    QList<QByteArray> told;
    for (const auto &[id, index] : std::as_const(answered))
        if (settled.at(index).handedOver)
            told << id;
    CRestoreRequest(programFolder).remove(data.descriptor(), told);
    return settled;
}

QString CRestoreJob::settledText(const Settled &settled)
{
    switch (settled.end) {
    case Settled::End::RolledBack:
        if (!settled.lost.isEmpty())
            return tr("A restore of the data of %1 that did not end was rolled back, but these old files of "
                      "%1 were found neither in place nor in the restore's work folder and are lost: %2. "
                      "The rest of the old data of %1 is back in place.")
                .arg(settled.user, settled.lost.join(QStringLiteral(", ")));
        return tr("A restore of the data of %1 was cut off before it was done and has been rolled back: the "
                  "data of %1 is as it was before the restore.")
            .arg(settled.user);
    case Settled::End::Finished:
        return tr("A restore of the data of %1 was cut off once every restored file was in place and has "
                  "been finished: the data of %1 is the restored data.")
            .arg(settled.user);
    case Settled::End::CutBeforeSwap:
        return tr("A restore of the data of %1 was cut off before it changed anything: the data of %1 is "
                  "as it was before the restore.")
            .arg(settled.user);
    case Settled::End::RestoredElsewhere:
        return tr("A restore of the data of %1 was cut off once every restored file was in place, but the "
                  "user "
                  "folder it restored was renamed or replaced meanwhile: %2 is not the restored data.")
            .arg(settled.user, QDir::toNativeSeparators(settled.shown));
    case Settled::End::NotRestored:
        return tr("A restore of the data of %1 from %2 was cut off and did not take place: the data of %1 is "
                  "as it was before the restore.")
            .arg(settled.user, QDir::toNativeSeparators(settled.source));
    }
    return QString();
}

QString CRestoreJob::notDone(const CRestoreJournal &journal, const QString &work, const QString &userFolder)
{
    // The mark goes before the journal says the swap is done.
    if (const QByteArray mark = CRestoreJournal::readMark(userFolder);
        !mark.isEmpty() && mark == journal.restoreId)
        return tr("the restore's mark %1 is still there")
            .arg(userFolder + QLatin1Char('/') + CRestoreJournal::MarkName);
    // Every staged file went in before.
    const OwnFolder held(::open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const OwnFolder staged(held.at(QFile::encodeName(kStaged)));
    if (staged.fd >= 0 && holdsFiles(staged.path()))
        return tr("new files are still waiting in %1").arg(work + QLatin1Char('/') + kStaged);
    const bool inMaps = std::any_of(journal.entries.cbegin(), journal.entries.cend(),
                                    [](const Entry &e) { return UserFolders::inMaps(e.path); });
    const UserFolders user(userFolder, inMaps);
    QStringList missing;
    for (const Entry &e : journal.entries)
        if ((e.staged || !e.hadOld) && (!user.opened(false) || typeOf(user.at(e.path)) != S_IFREG))
            missing << e.path;
    if (!missing.isEmpty())
        return tr("these new files are not in place: %1").arg(CUserDataSet::listedNames(missing));
    return QString();
}

QStringList CRestoreJob::workFolders(const QString &programFolder)
{
    return workFoldersIn(restoreRoot(programFolder));
}

QStringList CRestoreJob::workFoldersIn(const QString &root)
{
    // The program's own folder: a link in its place is not followed.
    if (typeOf(root) != S_IFDIR)
        return {};
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
}

QStringList CRestoreJob::restoresRunning(const QString &programFolder)
{
    QStringList running;
    for (const QString &name : workFolders(programFolder)) {
        CWorkFolder work;
        if (work.open(restoreRoot(programFolder) + QLatin1Char('/') + name, false)
            && (!work.lock()
                || (occupied(work.path() + QLatin1Char('/') + kJournal) && writerRuns(work.path()))))
            running << name;
    }
    return running;
}

QStringList CRestoreJob::journalWritersRunning(const QString &programFolder)
{
    QStringList running;
    for (const QString &name : workFolders(programFolder))
        if (writerRuns(restoreRoot(programFolder) + QLatin1Char('/') + name))
            running << name;
    return running;
}

bool CRestoreJob::writerRuns(const QString &work)
{
    CRestoreJournal journal;
    journal.read(work);
    return !journal.writer.isEmpty() && CProcessList::runs(journal.writer);
}

bool CRestoreJob::ofThisData(const CRestoreJournal &journal, const QString &work, const QString &userFolder)
{
    const QByteArray mark = CRestoreJournal::readMark(userFolder);
    if (!journal.restoreId.isEmpty())
        return mark.isEmpty() ? folderId(work) == journal.workId && folderId(userFolder) == journal.userId
                              : mark == journal.restoreId;
    return journal.workId.isEmpty()
           || (folderId(work) == journal.workId) == (folderId(userFolder) == journal.userId);
}

bool CRestoreJob::isCopy(const QString &work, const QString &userFolder)
{
    CRestoreJournal journal;
    const UserFolders user(userFolder, false);
    return journal.read(work) == CRestoreJournal::Read::Ok && user.user.fd >= 0
           && !ofThisData(journal, work, user.user.path());
}

QStringList CRestoreJob::journalCopies(const QString &programFolder)
{
    QStringList copies;
    const QString users = programFolder + QStringLiteral("/data/users/");
    for (const QString &name : journalsLeft(programFolder)) {
        const QString work = restoreRoot(programFolder) + QLatin1Char('/') + name;
        if (isCopy(work, users + userOf(work, name)))
            copies << name;
    }
    return copies;
}

QString CRestoreJob::userOf(const QString &work, const QString &name)
{
    CRestoreJournal journal;
    if (journal.read(work) != CRestoreJournal::Read::Ok || journal.user().isEmpty())
        return name;
    return journal.user();
}

QList<CRestoreJob::HalfRestored> CRestoreJob::halfRestored(const QString &programFolder)
{
    // The restores whose journal is still there.
    QList<QByteArray> journaled;
    for (const QString &name : workFolders(programFolder)) {
        CRestoreJournal journal;
        if (journal.read(restoreRoot(programFolder) + QLatin1Char('/') + name) == CRestoreJournal::Read::Ok)
            journaled << journal.restoreId;
    }
    QList<HalfRestored> half;
    const QString users = programFolder + QStringLiteral("/data/users");
    if (typeOf(users) != S_IFDIR)
        return half;
    for (const QString &name : QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString user = users + QLatin1Char('/') + name;
        QString work;
        const QByteArray id = CRestoreJournal::readMark(user, &work);
        if (!id.isEmpty() && !journaled.contains(id))
            half << HalfRestored{name, user + QLatin1Char('/') + CRestoreJournal::MarkName, work,
                                 !work.isEmpty() && typeOf(work) == S_IFDIR};
    }
    return half;
}

QStringList CRestoreJob::journalsLeft(const QString &programFolder)
{
    QStringList left;
    for (const QString &name : workFolders(programFolder))
        if (occupied(restoreRoot(programFolder) + QLatin1Char('/') + name + QLatin1Char('/') + kJournal))
            left << name;
    return left;
}

QString CRestoreJob::checkArguments(const QStringList &arguments, const QString &programFolder)
{
    if (const QString linked = CAppPaths::linkedDataFolder(programFolder); !linked.isEmpty())
        return tr("%1 is a symbolic link; nothing is written through it").arg(linked);
    if (arguments.size() < 3)
        return tr("too few arguments");
    const QString source = canonical(arguments.at(0));
    const QString user = canonical(arguments.at(1));
    const QString users = canonical(programFolder + QStringLiteral("/data/users"));
    if (users.isEmpty() || user.isEmpty() || QFileInfo(user).absolutePath() != users
        || !QFileInfo(user).isDir())
        return tr("the data folder is not a user folder of this program");
    AppVersionRecord own;
    AppVersionRecord kalendo;
    CAppVersionInfo::readVersionFile(programFolder + QStringLiteral("/version.txt"), &own, &kalendo);
    if (own.appName.isEmpty() || arguments.at(2) != own.appName)
        return tr("the program name is not this program's");
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return tr("the backup folder does not exist");
    if (CUserDataSet::overlaps(source, user))
        return tr("the backup folder is the user folder or overlaps it");
    if (!CUserDataSet::holdsBackup(source))
        return noBackupIn(arguments.at(0));
    if (const QStringList clashes = CUserDataSet::caseClashes(source); !clashes.isEmpty())
        return caseClashesIn(arguments.at(0), clashes);
    if (const QStringList unusable = CUserDataSet::unusableNames(source); !unusable.isEmpty())
        return unusableNamesIn(arguments.at(0), unusable);
    return QString();
}
