// The event table: every event injected arrives with its values, in order,
// with library-owned data that outlives the callback.
#include "pyxtesthelper.h"

#include <QtTest>

#include <atomic>

namespace {

// Selects how everyRowArrives builds a row's data argument before injecting it and how it checks
// the delivered event afterwards. Each enumerator picks one branch in each of that test's two
// switches.
enum Payload
{
    // No data: a null pointer and size 0 are injected, and the delivered pointer must be null
    // unless the row's type is 0.
    None,
    // A four-byte value, the negated row index, is injected and read back through dInt().
    Int,
    // r.size copies of one letter are injected and compared byte for byte with the delivered data.
    Bytes,
    // A NUL-terminated path is injected with its terminator counted in the size. The delivered
    // data is compared after the terminator is appended again.
    Text,
    // A pointer into a static buffer is injected with size -1, and the delivered pointer must be
    // that same address.
    Caller
};

// One entry of kRows. The entry's index, counted from 1, seeds every value injected for it, so
// each delivery can be matched to its row.
struct Row
{
    // Its type and sub are passed to the injector and must come back unchanged.
    PYX_Event event;
    Payload payload = None;
    int size = 0; // bytes for Bytes and Caller
    // When set, n4 is injected as the string "n4-<index>" with the numeric argument 0, and checked
    // as a C string. Otherwise the number 4000 + index is injected and compared.
    bool n4Text = false;
    // When set, n5 is injected as "SIM-<index>" and checked through the recorded n5Text. Otherwise
    // the number 5000 + index is injected.
    bool n5Text = false;
};

// Section by section, every event the library may send.
const Row kRows[] = {
    {.event = PYXEvent::DeviceChanged},
    {.event = PYXEvent::DeviceStatus},
    {.event = PYXEvent::DeviceOffline},
    {.event = PYXEvent::TalkStarted},
    {.event = PYXEvent::TalkStopped},
    {.event = PYXEvent::RebootResult},
    {.event = PYXEvent::DeviceLogEntry, .payload = Bytes, .size = 376},
    {.event = PYXEvent::DeviceLogPages},
    {.event = PYXEvent::RecordFound, .payload = Bytes, .size = 160},
    {.event = PYXEvent::LocalRecordStarted},
    {.event = PYXEvent::LocalRecordStopped},
    {.event = PYXEvent::AutoAddressResult},
    {.event = PYXEvent::ModifyAddressResult},
    {.event = PYXEvent::ClearLogResult},
    {.event = PYXEvent::StreamStarted},
    {.event = PYXEvent::StreamStopped},
    {.event = PYXEvent::StreamLost},
    {.event = PYXEvent::SubConnectionLost},
    {.event = PYXEvent::VideoShown},
    {.event = PYXEvent::VideoClosed},
    {.event = PYXEvent::Captured, .payload = Text},
    {.event = PYXEvent::RecordStarted, .payload = Text},
    {.event = PYXEvent::RecordStopped, .payload = Text},
    {.event = PYXEvent::ResolutionChanged},
    {.event = PYXEvent::PlaybackOpened},
    {.event = PYXEvent::PlaybackClosed},
    {.event = PYXEvent::FileDownloadProgress, .payload = Text, .n4Text = true},
    {.event = PYXEvent::TimeDownloadProgress, .payload = Text, .n4Text = true},
    {.event = PYXEvent::FileDownloadState, .payload = Text},
    {.event = PYXEvent::TimeDownloadState, .payload = Text},
    {.event = PYXEvent::PlaybackStarted},
    {.event = PYXEvent::PlaybackSpeed},
    {.event = PYXEvent::TourPaneCount},
    {.event = PYXEvent::PtzCommandDone, .payload = Int, .size = 4},
    {.event = PYXEvent::SoundSwitched, .payload = Int, .size = 4},
    {.event = PYXEvent::ColourChanged},
    {.event = PYXEvent::UserLoggedIn},
    {.event = PYXEvent::ProjectRemoved, .payload = Bytes, .size = 1100},
    {.event = PYXEvent::VideoPicture, .payload = Caller, .size = 64},
    {.event = PYXEvent::PlateRecognised, .payload = Text, .n4Text = true, .n5Text = true},
    {.event = PYXEvent::AviConverted},
    {.event = PYXEvent::VideoProportion},
    {.event = PYXEvent::ConfigRead, .payload = Caller, .size = 200},
    {.event = PYXEvent::ConfigSaved, .payload = Int, .size = 4},
    {.event = PYXEvent::QualifiedRates, .payload = Bytes, .size = 24},
    {.event = PYXEvent::EncodeBitRates, .payload = Bytes, .size = 24},
    {.event = PYXEvent::ChannelNames, .payload = Caller, .size = 4096},
    {.event = PYXEvent::DecoderStatus, .payload = Caller, .size = 13696},
    {.event = PYXEvent::FishEye},
    {.event = PYXEvent::OemStatus},
    {.event = PYXEvent::FunctionRead},
    {.event = PYXEvent::FunctionWritten},
    {.event = PYXEvent::UpgradeProgress, .payload = Int, .size = 4},
    {.event = PYXEvent::OperatorMessage, .payload = Text},
    {.event = PYXEvent::alarm(PYXEvent::VideoLoss), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::ExternalInput), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::MotionDetect), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::VideoAnalysis), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::BlindDetect), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::DiskFull), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::DiskError), .payload = Int, .size = 4},
    {.event = PYXEvent::alarm(PYXEvent::HumanDetect), .payload = Int, .size = 4},
};

