#include "tests/playback/playbackfixture.h"

#include "core/skin.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "playback/cplaybacksearchdevice.h"
#include "tests/mainwindow/zulprogram.h"
#include "tests/scopedlanguage.h"
#include "tests/xvfbserver.h"

#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

// The record list while a search fills it, the playback page in ZUL's main window under jwm,
// as the operator acts meanwhile: the window closed and ZUL quit during a fill, a second search
// during a fill while the first one's replies still come, the page's own window closed and
// Playback opened again while they come, and the first search of a fresh page
// with every row in sight given its buttons and its type read whole. Pictures are saved next
// to the test.
class TestPlaybackFillXvfb : public QObject
{
    Q_OBJECT

    PlaybackFixture f;
    std::unique_ptr<CZULMainWidget> window;

    enum Act
    {
        CloseWindow,
        QuitZul,
        SearchAgain,
        SearchLocally,
        PageAgain,
        FreshPage
    };

    CPlaybackWidget *page() const
    {
        return qobject_cast<CPlaybackWidget *>(CFuncWidgetManager::Instance()->builtPage(FunctionPlayback));
    }
    CPlaybackRecordList *list() const { return page()->findChild<CPlaybackRecordList *>(); }
    QTableView *table() const { return list()->table(); }
    QWidget *devicePanel() const
    {
        return page()->findChild<QWidget *>(QStringLiteral("PlaybackSearchDevice"));
    }

    // The device panel's span and its Search button, whatever the language.
    void search(const QDateTime &begin, const QDateTime &end) const
    {
        QWidget *panel = devicePanel();
        panel->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"))->setDateTime(begin);
        panel->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditEnd"))->setDateTime(end);
        panel->findChild<QToolButton *>(QStringLiteral("CommonToolButton"))->click();
    }

    // The 64-channel recorder with channels 0 to 31 ticked.
    static long bigRecorder()
    {
        QFile fleet(qEnvironmentVariable("ZUL_SOURCE_DIR")
                    + QStringLiteral("/tests/playback/recorder64.json"));
        if (!fleet.open(QIODevice::ReadOnly) || PYXSim_LoadFleet(fleet.readAll().constData()) <= 0)
            return -1;
        const long recorder =
            PlaybackFixture::addByAddress(QStringLiteral("192.0.2.80"), QStringLiteral("Big Recorder"));
        PlaybackFixture::settle(1000);
        QList<int> channels;
        for (int k = 0; k < 32; ++k)
            channels << k;
        PlaybackFixture::tick(recorder, channels);
        return recorder;
    }

    // A month of the recorder's 32 channels searched, its rows going in.
    bool startMonth() const
    {
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        search(today.addDays(-30), today.addSecs(86399));
        PlaybackFixture::settle(300);
        return QTest::qWaitFor([this] { return table()->model()->rowCount() > 0; }) && list()->isFilling();
    }

    // Lets the library answer and the list take every row.
    bool fill() const
    {
        PlaybackFixture::settle(300);
        return QTest::qWaitFor([this] { return !list()->isFilling(); }, 120000);
    }

    // Each row's channel and file, in the list's order.
    QStringList rowKeys() const
    {
        QStringList keys;
        const QAbstractItemModel *model = table()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            keys << QStringLiteral("%1 %2")
                        .arg(model->index(r, 0).data(CPlaybackRecordList::ChannelRole).toInt())
                        .arg(model->index(r, 0).data(CPlaybackRecordList::NameRole).toString());
        return keys;
    }

    // The picture once the device trees have stopped sliding rows in (none when they don't stop).
    QString shoot(const QString &name) const
    {
        if (!PlaybackFixture::treesSettled(window.get()))
            return {};
        // Their last paint handed to the X server before it is pictured.
        QCoreApplication::processEvents();
        const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        window->grab().save(file);
        qInfo("screenshot: %s", qPrintable(file));
        // The screen as the X server has it, the window manager's part included.
        const QString screen = QString(file).replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(screen);
        qInfo("screenshot: %s", qPrintable(screen));
        return file;
    }

