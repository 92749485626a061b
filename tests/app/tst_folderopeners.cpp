// The desktop's opener started from a real button press: the title bar's Help and a
// local record's "Go to File". xdg-open is a stand-in on PATH that ends as a row says; the
// operator is told in the toast when it fails, never when it succeeds, and the window
// keeps running while it has not ended.
#include "tests/playback/playbackfixture.h"

#include "tests/mainwindow/zulprogram.h"

#include "mainwindow/cmaintabbar.h"
#include "platform/cfolderopener.h"

#include <QScopeGuard>
#include <QToolButton>

namespace {

// The stand-in notes its argument, waits while a file "hold" lies beside it, notes that it
// got past the wait in "ended", then ends as the file "end" says: an exit status, or
// "crash" to be killed by a signal.
constexpr char kFakeOpener[] = "#!/bin/sh\n"
                               "dir=$(dirname \"$0\")\n"
                               "printf '%s\\n' \"$1\" >> \"$dir/opened\"\n"
                               "while [ -e \"$dir/hold\" ]; do sleep 0.02; done\n"
                               "end=$(cat \"$dir/end\")\n"
                               "printf '%s\\n' \"$end\" >> \"$dir/ended\"\n"
                               "[ \"$end\" = crash ] && kill -KILL $$\n"
                               "exit \"$end\"\n";

} // namespace

class TestFolderOpeners : public QObject
{
    Q_OBJECT

    PlaybackFixture f;
    QTemporaryDir m_bin; // the stand-in xdg-open
    QByteArray m_path;

    bool writeFile(const QString &name, const QByteArray &data)
    {
        QFile file(m_bin.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
    }
    QStringList opened() const
    {
        QFile file(m_bin.filePath(QStringLiteral("opened")));
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }

    // Presses the button the row names; the path xdg-open is given.
    QString press(const QString &button, std::unique_ptr<CMainTabBar> &bar, QTemporaryDir &records)
    {
        if (button == QLatin1String("help")) {
            const QString help = CAppPaths::programFolder() + QStringLiteral("/ZUL help document.pdf");
            QFile file(help);
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.close();
            bar = std::make_unique<CMainTabBar>(nullptr);
            bar->show();
            if (!bar->helpButton())
                return QString();
            QTest::mouseClick(bar->helpButton(), Qt::LeftButton);
            return help;
        }
        const QString file = records.filePath(QStringLiteral("rec.h264"));
        QFile record(file);
        if (!record.open(QIODevice::WriteOnly))
            return QString();
        record.close();
        f.openPage();
        f.showRecords();
        f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 1, QDateTime::currentDateTime(), 60, 4, 10,
                                                       QFile::encodeName(file).constData(), 0));
        PlaybackFixture::settle();
        QTableView *table = f.list()->table();
        const int row = table->model()->rowCount() - 1;
        QWidget *cell = table->indexWidget(table->model()->index(row, CPlaybackRecordList::OperationColumn));
        const QList<QToolButton *> buttons =
            cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
        if (buttons.isEmpty())
            return QString();
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        return QFileInfo(QFileInfo(file).canonicalFilePath()).path();
    }

    long m_dvr = 0;

