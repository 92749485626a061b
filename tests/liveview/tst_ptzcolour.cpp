// The colour panel, the command button, the PTZ panel with its pad, the cruise dialog and
// the tool-button painter; the live page's tool strip in the skin.
#include "liveview/ccolorcontrolwidget.h"
#include "liveview/ccommandbutton.h"
#include "liveview/cpointtourdialog.h"
#include "liveview/cptzbuttons.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/ctoolbuttonpainter.h"
#include "liveview/cvtoolbtnpanel.h"
#include "core/capppaths.h"
#include "core/skin.h"
#include "tests/contrastcheck.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QList<int> ints(const QList<QVariant> &args)
{
    QList<int> out;
    for (const QVariant &v : args)
        out << v.toInt();
    return out;
}

QSlider *slider(QWidget *panel, const char *name)
{
    return panel->findChild<QSlider *>(QLatin1String(name));
}

QToolButton *rowButton(QWidget *panel, const char *action)
{
    for (QToolButton *b : panel->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")))
        if (b->property("action").toString() == QLatin1String(action))
            return b;
    return nullptr;
}

} // namespace

class TestPtzColour : public QObject
{
    Q_OBJECT

private slots:
    void colourSlidersEmitTheFourValues();
    void colourValuesSetWithoutNotice();
    void resetEmitsOnce();
    void commandButtonReportsPressAndRelease();
    void padSectors_data();
    void padSectors();
    void padReleaseAfterLeavingStillStops();
    void panelCommands();
    void panelCentresItself();
    void cruiseDialog_data();
    void cruiseDialog();
    void painterOption();
    void readableInTheSkin(); // last: it applies the program's style sheet
};

void TestPtzColour::colourSlidersEmitTheFourValues()
{
    CColorControlWidget panel(nullptr);
    panel.setColorValues(64, 64, 64, 64);
    QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
    slider(&panel, "m_hueSlider")->setValue(75);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ints(changed.first()), (QList<int>{64, 64, 64, 96}));
    slider(&panel, "m_chromaSlider")->setValue(100);
    QCOMPARE(ints(changed.last()), (QList<int>{128, 64, 64, 96}));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("m_chromaValue"))->text(), QStringLiteral("100"));
}

void TestPtzColour::colourValuesSetWithoutNotice()
{
    CColorControlWidget panel(nullptr);
    // Never set: sliders at their minimum, labels at "64".
    QCOMPARE(slider(&panel, "m_chromaSlider")->value(), 1);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("m_hueValue"))->text(), QStringLiteral("64"));
    QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
    panel.setColorValues(128, 0, 64, 100);
    QCOMPARE(slider(&panel, "m_chromaSlider")->value(), 100);
    QCOMPARE(slider(&panel, "m_contrastSlider")->value(), 1);
    QCOMPARE(slider(&panel, "m_saturationSlider")->value(), 50);
    QCOMPARE(slider(&panel, "m_hueSlider")->value(), 78);
    QCOMPARE(changed.size(), 0);
}

void TestPtzColour::resetEmitsOnce()
{
    CColorControlWidget panel(nullptr);
    panel.setColorValues(10, 20, 30, 40);
    QSignalSpy changed(&panel, &CColorControlWidget::colorChanged);
    QSignalSpy reset(&panel, &CColorControlWidget::defaultColor);
    QPushButton *button = nullptr;
    for (QPushButton *b : panel.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Reset"))
            button = b;
    QVERIFY(button);
    button->click();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(ints(changed.first()), (QList<int>{64, 64, 64, 64}));
    QCOMPARE(reset.size(), 1);
    for (const char *label : {"m_chromaValue", "m_hueValue", "m_contrastValue", "m_saturationValue"})
        QCOMPARE(panel.findChild<QLabel *>(QLatin1String(label))->text(), QStringLiteral("50"));
}

void TestPtzColour::commandButtonReportsPressAndRelease()
{
    CCommandButton b(nullptr);
    b.setCommandId(9);
    b.resize(30, 30);
    QSignalSpy clicked(&b, qOverload<int, int>(&CCommandButton::clicked));
    QTest::mousePress(&b, Qt::LeftButton);
    QTest::mouseRelease(&b, Qt::LeftButton);
    QTest::mousePress(&b, Qt::RightButton);
    QTest::mouseRelease(&b, Qt::RightButton);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(ints(clicked.at(0)), (QList<int>{9, 1}));
    QCOMPARE(ints(clicked.at(1)), (QList<int>{9, 0}));
    b.setCheckable(true);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(ints(clicked.last()), (QList<int>{9, 1}));
}

void TestPtzColour::padSectors_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("command");
    // Points in the ring, 33 pixels from the centre (46, 46); -1: nothing.
    QTest::newRow("up") << QPoint(46, 13) << 0;
    QTest::newRow("down") << QPoint(46, 79) << 1;
    QTest::newRow("left") << QPoint(13, 46) << 2;
    QTest::newRow("right") << QPoint(79, 46) << 3;
    QTest::newRow("up-left") << QPoint(23, 23) << 4;
    QTest::newRow("down-left") << QPoint(23, 69) << 5;
    QTest::newRow("up-right") << QPoint(69, 23) << 6;
    QTest::newRow("down-right") << QPoint(69, 69) << 7;
    QTest::newRow("centre") << QPoint(46, 46) << -1;
    QTest::newRow("corner outside the ring") << QPoint(2, 2) << -1;
}

