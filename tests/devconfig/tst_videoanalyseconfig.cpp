// The video analysis page on the simulated fleet: the algorithm list by stored value,
// the linkage rows and checks, the rule dialogs over the snapshot they asked for, and
// saves that change only what was edited.
#include "tests/devconfig/alarmfixture.h"
#include "devconfig/framework/devfunction.h"

#include "devconfig/framework/ccommandbar.h"
#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "devconfig/intelligent/cregulationdiagnosis.h"
#include "devconfig/intelligent/cregulationdomecamera.h"
#include "devconfig/intelligent/cregulationgoods.h"
#include "devconfig/intelligent/cregulationpainting.h"
#include "devconfig/intelligent/cregulationpaintmylabel.h"
#include "devconfig/intelligent/crulegoodsmylabel.h"
#include "devconfig/intelligent/cvideoanalyseconfig.h"

#include "bridge/pyxanalyserecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cstddef>
#include <cstring>
#include <limits>

namespace {

// Function id passed to AlarmFixture::openPage by every page this test opens.
constexpr int FunctionAnalyse = DevFn::IntelligentAnalyse;

// A record of noise that the page shows and saves unchanged: counts, flags and delays
// within what the page reads, every algorithm offered on channel 0.
PYX_VideoAnalyseInfo usableRecord(quint32 seed, int32_t algorithm)
{
    // Every byte starts as seeded noise; the assignments after it overwrite only the fields the
    // page reads, so the record stays within what the page accepts while the remaining bytes keep
    // their noise and can reveal any byte the page rewrites on save.
    auto r = AlarmFixture::noise<PYX_VideoAnalyseInfo>(seed);
    r.channelCountA = 4;
    r.channelCountB = 0;
    r.alarmOutCount = 2;
    // Support flags on channel 0 only; with all three set, the page lists the algorithm values 0,
    // 1, 2 and 4 in that order, as fleetRecordShownAndSavedUnchanged expects.
    r.peaSupport[0] = r.oscSupport[0] = r.avdSupport[0] = 1;
    r.enable = 1;
    r.algorithm = algorithm;
    AlarmFixture::usable(r.alarmLink);
    r.pea.showTraces = r.osc.showTraces = 1;
    r.pea.displayRule = r.osc.displayRule = 0;
    r.pea.area.forbidDirection = 1;
    r.pea.area.vertexCount = 4;
    r.osc.strandedOn = 0;
    r.osc.stolenOn = 1;
    r.osc.stolen.vertexCount = 4;
    return r;
}

// Byte form of a record, used both to serve it to the page and to compare saved output against it.
QByteArray analyseBytes(const PYX_VideoAnalyseInfo &r)
{
    return AlarmFixture::bytes(r);
}

// Offsets of a field of the record, for comparing saved bytes.
template <typename T>
QList<int> span(const PYX_VideoAnalyseInfo &r, const T &field)
{
    // Offset is the byte distance from the start of r to the field, so field must be a member of
    // this same r object, not of a copy. For example, a 4-byte field 16 bytes in gives offsets 16,
    // 17, 18 and 19.
    const int from = int(reinterpret_cast<const char *>(&field) - reinterpret_cast<const char *>(&r));
    QList<int> at;
    for (int i = 0; i < int(sizeof(T)); ++i)
        at << from + i;
    return at;
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF at)
{
    // A press holds and reports the left button, a move reports no button while left stays held,
    // and a release reports left with nothing held, so press, move, release make one left-button
    // drag.
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Lets the library deliver the snapshot a rule dialog asked for.
bool pictureArrives(CRuleShapeLabel *surface)
{
    // Polls up to 25 rounds of settle(200) and stops early once a picture path is set; returns
    // false if the path is still empty after the last round.
    for (int i = 0; i < 25 && surface->picturePath().isEmpty(); ++i)
        DevicesFixture::settle(200);
    return !surface->picturePath().isEmpty();
}

} // namespace

class TestVideoAnalyseConfig : public QObject
{
    Q_OBJECT

