// The program's own folders made owner-only: the mode set on the folder made and opened,
// never on a link or a folder put at its name.
#include "core/capppaths.h"
#include "platform/cprivatefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode bits of what stands at path, not following a link; -1 when nothing does.
int privateFolderModeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool isLinkAt(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void makesTheFolderOwnerOnly_data();
    void makesTheFolderOwnerOnly();
    void leavesWhatElseStandsAtItsName_data();
    void leavesWhatElseStandsAtItsName();
    void modeIsSetOnTheFolderOpened_data();
    void modeIsSetOnTheFolderOpened();
};

void TestPrivateFolder::cleanup()
{
    CPrivateFolder::setBetweenMakeAndOpen({});
    CPrivateFolder::setBetweenOpenAndMode({});
}

void TestPrivateFolder::makesTheFolderOwnerOnly_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("missing, with its parents") << false;
    QTest::newRow("there, open to others") << true;
}

// A missing folder is 0700 from its making on (seen before any mode is set on it); one
// that is there is tightened.
void TestPrivateFolder::makesTheFolderOwnerOnly()
{
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/users/admin"));
    if (existing) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    }
    int modeAtMaking = -1;
    CPrivateFolder::setBetweenMakeAndOpen([&](const QString &path) {
        if (path == folder)
            modeAtMaking = privateFolderModeOf(path);
    });
    const mode_t umask = ::umask(0);
    const bool made = CAppPaths::makePrivateFolder(folder);
    ::umask(umask);
    QVERIFY(made);
    QCOMPARE(modeAtMaking, existing ? 0755 : 0700);
    QCOMPARE(privateFolderModeOf(folder), 0700);
}

void TestPrivateFolder::leavesWhatElseStandsAtItsName_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<bool>("swapped");   // put there between the making and the opening
    QTest::addColumn<QString>("reason"); // else the system's
    QTest::newRow("link to a folder outside") << "link" << false << "a symbolic link";
    QTest::newRow("link swapped in after the making") << "link" << true << "a symbolic link";
    QTest::newRow("file") << "file" << false << QString();
    QTest::newRow("another's folder") << "another's" << false << QString();
}

// Whatever stands at the folder's name but the folder it made (or the user's own) keeps
// its mode, its owner and its files, and nothing is written into it.
void TestPrivateFolder::leavesWhatElseStandsAtItsName()
{
    QFETCH(QString, standing);
    QFETCH(bool, swapped);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString folder = dir.filePath(QStringLiteral("data/users/admin"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QVERIFY(::chmod(QFile::encodeName(outside).constData(), 0755) == 0);
    const auto putInPlace = [&] {
        if (standing == QLatin1String("link"))
            return QFile::link(outside, folder);
        if (standing == QLatin1String("file")) {
            QFile file(folder);
            return file.open(QIODevice::WriteOnly)
                   && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ReadOther);
        }
        return QDir().rename(outside, folder)
               && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0;
    };
    bool put = false;
    if (swapped)
        CPrivateFolder::setBetweenMakeAndOpen([&](const QString &path) {
            if (path != folder || put)
                return;
            // The folder made is moved away; the name is given to what stands there.
            put = QDir().rename(folder, dir.filePath(QStringLiteral("made"))) && putInPlace();
        });
    else
        put = putInPlace();
    QString refusal;
    QVERIFY(!CAppPaths::makePrivateFolder(folder, &refusal));
    QVERIFY(put);
    if (reason.isEmpty())
        QVERIFY(!refusal.isEmpty());
    else
        QCOMPARE(refusal, reason);
    const QString target = standing == QLatin1String("link") ? outside : folder;
    QCOMPARE(privateFolderModeOf(target), standing == QLatin1String("file") ? 0604 : 0755);
    QCOMPARE(isLinkAt(folder), standing == QLatin1String("link"));
    if (standing != QLatin1String("file"))
        QVERIFY(QDir(target).isEmpty());
    if (standing == QLatin1String("another's"))
        QCOMPARE(QFileInfo(folder).ownerId(), 65534u);
}

void TestPrivateFolder::modeIsSetOnTheFolderOpened_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a link to a folder outside") << true;
    QTest::newRow("another folder of the user's") << false;
}

// What is put at the name once the folder is opened (the folder moved away) keeps its
// mode; the folder opened is the one made owner-only.
void TestPrivateFolder::modeIsSetOnTheFolderOpened()
{
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString folder = dir.filePath(QStringLiteral("data/users/admin"));
    const QString opened = dir.filePath(QStringLiteral("opened"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(outside).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    bool put = false;
    CPrivateFolder::setBetweenOpenAndMode([&](const QString &path) {
        if (path != folder || put)
            return;
        put = QDir().rename(folder, opened)
              && (link ? QFile::link(outside, folder) : QDir().rename(outside, folder));
    });
    CPrivateFolder::Result result = CPrivateFolder::Result::Missing;
    const int fd = CPrivateFolder::open(folder, CPrivateFolder::Make::Yes, &result);
    const auto closed = qScopeGuard([fd] {
        if (fd >= 0)
            ::close(fd);
    });
    QVERIFY(put);
    QVERIFY(fd >= 0);
    QCOMPARE(result, CPrivateFolder::Result::Ok);
    QCOMPARE(privateFolderModeOf(opened), 0700);
    QCOMPARE(privateFolderModeOf(link ? outside : folder), 0755);
    QCOMPARE(isLinkAt(folder), link);
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_privatefolder.moc"
