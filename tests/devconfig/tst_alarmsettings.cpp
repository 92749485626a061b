// The alarm pages on the simulated fleet: what each shows of its record, that a save
// reaches the device with only the edited fields changed, the video-detection tabs, the
// motion area over a snapshot, alarm outputs, exception events, and bad input.
#include "tests/devconfig/alarmfixture.h"

#include "devconfig/framework/ccommandbar.h"
#include "devconfig/alarm/calarminputconfig.h"
#include "devconfig/alarm/calarmioconfig.h"
#include "devconfig/alarm/calarmoutputconfig.h"
#include "devconfig/alarm/careaselect.h"
#include "devconfig/alarm/cdetectareagrid.h"
#include "devconfig/alarm/cdqareaselect.h"
#include "devconfig/alarm/cexceptionhandling.h"
#include "devconfig/alarm/cvdblinddetect.h"
#include "devconfig/alarm/cvdmotiondetect.h"
#include "devconfig/alarm/cvdvideoloss.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <cstddef>

namespace {

// Looks up a combo box by object name anywhere under the page and gives null when no child
// matches. Callers dereference the result at once, so the name must exist on the page.
QComboBox *list(QWidget *page, const char *name)
{
    return page->findChild<QComboBox *>(QLatin1String(name));
}

// Same lookup as list() for check boxes. A missing name gives null, and the callers dereference it
// without a check.
QCheckBox *check(QWidget *page, const char *name)
{
    return page->findChild<QCheckBox *>(QLatin1String(name));
}

// Offsets of the fields a save may change, [from, to).
using Ranges = QList<QPair<int, int>>;

} // namespace

// QTest finds the test functions among the private slots of this QObject and runs them in
// declaration order. initTestCase runs before all of them and cleanupTestCase after all of them.
// AlarmFixture supplies the screen, simulator and save helpers that every test here calls.
class TestAlarmSettings : public QObject, public AlarmFixture
{
    Q_OBJECT

private slots:
    // The configuration screen is set up once for the whole run. The library is released only
    // after the last test.
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    // Each _data slot feeds rows to the test slot of the same name, which runs once per row.
    void pagesSaveOnlyTheirEdits_data();
    void pagesSaveOnlyTheirEdits();
    void detectionTabsFollowTheAbilities();
    void motionAreaOverASnapshot();
    void areaGridMouse();
    void alarmOutputColumns_data();
    void alarmOutputColumns();
    void alarmOutputAllButtons();
    void exceptionEvents();
    void alarmInputEntries();
    void alarmIOContainer();
    void failedReadLeavesOnlyCancel();
    void restartQuestionAfterSave();
    void countsBeyondTheTables();
};

// Each page of each default device: read, one edit in a control, save; the device's
// record read again is the one sent, and only the edited field changed.
void TestAlarmSettings::pagesSaveOnlyTheirEdits_data()
{
    // A tab of -1 means the page opens on its own rather than as a tab of the video-detection
    // container.
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("edit"); // the object name of the control edited
    QTest::addColumn<int>("offset");   // the byte it changes
    // Each device gets five rows. The camera's detection tabs open under FunctionSmartAlert, the
    // recorder's under FunctionVideoDetect.
    for (const char *device : {"Lobby DVR", "Gate IPC"}) {
        const int detect = QByteArray(device) == "Gate IPC" ? FunctionSmartAlert : FunctionVideoDetect;
        const QString d = QLatin1String(device);
        // offsetof gives the byte position of the edited field inside its record. The test later
        // expects exactly that one position in the list of changed bytes.
        QTest::newRow(qPrintable(d + " motion")) << d << detect << 0 << "comboBoxBuzzer"
                                                 << int(offsetof(PYX_MotionDetectConfig, alarmLink.buzzer));
        QTest::newRow(qPrintable(d + " camera masking"))
            << d << detect << 1 << "comboBoxSendEmail"
            << int(offsetof(PYX_BlindDetectConfig, alarmLink.sendEmail));
        QTest::newRow(qPrintable(d + " video loss"))
            << d << detect << 2 << "checkBoxEnable" << int(offsetof(PYX_VideoLossConfig, enable));
        QTest::newRow(qPrintable(d + " alarm input"))
            << d << FunctionAlarmInput << -1 << "comboBoxType"
            << int(offsetof(PYX_AlarmInInfo, localAlarmIn.sensorType));
        QTest::newRow(qPrintable(d + " exception"))
            << d << FunctionException << -1 << "checkBoxBusser"
            << int(offsetof(PYX_ExceptionInfo, storageNotExist.link.buzzer));
    }
    // Only the recorder has an alarm-output row. radioButton1_3 sets the mode of output 1.
    QTest::newRow("Lobby DVR alarm output")
        << QStringLiteral("Lobby DVR") << FunctionAlarmOutput << -1 << "radioButton1_3"
        << int(offsetof(PYX_AlarmOutInfo, outputs[0].mode));
}

