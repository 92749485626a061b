// Record search, alarms, reboots, upgrades, device logs, talk, status and the
// LAN search with address changes, against the default fleet.
#include "pyxtesthelper.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

#include <pyxclient/PYXCleanup.h>

#include <thread>

// Qt Test runs initTestCase once, init before every test slot, cleanup after each and
// cleanupTestCase at the end. The one fixture is shared by all slots, and the static helpers below
// wrap the client calls that the slots repeat.
class TestPyxDevices : public QObject
{
    Q_OBJECT

private slots:
    // Starts the fixture once for the whole run; if this fails, Qt Test skips every slot.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    // Resets the fixture before every slot. recordSearchLimitAndOrder resets to its own one-device
    // fleet, so the tests after it depend on this call to get the default fleet back.
    void init() { QVERIFY(m_fixture.reset()); }
    // Several slots switch the simulator to a manual clock through manual(). Turning it off here
    // keeps later slots from running against a clock that only moves when advance is called.
    void cleanup() { PYXSim_SetManualClock(0); }
    void cleanupTestCase() { m_fixture.stop(); }

    void recordSearchIsDeterministic();
    void recordSearchAnswers();
    void recordSearchLimitAndOrder();
    void scheduledAlarms();
    void reboot();
    void upgrade();
    void upgradeFailures();
    void batchUpgrade();
    void deviceLogPages();
    void clearLog();
    void talk();
    void statusInformation();
    void lanSearch();
    void lanSearchCutShortByCleanup();
    void addressChanges();
    void automaticAddress();
    void groupsAndWalks();

private:
    // Clears the recorder, issues one record query and returns an empty list if the call does not
    // return 1. Otherwise it flushes so every callback is delivered, then gathers the group 1 code
    // 12 events whose n3 is 0 as records. The seq argument is echoed in each event's n4, which
    // recordSearchAnswers checks.
    static QList<PYX_RecordInfo> search(int device, int channel, int64_t begin, int64_t end, int type,
                                        int seq = 1)
    {
        PyxRecorder::instance().clear();
        if (PYX_Client_QueryDeviceRecord(device, channel, begin, end, type, seq) != 1)
            return {};
        PyxFixture::flush();
        QList<PYX_RecordInfo> out;
        for (const PyxEvent &e : PyxRecorder::instance().events(1, 12)) {
            // Events with a non-zero n3 are closing results rather than record rows;
            // recordSearchAnswers sees n3 of -1 and -25 on them.
            if (e.n3 != 0)
                continue;
            PYX_RecordInfo r;
            // Copies the payload into a local struct so the returned records stay valid after the
            // recorder is cleared by the next search.
            std::memcpy(&r, e.data.constData(), sizeof(r));
            out.append(r);
        }
        return out;
    }
    // Gives epoch seconds for 12:00 local time on 15 June 2024 minus the given number of days. For
    // example, noon(3) is 12 June and a negative value moves forward, so noon(-1) is 16 June.
    static int64_t noon(int daysAgoFromFixed)
    {
        return QDateTime(QDate(2024, 6, 15).addDays(-daysAgoFromFixed), QTime(12, 0)).toSecsSinceEpoch();
    }
    // With a time scale of 1 and the manual clock on, simulated time moves only when advance is
    // called, which makes event timing exact.
    void manual()
    {
        PYXSim_SetTimeScale(1);
        PYXSim_SetManualClock(1);
    }
    // Moves the simulated clock by the given milliseconds and then flushes, so callbacks due in
    // that span are already recorded when this returns.
    static void advance(int64_t ms)
    {
        PYXSim_AdvanceClock(ms);
        PyxFixture::flush();
    }

    PyxFixture m_fixture;
};

void TestPyxDevices::recordSearchIsDeterministic()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    // Now is fixed at noon on 15 June, and the searched day, 12 June, lies three days in the past.
    PYXSim_SetNow(noon(0));
    const int64_t begin = QDateTime(QDate(2024, 6, 12), QTime(0, 0)).toSecsSinceEpoch();
    const int64_t end = begin + 86400;
    const QList<PYX_RecordInfo> first = search(dvr, 2, begin, end, 0);
    QVERIFY(first.size() > 10);
    // Same on a second run and on another day.
    const QList<PYX_RecordInfo> again = search(dvr, 2, begin, end, 0);
    // Moving now one day later, to 16 June, must not change a past day's records. The result may
    // depend only on device, channel, span and type.
    PYXSim_SetNow(noon(-1));
    const QList<PYX_RecordInfo> nextDay = search(dvr, 2, begin, end, 0);
    QCOMPARE(again.size(), first.size());
    QCOMPARE(nextDay.size(), first.size());
    // memcmp compares every byte of each record, so any field that differs between runs fails the
    // test.
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(std::memcmp(&first[i], &again[i], sizeof(PYX_RecordInfo)), 0);
        QCOMPARE(std::memcmp(&first[i], &nextDay[i], sizeof(PYX_RecordInfo)), 0);
    }
    // Another channel or day differs.
    const QList<PYX_RecordInfo> otherChannel = search(dvr, 3, begin, end, 0);
    // A different record count is enough to count as a difference. With equal counts, the loop
    // checks begin and end pairs and stops at the first one that differs.
    bool differs = otherChannel.size() != first.size();
    for (int i = 0; !differs && i < first.size(); ++i)
        differs = first[i].begin != otherChannel[i].begin || first[i].end != otherChannel[i].end;
    QVERIFY(differs);
}

