// The dome-camera tracking rule dialog and its preset-mask dialog: the form by type, the
// cruise points, what OK stores, the masks over a snapshot, and "Regional Block" through the
// configuration screen (a go-to-preset on the bound channel, then the rule snapshot).
#include "tests/devconfig/devconfigfixture.h"

#include "bridge/pyxanalyserecords.h"
#include "devconfig/framework/cregionalcoveragewidget.h"
#include "devconfig/intelligent/cdomecamerapresetpoint.h"
#include "devconfig/intelligent/cregulationdomecamera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cstring>

namespace {

QComboBox *list(QWidget *w, const char *name)
{
    return w->findChild<QComboBox *>(QLatin1String(name));
}

QWidget *widget(QWidget *w, const char *name)
{
    return w->findChild<QWidget *>(QLatin1String(name));
}

// The point table's rows as "No.,PresetPoint,TimeInterval".
QStringList rows(QWidget *dialog)
{
    QStringList out;
    auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
    const QAbstractItemModel *m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << m->index(r, c).data().toString();
        out << cells.join(QLatin1Char(','));
    }
    return out;
}

PYX_BctRule rule()
{
    PYX_BctRule r;
    // Zeroed whole, so reserved bytes and trackType start at 0 (preset-point tracking).
    // cruisePoints compares whole records with memcmp.
    std::memset(&r, 0, sizeof(r));
    // ruleEnable 0x55 is a marker that okStoresTheForm expects back untouched. keepWatch 3 is the
    // preset that Regional Block sends the dome to.
    r.ruleEnable = 0x55;
    r.enable = 1;
    r.trackSpeed = 1;
    r.targetSize = 2;
    r.changedLimit = 4;
    r.keepWatch = 3;
    r.presetOverTime = 11;
    r.cruiseOverTime = 15;
    r.cruiseLine = 2;
    return r;
}

} // namespace

class TestDomeRule : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void formByType();
    void cruisePoints();
    void intervals_data();
    void intervals();
    void okStoresTheForm();
    void masksOverASnapshot();
    void regionalBlockThroughTheScreen();

private:
    QString picture();
    QTemporaryDir m_dir;
};

