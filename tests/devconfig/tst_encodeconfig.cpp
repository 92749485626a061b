// The encode tabs: the media page's lists from the record, bit-rate requests and
// answers, the extra stream refitted after a resolution change, smart-encode locks, and
// the remote-preview dialog.
#include "tests/devconfig/mediafixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/media/cencodeconfig.h"
#include "devconfig/media/cencodemediaconfig.h"
#include "devconfig/media/cencodesnapshotconfig.h"
#include "devconfig/media/cmultichannelconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <cstddef>

namespace {

// The function number that open() uses to bring up the encode tabs.
constexpr int kEncodeFunction = 18;

// One bit-rate request as the page emits it: the stream, and the value at index 7 of its value
// array.
struct Request
{
    int stream;
    int int7;
};

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class TestEncodeConfig : public QObject, public MediaFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void oneMediaTab();
    void resolutionChangeRefitsTheExtraStream();
    void bitRateAnswers_data();
    void bitRateAnswers();
    void answersNotAskedForAreDropped();
    void smartModeLocksBothStreams();
    void extraVideoSwitchesTheExtraBoxes();
    void remotePreviewWritesOnlyItsBlock();
    void previewBitRate_data();
    void previewBitRate();

private:
    CEncodeConfig *openEncode(CDeviceConfigWidget **screenOut, const char *device, int channel)
    {
        CDeviceConfigWidget *screen = freshScreen({QLatin1String(device)});
        bind(screen, deviceId(device), channel);
        *screenOut = screen;
        // qobject_cast gives nullptr if the opened page is not the encode tabs, which oneMediaTab
        // checks.
        return qobject_cast<CEncodeConfig *>(open(screen, kEncodeFunction));
    }
    static QComboBox *box(CEncodeConfig *tabs, const char *name)
    {
        return child<QComboBox>(tabs->mediaPage(), name);
    }
};

void TestEncodeConfig::oneMediaTab()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    QVERIFY(tabs);
    auto *tabWidget = tabs->findChild<QTabWidget *>();
    QCOMPARE(tabWidget->count(), 1);
    QCOMPARE(tabWidget->tabText(0), QStringLiteral("Media"));
    QVERIFY(!tabs->snapshotPage()->isVisible());
    // Compressions offered: H.264 shows as "H.265X" with ability 194, and H.265.
    QCOMPARE(items(box(tabs, "comboBoxCompressionMain")), (QStringList{"H.265X", "H.265"}));
    // Until the library answers, each bit-rate list holds its stream's stored rate.
    QCOMPARE(items(box(tabs, "comboBoxBitRateMain")), QStringList{"4096"});
    QCOMPARE(items(box(tabs, "comboBoxBitRateExtra")), QStringList{"512"});
    // Cancel sends nothing.
    const QList<QByteArray> sent = sends(tabs->mediaPage(), [tabs] { tabs->onConcel(); });
    QVERIFY(sent.isEmpty());
    // Cancel also puts the screen back on its main panel.
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
}