void TestPyxDevices::recordSearchAnswers()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    const int decoder = PyxFixture::addIPv4("192.0.2.50", "Wall");
    // Spare is added but offline in this fleet, so calls on it return -3 here and in later slots.
    const int spare = PyxFixture::addIPv4("192.0.2.70", "Spare");
    PYXSim_SetNow(noon(0));
    // Midnight at the start of 14 June, the day before now, so a full 86400-second span is
    // entirely in the past.
    const int64_t begin = QDateTime(QDate(2024, 6, 14), QTime(0, 0)).toSecsSinceEpoch();
    const QList<PYX_RecordInfo> regular = search(dvr, 0, begin, begin + 86400, 3, 42);
    QVERIFY(!regular.isEmpty());
    for (const PYX_RecordInfo &r : regular) {
        QCOMPARE(r.deviceId, dvr);
        QCOMPARE(r.remote, 1);
        QCOMPARE(r.recordType, 3);
        // Each file covers at most one hour of recording.
        QVERIFY(r.end - r.begin <= 3600);
        // The size follows from the duration. A full one-hour file gives 4096 * 3600 / 8 =
        // 1,843,200 KB.
        QCOMPARE(r.sizeKB, int32_t(4096 * (r.end - r.begin) / 8));
        // For channel 0 the name begins "ch01"; the "2024061" prefix matches any date from 10 to
        // 19 June, which covers the 14th.
        const QString name = QString::fromLatin1(r.fileName);
        QVERIFY2(name.startsWith(QLatin1String("ch01_2024061")) && name.endsWith(QLatin1String(".h264")),
                 r.fileName);
    }
    // n4 carries the seq value passed to the query, here 42.
    QCOMPARE(PyxRecorder::instance().events(1, 12).first().n4, intptr_t(42));
    // Files of the day are numbered.
    QVERIFY(regular.first().fileNumber >= 1);

    // The future holds no record; a decoder keeps none; an offline device fails at once.
    PyxRecorder::instance().clear();
    // The first two calls are accepted with 1 and report their outcome later: the future span
    // gives a closing event with n3 -1 and no data, and the decoder gives -25. The remaining calls
    // fail at once and produce no event: -3 for offline, -1 for an empty span, a type of 5 or
    // channel 8, and -2 for an unknown id.
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 0, noon(0) + 3600, noon(0) + 7200, 0, 1), 1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(decoder, 0, begin, begin + 86400, 0, 2), 1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(spare, 0, begin, begin + 86400, 0, 3), -3);
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 0, begin, begin, 0, 4), -1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 0, begin, begin + 10, 5, 4), -1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 8, begin, begin + 10, 0, 4), -1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(4242, 0, begin, begin + 10, 0, 4), -2);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> closing = PyxRecorder::instance().events(1, 12);
    // Only the two accepted calls produce an event, and they arrive in the order they were issued.
    QCOMPARE(closing.size(), 2);
    QCOMPARE(closing[0].n3, -1);
    QVERIFY(closing[0].d == nullptr);
    QCOMPARE(closing[1].n3, -25);
    QCOMPARE(closing[1].n1, long(decoder));

    // A raised motion alarm appears as a motion record.
    PYXSim_SetNow(noon(0));
    // The last argument starts the alarm with 0 and ends it with 1, the same begin and end values
    // that scheduledAlarms sees in dInt. This alarm is raised on channel 5 with type 2.
    QCOMPARE(PYXSim_RaiseAlarm("Lobby DVR", 5, 2, 0), 1);
    PYXSim_SetNow(noon(0) + 120);
    QCOMPARE(PYXSim_RaiseAlarm("Lobby DVR", 5, 2, 1), 1);
    PYXSim_SetNow(noon(0) + 600);
    bool found = false;
    // The window runs from 10 s before the alarm to 500 s after it, so the whole 120-second motion
    // record falls inside it.
    for (const PYX_RecordInfo &r : search(dvr, 5, noon(0) - 10, noon(0) + 500, 2))
        found = found || (r.begin == noon(0) && r.end == noon(0) + 120);
    QVERIFY(found);
}

void TestPyxDevices::recordSearchLimitAndOrder()
{
    // A one-device fleet whose ten-day query yields more records than the per-query cap.
    const QByteArray fleet =
        R"({"devices": [{"name": "Busy", "kind": "DVR", "analog": 2, "serial": "5A1D0000000000B1",
        "ipv4": "192.0.2.90", "packet_minutes": 5}]})";
    QVERIFY(m_fixture.reset(fleet));
    const int dvr = PyxFixture::addIPv4("192.0.2.90", "Busy");
    PYXSim_SetNow(noon(0));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 0, noon(10), noon(0), 0, 1), 1);
    QCOMPARE(PYX_Client_QueryDeviceRecord(dvr, 1, noon(1), noon(0), 3, 2), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> events = PyxRecorder::instance().events(1, 12);
    // Counts the leading events that belong to seq 1. There must be exactly 1024 of them, and
    // every event after them must belong to seq 2, so the two queries' answers never interleave.
    int first = 0;
    while (first < events.size() && events[first].n4 == 1)
        ++first;
    QCOMPARE(first, 1024); // at most 1024 records a query
    for (int i = first; i < events.size(); ++i)
        QCOMPARE(events[i].n4, intptr_t(2)); // the later query after all of the first
    int64_t last = 0;
    // Within the capped query, begin times never decrease, so records arrive oldest first.
    for (int i = 0; i < first; ++i) {
        const auto *r = reinterpret_cast<const PYX_RecordInfo *>(events[i].data.constData());
        QVERIFY(r->begin >= last);
        last = r->begin;
    }
}

