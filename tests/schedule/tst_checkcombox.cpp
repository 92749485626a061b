#include "widgets/ccheckcombox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QtTest>

// The check combo box: item data as the record of the state, the "all" item, and the
// clicks on the icon strip of the closed box and of the open list.
class TestCheckCombox : public QObject
{
    Q_OBJECT

    static QStringList states(const CCheckCombox &box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemData(i).toString();
        return out;
    }

private slots:
    void itemDataAndToggling()
    {
        CCheckCombox box;
        box.addCheckItem(QStringLiteral("Gate:Ch1"), true, 12, 3);
        box.addCheckItem(QStringLiteral("Gate:Ch2"), false, 12, 4);
        QCOMPARE(states(box), (QStringList{"12:3:1", "12:4:0"}));
        QSignalSpy spy(&box, &CCheckCombox::checkedStateChange);
        box.toggleItem(0);
        QCOMPARE(box.itemData(0).toString(), QStringLiteral("12:3:0"));
        QVERIFY(!box.isItemChecked(0));
        // Ordinary items and setItemChecked emit nothing; bad indexes are ignored.
        box.setItemChecked(1, true);
        box.setItemChecked(2, false);
        box.setItemChecked(-1, false);
        box.toggleItem(-1);
        box.toggleItem(5);
        QCOMPARE(states(box), (QStringList{"12:3:0", "12:4:1"}));
        QCOMPARE(spy.count(), 0);
    }

    void allItemSwitchesTheOthers()
    {
        CCheckCombox box;
        box.addCheckItem(QStringLiteral("All"), false, CCheckCombox::AllId, CCheckCombox::AllId);
        box.addCheckItem(QStringLiteral("a"), false, 1, 0);
        box.addCheckItem(QStringLiteral("b"), true, 2, 5);
        QSignalSpy spy(&box, &CCheckCombox::checkedStateChange);
        box.toggleItem(0);
        QCOMPARE(states(box), (QStringList{"-100:-100:1", "1:0:1", "2:5:1"}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        // One item unchecked by hand leaves "all" checked; setItemChecked on "all" is silent.
        box.toggleItem(1);
        QVERIFY(box.isItemChecked(0));
        box.setItemChecked(0, false);
        QCOMPARE(states(box), (QStringList{"-100:-100:0", "1:0:0", "2:5:1"}));
        box.toggleItem(0);
        box.toggleItem(0);
        QCOMPARE(states(box), (QStringList{"-100:-100:0", "1:0:0", "2:5:0"}));
    }

    void clicksOnTheIconStrip()
    {
        CCheckCombox box;
        box.resize(200, 30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, ZUL_TRY_TIMEOUT));
        // With no item nothing changes and nothing opens.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(2, 15));
        box.addCheckItem(QStringLiteral("a"), false, 1, 0);
        box.addCheckItem(QStringLiteral("b"), false, 2, 0);
        box.setCurrentIndex(1);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(2, 15));
        QCOMPARE(states(box), (QStringList{"1:0:0", "2:0:1"}));
        QVERIFY(!box.view()->isVisible());

        // In the open list: the cursor over the icon strip toggles and keeps it open;
        // elsewhere the list closes and the choice changes no check.
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        box.view()->setCurrentIndex(box.model()->index(0, 0));
        QCursor::setPos(box.mapToGlobal(QPoint(3, 15)));
        box.hidePopup();
        QVERIFY(box.view()->isVisible());
        QCOMPARE(states(box), (QStringList{"1:0:1", "2:0:1"}));
        QCursor::setPos(box.mapToGlobal(QPoint(150, 15)));
        box.hidePopup();
        QTRY_VERIFY(!box.view()->isVisible());
        QCOMPARE(states(box), (QStringList{"1:0:1", "2:0:1"}));
    }
};

QTEST_MAIN(TestCheckCombox)
#include "tst_checkcombox.moc"
