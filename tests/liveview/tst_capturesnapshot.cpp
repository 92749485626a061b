// A pane's snapshot through the page factory: the library's BMP fills the
// capture dialog; Save keeps the file, Cancel deletes it.
#include "tests/mainwindow/mainwindowfixture.h"

#include "app/pageregistry.h"
#include "bridge/cglobaldata.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

class TestCaptureSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void snapshotSavedOrDiscarded_data();
    void snapshotSavedOrDiscarded();

private:
    MainWindowFixture f;
    std::unique_ptr<QWidget> m_pane;
    // Device id from addDevice; the check below treats only a positive id as added.
    long m_gate = 0;
};

void TestCaptureSnapshot::initTestCase()
{
    f.initLibrary();
    f.resetState();
    registerFunctionPages();
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    // The name given here is what the capture dialog's device label must show at the end of the
    // test.
    m_gate = bridge->addDevice(0, 0, QStringLiteral("192.0.2.31"), 34567, QString(), QStringLiteral("admin"),
                               QString(), QStringLiteral("Gate IPC"), 0, 0, 0, 0);
    QVERIFY(m_gate > 0);
    // Simulated time passes and the library's queued work is drained before the pane is made.
    PYXSim_AdvanceClock(1000);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    m_pane = std::make_unique<QWidget>();
    m_pane->resize(320, 180);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get(), ZUL_TRY_TIMEOUT));
    // The shown pane becomes play window 0, the number that captureByWnd and stopPreviewByWnd use
    // later.
    QCOMPARE(bridge->createPlayWindow(0, reinterpret_cast<void *>(m_pane->winId()), 0), 1);
    QVERIFY(bridge->setCapturePath(f.programFolder() + QStringLiteral("/shots")) > 0);
    QVERIFY(bridge->startPreview(m_gate, 0, 0, 0) > 0);
    PYXSim_AdvanceClock(200);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
}

void TestCaptureSnapshot::cleanupTestCase()
{
    CGlobalLogic::Instance()->stopPreviewByWnd(0);
    m_pane.reset();
    f.cleanupLibrary();
}

void TestCaptureSnapshot::snapshotSavedOrDiscarded_data()
{
    QTest::addColumn<int>("button"); // 0 Save, 1 Cancel
    QTest::addColumn<bool>("kept");
    QTest::newRow("save") << 0 << true;
    QTest::newRow("cancel") << 1 << false;
}

void TestCaptureSnapshot::snapshotSavedOrDiscarded()
{
    QFETCH(int, button);
    QFETCH(bool, kept);
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    QDialog *viewer = manager->captureViewer();
    QCOMPARE(viewer->objectName(), QStringLiteral("BoxDialog_CCaptureDlg"));
    QStringList seen;
    QString path;
    QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::capturePicture, viewer,
                     [&](long, int, int, const QString &file) { path = file; });
    QTimer poll;
    // The viewer is shown from event handling inside the loop below, so a 10 ms timer acts on it:
    // once it is visible, the timer reads the four labels, clicks the row's button by its index
    // among the CommonToolButton children, and stops so the click happens only once.
    QObject::connect(&poll, &QTimer::timeout, viewer, [&] {
        if (!viewer->isVisible())
            return;
        for (const char *name : {"labelDeviceName", "labelChannel", "labelFormat", "labelSize"})
            seen << viewer->findChild<QLabel *>(QLatin1String(name))->text();
        viewer->findChildren<QToolButton *>(QStringLiteral("CommonToolButton")).at(button)->click();
        poll.stop();
    });
    poll.start(10);
    QVERIFY(CGlobalLogic::Instance()->captureByWnd(0, 0, nullptr) > 0);
    // The library writes the picture 100 ms later; the viewer runs when its event arrives.
    for (int step = 0; step < 50 && (seen.isEmpty() || viewer->isVisible()); ++step) {
        PYXSim_AdvanceClock(20);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QCoreApplication::processEvents();
    }
    // The loop runs at most 50 steps of 20 ms, one simulated second, and ends as soon as the
    // labels were read and the viewer closed.
    QVERIFY(!seen.isEmpty() && !viewer->isVisible());
    QCOMPARE(seen.mid(0, 3), QStringList({"Gate IPC", "1", "BMP"}));
    // Only the separator of the size label is checked.
    QVERIFY(seen.at(3).contains(QLatin1Char('*')));
    QVERIFY(path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive));
    // Save leaves the BMP on disk; Cancel deletes it.
    QCOMPARE(QFile::exists(path), kept);
}

QTEST_MAIN(TestCaptureSnapshot)
#include "tst_capturesnapshot.moc"