void TestPyxDevices::scheduledAlarms()
{
    manual();
    // Adds the devices directly so that they log in on the manual clock rather than through the
    // fixture helper.
    const int dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby", 0, 0, 0, 0);
    const int gate = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate", 0, 0, 2, 0);
    // Lets the adds complete before the recorder is cleared, so only alarm events are left to
    // count.
    advance(200);
    PyxRecorder::instance().clear();
    // Brings total simulated time to 200 + (600000 - 200) = 600,000 ms. At that point exactly one
    // motion alarm begins on the DVR's channel 0.
    advance(600 * 1000 - 200);
    QList<PyxEvent> motion = PyxRecorder::instance().events(8, 2);
    QCOMPARE(motion.size(), 1);
    QCOMPARE(motion[0].n1, long(dvr));
    QCOMPARE(motion[0].n2, 0);
    QCOMPARE(motion[0].dInt(), 0); // begins
    // The motion ends 20 s later. n3 holds a time in seconds, so the two events differ by 20.
    advance(20 * 1000);
    motion = PyxRecorder::instance().events(8, 2);
    QCOMPARE(motion.size(), 2);
    QCOMPARE(motion[1].dInt(), 1); // ends
    QCOMPARE(motion[1].n3 - motion[0].n3, 20);
    // At 600 + 20 + 280 = 900 s, the gate's external input fires, and unlike motion its first
    // event carries 1.
    advance(280 * 1000);
    const QList<PyxEvent> input = PyxRecorder::instance().events(8, 1);
    QCOMPARE(input.size(), 1);
    QCOMPARE(input[0].n1, long(gate));
    QCOMPARE(input[0].dInt(), 1); // an external input begins with 1
    // Offline devices raise nothing.
    QCOMPARE(PYXSim_SetDeviceOnline("Lobby DVR", 0), 1);
    PyxRecorder::instance().clear();
    QCOMPARE(PYXSim_RaiseAlarm("Lobby DVR", 0, 2, 0), 1);
    QCOMPARE(PYXSim_RaiseAlarm("Lobby DVR", 0, 7, 0), -1);
    QCOMPARE(PYXSim_RaiseAlarm("Lobby DVR", 9, 2, 0), -1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(8, 2).size(), 0);

    // The decoder's output 0 shows Gate IPC: video loss while it is away.
    const int decoder = PYX_Client_AddDeviceByIP("192.0.2.50", 34567, "admin", "", 0, "Wall", 0, 0, 3, 0);
    advance(200);
    PyxRecorder::instance().clear();
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 0), 1);
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 1), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> loss = PyxRecorder::instance().events(8, 0);
    QCOMPARE(loss.size(), 2);
    QCOMPARE(loss[0].n1, long(decoder));
    QCOMPARE(loss[0].n2, 0);
    QCOMPARE(loss[0].dInt(), 0);
    QCOMPARE(loss[1].dInt(), 1);
}

void TestPyxDevices::reboot()
{
    manual();
    const int dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby", 0, 0, 0, 0);
    advance(200);
    PyxRecorder::instance().clear();
    // The reboot call is accepted with 1; after 300 ms only one 1/7 event has arrived, with n3
    // equal to 1.
    QCOMPARE(PYX_Client_RebootDevice(dvr), 1);
    advance(300);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/7"}));
    QCOMPARE(PyxRecorder::instance().events(1, 7).first().n3, 1);
    // By 800 ms, a 1/4 event follows. A second reboot is then refused with -3 while the device is
    // away.
    advance(500);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/7", "1/4"}));
    QCOMPARE(PYX_Client_RebootDevice(dvr), -3);
    // After a further 5.2 s, the device's 1/3 and 1/1 events arrive in that order. An unknown id
    // is rejected with -2 without any event.
    advance(5000);
    advance(200);
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/7", "1/4", "1/3", "1/1"}));
    QCOMPARE(PYX_Client_RebootDevice(4242), -2);
}

