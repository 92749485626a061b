// The one maker of the program's files: what it finds at the name, for files a user may
// link (refused) and for the program's own work files (replaced), by path and below a
// folder held open; never written through.
#include "platform/cnewfile.h"

#include "tests/mount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a test puts at the name.
enum class NewFilePut
{
    Nothing,
    File,
    Link,     // to the file "outside/target"
    Dangling, // a link to nothing
    HardLink, // a second name of "outside/target"
    Pipe,
    Folder,
};

Q_DECLARE_METATYPE(NewFilePut)
Q_DECLARE_METATYPE(CNewFile::InPlace)

namespace {

const QByteArray kTarget = "the file outside\n";

bool putAt(NewFilePut what, const QString &path, const QString &target)
{
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
    case NewFilePut::Nothing: return true;
    case NewFilePut::File: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("old") == 3;
    }
    case NewFilePut::Link: return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    case NewFilePut::Dangling:
        return ::symlink(QFile::encodeName(target + QStringLiteral(".none")).constData(), name.constData())
               == 0;
    case NewFilePut::HardLink: return ::link(QFile::encodeName(target).constData(), name.constData()) == 0;
    case NewFilePut::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case NewFilePut::Folder: return ::mkdir(name.constData(), 0700) == 0;
    }
    return false;
}

// Type, mode and bytes of what a name holds (never following a link); a hard link's count
// of names is not part of it (a file replaced at one of its names keeps the other).
QString stateAt(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString state = QStringLiteral("%1").arg(st.st_mode, 0, 8);
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        state += QLatin1Char(' ') + QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return state;
}

} // namespace

class TestNewFile : public QObject
{
    Q_OBJECT

private slots:
    void whatStandsAtTheName_data()
    {
        QTest::addColumn<NewFilePut>("put");
        QTest::addColumn<CNewFile::InPlace>("inPlace");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("reason"); // when refused
        const struct
        {
            const char *name;
            NewFilePut put;
            const char *reason;
        } kinds[] = {
            {"nothing", NewFilePut::Nothing, nullptr},
            {"a plain file", NewFilePut::File, nullptr},
            {"a link to a file outside", NewFilePut::Link, "a symbolic link"},
            {"a dangling link", NewFilePut::Dangling, "a symbolic link"},
            {"a hard link to a file outside", NewFilePut::HardLink, "a hard link"},
            {"a pipe", NewFilePut::Pipe, "a pipe"},
            {"a folder", NewFilePut::Folder, "a folder"},
        };
        for (const auto &kind : kinds) {
            const bool plain = !kind.reason;
            QTest::addRow("%s, refused", kind.name)
                << kind.put << CNewFile::InPlace::Refuse << plain << QString::fromLatin1(kind.reason);
            // A folder is never replaced.
            const bool folder = kind.put == NewFilePut::Folder;
            QTest::addRow("%s, replaced", kind.name) << kind.put << CNewFile::InPlace::Replace << !folder
                                                     << (folder ? QStringLiteral("a folder") : QString());
        }
    }