    AlarmFixture f;

    // With an empty record the page shows what the simulated fleet serves. qobject_cast yields
    // null if the opened page is not a CVideoAnalyseConfig, which every caller checks with
    // QVERIFY.
    CVideoAnalyseConfig *openAnalyse(CDeviceConfigWidget *screen, const QByteArray &record = QByteArray())
    {
        return qobject_cast<CVideoAnalyseConfig *>(
            AlarmFixture::openPage(screen, FunctionAnalyse, PYXConfig::VideoAnalysis, record));
    }

    // A screen holding only "Gate IPC", bound to the given channel; badCountsAndChannels passes
    // channels outside the record's arrays here.
    CDeviceConfigWidget *gateScreen(int channel = 0)
    {
        CDeviceConfigWidget *screen = f.freshScreen({QStringLiteral("Gate IPC")});
        AlarmFixture::bindReady(screen, DevConfigFixture::deviceId("Gate IPC"), channel);
        return screen;
    }

    // Finds a combo box by object name; null if the page has none by that name.
    static QComboBox *list(QWidget *page, const char *name) { return page->findChild<QComboBox *>(name); }

    // Item data in list order, so comparisons also check the order of the offered values, not just
    // which ones appear.
    static QList<int> values(QComboBox *box)
    {
        QList<int> v;
        for (int i = 0; i < box->count(); ++i)
            v << box->itemData(i).toInt();
        return v;
    }

