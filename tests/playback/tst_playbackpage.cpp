/*
 * Drives the playback page through a simulated device library and reads back what the page did. It
 * checks the journal of library calls the page made, the toast text, and the state of widgets.
 * Each test slot starts from the fixture state reset in init(), registers devices and ticks
 * channels, opens the page, and only then acts on the search panels, the record list, the time
 * view or the tool strip. Helpers look widgets up by object name or button text on every call, so
 * they find whatever the freshly opened page created. Replies from the library arrive only while
 * the tests settle the event loop.
 */
#include "tests/playback/playbackfixture.h"

#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"
#include "playback/ctabwidget.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "core/skin.h"
#include "tests/dateeditcheck.h"

#include <QTreeWidget>
#include <QSignalSpy>

#include <QCheckBox>
#include <QFile>
#include <QTabBar>

// The playback page against the simulated fleet: the search checks of both panels, the
// road from a search to a playing pane, the commands of the tool strip, local files and
// the time mode.
class TestPlaybackPage : public QObject
{
    Q_OBJECT

    PlaybackFixture f;
    // Device id returned by addLobbyDvr; it stays 0 in tests that never call it, and tests that
    // tick channels use it as the device argument.
    long m_dvr = 0;

    // Built from the ZUL_SOURCE_DIR environment variable; if that is unset the result is a bare
    // relative path, and the QVERIFY on opening the file fails.
    static QString fleetFile()
    {
        return qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/tests/playback/recorder64.json");
    }

    // The address is a documentation-range address; an id above zero means the simulated library
    // accepted the device. The settle gives the add its replies before the caller ticks channels.
    void addLobbyDvr()
    {
        m_dvr = PlaybackFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        QVERIFY(m_dvr > 0);
        PlaybackFixture::settle(500);
    }

    // Matched by button text, not object name, inside the panel named by its object name.
    QToolButton *searchButton(const char *panelName) const
    {
        return PlaybackFixture::buttonByText<QToolButton>(f.panel(panelName), QStringLiteral("Search"));
    }

    // Sets both edits of one panel directly, so the page's own reaction to a changed begin or end
    // (such as time mode pulling the end date) runs as it would for a user.
    void setSpan(const char *panelName, const QDateTime &begin, const QDateTime &end)
    {
        QWidget *p = f.panel(panelName);
        p->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))->setDateTime(begin);
        p->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))->setDateTime(end);
    }

    // Both events land on the viewport at the centre of the cell's rectangle, so callers scroll
    // the index into view before calling this.
    static void doubleClick(QTableView *table, const QModelIndex &index)
    {
        const QPoint at = table->visualRect(index).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    // Index 0 is the device search tab and index 1 the local one, as searchChecks and stripLooks
    // use them.
    void setTab(int index)
    {
        f.page->findChild<CTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(index);
    }

    // Combo index 1 selects time mode and index 0 leaves it.
    void setTimeMode(bool on)
    {
        f.strip()->findChild<QComboBox *>(QStringLiteral("comboBoxPlayMode"))->setCurrentIndex(on ? 1 : 0);
    }

    // Searches today's recordings of the ticked channels and lets the replies arrive.
    void searchToday()
    {
        setSpan("PlaybackSearchDevice", QDateTime(QDate::currentDate(), QTime(0, 0)),
                QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        searchButton("PlaybackSearchDevice")->click();
        PlaybackFixture::settle(300);
        PlaybackFixture::settle(300);
    }

private slots:
    // The library is set up once for the whole run and torn down at the end, while init() resets
    // the fixture before every slot so tests do not see each other's devices or journal.
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    void init() { f.resetState(); }

    void searchDatesInTheLanguage_data() { DateEditCheck::languageRows(); }
    void searchDatesInTheLanguage();
    void searchChecks_data();
    void searchChecks();
    void searchToPlayingPane();
    void stripCommandsReachTheLibrary();
    void stripLooks();
    void localFiles();
    void timeModeSearchAndPlay();
};

// Both search panels' spans show the language's date, padded, with the 24-hour time.
void TestPlaybackPage::searchDatesInTheLanguage()
{
    // Each row from DateEditCheck::languageRows gives a language and the text both date edits are
    // expected to show in it.
    QFETCH(QString, language);
    QFETCH(QString, dateTime);
    const DateEditCheck::Language shownLanguage(language);
    QVERIFY(shownLanguage.ok());
    // The page is opened after the language check, so the panels are built under that language.
    f.openPage();
    for (const char *name : {"PlaybackSearchDevice", "PlaybackSearchLocal"}) {
        QWidget *panel = f.panel(name);
        QVERIFY2(panel, name);
        QCOMPARE(DateEditCheck::shown({panel->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin")),
                                       panel->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))}),
                 QStringList({dateTime, dateTime}));
    }
}

