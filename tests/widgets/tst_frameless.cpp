/*
 * Drives the frameless main window base and the bounded child widget with synthetic mouse events,
 * and compares the resulting zones, cursors and geometries. Before each test, init points the
 * program folder at a temporary directory and resets the ini settings, so each test starts with no
 * stored size or minimum. The hover and drag helpers send the same event order every time: a
 * buttonless move, a press, then moves, then a release. The main-window tests also check that the
 * size is written out on destruction and can be read back from the file.
 */
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "widgets/cframelesswidget.h"
#include "widgets/czulmainbackwidget.h"
#include "widgets/resourceicon.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using Steps = QList<QPoint>;

// Edge resizing of the main-window base, dragging of the bounded child widget.
class TestFrameless : public QObject
{
    Q_OBJECT

private:
    // Serves as the program folder, so the config.ini written by CMainIni lands here and never in
    // a real installation.
    QTemporaryDir m_dir;

    // A move without buttons, delivered straight to w (QTest would move the cursor).
    static void hover(QWidget *w, QPoint pos)
    {
        // The event goes straight to the widget through sendEvent, so it reaches the widget even
        // though no real cursor is moved.
        QMouseEvent me(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &me);
    }

    // Hovers at start (widget coordinates), presses, moves through the global offsets
    // of steps from the press point and releases at the last one.
    static void drag(QWidget *w, QPoint start, const Steps &steps, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(w, start);
        // Each step is an offset from the press point on screen, not from the previous step. With
        // Steps{{40, 0}, {70, 9}} the drag ends 70 pixels right of the press, not 110.
        const QPoint pressGlobal = w->mapToGlobal(start);
        QTest::mousePress(w, button, {}, start);
        QPoint last = start;
        for (const QPoint &step : steps) {
            // Mapping back from global coordinates on every step keeps the cursor's path fixed on
            // screen, even though the widget moves or resizes under it during the drag.
            last = w->mapFromGlobal(pressGlobal + step);
            QTest::mouseMove(w, last);
        }
        // With an empty step list, the release happens at the press point.
        QTest::mouseRelease(w, button, {}, last);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("zul.widgets.mainback.debug=false"));
    }

    void init()
    {
        // The order matters. The old file is removed first, then the folder is set, and then the
        // reset makes CMainIni read from an empty folder.
        QFile::remove(m_dir.filePath(QStringLiteral("config.ini")));
        CAppPaths::setProgramFolder(m_dir.path());
        CMainIni::reset();
    }

    void mainZones_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("cursor");

        // Window 600 x 400.
        QTest::newRow("inside") << QPoint(300, 200) << 0 << int(Qt::ArrowCursor);
        // Zones observed here: 0 inside, 2 left, 3 right, 4 top, 5 bottom, 6 top-left, 7
        // bottom-left, 8 top-right and 9 bottom-right. Value 1 never appears.
        QTest::newRow("left") << QPoint(1, 200) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(598, 200) << 3 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(300, 0) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(300, 399) << 5 << int(Qt::SizeVerCursor);
        QTest::newRow("top-left") << QPoint(0, 0) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(2, 398) << 7 << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(599, 1) << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(597, 397) << 9 << int(Qt::SizeFDiagCursor);
        // A point one past the window's far corner still counts as the bottom-right zone.
        QTest::newRow("one beyond bottom-right") << QPoint(600, 400) << 9 << int(Qt::SizeFDiagCursor);
        // At (3, 3) the point lies in both the left band and the top band, and the corner wins.
        QTest::newRow("corner beats edge") << QPoint(3, 3) << 6 << int(Qt::SizeFDiagCursor);
        // x = 4 is already inside, so the left band covers x = 0 to 3.
        QTest::newRow("just inside band") << QPoint(4, 200) << 0 << int(Qt::ArrowCursor);
    }

    void mainZones()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, zone);
        QFETCH(int, cursor);

        CZULMainBackWidget w(nullptr, Qt::FramelessWindowHint);
        w.resize(600, 400);
        // edgeZoneAt is a geometry query that works before showing. After showing, the hover must
        // also set the current zone and the cursor.
        QCOMPARE(w.edgeZoneAt(pos), zone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, ZUL_TRY_TIMEOUT));
        hover(&w, pos);
        QCOMPARE(w.edgeZone(), zone);
        QCOMPARE(int(w.cursor().shape()), cursor);
    }

    void mainEdgeDrag_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QRect>("change"); // x, y, width and height added to the geometry

        // Window 1200 x 800; minimum width 1000.
        QTest::newRow("right out") << QPoint(1198, 400) << Steps{{40, 0}, {70, 9}} << QRect(0, 0, 70, 0);
        // Pulling the right edge in by 300 leaves a width of 900, below the 1000 minimum, and the
        // row expects that width.
        QTest::newRow("right in") << QPoint(1199, 400) << Steps{{-300, 0}} << QRect(0, 0, -300, 0);
        // On a bottom-edge drag, horizontal movement is ignored: only the final y offset of 45 is
        // applied.
        QTest::newRow("bottom") << QPoint(600, 798) << Steps{{5, 30}, {9, 45}} << QRect(0, 0, 0, 45);
        QTest::newRow("bottom-right") << QPoint(1198, 798) << Steps{{30, 20}} << QRect(0, 0, 30, 20);
        QTest::newRow("left out") << QPoint(1, 400) << Steps{{-50, 0}} << QRect(-50, 0, 50, 0);
        QTest::newRow("left in") << QPoint(1, 400) << Steps{{150, 0}} << QRect(150, 0, -150, 0);
        // The edge stops before the minimum width and waits for the cursor to come back.
        QTest::newRow("left stops at minimum")
            << QPoint(1, 400) << Steps{{150, 0}, {250, 0}, {200, 0}} << QRect(150, 0, -150, 0);
        QTest::newRow("left follows again")
            << QPoint(1, 400) << Steps{{150, 0}, {250, 0}, {190, 0}, {100, 0}} << QRect(100, 0, -100, 0);
        QTest::newRow("bottom-left") << QPoint(1, 798) << Steps{{-20, 25}} << QRect(-20, 0, 20, 25);
        // An x offset of 250 would breach the minimum width, so the horizontal part is dropped
        // while the 25-pixel drop in height still applies.
        QTest::newRow("bottom-left at minimum") << QPoint(1, 798) << Steps{{250, 25}} << QRect(0, 0, 0, 25);
        // The top zones are detected, but dragging from them changes nothing, and neither does
        // dragging from inside.
        QTest::newRow("top does nothing") << QPoint(600, 1) << Steps{{0, -40}, {10, 30}} << QRect();
        QTest::newRow("top-left does nothing") << QPoint(1, 1) << Steps{{-40, -40}} << QRect();
        QTest::newRow("top-right does nothing") << QPoint(1198, 1) << Steps{{40, -40}} << QRect();
        QTest::newRow("inside does nothing") << QPoint(600, 400) << Steps{{40, 40}} << QRect();
    }

    void mainEdgeDrag()
    {
        QFETCH(QPoint, start);
        QFETCH(Steps, steps);
        QFETCH(QRect, change);

        // The minimum is stored before the widget is built, and the next line checks that the
        // widget picked it up.
        CMainIni::setGuiMinimizeSize(QSize(1000, 600));
        CZULMainBackWidget w(nullptr, Qt::FramelessWindowHint);
        QCOMPARE(w.minimumDragSize(), QSize(1000, 600));
        w.setGeometry(100, 50, 1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, ZUL_TRY_TIMEOUT));
        const QRect before = w.geometry();

        drag(&w, start, steps);
        const QRect expected(before.x() + change.x(), before.y() + change.y(),
                             before.width() + change.width(), before.height() + change.height());
        QCOMPARE(w.geometry(), expected);
        // After the release the widget must no longer be in a resizing state.
        QVERIFY(!w.isResizing());
    }

    void mainRightButtonDoesNotResize()
    {
        CZULMainBackWidget w(nullptr, Qt::FramelessWindowHint);
        w.setGeometry(100, 50, 1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, ZUL_TRY_TIMEOUT));
        const QRect before = w.geometry();
        // The same drag that widens the window in "right out", done with the right button, must
        // leave the geometry unchanged.
        drag(&w, QPoint(1198, 400), Steps{{60, 0}}, Qt::RightButton);
        QCOMPARE(w.geometry(), before);
    }

    void mainSizeStoredOnDestruction()
    {
        {
            // The widget is destroyed at the end of this block, which is what writes its size to
            // the settings.
            CZULMainBackWidget w(nullptr, Qt::FramelessWindowHint);
            w.resize(1234, 777);
        }
        QCOMPARE(CMainIni::getGuiWindowSize(), QSize(1234, 777));
        CMainIni::reset(); // as at the next start: read back from the file
        QCOMPARE(CMainIni::getGuiWindowSize(), QSize(1234, 777));
    }

    void framelessDrag_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("expected");

        // Parent 400 x 300, bounds (10, 10, 300, 200): right 309, bottom 209. The widget
        // starts at (40, 30, 100, 100).
        const int left = Qt::LeftButton;
        QTest::newRow("move") << QPoint(50, 50) << Steps{{30, 20}} << left << QRect(70, 50, 100, 100);
        QTest::newRow("move past bottom-right")
            << QPoint(50, 50) << Steps{{900, 900}} << left << QRect(209, 109, 100, 100);
        QTest::newRow("move past top-left")
            << QPoint(50, 50) << Steps{{-90, -90}} << left << QRect(10, 10, 100, 100);
        // A press at (2, 1), inside the top-left corner band, moves the widget instead of resizing
        // it.
        QTest::newRow("top-left corner moves")
            << QPoint(2, 1) << Steps{{20, 20}} << left << QRect(60, 50, 100, 100);
        QTest::newRow("right button")
            << QPoint(50, 50) << Steps{{30, 20}} << int(Qt::RightButton) << QRect(40, 30, 100, 100);
        QTest::newRow("right edge") << QPoint(99, 50) << Steps{{50, 0}} << left << QRect(40, 30, 150, 100);
        // 40 + 269 = 309: the right edge stops at the bounds' right.
        QTest::newRow("right edge to bounds")
            << QPoint(99, 50) << Steps{{900, 0}} << left << QRect(40, 30, 269, 100);
        // The width never falls below 25.
        QTest::newRow("right edge minimum")
            << QPoint(99, 50) << Steps{{-200, 0}} << left << QRect(40, 30, 25, 100);
        QTest::newRow("left edge") << QPoint(1, 50) << Steps{{-10, 0}} << left << QRect(30, 30, 110, 100);
        QTest::newRow("left edge to bounds")
            << QPoint(1, 50) << Steps{{-100, 0}} << left << QRect(10, 30, 129, 100);
        QTest::newRow("left edge stops 25 before right")
            << QPoint(1, 50) << Steps{{300, 0}} << left << QRect(114, 30, 25, 100);
        QTest::newRow("top edge") << QPoint(50, 1) << Steps{{0, 15}} << left << QRect(40, 45, 100, 85);
        QTest::newRow("top edge to bounds")
            << QPoint(50, 1) << Steps{{0, -80}} << left << QRect(40, 10, 100, 119);
        QTest::newRow("top edge stops 25 before bottom")
            << QPoint(50, 1) << Steps{{0, 300}} << left << QRect(40, 104, 100, 25);
        QTest::newRow("bottom edge to bounds")
            << QPoint(50, 99) << Steps{{0, 500}} << left << QRect(40, 30, 100, 179);
        QTest::newRow("bottom-right") << QPoint(99, 99) << Steps{{30, 40}} << left << QRect(40, 30, 130, 140);
        QTest::newRow("bottom-left") << QPoint(1, 99) << Steps{{-10, 10}} << left << QRect(30, 30, 110, 110);
        QTest::newRow("top-right") << QPoint(99, 1) << Steps{{10, -10}} << left << QRect(40, 20, 110, 110);
        // The final step (10, -10) is taken from the press point, not from the previous step, so
        // the size ends at 110 × 90.
        QTest::newRow("steps start from the press")
            << QPoint(99, 99) << Steps{{50, 50}, {10, -10}} << left << QRect(40, 30, 110, 90);
    }

    void framelessDrag()
    {
        QFETCH(QPoint, start);
        QFETCH(Steps, steps);
        QFETCH(int, button);
        QFETCH(QRect, expected);

        QWidget parent;
        parent.resize(400, 300);
        auto *w = new CFramelessWidget(QRect(10, 10, 300, 200), &parent, false);
        // The new widget starts at the bounds' top-left corner with a size of 100 × 100.
        QCOMPARE(w->geometry(), QRect(10, 10, 100, 100));
        w->move(40, 30);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, ZUL_TRY_TIMEOUT));

        drag(w, start, steps, Qt::MouseButton(button));
        QCOMPARE(w->geometry(), expected);
        // The cursor must be back to the arrow after the release, whatever the drag did.
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void framelessCloseButton()
    {
        QWidget parent;
        parent.resize(400, 300);
        auto *with = new CFramelessWidget(QRect(0, 0, 400, 300), &parent, true);
        auto *without = new CFramelessWidget(QRect(0, 0, 400, 300), &parent, false);
        QVERIFY(!without->closeButton());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, ZUL_TRY_TIMEOUT));

        without->resize(60, 60); // no button to move
        with->setGeometry(50, 40, 80, 70);
        // The button stays at (0, 0, 20, 20) inside the widget after the widget is resized to 80 ×
        // 70.
        QCOMPARE(with->closeButton()->geometry(), QRect(0, 0, 20, 20));
        QVERIFY(with->isVisible());
        // A click on the button hides the widget.
        QTest::mouseClick(with->closeButton(), Qt::LeftButton);
        QVERIFY(!with->isVisible());
    }

    // This name is expected to give a null icon.
    void resourceIconMissing() { QVERIFY(loadResourceIcon(QStringLiteral("filter.png")).isNull()); }
};

QTEST_MAIN(TestFrameless)
#include "tst_frameless.moc"
