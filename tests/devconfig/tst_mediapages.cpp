// Every media and storage page on the default fleet: one read per show, an unchanged
// save sends the bytes served, and after a failed read nothing is sent.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cencodeconfig.h"
#include "devconfig/media/cencodemediaconfig.h"

#include <algorithm>
#include <cstring>

namespace {

// One row of the page table: the function number open() takes, the device name, the channel bound
// (-1 for disks), and the config id the page reads and saves.
struct PageCase
{
    const char *name;
    int function;
    const char *device;
    int channel;
    int configId;
};

// saveResults refers to rows by position: 0 is record, 1 snapshot schedule, 3 camera and 5 encode
// on the recorder.
constexpr PageCase kPages[] = {
    {"record", 29, "Lobby DVR", 0, ConfigRecord},
    {"snapshot schedule", 30, "Lobby DVR", 2, ConfigSnap},
    {"timed snapshot", 50, "Yard NVR", 3, ConfigSnapSchedule},
    {"camera", 20, "Gate IPC", 0, ConfigCameraParam},
    {"disks", 28, "Lobby DVR", -1, ConfigDisk},
    {"encode, recorder", 18, "Lobby DVR", 1, ConfigEncode},
    {"encode, network recorder", 18, "Yard NVR", 5, ConfigEncode},
    {"encode, camera", 18, "Gate IPC", 0, ConfigEncode},
    {"overlay", 41, "Lobby DVR", 2, ConfigOutputMode},
};

// The page that reads and saves: the encode tabs hold theirs.
CConfigPageBase *pageOf(QWidget *shown)
{
    // The encode page is a tab widget whose media page does the reading and saving. Other pages
    // are their own page, and a widget that is neither gives null.
    if (auto *tabs = qobject_cast<CEncodeConfig *>(shown))
        return tabs->mediaPage();
    return qobject_cast<CConfigPageBase *>(shown);
}

// The overlay record a save sent (for its redrawn title bitmap).
QByteArray *savedOverlay()
{
    // Holds the overlay record last sent by unchangedApplySendsWhatWasServed. It must be set
    // before asSaved is called for the overlay.
    static QByteArray sent;
    return &sent;
}

// The camera's shutter list goes back longest first.
QByteArray asSaved(int configId, QByteArray served)
{
    // served is a by-value copy, so sorting in place leaves the caller's bytes alone. The count is
    // clamped to 0..PYX_MaxShutterTimes before sorting; a served list {1, 4, 2} with count 3 is
    // compared as {4, 2, 1}.
    if (configId == ConfigCameraParam) {
        auto *r = reinterpret_cast<PYX_CameraParamAll *>(served.data());
        std::sort(r->shutterTimes, r->shutterTimes + std::clamp(r->shutterCount, 0, PYX_MaxShutterTimes),
                  std::greater<quint32>());
    }
    if (configId == ConfigOutputMode) {
        // The title's bitmap is drawn again from the tag at each save.
        auto *r = reinterpret_cast<PYX_OverlayConfigAll *>(served.data());
        const QByteArray &sent = *savedOverlay();
        const auto *s = reinterpret_cast<const PYX_OverlayConfigAll *>(sent.constData());
        // The width, height and bitmap are taken from the sent record, so the comparison ignores
        // them.
        r->titleBitmapWidth = s->titleBitmapWidth;
        r->titleBitmapHeight = s->titleBitmapHeight;
        std::memcpy(r->titleBitmap, s->titleBitmap, sizeof(r->titleBitmap));
    }
    return served;
}

} // namespace

class TestMediaPages : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void unchangedApplySendsWhatWasServed_data();
    void unchangedApplySendsWhatWasServed();
    void failedReadSendsNothing_data();
    void failedReadSendsNothing();
    void saveResults_data();
    void saveResults();

private:
    static void addRows()
    {
        // Adds one row per table entry, named after it and carrying its index.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kPages)); ++i)
            QTest::newRow(kPages[i].name) << i;
    }
    // Returns a fresh screen holding only the row's device, bound to the row's channel.
    CDeviceConfigWidget *bound(const PageCase &c)
    {
        CDeviceConfigWidget *screen = freshScreen({QLatin1String(c.device)});
        bind(screen, deviceId(c.device), c.channel);
        return screen;
    }
};

void TestMediaPages::unchangedApplySendsWhatWasServed_data()
{
    addRows();
}

