// Files the library writes: downloads by time and by file (real H.264 that
// FFmpeg decodes), stopping a download, conversion to AVI, local recording
// with plans, packet time, reserve and overwrite, alarm recordings.
#include "pyxmediahelper.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// Base of every recorded span. init sets the simulated now to kT plus one day, so spans starting
// at kT lie in the past.
constexpr int64_t kT = 1718100000;

// Moves the manual clock, waits for the fixture, then runs the Qt event loop so queued events
// reach the recorder and widgets; the flush result is ignored.
void advance(int ms)
{
    PYXSim_AdvanceClock(ms);
    PyxFixture::flush();
    QCoreApplication::processEvents();
}

QString downloadFolder()
{
    char buffer[1024];
    // The path is read into a 1024-byte buffer and decoded with the local 8-bit encoding, the same
    // one used for event texts.
    PYX_Client_GetDownloadPath(buffer, sizeof(buffer));
    return QString::fromLocal8Bit(buffer);
}

// Zeroes the whole record first, then marks it remote with type 3. The fixed file name is what the
// download events echo back in their data.
PYX_RecordInfo filesRecord(int device, int channel, int64_t begin, int64_t end)
{
    PYX_RecordInfo r;
    std::memset(&r, 0, sizeof(r));
    r.deviceId = device;
    r.channel = channel;
    r.remote = 1;
    r.recordType = 3;
    r.begin = begin;
    r.end = end;
    std::strcpy(r.fileName, "ch01_dl.h264");
    return r;
}

// packetMinutes 1 cuts the recording into one-minute files, which localRecordingFollowsThePlan
// checks after 61 s. Only one record path is given.
void setRecordSettings(const QString &folder, int reserveMB, bool overwrite)
{
    PYX_RecordSettingsInfo s;
    s.reserveMB = reserveMB;
    s.packetMinutes = 1;
    s.overwrite = overwrite;
    s.recordPaths.push_back(folder.toLocal8Bit().toStdString());
    QCOMPARE(PYX_Client_SetRecordSettings(&s), 1);
}

// Returns the library's result unchanged so callers can compare it.
int planRecording(int wnd, bool on)
{
    PYX_KalendoInfo plan;
    plan.wndNo = wnd;
    plan.recording = on ? 1 : 0;
    return PYX_Client_SetKalendo(&plan);
}

// Queries channel 0 over the whole time range 0..0x7FFFFFFF, filtered by type. count passes in the
// capacity of 8, and the loop stops at whichever of n and count is smaller.
QList<PYX_RecordInfo> localRecords(int device, int type)
{
    PYX_RecordInfo out[8];
    int count = 8;
    const int n = PYX_Client_QureyLocalRecordByChannel(device, 0, 0, 0x7FFFFFFF, type, out, &count);
    QList<PYX_RecordInfo> list;
    for (int i = 0; i < n && i < count; ++i)
        list.append(out[i]);
    return list;
}

} // namespace

class TestPyxMediaFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.start(pyxMediaFleet())); }
    void init();
    // Runs after every test, even a failed one, so a manual clock or a scripted delay does not
    // carry over.
    void cleanup();
    void cleanupTestCase() { m_fixture.stop(); }

    void downloadByTimeWritesRealH264();
    void downloadByFileStopsAndRefusesBusyChannel();
    void conversionKeepsTheH264Frames();
    void localRecordingFollowsThePlan();
    void reserveAndOverwrite();

private:
    PyxFixture m_fixture;
    int m_dome = 0;
    int m_dvr = 0;
};

void TestPyxMediaFiles::init()
{
    QVERIFY(m_fixture.reset(pyxMediaFleet()));
    // The slash in "Store/DVR" is kept on purpose: the download test expects it replaced by "_" in
    // file names.
    m_dome = PyxFixture::addIPv4("192.0.2.31", "Dome");
    m_dvr = PyxFixture::addIPv4("192.0.2.10", "Store/DVR");
    QVERIFY(m_dome > 0 && m_dvr > 0);
    PYXSim_SetNow(kT + 86400);
    // Clears the login events so each test sees only its own.
    PyxRecorder::instance().clear();
}

