// Real media through the bridge: a live stream drawn into a registered pane
// and its rows in the user's log, an automatic capture of the playing pane
// written as a picture, and a download by time that ends with its state.
#include "tst_opsfixture.h"

#include "bridge/cautocapture.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// One camera with small streams keeps drawing and encoding cheap.
const char *kFleet = R"({"version": 1, "devices": [
  {"name": "Yard", "kind": "IPC", "analog": 1, "ipv4": "192.0.2.41", "serial": "5A1D0000000000E1",
   "streams": {"main": {"width": 240, "height": 136, "fps": 25, "kbps": 512},
               "sub": {"width": 160, "height": 96, "fps": 25, "kbps": 256}}}
]})";

constexpr int kWnd = 0;
// Pane number used to register the pane and in every preview and stop call; the bridge's signals
// report it back as their first argument, and the tests compare that argument against it.
const QColor kBackground(1, 2, 3);

// Only the painted count is returned; the made and call counts are discarded. Callers read it once
// as a baseline and then wait for it to grow.
int framesPainted(int wnd)
{
    int made = 0, painted = 0, calls = 0;
    PYXSim_WindowStats(wnd, &made, &painted, &calls);
    return painted;
}

} // namespace

class TestBridgeMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void liveStreamIsDrawnAndLogged();
    void autoCaptureWritesAPicture();
    void autoCaptureOfOneChannelInTwoPanes();
    void downloadByTimeEnds();

private:
    // Lets simulated time pass in small steps until done holds.
    bool runUntil(const std::function<bool()> &done, int timeoutMs = 10000);
    // Starts the sub stream of the camera in the pane and waits until it shows.
    bool play();

    // One fixture serves every test: it is set up once with the one-camera fleet and torn down in
    // cleanupTestCase.
    OpsFixture m_fixture;
    // The test owns the pane. cleanupTestCase stops its preview before resetting it, so nothing is
    // playing in the pane when its native window goes away.
    std::unique_ptr<QWidget> m_pane;
    // Device id returned by addDevice; initTestCase requires it to be positive before any preview
    // is started.
    long m_cam = 0;
    // Capture folder; the automatic capture test checks that every saved picture lies inside it.
    QString m_shots;
};

void TestBridgeMedia::initTestCase()
{
    m_fixture.setUp(kFleet);
    QVERIFY(m_fixture.login());
    m_cam = m_fixture.addDevice("192.0.2.41", "Yard");
    QVERIFY(m_cam > 0);
    // Lets simulated time run, so the camera is logged in before any test starts a preview.
    QVERIFY(m_fixture.pass(1000)); // the camera logs in

    m_pane = std::make_unique<QWidget>();
    // The pane is larger than the sub stream (160x96), so the capture test can tell that the
    // picture keeps the stream's size, not the pane's.
    m_pane->resize(192, 108);
    m_pane->setAutoFillBackground(true);
    QPalette palette = m_pane->palette();
    palette.setColor(QPalette::Window, kBackground);
    m_pane->setPalette(palette);
    m_pane->show();
    // Registers the shown widget's native handle as pane kWnd; the bridge returns 1 on success.
    QCOMPARE(m_fixture.bridge->createPlayWindow(kWnd, reinterpret_cast<void *>(m_pane->winId()), 0), 1);

    m_shots = CAppPaths::programFolder() + QStringLiteral("/shots");
    QVERIFY(m_fixture.bridge->setCapturePath(m_shots) > 0);
    QVERIFY(m_fixture.bridge->setDownloadPath(CAppPaths::programFolder() + QStringLiteral("/loads")) > 0);
}

void TestBridgeMedia::cleanupTestCase()
{
    m_fixture.bridge->stopPreviewByWnd(kWnd);
    m_pane.reset();
    CAutoCapture::UnInstance();
    m_fixture.tearDown();
}

void TestBridgeMedia::init()
{
    // Each test starts with a fresh global data object (an empty play list) and no scripted
    // simulator results. Previews are not stopped here, so each test stops its own.
    CGlobalData::UnInstance();
    PYXSim_ClearScripts();
}

// Real elapsed time bounds the wait, while each step advances simulated time by 50 ms. The wait
// also ends as false when a pass fails.
bool TestBridgeMedia::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // done is checked before the first pass, so a condition that already holds returns at once.
    while (!done()) {
        if (timer.elapsed() > timeoutMs || !m_fixture.pass(50))
            return false;
    }
    return true;
}

bool TestBridgeMedia::play()
{
    // The spy exists before startPreview, so a response emitted during the call is still recorded.
    QSignalSpy shown(m_fixture.bridge, &CGlobalLogic::showVideoRsp);
    // Channel 0 into pane kWnd with stream 1; the log and capture tests expect the sub stream from
    // this value.
    if (m_fixture.bridge->startPreview(m_cam, 0, kWnd, 1) != 1)
        return false;
    // Succeeds only if the first showVideoRsp names kWnd as its first argument.
    return runUntil([&] { return !shown.isEmpty(); }) && shown.first().first().toInt() == kWnd;
}

