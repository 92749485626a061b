#include "zulprogram.h"

#include "mainwindow/functionid.h"
#include "tests/extremesettings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The zul program on hostile files and event storms: extreme numbers in both settings
// files, files beyond the readers' bounds, pipes in the client log's place, a storm of
// random library events, and a kill during a burst of client log writes.
class TestHostileFiles : public QObject
{
    Q_OBJECT

    // Runs zul logged in as admin with the script and "close" to its end; its run log.
    static QStringList run(const ZulProgram &p, const QString &script = QString())
    {
        QProcess zul;
        zul.setProcessEnvironment(
            p.environment(QStringLiteral("admin:prog-pw"),
                          script.isEmpty() ? QStringLiteral("close") : script + QStringLiteral(";close")));
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        if (!ZulProgram::waitToEnd(zul))
            return {QStringLiteral("did not start")};
        QStringList lines = p.logLines();
        if (zul.exitStatus() != QProcess::NormalExit)
            lines << QStringLiteral("crashed");
        return lines;
    }

    // Runs zul as run() does, with its standard error into errors.
    static QStringList runCapturing(const ZulProgram &p, const QString &script, QByteArray *errors)
    {
        QProcess zul;
        zul.setProcessEnvironment(
            p.environment(QStringLiteral("admin:prog-pw"),
                          script.isEmpty() ? QStringLiteral("close") : script + QStringLiteral(";close")));
        zul.start(p.path(), {});
        bool blocked = false;
        const bool ended = ZulProgram::waitToEndUnblocked(zul, &blocked);
        *errors = zul.readAllStandardError();
        QStringList lines = p.logLines();
        if (blocked)
            lines << QStringLiteral("waits on a pipe");
        else if (!ended)
            lines << QStringLiteral("did not start");
        else if (zul.exitStatus() != QProcess::NormalExit)
            lines << QStringLiteral("crashed");
        return lines;
    }

    static bool reachedMainWindowAndClosed(const QStringList &lines)
    {
        return lines.contains(QStringLiteral("main window")) && !lines.isEmpty()
               && lines.last() == QStringLiteral("exit 0");
    }