// Row columns: the panel under test, whether time mode is on, begin and end as seconds after
// today's midnight, how many channels are ticked, the expected toast (a null string skips the
// toast check), and the expected counts of StopPlayback and query calls.
void TestPlaybackPage::searchChecks_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("timeMode");
    QTest::addColumn<int>("beginSecs");
    QTest::addColumn<int>("endSecs");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("queries");

    const QString order = QStringLiteral("The begin time should be earlier than the end time!");
    const QString oneDay = QStringLiteral("Time mode can only search a day of record!");
    const QString tooMany =
        QStringLiteral("the selected channel is too much, the selected channel cann't more the 32");
    const QString none = QStringLiteral("Select Some Channels Please!");
    for (const QString &panel :
         {QStringLiteral("PlaybackSearchDevice"), QStringLiteral("PlaybackSearchLocal")}) {
        // Row names are prefixed "device" or "local" so each panel's rows stay distinct in the
        // output.
        const QByteArray p = panel.endsWith(QLatin1String("Device")) ? "device" : "local";
        QTest::newRow(p + " begin equals end") << panel << false << 3600 << 3600 << 2 << order << 0 << 0;
        QTest::newRow(p + " begin after end") << panel << false << 7200 << 3600 << 2 << order << 0 << 0;
        // 0 to 86460 seconds runs from today's midnight to 00:01 tomorrow, more than one day,
        // which time mode refuses.
        QTest::newRow(p + " time mode over two days")
            << panel << true << 0 << 86400 + 60 << 2 << oneDay << 0 << 0;
        // With no channel ticked the time checks still pass, so the 16 stops happen and only then
        // does the channel check refuse with no query.
        QTest::newRow(p + " nothing ticked") << panel << false << 0 << 86399 << 0 << none << 16 << 0;
    }
    // 32 ticked channels is the largest count the device panel accepts: one query per channel and
    // no toast.
    QTest::newRow("device 32 channels")
        << QStringLiteral("PlaybackSearchDevice") << false << 0 << 86399 << 32 << QString() << 16 << 32;
    QTest::newRow("device 33 channels")
        << QStringLiteral("PlaybackSearchDevice") << false << 0 << 86399 << 33 << tooMany << 16 << 0;
    // The local panel has no 32-channel limit: 33 ticked channels send 33 local queries and raise
    // no toast.
    QTest::newRow("local 33 channels")
        << QStringLiteral("PlaybackSearchLocal") << false << 0 << 86399 << 33 << QString() << 16 << 33;
}

