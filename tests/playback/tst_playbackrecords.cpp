/*
 * Tests the playback page's record list and time view against the simulated library. `init` resets
 * the fixture and adds one device before every slot. Each slot then feeds replies or injected
 * library events through `PlaybackFixture` and lets the event loop settle. It checks row texts and
 * roles, button tips and icons, toasts, the library calls recorded in the journal, and the folders
 * the program asked to open. Helpers build the common setups: a searched channel, two short
 * records, and an extra page beside the fixture's. `runUntil` and `filled` poll the loop while
 * real downloads or fills run, and two file-local event filters watch the list while its page is
 * destroyed.
 */
#include "tests/playback/playbackfixture.h"

#include "bridge/cglobaldata.h"
#include "playback/cdownloadbytimedialog.h"
#include "playback/cdownloadbytimefinisheddialog.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "tests/scopedlanguage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <ctime>

namespace {

// Counts the widgets made under the object it watches.
class ChildCounter : public QObject
{
public:
    // The caller owns the counter and must keep it alive as long as the filter is installed, since
    // only the pointer is kept.
    explicit ChildCounter(int *made)
        : m_made(made)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // `ChildAdded` arrives for every new child `QObject`, so non-widget children such as
        // models or timers are filtered out and only widgets are counted.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++*m_made;
        // Returning false passes the event on to the watched object, so watching never changes
        // what the object does.
        return false;
    }

private:
    // Not owned or freed here; it points at an `int` in the test's own stack frame.
    int *m_made;
};

// Runs an action when the object it watches gets an event of its type.
class OnEvent : public QObject
{
public:
    // The action runs on the same thread as the watched object, inside its event delivery, so it
    // may touch widgets directly.
    OnEvent(QEvent::Type type, std::function<void()> action)
        : m_type(type)
        , m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Matches on the type alone, so every event of that type runs the action again; callers
        // wanting a single run guard it themselves, as `listGoingMakesNothing` does with its
        // `moved` flag.
        if (event->type() == m_type)
            m_action();
        // The event still reaches the watched object after the action, so hiding or other handling
        // goes on as usual.
        return false;
    }

private:
    QEvent::Type m_type;
    // Copied in by move at construction and held for the filter's whole life.
    std::function<void()> m_action;
};

} // namespace

// The record list and the time view against the simulated fleet: row texts and buttons,
// replies without records, downloads by file and by time with their claims, the time
// view's rows, and hostile replies.
class TestPlaybackRecords : public QObject
{
    Q_OBJECT

    PlaybackFixture f;
    // Handle of the device `init` adds before each slot; `addLobbyDvr` checks that it is positive.
    long m_dvr = 0;

    // When the scroll bar moves as the page goes.
    enum Moment
    {
        // The move runs from the table's Hide event, installed on the table itself.
        PageHides,
        // The move runs from the destroyed signal of the list's first child, while its later
        // children, the table among them, still exist.
        PartsGo
    };

    // Who else searches while a page has not.
    enum OtherPage
    {
        // A second page is already open when the fixture's page searches the devices.
        BesideSearching,
        // The searching page is deleted before a late reply of its search arrives, and a new page
        // opens in its place.
        ClosedWhileAnswering,
        // A second page is open while the fixture's page searches this computer's records.
        BesideSearchingLocally
    };

    // Runs from `init` after `resetState`, so each slot starts with this one device; the
    // half-second settle lets the library take it in before a search or reply names it.
    void addLobbyDvr()
    {
        m_dvr = PlaybackFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        QVERIFY(m_dvr > 0);
        PlaybackFixture::settle(500);
    }

    // The fixture's page owns this table; the pointer is only valid while `f.page` lives.
    QTableView *table() const { return f.list()->table(); }
    // Counts the model's rows, including rows whose buttons were never made because they are out
    // of sight.
    int rows() const { return table()->model()->rowCount(); }

    // The buttons of a row's operation cell, by their tool tips.
    QList<QToolButton *> rowButtons(int row) const
    {
        // `indexWidget` is null for a row whose operation cell has no widget yet, for example a
        // row never scrolled into sight, so callers see an empty list there.
        QWidget *cell =
            table()->indexWidget(table()->model()->index(row, CPlaybackRecordList::OperationColumn));
        return cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
    }
    QStringList rowTips(int row) const
    {
        // The tips come in the order `findChildren` gives, which the expected lists in
        // `rowButtons_data` and other tests follow, e.g. Download before Time Download.
        QStringList tips;
        for (QToolButton *b : rowButtons(row))
            tips << b->toolTip();
        return tips;
    }
    // Reads from column 0, where the tests find the list's per-row roles such as `BeginRole`,
    // `NameRole` and `TimeStateRole`.
    QVariant rowData(int row, int role) const { return table()->model()->index(row, 0).data(role); }
    // The list records each button's icon as the `iconFile` property, so tests compare paths
    // instead of pixmaps.
    QString iconOf(QToolButton *b) const { return b->property("iconFile").toString(); }

    // Today's device search of channel 0 with its replies in the list.
    void searchChannelZero()
    {
        // Picks the channels the search covers, here only channel 0.
        PlaybackFixture::tick(m_dvr, {0});
        f.openPage();
        QWidget *p = f.panel("PlaybackSearchDevice");
        PlaybackFixture::buttonByText<QToolButton>(p, QStringLiteral("Search"))->click();
        // Two waits as in `filled`: the library answers the search during one, and the list takes
        // its rows during the next.
        PlaybackFixture::settle(300);
        PlaybackFixture::settle(300);
        // Fails the calling slot if the simulated library returned nothing for today.
        QVERIFY(rows() > 0);
    }

    // Two one-minute records of channel 0 in the list: their downloads encode a minute of
    // video each, where the day's records would take an hour's.
    void twoShortRecords()
    {
        f.openPage();
        f.showRecords();
        // Records at 10:00 and 10:10 on 1 March 2026, each 60 s of type 3 and 2048 KB, with fixed
        // file names so the download calls can be matched by name.
        const QDateTime begin(QDate(2026, 3, 1), QTime(10, 0, 0));
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, begin, 60, 3, 2048, "ch00_a.h264"));
        PlaybackFixture::reply(
            PlaybackFixture::record(m_dvr, 0, begin.addSecs(600), 60, 3, 2048, "ch00_b.h264"));
        PlaybackFixture::settle();
        // Exactly two rows, so row 0 is the 10:00 record and row 1 the 10:10 one.
        QCOMPARE(rows(), 2);
    }

    // Lets the clock run until done holds. A download takes at least 2 s of library time,
    // and its file is written by the library's encoder as fast as the machine allows.
    static bool runUntil(const std::function<bool()> &done)
    {
        // Wall-clock time, not library time: the loop gives up after 120 s of real time, checking
        // `done` between 500 ms settles.
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 120000)
            PlaybackFixture::settle(500);
        // Evaluates `done` once more, so a timeout reports false and a last-moment success still
        // counts.
        return done();
    }

    // The begin and end texts of records (begin, seconds) listed by a page in that time zone.
    QStringList shownTimes(const char *zoneName, const QList<QPair<QDateTime, int>> &records)
    {
        // `qgetenv` returns a null array when TZ is unset, which the guard uses to tell unset
        // apart from set-to-empty.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", zoneName);
        // The C library reads TZ only through `tzset`, so it is called after each change for
        // local-time conversion in this process to follow.
        tzset();
        // The guard restores TZ on every return, including an early return from a failed check, so
        // later slots see the machine's zone.
        const auto restore = qScopeGuard([&zone] {
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            tzset();
        });
        f.openPage();
        for (const auto &[begin, seconds] : records)
            PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, begin, seconds));
        PlaybackFixture::settle();
        QStringList times;
        // If the rows never reach the count, an empty list comes back and the caller's comparison
        // fails with the wrong texts shown.
        if (!QTest::qWaitFor([&] { return rows() == records.size(); }))
            return times;
        // Columns 3 and 4 hold the begin and end texts, in the `yyyy-MM-dd,hh:mm:ss` form
        // `rowTexts` checks, joined here by one space.
        for (int r = 0; r < rows(); ++r)
            times << PlaybackFixture::cell(table(), r, 3) + QLatin1Char(' ')
                         + PlaybackFixture::cell(table(), r, 4);
        return times;
    }

    // A page beside the fixture's, shown; it has not searched.
    static std::unique_ptr<CPlaybackWidget> openOtherPage()
    {
        // Built without a parent, so it is a window of its own; the returned `unique_ptr` deletes
        // it when the slot's variable goes out of scope.
        auto other = std::make_unique<CPlaybackWidget>(nullptr, 256);
        other->resize(1280, 800);
        other->show();
        other->onToggleRecordPannel(true);
        // Lets the new page lay out and show before the caller searches or looks at its list.
        PlaybackFixture::settle();
        return other;
    }

    // Finds the panel by object name, then its button by text, so the same helper serves both the
    // device and the local search panels of any page.
    static QToolButton *searchButton(QWidget *page, const char *panelName)
    {
        return PlaybackFixture::buttonByText<QToolButton>(
            page->findChild<QWidget *>(QLatin1String(panelName)), QStringLiteral("Search"));
    }

    // Lets the library answer a search and the list take its rows.
    bool filled() const
    {
        PlaybackFixture::settle(300);
        PlaybackFixture::settle(300);
        // True once the list stops filling, or false after `qWaitFor`'s default timeout.
        return QTest::qWaitFor([this] { return !f.list()->isFilling(); });
    }

    QString downloadFolder() const
    {
        // `canonicalFilePath` resolves links and is empty for a folder that does not exist, so the
        // expected `xdg-open` command is compared in resolved form.
        return QFileInfo(CGlobalLogic::Instance()->getDownloadPath()).canonicalFilePath();
    }

