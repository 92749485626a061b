#include "zulprogram.h"

#include "tests/mount.h"

#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <utility>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

// What the operator changes and the program cannot keep, told where it is seen: a saved view
// refused at its name, and a local store that keeps no change.
class TestUnkeptChanges : public QObject
{
    Q_OBJECT

    // Runs zul logged in as admin with the script and "close" to its end: its run log, and its
    // standard error in errors where given.
    static QStringList run(const ZulProgram &p, const QString &script, QByteArray *errors = nullptr)
    {
        QProcess zul;
        zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw"),
                                                QStringList{script, QStringLiteral("close")}
                                                    .filter(QRegularExpression(QStringLiteral(".")))
                                                    .join(QLatin1Char(';'))));
        zul.start(p.path(), {});
        bool blocked = false;
        if (!ZulProgram::waitToEndUnblocked(zul, &blocked))
            return {blocked ? QStringLiteral("waits on a pipe") : QStringLiteral("did not start")};
        if (errors)
            *errors = zul.readAllStandardError();
        return p.logLines();
    }

    static bool reachedMainWindowAndClosed(const QStringList &lines)
    {
        return lines.contains(QStringLiteral("main window"))
               && lines.value(lines.size() - 1) == QStringLiteral("exit 0");
    }

public:
    // How the run that saves the view ends.
    enum class End
    {
        Close,   // the main window's close
        Restart, // a language change's restart, then the close of the start that follows
        Signal,  // SIGTERM: no one may be there to answer a box
    };
    Q_ENUM(End)

