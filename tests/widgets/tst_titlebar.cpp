/*
 * Tests CDialogTitle on a frameless panel window and the CBoxDialog look. The title bar lays out
 * its minimise, maximise and close buttons, hides them when the config sets hasframe, maximises to
 * the screen's work area and restores the old geometry by button or left double-click, moves the
 * window on left-button drags, and drags a follower panel along with its leader. Every slot starts
 * from an empty config.ini in a temporary program folder, written by init. The box-dialog tests
 * read title height and corner radius from that config and a gradient from a skin file, and check
 * which regions start a drag.
 */
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "widgets/cboxdialog.h"
#include "widgets/cdialogtitle.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// A panel window with a dialog title bar across its top.
struct Panel
{
    // window must be declared before bar so it exists when the constructor makes the bar its
    // child.
    QWidget window;
    CDialogTitle *bar;

    explicit Panel(const QRect &geometry)
        : bar(new CDialogTitle(&window))
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(geometry);
        bar->setSkinPath(QStringLiteral("/skin"));
        // A 30 px bar: the 20 px buttons at y = 5 sit centred in it.
        bar->setGeometry(0, 0, geometry.width(), 30);
    }
};

class BoxDialog : public CBoxDialog
{
public:
    BoxDialog()
        : CBoxDialog(QStringLiteral("CTestDialog"))
    {
        // Placed away from the title band, so a drag starting on it must not move the dialog.
        label = new QLabel(QStringLiteral("text"), this);
        label->setGeometry(100, 100, 80, 30);
    }
    QLabel *label;
};

// Title bars (buttons, dragging, double-click, followers) and the box-dialog look.
class TestTitleBar : public QObject
{
    Q_OBJECT

private:
    // Serves as the program folder for config.ini and the skin for the whole run.
    QTemporaryDir m_dir;

    void writeConfig(const QByteArray &text)
    {
        QFile f(m_dir.filePath(QStringLiteral("config.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // Reset after the file is written; the tests expect later reads to see this text.
        CMainIni::reset();
    }

    // Each move is mapped from global coordinates again because the widget travels with its window
    // during the drag.
    static void drag(QWidget *w, QPoint start, QPoint delta, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint global = w->mapToGlobal(start);
        QTest::mousePress(w, button, {}, start);
        QTest::mouseMove(w, w->mapFromGlobal(global + delta / 2));
        QTest::mouseMove(w, w->mapFromGlobal(global + delta));
        QTest::mouseRelease(w, button, {}, w->mapFromGlobal(global + delta));
    }

    // Press, release, double-click and release, as the window system delivers them.
    static void dclick(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w, button, {}, pos);
        QTest::mouseRelease(w, button, {}, pos);
        QTest::mouseDClick(w, button, {}, pos);
        QTest::mouseRelease(w, button, {}, pos);
    }

    // A maximised panel is expected to fill exactly this rectangle.
    static QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setProgramFolder(m_dir.path());
    }

    // An empty config before every slot keeps hasframe and the box-dialog settings from carrying
    // over.
    void init() { writeConfig(QByteArray()); }

    void buttons()
    {
        Panel p(QRect(100, 100, 400, 300));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));

        QCOMPARE(p.bar->objectName(), QStringLiteral("DlgTitleBar"));
        QCOMPARE(p.bar->minButton()->objectName(), QStringLiteral("SysMin"));
        QCOMPARE(p.bar->maxButton()->objectName(), QStringLiteral("SysMax"));
        QCOMPARE(p.bar->closeButton()->objectName(), QStringLiteral("SysClose"));
        // Minimise starts hidden; maximise and close are shown.
        QVERIFY(!p.bar->minButton()->isVisible());
        QVERIFY(p.bar->maxButton()->isVisible());
        QVERIFY(p.bar->closeButton()->isVisible());
        // Buttons step left by 22 px from the right edge: 400 - 5 - 20 = 375, then 353 and 331.
        QCOMPARE(p.bar->closeButton()->geometry(), QRect(375, 5, 20, 20));
        QCOMPARE(p.bar->maxButton()->geometry(), QRect(353, 5, 20, 20));
        QCOMPARE(p.bar->minButton()->geometry(), QRect(331, 5, 20, 20));
        QCOMPARE(p.bar->titleAlignment(), Qt::Alignment(Qt::AlignCenter));

        p.bar->setTitle(QStringLiteral("Preview"));
        // The title text also becomes the window's title.
        QCOMPARE(p.window.windowTitle(), QStringLiteral("Preview"));