void TestPyxMediaFiles::cleanup()
{
    PYXSim_SetManualClock(0);
    PYXSim_ClearScripts();
}

void TestPyxMediaFiles::downloadByTimeWritesRealH264()
{
    PYX_TimeDownloadInfo request;
    std::memset(&request, 0, sizeof(request));
    request.deviceId = m_dome;
    request.begin = kT;
    request.end = kT + 10;
    std::strcpy(request.fileName, "ch01_x.h264");
    const int handle = PYX_Client_DownloadByTime(&request, nullptr, nullptr);
    // Download handles are 1000 or more.
    QVERIFY(handle >= 1000);
    QVERIFY(PyxFixture::flush());

    const QList<PyxEvent> events = PyxRecorder::instance().events();
    // The run is a series of 3/11 progress events followed by one final 3/13 with n3 -2 and the
    // requested file name as data.
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.last().key(), QStringLiteral("3/13"));
    QCOMPARE(events.last().n3, -2);
    QCOMPARE(events.last().data, QByteArray("ch01_x.h264"));
    int last = 0;
    QString saved;
    // Every 3/11 carries the handle in n3 and a strictly rising n5 that ends at exactly 1000. The
    // name in n4Text from the last one is kept.
    for (int i = 0; i + 1 < events.size(); ++i) {
        QCOMPARE(events[i].key(), QStringLiteral("3/11"));
        QCOMPARE(events[i].n3, handle);
        QVERIFY(int(events[i].n5) > last);
        last = int(events[i].n5);
        saved = QString::fromLocal8Bit(events[i].n4Text);
    }
    QCOMPARE(last, 1000);
    // The saved name lies in the download folder.
    const QString expected =
        QStringLiteral("Dome_1_%1_%2.h264")
            .arg(QDateTime::fromSecsSinceEpoch(kT).toString(QStringLiteral("yyyyMMddhhmmss")),
                 QDateTime::fromSecsSinceEpoch(kT + 10).toString(QStringLiteral("yyyyMMddhhmmss")));
    QCOMPARE(saved, expected);
    const QString path = QDir(downloadFolder()).filePath(saved);
    const PyxProbe probe = pyxProbe(path);
    QVERIFY2(probe.ok, qPrintable(path));
    QCOMPARE(probe.codec, QStringLiteral("h264"));
    QCOMPARE(probe.format, QStringLiteral("h264"));
    QCOMPARE(QSize(probe.width, probe.height), QSize(320, 176)); // the main stream
    // 320x176 is the main stream, and 10 frames match the 10-second span at one picture per
    // second.
    QCOMPARE(probe.frames, 10);                                  // one picture per recorded second

    request.end = request.begin;
    // A span of zero length gives -1 and an unknown device gives -2.
    QCOMPARE(PYX_Client_DownloadByTime(&request, nullptr, nullptr), -1);
    request.end = request.begin + 10;
    request.deviceId = 4242;
    QCOMPARE(PYX_Client_DownloadByTime(&request, nullptr, nullptr), -2);
}