void TestPlaybackPage::searchChecks()
{
    QFETCH(QString, panel);
    QFETCH(bool, timeMode);
    QFETCH(int, beginSecs);
    QFETCH(int, endSecs);
    QFETCH(int, ticked);
    QFETCH(QString, toast);
    QFETCH(int, stops);
    QFETCH(int, queries);

    // The fleet file provides the 64-channel recorder; its address must match the one added below.
    QFile fleet(fleetFile());
    QVERIFY(fleet.open(QIODevice::ReadOnly));
    QVERIFY(PYXSim_LoadFleet(fleet.readAll().constData()) > 0);
    const long recorder =
        PlaybackFixture::addByAddress(QStringLiteral("192.0.2.80"), QStringLiteral("Big Recorder"));
    PlaybackFixture::settle(500);
    QVERIFY(recorder > 0);
    // Channels 0 to ticked-1 are ticked, so the count in the row is exactly the number of ticked
    // channels.
    QList<int> channels;
    for (int k = 0; k < ticked; ++k)
        channels << k;
    if (ticked > 0)
        PlaybackFixture::tick(recorder, channels);

    f.openPage();
    const bool local = panel.endsWith(QLatin1String("Local"));
    // The tab matching the panel is selected before time mode and the span are set.
    setTab(local ? 1 : 0);
    setTimeMode(timeMode);
    const QDateTime day(QDate::currentDate(), QTime(0, 0));
    setSpan(panel.toLatin1().constData(), day.addSecs(beginSecs), day.addSecs(endSecs));
    // The journal and toast are cleared only after setup, so the counts below hold just what this
    // one press caused.
    PYXSim_JournalClear();
    PlaybackFixture::toast()->clear();
    searchButton(panel.toLatin1().constData())->click();

    // A null toast column means this row does not check the toast text at all.
    if (!toast.isNull())
        QCOMPARE(PlaybackFixture::toastText(), toast);
    // The first 16 panes stop before a search that passed the time checks, and only they.
    const QStringList stopped = PlaybackFixture::callTexts(QStringLiteral("StopPlayback"));
    QCOMPARE(stopped.size(), stops);
    if (stops) {
        // The 16 stops run from window 256 to 271, that is 256 plus pane indexes 0 through 15.
        QVERIFY2(stopped.first().startsWith(QLatin1String("StopPlayback(256)")), qPrintable(stopped.first()));
        QVERIFY2(stopped.last().startsWith(QLatin1String("StopPlayback(271)")), qPrintable(stopped.last()));
    }
    const QStringList sent = PlaybackFixture::callTexts(local ? QStringLiteral("QureyLocalRecordByChannel")
                                                              : QStringLiteral("QueryDeviceRecord"));
    QCOMPARE(sent.size(), queries);
    // Worked case: the row ends at 86460 seconds, 00:01 tomorrow; after the refusal the end keeps
    // 00:01 but takes today's date.
    if (timeMode) {
        // The end now lies on the begin's day; a second press searches that day.
        auto *end = f.panel(panel.toLatin1().constData())
                        ->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"));
        QCOMPARE(end->date(), day.date());
        QCOMPARE(end->time(), QTime(0, 1));
    }
}

