#include "crestorejob.h"

#include "core/capppaths.h"
#include "platform/cregularfile.h"
#include "core/cappversioninfo.h"
#include "core/cuserdataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

#include <utility>

#include <csignal>
#include <cstdio>

namespace {

const QString kJournal = QStringLiteral("journal");
const QString kStaged = QStringLiteral("staged");
const QString kOld = QStringLiteral("old");
const QByteArray kJournalHeader = "quillon-journal 1";

// Test hooks (never set in normal use):
//  QUILLON_TEST_KILL_AT: "staged" kills the program once every file is staged, "swap"
//      once the first staged file has been moved in, "move:<n>" before the n-th move of
//      the swap (from 1).
//  QUILLON_TEST_FAIL_COPY: the staging copy of the file of that name fails.
//  QUILLON_TEST_FAIL_MOVE: the n-th move of the swap (from 1) fails.
void killPoint(const QString &point)
{
    if (qEnvironmentVariable("QUILLON_TEST_KILL_AT") == point)
        std::raise(SIGKILL);
}

bool renameFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

CRestoreJob::CRestoreJob(const QString &programFolder, const QString &sourceFolder, const QString &userFolder)
    : m_source(sourceFolder)
    , m_user(userFolder)
    , m_work(restoreRoot(programFolder) + QLatin1Char('/') + QFileInfo(userFolder).fileName())
{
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

bool CRestoreJob::run(QString *error)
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
    // What an earlier run left is of no use.
    QDir(m_work).removeRecursively();
    m_damaged = false;
    if (!stage(error)) {
        QDir(m_work).removeRecursively();
        return false;
    }
    killPoint(QStringLiteral("staged"));
    if (!swap(error)) {
        rollBack(m_work, m_user);
        QDir(m_work).removeRecursively();
        return false;
    }
    QFile::remove(m_work + QLatin1Char('/') + kJournal);
    QDir(m_work).removeRecursively();
    return true;
}

bool CRestoreJob::stage(QString *error)
{
    const QString staged = m_work + QLatin1Char('/') + kStaged;
    const QString stagedMaps = staged + QLatin1Char('/') + CUserDataSet::MapsFolder;
    if (!CAppPaths::makePrivateFolder(m_work) || !CAppPaths::makePrivateFolder(staged)
        || !CAppPaths::makePrivateFolder(stagedMaps)) {
        *error = QStringLiteral("%1: cannot be created").arg(stagedMaps);
        return false;
    }
    const QString failing = qEnvironmentVariable("QUILLON_TEST_FAIL_COPY");
    // The staged copy is what comes in: it is the one checked, the backup's file named.
    const auto copy = [&](const QString &from, const QString &to) {
        if (!failing.isEmpty() && QFileInfo(from).fileName() == failing) {
            *error = QStringLiteral("%1: No space left on device").arg(to);
            return false;
        }
        if (!CUserDataSet::copyFile(from, to, true, error))
            return false;
        const QString problem = CUserDataSet::checkFile(to);
        if (problem.isEmpty())
            return true;
        *error = QStringLiteral("%1: %2").arg(from, problem);
        m_damaged = true;
        return false;
    };

    m_entries.clear();
    // Each data file of the backup comes in under the name the program reads.
    QStringList incoming;
    for (const QString &name : CUserDataSet::dataFiles(m_source)) {
        const QString as = CUserDataSet::canonicalName(name);
        if (!copy(m_source + QLatin1Char('/') + name, staged + QLatin1Char('/') + as))
            return false;
        incoming << as;
    }
    // Map pictures and the map file travel together: a backup with either replaces both,
    // so no map file is left naming pictures that went; one with neither keeps both.
    m_maps = CUserDataSet::holdsMaps(m_source);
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
        if (comesIn && !spellings.contains(name))
            m_entries << Entry{name, false, true};
        // A journal left beside the database being replaced would be played back into
        // the restored file: companions go aside with it and do not come back.
        if (!spellings.contains(name))
            spellings << name;
        for (const QString &database : std::as_const(spellings))
            for (const QString &suffix : CUserDataSet::DatabaseCompanions)
                if (database.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)
                    && QFileInfo(m_user + QLatin1Char('/') + database + suffix).isFile())
                    m_entries << Entry{database + suffix, true, false};
    }
    if (!m_maps)
        return true;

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
        if (!copy(sourceMaps + QLatin1Char('/') + name, stagedMaps + QLatin1Char('/') + as))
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
            m_entries << Entry{prefix + name, false, true};
    return true;
}

bool CRestoreJob::move(const QString &from, const QString &to)
{
    ++m_moves;
    killPoint(QStringLiteral("move:%1").arg(m_moves));
    if (qEnvironmentVariableIntValue("QUILLON_TEST_FAIL_MOVE") == m_moves)
        return false;
    return renameFile(from, to);
}

