// The video area and its grid page: layouts for every count, panes that are created once
// and reused, activation, enlargement by double-click and the live pane's title bar.
#include "liveview/cmonitorwidget.h"
#include "liveview/ctourviewwidget.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideowindow.h"
#include "liveview/cvideownd.h"
#include "liveview/qsubwidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Cell = CVideoWindow::Cell;

// Cells of a count as the layout table states them, written out independently of the code.
QList<Cell> expectedCells(int n)
{
    // Builds count single cells along row r, starting at column from.
    auto row = [](int r, int from, int count) {
        QList<Cell> out;
        for (int c = 0; c < count; ++c)
            out << Cell{r, from + c, 1, 1};
        return out;
    };
    // Special counts list their large cell or cells first, so pane 0 gets the big area; for 13
    // that is the 2x2 centre, and the ring follows row by row.
    switch (n) {
    case 5: return QList<Cell>{{1, 0, 1, 4}} + row(0, 0, 4);
    case 6: return QList<Cell>{{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}} + row(2, 0, 3);
    case 8: return QList<Cell>{{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}} + row(3, 0, 4);
    case 13:
        return QList<Cell>{{1, 1, 2, 2}} + row(0, 0, 4) + QList<Cell>{{1, 0, 1, 1}, {1, 3, 1, 1}}
               + QList<Cell>{{2, 0, 1, 1}, {2, 3, 1, 1}} + row(3, 0, 4);
    case 20: return QList<Cell>{{0, 0, 3, 3}, {0, 3, 3, 3}} + row(3, 0, 6) + row(4, 0, 6) + row(5, 0, 6);
    default: break;
    }
    // Columns by count: 1-3: 1, 4-8: 2, 9-15: 3, 16-24: 4, 25-35: 5, 36-48: 6, 49-63: 7, 64: 8.
    const int bounds[][2] = {{3, 1}, {8, 2}, {15, 3}, {24, 4}, {35, 5}, {48, 6}, {63, 7}, {64, 8}};
    int columns = 0;
    for (const auto &b : bounds)
        if (n <= b[0]) {
            columns = b[1];
            break;
        }
    QList<Cell> out;
    for (int i = 0; i < n; ++i)
        out << Cell{i / columns, i % columns, 1, 1};
    return out;
}

// The area is shown at 640x480, so its panes get real geometry and native windows for the tests to
// grab.
std::unique_ptr<CVideoWnd> makeArea(int type = 0, int max = 64)
{
    auto area = std::make_unique<CVideoWnd>();
    area->InitWnd(type, max, 6);
    area->resize(640, 480);
    area->show();
    return area;
}

// Uses visibility relative to page 0, so a pane counts as shown when the layout shows it, whatever
// the state of windows above the page.
QList<void *> shownHandles(const CVideoWnd &area)
{
    QList<void *> out;
    for (int i = 0; i < area.GetUsedWndCount(); ++i)
        if (area.GetWnd(area.GetWndHandle(i))->isVisibleTo(area.GetPage(0)))
            out << area.GetWndHandle(i);
    return out;
}

} // namespace

class TestPaneGrid : public QObject
{
    Q_OBJECT

private slots:
    void everyCountIsLaidOut();
    void countsOutsideTheRangeChangeNothing();
    void panesAreMadeOnceAndReused();
    void doubleClickEnlargesAndRestores();
    void activation();
    void liveButtonsReportTheirType();
    void fishEyeAndProportionBoxes();
    void tourPaneShowsItsTitleOnlyWhenActive();
};

// Going up through every count and then back down checks that a smaller layout drops the extra
// panes from the grid, not just that it adds new ones.
void TestPaneGrid::everyCountIsLaidOut()
{
    auto area = makeArea();
    CVideoWindow *page = area->GetPage(0);
    // Up through every count, then back down: each layout places and shows exactly its panes.
    QList<int> counts;
    for (int n = 0; n <= 64; ++n)
        counts << n;
    counts << 20 << 13 << 6 << 2 << 0;
    for (int n : counts) {
        area->SetShowWndNum(n);
        QCOMPARE(area->GetPageWndNum(0), n);
        const QList<Cell> expected = expectedCells(n);
        QCOMPARE(CVideoWindow::cellsFor(n), expected);
        QGridLayout *grid = page->gridLayout();
        QVERIFY(grid);
        QCOMPARE(grid->count(), n);
        for (int i = 0; i < n; ++i) {
            int r, c, rs, cs;
            // Each pane's grid position must equal the expected cell at the same index, so cell
            // order is pane order.
            grid->getItemPosition(grid->indexOf(area->GetWnd(area->GetWndHandle(i))), &r, &c, &rs, &cs);
            QCOMPARE((Cell{r, c, rs, cs}), expected.at(i));
        }
        QCOMPARE(shownHandles(*area).size(), n);
        QCOMPARE(page->displayMode(), n == 1 ? 1 : 0);
    }
    // Two panes stack in one column; seven need four rows of two.
    area->SetShowWndNum(2);
    QCoreApplication::processEvents();
    const QRect p0 = area->GetWnd(area->GetWndHandle(0))->geometry();
    const QRect p1 = area->GetWnd(area->GetWndHandle(1))->geometry();
    QCOMPARE(p0.left(), p1.left());
    QVERIFY(p1.top() > p0.top());
}

