// The saved view, preview.xml: what is written, and what reading it asks of
// the windows and puts in the resume list.
#include "bridge/cglobaldata.h"
#include "bridge/cviewhost.h"
#include "core/csavecheck.h"

#include <QtTest>

namespace {

// Records what the saved view asks of the windows.
class FakeHost : public CViewHost
{
public:
    // Each request is kept as a short text in arrival order, so a test can compare the whole
    // sequence the reader produced at once.
    void selectFunction(int functionId) override { calls << QStringLiteral("select %1").arg(functionId); }
    bool setLiveWindowMode(int functionId, int paneCount) override
    {
        calls << QStringLiteral("mode %1 %2").arg(functionId).arg(paneCount);
        return true;
    }
    bool triggerLiveFunction(int functionId, int trigger) override
    {
        calls << QStringLiteral("trigger %1 %2").arg(functionId).arg(trigger);
        return true;
    }
    QStringList calls;
};

// Builds one token per pane as device/channel@window, then s and the stream, then R for record and
// A for audio, joined by spaces: device 12, channel 1, window 130, stream 1 without flags gives
// "12/1@130s1".
QString resumeText(const QList<PlayWndInfo> &list)
{
    QStringList parts;
    for (const PlayWndInfo &p : list)
        parts << QStringLiteral("%1/%2@%3s%4%5%6")
                     .arg(p.deviceId)
                     .arg(p.channel)
                     .arg(p.wndNo)
                     .arg(p.stream)
                     .arg(p.record ? "R" : "")
                     .arg(p.audio ? "A" : "");
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestPreviewXml : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesOpenPagesWithTheirPanes();
    void nothingOpenGivesAnEmptyView();
    void writtenPrivateOrTold();
    void readsPagesAndMonitors();
    void readIgnoresBadFiles_data();
    void readIgnoresBadFiles();
    void onlyWithTheUserSetting();
    void tourStartOpensTheFirstLivePage();

private:
    void writeFile(const QByteArray &text);
    QByteArray readFile() const;

    // Each test gets a fresh temporary folder from init, and cleanup deletes it, so no preview.xml
    // or Config.ini carries over.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_user;
};

void TestPreviewXml::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_user = m_dir->filePath(QStringLiteral("data/users/admin"));
    QVERIFY(QDir().mkpath(m_user));
}

void TestPreviewXml::cleanup()
{
    // The singleton goes before the folder, so the next test starts with no pages, panes or resume
    // list.
    CGlobalData::UnInstance();
    m_dir.reset();
}

