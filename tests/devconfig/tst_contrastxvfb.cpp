// Every page of the main window in the skin on a real X server, with a recorder added,
// and a live pane's title bar with its painted buttons: the contrast of their texts,
// button pictures and icons, and check indicators (the device configuration pages are
// measured by their own tests).
#include "tests/devconfig/devconfigfixture.h"

#include "liveview/cdisplaywidget.h"
#include "liveview/cvideowidget.h"
#include "liveview/cvideownd.h"

#include "tests/contrastcheck.h"
#include "tests/devconfig/xvfbmainwindow.h"

class TestContrastXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    XvfbMainWindow window;

private slots:
    void initTestCase()
    {
        f.initLibrary();
        XvfbMainWindow::registerPages();
    }
    void init() { f.resetState(); }
    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void everyPage()
    {
        DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        QVERIFY(window.open(1280, 720));
        const int pages[] = {
            FunctionHome,           FunctionMonitor1,     FunctionDeviceManager, FunctionPlayback,
            FunctionRecordSettings, FunctionLog,          FunctionTourConfig,    FunctionSystemConfig,
            FunctionAlarmInfo,      FunctionAlarmConfig,  FunctionUserManager,   FunctionBackup,
            FunctionDecoder,        FunctionBatchUpgrade, FunctionRecordPlan,    FunctionMap};
        QStringList faults;
        for (int page : pages) {
            window->onSelectedFuction(page);
            DevicesFixture::settle(300);
            faults << ContrastCheck::check(window.get(), QStringLiteral("page %1").arg(page));
        }
        // A live pane's title bar with its buttons, as a pointer over the pane shows it.
        window->onSelectedFuction(FunctionMonitor1);
        auto *grid =
            CFuncWidgetManager::Instance()->builtPage(FunctionMonitor1)->findChild<CDisplayWidget *>();
        QVERIFY(grid);
        QWidget *title = grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(0))->titleBar();
        title->show();
        QVERIFY(QTest::qWaitForWindowExposed(title, ZUL_TRY_TIMEOUT));
        faults << ContrastCheck::check(title, QStringLiteral("live pane title"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestContrastXvfb>(argc, argv);
}

#include "tst_contrastxvfb.moc"