        p.bar->hideMaxButton();
        QVERIFY(!p.bar->maxButton()->isVisible());

        QSignalSpy closed(p.bar, &CDialogTitle::closed);
        QTest::mouseClick(p.bar->closeButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        // A close click emits closed once and hides the window.
        QVERIFY(!p.window.isVisible());
    }

    void hasFrameHidesButtons()
    {
        writeConfig("[GUI]\nhasframe=true\n");
        Panel p(QRect(100, 100, 400, 300));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        QVERIFY(!p.bar->minButton()->isVisible());
        QVERIFY(!p.bar->maxButton()->isVisible());
        QVERIFY(!p.bar->closeButton()->isVisible());

        // Dragging and the double-click still work.
        drag(p.bar, QPoint(50, 10), QPoint(30, 20));
        // The frame setting hides only the buttons: (100, 100) moved by (30, 20) gives (130, 120).
        QCOMPARE(p.window.pos(), QPoint(130, 120));
        dclick(p.bar, QPoint(50, 10));
        QVERIFY(p.bar->isMaximized());
    }

    void maximiseButton()
    {
        Panel p(QRect(100, 100, 400, 300));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));

        QTest::mouseClick(p.bar->maxButton(), Qt::LeftButton);
        QVERIFY(p.bar->isMaximized());
        QVERIFY(p.bar->maxButton()->isChecked());
        QCOMPARE(p.window.geometry(), workArea());
        // The tool tip names the state a click would go to, and restoring returns the exact
        // earlier geometry.
        QCOMPARE(p.bar->maxButton()->toolTip(), QStringLiteral("Normal"));

        QTest::mouseClick(p.bar->maxButton(), Qt::LeftButton);
        QVERIFY(!p.bar->isMaximized());
        QVERIFY(!p.bar->maxButton()->isChecked());
        QCOMPARE(p.window.geometry(), QRect(100, 100, 400, 300));
        QCOMPARE(p.bar->maxButton()->toolTip(), QStringLiteral("Max"));
    }

    void doubleClick_data()
    {
        QTest::addColumn<bool>("minHidden"); // through setMinButtonHidden
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("maximised");

        // Only a left double-click maximises, and not once minimise is hidden through the setter.
        QTest::newRow("left") << false << int(Qt::LeftButton) << true;
        QTest::newRow("right") << false << int(Qt::RightButton) << false;
        QTest::newRow("minimise hidden by setter") << true << int(Qt::LeftButton) << false;
    }

    void doubleClick()
    {
        QFETCH(bool, minHidden);
        QFETCH(int, button);
        QFETCH(bool, maximised);

        Panel p(QRect(100, 100, 400, 300));
        if (minHidden)
            p.bar->setMinButtonHidden(true);
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));

        dclick(p.bar, QPoint(50, 10), Qt::MouseButton(button));
        QCOMPARE(p.bar->isMaximized(), maximised);
        QCOMPARE(p.window.geometry(), maximised ? workArea() : QRect(100, 100, 400, 300));
        if (maximised) {
            dclick(p.bar, QPoint(50, 10));
            QVERIFY(!p.bar->isMaximized());
            QCOMPARE(p.window.geometry(), QRect(100, 100, 400, 300));
        }
    }

    void dragging_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("expected");

        // A left drag by (-60, -70) moves (100, 100) to (40, 30); a right drag leaves the window
        // where it is.
        QTest::newRow("left") << int(Qt::LeftButton) << QPoint(30, 20) << QPoint(130, 120);
        QTest::newRow("left, back and up") << int(Qt::LeftButton) << QPoint(-60, -70) << QPoint(40, 30);
        QTest::newRow("right") << int(Qt::RightButton) << QPoint(30, 20) << QPoint(100, 100);
    }

    void dragging()
    {
        QFETCH(int, button);
        QFETCH(QPoint, delta);
        QFETCH(QPoint, expected);

        Panel p(QRect(100, 100, 400, 300));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        drag(p.bar, QPoint(50, 10), delta, Qt::MouseButton(button));
        QCOMPARE(p.window.pos(), expected);
        QCOMPARE(p.window.size(), QSize(400, 300));
    }

    void draggingMaximisedRestoresFirst()
    {
        Panel p(QRect(100, 100, 400, 300));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        // Maximises directly, without a click.
        p.bar->onMaxNormal();
        QVERIFY(p.bar->isMaximized());

        // Dragging restores the old size and puts the window at the work area's top left plus the
        // drag delta.
        drag(p.bar, QPoint(50, 10), QPoint(40, 25));
        QVERIFY(!p.bar->isMaximized());
        QCOMPARE(p.window.geometry(), QRect(workArea().topLeft() + QPoint(40, 25), QSize(400, 300)));
    }

    void follower()
    {
        Panel leader(QRect(100, 100, 200, 150));
        Panel follower(QRect(500, 400, 120, 150));
        leader.bar->setFollower(follower.bar);
        // A null follower does not clear one already set.
        leader.bar->setFollower(nullptr); // keeps the follower
        QCOMPARE(leader.bar->follower(), follower.bar);
        leader.window.show();
        follower.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leader.window, ZUL_TRY_TIMEOUT));

        drag(leader.bar, QPoint(20, 10), QPoint(30, 40));
        QCOMPARE(leader.window.pos(), QPoint(130, 140));
        // The follower docks at the leader's right edge and top: 130 + 200 = 330 across, 140 down,
        // far from its own start at (500, 400).
        QCOMPARE(follower.window.pos(), QPoint(330, 140));

        // Dragging the follower leaves the leader where it is.
        drag(follower.bar, QPoint(20, 10), QPoint(10, 10));
        // The follower moves by its own (10, 10) alone.
        QCOMPARE(follower.window.pos(), QPoint(340, 150));
        QCOMPARE(leader.window.pos(), QPoint(130, 140));
    }

    void boxDialogLook()
    {
        // An 80 px title band with corners of radius 12, and a skin gradient running from black to
        // orange.
        writeConfig("[GUI]\nBoxDialogTitleHeight=80\nBoxDialogTitleArcR=12\n");
        QDir(m_dir.path()).mkpath(QStringLiteral("skin/default"));
        QFile skin(m_dir.filePath(QStringLiteral("skin/default/skin.xml")));
        QVERIFY(skin.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skin.write("<Skin><Color>"
                   "<Item name=\"#BoxDialogTitleBackBegin\" value=\"#000000\"/>"
                   "<Item name=\"#BoxDialogTitleBackEnd\" value=\"#FF8000\"/>"
                   "</Color></Skin>");
        skin.close();
        loadSkin();

        BoxDialog d;
        d.setWindowTitle(QStringLiteral("About"));
        // The dialog's object name is its constructor name prefixed with BoxDialog_.
        QCOMPARE(d.objectName(), QStringLiteral("BoxDialog_CTestDialog"));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        d.resize(300, 200);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, ZUL_TRY_TIMEOUT));

        QCOMPARE(d.closeButton()->objectName(), QStringLiteral("SysClose"));
        // In an 80 px band the 20 px button sits at (80 - 20) / 2 = 30, and 300 - 25 = 275 across.
        QCOMPARE(d.closeButton()->geometry(), QRect(275, 30, 20, 20));

        // Corners cut with radius 12.
        const QRegion mask = d.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(299, 199)));
        QVERIFY(mask.contains(QPoint(150, 0)));
        QVERIFY(mask.contains(QPoint(12, 12)));

        // The gradient ends at y = 65 whatever the band's height: below, the end colour.
        const QImage image = d.grab().toImage();
        // At y = 72 the band shows the plain end colour; near the top it is almost black, and
        // about halfway down red lies between 100 and 160.
        QCOMPARE(image.pixelColor(20, 72), QColor(255, 128, 0));
        QVERIFY(image.pixelColor(20, 2).red() < 20);
        const QColor middle = image.pixelColor(20, 33);
        QVERIFY(middle.red() > 100 && middle.red() < 160);

        QSignalSpy finished(&d, &QDialog::finished);
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        // The close button rejects the dialog.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        clearSkinTables();
    }

    void boxDialogDrag()
    {
        BoxDialog d;
        d.setGeometry(200, 150, 300, 200);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, ZUL_TRY_TIMEOUT));

        drag(d.label, QPoint(10, 10), QPoint(40, 40));
        // A drag starting on the child label leaves the dialog in place.
        QCOMPARE(d.pos(), QPoint(200, 150));
        drag(&d, QPoint(150, 10), QPoint(-30, 25)); // title band
        // Dragging the title band moves (200, 150) by (-30, 25) to (170, 175).
        QCOMPARE(d.pos(), QPoint(170, 175));
        drag(&d, QPoint(20, 180), QPoint(10, -5)); // bottom margin
        // The bottom margin drags too, but only with the left button.
        QCOMPARE(d.pos(), QPoint(180, 170));
        drag(&d, QPoint(20, 180), QPoint(10, -5), Qt::RightButton);
        QCOMPARE(d.pos(), QPoint(180, 170));
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