void TestPreviewXml::writeFile(const QByteArray &text)
{
    QFile f(m_user + QStringLiteral("/preview.xml"));
    // The QFile closes when it goes out of scope, so the text is on disk before the code under
    // test reads it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray TestPreviewXml::readFile() const
{
    QFile f(m_user + QStringLiteral("/preview.xml"));
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestPreviewXml::writesOpenPagesWithTheirPanes()
{
    CGlobalData *d = CGlobalData::Instance();
    d->setPageOpen(0, true);
    d->setPageWndCount(0, 4);
    d->setPageOpen(2, true);
    d->setPageWndCount(2, 9);
    // Arguments are device, channel, window, stream, record, audio; the window number decides the
    // page, so window 130 lands under page 2 and window 70 under page 1, which is closed.
    d->addPlayWnd(12, 1, 130, 1, true, true);  // page 2
    d->addPlayWnd(7, 0, 0, 0, false, false);   // page 0
    d->addPlayWnd(-1, 3, 3, 0, false, false);  // an identifier written unsigned
    d->addPlayWnd(8, 0, 70, 0, false, false);  // page 1 is not open: dropped
    d->addPlayWnd(9, 0, 256, 0, false, false); // playback pane: never written
    // Written from the singleton's state: only open pages appear, and Record and Audio come out as
    // 0 even for the pane added with both true.
    CGlobalData::savePreviewXml(m_user);

    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<preview>\n"
        "    <page PageNo=\"0\" WndCount=\"4\" Detach=\"0\" Actived=\"0\">\n"
        "        <Monitor WndNo=\"0\" DeviceID=\"7\" Channel=\"0\" Stream=\"0\" Record=\"0\" Audio=\"0\" />\n"
        "        <Monitor WndNo=\"3\" DeviceID=\"4294967295\" Channel=\"3\" Stream=\"0\" Record=\"0\" "
        "Audio=\"0\" />\n"
        "    </page>\n"
        "    <page PageNo=\"2\" WndCount=\"9\" Detach=\"0\" Actived=\"0\">\n"
        "        <Monitor WndNo=\"130\" DeviceID=\"12\" Channel=\"1\" Stream=\"1\" Record=\"0\" Audio=\"0\" "
        "/>\n"
        "    </page>\n"
        "</preview>\n";
    QCOMPARE(readFile(), expected);

    // Read back on the next start: the same panes, the identifier unchanged.
    CGlobalData::UnInstance();
    FakeHost host;
    CGlobalData::loadPreviewXml(m_user, &host);
    // Each page read selects function page number plus two, then sets that function's pane count:
    // page 0 with WndCount 4 gives "select 2" and "mode 2 4".
    QCOMPARE(host.calls, (QStringList{"select 2", "mode 2 4", "select 4", "mode 4 9"}));
    QCOMPARE(resumeText(CGlobalData::Instance()->getResumeWndList()),
             QStringLiteral("7/0@0s0 -1/3@3s0 12/1@130s1"));
}

void TestPreviewXml::nothingOpenGivesAnEmptyView()
{
    CGlobalData::Instance()->addPlayWnd(7, 0, 0, 0, false, false);
    CGlobalData::savePreviewXml(m_user);
    // No page was opened, so the pane on page 0 is dropped and the root stays empty.
    QCOMPARE(readFile(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<preview />\n"));
}

// Like the rest of the user's folder, the file is the user's alone, also where an older
// one was readable by others; a save that cannot be written is told and leaves it.
void TestPreviewXml::writtenPrivateOrTold()
{
    const QString file = m_user + QStringLiteral("/preview.xml");
    writeFile("<preview />\n");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                            | QFile::ReadOther));
    CGlobalData::Instance()->setPageOpen(0, true);
    CGlobalData::savePreviewXml(m_user);
    // The owner's, group's and others' bits (the "user" bits follow who runs the test).
    const QFile::Permissions mode = QFile::permissions(file) & QFile::Permissions(0x7077);
    QCOMPARE(mode, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(readFile().contains("PageNo=\"0\""));

    // A folder in the file's place: no user, root included, replaces it.
    QVERIFY(QFile::remove(file));
    // A folder with an entry inside cannot be replaced by a file, so the save is bound to fail.
    QVERIFY(QDir().mkpath(file + QStringLiteral("/held")));
    CSaveCheck saves;
    CGlobalData::savePreviewXml(m_user);
    QVERIFY(!saves.ok());
    QVERIFY2(saves.message().startsWith(file + QStringLiteral(" could not be saved: ")),
             qPrintable(saves.message()));
    QVERIFY(QFileInfo(file + QStringLiteral("/held")).isDir());
    // The failed save leaves no file of its own, temporary or otherwise, in the user folder.
    QCOMPARE(QDir(m_user).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPreviewXml::readsPagesAndMonitors()
{
    // Two pages for one page number, a page out of range, foreign siblings,
    // missing attributes and hand-edited flags.
    writeFile(
        "<?xml version=\"1.0\"?>\n<preview>\n"
        "<page PageNo=\"1\" WndCount=\"4\"><Monitor WndNo=\"64\" DeviceID=\"5\" Channel=\"2\" Stream=\"1\" "
        "Record=\"1\" Audio=\"7\"/><other WndNo=\"65\" DeviceID=\"5\" Channel=\"3\"/></page>\n"
        "<page PageNo=\"4\" WndCount=\"16\"><Monitor WndNo=\"250\" DeviceID=\"9\" Channel=\"0\"/></page>\n"
        "<extra PageNo=\"1\" WndCount=\"9\"><Monitor DeviceID=\"6\"/></extra>\n"
        "</preview>\n");
    FakeHost host;
    CGlobalData::loadPreviewXml(m_user, &host);
    // The element names are not checked: both page 1 elements and the extra one select function 3.
    // Page 4 asks nothing and its monitor is dropped.
    QCOMPARE(host.calls, (QStringList{"select 3", "mode 3 4", "select 3", "mode 3 9"}));
    // Missing attributes read as 0, Audio="7" counts as set, and the "other" child is read as a
    // monitor like its sibling.
    QCOMPARE(resumeText(CGlobalData::Instance()->getResumeWndList()),
             QStringLiteral("5/2@64s1RA 5/3@65s0 6/0@0s0"));
}

void TestPreviewXml::readIgnoresBadFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not xml") << QByteArray("<preview><page PageNo=");
    QTest::newRow("other root") << QByteArray("<view><page PageNo=\"0\" WndCount=\"4\"/></view>");
    // Two hundred thousand unclosed nested elements: the reader must reject the file without
    // taking the valid page before them.
    QTest::newRow("nested too deeply")
        << QByteArray("<preview><page PageNo=\"0\" WndCount=\"4\"/>") + QByteArray("<a>").repeated(200000);
}

void TestPreviewXml::readIgnoresBadFiles()
{
    QFETCH(QByteArray, text);
    // The "missing" row writes no file at all.
    if (!text.isEmpty())
        writeFile(text);
    FakeHost host;
    CGlobalData::loadPreviewXml(m_user, &host);
    QVERIFY(host.calls.isEmpty());
    QVERIFY(CGlobalData::Instance()->getResumeWndList().isEmpty());
}

void TestPreviewXml::onlyWithTheUserSetting()
{
    CGlobalData::Instance()->setPageOpen(0, true);
    CGlobalData::Instance()->addPlayWnd(7, 0, 0, 0, false, false);
    FakeHost host;
    // Without the resume setting in Config.ini, saving at exit does nothing and reports false.
    QVERIFY(!CGlobalData::saveViewAtExit(m_user));
    QVERIFY(!QFile::exists(m_user + QStringLiteral("/preview.xml")));

    {
        QSettings settings(m_user + QStringLiteral("/Config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("monitor/resumepreview"), true);
    }
    QVERIFY(CGlobalData::saveViewAtExit(m_user));
    QVERIFY(QFile::exists(m_user + QStringLiteral("/preview.xml")));

    CGlobalData::UnInstance();
    QVERIFY(CGlobalData::restoreViewAtStart(m_user, &host));
    QVERIFY(CGlobalData::Instance()->isResumePreview());
    // Page 0 was opened without a pane count, so the reader asks for mode 0 on function 2.
    QCOMPARE(host.calls, (QStringList{"select 2", "mode 2 0"}));
    QCOMPARE(CGlobalData::Instance()->getResumeWndList().size(), 1);
}

void TestPreviewXml::tourStartOpensTheFirstLivePage()
{
    FakeHost host;
    // Starting the tour selects function 2, then triggers it with 2.
    CGlobalData::autoStartTour(&host);
    QCOMPARE(host.calls, (QStringList{"select 2", "trigger 2 2"}));
}

QTEST_GUILESS_MAIN(TestPreviewXml)
#include "tst_previewxml.moc"
