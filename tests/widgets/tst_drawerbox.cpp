/*
 * Checks CDrawerBox, a column of CDrawerBoxItem headers, each followed by its page in the box's
 * layout, with at most one page open at a time. Before every test, init builds a shown, active box
 * with two headers and QLabel pages, and cleanup deletes it together with the pages it parents.
 * SignalLog records the item and index forms of currentItemChanging and currentItemChanged as
 * text, so a test can compare their order; take() empties the log between steps. Left presses and
 * setCurrentItem go through the box, while right clicks and the space key change only the header.
 */
#include "widgets/cdrawerbox.h"
#include "widgets/cdrawerboxitem.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Records the box's four signals in the order they come.
struct SignalLog
{
    QStringList entries;

    explicit SignalLog(CDrawerBox *box)
    {
        // A null item is logged as none, as happens when no page was open before.
        auto name = [box](CDrawerBoxItem *item) { return item ? item->text() : QStringLiteral("none"); };
        // qOverload picks the item or index form of each signal; the box is the context object, so
        // the connections end when the box is deleted.
        QObject::connect(box, qOverload<CDrawerBoxItem *>(&CDrawerBox::currentItemChanging), box,
                         [this, name](CDrawerBoxItem *item) { entries << "changing " + name(item); });
        QObject::connect(box, qOverload<int>(&CDrawerBox::currentItemChanging), box,
                         [this](int index) { entries << "changing " + QString::number(index); });
        QObject::connect(box, qOverload<CDrawerBoxItem *>(&CDrawerBox::currentItemChanged), box,
                         [this, name](CDrawerBoxItem *item) { entries << "changed " + name(item); });
        QObject::connect(box, qOverload<int>(&CDrawerBox::currentItemChanged), box,
                         [this](int index) { entries << "changed " + QString::number(index); });
    }

    // Returns what was logged and leaves the log empty, so the next comparison sees only new
    // signals.
    QStringList take() { return std::exchange(entries, {}); }
};

} // namespace

class TestDrawerBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newBoxStacksHeadersAndClosedPages();
    void pressOpensOnePage();
    void pressOnOpenHeaderKeepsItOpen();
    void headerWithoutPage();
    void otherInputBypassesBox();
    void negativeIndexClosesPage();

private:
    CDrawerBox *m_box = nullptr;
    QLabel *m_page1 = nullptr;
    QLabel *m_page2 = nullptr;
    CDrawerBoxItem *m_head1 = nullptr;
    CDrawerBoxItem *m_head2 = nullptr;
};

void TestDrawerBox::init()
{
    m_box = new CDrawerBox;
    m_page1 = new QLabel(QStringLiteral("decoders"));
    m_page2 = new QLabel(QStringLiteral("cameras"));
    m_head1 = m_box->addItem(QStringLiteral("Decoder"), m_page1);
    m_head2 = m_box->addItem(QStringLiteral("Cameras"), m_page2);
    m_box->resize(200, 300);
    m_box->show();
    // The box waits to be active so that setFocus works for the space key in
    // otherInputBypassesBox.
    QVERIFY(QTest::qWaitForWindowActive(m_box, ZUL_TRY_TIMEOUT));
}

void TestDrawerBox::cleanup()
{
    delete m_box;
}