// Takes a fresh screen bound to channel 0 and opens the page. It keeps the bytes as read, flips
// one control, saves, and then compares the sent record with the read one byte by byte.
void TestAlarmSettings::pagesSaveOnlyTheirEdits()
{
    QFETCH(QString, device);
    QFETCH(int, function);
    QFETCH(int, tab);
    QFETCH(QString, edit);
    QFETCH(int, offset);
    CDeviceConfigWidget *screen = freshScreen({device});
    bindReady(screen, deviceId(device.toLatin1().constData()), 0);
    // Detection tabs open through openDetect with their tab index; the other pages open directly
    // by function.
    CConfigPageBase *page =
        tab >= 0 ? openDetect(screen, tab, 0, QByteArray(), function) : openPage(screen, function, 0);
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    // The record as read is copied before any edit, so that it can serve as the baseline for the
    // comparison.
    const QByteArray served(page->record(), page->recordSize());
    QWidget *control = page->findChild<QWidget *>(edit);
    // QVERIFY2 names the control in the failure message when it is missing or hidden.
    QVERIFY2(control && !control->isHidden(), qPrintable(edit));
    // A combo box alternates between indexes 0 and 1, so its value always changes. For example,
    // index 1 becomes 0, and index 0 or 3 becomes 1. Checkable non-radio buttons are toggled.
    // Radio and plain buttons are clicked, which also emits clicked() as a user's press would.
    if (auto *box = qobject_cast<QComboBox *>(control))
        box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->isCheckable() && !qobject_cast<QRadioButton *>(button) ? button->toggle() : button->click();
    // The journal is cleared here, so the later search finds only the calls this save makes.
    PYXSim_JournalClear();
    QByteArray sent;
    // Detection tabs have no Apply of their own that saves them, so the save goes through the
    // container's Apply. Standalone pages are applied through their own button.
    if (tab >= 0) {
        auto *container = qobject_cast<CVideoDetectConfig *>(screen->stack()->currentWidget());
        sent = saved(page, [container] { buttonByText(container, QStringLiteral("Apply"))->click(); });
    } else {
        sent = saved(page, [page] { buttonByText(page, QStringLiteral("Apply"))->click(); });
    }
    // Equal sizes and a single changed offset: any other byte that differs makes this comparison
    // fail.
    QCOMPARE(sent.size(), served.size());
    QCOMPARE(differences(sent, served), QList<int>{offset});
    // The save reply comes back asynchronously. Settling lets it arrive before the journal and the
    // toast are checked.
    settle(300);
    QVERIFY(PYXSim_JournalFind("SetDeviceConfig", 0) >= 0);
    QVERIFY2(toastText().endsWith(QStringLiteral("Save Config Success")), qPrintable(toastText()));
    // The device keeps what was sent: a new read brings it back.
    screen->onReturnMainPanel();
    page = tab >= 0 ? openDetect(screen, tab, 0, QByteArray(), function) : openPage(screen, function, 0);
    QCOMPARE(QByteArray(page->record(), page->recordSize()), sent);
}