private slots:
    // The library is set up once for all slots and torn down after the last.
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init()
    {
        // Resetting before adding the device keeps devices and list state of one slot from
        // reaching the next.
        f.resetState();
        addLobbyDvr();
    }

    void rowTexts_data();
    void rowTexts();
    void timesAcrossSummerTime();
    void timesWhereTheZoneChangesWithinAnHour();
    void rowButtons_data();
    void rowButtons();
    void repliesWithoutRecords_data();
    void repliesWithoutRecords();
    void longListInReplyOrder();
    void clearDropsRecordsNotYetListed();
    void lookOfARowOutOfSight();
    void rowsInSightWhateverTheBatches();
    void listGoingMakesNothing_data();
    void listGoingMakesNothing();
    void fillGivesTheWindowItsTurns();
    void nothingOfOtherPagesSearches_data();
    void nothingOfOtherPagesSearches();
    void lateReplyOfTheSearchTenBefore();
    void localSearchOfAnotherPage();
    void renamedDeviceBetweenSearches();
    void downloadByFile();
    void clearDuringDownloadFreesTheClaim();
    void downloadByTime();
    void downloadTimesInTheLanguage_data();
    void downloadTimesInTheLanguage();
    void downloadDialogFramedAndTitled_data();
    void downloadDialogFramedAndTitled();
    void timeDownloadOfARecordWithoutLength();
    void timeViewRows();
    void hostileInput();
    void folderThatCannotBeOpenedIsTold_data();
    void folderThatCannotBeOpenedIsTold();
};

// The length text shows whole units only, and the size moves to MB above 1024 KB and to GB above
// 1048576 KB with one decimal; a size of 0 leaves only the time and its trailing space.
void TestPlaybackRecords::rowTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("sizeKB");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("lengthText");
    // With no size, the text is just "59Seconds " with the space that would have separated the
    // size.
    QTest::newRow("59 s, no size") << 0 << 59 << 0 << "All"
                                   << "59Seconds ";
    // 1024 KB is still shown in KB; the unit changes only above it.
    QTest::newRow("a minute, 1024 KB") << 1 << 60 << 1024 << "IOAlarm"
                                       << "1Minutes 1024KB";
    // 3599 s drops its 59 seconds: only minutes are shown once past a minute; 1025 KB is 1025/1024
    // ≈ 1.001 MB, shown as 1.0MB.
    QTest::newRow("3599 s, 1025 KB") << 2 << 3599 << 1025 << "MotionAlarm"
                                     << "59Minutes 1.0MB";
    // 1048576 KB is 1024 MB exactly and stays in MB, so it shows as 1024.0MB; an hour shows with
    // its zero minutes.
    QTest::newRow("an hour, 1048576 KB") << 3 << 3600 << 1048576 << "Regular"
                                         << "1Hours0Minutes 1024.0MB";
    // 3661 s shows 1Hours1Minutes with the lone second dropped; 1048577 KB just passes 1024 MB and
    // becomes 1.0GB.
    QTest::newRow("3661 s, 1048577 KB") << 4 << 3661 << 1048577 << "Manual"
                                        << "1Hours1Minutes 1.0GB";
    // A type with no text of its own is shown as its number.
    QTest::newRow("type outside the table") << 7 << 10 << 5 << "7"
                                            << "10Seconds 5KB";
    // Begun at 23:00 as every row here, 7200 s end at 01:00 the next day, and the length text is
    // unaffected.
    QTest::newRow("past midnight") << 3 << 7200 << 100 << "Regular"
                                   << "2Hours0Minutes 100KB";
}

void TestPlaybackRecords::rowTexts()
{
    QFETCH(int, type);
    QFETCH(int, seconds);
    QFETCH(int, sizeKB);
    QFETCH(QString, typeText);
    QFETCH(QString, lengthText);
    f.openPage();
    // 23:00 on purpose: the "past midnight" row ends on 2 March, which the end column must show.
    const QDateTime begin(QDate(2026, 3, 1), QTime(23, 0, 0));
    // Channel 2 so the channel cell's text is checked against the model's display name for a
    // non-zero channel.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 2, begin, seconds, type, sizeKB));
    PlaybackFixture::settle();
    QCOMPARE(rows(), 1);
    QCOMPARE(PlaybackFixture::cell(table(), 0, 0), QStringLiteral("Lobby DVR"));
    QCOMPARE(PlaybackFixture::cell(table(), 0, 1), CModelManager::Instance()->channelDisplayName(m_dvr, 2));
    QCOMPARE(PlaybackFixture::cell(table(), 0, 2), typeText);
    QCOMPARE(PlaybackFixture::cell(table(), 0, 3), QStringLiteral("2026-03-01,23:00:00"));
    // The expected end is begin plus the length, e.g. 23:00 plus 7200 s gives 2026-03-02,01:00:00.
    QCOMPARE(PlaybackFixture::cell(table(), 0, 4),
             begin.addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    QCOMPARE(PlaybackFixture::cell(table(), 0, 5), lengthText);
}

// In Berlin, spring at 00:30 UTC is 01:30 CET and its hour ends at 01:30 UTC, 03:30 CEST; the
// second record runs from 01:59:59 CET to 03:00:01 CEST. Autumn at 00:50 UTC is 02:50 CEST and
// ends at 01:10 UTC, 02:10 CET, earlier than its begin. The 26 h record from 24 October ends at
// 03:50 CET.
void TestPlaybackRecords::timesAcrossSummerTime()
{
    // Local times in a zone with summer time, the hours of both changes included: 29 March
    // 2026 02:00 (01:00 UTC) becomes 03:00, 25 October 2026 03:00 (01:00 UTC) becomes 02:00.
    const QDateTime spring(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
    // Ten minutes before the autumn change, so the 1200 s record ends twenty minutes into the
    // repeated hour.
    const QDateTime autumn(QDate(2026, 10, 25), QTime(0, 50), Qt::UTC);
    QCOMPARE(
        shownTimes(
            "Europe/Berlin",
            {{spring, 3600}, {spring.addSecs(1799), 2}, {autumn, 1200}, {autumn.addDays(-1), 86400 + 7200}}),
        (QStringList{"2026-03-29,01:30:00 2026-03-29,03:30:00", "2026-03-29,01:59:59 2026-03-29,03:00:01",
                     "2026-10-25,02:50:00 2026-10-25,02:10:00", "2026-10-24,02:50:00 2026-10-25,03:50:00"}));
}

// At UTC+10:30, 15:10 UTC on 3 October is 01:40 on the 4th; 2400 s later, at 15:50 UTC under
// UTC+11, it is 02:50. The second record starts at 15:45 UTC, 02:45, and lasts a minute. On 4
// April, 14:50 UTC is 01:50 summer time on the 5th, and 20 minutes later, 15:10 UTC, is 01:40
// standard time.
void TestPlaybackRecords::timesWhereTheZoneChangesWithinAnHour()
{
    // Lord Howe Island's summer time starts at 15:30 UTC (02:00 becomes 02:30) on 3 October 2026
    // and ends at 15:00 UTC (02:00 becomes 01:30) on 4 April 2026.
    const QDateTime start(QDate(2026, 10, 3), QTime(15, 10), Qt::UTC);
    // Ten minutes before summer time ends, so the record's end is shown earlier than its begin.
    const QDateTime end(QDate(2026, 4, 4), QTime(14, 50), Qt::UTC);
    QCOMPARE(
        shownTimes("Australia/Lord_Howe", {{start, 2400}, {start.addSecs(2100), 60}, {end, 1200}}),
        (QStringList{"2026-10-04,01:40:00 2026-10-04,02:50:00", "2026-10-04,02:45:00 2026-10-04,02:46:00",
                     "2026-04-05,01:50:00 2026-04-05,01:40:00"}));
}

// Tab 0 is the device search and tab 1 this computer's; `remote` is passed to
// `PlaybackFixture::record` with each row.
void TestPlaybackRecords::rowButtons_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("remote");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sizeKB");
    QTest::addColumn<QStringList>("tips");
    // A device record with a size offers download by file and download by time.
    QTest::newRow("device file") << 0 << 1 << 3 << 100 << QStringList{"Download", "Time Download"};
    // With size 0, only download by file is offered.
    QTest::newRow("device file of size 0") << 0 << 1 << 3 << 0 << QStringList{"Download"};
    // A local record of type 1 offers only going to its file.
    QTest::newRow("local file") << 1 << 0 << 1 << 100 << QStringList{"Go to File"};
    // A local record of type 2, listed as MotionAlarm in `rowTexts`, gets no buttons.
    QTest::newRow("local motion file") << 1 << 0 << 2 << 100 << QStringList();
}

void TestPlaybackRecords::rowButtons()
{
    QFETCH(int, tab);
    QFETCH(int, remote);
    QFETCH(int, type);
    QFETCH(int, sizeKB);
    QFETCH(QStringList, tips);
    f.openPage();
    f.showRecords();
    // The tab is chosen before the reply arrives, and the row's `SourceRole` follows it: 1 on the
    // device tab, 0 on the local tab.
    f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(tab);
    // Ten minutes in the past, so the record lies in today's range whatever the hour.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, QDateTime::currentDateTime().addSecs(-600), 60,
                                                   type, sizeKB, nullptr, remote));
    PlaybackFixture::settle();
    QCOMPARE(rowTips(0), tips);
    QCOMPARE(rowData(0, CPlaybackRecordList::SourceRole).toInt(), tab == 0 ? 1 : 0);
}