    void openWindow(const QSize &size)
    {
        window = std::make_unique<CZULMainWidget>(nullptr, CZULMainWidget::windowFlagsFromSettings(), false);
        window->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), ZUL_TRY_TIMEOUT));
        window->onSelectedFuction(FunctionPlayback);
        QVERIFY(page() && page()->isVisible());
    }

    void quitZulDuringAFill();
    void searchAgainDuringAFill(bool locally);
    void pageAgainDuringAFill();
    void freshPage(const QString &language);

private slots:
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
    }

    void init() { f.resetState(); }
    void cleanup() { window.reset(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void operatorDuringAFill_data();
    void operatorDuringAFill();
};

void TestPlaybackFillXvfb::operatorDuringAFill_data()
{
    QTest::addColumn<int>("act");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // Under jwm on a 1280x720 screen; 1080x695 is the main window at 1080x720 below jwm's bar.
    const QSize small(1080, 695);
    QTest::newRow("close the window") << int(CloseWindow) << "English" << small;
    QTest::newRow("quit ZUL") << int(QuitZul) << "English" << small;
    QTest::newRow("search again") << int(SearchAgain) << "English" << small;
    QTest::newRow("search the computer's records") << int(SearchLocally) << "English" << small;
    QTest::newRow("the page's own window closed, Playback again") << int(PageAgain) << "English" << small;
    QTest::newRow("fresh page, German 1080x720") << int(FreshPage) << "German" << small;
    QTest::newRow("fresh page, Chinese 1080x720") << int(FreshPage) << "SimpChinese" << small;
    QTest::newRow("fresh page, German 1280x720") << int(FreshPage) << "German" << QSize(1280, 720);
    QTest::newRow("fresh page, Chinese 1280x720") << int(FreshPage) << "SimpChinese" << QSize(1280, 720);
}

void TestPlaybackFillXvfb::operatorDuringAFill()
{
    QFETCH(int, act);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    if (act == QuitZul) {
        quitZulDuringAFill();
        return;
    }
    ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    if (act == FreshPage) {
        openWindow(size);
        freshPage(language + QStringLiteral("_%1x%2").arg(size.width()).arg(size.height()));
        return;
    }
    QVERIFY(bigRecorder() > 0);
    openWindow(size);
    QVERIFY(startMonth());
    if (act == CloseWindow) {
        // As at the program's end, or a sub window's close: the page goes with its window.
        QPointer<CPlaybackRecordList> gone = list();
        window.reset();
        QVERIFY(gone.isNull());
        // What the library still sends lands nowhere.
        PlaybackFixture::settle(1000);
        QTest::qWait(200);
        return;
    }
    if (act == PageAgain) {
        pageAgainDuringAFill();
        return;
    }
    searchAgainDuringAFill(act == SearchLocally);
}

void TestPlaybackFillXvfb::searchAgainDuringAFill(bool locally)
{
    const int month = page()->currentSearch();
    QVERIFY(month >= 0);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // Late replies of the month: the day's own records among them, and others.
    const long recorder =
        list()->table()->model()->index(0, 0).data(CPlaybackRecordList::DeviceIdRole).toLongLong();
    auto late = [&] {
        for (int channel : {1, 5, 30})
            PlaybackFixture::reply(PlaybackFixture::record(recorder, channel, today.addSecs(600), 60), 0, -1,
                                   -1, month);
        PYX_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        PlaybackFixture::reply(none, PYXEvent::NoRecordFile, recorder, 7, month);
    };
    late();
    if (locally) {
        // The computer's records (none) while the month still answers: the list stays empty.
        page()->findChild<QTabWidget *>(QStringLiteral("TabSearchRecord"))->setCurrentIndex(1);
        QWidget *panel = page()->findChild<QWidget *>(QStringLiteral("PlaybackSearchLocal"));
        panel->findChild<QToolButton *>(QStringLiteral("CommonToolButton"))->click();
        late();
        QVERIFY(fill());
        late();
        QVERIFY(fill());
        QCOMPARE(table()->model()->rowCount(), 0);
        return;
    }
    // A day of channels 1 to 4 in place of the month.
    PlaybackFixture::untickAll();
    PlaybackFixture::tick(recorder, {1, 2, 3, 4});
    search(today, today.addSecs(86399));
    late();
    QVERIFY(fill());
    late();
    QVERIFY(fill());
    const QStringList rows = rowKeys();
    QVERIFY(!rows.isEmpty());
    for (int r = 0; r < rows.size(); ++r) {
        const int channel = rows.at(r).section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY2(channel >= 1 && channel <= 4, qPrintable(rows.at(r)));
        QVERIFY2(table()->model()->index(r, 0).data(CPlaybackRecordList::EndRole).toLongLong()
                     > today.toSecsSinceEpoch(),
                 qPrintable(rows.at(r)));
    }
    // The same search once nothing else answers: the same records, each once.
    search(today, today.addSecs(86399));
    QVERIFY(fill());
    QStringList alone = rowKeys();
    QStringList got = rows;
    std::sort(got.begin(), got.end());
    std::sort(alone.begin(), alone.end());
    QCOMPARE(got, alone);
    QCOMPARE(QSet<QString>(got.begin(), got.end()).size(), got.size());
}

void TestPlaybackFillXvfb::pageAgainDuringAFill()
{
    // The page taken into a window of its own (as its tab dragged out of the main window), that
    // window closed while the month still answers, and Playback opened again: the new page
    // lists nothing of the month and tells none of its channels' ends.
    const int month = page()->currentSearch();
    QVERIFY(month >= 0);
    const long recorder =
        list()->table()->model()->index(0, 0).data(CPlaybackRecordList::DeviceIdRole).toLongLong();
    auto own = std::make_unique<CZULMainWidget>(nullptr, CZULMainWidget::windowFlagsFromSettings(), true);
    own->show();
    own->onSelectedFuction(FunctionPlayback);
    QPointer<CPlaybackWidget> moved = page();
    QVERIFY(moved && moved->window() == own.get());
    own.reset();
    QVERIFY(moved.isNull());
    int late = 0;
    QObject watch;
    connect(CGlobalLogic::Instance(), &CGlobalLogic::recordSearched, &watch,
            [&late, month](long, long, const PYX_RecordInfo &, int, int search) { late += search == month; });
    window->onSelectedFuction(FunctionPlayback);
    QVERIFY(page() && page()->isVisible());
    // Late replies of the month: records of the day, and a channel's end without one.
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    for (int channel : {1, 5, 30})
        PlaybackFixture::reply(PlaybackFixture::record(recorder, channel, today.addSecs(600), 60), 0, -1, -1,
                               month);
    PYX_RecordInfo none;
    std::memset(&none, 0, sizeof none);
    PlaybackFixture::reply(none, PYXEvent::NoRecordFile, recorder, 7, month);
    QVERIFY(fill());
    PlaybackFixture::settle(1000);
    QVERIFY(fill());
    QCOMPARE(late, 4);
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(PlaybackFixture::toastText(), QString());
}

void TestPlaybackFillXvfb::quitZulDuringAFill()
{
    // A month of Lobby DVR's eight channels, and the close question answered while the rows go
    // in: the program ends as it should, nothing left running.
    ZulProgram p;
    QVERIFY(p.prepare());
    const QString begin = QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0))
                              .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString script =
        QStringLiteral("adddevice 192.0.2.10 Lobby DVR;open %1;tick Lobby DVR;"
                       "date dateTimeEditBegin=%2;click Search;waitrows tableViewRecord 1;close")
            .arg(FunctionPlayback)
            .arg(begin);
    QProcess zul;
    zul.setProcessEnvironment(p.environment(QStringLiteral("admin:prog-pw"), script));
    // Its output kept for a failure (the offscreen platform's notes would fill the test's).
    const QString output = p.folder(QStringLiteral("output.txt"));
    zul.setProcessChannelMode(QProcess::MergedChannels);
    zul.setStandardOutputFile(output);
    zul.start(p.path(), {});
    QVERIFY(zul.waitForStarted());
    const bool ended = ZulProgram::waitToEnd(zul);
    QFile written(output);
    const QString said =
        written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll().right(4000)) : QString();
    QVERIFY2(ended, qPrintable(p.logText()));
    QVERIFY2(zul.exitStatus() == QProcess::NormalExit && zul.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1 (%2): %3|%4")
                            .arg(zul.exitCode())
                            .arg(zul.exitStatus() == QProcess::NormalExit ? "normal" : "crashed", p.logText(),
                                 said)));
    const QStringList lines = p.logLines();
    QVERIFY2(lines.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(p.logText()));
    QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("exit 0"));
}

