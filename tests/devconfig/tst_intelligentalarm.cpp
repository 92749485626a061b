// The intelligent-alarm function of the configuration screen on the simulated fleet: the
// tabs by abilities, saves that change only the edited fields, the face and plate areas
// drawn over a snapshot, the plate prefix and widths, bad input, and the dome order's route
// to the bound channel.
#include "tests/devconfig/alarmfixture.h"
#include "devconfig/framework/devfunction.h"

#include "bridge/pyxintelligentrecords.h"
#include "devconfig/intelligent/cblurcheckalarmconfig.h"
#include "devconfig/intelligent/cfacedetectconfig.h"
#include "devconfig/intelligent/cfacedetectselectareaconfig.h"
#include "devconfig/intelligent/cintelligentalarmconfig.h"
#include "devconfig/intelligent/clprconfig.h"
#include "devconfig/intelligent/clprdetectconfig.h"
#include "devconfig/intelligent/cpicturearealabel.h"
#include "devconfig/intelligent/cplateprovincetable.h"
#include "devconfig/intelligent/cvideoanalyseconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstddef>

namespace {

// The function id that open() takes to show the intelligent-alarm container.
constexpr int FunctionIntelligentAlarm = DevFn::IntelligentAlarm;

// Finds a combo box by object name anywhere below w, or nullptr when there is none.
QComboBox *comboNamed(QWidget *w, const char *name)
{
    return w->findChild<QComboBox *>(QLatin1String(name));
}

// Like comboNamed, for line edits.
QLineEdit *edit(QWidget *w, const char *name)
{
    return w->findChild<QLineEdit *>(QLatin1String(name));
}

// A left-button drag on a widget, in its own coordinates.
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    // Each event carries both the local point and its global mapping. The button causing it is
    // always the left one, while the held-buttons state is passed per event: LeftButton on press
    // and moves, and NoButton on release.
    const auto send = [w](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // One move at the midpoint, then one at the end, so the label sees a drag in progress and not
    // only a jump.
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Converts a pixel distance into units out of 8192 of the label's size, truncated toward zero. For
// example, 40 pixels of 540 is 327680 / 540 = 606.8, which gives 606, and 200 of 540 gives 3034. A
// negative distance truncates toward zero as well.
int units(int pixels, int size)
{
    return static_cast<int>(std::trunc(double(pixels) * 8192 / size));
}

// Compares only the four geometry fields.
bool sameArea(const PYX_PictureArea &a, const PYX_PictureArea &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

// Devices are set up per test with freshScreen from AlarmFixture. The snapshot file lives in
// m_pictures for the whole test run.
class TestIntelligentAlarm : public QObject, public AlarmFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void tabsFollowTheAbilities_data();
    void tabsFollowTheAbilities();
    void pagesSaveOnlyTheirEdits_data();
    void pagesSaveOnlyTheirEdits();
    void blurFieldsAndEnable();
    void faceAreaOverASnapshot();
    void areaDrags_data();
    void areaDrags();
    void plateProvincesAndCities();
    void plateWidths_data();
    void plateWidths();
    void plateDialogOkAndCancel();
    void badInput();
    void domeOrderMovesTheBoundChannelThenTakesTheRulePicture_data();
    void domeOrderMovesTheBoundChannelThenTakesTheRulePicture();

private:
    // Binds a device and waits for its ability reply (the byte given is one it offers).
    void bindWith(CDeviceConfigWidget *screen, long device, int channel, int ability);
    // The container with the tab of that title current, its page's read answered by the
    // record when one is given.
    CConfigPageBase *openTab(CDeviceConfigWidget *screen, const QString &title,
                             const QByteArray &record = QByteArray(), int configId = 0);
    // Returns nullptr whenever the stack's current widget is some page other than the
    // intelligent-alarm container.
    CIntelligentAlarmConfig *container(CDeviceConfigWidget *screen) const
    {
        return qobject_cast<CIntelligentAlarmConfig *>(screen->stack()->currentWidget());
    }
    // A stored snapshot of 1920 x 1080.
    QString picture();

    // Holds the generated snapshot and bad.png for the life of the test object.
    QTemporaryDir m_pictures;
};

// Binding login 0 first means the bind below is always a change, even when the same device was
// bound by an earlier step. It then polls up to 50 times for the ability and fails if it never
// arrives.
void TestIntelligentAlarm::bindWith(CDeviceConfigWidget *screen, long device, int channel, int ability)
{
    screen->onBindDeviceChannel(0, 0);
    bind(screen, device, channel);
    for (int i = 0; i < 50 && !screen->boundDevice()->hasAbility(Ability(ability)); ++i)
        settle(100);
    QVERIFY(screen->boundDevice()->hasAbility(Ability(ability)));
}

// A record, when given, is scripted as the reply to GetDeviceConfig under configId before the
// container opens, so the tab's read is answered by it. The loop selects the tab with the title
// and settles for its read; if two tabs shared a title, the last of them would stay current.
CConfigPageBase *TestIntelligentAlarm::openTab(CDeviceConfigWidget *screen, const QString &title,
                                               const QByteArray &record, int configId)
{
    if (!record.isEmpty())
        PYXSim_ScriptReply("GetDeviceConfig", configId, 1, record.constData(), int(record.size()), 1);
    auto *c = qobject_cast<CIntelligentAlarmConfig *>(open(screen, FunctionIntelligentAlarm));
    if (!c)
        return nullptr;
    for (int i = 0; i < c->tabs()->count(); ++i) {
        if (c->tabs()->tabText(i) == title && c->tabs()->currentIndex() != i) {
            c->tabs()->setCurrentIndex(i);
            settle(200);
        }
    }
    // No tab with that title, or none at all: nullptr.
    if (c->tabs()->tabText(c->tabs()->currentIndex()) != title)
        return nullptr;
    // A current tab that is not a CConfigPageBase also gives nullptr.
    return qobject_cast<CConfigPageBase *>(c->tabs()->currentWidget());
}

// The file is written on first use and then reused by every later caller within the run.
QString TestIntelligentAlarm::picture()
{
    const QString path = m_pictures.filePath(QStringLiteral("snapshot.png"));
    if (!QFileInfo::exists(path)) {
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The PNG format follows from the file's suffix.
        image.save(path);
    }
    return path;
}

// The "ability" column is the byte bindWith waits for; "extra" is set in the panel's ability
// record after the reply, before the container opens.
void TestIntelligentAlarm::tabsFollowTheAbilities_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("ability"); // one the device offers
    QTest::addColumn<int>("extra");   // an ability byte set on top, or 0
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("Gate IPC") << QStringLiteral("Gate IPC") << 31 << 0
                              << QStringList{QStringLiteral("Blur Detect"), QStringLiteral("Face Detect")};
    QTest::newRow("Plate Cam") << QStringLiteral("Plate Cam") << 174 << 0
                               << QStringList{QStringLiteral("Plate Detect")};
    // Gate IPC with byte 174 added gains Plate Detect between its two own tabs, so the tab order
    // is fixed by function, not by when the ability was set.
    QTest::newRow("all three") << QStringLiteral("Gate IPC") << 31 << 174
                               << QStringList{QStringLiteral("Blur Detect"), QStringLiteral("Plate Detect"),
                                              QStringLiteral("Face Detect")};
    // A device with none of these abilities: the container opens with no tabs.
    QTest::newRow("Lobby DVR") << QStringLiteral("Lobby DVR") << 13 << 0 << QStringList();
}

void TestIntelligentAlarm::tabsFollowTheAbilities()
{
    QFETCH(QString, device);
    QFETCH(int, ability);
    QFETCH(int, extra);
    QFETCH(QStringList, tabs);
    CDeviceConfigWidget *screen = freshScreen({device});
    bindWith(screen, deviceId(device.toLatin1().constData()), 0, ability);
    // Written straight into the panel's ability record, so the container sees it as if the device
    // had sent it.
    if (extra)
        screen->panel()->record()[extra] = 1;
    auto *c = qobject_cast<CIntelligentAlarmConfig *>(open(screen, FunctionIntelligentAlarm));
    QVERIFY(c);
    QStringList shown;
    for (int i = 0; i < c->tabs()->count(); ++i)
        shown << c->tabs()->tabText(i);
    QCOMPARE(shown, tabs);
    // A QTabWidget with no tabs reports -1 as its current index.
    QCOMPARE(c->tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
    // With no tab, Apply sends nothing and OK still goes back.
    if (tabs.isEmpty()) {
        // OK must still emit returnToMainPanel exactly once when there is no tab to save.
        QSignalSpy back(c, &CIntelligentAlarmConfig::returnToMainPanel);
        c->onOk();
        QCOMPARE(back.size(), 1);
        return;
    }

    // Shown again: the same pages and one relay, so one press asks for one snapshot.
    QWidget *first = c->tabs()->widget(0);
    // Leaving and opening again must reuse the container's pages; the same widget at index 0 shows
    // they were not rebuilt.
    screen->onReturnMainPanel();
    open(screen, FunctionIntelligentAlarm);
    QCOMPARE(c->tabs()->widget(0), first);
    // Plate Cam has no face page, so its row ends here.
    CFaceDetectConfig *face = c->facePage();
    if (!face)
        return;
    c->tabs()->setCurrentWidget(face);
    settle(200);
    // Cleared so that the count below only sees the capture made by this press.
    PYXSim_JournalClear();
    // Rejects the area dialog as soon as it is shown, found by its object name.
    WhenShown cancel(QStringLiteral("BoxDialog_CFaceDetectSelectAreaConfig"),
                     [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    face->onBtnLprInfoSetting();
    for (int i = 0; i < 20 && !cancel.done(); ++i)
        settle(100);
    QVERIFY(cancel.done());
    // Exactly one capture; a second relay between the page and the screen would make it two.
    QCOMPARE(calls(QStringLiteral("CaptureByChannel")).size(), 1);
}

// Each page: read, one edit in a control, save; the device's record read again is the one
// sent, and only the edited field changed.
void TestIntelligentAlarm::pagesSaveOnlyTheirEdits_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("ability");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("control");
    // An empty value means the control is flipped rather than typed into.
    QTest::addColumn<QString>("value"); // the text typed, or empty to flip the control
    // The byte offset where the one expected difference lies; offsetof also reaches the nested
    // alarmLink members.
    QTest::addColumn<int>("offset");
    const QString gate = QStringLiteral("Gate IPC");
    QTest::newRow("blur level") << gate << 31 << "Blur Detect"
                                << "lineEditLevel"
                                << "5" << int(offsetof(PYX_BlurCheckConfig, level));
    QTest::newRow("blur linkage") << gate << 31 << "Blur Detect"
                                  << "comboBoxBuzzer"
                                  << "" << int(offsetof(PYX_BlurCheckConfig, alarmLink.buzzer));
    QTest::newRow("face interval") << gate << 31 << "Face Detect"
                                   << "lineEditInterval"
                                   << "7" << int(offsetof(PYX_FaceDetectConfig, alarmLink.interval));
    QTest::newRow("face enable") << gate << 31 << "Face Detect"
                                 << "checkBoxEnable"
                                 << "" << int(offsetof(PYX_FaceDetectConfig, enable));
    QTest::newRow("plate e-mail") << QStringLiteral("Plate Cam") << 174 << "Plate Detect"
                                  << "comboBoxSendEmail"
                                  << "" << int(offsetof(PYX_LPRDetectConfig, alarmLink.sendEmail));
    QTest::newRow("plate interval") << QStringLiteral("Plate Cam") << 174 << "Plate Detect"
                                    << "lineEditInterval"
                                    << "9" << int(offsetof(PYX_LPRDetectConfig, alarmLink.interval));
}

void TestIntelligentAlarm::pagesSaveOnlyTheirEdits()
{
    QFETCH(QString, device);
    QFETCH(int, ability);
    QFETCH(QString, tab);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(int, offset);
    CDeviceConfigWidget *screen = freshScreen({device});
    bindWith(screen, deviceId(device.toLatin1().constData()), 0, ability);
    CConfigPageBase *page = openTab(screen, tab);
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
    // The record exactly as read, before any edit.
    const QByteArray served(page->record(), page->recordSize());
    QWidget *w = page->findChild<QWidget *>(control);
    QVERIFY2(w && !w->isHidden() && w->isEnabled(), qPrintable(control));
    // A combo box is moved between index 0 and 1, a check box is toggled, and a line edit takes
    // the typed value.
    if (auto *box = qobject_cast<QComboBox *>(w))
        box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
    else if (auto *check = qobject_cast<QCheckBox *>(w))
        check->toggle();
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(value);
    // Apply goes through the container, as the button would, and saved returns the record it sent.
    const QByteArray sent = saved(page, [this, screen] { container(screen)->onApply(); });
    QCOMPARE(sent.size(), served.size());
    // The only difference from the record served is at the edited field's offset.
    QCOMPARE(differences(sent, served), QList<int>{offset});
    settle(300);
    QVERIFY2(toastText().endsWith(QStringLiteral("Save Config Success")), qPrintable(toastText()));
    // The device keeps what was sent.
    screen->onReturnMainPanel();
    page = openTab(screen, tab);
    QCOMPARE(QByteArray(page->record(), page->recordSize()), sent);
}

void TestIntelligentAlarm::blurFieldsAndEnable()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    bindWith(screen, deviceId("Gate IPC"), 0, 31);
    // A noise-filled record, with its linkage made usable and the header set so the alarm-out and
    // record controls apply.
    auto served = noise<PYX_BlurCheckConfig>(7300);
    usable(served.alarmLink);
    served.header.alarmOutCount = 1;
    served.header.recordSupported = 1;
    served.enable = 1;
    served.level = 9; // beyond what the edit accepts: shown and sent back as read
    // A negative frequency is likewise shown as read.
    served.checkFrequency = -3;
    CConfigPageBase *page = openTab(screen, QStringLiteral("Blur Detect"), bytes(served), ConfigBlurDetect);
    QVERIFY(page);
    QCOMPARE(edit(page, "lineEditLevel")->text(), QStringLiteral("9"));
    QCOMPARE(edit(page, "lineEditCheckFrequency")->text(), QStringLiteral("-3"));
    // Saving without an edit sends back exactly the bytes served.
    QCOMPARE(differences(saved(page, [page] { page->onSaveConfig(); }), bytes(served)), QList<int>());

    // A text that is no number, or an emptied level, is refused and nothing is sent.
    edit(page, "lineEditCheckFrequency")->setText(QStringLiteral("abc"));
    // A frequency that is not a number refuses the save.
    QVERIFY(saved(page, [page] { page->onSaveConfig(); }).isEmpty());
    edit(page, "lineEditCheckFrequency")->setText(QStringLiteral("0"));
    edit(page, "lineEditLevel")->clear();
    // An empty level refuses the save and names the accepted range of 1 to 6.
    QVERIFY(saved(page, [page] { page->onSaveConfig(); }).isEmpty());
    QCOMPARE(toastText(), QStringLiteral("Level must be a whole number from 1 to 6."));
    edit(page, "lineEditLevel")->setText(QStringLiteral("1"));
    // With valid values the save goes out: the edited fields take the new values and the linkage
    // fields keep the served ones.
    QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    auto *s = reinterpret_cast<const PYX_BlurCheckConfig *>(sent.constData());
    QCOMPARE(s->checkFrequency, 0);
    QCOMPARE(s->level, 1);
    QCOMPARE(s->alarmLink.interval, served.alarmLink.interval);
    QCOMPARE(s->alarmLink.alarmSound, served.alarmLink.alarmSound);

    // Enable off: every control but the Enable box is off, the period button included.
    auto *enable = page->findChild<QCheckBox *>(QStringLiteral("checkBoxEnable"));
    enable->setChecked(false);
    // NormalControlButton is the period button the comment above names.
    for (const char *name :
         {"lineEditLevel", "lineEditCheckFrequency", "NormalControlButton", "comboBoxBuzzer"})
        QVERIFY2(!page->findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(enable->isEnabled());
    enable->setChecked(true);
    QVERIFY(edit(page, "lineEditLevel")->isEnabled());

    // A delay out of range: the toast, nothing sent, OK stays on the page.
    edit(page, "lineEditRecordDelay")->setText(QStringLiteral("5"));
    QSignalSpy back(container(screen), &CIntelligentAlarmConfig::returnToMainPanel);
    // OK validates first; a record delay of 5 is refused, nothing is sent and no return is
    // signalled.
    sent = saved(page, [this, screen] { container(screen)->onOk(); });
    QVERIFY(sent.isEmpty());
    QCOMPARE(toastText(), QStringLiteral("The time of record delay must be more than the 10!"));
    QVERIFY(back.isEmpty());
}

void TestIntelligentAlarm::faceAreaOverASnapshot()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    bindWith(screen, deviceId("Gate IPC"), 0, 31);
    auto *face = qobject_cast<CFaceDetectConfig *>(openTab(screen, QStringLiteral("Face Detect")));
    QVERIFY(face);
    const QByteArray served(face->record(), face->recordSize());
    // Filled in by the dialog handler with the expected units of the drag.
    PYX_PictureArea drawn = {};
    const auto open = [&](const char *button) {
        bool shown = false;
        // This local WhenShown named edit shadows the file's edit() for the rest of the lambda.
        WhenShown edit(QStringLiteral("BoxDialog_CFaceDetectSelectAreaConfig"), [&](QWidget *dialog) {
            shown = true;
            auto *label = dialog->findChild<CPictureAreaLabel *>(QStringLiteral("labelArea"));
            QVERIFY(label && !label->pixmap().isNull());
            // A drag of 200 by 100 pixels, from (40, 30) to (240, 130), converted to units with
            // the label's own size.
            drag(label, QPoint(40, 30), QPoint(240, 130));
            drawn = {units(40, label->width()), units(30, label->height()), units(200, label->width()),
                     units(100, label->height())};
            buttonByText(dialog, QLatin1String(button))->click();
        });
        // Cleared per press, so each press must make exactly one capture.
        PYXSim_JournalClear();
        // The Setting button asks for a snapshot, and the dialog opens over it.
        buttonByText(face, QStringLiteral("Setting"))->click();
        for (int i = 0; i < 20 && !edit.done(); ++i)
            settle(100);
        QVERIFY(shown);
        QCOMPARE(calls(QStringLiteral("CaptureByChannel")).size(), 1);
    };
    // Cancel keeps the area the dialog opened with.
    open("Cancel");
    // After Cancel the record is sent unchanged.
    QByteArray sent = saved(face, [face] { face->onSaveConfig(); });
    QCOMPARE(sent, served);
    // OK keeps the drag, which reaches the record with the next save.
    open("OK");
    sent = saved(face, [face] { face->onSaveConfig(); });
    const auto *s = reinterpret_cast<const PYX_FaceDetectConfig *>(sent.constData());
    // After OK the sent area equals the drag.
    QVERIFY(sameArea(s->area, drawn));
    // Every difference falls between the area and alarmLink, so nothing outside the area changed.
    for (int at : differences(sent, served))
        QVERIFY(at >= int(offsetof(PYX_FaceDetectConfig, area))
                && at < int(offsetof(PYX_FaceDetectConfig, alarmLink)));
    // An answer nobody asked for opens nothing.
    emit screen->updateCapturePic(picture());
    // A capture answer that no press asked for opens no dialog.
    QVERIFY(!face->areaDialog()->isVisible());
    settle(300);
}

// Drags on the picture of both area dialogs, in label pixels; the area held before is
// (1000, 1000, 2000, 2000).
void TestIntelligentAlarm::areaDrags_data()
{
    QTest::addColumn<bool>("plate");
    QTest::addColumn<QPoint>("from");
    // The rows keep drags that reach 5 pixels in some direction: 4 by 3 and a click are dropped, 5
    // by 0 is kept. A drag entirely below the picture is dropped, while one that only ends beyond
    // it is kept.
    QTest::addColumn<QPoint>("to"); // x or y of -1: beyond the picture's right or bottom edge by 30
    QTest::addColumn<bool>("stored");
    for (bool plate : {false, true}) {
        const char *d = plate ? "plate " : "face ";
        QTest::addRow("%sdown right", d) << plate << QPoint(10, 20) << QPoint(110, 80) << true;
        QTest::addRow("%sup left", d) << plate << QPoint(200, 150) << QPoint(100, 50) << true;
        QTest::addRow("%sshort", d) << plate << QPoint(10, 10) << QPoint(14, 13) << false;
        QTest::addRow("%sclick", d) << plate << QPoint(10, 10) << QPoint(10, 10) << false;
        QTest::addRow("%sfive across", d) << plate << QPoint(10, 10) << QPoint(15, 10) << true;
        QTest::addRow("%sbelow the picture", d) << plate << QPoint(50, -1) << QPoint(150, -1) << false;
        QTest::addRow("%sends beyond", d) << plate << QPoint(50, 50) << QPoint(100, -1) << true;
    }
}

void TestIntelligentAlarm::areaDrags()
{
    QFETCH(bool, plate);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, stored);
    // The area held before every drag, in units.
    const PYX_PictureArea before = {1000, 1000, 2000, 2000};
    // Both dialogs are built, but only the one chosen by the row is filled and shown.
    CFaceDetectSelectAreaConfig face;
    CLPRConfig lpr;
    PYX_LPRInfo info = {};
    info.area = before;
    QDialog *dialog = plate ? static_cast<QDialog *>(&lpr) : &face;
    // The plate dialog takes the area inside an LPR info and the face dialog takes the bare area,
    // each with the snapshot.
    if (plate)
        lpr.setLPRInfo(&info, picture());
    else
        face.setDetectArea(&before, picture());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
    auto *label = dialog->findChild<CPictureAreaLabel *>(plate ? QStringLiteral("labelPicture")
                                                               : QStringLiteral("labelArea"));
    QVERIFY(label);
    // 1920 x 1080 scaled to a width of 540 is 540 * 1080 / 1920 = 303.75 pixels high, which gives
    // 303.
    if (plate) // 1920 x 1080 at a width of 540
        QCOMPARE(label->size(), QSize(540, 303));
    // An axis given as -1 is turned into the label's size plus 30, so the point lies outside the
    // picture.
    const auto beyond = [label](QPoint p) {
        return QPoint(p.x() < 0 ? label->width() + 30 : p.x(), p.y() < 0 ? label->height() + 30 : p.y());
    };
    from = beyond(from);
    to = beyond(to);
    drag(label, from, to);
    PYX_PictureArea area;
    if (plate) {
        lpr.getLPRInfo(&info);
        area = info.area;
    } else {
        face.getDetectArea(&area);
    }
    // A dropped drag leaves the area as it was set.
    if (!stored) {
        QVERIFY(sameArea(area, before));
        return;
    }
    // Computed from the drag's own points without clamping. For up left, width and height come out
    // negative, so the stored area starts at the press corner.
    const PYX_PictureArea expected = {units(from.x(), label->width()), units(from.y(), label->height()),
                                      units(to.x() - from.x(), label->width()),
                                      units(to.y() - from.y(), label->height())};
    QVERIFY(sameArea(area, expected));
    // Drawn back, the stored area gives the drag's corners (within the units' rounding).
    QPoint a;
    QPoint b;
    // Converting back to pixels must give the press and release points within 2 pixels on each
    // axis.
    CPictureAreaLabel::toPixels(area, label->size(), &a, &b);
    const auto near = [](const QPoint &p, const QPoint &q) {
        return std::abs(p.x() - q.x()) <= 2 && std::abs(p.y() - q.y()) <= 2;
    };
    QVERIFY(near(a, from) && near(b, to));
}

void TestIntelligentAlarm::plateProvincesAndCities()
{
    // A dialog with no record set shows its defaults.
    CLPRConfig dialog;
    QComboBox *provinces = comboNamed(&dialog, "comboBoxProvinceName");
    QComboBox *cities = comboNamed(&dialog, "comboBoxCityName");
    auto *prefix = dialog.findChild<QLabel *>(QStringLiteral("labellabelLicensePlatePrefixShow"));
    QCOMPARE(provinces->currentText(), QStringLiteral("北京市_京"));
    QCOMPARE(cities->currentText(), QStringLiteral("北京市_A"));
    QCOMPARE(prefix->text(), QStringLiteral("京A"));
    QCOMPARE(edit(&dialog, "lineEditMaxWidth")->text(), QStringLiteral("160"));
    QCOMPARE(edit(&dialog, "lineEditMinWidth")->text(), QStringLiteral("100"));

    // Every province offered: its cities in letter order, each composing its prefix.
    QCOMPARE(provinces->count(), 31);
    // The letter table that the cities' data index into.
    const QString letters = QLatin1String(CPlateProvinceTable::Letters);
    for (int p = 0; p < provinces->count(); ++p) {
        provinces->setCurrentIndex(p);
        // Each province's text holds its name and its prefix character, separated by '_'.
        const QStringList parts = provinces->currentText().split(QLatin1Char('_'));
        QCOMPARE(parts.size(), 2);
        QVERIFY2(cities->count() > 0, qPrintable(parts[0]));
        int lastLetter = -1;
        for (int c = 0; c < cities->count(); ++c) {
            cities->setCurrentIndex(c);
            // The city's data is an index into the letter table. It must increase strictly within
            // a province and stay below 24.
            const int letter = cities->currentData().toInt();
            QVERIFY(letter > lastLetter && letter < 24);
            lastLetter = letter;
            QVERIFY(cities->currentText().endsWith(QLatin1Char('_') + letters.at(letter)));
            // The prefix shown is the province's character followed by the city's letter.
            QCOMPARE(prefix->text(), parts[1] + letters.at(letter));
        }
    }
    // A few as the operator knows them; Xinjiang and Tibet, Qinghai and Ningxia list their
    // own cities.
    struct Known
    {
        int province;
        int cities;
        QString first;
        QString last;
    };
    // Each entry gives the province index, its city count, and the texts of its first and last
    // city.
    const Known known[] = {
        {2, 5, QStringLiteral("上海市_A"), QStringLiteral("崇明、长兴、横沙三岛, 不准上陆地_S")},
        {6, 20, QStringLiteral("广州市_A"), QStringLiteral("揭阳市_V")},
        {14, 16, QStringLiteral("乌鲁木齐市_A"), QStringLiteral("和田行署_R")},
        {28, 7, QStringLiteral("拉萨市_A"), QStringLiteral("林芝_G")},
        {27, 8, QStringLiteral("西宁市_A"), QStringLiteral("海西州_H")},
        {30, 4, QStringLiteral("银川市_A"), QStringLiteral("固原行署_D")},
    };
    for (const Known &k : known) {
        provinces->setCurrentIndex(k.province);
        QCOMPARE(cities->count(), k.cities);
        QCOMPARE(cities->itemText(0), k.first);
        QCOMPARE(cities->itemText(k.cities - 1), k.last);
    }
    // Shanghai's S is stored as letter 16 of province 2.
    provinces->setCurrentIndex(2);
    // Row 4 of province 2 is the city with letter 16.
    cities->setCurrentIndex(4);
    QCOMPARE(prefix->text(), QStringLiteral("沪S"));
    // Saving first writes the current selection into the info that getLPRInfo returns.
    dialog.onSaveConfig();
    PYX_LPRInfo info;
    dialog.getLPRInfo(&info);
    QCOMPARE(info.provinceIndex, 2);
    // The index stored is the letter's position in the letter table (16), not the combo row (4).
    QCOMPARE(info.cityLetterIndex, 16);
}

void TestIntelligentAlarm::plateWidths_data()
{
    QTest::addColumn<QString>("maxWidth");
    QTest::addColumn<QString>("minWidth");
    QTest::addColumn<bool>("accepted");
    // The rows show the accepted widths run from 50 to 250, with the minimum no larger than the
    // maximum.
    QTest::newRow("widest range") << "250"
                                  << "50" << true;
    QTest::newRow("equal") << "120"
                           << "120" << true;
    QTest::newRow("max above 250") << "251"
                                   << "100" << false;
    QTest::newRow("min below 50") << "160"
                                  << "49" << false;
    QTest::newRow("min above max") << "110"
                                   << "120" << false;
    QTest::newRow("max below 50") << "49"
                                  << "49" << false;
    QTest::newRow("not a number") << "abc"
                                  << "100" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestIntelligentAlarm::plateWidths()
{
    QFETCH(QString, maxWidth);
    QFETCH(QString, minWidth);
    QFETCH(bool, accepted);
    CLPRConfig dialog;
    PYX_LPRInfo info = {};
    info.maxPlateWidth = 160;
    info.minPlateWidth = 100;
    info.provinceIndex = 5;
    info.cityLetterIndex = 3;
    // An empty picture path; only the fields matter here.
    dialog.setLPRInfo(&info, QString());
    // The province is changed too, so a refused apply can be seen to drop that change along with
    // the widths.
    comboNamed(&dialog, "comboBoxProvinceName")->setCurrentIndex(6);
    edit(&dialog, "lineEditMaxWidth")->setText(maxWidth);
    edit(&dialog, "lineEditMinWidth")->setText(minWidth);
    // Cleared so an accepted apply leaves no toast text at all.
    toast()->clear();
    dialog.onApply();
    PYX_LPRInfo out;
    dialog.getLPRInfo(&out);
    // A refused apply keeps every field as set, 160 and 100 and province 5.
    QCOMPARE(out.maxPlateWidth, accepted ? maxWidth.toInt() : 160);
    QCOMPARE(out.minPlateWidth, accepted ? minWidth.toInt() : 100);
    QCOMPARE(out.provinceIndex, accepted ? 6 : 5);
    QCOMPARE(toastText(), accepted ? QString() : QStringLiteral("MaxWidth or MinWidth error."));
}

// The plate block through the page: Cancel leaves the record as served, OK changes the
// prefix, widths and area and nothing else.
void TestIntelligentAlarm::plateDialogOkAndCancel()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Plate Cam")});
    bindWith(screen, deviceId("Plate Cam"), 0, 174);
    auto *page = qobject_cast<CLPRDetectConfig *>(openTab(screen, QStringLiteral("Plate Detect")));
    QVERIFY(page);
    const QByteArray served(page->record(), page->recordSize());
    const auto open = [&](const char *button) {
        // The plate dialog is found by its object name, CLPRConfig.
        WhenShown edit(QStringLiteral("CLPRConfig"), [&](QWidget *dialog) {
            comboNamed(dialog, "comboBoxProvinceName")->setCurrentIndex(2);
            comboNamed(dialog, "comboBoxCityName")->setCurrentIndex(4);
            ::edit(dialog, "lineEditMaxWidth")->setText(QStringLiteral("200"));
            ::edit(dialog, "lineEditMinWidth")->setText(QStringLiteral("60"));
            // A drag of 200 pixels across the 540-wide picture, which is stored as units(200, 540)
            // = 3034.
            drag(dialog->findChild<CPictureAreaLabel *>(QStringLiteral("labelPicture")), QPoint(100, 100),
                 QPoint(300, 200));
            buttonByText(dialog, QLatin1String(button))->click();
        });
        buttonByText(page, QStringLiteral("Setting"))->click();
        for (int i = 0; i < 20 && !edit.done(); ++i)
            settle(100);
        QVERIFY(edit.done());
    };
    open("Cancel");
    // After Cancel the record is sent exactly as served.
    QCOMPARE(saved(page, [page] { page->onSaveConfig(); }), served);
    open("OK");
    const QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    const auto *s = reinterpret_cast<const PYX_LPRDetectConfig *>(sent.constData());
    // Province 2 with row 4 stores letter 16, as in plateProvincesAndCities.
    QCOMPARE(s->lprInfo.provinceIndex, 2);
    QCOMPARE(s->lprInfo.cityLetterIndex, 16);
    QCOMPARE(s->lprInfo.maxPlateWidth, 200);
    QCOMPARE(s->lprInfo.minPlateWidth, 60);
    QCOMPARE(s->lprInfo.area.width, units(200, 540));
    // Each pair is a start offset and a length in bytes; every difference in the sent record must
    // fall inside one of them.
    const QList<QPair<int, int>> edited = {
        {offsetof(PYX_LPRDetectConfig, lprInfo.cityLetterIndex), 8},
        {offsetof(PYX_LPRDetectConfig, lprInfo.area), 16},
        {offsetof(PYX_LPRDetectConfig, lprInfo.maxPlateWidth), 8},
    };
    for (int at : differences(sent, served)) {
        bool inside = false;
        for (const auto &range : edited)
            inside = inside || (at >= range.first && at < range.first + range.second);
        QVERIFY2(inside, qPrintable(QString::number(at)));
    }
    settle(300);
}

// Counts beyond the record's tables, a channel the device does not have, and a snapshot
// that does not load: nothing is read or written outside the record, nothing is sent
// from a failed read.
void TestIntelligentAlarm::badInput()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    const long gate = deviceId("Gate IPC");
    bindWith(screen, gate, 0, 31);
    // A noise-filled record whose header counts lie beyond the page's tables and whose alarm-out
    // count is negative.
    auto served = noise<PYX_FaceDetectConfig>(9100);
    served.header.channelCountA = 0x7fffffff;
    served.header.channelCountB = 0x7fffffff;
    served.header.alarmOutCount = -7;
    served.header.ptzSupported = 1;
    served.enable = 1;
    usable(served.alarmLink);
    auto *page = openTab(screen, QStringLiteral("Face Detect"), bytes(served), ConfigFaceDetect);
    QVERIFY(page);
    // The combos are capped at 128 record and 64 PTZ channels, and the alarm-out combo is hidden
    // for a negative count.
    QCOMPARE(comboNamed(page, "comboBoxRecordChannel")->count(), 128);
    QCOMPARE(comboNamed(page, "comboBoxPTZActivitionChannel")->count(), 64);
    QVERIFY(comboNamed(page, "comboBoxAlarmOutChannel")->isHidden());
    QByteArray sent = saved(page, [page] { page->onSaveConfig(); });
    // Saving sends back the counts as read, although the combos show them capped.
    QCOMPARE(differences(sent, bytes(served)), QList<int>());

