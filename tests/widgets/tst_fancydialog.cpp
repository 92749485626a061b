/*
 * Checks CFancyDialog. The dialog itself is a half-opaque layer, and panel() is a separate
 * top-level CWindow. The panel is shown and hidden with the layer and stays centred on it when
 * either one is resized or the layer moves. Its mask cuts off the corners, and dragging its empty
 * area moves it.
 */
#include "widgets/cfancydialog.h"
#include "widgets/cwindow.h"

#include <QPushButton>
#include <QtTest>

// The painted dialog base: a dark layer with a rounded panel centred on it.
class TestFancyDialog : public QObject
{
    Q_OBJECT

private:
    // The widget moves by delta in screen coordinates, so the target point stays right while the
    // widget itself is dragged along.
    static void drag(QWidget *w, QPoint start, QPoint delta)
    {
        const QPoint global = w->mapToGlobal(start);
        QTest::mousePress(w, Qt::LeftButton, {}, start);
        QTest::mouseMove(w, w->mapFromGlobal(global + delta));
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(global + delta));
    }

private slots:
    void defaultLook()
    {
        CFancyDialog d;
        d.move(60, 40);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, ZUL_TRY_TIMEOUT));
        CWindow *panel = d.panel();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->isWindow());
        QCOMPARE(d.size(), QSize(400, 300));
        QCOMPARE(panel->size(), QSize(400, 300));
        QCOMPARE(panel->pos(), QPoint(60, 40));
        QVERIFY(qAbs(d.windowOpacity() - 0.5) < 0.01); // stored in 8 bits
        QCOMPARE(panel->contentsMargins(), QMargins(6, 38, 6, 6));

        // The 400x300 mask leaves out the corner pixels and (3, 3), but keeps the middles of the
        // edges and (15, 15).
        const QRegion mask = panel->mask();
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299), QPoint(3, 3)})
            QVERIFY2(!mask.contains(corner),
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        for (const QPoint inside : {QPoint(200, 0), QPoint(0, 150), QPoint(15, 15), QPoint(399, 150)})
            QVERIFY2(mask.contains(inside),
                     qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));

        d.hide();
        QVERIFY(!panel->isVisible());
    }

    void panelCentred()
    {
        CFancyDialog d;
        d.setGeometry(50, 40, 800, 600);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, ZUL_TRY_TIMEOUT));
        // The panel lands at (800 - 400) / 2 + 50 = 250 and (600 - 300) / 2 + 40 = 190.
        QCOMPARE(d.panel()->pos(), QPoint(250, 190));
        d.panel()->resize(401, 300);
        d.resize(900, 601);
        // With integer halves, (900 - 401) / 2 = 249 and (601 - 300) / 2 = 150, and the mask
        // follows the new 401 px width.
        QCOMPARE(d.panel()->pos(), QPoint(50 + 249, 40 + 150));
        QVERIFY(!d.panel()->mask().contains(QPoint(400, 0)));

        // Moving the shown layer takes the panel along.
        d.move(10, 20);
        QCOMPARE(d.panel()->pos(), QPoint(10 + 249, 20 + 150));
    }

    void panelDraggedByEmptyArea()
    {
        CFancyDialog d;
        auto *button = new QPushButton(QStringLiteral("OK"), d.panel());
        button->setGeometry(150, 200, 100, 30);
        d.move(100, 100);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(d.panel(), ZUL_TRY_TIMEOUT));
        const QPoint start = d.panel()->pos();

        // A drag that starts on the button leaves the panel in place, while one on empty panel
        // area moves it by the delta and leaves the layer where it was.
        drag(button, QPoint(10, 10), QPoint(50, 50));
        QCOMPARE(d.panel()->pos(), start);
        drag(d.panel(), QPoint(200, 20), QPoint(-30, 45));
        QCOMPARE(d.panel()->pos(), start + QPoint(-30, 45));
        QCOMPARE(d.pos(), QPoint(100, 100));
    }
};

QTEST_MAIN(TestFancyDialog)
#include "tst_fancydialog.moc"
