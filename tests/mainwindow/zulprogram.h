// A copy of the built zul program in a private program folder, run as a process with the
// start-up frame's test hooks.
#ifndef ZULPROGRAM_H
#define ZULPROGRAM_H

#include "tests/testtimeouts.h"
#include "tests/programinstall.h"

#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>

class ZulProgram
{
public:
    static constexpr char Password[] = "prog-pw";
    // How often a wait reads the run log again.
    static constexpr int kLogPollMs = 50;

    bool prepare()
    {
        if (!dir.isValid())
            return false;
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        // A name of its own: the single-instance keys follow the program's name.
        name = QStringLiteral("zulprog%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        return installProgram(built + QStringLiteral("/zul"), path())
               && copyTree(built + QStringLiteral("/skin"), folder(QStringLiteral("skin")))
               && copyTree(built + QStringLiteral("/translations"), folder(QStringLiteral("translations")))
               && QFile::copy(built + QStringLiteral("/version.txt"), folder(QStringLiteral("version.txt")));
    }

    QString path() const { return folder(name); }
    QString folder(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }
    QString runLog() const { return folder(QStringLiteral("run.log")); }

    // Writes a file of the program folder, making the folders on its way.
    bool write(const QString &relative, const QByteArray &content) const
    {
        const QString path = folder(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
    }

    QStringList logLines() const
    {
        QFile f(runLog());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString logText() const { return logLines().join(QLatin1Char('|')); }

    // Whether a process runs a program of this program folder (the copy of zul, Quillon);
    // an ended child not yet reaped runs nothing.
    bool programRuns() const
    {
        const QString prefix = QFileInfo(dir.path()).canonicalFilePath() + QLatin1Char('/');
        const QStringList entries =
            QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::any_of(entries.cbegin(), entries.cend(), [&](const QString &pid) {
            return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).startsWith(prefix);
        });
    }

    // Waits until the run log satisfies done, or until no program of the folder runs (then
    // nothing adds to the log); done's answer on the log then. No time limit: a busy
    // machine makes the programs slow, not wrong, and the test's own limit ends a hang.
    template <typename Done>
    bool waitForLog(Done done) const
    {
        while (!done(logLines())) {
            if (!programRuns())
                return done(logLines());
            QTest::qWait(kLogPollMs);
        }
        return true;
    }

    // Waits for the process to end, however long a busy machine makes it take; false when it
    // never started.
    static bool waitToEnd(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return process.error() != QProcess::FailedToStart;
        return process.waitForFinished(-1);
    }

    // Whether a thread of the process waits in the kernel for the other end of a pipe it
    // opens (an opening without O_NONBLOCK, which nothing ends).
    static bool waitsOnAPipe(qint64 pid)
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::any_of(threads.cbegin(), threads.cend(), [&](const QString &thread) {
            QFile wchan(tasks + QLatin1Char('/') + thread + QStringLiteral("/wchan"));
            return wchan.open(QIODevice::ReadOnly) && wchan.readAll() == "wait_for_partner";
        });
    }

    // Waits for the process to end as waitToEnd() does; false, with the process killed,
    // when it waits on a pipe instead.
    static bool waitToEndUnblocked(QProcess &process, bool *blocked)
    {
        *blocked = false;
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(kLogPollMs)) {
            if (waitsOnAPipe(process.processId())) {
                *blocked = true;
                process.kill();
                process.waitForFinished(-1);
                return false;
            }
        }
        return process.error() != QProcess::FailedToStart;
    }

    // The Logout entries in admin's client log, -1 when it cannot be read.
    int logoutEntries() const
    {
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logout"));
            db.setDatabaseName(folder(QStringLiteral("data/users/admin/logs.db")));
            QSqlQuery q(db);
            if (db.open()
                && q.exec(QStringLiteral("SELECT count(*) FROM operateLogInfo WHERE LogType = 0 "
                                         "AND SubLogType = 2"))
                && q.next())
                count = q.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("logout"));
        return count;
    }

    QProcessEnvironment environment(const QString &login, const QString &script = QString(),
                                    const QString &exitCodes = QString()) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), runLog());
        e.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QStringLiteral("1"));
        e.insert(QStringLiteral("ZUL_TEST_STEP_SECONDS"), QString::number(ZUL_STEP_SECONDS));
        e.insert(QStringLiteral("PYXSIM_ADMIN_PASSWORD"), QString::fromLatin1(Password));
        e.remove(QStringLiteral("PYXSIM_DATA_DIR"));
        e.remove(QStringLiteral("PYXSIM_FLEET"));
        e.insert(QStringLiteral("ZUL_TEST_LOGIN"), login);
        if (!script.isEmpty())
            e.insert(QStringLiteral("ZUL_TEST_SCRIPT"), script);
        if (!exitCodes.isEmpty())
            e.insert(QStringLiteral("ZUL_TEST_EXIT_CODES"), exitCodes);
        return e;
    }

    QTemporaryDir dir;
    QString name;
};

#endif // ZULPROGRAM_H
