/*
 * Checks FlowLayout's row wrapping, height for width, placement at an offset, spacing sources and
 * item bookkeeping, using fixed-size boxes whose rectangles are compared with hand-worked values.
 * GapStyle returns different gaps from layoutSpacing and from pixelMetric, and a vertical gap one
 * larger than the horizontal one. The measured position of a box therefore shows which style,
 * which query and which direction the layout used. Each data row of wrapping supplies a width, the
 * box sizes, the expected rectangles and the expected heightForWidth result.
 */
#include "widgets/flowlayout.h"

#include <QProxyStyle>
#include <QSpacerItem>
#include <QtTest>

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

// Fixed gaps, so that placement shows whose style was asked.
class GapStyle : public QProxyStyle
{
public:
    // Fusion is the base, so every metric not overridden comes from one built-in style.
    GapStyle(int layoutGap, int metricGap)
        : QProxyStyle(QStringLiteral("Fusion"))
        , m_layoutGap(layoutGap)
        , m_metricGap(metricGap)
    {
    }

    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
                      const QStyleOption *, const QWidget *) const override
    {
        // Vertical is one more than horizontal: itemStyle with 11 yields 11 across and 12 down.
        return orientation == Qt::Horizontal ? m_layoutGap : m_layoutGap + 1;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // The same plus-one rule applies here: parentStyle with 9 gives 9 across and 10 down.
        if (metric == PM_LayoutHorizontalSpacing)
            return m_metricGap;
        if (metric == PM_LayoutVerticalSpacing)
            return m_metricGap + 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_layoutGap;
    int m_metricGap;
};

// Row wrapping and height for width of the flow layout.
class TestFlowLayout : public QObject
{
    Q_OBJECT

private:
    // A fixed size makes the hint, minimum and maximum equal, so the layout cannot stretch a box.
    static QWidget *box(QSize size, QWidget *parent = nullptr)
    {
        auto *w = new QWidget(parent);
        w->setFixedSize(size);
        return w;
    }

private slots:
    void wrapping_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<Rects>("expected");
        QTest::addColumn<int>("height");