    static QList<QVariantList> query(const QString &file, const QString &sql)
    {
        QList<QVariantList> out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(sql);
                while (q.next())
                    out << QVariantList{q.value(0)};
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return out;
    }

private slots:
    void extremeNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("minimum") << QByteArray("-2147483648");
        QTest::newRow("maximum") << QByteArray("2147483647");
        QTest::newRow("negative") << QByteArray("-1");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("text") << QByteArray("many");
    }

    // Every numeric key of the program's and the user's settings file at once.
    void extremeNumbers()
    {
        QFETCH(QByteArray, value);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"),
                        extremesettings::iniText(extremesettings::kProgramKeys, value)
                            + "[GUI]\nshowwizard=false\n"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"),
                        extremesettings::iniText(extremesettings::kUserKeys, value)));
        const QStringList lines = run(p);
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(lines.join(QLatin1Char('|'))));
    }

    // Files far beyond what the program writes are treated as damaged; the oversized
    // settings file is kept aside whole.
    void filesBeyondTheBounds()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        const QByteArray deep = QByteArray("<a>").repeated(250000) + QByteArray("</a>").repeated(250000);
        QVERIFY(p.write(QStringLiteral("skin/default/skin.xml"), "<Skin><Color>" + deep + "</Color></Skin>"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/preview.xml"), "<preview>" + deep + "</preview>"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"), "[Monitor]\nResumePreview=true\n"));
        const QByteArray big = "[GUI]\nshowwizard=false\n" + QByteArray(2 * 1024 * 1024, '#') + '\n';
        QVERIFY(p.write(QStringLiteral("config.ini"), big));

        const QStringList lines = run(p);
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(lines.join(QLatin1Char('|'))));
        QFile bad(p.folder(QStringLiteral("config.ini.bad")));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.size(), qint64(big.size()));
        QVERIFY(QFileInfo(p.folder(QStringLiteral("config.ini"))).size() < 64 * 1024);
    }

    void pipeInTheLogsPlace_data()
    {
        QTest::addColumn<QStringList>("pipes");
        QTest::addColumn<QString>("script");
        QTest::newRow("side file") << QStringList{QStringLiteral("logs.db.unwritten")} << "writelog 10";
        QTest::newRow("database") << QStringList{QStringLiteral("logs.db")} << "writelog 10";
        QTest::newRow("database and side file")
            << QStringList{QStringLiteral("logs.db"), QStringLiteral("logs.db.unwritten")} << QString();
    }

    // A pipe where the client log or its side file lies is left alone: zul starts, logs
    // the login where it can, closes and ends. Entries go where they can at once, not
    // held for a file that stays refused; those that can go nowhere are told at the end.
    void pipeInTheLogsPlace()
    {
        QFETCH(QStringList, pipes);
        QFETCH(QString, script);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        const QString user = p.folder(QStringLiteral("data/users/admin/"));
        QVERIFY(QDir().mkpath(user));
        for (const QString &pipe : pipes)
            QCOMPARE(::mkfifo(QFile::encodeName(user + pipe).constData(), 0600), 0);
        // A side file that cannot be read is told in the toast, with the reason.
        if (pipes == QStringList{QStringLiteral("logs.db.unwritten")})
            script =
                QStringLiteral("waittoast Unwritten client log entries cannot be read (%1logs.db.unwritten: "
                               "a pipe). They stay in that file.;")
                    .arg(user)
                + script;
        const QStringList lines = run(p, script);
        const QString log = lines.join(QLatin1Char('|'));
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(log));
        QVERIFY2(!log.contains(QLatin1String("timeout waittoast")), qPrintable(log));
        for (const QString &pipe : pipes)
            QVERIFY(QFileInfo(user + pipe).isFile() == false && QFileInfo::exists(user + pipe));
        if (!script.isEmpty())
            QVERIFY2(lines.contains(QStringLiteral("written 10")), qPrintable(log));
        if (pipes.size() == 2) {
            // The login and logout entries: how many and why, in a box and the run log.
            const QString why = QStringLiteral("(%1logs.db.unwritten: a pipe)").arg(user);
            QVERIFY2(lines.contains(QStringLiteral("client log lost 2 ") + why), qPrintable(log));
            const qsizetype box = lines.indexOf(QStringLiteral(
                "box The client log could not be written: 2 entries were lost as the program ended."));
            QVERIFY2(box > 0 && lines.value(box + 1) == why.mid(1, why.size() - 2), qPrintable(log));
        } else if (pipes.first() == QLatin1String("logs.db")) {
            QFile side(user + QStringLiteral("logs.db.unwritten"));
            QVERIFY(side.open(QIODevice::ReadOnly));
            QVERIFY(side.readAll().count('\n') > 10);
        } else {
            const QList<QVariantList> logged = query(user + QStringLiteral("logs.db"),
                                                     QStringLiteral("SELECT count(*) FROM operateLogInfo"));
            QVERIFY(!logged.isEmpty() && logged.first().first().toInt() > 10);
        }
    }

    // A pipe in place of each file the program reads, at start or when the page that
    // reads it opens: nothing waits on it, a warning line names it, and the program
    // closes normally.
    void pipeInPlaceOfAFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("settings"); // the program's config.ini, when not the pipe
        QTest::addColumn<QByteArray>("userSettings");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("refusal"); // "read" or "written", as the warning says
        const QByteArray read = "read";
        const QByteArray plain = "[GUI]\nshowwizard=false\n";
        const QByteArray german = plain + "[Local]\nlanguage=German\n";
        const QString user = QStringLiteral("data/users/admin/");
        const QString shown;
        QTest::newRow("program settings") << "config.ini" << QByteArray() << QByteArray() << shown << read;
        QTest::newRow("version file") << "version.txt" << plain << QByteArray() << shown << read;
        QTest::newRow("skin colours") << "skin/default/skin.xml" << plain << QByteArray() << shown << read;
        QTest::newRow("style sheet") << "skin/default/style.ss" << plain << QByteArray() << shown << read;
        // Pictures that image readers and the style sheet open by name.
        QTest::newRow("skin picture")
            << "skin/default/logos/logo_top_main.png" << plain << QByteArray() << shown << read;
        QTest::newRow("style sheet picture")
            << "skin/default/buttons/sys_cls.png" << plain << QByteArray() << shown << read;
        QTest::newRow("skin picture of a page") << "skin/default/icons/Channel_Disconnected.png" << plain
                                                << QByteArray() << "open 2;shown 2" << read;
        QTest::newRow("translation") << "translations/German.qm" << german << QByteArray() << shown << read;
        QTest::newRow("Qt translation")
            << "translations/German_Qt.qm" << german << QByteArray() << shown << read;
        QTest::newRow("user settings") << user + "config.ini" << plain << QByteArray() << shown << read;
        QTest::newRow("saved view") << user + "preview.xml" << plain
                                    << QByteArray("[Monitor]\nResumePreview=true\n") << shown << read;
        QTest::newRow("map file") << user + "map.xml" << plain << QByteArray() << "open 47;shown 47" << read;
        QTest::newRow("decoder schemes")
            << user + "DecoderXml.xml" << plain << QByteArray() << "open 44;shown 44" << read;
        QTest::newRow("library store")
            << "data/pyxclient/pyxclient.db" << plain << QByteArray() << shown << read;
        QTest::newRow("library fleet")
            << "data/pyxclient/fleet.json" << plain << QByteArray() << shown << read;
        // The library's log, which the start wrote into as it came and waited on for ever.
        QTest::newRow("library log") << "data/pyxclient/pyxclient.log" << plain << QByteArray() << shown
                                     << QByteArray("written");
    }

    void pipeInPlaceOfAFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, userSettings);
        QFETCH(QString, script);
        QFETCH(QByteArray, refusal);
        ZulProgram p;
        QVERIFY(p.prepare());
        if (!settings.isEmpty())
            QVERIFY(p.write(QStringLiteral("config.ini"), settings));
        if (!userSettings.isEmpty())
            QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"), userSettings));
        const QString pipe = p.folder(file);
        QDir().mkpath(QFileInfo(pipe).path());
        QFile::remove(pipe);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        QByteArray errors;
        const QStringList lines = runCapturing(p, script, &errors);
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(lines.join(QLatin1Char('|'))));
        if (!script.isEmpty())
            QVERIFY2(
                lines.contains(QStringLiteral("page %1 shown").arg(script.section(QLatin1Char(' '), -1))),
                qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(errors.contains("not a regular file, not " + refusal + ": " + QFile::encodeName(pipe)
                                 + " (a pipe)"),
                 errors.constData());
    }

    void unreadableSettingsAreTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("taken"); // what the other account owns: the file or a folder on its way
        const QString user = QStringLiteral("data/users/admin");
        QTest::newRow("program settings") << "config.ini"
                                          << "config.ini";
        QTest::newRow("user settings") << user + "/config.ini" << user + "/config.ini";
        QTest::newRow("user folder") << user + "/config.ini" << user;
    }

    // A settings file another account made its own 0600 (as a run as root did): the
    // operator is told at the start which file, why and who owns it, on the screen and on
    // standard error, and in no other words later; the program goes on with its defaults
    // and leaves the file alone. Run by root, the program runs as nobody in a folder of
    // nobody's with root's file.
    void unreadableSettingsAreTold()
    {
        QFETCH(QString, file);
        QFETCH(QString, taken);
        ZulProgram p;
        QVERIFY(p.prepare());
        const QString target = p.folder(file);
        const QString blocked = p.folder(taken);
        const bool folder = taken != file;
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"), "[System]\nautomodifyip=false\n"));
        const QByteArray before = [&] {
            QFile f(target);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const bool root = ::geteuid() == 0;
        constexpr uid_t nobody = 65534;
        QProcess zul;
        QProcessEnvironment env = p.environment(QStringLiteral("admin:prog-pw"), QStringLiteral("close"));
        if (root) {
            QDirIterator it(p.dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QVERIFY(::lchown(QFile::encodeName(p.dir.path()).constData(), nobody, nobody) == 0);
            while (it.hasNext())
                QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), nobody, nobody) == 0);
            QVERIFY(::lchown(QFile::encodeName(blocked).constData(), 0, 0) == 0);
            env.insert(QStringLiteral("HOME"), p.dir.path());
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            zul.setProgram(QStringLiteral("setpriv"));
            zul.setArguments({QStringLiteral("--reuid=%1").arg(nobody),
                              QStringLiteral("--regid=%1").arg(nobody), QStringLiteral("--clear-groups"),
                              p.path()});
        } else {
            zul.setProgram(p.path());
        }
        QVERIFY(::chmod(QFile::encodeName(blocked).constData(), root ? (folder ? 0700 : 0600) : 0) == 0);
        zul.setProcessEnvironment(env);
        zul.start();
        QVERIFY(ZulProgram::waitToEnd(zul));
        const QByteArray errors = zul.readAllStandardError();
        const QStringList lines = p.logLines();
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(p.logText()));
        const QString owner = root ? QStringLiteral("root") : qEnvironmentVariable("USER");
        const QString mode = !root    ? QStringLiteral("0000")
                             : folder ? QStringLiteral("0700")
                                      : QStringLiteral("0600");
        const QString runsAs = root ? QStringLiteral("nobody") : owner;
        const QString why =
            (folder ? QStringLiteral("permission denied: the folder %1 (").arg(blocked)
                    : QStringLiteral("permission denied ("))
            + QStringLiteral("owner %1, mode %2; this program runs as %3)").arg(owner, mode, runsAs);
        const QString told = QStringLiteral("The settings file %1 cannot be read:").arg(target);
        const QString goesOn =
            QStringLiteral("The program goes on with its default settings and saves none there.");
        QVERIFY2(p.logText().contains(
                     QStringList({QStringLiteral("box ") + told, why, goesOn}).join(QLatin1Char('|'))),
                 qPrintable(p.logText()));
        QVERIFY2(errors.contains(QStringList({told, why, goesOn}).join(QLatin1Char(' ')).toUtf8()),
                 errors.constData());
        // What the start said holds to the end: no other words on the same file at the exit.
        QVERIFY2(!errors.contains(QFile::encodeName(target) + " could not be saved"), errors.constData());
        // Left as it was: neither written nor made the program's own.
        struct stat st
        {
        };
        QVERIFY(::chmod(QFile::encodeName(blocked).constData(), folder ? 0700 : 0600) == 0);
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(st.st_uid, root && !folder ? uid_t(0) : root ? nobody : ::geteuid());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void settingsThatAreNoFileAreTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pipe"); // a pipe in the file's place, else a folder
        QTest::addColumn<QString>("kind");
        const QString user = QStringLiteral("data/users/admin/config.ini");
        QTest::newRow("program settings, a folder") << "config.ini" << false << "a folder";
        QTest::newRow("program settings, a pipe") << "config.ini" << true << "a pipe";
        QTest::newRow("user settings, a folder") << user << false << "a folder";
        QTest::newRow("user settings, a pipe") << user << true << "a pipe";
    }

    // A folder or pipe where a settings file lies: the operator is told at the start which
    // file and what is in its place, on the screen as for a file that cannot be read; the
    // pipe is never waited on and both are left as they were.
    void settingsThatAreNoFileAreTold()
    {
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        QFETCH(QString, kind);
        ZulProgram p;
        QVERIFY(p.prepare());
        if (file != QLatin1String("config.ini"))
            QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        const QString target = p.folder(file);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        QFile::remove(target);
        const QByteArray name = QFile::encodeName(target);
        QCOMPARE(pipe ? ::mkfifo(name.constData(), 0600) : ::mkdir(name.constData(), 0700), 0);
        QCOMPARE(::chmod(name.constData(), 0700), 0);

        QByteArray errors;
        const QStringList lines = runCapturing(p, QString(), &errors);
        const QString log = lines.join(QLatin1Char('|'));
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(log));
        const QString me = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        const QString told =
            QStringList(
                {QStringLiteral("box The settings file %1 cannot be read:").arg(target),
                 QStringLiteral("%1, not a regular file (owner %2, mode 0700; this program runs as %2)")
                     .arg(kind, me),
                 QStringLiteral("The program goes on with its default settings and saves none there.")})
                .join(QLatin1Char('|'));
        QVERIFY2(log.contains(told), qPrintable(log + QLatin1Char('\n') + told));
        QVERIFY2(errors.contains(QFile::encodeName(target) + " (" + kind.toUtf8() + ")"), errors.constData());
        QFileInfo left(target);
        QVERIFY(left.exists() && !left.isFile() && left.isDir() == !pipe);
    }

    void linkedSettingsAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hard");
        const QString user = QStringLiteral("data/users/admin/config.ini");
        QTest::newRow("program settings, a symbolic link") << "config.ini" << false;
        QTest::newRow("program settings, a hard link") << "config.ini" << true;
        QTest::newRow("user settings, a symbolic link") << user << false;
        QTest::newRow("user settings, a hard link") << user << true;
    }

    // A link in a settings file's place to a file outside: told at the start as settings
    // that cannot be read; the file outside keeps its content and mode, the link stays. The
    // System Config page's Apply afterwards still names the file it could not save (the
    // start's words quiet only the saves nobody asked for).
    void linkedSettingsAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(bool, hard);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"), "[System]\nLogSavingdays=30\n"));
        const QString target = p.folder(file);
        QTemporaryDir outsideDir;
        QVERIFY(outsideDir.isValid());
        const QString outside = outsideDir.filePath(QStringLiteral("config.ini"));
        QVERIFY(QFile::copy(target, outside));
        QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0644), 0);
        QFile in(outside);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray before = in.readAll();
        in.close();
        QVERIFY(QFile::remove(target));
        QVERIFY(hard ? ::link(QFile::encodeName(outside).constData(), QFile::encodeName(target).constData())
                           == 0
                     : QFile::link(outside, target));

        QByteArray errors;
        const QStringList lines = runCapturing(
            p, QStringLiteral("open %1;press Apply;toast").arg(int(FunctionSystemConfig)), &errors);
        const QString log = lines.join(QLatin1Char('|'));
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(log));
        const QString link = hard ? QStringLiteral("a hard link") : QStringLiteral("a symbolic link");
        QVERIFY2(lines.contains(QStringLiteral("toast %1 could not be saved: %2").arg(target, link)),
                 qPrintable(log));
        const QString told =
            QStringList(
                {QStringLiteral("box The settings file %1 cannot be read:").arg(target), link,
                 QStringLiteral("The program goes on with its default settings and saves none there.")})
                .join(QLatin1Char('|'));
        QVERIFY2(log.contains(told), qPrintable(log + QLatin1Char('\n') + told));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(outside).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &st), 0);
        QVERIFY(hard ? S_ISREG(st.st_mode) && st.st_nlink == 2 : S_ISLNK(st.st_mode));
    }

    void signalDuringTheStart_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("after"); // the run log line after which it is sent
        QTest::addColumn<QString>("pipe");  // a pipe in that file's place, when set
        QTest::newRow("SIGINT as the start begins") << int(SIGINT) << "start" << QString();
        QTest::newRow("SIGTERM before the library starts") << int(SIGTERM) << "running" << QString();
        QTest::newRow("SIGTERM, a pipe as the library's log")
            << int(SIGTERM) << "running" << QStringLiteral("data/pyxclient/pyxclient.log");
    }

    // SIGINT or SIGTERM during the start, before the login: the program ends in order and
    // at once, the login never comes (its dialog would answer only after ten minutes).
    void signalDuringTheStart()
    {
        QFETCH(int, signal);
        QFETCH(QString, after);
        QFETCH(QString, pipe);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        if (!pipe.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(p.folder(pipe)).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(p.folder(pipe)).constData(), 0600), 0);
        }
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw:0:600000")));
        zul.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        QVERIFY2(p.waitForLog([&](const QStringList &lines) { return lines.contains(after); }),
                 qPrintable(p.logText()));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(static_cast<pid_t>(zul.processId()), signal), 0);
        // Ended at once: the login, which would answer after ten minutes, never comes.
        QVERIFY(ZulProgram::waitToEnd(zul));
        qInfo("ended %lld ms after the signal", clock.elapsed());
        const QStringList lines = p.logLines();
        QCOMPARE(zul.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zul.exitCode(), 0);
        const QString name =
            signal == SIGINT ? QStringLiteral("signal SIGINT") : QStringLiteral("signal SIGTERM");
        QVERIFY2(lines.contains(name) && lines.contains(QStringLiteral("login cancelled"))
                     && !lines.contains(QStringLiteral("main window"))
                     && lines.last() == QStringLiteral("exit 0"),
                 qPrintable(p.logText()));
    }

    // Random events of every kind, with null, short and long data: the GUI thread
    // keeps answering and the program closes normally afterwards.
    void eventStorm()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        const QStringList lines = run(p, QStringLiteral("storm 100000 20261212"));
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(lines.join(QLatin1Char('|'))));
        const QRegularExpression verdict(QStringLiteral("^storm 100000 refused (\\d+) late (\\d+)$"));
        QRegularExpressionMatch m;
        for (const QString &line : lines)
            if (line.contains(verdict, &m))
                break;
        QVERIFY2(m.hasMatch(), qPrintable(lines.join(QLatin1Char('|'))));
        qInfo("refused %s of 100000 events; longest heartbeat delay %s ms", qPrintable(m.captured(1)),
              qPrintable(m.captured(2)));
        QVERIFY(m.captured(2).toInt() <= 1000);
    }

    // kill -9 during a burst of client log entries: at the next start the log is a
    // sound database holding every entry reported written before the kill.
    void killDuringLogBurst()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw"), QStringLiteral("logburst")));
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());
        auto committed = [&p] {
            int n = 0;
            for (const QString &line : p.logLines())
                if (line.startsWith(QLatin1String("committed ")))
                    n = qMax(n, line.mid(10).toInt());
            return n;
        };
        QVERIFY2(p.waitForLog([&](const QStringList &) { return committed() >= 3000; }),
                 qPrintable(p.logText()));
        QCOMPARE(::kill(static_cast<pid_t>(zul.processId()), SIGKILL), 0);
        QVERIFY(ZulProgram::waitToEnd(zul));
        const int reported = committed();

        const QStringList lines = run(p);
        QVERIFY2(reachedMainWindowAndClosed(lines.mid(lines.lastIndexOf(QStringLiteral("start")))),
                 qPrintable(lines.join(QLatin1Char('|'))));
        const QString db = p.folder(QStringLiteral("data/users/admin/logs.db"));
        QCOMPARE(query(db, QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{"ok"}}));
        const QList<QVariantList> kept =
            query(db, QStringLiteral("SELECT count(*) FROM operateLogInfo WHERE Info LIKE 'burst %'"));
        QVERIFY(!kept.isEmpty());
        QVERIFY2(kept.first().first().toInt() >= reported,
                 qPrintable(QStringLiteral("%1 < %2").arg(kept.first().first().toInt()).arg(reported)));
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