void TestBridgeMedia::liveStreamIsDrawnAndLogged()
{
    // Created before play(), so the close response of the later stop is caught.
    QSignalSpy closed(m_fixture.bridge, &CGlobalLogic::closeVideoRsp);
    QVERIFY(play());

    // Frames reach the pane: its middle is no longer the background.
    const int before = framesPainted(kWnd);
    // Waiting for five more painted frames than the baseline makes sure the grab sees drawn video,
    // not the first fill.
    QVERIFY(runUntil([&] { return framesPainted(kWnd) >= before + 5; }));
    const QImage picture = m_pane->grab().toImage();
    QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != kBackground);

    QCOMPARE(m_fixture.bridge->stopPreviewByWnd(kWnd), 1);
    QVERIFY(runUntil([&] { return !closed.isEmpty(); }));
    QCOMPARE(closed.first().first().toInt(), kWnd);
    // Settling lets queued work finish before the play list is read, so the stop's removal of the
    // entry is visible.
    QVERIFY(m_fixture.settle());
    QVERIFY(CGlobalData::Instance()->getPlayWndList().isEmpty());

    // The start (with its stream) and the stop, as the library reported them.
    QVERIFY(CSqlLogManager::Instance()->waitWritten(10000));
    // Ordering by id puts the start row before the stop row. "DeviceName is null" yields 1 when no
    // name was stored, and time is column 7, checked apart from the rest.
    const QList<QVariantList> rows = OpsFixture::rows(
        OpsFixture::adminLogFile(),
        QStringLiteral(
            "select SubLogType, DeviceID, ChannelID, LogType, Info, Status, DeviceName is null, time "
            "from operateLogInfo where SubLogType in (5, 6) order by id"));
    QCOMPARE(rows.size(), 2);
    const int cam = static_cast<int>(m_cam);
    // mid(0, 7) leaves out the time column. The Info text names the sub stream because play() asks
    // for stream 1.
    QCOMPARE(rows.at(0).mid(0, 7), (QVariantList{5, cam, 0, 0, "Stream Type:Sub Stream", 0, 1}));
    QCOMPARE(rows.at(1).mid(0, 7), (QVariantList{6, cam, 0, 0, "", 0, 1}));
    for (const QVariantList &row : rows) {
        const QDateTime at = QDateTime::fromString(row.at(7).toString(), Qt::ISODate);
        // Each row's time must be valid ISO text within a minute of now; on failure, the raw text
        // is printed.
        QVERIFY2(at.isValid() && qAbs(at.secsTo(QDateTime::currentDateTime())) < 60,
                 qPrintable(row.at(7).toString()));
    }
}