        // Margin 5, horizontal gap 4, vertical gap 3: rows run from x = 5 to right = width - 6.
        QTest::newRow("one row") << 200 << Sizes{{50, 20}, {50, 30}, {50, 10}}
                                 << Rects{{5, 5, 50, 20}, {59, 5, 50, 30}, {113, 5, 50, 10}} << 40;
        // Width 120 puts the right edge at 114; the third box would start at 113, so it wraps to y
        // = 5 + 30 (tallest in row) + 3 = 38, and the height is 38 + 10 + 5 = 53.
        QTest::newRow("wraps third") << 120 << Sizes{{50, 20}, {50, 30}, {50, 10}}
                                     << Rects{{5, 5, 50, 20}, {59, 5, 50, 30}, {5, 38, 50, 10}} << 53;
        // An item wraps once its last pixel would reach the row's right edge.
        QTest::newRow("fits") << 115 << Sizes{{50, 20}, {50, 20}} << Rects{{5, 5, 50, 20}, {59, 5, 50, 20}}
                              << 30;
        // At 114 the right edge is 108 and the second box would span 59 to 108, reaching it, so it
        // wraps to y = 28; at 115 its last pixel 108 is short of edge 109.
        QTest::newRow("one pixel short wraps")
            << 114 << Sizes{{50, 20}, {50, 20}} << Rects{{5, 5, 50, 20}, {5, 28, 50, 20}} << 53;
        // An oversized box stays on its row; the next box wraps (5 + 300 + 4 is past the edge) to
        // y = 28, and the 400 box wraps to 28 + 10 + 3 = 41, giving height 41 + 15 + 5 = 61.
        QTest::newRow("first of a row never wraps")
            << 100 << Sizes{{300, 20}, {30, 10}, {400, 15}}
            << Rects{{5, 5, 300, 20}, {5, 28, 30, 10}, {5, 41, 400, 15}} << 61;
        // With no items only the two margins remain: 5 + 5.
        QTest::newRow("empty") << 100 << Sizes{} << Rects{} << 10;
    }

    void wrapping()
    {
        QFETCH(int, width);
        QFETCH(Sizes, sizes);
        QFETCH(Rects, expected);
        QFETCH(int, height);

        QWidget container;
        // Arguments are the parent, margin 5, horizontal gap 4 and vertical gap 3.
        auto *layout = new FlowLayout(&container, 5, 4, 3);
        QList<QWidget *> boxes;
        for (const QSize &s : sizes) {
            boxes << box(s, &container);
            layout->addWidget(boxes.last());
        }
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, height));
        QCOMPARE(layout->geometry(), QRect(0, 0, width, height));
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes.at(i)->geometry(), expected.at(i));

        // The layout is placed at an offset like any other rectangle.
        if (!boxes.isEmpty()) {
            layout->setGeometry(QRect(10, 20, width, height));
            QCOMPARE(boxes.first()->geometry(), expected.first().translated(10, 20));
        }
    }

    void gapsFromStyles()
    {
        GapStyle itemStyle(11, 0);
        GapStyle parentStyle(0, 9);

        // No parent: each item widget's style gives the gaps.
        QWidget holder; // owns the boxes, which are therefore not hidden windows
        // Without a parent, -1 is reported as-is. Placement then takes itemStyle's layoutSpacing,
        // 11: b sits at 40 + 11 = 51, and c would start at 102, past width 100, so it wraps to 10
        // + 12 = 22.
        FlowLayout free(0, -1, -1);
        QCOMPARE(free.horizontalSpacing(), -1);
        QCOMPARE(free.verticalSpacing(), -1);
        QWidget *a = box(QSize(40, 10), &holder);
        QWidget *b = box(QSize(40, 10), &holder);
        QWidget *c = box(QSize(40, 10), &holder);
        for (QWidget *w : {a, b, c}) {
            w->setStyle(&itemStyle);
            free.addWidget(w);
        }
        free.addItem(new QSpacerItem(5, 5)); // no widget of its own
        free.setGeometry(QRect(0, 0, 100, 100));
        QCOMPARE(b->pos(), QPoint(51, 0));
        QCOMPARE(c->pos(), QPoint(0, 22)); // vertical gap 12
        // The minimum is the largest item with zero margin, not a sum of the row.
        QCOMPARE(free.minimumSize(), QSize(40, 10));

        // A parent widget's style gives them otherwise.
        QWidget container;
        container.setStyle(&parentStyle);
        auto *layout = new FlowLayout(&container, 2, -1, -1);
        // With a parent widget the gaps follow parentStyle's pixelMetric values (9 and 10), not
        // its layoutSpacing of 0.
        QCOMPARE(layout->horizontalSpacing(), 9);
        QCOMPARE(layout->verticalSpacing(), 10);
        // A parent layout's spacing, for a flow layout nested in another layout.
        QVBoxLayout outer;
        outer.setSpacing(6);
        auto *nested = new FlowLayout(0, -1, 8);
        outer.addLayout(nested);
        // The unset horizontal gap takes the outer layout's spacing of 6, while the explicit
        // vertical 8 is kept.
        QCOMPARE(nested->horizontalSpacing(), 6);
        QCOMPARE(nested->verticalSpacing(), 8);
    }

    void sizesAndItems()
    {
        QWidget container;
        auto *layout = new FlowLayout(&container, 7, 4, 4);
        QWidget *wide = box(QSize(90, 10), &container);
        QWidget *tall = box(QSize(20, 60), &container);
        layout->addWidget(wide);
        layout->addWidget(tall);
        // The minimum is the widest and tallest items plus both margins: 90 + 14 = 104 and 60 + 14
        // = 74.
        QCOMPARE(layout->minimumSize(), QSize(104, 74));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());
        QCOMPARE(layout->count(), 2);
        // Out-of-range and negative indexes give null rather than failing.
        QVERIFY(!layout->itemAt(2));
        QVERIFY(!layout->itemAt(-1));
        QVERIFY(!layout->takeAt(5));
        // takeAt hands the item to the caller, hence the delete; the widget itself remains owned
        // by the container.
        QLayoutItem *taken = layout->takeAt(0);
        QCOMPARE(taken->widget(), wide);
        delete taken;
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), tall);
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