void TestPlaybackPage::searchToPlayingPane()
{
    addLobbyDvr();
    // Only channels 0 and 1 are ticked, so the search sends exactly two device queries.
    PlaybackFixture::tick(m_dvr, {0, 1});
    f.openPage();
    searchToday();

    // One query per ticked channel, with this search's number.
    const QStringList queries = PlaybackFixture::callTexts(QStringLiteral("QueryDeviceRecord"));
    QCOMPARE(queries.size(), 2);
    // The first query names the device and channel 0; the second ends with channel 1's arguments,
    // this search's number and a return value of 1.
    QVERIFY2(queries.at(0).startsWith(QStringLiteral("QueryDeviceRecord(%1, 0, ").arg(m_dvr)),
             qPrintable(queries.at(0)));
    const int number = f.page->findChild<CPlaybackSearchDevice *>()->searchNumber();
    QVERIFY2(queries.at(1).endsWith(QStringLiteral(", 0, %1) = 1").arg(number)), qPrintable(queries.at(1)));

    CPlaybackRecordList *list = f.list();
    QTableView *table = list->table();
    QVERIFY(list->isVisible()); // the search checked the record-panel toggle
    QVERIFY(table->model()->rowCount() > 2);
    QCOMPARE(PlaybackFixture::cell(table, 0, 0), QStringLiteral("Lobby DVR"));
    // Column 1 shows the channel by the model manager's display name for channel 0 of the device.
    QCOMPARE(PlaybackFixture::cell(table, 0, 1), CModelManager::Instance()->channelDisplayName(m_dvr, 0));
    const QStringList types = {"All", "IOAlarm", "MotionAlarm", "Regular", "Manual"};
    bool channelTwo = false;
    // Every row must carry a known record type and a begin time that parses and is not in the
    // future, and at least one row must belong to channel index 1.
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        QVERIFY(types.contains(PlaybackFixture::cell(table, r, 2)));
        const QDateTime begin =
            QDateTime::fromString(PlaybackFixture::cell(table, r, 3), QStringLiteral("yyyy-MM-dd,hh:mm:ss"));
        QVERIFY(begin.isValid());
        QVERIFY(begin.date() <= QDate::currentDate());
        channelTwo =
            channelTwo || table->model()->index(r, 0).data(CPlaybackRecordList::ChannelRole).toInt() == 1;
    }
    QVERIFY(channelTwo);

    // Four panes shown, the fourth active: the file plays there and the first becomes
    // active (after the last shown pane comes the first).
    f.page->onActiveWnd(3);
    // Pane 3 maps to window 259, that is 256 plus the pane index, the same mapping seen in the
    // stop calls.
    QCOMPARE(f.page->currentWnd(), 259);
    // Walks to the first row whose type is not MotionAlarm and plays that row.
    int row = 0;
    while (PlaybackFixture::cell(table, row, 2) == QLatin1String("MotionAlarm"))
        ++row;
    PYXSim_JournalClear();
    const QModelIndex index = table->model()->index(row, 1);
    table->scrollTo(index);
    doubleClick(table, index);
    const QStringList played = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
    QCOMPARE(played.size(), 1);
    QVERIFY2(played.first().startsWith(QLatin1String("PlaybackByFile(259, ")), qPrintable(played.first()));
    QVERIFY2(played.first().endsWith(QLatin1String(" = 1")), qPrintable(played.first()));
    // After playing in pane 3, the active pane moves on to pane 0 (window 256).
    QCOMPARE(f.page->currentWnd(), 256);
    QCOMPARE(f.timeView()->panel()->rowCount(), 4);

    // The library's "started" report marks the pane it names, not the new active one.
    PlaybackFixture::settle(100);
    // After the settle the started report has marked pane 3, where the file went, and pane 0 still
    // has no video info.
    QVERIFY(f.display()->getPaneVideoInfo(3) != 0);
    QCOMPARE(f.display()->getPaneVideoInfo(0), 0L);
    QVERIFY(f.display()->isChannelPlaying(
        m_dvr, table->model()->index(row, 0).data(CPlaybackRecordList::ChannelRole).toInt()));

    // The same channel again is refused while it plays.
    PYXSim_JournalClear();
    // The same index as before, so the same channel, which is now playing.
    doubleClick(table, index);
    QVERIFY(
        PlaybackFixture::toastText().endsWith(QLatin1String("is playing, close this channel first please")));
    QVERIFY(PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile")).isEmpty());

    // The slider follows the active pane's reports only.
    f.page->onActiveWnd(3);
    // Position 400 for window 259, the active pane, moves the slider; the later report for 257
    // must leave it unchanged.
    PYXSim_InjectPosition(259, 400, static_cast<long>(QDateTime::currentSecsSinceEpoch()), 0);
    PlaybackFixture::settle();
    QCOMPARE(f.slider()->value(), 400);
    const int before = f.slider()->value();
    PYXSim_InjectPosition(257, 900, static_cast<long>(QDateTime::currentSecsSinceEpoch()), 0);
    PlaybackFixture::settle();
    QCOMPARE(f.slider()->value(), before);

    // A press on the slider seeks the active pane; the end report closes the pane.
    PYXSim_JournalClear();
    // Press and release at x = 0 ask for position 0, so the seek goes to window 259 with 0.
    QTest::mousePress(f.slider(), Qt::LeftButton, {}, QPoint(0, f.slider()->height() / 2));
    QTest::mouseRelease(f.slider(), Qt::LeftButton, {}, QPoint(0, f.slider()->height() / 2));
    const QStringList seeks = PlaybackFixture::callTexts(QStringLiteral("SeekPlayback"));
    QCOMPARE(seeks.size(), 1);
    QVERIFY2(seeks.first().startsWith(QLatin1String("SeekPlayback(259, 0)")), qPrintable(seeks.first()));
    // A position of -1 is the end report: it closes the pane and resets the slider to 0.
    PYXSim_InjectPosition(259, -1, 0, 0);
    PlaybackFixture::settle();
    QCOMPARE(f.slider()->value(), 0);
}

