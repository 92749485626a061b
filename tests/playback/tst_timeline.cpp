/*
 * Exercises CTimePanel and its CTimeAxle with no device or library behind them: wheel zoom steps,
 * press, move and release sequences that decide between a seek and a drag, row labels and spans,
 * and that painting rows keeps to the GUI thread. Events are built by hand and delivered with
 * sendEvent, so each one is handled before the next check. The thread test reads the per-thread
 * counters in Linux procfs.
 */
#include "playback/ctimeaxle.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

// The time line on its own: zoom levels, drags against clicks, where a click seeks,
// labels and clearing.
class TestTimeLine : public QObject
{
    Q_OBJECT

    static void wheel(QWidget *w, int delta)
    {
        // The event lands at the widget's centre with a purely vertical angle delta; 120 is one
        // standard notch.
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    static void move(QWidget *w, QPoint at, Qt::MouseButtons buttons)
    {
        // The changed button is NoButton while buttons carries the held state, as in a real drag
        // move.
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // The times each pooled thread of this process went to sleep, by thread id.
    static QMap<QString, qint64> pooledThreadSleeps()
    {
        QMap<QString, qint64> sleeps;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        // Threads whose comm or status cannot be opened are skipped, for example threads that
        // exited meanwhile.
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("Thread (pooled)"))
                continue;
            QFile status(tasks.filePath(tid + QStringLiteral("/status")));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:"))
                    sleeps.insert(tid, line.mid(line.indexOf(':') + 1).trimmed().toLongLong());
        }
        return sleeps;
    }

private slots:
    void zoomLevels();
    void dragOrClick_data();
    void dragOrClick();
    void labelsAndClear();
    void repaintStaysOnItsThread();
};

void TestTimeLine::zoomLevels()
{
    CTimePanel panel;
    panel.resize(1000, 200);
    panel.show();
    CTimeAxle *axle = panel.axle();
    const QDateTime centre = axle->centreTime();
    // Away from the user zooms out (nothing beyond a day); toward, and small deltas, zoom in.
    const struct
    {
        int delta;
        double span;
    } steps[] = {{120, 86400}, {-120, 43200}, {-7, 21600},  {7, 10800},   {-120, 5400}, {-120, 5400},
                 {120, 10800}, {120, 21600},  {120, 43200}, {120, 86400}, {120, 86400}};
    for (const auto &s : steps) {
        wheel(axle, s.delta);
        QCOMPARE(axle->visibleSpan(), s.span);
        // Zooming keeps the centre time fixed at every level.
        QCOMPARE(axle->centreTime(), centre);
    }
}

void TestTimeLine::dragOrClick_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("leftHeld");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<bool>("seeks");
    // A net horizontal move under 5 px still counts as a click. A move of 5 px is a drag, and
    // moving 3 px back counts as a click. The right button never seeks, and a click on the scale
    // does not seek.
    QTest::newRow("still click on a row") << 0 << true << true << true;
    QTest::newRow("4 px on a row") << 4 << true << true << true;
    QTest::newRow("5 px drag on a row") << 5 << true << true << false;
    QTest::newRow("drag back under 5 px net") << -3 << true << true << true;
    QTest::newRow("right button moved 20 px") << 20 << false << true << false;
    QTest::newRow("click on the scale") << 0 << true << false << false;
}

