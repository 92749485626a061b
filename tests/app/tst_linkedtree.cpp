// The whole tree a session leaves under data/: each folder and each file in turn a
// symbolic link (a file also a hard link) to a copy outside, and the same session run
// again: the copy keeps its content and mode, and the run names the entry it refused.
// Where a restore cut off left a link in its work folder, the journal and the user folder
// stay as they are besides.
#include "tests/restore/restorefixture.h"
#include "tests/rowshare.h"

#include <QCryptographicHash>
#include <QImage>
#include <QRegularExpression>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace linkedtree {

constexpr int kSideBySide = 4;

// Entries whose writers still go through a link in their place (or act silently where it
// points): "entry" for a symbolic link, with " hard" for a hard link and " cut" for the
// folder a restore cut off left; an entry ending in '/' stands for all below it. Each is
// a fault to mend; its rows come back when it is mended.
const QStringList kNotYetRefused = {};

bool notYetRefused(const QString &entry, const QString &kind)
{
    for (const QString &listed : kNotYetRefused) {
        const QString name = listed.section(QLatin1Char(' '), 0, 0);
        if (listed.mid(name.size()).trimmed() == kind
            && (name == entry || (name.endsWith(QLatin1Char('/')) && entry.startsWith(name))))
            return true;
    }
    return false;
}
constexpr int kSessionMs = 120000;

// The processes whose program lies below the folder (the ZUL a Quillon starts after its
// restore is detached from the test).
QList<pid_t> processesIn(const QString &folder)
{
    QList<pid_t> pids;
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        char target[4096];
        const ssize_t size = number ? ::readlink(QByteArray("/proc/" + entry.toLatin1() + "/exe").constData(),
                                                 target, sizeof target)
                                    : -1;
        if (size > 0 && QByteArray(target, size).startsWith(prefix))
            pids << pid;
    }
    return pids;
}

// Waits up to waitMs for each process of the folder to end, then kills what still runs;
// how many it killed.
int endProcessesIn(const QString &folder, int waitMs)
{
    int killed = 0;
    for (const pid_t pid : processesIn(folder)) {
        const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (fd < 0)
            continue;
        // The number may have passed to another process before the descriptor was taken.
        if (processesIn(folder).contains(pid)) {
            pollfd ended{fd, POLLIN, 0};
            if (::poll(&ended, 1, waitMs) == 0) {
                ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
                ::poll(&ended, 1, -1);
                ++killed;
            }
        }
        ::close(fd);
    }
    return killed;
}