// Checks that the number of detection tabs comes from the bound device's ability record, and that
// the container reuses its motion page across devices.
void TestAlarmSettings::detectionTabsFollowTheAbilities()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR"), QStringLiteral("Gate IPC")});
    const long dvr = deviceId("Lobby DVR");
    bindReady(screen, dvr, 0);
    auto *container = qobject_cast<CVideoDetectConfig *>(open(screen, FunctionVideoDetect));
    QVERIFY(container);
    // The recorder's abilities give all three tabs, in this order.
    QCOMPARE(container->tabs()->count(), 3);
    QCOMPARE(container->tabs()->tabText(0), QStringLiteral("Motion Detect"));
    QCOMPARE(container->tabs()->tabText(1), QStringLiteral("Camera Masking"));
    QCOMPARE(container->tabs()->tabText(2), QStringLiteral("Video Loss"));
    // The pointer is kept so that the later open can be checked to hand back the same object.
    CVDMotionDetect *motion = container->motionPage();
    screen->onReturnMainPanel();

    // A device whose abilities name motion and video loss only.
    bindReady(screen, deviceId("Gate IPC"), 0);
    // The camera-masking ability byte is cleared in the bound panel's record before the container
    // opens. The container is then built without that tab, and Video Loss moves to index 1.
    screen->panel()->record()[int(Ability::CameraMasking)] = 0;
    container = qobject_cast<CVideoDetectConfig *>(open(screen, FunctionVideoDetect));
    QVERIFY(container);
    QCOMPARE(container->tabs()->count(), 2);
    QCOMPARE(container->tabs()->tabText(1), QStringLiteral("Video Loss"));
    QCOMPARE(container->tabs()->currentIndex(), 0);
    // The motion page object survives across devices; it is not rebuilt.
    QCOMPARE(container->motionPage(), motion);

    // Shown twice: still one relay, so one press asks for one snapshot.
    screen->onReturnMainPanel();
    // The recorder is bound again and the container is shown a second time before the region
    // button is pressed.
    bindReady(screen, dvr, 0);
    open(screen, FunctionVideoDetect);
    PYXSim_JournalClear();
    // The watcher can be installed after the press because the dialog appears only while settle
    // processes the snapshot reply. The watcher then rejects it.
    motion->onBtnRegionSetting();
    WhenShown cancel(QStringLiteral("BoxDialog_CAreaSelect"),
                     [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    settle(500);
    // A first capture must exist, and a search starting just past it must find none. Exactly one
    // capture request means the second showing did not add a second connection.
    QCOMPARE(PYXSim_JournalFind("CaptureByChannel", 0) >= 0, true);
    QCOMPARE(PYXSim_JournalFind("CaptureByChannel", PYXSim_JournalFind("CaptureByChannel", 0) + 1), -1);
    QVERIFY(cancel.done());
}

// Binds channel 1. It edits one cell of the motion area through the dialog and checks that the
// save carries exactly that bit.
void TestAlarmSettings::motionAreaOverASnapshot()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), 1);
    auto *motion = qobject_cast<CVDMotionDetect *>(openDetect(screen, 0, ConfigMotionDetect));
    QVERIFY(motion);
    const auto *r = reinterpret_cast<const PYX_MotionDetectConfig *>(motion->record());
    // The record's grid height and the dialog's grid agree: 18 rows by 22 columns on this device.
    QCOMPARE(r->gridRows, 18);
    QCOMPARE(motion->areaDialog()->rowCount(), 18);
    QCOMPARE(motion->areaDialog()->columnCount(), 22);
    // The humanoid option stays hidden on the recorder. The camera test in the X server suite
    // expects it visible there.
    QVERIFY(motion->findChild<QCheckBox *>(QStringLiteral("checkBoxHumanoidDetect"))->isHidden());
    // Each row of the area is a 32-bit mask with one bit per column. Cell (6, 8) is bit 8 of row
    // 6, so after the click row 6 is expected to equal row6 | 0x100.
    const quint32 row6 = r->regionMask[6];
    const quint32 row7 = r->regionMask[7];

    // Setting: one capture, then the plain dialog over the picture; a click clears a
    // watched cell and OK keeps the grid in the dialog.
    PYXSim_JournalClear();
    bool shown = false;
    // A failed QVERIFY inside the lambda returns only from the lambda. The failure is still
    // recorded, and the QVERIFY(shown) below guards that the dialog appeared at all.
    WhenShown edit(QStringLiteral("BoxDialog_CAreaSelect"), [&shown](QWidget *w) {
        shown = true;
        auto *grid = w->findChild<CDetectAreaGrid *>();
        QVERIFY(grid);
        QCOMPARE(grid->rows(), 18);
        QVERIFY(!grid->isCellSelected(6, 8));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(6, 8).center());
        QVERIFY(grid->isCellSelected(6, 8));
        buttonByText(w, QStringLiteral("OK"))->click();
    });
    buttonByText(motion, QStringLiteral("Setting"))->click();
    settle(500);
    QVERIFY(shown);
    QVERIFY(PYXSim_JournalFind("CaptureByChannel", 0) >= 0);
    // A second answer nobody asked for opens nothing.
    emit screen->updateCapturePic(QStringLiteral("x"));
    QVERIFY(!motion->areaDialog()->isVisible());

    // The motion tab is saved through its container's onApply, as a tab has no save of its own.
    auto *container = qobject_cast<CVideoDetectConfig *>(screen->stack()->currentWidget());
    const QByteArray sent = saved(motion, [container] { container->onApply(); });
    const auto *s = reinterpret_cast<const PYX_MotionDetectConfig *>(sent.constData());
    // Only bit 8 is added to row 6; the neighbouring row is unchanged.
    QCOMPARE(s->regionMask[6], row6 | (1u << 8));
    QCOMPARE(s->regionMask[7], row7);
    settle(300);
}

