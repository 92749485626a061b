// The files the restore makes for itself (its journal, the user folder's mark, the outcome,
// the request, the staged copies, the lock), each in turn met with something else at its name as it is
// made: a link to a file outside, a link to another user's file of that name, a dangling
// link, a hard link to a file outside, a pipe, a folder. What stands there is replaced or
// refuses the restore, and is named; nothing outside and nothing of the other user changes;
// the user's data ends all old or all new, and no old file is lost.
#include "restorefixture.h"

#include "tests/mainwindow/zulprogram.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSettings>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace restorefiles {

enum class Obstacle
{
    LinkOutside,
    LinkOtherUser,
    Dangling,
    HardLink,
    Pipe,
    Folder,
};

struct ObstacleName
{
    Obstacle obstacle;
    const char *name;
};

const ObstacleName kObstacles[] = {
    {Obstacle::LinkOutside, "a link to a file outside"},
    {Obstacle::LinkOtherUser, "a link to bob's file"},
    {Obstacle::Dangling, "a dangling link"},
    {Obstacle::HardLink, "a hard link to a file outside"},
    {Obstacle::Pipe, "a pipe"},
    {Obstacle::Folder, "a folder"},
};

// When the obstacle is put at the file's name.
enum class When
{
    BeforeQuillon, // before Quillon starts
    AtStop,        // while Quillon is held at its stop point
    AfterKill,     // once Quillon was killed at its kill point, before the next ZUL
};

struct OwnFile
{
    const char *name;
    const char *path; // below the program folder
    When when;
    const char *stopAt; // Quillon held there while the obstacle is put (When::AtStop)
    const char *killAt; // Quillon killed there; the next ZUL settles the restore
};

// Two files go aside (config.ini, maps/a.png), then two come in: killed at move:3 the user
// folder is half a set.
const OwnFile kFiles[] = {
    {"journal", "data/restore/admin/journal", When::AtStop, "staged", ""},
    {"mark", "data/users/admin/restore.mark", When::BeforeQuillon, "", ""},
    {"mark, restore cut off", "data/users/admin/restore.mark", When::BeforeQuillon, "", "move:3"},
    {"staged copy", "data/restore/admin/staged/config.ini", When::AtStop, "emptied", ""},
    {"outcome", "data/restore.outcome", When::BeforeQuillon, "", ""},
    {"outcome of a cut-off restore", "data/restore.outcome", When::AfterKill, "", "move:3"},
    {"request", "data/restore.request", When::BeforeQuillon, "", ""},
    {"lock", "data/restore.lock", When::BeforeQuillon, "", ""},
};

const QByteArray kOutside = "a file outside, not the restore's\n";
const QByteArray kBobs = "bob's own file\n";

// The data files of a user folder, as the restore replaces them.
Tree setOf(const QString &folder)
{
    Tree set = treeOf(folder);
    set.removeIf([](const Tree::iterator &it) {
        return !it.key().endsWith(QLatin1String(".ini")) && !it.key().endsWith(QLatin1String(".png"));
    });
    return set;
}

struct Row
{
    int file;
    int obstacle;
    QString failure; // empty when the promise held
    QString said;
};

class RowRun
{
public:
    explicit RowRun(Row &row)
        : m_row(row)
        , m_file(kFiles[row.file])
        , m_obstacle(kObstacles[row.obstacle].obstacle)
    {
    }

    void run()
    {
        if (!prepare()) {
            m_row.failure = QStringLiteral("the program folder could not be made");
            return;
        }
        execute();
    }

private:
    QString user() const { return m_p.folder(QStringLiteral("data/users/admin")); }
    QString bob() const { return m_p.folder(QStringLiteral("data/users/bob")); }
    QString target() const { return m_p.folder(QLatin1String(m_file.path)); }

