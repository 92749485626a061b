// Playback figures (run by hand): (a) a 64-channel recorder, 32 channels searched over one
// month (or a week, a day): time from Search to the last row, longest GUI stall and memory
// added; (b) the time line with 64 rows of a full day's spans: repaint time per drag step at
// each zoom level.
#include "tests/benchmain.h"
#include "tests/playback/playbackfixture.h"

#include "playback/ctimeaxle.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "pyxclient/tools/benchtimes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>

#include <algorithm>

namespace {

long rssKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class PlaybackBench : public QObject
{
    Q_OBJECT

    PlaybackFixture f;

private slots:
    void initTestCase()
    {
        filterOffscreenNoise();
        f.initLibrary();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init() { f.resetState(); }

    // Searched back from today: a month, or a week or a day (monthOf32Channels:week).
    void monthOf32Channels_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("month") << 30;
        QTest::newRow("week") << 7;
        QTest::newRow("day") << 1;
    }

    void monthOf32Channels()
    {
        QFETCH(int, days);
        QFile fleet(qEnvironmentVariable("ZUL_SOURCE_DIR")
                    + QStringLiteral("/tests/playback/recorder64.json"));
        QVERIFY(fleet.open(QIODevice::ReadOnly));
        QVERIFY(PYXSim_LoadFleet(fleet.readAll().constData()) > 0);
        const long recorder =
            PlaybackFixture::addByAddress(QStringLiteral("192.0.2.80"), QStringLiteral("Big Recorder"));
        PlaybackFixture::settle(1000);
        QVERIFY(recorder > 0);
        QList<int> channels;
        for (int k = 0; k < 32; ++k)
            channels << k;
        PlaybackFixture::tick(recorder, channels);
        f.openPage();
        QWidget *panel = f.panel("PlaybackSearchDevice");
        panel->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))
            ->setDateTime(QDateTime(QDate::currentDate().addDays(-days), QTime(0, 0)));
        QTableView *table = f.list()->table();

        // Real time from here on: the library answers as it would.
        PYXSim_SetManualClock(0);
        PYXSim_SetTimeScale(1.0);
        const long rssBefore = rssKilobytes();
        QElapsedTimer clock;
        qint64 lastRow = 0;
        connect(table->model(), &QAbstractItemModel::rowsInserted, this, [&] { lastRow = clock.elapsed(); });
        qint64 longestStall = 0;
        qint64 lastTick = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestStall = std::max(longestStall, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        ticker.start(5);
        clock.start();
        PlaybackFixture::buttonByText<QToolButton>(panel, QStringLiteral("Search"))->click();
        // In an event loop, as in the program (the bridge hands the replies over in slices only
        // there), with nothing else holding the GUI thread: done once the rows stay put.
        int rows = -1;
        while (clock.elapsed() < 600000) {
            runFor(500);
            if (table->model()->rowCount() == rows && rows > 0)
                break;
            rows = table->model()->rowCount();
        }
        ticker.stop();
        PYXSim_SetManualClock(1);
        qInfo(
            "search of 32 channels over %d days: %d rows, last row after %lld ms, longest GUI stall %lld ms, "
            "memory added %ld KB",
            days, table->model()->rowCount(), lastRow, longestStall, rssKilobytes() - rssBefore);
    }

    void timeLineDrag()
    {
        CTimePanel panel;
        panel.addRows(60);
        const QDate day = QDate::currentDate();
        for (int r = 0; r < 64; ++r) {
            for (int h = 0; h < 24; ++h) {
                const QDateTime b(day, QTime(h, (r * 7) % 10));
                panel.addTime(r, b, b.addSecs(3300), skinColor(16));
                panel.addTime(r, b.addSecs(600), b.addSecs(780), skinColor(17));
            }
        }
        panel.setDate(day);
        panel.resize(1600, 64 * 22 + 60);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        CTimeAxle *axle = panel.axle();
        for (int level = 0; level < 5; ++level) {
            if (level > 0)
                axle->zoomIn();
            QList<double> times;
            QPoint at(600, 20);
            QTest::mousePress(axle, Qt::LeftButton, {}, at);
            for (int step = 0; step < 60; ++step) {
                at += QPoint(step < 30 ? 4 : -4, 0);
                QMouseEvent move(QEvent::MouseMove, at, axle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(axle, &move);
                QElapsedTimer t;
                t.start();
                // The scale and the rows' viewport with every row, painted now.
                axle->repaint();
                panel.tree()->viewport()->repaint();
                times << t.nsecsElapsed() / 1e6;
            }
            QTest::mouseRelease(axle, Qt::LeftButton, {}, at);
            std::sort(times.begin(), times.end());
            PaintCounter counter;
            for (int r = 0; r < panel.rowCount(); ++r)
                panel.rowWidget(r)->installEventFilter(&counter);
            panel.tree()->viewport()->repaint();
            for (int r = 0; r < panel.rowCount(); ++r)
                panel.rowWidget(r)->removeEventFilter(&counter);
            QCOMPARE(counter.paints, panel.rowCount());
            qInfo("time line, 64 rows, span %.0f s: repaint per drag step median %.2f ms, max %.2f ms",
                  axle->visibleSpan(), times.at(times.size() / 2), times.last());
        }
    }
};

ZUL_BENCH_MAIN(PlaybackBench)
#include "playbackbench.moc"
