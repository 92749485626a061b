// The one opener of regular files: what it finds at the name, and what was put there
// between its look at the name and the opening.
#include "platform/cregularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

// What a test puts at a name.
enum class RegularFilePut
{
    Nothing,
    File,
    Pipe,
    Folder,
    Link,     // to the file "target"
    HardLink, // a second name of the file "target"
};

// What a test puts in the place of a file's folder.
enum class RegularFileFolder
{
    Link,             // a link to the folder "elsewhere"
    LinkAfterTheLook, // the real folder, moved away for such a link after the file's look
};

namespace {

// Puts that at path (nothing there before).
bool put(RegularFilePut what, const QString &path, const QString &target)
{
    const QByteArray name = QFile::encodeName(path);
    switch (what) {
    case RegularFilePut::Nothing: return true;
    case RegularFilePut::File: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("own") == 3 && ::chmod(name.constData(), 0644) == 0;
    }
    case RegularFilePut::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case RegularFilePut::Folder: return ::mkdir(name.constData(), 0700) == 0;
    case RegularFilePut::Link: return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    case RegularFilePut::HardLink:
        return ::link(QFile::encodeName(target).constData(), name.constData()) == 0;
    }
    return false;
}

// Opens path for reading or appending, as a row asks, with or without a reason to fill;
// a refusal without one is warned, and that warning is expected.
CRegularFile::Result openAsAsked(QFile &file, const QString &path, bool append, CRegularFile::Links links,
                                 CRegularFile::Result expected, const QString &reason, QString *why)
{
    if (!why && expected == CRegularFile::Result::NotRegular)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("not a regular file, not %1: %2 (%3)")
                                            .arg(QLatin1String(append ? "written" : "read"), path, reason)));
    return append ? CRegularFile::openAppend(file, path, links, why)
                  : CRegularFile::open(file, path, links, why);
}

} // namespace

Q_DECLARE_METATYPE(RegularFilePut)
Q_DECLARE_METATYPE(RegularFileFolder)
Q_DECLARE_METATYPE(CRegularFile::Links)
Q_DECLARE_METATYPE(CRegularFile::Result)