// States are the reply's result codes; the message names the device and the channel counted from
// one, so channel 2 shows as "channel:3".
void TestPlaybackRecords::repliesWithoutRecords_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("toast");
    // -1 has its own message, with no colon after the channel.
    QTest::newRow("no record file") << -1 << "Lobby DVRchannel:3no record file";
    // -25 gives a message without device or channel.
    QTest::newRow("not supported") << -25 << "Function does not support";
    QTest::newRow("offline") << -3 << "Lobby DVRchannel:3: Offline";
    QTest::newRow("timeout") << -4 << "Lobby DVRchannel:3: Timeout";
    // Any code without its own text falls back to the generic error message.
    QTest::newRow("unknown code") << -99 << "Lobby DVRchannel:3: Unknow Error";
}

void TestPlaybackRecords::repliesWithoutRecords()
{
    QFETCH(int, state);
    QFETCH(QString, toast);
    f.openPage();
    PYX_RecordInfo empty;
    // All fields zeroed, so the reply carries no record and only its state matters.
    std::memset(&empty, 0, sizeof empty);
    PlaybackFixture::reply(empty, state, m_dvr, 2);
    PlaybackFixture::settle();
    QCOMPARE(PlaybackFixture::toastText(), toast);
    QCOMPARE(rows(), 0);
    // `lastRow` stays -1 while the time view has no row in use.
    QCOMPARE(f.timeView()->lastRow(), -1);
}

// 1234 records, one a minute from midnight, on channels 0 to 3 in turn, each sized 100 KB plus its
// index so rows differ.
void TestPlaybackRecords::longListInReplyOrder()
{
    // More rows than the list appends in one turn of the event loop, each a minute apart.
    constexpr int kRows = 1234;
    searchChannelZero();
    // The rows of the search are cleared but the search stays current, so the replies below,
    // tagged with its number, are still taken in.
    f.list()->onClearRecordList();
    const QDateTime begin(QDate(2026, 3, 1), QTime(0, 0));
    for (int i = 0; i < kRows; ++i)
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, i % 4, begin.addSecs(60 * i), 50, 3, 100 + i),
                               0, -1, -1, f.page->currentSearch());
    PlaybackFixture::settle();
    QTRY_COMPARE(rows(), kRows);
    QVERIFY(table()->isVisible());
    // Row r must hold reply r: begin at midnight plus 60·r seconds, channel r mod 4, e.g. row 5
    // begins at 00:05 on channel 1.
    for (int r = 0; r < kRows; ++r) {
        QCOMPARE(rowData(r, CPlaybackRecordList::BeginRole).toLongLong(),
                 begin.addSecs(60 * r).toSecsSinceEpoch());
        QCOMPARE(rowData(r, CPlaybackRecordList::ChannelRole).toInt(), r % 4);
    }
    // The last row's buttons, once scrolled to, act on the last row.
    table()->scrollToBottom();
    QTRY_COMPARE(rowTips(kRows - 1),
                 QStringList({QStringLiteral("Download"), QStringLiteral("Time Download")}));
    // The journal is emptied so the next check counts only the calls the click makes.
    PYXSim_JournalClear();
    QToolButton *download = rowButtons(kRows - 1).value(0);
    download->click();
    const QStringList started = PlaybackFixture::callTexts(QStringLiteral("StartDownloadRecordFile"));
    QCOMPARE(started.size(), 1);
    const QString name = rowData(kRows - 1, CPlaybackRecordList::NameRole).toString();
    // The start call's text carries the row's file name, showing the click acted on row 1233 and
    // not on a reused widget's earlier row.
    QVERIFY2(started.first().contains(name), qPrintable(started.first()));
    QCOMPARE(download->toolTip(), QStringLiteral("Cancel Download"));
    // Scrolled away and back, the row keeps its download's look.
    table()->scrollToTop();
    // Scrolling to the top makes buttons for the first rows, whose widgets may be the ones the
    // last row had.
    QTRY_VERIFY(!rowButtons(0).isEmpty());
    table()->scrollToBottom();
    QTRY_COMPARE(rowTips(kRows - 1).value(0), QStringLiteral("Cancel Download"));
    // Clearing does not wait for the download; the slot waits for the claim to be freed so the
    // next slot starts without one.
    f.list()->onClearRecordList();
    QVERIFY(runUntil([&] { return !f.list()->isDownloadClaimed(); }));
}

void TestPlaybackRecords::clearDropsRecordsNotYetListed()
{
    f.openPage();
    const PYX_RecordInfo r =
        PlaybackFixture::record(m_dvr, 0, QDateTime::currentDateTime().addSecs(-600), 60);
    // Handed straight to the list, which only queues the record; the clear comes before the list's
    // turn to add it.
    f.list()->onRecordSearched(m_dvr, 0, r, 0);
    f.list()->onClearRecordList();
    PlaybackFixture::settle();
    // The extra `processEvents` runs any batch the list posted during the settle, so a row could
    // only be missing because the clear dropped it.
    QCoreApplication::processEvents();
    QCOMPARE(rows(), 0);
}

void TestPlaybackRecords::lookOfARowOutOfSight()
{
    // Rows far below the shown part: the last has no buttons until scrolled to.
    constexpr int kRows = 300;
    // 300 records five minutes apart, each 120 s, far more than fit in the shown part.
    f.openPage();
    f.showRecords();
    const QDateTime begin(QDate(2026, 3, 1), QTime(0, 0));
    for (int i = 0; i < kRows; ++i)
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, begin.addSecs(300 * i), 120));
    PlaybackFixture::settle();
    QTRY_COMPARE(rows(), kRows);
    const int last = kRows - 1;
    QVERIFY(!rowButtons(0).isEmpty());
    QVERIFY(rowButtons(last).isEmpty());
    // The library's reports of that row's download by time, running and then done.
    const QByteArray name = rowData(last, CPlaybackRecordList::NameRole).toString().toLocal8Bit();
    CGlobalLogic *g = CGlobalLogic::Instance();
    // Progress 400 of 1000 marks the download running in the row's data even though the row has no
    // widgets.
    g->notifyDownloadByTimePos(m_dvr, 0, 1001, "saved.h264", name.constData(), 400);
    PlaybackFixture::settle();
    QCOMPARE(rowData(last, CPlaybackRecordList::TimeStateRole).toInt(),
             int(CPlaybackRecordList::TimeRunning));
    // Progress 1000 ends it, still without making widgets for the hidden row.
    g->notifyDownloadByTimePos(m_dvr, 0, 1001, "saved.h264", name.constData(), 1000);
    PlaybackFixture::settle();
    QVERIFY(rowButtons(last).isEmpty());
    table()->scrollToBottom();
    // Once in sight, the buttons are made from the stored state: the done download by time shows
    // the flag.
    QTRY_COMPARE(rowButtons(last).size(), 2);
    QCOMPARE(iconOf(rowButtons(last).value(0)), QStringLiteral("/icons/download.png"));
    QCOMPARE(rowButtons(last).value(0)->toolTip(), QStringLiteral("Download"));
    QCOMPARE(iconOf(rowButtons(last).value(1)), QStringLiteral("/icons/flag.png"));
    QCOMPARE(rowButtons(last).value(1)->toolTip(), QStringLiteral("Time Download"));
}

