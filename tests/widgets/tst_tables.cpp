/*
 * Tests the table widgets. FreezeTableWidget lays a second view over its first column and keeps
 * model, selection, column-0 width, row heights, vertical scrolling and sorting in step with the
 * main table. CLoadingTableView shows an overlay with a running movie while disabled and emits
 * showLoading and hideLoading as that flips. CItemOperationWidget takes buttons into a cell
 * layout. CItemProcessbarDelegate turns a progress value from the item's UserRole into a bar rect
 * and a text; the data shows that scale running to 1000 for full, with negative values marking
 * failure. The loading test needs a skin on disk and clears it again at its end.
 */
#include "core/capppaths.h"
#include "core/skin.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingtableview.h"
#include "widgets/freezetablewidget.h"

#include <QHeaderView>
#include <QLayout>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each cell holds (r * 7 + c * 3) % rows, padded to three digits so text order matches number
// order; with 20 rows, r = 3 and c = 3 give 30 % 20 = 10, shown as "010". The values start out
// unsorted, so a sort is visible.
QStandardItemModel *makeModel(int rows, int columns, QObject *parent)
{
    auto *model = new QStandardItemModel(rows, columns, parent);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setItem(
                r, c,
                new QStandardItem(QStringLiteral("%1").arg((r * 7 + c * 3) % rows, 3, 10, QLatin1Char('0'))));
    return model;
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void frozenColumnFollowsTable();
    void headerClickSortsBothViews();
    void scrollingKeepsFrozenColumnVisible();
    void insertedRowsKeepRowHeights();
    void loadingOverlayFollowsEnabledState();
    void operationWidgetTakesButtons();
    void progressGeometry_data();
    void progressGeometry();
    void progressPaintsBar_data();
    void progressPaintsBar();
};

void TestTables::frozenColumnFollowsTable()
{
    FreezeTableWidget table;
    // The frozen view only exists once a model is set.
    QCOMPARE(table.frozenView(), nullptr);
    auto *model = makeModel(60, 6, &table);
    table.resize(400, 300);
    table.setFreezeModel(model, true);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, ZUL_TRY_TIMEOUT));

    QTableView *frozen = table.frozenView();
    QVERIFY(frozen);
    QCOMPARE(frozen->objectName(), QStringLiteral("TableFrozen"));
    // One selection model object, so a selection made in either view shows in both.
    QCOMPARE(frozen->selectionModel(), table.selectionModel());
    // Only column 0 stays visible in the frozen view.
    for (int c = 1; c < 6; ++c)
        QVERIFY(frozen->isColumnHidden(c));
    QCOMPARE(table.verticalScrollBar()->objectName(), QStringLiteral("VerticalScrollBar"));

    // Column-0 width and row heights follow the table.
    table.setColumnWidth(0, 123);
    QCOMPARE(frozen->columnWidth(0), 123);
    QCOMPARE(frozen->width(), 123);
    // The frozen view sits just right of the vertical header, inside the frame, exactly over
    // column 0.
    QCOMPARE(frozen->x(), table.verticalHeader()->width() + table.frameWidth());
    table.setRowHeight(4, 57);
    QCOMPARE(frozen->rowHeight(4), 57);

    // Vertical scrolling runs both ways.
    table.verticalScrollBar()->setValue(200);
    // Sixty rows in a 300 px window leave enough vertical range for these values.
    QCOMPARE(frozen->verticalScrollBar()->value(), 200);
    frozen->verticalScrollBar()->setValue(90);
    QCOMPARE(table.verticalScrollBar()->value(), 90);

    // Selection is shared.
    table.selectRow(7);
    QVERIFY(frozen->selectionModel()->isRowSelected(7, QModelIndex()));

    // A second call reuses the frozen view and links only once.
    table.setFreezeModel(model, true);
    // Only the frozen view counts here; a second frozen view would make 2.
    QCOMPARE(table.findChildren<QTableView *>().size(), 1);
    table.setColumnWidth(0, 80);
    QCOMPARE(frozen->columnWidth(0), 80);
}

