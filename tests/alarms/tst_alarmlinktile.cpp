#include "alarms/calarmlinknodewidget.h"
#include "widgets/ctournodewnd.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The alarm link project tile: title, pane drawing and signals with its index.
class TestAlarmLinkTile : public QObject
{
    Q_OBJECT

    // White pixels of the drawing along its middle row and column.
    static QPair<int, int> lineCrossings(CTourNodeWnd *picture)
    {
        const QImage image = picture->grab().toImage();
        int across = 0, down = 0;
        for (int x = 1; x < image.width() - 1; ++x)
            across += image.pixelColor(x, image.height() / 2 + 1) == Qt::white;
        for (int y = 1; y < image.height() - 1; ++y)
            down += image.pixelColor(image.width() / 2 + 1, y) == Qt::white;
        return {across, down};
    }

private slots:
    void tileSignalsCarryTheIndex_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("panes");
        QTest::addColumn<QString>("title");
        QTest::newRow("never set") << false << -1 << 4 << "Project 1";
        QTest::newRow("nine panes") << true << 2 << 9 << "Alarm Link Project";
    }

    void tileSignalsCarryTheIndex()
    {
        QFETCH(bool, set);
        QFETCH(int, index);
        QFETCH(int, panes);
        QFETCH(QString, title);
        CAlarmLinkNodeWidget tile;
        tile.resize(150, 135);
        // As the skin draws it: the button adds no panel of its own over the drawing.
        tile.setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
        AlarmLinkSetInfo project;
        project.wndNum = 9;
        if (set)
            tile.setProjectInfo(2, project);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile, ZUL_TRY_TIMEOUT));
        QCOMPARE(tile.findChild<QLabel *>()->text(), title);
        auto *picture = tile.findChild<CTourNodeWnd *>();
        QCOMPARE(picture->wndNum(), panes);
        // k x k panes: k - 1 inner lines cross the middle row and column.
        const int k = panes == 9 ? 3 : 2;
        const auto crossings = lineCrossings(picture);
        QCOMPARE(crossings.first, k - 1);
        QCOMPARE(crossings.second, k - 1);

        QSignalSpy edit(&tile, &CAlarmLinkNodeWidget::edit);
        QSignalSpy remove(&tile, &CAlarmLinkNodeWidget::remove);
        picture->click();
        tile.findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->click();
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.first().first().toInt(), index);
        QCOMPARE(remove.count(), 1);
        QCOMPARE(remove.first().first().toInt(), index);
    }
};

QTEST_MAIN(TestAlarmLinkTile)
#include "tst_alarmlinktile.moc"