void TestEncodeConfig::resolutionChangeRefitsTheExtraStream()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    CEncodeMediaConfig *page = tabs->mediaPage();
    // The record as served, kept for comparing the saved record with it byte by byte.
    const QByteArray served(page->record(), page->recordSize());
    QList<Request> requests;
    // Collects every bit-rate request the page emits, with its stream and values[7].
    connect(page, &CEncodeMediaConfig::getCodeStearmValue, this,
            [&requests](char *, int, int stream, int *values) {
                requests.append({stream, values[7]});
            });
    PYXSim_JournalClear();
    QComboBox *mainResolution = box(tabs, "comboBoxResolutionMain");
    QCOMPARE(items(mainResolution), (QStringList{"720P", "1080P"}));
    mainResolution->setCurrentIndex(0);
    // Choosing a resolution asks at once for the main stream's rates.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].stream, 0);
    settle(200); // the answer; the rebuild re-selects the extra resolution
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].stream, 1);
    // The rebuilt extra list re-selects its resolution, and that request carries int7 1 where the
    // main one carried 0.
    QCOMPARE(requests[1].int7, 1);
    settle(200); // its answer starts no second rebuild
    QCOMPARE(requests.size(), 2);
    // The library saw the re-selection, and answered from the ladder of each stream.
    const QStringList asked = calls(QStringLiteral("GetDeviceEncodeConfigBitRateValue"));
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked[0].contains(QLatin1String(", 0, values{int7=0})")));
    QVERIFY(asked[1].contains(QLatin1String(", 1, values{int7=1})")));
    QCOMPARE(items(box(tabs, "comboBoxBitRateMain")),
             (QStringList{"1024", "1536", "2048", "2560", "3072", "4096"}));
    QCOMPARE(box(tabs, "comboBoxBitRateMain")->currentText(), QStringLiteral("2560")); // quality "Good"
    QCOMPARE(items(box(tabs, "comboBoxResolutionExtra")), (QStringList{"D1", "HD1", "CIF", "QCIF"}));
    QCOMPARE(box(tabs, "comboBoxResolutionExtra")->currentText(), QStringLiteral("D1"));
    const QList<QByteArray> sent = sends(page, [tabs] { tabs->onApply(); });
    QCOMPARE(sent.size(), 1);
    // Only channel 0's entry and the extra offered flags changed.
    const auto *before = reinterpret_cast<const PYX_EncodeConfigAll *>(served.constData());
    const auto *after = reinterpret_cast<const PYX_EncodeConfigAll *>(sent.first().constData());
    // 11 is the code stored for 720P, the entry chosen at index 0.
    QCOMPARE(after->analog[0].main.resolution, 11);
    // Three ranges must match what was served: everything before analog, everything from the end
    // of analog[0] up to extraResolutions, and everything from 128 bytes past extraResolutions on.
    const int entryAt = offsetof(PYX_EncodeConfigAll, analog);
    const int flagsAt = offsetof(PYX_EncodeConfigAll, extraResolutions);
    QCOMPARE(sent.first().left(entryAt), served.left(entryAt));
    QCOMPARE(sent.first().mid(entryAt + sizeof(PYX_EncodeChannelInfo),
                              flagsAt - entryAt - sizeof(PYX_EncodeChannelInfo)),
             served.mid(entryAt + sizeof(PYX_EncodeChannelInfo),
                        flagsAt - entryAt - sizeof(PYX_EncodeChannelInfo)));
    QCOMPARE(sent.first().mid(flagsAt + 128), served.mid(flagsAt + 128));
    // The extra stream's offered flag at index 1 turns on in the save.
    QCOMPARE(after->extraResolutions[1], 1);
    QCOMPARE(before->extraResolutions[1], 0);
}

void TestEncodeConfig::bitRateAnswers_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("chosen");
    // The list ends at the first 0 and picks the first rate at or above the current one: 1000
    // gives 1024.
    QTest::newRow("first reaching the current")
        << QList<int>{512, 1024, 2048, 0} << 1000 << QStringList{"512", "1024", "2048"} << "1024";
    // With none reaching 4096, the last rate, 2048, is chosen.
    QTest::newRow("none reaching it")
        << QList<int>{512, 1024, 2048, 0} << 4096 << QStringList{"512", "1024", "2048"} << "2048";
    // A leading 0 gives an empty list with no choice.
    QTest::newRow("first value 0") << QList<int>{0, 1024, 0, 0} << 1000 << QStringList{} << QString();
    // Only the first six values are listed. 7 reaches none of them, so the last, 6, is chosen.
    QTest::newRow("six at most") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 7
                                 << QStringList{"1", "2", "3", "4", "5", "6"} << "6";
}

