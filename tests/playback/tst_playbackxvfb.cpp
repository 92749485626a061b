/*
 * Drives the playback page of the main window end to end on a virtual X server, checking both the
 * widgets and the calls recorded in the simulated library's journal. initTestCase loads the
 * library and skin once. Before each test, init resets the fixture and builds a fresh frameless
 * main window, which cleanup destroys. mainFlow adds one device, searches, plays a file by
 * double-click, works the control strip, split and full-screen modes, then repeats the search in
 * time mode. The journal is cleared right before each action, so call counts and first-call checks
 * refer to that action alone.
 */
#include "tests/playback/playbackfixture.h"

#include "core/skin.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "playback/ctabwidget.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "tests/xvfbserver.h"

#include <QCheckBox>
#include <QImage>
#include <QRegularExpression>
#include <QTreeWidget>

// The playback page in ZUL's main window on a real X server against the default fleet:
// two Lobby DVR channels searched for today, a file played by double-click, the strip's
// commands, splits and full screen, then the time mode; pictures are saved next to the
// test.
class TestPlaybackXvfb : public QObject
{
    Q_OBJECT

    PlaybackFixture f;
    std::unique_ptr<CZULMainWidget> window;

    // The picture once the device trees have stopped sliding rows in (none when they don't stop).
    QString shoot(const QString &name)
    {
        // An empty return makes the caller's QImage null, so the test's isNull check fails rather
        // than saving a picture taken while rows still slide.
        if (!PlaybackFixture::treesSettled(window.get()))
            return {};
        // Runs pending paint events so the grab shows the settled layout and not the previous
        // frame.
        QCoreApplication::processEvents();
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        window->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
        return file;
    }

    // Only the count reported by PYXSim_WindowStats is returned; made and calls are read and
    // dropped. It serves as a before/after counter showing that a pane's window was drawn to.
    static int painted(int wnd)
    {
        int made = 0, count = 0, calls = 0;
        PYXSim_WindowStats(wnd, &made, &count, &calls);
        return count;
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
    }

    void init()
    {
        f.resetState();
        // A fixed size and position keep click positions and screenshots the same on every run.
        window = std::make_unique<CZULMainWidget>(nullptr, Qt::FramelessWindowHint, false);
        window->setGeometry(0, 0, 1366, 800);
        window->show();
        // Later grabs and synthetic mouse events need a mapped, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), ZUL_TRY_TIMEOUT));
    }

    // Only the window is rebuilt per test; the library stays loaded until cleanupTestCase.
    void cleanup() { window.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void mainFlow();
};

void TestPlaybackXvfb::mainFlow()
{
    // A positive id means the device was added; later pane and journal checks rely on it.
    const long dvr = PlaybackFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
    QVERIFY(dvr > 0);
    PlaybackFixture::settle(500);
    // Channels 0 and 1 are ticked, and the journal check after the search expects exactly two
    // QueryDeviceRecord calls.
    PlaybackFixture::tick(dvr, {0, 1});

    window->onSelectedFuction(FunctionPlayback);
    auto *page = qobject_cast<CPlaybackWidget *>(CFuncWidgetManager::Instance()->builtPage(FunctionPlayback));
    QVERIFY(page && page->isVisible());
    auto *list = page->findChild<CPlaybackRecordList *>();
    auto *strip = page->findChild<CPlaybackToolBtnPanel *>();
    auto *display = page->findChild<CDisplayWidget *>();
    auto *slider = page->findChild<QSlider *>(QStringLiteral("sliderPlayback"));
    QWidget *devicePanel = page->findChild<QWidget *>(QStringLiteral("PlaybackSearchDevice"));
    QToolButton *search = PlaybackFixture::buttonByText<QToolButton>(devicePanel, QStringLiteral("Search"));
    // Clearing here leaves only the search's calls in the journal.
    PYXSim_JournalClear();
    search->click();
    PlaybackFixture::settle(300);
    PlaybackFixture::settle(300);

    QTableView *table = list->table();
    QVERIFY(table->isVisible());
    QVERIFY(table->model()->rowCount() > 2);
    QCOMPARE(PlaybackFixture::callTexts(QStringLiteral("QueryDeviceRecord")).size(), 2);
    // Every row must name the device, start today, and show length then size, for example
    // "1Hours2Minutes 3.5MB" or "45Seconds 800KB".
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        QCOMPARE(PlaybackFixture::cell(table, r, 0), QStringLiteral("Lobby DVR"));
        QVERIFY(PlaybackFixture::cell(table, r, 3)
                    .startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        const QString length = PlaybackFixture::cell(table, r, 5);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^\\d+(Hours\\d+Minutes|Minutes|Seconds) \\d+(\\.\\d)?(KB|MB|GB)$"))
                     .match(length)
                     .hasMatch(),
                 qPrintable(length));
    }

    // A double-click plays the row in the active pane; the next pane becomes active.
    int row = 0;
    // Skips rows whose column 2 reads MotionAlarm and stops at the first other row.
    while (PlaybackFixture::cell(table, row, 2) == QLatin1String("MotionAlarm"))
        ++row;
    const QModelIndex index = table->model()->index(row, 1);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    PYXSim_JournalClear();
    // The single click selects the row before the double click plays it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    const QStringList played = PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile"));
    QCOMPARE(played.size(), 1);
    // The first argument is the active pane's handle: pane 0 is 256, so after playing, the next
    // pane reports 257.
    QVERIFY2(played.first().startsWith(QLatin1String("PlaybackByFile(256, ")), qPrintable(played.first()));
    QCOMPARE(page->currentWnd(), 257);
    // The count is taken before settling, and QTRY_VERIFY then polls until pane 256 has been drawn
    // to again.
    const int before = painted(256);
    PlaybackFixture::settle(1000);
    QTRY_VERIFY(painted(256) > before);
    QVERIFY(display->getPaneVideoInfo(0) != 0);

