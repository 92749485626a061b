/*
 * Checks the readers of files that come from outside the program: size limits, a limit on XML
 * nesting depth, and refusal of anything that is not a regular file. init() gives each test
 * function a fresh temporary folder, and write() puts content into it. makeStrange() places a
 * pipe, a device, a socket or a folder at a path. returnsPromptly() runs a reader under a watchdog
 * thread that opens the pipe for writing if the reader hangs, so a blocking open fails the test
 * instead of stalling it. Expected warnings are declared with QTest::ignoreMessage, which also
 * fails a test when the warning never arrives.
 */
#include "core/cappversioninfo.h"
#include "core/cboundedfile.h"
#include "core/cinifile.h"
#include "core/cuserdataset.h"
#include "platform/cregularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <tinyxml.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Something other than a regular file at path.
enum class Strange
{
    // The order matches typeNames in strangeFilesAreRefused, which is indexed by int(kind).
    Pipe,
    Device,
    Socket,
    Folder
};

// True only when the object was actually created at path.
bool makeStrange(Strange kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Strange::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    // A symlink to /dev/zero makes the path resolve to a character device, without any right to
    // create device nodes.
    case Strange::Device: return ::symlink("/dev/zero", name.constData()) == 0;
    case Strange::Folder: return ::mkdir(name.constData(), 0700) == 0;
    case Strange::Socket: {
        // A socket's address holds a short path only: the folder is named by a descriptor.
        const QFileInfo info(path);
        // O_PATH opens the folder only as a reference, so /proc/self/fd/<n>/<name> reaches it with
        // a short address.
        const int folder =
            ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return false;
        const QByteArray shortName =
            "/proc/self/fd/" + QByteArray::number(folder) + '/' + QFile::encodeName(info.fileName());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must be shorter than sun_path so that the zeroed last byte ends it. A name that
        // is too long gives no socket and a result of false.
        const int fd =
            size_t(shortName.size()) < sizeof address.sun_path ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
        if (fd >= 0)
            std::memcpy(address.sun_path, shortName.constData(), size_t(shortName.size()));
        // bind creates the socket file on disk. Closing the socket afterwards leaves that file in
        // place, which is all the test needs.
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        ::close(folder);
        return bound;
    }
    }
    // Reached only for a value outside the enum.
    return false;
}

// Runs reader; when it has not returned after a while (blocked opening a pipe), a
// writer opens the pipe to set it free. True when the reader returned by itself.
bool returnsPromptly(const QString &path, const std::function<void()> &reader)
{
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool freed = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        // With a predicate, wait_for returns true once done is set, even if it was set before the
        // wait began. False means 20 seconds passed.
        if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return done; }))
            return;
        // freed is written under the lock and read only after join, so the main thread sees the
        // value.
        freed = true;
        // O_NONBLOCK keeps the watchdog itself from blocking. When a reader is waiting in open,
        // this open succeeds and lets that open return; when there is no reader, it fails and is
        // ignored.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    reader();
    {
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
    // Also false when the reader only finished after the watchdog stepped in.
    return !freed;
}

} // namespace

// Files from outside read within bounds: sizes, XML nesting, damaged settings set aside.
class TestBoundedFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Returns the path even when the file could not be written, so later checks fail on its
    // content.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir->filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

    // nested(2) is "<a><a></a></a>": the depth equals the argument.
    static QByteArray nested(int depth)
    {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    }

