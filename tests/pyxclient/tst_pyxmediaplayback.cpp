// Playback in a pane: device records with pause, speeds, frame steps, seek,
// positions and the end of a run; real .h264, .h265 and .avi files; files
// FFmpeg cannot read.
#include "pyxmediahelper.h"

#include <QFile>
#include <QtTest>

#include <memory>
#include <mutex>

namespace {

// One report from onPosition. The library's fourth argument and user pointer are not kept.
struct Position
{
    long handle;
    long position;
    long time;
};

// Guards g_positions between the callback and the test thread.
std::mutex g_lock;
QList<Position> g_positions;

void PYX_CALLTYPE onPosition(long handle, long position, long time, int, void *)
{
    std::lock_guard<std::mutex> g(g_lock);
    g_positions.append(Position{handle, position, time});
}

// Returns all reports since the last call and empties the list, so each call sees only new
// reports.
QList<Position> takePositions()
{
    std::lock_guard<std::mutex> g(g_lock);
    const QList<Position> out = g_positions;
    g_positions.clear();
    return out;
}

// Works like the live test's helper: a 0 ms call still flushes events.
void advancePlayback(int ms)
{
    PYXSim_AdvanceClock(ms);
    PyxFixture::flush();
    QCoreApplication::processEvents();
}

// A remote device record. For example, channel 0 gets the file name "ch01_test.h264".
PYX_RecordInfo playbackRecord(int device, int channel, int64_t begin, int64_t end)
{
    PYX_RecordInfo r;
    std::memset(&r, 0, sizeof(r));
    r.deviceId = device;
    r.channel = channel;
    r.remote = 1;
    r.recordType = 3;
    r.begin = begin;
    r.end = end;
    std::snprintf(r.fileName, sizeof(r.fileName), "ch%02d_test.h264", channel + 1);
    return r;
}

// Only fileName is set, so deviceId stays 0. strncpy stops one byte short, and the memset keeps
// the last byte zero.
PYX_RecordInfo localRecord(const QString &path)
{
    PYX_RecordInfo r;
    std::memset(&r, 0, sizeof(r));
    std::strncpy(r.fileName, path.toLocal8Bit().constData(), sizeof(r.fileName) - 1);
    return r;
}

constexpr int64_t kHistoryT = 1718100000; // a moment inside the devices' history

} // namespace

class TestPyxMediaPlayback : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is started once. init() resets it and adds the DVR again for each test.
    void initTestCase() { QVERIFY(m_fixture.start(pyxMediaFleet())); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_fixture.stop(); }

    void foundRecordsPlay();
    void deviceRecordsRunToTheEnd();
    void realFilesPlay_data();
    void realFilesPlay();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();

private:
    PyxFixture m_fixture;
    std::unique_ptr<QWidget> m_pane;
    int m_dvr = 0;
};

void TestPyxMediaPlayback::init()
{
    QVERIFY(m_fixture.reset(pyxMediaFleet()));
    m_dvr = PyxFixture::addIPv4("192.0.2.10", "Store/DVR");
    QVERIFY(m_dvr > 0);
    m_pane.reset(pyxPane());
    // Window 256 is bound for playback. Window 255 is never bound, which the refusal checks below
    // rely on.
    QCOMPARE(pyxBind(256, m_pane.get(), 1), 1);
    // "Now" is one day (86400 s) after kHistoryT, so the searched records lie in the past.
    PYXSim_SetNow(kHistoryT + 86400);
    PYXSim_SetManualClock(1);
    PyxRecorder::instance().clear();
    // Drops reports left over from the previous test.
    takePositions();
}

void TestPyxMediaPlayback::cleanup()
{
    // Playback is stopped and events flushed before the pane goes, so no callback reaches a
    // destroyed pane.
    PYX_Client_StopAllPlayback();
    PyxFixture::flush();
    m_pane.reset();
    PYXSim_SetManualClock(0);
}