// Counts slowCallback calls that ran to the end. noCallbackAfterUnInit reads it right after UnInit
// and again after a flush; the two readings must be equal.
std::atomic<int> g_slowCalls{0};
// True only while slowCallback's body runs. Checking it right after UnInit returns shows UnInit
// did not return in the middle of a delivery.
std::atomic<bool> g_inside{false};

// Takes about 2 ms per event, so 500 queued events need roughly a second to drain. That keeps many
// of them still queued when UnInit is called.
void PYX_CALLTYPE slowCallback(int, int, long, int, int, void *, intptr_t, intptr_t, void *)
{
    g_inside = true;
    QThread::msleep(2);
    ++g_slowCalls;
    g_inside = false;
}

} // namespace

class TestPyxEvents : public QObject
{
    Q_OBJECT

private slots:
    // Starts the fixture once for all tests in this class.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    // Resets the fixture before each test. everyRowArrives relies on the recorder then holding
    // only its own deliveries.
    void init() { QVERIFY(m_fixture.reset()); }
    void cleanupTestCase() { m_fixture.stop(); }

    void everyRowArrives();
    void libraryDataOutlivesTheCallback();
    void libraryAndInjectedEventsShareOneOrder();
    void waitForEvent();
    void positionEvents();
    void injectRefusesBadSizes();
    void noCallbackAfterUnInit();

private:
    PyxFixture m_fixture;
};