void TestPyxMediaFiles::downloadByFileStopsAndRefusesBusyChannel()
{
    PYXSim_SetManualClock(1);
    // With the scripted 250 ms delay and a 300 ms advance, exactly one 3/10 progress event arrives
    // while the download is still mid-way.
    PYXSim_SetDelay("StartDownloadRecordFile", 250);
    const PYX_RecordInfo record = filesRecord(m_dvr, 0, kT, kT + 120);
    const int handle = PYX_Client_StartDownloadRecordFile(&record, nullptr, nullptr);
    QVERIFY(handle >= 1000);
    advance(300);
    QList<PyxEvent> progress = PyxRecorder::instance().events(3, 10);
    QCOMPARE(progress.size(), 1);
    QVERIFY(progress.first().n5 > 0 && progress.first().n5 < 1000);
    QCOMPARE(progress.first().data, QByteArray("ch01_dl.h264"));
    // N4 is the path being written, with a safe device name.
    const QString path = QString::fromLocal8Bit(progress.first().n4Text);
    // The slash in the device name becomes "_". The file sits directly in the download folder and
    // already exists while being written.
    QVERIFY2(QFileInfo(path).fileName().startsWith(QLatin1String("Store_DVR_1_")), qPrintable(path));
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(downloadFolder()).absoluteFilePath());
    QVERIFY(QFile::exists(path));

    // The same channel again: refused with one state event.
    PyxRecorder::instance().clear();
    // A second start on a busy channel still returns a new, larger handle. The refusal comes later
    // as a 3/12 event with n3 -1.
    const int busy = PYX_Client_StartDownloadRecordFile(&record, nullptr, nullptr);
    QVERIFY(busy > handle);
    advance(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/12"}));
    QCOMPARE(PyxRecorder::instance().events(3, 12).first().n3, -1);
    // The refused handle can't be stopped. A file download's handle is refused by the by-time stop
    // call too.
    QCOMPARE(PYX_Client_StopDownloadRecordFile(busy), -1);
    QCOMPARE(PYX_Client_StopDownloadRecordByTime(handle), -1);

    // A stop ends it and removes the partial file.
    PyxRecorder::instance().clear();
    // A stop gives a 3/12 with n3 -2 and deletes the partial file. 5 s later no further event has
    // arrived, and a second stop gives -1.
    QCOMPARE(PYX_Client_StopDownloadRecordFile(handle), 1);
    advance(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/12"}));
    QCOMPARE(PyxRecorder::instance().events(3, 12).first().n3, -2);
    QVERIFY(!QFile::exists(path));
    advance(5000);
    QCOMPARE(PyxRecorder::instance().events().size(), 1);
    QCOMPARE(PYX_Client_StopDownloadRecordFile(handle), -1);

    // A local record is not downloaded; a device that drops ends its download.
    PYX_RecordInfo local = record;
    local.remote = 0;
    // A local record (remote 0) is refused at once with -1.
    QCOMPARE(PYX_Client_StartDownloadRecordFile(&local, nullptr, nullptr), -1);
    const int again = PYX_Client_StartDownloadRecordFile(&record, nullptr, nullptr);
    advance(300);
    PyxRecorder::instance().clear();
    PYXSim_SetDeviceOnline("Store/DVR", 0);
    advance(0);
    // The download's end and the device's drop come from different threads: either order.
    QStringList keys = PyxRecorder::instance().keys();
    keys.sort();
    // Both events come from different threads, so the keys are sorted before comparing.
    QCOMPARE(keys, QStringList({"1/4", "3/12"}));
    QCOMPARE(PyxRecorder::instance().events(3, 12).first().n3, -2);
    QCOMPARE(PYX_Client_StopDownloadRecordFile(again), -1);
}

void TestPyxMediaFiles::conversionKeepsTheH264Frames()
{
    PYX_TimeDownloadInfo request;
    std::memset(&request, 0, sizeof(request));
    request.deviceId = m_dome;
    request.begin = kT;
    // No fileName is set; the source path is taken from the last 3/11 event's n4Text instead.
    request.end = kT + 12;
    QVERIFY(PYX_Client_DownloadByTime(&request, nullptr, nullptr) >= 1000);
    QVERIFY(PyxFixture::flush());
    const QString source =
        QDir(downloadFolder())
            .filePath(QString::fromLocal8Bit(PyxRecorder::instance().events(3, 11).last().n4Text));
    const QString target = QDir(m_fixture.path()).filePath(QStringLiteral("converted/clip.avi"));

    PyxRecorder::instance().clear();
    // Success yields only a 3/26 event. The AVI holds H.264 with 12 frames and the same packet
    // count as the source.
    QCOMPARE(PYX_Client_ChangedRecordFormatFromH264ToAVI(source, target), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/26"}));
    const PyxProbe from = pyxProbe(source);
    const PyxProbe to = pyxProbe(target);
    QVERIFY(to.ok);
    QCOMPARE(to.format, QStringLiteral("avi"));
    QCOMPARE(to.codec, QStringLiteral("h264"));
    QCOMPARE(to.frames, 12);
    QCOMPARE(to.packets, from.packets);

    // Not H.264: no AVI, a message naming the file.
    const QString mpeg4 = QDir(m_fixture.path()).filePath(QStringLiteral("mpeg4.avi"));
    QVERIFY(pyxWriteVideo(mpeg4, "mpeg4", 160, 96, 5));
    const QString refused = QDir(m_fixture.path()).filePath(QStringLiteral("refused.avi"));
    PyxRecorder::instance().clear();
    // A non-H.264 source still returns 1. The failure comes later as a 7/1 event naming the file,
    // and neither the target nor its ".part" file is left behind.
    QCOMPARE(PYX_Client_ChangedRecordFormatFromH264ToAVI(mpeg4, refused), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"7/1"}));
    QVERIFY(PyxRecorder::instance().events(7, 1).first().data.contains("mpeg4.avi"));
    QVERIFY(!QFile::exists(refused));
    QVERIFY(!QFile::exists(refused + QStringLiteral(".part")));

    // Pictures wider than playback takes (7680 x 4320 either way round): no AVI either.
    const QString wide = QDir(m_fixture.path()).filePath(QStringLiteral("wide.h264"));
    // 7696 is 16 pixels wider than the 7680 limit named above.
    QVERIFY(pyxWriteVideo(wide, "libx264", 7696, 16, 2));
    const QString wideAvi = QDir(m_fixture.path()).filePath(QStringLiteral("wide.avi"));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_ChangedRecordFormatFromH264ToAVI(wide, wideAvi), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"7/1"}));
    QVERIFY(PyxRecorder::instance().events(7, 1).first().data.contains("wide.h264"));
    QVERIFY(!QFile::exists(wideAvi));

    // A missing source and a target that is a directory are both refused at once with -1.
    QCOMPARE(PYX_Client_ChangedRecordFormatFromH264ToAVI(source + QStringLiteral(".none"), target), -1);
    QCOMPARE(PYX_Client_ChangedRecordFormatFromH264ToAVI(source, m_fixture.path()), -1);
}