void TestPtzColour::padSectors()
{
    QFETCH(QPoint, at);
    QFETCH(int, command);
    CPTZButtons pad(nullptr);
    pad.show();
    QSignalSpy clicked(&pad, &CPTZButtons::clicked);
    QWidget *target = pad.childAt(at);
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&pad, at));
    if (command < 0) {
        QCOMPARE(clicked.size(), 0);
        return;
    }
    QVERIFY(target);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(ints(clicked.at(0)), (QList<int>{command, 1}));
    QCOMPARE(ints(clicked.at(1)), (QList<int>{command, 0}));
    // The right button sends nothing.
    QTest::mouseClick(target, Qt::RightButton, {}, target->mapFrom(&pad, at));
    QCOMPARE(clicked.size(), 2);
}

void TestPtzColour::padReleaseAfterLeavingStillStops()
{
    CPTZButtons pad(nullptr);
    pad.show();
    QSignalSpy clicked(&pad, &CPTZButtons::clicked);
    QWidget *up = pad.childAt(QPoint(46, 13));
    QTest::mousePress(up, Qt::LeftButton, {}, QPoint(46, 13));
    QTest::mouseMove(up, QPoint(200, 200));
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(ints(clicked.at(1)), (QList<int>{0, 0}));
}

void TestPtzColour::panelCommands()
{
    CPtzCtrlPanel panel(nullptr);
    QSignalSpy commands(&panel, &CPtzCtrlPanel::ptzContral);
    QSignalSpy cruises(&panel, &CPtzCtrlPanel::cruiseControl);
    slider(&panel, "SpeedSlider")->setValue(8);
    QCOMPARE(ints(commands.last()), (QList<int>{24, 8}));
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("PresetCombo"))->count(), 255);
    panel.findChild<QComboBox *>(QStringLiteral("PresetCombo"))->setCurrentIndex(254);
    panel.findChild<QComboBox *>(QStringLiteral("CruiseCombo"))->setCurrentIndex(31);
    const struct
    {
        const char *action;
        QList<int> sent;
    } rows[] = {{"JumpPreset", {14, 255}},
                {"AddPreset", {15, 255}},
                {"ReducePreset", {16, 255}},
                {"StartTour", {17, 32}},
                {"StopTour", {18, 32}}};
    for (const auto &row : rows) {
        QToolButton *b = rowButton(&panel, row.action);
        QVERIFY2(b, row.action);
        b->click();
        QCOMPARE(ints(commands.last()), row.sent);
    }
    // Lens buttons: press and release with their commands.
    const struct
    {
        const char *name;
        int command;
    } lens[] = {{"ZoomReduce", 8}, {"ZoomAdd", 9},  {"FocusReduce", 10},
                {"FocusAdd", 11},  {"IrisAdd", 12}, {"IrisReduce", 13}};
    for (const auto &l : lens) {
        auto *b = panel.findChild<CCommandButton *>(QLatin1String(l.name));
        QVERIFY2(b, l.name);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(ints(commands.at(commands.size() - 2)), (QList<int>{l.command, 1}));
        QCOMPARE(ints(commands.last()), (QList<int>{l.command, 0}));
    }
    // The cruise dialog's commands are relayed unchanged.
    emit panel.cruiseDialog()->cruiseControl(19, 3, 7, 10);
    QCOMPARE(ints(cruises.last()), (QList<int>{19, 3, 7, 10}));
    // "Set Tour" opens the dialog with the chosen cruise.
    QString cruiseShown;
    QTimer::singleShot(0, this, [&] {
        cruiseShown = panel.cruiseDialog()->findChild<QLineEdit *>(QStringLiteral("m_leCruise"))->text();
        panel.cruiseDialog()->reject();
    });
    rowButton(&panel, "SetTour")->click();
    QCOMPARE(cruiseShown, QStringLiteral("32"));
}