void TestPaneGrid::countsOutsideTheRangeChangeNothing()
{
    auto area = makeArea();
    area->SetShowWndNum(9);
    // Counts above 64 or below 0 are ignored: the page keeps 9 panes and no panes are added or
    // removed.
    for (int n : {65, -1, 1000, -64}) {
        area->SetShowWndNum(n);
        QCOMPARE(area->GetPageWndNum(0), 9);
        QCOMPARE(area->GetUsedWndCount(), 9);
    }
    // An area of one pane keeps one.
    auto single = makeArea(4, 1);
    single->SetShowWndNum(4);
    QCOMPARE(single->GetUsedWndCount(), 1);
    QCOMPARE(single->GetPageWndNum(0), 1);
    // Showing zero hides every pane; the page keeps them.
    area->SetShowWndNum(0);
    QVERIFY(shownHandles(*area).isEmpty());
    QCOMPARE(area->GetUsedWndCount(), 9);
}

void TestPaneGrid::panesAreMadeOnceAndReused()
{
    // Growing to 64 gives 64 distinct non-null handles; shrinking to 4 and growing again must keep
    // them and make no new panes.
    auto area = makeArea();
    area->SetShowWndNum(64);
    QList<void *> first;
    for (int i = 0; i < 64; ++i)
        first << area->GetWndHandle(i);
    QCOMPARE(QSet<void *>(first.begin(), first.end()).size(), 64);
    QVERIFY(!first.contains(nullptr));
    area->SetShowWndNum(4);
    area->SetShowWndNum(64);
    QCOMPARE(area->GetPanesMade(), 64);
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(area->GetWndHandle(i), first.at(i));
        QCOMPARE(area->GetWndIndex(first.at(i)), i);
        // The handle is the native window of the pane's video frame.
        QCOMPARE(reinterpret_cast<void *>(area->GetWnd(first.at(i))->surfaceFrame()->winId()), first.at(i));
    }
    // Past the last pane the handle is null, and an unknown handle maps to -1.
    QCOMPARE(area->GetWndHandle(64), nullptr);
    QCOMPARE(area->GetWndIndex(reinterpret_cast<void *>(0x1234)), -1);
}