void TestEncodeConfig::bitRateAnswers()
{
    QFETCH(QList<int>, values);
    QFETCH(int, current);
    QFETCH(QStringList, listed);
    QFETCH(QString, chosen);
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    QList<int32_t> raw(values.begin(), values.end());
    // Padded with zeros to 32 values; the zero after the data ends the list.
    raw.resize(32);
    emit tabs->updateEncodeBitRateValue(0, reinterpret_cast<char *>(raw.data()), current);
    QCOMPARE(items(box(tabs, "comboBoxBitRateMain")), listed);
    QCOMPARE(box(tabs, "comboBoxBitRateMain")->currentText(), chosen);
    // A list left without a choice keeps the stream's rate in the save.
    const QList<QByteArray> sent = sends(tabs->mediaPage(), [tabs] { tabs->onApply(); });
    const auto *r = reinterpret_cast<const PYX_EncodeConfigAll *>(sent.first().constData());
    // Otherwise, the chosen rate is saved as main.bitRate.
    QCOMPARE(r->analog[0].main.bitRate, chosen.isEmpty() ? 4096 : chosen.toInt());
}

void TestEncodeConfig::answersNotAskedForAreDropped()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    const int32_t rates[32] = {100, 200, 300};
    // An answer for another channel, then one nobody asked for: the lists stay.
    PYXSim_InjectEvent(PYXEvent::EncodeBitRates.type, PYXEvent::EncodeBitRates.sub, deviceId("Lobby DVR"), 3,
                       0, rates, sizeof(rates), 0, 150);
    PYXSim_InjectEvent(PYXEvent::EncodeBitRates.type, PYXEvent::EncodeBitRates.sub, deviceId("Lobby DVR"), 0,
                       0, rates, sizeof(rates), 0, 150);
    settle();
    QCOMPARE(items(box(tabs, "comboBoxBitRateMain")), QStringList{"4096"});
    // The answer to a request of the page fills the list.
    box(tabs, "comboBoxQualityMain")->setCurrentIndex(5);
    settle(200);
    QVERIFY(box(tabs, "comboBoxBitRateMain")->count() > 1);
}

void TestEncodeConfig::smartModeLocksBothStreams()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    QComboBox *smart = box(tabs, "comboBoxSmartH264V2Main");
    QVERIFY(!smart->isHidden());
    QVERIFY(box(tabs, "comboBoxSmartH264V2Extra")->isHidden()); // one choice for the channel
    QCOMPARE(smart->count(), 2);                                // "Close" and the one smart mode
    QCOMPARE(smart->itemText(0), QStringLiteral("Close"));
    smart->setCurrentIndex(1);
    for (const char *side : {"Main", "Extra"}) {
        const QByteArray s(side);
        // Smart mode sets I-frame interval 2 and VBR on both streams, and locks their bit-rate
        // lists.
        QCOMPARE(box(tabs, ("comboBoxIFrameInter" + s).constData())->currentText(), QStringLiteral("2"));
        QCOMPARE(box(tabs, ("comboBoxStreamCtrl" + s).constData())->currentText(), QStringLiteral("VBR"));
        QVERIFY(!box(tabs, ("comboBoxBitRate" + s).constData())->isEnabled());
    }
    const QList<QByteArray> sent = sends(tabs->mediaPage(), [tabs] { tabs->onApply(); });
    const auto *r = reinterpret_cast<const PYX_EncodeConfigAll *>(sent.first().constData());
    // The smart choice is stored once per channel in smartSingleMode, and VBR is saved as
    // bitRateControl 1.
    QCOMPARE(int(r->smartSingleMode[0]), 1);
    QCOMPARE(r->analog[0].extra.bitRateControl, 1);
    QCOMPARE(r->analog[0].main.iFrameInterval, 2);
}

void TestEncodeConfig::extraVideoSwitchesTheExtraBoxes()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Lobby DVR", 0);
    auto *video = child<QCheckBox>(tabs->mediaPage(), "checkBoxVideoExtra");
    auto *audio = child<QCheckBox>(tabs->mediaPage(), "checkBoxAudioExtra");
    audio->setChecked(true);
    video->setChecked(false);
    // Turning the extra video off clears and disables its audio, and disables the extra resolution
    // list.
    QVERIFY(!audio->isChecked());
    QVERIFY(!audio->isEnabled());
    QVERIFY(!box(tabs, "comboBoxResolutionExtra")->isEnabled());
    video->setChecked(true);
    QVERIFY(audio->isEnabled());
    QVERIFY(box(tabs, "comboBoxBitRateExtra")->isEnabled()); // CBR
    QVERIFY(!box(tabs, "comboBoxQualityExtra")->isEnabled());
}