void TestPyxDevices::upgrade()
{
    manual();
    const int ipc = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate", 0, 0, 2, 0);
    advance(200);
    // The version in the file name, V2.5.1, becomes the device firmware once the upgrade
    // completes. The file's content is arbitrary.
    const QString file = QDir(m_fixture.path()).filePath(QStringLiteral("IPC_V2.5.1.bin"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("firmware");
    f.close();
    PyxRecorder::instance().clear();
    const QByteArray path = file.toLocal8Bit();
    // The last argument is 0 for a local file, and the length is the byte length of the path.
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, path, int(path.size()), 0), 1);
    advance(30000);
    QList<int> states;
    // Every event belongs to this device, and n2 is 1 for a single upgrade (batchUpgrade sees 2).
    // Runs of equal states collapse into one, so a trace such as 2,2,4,5,5,1 becomes 2,4,5,1.
    for (const PyxEvent &e : PyxRecorder::instance().events(4, 10)) {
        QCOMPARE(e.n1, long(ipc));
        QCOMPARE(e.n2, 1);
        if (states.isEmpty() || states.last() != e.dInt())
            states.append(e.dInt());
    }
    QCOMPARE(states, QList<int>({2, 4, 5, 1}));
    const PyxEvent done = PyxRecorder::instance().events(4, 10).last();
    // The final event reports 100 in n3 and a result of 1 in n4.
    QCOMPARE(done.n3, 100);
    QCOMPARE(int(done.n4), 1);
    // Then the device reboots with the new version.
    const QStringList keys = PyxRecorder::instance().keys();
    // The 1/4 event comes after the last upgrade event, and the key sequence ends with 1/1, the
    // same pattern reboot shows.
    QVERIFY(keys.indexOf(QStringLiteral("1/4")) > keys.lastIndexOf(QStringLiteral("4/10")));
    QCOMPARE(keys.last(), QStringLiteral("1/1"));
    PYX_DeviceStatusBlock block;
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(ipc, &block, sizeof(block), 0), 1);
    QCOMPARE(QByteArray(block.firmware), QByteArray("V2.5.1"));

    // Online: downloading first.
    PyxRecorder::instance().clear();
    // For mode 1 the name is passed in a 144-byte buffer. A length of 144 is accepted and a length
    // of 10 is rejected with -1.
    char online[144] = "IPC_V3.0.0";
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, online, 144, 1), 1);
    advance(40000);
    // In online mode the second event already carries state 3, whereas the local trace above never
    // has it.
    QCOMPARE(PyxRecorder::instance().events(4, 10)[1].dInt(), 3);
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, online, 10, 1), -1);
}

void TestPyxDevices::upgradeFailures()
{
    const int ipc = PyxFixture::addIPv4("192.0.2.31", "Gate");
    const QString bad = QDir(m_fixture.path()).filePath(QStringLiteral("badhw_V9.bin"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QByteArray missing = QDir(m_fixture.path()).filePath(QStringLiteral("none.bin")).toLocal8Bit();
    // A missing file is still accepted with 1. The failure arrives later, with n4 -10008 and state
    // 0.
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, missing, int(missing.size()), 0), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(int(PyxRecorder::instance().events(4, 10).last().n4), -10008);
    QCOMPARE(PyxRecorder::instance().events(4, 10).last().dInt(), 0);
    const QByteArray badPath = bad.toLocal8Bit();
    // A file whose name starts "badhw" is also accepted at first and then fails asynchronously
    // with -11807.
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, badPath, int(badPath.size()), 0), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(int(PyxRecorder::instance().events(4, 10).last().n4), -11807);
    // A null path is rejected with -1 and an unknown id with -2, both synchronously and before any
    // event.
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, nullptr, 0, 0), -1);
    QCOMPARE(PYX_Client_StartDeviceUpgrade(4242, badPath, 3, 0), -2);

    // Going offline during the upgrade fails it with -1.
    manual();
    const QString good = QDir(m_fixture.path()).filePath(QStringLiteral("fw_V2.bin"));
    QFile g(good);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("x");
    g.close();
    PyxRecorder::instance().clear();
    const QByteArray goodPath = good.toLocal8Bit();
    QCOMPARE(PYX_Client_StartDeviceUpgrade(ipc, goodPath, int(goodPath.size()), 0), 1);
    // One second into the upgrade the device goes offline, and within ten more seconds the last
    // upgrade event shows state 0 with -1.
    advance(1000);
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 0), 1);
    advance(10000);
    const PyxEvent last = PyxRecorder::instance().events(4, 10).last();
    QCOMPARE(last.dInt(), 0);
    QCOMPARE(int(last.n4), -1);
}