// Injects every row with values taken from its index i, starting at 1, flushes, then checks that
// the recorder holds one event per row in table order. For example, the third row gets n1 1003, n2
// 3, n3 -3, n4 4003 and n5 5003.
void TestPyxEvents::everyRowArrives()
{
    // Static so the address handed to the injector stays valid until the comparison. Each Caller
    // row refills it with its own index byte, so only the address is checked, not the contents.
    static char callerBuffer[16384];
    int i = 0;
    QList<QByteArray> sent;
    for (const Row &r : kRows) {
        ++i;
        const long n1 = 1000 + i;
        QByteArray data;
        int dataSize = 0;
        const void *d = nullptr;
        switch (r.payload) {
        case None: break;
        case Int: {
            const int32_t v = -i;
            data = QByteArray(reinterpret_cast<const char *>(&v), 4);
            break;
        }
        // For example, row 7 (i = 7) yields 376 bytes of 'H'.
        case Bytes: data = QByteArray(r.size, char('A' + i % 26)); break;
        case Text:
            // For i = 21 this gives "/data/file-21.bmp", 17 characters, which the NUL below makes
            // 18 bytes.
            data = "/data/file-" + QByteArray::number(i) + ".bmp";
            data.append('\0');
            break;
        case Caller:
            std::memset(callerBuffer, i, sizeof(callerBuffer));
            d = callerBuffer;
            dataSize = -1;
            break;
        }
        // None keeps the null pointer and size 0. Caller has already set its own pointer and size.
        if (r.payload != Caller && r.payload != None) {
            d = data.constData();
            dataSize = int(data.size());
        }
        const QByteArray t4 = r.n4Text ? "n4-" + QByteArray::number(i) : QByteArray();
        const QByteArray t5 = r.n5Text ? "SIM-" + QByteArray::number(i) : QByteArray();
        QCOMPARE(PYXSim_InjectEventText(r.event.type, r.event.sub, n1, i, -i, d, dataSize,
                                        r.n4Text ? 0 : 4000 + i, r.n5Text ? 0 : 5000 + i,
                                        r.n4Text ? t4.constData() : nullptr,
                                        r.n5Text ? t5.constData() : nullptr),
                 1);
        // Appended for every row, even empty ones, so sent[k] stays aligned with kRows[k].
        sent.append(data);
    }
    // Waits for queued deliveries before the recorder is read. Without it the count check below
    // could run early.
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> got = PyxRecorder::instance().events();
    QCOMPARE(got.size(), int(std::size(kRows)));
    for (int k = 0; k < got.size(); ++k) {
        const Row &r = kRows[k];
        const PyxEvent &e = got[k];
        // Recovers the injection index i from the zero-based position k.
        const int n = k + 1;
        QCOMPARE(e.type, r.event.type);
        QCOMPARE(e.sub, r.event.sub);
        QCOMPARE(e.n1, long(1000 + n));
        QCOMPARE(e.n2, n);
        QCOMPARE(e.n3, -n);
        // For text rows, QCOMPARE on two const char pointers compares the string contents, not the
        // addresses.
        if (!r.n4Text)
            QCOMPARE(e.n4, intptr_t(4000 + n));
        else
            QCOMPARE(reinterpret_cast<const char *>(e.n4),
                     QByteArray("n4-" + QByteArray::number(n)).constData());
        if (!r.n5Text)
            QCOMPARE(e.n5, intptr_t(5000 + n));
        else
            QCOMPARE(e.n5Text, QByteArray("SIM-" + QByteArray::number(n)));
        switch (r.payload) {
        // Type 0 rows are exempt from the null-pointer check.
        case None: QVERIFY(e.d == nullptr || r.event.type == 0); break;
        case Int: QCOMPARE(e.dInt(), -n); break;
        case Bytes: QCOMPARE(e.data, sent[k]); break;
        // The recorded data lacks the terminator that was sent, so one is appended before
        // comparing.
        case Text: QCOMPARE(e.data + '\0', sent[k]); break;
        case Caller: QCOMPARE(e.d, static_cast<void *>(callerBuffer)); break;
        }
        // Each delivery is journalled.
        const QString line = QStringLiteral("event %1/%2 N1=%3 N2=%4 N3=%5")
                                 .arg(r.event.type)
                                 .arg(r.event.sub)
                                 .arg(1000 + n)
                                 .arg(n)
                                 .arg(-n);
        // Scans the whole journal and stops at the first line that contains the expected text.
        bool found = false;
        for (int j = 0; j < PYXSim_JournalCount() && !found; ++j) {
            char text[512];
            PYXSim_JournalGet(j, text, sizeof(text));
            found = QString::fromUtf8(text).contains(line);
        }
        QVERIFY2(found, qPrintable(line));
    }
}

// Reads through the delivered pointers only after both callbacks have returned. The integer and
// all three strings must still hold their values at that point.
void TestPyxEvents::libraryDataOutlivesTheCallback()
{
    // A local value; the delivered pointer must still read 1 after delivery.
    const int32_t state = 1;
    QCOMPARE(PYXSim_InjectEvent(8, 1, 7, 0, 100, &state, 4, 0, 0), 1);
    // Size 7 covers the six characters of "/p.jpg" plus the terminator.
    QCOMPARE(PYXSim_InjectEventText(3, 24, 7, 0, 0, "/p.jpg", 7, 0, 0, "jpegbytes", "SIM-1234"), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> got = PyxRecorder::instance().events();
    QCOMPARE(got.size(), 2);
    // Read through the pointers after the callbacks returned.
    QCOMPARE(*static_cast<const int32_t *>(got[0].d), 1);
    QCOMPARE(QByteArray(static_cast<const char *>(got[1].d)), QByteArray("/p.jpg"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(got[1].n4)), QByteArray("jpegbytes"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(got[1].n5)), QByteArray("SIM-1234"));
}

// Checks one queue with a GetChannelName call between two injections. The reply is expected as the
// 4/4 event.
void TestPyxEvents::libraryAndInjectedEventsShareOneOrder()
{
    const int id = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    PyxRecorder::instance().clear();
    // Static so the library can write the channel names after the call returns.
    static char names[4096];
    PYXSim_InjectEvent(1, 1, 1, 0, 0, nullptr, 0, 0, 0);
    QCOMPARE(PYX_Client_GetChannelName(id, names), 1);
    PYXSim_InjectEvent(1, 1, 2, 0, 0, nullptr, 0, 0, 0);
    QVERIFY(PyxFixture::flush());
    // One queue: the reply comes after the injection made before the call, and the two
    // injections keep their order. Whether the reply passes the second injection depends
    // on when its delay ends, so that is not asserted.
    const QList<PyxEvent> events = PyxRecorder::instance().events();
    // Two injections and one reply.
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.at(0).key(), QStringLiteral("1/1"));
    QCOMPARE(events.at(0).n1, 1L);
    const QList<PyxEvent> injected = PyxRecorder::instance().events(1, 1);
    QCOMPARE(injected.size(), 2);
    QCOMPARE(injected.at(1).n1, 2L);
    // The reply's n3 carries 4096, the size of names.
    QCOMPARE(PyxRecorder::instance().events(4, 4).first().n3, 4096);
    QCOMPARE(QByteArray(names), QByteArray("CAM01"));
    // Names sit at a 64-byte stride, so the eighth starts at 448. The slot at 512 begins with a
    // NUL, so exactly eight names were written.
    QCOMPARE(QByteArray(names + 64 * 7), QByteArray("CAM08"));
    QCOMPARE(names[64 * 8], char(0));
}