void TestDrawerBox::newBoxStacksHeadersAndClosedPages()
{
    QCOMPARE(m_box->objectName(), QStringLiteral("CDrawerBox"));
    // The hint stays 200x200 even though the box was resized to 200x300; -1 on the next line means
    // no page is open yet.
    QCOMPARE(m_box->sizeHint(), QSize(200, 200));
    QCOMPARE(m_box->currentIndex(), -1);
    QLayout *layout = m_box->layout();
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), m_head1);
    QCOMPARE(layout->itemAt(1)->widget(), m_page1);
    QCOMPARE(layout->itemAt(2)->widget(), m_head2);
    QCOMPARE(layout->itemAt(3)->widget(), m_page2);
    QVERIFY(m_head1->isVisible() && m_head2->isVisible());
    QVERIFY(!m_page1->isVisible() && !m_page2->isVisible());
    QVERIFY(m_head2->y() > m_head1->y());
    QCOMPARE(m_head1->height(), 25);
    QCOMPARE(m_head1->objectName(), QStringLiteral("DrawerBoxItem"));
    QCOMPARE(m_page1->parentWidget(), m_box);
    QCOMPARE(m_page1->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestDrawerBox::pressOpensOnePage()
{
    SignalLog log(m_box);
    QTest::mousePress(m_head1, Qt::LeftButton);
    // Changing comes first with the old item (none, -1), then changed with the new one. In each
    // pair the item form is logged before the index form.
    QCOMPARE(log.take(), (QStringList{"changing none", "changing -1", "changed Decoder", "changed 0"}));
    QVERIFY(m_page1->isVisible());
    QVERIFY(m_head1->isChecked());

    QTest::mousePress(m_head2, Qt::LeftButton);
    QCOMPARE(log.take(), (QStringList{"changing Decoder", "changing 0", "changed Cameras", "changed 1"}));
    QVERIFY(!m_page1->isVisible());
    QVERIFY(!m_head1->isChecked());
    QVERIFY(m_page2->isVisible());
    QCOMPARE(m_box->currentIndex(), 1);
    QCOMPARE(m_box->currentItem(), m_head2);
}

void TestDrawerBox::pressOnOpenHeaderKeepsItOpen()
{
    SignalLog log(m_box);
    // Cameras is opened first and its entries are dropped, so only the press is compared.
    m_box->setCurrentItem(1);
    log.take();
    QTest::mousePress(m_head2, Qt::LeftButton);
    QTest::mouseRelease(m_head2, Qt::LeftButton);
    // Pressing the open header emits both signals with the same item, and the page stays open.
    QCOMPARE(log.take(), (QStringList{"changing Cameras", "changing 1", "changed Cameras", "changed 1"}));
    QVERIFY(m_page2->isVisible());
    QVERIFY(m_head2->isChecked());
}

void TestDrawerBox::headerWithoutPage()
{
    m_box->setCurrentItem(0);
    CDrawerBoxItem *bare = m_box->addItem(QStringLiteral("Bare"), nullptr);
    QCOMPARE(m_box->layout()->count(), 5);
    QTest::mousePress(bare, Qt::LeftButton);
    // Index 2 counts headers only; in the layout, the bare header is item 4.
    QCOMPARE(m_box->currentIndex(), 2);
    QVERIFY(bare->isChecked());
    QVERIFY(!m_page1->isVisible());
    QVERIFY(!m_page2->isVisible());

    // A ready header brings its own page; callers' mistakes are ignored.
    auto *page = new QLabel(QStringLiteral("extra"));
    CDrawerBoxItem *ready = m_box->addItem(new CDrawerBoxItem(QStringLiteral("Ready"), page));
    QCOMPARE(ready->page(), page);
    // A new page stays closed until its header becomes current.
    QVERIFY(!page->isVisible());
    m_box->setCurrentItem(ready);
    QVERIFY(page->isVisible());
    SignalLog log(m_box);
    m_box->setCurrentItem(17);
    CDrawerBoxItem stranger(QStringLiteral("x"), nullptr);
    m_box->setCurrentItem(&stranger);
    // Index 17 and a header the box never received emit nothing and leave the current item as it
    // was.
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(m_box->currentItem(), ready);
}

void TestDrawerBox::otherInputBypassesBox()
{
    SignalLog log(m_box);
    QTest::mousePress(m_head1, Qt::RightButton);
    QTest::mouseRelease(m_head1, Qt::RightButton);
    QVERIFY(log.entries.isEmpty());
    // The right button neither checks the header nor opens its page.
    QVERIFY(!m_head1->isChecked());
    QVERIFY(!m_page1->isVisible());

    // The space key toggles the header through the base button, without the box.
    m_head1->setFocus();
    QTest::keyClick(m_head1, Qt::Key_Space);
    QVERIFY(m_head1->isChecked());
    QVERIFY(m_page1->isVisible());
    QVERIFY(log.entries.isEmpty());
    // The page opened even though the box still reports no current item.
    QCOMPARE(m_box->currentIndex(), -1);
}

void TestDrawerBox::negativeIndexClosesPage()
{
    QTest::mousePress(m_head2, Qt::LeftButton);
    SignalLog log(m_box);
    m_box->setCurrentItem(-1);
    QVERIFY(!m_page2->isVisible());
    QVERIFY(!m_head2->isChecked());
    // Passing -1 closes the open page, but the index still reports 1 and nothing is emitted.
    QCOMPARE(m_box->currentIndex(), 1);
    QVERIFY(log.entries.isEmpty());

    QTest::mousePress(m_head2, Qt::LeftButton);
    // The page reopens on the next press.
    QVERIFY(m_page2->isVisible());
}

QTEST_MAIN(TestDrawerBox)
#include "tst_drawerbox.moc"