void TestPyxMediaFiles::localRecordingFollowsThePlan()
{
    const QString folder = QDir(m_fixture.path()).filePath(QStringLiteral("records"));
    setRecordSettings(folder, 0, true);
    std::unique_ptr<QWidget> pane(pyxPane());
    QCOMPARE(pyxBind(0, pane.get()), 1);
    PYXSim_SetManualClock(1);
    // This preview records the sub stream, which the probe later confirms as 160x96.
    QCOMPARE(PYX_Client_StartPreview(m_dome, 0, 0, 0, 0), 1);
    advance(0);
    PyxRecorder::instance().clear();

    QCOMPARE(planRecording(0, true), 1);
    advance(0);
    // Turning the plan on starts recording at once: 3/3 with the new file path as data, then 1/13.
    // Files go into folder/Dome_1/.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/3", "1/13"}));
    const QString first = QString::fromLocal8Bit(PyxRecorder::instance().events(3, 3).first().data);
    QVERIFY2(first.startsWith(QDir(folder).filePath(QStringLiteral("Dome_1/"))), qPrintable(first));
    QCOMPARE(PYX_Client_isRecording(0), 1);

    // A packet of one minute: the file is cut and recording goes on.
    advance(61000);
    QCOMPARE(PYX_Client_isRecording(0), 1);
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_StopAllRecord(), 1);
    advance(0);
    // StopAllRecord gives 3/4 and then 1/14. The 3/4 event names the second file.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/4", "1/14"}));
    const QString second = QString::fromLocal8Bit(PyxRecorder::instance().events(3, 4).first().data);
    QVERIFY(second != first);
    // The plan stays but the window does not record again by itself.
    advance(2000);
    QCOMPARE(PYX_Client_isRecording(0), 0);
    PYX_KalendoInfo plan;
    QCOMPARE(PYX_Client_GetKalendo(0, &plan), 1);
    QCOMPARE(int(plan.recording), 1);

    // Both files are listed in begin order as local (remote 0) with recordType 4.
    const QList<PYX_RecordInfo> records = localRecords(m_dome, 0);
    QCOMPARE(records.size(), 2);
    QCOMPARE(QString::fromLocal8Bit(records[0].fileName), first);
    QCOMPARE(QString::fromLocal8Bit(records[1].fileName), second);
    QVERIFY(records[0].begin < records[1].begin);
    QCOMPARE(records[0].remote, 0);
    QCOMPARE(records[0].recordType, 4);
    const PyxProbe probe = pyxProbe(first);
    QCOMPARE(probe.codec, QStringLiteral("h264"));
    QCOMPARE(QSize(probe.width, probe.height), QSize(160, 96)); // the sub stream
    // At least 60 * 25 = 1500 frames: one full minute at 25 pictures per second, the same rate the
    // alarm check uses.
    QVERIFY2(probe.frames >= 60 * 25, qPrintable(QString::number(probe.frames)));
    QVERIFY(pyxProbe(second).frames > 0);

    // The recording plays back with its device.
    std::unique_ptr<QWidget> playPane(pyxPane());
    QCOMPARE(pyxBind(256, playPane.get(), 1), 1);
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_PlaybackByFile(256, &records[1], 1, 0, nullptr, nullptr), 1);
    advance(0);
    // The 3/15 event's n1 is the dome's id, so playing a local file finds its device.
    QCOMPARE(PyxRecorder::instance().events(3, 15).first().n1, long(m_dome));
    QCOMPARE(PYX_Client_StopPlayback(256), 1);

    // An alarm recording of a past span, found as an alarm record.
    const int alarm = PYX_Client_StartAlarmRecord(m_dome, 0, 1, int32_t(kT), int32_t(kT + 2));
    QVERIFY(alarm >= 1000);
    advance(0);
    const QList<PYX_RecordInfo> alarms = localRecords(m_dome, 1);
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().begin, kT);
    QCOMPARE(pyxProbe(QString::fromLocal8Bit(alarms.first().fileName)).frames, 2 * 25);
    // The type 0 query now finds 3 records, the alarm one included, while type 2 finds none.
    QCOMPARE(localRecords(m_dome, 0).size(), 3);
    QCOMPARE(localRecords(m_dome, 2).size(), 0);
}