void TestPlaybackPage::stripCommandsReachTheLibrary()
{
    addLobbyDvr();
    // One channel is ticked so row 0 of the list is a file of that channel.
    PlaybackFixture::tick(m_dvr, {0});
    f.openPage();
    searchToday();
    QTableView *table = f.list()->table();
    QVERIFY(table->model()->rowCount() > 0);
    table->selectRow(0);

    // Play on an idle pane starts the selected file in it.
    CPlaybackToolBtnPanel *strip = f.strip();
    PYXSim_JournalClear();
    // Pane 0 is idle, so Play starts the selected row's file in window 256.
    strip->button(CPlaybackToolBtnPanel::PlayButton)->click();
    QVERIFY(PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"))
                .value(0)
                .startsWith(QLatin1String("PlaybackByFile(256, ")));
    PlaybackFixture::settle(100);
    // Makes pane 0 active again so the buttons below act on window 256.
    f.page->onActiveWnd(0);

    // Each button, with the pane playing, reaches the library for window 256.
    struct Step
    {
        int button;
        const char *call;
    };
    // Steps run in order against the same playing pane: fast, slow, one frame, Play on a playing
    // pane (which pauses), then stop.
    const Step steps[] = {
        {CPlaybackToolBtnPanel::FastButton, "FastPlayback(256)"},
        {CPlaybackToolBtnPanel::SlowButton, "SlowPlayback(256)"},
        {CPlaybackToolBtnPanel::NextFrameButton, "PlaybackNextFrame(256)"},
        {CPlaybackToolBtnPanel::PlayButton, "PasuePlayback(256)"},
        {CPlaybackToolBtnPanel::StopButton, "StopPlayback(256)"},
    };
    for (const Step &step : steps) {
        PYXSim_JournalClear();
        strip->button(step.button)->click();
        const QString call = QString::fromLatin1(step.call);
        // The function name is the call text up to the parenthesis, for example
        // "FastPlayback(256)" gives "FastPlayback"; exactly one such call must appear and it must
        // start with the full text.
        const QStringList lines = PlaybackFixture::callTexts(call.left(call.indexOf(QLatin1Char('('))));
        QVERIFY2(lines.size() == 1 && lines.first().startsWith(call),
                 qPrintable(call + QLatin1Char(' ') + lines.join(QLatin1Char('|'))));
        PlaybackFixture::settle(50);
    }
    // The speed reports came back to the tips; the frame step left the pause look.
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::PlayButton)->toolTip(), QStringLiteral("Play"));

    // Play with no file chosen: the toast, and the stopped and paused look.
    table->clearSelection();
    // Pane 1 is idle and nothing is selected, so Play has no file to start.
    f.page->onActiveWnd(1);
    strip->button(CPlaybackToolBtnPanel::PlayButton)->click();
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("Please select a record file!"));
    QVERIFY(strip->button(CPlaybackToolBtnPanel::StopButton)->isEnabled());
    // The tooltip reads "Pause" while the buttons show the stopped and paused look.
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::PlayButton)->toolTip(), QStringLiteral("Pause"));
}