private slots:
    void refusedSavedViewIsTold_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<End>("end");
        for (const char *thing : {"link", "hard link", "folder", "pipe"})
            QTest::newRow(thing) << QString::fromLatin1(thing) << End::Close;
        QTest::newRow("folder, restart") << QStringLiteral("folder") << End::Restart;
        QTest::newRow("folder, signal") << QStringLiteral("folder") << End::Signal;
    }

    // Something other than the user's own file at preview.xml (a link or a hard link to a file
    // outside, a folder, a pipe), the view saved at the end: the operator is told in a box which
    // file was not saved and why, not only on standard error, and the thing is left as it was.
    // Saved at a language change's restart and again at that start's end: told once, and once
    // by the start that follows. Ended by a signal: told on standard error only, the end not
    // held up by a box.
    void refusedSavedViewIsTold()
    {
        QFETCH(QString, thing);
        QFETCH(End, end);
        const bool restart = end == End::Restart;
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"), "[GUI]\nshowwizard=false\n"));
        QVERIFY(p.write(QStringLiteral("data/users/admin/config.ini"), "[Monitor]\nResumePreview=true\n"));
        const QString view = p.folder(QStringLiteral("data/users/admin/preview.xml"));
        const QString outside = p.folder(QStringLiteral("outside.xml"));
        const QByteArray kept = "<preview>someone else's</preview>";
        QVERIFY(p.write(QStringLiteral("outside.xml"), kept));
        if (thing == QLatin1String("link"))
            QVERIFY(QFile::link(outside, view));
        else if (thing == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(view).constData()), 0);
        else if (thing == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(view + QStringLiteral("/held")));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(view).constData(), 0600), 0);

        QByteArray errors;
        QStringList lines;
        if (end == End::Signal) {
            QProcess zul;
            zul.setProcessEnvironment(
                p.environment(QStringLiteral("admin:prog-pw"),
                              QStringLiteral("waitfile ") + p.folder(QStringLiteral("never"))));
            zul.start(p.path(), {});
            QVERIFY(
                p.waitForLog([](const QStringList &l) { return l.contains(QStringLiteral("main window")); }));
            QCOMPARE(::kill(pid_t(zul.processId()), SIGTERM), 0);
            QVERIFY(ZulProgram::waitToEnd(zul));
            errors = zul.readAllStandardError();
        } else {
            run(p,
                restart ? QStringLiteral("open 11;choose comboBoxLanguage German;press Apply|close")
                        : QString(),
                &errors);
        }
        if (restart)
            QVERIFY(
                p.waitForLog([](const QStringList &l) { return l.count(QStringLiteral("exit 0")) == 1; }));
        lines = p.logLines();
        QVERIFY2(lines.contains(QStringLiteral("main window")) && lines.last() == QStringLiteral("exit 0"),
                 qPrintable(lines.join(QLatin1Char('|'))));
        // A box naming the file on each start that saved it, once.
        QList<int> told;
        for (const QString &line : std::as_const(lines))
            if (line == QLatin1String("start"))
                told << 0;
            else if (line.startsWith(QLatin1String("box ")) && line.contains(view) && !told.isEmpty())
                ++told.last();
        QCOMPARE(told, restart ? (QList<int>{1, 1}) : QList<int>{end == End::Signal ? 0 : 1});
        if (end == End::Signal)
            QVERIFY2(lines.contains(QStringLiteral("signal SIGTERM")),
                     qPrintable(lines.join(QLatin1Char('|'))));
        if (restart)
            QVERIFY2(lines.contains(QStringLiteral("exit 799")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(errors.contains(QFile::encodeName(view) + " could not be saved"), errors.constData());
        // Left as it was.
        const QFileInfo left(view);
        QCOMPARE(left.isSymLink(), thing == QLatin1String("link"));
        QCOMPARE(left.isDir(), thing == QLatin1String("folder"));
        QFile other(outside);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), kept);
    }

    void readOnlyStoreIsToldAfterTheLogin_data() { Mount::readOnlyRows(); }

    // The library's store on a read-only mount: after the login a box over the main window
    // says that changes are kept only until the program ends, and why; the result of each page
    // that changes what the store keeps (Add Group's "Added Success!", Record Settings' and
    // System Config's "Success!") says so under it, System Config naming what it keeps in files
    // and where, and a change with no result of its own page (a device added) says so in the
    // toast: nothing reads as kept that is not. In the program's language.
    void readOnlyStoreIsToldAfterTheLogin()
    {
        QFETCH(QString, language);
        QFETCH(QString, readOnly);
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"),
                        "[GUI]\nshowwizard=false\n[Local]\nlanguage=" + language.toUtf8() + "\n"));
        // The store written by a start, then read only.
        QVERIFY(reachedMainWindowAndClosed(run(p, QString())));
        const QString folder = p.folder(QStringLiteral("data/pyxclient"));
        const QString store = folder + QStringLiteral("/pyxclient.db");
        QVERIFY(QFileInfo::exists(store));
        Mount mount;
        MOUNT_OR_SKIP(mount.bind(folder) && mount.remount(QStringLiteral("remount,bind,ro")));
        QFile::remove(p.runLog());

        QTranslator translator;
        if (language != QLatin1String("English"))
            QVERIFY(translator.load(
                p.folder(QStringLiteral("translations/") + language + QStringLiteral(".qm"))));
        const auto tr = [&translator](const char *context, const char *text) {
            const QString translated = translator.translate(context, text);
            return translated.isEmpty() ? QString::fromUtf8(text) : translated;
        };
        const QString failure = store + QStringLiteral(": ") + readOnly;
        const QString kept =
            tr("CGlobalLogic",
               "This change is kept only until %1 ends: the local store cannot be written (%2).")
                .arg(p.name, failure);
        const QString added = tr("CAddGroupDlg", "Added Success!");
        const QString recordSettings = tr("CRecordSettings", "Success!");
        const QString systemConfig = tr("CSysBaseConfig", "Success!");
        const QStringList lines = run(
            p, QStringLiteral("toasts;open 6;click %1;type lineEditGroupName=Floor 9;press %2;waittoast %3;"
                              "open 8;press %4;waittoast %5;adddevice 192.0.2.10 Gate;open 11;press %6;"
                              "waittoast %7")
                   .arg(tr("DeviceManagerWidget", "Add Group"), tr("CAddGroupDlg", "Save"), added,
                        tr("CRecordSettings", "Apply"), recordSettings, tr("CSysBaseConfig", "Apply"),
                        systemConfig));
        QVERIFY2(reachedMainWindowAndClosed(lines), qPrintable(lines.join(QLatin1Char('|'))));
        const QString box =
            QStringLiteral("box ")
            + tr("QObject",
                 "The local store cannot be written (%1). The devices, groups, users, views, tours and "
                 "plans you change are kept only until %2 ends.")
                  .arg(failure, p.name);
        const qsizetype shown = lines.indexOf(QStringLiteral("main window"));
        QVERIFY2(lines.indexOf(box) > shown, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(!lines.filter(QStringLiteral("timeout ")).size(), qPrintable(lines.join(QLatin1Char('|'))));
        // System Config keeps most settings in files: its result names what lasts only this run
        // and where the rest is kept.
        const QString settingsKept =
            tr("CSysBaseConfig",
               "The picture and download folders and the fluency level given to the client library are kept "
               "only until %1 ends: the local store cannot be written (%2). The other settings are kept in "
               "config.ini, the automatic start in the session's autostart entry.")
                .arg(p.name, failure);
        // Each page's result, and on its next line what is kept only until the end.
        qsizetype at = shown;
        const QList<std::pair<QString, QString>> results = {
            {added, kept}, {recordSettings, kept}, {systemConfig, settingsKept}};
        for (const auto &[done, note] : results) {
            at = lines.indexOf(QStringLiteral("toast ") + done, at + 1);
            QVERIFY2(at > shown && lines.value(at + 1) == note,
                     qPrintable(done + QStringLiteral(": ") + lines.join(QLatin1Char('|'))));
        }
        // The device added (between the two "Success!"): the note alone.
        const qsizetype device = lines.indexOf(QStringLiteral("device 1"));
        const qsizetype note = lines.indexOf(QStringLiteral("toast ") + kept, device);
        QVERIFY2(device > shown && note > device && note < at, qPrintable(lines.join(QLatin1Char('|'))));
    }
};

QTEST_GUILESS_MAIN(TestUnkeptChanges)
#include "tst_unkeptchanges.moc"
