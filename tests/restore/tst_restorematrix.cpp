#include "restorefixture.h"
#include "tests/rowshare.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include <csignal>
#include <cstdio>

#include <sys/types.h>
#include <unistd.h>

// The restore's promise whatever happens while it runs: Quillon held at each point of the
// restore, a name below the program folder changed there, a second program started
// meanwhile, Quillon then let go on (or refused) or killed. Every cell ends with the user
// folder all old or all new, or stopped with a box or an error that names where the old
// files are; no old file is lost, a ZUL that starts never has its data changed under it, and
// how the restore ended is told to ZUL, by Quillon or by the start that settles it.
namespace restorematrix {

const QString CRestoreOutcomeName = QStringLiteral("restore.outcome");

// Where Quillon is held, and what stands below data/restore there.
enum class Stage
{
    Waiting,
    Staged,
    Swapping,
    Ended, // the work folder gone, the end not yet handed on
};

struct Point
{
    const char *hook; // QUILLON_TEST_STOP_AT
    Stage stage;
};

// The user's config.ini is moved aside (move 1); the backup's config.ini (move 2) and
// map.xml (move 3) come in.
const Point kPoints[] = {
    {"locked", Stage::Waiting},  {"wait", Stage::Waiting},    {"staged", Stage::Staged},
    {"move:1", Stage::Swapping}, {"move:2", Stage::Swapping}, {"move:3", Stage::Swapping},
    {"commit", Stage::Swapping}, {"ending", Stage::Ended},
};

enum class Kind
{
    Renamed,
    CopiedBack,
    Removed,
    ReplacedByCopy
};

constexpr unsigned bit(Kind kind)
{
    return 1u << unsigned(kind);
}

constexpr unsigned kEveryKind = 0xf;

struct Target
{
    const char *name;
    const char *path; // below the program folder
    Stage from;       // the first stage it stands at
    Stage to;         // the last
    unsigned kinds;
};

// No program reads the lock file by another name: renamed is removed, copied back is
// replaced by a copy.
const Target kTargets[] = {
    {"data", "data", Stage::Waiting, Stage::Ended, kEveryKind},
    {"restore folder", "data/restore", Stage::Waiting, Stage::Ended, kEveryKind},
    {"work folder", "data/restore/admin", Stage::Staged, Stage::Swapping, kEveryKind},
    {"user folder", "data/users/admin", Stage::Waiting, Stage::Ended, kEveryKind},
    {"journal", "data/restore/admin/journal", Stage::Swapping, Stage::Swapping, kEveryKind},
    {"lock file", "data/restore.lock", Stage::Waiting, Stage::Ended,
     bit(Kind::Removed) | bit(Kind::ReplacedByCopy)},
};

struct Change
{
    const char *name;
    Kind kind;
};

const Change kChanges[] = {
    {"renamed", Kind::Renamed},
    {"copied back", Kind::CopiedBack},
    {"removed", Kind::Removed},
    {"replaced by a copy", Kind::ReplacedByCopy},
};

// The suffix of the name the original goes to, where it stays.
QString awaySuffix(Kind kind)
{
    return kind == Kind::Renamed ? QStringLiteral(".renamed") : QStringLiteral(".away");
}

enum class Second
{
    None,
    Zul,
    Quillon
};

struct Then
{
    const char *name;
    Second second;
    bool killed;          // killed -9 where it is held; the second program is then the next start
    unsigned points;      // the points (bits of kPoints) it is tried at
    bool refused = false; // Quillon was asked to restore from a folder that is not there
};

constexpr unsigned kEveryPoint = 0xff;
// A second program meets the same folders and locks at every move: tried before the swap
// and at the move where the user's file is aside and the backup's not yet in.
constexpr unsigned kBeforeAndInTheSwap = 0x16;
// Killed before the swap there is nothing to roll back: ZUL's start stands for both. Killed
// once the restore ended, its end is left to the start: either.
constexpr unsigned kSwapAndEnded = 0xf8;
// Arguments are refused right after the lock.
constexpr unsigned kAtTheLock = 0x01;

// What ZUL is told of each of Quillon's ends, by its exit code.
struct End
{
    int code;
    const char *told;
};

const End kEnds[] = {
    {0, "was restored from"},        {1, "could not be restored"},
    {2, "Nothing was restored"},     {4, "nothing was restored"},
    {5, "these old files are lost"}, {6, "is no longer the one this restore locked"},
};

// Killed with no next start leaves nothing to look at: the next start is ZUL or Quillon.
const Then kThens[] = {
    {"continued", Second::None, false, kEveryPoint},
    {"ZUL meanwhile, continued", Second::Zul, false, kBeforeAndInTheSwap},
    {"second Quillon meanwhile, continued", Second::Quillon, false, kBeforeAndInTheSwap},
    {"killed, next start ZUL", Second::Zul, true, kEveryPoint},
    {"killed, next start Quillon", Second::Quillon, true, kSwapAndEnded},
    {"arguments refused, continued", Second::None, false, kAtTheLock, true},
};

struct Cell
{
    int point;
    int target; // -1: no name changes
    int change;
    int then;
};

QString rowName(const Cell &c)
{
    const QString change = c.target < 0 ? QStringLiteral("no change")
                                        : QStringLiteral("%1 %2").arg(QLatin1String(kTargets[c.target].name),
                                                                      QLatin1String(kChanges[c.change].name));
    return QStringLiteral("%1 | %2 | %3")
        .arg(QLatin1String(kPoints[c.point].hook), change, QLatin1String(kThens[c.then].name));
}

// The files of the set a restore replaces (data files at the top, pictures in maps), by
// relative path: what the user's data is.
Tree setOf(const QString &folder)
{
    static const QRegularExpression data(
        QStringLiteral("^[^/]+\\.(db|ini|xml)$|^maps/[^/]+\\.(png|bmp|jpg)$"),
        QRegularExpression::CaseInsensitiveOption);
    Tree set = treeOf(folder);
    set.removeIf([](const Tree::iterator &it) { return !data.match(it.key()).hasMatch(); });
    return set;
}

// Every regular file below folder (no link followed) holding bytes.
QStringList holding(const QString &folder, const QByteArray &bytes)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            found << path;
    }
    return found;
}