void TestPyxMediaFiles::reserveAndOverwrite()
{
    const QString folder = QDir(m_fixture.path()).filePath(QStringLiteral("records"));
    setRecordSettings(folder, 0, true);
    std::unique_ptr<QWidget> pane(pyxPane());
    QCOMPARE(pyxBind(0, pane.get()), 1);
    PYXSim_SetManualClock(1);
    QCOMPARE(PYX_Client_StartPreview(m_dome, 0, 0, 1, 0), 1);
    advance(0);
    QCOMPARE(planRecording(0, true), 1);
    advance(1000);
    QCOMPARE(planRecording(0, false), 1);
    advance(0);
    // One second of planned recording leaves one local record.
    QCOMPARE(localRecords(m_dome, 0).size(), 1);
    const QString old = QString::fromLocal8Bit(localRecords(m_dome, 0).first().fileName);
    // A foreign file in the same Dome_1 folder that the overwrite must leave alone.
    const QString other = QDir(folder).filePath(QStringLiteral("Dome_1/notes.txt"));
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a recording");
    }

    // Less free space than reserved, no overwrite: nothing starts, a message says why.
    setRecordSettings(folder, 2000000000, false);
    PyxRecorder::instance().clear();
    QCOMPARE(planRecording(0, true), 1);
    advance(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"7/1", "3/3"}));
    QVERIFY(PyxRecorder::instance().events(3, 3).first().d == nullptr);
    QCOMPARE(PYX_Client_isRecording(0), 0);
    QVERIFY(QFile::exists(old));

    // With overwrite the library's oldest recordings go, nothing else.
    setRecordSettings(folder, 2000000000, true);
    PyxRecorder::instance().clear();
    QCOMPARE(planRecording(0, true), 1);
    advance(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"7/1", "3/3"}));
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(other));
    QCOMPARE(localRecords(m_dome, 0).size(), 0);

    // No writable record path: the start fails the same way.
    setRecordSettings(QStringLiteral("/proc/none"), 0, true);
    PyxRecorder::instance().clear();
    QCOMPARE(planRecording(0, true), 1);
    advance(0);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/3"}));
    QCOMPARE(PYX_Client_isRecording(0), 0);
}

QTEST_MAIN(TestPyxMediaFiles)
#include "tst_pyxmediafiles.moc"