private slots:
    void initTestCase()
    {
        f.initLibrary();
        CFolderOpener::setStarter(nullptr);
        QVERIFY(m_bin.isValid());
        QVERIFY(installScript(m_bin.filePath(QStringLiteral("xdg-open")), kFakeOpener));
        m_path = qgetenv("PATH");
        // The shell's own tools stay found; the stand-in comes first.
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
        // Help shows in the title bar with these settings.
        CMainIni::setLocalLanguage(QStringLiteral("SimpChinese"));
        QSettings(CMainIni::configFilePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("GUI/ShowZULHelp"), true);
        CMainIni::reset();
    }
    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        f.cleanupLibrary();
    }
    void init()
    {
        f.resetState();
        CFolderOpener::setStarter(nullptr);
        m_dvr = PlaybackFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        QVERIFY(m_dvr > 0);
        PlaybackFixture::settle(500);
        QFile::remove(m_bin.filePath(QStringLiteral("opened")));
        QFile::remove(m_bin.filePath(QStringLiteral("ended")));
    }

    void failureIsTold_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("end"); // how the stand-in ends
        QTest::addColumn<QString>("why");    // in the toast; empty: no toast
        for (const char *button : {"help", "go to file"}) {
            const auto row = [&](const char *name) {
                return &(QTest::newRow(qPrintable(
                             QStringLiteral("%1, %2").arg(QLatin1String(button), QLatin1String(name))))
                         << QString::fromLatin1(button));
            };
            *row("opened") << QByteArray("0") << QString();
            *row("no program for it") << QByteArray("3")
                                      << "no program that opens it is installed (xdg-open ended with exit "
                                         "status 3)";
            *row("the program failed")
                << QByteArray("4") << "the program that opens it failed (xdg-open ended with exit status 4)";
            *row("an unknown status") << QByteArray("9") << "xdg-open ended with exit status 9";
            *row("killed") << QByteArray("crash") << "xdg-open ended abnormally";
        }
    }

    // The stand-in runs on after the press (the window is not held up), the toast says
    // nothing until it ends, and then names the path and why when it failed.
    void failureIsTold()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, end);
        QFETCH(QString, why);
        QVERIFY(writeFile(QStringLiteral("end"), end));
        QVERIFY(writeFile(QStringLiteral("hold"), QByteArray()));
        std::unique_ptr<CMainTabBar> bar;
        QTemporaryDir records;
        const QString path = press(button, bar, records);
        QVERIFY(!path.isEmpty());
        QCOMPARE(CFolderOpener::running(), 1);
        QTRY_COMPARE(opened(), QStringList{path});
        QCOMPARE(PlaybackFixture::toastText(), QString());
        QVERIFY(QFile::remove(m_bin.filePath(QStringLiteral("hold"))));
        QTRY_COMPARE(CFolderOpener::running(), 0);
        const QString told = why.isEmpty() ? QString()
                             : button == QLatin1String("help")
                                 ? QStringLiteral("The file %1 cannot be opened: %2.").arg(path, why)
                                 : QStringLiteral("The folder %1 cannot be opened: %2.").arg(path, why);
        QCOMPARE(PlaybackFixture::toastText(), told);
    }

    // ZUL ends while the opener it started waits (the file manager still open): the opener
    // is not ended with it and goes on to its own end.
    void openerOutlivesZul()
    {
        ZulProgram p;
        QVERIFY(p.prepare());
        QVERIFY(p.write(QStringLiteral("config.ini"),
                        "[GUI]\nshowwizard=false\nshowtheme=false\nShowZULHelp=true\n"
                        "[Local]\nlanguage=SimpChinese\n"));
        const QString help = p.folder(QStringLiteral("ZUL帮助文档.pdf"));
        QVERIFY(p.write(QStringLiteral("ZUL帮助文档.pdf"), QByteArray()));
        QVERIFY(writeFile(QStringLiteral("end"), "0"));
        QVERIFY(writeFile(QStringLiteral("hold"), QByteArray()));
        // Whatever happens, no stand-in waits on after the test.
        const auto letGo = qScopeGuard([this] { QFile::remove(m_bin.filePath(QStringLiteral("hold"))); });
        const QString opened = m_bin.filePath(QStringLiteral("opened"));
        QProcessEnvironment env = p.environment(
            QStringLiteral("admin:prog-pw"), QStringLiteral("click BtnSkin;waitfile %1;close").arg(opened));
        env.insert(QStringLiteral("PATH"), m_bin.path() + QStringLiteral(":/usr/bin:/bin"));
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedChannels);
        zul.start(p.path(), {});
        QVERIFY(ZulProgram::waitToEnd(zul));
        QVERIFY2(p.logLines().contains(QStringLiteral("exit 0")), qPrintable(p.logText()));
        QCOMPARE(this->opened(), QStringList{help});
        // Still waiting once ZUL has gone; let go, it ends by itself.
        QVERIFY(!QFile::exists(m_bin.filePath(QStringLiteral("ended"))));
        QVERIFY(QFile::remove(m_bin.filePath(QStringLiteral("hold"))));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_bin.filePath(QStringLiteral("ended"))), ZUL_TRY_TIMEOUT);
    }
};

QTEST_MAIN(TestFolderOpeners)
#include "tst_folderopeners.moc"