    // A channel beyond the device's: the read fails and a save sends nothing.
    screen->onReturnMainPanel();
    // Channel 70 is beyond the camera's channels.
    bind(screen, gate, 70);
    page = openTab(screen, QStringLiteral("Face Detect"));
    QVERIFY(page);
    QCOMPARE(page->readState(), CConfigPageBase::ReadFailed);
    // A failed read leaves nothing to save.
    QVERIFY(saved(page, [page] { page->onSaveConfig(); }).isEmpty());

    // A snapshot that does not load: the picture area keeps its size and still takes a drag.
    QFile bad(m_pictures.filePath(QStringLiteral("bad.png")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    CFaceDetectSelectAreaConfig dialog;
    // A zero area, so the drag below sets the whole area.
    const PYX_PictureArea none = {};
    dialog.setDetectArea(&none, bad.fileName());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, ZUL_TRY_TIMEOUT));
    auto *label = dialog.findChild<CPictureAreaLabel *>(QStringLiteral("labelArea"));
    // With the picture unloaded, the label still keeps a usable size.
    QVERIFY(label->width() > 100 && label->height() > 100);
    drag(label, QPoint(10, 10), QPoint(60, 60));
    PYX_PictureArea area;
    dialog.getDetectArea(&area);
    // The 50-pixel drag is still converted against the label's size.
    QCOMPARE(area.width, units(50, label->width()));
    settle(300);
}