QString TestDomeRule::picture()
{
    // The 1000×700 picture is made once per run in the temporary directory. The mask dialog shows
    // it at half size, 500×350.
    const QString path = m_dir.filePath(QStringLiteral("dome.png"));
    if (!QFileInfo::exists(path)) {
        QImage image(1000, 700, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
    }
    return path;
}

void TestDomeRule::formByType()
{
    CRegulationDomeCamera dialog;
    PYX_BctRule r = rule();
    // Type 1 is cruise tracking. Its over-time list shows cruiseOverTime 15, and the line list
    // shows cruiseLine 2 as "3".
    r.trackType = 1;
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    QCOMPARE(list(&dialog, "comboBoxType")->currentText(), QStringLiteral("cruise tracking"));
    QCOMPARE(list(&dialog, "comboBoxOverTime")->currentText(), QStringLiteral("15"));
    QCOMPARE(list(&dialog, "comboBoxCruise")->currentText(), QStringLiteral("3"));
    for (const char *name :
         {"tableView", "pushButtonAdd", "pushButtonDelete", "comboBoxCruise", "lineEditTime"})
        QVERIFY2(!widget(&dialog, name)->isHidden(), name);
    // These are the controls of preset-point tracking, hidden while cruising.
    for (const char *name : {"label_4", "comboBoxKeepWatch", "pushButton"})
        QVERIFY2(widget(&dialog, name)->isHidden(), name);
    // Back to preset-point tracking: its own over time and controls.
    list(&dialog, "comboBoxType")->setCurrentIndex(0);
    QCOMPARE(list(&dialog, "comboBoxOverTime")->currentText(), QStringLiteral("11"));
    QVERIFY(!widget(&dialog, "pushButton")->isHidden());
    QVERIFY(widget(&dialog, "tableView")->isHidden());
    // No tracking block: nothing changes.
    dialog.setDomeTrackInfo(nullptr, 0, nullptr);
    QCOMPARE(list(&dialog, "comboBoxType")->currentIndex(), 0);
}

void TestDomeRule::cruisePoints()
{
    CRegulationDomeCamera dialog;
    PYX_BctRule r = rule();
    r.trackType = 1;
    r.cruisePoints[2][0] = {3, 10};
    r.cruisePoints[2][1] = {7, 20};
    r.cruisePoints[2][2] = {9, 30};
    r.cruisePoints[1][0] = {5, 5}; // another line
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    QCOMPARE(rows(&dialog), QStringList({"1,3,10", "2,7,20", "3,9,30"}));

    // The preset selector only chooses what a point gets; it rewrites nothing.
    list(&dialog, "comboBoxPreset")->setCurrentIndex(11);
    QCOMPARE(dialog.trackInfo().cruisePoints[2][0].preset, 3);

    // Deleting the first point moves the others up.
    auto *view = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
    view->setCurrentIndex(view->model()->index(0, 0));
    dialog.onDeletaDataRow();
    QCOMPARE(rows(&dialog), QStringList({"1,7,20", "2,9,30"}));

    // A free slot between points: the row shows the point's own number, and adding fills it.
    r.cruisePoints[2][0] = {3, 10};
    r.cruisePoints[2][1] = {0, 0};
    r.cruisePoints[2][2] = {9, 30};
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    QCOMPARE(rows(&dialog), QStringList({"1,3,10", "3,9,30"}));
    view->setCurrentIndex(view->model()->index(1, 0));
    dialog.onDeletaDataRow(); // point 3
    QCOMPARE(rows(&dialog), QStringList({"1,3,10"}));
    // Reloading restores the three slots with slot 1 free, undoing the delete.
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    list(&dialog, "comboBoxPreset")->setCurrentIndex(11);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTime"))->setText(QStringLiteral("45"));
    // The new point goes into the first free slot, 1, so it is listed as point 2 between the
    // others.
    dialog.onAddPresetPoint();
    QCOMPARE(rows(&dialog), QStringList({"1,3,10", "2,12,45", "3,9,30"}));
    // Without a selected row, deleting does nothing; another line is never touched.
    view->setCurrentIndex(QModelIndex());
    dialog.onDeletaDataRow();
    QCOMPARE(rows(&dialog).size(), 3);
    QCOMPARE(dialog.trackInfo().cruisePoints[1][0].preset, 5);

    // A full line takes no more points.
    for (int j = 0; j < PYX_BctCruisePoints; ++j)
        r.cruisePoints[2][j] = {int8_t(j + 1), 10};
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTime"))->setText(QStringLiteral("45"));
    dialog.onAddPresetPoint();
    QCOMPARE(rows(&dialog).size(), PYX_BctCruisePoints);
    // The refused addition leaves the stored rule byte for byte as loaded.
    QCOMPARE(std::memcmp(&dialog.trackInfo(), &r, sizeof(r)), 0);
}

void TestDomeRule::intervals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("added");
    // Both ends, 5 and 120 minutes, are accepted. 4, 121 and text that is not a number get the
    // toast and no row.
    QTest::newRow("4") << "4" << false;
    QTest::newRow("5") << "5" << true;
    QTest::newRow("120") << "120" << true;
    QTest::newRow("121") << "121" << false;
    QTest::newRow("not a number") << "abc" << false;
}

void TestDomeRule::intervals()
{
    QFETCH(QString, text);
    QFETCH(bool, added);
    CRegulationDomeCamera dialog;
    PYX_BctRule r = rule();
    r.trackType = 1;
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    // Preset 5; the row under test varies only the interval typed.
    list(&dialog, "comboBoxPreset")->setCurrentIndex(4);
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTime"))->setText(text);
    toast()->clear();
    dialog.onAddPresetPoint();
    QCOMPARE(rows(&dialog).size(), added ? 1 : 0);
    QCOMPARE(toastText(),
             added ? QString()
                   : QStringLiteral("The time interval must be more than 5 and less than 120 minutes"));
}