private slots:
    void init()
    {
        // init runs before each test function, so each one starts in a new empty folder. The
        // previous folder is removed when the pointer is replaced.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void depth_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("within");
        // These two rows place the depth limit between 64 and 65.
        QTest::newRow("at the limit") << nested(64) << true;
        QTest::newRow("one deeper") << nested(65) << false;
        QTest::newRow("never closed") << QByteArray("<a>").repeated(65) << false;
        // Depth counts open elements, not all elements: 1000 closed siblings stay at depth 1.
        QTest::newRow("siblings do not add up") << QByteArray("<a></a>").repeated(1000) << true;
        QTest::newRow("self-closed") << QByteArray("<a/>").repeated(1000) << true;
        // '>' and '/>' inside quoted attribute values neither end nor self-close a tag, so 65 tags
        // remain open.
        QTest::newRow("quoted >") << (QByteArray("<a b=\"/>\" c='>'>").repeated(65)) << false;
        // Markup inside the comment and the CDATA, the declaration and the DOCTYPE are not
        // counted, and <r> closes before nested(63) begins.
        QTest::newRow("comment, CDATA, declaration")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x><r><!--<a><a>--><![CDATA[<a><a>]]></r>")
                   + nested(63)
            << true;
        // An unclosed comment hides the rest of the text, so nothing after it counts.
        QTest::newRow("unterminated comment") << QByteArray("<!--") + nested(100) << true;
        QTest::newRow("empty") << QByteArray() << true;
    }

    void depth()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, within);
        QCOMPARE(CBoundedFile::xmlDepthWithin(xml, CBoundedFile::XmlDepthLimit), within);
    }

    void xmlBeyondALimitIsDamaged_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("warning");
        // Bare CR and CR LF line ends both load. The check after loading reads attribute v of
        // element i.
        QTest::newRow("fine, CR LF") << QByteArray("<r>\r\n<i v=\"1\"/>\r</r>") << true << QString();
        QTest::newRow("deep") << nested(2000) << false << QStringLiteral("nested deeper");
        // XmlLimit spaces plus the tags come to just over XmlLimit bytes.
        QTest::newRow("large") << (QByteArray("<r>") + QByteArray(CBoundedFile::XmlLimit, ' ')
                                   + QByteArray("</r>"))
                               << false << QStringLiteral("larger than");
        // A parse error fails the load, but no warning is declared for it.
        QTest::newRow("not well formed") << QByteArray("<r><i></r>") << false << QString();
    }

    void xmlBeyondALimitIsDamaged()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, loads);
        QFETCH(QString, warning);
        const QString path = write(QStringLiteral("f.xml"), xml);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)
                                                                  + QStringLiteral(".*") + warning));
        TiXmlDocument doc;
        QCOMPARE(CBoundedFile::loadXml(doc, path), loads);
        if (loads) {
            const TiXmlElement *item = doc.RootElement()->FirstChildElement("i");
            QVERIFY(item);
            QCOMPARE(QByteArray(item->Attribute("v")), QByteArray("1"));
        }
    }

    void readStopsAtTheLimit()
    {
        // out starts non-empty to show that TooLarge clears it.
        QByteArray out = "old";
        const QString path = write(QStringLiteral("t"), QByteArray(11, 'x'));
        QCOMPARE(CBoundedFile::read(path, 10, &out), CBoundedFile::Result::TooLarge);
        QVERIFY(out.isEmpty());
        // A size equal to the limit is accepted.
        QCOMPARE(CBoundedFile::read(path, 11, &out), CBoundedFile::Result::Ok);
        QCOMPARE(out.size(), 11);
        QCOMPARE(CBoundedFile::read(m_dir->filePath(QStringLiteral("none")), 10, &out),
                 CBoundedFile::Result::Missing);
    }

    // Each reader of files from outside, given a pipe, a device, a socket or a folder in
    // the file's place: it returns at once, reads nothing and a warning line names the file.
    void strangeFilesAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<bool(const QString &)>>("read");
        using Reader = std::function<bool(const QString &)>;
        // Each reader returns true when it saw the refusal its interface reports. The version-file
        // reader has no result to check, so for it only the warning and the prompt return are
        // tested.
        const QList<std::pair<const char *, Reader>> readers = {
            {"read",
             [](const QString &path) {
                 QByteArray out;
                 return CBoundedFile::read(path, CBoundedFile::SettingsLimit, &out)
                        == CBoundedFile::Result::NotRegular;
             }},
            {"xml",
             [](const QString &path) {
                 TiXmlDocument doc;
                 return !CBoundedFile::loadXml(doc, path);
             }},
            {"settings",
             [](const QString &path) {
                 CIniFile ini(path);
                 // setValue followed by sync exercises the write path as well as the read.
                 ini.setValue(QStringLiteral("GUI/width"), 5);
                 // Defaults, and a write that is said to have failed.
                 return !ini.contains(QStringLiteral("GUI/height")) && !ini.sync();
             }},
            {"version file",
             [](const QString &path) {
                 AppVersionRecord own;
                 AppVersionRecord kalendo;
                 CAppVersionInfo::readVersionFile(path, &own, &kalendo);
                 return true;
             }},
            {"translation",
             [](const QString &path) {
                 QTranslator translator;
                 return !CBoundedFile::loadTranslator(translator, path) && translator.isEmpty();
             }},
            {"picture", [](const QString &path) { return CBoundedFile::loadImage(path).isNull(); }},
            {"copy",
             [](const QString &path) {
                 const QString to = path + QStringLiteral(".copy");
                 // The copy must leave no destination file behind.
                 return !CBoundedFile::copy(path, to) && !QFileInfo::exists(to);
             }},
            {"data set check",
             [](const QString &path) {
                 return CUserDataSet::checkFile(path) == QLatin1String("not a regular file");
             }},
            {"data set copy",
             [](const QString &path) {
                 QString error;
                 return !CUserDataSet::copyFile(path, path + QStringLiteral(".copy"), true, &error)
                        && error.contains(QLatin1String("not a regular file"));
             }},
            {"opened by name",
             [](const QString &path) {
                 // Both the check by name and the settings-path lookup reject the object.
                 return !CRegularFile::absentOrRegular(path) && CBoundedFile::settingsPath(path).isEmpty();
             }},
        };
        const QList<std::pair<const char *, Strange>> kinds = {{"pipe", Strange::Pipe},
                                                               {"device", Strange::Device},
                                                               {"socket", Strange::Socket},
                                                               {"folder", Strange::Folder}};
        // Only "data set check" runs with all three names; every other reader runs with f.ini
        // alone. That makes 9 readers × 4 kinds plus 4 kinds × 3 names, so 48 rows.
        for (const auto &[readerName, reader] : readers)
            for (const auto &[kindName, kind] : kinds)
                // A name of each checked kind: settings, XML and databases are checked apart.
                for (const char *name : {"f.ini", "f.xml", "f.db"}) {
                    if (qstrcmp(readerName, "data set check") != 0 && qstrcmp(name, "f.ini") != 0)
                        continue;
                    QTest::addRow("%s, %s, %s", readerName, kindName, name) << int(kind) << name << reader;
                }
    }

    void strangeFilesAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(std::function<bool(const QString &)>, read);
        const QString path = m_dir->filePath(name);
        // If the object cannot be created, the test fails before the reader runs.
        QVERIFY(makeStrange(Strange(kind), path));
        static const char *const typeNames[] = {"a pipe", "a device", "a socket", "a folder"};
        // The exact warning with the path and the type name, escaped so that characters in the
        // path match literally.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                               QStringLiteral("not a regular file, not read: %1 (%2)")
                                                   .arg(path, QLatin1String(typeNames[kind])))));
        bool refused = false;
        // A reader stuck opening a pipe is freed by the watchdog and fails here with a message.
        QVERIFY2(returnsPromptly(path, [&] { refused = read(path); }), "the reader waited on the file");
        QVERIFY(refused);
    }

    // The check is made on what was opened: a regular file is read as before.
    void regularFilesAreRead()
    {
        const QString path = write(QStringLiteral("plain"), "text");
        QFile file;
        // A missing file gets a result of its own, separate from a refusal, and absentOrRegular
        // accepts it.
        QCOMPARE(CRegularFile::open(file, path), CRegularFile::Result::Ok);
        QCOMPARE(file.readAll(), QByteArray("text"));
        QVERIFY(CRegularFile::absentOrRegular(path));
        QVERIFY(CRegularFile::absentOrRegular(m_dir->filePath(QStringLiteral("none"))));
        QCOMPARE(CRegularFile::open(file, m_dir->filePath(QStringLiteral("none"))),
                 CRegularFile::Result::Missing);
        QVERIFY(CBoundedFile::copy(path, path + QStringLiteral(".copy")));
        QVERIFY(!CBoundedFile::copy(path, path + QStringLiteral(".copy"))); // never replaces
        QFile copied(path + QStringLiteral(".copy"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("text"));
    }

    // An oversized settings file is kept aside whole and the settings start afresh.
    void oversizedIniIsSetAside()
    {
        QByteArray content = "[GUI]\nwidth=800\n";
        // The repeated '#' line alone is SettingsLimit bytes, so the whole file is larger than the
        // limit.
        content += QByteArray("#").repeated(CBoundedFile::SettingsLimit) + '\n';
        const QString path = write(QStringLiteral("config.ini"), content);
        // An older .bad file, to show that the new copy set aside replaces it.
        write(QStringLiteral("config.ini.bad"), "older");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("config.ini.*larger than")));
        {
            CIniFile ini(path);
            // The oversized content is not read, so width falls back to the default 1080.
            QCOMPARE(ini.intValue(QStringLiteral("GUI/width"), 1080), 1080);
            ini.setValue(QStringLiteral("GUI/height"), 700);
            // The fresh settings are written under the original name.
            QVERIFY(ini.sync());
        }
        QFile bad(path + QStringLiteral(".bad"));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        // The copy set aside holds the oversized file byte for byte.
        QCOMPARE(bad.readAll(), content);
        CIniFile again(path);
        QCOMPARE(again.intValue(QStringLiteral("GUI/height"), 0), 700);
        // Only the value written after the file was set aside survives.
        QVERIFY(!again.contains(QStringLiteral("GUI/width")));
    }
};

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