    // Clicks Apply and returns the bytes AlarmFixture::saved captured; callers treat an empty
    // result as nothing sent.
    static QByteArray apply(CVideoAnalyseConfig *page)
    {
        return AlarmFixture::saved(
            page, [page] { DevicesFixture::buttonByText(page, QStringLiteral("Apply"))->click(); });
    }

private slots:
    // Runs once before the first test slot; slots then share the fixture f and its screens.
    void initTestCase() { f.initConfigScreen(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void fleetRecordShownAndSavedUnchanged();
    void noiseSavedUnchanged();
    void algorithmListByValue_data();
    void algorithmListByValue();
    void saveChecks_data();
    void saveChecks();
    void badCountsAndChannels();
    void perimeterRuleOverItsSnapshot();
    void objectCareRuleOverItsSnapshot();
    void diagnosisRule();
    void domeRuleAndItsPresetMasks();
    void snapshotsOnlyWhenAsked();
};

// Opens the fleet's own record: perimeter selected first, the rule button enabled, and the message
// and tour lists hidden for a single-channel camera.
void TestVideoAnalyseConfig::fleetRecordShownAndSavedUnchanged()
{
    CVideoAnalyseConfig *page = openAnalyse(gateScreen());
    QVERIFY(page);
    QVERIFY(page->isEnabled());
    QCOMPARE(page->currentChannel(), 0);
    QCOMPARE(values(list(page, "comboBoxArithmetic")), QList<int>({0, 1, 2, 4}));
    QCOMPARE(list(page, "comboBoxArithmetic")->currentIndex(), 0);
    QVERIFY(page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->isEnabled());
    QVERIFY(page->findChild<QComboBox *>(QStringLiteral("comboBoxShowMessage"))->isHidden()); // a camera
    QVERIFY(page->findChild<QComboBox *>(QStringLiteral("comboBoxTourChannel"))->isHidden()); // one channel

    PYX_VideoAnalyseInfo served = {};
    // The shown record is copied before Apply, so the save is compared with what the page held
    // rather than with a hand-built record.
    std::memcpy(&served, page->record(), sizeof(served));
    const QByteArray sent = apply(page);
    QCOMPARE(sent, analyseBytes(served));
    // The success toast is read only after settling, once the save result has had time to come
    // back.
    DevicesFixture::settle(300);
    QVERIFY2(DevicesFixture::toastText().endsWith(QStringLiteral("Save Config Success")),
             qPrintable(DevicesFixture::toastText()));
}

// Each algorithm gets its own seed (70 + value), so each pass serves different noise.
void TestVideoAnalyseConfig::noiseSavedUnchanged()
{
    CDeviceConfigWidget *screen = gateScreen();
    for (int32_t algorithm : {0, 1, 2, 4}) {
        const PYX_VideoAnalyseInfo r = usableRecord(quint32(70 + algorithm), algorithm);
        // Returning to the main panel before each open makes every pass load the page afresh from
        // the served bytes.
        screen->onReturnMainPanel();
        CVideoAnalyseConfig *page = openAnalyse(screen, analyseBytes(r));
        QVERIFY(page);
        // The page must hold the served record byte for byte before anything is saved;
        // AlarmFixture::differences then has to find no changed byte.
        QCOMPARE(std::memcmp(page->record(), &r, sizeof(r)), 0);
        const QByteArray sent = apply(page);
        QCOMPARE(AlarmFixture::differences(sent, analyseBytes(r)), QList<int>());
    }
}

void TestVideoAnalyseConfig::algorithmListByValue_data()
{
    QTest::addColumn<QString>("device");
    // The three values go, in this order, into peaSupport, oscSupport and avdSupport of channel 0.
    QTest::addColumn<QList<int>>("support"); // perimeter, object care, diagnosis on channel 0
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<int>("selected"); // value, -1 none
    QTest::addColumn<int>("saved");
    QTest::addColumn<bool>("linkage");

    const QString gate = QStringLiteral("Gate IPC");
    const QString dvr = QStringLiteral("Lobby DVR");
    // Each row lists the device, the support flags, the stored algorithm, the offered values, the
    // selected value, the saved value and whether the linkage rows are enabled.
    QTest::newRow("perimeter") << gate << QList<int>({1, 1, 1}) << 0 << QList<int>({0, 1, 2, 4}) << 0 << 0
                               << true;
    QTest::newRow("diagnosis") << gate << QList<int>({1, 1, 1}) << 2 << QList<int>({0, 1, 2, 4}) << 2 << 2
                               << true;
    QTest::newRow("dome") << gate << QList<int>({1, 1, 1}) << 4 << QList<int>({0, 1, 2, 4}) << 4 << 4
                          << false;
    // A stored 3 is listed and saved as 4, so opening and applying without edits rewrites the
    // algorithm field in this case.
    QTest::newRow("old dome value") << gate << QList<int>({1, 1, 1}) << 3 << QList<int>({0, 1, 2, 4}) << 4
                                    << 4 << false;
    QTest::newRow("dome without the others")
        << gate << QList<int>({0, 0, 1}) << 4 << QList<int>({2, 4}) << 4 << 4 << false;
    // When the stored value is not offered, nothing is selected, yet the save keeps the stored 1.
    QTest::newRow("stored kind not offered")
        << gate << QList<int>({0, 0, 1}) << 1 << QList<int>({2, 4}) << -1 << 1 << true;
    // The recorder with object care only offers value 1 and no dome entry, unlike the camera rows,
    // which still list 4 when only diagnosis is supported.
    QTest::newRow("recorder without dome")
        << dvr << QList<int>({0, 1, 0}) << 1 << QList<int>({1}) << 1 << 1 << true;
}

void TestVideoAnalyseConfig::algorithmListByValue()
{
    QFETCH(QString, device);
    QFETCH(QList<int>, support);
    QFETCH(int, stored);
    QFETCH(QList<int>, listed);
    QFETCH(int, selected);
    QFETCH(int, saved);
    QFETCH(bool, linkage);

    CDeviceConfigWidget *screen = f.freshScreen({device});
    // The channel is fixed at 0, matching the channel the support flags are set on.
    AlarmFixture::bindReady(screen, DevConfigFixture::deviceId(device.toLatin1().constData()), 0);
    PYX_VideoAnalyseInfo r = usableRecord(7, stored);
    r.peaSupport[0] = uint8_t(support[0]);
    r.oscSupport[0] = uint8_t(support[1]);
    r.avdSupport[0] = uint8_t(support[2]);
    CVideoAnalyseConfig *page = openAnalyse(screen, analyseBytes(r));
    QVERIFY(page);
    QComboBox *algorithms = list(page, "comboBoxArithmetic");
    QCOMPARE(values(algorithms), listed);
    // currentData on an index of -1 is not used; an empty selection is mapped to -1 to match the
    // column.
    QCOMPARE(algorithms->currentIndex() < 0 ? -1 : algorithms->currentData().toInt(), selected);
    QCOMPARE(list(page, "comboBoxRecordChannel")->isEnabled(), linkage);
    // Show-traces is hidden whenever linkage is off, and also for stored value 2 even though
    // linkage stays on.
    QCOMPARE(page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnableShowTraces"))->isHidden(),
             !linkage || stored == 2);

    const QByteArray sent = apply(page);
    // Size is checked first so the cast below reads a whole record.
    QCOMPARE(sent.size(), int(sizeof(r)));
    const auto *out = reinterpret_cast<const PYX_VideoAnalyseInfo *>(sent.constData());
    QCOMPARE(out->algorithm, saved);
}

void TestVideoAnalyseConfig::saveChecks_data()
{
    // Delay texts are typed as strings so that an empty field can be tested; an empty toast column
    // means the save must go through.
    QTest::addColumn<int>("alarmOuts");
    QTest::addColumn<QString>("alarmOutDelay");
    QTest::addColumn<QString>("recordDelay");
    QTest::addColumn<QString>("toast"); // empty: saved

    // Bounds taken from the rows: the alarm-out delay must be 10 to 3000 and the record delay 10
    // to 300, both inclusive.
    QTest::newRow("bounds pass") << 2 << "10"
                                 << "300"
                                 << "";
    QTest::newRow("upper bounds pass") << 2 << "3000"
                                       << "10"
                                       << "";
    QTest::newRow("alarm out short") << 2 << "9"
                                     << "30"
                                     << "The time of intelligentAnalyse delay must be more than the 10!";
    QTest::newRow("alarm out long") << 2 << "3001"
                                    << "30"
                                    << "The time of intelligentAnalyse delay must be less than the 3000!";
    // Empty text is refused with the same message as a value below 10.
    QTest::newRow("alarm out empty") << 2 << ""
                                     << "30"
                                     << "The time of intelligentAnalyse delay must be more than the 10!";
    QTest::newRow("record short") << 2 << "60"
                                  << "9"
                                  << "The time of record delay must be more than the 10!";
    QTest::newRow("record long") << 2 << "60"
                                 << "301"
                                 << "The time of record delay must be less than the 300!";
    // With no alarm outputs the delay row's value is still checked on save.
    QTest::newRow("hidden alarm-out row still checked")
        << 0 << "1"
        << "30"
        << "The time of intelligentAnalyse delay must be more than the 10!";
    QTest::newRow("hidden alarm-out row in range") << 0 << "10"
                                                   << "30"
                                                   << "";
}

void TestVideoAnalyseConfig::saveChecks()
{
    QFETCH(int, alarmOuts);
    QFETCH(QString, alarmOutDelay);
    QFETCH(QString, recordDelay);
    QFETCH(QString, toast);

    PYX_VideoAnalyseInfo r = usableRecord(11, 0);
    // The output count is set before opening, so the page lays out its rows from it.
    r.alarmOutCount = alarmOuts;
    CVideoAnalyseConfig *page = openAnalyse(gateScreen(), analyseBytes(r));
    QVERIFY(page);
    page->findChild<QLineEdit *>(QStringLiteral("lineEditAlarmOutDelay"))->setText(alarmOutDelay);
    page->findChild<QLineEdit *>(QStringLiteral("lineEditRecordDelay"))->setText(recordDelay);
    // Cleared so the text compared below comes from this save only.
    DevicesFixture::toast()->clear();
    // This save goes through the command bar's OK, not the page's Apply button used elsewhere.
    const QByteArray sent = AlarmFixture::saved(
        page, [page] { DevicesFixture::buttonByText(CCommandBar::of(page), QStringLiteral("OK"))->click(); });
    if (toast.isEmpty()) {
        QVERIFY(!sent.isEmpty());
        return;
    }
    // On refusal nothing is sent, the toast carries exactly the expected message, and the page
    // keeps both its record and its visibility.
    QVERIFY(sent.isEmpty());
    QCOMPARE(DevicesFixture::toastText(), toast);
    QCOMPARE(std::memcmp(page->record(), &r, sizeof(r)), 0); // nothing half-written
    QVERIFY(page->isVisible());                              // OK stays after a refused save
}

void TestVideoAnalyseConfig::badCountsAndChannels()
{
    // Counts beyond the record's lists, negative ones, and a bound channel the record's
    // per-channel arrays do not hold.
    struct Case
    {
        // Channel the screen is bound to, which may lie outside the record's per-channel arrays.
        int channel;
        // Value written to channelCountA.
        int32_t channels;
        // Value written to alarmOutCount.
        int32_t alarmOuts;
    };
    // Covers the largest int count with a negative output count, a negative count with 1000
    // outputs, channel -1 with the smallest int, and channel 70 with counts of 64.
    for (const Case &c : {Case{0, std::numeric_limits<int32_t>::max(), -5}, Case{0, -3, 1000},
                          Case{-1, 200, std::numeric_limits<int32_t>::min()}, Case{70, 64, 64}}) {
        // Seed 90 + channel, so channel -1 uses 89 and channel 70 uses 160.
        PYX_VideoAnalyseInfo r = usableRecord(quint32(90 + c.channel), 1);
        r.channelCountA = c.channels;
        r.alarmOutCount = c.alarmOuts;
        // All per-channel perimeter flags are set, so whether value 0 is listed depends only on
        // the channel.
        std::memset(r.peaSupport, 1, sizeof(r.peaSupport));
        CVideoAnalyseConfig *page = openAnalyse(gateScreen(c.channel), analyseBytes(r));
        QVERIFY(page);
        QCOMPARE(page->currentChannel(), c.channel);
        // Whatever the counts say, the record-channel list stays at 128 entries or fewer and the
        // PTZ list at 64 or fewer.
        QVERIFY(list(page, "comboBoxRecordChannel")->count() <= 128);
        QVERIFY(list(page, "comboBoxPTZActivitionChannel")->count() <= 64);
        // Channel 70 counts as in range here, and -1 does not.
        const bool perChannel = c.channel >= 0 && c.channel < 128;
        QCOMPARE(list(page, "comboBoxArithmetic")->findData(0) >= 0, perChannel);
        // Even with these counts, Apply still sends a record.
        QVERIFY(!apply(page).isEmpty());
    }
}

void TestVideoAnalyseConfig::perimeterRuleOverItsSnapshot()
{
    PYX_VideoAnalyseInfo r = usableRecord(21, 0);
    // Only the line rule is on, so the dialog draws the line and leaves the area untouched.
    r.pea.areaOn = 0;
    r.pea.lineOn = 1;
    r.pea.line.lines[0] = {0, 0, 0, 4096, 1024, 4096, 7168};
    r.pea.line.lines[0].firstWord = 0;
    CVideoAnalyseConfig *page = openAnalyse(gateScreen(), analyseBytes(r));
    QVERIFY(page);
    // Cleared so the capture call found after the dialog closes was made for this dialog.
    PYXSim_JournalClear();
    bool shown = false;
    // shown records that the callback ran. A failing QVERIFY inside the lambda only returns from
    // the lambda, so the test also checks shown afterwards.
    WhenShown draw(QStringLiteral("BoxDialog_RregulationPainting"), [&](QWidget *dialog) {
        shown = true;
        auto *surface = qobject_cast<CRegulationPaintMyLabel *>(dialog->findChild<QLabel *>("labelVideo"));
        QVERIFY(pictureArrives(surface));       // the snapshot asked for
        const QPointF end = surface->vertex(0); // turned round on load: the lower end
        // Drags the first vertex from where it was drawn to (600, 400) on the surface, then
        // accepts the dialog.
        sendMouse(surface, QEvent::MouseButtonPress, end);
        sendMouse(surface, QEvent::MouseMove, {600, 400});
        sendMouse(surface, QEvent::MouseButtonRelease, {600, 400});
        DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
    });
    page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->click();
    QVERIFY(shown);
    // A capture on channel 0 must have been journaled while the dialog was up.
    QVERIFY(PYXSim_JournalFind("CaptureByChannel", 0) >= 0);

    const QByteArray sent = apply(page);
    const PYX_PeaLine &line =
        reinterpret_cast<const PYX_VideoAnalyseInfo *>(sent.constData())->pea.line.lines[0];
    // Expected grid values are computed with CRuleShapeLabel::toGrid, the same conversion the
    // surface uses, rather than written as fixed numbers.
    QCOMPARE(line.x1, CRuleShapeLabel::toGrid(600, 800));
    QCOMPARE(line.y1, CRuleShapeLabel::toGrid(400, 450));
    QCOMPARE(QList<int>({line.x2, line.y2}), QList<int>({4096, 1024}));
    // Only the line's endpoints changed: the area and the rest of the record are as served.
    QList<int> allowed = span(r, r.pea.line.lines[0].x1) + span(r, r.pea.line.lines[0].y1)
                         + span(r, r.pea.line.lines[0].x2) + span(r, r.pea.line.lines[0].y2);
    // Every differing byte must fall inside the four endpoint fields; a failure prints the
    // offending offset.
    for (int at : AlarmFixture::differences(sent, analyseBytes(r)))
        QVERIFY2(allowed.contains(at), qPrintable(QString::number(at)));
}

void TestVideoAnalyseConfig::objectCareRuleOverItsSnapshot()
{
    PYX_VideoAnalyseInfo r = usableRecord(23, 1);
    // Parking is the only object-care rule switched on, and it starts with no vertices, so the
    // dialog must open on the parking choice.
    r.oscKinds = 4;
    r.osc.strandedOn = 0;
    r.osc.stolenOn = 0;
    r.osc.parkingOn = 1;
    r.osc.parking.vertexCount = 0;
    CVideoAnalyseConfig *page = openAnalyse(gateScreen(), analyseBytes(r));
    QVERIFY(page);
    PYXSim_JournalClear();
    bool shown = false;
    WhenShown draw(QStringLiteral("BoxDialog_RegulationGoods"), [&](QWidget *dialog) {
        shown = true;
        auto *surface = qobject_cast<CRuleGoodsMyLabel *>(dialog->findChild<QLabel *>("LabelVideoGoods"));
        // The illegal-park choice must be both visible and already selected when the dialog opens.
        QVERIFY(!dialog->findChild<QRadioButton *>("radioButtonIllegalPark")->isHidden());
        QVERIFY(dialog->findChild<QRadioButton *>("radioButtonIllegalPark")->isChecked());
        QVERIFY(pictureArrives(surface));
        DevicesFixture::buttonByText(dialog, QStringLiteral("..."))->click(); // the 4-sided shape
        // The shape button must give the parking rule exactly 4 vertices before OK is clicked.
        QCOMPARE(surface->vertexCount(), 4);
        DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
    });
    page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->click();
    QVERIFY(shown);
    QVERIFY(PYXSim_JournalFind("CaptureByChannel", 0) >= 0);

    const QByteArray sent = apply(page);
    const auto *out = reinterpret_cast<const PYX_VideoAnalyseInfo *>(sent.constData());
    QCOMPARE(out->osc.parking.vertexCount, 4);
    // Only the parking vertex count and its vertex array may differ from the served record.
    QList<int> allowed = span(r, r.osc.parking.vertexCount) + span(r, r.osc.parking.vertices);
    for (int at : AlarmFixture::differences(sent, analyseBytes(r)))
        QVERIFY2(allowed.contains(at), qPrintable(QString::number(at)));
}

void TestVideoAnalyseConfig::diagnosisRule()
{
    PYX_VideoAnalyseInfo r = usableRecord(25, 2);
    // A stored sensitivity of 7 is expected to show as index 2; choosing index 1 is expected to
    // save 1.
    r.avd.sensitivity = 7;
    r.avd.sceneChangeDetect = 0;
    CVideoAnalyseConfig *page = openAnalyse(gateScreen(), analyseBytes(r));
    QVERIFY(page);
    bool shown = false;
    WhenShown edit(QStringLiteral("BoxDialog_RegulationSettingDiagnosis"), [&](QWidget *dialog) {
        shown = true;
        QCOMPARE(dialog->findChild<QComboBox *>("comboBoxSensitivity")->currentIndex(), 2);
        dialog->findChild<QComboBox *>("comboBoxSensitivity")->setCurrentIndex(1);
        dialog->findChild<QCheckBox *>("checkBoxScene")->setChecked(true);
        DevicesFixture::buttonByText(dialog, QStringLiteral("OK"))->click();
    });
    page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->click();
    QVERIFY(shown);
    const QByteArray sent = apply(page);
    const auto *out = reinterpret_cast<const PYX_VideoAnalyseInfo *>(sent.constData());
    QCOMPARE(out->avd.sensitivity, 1);
    QCOMPARE(out->avd.sceneChangeDetect, 1);
    // Exactly one byte per field may change: the first offset of the sensitivity field and the
    // first of the scene-change flag, in that order.
    QCOMPARE(AlarmFixture::differences(sent, analyseBytes(r)),
             span(r, r.avd.sensitivity).mid(0, 1) + span(r, r.avd.sceneChangeDetect).mid(0, 1));
}

// "Regional Block" goes through the page to the screen: the go-to-preset on the bound
// channel, then the snapshot in the mask dialog; OK copies the dialog's settings and only
// the current channel's preset entry.
void TestVideoAnalyseConfig::domeRuleAndItsPresetMasks()
{
    // The dome rule is enabled with keepWatch 3, which the dialog is expected to show at index 2.
    PYX_VideoAnalyseInfo r = usableRecord(27, PYXAnalyse::DomeTracking);
    r.bct.ruleEnable = 1;
    r.bct.enable = 1;
    r.bct.trackType = 0;
    r.bct.trackSpeed = 1;
    r.bct.keepWatch = 3;
    r.bct.presetOverTime = 10;
    // Every preset entry is zeroed and then given enable 2, so the edited entry's change to 1 is
    // visible and every other entry can be checked as untouched.
    std::memset(r.bctPresets, 0, sizeof(r.bctPresets));
    for (int ch = 0; ch < PYXAnalyse::PresetChannels; ++ch)
        r.bctPresets[ch].enable = 2;
    const int channel = 0;
    CDeviceConfigWidget *screen = gateScreen(channel);
    CVideoAnalyseConfig *page = openAnalyse(screen, analyseBytes(r));
    QVERIFY(page);
    QCOMPARE(list(page, "comboBoxArithmetic")->currentData().toInt(), int(PYXAnalyse::DomeTracking));
    QVERIFY(page->findChild<QCheckBox *>("checkBoxEnableShowTraces")->isChecked());
    // The dome dialog is fetched from the page before clicking, so its object name and its mask
    // dialog's name can be watched.
    CRegulationDomeCamera *dome = page->domeDialog();
    PYXSim_JournalClear();
    bool shown = false;
    bool pictured = false;
    WhenShown edit(dome->objectName(), [&](QWidget *dialog) {
        shown = true;
        QCOMPARE(list(dialog, "comboBoxKeepWatch")->currentIndex(), 2);
        list(dialog, "comboBoxTargetSize")->setCurrentIndex(1);
        // The mask watcher is registered inside the dome callback, before pushButton opens the
        // mask dialog; masks.done() then proves it ran.
        WhenShown masks(dome->maskDialog()->objectName(), [&](QWidget *w) {
            auto *pic = w->findChild<QLabel *>(QStringLiteral("labelPic"));
            // The same polling as pictureArrives, but waiting on the label's pixmap rather than a
            // picture path.
            for (int i = 0; i < 25 && pic->pixmap().isNull(); ++i)
                DevicesFixture::settle(200);
            pictured = !pic->pixmap().isNull();
            w->findChild<QCheckBox *>()->setChecked(true); // masks on
            w->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QVERIFY(masks.done());
        dialog->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click(); // OK
    });
    page->findChild<QToolButton *>(QStringLiteral("toolButtonRegulationSetting"))->click();
    QVERIFY(shown);
    QVERIFY(pictured);
    const long gate = DevConfigFixture::deviceId("Gate IPC");
    // Exactly one PTZ call is recorded; its text must end with the gate's id, the bound channel,
    // the fixed arguments shown and a result of 1.
    const QStringList ptz = MainWindowFixture::calls(QStringLiteral("SendPTZCommandByChannel"));
    QCOMPARE(ptz.size(), 1);
    QVERIFY2(ptz.first().endsWith(
                 QStringLiteral("SendPTZCommandByChannel(%1, %2, 19, 2, 3) = 1").arg(gate).arg(channel)),
             qPrintable(ptz.first()));
    // The PTZ command must be journaled before the capture, so the snapshot follows the move to
    // the preset.
    QVERIFY(PYXSim_JournalFind("SendPTZCommandByChannel", 0) < PYXSim_JournalFind("CaptureByChannel", 0));

    const QByteArray sent = apply(page);
    const auto *out = reinterpret_cast<const PYX_VideoAnalyseInfo *>(sent.constData());
    QCOMPARE(out->bct.targetSize, 1);
    QCOMPARE(out->bctPresets[channel].enable, 1);
    // Only the dialog's bytes of the rule block and this channel's entry may differ.
    const int block = int(offsetof(PYX_VideoAnalyseInfo, bct));
    const int entry = int(offsetof(PYX_VideoAnalyseInfo, bctPresets)) + channel * int(sizeof(PYX_BctPreset));
    for (int at : AlarmFixture::differences(sent, analyseBytes(r))) {
        // Allowed rule bytes run from block + 4 up to, but not including, block + 324; the block's
        // first four bytes must match the served record.
        const bool inRule = at >= block + 4 && at < block + 324;
        const bool inEntry = at >= entry && at < entry + int(sizeof(PYX_BctPreset));
        QVERIFY2(inRule || inEntry, qPrintable(QString::number(at)));
    }
    // For channel 0 this compares every later entry, 1 through PresetChannels - 1, directly with
    // the served record.
    QCOMPARE(std::memcmp(&out->bctPresets[channel + 1], &r.bctPresets[channel + 1],
                         sizeof(PYX_BctPreset) * (PYXAnalyse::PresetChannels - channel - 1)),
             0);
}

// The page is driven by hand here, with no rule dialog opened and so no snapshot requested.
void TestVideoAnalyseConfig::snapshotsOnlyWhenAsked()
{
    CVideoAnalyseConfig *page = openAnalyse(gateScreen());
    QVERIFY(page);
    QSignalSpy perimeter(page, &CVideoAnalyseConfig::updateRulePEACapturepic);
    QSignalSpy objectCare(page, &CVideoAnalyseConfig::updateRuleOSACapturepic);
    // Two pictures arrive that nothing asked for, one for each second argument; neither may be
    // passed on as a perimeter or object-care rule picture.
    emit page->updateRuleCapturePic(QStringLiteral("/tmp/elsewhere.jpg"), 1);
    emit page->updateRuleCapturePic(QStringLiteral("/tmp/elsewhere.jpg"), 2);
    QCOMPARE(perimeter.count() + objectCare.count(), 0);
}

// Creates the application and runs the private slots in declaration order; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestVideoAnalyseConfig)
#include "tst_videoanalyseconfig.moc"