void TestPyxDevices::batchUpgrade()
{
    const int a = PyxFixture::addIPv4("192.0.2.31", "Gate");
    const int b = PyxFixture::addIPv4("192.0.2.70", "Spare"); // offline
    const QString file = QDir(m_fixture.path()).filePath(QStringLiteral("all_V7.bin"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    const QByteArray path = file.toLocal8Bit();
    // One online device, one offline device and one unknown id, so that every per-device outcome
    // appears in a single batch.
    const int32_t ids[3] = {a, b, 4242};
    PyxRecorder::instance().clear();
    // The batch call returns 1 as a whole, and each device's result arrives as an event.
    QCOMPARE(PYX_Client_StartDeviceBatchUpgrade(path, int(path.size()), ids, 3), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> events = PyxRecorder::instance().events(4, 10);
    QVERIFY(!events.isEmpty());
    for (const PyxEvent &e : events)
        QCOMPARE(e.n2, 2);
    // The batch ends with an event whose n1 is -1 and whose state is 1, after all the per-device
    // events.
    QCOMPARE(events.last().n1, -1L);
    QCOMPARE(events.last().dInt(), 1);
    bool offline = false, unknown = false, success = false;
    for (const PyxEvent &e : events) {
        // Each outcome is matched by device: offline gives -1 with state 0, unknown gives -2, and
        // the online device gives 1 with state 1.
        offline = offline || (e.n1 == b && int(e.n4) == -1 && e.dInt() == 0);
        unknown = unknown || (e.n1 == 4242 && int(e.n4) == -2);
        success = success || (e.n1 == a && int(e.n4) == 1 && e.dInt() == 1);
    }
    QVERIFY(offline && unknown && success);
    // A count of 0 and a missing file both fail synchronously with -1, unlike the single upgrade,
    // which accepts a missing file and fails later.
    QCOMPARE(PYX_Client_StartDeviceBatchUpgrade(path, int(path.size()), ids, 0), -1);
    QCOMPARE(PYX_Client_StartDeviceBatchUpgrade("/nonexistent.bin", 16, ids, 1), -1);
}

void TestPyxDevices::deviceLogPages()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PYXSim_SetNow(noon(0));
    PyxRecorder::instance().clear();
    // The query looks the device up by name and covers the 30 days up to now. The last argument 0
    // asks for the first page.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 0, noon(30), noon(0), 0), 1);
    QVERIFY(PyxFixture::flush());
    QList<PyxEvent> rows = PyxRecorder::instance().events(1, 10);
    // A page holds 100 rows and is followed by one 1/11 event. That event's n2 is the page index:
    // 0 here, and 1 after a next-page request.
    QCOMPARE(rows.size(), 100);
    QCOMPARE(PyxRecorder::instance().keys().last(), QStringLiteral("1/11"));
    PyxEvent buttons = PyxRecorder::instance().events(1, 11).first();
    QCOMPARE(buttons.n2, 0);
    QCOMPARE(buttons.n3, 1);
    const auto *newest = reinterpret_cast<const PYX_LogInfo *>(rows.first().data.constData());
    const auto *oldest = reinterpret_cast<const PYX_LogInfo *>(rows.last().data.constData());
    // Rows come newest first, and each row names the device it came from.
    QVERIFY(QDateTime(QDate(newest->year, newest->month, newest->day),
                      QTime(newest->hour, newest->minute, newest->second))
            >= QDateTime(QDate(oldest->year, oldest->month, oldest->day),
                         QTime(oldest->hour, oldest->minute, oldest->second)));
    QCOMPARE(newest->deviceId, dvr);
    QCOMPARE(rows.first().n3, 1);
    // Next page, then back.
    PyxRecorder::instance().clear();
    // A last argument of 2 moves to the next page, and 1 moves back; going back returns the same
    // first row as page 0.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 0, noon(30), noon(0), 2), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 11).first().n2, 1);
    const QByteArray secondPageFirst = PyxRecorder::instance().events(1, 10).first().data;
    QVERIFY(secondPageFirst != rows.first().data);
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 0, noon(30), noon(0), 1), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 10).first().data, rows.first().data);
    // A type filter and an empty span.
    PyxRecorder::instance().clear();
    // The first call filters on type 6, so each row with a non-zero n3 must have subType 6. The
    // second span runs from 17 to 18 June, after now, so it holds no entries.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 6, noon(30), noon(0), 0), 1);
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 0, noon(-2), noon(-3), 0), 1);
    QVERIFY(PyxFixture::flush());
    rows = PyxRecorder::instance().events(1, 10);
    int empty = 0;
    for (const PyxEvent &e : rows) {
        if (e.n3 == 0)
            ++empty;
        else
            QCOMPARE(reinterpret_cast<const PYX_LogInfo *>(e.data.constData())->subType, 6);
    }
    // The empty span yields exactly one row, marked by n3 0. It comes last and has an all-zero
    // payload.
    QCOMPARE(empty, 1);
    QCOMPARE(rows.last().data, QByteArray(sizeof(PYX_LogInfo), '\0'));
    // An unknown name gives -2 and type 8 gives -1. The journal records the call with its
    // arguments even when it fails.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Nobody"), 0, 0, 0, 10, 0), -2);
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 8, 0, 10, 0), -1);
    QVERIFY(PyxFixture::lastJournal("QueryDeviceLogInfo")
                .contains(QLatin1String("QueryDeviceLogInfo(\"Lobby\", 0, 8,")));
}

void TestPyxDevices::clearLog()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PyxFixture::addIPv4("192.0.2.70", "Spare");
    PyxRecorder::instance().clear();
    // Spare is offline, yet its clear is accepted with 1 and fails later with -3; an unknown name
    // fails at once with -2 and delivers no event.
    QCOMPARE(PYX_Client_ClearDevLog(QStringLiteral("Lobby")), 1);
    QCOMPARE(PYX_Client_ClearDevLog(QStringLiteral("Spare")), 1);
    QCOMPARE(PYX_Client_ClearDevLog(QStringLiteral("Nobody")), -2);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> results = PyxRecorder::instance().events(1, 17);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[0].n1, long(dvr));
    QCOMPARE(results[0].n3, 1);
    QCOMPARE(results[1].n3, -3);
    PyxRecorder::instance().clear();
    // The span from 0 to 4,000,000,000 seconds covers any timestamp, and after the clear it holds
    // exactly one row.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Lobby"), 0, 0, 0, 4000000000LL, 0), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> rows = PyxRecorder::instance().events(1, 10);
    QCOMPARE(rows.size(), 1);
    const auto *entry = reinterpret_cast<const PYX_LogInfo *>(rows.first().data.constData());
    QCOMPARE(entry->subType, 1);
    QCOMPARE(entry->state, 5);
}