bool anyFileNamed(const QString &folder, const QString &name)
{
    QDirIterator it(folder, {name}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    return it.hasNext();
}

bool removeAll(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
}

bool applyChange(const QString &path, Kind kind)
{
    if (!QFileInfo::exists(path))
        return false;
    const QString away = path + awaySuffix(kind);
    switch (kind) {
    case Kind::Renamed:
        return std::rename(QFile::encodeName(path).constData(), QFile::encodeName(away).constData()) == 0;
    case Kind::CopiedBack:
        return std::rename(QFile::encodeName(path).constData(), QFile::encodeName(away).constData()) == 0
               && copyAsIs(away, path);
    case Kind::Removed: return removeAll(path);
    case Kind::ReplacedByCopy: {
        const QString copy = path + QStringLiteral(".copy");
        return copyAsIs(path, copy) && removeAll(path)
               && std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
    }
    }
    return false;
}

// What the programs of the matrix share: a template program folder (Quillon, ZUL, the
// stand-in Quillon starts in ZUL's place) and the backup.
struct Fixture
{
    QTemporaryDir root;
    QString zulProgram;
    Tree oldSet;
    Tree newSet;
    Tree backupSet;     // restored into a user folder made anew
    QByteArray oldOnly; // the old file the backup replaces

    QString folder(const QString &relative) const { return root.filePath(relative); }
    QString templateFolder() const { return folder(QStringLiteral("template")); }
    QString backup() const { return folder(QStringLiteral("backup")); }

    bool prepare()
    {
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        const QString t = templateFolder();
        zulProgram = built + QStringLiteral("/zul");
        if (!root.isValid() || !QDir().mkpath(t + QStringLiteral("/data/restore"))
            || !installProgram(built + QStringLiteral("/quillon"), t + QStringLiteral("/quillon"))
            // Quillon starts the stand-in again, which only records its start.
            || !installProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/fakes/fakesibling"),
                               t + QLatin1Char('/') + RestoreProgram::programName())
            || !QFile::link(built + QStringLiteral("/skin"), t + QStringLiteral("/skin"))
            || !QFile::link(built + QStringLiteral("/translations"), t + QStringLiteral("/translations")))
            return false;
        writeFile(t + QStringLiteral("/version.txt"),
                  "[info]\nappname=" + RestoreProgram::programName().toUtf8() + '\n');
        writeFile(t + QStringLiteral("/config.ini"), "[GUI]\nshowwizard=false\n");
        writeFile(t + QStringLiteral("/data/restore.lock"), QByteArray());
        oldOnly = "[System]\nLogSavingdays=90\n";
        writeFile(t + QStringLiteral("/data/users/admin/config.ini"), oldOnly);
        writeFile(t + QStringLiteral("/data/users/admin/preview.xml"), "<view>kept</view>");
        writeFile(backup() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=30\n");
        writeFile(backup() + QStringLiteral("/map.xml"), "<Maps new=\"1\"/>");
        if (!QFile::setPermissions(t + QStringLiteral("/data"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        oldSet = setOf(t + QStringLiteral("/data/users/admin"));
        newSet = oldSet;
        newSet.insert(QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n");
        newSet.insert(QStringLiteral("map.xml"), "<Maps new=\"1\"/>");
        backupSet = setOf(backup());
        return oldSet.size() == 2;
    }
};

// A program run to its end.
struct Run
{
    bool ended = false;
    bool crashed = false;
    int code = -1;
    QByteArray errors;
    QStringList log; // ZUL's run log
};

// One cell, run on a thread of its own: a program folder of its own, the programs as
// processes. The result lists what broke the promise, empty when it held.
class CellRun
{
public:
    CellRun(const Fixture &fixture, const Cell &cell, int index)
        : m_f(fixture)
        , m_cell(cell)
        , m_folder(fixture.folder(QStringLiteral("cell%1").arg(index)))
        , m_zulName(QStringLiteral("zulmatrix%1x%2")
                        .arg(QUuid::createUuid().toString(QUuid::Id128).left(8))
                        .arg(index))
    {
    }

    QString run()
    {
        if (!copyAsIs(m_f.templateFolder(), m_folder) || !installProgram(m_f.zulProgram, path(m_zulName)))
            return QStringLiteral("the cell's program folder cannot be made");
        execute();
        removeAll(m_folder);
        return m_faults.join(QStringLiteral("; "));
    }

private:
    QString path(const QString &relative) const { return m_folder + QLatin1Char('/') + relative; }
    QString user() const { return path(QStringLiteral("data/users/admin")); }
    const Point &point() const { return kPoints[m_cell.point]; }
    const Then &then() const { return kThens[m_cell.then]; }
    bool changes() const { return m_cell.target >= 0; }
    const Target &target() const { return kTargets[m_cell.target]; }
    Kind kind() const { return kChanges[m_cell.change].kind; }

    void fault(const QString &text) { m_faults << text; }

    // The old files a Quillon told lost ("old files lost: a, b"): removed from its work
    // folder by the change, so told is all that can be asked.
    QStringList toldLost() const
    {
        static const QRegularExpression lost(QStringLiteral("old files lost: ([^\\n]*)"));
        QStringList names;
        for (const QString &message : m_messages)
            for (const QRegularExpressionMatch &m : lost.globalMatch(message))
                names << m.captured(1).split(QStringLiteral(", "));
        return names;
    }

    // Whether a box said text, or an outcome left for the next ZUL in any data folder of the
    // cell holds it (a program's warning lines count with fromAnyone).
    bool told(const QString &text, bool fromAnyone = true) const
    {
        if ((fromAnyone ? m_messages : m_boxes).join(QLatin1Char('\n')).contains(text, Qt::CaseInsensitive))
            return true;
        QDirIterator it(m_folder, {CRestoreOutcomeName}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile outcome(it.next());
            if (outcome.open(QIODevice::ReadOnly)
                && QString::fromUtf8(outcome.readAll()).contains(text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    // Whether ZUL told text of the data at the program folder's data/: a box, or the outcome
    // left there.
    bool toldHere(const QString &text) const
    {
        QFile outcome(path(QStringLiteral("data/") + CRestoreOutcomeName));
        return m_boxes.join(QLatin1Char('\n')).contains(text)
               || (outcome.open(QIODevice::ReadOnly) && QString::fromUtf8(outcome.readAll()).contains(text));
    }

    // A journal, a mark, a work folder or the restore's request in the data folder.
    bool traceOfTheRestore() const
    {
        const QString data = path(QStringLiteral("data"));
        return anyFileNamed(data, QStringLiteral("journal"))
               || anyFileNamed(data, QStringLiteral("restore.mark"))
               || QFileInfo::exists(data + QStringLiteral("/restore.request"))
               || QFileInfo::exists(data + QStringLiteral("/restore/admin"));
    }

    // The change left no user folder at its name (renamed or removed, itself or data/).
    bool emptiedName() const
    {
        return changes() && (kind() == Kind::Renamed || kind() == Kind::Removed)
               && (target().path == QByteArray("data") || target().path == QByteArray("data/users/admin"));
    }

    // The new set: the backup's files and the user's that the backup lacks, or the backup's
    // alone where the user folder was made anew.
    bool restored(const Tree &set) const
    {
        return set == m_f.newSet || (emptiedName() && set == m_f.backupSet);
    }

    // A set ZUL may start on: the old, the new, none (a user folder made anew), or the old
    // one without the files a Quillon told lost.
    bool whole(const Tree &set) const
    {
        Tree told = m_f.oldSet;
        for (const QString &name : toldLost())
            told.remove(name);
        return set.isEmpty() || set == m_f.oldSet || restored(set) || set == told;
    }

    QStringList quillonArguments() const
    {
        return {m_f.backup(), user(), RestoreProgram::programName(),
                QString::number(QCoreApplication::applicationPid())};
    }

    // The owner's: where the cell refuses, a backup folder that is not there.
    QStringList ownerArguments() const
    {
        QStringList arguments = quillonArguments();
        if (then().refused)
            arguments[0] = path(QStringLiteral("no backup here"));
        return arguments;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString &key : e.keys())
            if (key.startsWith(QLatin1String("QUILLON_TEST_")) || key.startsWith(QLatin1String("ZUL_TEST_"))
                || key.startsWith(QLatin1String("PYXSIM_")))
                e.remove(key);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        e.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        return e;
    }

    // What a program said, without the platform's notes.
    static QString said(const QByteArray &errors)
    {
        QStringList lines = QString::fromUtf8(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([](const QString &line) {
            return line.startsWith(QLatin1String("QStandardPaths:"))
                   || line.startsWith(QLatin1String("This plugin"));
        });
        return lines.join(QLatin1Char('\n'));
    }

    static void finish(QProcess &process, Run &run)
    {
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return;
        }
        run.ended = true;
        run.crashed = process.exitStatus() != QProcess::NormalExit;
        run.code = process.exitCode();
        run.errors = process.readAllStandardError();
    }

    Run quillon(const QStringList &arguments)
    {
        Run run;
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(path(QStringLiteral("quillon")), arguments);
        finish(process, run);
        m_messages << said(run.errors);
        m_lastZul.reset();
        if (!run.ended)
            fault(QStringLiteral("a Quillon did not end"));
        return run;
    }

    // ZUL up to its login, which it cancels; boxes answered with their first button (the
    // wait box's Quit).
    Run zul(const QString &name)
    {
        Run run;
        const QString log = path(name + QStringLiteral(".log"));
        QProcessEnvironment e = environment();
        e.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), log);
        e.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        e.insert(QStringLiteral("ZUL_TEST_LOGIN"), QStringLiteral("-"));
        QProcess process;
        process.setProcessEnvironment(e);
        process.start(path(m_zulName), {});
        finish(process, run);
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            run.log = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A box's text, of as many lines as it has.
        QStringList boxes;
        for (qsizetype i = 0; i < run.log.size(); ++i) {
            if (!run.log.at(i).startsWith(QLatin1String("box ")))
                continue;
            QString text = run.log.at(i);
            while (i + 1 < run.log.size() && !run.log.at(i + 1).startsWith(QLatin1String("buttons ")))
                text += QLatin1Char('\n') + run.log.at(++i);
            boxes << text;
        }
        m_boxes << boxes;
        m_messages << said(run.errors) << boxes;
        if (!run.ended)
            fault(QStringLiteral("%1 did not end").arg(name));
        m_lastZul = std::make_unique<Run>(run);
        return run;
    }

    // A ZUL that went on to its login opened the user folder as it was then: a whole set,
    // which nothing may change while it runs.
    void zulStarted(const QString &name, const Run &run)
    {
        if (!run.log.contains(QStringLiteral("login cancelled")))
            return;
        m_zulSaw = setOf(user());
        m_zulStarted = true;
        if (!whole(m_zulSaw))
            fault(QStringLiteral("%1 started on a half-restored user folder untold (%2)")
                      .arg(name, QStringList(m_zulSaw.keys()).join(QLatin1Char(' '))));
    }

    void execute()
    {
        QProcess first;
        QProcessEnvironment e = environment();
        e.insert(QStringLiteral("QUILLON_TEST_STOP_AT"), QLatin1String(point().hook));
        first.setProcessEnvironment(e);
        first.start(path(QStringLiteral("quillon")), ownerArguments());
        if (!first.waitForStarted()) {
            fault(QStringLiteral("Quillon did not start"));
            return;
        }
        const auto reaped = qScopeGuard([&first] {
            if (first.state() != QProcess::NotRunning) {
                first.kill();
                first.waitForFinished();
            }
        });
        // Held at the point, or ended without reaching it.
        QElapsedTimer held;
        held.start();
        while (!hasStopped(first.processId()) && !first.waitForFinished(5) && held.elapsed() < 60000) {
        }
        if (!hasStopped(first.processId())) {
            fault(QStringLiteral("Quillon never stopped at %1 (exit %2: %3)")
                      .arg(QLatin1String(point().hook))
                      .arg(first.exitCode())
                      .arg(QString::fromUtf8(first.readAllStandardError()).trimmed()));
            return;
        }

        QString away;
        if (changes()) {
            const QString named = path(QLatin1String(target().path));
            if (!applyChange(named, kind())) {
                fault(QStringLiteral("the change could not be made"));
                return;
            }
            if (kind() == Kind::Renamed || kind() == Kind::CopiedBack)
                away = named + awaySuffix(kind());
        }
        // The old file as far as it is still anywhere after the change.
        const bool oldKept = !holding(m_folder, m_f.oldOnly).isEmpty();

        Run second;
        if (!then().killed) {
            if (then().second == Second::Zul)
                zulStarted(QStringLiteral("ZUL started meanwhile"), second = zul(QStringLiteral("second")));
            if (then().second == Second::Quillon)
                second = quillon(quillonArguments());
            ::kill(pid_t(first.processId()), SIGCONT);
            m_lastZul.reset();
        } else {
            ::kill(pid_t(first.processId()), SIGKILL);
        }
        Run owner;
        finish(first, owner);
        m_messages << said(owner.errors);
        if (!owner.ended) {
            fault(QStringLiteral("Quillon did not end"));
            return;
        }
        // What a restore cut off leaves in the data folder for the next start to settle.
        const bool traceLeft = then().killed && traceOfTheRestore();
        // The data folder Quillon held is no longer the program's: nothing of it is left to
        // the program's next start.
        const bool heldAway = changes() && target().path == QByteArray("data")
                              && (kind() == Kind::Renamed || kind() == Kind::Removed);
        if (then().killed) {
            if (then().second == Second::Zul)
                zulStarted(QStringLiteral("the next ZUL"), second = zul(QStringLiteral("next")));
            if (then().second == Second::Quillon)
                second = quillon(quillonArguments());
        }

        // What the original folders became, where a change moved them.
        QString ownerUser = user();
        if (changes()
            && (target().path == QByteArray("data") || target().path == QByteArray("data/users/admin"))) {
            ownerUser = away.isEmpty()                        ? QString()
                        : target().path == QByteArray("data") ? away + QStringLiteral("/users/admin")
                                                              : away;
        }

        // Whatever is left to a later start is settled by it, never over the data.
        if (anyFileNamed(m_folder, QStringLiteral("journal")))
            quillon({});

        // ZUL started on a half set: it tells and does not start (the last program's word, where
        // it was a ZUL that started on the folders as they are).
        Tree at = setOf(user());
        if (!whole(at)) {
            const bool lastWasZul = m_lastZul != nullptr;
            const Run next = lastWasZul ? *m_lastZul : zul(QStringLiteral("final"));
            if (next.log.contains(QStringLiteral("login cancelled"))) {
                if (!lastWasZul)
                    zulStarted(QStringLiteral("the ZUL started afterwards"), next);
            } else if (next.log.filter(QRegularExpression(QStringLiteral("^box "))).isEmpty())
                fault(QStringLiteral("ZUL neither started nor said why, on a half-restored user folder"));
            at = setOf(user());
        }

        // The user folder by its name, and the one Quillon started on where the change moved it.
        const auto anyIs = [&](const std::function<bool(const Tree &)> &is) {
            const QStringList instances{user(), ownerUser};
            return std::any_of(instances.cbegin(), instances.cend(), [&](const QString &folder) {
                return !folder.isEmpty() && QFileInfo(folder).isDir() && is(setOf(folder));
            });
        };
        const auto isOld = [this](const Tree &set) { return set == m_f.oldSet; };
        const auto isNew = [this](const Tree &set) { return restored(set); };
        // A success reported is true at the end, where the folder restored is still there.
        const bool ownerRestored = !owner.crashed && owner.code == 0;
        const bool secondRestored =
            then().second == Second::Quillon && second.ended && !second.crashed && second.code == 0;
        const bool folderGone =
            changes() && (kind() == Kind::Removed || kind() == Kind::ReplacedByCopy)
            && (target().path == QByteArray("data") || target().path == QByteArray("data/users/admin"));
        if (ownerRestored && !folderGone && !anyIs(isNew))
            fault(QStringLiteral("Quillon said it restored, but no user folder is the backup's set"));
        if (secondRestored && !restored(at))
            fault(QStringLiteral("the second Quillon said it restored, but the user folder is not the "
                                 "backup's set"));
        if (m_zulStarted && at != m_zulSaw)
            fault(QStringLiteral("the user folder a ZUL started on was changed under it"));

        // A half set the change moved away is put back by the operator: the next start rolls
        // it back, or tells and does not start on it.
        if (ownerUser != user() && !ownerUser.isEmpty() && QFileInfo(ownerUser).isDir()
            && !whole(setOf(ownerUser))) {
            const QString named = path(QLatin1String(target().path));
            if ((QFileInfo::exists(named) && !QFile::rename(named, named + QStringLiteral(".later")))
                || !QFile::rename(away, named)) {
                fault(QStringLiteral("the moved folder could not be put back"));
            } else {
                ownerUser = user();
                const Run back = zul(QStringLiteral("returned"));
                if (back.log.contains(QStringLiteral("login cancelled")) && !whole(setOf(user())))
                    fault(QStringLiteral("ZUL started untold on the half-restored user folder put back"));
                else if (!back.log.contains(QStringLiteral("login cancelled"))
                         && back.log.filter(QRegularExpression(QStringLiteral("^box "))).isEmpty())
                    fault(QStringLiteral("ZUL neither started nor said why, on the user folder put back"));
            }
        }
        // Nothing old is lost: unless a user folder is the old or the new set (or a restore
        // said it completed), the old file is kept in a folder a message names.
        if (oldKept && !anyIs(isOld) && !anyIs(isNew) && !ownerRestored && !secondRestored) {
            const QStringList kept = holding(m_folder, m_f.oldOnly);
            const QString told = m_messages.join(QLatin1Char('\n'));
            // Named: its folder, or one at most two above it (the work folder holds old/, the
            // restore folder the work folders); where the change moved it, by the name it had.
            const QString moved = away.isEmpty() ? QString() : path(QLatin1String(target().path));
            const bool named = std::any_of(kept.cbegin(), kept.cend(), [&](QString file) {
                if (!moved.isEmpty() && file.startsWith(away + QLatin1Char('/')))
                    file.replace(0, away.size(), moved);
                QString folder = QFileInfo(file).path();
                for (int up = 0; up < 3 && folder.size() > m_folder.size();
                     ++up, folder = QFileInfo(folder).path())
                    if (told.contains(folder))
                        return true;
                return false;
            });
            if (kept.isEmpty())
                fault(QStringLiteral("the old config.ini is lost"));
            else if (!named)
                fault(QStringLiteral("the old config.ini is kept in %1, which no message names")
                          .arg(QDir(m_folder).relativeFilePath(kept.first())));
        }
        // A restore cut off is told to ZUL by the start that settles it, or left for the next
        // start to tell (an outcome in a data folder of the cell); where nothing told it yet, the
        // next ZUL tells it, whenever it was cut off.
        const QString cutOff = QStringLiteral("was cut off");
        if (then().killed && !heldAway && !told(cutOff, false)) {
            if (m_lastZul == nullptr)
                (void)zul(QStringLiteral("told"));
            if (!told(cutOff, false))
                fault(QStringLiteral("the restore cut off was told to no one%1")
                          .arg(traceLeft ? QString() : QStringLiteral(" (nothing of it left in data/)")));
        }
        // What ZUL is told of the user folder at its name is true of it as the cell leaves it
        // (where no second Quillon restored after it was told).
        if (then().second != Second::Quillon) {
            const Tree now = setOf(user());
            if (restored(now) && toldHere(QStringLiteral("is as it was before the restore")))
                fault(QStringLiteral("ZUL was told the data is as before over the restored data"));
            if (!restored(now)
                && (toldHere(QStringLiteral("is the restored data"))
                    || toldHere(QStringLiteral("admin was restored from %1.").arg(m_f.backup()))))
                fault(QStringLiteral("ZUL was told the data was restored, but the user folder at its name is "
                                     "not the restored data"));
        }
        // Whatever a Quillon that ended ended with (refused included) is handed to ZUL, but
        // where the data folder it held went with the change.
        const bool heldGone = changes() && target().path == QByteArray("data")
                              && (kind() == Kind::Removed || kind() == Kind::ReplacedByCopy);
        if (!then().killed && !owner.crashed && !heldGone) {
            const auto end = std::find_if(std::cbegin(kEnds), std::cend(kEnds),
                                          [&](const End &each) { return each.code == owner.code; });
            if (end == std::cend(kEnds) || !told(QLatin1String(end->told), false))
                fault(QStringLiteral("Quillon's end (exit %1) was told to no ZUL").arg(owner.code));
        }
        if (!m_faults.isEmpty())
            m_faults << QStringLiteral("[user folder: %1; Quillon exit %2%3; messages: %4]")
                            .arg(QStringList(at.keys()).join(QLatin1Char(' ')))
                            .arg(owner.crashed ? QStringLiteral("killed") : QString::number(owner.code))
                            .arg(then().second == Second::Quillon
                                     ? QStringLiteral(", second Quillon exit %1").arg(second.code)
                                     : QString())
                            .arg(m_messages.join(QLatin1Char(' '))
                                     .simplified()
                                     .replace(m_folder, QStringLiteral("<P>")));
    }

    const Fixture &m_f;
    const Cell m_cell;
    const QString m_folder;
    const QString m_zulName;
    QStringList m_faults;
    QStringList m_messages;
    QStringList m_boxes; // the texts of ZUL's boxes
    Tree m_zulSaw;
    bool m_zulStarted = false;
    std::unique_ptr<Run> m_lastZul; // the last program, where it was a ZUL
};

// Runs the cells a few at a time, ahead of the rows that ask for them.
class Runner
{
public:
    explicit Runner(const Fixture &fixture)
        : m_f(fixture)
    {
        m_pool.setMaxThreadCount(4);
    }
    ~Runner() { m_pool.waitForDone(); }

    void setCells(const QList<Cell> &cells) { m_cells = cells; }

    int ran() const { return int(m_results.size()); }

    // Runs the cell and the next ones this run takes (a CTest entry of a share of the rows
    // takes every n-th).
    QString verdict(int index)
    {
        const int step = int(rowshare::current().step);
        for (int i = index, ahead = 0; i < int(m_cells.size()) && ahead < 2 * m_pool.maxThreadCount();
             i += step, ++ahead)
            schedule(i);
        return m_results.at(index).get();
    }

private:
    void schedule(int index)
    {
        if (m_results.count(index))
            return;
        auto task = std::make_shared<std::packaged_task<QString()>>(
            [this, index] { return CellRun(m_f, m_cells.at(index), index).run(); });
        m_results.emplace(index, task->get_future().share());
        m_pool.start([task] { (*task)(); });
    }

    const Fixture &m_f;
    QList<Cell> m_cells;
    QThreadPool m_pool;
    std::map<int, std::shared_future<QString>> m_results;
};

// Every cell of the table: a name changes only where it stands at that point.
QList<Cell> allCells()
{
    QList<Cell> cells;
    for (int p = 0; p < int(std::size(kPoints)); ++p)
        for (int t = -1; t < int(std::size(kTargets)); ++t)
            for (int c = 0; c < (t < 0 ? 1 : int(std::size(kChanges))); ++c)
                for (int n = 0; n < int(std::size(kThens)); ++n)
                    if ((kThens[n].points & (1u << p))
                        && (t < 0
                            || (kTargets[t].from <= kPoints[p].stage && kPoints[p].stage <= kTargets[t].to
                                && (kTargets[t].kinds & bit(kChanges[c].kind)))))
                        cells << Cell{p, t, c, n};
    return cells;
}

// Cells the restore does not pass yet, each with what it breaks: the row must break the
// promise just so (an expected failure). Once mended the row fails here until it leaves
// this table.
struct KnownFault
{
    const char *row;
    const char *fault;
};

// None now: every cell keeps the promise.
const QList<KnownFault> kKnownFaults;

QString knownFault(const QString &row)
{
    for (const KnownFault &known : kKnownFaults)
        if (row == QLatin1String(known.row))
            return QLatin1String(known.fault);
    return QString();
}

} // namespace restorematrix

class TestRestoreMatrix : public QObject
{
    Q_OBJECT

    restorematrix::Fixture m_fixture;
    std::unique_ptr<restorematrix::Runner> m_runner;
    QElapsedTimer m_clock;

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.prepare());
        m_runner = std::make_unique<restorematrix::Runner>(m_fixture);
        m_runner->setCells(restorematrix::allCells());
        m_clock.start();
    }

    void cleanupTestCase()
    {
        const int ran = m_runner->ran();
        m_runner.reset();
        qInfo("%d cells in %.1f s", ran, double(m_clock.elapsed()) / 1000);
    }

    void promiseHolds_data()
    {
        QTest::addColumn<int>("cell");
        const QList<restorematrix::Cell> cells = restorematrix::allCells();
        for (int i = 0; i < int(cells.size()); ++i)
            QTest::newRow(qPrintable(restorematrix::rowName(cells.at(i)))) << i;
    }

    void promiseHolds()
    {
        QFETCH(int, cell);
        const QString verdict = m_runner->verdict(cell);
        const QString known = restorematrix::knownFault(QString::fromUtf8(QTest::currentDataTag()));
        if (!known.isEmpty()) {
            QVERIFY2(!verdict.isEmpty(), "the promise holds now: take the row out of the known faults");
            QCOMPARE(verdict.section(QStringLiteral("; ["), 0, 0), known);
            QEXPECT_FAIL("", qPrintable(known), Continue);
        }
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
};

QTEST_GUILESS_MAIN(TestRestoreMatrix)
#include "tst_restorematrix.moc"