void TestPyxMediaPlayback::foundRecordsPlay()
{
    // Searches channel 1 over two hours from kHistoryT and returns each 1/12 event's payload. The
    // second search must return the same list.
    auto search = [&] {
        PyxRecorder::instance().clear();
        PYX_Client_QueryDeviceRecord(m_dvr, 1, kHistoryT, kHistoryT + 7200, 0, 7);
        advancePlayback(300);
        QList<QByteArray> out;
        for (const PyxEvent &e : PyxRecorder::instance().events(1, 12))
            out.append(e.data);
        return out;
    };
    const QList<QByteArray> found = search();
    QVERIFY(!found.isEmpty());
    QCOMPARE(search(), found);

    PYX_RecordInfo r;
    // Each 1/12 payload is read back as a PYX_RecordInfo.
    std::memcpy(&r, found.first().constData(), sizeof(r));
    // Arguments are window, records, count, start time (0 means the start of the first record),
    // callback and user data.
    QCOMPARE(PYX_Client_PlaybackByFile(256, &r, 1, 0, onPosition, nullptr), 1);
    advancePlayback(600);
    // The recorder still holds the search's 1/12 events, so mid() skips them.
    QCOMPARE(PyxRecorder::instance().keys().mid(found.size()), QStringList({"3/8", "3/15"}));
    const PyxEvent started = PyxRecorder::instance().events(3, 15).first();
    QCOMPARE(started.n1, long(m_dvr));
    // n2 is channel 1, n4 is window 256 and n5 is 1.
    QCOMPARE(started.n2, 1);
    QCOMPARE(started.n3, 0);
    QCOMPARE(int(started.n4), 256);
    QCOMPARE(int(started.n5), 1);
    const QList<Position> reports = takePositions();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().handle, 256L);
    // One report after 600 ms, at the record's begin time.
    QCOMPARE(reports.first().time, long(r.begin));
    long device = 0;
    int channel = 0;
    QCOMPARE(PYX_Client_GetWndChannelInfo(256, &device, &channel), 1);
    QCOMPARE(device, long(m_dvr));
    // The pane shows the recorded picture; frames change while it plays.
    const QImage a = pyxGrab(m_pane.get());
    advancePlayback(400);
    QVERIFY(pyxGrab(m_pane.get()) != a);
    QVERIFY(a.pixelColor(96, 54) != QColor(1, 2, 3));
}