void TestPyxEvents::waitForEvent()
{
    // With timeout 0 the call returns at once: 0 means no matching 1/3 was found.
    QCOMPARE(PYXSim_WaitForEvent(1, 3, -1, 0), 0);
    const int id = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate", 0, 0, 2, 0);
    // Waits for the 1/3 that the add produces, filtered by the new id. A positive return is the
    // sequence number of the match.
    const int seq = PYXSim_WaitForEvent(1, 3, id, ZUL_TRY_TIMEOUT);
    QVERIFY(seq > 0);
    // The id filter is exact: the neighbouring id has no such event.
    QCOMPARE(PYXSim_WaitForEvent(1, 3, id + 1, 0), 0);
    // Delivered since the journal was cleared: still found.
    QCOMPARE(PYXSim_WaitForEvent(1, 3, -1, 0), seq);
    PYXSim_JournalClear();
    // After the journal is cleared the earlier delivery is no longer found, so the search runs
    // over journal entries.
    QCOMPARE(PYXSim_WaitForEvent(1, 3, -1, 0), 0);
}

void TestPyxEvents::positionEvents()
{
    QCOMPARE(PYXSim_InjectPosition(256, 500, 1700000000, 0), 1);
    QVERIFY(PyxFixture::flush());
    QVERIFY(PYXSim_JournalFind("event", 0) < 0); // "event" lines are not calls
    char text[256];
    bool found = false;
    // Every line is visited, and once found is true it stays true.
    for (int j = 0; j < PYXSim_JournalCount(); ++j) {
        PYXSim_JournalGet(j, text, sizeof(text));
        found = found || QByteArray(text).contains("event position handle=256 position=500 time=1700000000");
    }
    QVERIFY(found);
}

void TestPyxEvents::injectRefusesBadSizes()
{
    // A null pointer with a non-zero size is refused.
    QCOMPARE(PYXSim_InjectEvent(1, 1, 0, 0, 0, nullptr, 4, 0, 0), -1);
    // Negative sizes other than the -1 used for caller data are refused.
    QCOMPARE(PYXSim_InjectEvent(1, 1, 0, 0, 0, "x", -2, 0, 0), -1);
    // A null pointer with size 0 is accepted.
    QCOMPARE(PYXSim_InjectEvent(1, 1, 0, 0, 0, nullptr, 0, 0, 0), 1);
}

// Swaps in slowCallback, queues 500 events, and calls UnInit at once. No callback may be running
// when UnInit returns, and the events still queued must be discarded rather than delivered later.
void TestPyxEvents::noCallbackAfterUnInit()
{
    QCOMPARE(PYX_Client_Init(0, slowCallback, nullptr, 0), 1); // replaces the callback
    g_slowCalls = 0;
    for (int i = 0; i < 500; ++i)
        PYXSim_InjectEvent(1, 1, i, 0, 0, nullptr, 0, 0, 0);
    QCOMPARE(PYX_Client_UnInit(), 1);
    QVERIFY(!g_inside);
    const int delivered = g_slowCalls;
    // At about 2 ms each, all 500 would take around a second, so UnInit must have cut the queue
    // short.
    QVERIFY(delivered < 500);
    QCOMPARE(PYX_Client_Init(0, slowCallback, nullptr, 0), 1);
    QCOMPARE(PYXSim_Flush(ZUL_FLUSH_TIMEOUT), 1);
    // After re-initialising and flushing, the count has not moved, so nothing left over reached
    // the new callback.
    QCOMPARE(g_slowCalls.load(), delivered); // the queued events were dropped
    // Restores the recorder callback so later tests record their deliveries again.
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
}

QTEST_GUILESS_MAIN(TestPyxEvents)
#include "tst_pyxevents.moc"
