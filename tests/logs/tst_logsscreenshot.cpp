/*
 * Runs the zul program end to end on an Xvfb display twice: first as the administrator, then as an
 * operator. Each run gets a script of GUI steps through the environment that ZulProgram builds.
 * run() starts zul as a child process on the X server held in m_xvfb, waits for it to end and
 * returns its run-log lines, which logsAndUsers() searches for what each step reported. The server
 * must be started in initTestCase() before any run, and it is stopped once at the end. Both runs
 * write screenshots named in one list; these are deleted beforehand and checked for real content
 * afterwards.
 */
#include "tests/xvfbserver.h"
#include "tests/mainwindow/zulprogram.h"

#include <QImage>
#include <QSet>
#include <QSettings>

// The log and user pages in the zul program on a real X server (Xvfb): the administrator
// pages through the client log written by the bridge, searches, pages and clears the
// Lobby DVR's log and sets its log storage, adds two operators, names one, sets a
// password and rights; then zul runs again for that operator, who reaches only the
// granted pages. Screenshots are saved next to the test program.
class TestLogsScreenshot : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;

    // Screenshots sit beside the test executable. The same path is passed to zul inside a script
    // step and read back later by verifyPicture().
    QString shot(const QString &name) const
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }

    // Runs zul once with a login and a script; the run log's lines.
    QStringList run(ZulProgram &p, const QString &login, const QStringList &script)
    {
        // The script reaches zul as one string with its steps joined by ';', so no step may itself
        // contain a semicolon.
        QProcessEnvironment env = p.environment(login, script.join(QLatin1Char(';')));
        // The X11 platform plugin together with this test's Xvfb display makes zul draw real
        // windows that its screenshot steps can grab.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_xvfb.display());
        // The old run log is removed first, so the lines read afterwards belong only to this run
        // and the operator run cannot see the administrator run's 'exit 0'.
        QFile::remove(p.runLog());
        QProcess zul;
        zul.setProcessEnvironment(env);
        // Merged channels put stderr into the same buffer that the warning below prints.
        zul.setProcessChannelMode(QProcess::MergedChannels);
        zul.start(p.path(), {});
        ZulProgram::waitToEnd(zul);
        const QStringList lines = p.logLines();
        // value() returns an empty string for an empty log instead of indexing out of range. A
        // failed run only prints a warning here; the callers' checks on the returned lines fail
        // the test.
        if (zul.exitCode() != 0 || lines.value(lines.size() - 1) != QLatin1String("exit 0"))
            qWarning("%s\n%s", zul.readAll().constData(), qPrintable(lines.join(QLatin1Char('\n'))));
        return lines;
    }

    static void verifyPicture(const QString &file)
    {
        // A file that is missing or unreadable gives a null image and fails first.
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        // A real picture, not one flat colour.
        QSet<QRgb> colours;
        // Samples a grid of every seventh pixel in both directions. More than 20 distinct colours
        // count as a drawn window rather than a blank or single-colour grab.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        // Started once for the whole test case; every run() points zul at its display.
        QVERIFY(m_xvfb.start());
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void logsAndUsers()
    {
        ZulProgram p;
        // Both runs use this one prepared program folder, so the operator and password added in
        // the first run are there for the second run's login.
        QVERIFY(p.prepare());
        {
            // The settings object is scoped so that config.ini is written before zul starts.
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), false);
        }
        // The device search begins thirty days back at midnight, so the time part is always
        // 00:00:00 in this yyyy-MM-dd hh:mm:ss text.
        const QString monthAgo = QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0))
                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The scripts index this list by position, and the final loop checks all six pictures.
        const QStringList pictures = {"logs_client.png",  "logs_device.png", "logs_storage.png",
                                      "users_rights.png", "users.png",       "logs_operator.png"};
        // Old screenshots are removed so that a picture left over from an earlier run cannot pass
        // verifyPicture().
        for (const QString &picture : pictures)
            QFile::remove(shot(picture));

        // Writes 140 client log lines and expects 128 rows on the first result page, so the rest
        // fall on a second page. Next the Lobby DVR log is searched from a month back for 100 rows
        // and paged. The log is then cleared and its storage saved with checkBoxMemory toggled.
        // Finally page 15 adds two users, and the first one gets rows 0 and 5 checked after Select
        // All was clicked twice.
        const QStringList admin = run(p, QStringLiteral("admin:prog-pw"),
                                      {QStringLiteral("toasts"),
                                       QStringLiteral("adddevice 192.0.2.10 Lobby DVR"),
                                       QStringLiteral("waitonline Lobby DVR"),
                                       QStringLiteral("writelog 140"),
                                       QStringLiteral("open 9"),
                                       QStringLiteral("shown 9"),
                                       QStringLiteral("click Search"),
                                       QStringLiteral("waitrows tableViewLog 128"),
                                       QStringLiteral("wait Next Page"),
                                       QStringLiteral("shot ") + shot(pictures[0]),
                                       QStringLiteral("click Next Page"),
                                       QStringLiteral("wait Previous Page"),
                                       QStringLiteral("click Previous Page"),
                                       QStringLiteral("waitrows tableViewLog 128"),
                                       QStringLiteral("click Device"),
                                       QStringLiteral("date dateTimeEditBegin=") + monthAgo,
                                       QStringLiteral("click Search"),
                                       QStringLiteral("waitrows tableViewLog 100"),
                                       QStringLiteral("wait Next Page"),
                                       QStringLiteral("click Next Page"),
                                       QStringLiteral("wait Previous Page"),
                                       QStringLiteral("shot ") + shot(pictures[1]),
                                       QStringLiteral("click Clear"),
                                       QStringLiteral("wait Set"),
                                       QStringLiteral("click Set"),
                                       QStringLiteral("wait checkBoxMemory"),
                                       QStringLiteral("screen ") + shot(pictures[2]),
                                       QStringLiteral("click checkBoxMemory"),
                                       QStringLiteral("click Save"),
                                       QStringLiteral("waittoast Save Success !"),
                                       QStringLiteral("open 15"),
                                       QStringLiteral("click AddUserButton"),
                                       QStringLiteral("type lineEditPassword#1=op-pw"),
                                       QStringLiteral("type lineEditConfirmPsw=op-pw"),
                                       QStringLiteral("click OK"),
                                       QStringLiteral("click AddUserButton"),
                                       QStringLiteral("type lineEditName#2=guard"),
                                       QStringLiteral("click OK"),
                                       QStringLiteral("click UserButton#1"),
                                       QStringLiteral("wait tableViewRight"),
                                       QStringLiteral("click Select All"),
                                       QStringLiteral("click Select All"),
                                       QStringLiteral("checkrow tableViewRight 0 1"),
                                       QStringLiteral("checkrow tableViewRight 5 1"),
                                       QStringLiteral("screen ") + shot(pictures[3]),
                                       QStringLiteral("click OK"),
                                       QStringLiteral("shot ") + shot(pictures[4]),
                                       QStringLiteral("close")});
        // The whole log, joined with '|', is the failure message of every check below.
        const QString adminLog = admin.join(QLatin1Char('|'));
        QCOMPARE(admin.value(admin.size() - 1), QStringLiteral("exit 0"));
        // filter() matches 'timeout' anywhere in a line, so any step that reports one fails the
        // test.
        QVERIFY2(admin.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(adminLog));
        QVERIFY2(admin.contains(QStringLiteral("written 140")), qPrintable(adminLog));
        QVERIFY2(admin.contains(QStringLiteral("page 9 shown")), qPrintable(adminLog));
        QVERIFY2(admin.contains(QStringLiteral("toast Clear device log success")), qPrintable(adminLog));
        QVERIFY2(admin.contains(QStringLiteral("toast Save Success !")), qPrintable(adminLog));
        // Neither search may have raised the No logs toast.
        QVERIFY2(admin.filter(QStringLiteral("toast No logs")).isEmpty(), qPrintable(adminLog));

        // The operator reaches the log page, neither the device manager (no right) nor the
        // user page (the administrator's only).
        const QStringList op =
            run(p, QStringLiteral("operator:op-pw"),
                {QStringLiteral("toasts"), QStringLiteral("open 9"), QStringLiteral("shown 9"),
                 QStringLiteral("open 6"), QStringLiteral("shown 6"), QStringLiteral("open 15"),
                 QStringLiteral("shown 15"), QStringLiteral("shot ") + shot(pictures[5]),
                 QStringLiteral("close")});
        // The operator opens pages 9, 6 and 15 in turn. Only page 9 may appear; page 6 must be
        // refused with the No Power! toast, and page 15 must stay unshown.
        const QString opLog = op.join(QLatin1Char('|'));
        QVERIFY2(op.contains(QStringLiteral("logged in operator")), qPrintable(opLog));
        QVERIFY2(op.contains(QStringLiteral("page 9 shown")), qPrintable(opLog));
        QVERIFY2(op.contains(QStringLiteral("page 6 not shown")), qPrintable(opLog));
        QVERIFY2(op.contains(QStringLiteral("toast No Power!")), qPrintable(opLog));
        QVERIFY2(op.contains(QStringLiteral("page 15 not shown")), qPrintable(opLog));
        QCOMPARE(op.value(op.size() - 1), QStringLiteral("exit 0"));

        // A failed QVERIFY returns only from verifyPicture(), so every picture is still checked
        // and reported after one of them fails.
        for (const QString &picture : pictures)
            verifyPicture(shot(picture));
    }
};

// The test process itself opens no windows; only the zul child draws on Xvfb.
QTEST_GUILESS_MAIN(TestLogsScreenshot)
#include "tst_logsscreenshot.moc"