// Checks cell geometry and mouse handling on both area dialogs. Cell width is 711 / 22 = 32 and
// cell height is 401 / 18 = 22. The last cell takes the remainder: 711 − 21·32 = 39 wide at x 672,
// and 401 − 17·22 = 27 high at y 374.
void TestAlarmSettings::areaGridMouse()
{
    // The plain grid flips every cell a drag sweeps once; the variant keeps exactly the
    // rectangle. Both on an 18 x 22 grid of 711 x 401 (cells 32 x 22).
    CAreaSelect plain;
    CDQAreaSelect variant;
    // The grid takes up to 32 rows of 32-bit masks. Only row 2, column 5 starts selected.
    quint32 masks[32] = {};
    masks[2] = 1u << 5; // one watched cell that the drag sweeps
    for (CDetectAreaDialog *dialog :
         {static_cast<CDetectAreaDialog *>(&plain), static_cast<CDetectAreaDialog *>(&variant)}) {
        // The same masks go into both dialogs, so their different drag rules can be compared on
        // equal input.
        dialog->setAreaInfo(18, 22, reinterpret_cast<const int *>(masks));
        dialog->show();
        CDetectAreaGrid *grid = dialog->grid();
        QCOMPARE(grid->cellRect(0, 0), QRect(0, 0, 32, 22));
        QCOMPARE(grid->cellRect(17, 21), QRect(672, 374, 39, 27));
        // The drag starts at the centre of cell (2, 3), at point (112, 55). Steps of 33 reach x
        // 145, 178 and 211, which lie in columns 4, 5 and 6. The drag then ends back in column 4.
        const QPoint start = grid->cellRect(2, 3).center();
        QTest::mousePress(grid, Qt::LeftButton, {}, start);
        // One cell width exactly: no step; one pixel more: a step.
        QTest::mouseMove(grid, start + QPoint(32, 0));
        QVERIFY(!grid->isCellSelected(2, 4));
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(grid, start + QPoint(33 * step, 0));
        QTest::mouseMove(grid, start + QPoint(33, 0)); // back over swept cells
        QTest::mouseRelease(grid, Qt::LeftButton, {}, start + QPoint(33, 0));
        const bool isPlain = dialog == &plain;
        // Columns 3 and 4 end selected in both dialogs, and column 5 ends cleared in both.
        QVERIFY(grid->isCellSelected(2, 3));
        QVERIFY(grid->isCellSelected(2, 4));
        QVERIFY(!grid->isCellSelected(2, 5));          // plain flipped the watched cell
        QCOMPARE(grid->isCellSelected(2, 6), isPlain); // the variant shrank back
        // A border belongs to the left cell.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(32, 300));
        QCOMPARE(grid->isCellSelected(13, 0), true);
        buttonByText(dialog, QStringLiteral("OK"))->click();
        int out[32] = {};
        // After OK, getAreaInfo writes the grid back as masks. Column 3 of row 2 must now be set.
        dialog->getAreaInfo(out);
        QCOMPARE(quint32(out[2]) & (1u << 3), 1u << 3);
        // Select All then Cancel leaves the masks.
        dialog->show();
        buttonByText(dialog, QStringLiteral("Select All"))->click();
        buttonByText(dialog, QStringLiteral("Cancel"))->click();
        int again[32] = {};
        dialog->getAreaInfo(again);
        QCOMPARE(std::memcmp(out, again, sizeof(out)), 0);
    }
    // 33 rows are ignored; columns above 32 are clipped; no bit past 32 is touched.
    plain.setAreaInfo(33, 10, reinterpret_cast<const int *>(masks));
    QCOMPARE(plain.rowCount(), 18);
    plain.setAreaInfo(32, 36, reinterpret_cast<const int *>(masks));
    QCOMPARE(plain.columnCount(), 32);
    plain.show();
    // With 32 columns, Select All sets every bit of the last row, giving 0xffffffff.
    buttonByText(&plain, QStringLiteral("Select All"))->click();
    buttonByText(&plain, QStringLiteral("OK"))->click();
    int all[32] = {};
    plain.getAreaInfo(all);
    QCOMPARE(quint32(all[31]), 0xffffffffu);
}

// There are eight output columns on the page, so 9 outputs show 8. Zero or negative counts show
// none, and the save sends nothing.
void TestAlarmSettings::alarmOutputColumns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("sends");
    QTest::newRow("3 outputs") << 3 << 3 << true;
    QTest::newRow("9 outputs show 8") << 9 << 8 << true;
    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("negative") << -4 << 0 << false;
}

