/*
 * Exercises the filter widgets with Qt Test. CMyFilterTreeView gets the two-level device tree from
 * makeTree and is checked through its proxy for pattern filtering, expansion, hide-all, check
 * toggling and click signals. FilterWidget is checked for its clear button's fade animation, text
 * reset and focus policy switch. visibleTexts flattens whatever the proxy shows, so one
 * QStringList comparison covers a whole tree. faderAnimation finds the running QPropertyAnimation
 * under an IconButton. Tests that use the mouse show the widget and wait for it to be exposed
 * first, so that visualRect returns real on-screen positions.
 */
#include "widgets/cmyfilterproxymodel.h"
#include "widgets/cmyfiltertreeview.h"
#include "widgets/cmymodeproxymodel.h"
#include "widgets/filterwidget.h"
#include "widgets/hintlineedit.h"
#include "widgets/iconbutton.h"

#include <QPropertyAnimation>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Two groups of devices; each device has one channel below it.
QStandardItemModel *makeTree(QObject *parent)
{
    // The model is parented to the given object, so the view or mode proxy that is passed in
    // deletes it and no test frees it by hand.
    auto *model = new QStandardItemModel(parent);
    // Two groups of two devices with one channel each make ten rows, which is the count
    // hideAllAndModeProxyShowNothing expects once no filter applies.
    const QList<QPair<QString, QStringList>> groups = {
        {QStringLiteral("Lobby"), {QStringLiteral("Cam 192.168.1.10"), QStringLiteral("NVR 10.0.0.7")}},
        {QStringLiteral("Office"), {QStringLiteral("Cam 192x168y1z10"), QStringLiteral("Door")}},
    };
    for (const auto &g : groups) {
        auto *group = new QStandardItem(g.first);
        for (const QString &name : g.second) {
            auto *device = new QStandardItem(name);
            // A channel's text is its device name plus " ch1", so any pattern matching a device
            // also matches its channel, while "door CH" matches only the channel.
            device->appendRow(new QStandardItem(name + QStringLiteral(" ch1")));
            group->appendRow(device);
        }
        model->appendRow(group);
    }
    return model;
}

// Texts of all rows the proxy shows, depth first.
QStringList visibleTexts(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    // Recurses into every row the model reports, so the output order is group, its first device,
    // that device's channel, its next device, and so on; rows rejected by a proxy never appear.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        out << index.data().toString();
        out << visibleTexts(model, index);
    }
    return out;
}

QPropertyAnimation *faderAnimation(IconButton *button)
{
    // findChildren searches recursively and the first running animation is returned; nullptr means
    // none is running, which clearButtonFades uses to prove no fade was started.
    const auto all = button->findChildren<QPropertyAnimation *>();
    for (QPropertyAnimation *a : all)
        if (a->state() == QAbstractAnimation::Running)
            return a;
    return nullptr;
}

} // namespace

class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void patternFiltersTree_data();
    void patternFiltersTree();
    void hideAllAndModeProxyShowNothing();
    void checkAreaTogglesOnce();
    void pressesReportItems();
    void clearButtonFades();
    void clearButtonResetsText();
    void refuseFocusSwitchesPolicy();
};

// Expected lists are in visibleTexts' depth-first order, so a row kept in the wrong place fails as
// surely as a missing one.
void TestFilters::patternFiltersTree_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("empty")
        << QString()
        << QStringList{
               "Lobby",  "Cam 192.168.1.10", "Cam 192.168.1.10 ch1", "NVR 10.0.0.7", "NVR 10.0.0.7 ch1",
               "Office", "Cam 192x168y1z10", "Cam 192x168y1z10 ch1", "Door",         "Door ch1"};
    // A dot matches only a dot; the matching device keeps its group.
    QTest::newRow("address part") << "192.168"
                                  << QStringList{"Lobby", "Cam 192.168.1.10", "Cam 192.168.1.10 ch1"};
    // "nvr" must find "NVR", so matching is expected to ignore case.
    QTest::newRow("case") << "nvr" << QStringList{"Lobby", "NVR 10.0.0.7", "NVR 10.0.0.7 ch1"};
    // A channel match keeps its device and group.
    QTest::newRow("descendant") << "door CH" << QStringList{"Office", "Door", "Door ch1"};
    // A matching group keeps everything below it.
    QTest::newRow("group") << "office"
                           << QStringList{"Office", "Cam 192x168y1z10", "Cam 192x168y1z10 ch1", "Door",
                                          "Door ch1"};
    // With no match even the groups disappear, leaving no top-level rows for the expansion loop to
    // check.
    QTest::newRow("none") << "zzz" << QStringList{};
}

