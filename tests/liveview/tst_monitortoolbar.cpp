// The monitor tool bar: split choices through one exclusive group, the marks its owner
// sets back, the pane actions and the voice popup.
#include "liveview/cmonitortoolbar.h"

#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestMonitorToolBar : public QObject
{
    Q_OBJECT

    // The six split buttons, in order (their default actions carry the counts).
    static QList<QToolButton *> splitButtons(CMonitorToolBar &bar)
    {
        // Takes every tool button that has a default action, in the order findChildren returns
        // them; the test expects exactly the six split buttons in that order.
        QList<QToolButton *> out;
        for (QToolButton *b : bar.findChildren<QToolButton *>())
            if (b->defaultAction())
                out << b;
        return out;
    }

    // Collects the data of checked actions across all action groups of the bar; an empty list
    // means no split choice is marked.
    static QList<int> checkedCounts(CMonitorToolBar &bar)
    {
        QList<int> out;
        for (QActionGroup *group : bar.findChildren<QActionGroup *>())
            for (QAction *a : group->actions())
                if (a->isChecked())
                    out << a->data().toInt();
        return out;
    }

    // Returns the first button whose text matches exactly, or nullptr when none does.
    static QToolButton *byText(CMonitorToolBar &bar, const QString &text)
    {
        for (QToolButton *b : bar.findChildren<QToolButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void splitChoicesAndMarks()
    {
        CMonitorToolBar bar;
        bar.show();
        QSignalSpy pages(&bar, &CMonitorToolBar::changePageNum);
        const QList<QToolButton *> splits = splitButtons(bar);
        QCOMPARE(splits.size(), 6);
        QList<int> counts;
        for (QToolButton *b : splits)
            counts << b->defaultAction()->data().toInt();
        QCOMPARE(counts, QList<int>({1, 4, 6, 8, 9, 16}));

        // Clicking the 9 button twice must emit the page count both times and leave it checked, so
        // the exclusive group never unchecks it.
        QTest::mouseClick(splits.at(4), Qt::LeftButton);
        QTest::mouseClick(splits.at(4), Qt::LeftButton); // again: emitted again, stays checked
        QCOMPARE(checkedCounts(bar), QList<int>{9});
        QMenu *more = byText(bar, QStringLiteral("More"))->menu();
        // The second entry of the More menu carries 36; choosing it moves the single check from 9
        // to 36, so the menu shares the buttons' group.
        more->actions().at(1)->trigger(); // "36"
        QCOMPARE(checkedCounts(bar), QList<int>{36});
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).at(0).toInt(), 9);
        QCOMPARE(pages.at(1).at(0).toInt(), 9);
        QCOMPARE(pages.at(2).at(0).toInt(), 36);

        // Marks set back by the owner, without signals.
        struct Step
        {
            int count;
            QList<int> checked;
        } steps[] = {{4, {4}}, {9, {9}}, {25, {25}}, {16, {16}}, {2, {}}};
        // SetShowWndNo only moves the marks: 25 is marked in the menu, and 2, which no action
        // carries, leaves nothing checked.
        for (const Step &step : steps) {
            bar.SetShowWndNo(step.count);
            QVERIFY2(checkedCounts(bar) == step.checked, qPrintable(QString::number(step.count)));
        }
        QVERIFY(!splits.at(5)->isChecked()); // 2 unchecked the button marked last
        // Still three emissions: none of the owner's marks emitted changePageNum.
        QCOMPARE(pages.size(), 3);
    }

    void paneActionsAndVoice()
    {
        CMonitorToolBar bar;
        bar.show();
        QSignalSpy clicks(&bar, &CMonitorToolBar::wndBtnClicked);
        QToolButton *record = byText(bar, QStringLiteral("Record"));
        const struct
        {
            const char *text;
            Btn_Type_EX type;
        } buttons[] = {
            {"Stop", BTN_STOP}, {"Capture", BTN_CAPTURE}, {"Record", BTN_RECORD}, {"Audio", BTN_AUDIO}};
        // takeFirst consumes each emission, so every comparison sees only the signal from its own
        // click.
        for (const auto &b : buttons) {
            QTest::mouseClick(byText(bar, QLatin1String(b.text)), Qt::LeftButton);
            QCOMPARE(clicks.takeFirst().at(0).value<Btn_Type_EX>(), b.type);
        }
        QVERIFY(record->isChecked()); // toggled before the signal
        // setWndBtnState sets marks without signals: record is unchecked, audio keeps the check
        // from its click, and the spy stays empty.
        bar.setWndBtnState(BTN_CAPTURE, 1);
        bar.setWndBtnState(BTN_RECORD, 0);
        QVERIFY(!record->isChecked());
        QVERIFY(byText(bar, QStringLiteral("Audio"))->isChecked());
        QVERIFY(clicks.isEmpty());

        // Disabling covers the pane buttons only; the first split button stays enabled.
        bar.setButtonsEnabled(false);
        QVERIFY(!record->isEnabled());
        QVERIFY(splitButtons(bar).at(0)->isEnabled());

        // The voice button is the one with a menu and no text; the loop keeps the last such button
        // it finds.
        QToolButton *voice = nullptr;
        for (QToolButton *b : bar.findChildren<QToolButton *>())
            if (b->menu() && b->text().isEmpty())
                voice = b;
        QVERIFY(voice);
        QCOMPARE(voice->menu()->size(), QSize(30, 70));
        QVERIFY(voice->menu()->actions().isEmpty());
    }
};

QTEST_MAIN(TestMonitorToolBar)
#include "tst_monitortoolbar.moc"