void TestPyxDevices::talk()
{
    const int a = PyxFixture::addIPv4("192.0.2.10", "A");
    const int b = PyxFixture::addIPv4("192.0.2.31", "B");
    PyxRecorder::instance().clear();
    // Stopping with no talk running returns 0, not an error.
    QCOMPARE(PYX_Client_StopTalk(a), 0);
    QCOMPARE(PYX_Client_StartTalk(a), 1);
    QVERIFY(PyxFixture::flush());
    // Starting talk on b while a is talking first ends a's talk, with a 1/6 event for a, and then
    // starts b's with 1/5.
    QCOMPARE(PYX_Client_StartTalk(b), 1); // one talk at a time
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/5", "1/6", "1/5"}));
    QCOMPARE(PyxRecorder::instance().events(1, 6).first().n1, long(a));
    // Stopping b's talk emits one more 1/6 event.
    QCOMPARE(PYX_Client_StopTalk(b), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys().last(), QStringLiteral("1/6"));
    QCOMPARE(PYX_Client_StartTalk(4242), -2);
}

void TestPyxDevices::statusInformation()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PYX_DeviceStatusBlock block;
    std::memset(&block, 0, sizeof(block));
    // Disk 0 is present with 1,048,576 MB, and disk 1 is absent.
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, &block, sizeof(block), 0), 1);
    QCOMPARE(block.disks[0].present, uint8_t(1));
    QCOMPARE(block.disks[0].totalMB, 1048576);
    QCOMPARE(block.disks[1].present, uint8_t(0));
    // A buffer length of 231 is rejected with -1.
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, &block, 231, 0), -1);
    // A null buffer is rejected when the last argument is 0 but accepted when it is 1.
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, nullptr, 0, 0), -1);
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, nullptr, 0, 1), 1);
    // The block is reused here without being cleared, so the empty firmware string must have been
    // written by this call.
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, &block, sizeof(block), 0), 1);
    QCOMPARE(QByteArray(block.firmware), QByteArray());
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(4242, &block, sizeof(block), 0), -2);
    PyxRecorder::instance().clear();
    // The OEM request delivers one 4/7 event, and after it the status block's firmware is filled
    // in and starts with "V1.0.0".
    QCOMPARE(PYX_Client_GetOemDeviceStatusInfo(dvr), 1);
    QCOMPARE(PYX_Client_GetOemDeviceStatusInfo(4242), -2);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"4/7"}));
    QCOMPARE(PYX_Client_GetDeviceStatusBlock(dvr, &block, sizeof(block), 0), 1);
    QVERIFY(QByteArray(block.firmware).startsWith("V1.0.0"));
}

void TestPyxDevices::lanSearch()
{
    // count is both the capacity passed in and the number found passed back.
    static PYX_LanDeviceInfo found[16];
    int count = 16;
    // The default fleet answers with seven devices, and the first is Lobby DVR.
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 0, 0, 0), 7);
    QCOMPARE(count, 7);
    QCOMPARE(QByteArray(found[0].hostName), QByteArray("Lobby DVR"));
    QCOMPARE(found[0].ports[1], 80);
    QCOMPARE(QByteArray(found[0].ipv6), QByteArray());
    PyxFixture::addIPv4("192.0.2.10", "Lobby");
    count = 16;
    // With the third argument 0, devices already added are left out of the search.
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 0, 0, 0), 6); // added devices left out
    // ... but seen: the added device's LAN record is still found.
    PYX_LanDeviceInfo lobby;
    QCOMPARE(PYX_Client_GetLanDeviceInfo(QStringLiteral("5A1D000000000010_02:5A:55:00:00:10"), &lobby), 1);
    QCOMPARE(QByteArray(lobby.ipv4), QByteArray("192.0.2.10"));
    count = 16;
    // With the third argument 1, added devices are included again. A count of 2 caps the answer at
    // 2.
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 0, 0), 7);
    count = 2;
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 0, 0), 2);
    count = 16;
    // A last argument of 1 gives three devices, each of which has an IPv6 address. A value of 2,
    // or a null count, is rejected with -1.
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 0, 1), 3);
    QCOMPARE(QByteArray(found[1].ipv6), QByteArray("2001:db8::20"));
    QCOMPARE(PYX_Client_SearchDevice(found, nullptr, 1, 0, 1), -1);
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 0, 2), -1);
    PYX_LanDeviceInfo one;
    QCOMPARE(PYX_Client_GetLanDeviceInfo(QStringLiteral("5A1D000000000020_02:5A:55:00:00:20"), &one), 1);
    QCOMPARE(QByteArray(one.ipv4), QByteArray("192.0.2.20"));
    // Spare, which is offline, is not found and gives 0 rather than -1.
    QCOMPARE(PYX_Client_GetLanDeviceInfo(QStringLiteral("5A1D000000000070_02:5A:55:00:00:70"), &one), 0);
    QCOMPARE(PYX_Client_GetLanDeviceInfo(QStringLiteral("x"), nullptr), -1);
}

