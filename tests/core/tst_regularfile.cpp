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
    Link, // to the file "target"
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
        return f.open(QIODevice::WriteOnly) && f.write("own") == 3;
    }
    case RegularFilePut::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case RegularFilePut::Folder: return ::mkdir(name.constData(), 0700) == 0;
    case RegularFilePut::Link: return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(RegularFilePut)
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
        QTest::addColumn<CRegularFile::Result>("result");
        QTest::addColumn<QString>("reason"); // as the caller is told it; the warning line's type
        using L = CRegularFile::Links;
        using R = CRegularFile::Result;
        const QString link = QStringLiteral("a symbolic link");
        // What was opened is checked: a pipe or folder swapped in after the look is refused.
        QTest::newRow("pipe after the look") << RegularFilePut::File << RegularFilePut::Pipe << false
                                             << L::Follow << R::NotRegular << "a pipe";
        QTest::newRow("folder after the look") << RegularFilePut::File << RegularFilePut::Folder << false
                                               << L::Follow << R::NotRegular << "a folder";
        // Files the program makes for itself follow no link, also one put there late.
        QTest::newRow("link, refused")
            << RegularFilePut::Link << RegularFilePut::Nothing << false << L::Refuse << R::NotRegular << link;
        QTest::newRow("link, refused for appending")
            << RegularFilePut::Link << RegularFilePut::Nothing << true << L::Refuse << R::NotRegular << link;
        QTest::newRow("link after the look, refused")
            << RegularFilePut::File << RegularFilePut::Link << false << L::Refuse << R::NotRegular << link;
        QTest::newRow("link after the look, refused for appending")
            << RegularFilePut::File << RegularFilePut::Link << true << L::Refuse << R::NotRegular << link;
        // Files a user may link on purpose are read through the link.
        QTest::newRow("link, followed")
            << RegularFilePut::Link << RegularFilePut::Nothing << false << L::Follow << R::Ok << QString();
        QTest::newRow("link after the look, followed")
            << RegularFilePut::File << RegularFilePut::Link << false << L::Follow << R::Ok << QString();
        QTest::newRow("own file") << RegularFilePut::File << RegularFilePut::Nothing << false << L::Refuse
                                  << R::Ok << QString();
        QTest::newRow("new file for appending")
            << RegularFilePut::Nothing << RegularFilePut::Nothing << true << L::Refuse << R::Ok << QString();
        QTest::newRow("nothing") << RegularFilePut::Nothing << RegularFilePut::Nothing << false << L::Refuse
                                 << R::Missing << QString::fromLocal8Bit(std::strerror(ENOENT));
    }

    // Each case twice: with the warning line, and with the reason for the caller to tell.
    void opens()
    {
        QFETCH(RegularFilePut, before);
        QFETCH(RegularFilePut, swapped);
        QFETCH(bool, append);
        QFETCH(CRegularFile::Links, links);
        QFETCH(CRegularFile::Result, result);
        QFETCH(QString, reason);
        const QString target = m_dir->filePath(QStringLiteral("target"));
        for (const bool told : {false, true}) {
            const QString path = m_dir->filePath(QStringLiteral("file%1").arg(told));
            {
                QFile t(target);
                QVERIFY(t.open(QIODevice::WriteOnly | QIODevice::Truncate) && t.write("target") == 6);
            }
            QVERIFY(put(before, path, target));
            int looks = 0;
            CRegularFile::setBetweenLookAndOpen([&](const QString &at) {
                ++looks;
                if (swapped != RegularFilePut::Nothing && QFile::remove(at))
                    put(swapped, at, target);
            });
            if (!told && result == CRegularFile::Result::NotRegular)
                QTest::ignoreMessage(
                    QtWarningMsg,
                    qPrintable(QStringLiteral("not a regular file, not %1: %2 (%3)")
                                   .arg(QLatin1String(append ? "written" : "read"), path, reason)));
            QFile file;
            QString why;
            QString *whyOut = told ? &why : nullptr;
            QCOMPARE(append ? CRegularFile::openAppend(file, path, links, whyOut)
                            : CRegularFile::open(file, path, links, whyOut),
                     result);
            QCOMPARE(why, told ? reason : QString());
            // Refused before the opening when the look shows it; else the opening refuses.
            QCOMPARE(looks, swapped != RegularFilePut::Nothing ? 1 : looks);
            if (result == CRegularFile::Result::Ok) {
                QVERIFY(file.isOpen());
                if (append)
                    QVERIFY(file.write("new") == 3 && file.flush());
                else
                    QCOMPARE(file.readAll(),
                             (before == RegularFilePut::Link || swapped == RegularFilePut::Link) ? "target"
                                                                                                 : "own");
            }
            file.close();
            // Never written through a link.
            QFile t(target);
            QVERIFY(t.open(QIODevice::ReadOnly));
            QCOMPARE(t.readAll(), QByteArray("target"));
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