void TestTables::headerClickSortsBothViews()
{
    FreezeTableWidget table;
    auto *model = makeModel(20, 5, &table);
    table.resize(600, 300);
    table.setFreezeModel(model, true);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, ZUL_TRY_TIMEOUT));

    QHeaderView *header = table.horizontalHeader();
    // Clicks the middle of section 3 of the header.
    const int x = header->sectionViewportPosition(3) + header->sectionSize(3) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));

    QStringList column3;
    for (int r = 0; r < model->rowCount(); ++r)
        column3 << model->index(r, 3).data().toString();
    QStringList sorted = column3;
    std::sort(sorted.begin(), sorted.end());
    // The test does not fix which order the first click picks, so it compares against whatever the
    // indicator shows.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(sorted.begin(), sorted.end());
    // The model itself is reordered, which both views show since they share it.
    QCOMPARE(column3, sorted);
    // Both views show the one model.
    QCOMPARE(table.frozenView()->model(), table.model());
}

void TestTables::scrollingKeepsFrozenColumnVisible()
{
    FreezeTableWidget table;
    auto *model = makeModel(5, 8, &table);
    // Eight columns of 100 px in a 330 px window force sideways scrolling.
    table.resize(330, 200);
    table.setFreezeModel(model, true);
    for (int c = 0; c < 8; ++c)
        table.setColumnWidth(c, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowActive(&table, ZUL_TRY_TIMEOUT));

    QScrollBar *h = table.horizontalScrollBar();
    // A column-0 request never scrolls sideways.
    h->setValue(150);
    // Column 0 is always shown by the frozen view, so asking for it must not move the horizontal
    // scroll bar.
    table.scrollTo(model->index(3, 0));
    QCOMPARE(h->value(), 150);

    // Column 1 now lies partly under the frozen column; moving left into it brings
    // it just right of the frozen column.
    table.setCurrentIndex(model->index(0, 2));
    h->setValue(150);
    // At 150, column 1 starts left of 100, partly hidden under the 100 px frozen column.
    QVERIFY(table.visualRect(model->index(0, 1)).left() < 100);
    QTest::keyClick(&table, Qt::Key_Left);
    QCOMPARE(table.currentIndex().column(), 1);
    // After the key press column 1 starts exactly at the frozen column's right edge.
    QCOMPARE(table.visualRect(model->index(0, 1)).left(), table.frozenView()->columnWidth(0));
}

void TestTables::insertedRowsKeepRowHeights()
{
    FreezeTableWidget table;
    // Set before the model, so every row, inserted ones too, should start at 41.
    table.verticalHeader()->setDefaultSectionSize(41);
    auto *model = makeModel(3, 3, &table);
    table.setFreezeModel(model, true);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, ZUL_TRY_TIMEOUT));

    // Four rows inserted at index 1 make 7; rows 1 to 4 are new and must match in both views.
    model->insertRows(1, 4);
    QCOMPARE(model->rowCount(), 7);
    for (int r = 0; r < model->rowCount(); ++r)
        QCOMPARE(table.frozenView()->rowHeight(r), table.rowHeight(r));
    QCOMPARE(table.frozenView()->rowHeight(2), 41);
}

void TestTables::loadingOverlayFollowsEnabledState()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // ZUL_SOURCE_DIR points at the source tree; the loading gif is copied into a temporary program
    // folder's skin path before loadSkin, so the view finds a valid movie.
    const QString gif = QString::fromLocal8Bit(qgetenv("ZUL_SOURCE_DIR"))
                        + QStringLiteral("/resources/skin/default/image/loading_64_64.gif");
    QVERIFY2(QFile::exists(gif), qPrintable(gif));
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/skin/default/image")));
    QVERIFY(QFile::copy(gif, dir.path() + QStringLiteral("/skin/default/image/loading_64_64.gif")));
    CAppPaths::setProgramFolder(dir.path());
    loadSkin();

    CLoadingTableView table;
    auto *model = makeModel(4, 3, &table);
    table.setFreezeModel(model, true);
    table.resize(300, 200);
    QSignalSpy shown(&table, &CLoadingTableView::showLoading);
    QSignalSpy hidden(&table, &CLoadingTableView::hideLoading);
    QVERIFY(table.loadingMovie()->isValid());

    // Disabled before showing, so the overlay appears on first exposure; the test accepts more
    // than one showLoading.
    table.setEnabled(false);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table, ZUL_TRY_TIMEOUT));
    QVERIFY(shown.count() >= 1);
    QVERIFY(table.loadingOverlay()->isVisible());
    QCOMPARE(table.loadingOverlay()->size(), table.size());
    QCOMPARE(table.loadingMovie()->state(), QMovie::Running);

    // Enabling emits hideLoading once, hides the overlay and stops the movie.
    table.setEnabled(true);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!table.loadingOverlay()->isVisible());
    QCOMPARE(table.loadingMovie()->state(), QMovie::NotRunning);

    // Disabling again brings both back.
    table.setEnabled(false);
    QVERIFY(table.loadingOverlay()->isVisible());
    QCOMPARE(table.loadingMovie()->state(), QMovie::Running);

    // Resets the program folder and skin tables so later tests start without this skin.
    CAppPaths::setProgramFolder(QString());
    clearSkinTables();
}