void TestBridgeMedia::autoCaptureWritesAPicture()
{
    QVERIFY(play());
    // Every capture-related signal is watched, so a capture that went down another path, or a
    // failure message, would show up.
    QSignalSpy automatic(m_fixture.bridge, &CGlobalLogic::autoCapturePicture);
    QSignalSpy viewer(m_fixture.bridge, &CGlobalLogic::capturePicture);
    QSignalSpy byConfig(m_fixture.bridge, &CGlobalLogic::capturePictureByDeviceConfig);
    QSignalSpy byPlate(m_fixture.bridge, &CGlobalLogic::capturePictureByPlateFunction);
    QSignalSpy message(m_fixture.bridge, &CGlobalLogic::showMessage);

    CAutoCapture::Instance()->captureAll();
    QVERIFY(runUntil([&] { return !automatic.isEmpty(); }));
    // Extra time after the first emission lets a second, unwanted capture arrive and be counted.
    QVERIFY(m_fixture.pass(200));
    QCOMPARE(automatic.size(), 1);
    const QList<QVariant> shot = automatic.first();
    QCOMPARE(shot.at(0).toLongLong(), static_cast<qint64>(m_cam));
    QCOMPARE(shot.at(1).toInt(), 0);
    QCOMPARE(shot.at(2).toInt(), kWnd);

    // A picture of the sub stream in the camera's folder of the capture folder.
    const QString path = shot.at(3).toString();
    QVERIFY2(CAppPaths::isInside(path, m_shots), qPrintable(path));
    QCOMPARE(QFileInfo(path).dir().dirName(), QStringLiteral("Yard_1"));
    // The file name must be exactly seventeen digits followed by .bmp.
    QVERIFY2(QFileInfo(path).fileName().contains(QRegularExpression(QStringLiteral("^\\d{17}\\.bmp$"))),
             qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // 160x96 is the sub stream's size, not the pane's 192x108.
    QCOMPARE(image.size(), QSize(160, 96));

    // Nothing opens the viewer or tells of a failure.
    QVERIFY(viewer.isEmpty());
    QVERIFY(byConfig.isEmpty());
    QVERIFY(byPlate.isEmpty());
    QVERIFY(message.isEmpty());

    // Stops the preview, because init does not, so the next test finds no pane playing.
    QCOMPARE(m_fixture.bridge->stopPreviewByWnd(kWnd), 1);
    QVERIFY(m_fixture.settle());
}

void TestBridgeMedia::autoCaptureOfOneChannelInTwoPanes()
{
    // The same channel in two panes: both snapshots ask for one name, and the library
    // saves the second under a numbered one. Both stay automatic captures.
    QWidget second;
    second.resize(192, 108);
    second.show();
    const int otherWnd = kWnd + 1;
    QCOMPARE(m_fixture.bridge->createPlayWindow(otherWnd, reinterpret_cast<void *>(second.winId()), 0), 1);
    QVERIFY(play());
    // Made after play(), so it waits only for the response of the second pane.
    QSignalSpy shown(m_fixture.bridge, &CGlobalLogic::showVideoRsp);
    // The second pane takes the same channel on stream 0.
    QCOMPARE(m_fixture.bridge->startPreview(m_cam, 0, otherWnd, 0), 1);
    QVERIFY(runUntil([&] { return !shown.isEmpty(); }));

    QSignalSpy automatic(m_fixture.bridge, &CGlobalLogic::autoCapturePicture);
    QSignalSpy viewer(m_fixture.bridge, &CGlobalLogic::capturePicture);
    // Three passes over two playing panes give 2 × 3 = 6 automatic captures.
    for (int pass = 0; pass < 3; ++pass)
        CAutoCapture::Instance()->captureAll();
    QVERIFY(runUntil([&] { return automatic.size() >= 6; }));
    QVERIFY(m_fixture.pass(200));
    // After extra time the count must still be exactly six, so no capture was repeated.
    QCOMPARE(automatic.size(), 6);
    QVERIFY(viewer.isEmpty());
    for (const QList<QVariant> &shot : automatic)
        QVERIFY(QFile::exists(shot.at(3).toString()));

    QCOMPARE(m_fixture.bridge->stopPreviewByWnd(otherWnd), 1);
    QCOMPARE(m_fixture.bridge->stopPreviewByWnd(kWnd), 1);
    QVERIFY(m_fixture.settle());
}

void TestBridgeMedia::downloadByTimeEnds()
{
    QSignalSpy progress(m_fixture.bridge, &CGlobalLogic::downloadByTimePosChanged);
    QSignalSpy state(m_fixture.bridge, &CGlobalLogic::downloadByTimeState);

    const QDateTime begin = QDateTime::currentDateTime().addSecs(-3600);
    PYX_TimeDownloadInfo request;
    // Zeroing the request leaves every unset field at zero and the rest of the file name buffer
    // empty after strcpy.
    std::memset(&request, 0, sizeof(request));
    request.deviceId = static_cast<int32_t>(m_cam);
    request.channel = 0;
    request.begin = begin.toSecsSinceEpoch();
    request.end = request.begin + 10;
    std::strcpy(request.fileName, "ch01_yard.h264");
    const int handle = m_fixture.bridge->downloadByTime(&request);
    // Download handles are at least 1000 here; the refused downloads in the preview tests return
    // negative values instead.
    QVERIFY2(handle >= 1000, qPrintable(QString::number(handle)));

    QVERIFY(runUntil([&] { return !state.isEmpty(); }));
    QVERIFY(m_fixture.settle());
    // After settling, the state signal has fired exactly once for this download.
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.first().at(0).toLongLong(), static_cast<qint64>(m_cam));
    QCOMPARE(state.first().at(1).toInt(), 0);
    QCOMPARE(state.first().at(2).toString(), QStringLiteral("ch01_yard.h264"));
    QCOMPARE(state.first().at(3).toInt(), -2);

    // Progress of this handle up to the end, naming the file it wrote.
    QVERIFY(!progress.isEmpty());
    const QList<QVariant> last = progress.last();
    QCOMPARE(last.at(2).toInt(), handle);
    QCOMPARE(last.at(5).toLongLong(), 1000);
    // Argument 3 holds the file name relative to the download folder, so it is joined with
    // getDownloadPath.
    QFile file(QDir(m_fixture.bridge->getDownloadPath()).filePath(last.at(3).toString()));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray head = file.read(4);
    // The file must start with an H.264 start code, either the four-byte or the three-byte form.
    QVERIFY(head == QByteArray("\0\0\0\1", 4) || head.startsWith(QByteArray("\0\0\1", 3)));
    QVERIFY(file.size() > 100);

    // The download's entry in the user's log.
    QVERIFY(CSqlLogManager::Instance()->waitWritten(10000));
    // The date is written once, followed by the start and end times. For example, a begin of
    // 2021-03-04 05:06:07 gives "2021-03-04 05:06:07-05:06:17".
    const QString span = begin.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss-"))
                         + begin.addSecs(10).toString(QStringLiteral("hh:mm:ss"));
    QCOMPARE(OpsFixture::rows(OpsFixture::adminLogFile(),
                              QStringLiteral("select DeviceID, ChannelID, Info from operateLogInfo "
                                             "where SubLogType = 11")),
             (QList<QVariantList>{{static_cast<int>(m_cam), 0, span}}));
}

QTEST_MAIN(TestBridgeMedia)
#include "tst_bridgemedia.moc"