void TestPyxMediaPlayback::deviceRecordsRunToTheEnd()
{
    // Two files of 4 s with a gap of 6 s: a span of 14 s.
    const PYX_RecordInfo files[2] = {playbackRecord(m_dvr, 0, kHistoryT, kHistoryT + 4),
                                     playbackRecord(m_dvr, 0, kHistoryT + 10, kHistoryT + 14)};
    // Starting time 0 means the run begins at the first file.
    QCOMPARE(PYX_Client_PlaybackByFile(256, files, 2, 0, onPosition, nullptr), 1);
    advancePlayback(0);
    int second = 0;
    QCOMPARE(PYX_Client_GetPlaybackStatus(256, &second), 1);
    QCOMPARE(second, 3);
    // 1024 is normal speed. Each fast step doubles it, up to 8192, and each slow step halves it,
    // down to 128.
    QCOMPARE(PYX_Client_GetPlaySpeed(256), 1024);
    advancePlayback(1000);
    QList<Position> p = takePositions();
    QCOMPARE(p.size(), 2);
    QCOMPARE(p.last().time, long(kHistoryT + 1));
    // Position is per mille of the 14 s span: 1 s in gives 1000×1/14 = 71.
    QCOMPARE(p.last().position, 1000L * 1 / 14);

    // Pause: reports go on, time stands.
    QCOMPARE(PYX_Client_PasuePlayback(256), 1);
    QCOMPARE(PYX_Client_GetPlaybackStatus(256, &second), 2);
    // Reports keep coming about every 500 ms while paused. A second PasuePlayback resumes play.
    advancePlayback(1000);
    p = takePositions();
    QCOMPARE(p.size(), 2);
    QCOMPARE(p.last().time, long(kHistoryT + 1));
    QCOMPARE(PYX_Client_PasuePlayback(256), 1);

    // Speeds 1/8 to 8, each change reported.
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_FastPlayback(256), 1);
    QCOMPARE(PYX_Client_FastPlayback(256), 1);
    QCOMPARE(PYX_Client_FastPlayback(256), 1);
    // 1024→2048→4096→8192 takes three steps; the fourth is refused with 0.
    QCOMPARE(PYX_Client_FastPlayback(256), 0);
    QCOMPARE(PYX_Client_GetPlaySpeed(256), 8192);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(PYX_Client_SlowPlayback(256), 1);
    QCOMPARE(PYX_Client_SlowPlayback(256), 0);
    QCOMPARE(PYX_Client_GetPlaySpeed(256), 128);
    advancePlayback(0);
    const QList<PyxEvent> speeds = PyxRecorder::instance().events(3, 16);
    // Only accepted changes are reported: 3 fast plus 6 slow make 9 events, 2048 first and 128
    // last.
    QCOMPARE(speeds.size(), 9);
    QCOMPARE(speeds.first().n3, 2048);
    QCOMPARE(speeds.last().n3, 128);
    QCOMPARE(int(speeds.last().n4), 256);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(PYX_Client_FastPlayback(256), 1);
    QCOMPARE(PYX_Client_GetPlaySpeed(256), 2048);

    // Seek into the gap lands on the next file; frame steps pause and report once each.
    takePositions();
    // 500‰ of 14 s is 7 s, inside the 4–10 s gap, so the run lands on the second file at +10
    // (1000×10/14 = 714). 1001 is out of range.
    QCOMPARE(PYX_Client_SeekPlayback(256, 500), 1);
    QCOMPARE(PYX_Client_SeekPlayback(256, 1001), -1);
    // A frame step pauses the run and returns status 2. Each of the three steps, plus the seek,
    // makes one report.
    QCOMPARE(PYX_Client_PlaybackNextFrame(256), 1);
    QCOMPARE(PYX_Client_GetPlaybackStatus(256, &second), 2);
    QCOMPARE(PYX_Client_PlaybackPreFrame(256), 1);
    QCOMPARE(PYX_Client_PlaybackPreFrame(256), 1);
    advancePlayback(0);
    p = takePositions();
    QCOMPARE(p.size(), 4);
    QCOMPARE(p[0].time, long(kHistoryT + 10));
    QCOMPARE(p[0].position, 1000L * 10 / 14);
    // One step back from the first frame of the second file is the last frame of the first.
    QCOMPARE(p[3].time, long(kHistoryT + 3));

    // Run to the end at 2x: one -1, then 3/9; the window holds the ended run.
    PyxRecorder::instance().clear();
    // Resumes at 2x. The 4 s left before +14 take 2 s of clock, well within 6000 ms.
    QCOMPARE(PYX_Client_PasuePlayback(256), 1);
    advancePlayback(6000);
    p = takePositions();
    QVERIFY(!p.isEmpty());
    QCOMPARE(p.last().position, -1L);
    for (int i = 0; i + 1 < p.size(); ++i)
        QVERIFY(p[i].position >= 0 && p[i].position <= 1000);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/9"}));
    // After the end, status is 3 and speed is 0. No more reports arrive until the stop, which
    // brings status to 0.
    QCOMPARE(PYX_Client_GetPlaybackStatus(256, &second), 3);
    QCOMPARE(second, 3);
    QCOMPARE(PYX_Client_GetPlaySpeed(256), 0);
    advancePlayback(2000);
    QVERIFY(takePositions().isEmpty());
    QCOMPARE(PYX_Client_StopPlayback(256), 1);
    QCOMPARE(PYX_Client_GetPlaybackStatus(256, &second), 0);
    QCOMPARE(second, 0);
    QCOMPARE(PYX_Client_StopPlayback(256), 0);

    // A stop ends a running run the same way; refusals need no event.
    QCOMPARE(PYX_Client_PlaybackByFile(256, files, 2, kHistoryT + 11, onPosition, nullptr), 1);
    advancePlayback(600);
    QCOMPARE(takePositions().first().time, long(kHistoryT + 11));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_StopPlayback(256), 1);
    advancePlayback(0);
    QCOMPARE(takePositions().last().position, -1L);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/9"}));
    // Window 255 and a count of 0 give -1, an unknown device gives -2, and an offline DVR gives
    // -3.
    QCOMPARE(PYX_Client_PlaybackByFile(255, files, 2, 0, onPosition, nullptr), -1);
    QCOMPARE(PYX_Client_PlaybackByFile(256, files, 0, 0, onPosition, nullptr), -1);
    PYX_RecordInfo unknown = files[0];
    unknown.deviceId = 4242;
    QCOMPARE(PYX_Client_PlaybackByFile(256, &unknown, 1, 0, onPosition, nullptr), -2);
    PYXSim_SetDeviceOnline("Store/DVR", 0);
    advancePlayback(0);
    QCOMPARE(PYX_Client_PlaybackByFile(256, files, 2, 0, onPosition, nullptr), -3);
}

void TestPyxMediaPlayback::realFilesPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoder");
    // Each row's file is written by pyxWriteVideo with the named encoder.
    QTest::newRow("H.264") << "clip.h264"
                           << "libx264";
    QTest::newRow("H.265") << "clip.h265"
                           << "libx265";
    QTest::newRow("AVI") << "clip.avi"
                         << "mpeg4";
}

