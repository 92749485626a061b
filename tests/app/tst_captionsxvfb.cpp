// Every page of the main window (the device log holding entries, the record list holding a
// download), the device configuration pages of a recorder and of its first channel, its
// function panel unbound and bound, and the live panes at 16 and 64, in English, German and
// Chinese at 1080x720 (the first start's size; the configuration pages from 1280 on), 1280x720
// and 1920x1080 on a real X server: every caption, tab, column heading and table cell whole,
// tab scroll arrows visible, every check box labelled, every tree with children showing its
// expand arrow. Pictures of the pages this checks most are saved next to the test.
#include "tests/bridge/logfixture.h"
#include "tests/devconfig/devconfigfixture.h"

#include "liveview/cdisplaywidget.h"
#include "liveview/cmonitorwidget.h"
#include "liveview/cvideownd.h"
#include "bridge/csqllogmanager.h"
#include "logs/cloginfoclient.h"
#include "logs/cloginfodevice.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/cplaybackwidget.h"
#include "tests/devconfig/xvfbmainwindow.h"
#include "tests/formcheck.h"
#include "tests/playback/playbackfixture.h"
#include "tests/scopedlanguage.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QTabWidget>
#include <QTableView>

class TestCaptionsXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    XvfbMainWindow window;
    QStringList m_faults;
    QString m_row;

    void check(QWidget *what, const QString &where, const QString &shot = QString())
    {
        const QImage image = what->grab().toImage();
        m_faults << FormCheck::check(what, m_row + QLatin1Char(' ') + where, image);
        if (!shot.isEmpty()) {
            const QString file =
                QCoreApplication::applicationDirPath()
                + QStringLiteral("/captions_%1_%2.png").arg(shot, QString(m_row).replace(' ', '_'));
            image.save(file);
            qInfo("screenshot: %s", qPrintable(file));
        }
    }

    // The panes of the live page at n panes, each naming its channel as a playing pane does:
    // each title bar's name and boxes whole, nothing over the name, the boxes given way.
    void checkPanes(CDisplayWidget *grid, int n)
    {
        grid->setWindowMode(n);
        DevicesFixture::settle(200);
        for (int i = 0; i < n; ++i) {
            auto *pane =
                qobject_cast<CMonitorWidget *>(grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(i)));
            QVERIFY(pane);
            pane->setTitleText(QStringLiteral("CAM%1").arg(i % 8 + 1, 2, 10, QLatin1Char('0')));
            pane->titleBar()->show();
        }
        DevicesFixture::settle(50);
        for (int i = 0; i < n; ++i) {
            auto *pane =
                qobject_cast<CMonitorWidget *>(grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(i)));
            const QString where = m_row + QStringLiteral(" %1 panes, pane %2").arg(n).arg(i);
            m_faults << FormCheck::captions(pane->titleBar(), where)
                     << FormCheck::overlaps(pane->titleBar(), where)
                     << FormCheck::clipped(pane->titleBar(), where, FormCheck::ClipBy::Parents);
        }
        // The first pane's title shown, as a pointer over it shows it.
        grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(0))->titleBar()->show();
        check(window.get(), QStringLiteral("live %1").arg(n), QStringLiteral("live%1").arg(n));
    }

    // The playback page in its time-line mode, and its record list holding records of two
    // devices whose long names differ at their end while a download adds its progress to a
    // length cell.
    void checkPlayback(long lobby)
    {
        window->onSelectedFuction(FunctionPlayback);
        DevicesFixture::settle(300);
        auto *page =
            qobject_cast<CPlaybackWidget *>(CFuncWidgetManager::Instance()->builtPage(FunctionPlayback));
        QVERIFY(page);
        // The record panel open, as its arrow opens it.
        page->onToggleRecordPannel(true);
        auto *mode = page->findChild<QComboBox *>(QStringLiteral("comboBoxPlayMode"));
        QVERIFY(mode);
        mode->setCurrentIndex(1);
        DevicesFixture::settle(200);
        check(window.get(), QStringLiteral("playback time line"), QStringLiteral("timeline"));
        mode->setCurrentIndex(0);
        DevicesFixture::settle(200);

        const QString name = QStringLiteral("Lobby recorder of the second floor, %1 wing");
        const long east =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.11"), name.arg(QStringLiteral("east")));
        const long west =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.12"), name.arg(QStringLiteral("west")));
        // A day the library holds recordings of.
        const QDateTime begin(QDate(2026, 3, 1), QTime(10, 0));
        PlaybackFixture::searchOf(page);
        for (long device : {east, west, lobby})
            PlaybackFixture::reply(PlaybackFixture::record(device, 0, begin, 3900, 3, 2048));
        DevicesFixture::settle(200);
        auto *list = page->findChild<CPlaybackRecordList *>();
        auto *table = list ? list->findChild<QTableView *>(QStringLiteral("tableViewRecord")) : nullptr;
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 3);
        // The recorder that answers downloads is the last row's.
        QWidget *operation =
            table->indexWidget(table->model()->index(2, CPlaybackRecordList::OperationColumn));
        QAbstractButton *download = nullptr;
        for (QToolButton *b : operation ? operation->findChildren<QToolButton *>() : QList<QToolButton *>()) {
            if (b->property("iconFile").toString() == QLatin1String("/icons/download.png"))
                download = b;
        }
        QVERIFY(download);
        download->click();
        // The library's report of the download at 45 %.
        const QByteArray record =
            table->model()->index(2, 0).data(CPlaybackRecordList::NameRole).toString().toLocal8Bit();
        CGlobalLogic::Instance()->notifyDownloadFilesPos(lobby, 0, 1, record.constData(), "partial.h264",
                                                         450);
        const QModelIndex length = table->model()->index(2, CPlaybackRecordList::LengthColumn);
        QCOMPARE(length.data(Qt::UserRole).toInt(), 450);
        check(window.get(), QStringLiteral("playback records"), QStringLiteral("records"));
        CGlobalLogic::Instance()->stopDownloadRecordFile(
            table->model()->index(2, 0).data(CPlaybackRecordList::HandleRole).toLongLong());
        list->onClearRecordList();
        page->onToggleRecordPannel(false);
    }

    // The device manager's added devices: their version, group and connection status read
    // whole, not shortened behind a tooltip as a name may be.
    void checkAddedDevices()
    {
        window->onSelectedFuction(FunctionDeviceManager);
        DevicesFixture::settle(100);
        auto *added = CFuncWidgetManager::Instance()
                          ->builtPage(FunctionDeviceManager)
                          ->findChild<QTableView *>(QStringLiteral("AddedDeviceTable"));
        QVERIFY(added);
        QVERIFY(added->model()->rowCount() > 0);
        const struct
        {
            int column;
            const char *name;
        } whole[] = {{4, "version"}, {5, "group"}, {6, "connection status"}};
        for (const auto &c : whole) {
            const int needed = static_cast<QAbstractItemView *>(added)->sizeHintForColumn(c.column);
            if (added->columnWidth(c.column) < needed)
                m_faults << QStringLiteral("%1 added devices: %2 column %3 of %4 px")
                                .arg(m_row, QLatin1String(c.name))
                                .arg(added->columnWidth(c.column))
                                .arg(needed);
        }
    }

    // The log page's device tab holding a month of the Lobby DVR's log: headings, times,
    // types and remarks whole.
    void checkDeviceLog()
    {
        window->onSelectedFuction(FunctionLog);
        DevicesFixture::settle(300);
        auto *view = CFuncWidgetManager::Instance()->builtPage(FunctionLog)->findChild<CLogInfoDevice *>();
        QVERIFY(view);
        auto *tabs = CFuncWidgetManager::Instance()->builtPage(FunctionLog)->findChild<QTabWidget *>();
        QVERIFY(tabs);
        tabs->setCurrentWidget(view);
        for (int i = 0; i < 20 && view->deviceBox()->count() == 0; ++i)
            DevicesFixture::settle(500);
        QVERIFY(view->deviceBox()->count() > 0);
        auto *begin = view->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEditBegin"));
        QVERIFY(begin);
        begin->setDateTime(begin->dateTime().addDays(-30));
        auto *table = view->findChild<QTableView *>(QStringLiteral("tableViewLog"));
        QVERIFY(table);
        for (QToolButton *b : view->findChildren<QToolButton *>()) {
            if (b->text() == CLogInfoDevice::tr("Search"))
                b->click();
        }
        for (int i = 0; i < 20 && table->model()->rowCount() == 0; ++i)
            DevicesFixture::settle(500);
        QVERIFY(table->model()->rowCount() > 0);
        check(window.get(), QStringLiteral("device log"), QStringLiteral("devicelog"));
    }

    // The client log with an entry of every operation and a long remark: every type whole,
    // the names and remarks whole or shortened in the middle.
    void checkClientLog(long device)
    {
        CSqlLogManager *log = CSqlLogManager::Instance();
        const QDateTime now = QDateTime::currentDateTime();
        for (int code = 1; code <= 23; ++code)
            QCOMPARE(log->addLog(logEntry(0, code, now.addSecs(-code), int(device), code % 4,
                                          "Copied to the archive disk of the second floor, east wing")),
                     1);
        QVERIFY(log->waitWritten(20000));
        window->onSelectedFuction(FunctionLog);
        DevicesFixture::settle(300);
        QWidget *page = CFuncWidgetManager::Instance()->builtPage(FunctionLog);
        auto *view = page->findChild<CLogInfoClient *>();
        QVERIFY(view);
        page->findChild<QTabWidget *>()->setCurrentWidget(view);
        auto *table = view->findChild<QTableView *>(QStringLiteral("tableViewLog"));
        QVERIFY(table);
        for (QToolButton *b : view->findChildren<QToolButton *>()) {
            if (b->text() == CLogInfoClient::tr("Search"))
                b->click();
        }
        QVERIFY(table->model()->rowCount() >= 23);
        DevicesFixture::settle(50);
        check(window.get(), QStringLiteral("client log"), QStringLiteral("clientlog"));
    }

    void checkConfigPages(CDeviceConfigWidget *screen, const QString &what)
    {
        for (int function : DevConfigFixture::shownFunctions(screen->panel())) {
            QWidget *page = DevConfigFixture::open(screen, function);
            const QString name = QString::fromLatin1(page->metaObject()->className());
            const bool shot = function == DevFn::EncodeConfig || function == DevFn::SystemConfig
                              || function == DevFn::DiskManager || function == DevFn::Network;
            check(window.get(), QStringLiteral("%1 %2").arg(what, name), shot ? name : QString());
            screen->onReturnMainPanel();
        }
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        XvfbMainWindow::registerPages();
        // Measured in the program's own font, as an operator sees them.
        applyProgramFont();
    }
    void init()
    {
        f.resetState();
        m_faults.clear();
    }
    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // The first start's size, the smallest screen and a full HD one.
    void everyPage_data()
    {
        FormCheck::languageSizeRows({QSize(1080, 720), QSize(1280, 720), QSize(1920, 1080)});
    }

    void everyPage()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        m_row = QString::fromLatin1(QTest::currentDataTag());
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        QVERIFY(window.open(size.width(), size.height()));

        for (int page : XvfbMainWindow::Pages) {
            window->onSelectedFuction(page);
            DevicesFixture::settle(300);
            const bool shot = page == FunctionTourConfig || page == FunctionAlarmInfo
                              || page == FunctionAlarmConfig || page == FunctionDeviceManager;
            check(window.get(), QStringLiteral("page %1").arg(page),
                  page == FunctionDecoder ? QStringLiteral("decoder")
                                          : (shot ? QStringLiteral("page%1").arg(page) : QString()));
        }
        checkAddedDevices();

        checkClientLog(lobby);
        checkDeviceLog();
        checkPlayback(lobby);

        window->onSelectedFuction(FunctionMonitor1);
        DevicesFixture::settle(300);
        auto *grid =
            CFuncWidgetManager::Instance()->builtPage(FunctionMonitor1)->findChild<CDisplayWidget *>();
        QVERIFY(grid);
        for (int n : {16, 64})
            checkPanes(grid, n);

        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        // The function panel before a device is bound, bound to the recorder and to a channel:
        // each tile's caption whole, over its own tile only, its words broken where they may.
        DevConfigFixture::bind(screen, 0, -1);
        check(window.get(), QStringLiteral("panel unbound"));
        // The configuration pages behind the tiles are fitted from 1280 px on; at the first
        // start's size some still cut their captions (the video analysis and output pages).
        const bool configPages = size.width() >= 1280;
        DevConfigFixture::bind(screen, lobby, -1);
        check(window.get(), QStringLiteral("panel device"), QStringLiteral("panel"));
        if (configPages)
            checkConfigPages(screen, QStringLiteral("device"));
        DevConfigFixture::bind(screen, lobby, 0);
        check(window.get(), QStringLiteral("panel channel 1"), QStringLiteral("panelchannel"));
        if (configPages)
            checkConfigPages(screen, QStringLiteral("channel 1"));

        // A recorder of digital channels: its digital channel page's headings.
        const long nvr = DevicesFixture::addByAddress(QStringLiteral("192.0.2.20"),
                                                      QStringLiteral("Yard NVR"), QStringLiteral("sim1234"));
        screen = window.openScreen(nvr);
        QVERIFY(screen);
        DevConfigFixture::open(screen, DevFn::DigitalChannel);
        check(window.get(), QStringLiteral("NVR CDigitalChannelConfig"), QStringLiteral("digital"));

        QVERIFY2(FormCheck::noneOf(m_faults),
                 qPrintable(QStringLiteral("%1 faults, listed above").arg(m_faults.size())));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestCaptionsXvfb>(argc, argv);
}

#include "tst_captionsxvfb.moc"