void TestTimeLine::dragOrClick()
{
    QFETCH(int, dx);
    QFETCH(bool, leftHeld);
    QFETCH(bool, onRow);
    QFETCH(bool, seeks);
    CTimePanel panel;
    panel.resize(1000, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    // Row 2 is used, so a seek must report 2 as its row.
    QWidget *target = onRow ? static_cast<QWidget *>(panel.rowWidget(2)) : panel.axle();
    QSignalSpy seek(&panel, &CTimePanel::currentTimeChanged);
    const QPoint start(400, 5);
    // The baseline offset lets the check below measure only what this gesture panned.
    const int offset = panel.axle()->offsetPx();
    const Qt::MouseButton button = leftHeld ? Qt::LeftButton : Qt::RightButton;
    QTest::mousePress(target, button, {}, start);
    move(target, start + QPoint(dx, 0), button);
    // The release lies elsewhere: the seek time is that of the last move.
    QTest::mouseRelease(target, button, {}, start + QPoint(dx + 50, 0));
    QCOMPARE(seek.size(), seeks ? 1 : 0);
    // A left-button move pans by dx even when the gesture counts as a click, so dx 4 gives a 4 px
    // pan and a seek. The release 50 px farther on adds no pan.
    QCOMPARE(panel.axle()->offsetPx() - offset, leftHeld ? dx : 0);
    if (seeks) {
        QCOMPARE(seek.first().at(0).toInt(), 2);
        // The expected time is read after the pan, at the position of the last move.
        QCOMPARE(seek.first().at(1).toDateTime(), panel.axle()->xToTime(start.x() + dx));
    }
}

void TestTimeLine::labelsAndClear()
{
    CTimePanel panel;
    // A new panel starts with four rows.
    QCOMPARE(panel.rowCount(), 4);
    QTreeWidget *tree = panel.tree();
    panel.setRowText(1, QStringLiteral("Lobby DVR-2"));
    // Labels get the 1-based row number in parentheses; empty text leaves only that prefix.
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("(2) Lobby DVR-2"));
    panel.setRowText(1, QString());
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("(2)"));
    panel.setRowText(9, QStringLiteral("x")); // no such row: nothing

    const QDateTime begin(QDate(2026, 3, 3), QTime(22, 0));
    // This span runs from 22:00 to midnight, the start of the next day.
    panel.addTime(0, begin, QDateTime(QDate(2026, 3, 4), QTime(0, 0)), Qt::green);
    panel.addTime(1, begin, begin.addSecs(60), Qt::blue);
    panel.addTime(7, begin, begin.addSecs(60), Qt::blue); // ignored
    panel.setRowText(0, QStringLiteral("a"));
    panel.setRowText(1, QStringLiteral("b"));
    // Clearing one row drops its spans but keeps its label, and the other rows keep theirs.
    panel.clear(1);
    QVERIFY(panel.rowWidget(1)->spans().isEmpty());
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("(2) b"));
    QCOMPARE(panel.rowWidget(0)->spans().size(), 1);
    panel.clear(42); // any row outside: every row and label
    QVERIFY(panel.rowWidget(0)->spans().isEmpty());
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("(1)"));

    // A row painted without a current time draws its cursor (no crash, nothing kept).
    panel.resize(800, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    // repaint draws synchronously, so any fault in cursor drawing shows up here.
    panel.rowWidget(0)->repaint();
    QVERIFY(!panel.rowWidget(0)->currentTime().isValid());
}

// A drag repaints every row at each step: the rows are drawn on the GUI thread alone, since
// handing fills to Qt's pooled threads and waiting for them cost many times the drawing.
void TestTimeLine::repaintStaysOnItsThread()
{
    CTimePanel panel;
    panel.addRows(4);
    const QDate day(2026, 3, 3);
    for (int r = 0; r < panel.rowCount(); ++r)
        for (int h = 0; h < 24; ++h) {
            // Per hour, each row gets a 55-minute green span starting r minutes past the hour, and
            // a 3-minute red span from 10 to 13 minutes after that start.
            const QDateTime b(day, QTime(h, r));
            panel.addTime(r, b, b.addSecs(3300), Qt::green);
            panel.addTime(r, b.addSecs(600), b.addSecs(780), Qt::red);
        }
    panel.setDate(day);
    panel.resize(1600, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, ZUL_TRY_TIMEOUT));
    const QMap<QString, qint64> before = pooledThreadSleeps();
    // Ten moves of 4 px with the left button held, each followed by a synchronous repaint of every
    // row.
    for (int step = 0; step < 10; ++step) {
        move(panel.axle(), QPoint(600 + 4 * step, 20), Qt::LeftButton);
        panel.tree()->viewport()->repaint();
    }
    const QMap<QString, qint64> after = pooledThreadSleeps();
    // A pooled thread whose count changed, or one that was absent before (read as -1), fails the
    // test.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QVERIFY2(
            before.value(it.key(), -1) == it.value(),
            qPrintable(QStringLiteral("pooled thread %1 woke while the rows were painted").arg(it.key())));
}

QTEST_MAIN(TestTimeLine)
#include "tst_timeline.moc"