void TestPlaybackRecords::rowsInSightWhateverTheBatches()
{
    // A first reply listed alone, then eight more: every row in sight has its buttons and its
    // type whole (German, the longest type text among them).
    ScopedLanguage german(QStringLiteral("German"));
    QVERIFY(german.ok());
    f.openPage();
    f.showRecords();
    PlaybackFixture::settle();
    const QDateTime begin(QDate(2026, 3, 1), QTime(0, 0));
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, begin, 3600));
    PlaybackFixture::settle();
    QTRY_COMPARE(rows(), 1);
    for (int i = 1; i < 9; ++i)
        PlaybackFixture::reply(
            PlaybackFixture::record(m_dvr, 0, begin.addSecs(3600 * i), 3600, i % 3 == 0 ? 2 : 3));
    PlaybackFixture::settle();
    QTRY_COMPARE(rows(), 9);
    QTableView *view = table();
    // `rowAt` gives -1 when the viewport's last line lies below the last row; the loop then checks
    // every row.
    const int bottom = view->rowAt(view->viewport()->height() - 1);
    QVERIFY(bottom >= 3);
    const QFontMetrics metrics(view->font());
    // The view draws text inside a focus-frame margin plus one pixel on each side, so the type
    // must fit in the column width less twice that to show without eliding.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int r = 0; r <= (bottom < 0 ? rows() - 1 : bottom); ++r) {
        QCOMPARE(rowButtons(r).size(), 2);
        const QString type = PlaybackFixture::cell(view, r, CPlaybackRecordList::TypeColumn);
        // `horizontalAdvance` measures the text in the view's font; the type text is printed if it
        // is too wide.
        QVERIFY2(metrics.horizontalAdvance(type)
                     <= view->columnWidth(CPlaybackRecordList::TypeColumn) - 2 * margin,
                 qPrintable(type));
    }
}

void TestPlaybackRecords::listGoingMakesNothing_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("moment");
    QTest::newRow("page closed as a window, as it hides") << false << int(PageHides);
    QTest::newRow("page closed as a window, as the list's parts go") << false << int(PartsGo);
    QTest::newRow("page inside a window deleted, as the list's parts go") << true << int(PartsGo);
}

void TestPlaybackRecords::listGoingMakesNothing()
{
    // The table laid out again as the page goes (hiding a window's children does it): the
    // scroll bar moves while the page hides, or while the list is being destroyed (its first
    // part gone, its table still whole), to rows that have no buttons yet, and no buttons are
    // made under it.
    QFETCH(bool, inside);
    // `inside` puts the page inside a layout of a separate window, so the page goes by deletion of
    // a child, not by closing its own window.
    QFETCH(int, moment);
    f.openPage();
    std::unique_ptr<QWidget> window;
    if (inside) {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(f.page.get());
        window->resize(1280, 800);
        window->show();
        // The window must be on screen before the list's rows are laid out, or no rows would be in
        // sight.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    f.showRecords();
    const QDateTime begin(QDate(2026, 3, 1), QTime(0, 0));
    // 200 records, enough that most rows have never been in sight.
    for (int i = 0; i < 200; ++i)
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, begin.addSecs(300 * i), 120));
    PlaybackFixture::settle();
    QTRY_COMPARE(rows(), 200);
    QVERIFY(table()->isVisible());
    // The first row below the viewport, which has no buttons yet; it must exist and lie before row
    // 100.
    const int firstBare = table()->rowAt(table()->viewport()->height() - 1) + 1;
    QVERIFY(firstBare > 0 && firstBare < 100);
    QVERIFY(!rowButtons(firstBare - 1).isEmpty());
    QVERIFY(rowButtons(firstBare).isEmpty());
    // `QPointer`s turn null if the view or bar is deleted before the move runs, which the check
    // inside the move catches.
    QPointer<QTableView> view = table();
    QPointer<QScrollBar> bar = view->verticalScrollBar();
    // The scroll bar's own signals, as the list hears them while it listens.
    int signalled = 0;
    QObject watch;
    // Counts both signals, so the move can show the bar really emitted them at that moment.
    connect(bar, &QScrollBar::rangeChanged, &watch, [&signalled] { ++signalled; });
    connect(bar, &QScrollBar::valueChanged, &watch, [&signalled] { ++signalled; });
    bool moved = false;
    auto move = [&] {
        // The move may be triggered more than once while the page goes; only the first run counts.
        if (moved)
            return;
        moved = true;
        QVERIFY(bar && view);
        const int before = signalled;
        const int maximum = bar->maximum();
        QVERIFY(maximum > firstBare);
        // Shrinking and restoring the range emits `rangeChanged` twice even though the range ends
        // where it began, and the jump from 0 to the maximum emits `valueChanged` once: three
        // signals in all.
        bar->setRange(0, maximum - 1);
        bar->setRange(0, maximum);
        bar->setValue(maximum);
        QCOMPARE(signalled, before + 3);
        // The rows in sight are now rows without buttons.
        QVERIFY(view->rowAt(0) >= firstBare);
    };
    OnEvent hides(QEvent::Hide, move);
    if (moment == PageHides)
        view->installEventFilter(&hides);
    else
        connect(f.list()->children().constFirst(), &QObject::destroyed, &watch, move);
    int made = 0;
    ChildCounter counter(&made);
    // Installed on the list, so any widget created under it while the page goes is counted.
    f.list()->installEventFilter(&counter);
    // Deleting the page hides it and then destroys the list, running the move at the chosen
    // moment.
    f.page.reset();
    QVERIFY(moved);
    // Zero widgets made: the scrolled-to rows did not get buttons while the list was going.
    QCOMPARE(made, 0);
}