void TestMediaPages::unchangedApplySendsWhatWasServed()
{
    QFETCH(int, index);
    const PageCase &c = kPages[index];
    CDeviceConfigWidget *screen = bound(c);
    QByteArray served;
    // Captures the page's read at its full record size, only for the row's id and only when the
    // read succeeded.
    auto tap = connect(screen, &CDeviceConfigWidget::updateConfig, screen,
                       [&](int id, long, int, char *data, int ok) {
                           if (id == c.configId && ok)
                               served = QByteArray(data, CConfigIdTable::recordSize(id));
                       });
    PYXSim_JournalClear();
    QWidget *shown = open(screen, c.function);
    CConfigPageBase *page = pageOf(shown);
    // Disconnected right after opening, so later reads cannot replace the captured record.
    disconnect(tap);
    QVERIFY(page);
    // The expected journal line of the read, with the size taken from the id table.
    const QString read = QStringLiteral("GetDeviceConfig(%1, %2, %3, ptr, %4, -1)")
                             .arg(deviceId(c.device))
                             .arg(c.channel)
                             .arg(c.configId)
                             .arg(CConfigIdTable::recordSize(c.configId));
    const QStringList reads = calls(QStringLiteral("GetDeviceConfig")).filter(read);
    // Opening the page reads the record exactly once.
    QCOMPARE(reads.size(), 1);
    QCOMPARE(served.size(), CConfigIdTable::recordSize(c.configId));
    if (c.configId == ConfigDisk)
        return; // disks are saved only by their operations
    BoxAnswerer no(1);
    // Encode pages apply through their tabs; the others apply through the page itself.
    const QList<QByteArray> sent = sends(page, [page, shown] {
        if (auto *tabs = qobject_cast<CEncodeConfig *>(shown))
            tabs->onApply();
        else
            page->onApply();
    });
    QCOMPARE(sent.size(), 1);
    *savedOverlay() = sent.first();
    // The sent record is stored before asSaved runs, so the overlay's bitmap fields can be
    // matched. A result of -1 from firstDifference means the two records agree byte for byte.
    QCOMPARE(firstDifference(sent.first(), asSaved(c.configId, served)), -1);
    settle(1000);
    // An unchanged save asks no restart question.
    QCOMPARE(no.answered, 0);
}

void TestMediaPages::failedReadSendsNothing_data()
{
    addRows();
}

void TestMediaPages::failedReadSendsNothing()
{
    QFETCH(int, index);
    const PageCase &c = kPages[index];
    CDeviceConfigWidget *screen = bound(c);
    QWidget *shown = open(screen, c.function);
    CConfigPageBase *page = pageOf(shown);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    screen->onReturnMainPanel();
    // The next read is answered with 64 bytes instead of the record, so the page marks the read
    // failed.
    const QByteArray wrong(64, '\7');
    PYXSim_ScriptReply("GetDeviceConfig", c.configId, 1, wrong.constData(), int(wrong.size()), 1);
    // The page object from the first opening is shown again, so its pointer is the one checked.
    open(screen, c.function);
    QCOMPARE(page->readState(), CConfigPageBase::ReadFailed);
    if (auto *tabs = qobject_cast<CEncodeConfig *>(shown)) {
        QVERIFY(sends(page, [tabs] { tabs->onApply(); }).isEmpty());
        QVERIFY(sends(page, [tabs] { tabs->onOk(); }).isEmpty());
    } else {
        QVERIFY(sends(page, [page] { page->onApply(); }).isEmpty());
        QVERIFY(sends(page, [page] { page->onOK(); }).isEmpty());
    }
    // OK after a failed read leaves the page shown.
    QCOMPARE(screen->stack()->currentWidget(), shown);
}

void TestMediaPages::saveResults_data()
{
    QTest::addColumn<int>("index");  // of the page table
    QTest::addColumn<int>("result"); // scripted answer of the save
    QTest::addColumn<int>("answer"); // to the restart question: 0 yes, 1 no, -1 none asked
    QTest::addColumn<QString>("toast");
    QTest::newRow("record, success") << 0 << 1 << -1 << "Record Config Save Config Success";
    QTest::newRow("record, -40") << 0 << -40 << -1 << "this time  must be greater than 0 seconds";
    QTest::newRow("camera, -4") << 3 << -4 << -1 << "Camera Save Config Timeout";
    QTest::newRow("snapshots, restart yes") << 1 << -100 << 0 << QString();
    QTest::newRow("encode, restart no") << 5 << -100 << 1 << QString();
}

void TestMediaPages::saveResults()
{
    QFETCH(int, index);
    QFETCH(int, result);
    QFETCH(int, answer);
    QFETCH(QString, toast);
    const PageCase &c = kPages[index];
    CDeviceConfigWidget *screen = bound(c);
    QWidget *shown = open(screen, c.function);
    CConfigPageBase *page = pageOf(shown);
    QVERIFY(page);
    MainWindowFixture::toast()->clear();
    PYXSim_JournalClear();
    PYXSim_ScriptReply("SetDeviceConfig", c.configId, result, nullptr, 0, 1);
    // A row that expects no question still gets an answerer, which answers no in case a question
    // comes.
    BoxAnswerer box(answer < 0 ? 1 : answer);
    page->onSaveConfig();
    settle(1000);
    // Screens of earlier tests stay alive and ask too: at least this screen's question.
    QCOMPARE(box.answered > 0, answer >= 0);
    // The device is restarted only when the answer is 0.
    QCOMPARE(calls(QStringLiteral("RebootDevice")).isEmpty(), answer != 0);
    if (!toast.isEmpty())
        QCOMPARE(toastText(), toast);
    // Waits for a restarted device to come back before the next row starts.
    settle(7000); // a restarted device is back
}

QTEST_MAIN(TestMediaPages)
#include "tst_mediapages.moc"
