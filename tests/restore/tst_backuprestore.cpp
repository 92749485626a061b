#include "restorefixture.h"

#include "tests/mainwindow/zulprogram.h"
#include "tests/cirun.h"
#include "tests/mount.h"

#include "restore/crestoreoutcome.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <limits>
#include <vector>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// ZUL and Quillon together, as processes: a backup from the Backup page, changed data,
// "Recovery" answered "Yes"; and an interrupted restore that ZUL rolls back at start.
class TestBackupRestore : public QObject
{
    Q_OBJECT

    // What the outcome's box promises: the lines it shows of a text, and how many files set
    // aside in the outcome's place are kept.
    static constexpr int kShownLines = 20;
    static constexpr int kKeptAside = 10;

    static bool prepare(ZulProgram &p)
    {
        if (!p.prepare())
            return false;
        QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("GUI/showwizard"), false);
        // The program's name, which Quillon is told and starts again, is the copy's.
        QSettings version(p.folder(QStringLiteral("version.txt")), QSettings::IniFormat);
        version.setValue(QStringLiteral("info/appname"), p.name);
        return installProgram(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/quillon"),
                              p.folder(QStringLiteral("quillon")));
    }

    static int count(const QStringList &lines, const QString &line) { return int(lines.count(line)); }

    // The run log of a ZUL start that rolls a cut-off restore of admin back, tells it before
    // its login and ends there.
    static QStringList rolledBackAndTold()
    {
        return {
            QStringLiteral("start"),
            QStringLiteral("running"),
            QStringLiteral("rolled back admin"),
            QStringLiteral("box A restore of the data of admin was cut off before it was done and has been "
                           "rolled back: the data of admin is as it was before the restore."),
            QStringLiteral("buttons 1"),
            QStringLiteral("login cancelled"),
            QStringLiteral("exit 0")};
    }

    // The openings an inotify descriptor has heard of; a queue that overflowed counts as
    // more than any test allows.
    static qint64 openingsOf(int inotify)
    {
        qint64 opened = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(inotify, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW)
                    return std::numeric_limits<qint64>::max();
                opened += (event->mask & IN_OPEN) ? 1 : 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opened;
    }

    // Waits until Quillon stops itself at its QUILLON_TEST_STOP_AT point; false when it
    // ended first.
    static bool stopsAtItsPoint(const QProcess &quillon)
    {
        while (!hasStopped(quillon.processId())) {
            if (quillon.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(ZulProgram::kLogPollMs);
        }
        return true;
    }

    // Whether a process runs the program file (one ZUL started detached is no child of the test).
    static bool runsFrom(const QString &program)
    {
        const QStringList entries =
            QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::any_of(entries.cbegin(), entries.cend(), [&](const QString &pid) {
            return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == program;
        });
    }

    static int modeOf(const QString &path)
    {
        struct stat st
        {
        };
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    // admin's settings and a picture, and a backup of other settings and another picture;
    // the user folder.
    static QString fillUserAndBackup(const ZulProgram &p, const QTemporaryDir &backup)
    {
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(user + QStringLiteral("/maps/a.png"), "picture a");
        writeFile(backup.filePath(QStringLiteral("config.ini")), "[System]\nLogSavingdays=30\n");
        writeFile(backup.filePath(QStringLiteral("maps/b.png")), "picture b");
        return user;
    }

    // The command line that runs program as that system account (setpriv, run as root).
    static QStringList asAccount(uid_t account, const QString &program)
    {
        return {QStringLiteral("--reuid=%1").arg(account), QStringLiteral("--regid=%1").arg(account),
                QStringLiteral("--clear-groups"), program};
    }

    // Quillon started to restore the backup into user with hooks (KEY=VALUE), as the test's
    // account or as another; the ZUL it starts again cancels its login and so ends.
    static void startRestore(QProcess &quillon, const ZulProgram &p, const QTemporaryDir &backup,
                             const QString &user, const QStringList &hooks, uid_t account = ::geteuid())
    {
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        for (const QString &hook : hooks)
            env.insert(hook.section(QLatin1Char('='), 0, 0), hook.section(QLatin1Char('='), 1));
        quillon.setProcessEnvironment(env);
        quillon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{backup.path(), user, p.name,
                                    QString::number(QCoreApplication::applicationPid())};
        if (account == ::geteuid())
            quillon.start(p.folder(QStringLiteral("quillon")), arguments);
        else
            quillon.start(QStringLiteral("setpriv"),
                          asAccount(account, p.folder(QStringLiteral("quillon"))) + arguments);
        QVERIFY(quillon.waitForStarted());
    }

    // A restore of the backup into user killed in its swap (kill -9), once the first new
    // file is in place.
    static void cutOffInTheSwap(const ZulProgram &p, const QTemporaryDir &backup, const QString &user)
    {
        cutOffAt(p, backup, user, QStringLiteral("swap"));
    }

    // The same killed at the named point.
    static void cutOffAt(const ZulProgram &p, const QTemporaryDir &backup, const QString &user,
                         const QString &point)
    {
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_KILL_AT=") + point});
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitStatus(), QProcess::CrashExit);
    }

    // ZUL started as the operator starts it (boxes answered), to its login; what its run log says.
    static QStringList startZul(const ZulProgram &p)
    {
        QFile::remove(p.runLog());
        QProcess zul;
        if (!runToEnd(zul, p.path(), p.environment(QStringLiteral("-"))))
            return {QStringLiteral("did not end")};
        return p.logLines();
    }

    // The texts of the boxes a run log shows (a box's text may run over several lines).
    static QStringList boxTexts(const QStringList &lines)
    {
        QStringList texts;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(QLatin1String("box ")))
                continue;
            QString text = lines.at(i).mid(4);
            while (i + 1 < lines.size() && !lines.at(i + 1).startsWith(QLatin1String("buttons ")))
                text += QLatin1Char('\n') + lines.at(++i);
            texts << text;
        }
        return texts;
    }

    // The boxes a run log shows as they were shown (ZUL_TEST_SHOW_BOXES): each one's kind, as
    // its icon shows it, and its text.
    static QList<std::pair<QString, QString>> shownBoxes(const QStringList &lines)
    {
        QList<std::pair<QString, QString>> boxes;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (!lines.at(i).startsWith(QLatin1String("box window ")))
                continue;
            const QString kind = lines.at(i).section(QLatin1Char(' '), -1);
            QString text = lines.at(++i).mid(4);
            while (i + 1 < lines.size() && !lines.at(i + 1).startsWith(QLatin1String("box "))
                   && !lines.at(i + 1).startsWith(QLatin1String("buttons ")))
                text += QLatin1Char('\n') + lines.at(++i);
            boxes << std::pair(kind, text);
        }
        return boxes;
    }

    // ZUL started as startZul starts it, each box shown before it is answered: the boxes.
    static QList<std::pair<QString, QString>> boxesOfAStart(const ZulProgram &p)
    {
        QTemporaryDir shots;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
        QFile::remove(p.runLog());
        QProcess zul;
        if (!runToEnd(zul, p.path(), env))
            return {{QStringLiteral("did not end"), QString()}};
        return shownBoxes(p.logLines());
    }

    // Quillon's restore with hooks (KEY=VALUE), ended well, and the ZUL it starts again, to
    // its end: that ZUL's run log, or a line that says how Quillon ended.
    static QStringList restoredAndStarted(const ZulProgram &p, const QTemporaryDir &backup,
                                          const QString &user, const QStringList &hooks = {})
    {
        QFile::remove(p.runLog());
        QProcess quillon;
        startRestore(quillon, p, backup, user, hooks);
        if (!quillon.waitForFinished(120000) || quillon.exitCode() != 0)
            return {QStringLiteral("Quillon's exit %1").arg(quillon.exitCode())};
        (void)p.waitForLog([](const QStringList &l) { return l.contains(QStringLiteral("exit 0")); });
        return p.logLines();
    }

    // The same, each box of that ZUL shown before it is answered: those boxes.
    static QList<std::pair<QString, QString>>
    restoredShowingBoxes(const ZulProgram &p, const QTemporaryDir &backup, const QString &user)
    {
        QTemporaryDir shots;
        const QStringList lines =
            restoredAndStarted(p, backup, user, {QStringLiteral("ZUL_TEST_SHOW_BOXES=") + shots.path()});
        if (!lines.contains(QStringLiteral("exit 0")))
            return {{QStringLiteral("run log"), lines.join(QLatin1Char('|'))}};
        return shownBoxes(lines);
    }

    // Runs Quillon to its end with ZUL out of its way, so that what it leaves in data/ stays
    // for the test; its exit code.
    static int restoreWithoutZul(const ZulProgram &p, const QString &backup, const QString &user)
    {
        const QString away = p.path() + QStringLiteral(".away");
        if (!QFile::rename(p.path(), away))
            return -3;
        const auto back = qScopeGuard([&] { QFile::rename(away, p.path()); });
        QProcess quillon;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        quillon.setProcessEnvironment(env);
        quillon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        quillon.start(p.folder(QStringLiteral("quillon")),
                      {backup, user, p.name, QString::number(QCoreApplication::applicationPid())});
        if (!quillon.waitForFinished(120000) || quillon.exitStatus() != QProcess::NormalExit)
            return -1;
        return quillon.exitCode();
    }

    // Adds an outcome to the program folder's data folder as a restore's end does.
    static bool leaveOutcome(const ZulProgram &p, CRestoreOutcome::Kind kind, const QString &text,
                             const QString &user)
    {
        const int data = ::open(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool added = data >= 0 && CRestoreOutcome::add(data, p.dir.path(), kind, text, user);
        if (data >= 0)
            ::close(data);
        return added;
    }

private slots:
    void backupChangeRecoveryRestart()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=60\n");
        writeFile(user + QStringLiteral("/maps/a.png"), "picture a");
        writeFile(user + QStringLiteral("/map.xml"),
                  "<Maps><Map image=\"" + user.toUtf8() + "/maps/a.png\"/></Maps>");
        QTemporaryDir backup;
        const QString go = backup.filePath(QStringLiteral("go"));
        const QString script =
            QStringLiteral("open 43;field lineEditBackupPath %1;press Backup;toast;waitfile %2;"
                           "field lineEditRecoveryPath %1;press Recovery")
                .arg(backup.filePath(QStringLiteral("set")), go);
        QVERIFY(QDir().mkpath(backup.filePath(QStringLiteral("set"))));

        QProcess zul;
        // The first run logs in; the run Quillon starts cancels its login and so ends.
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw,-"), script));
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        // The script waits for its go file after the first toast: the backup's result.
        QVERIFY2(p.waitForLog([](const QStringList &lines) {
            return !lines.filter(QRegularExpression(QStringLiteral("^toast "))).isEmpty();
        }),
                 qPrintable(p.logText()));
        QVERIFY2(p.logLines().contains(QStringLiteral("toast Backup data succeed")), qPrintable(p.logText()));

        const Tree saved = treeOf(backup.filePath(QStringLiteral("set")));
        QVERIFY(saved.contains(QStringLiteral("logs.db")));
        QCOMPARE(saved.value(QStringLiteral("maps/a.png")), QByteArray("picture a"));
        // Copied through a FAT stick: names in capitals.
        const QString set = backup.filePath(QStringLiteral("set"));
        for (const char *name : {"logs.db", "config.ini", "map.xml", "maps/a.png", "maps"}) {
            const QString from = set + QLatin1Char('/') + QLatin1String(name);
            QVERIFY(QFile::rename(from, QFileInfo(from).path() + QLatin1Char('/')
                                            + QFileInfo(from).fileName().toUpper()));
        }
        // The data changes after the backup.
        writeFile(user + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=90\n");
        writeFile(user + QStringLiteral("/extra.xml"), "<extra/>");
        writeFile(user + QStringLiteral("/maps/b.png"), "picture b");
        QFile::remove(user + QStringLiteral("/maps/a.png"));
        writeFile(go, "");

        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);
        // Quillon restores and starts ZUL again.
        QVERIFY2(p.waitForLog(
                     [](const QStringList &lines) { return count(lines, QStringLiteral("exit 0")) == 2; }),
                 qPrintable(p.logText()));
        const QStringList lines = p.logLines();
        QVERIFY(lines.contains(
            QStringLiteral("box Recovery data need reboot the application, do you reboot application now?")));
        QCOMPARE(lines.mid(lines.size() - 6),
                 (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                              QStringLiteral("box The data of admin was restored from %1.").arg(set),
                              QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                              QStringLiteral("exit 0")}));

        const Tree restored = treeOf(user);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QVERIFY2(restored.value(it.key()) == it.value(), qPrintable(it.key()));
        // Top-level data the backup lacks stays; the maps are the backup's, every file under
        // the name the program reads, none beside it in capitals.
        QCOMPARE(restored.value(QStringLiteral("extra.xml")), QByteArray("<extra/>"));
        QVERIFY(!restored.contains(QStringLiteral("maps/b.png")));
        const QStringList names = restored.keys();
        for (const QString &name : names)
            QVERIFY2(name.toUpper() != name, qPrintable(name));
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore/admin"))));
    }

    // The ZUL Quillon starts after a restore finds the restore's lock free: it starts
    // without waiting, while Quillon has not yet ended (held there).
    void zulStartedByQuillonFindsTheLockFree()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=started")});
        const auto ended = qScopeGuard([&quillon] {
            quillon.kill();
            quillon.waitForFinished(60000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
        // It ends at its login, or waits for the restore.
        const auto settled = [&] {
            const QStringList lines = p.logLines();
            return lines.contains(QStringLiteral("exit 0"))
                   || lines.contains(QStringLiteral("restore running"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(p.logText()), 120000);
        QCOMPARE(
            p.logLines(),
            (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                         QStringLiteral("box The data of admin was restored from %1.").arg(backup.path()),
                         QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                         QStringLiteral("exit 0")}));
        QVERIFY(hasStopped(quillon.processId()));
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quillon.exitCode(), 0);
        QCOMPARE(treeOf(user), (Tree{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                                     {QStringLiteral("maps/b.png"), "picture b"}}));
    }

    // However the restore ends, the ZUL Quillon starts again says so before its login, in
    // front of everything (the login covered Quillon's window, and the operator believed a
    // refused restore had happened); the next start says nothing more.
    void outcomeIsShownBeforeTheLogin_data()
    {
        QTest::addColumn<QStringList>("hooks");
        QTest::addColumn<QByteArray>("backupLog"); // the backup's logs.db; empty: none
        QTest::addColumn<QString>("shown");        // %1 the backup folder
        QTest::addColumn<bool>("restored");
        QTest::newRow("restored") << QStringList() << QByteArray()
                                  << "The data of admin was restored from %1." << true;
        QTest::newRow("a move fails")
            << QStringList{QStringLiteral("QUILLON_TEST_FAIL_MOVE=3")} << QByteArray()
            << "The data could not be restored; the old data is kept: " << false;
        QTest::newRow("backup damaged")
            << QStringList() << QByteArray(100000, '\x5a')
            << "The backup is damaged and was refused; the old data is kept: %1/logs.db: " << false;
    }

    void outcomeIsShownBeforeTheLogin()
    {
        QFETCH(QStringList, hooks);
        QFETCH(QByteArray, backupLog);
        QFETCH(QString, shown);
        QFETCH(bool, restored);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        if (!backupLog.isEmpty())
            writeFile(backup.filePath(QStringLiteral("logs.db")), backupLog);
        const Tree before = treeOf(user);
        QProcess quillon;
        startRestore(quillon, p, backup, user, hooks);
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitCode(), restored ? 0 : 1);
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("exit 0")), qPrintable(p.logText()),
                                  120000);
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        QVERIFY2(lines.value(2).startsWith(QStringLiteral("box ") + shown.arg(backup.path())),
                 qPrintable(p.logText()));
        QCOMPARE(lines.mid(3), (QStringList{QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                                            QStringLiteral("exit 0")}));
        QCOMPARE(treeOf(user) == before, !restored);
        // Told once.
        QFile::remove(p.runLog());
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(p.logLines(), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                            QStringLiteral("login cancelled"), QStringLiteral("exit 0")}));
    }

    // ZUL started while Quillon is between two moves (stopped there) rolls nothing back: it
    // says that a restore runs and waits for it (the restore then finishes and ZUL goes
    // on), or the operator quits it at that box. Quillon killed there (kill -9) while ZUL
    // waits leaves its journal to ZUL, which then rolls it back.
    void zulStartedDuringARestore_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("waits") << "continue";
        QTest::newRow("quit at the box") << "quit";
        QTest::newRow("Quillon killed -9") << "kill";
        QTest::newRow("lock file removed") << "remove";
    }

    void zulStartedDuringARestore()
    {
        QFETCH(QString, then);
        const bool quits = then == QLatin1String("quit");
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        QProcess quillon;
        // Two files go aside, then two come in: held after the first comes in.
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:4")});
        QVERIFY(stopsAtItsPoint(quillon));
        const Tree held = treeOf(user);
        QCOMPARE(held.value(QStringLiteral("config.ini")), QByteArray("[System]\nLogSavingdays=30\n"));

        // ZUL takes a lock of the name anew; the restore holds its own all the same.
        if (then == QLatin1String("remove"))
            QVERIFY(QFile::remove(p.folder(QStringLiteral("data/restore.lock"))));
        QProcess zul;
        QProcessEnvironment zulEnv = p.environment(QStringLiteral("-"));
        // A ZUL that waits shows its boxes unanswered (the test ends the last by a signal).
        QTemporaryDir shots;
        if (!quits) {
            zulEnv.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
            zulEnv.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
        }
        zul.setProcessEnvironment(zulEnv);
        // The run log without what shown boxes log of themselves.
        const auto plain = [&] {
            QStringList lines = p.logLines();
            lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("box ")); });
            return lines;
        };
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        const QStringList waiting{QStringLiteral("start"), QStringLiteral("running"),
                                  QStringLiteral("restore running")};
        if (quits) {
            QVERIFY(ZulProgram::waitToEnd(zul));
            QCOMPARE(zul.exitCode(), 0);
            const QStringList lines = p.logLines();
            QCOMPARE(lines.mid(0, 3), waiting);
            QVERIFY2(lines.value(3).startsWith(
                         QStringLiteral("box Quillon is restoring the data of admin. %1 starts once the "
                                        "restore has ended (waiting for ")
                             .arg(p.name)),
                     qPrintable(p.logText()));
            QCOMPARE(lines.mid(4),
                     (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore wait quit")}));
        } else {
            // Quillon stays stopped: the wait ends with ZUL's third line, or with ZUL.
            QVERIFY(p.waitForLog([&](const QStringList &) {
                return plain().size() >= waiting.size() || zul.state() == QProcess::NotRunning;
            }));
            QCOMPARE(plain(), waiting);
        }
        // Nothing rolled back under the running restore.
        QCOMPARE(treeOf(user), held);
        if (then == QLatin1String("kill")) {
            QCOMPARE(::kill(pid_t(quillon.processId()), SIGKILL), 0);
            QVERIFY(ZulProgram::waitToEnd(quillon));
            // The waiting ZUL rolls the restore back and says so before its login.
            const QString told = QStringLiteral(
                "box A restore of the data of admin was cut off before it was done and has been "
                "rolled back: the data of admin is as it was before the restore.");
            QVERIFY2(p.waitForLog([&](const QStringList &lines) { return lines.contains(told); }),
                     qPrintable(p.logText()));
            ::kill(pid_t(zul.processId()), SIGTERM);
            QVERIFY(ZulProgram::waitToEnd(zul));
            const QStringList rolledBack{QStringLiteral("restore ended"),
                                         QStringLiteral("rolled back admin")};
            QCOMPARE(plain().mid(0, waiting.size() + rolledBack.size()), waiting + rolledBack);
            QCOMPARE(treeOf(user), before);
            return;
        }

        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(ZulProgram::waitToEnd(quillon));
        QCOMPARE(quillon.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quillon.exitCode(), 0);
        // The waiting ZUL goes on once the restore has ended: it shows how it ended (ended
        // there by a signal, as the operator would close it).
        if (!quits) {
            const QString outcome =
                QStringLiteral("box The data of admin was restored from %1.").arg(backup.path());
            QVERIFY2(p.waitForLog([&](const QStringList &lines) { return lines.contains(outcome); }),
                     qPrintable(p.logText()));
            if (zul.state() == QProcess::Running)
                ::kill(pid_t(zul.processId()), SIGTERM);
        }
        // It finds nothing left to roll back (a box would hold it).
        const auto settled = [&](const QStringList &lines) {
            return quits || lines.contains(QStringLiteral("login cancelled"))
                   || lines.contains(QStringLiteral("restore not rolled back admin"));
        };
        QVERIFY2(p.waitForLog(settled), qPrintable(p.logText()));
        QVERIFY2(!p.logLines().contains(QStringLiteral("restore not rolled back admin")),
                 qPrintable(p.logText()));
        // Every ZUL has ended: the waiting one, and the one Quillon started (refused as a
        // second instance while the first still ran).
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitCode(), 0);
        const auto ended = [&](const QStringList &lines) {
            return count(lines, QStringLiteral("start")) == 2
                   && (lines.contains(QStringLiteral("refused"))
                       || count(lines, QStringLiteral("exit 0")) == (quits ? 1 : 2));
        };
        QVERIFY2(p.waitForLog(ended), qPrintable(p.logText()));
        const QStringList lines = p.logLines();
        QVERIFY2(!lines.contains(QStringLiteral("rolled back admin")), qPrintable(p.logText()));
        QCOMPARE(lines.contains(QStringLiteral("restore ended")), !quits);
        // The restore's end is told once: by the ZUL that waited, or else by the one
        // Quillon started.
        QCOMPARE(lines.filter(QStringLiteral("box The data of admin was restored from ")).size(), 1);
        QCOMPARE(treeOf(user), (Tree{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                                     {QStringLiteral("maps/b.png"), "picture b"}}));
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore/admin"))));
    }

    // Only an account that may change the data holds the lock: a ZUL of another account,
    // started while the folder's owner restores there (the data folder was open to others,
    // as older installations left it, and is made owner-only), cannot take it, so it can
    // never make the owner's starts wait; it says so and touches nothing.
    void anotherAccountCannotHoldTheLock()
    {
        if (::geteuid() != 0)
            QSKIP("two accounts need root (CI runs as root)");
        constexpr uid_t owner = 65534; // nobody
        constexpr uid_t other = 1;     // daemon
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        writeFile(p.runLog(), QByteArray());
        QVERIFY(QFile::setPermissions(p.runLog(), QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                                                      | QFile::WriteGroup | QFile::ReadOther
                                                      | QFile::WriteOther));
        for (const QString &top : {p.dir.path(), backup.path()}) {
            QVERIFY(::chmod(QFile::encodeName(top).constData(), 0755) == 0);
            QVERIFY(::lchown(QFile::encodeName(top).constData(), owner, owner) == 0);
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), owner, owner) == 0);
        }
        const QString data = p.folder(QStringLiteral("data"));
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0755) == 0);
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:4")}, owner);
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
        const Tree held = treeOf(user);
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(p.folder(QStringLiteral("data/restore.lock"))), 0600);

        QProcess zul;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(QStringLiteral("setpriv"), asAccount(other, p.path()));
        QVERIFY(zul.waitForFinished(120000));
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        QVERIFY2(lines.value(2).startsWith(QStringLiteral("box The restore lock %1 cannot be used (")
                                               .arg(p.folder(QStringLiteral("data/restore.lock")))),
                 qPrintable(p.logText()));
        QCOMPARE(lines.mid(3), (QStringList{QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                                            QStringLiteral("exit 0")}));
        QCOMPARE(treeOf(user), held);
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitCode(), 0);
        // The ZUL Quillon starts again ends before the folder goes.
        QTRY_VERIFY2_WITH_TIMEOUT(count(p.logLines(), QStringLiteral("exit 0")) == 2, qPrintable(p.logText()),
                                  60000);
    }

    // A data folder open to others (as installations before this left it: to its group
    // or to all) is made owner-only at the start and the lock file 0600; the operator hears
    // of it that once, in the toast.
    void dataFolderIsMadeOwnerOnlyOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0755") << 0755;
        QTest::newRow("0750") << 0750;
        QTest::newRow("0770") << 0770;
    }

    void dataFolderIsMadeOwnerOnlyOnce()
    {
        QFETCH(int, mode);
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString data = p.folder(QStringLiteral("data"));
        const QString lock = data + QStringLiteral("/restore.lock");
        QDir().mkpath(data);
        writeFile(lock, QByteArray());
        QVERIFY(::chmod(QFile::encodeName(data).constData(), mode_t(mode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0644) == 0);
        const QString told =
            QStringLiteral("The data folder %1 was open to other accounts; only its owner may use it now.")
                .arg(data);
        for (const bool first : {true, false}) {
            QFile::remove(p.runLog());
            QProcess zul;
            zul.setProcessEnvironment(
                p.environment(QStringLiteral("admin:prog-pw"), QStringLiteral("toast;close")));
            zul.start(p.path(), {});
            QVERIFY(zul.waitForFinished(120000));
            const QByteArray errors = zul.readAllStandardError();
            QVERIFY2(errors.contains(told.toUtf8()) == first, errors.constData());
            // The toast shown at the start is the operator's notice.
            QVERIFY2(p.logLines().contains(QStringLiteral("toast ") + told) == first,
                     qPrintable(p.logText()));
            QCOMPARE(modeOf(data), 0700);
            QCOMPARE(modeOf(lock), 0600);
        }
    }

    // A lock held where no Quillon of the program folder runs (here by the test): the
    // wait box says so rather than blame a restore.
    void lockHeldWithoutQuillonIsToldSo()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        writeFile(lock, QByteArray());
        QVERIFY(::chmod(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(), 0700) == 0);
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closed = qScopeGuard([fd] { ::close(fd); });
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QProcess zul;
        QVERIFY(runToEnd(zul, p.path(), p.environment(QStringLiteral("-"))));
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                               QStringLiteral("restore running")}));
        QVERIFY2(lines.value(3).startsWith(
                     QStringLiteral("box No Quillon of this program folder is running, but another program "
                                    "holds the restore lock %1. %2 starts once it is released (waiting for ")
                         .arg(lock, p.name)),
                 qPrintable(p.logText()));
        QCOMPARE(lines.mid(4),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore wait quit")}));
    }

    // The wait box never reads the machine's lock table on the GUI thread: a table that
    // never answers (a pipe no one writes) leaves the box shown and its Quit answering over
    // several of its polls; a large one is read off it, at most once a second (the worker
    // rests between two reads), and its holder found; a restore whose journal's writer runs
    // is named, whatever locks the table shows.
    void waitBoxFindsTheHolderOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("shown"); // LOCK the lock file, PROGRAM the program name
        QTest::addColumn<int>("stays");     // ms the box stays shown before Quit
        // Six of the box's polls, 200 ms apart.
        constexpr int kSixPolls = 1200;
        QTest::newRow("table never answers")
            << "pipe"
            << "The restore lock LOCK is held by a program this account cannot identify" << kSixPolls;
        QTest::newRow("large table") << "large"
                                     << "No Quillon of this program folder is running, but another program "
                                        "holds the restore lock LOCK."
                                     << kSixPolls;
        QTest::newRow("empty table, the journal's writer runs")
            << "empty"
            << "Quillon is restoring the data of admin. PROGRAM starts once the restore has ended" << 1;
    }

    void waitBoxFindsTheHolderOffTheGuiThread()
    {
        QFETCH(QString, table);
        QFETCH(QString, shown);
        QFETCH(int, stays);
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        writeFile(lock, QByteArray());
        QVERIFY(::chmod(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(), 0700) == 0);
        QTemporaryDir tables;
        const QString locks = tables.filePath(QStringLiteral("locks"));
        QProcess quillon;
        const auto ended = qScopeGuard([&quillon] {
            if (quillon.state() == QProcess::Running) {
                ::kill(pid_t(quillon.processId()), SIGCONT);
                quillon.waitForFinished(60000);
            }
        });
        int fd = -1;
        const auto closed = qScopeGuard([&fd] {
            if (fd >= 0)
                ::close(fd);
        });
        QTemporaryDir backup;
        if (table == QLatin1String("empty")) {
            const QString user = fillUserAndBackup(p, backup);
            startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:4")});
            QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
            writeFile(locks, QByteArray());
        } else {
            fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        if (table == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(locks).constData(), 0600), 0);
        if (table == QLatin1String("large")) {
            // Another account's locks, and the test's own on the lock file last.
            QByteArray lines;
            for (int i = 1; i <= 20000; ++i)
                lines += QByteArray::number(i) + ": FLOCK  ADVISORY  WRITE " + QByteArray::number(100000 + i)
                         + " fd:01:" + QByteArray::number(5000000 + i) + " 0 EOF\n";
            struct stat st
            {
            };
            QCOMPARE(::stat(QFile::encodeName(lock).constData(), &st), 0);
            lines += "20001: FLOCK  ADVISORY  WRITE " + QByteArray::number(QCoreApplication::applicationPid())
                     + ' ' + QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
                     + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':'
                     + QByteArray::number(qulonglong(st.st_ino)) + " 0 EOF\n";
            writeFile(locks, lines);
        }
        // Every opening of a table that answers, counted by the kernel.
        const int opens = table == QLatin1String("pipe") ? -1 : ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const auto unwatched = qScopeGuard([opens] {
            if (opens >= 0)
                ::close(opens);
        });
        if (opens >= 0)
            // Its closings too: the kernel merges an event with the same one just before it.
            QVERIFY(::inotify_add_watch(opens, QFile::encodeName(locks).constData(), IN_OPEN | IN_CLOSE)
                    >= 0);
        QProcess zul;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("ZUL_TEST_LOCKS_FILE"), locks);
        env.insert(QStringLiteral("ZUL_TEST_ANSWER_BOXES"), QString::number(stays));
        QElapsedTimer ran;
        ran.start();
        QVERIFY(runToEnd(zul, p.path(), env));
        const qint64 ranMs = ran.elapsed();
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                               QStringLiteral("restore running")}));
        shown.replace(QLatin1String("LOCK"), lock).replace(QLatin1String("PROGRAM"), p.name);
        QVERIFY2(lines.value(3).startsWith(QStringLiteral("box ") + shown), qPrintable(p.logText()));
        QCOMPARE(lines.mid(4),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore wait quit")}));
        if (table == QLatin1String("large")) {
            // Read, and no more than once for each second the program ran (and once more): a
            // read at each poll of the box, or one without rest, is many more.
            const qint64 opened = openingsOf(opens);
            QVERIFY2(opened >= 1 && opened <= ranMs / 1000 + 2,
                     qPrintable(QStringLiteral("%1 readings in %2 ms").arg(opened).arg(ranMs)));
        }
        if (quillon.state() != QProcess::Running)
            return;
        // The restore goes on and ends; the ZUL it starts again ends too.
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitCode(), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(p.logLines().contains(QStringLiteral("exit 0")), qPrintable(p.logText()),
                                  60000);
    }

    // ZUL started while a restore runs, its lock file removed and a name below data/
    // changed meanwhile: it waits, found by the lock on the data folder itself (it logged
    // in during the swap, or rolled back a copy of the work folder under the running
    // restore), and the restore then ends with the backup's data. A copy of the work folder
    // left behind is not rolled back over it: ZUL says so and does not start.
    void zulDuringARestoreWhateverNamesChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("restore folder moved out of data") << "move";
        QTest::newRow("work folder moved out, a copy put back") << "copy";
    }

    void zulDuringARestoreWhateverNamesChange()
    {
        QFETCH(QString, change);
        const bool copied = change == QLatin1String("copy");
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:4")});
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
        const Tree held = treeOf(user);
        QVERIFY(QFile::remove(p.folder(QStringLiteral("data/restore.lock"))));
        const QString named =
            p.folder(copied ? QStringLiteral("data/restore/admin") : QStringLiteral("data/restore"));
        QVERIFY(QFile::rename(named, p.folder(QStringLiteral("moved out"))));
        if (copied)
            QVERIFY(copyAsIs(p.folder(QStringLiteral("moved out")), named));

        QProcess zul;
        QTemporaryDir shots;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        // What the box logs of its place aside.
        const auto lines = [&] {
            QStringList read = p.logLines();
            read.removeIf([](const QString &line) {
                return QRegularExpression(QStringLiteral("^box (window|panel|button|shot) "))
                    .match(line)
                    .hasMatch();
            });
            return read;
        };
        const auto decided = [&] {
            const QStringList read = lines();
            return read.size() > 3;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(decided(), qPrintable(p.logText()), 60000);
        QCOMPARE(lines().mid(0, 3), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                                 QStringLiteral("restore running")}));
        QVERIFY2(lines().value(3).startsWith(QStringLiteral("box Quillon is restoring")),
                 qPrintable(p.logText()));
        QCOMPARE(treeOf(user), held);

        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(60000));
        QCOMPARE(quillon.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quillon.exitCode(), 0);
        const Tree restored{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                            {QStringLiteral("maps/b.png"), "picture b"}};
        QCOMPARE(treeOf(user), restored);
        const QString copyBox =
            QStringLiteral("box The restore folder %1 holds a copy of the work folder of a restore of the "
                           "data of admin")
                .arg(p.folder(QStringLiteral("data/restore")));
        // The box it then shows: the copy it does not start on, or else how the restore
        // ended (the test ends it by a signal).
        const QString outcome =
            QStringLiteral("box The data of admin was restored from %1.").arg(backup.path());
        const auto told = [&] {
            return lines().filter(QStringLiteral("restore ended")).size() == 1
                   && lines().filter(copied ? copyBox : outcome).size() >= 1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(told(), qPrintable(p.logText()), 60000);
        QCOMPARE(::kill(pid_t(zul.processId()), SIGTERM), 0);
        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(zul.exitCode(), 0);
        // The ZUL Quillon started ends too, however far it came beside the first.
        const auto ended = [&] {
            return count(lines(), QStringLiteral("start")) == 2 && !runsFrom(p.path());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(p.logText()), 60000);
        QVERIFY2(!lines().contains(QStringLiteral("rolled back admin")), qPrintable(p.logText()));
        QCOMPARE(treeOf(user), restored);
    }

    // A data folder open to others that cannot be made owner-only (a read-only mount) is
    // told as the change is when it works (nothing said it, and the folder stayed open).
    void dataFolderThatCannotBeMadeOwnerOnlyIsTold()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString data = p.folder(QStringLiteral("data"));
        QDir().mkpath(data);
        writeFile(data + QStringLiteral("/restore.lock"), QByteArray());
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0755) == 0);
        Mount readOnly;
        MOUNT_OR_SKIP(readOnly.bind(data) && readOnly.remount(QStringLiteral("remount,bind,ro")));
        const QString told =
            QStringLiteral("The data folder %1 is open to other accounts and could not be made "
                           "owner-only (%2).")
                .arg(data, QStringLiteral("read-only"));
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        const QByteArray errors = zul.readAllStandardError();
        QVERIFY2(errors.contains(told.toUtf8()), errors.constData());
        // On the screen too, in a box no later toast replaces.
        QVERIFY2(p.logLines().contains(QStringLiteral("box ") + told), qPrintable(p.logText()));
        QCOMPARE(modeOf(data), 0755);
        QProcess quillon;
        quillon.setProcessEnvironment(p.environment(QStringLiteral("-")));
        quillon.start(p.folder(QStringLiteral("quillon")), {});
        QVERIFY(quillon.waitForFinished(120000));
        const QByteArray said = quillon.readAllStandardError();
        QVERIFY2(said.contains("is open to other accounts and could not be made owner-only ("),
                 said.constData());
        QCOMPARE(modeOf(data), 0755);
    }

    // A read-only data folder (open to others, its restore lock never made, its store
    // there): each start box says what is wrong in the operator's language, and every box
    // of the run wraps within the screen however long the program folder's path; the lock's
    // box has nothing to remove and says that the program goes on; the devices of the
    // store are listed.
    void readOnlyDataFolderIsToldAndRead_data() { Mount::readOnlyRows(); }

    void readOnlyDataFolderIsToldAndRead()
    {
        QFETCH(QString, language);
        QFETCH(QString, readOnly);
        ZulProgram p;
        p.dir = QTemporaryDir(
            QDir::tempPath()
            + QStringLiteral("/a-program-folder-named-as-the-installer-of-a-vendor-names-it-XXXXXX"));
        QVERIFY(prepare(p));
        QVERIFY(p.dir.path().size() >= 65);
        QSettings(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("Local/language"), language);
        // A device in the store, added as the operator does.
        QProcess first;
        first.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw"),
                                                  QStringLiteral("adddevice 192.0.2.10 Gate;devices;close")));
        first.start(p.path(), {});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY2(p.logLines().contains(QStringLiteral("names Gate")), qPrintable(p.logText()));

        const QString data = p.folder(QStringLiteral("data"));
        QFile::remove(data + QStringLiteral("/restore.lock"));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/restore.lock")));
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0755) == 0);
        Mount mount;
        MOUNT_OR_SKIP(mount.bind(data) && mount.remount(QStringLiteral("remount,bind,ro")));
        QFile::remove(p.runLog());
        QTemporaryDir shots;
        QProcessEnvironment env =
            p.environment(QStringLiteral("admin:prog-pw"), QStringLiteral("devices;close"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        const QStringList lines = p.logLines();
        QVERIFY2(lines.contains(QStringLiteral("names Gate")), qPrintable(p.logText()));
        // The boxes that name the data folder, each as shown and where its panel lies.
        int told = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(QStringLiteral("box ")) || !lines.at(i).contains(data)
                || !lines.value(i - 1).startsWith(QStringLiteral("box window ")))
                continue;
            ++told;
            const QString &text = lines.at(i);
            QVERIFY2(text.contains(readOnly) && !text.contains(QStringLiteral("Read-only file system")),
                     qPrintable(text));
            const QStringList panel = lines.value(i + 1).split(QLatin1Char(' '));
            QCOMPARE(panel.value(1), QStringLiteral("panel"));
            QVERIFY2(panel.value(2).toInt() >= 0, qPrintable(lines.value(i + 1) + QLatin1Char(' ') + text));
        }
        // The data folder's, the restore lock's and, after the login, the store's.
        QCOMPARE(told, 3);
        // Kept next to the test program to be looked at.
        const QStringList shot = lines.filter(QStringLiteral("box shot saved "));
        for (qsizetype n = 0; n < shot.size(); ++n) {
            const QString kept =
                QCoreApplication::applicationDirPath()
                + QStringLiteral("/read_only_data_%1_%2.png").arg(QTest::currentDataTag()).arg(n + 1);
            QFile::remove(kept);
            QVERIFY(QFile::copy(shot.at(n).section(QLatin1Char(' '), 3, 3), kept));
        }
        // Every box of the run within the screen (the client log's loss at the end ran off it).
        const QStringList panels = lines.filter(QRegularExpression(QStringLiteral("^box panel ")));
        QVERIFY(panels.size() >= 4);
        for (const QString &panel : panels)
            QVERIFY2(panel.split(QLatin1Char(' ')).value(2).toInt() >= 0, qPrintable(p.logText()));
        if (language == QLatin1String("English")) {
            const QString lock = data + QStringLiteral("/restore.lock");
            QVERIFY2(
                lines.contains(QStringLiteral("box The data folder %1 is open to other accounts and could "
                                              "not be made owner-only (read-only).")
                                   .arg(data)),
                qPrintable(p.logText()));
            QVERIFY2(
                lines.contains(QStringLiteral("box The restore lock %1 cannot be made in the data folder %2 "
                                              "(read-only). %3 starts with the data as it is; no restore "
                                              "can run in this program folder until the folder can be "
                                              "written.")
                                   .arg(lock, data, p.name)),
                qPrintable(p.logText()));
        }
        QCOMPARE(lines.last(), QStringLiteral("exit 0"));
    }

    // The lock held by a process of another account whose command line names this program
    // folder's Quillon (exec -a): its program file cannot be read from ZUL's account, so the
    // wait box says the holder is unknown (it blamed Quillon by the command line).
    void lockHolderOfAnotherAccountIsUnknown()
    {
        if (::geteuid() != 0)
            QSKIP("two accounts need root (CI runs as root)");
        constexpr uid_t owner = 65534; // nobody
        constexpr uid_t other = 1;     // daemon
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        writeFile(lock, QByteArray());
        writeFile(p.runLog(), QByteArray());
        QVERIFY(::chmod(QFile::encodeName(p.runLog()).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(p.dir.path()).constData(), 0755) == 0);
        QDirIterator it(p.dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QVERIFY(::lchown(QFile::encodeName(p.dir.path()).constData(), owner, owner) == 0);
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), owner, owner) == 0);
        QVERIFY(::chmod(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(), 0700) == 0);

        // The holder: a process of the other account that takes the lock through a
        // descriptor it inherits, then runs as "<program folder>/quillon".
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        const QByteArray shownAs = QFile::encodeName(p.folder(QStringLiteral("quillon")));
        const pid_t holder = ::fork();
        QVERIFY(holder >= 0);
        if (holder == 0) {
            if (::setgroups(0, nullptr) == 0 && ::setgid(other) == 0 && ::setuid(other) == 0
                && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
                ::execl("/bin/sleep", shownAs.constData(), "600", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fd);
        const auto reaped = qScopeGuard([holder] {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        });
        const auto lockHeld = [&] {
            QFile table(QStringLiteral("/proc/locks"));
            return table.open(QIODevice::ReadOnly)
                   && table.readAll().contains(" " + QByteArray::number(holder) + " ");
        };
        QTRY_VERIFY_WITH_TIMEOUT(lockHeld(), 30000);

        QProcess zul;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(QStringLiteral("setpriv"), asAccount(owner, p.path()));
        QVERIFY(zul.waitForFinished(120000));
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                               QStringLiteral("restore running")}));
        QVERIFY2(
            lines.value(3).startsWith(
                QStringLiteral("box The restore lock %1 is held by a program this account cannot identify")
                    .arg(lock)),
            qPrintable(p.logText()));
        QCOMPARE(lines.mid(4),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore wait quit")}));
    }

    // The wait box follows who holds the lock: a Quillon of the program folder that held it
    // ends while the lock stays held (the test keeps the open file it was taken on), and the
    // box no longer says that Quillon restores.
    void waitBoxSeesQuillonEnd()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        writeFile(lock, QByteArray());
        QVERIFY(::chmod(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(), 0700) == 0);
        // The holder: Quillon of the folder (refused, showing its refusal), the lock taken on a
        // descriptor it shares with the test before it starts.
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("600000"));
        QByteArrayList variables;
        for (const QString &variable : env.toStringList())
            variables << variable.toLocal8Bit();
        std::vector<char *> environment;
        for (QByteArray &variable : variables)
            environment.push_back(variable.data());
        environment.push_back(nullptr);
        const QByteArray program = QFile::encodeName(p.folder(QStringLiteral("quillon")));
        int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closed = qScopeGuard([&fd] {
            if (fd >= 0)
                ::close(fd);
        });
        pid_t quillon = ::fork();
        QVERIFY(quillon >= 0);
        if (quillon == 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                ::execle(program.constData(), program.constData(), static_cast<char *>(nullptr),
                         environment.data());
            ::_exit(127);
        }
        const auto reaped = qScopeGuard([&quillon] {
            if (quillon > 0) {
                ::kill(quillon, SIGKILL);
                ::waitpid(quillon, nullptr, 0);
            }
        });
        const auto running = [&] {
            return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(quillon))
                   == QFileInfo(QString::fromLocal8Bit(program)).canonicalFilePath();
        };
        QTRY_VERIFY_WITH_TIMEOUT(running(), 30000);

        QProcess zul;
        QTemporaryDir shots;
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        // The box as shown names Quillon.
        QTRY_VERIFY2_WITH_TIMEOUT(!p.logLines().filter(QStringLiteral("box Quillon is restoring")).isEmpty(),
                                  qPrintable(p.logText()), 60000);
        QCOMPARE(::kill(quillon, SIGKILL), 0);
        QCOMPARE(::waitpid(std::exchange(quillon, 0), nullptr, 0) > 0, true);
        const auto said = [&] {
            QStringList lines = p.logLines().filter(QStringLiteral("restore wait box "));
            lines.removeAll(QStringLiteral("restore wait box cut"));
            return lines;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(said().size() == 1, qPrintable(p.logText()), 60000);
        QVERIFY2(!said().first().startsWith(QStringLiteral("restore wait box Quillon is restoring")),
                 qPrintable(p.logText()));
        // Whole in the box sized as it was shown (sized for the first text, it was cut).
        QVERIFY2(!p.logLines().contains(QStringLiteral("restore wait box cut")), qPrintable(p.logText()));
        ::close(std::exchange(fd, -1));
        QVERIFY(zul.waitForFinished(120000));
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{QStringLiteral("restore ended"), QStringLiteral("login cancelled"),
                              QStringLiteral("exit 0")}));
    }

    // A lock that cannot be used (something else than a plain file of its own in its
    // place) takes no rollback: a restore cut off is left as it is, the operator is told
    // in a box and ZUL ends there, writing nothing into the half-restored data. What a
    // link in its place names keeps its bytes and mode. Without a restore cut off, ZUL
    // tells and goes on.
    void unusableLockLeavesACutOffRestore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("onScreen"); // the box shown, not answered: it fits the screen
        QTest::newRow("folder") << "folder" << true << "a folder" << false;
        QTest::newRow("pipe") << "pipe" << true << "a pipe" << false;
        QTest::newRow("symbolic link") << "symbolic link" << true << "a symbolic link" << false;
        QTest::newRow("hard link") << "hard link" << true << "a hard link" << false;
        QTest::newRow("folder, nothing cut off") << "folder" << false << "a folder" << false;
        QTest::newRow("folder, the box on the screen") << "folder" << true << "a folder" << true;
    }

    void unusableLockLeavesACutOffRestore()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cutOff);
        QFETCH(QString, reason);
        QFETCH(bool, onScreen);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        if (cutOff)
            cutOffInTheSwap(p, backup, user);
        const QString work = p.folder(QStringLiteral("data/restore/admin"));
        const Tree held = treeOf(user);
        const Tree aside = treeOf(work);
        QCOMPARE(aside.contains(QStringLiteral("journal")), cutOff);

        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        QVERIFY(::chmod(QFile::encodeName(p.folder(QStringLiteral("data"))).constData(), 0700) == 0);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("secret"));
        writeFile(outside, "another's file");
        QVERIFY(::chmod(QFile::encodeName(outside).constData(), 0644) == 0);
        QFile::remove(lock);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(lock));
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        if (kind == QLatin1String("symbolic link"))
            QVERIFY(QFile::link(outside, lock));
        if (kind == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(lock).constData()), 0);

        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QTemporaryDir shots;
        if (onScreen) {
            QProcessEnvironment env = p.environment(QStringLiteral("-"));
            env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
            env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), shots.path());
            zul.setProcessEnvironment(env);
        }
        zul.start(p.path(), {});
        if (onScreen) {
            // The text wraps: the panel lies within the screen (a line of it ran off both sides).
            const auto panel = [&] {
                const QStringList lines = p.logLines().filter(QStringLiteral("box panel "));
                return lines.isEmpty() ? QStringList() : lines.first().split(QLatin1Char(' '));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(panel().size() == 6, qPrintable(p.logText()), 60000);
            QVERIFY2(panel().at(2).toInt() >= 0, qPrintable(p.logText()));
            QCOMPARE(::kill(pid_t(zul.processId()), SIGTERM), 0);
        }
        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(zul.exitCode(), 0);
        // What the shown box logs of itself, and the signal that ended it, aside.
        QStringList lines = p.logLines();
        lines.removeIf([](const QString &line) {
            return line == QLatin1String("signal SIGTERM")
                   || QRegularExpression(QStringLiteral("^box (window|panel|button|shot) "))
                          .match(line)
                          .hasMatch();
        });
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        const QString box = cutOff
                                ? QStringLiteral("box A restore of the data of admin was cut off and is not "
                                                 "rolled back: the restore lock %1 cannot be used (%2")
                                : QStringLiteral("box The restore lock %1 cannot be used (%2");
        QVERIFY2(lines.value(2).startsWith(box.arg(lock, reason + QLatin1Char(')'))),
                 qPrintable(p.logText()));
        QCOMPARE(
            lines.mid(3),
            cutOff ? (
                QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore not rolled back admin")}.mid(
                    onScreen ? 1 : 0))
                   : (QStringList{QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                                  QStringLiteral("exit 0")}));
        QCOMPARE(treeOf(user), held);
        QCOMPARE(treeOf(work), aside);
        QCOMPARE(treeOf(elsewhere.path()), (Tree{{"secret", "another's file"}}));
        QCOMPARE(modeOf(outside), 0644);
    }

    // Quillon lets go of the restore's lock before it starts ZUL again: the ZUL it starts
    // after a failed restore, while Quillon still shows why, goes on at once.
    void zulStartedAgainDoesNotWaitForItsStarter()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        QProcess quillon;
        startRestore(
            quillon, p, backup, user,
            {QStringLiteral("QUILLON_TEST_FAIL_MOVE=3"), QStringLiteral("QUILLON_TEST_LINGER_MS=600000")});
        const auto ended = [&] {
            const QStringList lines = p.logLines();
            return lines.contains(QStringLiteral("exit 0"))
                   || lines.contains(QStringLiteral("restore wait quit"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(p.logText()), 60000);
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        QVERIFY2(lines.value(2).startsWith(
                     QStringLiteral("box The data could not be restored; the old data is kept: ")),
                 qPrintable(p.logText()));
        QCOMPARE(lines.mid(3), (QStringList{QStringLiteral("buttons 1"), QStringLiteral("login cancelled"),
                                            QStringLiteral("exit 0")}));
        QCOMPARE(quillon.state(), QProcess::Running);
        QCOMPARE(treeOf(user), before);
    }

    // A restore cut off in its swap whose work folder is then renamed or removed before ZUL
    // starts: the user folder's mark tells ZUL that it holds half a set, so ZUL says so in
    // a box naming where the old files were and the mark, and does not start on it (it
    // started on it untold). The work folder (or its journal) put back is rolled back at the
    // next start; one renamed in data/restore is found by the mark and rolled back at once.
    // A work folder that is there without its journal is not told to be gone.
    void halfRestoredDataIsTold_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("found"); // still in data/restore, under another name: rolled back
        QTest::newRow("restore folder renamed") << "data/restore" << false << false;
        QTest::newRow("restore folder removed") << "data/restore" << true << false;
        QTest::newRow("work folder renamed") << "data/restore/admin" << false << true;
        QTest::newRow("journal renamed") << "data/restore/admin/journal" << false << false;
        QTest::newRow("journal removed") << "data/restore/admin/journal" << true << false;
    }

    void halfRestoredDataIsTold()
    {
        QFETCH(QString, folder);
        QFETCH(bool, removed);
        QFETCH(bool, found);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        cutOffInTheSwap(p, backup, user);
        const QString named = p.folder(folder);
        const QString away = named + QStringLiteral(".away");
        QVERIFY(QFile::rename(named, away));
        const bool journalOnly = QFileInfo(away).isFile();
        if (removed)
            QVERIFY(journalOnly ? QFile::remove(away) : QDir(away).removeRecursively());
        const Tree half = treeOf(user);
        QVERIFY(half != before);

        const auto startZul = [&] {
            QFile::remove(p.runLog());
            QProcess zul;
            return runToEnd(zul, p.path(), p.environment(QStringLiteral("-"))) && zul.exitCode() == 0;
        };
        QVERIFY(startZul());
        if (found) {
            QCOMPARE(p.logLines(), rolledBackAndTold());
            QCOMPARE(treeOf(user), before);
            return;
        }
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        const QString box =
            journalOnly
                // The work folder is there: it is not told to be gone.
                ? QStringLiteral("box A restore of the data of admin was cut off, and its work folder %1, "
                                 "which holds the old files, no longer holds its journal, so it is not "
                                 "rolled back. %2 does not start on the half-restored data. Look at the data "
                                 "and the old files kept in %1; to go on with the data as it is, remove %3.")
                : QStringLiteral("box A restore of the data of admin was cut off, and its work folder %1, "
                                 "which holds the old files, is no longer there (renamed or removed), so it "
                                 "is not rolled back. %2 does not start on the half-restored data. Put the "
                                 "work folder back in its place and start again, or, to go on with the data "
                                 "as it is, remove %3.");
        QCOMPARE(lines.value(2), box.arg(p.folder(QStringLiteral("data/restore/admin")), p.name,
                                         user + QStringLiteral("/restore.mark")));
        QCOMPARE(lines.mid(3),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore not rolled back admin")}));
        QCOMPARE(treeOf(user), half);
        if (removed)
            return;
        QCOMPARE(std::rename(QFile::encodeName(away).constData(), QFile::encodeName(named).constData()), 0);
        QVERIFY(startZul());
        QCOMPARE(p.logLines(), rolledBackAndTold());
        QCOMPARE(treeOf(user), before);
    }

    // The work folder of a restore cut off in another program folder, copied into this
    // one's data/restore: ZUL keeps it, says so in a box and does not start; this folder's
    // data stays as it is (it was rolled back with no box, its files replaced).
    void workFolderOfOtherDataIsToldByZul()
    {
        ZulProgram other;
        QVERIFY(prepare(other));
        QTemporaryDir backup;
        cutOffInTheSwap(other, backup, fillUserAndBackup(other, backup));
        ZulProgram p;
        QVERIFY(prepare(p));
        const QString user = fillUserAndBackup(p, backup);
        const QString work = p.folder(QStringLiteral("data/restore/admin"));
        QVERIFY(QDir().mkpath(QFileInfo(work).path()));
        QVERIFY(copyAsIs(other.folder(QStringLiteral("data/restore/admin")), work));
        const Tree own = treeOf(user);
        const Tree kept = treeOf(work);
        QVERIFY(kept.contains(QStringLiteral("journal")));

        QProcess zul;
        QVERIFY(runToEnd(zul, p.path(), p.environment(QStringLiteral("-"))));
        const QStringList lines = p.logLines();
        QCOMPARE(lines.mid(0, 2), (QStringList{QStringLiteral("start"), QStringLiteral("running")}));
        QVERIFY2(
            lines.value(2).startsWith(QStringLiteral("box The restore folder %1 holds a copy of the work "
                                                     "folder of a restore of the data of admin")
                                          .arg(p.folder(QStringLiteral("data/restore")))),
            qPrintable(p.logText()));
        QCOMPARE(lines.mid(3),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore not rolled back admin")}));
        QCOMPARE(treeOf(user), own);
        QCOMPARE(treeOf(work), kept);
    }

    // A copy of the whole program folder taken while a restore runs there: ZUL started in
    // the copy finds the copied journal's writer running and waits for it as for any
    // restore that runs; it neither rolls back nor says the restore could not be rolled back.
    void zulInACopyTakenDuringARestoreWaits()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:4")});
        QTRY_VERIFY_WITH_TIMEOUT(hasStopped(quillon.processId()), 60000);
        QTemporaryDir copyDir;
        const QString copy = copyDir.filePath(QStringLiteral("program"));
        QVERIFY(copyAsIs(p.dir.path(), copy));
        const QString copiedUser = copy + QStringLiteral("/data/users/admin");
        const Tree held = treeOf(copiedUser);

        QProcess zul;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        const QString runLog = copy + QStringLiteral("/run.log");
        QFile::remove(runLog);
        env.insert(QStringLiteral("ZUL_TEST_RUN_LOG"), runLog);
        QVERIFY(runToEnd(zul, copy + QLatin1Char('/') + p.name, env));
        QFile log(runLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines =
            QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("start"), QStringLiteral("running"),
                                               QStringLiteral("restore running")}));
        QCOMPARE(lines.mid(4),
                 (QStringList{QStringLiteral("buttons 1"), QStringLiteral("restore wait quit")}));
        QCOMPARE(treeOf(copiedUser), held);
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGKILL), 0);
        QVERIFY(quillon.waitForFinished(60000));
    }

    // However a restore ends, also cut off (as a power cut leaves it) and settled by the next
    // start, ZUL or Quillon, the first ZUL that goes on tells it before its login, once.
    void everyEndOfARestoreIsTold_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("quillonNext"); // else ZUL is the next start
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("restored");
        const QString before = QStringLiteral("A restore of the data of admin was cut off before it changed "
                                              "anything: the data of admin is as it was before the restore.");
        const QString back =
            QStringLiteral("A restore of the data of admin was cut off before it was done and "
                           "has been rolled back: the data of admin is as it was before the "
                           "restore.");
        const QString finished =
            QStringLiteral("A restore of the data of admin was cut off once every restored "
                           "file was in place and has been finished: the data of admin is "
                           "the restored data.");
        // BACKUP stands for the backup folder.
        const QString notDone =
            QStringLiteral("A restore of the data of admin from BACKUP was cut off and did not "
                           "take place: the data of admin is as it was before the restore.");
        for (const bool quillon : {false, true}) {
            const char *next = quillon ? "next start Quillon" : "next start ZUL";
            QTest::addRow("locked, %s", next) << "locked" << quillon << notDone << false;
            QTest::addRow("wait, %s", next) << "wait" << quillon << notDone << false;
            QTest::addRow("staged, %s", next) << "staged" << quillon << before << false;
            QTest::addRow("move:2, %s", next) << "move:2" << quillon << back << false;
            QTest::addRow("commit, %s", next) << "commit" << quillon << back << false;
            QTest::addRow("done, %s", next) << "done" << quillon << finished << true;
            QTest::addRow("cleared, %s", next) << "cleared" << quillon << finished << true;
            QTest::addRow("ending, %s", next) << "ending" << quillon << finished << true;
        }
    }

    void everyEndOfARestoreIsTold()
    {
        QFETCH(QString, point);
        QFETCH(bool, quillonNext);
        QFETCH(QString, told);
        QFETCH(bool, restored);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        const Tree restoredSet{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                               {QStringLiteral("maps/b.png"), "picture b"}};
        told.replace(QStringLiteral("BACKUP"), backup.path());
        cutOffAt(p, backup, user, point);
        QStringList lines;
        if (quillonNext) {
            // A second restore: the ZUL it starts tells both ends, its own first.
            lines = restoredAndStarted(p, backup, user);
            QVERIFY2(lines.contains(QStringLiteral("exit 0")), qPrintable(lines.join(QLatin1Char('|'))));
            // The newest end first.
            QCOMPARE(boxTexts(lines),
                     QStringList(QStringLiteral("The data of admin was restored from %1.").arg(backup.path())
                                 + QStringLiteral("\n") + told));
            QCOMPARE(treeOf(user), restoredSet);
        } else {
            lines = startZul(p);
            QCOMPARE(boxTexts(lines), QStringList(told));
            QCOMPARE(treeOf(user), restored ? restoredSet : before);
        }
        QVERIFY2(lines.endsWith(QStringLiteral("exit 0"))
                     && lines.contains(QStringLiteral("login cancelled")),
                 qPrintable(p.logText()));
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore/admin"))));
        // Told once.
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // The data folder replaced by a copy of itself during the swap: Quillon restores the folder
    // it locked, now under another name, and says so; the outcome goes into that folder. The
    // ZUL started on the copy rolls the copy back and never says it was restored.
    void restoredIsNeverToldOverOtherData()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        QProcess quillon;
        startRestore(quillon, p, backup, user, {QStringLiteral("QUILLON_TEST_STOP_AT=move:1")});
        QVERIFY(stopsAtItsPoint(quillon));
        const QString data = p.folder(QStringLiteral("data"));
        const QString away = p.folder(QStringLiteral("data.away"));
        QCOMPARE(std::rename(QFile::encodeName(data).constData(), QFile::encodeName(away).constData()), 0);
        QVERIFY(copyAsIs(away, data));
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(120000));
        QCOMPARE(quillon.exitCode(), 0);
        // The ZUL Quillon started has ended: it waited for the copy's restore or rolled it back.
        (void)p.waitForLog([](const QStringList &) { return false; });
        const QStringList first = p.logLines();
        // The folder locked holds the restored set and its outcome.
        QCOMPARE(treeOf(away + QStringLiteral("/users/admin")),
                 (Tree{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                       {QStringLiteral("maps/b.png"), "picture b"}}));
        QFile outcome(away + QStringLiteral("/restore.outcome"));
        QVERIFY(outcome.open(QIODevice::ReadOnly));
        QVERIFY(outcome.readAll().startsWith("restored\n"));
        // The copy at the data folder's name is rolled back and told as such, once, by the ZUL
        // Quillon started or the next.
        const QStringList lines = first + startZul(p);
        QStringList told = boxTexts(lines);
        told.removeIf(
            [](const QString &text) { return text.startsWith(QLatin1String("Quillon is restoring")); });
        QCOMPARE(told,
                 QStringList(QStringLiteral("A restore of the data of admin was cut off before it was done "
                                            "and has been rolled back: the data of admin is as it was "
                                            "before the restore.")));
        QVERIFY2(!lines.join(QLatin1Char('|')).contains(QStringLiteral("was restored from")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(treeOf(user), before);
    }

    // What stands at the outcome's name and cannot be read as one is moved aside and named
    // once, in a warning; a file outside it leads to is left as it is. An outcome too long for
    // a box is shown by its first lines and kept whole.
    void unreadableOutcomeIsNamedOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link") << "link"
                                << "a symbolic link";
        QTest::newRow("a pipe") << "pipe"
                                << "a pipe";
        QTest::newRow("a folder") << "folder"
                                  << "a folder";
        QTest::newRow("a socket") << "socket"
                                  << "a socket";
        QTest::newRow("a hard link") << "hard"
                                     << "a hard link";
        QTest::newRow("another account's file") << "other"
                                                << "another account's file";
        QTest::newRow("8 KiB of binary") << "binary"
                                         << "not the text of an outcome";
        QTest::newRow("an end longer than the file") << "forged"
                                                     << "not the text of an outcome";
        QTest::newRow("5 MB of text") << "long" << QString();
    }

    void unreadableOutcomeIsNamedOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        ZulProgram p;
        QVERIFY(prepare(p));
        QVERIFY(QDir().mkpath(p.folder(QStringLiteral("data/users/admin"))));
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("outcome"));
        writeFile(target, "restored\nThe data of admin was restored from /nowhere.\n");
        const QString file = p.folder(QStringLiteral("data/restore.outcome"));
        const QByteArray name = QFile::encodeName(file);
        if (kind == QLatin1String("link"))
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            writeFile(file + QStringLiteral("/inside"), "inside");
        else if (kind == QLatin1String("socket")) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::strcpy(address.sun_path, name.constData());
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(socket >= 0);
            const bool bound =
                ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
            ::close(socket);
            QVERIFY(bound);
        } else if (kind == QLatin1String("hard"))
            QCOMPARE(::link(QFile::encodeName(target).constData(), name.constData()), 0);
        else if (kind == QLatin1String("other")) {
            writeFile(file, "restored\nThe data of admin was restored from /elsewhere.\n");
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        } else if (kind == QLatin1String("forged")) {
            writeFile(file, "failed\noutcome 2\nfailed 9223372036854775807 admin\nshort\nend\n");
        } else if (kind == QLatin1String("binary")) {
            QByteArray bytes(8192, 0);
            QRandomGenerator(75).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            writeFile(file, "failed\n" + bytes);
        } else {
            QByteArray text = "failed\n";
            for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
                text += "line " + QByteArray::number(i) + " of an outcome far too long for a box\n";
            writeFile(file, text);
        }
        // What a making of the outcome cut off left beside it goes at the start.
        const QString leftover = p.folder(QStringLiteral("data/.restore.outcome.k3x9"));
        writeFile(leftover, "restored\nhalf");
        const QStringList outsideBefore = stateOf(outside.path());
        const QList<std::pair<QString, QString>> boxes = boxesOfAStart(p);
        QStringList texts;
        for (const auto &[boxKind, text] : boxes)
            texts << text;
        QVERIFY(!QFileInfo::exists(leftover));
        QCOMPARE(texts.size(), 1);
        // Nothing was restored that is told: a warning.
        QCOMPARE(boxes.first().first, QStringLiteral("warning"));
        const QString kept = file + QStringLiteral(".kept");
        if (kind == QLatin1String("long")) {
            QVERIFY2(texts.first().startsWith(QStringLiteral("line 0 of an outcome")),
                     qPrintable(texts.first()));
            QVERIFY(texts.first().split(QLatin1Char('\n')).size() <= 24);
            QVERIFY2(texts.first().endsWith(
                         QStringLiteral("(Shortened; the whole text is kept in %1.)").arg(kept)),
                     qPrintable(texts.first().right(300)));
            QVERIFY(QFileInfo(kept).size() >= 5 * 1024 * 1024);
        } else {
            QCOMPARE(texts.first(),
                     QStringLiteral("The file %1 in the place of the restore's outcome cannot be read "
                                    "as one (%2); it was moved to %3.")
                         .arg(file, reason, kept));
        }
        QVERIFY(!QFileInfo::exists(file) && !QFileInfo(file).isSymLink());
        QVERIFY(QFileInfo::exists(kept) || QFileInfo(kept).isSymLink());
        QCOMPARE(stateOf(outside.path()), outsideBefore);
        // Named once.
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // An outcome left for the next start is shown by the first that goes on: neither a start
    // refused (half-restored data, an unusable lock) nor a box before it (the lock's) drops it.
    void pendingOutcomeOutlivesARefusedStart_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("half-restored data") << "half";
        QTest::newRow("unusable lock, a restore cut off") << "lock";
        QTest::newRow("unusable lock, its box first") << "lock box";
    }

    void pendingOutcomeOutlivesARefusedStart()
    {
        QFETCH(QString, refusal);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const QString pending = QStringLiteral("The data of admin was restored from /an/earlier/backup.");
        const QString lock = p.folder(QStringLiteral("data/restore.lock"));
        const QString mark = user + QStringLiteral("/restore.mark");
        if (refusal == QLatin1String("half"))
            writeFile(mark, "quillon-mark 1\n{0000}\n%2Fgone\n");
        if (refusal == QLatin1String("lock"))
            cutOffInTheSwap(p, backup, user);
        if (refusal.startsWith(QLatin1String("lock"))) {
            QFile::remove(lock);
            QVERIFY(QDir().mkpath(lock));
        }
        writeFile(p.folder(QStringLiteral("data/restore.outcome")), "restored\n" + pending.toUtf8());
        QStringList lines = startZul(p);
        QStringList texts = boxTexts(lines);
        if (refusal == QLatin1String("lock box")) {
            // The lock's box, then the outcome: the start goes on.
            QCOMPARE(texts.size(), 2);
            QVERIFY2(texts.first().startsWith(QStringLiteral("The restore lock %1 cannot be used").arg(lock)),
                     qPrintable(texts.first()));
            QCOMPARE(texts.last(), pending);
            QVERIFY(lines.contains(QStringLiteral("login cancelled")));
            return;
        }
        QCOMPARE(texts.size(), 1);
        QVERIFY2(!texts.first().contains(pending), qPrintable(texts.first()));
        QVERIFY2(lines.last().startsWith(QStringLiteral("restore not rolled back admin")),
                 qPrintable(p.logText()));
        QVERIFY(QFileInfo::exists(p.folder(QStringLiteral("data/restore.outcome"))));
        // Mended, the next start goes on and shows what was left for it.
        QFile::remove(mark);
        QVERIFY(QDir(lock).removeRecursively());
        lines = startZul(p);
        texts = boxTexts(lines);
        QVERIFY2(!texts.isEmpty() && texts.last().contains(pending), qPrintable(p.logText()));
        QVERIFY(lines.contains(QStringLiteral("login cancelled")));
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // An outcome whose names hold what a text may hold (an emoji of several joined, a
    // character that turns the text around, an escape) is read as the restore wrote it and
    // shown with what would turn it around or hide a part of it made visible.
    void namesInAnOutcomeAreShownAsTheyAre_data()
    {
        QTest::addColumn<QString>("name"); // of the backup folder
        QTest::addColumn<QString>("shown");
        const QString family = QStringLiteral("Sicherung \U0001F468\u200D\U0001F469\u200D\U0001F467 Familie");
        QTest::newRow("an emoji of joined emoji") << family << family;
        QTest::newRow("right to left override")
            << QStringLiteral("RTL-\u202Egpj.exe") << QStringLiteral("RTL-\\u202egpj.exe");
        QTest::newRow("an escape") << QStringLiteral("esc\u001B[8mhidden")
                                   << QStringLiteral("esc\\u001b[8mhidden");
    }

    void namesInAnOutcomeAreShownAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"));
        QVERIFY(backup.isValid());
        const QString user = fillUserAndBackup(p, backup);
        const QList<std::pair<QString, QString>> boxes = restoredShowingBoxes(p, backup, user);
        QCOMPARE(treeOf(user), (Tree{{QStringLiteral("config.ini"), "[System]\nLogSavingdays=30\n"},
                                     {QStringLiteral("maps/b.png"), "picture b"}}));
        const QString folder = backup.path().replace(name, shown);
        QCOMPARE(boxes, (QList<std::pair<QString, QString>>{
                            {QStringLiteral("information"),
                             QStringLiteral("The data of admin was restored from %1.").arg(folder)}}));
    }

    // A restore's outcome written whole and cut off before its rename (its file of a
    // temporary name left beside the outcome's name) is told by the next start, with what it
    // was made from, each end once; one cut off while it was written is no outcome.
    void outcomeCutOffBeforeItsRenameIsTold_data()
    {
        QTest::addColumn<bool>("earlier");     // an earlier restore's outcome is left
        QTest::addColumn<bool>("whole");       // the new outcome was written whole
        QTest::addColumn<bool>("quillonNext"); // the next start is a restore's, else ZUL's
        QTest::newRow("alone") << false << true << false;
        QTest::newRow("after an earlier outcome") << true << true << false;
        QTest::newRow("cut off while written") << true << false << false;
        QTest::newRow("alone, next start Quillon") << false << true << true;
        QTest::newRow("after an earlier outcome, next start Quillon") << true << true << true;
    }

    void outcomeCutOffBeforeItsRenameIsTold()
    {
        QFETCH(bool, earlier);
        QFETCH(bool, whole);
        QFETCH(bool, quillonNext);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const QString outcome = p.folder(QStringLiteral("data/restore.outcome"));
        const QString before = outcome + QStringLiteral(".before");
        const QString damaged =
            QStringLiteral("The backup is damaged and was refused; the old data is kept: %1")
                .arg(backup.filePath(QStringLiteral("logs.db")));
        if (earlier) {
            writeFile(backup.filePath(QStringLiteral("logs.db")), QByteArray(100000, 'Z'));
            QCOMPARE(restoreWithoutZul(p, backup.path(), user), 1);
            QVERIFY(QFile::remove(backup.filePath(QStringLiteral("logs.db"))));
            QVERIFY(QFile::copy(outcome, before));
        }
        QCOMPARE(restoreWithoutZul(p, backup.path(), user), 0);
        // As the maker leaves it when it is ended between its writing and its rename.
        const QString left = p.folder(QStringLiteral("data/.restore.outcome.q7x2k9"));
        QVERIFY(QFile::rename(outcome, left));
        if (earlier)
            QVERIFY(QFile::rename(before, outcome));
        if (!whole)
            QVERIFY(QFile::resize(left, QFileInfo(left).size() / 2));
        const QString restored = QStringLiteral("The data of admin was restored from %1.").arg(backup.path());
        QStringList texts;
        QStringList told;
        if (quillonNext) {
            const QStringList lines = restoredAndStarted(p, backup, user);
            QVERIFY2(lines.contains(QStringLiteral("exit 0")), qPrintable(lines.join(QLatin1Char('|'))));
            texts = boxTexts(lines);
            told << restored;
        } else {
            texts = boxTexts(startZul(p));
        }
        if (whole)
            told << restored;
        if (earlier)
            told << damaged;
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(told.join(QLatin1Char('\n'))), qPrintable(texts.first()));
        QCOMPARE(texts.first().count(QStringLiteral("The ")), told.size());
        QVERIFY(!QFileInfo::exists(left) && !QFileInfo::exists(outcome));
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // The newest end of each restore is shown first, and the box is of its kind: a later
    // restore of the same user's data speaks for it, while an earlier failure of another
    // user's, of no user, or something set aside in the outcome's place keeps the box a
    // warning, and is told all the same.
    void newestEndIsShownFirst_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("after"); // the start of what is told after the newest end
        QTest::newRow("25 lines of admin's failure") << "admin long"
                                                     << "information"
                                                     << "line 1 of a failure of admin's restore";
        QTest::newRow("a failure of bob's restore") << "bob"
                                                    << "warning"
                                                    << "The data could not be restored for bob";
        QTest::newRow("a failure of no one user") << "no user"
                                                  << "warning"
                                                  << "The data could not be restored earlier";
        QTest::newRow("a pipe in its place") << "pipe"
                                             << "warning"
                                             << "The file %1 in the place of the restore's outcome cannot be "
                                                "read as one (a pipe); it was moved to %1.kept.";
    }

    void newestEndIsShownFirst()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, kind);
        QFETCH(QString, after);
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const QString outcome = p.folder(QStringLiteral("data/restore.outcome"));
        if (earlier == QLatin1String("admin long")) {
            QStringList lines;
            for (int i = 1; i <= 25; ++i)
                lines << QStringLiteral("line %1 of a failure of admin's restore").arg(i);
            QVERIFY(leaveOutcome(p, CRestoreOutcome::Kind::Failed, lines.join(QLatin1Char('\n')),
                                 QStringLiteral("admin")));
        } else if (earlier == QLatin1String("bob")) {
            QVERIFY(leaveOutcome(p, CRestoreOutcome::Kind::Failed,
                                 QStringLiteral("The data could not be restored for bob"),
                                 QStringLiteral("bob")));
        } else if (earlier == QLatin1String("no user")) {
            // As an earlier form of the file holds it.
            writeFile(outcome, "failed\nThe data could not be restored earlier\n");
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(outcome).constData(), 0600), 0);
        }
        const QList<std::pair<QString, QString>> boxes = restoredShowingBoxes(p, backup, user);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().first, kind);
        const QStringList shown = boxes.first().second.split(QLatin1Char('\n'));
        QCOMPARE(shown.value(0),
                 QStringLiteral("The data of admin was restored from %1.").arg(backup.path()));
        QCOMPARE(shown.value(1), after.contains(QStringLiteral("%1")) ? after.arg(outcome) : after);
        // Shortened, the whole text is kept aside.
        if (earlier == QLatin1String("admin long")) {
            QVERIFY2(shown.last().startsWith(
                         QStringLiteral("(Shortened; the whole text is kept in %1.kept").arg(outcome)),
                     qPrintable(boxes.first().second));
            QVERIFY(QFileInfo(outcome + QStringLiteral(".kept")).size() > 25 * 30);
        }
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // An outcome longer than is read whose first line says a restore failed is a failure,
    // whatever the ends read before the cut say: its box is a warning.
    void outcomeReadInPartKeepsItsFailure()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QVERIFY(QDir().mkpath(p.folder(QStringLiteral("data/users/admin"))));
        // Beyond the 64 KiB an outcome is read to.
        constexpr qsizetype kPastTheRead = 100 * 1024;
        const QByteArray restored = "The data of admin was restored from /backup.";
        const QByteArray failed = "The data could not be restored for bob: " + QByteArray(kPastTheRead, 'x');
        writeFile(p.folder(QStringLiteral("data/restore.outcome")),
                  "failed\noutcome 2\nrestored " + QByteArray::number(restored.size()) + " admin\n" + restored
                      + "\nfailed " + QByteArray::number(failed.size()) + " bob\n" + failed + "\nend\n");
        const QList<std::pair<QString, QString>> boxes = boxesOfAStart(p);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().second.startsWith(QString::fromUtf8(restored)),
                 qPrintable(boxes.first().second));
        QCOMPARE(boxes.first().first, QStringLiteral("warning"));
    }

    // Old files that a rollback finds nowhere (the restore's old/ removed while it ran) are
    // named as lost, in a warning in the operator's language, never told as data as it was
    // before; the rest of the old data is back. So the next ZUL begins, whether Quillon was
    // killed before it told its end or told it (naming them too).
    void lostOldFilesAreNamedByTheRollback_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("killed");      // at Quillon's end, before it told
        QTest::addColumn<QString>("said");     // the box's beginning
        QTest::addColumn<QString>("asBefore"); // how that language tells data as it was before
        const QString lost =
            QStringLiteral("A restore of the data of admin that did not end was rolled back, but these old "
                           "files of admin were found neither in place nor in the restore's work folder and "
                           "are lost: config.ini, map.xml, maps/a.png. The rest of the old data of admin is "
                           "back in place.");
        QTest::newRow("killed before it told") << QString() << true << lost << "as it was before";
        QTest::newRow("told by Quillon") << QString() << false << lost << "as it was before";
        QTest::newRow("German")
            << "German" << true
            << "Eine nicht beendete Wiederherstellung der Daten von admin wurde zurückgesetzt"
            << "wie vor der Wiederherstellung";
        QTest::newRow("Chinese") << "SimpChinese" << true << "admin 的一次未结束的数据恢复已回滚"
                                 << "与恢复前相同";
    }

    void lostOldFilesAreNamedByTheRollback()
    {
        QFETCH(QString, language);
        QFETCH(bool, killed);
        QFETCH(QString, said);
        QFETCH(QString, asBefore);
        ZulProgram p;
        QVERIFY(prepare(p));
        if (!language.isEmpty())
            QSettings(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat)
                .setValue(QStringLiteral("Local/language"), language);
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        writeFile(user + QStringLiteral("/map.xml"), "<Maps old=\"1\"/>");
        writeFile(user + QStringLiteral("/maps/c.png"), "picture c");
        // config.ini, map.xml and maps/a.png go aside; before maps/c.png does, old/ goes.
        QTemporaryDir shots;
        QProcess quillon;
        // Told by Quillon: the ZUL it starts runs while its text still shows, and need not wait.
        startRestore(quillon, p, backup, user,
                     killed ? QStringList{QStringLiteral("QUILLON_TEST_STOP_AT=move:4"),
                                          QStringLiteral("QUILLON_TEST_KILL_AT=ending")}
                            : QStringList{QStringLiteral("QUILLON_TEST_STOP_AT=move:4"),
                                          QStringLiteral("ZUL_TEST_SHOW_BOXES=") + shots.path(),
                                          QStringLiteral("QUILLON_TEST_LINGER_MS=10000")});
        QVERIFY(stopsAtItsPoint(quillon));
        QVERIFY(QDir(p.folder(QStringLiteral("data/restore/admin/old"))).removeRecursively());
        QCOMPARE(::kill(pid_t(quillon.processId()), SIGCONT), 0);
        QVERIFY(quillon.waitForFinished(120000));
        QList<std::pair<QString, QString>> boxes;
        if (killed) {
            QCOMPARE(quillon.exitStatus(), QProcess::CrashExit);
            boxes = boxesOfAStart(p);
        } else {
            QCOMPARE(quillon.exitCode(), 5);
            QVERIFY2(p.waitForLog([](const QStringList &l) { return l.contains(QStringLiteral("exit 0")); }),
                     qPrintable(p.logText()));
            boxes = shownBoxes(p.logLines());
        }
        QCOMPARE(boxes.size(), 1);
        const QString text = boxes.first().second;
        QVERIFY2(text.startsWith(said) && text.contains(QStringLiteral("config.ini, map.xml, maps/a.png"))
                     && !text.contains(asBefore),
                 qPrintable(text));
        if (!language.isEmpty())
            QVERIFY2(!text.contains(QStringLiteral("are lost")), qPrintable(text));
        QCOMPARE(boxes.first().first, QStringLiteral("warning"));
        QCOMPARE(treeOf(user), (Tree{{QStringLiteral("maps/c.png"), "picture c"}}));
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore/admin"))));
        // Told once.
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // An outcome of as many lines as a box shows (twenty) is shown whole and removed; one line
    // more is shortened and kept aside.
    void outcomeOfTheShownLinesIsShownWhole_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("as many as shown") << kShownLines;
        QTest::newRow("one more") << kShownLines + 1;
    }

    void outcomeOfTheShownLinesIsShownWhole()
    {
        QFETCH(int, lines);
        ZulProgram p;
        QVERIFY(prepare(p));
        QVERIFY(QDir().mkpath(p.folder(QStringLiteral("data/users/admin"))));
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QStringLiteral("line %1 of an earlier failure").arg(i);
        QVERIFY(leaveOutcome(p, CRestoreOutcome::Kind::Failed, text.join(QLatin1Char('\n')), QString()));
        const QString kept = p.folder(QStringLiteral("data/restore.outcome.kept"));
        const QStringList texts = boxTexts(startZul(p));
        QCOMPARE(texts.size(), 1);
        if (lines <= kShownLines) {
            QCOMPARE(texts.first(), text.join(QLatin1Char('\n')));
            QVERIFY(!QFileInfo::exists(kept));
        } else {
            QCOMPARE(texts.first(),
                     (text.mid(0, kShownLines)
                      + QStringList{QString(QChar(0x2026)),
                                    QStringLiteral("(Shortened; the whole text is kept in %1.)").arg(kept)})
                         .join(QLatin1Char('\n')));
            QVERIFY(QFileInfo::exists(kept));
        }
        QVERIFY(!QFileInfo::exists(p.folder(QStringLiteral("data/restore.outcome"))));
    }

    // What is set aside in the outcome's place is told once, and only the newest ten are kept:
    // beyond them the oldest makes room, and the start says so.
    void keptAsideAreBounded()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QVERIFY(QDir().mkpath(p.folder(QStringLiteral("data/users/admin"))));
        const QString outcome = p.folder(QStringLiteral("data/restore.outcome"));
        const auto kept = [&](int n) {
            return outcome + QStringLiteral(".kept") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        };
        // Set aside by earlier starts, the first the oldest.
        for (int n = 1; n <= kKeptAside; ++n) {
            writeFile(kept(n), "set aside " + QByteArray::number(n));
            QTest::qWait(20);
        }
        for (int start = 1; start <= 2; ++start) {
            QCOMPARE(::mkfifo(QFile::encodeName(outcome).constData(), 0600), 0);
            QCOMPARE(
                boxTexts(startZul(p)),
                QStringList(QStringLiteral("The file %1 in the place of the restore's outcome cannot be read "
                                           "as one (a pipe); it was moved to %2. Only the newest %3 files "
                                           "set aside there are kept; the oldest was removed to make room.")
                                .arg(outcome, kept(start))
                                .arg(kKeptAside)));
            QVERIFY(QFileInfo(kept(start)).isFile() == false && QFileInfo::exists(kept(start)));
        }
        QStringList aside =
            QDir(p.folder(QStringLiteral("data")))
                .entryList({QStringLiteral("restore.outcome*")}, QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), kKeptAside);
        QCOMPARE(boxTexts(startZul(p)), QStringList());
    }

    // A cut-off restore's user folder is the one its journal names: a copy of its mark in
    // another user's folder (admin's own mark gone) never makes that folder the rolled back one.
    void userFolderIsTheJournals()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        const QString bob = p.folder(QStringLiteral("data/users/bob"));
        writeFile(bob + QStringLiteral("/config.ini"), "[System]\nLogSavingdays=10\n");
        cutOffAt(p, backup, user, QStringLiteral("move:3"));
        QCOMPARE(std::rename(QFile::encodeName(user + QStringLiteral("/restore.mark")).constData(),
                             QFile::encodeName(bob + QStringLiteral("/restore.mark")).constData()),
                 0);
        const QStringList lines = startZul(p);
        QVERIFY2(lines.contains(QStringLiteral("rolled back admin")), qPrintable(p.logText()));
        QCOMPARE(treeOf(user), before);
        QCOMPARE(treeOf(bob).value(QStringLiteral("config.ini")), QByteArray("[System]\nLogSavingdays=10\n"));
    }

    // Without /proc (a sandbox without it) nothing held open can be reached: Quillon refuses
    // with that reason and touches nothing; ZUL, finding a restore cut off, says it cannot roll
    // it back there and where the old files are, and never that they may be removed. Started
    // where /proc is, the next ZUL rolls it back.
    void withoutProcNothingIsGuessed()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        cutOffInTheSwap(p, backup, user);
        const QString work = p.folder(QStringLiteral("data/restore/admin"));
        const Tree half = treeOf(user);
        const Tree kept = treeOf(work);
        // The program in a mount namespace of its own whose /proc is an empty folder.
        const auto withoutProc = [](QProcess &process, const QString &program, const QStringList &arguments) {
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(QStringLiteral("unshare"),
                          QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                      QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                      QStringLiteral("mount -t tmpfs none /proc && exec \"$0\" \"$@\""),
                                      program}
                              + arguments);
            return process.waitForFinished(120000);
        };
        QFile::remove(p.runLog());
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        QVERIFY(withoutProc(zul, p.path(), {}));
        if (zul.exitCode() != 0 && !p.logLines().contains(QStringLiteral("start"))) {
            const QByteArray said = zul.readAll();
            if (whereCiRuns())
                QFAIL(said.constData());
            QSKIP(QByteArray("this test may not hide /proc: " + said).constData());
        }
        const QStringList texts = boxTexts(p.logLines());
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral(
                     "A restore of the data of admin was cut off, and it cannot be rolled back "
                     "here: The restore cannot reach the folders it holds open")),
                 qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(p.folder(QStringLiteral("data/restore"))), qPrintable(texts.first()));
        QVERIFY2(!texts.first().contains(QStringLiteral("remove")), qPrintable(texts.first()));
        QCOMPARE(treeOf(user), half);
        QCOMPARE(treeOf(work), kept);

        QFile::remove(p.runLog());
        QProcess quillon;
        QProcessEnvironment env = p.environment(QStringLiteral("-"));
        env.insert(QStringLiteral("QUILLON_TEST_POLL_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QUILLON_TEST_LINGER_MS"), QStringLiteral("0"));
        quillon.setProcessEnvironment(env);
        QVERIFY(
            withoutProc(quillon, p.folder(QStringLiteral("quillon")),
                        {backup.path(), user, p.name, QString::number(QCoreApplication::applicationPid())}));
        const QByteArray said = quillon.readAll();
        QCOMPARE(quillon.exitCode(), 7);
        QVERIFY2(said.contains("Quillon refuses: The restore cannot reach the folders it holds open"),
                 said.constData());
        // The ZUL Quillon started again there tells why it does not start, and ends.
        (void)p.waitForLog([](const QStringList &) { return false; });
        QVERIFY2(p.logText().contains(QStringLiteral("cannot be rolled back here")), qPrintable(p.logText()));
        QCOMPARE(treeOf(user), half);
        QCOMPARE(treeOf(work), kept);

        // Started where /proc is, ZUL rolls the restore back and tells it with the refusal
        // handed on.
        const QStringList lines = startZul(p);
        QVERIFY2(lines.contains(QStringLiteral("rolled back admin"))
                     && lines.contains(QStringLiteral("login cancelled")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        const QString told = boxTexts(lines).join(QLatin1Char('\n'));
        QVERIFY2(
            told.contains(rolledBackAndTold().at(3).mid(4))
                && told.contains(QStringLiteral("Nothing was restored: The restore cannot reach the folders "
                                                "it holds open")),
            qPrintable(told));
        QCOMPARE(treeOf(user), before);
    }

    // The restore's own reasons and the known reasons of the system and of SQLite reach the
    // operator in the operator's language, in Quillon's text as in ZUL's box; so does how a
    // start settled a restore cut off.
    void reasonsInTheOperatorsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cause"); // "move", "database", "copy" or "cut off"
        QTest::addColumn<QString>("said");  // in that language
        QTest::addColumn<QString>("english");
        QTest::newRow("German, a move fails") << "German"
                                              << "move"
                                              << "kann nicht beiseitegelegt werden"
                                              << "cannot be moved aside";
        QTest::newRow("German, no database") << "German"
                                             << "database"
                                             << "keine Datenbank oder eine beschädigte"
                                             << "not a database";
        QTest::newRow("German, a full disk") << "German"
                                             << "copy"
                                             << "Datenträger voll"
                                             << "No space left";
        QTest::newRow("German, cut off") << "German"
                                         << "cut off"
                                         << "abgebrochen und zurückgesetzt"
                                         << "was cut off";
        QTest::newRow("Chinese, a move fails") << "SimpChinese"
                                               << "move"
                                               << "无法移开"
                                               << "cannot be moved aside";
        QTest::newRow("Chinese, no database") << "SimpChinese"
                                              << "database"
                                              << "不是数据库，或数据库已损坏"
                                              << "not a database";
        QTest::newRow("Chinese, cut off") << "SimpChinese"
                                          << "cut off"
                                          << "已回滚"
                                          << "was cut off";
    }

    void reasonsInTheOperatorsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cause);
        QFETCH(QString, said);
        QFETCH(QString, english);
        ZulProgram p;
        QVERIFY(prepare(p));
        QSettings(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("Local/language"), language);
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        QStringList texts;
        if (cause == QLatin1String("cut off")) {
            cutOffInTheSwap(p, backup, user);
            texts = boxTexts(startZul(p));
        } else {
            if (cause == QLatin1String("database"))
                writeFile(backup.filePath(QStringLiteral("logs.db")), QByteArray(100000, 'Z'));
            QStringList hooks;
            if (cause == QLatin1String("move"))
                hooks << QStringLiteral("QUILLON_TEST_FAIL_MOVE=1");
            if (cause == QLatin1String("copy"))
                hooks << QStringLiteral("QUILLON_TEST_FAIL_COPY=config.ini");
            QProcess quillon;
            startRestore(quillon, p, backup, user, hooks);
            QVERIFY(quillon.waitForFinished(120000));
            QCOMPARE(quillon.exitCode(), 1);
            QVERIFY2(p.waitForLog([](const QStringList &l) { return l.contains(QStringLiteral("exit 0")); }),
                     qPrintable(p.logText()));
            texts = boxTexts(p.logLines());
        }
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(said) && !texts.first().contains(english), qPrintable(texts.first()));
    }

    void interruptedRestoreIsRolledBackByZul()
    {
        ZulProgram p;
        QVERIFY(prepare(p));
        QTemporaryDir backup;
        const QString user = fillUserAndBackup(p, backup);
        const Tree before = treeOf(user);
        cutOffInTheSwap(p, backup, user);
        QVERIFY(treeOf(user) != before);

        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("-")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForFinished(120000));
        QCOMPARE(zul.exitCode(), 0);
        QCOMPARE(p.logLines(), rolledBackAndTold());
        QCOMPARE(treeOf(user), before);
    }
};

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