void TestPyxMediaPlayback::realFilesPlay()
{
    QFETCH(QString, name);
    QFETCH(QString, encoder);
    const QString path = QDir(m_fixture.path()).filePath(name);
    // Writes a 176×96 clip of 20 frames.
    QVERIFY(pyxWriteVideo(path, encoder.toLatin1().constData(), 176, 96, 20));
    const PYX_RecordInfo r = localRecord(path);
    QCOMPARE(PYX_Client_PlaybackByFile(256, &r, 1, 0, onPosition, nullptr), 1);
    advancePlayback(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/8", "3/15"}));
    const PyxEvent started = PyxRecorder::instance().events(3, 15).first();
    // Local files have no device, so GetWndChannelInfo below returns 0 for the window.
    QCOMPARE(started.n1, 0L); // not a library file: no device
    QCOMPARE(int(started.n5), 0);
    int width = 0, height = 0;
    QCOMPARE(PYX_Client_GetVideoSize(256, &width, &height), 1);
    QCOMPARE(QSize(width, height), QSize(176, 96));
    long device = 0;
    int channel = 0;
    QCOMPARE(PYX_Client_GetWndChannelInfo(256, &device, &channel), 0);

    // The file's own pictures: the first and a late one differ.
    const QImage first = pyxMiddle(pyxGrab(m_pane.get()));
    const QColor middle = first.pixelColor(first.width() / 2, first.height() / 2);
    // The middle is neither the pane background (1, 2, 3) nor (30, 30, 30).
    QVERIFY(middle != QColor(1, 2, 3) && middle != QColor(30, 30, 30));
    // Seeks to 900‰ and back to 0. Then a step forward and a step back return to the first
    // picture.
    QCOMPARE(PYX_Client_SeekPlayback(256, 900), 1);
    advancePlayback(0);
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != first);
    QCOMPARE(PYX_Client_SeekPlayback(256, 0), 1);
    advancePlayback(0);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), first);
    QCOMPARE(PYX_Client_PlaybackNextFrame(256), 1);
    advancePlayback(0);
    QVERIFY(pyxMiddle(pyxGrab(m_pane.get())) != first);
    QCOMPARE(PYX_Client_PlaybackPreFrame(256), 1);
    advancePlayback(0);
    QCOMPARE(pyxMiddle(pyxGrab(m_pane.get())), first);

    // 20 frames at 25 per second end within a second of play.
    QCOMPARE(PYX_Client_PasuePlayback(256), 1);
    takePositions();
    PyxRecorder::instance().clear();
    // 20 frames at 25 per second last 800 ms, so 1200 ms reaches the end: -1 and then 3/9.
    advancePlayback(1200);
    const QList<Position> p = takePositions();
    QVERIFY(!p.isEmpty());
    QCOMPARE(p.last().position, -1L);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/9"}));
}

void TestPyxMediaPlayback::unreadableFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // A 64 KiB buffer with a fixed byte pattern, so every run writes the same file.
    QByteArray noise(64 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    QTest::newRow("noise as H.264") << "noise.h264" << noise;
    QTest::newRow("text as AVI") << "notes.avi" << QByteArray("RIFF this is not a video at all\n");
    QTest::newRow("empty H.265") << "empty.h265" << QByteArray();
    QTest::newRow("H.264 start code only") << "stub.h264" << QByteArray("\x00\x00\x00\x01\x67", 5);
    // An empty name means no file is written, so the test uses missing.h264, which never exists.
    QTest::newRow("missing") << "" << QByteArray();
}

void TestPyxMediaPlayback::unreadableFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // The default path for the "missing" row; the other rows overwrite path and write their
    // content there.
    QString path = QDir(m_fixture.path()).filePath(QStringLiteral("missing.h264"));
    if (!name.isEmpty()) {
        path = QDir(m_fixture.path()).filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const PYX_RecordInfo r = localRecord(path);
    // Every unreadable or absent file gives -25. No events are recorded and the window does not
    // play.
    QCOMPARE(PYX_Client_PlaybackByFile(256, &r, 1, 0, onPosition, nullptr), -25);
    advancePlayback(0);
    QVERIFY(PyxRecorder::instance().events().isEmpty());
    QCOMPARE(PYX_Client_IsWindowPlaying(256), 0);
}

QTEST_MAIN(TestPyxMediaPlayback)
#include "tst_pyxmediaplayback.moc"