void TestPlaybackPage::stripLooks()
{
    f.openPage();
    CPlaybackToolBtnPanel *strip = f.strip();
    QToolButton *slow = strip->button(CPlaybackToolBtnPanel::SlowButton);
    QToolButton *fast = strip->button(CPlaybackToolBtnPanel::FastButton);
    // Each row gives a speed value and the two tips it should produce. 1024 is normal speed with
    // both tips plain; 128 is 1024/8 and shows "Slow X1/8", and 2048 is 1024 x 2 and shows "Fast
    // X2". 3072 is not one of the listed steps and leaves both tips plain.
    const struct
    {
        int speed;
        const char *slowTip;
        const char *fastTip;
    } speeds[] = {{128, "Slow X1/8", "Fast"}, {256, "Slow X1/4", "Fast"}, {512, "Slow X1/2", "Fast"},
                  {1024, "Slow", "Fast"},     {2048, "Slow", "Fast X2"},  {4096, "Slow", "Fast X4"},
                  {8192, "Slow", "Fast X8"},  {3072, "Slow", "Fast"}};
    for (const auto &s : speeds) {
        // The library's speed report (3/16) reaches both tips.
        PYXSim_InjectEvent(3, 16, 1, 0, s.speed, nullptr, -1, 256, 0);
        PlaybackFixture::settle();
        QCOMPARE(slow->toolTip(), QString::fromLatin1(s.slowTip));
        QCOMPARE(fast->toolTip(), QString::fromLatin1(s.fastTip));
    }

    // Frame buttons by play source and synchronous play.
    QToolButton *pre = strip->button(CPlaybackToolBtnPanel::PreFrameButton);
    QToolButton *next = strip->button(CPlaybackToolBtnPanel::NextFrameButton);
    // The pre-frame button is enabled only with the local tab selected.
    QVERIFY(!pre->isEnabled());
    setTab(1);
    QVERIFY(pre->isEnabled());
    setTab(0);
    QVERIFY(!pre->isEnabled());
    setTimeMode(true);
    auto *sync = strip->findChild<QCheckBox *>(QStringLiteral("checkBoxSyncPlay"));
    QVERIFY(sync->isVisible());
    // Sync play disables the next-frame button, and unticking it enables the button again.
    sync->setChecked(true);
    QVERIFY(!next->isEnabled());
    sync->setChecked(false);
    QVERIFY(next->isEnabled());
    setTimeMode(false);
    QVERIFY(!sync->isVisible());

    // Splits, full screen and back with Escape.
    auto *modes = strip->findChild<QComboBox *>(QStringLiteral("comboBoxWindowMode"));
    modes->setCurrentIndex(2);
    QCOMPARE(f.display()->getWindowMode(), 9);
    // Index 4 lifts the video area into its own top-level window and shows the Escape hint.
    modes->setCurrentIndex(4);
    QWidget *area = f.display()->videoWnd();
    QVERIFY(area->isWindow());
    QCOMPARE(PlaybackFixture::toastText(), QStringLiteral("Press the key 'ESC' to exit the full screen"));
    QTest::keyClick(area, Qt::Key_Escape);
    // QTRY waits because leaving full screen is not done by the time keyClick returns; the combo
    // goes back to index 2 and the window mode it gave before.
    QTRY_VERIFY(!area->isWindow());
    QTRY_COMPARE(modes->currentIndex(), 2);
    QCOMPARE(f.display()->getWindowMode(), 9);
}