bool copyAll(const QString &from, const QString &to)
{
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

// A program folder with zul and quillon under a name of its own, a floor plan to add and a
// backup to restore.
class Program
{
public:
    Program() = default;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    // Nothing started from the folder outlives it.
    ~Program()
    {
        if (dir.isValid())
            endProcessesIn(dir.path(), 0);
    }

    bool prepare()
    {
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        if (!dir.isValid() || !installProgram(built + QStringLiteral("/zul"), path(QStringLiteral("zul")))
            || !installProgram(built + QStringLiteral("/quillon"), path(QStringLiteral("quillon")))
            || !copyAll(built + QStringLiteral("/skin"), path(QStringLiteral("skin")))
            || !copyAll(built + QStringLiteral("/translations"), path(QStringLiteral("translations")))
            || !takeName())
            return false;
        QImage plan(320, 240, QImage::Format_RGB32);
        plan.fill(QColor(235, 232, 220));
        if (!plan.save(path(QStringLiteral("plan.png"))))
            return false;
        writeFile(path(QStringLiteral("backup/config.ini")), "[System]\nLogSavingdays=30\n");
        makeDatabase(path(QStringLiteral("backup/logs.db")), 50, QStringLiteral("backup"));
        writeFile(path(QStringLiteral("backup/map.xml")),
                  "<MapInfo><Maps><Map id=\"1\" pos=\"0:0\" name=\"Yard\" image=\"new.png\"/></Maps>"
                  "<NextMap id=\"2\"/></MapInfo>");
        QDir().mkpath(path(QStringLiteral("backup/maps")));
        return plan.save(path(QStringLiteral("backup/maps/new.png")));
    }

    // A copy of another program folder as it is, the program under a name of its own.
    bool copyOf(const Program &other)
    {
        return dir.isValid() && QDir(dir.path()).removeRecursively() && copyAll(other.dir.path(), dir.path())
               && QFile::rename(path(other.name), path(QStringLiteral("zul"))) && takeName();
    }

    QString path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }

    // Login, a device, client log entries, the map page with Add Map, the settings saved at
    // the exit; then a restore of the backup into the user folder. What both said. With
    // linkedMaps, the link standing for the map folder: the page and Add Map both name it,
    // and no map dialog opens.
    QString runSession(const QString &mapName, const QString &linkedMaps = QString()) const
    {
        QStringList script{QStringLiteral("toasts"),
                           QStringLiteral("adddevice 192.0.2.10 Lobby DVR"),
                           QStringLiteral("waitonline Lobby DVR"),
                           QStringLiteral("writelog 2"),
                           QStringLiteral("open 47"),
                           QStringLiteral("shown 47"),
                           QStringLiteral("emap picture ") + path(QStringLiteral("plan.png"))};
        if (linkedMaps.isEmpty()) {
            script << QStringLiteral("emap add") << QStringLiteral("wait mapName")
                   << QStringLiteral("type mapName=") + mapName << QStringLiteral("click OK");
        } else {
            const QString refused = QStringLiteral("waittoast The map folder %1 is a link.").arg(linkedMaps);
            script << refused << QStringLiteral("emap add") << refused;
        }
        script << QStringLiteral("emap state") << QStringLiteral("close");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), path(QStringLiteral("run.log")));
        env.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZUL_TEST_STEP_SECONDS"), QString::number(ZUL_STEP_SECONDS));
        env.insert(QStringLiteral("PYXSIM_ADMIN_PASSWORD"), QStringLiteral("prog-pw"));
        env.remove(QStringLiteral("PYXSIM_DATA_DIR"));
        env.remove(QStringLiteral("PYXSIM_FLEET"));
        env.insert(QStringLiteral("ZUL_TEST_LOGIN"), QStringLiteral("admin:prog-pw"));
        env.insert(QStringLiteral("ZUL_TEST_SCRIPT"), script.join(QLatin1Char(';')));
        QFile::remove(path(QStringLiteral("run.log")));
        QString said;
        {
            QProcess zul;
            zul.setProcessEnvironment(env);
            zul.setProcessChannelMode(QProcess::MergedChannels);
            zul.start(path(name), {});
            if (!zul.waitForFinished(kSessionMs)) {
                zul.kill();
                zul.waitForFinished();
                said += QStringLiteral("zul killed\n");
            }
            said += QString::fromLocal8Bit(zul.readAll());
            QFile log(path(QStringLiteral("run.log")));
            if (log.open(QIODevice::ReadOnly))
                said += QString::fromUtf8(log.readAll());
        }
        return said + runQuillon();
    }

    // A restore of the backup into the user folder, with Quillon's test hooks ("NAME=VALUE").
    QString runQuillon(const QStringList &hooks = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        // The ZUL Quillon starts after the restore: its boxes answered, its login cancelled,
        // so it ends at once.
        env.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZUL_TEST_LOGIN"), QStringLiteral("-"));
        for (const QString &hook : hooks)
            env.insert(hook.section(QLatin1Char('='), 0, 0), hook.section(QLatin1Char('='), 1));
        QString said;
        QProcess quillon;
        quillon.setProcessEnvironment(env);
        quillon.setProcessChannelMode(QProcess::MergedChannels);
        quillon.start(path(QStringLiteral("quillon")),
                      {path(QStringLiteral("backup")), path(QStringLiteral("data/users/admin")), name,
                       QString::number(QCoreApplication::applicationPid())});
        if (!quillon.waitForFinished(kSessionMs)) {
            quillon.kill();
            quillon.waitForFinished();
        }
        said += QString::fromLocal8Bit(quillon.readAll());
        said += quillon.exitStatus() == QProcess::NormalExit
                    ? QStringLiteral("\nquillon exit %1\n").arg(quillon.exitCode())
                    : QStringLiteral("\nquillon killed\n");
        if (endProcessesIn(dir.path(), kSessionMs) > 0)
            said += QStringLiteral("restarted zul killed\n");
        return said;
    }

    QTemporaryDir dir;
    QString name;

private:
    // A name of its own for the program "zul" of the folder: the single-instance lock and
    // Quillon's wait follow it, so sessions side by side never meet.
    bool takeName()
    {
        name = QStringLiteral("zullinks%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        writeFile(path(QStringLiteral("version.txt")),
                  "[info]\nappname=" + name.toUtf8() + "\nversion=V1.0\n");
        return QFile::rename(path(QStringLiteral("zul")), path(name));
    }
};