void TestPlaybackFillXvfb::freshPage(const QString &shot)
{
    // One channel of today, the list opened by the search itself.
    const long dvr = PlaybackFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
    QVERIFY(dvr > 0);
    PlaybackFixture::settle(500);
    PlaybackFixture::tick(dvr, {0});
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    search(today, today.addSecs(6 * 3600));
    QVERIFY(fill());
    QTest::qWait(200);
    QTableView *view = table();
    QVERIFY(view->isVisible());
    const int rows = view->model()->rowCount();
    QVERIFY(rows > 0);
    const int top = std::max(0, view->rowAt(0));
    int bottom = view->rowAt(view->viewport()->height() - 1);
    if (bottom < 0)
        bottom = rows - 1;
    QVERIFY2(bottom - top >= 3, qPrintable(QString::number(bottom - top)));
    const QFontMetrics metrics(view->font());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int typeRoom = view->columnWidth(CPlaybackRecordList::TypeColumn) - 2 * margin;
    bool motion = false;
    for (int r = top; r <= bottom; ++r) {
        const QModelIndex operation = view->model()->index(r, CPlaybackRecordList::OperationColumn);
        QWidget *cell = view->indexWidget(operation);
        const QList<QToolButton *> buttons =
            cell ? cell->findChildren<QToolButton *>() : QList<QToolButton *>();
        QVERIFY2(buttons.size() == 2,
                 qPrintable(QStringLiteral("row %1 of %2-%3").arg(r).arg(top).arg(bottom)));
        for (QToolButton *b : buttons)
            QVERIFY(b->isVisible()
                    && view->viewport()->rect().intersects(b->geometry().translated(cell->pos())));
        const QString type = view->model()->index(r, CPlaybackRecordList::TypeColumn).data().toString();
        motion = motion || view->model()->index(r, 0).data(CPlaybackRecordList::TypeRole).toInt() == 2;
        QVERIFY2(metrics.horizontalAdvance(type) <= typeRoom,
                 qPrintable(QStringLiteral("%1: %2 px in %3")
                                .arg(type)
                                .arg(metrics.horizontalAdvance(type))
                                .arg(typeRoom)));
    }
    QVERIFY(motion);
    const QString file = shoot(QStringLiteral("playback_fill_%1.png").arg(shot));
    const QImage picture(file);
    const QImage screen(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")));
    QVERIFY(!picture.isNull() && !screen.isNull());
    // The device tree in both pictures is drawn as it stays, not with its rows still sliding in.
    QVERIFY(PlaybackFixture::treesSettled(window.get()));
    const QImage settled = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int shown = 0;
    for (const CDeviceTreeView *tree : page()->findChildren<CDeviceTreeView *>()) {
        if (!tree->isVisible())
            continue;
        ++shown;
        const QRect area(tree->viewport()->mapTo(window.get(), QPoint()), tree->viewport()->size());
        QVERIFY(area.width() > 0 && area.height() > 0);
        QCOMPARE(picture.copy(area).convertToFormat(QImage::Format_RGB32), settled.copy(area));
        const QRect onScreen(tree->viewport()->mapToGlobal(QPoint()), area.size());
        QCOMPARE(screen.copy(onScreen).convertToFormat(QImage::Format_RGB32), settled.copy(area));
    }
    QCOMPARE(shown, 1);
}

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestPlaybackFillXvfb>(argc, argv, true, QStringLiteral("1280x720x24"));
}

#include "tst_playbackfillxvfb.moc"