void TestPaneGrid::doubleClickEnlargesAndRestores()
{
    auto area = makeArea();
    area->SetShowWndNum(9);
    CVideoWindow *page = area->GetPage(0);
    // Events are processed before reading the cells, so the geometries are the laid-out ones that
    // the restore is later compared with.
    QCoreApplication::processEvents();
    QList<QRect> cells;
    for (int i = 0; i < 9; ++i)
        cells << area->GetWnd(area->GetWndHandle(i))->geometry();
    QSubWidget *surface = area->GetWnd(area->GetWndHandle(3))->surface();

    // The double-click on pane 3 enlarges it: mode 2, only that pane shown, and pane 3 active.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(page->displayMode(), 2);
    QCOMPARE(shownHandles(*area), QList<void *>{area->GetWndHandle(3)});
    QCOMPARE(area->GetActiveIndex(), 3);
    // Next does nothing while a pane is enlarged.
    area->ActiveNext();
    QCOMPARE(area->GetActiveIndex(), 3);

    // A second double-click returns to the 9-pane grid, and each pane gets back exactly its former
    // geometry.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(page->displayMode(), 0);
    QCOMPARE(shownHandles(*area).size(), 9);
    QCoreApplication::processEvents();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(area->GetWnd(area->GetWndHandle(i))->geometry(), cells.at(i));

    // One pane shown: a double-click changes nothing.
    area->SetShowWndNum(1);
    QTest::mouseDClick(area->GetWnd(area->GetWndHandle(0))->surface(), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(page->displayMode(), 1);
    QCOMPARE(shownHandles(*area).size(), 1);
}

void TestPaneGrid::activation()
{
    auto area = makeArea();
    QCOMPARE(area->GetActiveWnd(), nullptr);
    QCOMPARE(area->GetActiveIndex(), -1);
    area->SetShowWndNum(4);
    QSignalSpy active(area.get(), &CVideoWnd::sig_activeWnd);
    QSignalSpy index(area.get(), &CVideoWnd::activeWnd);
    QSignalSpy sound(area.get(), &CVideoWnd::soundWndChanged);

    // By the owner without notice: only the sound follows.
    area->SetActiveWnd(area->GetWndHandle(1), false);
    QCOMPARE(area->GetActiveIndex(), 1);
    QCOMPARE(active.size(), 0);
    QCOMPARE(index.size(), 0);
    QCOMPARE(sound.size(), 1);
    QCOMPARE(sound.first().at(0).value<void *>(), nullptr);
    QVERIFY(area->GetWnd(area->GetWndHandle(1))->isActive());

    // The same pane again, and indexes outside the panes in use: nothing.
    area->SetActiveWnd(area->GetWndHandle(1), true);
    area->SetActiveWnd(5);
    area->SetActiveWnd(-1);
    area->SetActiveWnd(reinterpret_cast<void *>(0x99), true);
    QCOMPARE(area->GetActiveIndex(), 1);
    QCOMPARE(sound.size(), 1);

    // By the operator: a press on another pane.
    QTest::mousePress(area->GetWnd(area->GetWndHandle(2))->surface(), Qt::LeftButton, {}, QPoint(20, 40));
    QCOMPARE(area->GetActiveIndex(), 2);
    QCOMPARE(active.size(), 1);
    QCOMPARE(index.last().first().toInt(), 2);
    QCOMPARE(sound.size(), 2);
    QVERIFY(!area->GetWnd(area->GetWndHandle(1))->isActive());

    // Next wraps after the last shown pane.
    area->ActiveNext();
    QCOMPARE(area->GetActiveIndex(), 3);
    area->ActiveNext();
    QCOMPARE(area->GetActiveIndex(), 0);
    QCOMPARE(index.last().first().toInt(), 0);
}

void TestPaneGrid::liveButtonsReportTheirType()
{
    auto area = makeArea();
    area->SetShowWndNum(4);
    void *h = area->GetWndHandle(2);
    auto *pane = qobject_cast<CMonitorWidget *>(area->GetWnd(h));
    QVERIFY(pane);
    QSignalSpy clicked(area.get(), &CVideoWnd::wndBtnClicked);
    const struct
    {
        const char *button;
        Btn_Type_EX type;
    } rows[] = {{"RecordButton", BTN_RECORD},
                {"SnapshotButton", BTN_CAPTURE},
                {"AudioButton", BTN_AUDIO},
                {"CloseButton", BTN_STOP}};
    // Each button, found by object name, emits the pane's handle with its type; clicking them also
    // makes pane 2 the active pane.
    for (const auto &row : rows) {
        auto *b = pane->findChild<QToolButton *>(QLatin1String(row.button));
        QVERIFY2(b, row.button);
        b->click();
        QCOMPARE(clicked.last().at(0).value<void *>(), h);
        QCOMPARE(clicked.last().at(1).value<Btn_Type_EX>(), row.type);
    }
    QCOMPARE(area->GetActiveIndex(), 2);
    // The audio button flips the pane's sound flag; a second click flips it back.
    QVERIFY(area->IsWndSound(h));
    pane->audioButton()->click();
    QVERIFY(!area->IsWndSound(h));

    // Check marks come from the owner without a click; capture has none.
    const int clicks = clicked.size();
    area->SetBtnCheck(h, BTN_RECORD, true);
    area->SetBtnCheck(h, BTN_AUDIO, true);
    area->SetBtnCheck(h, BTN_CAPTURE, true);
    area->SetBtnCheck(nullptr, BTN_RECORD, false);
    QVERIFY(pane->recordButton()->isChecked());
    QVERIFY(pane->audioButton()->isChecked());
    QVERIFY(!pane->snapshotButton()->isChecked());
    QCOMPARE(clicked.size(), clicks);
    // A reset unchecks audio only.
    area->ResetWnd(h);
    QVERIFY(!pane->audioButton()->isChecked());
    QVERIFY(pane->recordButton()->isChecked());
}

void TestPaneGrid::fishEyeAndProportionBoxes()
{
    auto area = makeArea();
    area->SetShowWndNum(4);
    area->SetProportionEnabled(true);
    void *h = area->GetWndHandle(1);
    auto *pane = qobject_cast<CMonitorWidget *>(area->GetWnd(h));
    QSignalSpy fish(area.get(), &CVideoWnd::sig_ChangeFishMode);

    const struct
    {
        int mode;
        QStringList entries;
        int selected;
    } rows[] = {{2, {"Ceil_1O+3R", "Ceil_4R", "Ceil_2P", "Ceil_1O"}, 2},
                {0, {"Ceil_1O+3R", "Ceil_4R", "Ceil_2P", "Ceil_1O"}, 0},
                {4, {"Wall_P180"}, 0},
                {7, {}, -1}};
    // Mode 2 and mode 0 give the four ceiling entries with the mode as the selection, mode 4 gives
    // the single wall entry, and mode 7 gives an empty box with no selection; in each case the box
    // stays visible.
    for (const auto &row : rows) {
        area->SetFishEyeModes(h, true, row.mode);
        QStringList entries;
        for (int i = 0; i < pane->fishEyeBox()->count(); ++i)
            entries << pane->fishEyeBox()->itemText(i);
        QCOMPARE(entries, row.entries);
        QCOMPARE(pane->fishEyeBox()->currentIndex(), row.selected);
        QVERIFY(!pane->fishEyeBox()->isHidden());
    }
    QCOMPARE(fish.size(), 0);
    // Mode -1 hides the box, and modes set by the owner emit no change.
    area->SetFishEyeModes(h, true, -1);
    QVERIFY(pane->fishEyeBox()->isHidden());
    // The operator's choice is reported with the handle.
    area->SetFishEyeModes(h, true, 0);
    // Only the operator's choice emits, carrying the chosen index 3.
    pane->fishEyeBox()->setCurrentIndex(3);
    QCOMPARE(fish.size(), 1);
    QCOMPARE(fish.first().at(1).toInt(), 3);

    // The owner's proportion choice selects the entry without activating the pane, and
    // the area applies it: "Original" follows the source ratio.
    area->SetActiveWnd(0);
    QSignalSpy active(area.get(), &CVideoWnd::sig_activeWnd);
    // A resolution with zero height is ignored; the later 1920x1080 one makes "Original" follow a
    // 1920/1080 ratio of about 1.78.
    area->onRealResolutionChanged(1, 1920, 0); // no height: ignored
    area->onChangeVideoProportion(1, true);
    QCOMPARE(pane->proportionBox()->currentIndex(), 1);
    QCOMPARE(active.size(), 0);
    area->onRealResolutionChanged(1, 1920, 1080);
    QCOMPARE(pane->surface()->displayRatio(), 1920.0 / 1080.0);
    // The operator's next choice activates the pane again; "16:9" fixes the ratio.
    pane->proportionBox()->setCurrentIndex(3);
    QCOMPARE(active.size(), 1);
    QCOMPARE(pane->surface()->displayRatio(), 16.0 / 9.0);
    QVERIFY(!pane->surface()->keepsSourceRatio());
}

void TestPaneGrid::tourPaneShowsItsTitleOnlyWhenActive()
{
    // Type 6 makes tour panes; only the active pane shows its title bar, and its close button
    // reports a stop.
    auto area = makeArea(6, 64);
    area->SetShowWndNum(4);
    auto *a = qobject_cast<CTourViewWidget *>(area->GetWnd(area->GetWndHandle(0)));
    auto *b = qobject_cast<CTourViewWidget *>(area->GetWnd(area->GetWndHandle(1)));
    QVERIFY(a && b);
    area->SetActiveWnd(0);
    QVERIFY(a->titleBar()->isVisibleTo(a));
    QVERIFY(!b->titleBar()->isVisibleTo(b));
    QSignalSpy clicked(area.get(), &CVideoWnd::wndBtnClicked);
    area->SetActiveWnd(1);
    QVERIFY(!a->titleBar()->isVisibleTo(a));
    b->closeButton()->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(1).value<Btn_Type_EX>(), BTN_STOP);
}

QTEST_MAIN(TestPaneGrid)
#include "tst_panegrid.moc"