// One entry put in a link's place, and what the session did to the copy outside.
struct Row
{
    QString entry; // below the program folder
    bool hard = false;
    bool cut = false; // on the folder a restore cut off left: the start rolls it back first
    QString failure;  // empty when the copy was left alone and the entry was named
    QString said;
    bool ran = false;
};

} // namespace linkedtree

using linkedtree::Program;
using linkedtree::Row;

class TestLinkedTree : public QObject
{
    Q_OBJECT

    Program m_base;
    Program m_cut; // the first session's folder, a restore into it cut off in its swap
    QStringList m_entries;
    QList<Row> m_rows;
    bool m_collected = false;

    // Runs the session on a copy of the first session's folder with the entry a link to a
    // copy of it outside.
    void runRow(Row &row) const
    {
        row.ran = true;
        Program program;
        QTemporaryDir outsideDir;
        if (!program.copyOf(row.cut ? m_cut : m_base) || !outsideDir.isValid()) {
            row.failure = QStringLiteral("no program folder");
            return;
        }
        const QString entry = program.path(row.entry);
        const QString outside = outsideDir.filePath(QFileInfo(entry).fileName());
        bool made = linkedtree::copyAll(entry, outside);
        // Readable by others, as an operator's file or folder is: a mode set through the
        // link shows.
        QStringList inside{outside};
        QDirIterator it(outside, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            inside << it.next();
        for (const QString &path : std::as_const(inside))
            made =
                made
                && ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644) == 0;
        made = made && (QFileInfo(entry).isDir() ? QDir(entry).removeRecursively() : QFile::remove(entry));
        made = made
               && (row.hard
                       ? ::link(QFile::encodeName(outside).constData(), QFile::encodeName(entry).constData())
                             == 0
                       : QFile::link(outside, entry));
        if (!made) {
            row.failure = QStringLiteral("the link was not made");
            return;
        }
        // A link or anything but the restore's own in its work folder stops the rollback:
        // the journal stays for a later start and the half-restored user folder is left as
        // it is (nothing logs in on it). Files moved aside are the user's own, links too:
        // they go back as they are.
        const QString work = QStringLiteral("data/restore/admin/");
        const bool movedAside = QRegularExpression(QStringLiteral("^data/restore/admin/old/(maps/)?[^/]+$"))
                                    .match(row.entry)
                                    .hasMatch()
                                && QFileInfo(m_cut.path(row.entry)).isFile();
        const bool stopsRollback = row.cut && row.entry.startsWith(work) && !movedAside;
        const auto kept = [&] {
            return stateOf(program.path(work + QStringLiteral("journal")))
                   + stateOf(program.path(QStringLiteral("data/users/admin")));
        };
        const QStringList keptBefore = stopsRollback ? kept() : QStringList();
        const QStringList before = stateOf(outsideDir.path());
        // A symbolic link in place of the map folder or a folder above it.
        const QString maps = QStringLiteral("data/users/admin/maps");
        const bool linkedMaps =
            !row.hard && (maps == row.entry || maps.startsWith(row.entry + QLatin1Char('/')));
        row.said = program.runSession(QStringLiteral("Floor 2"), linkedMaps ? entry : QString());
        const QStringList after = stateOf(outsideDir.path());
        if (after != before) {
            row.failure = QStringLiteral("the copy outside changed:\n  before: %1\n  after:  %2")
                              .arg(before.join(QStringLiteral("\n          ")),
                                   after.join(QStringLiteral("\n          ")));
            return;
        }
        if (const QStringList keptAfter = stopsRollback ? kept() : QStringList(); keptAfter != keptBefore) {
            row.failure =
                QStringLiteral("the journal or the user folder changed:\n  before: %1\n  after:  %2")
                    .arg(keptBefore.join(QStringLiteral("\n          ")),
                         keptAfter.join(QStringLiteral("\n          ")));
            return;
        }
        // The session ends by itself: no step sat out its limit waiting for what a refusal
        // keeps from coming.
        if (row.said.contains(QStringLiteral("\ntimeout "))
            || row.said.contains(QStringLiteral("zul killed")))
            row.failure = QStringLiteral("the session did not end by itself");
        else if (!row.said.contains(entry))
            row.failure = QStringLiteral("%1 was not named in what the session said").arg(entry);
    }