bool CRestoreJob::swap(QString *error)
{
    const QString old = m_work + QLatin1Char('/') + kOld;
    const QString userMaps = m_user + QLatin1Char('/') + CUserDataSet::MapsFolder;
    if (!CAppPaths::makePrivateFolder(old)
        || !CAppPaths::makePrivateFolder(old + QLatin1Char('/') + CUserDataSet::MapsFolder)
        || (m_maps && !CAppPaths::makePrivateFolder(userMaps))) {
        *error = QStringLiteral("%1: cannot be created").arg(m_maps ? userMaps : old);
        return false;
    }
    // The user's maps folder is the one the program reads ("maps"), made above when the
    // backup brings maps.
    const auto userPath = [&](const QString &relative) { return m_user + QLatin1Char('/') + relative; };

    QSaveFile journal(m_work + QLatin1Char('/') + kJournal);
    if (!journal.open(QIODevice::WriteOnly)
        || !journal.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        *error = journal.errorString();
        return false;
    }
    QByteArray text = kJournalHeader + '\n' + QFile::encodeName(m_user) + '\n';
    for (const Entry &e : std::as_const(m_entries))
        text += QByteArray(e.hadOld ? "1 " : "0 ") + QFile::encodeName(e.path) + '\n';
    journal.write(text);
    if (!journal.commit()) {
        *error = journal.errorString();
        return false;
    }

    for (const Entry &e : std::as_const(m_entries)) {
        if (e.hadOld && !move(userPath(e.path), old + QLatin1Char('/') + e.path)) {
            *error = QStringLiteral("%1: cannot be moved aside").arg(userPath(e.path));
            return false;
        }
    }
    bool first = true;
    for (const Entry &e : std::as_const(m_entries)) {
        if (!e.staged)
            continue;
        if (!move(m_work + QLatin1Char('/') + kStaged + QLatin1Char('/') + e.path, userPath(e.path))) {
            *error = QStringLiteral("%1: cannot be replaced").arg(userPath(e.path));
            return false;
        }
        if (first)
            killPoint(QStringLiteral("swap"));
        first = false;
    }
    return true;
}

bool CRestoreJob::readJournal(const QString &work, QList<Entry> *entries)
{
    QFile file;
    if (CRegularFile::open(file, work + QLatin1Char('/') + kJournal) != CRegularFile::Result::Ok)
        return false;
    if (file.readLine().trimmed() != kJournalHeader)
        return false;
    file.readLine(); // the user folder, for people reading the file
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().chopped(1);
        if (line.size() < 3 || line.at(1) != ' ')
            continue;
        const QString path = QFile::decodeName(line.mid(2));
        // Only names of the set, never a way out of the folders.
        if (path.contains(QLatin1String("..")) || path.startsWith(QLatin1Char('/')))
            continue;
        entries->append(Entry{path, line.at(0) == '1', false});
    }
    return true;
}

bool CRestoreJob::rollBack(const QString &work, const QString &userFolder)
{
    QList<Entry> entries;
    if (!readJournal(work, &entries))
        return false;
    const QString userMaps = CUserDataSet::mapsFolder(userFolder);
    bool complete = true;
    for (const Entry &e : std::as_const(entries)) {
        const QString current = e.path.startsWith(CUserDataSet::MapsFolder + QLatin1Char('/'))
                                    ? userMaps + e.path.mid(CUserDataSet::MapsFolder.size())
                                    : userFolder + QLatin1Char('/') + e.path;
        const QString aside = work + QLatin1Char('/') + kOld + QLatin1Char('/') + e.path;
        if (e.hadOld) {
            // Not moved aside yet: the old file is still in place.
            if (!QFileInfo::exists(aside))
                continue;
            QFile::remove(current);
            complete = renameFile(aside, current) && complete;
        } else {
            // A file that was not there before came in with the restore.
            if (QFileInfo::exists(current) && !QFile::remove(current))
                complete = false;
        }
    }
    if (complete)
        QFile::remove(work + QLatin1Char('/') + kJournal);
    return complete;
}

QStringList CRestoreJob::rollBackInterrupted(const QString &programFolder)
{
    QStringList rolledBack;
    const QString root = restoreRoot(programFolder);
    const QString users = programFolder + QStringLiteral("/data/users/");
    const QStringList works = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : works) {
        const QString work = root + QLatin1Char('/') + name;
        if (QFileInfo::exists(work + QLatin1Char('/') + kJournal)) {
            if (!rollBack(work, users + name))
                continue; // kept for the next start
            rolledBack << name;
        }
        QDir(work).removeRecursively();
    }
    return rolledBack;
}

QString CRestoreJob::checkArguments(const QStringList &arguments, const QString &programFolder)
{
    if (arguments.size() < 3)
        return QStringLiteral("too few arguments");
    const QString source = canonical(arguments.at(0));
    const QString user = canonical(arguments.at(1));
    const QString users = canonical(programFolder + QStringLiteral("/data/users"));
    if (users.isEmpty() || user.isEmpty() || QFileInfo(user).absolutePath() != users
        || !QFileInfo(user).isDir())
        return QStringLiteral("the data folder is not a user folder of this program");
    AppVersionRecord own;
    AppVersionRecord kalendo;
    CAppVersionInfo::readVersionFile(programFolder + QStringLiteral("/version.txt"), &own, &kalendo);
    if (own.appName.isEmpty() || arguments.at(2) != own.appName)
        return QStringLiteral("the program name is not this program's");
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return QStringLiteral("the backup folder does not exist");
    if (CUserDataSet::overlaps(source, user))
        return QStringLiteral("the backup folder is the user folder or overlaps it");
    if (!CUserDataSet::holdsBackup(source))
        return noBackupIn(arguments.at(0));
    if (const QStringList clashes = CUserDataSet::caseClashes(source); !clashes.isEmpty())
        return caseClashesIn(arguments.at(0), clashes);
    return QString();
}