void TestDomeRule::okStoresTheForm()
{
    CRegulationDomeCamera dialog;
    PYX_BctRule r = rule();
    r.trackSpeed = 7; // beyond the list: kept
    r.reserved324[5] = 0x33;
    dialog.setDomeTrackInfo(&r, 0, nullptr);
    // A speed outside the list selects nothing, and OK writes the loaded value back.
    QCOMPARE(list(&dialog, "comboBoxTrackSpeed")->currentIndex(), -1);
    list(&dialog, "comboBoxOverTime")->setCurrentIndex(2); // "12"
    // Stores keepWatch 10, the index plus one.
    list(&dialog, "comboBoxKeepWatch")->setCurrentIndex(9);
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"))->setChecked(false);
    // Counts the signal emitted when OK stores the form.
    QSignalSpy stored(&dialog, &CRegulationDomeCamera::getStrRuleBCT);
    dialog.findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click(); // OK
    QCOMPARE(stored.size(), 1);
    const PYX_BctRule &t = dialog.trackInfo();
    // trackType is 0 (preset-point tracking), so the over-time list writes presetOverTime, and
    // cruiseOverTime keeps 15.
    QCOMPARE(t.presetOverTime, 12);
    QCOMPARE(t.cruiseOverTime, 15);
    QCOMPARE(t.keepWatch, 10);
    QCOMPARE(t.enable, 0);
    QCOMPARE(t.trackSpeed, 7);
    // Fields and reserved bytes that the form does not show go back unchanged.
    QCOMPARE(t.ruleEnable, 0x55);
    QCOMPARE(int(t.reserved324[5]), 0x33);
}