void TestAlarmSettings::alarmOutputColumns()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(bool, sends);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    // The device is bound with channel -1 before the page opens.
    bindReady(screen, deviceId("Lobby DVR"), -1);
    auto served = noise<PYX_AlarmOutInfo>(51);
    served.alarmOutCount = count;
    // Modes cycle through 0, 1 and 2, except every fourth output, which gets 5. This gives 0, 1,
    // 2, 5, 1, 2, 0, 5 for the first eight, so output 4 has a mode that no button stands for.
    for (int i = 0; i < 64; ++i)
        served.outputs[i].mode = i % 4 == 3 ? 5 : i % 3;
    auto *page = openPage(screen, FunctionAlarmOutput, ConfigAlarmOutput, bytes(served));
    QVERIFY(page);
    QVERIFY(page->isEnabled()); // never left behind the overlay
    for (int n = 1; n <= 8; ++n) {
        // The first radio button of column n is visible only for n ≤ shown. Each visible column's
        // check box mirrors whether that output's status is nonzero.
        QCOMPARE(!page->findChild<QRadioButton *>(QStringLiteral("radioButton%1_1").arg(n))->isHidden(),
                 n <= shown);
        if (n <= shown)
            QCOMPARE(check(page, qPrintable(QStringLiteral("checkBox%1").arg(n)))->isChecked(),
                     served.outputs[n - 1].status != 0);
    }
    // Output 4 (mode 5) shows no mode; a change of output 1 to "Closed" is the only edit.
    if (shown >= 4)
        QVERIFY(!page->findChild<QRadioButton *>(QStringLiteral("radioButton4_1"))->isChecked());
    // Button n_M sets mode M − 1, so output 1 goes from mode 0 to mode 2. That mode byte is the
    // only difference expected.
    if (shown >= 1)
        page->findChild<QRadioButton *>(QStringLiteral("radioButton1_3"))->click();
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    // saved() gives an empty array when no record is sent.
    QCOMPARE(!sent.isEmpty(), sends);
    if (sends) {
        const QList<int> at = differences(sent, bytes(served));
        QCOMPARE(at, QList<int>{int(offsetof(PYX_AlarmOutInfo, outputs[0].mode))});
        settle(300);
    } else {
        // When nothing is sent, the page reports through a toast instead.
        QVERIFY(!toastText().isEmpty());
    }
}

// Column 0 acts on all outputs. Its button is checked only while every output has the same mode.
// Both outputs start in mode 1, so button 0_2 is checked and 0_1 is not.
void TestAlarmSettings::alarmOutputAllButtons()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), -1);
    PYX_AlarmOutInfo served{};
    served.alarmOutCount = 2;
    served.outputs[0].mode = 1;
    served.outputs[1].mode = 1;
    auto *page = openPage(screen, FunctionAlarmOutput, ConfigAlarmOutput, bytes(served));
    auto radio = [page](int n, int mode) {
        return page->findChild<QRadioButton *>(QStringLiteral("radioButton%1_%2").arg(n).arg(mode));
    };
    QVERIFY(!radio(0, 1)->isHidden());
    QVERIFY(radio(0, 2)->isChecked());
    QVERIFY(!radio(0, 1)->isChecked());
    // Pressing 0_3 moves every output to the third button and clears 0_2.
    radio(0, 3)->click();
    QVERIFY(radio(1, 3)->isChecked() && radio(2, 3)->isChecked());
    QVERIFY(!radio(0, 2)->isChecked());
    radio(0, 3)->click(); // unchecking changes no output
    QVERIFY(radio(1, 3)->isChecked());
    // Setting output 1 alone to the first button makes the outputs disagree, so no all-button
    // stays checked. The save then carries mode 0 for output 1 and mode 2 for output 2.
    radio(1, 1)->click();
    QVERIFY(!radio(0, 1)->isChecked());
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    const auto *s = reinterpret_cast<const PYX_AlarmOutInfo *>(sent.constData());
    QCOMPARE(s->outputs[0].mode, 0);
    QCOMPARE(s->outputs[1].mode, 2);
    settle(300);
}