void TestPtzColour::panelCentresItself()
{
    CPtzCtrlPanel panel(nullptr);
    panel.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(panel.pos(), QPoint(qMax(area.left(), (area.width() - panel.width()) / 2),
                                 qMax(area.top(), (area.height() - panel.height()) / 2)));
    CColorControlWidget colour(nullptr);
    colour.show();
    QCOMPARE(colour.pos().x(), qMax(area.left(), (area.width() - colour.width()) / 2));
}

void TestPtzColour::cruiseDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stay");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<QString>("toast");
    QTest::newRow("add 5") << "Add"
                           << "5" << QList<int>{19, 3, 255, 5} << QString();
    QTest::newRow("add 4") << "Add"
                           << "4" << QList<int>{} << "Stay time must be more than 5 seconds";
    QTest::newRow("add empty") << "Add"
                               << "" << QList<int>{} << "Stay time must be more than 5 seconds";
    QTest::newRow("add 99") << "Add"
                            << "99" << QList<int>{19, 3, 255, 99} << QString();
    QTest::newRow("remove empty") << "Remove"
                                  << "" << QList<int>{20, 3, 255, 0} << QString();
    QTest::newRow("clear") << "Clear"
                           << "42" << QList<int>{21, 3, 0, 0} << QString();
}

void TestPtzColour::cruiseDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, stay);
    QFETCH(QList<int>, sent);
    QFETCH(QString, toast);
    CPointTourDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CPointTourDialog"));
    dialog.setCruiseNo(3);
    dialog.findChild<QComboBox *>(QStringLiteral("m_cmbPreset"))->setCurrentIndex(254);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_leStayTime"))->setText(stay);
    FancyMessageBox::Instance()->clear();
    QSignalSpy cruise(&dialog, &CPointTourDialog::cruiseControl);
    for (QToolButton *b : dialog.findChildren<QToolButton *>(QStringLiteral("CommonToolButton")))
        if (b->text() == button)
            b->click();
    QCOMPARE(cruise.isEmpty() ? QList<int>{} : ints(cruise.first()), sent);
    QCOMPARE(FancyMessageBox::Instance()->text(), toast);
    // Only one or two digits, the first not 0, can be typed.
    QLineEdit *edit = dialog.findChild<QLineEdit *>(QStringLiteral("m_leStayTime"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("0123"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

void TestPtzColour::painterOption()
{
    QToolButton plain;
    plain.setText(QStringLiteral("x"));
    QStyleOptionToolButton option;
    CToolButtonPainter::initOption(&plain, &option);
    QVERIFY(option.state & QStyle::State_Raised);
    QVERIFY(option.state & QStyle::State_Sunken);
    QCOMPARE(option.activeSubControls, QStyle::SC_ToolButton);

    QToolButton popup;
    QMenu menu;
    popup.setMenu(&menu);
    popup.setPopupMode(QToolButton::InstantPopup);
    CToolButtonPainter::initOption(&popup, &option);
    QVERIFY(!(option.features & QStyleOptionToolButton::HasMenu));
    QVERIFY(!(option.features & QStyleOptionToolButton::MenuButtonPopup));

    // Only tool buttons' paints are taken over.
    QLabel label;
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QVERIFY(!CToolButtonPainter::instance()->eventFilter(&label, &paint));
}

void TestPtzColour::readableInTheSkin()
{
    // The program folder's skin, read only.
    CAppPaths::setProgramFolder(qEnvironmentVariable("ZUL_PROGRAM_DIR"));
    loadSkin();
    applySkinStyle(qApp);
    CPtzCtrlPanel ptz(nullptr);
    CColorControlWidget colour(nullptr);
    // The live page's tool strip on the page's background.
    QWidget live;
    live.setObjectName(QStringLiteral("MainWidget_CRealPlayWidget"));
    live.setAttribute(Qt::WA_StyledBackground);
    const int paneCounts[] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
    (new QVBoxLayout(&live))->addWidget(new CVToolBtnPanel(paneCounts, 9, &live, 0));
    const struct
    {
        QWidget *panel;
        const char *name;
    } panels[] = {{&ptz, "ptz"}, {&colour, "colour"}, {&live, "strip"}};
    QStringList faults;
    for (const auto &p : panels) {
        p.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.panel, ZUL_TRY_TIMEOUT));
        const QImage image = p.panel->grab().toImage();
        const QString shot = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/liveview_%1.png").arg(QLatin1String(p.name));
        QVERIFY(image.save(shot));
        qInfo("screenshot: %s", qPrintable(shot));
        faults << ContrastCheck::check(p.panel, QLatin1String(p.name), image);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPtzColour)
#include "tst_ptzcolour.moc"
