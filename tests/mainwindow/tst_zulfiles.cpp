/*
 * Checks what one run of zul leaves in its program folder. The test records every file before the
 * run, starts zul with a remembered login and a script that only closes, and checks the exit. It
 * then checks that the saved password is set and that config.ini, the user's folder and logs.db
 * have owner-only modes. Last, it checks that every file missing from that record matches one
 * allowed path pattern.
 */
#include "zulprogram.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>

// What a run of zul writes into its program folder: only the files docs/program-folder.md names,
// and the remembered login, the logs and the user's settings private to the user.
class TestZulFiles : public QObject
{
    Q_OBJECT

    static QFile::Permissions modeOf(const QString &path)
    {
        // Qt's permissions also carry ReadUser, WriteUser and ExeUser flags for the current user;
        // masking to owner, group and other keeps only the mode bits, so a 0600 file compares
        // equal to ReadOwner|WriteOwner.
        return QFileInfo(path).permissions()
               & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                  | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                  | QFile::ExeOther);
    }

private slots:
    void loginMainWindowAndClose()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        const QString config = p.folder(QStringLiteral("config.ini"));
        {
            QSettings ini(config, QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
        }
        // A file from before is tightened when written.
        QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                  | QFile::ReadOther));
        // Paths relative to the program folder, hidden files included; these are left out of the
        // final check, so only files the run creates must match the list.
        const QSet<QString> before = [&] {
            QSet<QString> files;
            QDirIterator it(p.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.insert(QDir(p.dir.path()).relativeFilePath(it.next()));
            return files;
        }();

        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw:1"), QStringLiteral("close")));
        // With merged channels, readAll on a nonzero exit gives standard output and error together
        // as the failure message.
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        QVERIFY2(zul.exitCode() == 0, zul.readAll().constData());
        QCOMPARE(p.logLines().last(), QStringLiteral("exit 0"));

        // The remembered login is there, private like the user's folder and files.
        QVERIFY(!QSettings(config, QSettings::IniFormat)
                     .value(QStringLiteral("Login/password"))
                     .toString()
                     .isEmpty());
        const QFile::Permissions file = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions folder = file | QFile::ExeOwner;
        QCOMPARE(modeOf(config), file);
        const QString user = p.folder(QStringLiteral("data/users/admin"));
        QCOMPARE(modeOf(user), folder);
        QCOMPARE(modeOf(user + QStringLiteral("/logs.db")), file);
        // The user's config.ini is checked only where the run wrote one; its absence is no
        // failure.
        if (QFile::exists(user + QStringLiteral("/config.ini")))
            QCOMPARE(modeOf(user + QStringLiteral("/config.ini")), file);

        // Everything new is on docs/program-folder.md's list of what zul writes (the run log is the test's).
        static const QRegularExpression named(
            QStringLiteral("^(config\\.ini|run\\.log|data/restore\\.lock"
                           "|data/users/admin/(config\\.ini|logs\\.db(-journal)?|preview\\.xml)"
                           "|data/pyxclient/(pyxclient\\.db(-journal|-wal|-shm)?|pyxclient\\.log)"
                           "|data/capture/plate/[^/]+\\.jpg)$"));
        QDirIterator it(p.dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList unnamed;
        while (it.hasNext()) {
            const QString relative = QDir(p.dir.path()).relativeFilePath(it.next());
            // A file that existed before, such as config.ini, is judged by its mode above and not
            // by this list.
            if (!before.contains(relative) && !named.match(relative).hasMatch())
                unnamed << relative;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestZulFiles)
#include "tst_zulfiles.moc"