// The first 12 feature flags are set, which lists all five events.
void TestAlarmSettings::exceptionEvents()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), -1);
    auto served = noise<PYX_ExceptionInfo>(46);
    std::memset(served.featureFlags, 1, 12);
    served.storageLowSpace.lowerLimit = 15;
    // Channels 1 and 3 start with recording linked for the network-abort event.
    const uint8_t channels[8] = {1, 0, 1, 0, 0, 0, 0, 0};
    std::memcpy(served.networkAbort.link.recordChannels, channels, 8);
    served.networkAbort.enable = 1;
    auto *page = openPage(screen, FunctionException, ConfigException, bytes(served));
    QVERIFY(page);
    QComboBox *events = list(page, "comboBoxExceptionHandlingEvent");
    QStringList texts;
    for (int i = 0; i < events->count(); ++i)
        texts << events->itemText(i);
    QCOMPARE(texts, (QStringList{"Storage Device Not Exist", "Storage Space Lack Alarm", "Storage Failure",
                                 "IP Conflict", "Network Abort"}));
    QVERIFY(check(page, "checkBoxScreenTip")->isHidden()); // byte 11
    // Selecting an event loads its fields. Index 1 shows the lower limit of 15 from the record.
    events->setCurrentIndex(1);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEditLowerLimit"))->text(),
             QStringLiteral("15"));
    events->setCurrentIndex(2);
    QVERIFY(!check(page, "checkBoxAutoReboot")->isHidden()); // ability 164
    events->setCurrentIndex(4);
    QComboBox *records = list(page, "comboBoxRecordChannel");
    // The record-channel list has one entry per analog channel. A linked channel carries the
    // suffix " Enable", and the suffix follows the check box at once.
    QCOMPARE(records->count(), screen->boundDevice()->analogChannels());
    QCOMPARE(records->itemText(0), QStringLiteral("Channel1 Enable"));
    QCOMPARE(records->itemText(1), QStringLiteral("Channel2"));
    records->setCurrentIndex(1);
    check(page, "checkBoxEnableRecord")->setChecked(true);
    QCOMPARE(records->itemText(1), QStringLiteral("Channel2 Enable"));
    const QByteArray sent = saved(page, [page] { page->onApply(); });
    const auto *s = reinterpret_cast<const PYX_ExceptionInfo *>(sent.constData());
    // Channel 2 joins the already linked channels 1 and 3, giving bytes 1, 1, 1, 0, … The last
    // byte of the 128-byte set stays 0.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(s->networkAbort.link.recordChannels), 8),
             QByteArray("\x01\x01\x01\x00\x00\x00\x00\x00", 8));
    QCOMPARE(int(s->networkAbort.link.recordChannels[127]), 0);
    settle(300);

    // Without the record row, the channels go back as they came.
    served.featureFlags[10] = 0;
    screen->onReturnMainPanel();
    page = openPage(screen, FunctionException, ConfigException, bytes(served));
    events = list(page, "comboBoxExceptionHandlingEvent");
    events->setCurrentIndex(4);
    QVERIFY(list(page, "comboBoxRecordChannel")->isHidden());
    QCOMPARE(list(page, "comboBoxRecordChannel")->count(), 0);
    const QByteArray again = saved(page, [page] { page->onApply(); });
    QCOMPARE(differences(again, bytes(served)), QList<int>{});
    settle(300);

    // No event listed: a save writes no event.
    std::memset(served.featureFlags + 5, 0, 5);
    screen->onReturnMainPanel();
    page = openPage(screen, FunctionException, ConfigException, bytes(served));
    QCOMPARE(list(page, "comboBoxExceptionHandlingEvent")->count(), 0);
    QCOMPARE(differences(saved(page, [page] { page->onApply(); }), bytes(served)), QList<int>{});
    settle(300);
}