void TestPlaybackRecords::fillGivesTheWindowItsTurns()
{
    // A long fill as the clock of its batches counts it, each row taking 0.1 ms: between two
    // turns of the event loop the list takes at most 25 ms.
    constexpr int kRows = 3000;
    // Each row counts as 100 µs, so 25 ms of batch clock is 250 rows.
    constexpr qint64 kRowNanoseconds = 100'000;
    constexpr qint64 kLongestTurn = 25'000'000;
    f.openPage();
    f.showRecords();
    qint64 made = 0;
    QObject watch;
    connect(f.list()->model(), &QAbstractItemModel::rowsInserted, &watch,
            [&made](const QModelIndex &, int first, int last) { made += last - first + 1; });
    // The list's batches read this clock, which advances only as rows are inserted; the fill's
    // pace no longer depends on how fast the machine is.
    CPlaybackRecordList::setBatchClock([&made] { return made * kRowNanoseconds; });
    // The guard puts the real clock back on every return, so later slots are not paced by this
    // one's counter.
    const auto restore = qScopeGuard([] { CPlaybackRecordList::setBatchClock(nullptr); });
    // Each turn of the loop delivers it once; it posts itself again for the next.
    struct Turns : QObject
    {
        // A reference to `made`, read at each turn to find how many rows the list added since the
        // last.
        const qint64 &rows;
        qint64 last = 0;
        qint64 longest = 0;
        int withRows = 0;
        explicit Turns(const qint64 &r)
            : rows(r)
        {
        }
        bool event(QEvent *e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            // Rows since the last turn times 100 µs, e.g. 250 rows give 25'000'000 ns, exactly the
            // allowed longest turn.
            const qint64 spent = (rows - last) * kRowNanoseconds;
            longest = std::max(longest, spent);
            withRows += spent > 0;
            last = rows;
            // Posting again keeps one `User` event queued for each turn for the rest of the slot.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }
    } turns(made);
    // The first turn is posted before any record is queued.
    QCoreApplication::postEvent(&turns, new QEvent(QEvent::User));
    const QDateTime begin(QDate(2026, 3, 1), QTime(0, 0));
    // Every record waits for its row before the list's first turn: only its pace cuts the fill.
    for (int i = 0; i < kRows; ++i)
        f.list()->onRecordSearched(m_dvr, i % 8,
                                   PlaybackFixture::record(m_dvr, i % 8, begin.addSecs(60 * i), 50), 0);
    // Queuing 3000 records inserts no row synchronously.
    QCOMPARE(made, 0);
    QTRY_COMPARE(rows(), kRows);
    QCOMPARE(made, kRows);
    // A turn after the last batch too.
    QTRY_COMPARE(turns.last, made);
    // The fill took turns, each short, and so at least as many as the rows' time needs.
    QVERIFY2(turns.longest <= kLongestTurn, qPrintable(QString::number(turns.longest)));
    // 3000 rows at 100 µs are 300 ms, so at least 300 / 25 = 12 turns must have added rows.
    QVERIFY2(turns.withRows >= int(kRows * kRowNanoseconds / kLongestTurn),
             qPrintable(QString::number(turns.withRows)));
}

void TestPlaybackRecords::nothingOfOtherPagesSearches_data()
{
    QTest::addColumn<int>("other");
    QTest::newRow("a page beside it searches the devices") << int(BesideSearching);
    QTest::newRow("the searching page closed, a new one opened") << int(ClosedWhileAnswering);
    QTest::newRow("a page beside it searches this computer") << int(BesideSearchingLocally);
}

// A page that has not searched lists nothing of another page's search, and shows none of its
// toasts.
void TestPlaybackRecords::nothingOfOtherPagesSearches()
{
    QFETCH(int, other);
    // Channels 0 and 1 are searched, so channel 1 can end late in the closed-page case.
    PlaybackFixture::tick(m_dvr, {0, 1});
    f.openPage(false);
    f.showRecords();
    // The replies that reach the program, by their search's number.
    QList<int> replies;
    QObject watch;
    // The program's reply signal is heard whatever page is open, giving the search number of every
    // reply that reaches the program.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::recordSearched, &watch,
            [&replies](long, long, const PYX_RecordInfo &, int, int search) { replies << search; });
    std::unique_ptr<CPlaybackWidget> fresh;
    if (other == BesideSearching) {
        fresh = openOtherPage();
        searchButton(f.page.get(), "PlaybackSearchDevice")->click();
        QVERIFY(filled());
        QVERIFY(rows() > 0);
    } else if (other == ClosedWhileAnswering) {
        searchButton(f.page.get(), "PlaybackSearchDevice")->click();
        // The number is read before the page is deleted; the late reply below carries it.
        const int number = f.page->findChild<CPlaybackSearchDevice *>()->searchNumber();
        f.page.reset();
        fresh = openOtherPage();
        PlaybackFixture::settle(300);
        PlaybackFixture::settle(300);
        // A channel's search that ends late without a record.
        PYX_RecordInfo empty;
        std::memset(&empty, 0, sizeof empty);
        // No record file for channel 1, tagged with the closed page's search number.
        PlaybackFixture::reply(empty, PYXEvent::NoRecordFile, m_dvr, 1, number);
        PlaybackFixture::settle();
        // More than one reply of the old search reached the program, so the new page had a reply
        // to ignore.
        QVERIFY(replies.count(number) > 1);
    } else {
        fresh = openOtherPage();
        f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
        // The library finds this computer's records of the first channel.
        QVERIFY(PYXSim_ScriptResult("QureyLocalRecordByChannel", 1, 1) == 1);
        searchButton(f.page.get(), "PlaybackSearchLocal")->click();
        QVERIFY(filled());
        QVERIFY(rows() > 0);
        // Local replies carry `kLocalSearch` instead of a page's number, so the other page cannot
        // tell them apart by number alone.
        QVERIFY(replies.count(CGlobalLogic::kLocalSearch) > 1);
    }
    QVERIFY(!replies.isEmpty());
    PlaybackFixture::settle();
    auto *list = fresh->findChild<CPlaybackRecordList *>();
    // The fresh page must neither fill nor list nor draw any of those replies.
    QVERIFY(!list->isFilling());
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(fresh->findChild<CPlaybackRecordTime *>()->lastRow(), -1);
    // Only here is the toast checked: the late "no record file" must not be shown by the new page.
    if (other == ClosedWhileAnswering)
        QCOMPARE(PlaybackFixture::toastText(), QString());
}

void TestPlaybackRecords::lateReplyOfTheSearchTenBefore()
{
    // Eleven searches, all refused by the library; then a late reply of the first and one of the
    // last: only the last's is listed.
    PlaybackFixture::tick(m_dvr, {0});
    f.openPage();
    f.showRecords();
    // Every `QueryDeviceRecord` is answered with `InvalidParam`, so none of the searches gets
    // replies of its own.
    QVERIFY(PYXSim_ScriptResult("QueryDeviceRecord", PYXResult::InvalidParam, -1) == 1);
    auto *panel = f.page->findChild<CPlaybackSearchDevice *>();
    QList<int> numbers;
    // Each click starts a new search with a new number, even though the library refuses the one
    // before.
    for (int i = 0; i < 11; ++i) {
        searchButton(f.page.get(), "PlaybackSearchDevice")->click();
        numbers << panel->searchNumber();
    }
    // All eleven clicks reached the library despite the refusals.
    QCOMPARE(PlaybackFixture::callTexts(QStringLiteral("QueryDeviceRecord")).size(), 11);
    const QDateTime day(QDate(2026, 3, 1), QTime(8, 0));
    // A reply tagged with the first search's number, ten searches old.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, day, 60, 3, 100, "first.h264"), 0, -1, -1,
                           numbers.first());
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, day.addSecs(3600), 60, 3, 100, "last.h264"), 0,
                           -1, -1, numbers.last());
    PlaybackFixture::settle();
    QVERIFY(QTest::qWaitFor([this] { return !f.list()->isFilling(); }));
    QStringList names;
    for (int r = 0; r < rows(); ++r)
        names << rowData(r, CPlaybackRecordList::NameRole).toString();
    QCOMPARE(names, QStringList{QStringLiteral("last.h264")});
    // The time view takes the same single record: one span in channel 0's row.
    QCOMPARE(f.timeView()->panel()->rowWidget(0)->spans().size(), 1);
}

void TestPlaybackRecords::localSearchOfAnotherPage()
{
    // A page searches this computer (nothing found), then a page beside it does, and finds records.
    PlaybackFixture::tick(m_dvr, {0});
    f.openPage(false);
    f.showRecords();
    // Tab 1 is the local search; nothing is scripted, so it finds no records.
    f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
    searchButton(f.page.get(), "PlaybackSearchLocal")->click();
    PlaybackFixture::settle();
    QCOMPARE(rows(), 0);
    std::unique_ptr<CPlaybackWidget> other = openOtherPage();
    other->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
    // Scripted only now, so only the second page's search finds records.
    QVERIFY(PYXSim_ScriptResult("QureyLocalRecordByChannel", 1, 1) == 1);
    searchButton(other.get(), "PlaybackSearchLocal")->click();
    auto *otherList = other->findChild<CPlaybackRecordList *>();
    QVERIFY(QTest::qWaitFor([otherList] { return !otherList->isFilling(); }));
    QVERIFY(otherList->model()->rowCount() > 0);
    PlaybackFixture::settle();
    // The first page neither fills from the second page's local replies nor lists them.
    QVERIFY(!f.list()->isFilling());
    QCOMPARE(rows(), 0);
    QCOMPARE(f.timeView()->lastRow(), -1);
}