void TestFilters::patternFiltersTree()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, visible);

    CMyFilterTreeView view;
    auto *model = makeTree(&view);
    view.setModel(model);
    // setModel installs the view's own proxy in front of the source, so every index below is taken
    // from view.model(), not from the source model.
    QCOMPARE(view.model(), view.proxyModel());
    QCOMPARE(view.proxyModel()->sourceModel(), model);

    view.searchActived(pattern);
    QCOMPARE(visibleTexts(view.model()), visible);
    // Only top-level rows are checked: after a search each remaining group must be expanded.
    for (int r = 0; r < view.model()->rowCount(); ++r)
        QVERIFY(view.isExpanded(view.model()->index(r, 0)));
}

void TestFilters::hideAllAndModeProxyShowNothing()
{
    CMyFilterTreeView view;
    view.setModel(makeTree(&view));
    // A pattern is set first so that the later full count of ten shows that leaving hide-all
    // cleared the pattern rather than keeping it.
    view.patternChanged(QStringLiteral("Cam"));
    view.setHideAll(true);
    // Hide-all wins over the pattern: not even the matching groups remain.
    QCOMPARE(view.model()->rowCount(), 0);
    view.setHideAll(false);
    QCOMPARE(view.model()->rowCount(), 2);
    QCOMPARE(visibleTexts(view.model()).size(), 10); // the pattern was reset

    // The mode given to the constructor is read back unchanged, and with mode 3 the proxy is
    // expected to expose none of the tree's rows.
    CMyModeProxyModel mode(3);
    QStandardItemModel *tree = makeTree(&mode);
    mode.setSourceModel(tree);
    QCOMPARE(mode.mode(), 3);
    QCOMPARE(mode.rowCount(), 0);
}

void TestFilters::checkAreaTogglesOnce()
{
    CMyFilterTreeView view;
    QStandardItemModel model;
    for (const char *name : {"one", "two"}) {
        auto *item = new QStandardItem(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.appendRow(item);
    }
    // Row 1 starts partly checked so that the last step can show a toggle from PartiallyChecked
    // lands on Unchecked, not Checked.
    model.item(1)->setCheckState(Qt::PartiallyChecked);
    view.setModel(&model);
    view.resize(250, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, ZUL_TRY_TIMEOUT));

    QSignalSpy changed(&view, &CMyFilterTreeView::checkChanged);
    const QModelIndex first = view.model()->index(0, 0);
    const QRect rect = view.visualRect(first);

    // Only a release is sent. At 25 pixels into the item rectangle it falls in the check area, so
    // Unchecked becomes Checked and checkChanged fires once, carrying that index.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 25, rect.center().y()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), first);
    QCOMPARE(model.item(0)->checkState(), Qt::Checked);

    // Outside the check area: a normal release, no toggle.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 40, rect.center().y()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.item(0)->checkState(), Qt::Checked);

    // Partly checked becomes unchecked.
    const QRect second = view.visualRect(view.model()->index(1, 0));
    // Three pixels in also counts as the check area; together with the 40-pixel miss above, the
    // area starts at the item's left edge and ends somewhere between 25 and 40 pixels.
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(second.left() + 3, second.center().y()));
    QCOMPARE(model.item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(changed.count(), 2);
}