void TestIntelligentAlarm::domeOrderMovesTheBoundChannelThenTakesTheRulePicture_data()
{
    // "bound" is the channel the screen binds; "channel" is the one the PTZ call must name, 0 for
    // both rows.
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("channel");
    QTest::newRow("channel 0") << 0 << 0;
    QTest::newRow("whole device") << -1 << 0;
}

void TestIntelligentAlarm::domeOrderMovesTheBoundChannelThenTakesTheRulePicture()
{
    QFETCH(int, bound);
    QFETCH(int, channel);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    const long gate = deviceId("Gate IPC");
    bind(screen, gate, bound);
    // The video-analysis page is found below the screen without opening it.
    auto *page = screen->findChild<CVideoAnalyseConfig *>();
    QVERIFY(page);
    // The rule-picture signal must fire once, and the plain capture signal never.
    QSignalSpy pictures(screen, &CDeviceConfigWidget::updateRuleCapturePic);
    QSignalSpy plain(screen, &CDeviceConfigWidget::updateCapturePic);
    PYXSim_JournalClear();

    // Go to preset 5 at speed 2; the target (a pane number or a login id) addresses nothing.
    emit page->ptzControllOrder(19, 5, 777, 2, 4);
    // Polls until the rule picture arrives, up to 20 times.
    for (int i = 0; i < 20 && pictures.isEmpty(); ++i)
        settle(100);

    const QStringList ptz = calls(QStringLiteral("SendPTZCommandByChannel"));
    QCOMPARE(ptz.size(), 1);
    // The call names the bound login and the expected channel, with the speed before the preset,
    // and returns 1; the 777 target is not passed on.
    QVERIFY2(ptz.first().endsWith(
                 QStringLiteral("SendPTZCommandByChannel(%1, %2, 19, 2, 5) = 1").arg(gate).arg(channel)),
             qPrintable(ptz.first()));
    // The plain SendPTZCommand has no entry in the journal.
    QVERIFY(calls(QStringLiteral("SendPTZCommand")).isEmpty());
    // The PTZ order is journaled before the capture, so the picture is taken only after the move.
    QVERIFY(PYXSim_JournalFind("SendPTZCommandByChannel", 0) < PYXSim_JournalFind("CaptureByChannel", 0));
    QCOMPARE(pictures.size(), 1);
    // The last argument of the order comes back as the second argument of the rule-picture signal.
    QCOMPARE(pictures.first().at(1).toInt(), 4);
    // The first argument is a path to a file that exists.
    QVERIFY(QFileInfo::exists(pictures.first().at(0).toString()));
    QVERIFY(plain.isEmpty());
}

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(TestIntelligentAlarm)
#include "tst_intelligentalarm.moc"