    // The rows, from the tree the first session leaves; the data function needs them too
    // (Qt Test's -datatags lists rows without initTestCase).
    void collectRows()
    {
        if (m_collected)
            return;
        m_collected = true;
        QVERIFY(m_base.prepare());
        const QString said = m_base.runSession(QStringLiteral("Floor 1"));
        QVERIFY2(said.contains(QStringLiteral("\nexit 0")) && said.contains(QStringLiteral("quillon exit 0"))
                     && said.contains(QStringLiteral("map 1 Floor 1"))
                     && !said.contains(QStringLiteral("timeout"))
                     && !said.contains(QStringLiteral("restarted zul killed")),
                 qPrintable(said));
        const QDir base(m_base.dir.path());
        m_entries << QStringLiteral("data");
        QDirIterator it(m_base.path(QStringLiteral("data")),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_entries << base.relativeFilePath(it.next());
        m_entries.sort();
        for (const QString &entry : std::as_const(m_entries)) {
            if (!linkedtree::notYetRefused(entry, QString()))
                m_rows.append({entry, false, false, {}, {}});
            if (QFileInfo(m_base.path(entry)).isFile()
                && !linkedtree::notYetRefused(entry, QStringLiteral("hard")))
                m_rows.append({entry, true, false, {}, {}});
        }
        // A restore cut off in its swap: the next start rolls it back, through whatever
        // stands in the place of the user's entries and of the restore's own.
        QVERIFY(m_cut.copyOf(m_base));
        const QString cut = m_cut.runQuillon({QStringLiteral("QUILLON_TEST_KILL_AT=swap")});
        QVERIFY2(cut.contains(QStringLiteral("quillon killed")), qPrintable(cut));
        QDirIterator cutIt(m_cut.path(QStringLiteral("data")),
                           QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        QStringList cutEntries;
        while (cutIt.hasNext())
            cutEntries << QDir(m_cut.dir.path()).relativeFilePath(cutIt.next());
        cutEntries.sort();
        QVERIFY2(cutEntries.filter(QStringLiteral("data/restore/admin/")).size() > 1,
                 qPrintable(cutEntries.join(QLatin1Char(' '))));
        for (const QString &entry : std::as_const(cutEntries)) {
            if (!entry.startsWith(QLatin1String("data/users/"))
                && !entry.startsWith(QLatin1String("data/restore/")))
                continue;
            if (!linkedtree::notYetRefused(entry, QStringLiteral("cut")))
                m_rows.append({entry, false, true, {}, {}});
            if (QFileInfo(m_cut.path(entry)).isFile()
                && !linkedtree::notYetRefused(entry, QStringLiteral("cut hard")))
                m_rows.append({entry, true, true, {}, {}});
        }
        // The session leaves what the rows stand for.
        for (const QString &entry :
             {QStringLiteral("data/pyxclient/pyxclient.db"), QStringLiteral("data/users/admin/logs.db"),
              QStringLiteral("data/users/admin/map.xml"), QStringLiteral("data/users/admin/maps/new.png")})
            QVERIFY2(m_entries.contains(entry), qPrintable(m_entries.join(QLatin1Char(' '))));
    }

private slots:
    void initTestCase()
    {
        collectRows();
        if (QTest::currentTestFailed())
            return;
        // The sessions of this run's rows side by side.
        QList<qsizetype> mine;
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (rowshare::mine(i))
                mine << i;
        runSideBySide(mine.size(), linkedtree::kSideBySide, [&](qsizetype n) { runRow(m_rows[mine[n]]); });
    }

    void entryAsALink_data()
    {
        collectRows();
        if (QTest::currentTestFailed())
            return;
        QTest::addColumn<qsizetype>("row");
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            QTest::addRow("%s %s%s", qPrintable(m_rows[i].entry),
                          m_rows[i].hard ? "hard link" : "symbolic link",
                          m_rows[i].cut ? " after a restore cut off" : "")
                << i;
    }

    void entryAsALink()
    {
        QFETCH(qsizetype, row);
        const Row &r = m_rows[row];
        QVERIFY2(r.ran, "the row is not in this run's share of the rows");
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure + QStringLiteral("\n") + r.said.right(3000)));
    }
};

QTEST_MAIN(TestLinkedTree)
#include "tst_linkedtree.moc"