void TestTables::operationWidgetTakesButtons()
{
    CItemOperationWidget cell;
    QCOMPARE(cell.objectName(), QStringLiteral("ItemOperationWidget"));
    auto *button = new QPushButton(QStringLiteral("Edit"));
    // A null widget is ignored: the layout keeps one item, and the button is reparented to the
    // cell.
    cell.addWidget(button, -1);
    cell.addWidget(nullptr, -1);
    QCOMPARE(button->parentWidget(), &cell);
    QCOMPARE(cell.layout()->count(), 1);
    QCOMPARE(cell.layout()->spacing(), 0);
}

void TestTables::progressGeometry_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QString>("text");
    // Cell 205 wide: 200 usable pixels.
    QTest::newRow("zero") << 0 << 0 << "a.bin";
    QTest::newRow("one per cent") << 10 << 2 << "a.bin";
    QTest::newRow("just above") << 11 << 2 << "a.bin(1%)";
    QTest::newRow("half") << 500 << 100 << "a.bin(50%)";
    QTest::newRow("full") << 1000 << 200 << "a.bin(100%)";
    // A failed item fills the whole bar with no percentage, and values past 1000 clamp to full.
    QTest::newRow("failed") << -1000 << 200 << "a.bin";
    QTest::newRow("beyond full") << 1500 << 200 << "a.bin(100%)";
}

void TestTables::progressGeometry()
{
    QFETCH(int, progress);
    QFETCH(int, barWidth);
    QFETCH(QString, text);
    // The bar starts 2 px inside the cell's top left and is 25 of its 30 px tall; half progress
    // gives 500 * 200 / 1000 = 100 px.
    const QRect bar = CItemProcessbarDelegate::barRect(QRect(10, 20, 205, 30), progress);
    QCOMPARE(bar, QRect(12, 22, barWidth, 25));
    QCOMPARE(CItemProcessbarDelegate::progressText(QStringLiteral("a.bin"), progress), text);
}

void TestTables::progressPaintsBar_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("barColour");
    // Green for progress and red for failure, selected or not.
    QTest::newRow("half") << 500 << false << QColor(Qt::green);
    QTest::newRow("failed") << -1000 << false << QColor(Qt::red);
    QTest::newRow("half selected") << 500 << true << QColor(Qt::green);
}

void TestTables::progressPaintsBar()
{
    QFETCH(int, progress);
    QFETCH(bool, selected);
    QFETCH(QColor, barColour);

    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem());
    model.setData(model.index(0, 0), progress, Qt::UserRole);

    CItemProcessbarDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 205, 30);
    // A distinct blue highlight makes the selected background recognisable in the pixel checks.
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    if (selected)
        option.state |= QStyle::State_Selected;
    // The hint is the room the percentage needs, not the cell it is given.
    const int hint = delegate.sizeHint(option, model.index(0, 0)).width();
    QVERIFY(hint
            >= option.fontMetrics.horizontalAdvance(CItemProcessbarDelegate::progressText({}, progress)));
    QVERIFY(hint < option.rect.width());

    QImage image(205, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    const QRect bar = CItemProcessbarDelegate::barRect(option.rect, progress);
    // Samples 3 px in from each end of the bar, near its top and bottom.
    QCOMPARE(QColor(image.pixel(bar.left() + 3, 4)), barColour);
    QCOMPARE(QColor(image.pixel(bar.right() - 3, bar.bottom() - 1)), barColour);
    // Right of the bar: the highlight when selected, untouched otherwise.
    if (bar.right() + 5 < image.width())
        QCOMPARE(QColor(image.pixel(bar.right() + 5, 15)), selected ? QColor(0, 0, 200) : QColor(Qt::white));
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