void TestEncodeConfig::remotePreviewWritesOnlyItsBlock()
{
    CDeviceConfigWidget *screen = nullptr;
    CEncodeConfig *tabs = openEncode(&screen, "Gate IPC", 0);
    CEncodeMediaConfig *page = tabs->mediaPage();
    // btnSet is shown for "Gate IPC" and opens the remote-preview dialog.
    QVERIFY(!child<QWidget>(page, "btnSet")->isHidden());
    const QByteArray served(page->record(), page->recordSize());
    // Runs the dialog once cancelled and once accepted, each time setting quality index 5 in it.
    for (bool accept : {false, true}) {
        WhenShown dialog(QStringLiteral("BoxDialog_CMultiChannelConfig"), [accept](QWidget *w) {
            auto *d = qobject_cast<CMultiChannelConfig *>(w);
            d->findChild<QComboBox *>(QStringLiteral("comboBoxQuality"))->setCurrentIndex(5);
            if (accept)
                d->on_btnOK_clicked();
            else
                d->on_btnCancel_clicked();
        });
        page->on_btnSet_clicked();
        QVERIFY(dialog.done());
        const QByteArray now(page->record(), page->recordSize());
        // The preview block is 32 bytes at this offset, read as int32 values; nothing outside it
        // may change.
        const int at = offsetof(PYX_EncodeConfigAll, preview);
        if (!accept) {
            QCOMPARE(firstDifference(now, served), -1);
            continue;
        }
        QCOMPARE(now.left(at), served.left(at));
        QCOMPARE(now.mid(at + 32), served.mid(at + 32));
        const auto *block = reinterpret_cast<const int32_t *>(now.constData() + at);
        QCOMPARE(block[3], 6); // quality "Best"
        // CIF at 15 frames, interval 2, "Best" on the default ladder: (2·15+9)·1024/(2·25+9).
        QCOMPARE(block[5], 39 * 1024 / 59);
    }
}

void TestEncodeConfig::previewBitRate_data()
{
    QTest::addColumn<bool>("ladderA");
    QTest::addColumn<bool>("ladderB");
    QTest::addColumn<bool>("h265");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("rate");
    // ladderRate takes two ladder flags, an H.265 flag, a resolution code and a quality from 1 to
    // 6. D1 at best is 2560 on the default ladder.
    QTest::newRow("D1 best") << false << false << false << 0 << 6 << 2560;
    // Ladder A gives 0 for resolution 19.
    QTest::newRow("ladder A, 1080N") << true << false << false << 19 << 3 << 0;
    // With ladder A set, the H.265 flag changes nothing, and the rate is 384.
    QTest::newRow("ladder A before H.265") << true << false << true << 0 << 1 << 384;
    QTest::newRow("ladder B, 720P best") << false << true << false << 11 << 6 << 6096;
    // On H.265, a rate of 1024 comes out as 665.
    QTest::newRow("H.265, 1024 becomes 665") << false << false << true << 3 << 6 << 665;
    QTest::newRow("H.265, WSVGA worst") << false << false << true << 26 << 1 << 582;
    // Quality 7 is outside 1 to 6 and gives 0.
    QTest::newRow("quality outside") << false << false << false << 0 << 7 << 0;
}

void TestEncodeConfig::previewBitRate()
{
    QFETCH(bool, ladderA);
    QFETCH(bool, ladderB);
    QFETCH(bool, h265);
    QFETCH(int, resolution);
    QFETCH(int, quality);
    QFETCH(int, rate);
    QCOMPARE(CMultiChannelConfig::ladderRate(ladderA, ladderB, h265, resolution, quality), rate);
}

QTEST_MAIN(TestEncodeConfig)
#include "tst_encodeconfig.moc"