void TestPlaybackRecords::renamedDeviceBetweenSearches()
{
    // The same search before and after the device is renamed: the second lists the new name.
    PlaybackFixture::tick(m_dvr, {0});
    f.openPage();
    f.showRecords();
    searchButton(f.page.get(), "PlaybackSearchDevice")->click();
    QVERIFY(filled());
    QVERIFY(rows() > 0);
    QCOMPARE(PlaybackFixture::cell(table(), 0, CPlaybackRecordList::DeviceColumn),
             QStringLiteral("Lobby DVR"));
    PYX_DeviceInfo info;
    // Positive on success; the info is changed in place and written back.
    QVERIFY(CGlobalLogic::Instance()->getDeviceInfo(m_dvr, &info) > 0);
    std::memset(info.name, 0, sizeof info.name);
    // The name is zeroed first and copied with one byte to spare, so it stays terminated.
    std::strncpy(info.name, "Front Door DVR", sizeof info.name - 1);
    QVERIFY(CGlobalLogic::Instance()->editDevice(m_dvr, &info) > 0);
    // Lets the rename reach the rest of the program before the second search.
    PlaybackFixture::settle(300);
    searchButton(f.page.get(), "PlaybackSearchDevice")->click();
    QVERIFY(filled());
    QVERIFY(rows() > 0);
    for (int r = 0; r < rows(); ++r)
        QCOMPARE(PlaybackFixture::cell(table(), r, CPlaybackRecordList::DeviceColumn),
                 QStringLiteral("Front Door DVR"));
    // The time view's first row label carries the channel counted from one and the new name.
    QCOMPARE(f.timeView()->panel()->tree()->topLevelItem(0)->text(0), QStringLiteral("(1) Front Door DVR-1"));
}

void TestPlaybackRecords::downloadByFile()
{
    twoShortRecords();
    QToolButton *download = rowButtons(0).value(0);
    QVERIFY(download);
    download->click();
    // The claim is taken at the click, before the library reports anything.
    QVERIFY(f.list()->isDownloadClaimed());
    // The close question of the program learns of it.
    QVERIFY(CGlobalData::Instance()->hasDownloads());
    QCOMPARE(download->toolTip(), QStringLiteral("Cancel Download"));

    // Before the first report a second click only says that a download runs.
    download->click();
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("the record is downloading, please wait a moment"));
    // Waits for the first progress report in the row, so the download is really under way.
    QVERIFY(runUntil([&] { return rowData(0, Qt::UserRole).toInt() > 0; }));
    const int progress =
        table()->model()->index(0, CPlaybackRecordList::LengthColumn).data(Qt::UserRole).toInt();
    // The per-mille progress is strictly between 0 and 1000 while the download runs.
    QVERIFY(progress > 0 && progress < 1000);
    const QString partial = rowData(0, CPlaybackRecordList::LocalPathRole).toString();
    // The file is already on disk while downloading, which the cancel below must remove.
    QVERIFY2(QFileInfo::exists(partial), qPrintable(partial));

    // No new search while it runs; a second row's download waits too.
    PYXSim_JournalClear();
    // A search while a download runs is refused with a toast.
    PlaybackFixture::buttonByText<QToolButton>(f.panel("PlaybackSearchDevice"), QStringLiteral("Search"))
        ->click();
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("Some record is downloading, please wait"));
    // The refused search stops no playback either.
    QVERIFY(PlaybackFixture::callTexts(QStringLiteral("StopPlayback")).isEmpty());
    QToolButton *second = rowButtons(1).value(0);
    QVERIFY(second);
    second->click();
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("the record is downloading, please wait a moment"));

    // Cancel: the question, the stop, the partial file removed, the row idle again.
    BoxAnswerer yes(0);
    download->click();
    QCOMPARE(yes.texts, QStringList{QStringLiteral("Sure to cancel download?")});
    QCOMPARE(PlaybackFixture::callTexts(QStringLiteral("StopDownloadRecordFile")).size(), 1);
    QVERIFY(runUntil([&] { return !f.list()->isDownloadClaimed(); }));
    QVERIFY(!CGlobalData::Instance()->hasDownloads());
    QVERIFY(!QFileInfo::exists(partial));
    QCOMPARE(download->toolTip(), QStringLiteral("Download"));
    // -1 marks the row as never downloaded, so the button offers Download again.
    QCOMPARE(rowData(0, CPlaybackRecordList::FileStateRole).toInt(), -1);

    // Again, to the end: "Go to File" opens the download folder.
    download->click();
    // Runs the same download again and waits until it reaches 1000, its end.
    QVERIFY(runUntil([&] { return rowData(0, Qt::UserRole).toInt() >= 1000; }));
    QCOMPARE(download->toolTip(), QStringLiteral("Go to File"));
    QVERIFY(runUntil([&] { return !f.list()->isDownloadClaimed(); }));
    QVERIFY(!CGlobalData::Instance()->hasDownloads());
    const QString file = rowData(0, CPlaybackRecordList::LocalPathRole).toString();
    QVERIFY(QFileInfo::exists(file));
    // The done row's button now goes to the file: it opens the download folder in the resolved
    // form.
    download->click();
    QCOMPARE(f.opened, QStringList{QStringLiteral("xdg-open ") + downloadFolder()});

    // The file is real video: the library plays it through its decoder.
    PYXSim_JournalClear();
    f.page->onPlayLocalFile(file);
    const QStringList played = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
    QCOMPARE(played.size(), 1);
    // The journal line ends with the call's result, 1 here, so the library took the file as
    // playable.
    QVERIFY2(played.first().endsWith(QLatin1String(" = 1")), qPrintable(played.first()));
}

void TestPlaybackRecords::clearDuringDownloadFreesTheClaim()
{
    twoShortRecords();
    rowButtons(0).value(0)->click();
    QVERIFY(f.list()->isDownloadClaimed());
    // A clear removes the row; the download's own end still frees the list.
    f.list()->onClearRecordList();
    QVERIFY(CGlobalData::Instance()->hasDownloads());
    QVERIFY(runUntil([&] { return !f.list()->isDownloadClaimed(); }));
    QVERIFY(!CGlobalData::Instance()->hasDownloads());
    // A new search of channel 0 after the claim is freed, so its first row can be downloaded.
    searchChannelZero();
    PYXSim_JournalClear();
    rowButtons(0).value(0)->click();
    // One start call shows the click was not refused as if a download still ran.
    QCOMPARE(PlaybackFixture::callTexts(QStringLiteral("StartDownloadRecordFile")).size(), 1);
    QVERIFY(f.list()->isDownloadClaimed());
}

void TestPlaybackRecords::downloadTimesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");
    // Dates follow the locale, with seconds kept in every language, e.g. 00:00:05.
    QTest::newRow("English") << "English" << QStringList{"12/14/2026 00:00:05", "12/14/2026 23:59:59"};
    QTest::newRow("German") << "German" << QStringList{"14.12.2026 00:00:05", "14.12.2026 23:59:59"};
    QTest::newRow("SimpChinese") << "SimpChinese"
                                 << QStringList{"2026/12/14 00:00:05", "2026/12/14 23:59:59"};
}

// The stretch to download shows its date and time in the language's form, to the second.
void TestPlaybackRecords::downloadTimesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    // The default locale is saved before the language changes, so it can be put back.
    const QLocale before;
    const ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    if (language == QLatin1String("English"))
        CLanguage::applyLocale();
    PYX_RecordInfo record{};
    // Local times of one day, from five seconds past midnight to its last second.
    record.begin = QDateTime(QDate(2026, 12, 14), QTime(0, 0, 5)).toSecsSinceEpoch();
    record.end = QDateTime(QDate(2026, 12, 14), QTime(23, 59, 59)).toSecsSinceEpoch();
    CDownloadByTimeDialog dialog(&record);
    const QStringList texts = {dialog.findChild<QDateTimeEdit *>(QStringLiteral("beginEdit"))->text(),
                               dialog.findChild<QDateTimeEdit *>(QStringLiteral("endEdit"))->text()};
    // Restored before the comparison, since a failed `QCOMPARE` returns at once and would leave
    // the locale changed for later slots.
    QLocale::setDefault(before);
    QCOMPARE(texts, shown);
}

void TestPlaybackRecords::downloadDialogFramedAndTitled_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "English"
                             << "Time Download";
    QTest::newRow("German") << "German"
                            << "Nach Zeit laden";
    // The title is the list button's name in each language, as the rows' "Time Download" tip shows
    // in English.
    QTest::newRow("SimpChinese") << "SimpChinese"
                                 << "按时间下载";
}