void TestFilters::pressesReportItems()
{
    CMyFilterTreeView view;
    view.setModel(makeTree(&view));
    view.resize(250, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, ZUL_TRY_TIMEOUT));

    // The click signals are expected on press, each carrying the pressed index.
    QSignalSpy left(&view, &CMyFilterTreeView::leftClicked);
    QSignalSpy right(&view, &CMyFilterTreeView::rightClicked);
    const QModelIndex office = view.model()->index(1, 0);
    const QPoint onOffice = view.visualRect(office).center();

    // A right press on the Office group emits only rightClicked, and does so before any release
    // arrives.
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, onOffice);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).value<QModelIndex>(), office);
    QCOMPARE(left.count(), 0);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, onOffice);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, onOffice);
    QCOMPARE(left.count(), 1);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, onOffice);

    // Empty space below the items.
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, QPoint(20, view.viewport()->height() - 5));
    // Presses that hit no item leave both counts at 1, so neither signal is emitted without an
    // index.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(20, view.viewport()->height() - 5));
    QCOMPARE(right.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestFilters::clearButtonFades()
{
    FilterWidget filter(nullptr, true);
    filter.resize(200, 25);
    filter.show();
    QVERIFY(QTest::qWaitForWindowActive(&filter, ZUL_TRY_TIMEOUT));
    IconButton *button = filter.clearButton();
    // With empty text the button starts fully faded out.
    QCOMPARE(button->fader(), 0.0f);
    QCOMPARE(filter.lineEdit()->placeholderText(), QStringLiteral("Filter"));
    QSignalSpy changed(&filter, &FilterWidget::filterChanged);

    // The first character starts a fade-in towards 1.0 lasting IconButton::FadeDuration.
    QTest::keyClick(filter.lineEdit(), Qt::Key_A);
    QPropertyAnimation *fadeIn = faderAnimation(button);
    QVERIFY(fadeIn);
    QCOMPARE(fadeIn->endValue().toFloat(), 1.0f);
    QCOMPARE(fadeIn->duration(), IconButton::FadeDuration);

    // More characters start no further animation.
    QTest::keyClicks(filter.lineEdit(), QStringLiteral("bc"));
    // Still a single animation child after two more characters, while filterChanged fired once per
    // keystroke, ending with "abc".
    QCOMPARE(button->findChildren<QPropertyAnimation *>().size(), 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("abc"));

    // The animation is stepped by hand instead of waited on; at half its duration the fader must
    // lie strictly between 0 and 1.
    fadeIn->setCurrentTime(fadeIn->duration() / 2);
    QVERIFY(button->fader() > 0.0f && button->fader() < 1.0f);
    fadeIn->setCurrentTime(fadeIn->duration());
    QCOMPARE(button->fader(), 1.0f);

    // The fade-in was finished by jumping to its end, so any running animation now would be a new
    // one; two backspaces leave "a", which is still not empty, so none starts.
    QTest::keyClick(filter.lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(filter.lineEdit(), Qt::Key_Backspace);
    QVERIFY(!faderAnimation(button));
    QTest::keyClick(filter.lineEdit(), Qt::Key_Backspace);
    // Emptying the text starts a fade-out, which ends at 0.
    QPropertyAnimation *fadeOut = faderAnimation(button);
    QVERIFY(fadeOut);
    fadeOut->setCurrentTime(fadeOut->duration());
    QCOMPARE(button->fader(), 0.0f);
}

void TestFilters::clearButtonResetsText()
{
    FilterWidget filter;
    filter.setFixedHeight(25);
    // The fixed height reaches the line edit at once, before the widget is ever shown.
    QCOMPARE(filter.lineEdit()->height(), 25);
    filter.resize(220, 25);
    filter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&filter, ZUL_TRY_TIMEOUT));
    QSignalSpy changed(&filter, &FilterWidget::filterChanged);

    // setText does not emit filterChanged, unlike typing.
    filter.setText(QStringLiteral("cam"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(filter.text(), QStringLiteral("cam"));

    // The button lies at the right end of the line edit, over its full height.
    IconButton *button = filter.clearButton();
    // The button's geometry is compared with rect() of the line edit, that is, in the line edit's
    // own coordinates.
    QCOMPARE(button->geometry().right(), filter.lineEdit()->rect().right());
    QCOMPARE(button->height(), filter.lineEdit()->height());

    // One click empties the text and emits filterChanged exactly once, with an empty string.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    QVERIFY(filter.text().isEmpty());

    // reset on already empty text emits nothing further.
    filter.reset();
    QCOMPARE(changed.count(), 1);
}

void TestFilters::refuseFocusSwitchesPolicy()
{
    FilterWidget filter;
    // The original policy is kept so the test can show that turning refusal off restores it rather
    // than some fixed policy.
    const Qt::FocusPolicy initial = filter.lineEdit()->focusPolicy();
    filter.setRefuseFocus(true);
    QVERIFY(filter.refuseFocus());
    QCOMPARE(filter.lineEdit()->focusPolicy(), Qt::NoFocus);
    filter.setRefuseFocus(false);
    QCOMPARE(filter.lineEdit()->focusPolicy(), initial);
}

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