    // By path and below a folder held open alike: made owner-only where allowed, else refused
    // with the reason and the name left as it was; the file outside never changes.
    void whatStandsAtTheName()
    {
        QFETCH(NewFilePut, put);
        QFETCH(CNewFile::InPlace, inPlace);
        QFETCH(bool, made);
        QFETCH(QString, reason);
        for (const bool held : {false, true}) {
            QTemporaryDir dir;
            const QString target = dir.filePath(QStringLiteral("outside/target"));
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            {
                QFile f(target);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kTarget) == kTarget.size());
                QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
            }
            const QString folder = dir.filePath(QStringLiteral("own"));
            QVERIFY(QDir().mkpath(folder));
            const QString path = folder + QStringLiteral("/file");
            QVERIFY(putAt(put, path, target));
            const QString before = stateAt(path);
            const QString outside = stateAt(target);
            QString why;
            bool ok = false;
            if (held) {
                const int fd =
                    ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                QVERIFY(fd >= 0);
                ok = CNewFile::make(fd, QStringLiteral("file"), "new", &why, inPlace);
                ::close(fd);
            } else {
                ok = CNewFile::make(path, "new", &why, inPlace);
            }
            QCOMPARE(ok, made);
            QCOMPARE(stateAt(target), outside);
            if (made) {
                QCOMPARE(stateAt(path), QStringLiteral("100600 new"));
                QCOMPARE(QFileInfo(path).isSymLink(), false);
            } else {
                QCOMPARE(why, reason);
                QCOMPARE(stateAt(path), before);
            }
            // Nothing left beside it.
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList(QStringLiteral("file")));
        }
    }

    // What is put at the temporary name between the write and the rename is never renamed
    // into place, nor removed: the file is refused, the name keeps what it held.
    void swappedTemporaryIsRefused_data()
    {
        QTest::addColumn<NewFilePut>("swapped");
        QTest::addColumn<CNewFile::InPlace>("inPlace");
        QTest::addColumn<bool>("held");
        const struct
        {
            const char *name;
            NewFilePut put;
        } kinds[] = {
            {"a link to a file outside", NewFilePut::Link},
            {"a hard link to a file outside", NewFilePut::HardLink},
            {"another plain file", NewFilePut::File},
            {"a pipe", NewFilePut::Pipe},
        };
        for (const auto &kind : kinds)
            for (const bool held : {false, true}) {
                QTest::addRow("%s, refused, %s", kind.name, held ? "held" : "by path")
                    << kind.put << CNewFile::InPlace::Refuse << held;
                QTest::addRow("%s, replaced, %s", kind.name, held ? "held" : "by path")
                    << kind.put << CNewFile::InPlace::Replace << held;
            }
    }
    void swappedTemporaryIsRefused()
    {
        QFETCH(NewFilePut, swapped);
        QFETCH(CNewFile::InPlace, inPlace);
        QFETCH(bool, held);
        for (const auto leftover : {CNewFile::Leftover::Kept, CNewFile::Leftover::None}) {
            swappedTemporaryIsRefusedWith(swapped, inPlace, held, leftover);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    void swappedTemporaryIsRefusedWith(NewFilePut swapped, CNewFile::InPlace inPlace, bool held,
                                       CNewFile::Leftover leftover)
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("outside/target"));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kTarget) == kTarget.size());
        }
        const QString folder = dir.filePath(QStringLiteral("own"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/file");
        QVERIFY(CNewFile::make(path, "old"));
        QString temporary;
        CNewFile::setBeforeRename([&](int, const QByteArray &name) {
            temporary = folder + QLatin1Char('/') + QFile::decodeName(name);
            QVERIFY(QFile::remove(temporary));
            QVERIFY(putAt(swapped, temporary, target));
        });
        const auto unhooked = qScopeGuard([] { CNewFile::setBeforeRename(nullptr); });
        const QString swappedState = [&] {
            QTemporaryDir probe;
            const QString at = probe.filePath(QStringLiteral("at"));
            return putAt(swapped, at, target) ? stateAt(at).section(QLatin1Char(' '), 0, 0) : QString();
        }();
        QString why;
        bool ok = false;
        if (held) {
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            CNewFile file(inPlace, leftover);
            ok = file.open(fd, QStringLiteral("file")) && file.write("new") && file.commit();
            why = file.reason();
            ::close(fd);
        } else {
            CNewFile file(inPlace, leftover);
            ok = file.open(path) && file.write("new") && file.commit();
            why = file.reason();
        }
        QVERIFY(!temporary.isEmpty());
        QVERIFY(!ok);
        QVERIFY(!why.isEmpty());
        QCOMPARE(stateAt(path), QStringLiteral("100600 old"));
        QCOMPARE(stateAt(target).section(QLatin1Char(' '), 1), QString::fromLatin1(kTarget));
        // What was put there is left as it is.
        QCOMPARE(stateAt(temporary).section(QLatin1Char(' '), 0, 0), swappedState);
    }

private slots:
    // Files made one after another with the folder synced once: each at its name, whole,
    // in a folder held for paths only too.
    void folderSyncedOnce()
    {
        QTemporaryDir dir;
        const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // Of a temporary name and of none alike.
        for (int i = 0; i < 4; ++i) {
            CNewFile file(CNewFile::InPlace::Refuse,
                          i % 2 ? CNewFile::Leftover::None : CNewFile::Leftover::Kept);
            QVERIFY(file.open(fd, QStringLiteral("file%1").arg(i)));
            QVERIFY(file.write(QByteArray::number(i)));
            QVERIFY(file.commit(CNewFile::FolderSync::Later));
        }
        QVERIFY(CNewFile::syncFolder(fd));
        ::close(fd);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stateAt(dir.filePath(QStringLiteral("file%1").arg(i))),
                     QStringLiteral("100600 %1").arg(i));
    }

    // A link in the place of the file's folder refuses a file made by its path.
    void linkedFolderIsRefused()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real"));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QFile::link(real, dir.filePath(QStringLiteral("linked"))));
        QString why;
        QVERIFY(!CNewFile::make(dir.filePath(QStringLiteral("linked/file")), "new", &why));
        QCOMPARE(why, QStringLiteral("its folder is a symbolic link"));
        QCOMPARE(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A full disk: the file at the name keeps what it held, nothing is left beside it, and the
    // reason says so.
    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("full"));
        Mount disk;
        MOUNT_OR_SKIP(disk.tmpfs(folder, QStringLiteral("64k")));
        const QString path = folder + QStringLiteral("/file");
        QVERIFY(CNewFile::make(path, "old"));
        QVERIFY(Mount::fill(folder + QStringLiteral("/filler")));
        QString why;
        QVERIFY(!CNewFile::make(path, QByteArray(300, 'n'), &why));
        QCOMPARE(why, QStringLiteral("disk full"));
        QCOMPARE(stateAt(path), QStringLiteral("100600 old"));
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("file"), QStringLiteral("filler")}));
    }
};

QTEST_GUILESS_MAIN(TestNewFile)
#include "tst_newfile.moc"