// Both dialogs of a download by time are framed like the program's other dialogs: no
// system frame (so no maximise button from a window manager), their own title band with
// the list button's name, and their contents below it.
void TestPlaybackRecords::downloadDialogFramedAndTitled()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    PYX_RecordInfo record{};
    record.begin = QDateTime(QDate(2026, 12, 14), QTime(0, 0, 5)).toSecsSinceEpoch();
    // A ten-minute record, enough for the dialog to hold a valid stretch.
    record.end = record.begin + 600;
    CDownloadByTimeDialog stretch(&record);
    CDownloadByTimeFinishedDialog finished;
    // Both dialogs share the base `CBoxDialog`, whose title band, close button and title height
    // are checked alike.
    for (CBoxDialog *dialog : {static_cast<CBoxDialog *>(&stretch), static_cast<CBoxDialog *>(&finished)}) {
        const QString name = dialog->objectName();
        QCOMPARE(dialog->windowTitle(), title);
        QVERIFY2(dialog->windowFlags().testFlag(Qt::FramelessWindowHint), qPrintable(name));
        QVERIFY2(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), qPrintable(name));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, ZUL_TRY_TIMEOUT));
        QVERIFY2(dialog->closeButton()->isVisible(), qPrintable(name));
        // Only direct children count; the close button sits in the band and is skipped, as are
        // hidden ones and lines of one pixel or less.
        for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child != dialog->closeButton() && child->isVisible() && child->geometry().height() > 1)
                QVERIFY2(child->geometry().top() >= dialog->titleHeight(),
                         qPrintable(name + QLatin1Char(' ') + child->metaObject()->className()));
    }
    QCOMPARE(stretch.objectName(), QStringLiteral("CDownloadByTimeDialog"));
    QCOMPARE(finished.objectName(), QStringLiteral("CDownloadByTimeFinishedDialog"));
}

void TestPlaybackRecords::downloadByTime()
{
    twoShortRecords();
    QToolButton *timed = rowButtons(0).value(1);
    QVERIFY(timed);
    const qint64 begin = rowData(0, CPlaybackRecordList::BeginRole).toLongLong();
    // Begin and end are seconds since the epoch, the record's bounds, which the dialog's edits
    // must keep.
    const qint64 end = rowData(0, CPlaybackRecordList::EndRole).toLongLong();
    const QString name = rowData(0, CPlaybackRecordList::NameRole).toString();

    // The dialog keeps the stretch within the record and refuses an empty one.
    QString refusal;
    WhenShown dialog(QStringLiteral("CDownloadByTimeDialog"), [&](QWidget *w) {
        auto *b = w->findChild<QDateTimeEdit *>(QStringLiteral("beginEdit"));
        auto *e = w->findChild<QDateTimeEdit *>(QStringLiteral("endEdit"));
        QCOMPARE(b->minimumDateTime().toSecsSinceEpoch(), begin);
        QCOMPARE(e->maximumDateTime().toSecsSinceEpoch(), end);
        // A begin a day early is clamped back to the record's begin.
        b->setDateTime(QDateTime::fromSecsSinceEpoch(begin).addDays(-1));
        QCOMPARE(b->dateTime().toSecsSinceEpoch(), begin);
        // An end equal to the begin makes an empty stretch, which is refused with a toast while
        // the dialog stays open.
        e->setDateTime(b->dateTime());
        PlaybackFixture::buttonByText<QToolButton>(w, QStringLiteral("Download"))->click();
        refusal = PlaybackFixture::toastText();
        QVERIFY(w->isVisible());
        // Half of the record, so progress below is measured against that half.
        e->setDateTime(QDateTime::fromSecsSinceEpoch(begin + (end - begin) / 2));
        PlaybackFixture::buttonByText<QToolButton>(w, QStringLiteral("Download"))->click();
    });
    PYXSim_JournalClear();
    timed->click();
    // `done` reports whether the dialog appeared and the action ran.
    QVERIFY(dialog.done());
    QCOMPARE(refusal, QStringLiteral("Begin time must be earlier end time."));
    const QStringList sent = PlaybackFixture::callTexts(QStringLiteral("DownloadByTime"));
    QCOMPARE(sent.size(), 1);
    QVERIFY(f.list()->isDownloadClaimed());
    QVERIFY(CGlobalData::Instance()->hasDownloads());
    // Time state 1 is running; state 2 below is done.
    QCOMPARE(rowData(0, CPlaybackRecordList::TimeStateRole).toInt(), 1);
    timed->click();
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("the record is downloading, please wait a moment"));

    // Icon steps scaled by the half of the record requested.
    const struct
    {
        int progress;
        const char *icon;
    } steps[] = {{1, "/icons/TimeDownload1.png"},
                 {100, "/icons/TimeDownload4.png"},
                 {500, "/icons/TimeDownload16.png"},
                 {700, "/icons/TimeDownload16.png"}};
    // The injected reports name the record the way the library would, as a local 8-bit string with
    // its terminator.
    const QByteArray raw = name.toLocal8Bit();
    // With half of the record requested, progress 500 already reaches the last icon and 700 stays
    // on it.
    for (const auto &s : steps) {
        PYXSim_InjectEventText(3, 11, m_dvr, 0, 1000, raw.constData(), static_cast<int>(raw.size() + 1), 0,
                               s.progress, "x.h264", nullptr);
        PlaybackFixture::settle();
        QCOMPARE(iconOf(timed), QString::fromLatin1(s.icon));
    }

    // The real download ends: the flag, the list free, the finished dialog's choices.
    QVERIFY(runUntil([&] { return rowData(0, CPlaybackRecordList::TimeStateRole).toInt() == 2; }));
    QCOMPARE(iconOf(timed), QStringLiteral("/icons/flag.png"));
    QVERIFY(!f.list()->isDownloadClaimed());
    const QString saved = rowData(0, CPlaybackRecordList::SavedNameRole).toString();
    // The saved name is relative to the download folder, where the file must exist.
    QVERIFY(QFileInfo::exists(QDir(CGlobalLogic::Instance()->getDownloadPath()).filePath(saved)));

    const struct
    {
        const char *button;
        int opened;
        bool dialogAgain;
    } choices[] = {{"Open file path", 1, false}, {"Continue download", 0, true}, {"Cancel", 0, false}};
    for (const auto &c : choices) {
        f.opened.clear();
        bool again = false;
        WhenShown finished(QStringLiteral("CDownloadByTimeFinishedDialog"), [&](QWidget *w) {
            PlaybackFixture::buttonByText<QToolButton>(w, QString::fromLatin1(c.button))->click();
        });
        WhenShown next(QStringLiteral("CDownloadByTimeDialog"), [&](QWidget *w) {
            again = true;
            // Rejecting the stretch dialog ends the round without a second download.
            static_cast<QDialog *>(w)->reject();
        });
        timed->click();
        QVERIFY(finished.done());
        QCOMPARE(f.opened.size(), c.opened);
        if (c.opened)
            QCOMPARE(f.opened.first(), QStringLiteral("xdg-open ") + downloadFolder());
        QCOMPARE(again, c.dialogAgain);
        // The row stays done whatever the choice.
        QCOMPARE(rowData(0, CPlaybackRecordList::TimeStateRole).toInt(), 2);
    }
}

void TestPlaybackRecords::timeDownloadOfARecordWithoutLength()
{
    f.openPage();
    f.showRecords();
    const PYX_RecordInfo r =
        PlaybackFixture::record(m_dvr, 0, QDateTime::currentDateTime().addSecs(-3600), 0, 3, 64);
    PlaybackFixture::reply(r);
    PlaybackFixture::settle();
    QToolButton *timed = rowButtons(0).value(1);
    QVERIFY(timed);
    int refused = 0;
    WhenShown dialog(QStringLiteral("CDownloadByTimeDialog"), [&](QWidget *w) {
        PlaybackFixture::buttonByText<QToolButton>(w, QStringLiteral("Download"))->click();
        // Adds one if the refusal toast is shown, so a download that went through leaves the count
        // at 0.
        refused += PlaybackFixture::toastText() == QLatin1String("Begin time must be earlier end time.");
        PlaybackFixture::buttonByText<QToolButton>(w, QStringLiteral("Cancel"))->click();
    });
    timed->click();
    QVERIFY(dialog.done());
    QCOMPARE(refused, 1);
    // A progress report for it shows the last step instead of dividing by its length.
    PYXSim_InjectEventText(3, 11, m_dvr, 0, 1000, r.fileName, static_cast<int>(strlen(r.fileName) + 1), 0,
                           300, "y.h264", nullptr);
    PlaybackFixture::settle();
    QCOMPARE(iconOf(timed), QStringLiteral("/icons/TimeDownload16.png"));
}