void TestDomeRule::masksOverASnapshot()
{
    CDomeCameraPresetPoint dialog;
    PYX_BctPreset off = {};
    // enable 2 is off: the box is unchecked, adding masks is disabled, and no mask is shown even
    // though mask 0 is marked in use.
    off.enable = 2;
    off.maskState[0] = 1;
    dialog.setMaskInfo(&off);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
    emit dialog.updateCapturePic(picture());
    auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"));
    auto *add = dialog.findChild<QToolButton *>(QStringLiteral("toolButtonAddReginMask"));
    QVERIFY(!check->isChecked() && !add->isEnabled());
    for (int i = 0; i < PYX_BctMasks; ++i)
        QVERIFY(!dialog.maskWidget(i) || dialog.maskWidget(i)->isHidden());

    // Mask 2 in use at the picture's centre, a quarter wide and high.
    PYX_BctPreset on = {};
    on.enable = 1;
    // maskState 2 marks a mask not in use, and 1 marks it in use.
    for (int i = 0; i < PYX_BctMasks; ++i)
        on.maskState[i] = 2;
    on.maskState[2] = 1;
    // Areas are on a 0 to 8192 scale across the picture. x 4096 maps to 4096 * 500 / 8192 = 250 px
    // and y to 175 px; width 2048 maps to 125 px, and height to 2048 * 350 / 8192 = 87 after
    // truncation.
    on.maskArea[2] = {4096, 4096, 2048, 2048};
    dialog.setMaskInfo(&on);
    emit dialog.updateCapturePic(picture());
    const QRect p = dialog.pictureRect();
    QCOMPARE(p.size(), QSize(500, 350));
    QCOMPARE(dialog.maskWidget(2)->geometry(), QRect(p.x() + 250, p.y() + 175, 125, 87));
    QVERIFY(dialog.maskWidget(0)->isHidden());

    // Seven additions show six masks.
    for (int i = 0; i < 7; ++i)
        add->click();
    int shown = 0;
    for (int i = 0; i < PYX_BctMasks; ++i)
        shown += dialog.maskWidget(i)->isHidden() ? 0 : 1;
    QCOMPARE(shown, 6);
    // An added mask starts at the picture's top left, 60 by 80 px.
    QCOMPARE(dialog.maskWidget(0)->geometry(), QRect(p.topLeft(), QSize(60, 80)));
    // A mask closed with its own button is stored as not in use.
    dialog.maskWidget(1)->closeButton()->click();
    QSignalSpy saved(&dialog, &CDomeCameraPresetPoint::savePresetPointInfo);
    dialog.findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click(); // OK
    QCOMPARE(saved.size(), 1);
    const PYX_BctPreset &m = dialog.maskInfo();
    QCOMPARE(m.enable, 1);
    QCOMPARE(m.maskState[1], 2);
    QCOMPARE(m.maskArea[1].width, 0);
    QCOMPARE(m.maskState[2], 1);
    QCOMPARE(m.maskArea[2].x, 4096);
    // OK converts pixels back to the 8192 scale: 125 * 8192 / 500 = 2048, and mask 0's 80 px
    // height gives 80 * 8192 / 350 = 1872.
    QCOMPARE(m.maskArea[2].width, 125 * 8192 / 500);
    QCOMPARE(m.maskArea[0].height, 80 * 8192 / 350);

    // OK with the box off: masks off, the entries as they were.
    dialog.setMaskInfo(&on);
    dialog.show();
    check->setChecked(false);
    dialog.findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
    QCOMPARE(dialog.maskInfo().enable, 2);
    // Only enable changes; the areas are stored as they were in on.
    QCOMPARE(std::memcmp(dialog.maskInfo().maskArea, on.maskArea, sizeof(on.maskArea)), 0);

    // A snapshot that does not load changes nothing.
    dialog.setMaskInfo(&on);
    dialog.show();
    const QRect before = dialog.maskWidget(2)->geometry();
    emit dialog.updateCapturePic(m_dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(dialog.maskWidget(2)->geometry(), before);
    dialog.hide();
}

// Wired to the screen as the analysis page wires it: "Regional Block" sends the go-to-preset
// to the bound channel, then the rule snapshot reaches the mask dialog.
void TestDomeRule::regionalBlockThroughTheScreen()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    const long gate = deviceId("Gate IPC");
    bind(screen, gate, 0);
    CRegulationDomeCamera dialog;
    connect(&dialog, &CRegulationDomeCamera::ptzControllOrder, screen,
            &CDeviceConfigWidget::onPtzControllOrder);
    connect(screen, &CDeviceConfigWidget::updateRuleCapturePic, &dialog,
            [&dialog](const QString &path, int kind) {
                // Only snapshots of kind 4 are passed on as the mask dialog's picture.
                if (kind == 4)
                    emit dialog.updateCapturePic(path);
            });
    PYX_BctRule r = rule(); // watch preset 3, speed "mid"
    PYX_BctPreset mask = {};
    mask.enable = 1;
    // The mask record passed here is what the preset-mask dialog opens with. Its enable is checked
    // at the end to still be 1 after that dialog's OK.
    dialog.setDomeTrackInfo(&r, 777, &mask);
    PYXSim_JournalClear();
    bool pictured = false;
    // Runs when the mask dialog shows. It waits up to 20 × 100 ms for the snapshot to reach
    // labelPic, notes whether it did, then presses OK.
    WhenShown masks(QStringLiteral("BoxDialog_CDomeCameraPresetPoint"), [&](QWidget *w) {
        auto *pic = w->findChild<QLabel *>(QStringLiteral("labelPic"));
        for (int i = 0; i < 20 && pic->pixmap().isNull(); ++i)
            settle(100);
        pictured = !pic->pixmap().isNull();
        w->findChild<QPushButton *>(QStringLiteral("NormalControlButton"))->click();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QVERIFY(masks.done());
    QVERIFY(pictured);
    const QStringList ptz = calls(QStringLiteral("SendPTZCommandByChannel"));
    QCOMPARE(ptz.size(), 1);
    // The go-to-preset goes to the bound channel 0 and ends with keepWatch 3, the preset to go to.
    QVERIFY2(ptz.first().endsWith(QStringLiteral("SendPTZCommandByChannel(%1, 0, 19, 2, 3) = 1").arg(gate)),
             qPrintable(ptz.first()));
    // The journal must show the PTZ command before the capture, so the snapshot is taken after the
    // dome was told to move.
    QVERIFY(PYXSim_JournalFind("SendPTZCommandByChannel", 0) < PYXSim_JournalFind("CaptureByChannel", 0));
    QCOMPARE(dialog.maskInfo().enable, 1);
    // Lets late answers arrive before the test ends.
    settle(300);
}

QTEST_MAIN(TestDomeRule)
#include "tst_domerule.moc"