// Clean-up cuts a search in flight short: it returns 0 found at once, and so does every
// later search until the library starts again.
void TestPyxDevices::lanSearchCutShortByCleanup()
{
    // Real time is used here, so the 8000 timeout would really take its time if clean-up did not
    // cut it short.
    PYXSim_SetTimeScale(1);
    static PYX_LanDeviceInfo found[16];
    int count = 16;
    int result = -100;
    const int journalled = PYXSim_JournalCount();
    QElapsedTimer took;
    took.start();
    // result and count are written on the search thread and are read only after join.
    std::thread search([&] { result = PYX_Client_SearchDevice(found, &count, 1, 8000, 0); });
    // The call has begun (its journal line is taken) before clean-up begins.
    QTRY_VERIFY_WITH_TIMEOUT(PYXSim_JournalCount() > journalled, 30000);
    QCOMPARE(PYX_Client_BeginCleanup(), 1);
    search.join();
    // The search ends well within 5 s, far short of its 8000 timeout.
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(result, 0);
    QCOMPARE(count, 0);

    count = 16;
    took.restart();
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 8000, 0), 0);
    QVERIFY(took.elapsed() < 5000);

    // A new start searches as before.
    QCOMPARE(PYX_Client_UnInit(), 1);
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    count = 16;
    QCOMPARE(PYX_Client_SearchDevice(found, &count, 1, 0, 0), 7);
}

void TestPyxDevices::addressChanges()
{
    const int gate = PyxFixture::addIPv4("192.0.2.31", "Gate");
    PyxRecorder::instance().clear();
    const char *key = "5A1D000000000031_02:5A:55:00:00:31";
    // The key is the device's serial and MAC joined by an underscore. A password of "x" is refused
    // with -7.
    QCOMPARE(PYX_Client_ModifyIPWithoutLogin(key, "192.0.2.131", 34567, "255.255.255.0", "192.0.2.1", "admin",
                                             "x"),
             -7);
    // An invalid address or a mask whose bits are not contiguous is rejected with -1, an unknown
    // key with -2, and an address that another device already uses with -13.
    QCOMPARE(
        PYX_Client_ModifyIPWithoutLogin(key, "192.0.2.999", 34567, "255.255.255.0", "192.0.2.1", "admin", ""),
        -1);
    QCOMPARE(
        PYX_Client_ModifyIPWithoutLogin(key, "192.0.2.131", 34567, "255.0.255.0", "192.0.2.1", "admin", ""),
        -1);
    QCOMPARE(PYX_Client_ModifyIPWithoutLogin("nope", "192.0.2.131", 34567, "255.255.255.0", "192.0.2.1",
                                             "admin", ""),
             -2);
    QCOMPARE(
        PYX_Client_ModifyIPWithoutLogin(key, "192.0.2.10", 34567, "255.255.255.0", "192.0.2.1", "admin", ""),
        -13);
    // Without automatic address change the device stays unreachable.
    QCOMPARE(
        PYX_Client_ModifyIPWithoutLogin(key, "192.0.2.131", 34567, "255.255.255.0", "192.0.2.1", "admin", ""),
        1);
    QVERIFY(PyxFixture::flush());
    // Once the address changes, the device gives a 1/4 event and then a 1/3 event with n3 -4,
    // because the stored address no longer reaches it.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/4", "1/3"}));
    QCOMPARE(PyxRecorder::instance().events(1, 3).first().n3, -4);
    // The journal masks the password as "***".
    QVERIFY(PyxFixture::lastJournal("ModifyIPWithoutLogin").endsWith(QLatin1String("\"admin\", ***) = 1")));

    // With it, the stored address follows the entry and the device logs in again.
    QCOMPARE(PYX_Client_EnableAutoModDeviceIP(1), 1);
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PyxRecorder::instance().clear();
    // Zero-initialising the struct leaves every field that isn't set below as an empty string.
    PYX_ModifyIPInfo change{};
    std::strcpy(change.lan.ipv4, "192.0.2.110");
    std::strcpy(change.lan.mask, "255.255.255.0");
    std::strcpy(change.lan.gateway, "192.0.2.1");
    std::strcpy(change.user, "admin");
    std::strcpy(change.password, "wrong");
    QCOMPARE(PYX_Client_ModifyDeviceIP(dvr, &change), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/16"}));
    // A wrong password produces only a single 1/16 event, with n3 -7.
    QCOMPARE(PyxRecorder::instance().events(1, 16).first().n3, -7);
    change.password[0] = 0;
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_ModifyDeviceIP(dvr, &change), 1);
    QVERIFY(PyxFixture::flush());
    // With an empty password, the 1/16 event is followed by 1/4, 1/1 and 1/3 with n3 1, and the
    // stored address becomes the new one.
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"1/16", "1/4", "1/1", "1/3"}));
    QCOMPARE(PyxRecorder::instance().events(1, 3).first().n3, 1);
    PYX_DeviceInfo info;
    PYX_Client_GetDeviceInfo(dvr, &info);
    QCOMPARE(QByteArray(info.address), QByteArray("192.0.2.110"));
    QVERIFY(PyxFixture::lastJournal("ModifyDeviceIP").contains(QLatin1String("password=***")));
    // An unknown id gives -2 and a null change gives -1.
    QCOMPARE(PYX_Client_ModifyDeviceIP(4242, &change), -2);
    QCOMPARE(PYX_Client_ModifyDeviceIP(dvr, nullptr), -1);
    Q_UNUSED(gate);
}