void TestPlaybackRecords::timeViewRows()
{
    f.openPage();
    CPlaybackRecordTime *view = f.timeView();
    CTimePanel *panel = view->panel();
    const QDateTime day(QDate(2026, 3, 2), QTime(8, 0));
    // Replies of two channels interleaved: each record goes to its own channel's row.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, day, 600));
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 1, day.addSecs(60), 600, 1));
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, day.addSecs(3600), 600, 2));
    // Past midnight: drawn to the end of its day, played whole.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 0, QDateTime(day.date(), QTime(23, 30)), 3600, 9));
    PlaybackFixture::settle();
    // Rows 0 and 1 are in use, one per channel.
    QCOMPARE(view->lastRow(), 1);
    QCOMPARE(panel->rowWidget(0)->spans().size(), 3);
    QCOMPARE(panel->rowWidget(1)->spans().size(), 1);
    QCOMPARE(panel->tree()->topLevelItem(1)->text(0), QStringLiteral("(2) Lobby DVR-2"));
    const CTimePanelItem::TimeSpan late = panel->rowWidget(0)->spans().last();
    // Drawn to the last second of its day, while the seek below plays the whole hour.
    QCOMPARE(late.end, QDateTime(day.date(), QTime(23, 59, 59)));
    // The span's colour follows the record's type, so types 9 and 1 give different colours.
    QCOMPARE(late.colour, skinColor(15));
    QCOMPARE(panel->rowWidget(1)->spans().first().colour, skinColor(18));

    QSignalSpy plays(view, &CPlaybackRecordTime::playRecords);
    // A minute before the row's first record finds nothing to play, and no signal comes.
    view->onSeekTime(0, day.addSecs(-60)); // before the row's first record
    QCOMPARE(plays.size(), 0);
    view->onSeekTime(0, QDateTime(day.date(), QTime(23, 45)));
    QCOMPARE(plays.size(), 1);
    const auto played = plays.first().at(1).value<QList<PYX_RecordInfo>>();
    QCOMPARE(played.size(), 1);
    // The record is played whole: 3600 s, not cut at midnight.
    QCOMPARE(played.first().end - played.first().begin, 3600);

    // Sixteen channels get rows; a seventeenth is dropped.
    for (int ch = 2; ch < 17; ++ch)
        PlaybackFixture::reply(PlaybackFixture::record(m_dvr, ch, day, 60));
    PlaybackFixture::settle();
    // Rows 0 to 15 are used and no seventeenth row is made.
    QCOMPARE(view->lastRow(), 15);
    QCOMPARE(panel->rowCount(), 16);
    QCOMPARE(panel->rowWidget(15)->spans().size(), 1);

    // A clear puts every label back and keeps the rows.
    view->onClearRecordList();
    QCOMPARE(view->lastRow(), -1);
    QCOMPARE(panel->rowCount(), 16);
    // The label keeps only the row's number once cleared, e.g. "(2)".
    QCOMPARE(panel->tree()->topLevelItem(1)->text(0), QStringLiteral("(2)"));
    QVERIFY(panel->rowWidget(0)->spans().isEmpty());
}

void TestPlaybackRecords::hostileInput()
{
    f.openPage();
    f.showRecords();
    // A finished download by time whose saved name leaves the download folder.
    const PYX_RecordInfo r =
        PlaybackFixture::record(m_dvr, 0, QDateTime::currentDateTime().addSecs(-7200), 600);
    PlaybackFixture::reply(r);
    PlaybackFixture::settle();
    // A done report whose saved name climbs out of the download folder.
    PYXSim_InjectEventText(3, 11, m_dvr, 0, 1000, r.fileName, static_cast<int>(strlen(r.fileName) + 1), 0,
                           1000, "../../../../etc/hostname", nullptr);
    PlaybackFixture::settle();
    WhenShown finished(QStringLiteral("CDownloadByTimeFinishedDialog"), [&](QWidget *w) {
        PlaybackFixture::buttonByText<QToolButton>(w, QStringLiteral("Open file path"))->click();
    });
    rowButtons(0).value(1)->click();
    QVERIFY(finished.done());
    // The folder is not opened, and the toast says why.
    QVERIFY(f.opened.isEmpty());
    QVERIFY2(PlaybackFixture::toastText().contains(QLatin1String("outside the download folder"))
                 || PlaybackFixture::toastText().contains(QLatin1String("does not exist")),
             qPrintable(PlaybackFixture::toastText()));

    // A local record whose file is gone, and one with an empty name.
    f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
    // Local rows on channel 1: one whose file does not exist, one with an empty name.
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 1, QDateTime::currentDateTime(), 60, 4, 10,
                                                   "/nonexistent/zul/rec.h264", 0));
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 1, QDateTime::currentDateTime(), 60, 4, 10, "", 0));
    PlaybackFixture::settle();
    // The last two rows are the two local records just added.
    for (int row : {rows() - 2, rows() - 1}) {
        rowButtons(row).value(0)->click();
        QVERIFY(PlaybackFixture::toastText().contains(QLatin1String("does not exist")));
    }
    QVERIFY(f.opened.isEmpty());

    // A storm of random replies and download reports, begin after end included.
    QRandomGenerator random(1712);
    const char *names[] = {"", "ch00_x.h264", "../../a", r.fileName};
    for (int i = 0; i < 400; ++i) {
        PYX_RecordInfo x;
        random.fillRange(reinterpret_cast<quint32 *>(&x), sizeof x / sizeof(quint32));
        // The name is terminated at its last or next-to-last byte, alternating, so every name read
        // stays within the array.
        x.fileName[sizeof x.fileName - 1 - (i % 2)] = '\0';
        const int kind = static_cast<int>(random.bounded(5));
        // Half the events name the real device, the others random handles.
        const long device = random.bounded(2) ? m_dvr : static_cast<long>(random.generate());
        const int state = static_cast<int>(random.bounded(-30, 3));
        const char *name = names[random.bounded(4)];
        // Kind 0 injects a record reply with a random channel and state; the other kinds inject
        // text reports with random names and progress from -5 to 1199.
        if (kind == 0)
            PYXSim_InjectEvent(1, 12, device, static_cast<int>(random.bounded(-2, 20)), state, &x, sizeof x,
                               0, 0);
        else
            PYXSim_InjectEventText(3, 9 + kind, device, static_cast<int>(random.bounded(0, 3)),
                                   kind >= 3 ? state : 1000 + i, name, static_cast<int>(strlen(name) + 1), 0,
                                   random.bounded(-5, 1200), name, nullptr);
    }
    PlaybackFixture::settle();
    QVERIFY(f.opened.isEmpty());
    // More than two rows: the storm did not clear what was listed before it.
    QVERIFY(rows() > 2);
}

void TestPlaybackRecords::folderThatCannotBeOpenedIsTold_data()
{
    QTest::addColumn<bool>("installed"); // xdg-open on the path (the test's stand-in)
    QTest::addColumn<QString>("why");
    QTest::newRow("xdg-open missing") << false << "the program xdg-open is not installed";
    QTest::newRow("xdg-open not started") << true << "xdg-open could not be started";
}

// "Go to File" of a local record where the file manager cannot be started: the toast
// names the folder and why.
void TestPlaybackRecords::folderThatCannotBeOpenedIsTold()
{
    QFETCH(bool, installed);
    QFETCH(QString, why);
    // A temporary folder holding only an empty `rec.h264` file.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("rec.h264"));
    QFile record(file);
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.close();
    // PATH is saved so it can be put back before any check can return.
    const QByteArray path = qgetenv("PATH");
    if (installed)
        f.recordOpens(false);
    else
        CFolderOpener::setStarter(nullptr);
    // PATH now names only the temporary folder, whose one file is the record.
    qputenv("PATH", QFile::encodeName(folder.path()));

    f.openPage();
    f.showRecords();
    f.page->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
    PlaybackFixture::reply(PlaybackFixture::record(m_dvr, 1, QDateTime::currentDateTime(), 60, 4, 10,
                                                   QFile::encodeName(file).constData(), 0));
    PlaybackFixture::settle();
    // The last row is the local record; its button goes to the file's folder.
    rowButtons(rows() - 1).value(0)->click();
    const QString toast = PlaybackFixture::toastText();
    // Restored before the comparison, since a failed check returns at once and would leave PATH
    // and the fixture changed.
    qputenv("PATH", path);
    f.recordOpens();
    // The folder is named in canonical form, since the temporary folder may sit behind a link.
    QCOMPARE(toast, QStringLiteral("The folder %1 cannot be opened: %2.")
                        .arg(QFileInfo(QFileInfo(file).canonicalFilePath()).path(), why));
}

// Creates the application object and runs each private slot, each data row on its own.
QTEST_MAIN(TestPlaybackRecords)
#include "tst_playbackrecords.moc"