    // Back on the playing pane: the slider follows its reports.
    page->onActiveWnd(0);
    // A reported position of 250 on the playing pane must move the slider to exactly 250.
    PYXSim_InjectPosition(256, 250, static_cast<long>(QDateTime::currentSecsSinceEpoch()), 0);
    PlaybackFixture::settle();
    QCOMPARE(slider->value(), 250);

    // Fast, slow, frame step, pause and stop reach the library; the tips follow.
    PYXSim_JournalClear();
    // One Fast click gives "Fast X2", and two Slow clicks give "Slow X1/2". After a frame step the
    // Play button offers "Play", and clicking it switches to "Pause".
    strip->button(CPlaybackToolBtnPanel::FastButton)->click();
    PlaybackFixture::settle(50);
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::FastButton)->toolTip(), QStringLiteral("Fast X2"));
    strip->button(CPlaybackToolBtnPanel::SlowButton)->click();
    strip->button(CPlaybackToolBtnPanel::SlowButton)->click();
    PlaybackFixture::settle(50);
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::SlowButton)->toolTip(), QStringLiteral("Slow X1/2"));
    strip->button(CPlaybackToolBtnPanel::NextFrameButton)->click();
    PlaybackFixture::settle(50);
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::PlayButton)->toolTip(), QStringLiteral("Play"));
    strip->button(CPlaybackToolBtnPanel::PlayButton)->click();
    PlaybackFixture::settle(50);
    QCOMPARE(strip->button(CPlaybackToolBtnPanel::PlayButton)->toolTip(), QStringLiteral("Pause"));
    // For each expected call, the name before '(' is looked up in the journal. The first recorded
    // call must start with the full text, so "FastPlayback(256)" is looked up as "FastPlayback".
    for (const char *call :
         {"FastPlayback(256)", "SlowPlayback(256)", "PlaybackNextFrame(256)", "PasuePlayback(256)"}) {
        const QString c = QString::fromLatin1(call);
        QVERIFY2(PlaybackFixture::callTexts(c.left(c.indexOf(QLatin1Char('(')))).value(0).startsWith(c),
                 call);
    }
    // The picture is taken while the file is still open, before Stop.
    QVERIFY(!QImage(shoot(QStringLiteral("playback_file.png"))).isNull());
    strip->button(CPlaybackToolBtnPanel::StopButton)->click();
    PlaybackFixture::settle(100);
    QVERIFY(PlaybackFixture::callTexts(QStringLiteral("StopPlayback"))
                .value(0)
                .startsWith(QLatin1String("StopPlayback(256)")));
    // Pane 0 must stop reporting video info once the stop has been handled.
    QTRY_COMPARE(display->getPaneVideoInfo(0), 0L);

    // Split 9, then full screen and back with Escape.
    auto *modes = strip->findChild<QComboBox *>(QStringLiteral("comboBoxWindowMode"));
    // Index 2 selects nine panes, and index 4 detaches the video area into its own full-screen
    // window.
    modes->setCurrentIndex(2);
    QCOMPARE(display->getWindowMode(), 9);
    modes->setCurrentIndex(4);
    QWidget *area = display->videoWnd();
    QTRY_VERIFY(area->isWindow() && area->isVisible());
    // Escape returns the area to the page and must restore index 2 and the nine-pane mode.
    QTest::keyClick(area, Qt::Key_Escape);
    QTRY_VERIFY(!area->isWindow());
    QCOMPARE(modes->currentIndex(), 2);
    QCOMPARE(display->getWindowMode(), 9);

    // Time mode: a row per channel in the record colours, one click plays both rows.
    strip->findChild<QComboBox *>(QStringLiteral("comboBoxPlayMode"))->setCurrentIndex(1);
    // The sync checkbox must be visible once time mode is selected.
    auto *sync = strip->findChild<QCheckBox *>(QStringLiteral("checkBoxSyncPlay"));
    QVERIFY(sync->isVisible());
    search->click();
    PlaybackFixture::settle(300);
    PlaybackFixture::settle(300);
    auto *view = page->findChild<CPlaybackRecordTime *>();
    QVERIFY(view->isVisible());
    CTimePanel *panel = view->panel();
    // Row labels are numbered from 1, followed by the device name and channel.
    QCOMPARE(panel->tree()->topLevelItem(0)->text(0), QStringLiteral("(1) Lobby DVR-1"));
    QCOMPARE(panel->tree()->topLevelItem(1)->text(0), QStringLiteral("(2) Lobby DVR-2"));
    // Sync is checked before the click, so a single seek must start both rows, giving two
    // PlaybackByFile calls.
    sync->setChecked(true);
    PYXSim_JournalClear();
    CTimePanelItem *rowWidget = panel->rowWidget(0);
    // 06:00, inside the library's morning of recordings.
    const QPoint onRow(rowWidget->width() / 4, rowWidget->height() / 2);
    QTest::mousePress(rowWidget, Qt::LeftButton, {}, onRow);
    // A move with the left button held and no distance, as the time line tests use, makes the
    // release count as a click that seeks.
    QMouseEvent move(QEvent::MouseMove, onRow, rowWidget->mapToGlobal(onRow), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(rowWidget, &move);
    QTest::mouseRelease(rowWidget, Qt::LeftButton, {}, onRow);
    QCOMPARE(PlaybackFixture::callTexts(QStringLiteral("PlaybackByFile")).size(), 2);
    PlaybackFixture::settle(1000);
    QVERIFY(!QImage(shoot(QStringLiteral("playback_time.png"))).isNull());
}

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestPlaybackXvfb>(argc, argv);
}

#include "tst_playbackxvfb.moc"