class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        CRegularFile::setBetweenLookAndOpen(nullptr);
        m_dir.reset();
    }

    void opens_data()
    {
        QTest::addColumn<RegularFilePut>("before");  // at the name when the opener looks
        QTest::addColumn<RegularFilePut>("swapped"); // put in its place between the look and the opening
        QTest::addColumn<bool>("append");
        QTest::addColumn<CRegularFile::Links>("links");
        QTest::addColumn<bool>("opening"); // the look lets it through to the opening
        QTest::addColumn<CRegularFile::Result>("result");
        QTest::addColumn<QString>("reason"); // as the caller is told it; the warning line's type
        using P = RegularFilePut;
        using L = CRegularFile::Links;
        using R = CRegularFile::Result;
        const QString link = QStringLiteral("a symbolic link");
        const QString hardLink = QStringLiteral("a hard link");
        // In each case something else is put at the name after the look: what the look saw
        // decides only when it refuses, else what was opened does.
        // What was opened is checked: a pipe or folder swapped in after the look is refused.
        QTest::newRow("pipe after the look")
            << P::File << P::Pipe << false << L::Follow << true << R::NotRegular << "a pipe";
        QTest::newRow("folder after the look")
            << P::File << P::Folder << false << L::Follow << true << R::NotRegular << "a folder";
        // Files the program makes for itself follow no link, also one put there late, and
        // have no other name.
        QTest::newRow("link, refused")
            << P::Link << P::File << false << L::Refuse << false << R::NotRegular << link;
        QTest::newRow("link, refused for appending")
            << P::Link << P::File << true << L::Refuse << false << R::NotRegular << link;
        QTest::newRow("link after the look, refused")
            << P::File << P::Link << false << L::Refuse << true << R::NotRegular << link;
        QTest::newRow("link after the look, refused for appending")
            << P::File << P::Link << true << L::Refuse << true << R::NotRegular << link;
        QTest::newRow("link where none was, refused for appending")
            << P::Nothing << P::Link << true << L::Refuse << true << R::NotRegular << link;
        QTest::newRow("hard link, refused")
            << P::HardLink << P::File << false << L::Refuse << false << R::NotRegular << hardLink;
        QTest::newRow("hard link, refused for appending")
            << P::HardLink << P::File << true << L::Refuse << false << R::NotRegular << hardLink;
        QTest::newRow("hard link after the look, refused")
            << P::File << P::HardLink << false << L::Refuse << true << R::NotRegular << hardLink;
        QTest::newRow("hard link after the look, refused for appending")
            << P::File << P::HardLink << true << L::Refuse << true << R::NotRegular << hardLink;
        // Files a user may link on purpose are read through the link.
        QTest::newRow("link, then a hard link, followed")
            << P::Link << P::HardLink << false << L::Follow << true << R::Ok << QString();
        QTest::newRow("hard link, then a link, followed")
            << P::HardLink << P::Link << false << L::Follow << true << R::Ok << QString();
        QTest::newRow("link after the look, followed")
            << P::File << P::Link << false << L::Follow << true << R::Ok << QString();
        QTest::newRow("own file, made again after the look")
            << P::File << P::File << false << L::Refuse << true << R::Ok << QString();
        QTest::newRow("own file, made again after the look, for appending")
            << P::File << P::File << true << L::Refuse << true << R::Ok << QString();
        QTest::newRow("file made after the look, for appending")
            << P::Nothing << P::File << true << L::Refuse << true << R::Ok << QString();
        QTest::newRow("nothing, a file after the look")
            << P::Nothing << P::File << false << L::Refuse << false << R::Missing
            << QString::fromLocal8Bit(std::strerror(ENOENT));
    }

    // Each case twice: with the warning line, and with the reason for the caller to tell.
    void opens()
    {
        QFETCH(RegularFilePut, before);
        QFETCH(RegularFilePut, swapped);
        QFETCH(bool, append);
        QFETCH(CRegularFile::Links, links);
        QFETCH(bool, opening);
        QFETCH(CRegularFile::Result, result);
        QFETCH(QString, reason);
        const QString target = m_dir->filePath(QStringLiteral("target"));
        for (const bool told : {false, true}) {
            const QString path = m_dir->filePath(QStringLiteral("file%1").arg(told));
            {
                QFile t(target);
                QVERIFY(t.open(QIODevice::WriteOnly | QIODevice::Truncate) && t.write("target") == 6);
                QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
            }
            QVERIFY(put(before, path, target));
            int looks = 0;
            bool swappedIn = false;
            CRegularFile::setBetweenLookAndOpen([&](const QString &at) {
                ++looks;
                if (at == path && (before == RegularFilePut::Nothing || QFile::remove(at)))
                    swappedIn = put(swapped, at, target);
            });
            QFile file;
            QString why;
            QCOMPARE(openAsAsked(file, path, append, links, result, reason, told ? &why : nullptr), result);
            QCOMPARE(why, told ? reason : QString());
            // Refused before the opening when the look shows it; else what was put in
            // between is opened.
            QCOMPARE(looks, opening ? 1 : 0);
            QCOMPARE(swappedIn, opening);
            if (result == CRegularFile::Result::Ok) {
                QVERIFY(file.isOpen());
                if (append) {
                    QVERIFY(file.write("new") == 3 && file.flush());
                    // The program's own file is made owner-only through what was opened.
                    struct stat st
                    {
                    };
                    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
                    QCOMPARE(int(st.st_mode & 07777), 0600);
                } else {
                    QCOMPARE(file.readAll(), swapped == RegularFilePut::File ? "own" : "target");
                }
            }
            file.close();
            // Never written through a link, nor made owner-only.
            QFile t(target);
            QVERIFY(t.open(QIODevice::ReadOnly));
            QCOMPARE(t.readAll(), QByteArray("target"));
            struct stat st
            {
            };
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), 0644);
        }
    }

    void ownFileIsInTheRealFolder_data()
    {
        QTest::addColumn<RegularFileFolder>("folder");
        QTest::addColumn<bool>("append");
        QTest::addColumn<CRegularFile::Links>("links");
        QTest::addColumn<CRegularFile::Result>("result");
        using L = CRegularFile::Links;
        using R = CRegularFile::Result;
        QTest::newRow("linked folder, refused")
            << RegularFileFolder::Link << false << L::Refuse << R::NotRegular;
        QTest::newRow("linked folder, refused for appending")
            << RegularFileFolder::Link << true << L::Refuse << R::NotRegular;
        QTest::newRow("linked folder, followed") << RegularFileFolder::Link << false << L::Follow << R::Ok;
        // The file is opened in the folder that was opened, wherever it went.
        QTest::newRow("folder linked after the look, appending")
            << RegularFileFolder::LinkAfterTheLook << true << L::Refuse << R::Ok;
    }

    // A file the program makes for itself is opened in its real folder, not in one a link
    // in the folder's place leads to; the link's folder is neither read nor written. Each
    // case twice: with the warning line, and with the reason for the caller to tell.
    void ownFileIsInTheRealFolder()
    {
        QFETCH(RegularFileFolder, folder);
        QFETCH(bool, append);
        QFETCH(CRegularFile::Links, links);
        QFETCH(CRegularFile::Result, result);
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        const QString outside = elsewhere + QStringLiteral("/file");
        QVERIFY(QDir().mkpath(elsewhere));
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("outside") == 7);
            QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0644), 0);
        }
        const QString reason = QStringLiteral("its folder is a symbolic link");
        for (const bool told : {false, true}) {
            const QString own = m_dir->filePath(QStringLiteral("folder%1").arg(told));
            const QString moved = own + QStringLiteral("-moved");
            const QString path = own + QStringLiteral("/file");
            if (folder == RegularFileFolder::Link) {
                QVERIFY(QFile::link(elsewhere, own));
            } else {
                QVERIFY(QDir().mkpath(own));
                QVERIFY(put(RegularFilePut::File, path, QString()));
            }
            // The folder's place changes between the look at the file and its opening: a link
            // for the real folder, or the real folder for the link.
            int looks = 0;
            CRegularFile::setBetweenLookAndOpen([&](const QString &at) {
                ++looks;
                if (at != path)
                    return;
                if (folder == RegularFileFolder::Link) {
                    QFile::remove(own);
                    QDir().mkpath(own);
                    put(RegularFilePut::File, path, QString());
                } else {
                    QDir().rename(own, moved);
                    QFile::link(elsewhere, own);
                }
            });
            QFile file;
            QString why;
            QCOMPARE(openAsAsked(file, path, append, links, result, reason, told ? &why : nullptr), result);
            QCOMPARE(why, told && result != CRegularFile::Result::Ok ? reason : QString());
            QCOMPARE(looks, result == CRegularFile::Result::Ok ? 1 : 0);
            if (result == CRegularFile::Result::Ok) {
                if (append) {
                    QVERIFY(file.write("new") == 3 && file.flush());
                    QFile kept(moved + QStringLiteral("/file"));
                    QVERIFY(kept.open(QIODevice::ReadOnly));
                    QCOMPARE(kept.readAll(), QByteArray("ownnew"));
                } else {
                    QCOMPARE(file.readAll(), QByteArray("own"));
                }
            }
            file.close();
            QFile f(outside);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("outside"));
            struct stat st
            {
            };
            QCOMPARE(::stat(QFile::encodeName(outside).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), 0644);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