    bool prepare()
    {
        if (!m_p.prepare() || !m_outside.isValid() || !m_backup.isValid())
            return false;
        {
            QSettings ini(m_p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
            QSettings version(m_p.folder(QStringLiteral("version.txt")), QSettings::IniFormat);
            version.setValue(QStringLiteral("info/appname"), m_p.name);
        }
        if (!installProgram(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/quillon"),
                            m_p.folder(QStringLiteral("quillon"))))
            return false;
        writeFile(user() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(user() + QStringLiteral("/maps/a.png"), "picture a");
        writeFile(m_backup.filePath(QStringLiteral("config.ini")), "[System]\nLogSavingdays=30\n");
        writeFile(m_backup.filePath(QStringLiteral("maps/b.png")), "picture b");
        writeFile(bob() + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=10\n");
        writeFile(bob() + QLatin1Char('/') + QFileInfo(target()).fileName(), kBobs);
        writeFile(m_outside.filePath(QStringLiteral("outside")), kOutside);
        m_old = setOf(user());
        m_new = m_old;
        m_new.remove(QStringLiteral("maps/a.png"));
        m_new.insert(QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n");
        m_new.insert(QStringLiteral("maps/b.png"), "picture b");
        return true;
    }

    // Puts the obstacle at the file's name (whatever is there goes first).
    bool put()
    {
        const QString path = target();
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile::remove(path);
        const QByteArray name = QFile::encodeName(path);
        const QByteArray outside = QFile::encodeName(m_outside.filePath(QStringLiteral("outside")));
        bool made = false;
        switch (m_obstacle) {
        case Obstacle::LinkOutside: made = ::symlink(outside.constData(), name.constData()) == 0; break;
        case Obstacle::LinkOtherUser:
            made = ::symlink(
                       QFile::encodeName(bob() + QLatin1Char('/') + QFileInfo(path).fileName()).constData(),
                       name.constData())
                   == 0;
            break;
        case Obstacle::Dangling:
            made = ::symlink(QFile::encodeName(m_outside.filePath(QStringLiteral("nothing"))).constData(),
                             name.constData())
                   == 0;
            break;
        case Obstacle::HardLink: made = ::link(outside.constData(), name.constData()) == 0; break;
        case Obstacle::Pipe: made = ::mkfifo(name.constData(), 0600) == 0; break;
        case Obstacle::Folder:
            made = ::mkdir(name.constData(), 0700) == 0;
            writeFile(path + QStringLiteral("/held"), "held");
            break;
        }
        m_outsideBefore = stateOf(m_outside.path());
        m_bobBefore = stateOf(bob());
        return made;
    }

    QProcessEnvironment quillonEnvironment(const QStringList &hooks) const
    {
        QProcessEnvironment env = m_p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        for (const QString &hook : hooks)
            env.insert(hook.section(QLatin1Char('='), 0, 0), hook.section(QLatin1Char('='), 1));
        return env;
    }

    // Waits until every program of the folder has ended (the ZUL Quillon starts is detached).
    bool programsEnded() const
    {
        QElapsedTimer waited;
        waited.start();
        while (m_p.programRuns()) {
            if (waited.elapsed() > 120000)
                return false;
            QThread::msleep(ZulProgram::kLogPollMs);
        }
        return true;
    }

    void fail(const QString &why)
    {
        if (m_row.failure.isEmpty())
            m_row.failure = why;
    }

    void execute()
    {
        if (m_file.when == When::BeforeQuillon && !put()) {
            fail(QStringLiteral("the obstacle could not be put"));
            return;
        }
        QStringList hooks;
        if (m_file.when == When::AtStop)
            hooks << QStringLiteral("QUILLON_TEST_STOP_AT=") + QLatin1String(m_file.stopAt);
        if (*m_file.killAt)
            hooks << QStringLiteral("QUILLON_TEST_KILL_AT=") + QLatin1String(m_file.killAt);
        QProcess quillon;
        quillon.setProcessEnvironment(quillonEnvironment(hooks));
        quillon.start(
            m_p.folder(QStringLiteral("quillon")),
            {m_backup.path(), user(), m_p.name, QString::number(QCoreApplication::applicationPid())});
        if (!quillon.waitForStarted()) {
            fail(QStringLiteral("Quillon did not start"));
            return;
        }
        if (m_file.when == When::AtStop) {
            QElapsedTimer held;
            held.start();
            while (!hasStopped(quillon.processId()) && !quillon.waitForFinished(5)
                   && held.elapsed() < 60000) {
            }
            if (!hasStopped(quillon.processId())) {
                fail(QStringLiteral("Quillon never stopped at %1").arg(QLatin1String(m_file.stopAt)));
                return;
            }
            if (!put()) {
                fail(QStringLiteral("the obstacle could not be put"));
                quillon.kill();
                quillon.waitForFinished();
                return;
            }
            ::kill(pid_t(quillon.processId()), SIGCONT);
        }
        if (!quillon.waitForFinished(120000)) {
            quillon.kill();
            quillon.waitForFinished();
            fail(QStringLiteral("Quillon did not end"));
        }
        m_row.said += QString::fromUtf8(quillon.readAllStandardError());
        const bool killed = quillon.exitStatus() != QProcess::NormalExit;
        m_row.said += killed ? QStringLiteral("\nquillon killed\n")
                             : QStringLiteral("\nquillon exit %1\n").arg(quillon.exitCode());
        if (killed && m_file.when == When::AfterKill && !put()) {
            fail(QStringLiteral("the obstacle could not be put"));
            return;
        }
        // The ZUL Quillon started, or the next one after a kill: it settles and tells.
        if (!programsEnded())
            fail(QStringLiteral("a program of the folder did not end"));
        if (killed) {
            QProcess zul;
            if (!runToEnd(zul, m_p.path(), m_p.environment(QStringLiteral("-"))))
                fail(QStringLiteral("the next ZUL did not end"));
        }
        m_row.said += m_p.logText();
        check();
    }

    void check()
    {
        if (const QStringList after = stateOf(m_outside.path()); after != m_outsideBefore)
            fail(QStringLiteral("the files outside changed:\n  %1\n  %2")
                     .arg(m_outsideBefore.join(QStringLiteral(", ")), after.join(QStringLiteral(", "))));
        if (const QStringList after = stateOf(bob()); after != m_bobBefore)
            fail(QStringLiteral("bob's folder changed:\n  %1\n  %2")
                     .arg(m_bobBefore.join(QStringLiteral(", ")), after.join(QStringLiteral(", "))));
        const Tree set = setOf(user());
        if (set != m_old && set != m_new)
            fail(QStringLiteral("admin's data is neither old nor new: %1")
                     .arg(QStringList(set.keys()).join(QLatin1Char(' '))));
        if (!m_row.said.contains(target()))
            fail(QStringLiteral("%1 was not named").arg(target()));
        // Settled: no journal and no mark left.
        if (QFileInfo::exists(m_p.folder(QStringLiteral("data/restore/admin/journal")))
            || QFileInfo(user() + QStringLiteral("/restore.mark")).isFile())
            fail(QStringLiteral("a journal or a mark was left"));
        // The outcome was told (a box) where the restore got as far as its lock.
        if (m_file.path != QByteArray("data/restore.lock") && !m_row.said.contains(QStringLiteral("|box ")))
            fail(QStringLiteral("no ZUL told how the restore ended"));
    }

    Row &m_row;
    const OwnFile &m_file;
    const Obstacle m_obstacle;
    ZulProgram m_p;
    QTemporaryDir m_outside;
    QTemporaryDir m_backup;
    Tree m_old;
    Tree m_new;
    QStringList m_outsideBefore;
    QStringList m_bobBefore;
};

constexpr int kSideBySide = 4;

} // namespace restorefiles

using restorefiles::Row;

class TestRestoreFiles : public QObject
{
    Q_OBJECT

    QList<Row> m_rows;

private slots:
    void initTestCase()
    {
        QElapsedTimer clock;
        clock.start();
        for (int f = 0; f < int(std::size(restorefiles::kFiles)); ++f)
            for (int o = 0; o < int(std::size(restorefiles::kObstacles)); ++o)
                m_rows.append({f, o, {}, {}});
        runSideBySide(m_rows.size(), restorefiles::kSideBySide,
                      [&](qsizetype mine) { restorefiles::RowRun(m_rows[mine]).run(); });
        qInfo("%d rows in %.1f s", int(m_rows.size()), double(clock.elapsed()) / 1000);
    }

    void madeNeverThrough_data()
    {
        QTest::addColumn<qsizetype>("row");
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            QTest::addRow("%s, %s", restorefiles::kFiles[m_rows[i].file].name,
                          restorefiles::kObstacles[m_rows[i].obstacle].name)
                << i;
    }

    void madeNeverThrough()
    {
        QFETCH(qsizetype, row);
        const Row &r = m_rows[row];
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure + QStringLiteral("\n") + r.said.right(3000)));
    }
};

QTEST_GUILESS_MAIN(TestRestoreFiles)
#include "tst_restorefiles.moc"