// The first 12 bytes of the record are set to 1. The counts then describe 2 local inputs and 4
// analog plus 4 digital channels, with no outputs. The delays, intervals, types and PTZ flags are
// set to values the page accepts, so that only the edited byte can differ.
void TestAlarmSettings::alarmInputEntries()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    auto served = noise<PYX_AlarmInInfo>(50);
    std::memset(&served, 1, 12);
    served.localAlarmInCount = 2;
    served.analogChannelCount = 4;
    served.digitalChannelCount = 4;
    served.alarmOutCount = 0; // no outputs: the row is hidden, its delay still checked
    served.localAlarmIn.link.recordDelay = 20;
    served.localAlarmIn.link.alarmOutDelay = 10;
    served.ipcAlarmIn[1].link.recordDelay = 20;
    served.ipcAlarmIn[1].link.alarmOutDelay = 10;
    served.localAlarmIn.link.interval = 5; // numbers within their ranges
    served.ipcAlarmIn[1].link.interval = 5;
    served.ipcAlarmIn[1].enable = 1;
    served.ipcEnableEditable = 0;
    served.localAlarmIn.sensorType = 0;
    served.ipcAlarmIn[1].sensorType = 0;
    served.localAlarmIn.link.ptzEnable = 1;
    served.ipcAlarmIn[1].link.ptzEnable = 1;
    struct Case
    {
        int channel;
        QStringList items;
        int entryOffset; // the entry a save writes
    };
    // Channel 0 maps to the local entry. Channel 5, minus the 4 analog channels, maps to IPC entry
    // 1.
    const Case cases[] = {
        {0, {"Local Alarm"}, int(offsetof(PYX_AlarmInInfo, localAlarmIn))},
        {5, {"IPC Alarm"}, int(offsetof(PYX_AlarmInInfo, ipcAlarmIn[1]))},
    };
    for (const Case &c : cases) {
        bindReady(screen, deviceId("Lobby DVR"), c.channel);
        auto *page = openPage(screen, FunctionAlarmInput, ConfigAlarmInput, bytes(served));
        QVERIFY(page);
        QComboBox *types = list(page, "comboBoxAlarmType");
        QStringList items;
        for (int i = 0; i < types->count(); ++i)
            items << types->itemText(i);
        QCOMPARE(items, c.items);
        QVERIFY(list(page, "comboBoxAlarmOutChannel")->isHidden());
        // The IPC entry's Enable is locked when the record says so.
        QCOMPARE(check(page, "checkBoxEnable")->isEnabled(), c.channel < 4);
        // sensorType starts at 0, so index 1 always changes it. The difference list must then name
        // only that byte of the chosen entry.
        list(page, "comboBoxType")->setCurrentIndex(1);
        const QByteArray sent = saved(page, [page] { page->onApply(); });
        QCOMPARE(differences(sent, bytes(served)),
                 QList<int>{c.entryOffset + int(offsetof(PYX_AlarmInEntry, sensorType))});
        settle(300);
        screen->onReturnMainPanel();
    }
    // A digital channel past the 64 entries: nothing is offered, nothing sent.
    served.analogChannelCount = 0;
    bindReady(screen, deviceId("Lobby DVR"), 7);
    // By the same subtraction, channel 7 minus −60 analog channels gives entry 67, which lies past
    // the 64 entries. No type is offered and the save is refused with nothing sent.
    served.analogChannelCount = -60;
    auto *page = openPage(screen, FunctionAlarmInput, ConfigAlarmInput, bytes(served));
    QCOMPARE(list(page, "comboBoxAlarmType")->count(), 0);
    QVERIFY(saved(page, [page] { page->onApply(); }).isEmpty());
    QVERIFY(page->saveRefused());
}

// The container is built directly on the screen, not opened through a function. This shows how it
// builds its tabs and how its own OK behaves.
void TestAlarmSettings::alarmIOContainer()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), 0);
    CAlarmIOConfig container(screen);
    container.resize(900, 700);
    container.show();
    settle(200);
    QCOMPARE(container.tabs()->count(), 2);
    QCOMPARE(container.tabs()->tabText(0), QStringLiteral("Alarm Input"));
    QCOMPARE(container.tabs()->tabText(1), QStringLiteral("Alarm Output"));
    QWidget *input = container.tabs()->widget(0);
    container.hide();
    container.show();
    settle(200);
    QCOMPARE(container.tabs()->count(), 2);
    // After hiding and showing, the same input widget stays at index 0, so the tabs are not
    // rebuilt.
    QCOMPARE(container.tabs()->widget(0), input); // made once
    QCOMPARE(container.tabs()->currentIndex(), 0);
    container.tabs()->setCurrentIndex(1);
    settle(200);
    // Switching to the output tab triggers that page's read, which must succeed before the save.
    auto *output = qobject_cast<CConfigPageBase *>(container.tabs()->widget(1));
    QSignalSpy back(&container, &CAlarmIOConfig::returnToMainPanel);
    QCOMPARE(output->readState(), CConfigPageBase::ReadGood);
    // The container's own OK, in its command bar (the pages have theirs too).
    QToolButton *ok = nullptr;
    // The loop keeps the last tool button in the container's command bar whose text is OK.
    for (QToolButton *b : CCommandBar::of(&container)->findChildren<QToolButton *>())
        ok = b->text() == QStringLiteral("OK") ? b : ok;
    QVERIFY(ok);
    // The container's OK saves the whole output record and emits returnToMainPanel once.
    const QByteArray sent = saved(output, [ok] { ok->click(); });
    QCOMPARE(sent.size(), int(sizeof(PYX_AlarmOutInfo)));
    QCOMPARE(back.count(), 1);
    settle(300);
}

