// Checked saves: what is kept of a failed save and by which check, the private mode of a
// file written in one step, and the settings files (directly and through the program's
// settings) reporting a write that did not reach the disk. A non-empty folder in a file's
// place is the unwritable file: no user, root included, writes it or renames over it.
#include "core/capppaths.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"

#include "tests/mount.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace savecheck {

const QString kSuffix = QStringLiteral(" could not be saved: ");

void block(const QString &file)
{
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file + QStringLiteral("/held")));
}

// The owner's, group's and others' bits (the "user" bits follow who runs the test).
QFile::Permissions mode(const QString &file)
{
    return QFile::permissions(file) & QFile::Permissions(0x7077);
}

} // namespace savecheck

class TestSaveCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        CAppPaths::setProgramFolder(QString());
        CMainIni::reset();
        m_dir.reset();
    }

    // Failures reach the innermost check and, when it ends, the one around it; a file
    // is named once however often it failed; a thread's check sees only its own saves.
    void failuresAreGatheredByTheChecksAround()
    {
        CSaveCheck outer;
        {
            CSaveCheck inner;
            QVERIFY(!CSaveCheck::fail(QStringLiteral("/a"), QStringLiteral("first")));
            CSaveCheck::fail(QStringLiteral("/a"), QStringLiteral("again"));
            CSaveCheck::fail(QStringLiteral("/b"), QStringLiteral("second"));
            QCOMPARE(inner.message(),
                     QStringLiteral("/a could not be saved: first\n/b could not be saved: second"));
            QVERIFY(outer.ok());
        }
        QCOMPARE(outer.message(),
                 QStringLiteral("/a could not be saved: first\n/b could not be saved: second"));
        CSaveCheck later;
        QVERIFY(later.ok());
        QVERIFY(later.message().isEmpty());
        QThread *other =
            QThread::create([] { CSaveCheck::fail(QStringLiteral("/c"), QStringLiteral("far")); });
        other->start();
        QVERIFY(other->wait(ZUL_TRY_TIMEOUT));
        delete other;
        QVERIFY(later.ok());
    }

    // New or replacing a file others could read, the file is the user's alone.
    void writeFileIsPrivate()
    {
        const QString file = path("view.xml");
        QVERIFY(CSaveCheck::writeFile(file, "one"));
        QCOMPARE(savecheck::mode(file), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
        CSaveCheck saves;
        QVERIFY(CSaveCheck::writeFile(file, "two"));
        QVERIFY(saves.ok());
        QCOMPARE(savecheck::mode(file), QFile::ReadOwner | QFile::WriteOwner);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("two"));
    }

    // On a full disk a save says it failed, and the file keeps what it held.
    void fullDiskIsNamed()
    {
        const QString folder = path("full");
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(folder, QStringLiteral("64k")));
        const QString file = folder + QStringLiteral("/view.xml");
        QVERIFY(CSaveCheck::writeFile(file, "old"));
        QVERIFY(Mount::fill(folder + QStringLiteral("/filler")));
        const QByteArray fresh(300, 'n');
        CSaveCheck saves;
        QVERIFY(!CSaveCheck::writeFile(file, fresh));
        QVERIFY2(saves.message().startsWith(file + savecheck::kSuffix), qPrintable(saves.message()));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    // Each way of saving, onto a folder: false, the file named with a reason, nothing left
    // beside it.
    void unwritableFileIsNamed_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("writeFile") << 0;
        QTest::newRow("QSettings sync") << 2;
        QTest::newRow("CIniFile sync") << 3;
        QTest::newRow("CIniFile at its end") << 4;
    }
    void unwritableFileIsNamed()
    {
        QFETCH(int, way);
        const QString file = path("settings.ini");
        savecheck::block(file);
        CSaveCheck saves;
        QString reason;
        switch (way) {
        case 0: QVERIFY(!CSaveCheck::writeFile(file, "data", &reason)); break;
        case 2: {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("a/b"), 1);
            QVERIFY(!CSaveCheck::sync(settings));
            break;
        }
        case 3: {
            CIniFile settings(file);
            settings.setValue(QStringLiteral("a/b"), 1);
            QVERIFY(!settings.sync());
            break;
        }
        case 4: {
            CIniFile settings(file);
            settings.setValue(QStringLiteral("a/b"), 1);
            break;
        }
        }
        QVERIFY(!saves.ok());
        QVERIFY2(saves.message().startsWith(file + savecheck::kSuffix), qPrintable(saves.message()));
        QVERIFY(saves.message().size() > file.size() + savecheck::kSuffix.size());
        QVERIFY(!saves.message().contains(QLatin1Char('\n')));
        if (way == 0)
            QVERIFY(saves.message().endsWith(reason));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(QFileInfo(file + QStringLiteral("/held")).isDir());
    }

    // A settings file only read, or written fine, reports nothing.
    void readingAndWritingFineReportNothing()
    {
        const QString file = path("settings.ini");
        CSaveCheck saves;
        {
            CIniFile settings(file);
            settings.setValue(QStringLiteral("a/b"), 1);
            QVERIFY(settings.sync());
        }
        {
            const CIniFile settings(file);
            QCOMPARE(settings.intValue(QStringLiteral("a/b"), 0), 1);
        }
        QVERIFY2(saves.ok(), qPrintable(saves.message()));
    }

    // The reason names what is in the way.
    void reasonNamesTheObstacle()
    {
        const QString folder = path("folder");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(CSaveCheck::reasonFor(folder), QStringLiteral("a folder has its name"));
        const QString file = path("fine.ini");
        QVERIFY(CSaveCheck::writeFile(file, "x"));
        QCOMPARE(CSaveCheck::reasonFor(file),
                 QStringLiteral("the data could not be written (the disk may be full)"));
        QVERIFY(CSaveCheck::reasonFor(path("missing/deeper.ini")).size() > 0);
    }

    // Every setter of the program's settings goes through the check: the program file and
    // the user's file, each named once.
    void programSettingsReportTheirFiles()
    {
        CAppPaths::setProgramFolder(m_dir->path());
        CMainIni::reset();
        CMainIni::setLoginInfo(QStringLiteral("admin"), QString(), 0);
        savecheck::block(CMainIni::configFilePath());
        savecheck::block(CMainIni::userConfigFilePath(QStringLiteral("admin")));
        CSaveCheck saves;
        CMainIni::setGuiShowBitRate(true);
        CMainIni::setLocalLanguage(QStringLiteral("German"));
        CMainIni::setKalendoFilePacketTime(30);
        CMainIni::setGuiWindowSize(QSize(800, 600));
        QCOMPARE(saves.message().count(QLatin1Char('\n')), 1);
        QVERIFY(saves.message().startsWith(CMainIni::configFilePath() + savecheck::kSuffix));
        QVERIFY(saves.message().contains(
            QLatin1Char('\n') + CMainIni::userConfigFilePath(QStringLiteral("admin")) + savecheck::kSuffix));
    }
};

QTEST_GUILESS_MAIN(TestSaveCheck)
#include "tst_savecheck.moc"