void TestPlaybackPage::localFiles()
{
    f.openPage();
    CPlaybackToolBtnPanel *strip = f.strip();
    QString chosen;
    // The dialog is replaced by a lambda that returns the current value of chosen. It captures
    // chosen by reference, so each assignment below changes what the next Open File press
    // receives.
    CPlaybackToolBtnPanel::setFileChooser(
        [&chosen](QWidget *, const QString &, const QString &, const QString &) { return chosen; });
    const QString folder = f.programFolder() + QLatin1Char('/');
    const struct
    {
        int length;
        bool played;
    } paths[] = {{108, true}, {109, false}};
    for (const auto &p : paths) {
        // The padding is the target length minus the folder and the five characters of ".h264".
        // For 108 the path is exactly 108 characters and plays; 109 is refused with a toast.
        chosen = folder + QString(p.length - folder.size() - 5, QLatin1Char('a')) + QStringLiteral(".h264");
        QCOMPARE(chosen.size(), p.length);
        PYXSim_JournalClear();
        PlaybackFixture::toast()->clear();
        strip->button(CPlaybackToolBtnPanel::OpenFileButton)->click();
        const QStringList played = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
        QCOMPARE(played.size(), p.played ? 1 : 0);
        QCOMPARE(PlaybackFixture::toastText().isEmpty(), p.played);
    }
    // The page counts bytes: 108 characters of which some take two bytes are refused.
    chosen = folder + QString(108 - folder.size() - 5, QChar(0xe9)) + QStringLiteral(".h264");
    PYXSim_JournalClear();
    strip->button(CPlaybackToolBtnPanel::OpenFileButton)->click();
    QVERIFY(PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile")).isEmpty());
    QCOMPARE(PlaybackFixture::toastText(),
             QStringLiteral("Open file failed, the record file path was too long"));
}

void TestPlaybackPage::timeModeSearchAndPlay()
{
    addLobbyDvr();
    PlaybackFixture::tick(m_dvr, {0, 1});
    f.openPage();
    // The end date follows the begin date when time mode is chosen.
    setSpan("PlaybackSearchDevice", QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)),
            QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    setTimeMode(true);
    auto *end =
        f.panel("PlaybackSearchDevice")->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"));
    // Switching time mode on moved the end date to the begin date, yesterday, without pressing
    // Search.
    QCOMPARE(end->date(), QDate::currentDate().addDays(-1));
    QVERIFY(f.strip()->findChild<QCheckBox *>(QStringLiteral("checkBoxSyncPlay"))->isVisible());

    searchButton("PlaybackSearchDevice")->click();
    PlaybackFixture::settle(300);
    PlaybackFixture::settle(300);
    CPlaybackRecordTime *view = f.timeView();
    QVERIFY(view->isVisible());
    QVERIFY(!f.slider()->isVisible());
    // Row 1 is the last row: one row for each of the two ticked channels. The labels number
    // channels from one.
    QCOMPARE(view->lastRow(), 1);
    CTimePanel *panel = view->panel();
    QTreeWidget *tree = panel->tree();
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("(1) Lobby DVR-1"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("(2) Lobby DVR-2"));
    const QList<CTimePanelItem::TimeSpan> &spans = panel->rowWidget(0)->spans();
    QVERIFY(spans.size() > 1);
    // Every span must be drawn in one of these four skin colours and begin on yesterday's date.
    const QList<QColor> colours = {skinColor(15), skinColor(16), skinColor(17), skinColor(18)};
    for (const auto &span : spans) {
        QVERIFY(colours.contains(span.colour));
        QCOMPARE(span.begin.date(), QDate::currentDate().addDays(-1));
    }

    // A click in a gap between two records of row 0 plays the later records from there.
    QDateTime gap;
    // Finds the first pair of neighbouring spans more than 60 seconds apart and aims 30 seconds
    // after the earlier one ends, so the point lies inside the gap.
    for (int i = 1; i < spans.size() && !gap.isValid(); ++i)
        if (spans.at(i - 1).end.secsTo(spans.at(i).begin) > 60)
            gap = spans.at(i - 1).end.addSecs(30);
    QVERIFY(gap.isValid());
    // The spy records playRecords; argument 1 of the signal carries the record list that was
    // played.
    QSignalSpy plays(view, &CPlaybackRecordTime::playRecords);
    PYXSim_JournalClear();
    view->onSeekTime(0, gap);
    QCOMPARE(plays.size(), 1);
    const QStringList played = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
    QCOMPARE(played.size(), 1);
    QVERIFY2(played.first().startsWith(QLatin1String("PlaybackByFile(256, ")), qPrintable(played.first()));
    // The play call carries the gap time in epoch seconds, and the first record sent ends after
    // it, so records that ended before the click are left out.
    QVERIFY2(played.first().contains(QString::number(gap.toSecsSinceEpoch())), qPrintable(played.first()));
    const auto records = plays.first().at(1).value<QList<PYX_RecordInfo>>();
    QVERIFY(records.first().end > gap.toSecsSinceEpoch());

    // With Sync Play one click plays every row.
    f.strip()->findChild<QCheckBox *>(QStringLiteral("checkBoxSyncPlay"))->setChecked(true);
    PYXSim_JournalClear();
    view->onSeekTime(0, QDateTime(gap.date(), QTime(23, 0)));
    const QStringList both = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
    QCOMPARE(both.size(), 2);
    QVERIFY(both.at(0).startsWith(QLatin1String("PlaybackByFile(256, ")));
    QVERIFY(both.at(1).startsWith(QLatin1String("PlaybackByFile(257, ")));
}

QTEST_MAIN(TestPlaybackPage)
#include "tst_playbackpage.moc"