// A scripted error reply to the exception read must leave Cancel as the only usable button. A save
// attempt must send nothing.
void TestAlarmSettings::failedReadLeavesOnlyCancel()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), 0);
    PYXSim_ScriptReply("GetDeviceConfig", ConfigException, -3, nullptr, 0, 1);
    auto *page = openPage(screen, FunctionException, ConfigException);
    QVERIFY(toastText().startsWith(QStringLiteral("Exception Get Config")));
    QVERIFY(page->isEnabled());
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        if (!b->isHidden())
            QCOMPARE(b->isEnabled(), b->text() == QStringLiteral("Cancel"));
    }
    QVERIFY(saved(page, [page] { page->onApply(); }).isEmpty());
    screen->onReturnMainPanel();

    // The same check is made on the motion tab, whose save goes through onSaveConfig.
    PYXSim_ScriptReply("GetDeviceConfig", ConfigMotionDetect, -3, nullptr, 0, 1);
    auto *motion = openDetect(screen, 0, ConfigMotionDetect);
    QVERIFY2(toastText().startsWith(QStringLiteral("Motion Detect Get Config")), qPrintable(toastText()));
    QVERIFY(saved(motion, [motion] { motion->onSaveConfig(); }).isEmpty());
}

// After a save, a ConfigSaved event with the SuccessAfterReboot result is injected. The message
// box that follows must ask about a restart. BoxAnswerer answers it with 1 and records its text.
void TestAlarmSettings::restartQuestionAfterSave()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    const long device = deviceId("Lobby DVR");
    bindReady(screen, device, 0);
    auto *page = openPage(screen, FunctionException, ConfigException);
    QVERIFY(!saved(page, [page] { page->onApply(); }).isEmpty());
    settle(300);
    BoxAnswerer no(1);
    const int result = PYXResult::SuccessAfterReboot;
    QCOMPARE(PYXSim_InjectEvent(PYXEvent::ConfigSaved.type, PYXEvent::ConfigSaved.sub, device, 0,
                                ConfigException, &result, sizeof(result), 0, 0),
             1);
    settle();
    QVERIFY(no.texts.value(0).contains(QStringLiteral("Whether to restart immediately?")));
}

// Counts far beyond the page's tables: channel counts of the largest int, 1000 outputs and a 40 ×
// 40 grid. The lists are capped at 128, 128 and 64 entries.
void TestAlarmSettings::countsBeyondTheTables()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bindReady(screen, deviceId("Lobby DVR"), 0);
    auto served = noise<PYX_MotionDetectConfig>(4700);
    served.header.channelCountA = 0x7fffffff;
    served.header.channelCountB = 0x7fffffff;
    served.header.alarmOutCount = 1000;
    served.header.ptzSupported = 1;
    served.gridRows = 40;
    served.gridColumns = 40;
    served.gridSizeValid = 1;
    usable(served.alarmLink);
    auto *page = openDetect(screen, 0, ConfigMotionDetect, bytes(served));
    QVERIFY(page);
    QCOMPARE(list(page, "comboBoxRecordChannel")->count(), 128);
    QCOMPARE(list(page, "comboBoxAlarmOutChannel")->count(), 128);
    QCOMPARE(list(page, "comboBoxPTZActivitionChannel")->count(), 64);
    // Every channel linked, then saved: nothing is written past the sets.
    QComboBox *records = list(page, "comboBoxRecordChannel");
    // Every record channel is linked, and the save is then compared with the record as read.
    for (int i = 0; i < records->count(); ++i) {
        records->setCurrentIndex(i);
        check(page, "checkBoxEnableRecord")->setChecked(true);
    }
    const QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    QCOMPARE(sent.size(), int(sizeof(PYX_MotionDetectConfig)));
    const QList<int> at = differences(sent, bytes(served));
    const int from = int(offsetof(PYX_MotionDetectConfig, alarmLink.recordChannels));
    // The only bytes allowed to change are the 128 record-channel bytes and the record-enable,
    // PTZ-enable and humanoid bytes. An offset outside these is printed in the failure.
    for (int i : at) {
        const bool allowed = (i >= from && i < from + 128)
                             || i == int(offsetof(PYX_MotionDetectConfig, alarmLink.recordEnable))
                             || i == int(offsetof(PYX_MotionDetectConfig, alarmLink.ptzEnable))
                             || i == int(offsetof(PYX_MotionDetectConfig, humanoidDetect));
        QVERIFY2(allowed, qPrintable(QString::number(i)));
    }
    settle(300);
}

// QTEST_MAIN supplies main, which creates the application object and runs this class. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAlarmSettings)
#include "tst_alarmsettings.moc"