void TestPyxDevices::automaticAddress()
{
    const int dvr = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PYX_LanDeviceInfo out;
    PyxRecorder::instance().clear();
    // The result is delivered as a 1/15 event with n3 1, and the output is filled with Lobby's
    // proposed address and MAC.
    QCOMPARE(PYX_Client_GetAutoGetAddress(dvr, &out), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 15).first().n3, 1);
    QCOMPARE(QByteArray(out.ipv4), QByteArray("192.0.2.101"));
    QCOMPARE(QByteArray(out.mac), QByteArray("02:5A:55:00:00:10"));
    // A null output gives -1, an unknown id gives -2, and an offline device gives -3.
    QCOMPARE(PYX_Client_GetAutoGetAddress(dvr, nullptr), -1);
    QCOMPARE(PYX_Client_GetAutoGetAddress(4242, &out), -2);
    const int spare = PyxFixture::addIPv4("192.0.2.70", "Spare");
    QCOMPARE(PYX_Client_GetAutoGetAddress(spare, &out), -3);
}

void TestPyxDevices::groupsAndWalks()
{
    // New groups get ids of 2 or more, and group 0 is the default group.
    const int g = PYX_Client_AddGroup("North");
    QVERIFY(g >= 2);
    // Names must be unique, including the default group's name, so duplicates give -14. An empty
    // name or one 64 characters long gives -1.
    QCOMPARE(PYX_Client_AddGroup("North"), -14);
    QCOMPARE(PYX_Client_AddGroup("Default Group"), -14);
    QCOMPARE(PYX_Client_AddGroup(""), -1);
    QCOMPARE(PYX_Client_AddGroup(QByteArray(64, 'g')), -1);
    PYX_DeviceGroupInfo info;
    QCOMPARE(PYX_Client_GetGroupInfo(g, &info), 1);
    QCOMPARE(QByteArray(info.name), QByteArray("North"));
    QCOMPARE(PYX_Client_GetGroupInfo(0, &info), 1);
    QCOMPARE(QByteArray(info.name), QByteArray("Default Group"));
    // An unknown group id gives -6.
    QCOMPARE(PYX_Client_GetGroupInfo(99, &info), -6);
    const int a = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "A", g, 0, 0, 0);
    const int b = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "B", 0, 0, 2, 0);
    const int c = PYX_Client_AddDeviceByIP("192.0.2.32", 34567, "admin", "", 0, "C", g, 0, 2, 0);
    PYX_DeviceInfo d;
    QList<int> all, group;
    // Passing 1 as the group walks every added device in the order they were added, while g walks
    // only its members. Each walk stops when a call returns anything but 1.
    for (int more = PYX_Client_GetFirstDevice(&d, 1); more == 1; more = PYX_Client_GetNextDevice(&d, 1))
        all.append(d.deviceId);
    for (int more = PYX_Client_GetFirstDevice(&d, g); more == 1; more = PYX_Client_GetNextDevice(&d, g))
        group.append(d.deviceId);
    QCOMPARE(all, QList<int>({a, b, c}));
    QCOMPARE(group, QList<int>({a, c}));
    PYX_DeviceInfo list[2];
    // count is both capacity and result, so the answer is capped at 1 even though g has two
    // members.
    int count = 1;
    QCOMPARE(PYX_Client_GetLocalDeviceList(g, list, &count), 1);
    QCOMPARE(count, 1); // at most the given count
    // The default group cannot be removed (-1), and an unknown group gives -6.
    QCOMPARE(PYX_Client_RemoveGroup(0), -1);
    QCOMPARE(PYX_Client_RemoveGroup(99), -6);
    QCOMPARE(PYX_Client_RemoveDevice(b), 1);
    // Once a device is removed, removing it again or looking it up gives -2.
    QCOMPARE(PYX_Client_RemoveDevice(b), -2);
    QCOMPARE(PYX_Client_GetDeviceInfo(b, &d), -2);
    // Only the second flush's result is checked.
    PyxFixture::flush();
    QVERIFY(PyxFixture::flush());
    char key[128];
    PYX_Client_GetDeviceInfo(a, &d);
    // Builds the serial_MAC key form that the LAN lookups above also use.
    std::snprintf(key, sizeof(key), "%s_%s", d.serial, d.mac);
    PYX_DeviceInfo byId;
    QCOMPARE(PYX_Client_GetDeviceByID(key, &byId), 1);
    QCOMPARE(byId.deviceId, a);
    // A key with the right serial but an all-zero MAC still finds the device, and the cloud lookup
    // takes the serial alone. An unmatched key gives -2.
    QCOMPARE(PYX_Client_GetDeviceByID("5A1D000000000010_000000000000", &byId), 1);
    QCOMPARE(PYX_Client_GetDeviceByCloudID("5A1D000000000010", &byId), 1);
    QCOMPARE(PYX_Client_GetDeviceByID("nothing", &byId), -2);
}

QTEST_GUILESS_MAIN(TestPyxDevices)
#include "tst_pyxdevices.moc"
