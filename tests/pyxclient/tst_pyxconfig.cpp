// Configuration records by id and by function number: exact lengths, the
// device's own rules and the buffers of the requester.
#include "pyxtesthelper.h"

#include <pyxclient/PYXAnalyseRecords.h>
#include <pyxclient/PYXIntelligentRecords.h>
#include <pyxclient/PYXMediaRecords.h>
#include <pyxclient/PYXNetRecords.h>

#include <QImage>
#include <QtTest>

#include <memory>

namespace {

// Ids whose reads answer -25 with n4 0 and leave the buffer untouched; everyIdReadsItsExactSize
// checks this.
const QList<int> kSaveOnly = {PYXConfig::NetEmailTest, PYXConfig::NetDdnsApply,   PYXConfig::NetPmsClear,
                              PYXConfig::AddUser,      PYXConfig::AddGroup,       PYXConfig::ModifyUser,
                              PYXConfig::ModifyGroup,  PYXConfig::ModifyPassword, PYXConfig::DeleteUser,
                              PYXConfig::DeleteGroup,  PYXConfig::RemoteAddress,  PYXConfig::ManualAlarmOut};
const QList<int> kReadOnly = {
    PYXConfig::Ability,      PYXConfig::SystemVersion,      PYXConfig::NetDdnsStatus,
    PYXConfig::WifiApList,   PYXConfig::DeviceUsersRefresh, PYXConfig::RemoteChannel,
    PYXConfig::RemoteSearch, PYXConfig::ChannelStatus,      PYXConfig::LightingSensors,
    PYXConfig::LiveRegion};

// A buffer with guard bytes on both sides.
class Guarded
{
public:
    // The buffer holds 32 guard bytes on each side of the record, all set to the fill byte 0x5A. A
    // size of 716 gives 780 bytes.
    explicit Guarded(int size)
        : m_bytes(size + 64, char(0x5A))
        , m_size(size)
    {
    }
    // Points past the leading guard to the first record byte.
    char *data() { return m_bytes.data() + 32; }
    int size() const { return m_size; }
    QByteArray record() const { return m_bytes.mid(32, m_size); }
    // Checks only the guards; the record bytes may have changed.
    bool guardsIntact() const
    {
        return m_bytes.left(32) == QByteArray(32, char(0x5A))
               && m_bytes.right(32) == QByteArray(32, char(0x5A));
    }
    // The whole buffer still holds the fill byte, so nothing wrote to the record or the guards.
    bool untouched() const { return m_bytes == QByteArray(m_size + 64, char(0x5A)); }

private:
    QByteArray m_bytes;
    int m_size;
};

} // namespace

// init resets the store and adds eight devices before each test, so the ids in the m_ members are
// fresh for each one and no record written by one test reaches the next.
class TestPyxConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_fixture.stop(); }

    void everyIdReadsItsExactSize_data();
    void everyIdReadsItsExactSize();
    void writeRules_data();
    void writeRules();
    void deviceFacts();
    void intelligentAlarmDefaults();
    void channelNamesFollowOverlay();
    void accounts();
    void ddns();
    void networkRecords();
    void exportAndImport();
    void restoreDefaults();
    void decoderStatusAndDigitalChannels();
    void remoteSearchAndAddress();
    void lighting();
    void requestAnsweredWhenDeviceDrops();
    void scriptedReplies();
    void v2CallsAreSynchronous();
    void plateFunctions();
    void plateListsAndRecognition();
    void bitRatesAndWifi();
    void journalKeepsWrittenRecords();
    void putDeviceConfig_data();
    void putDeviceConfig();
    void putDeviceConfigRefusals();
    void videoAnalysisDefaults();

private:
    void addFleet();
    PyxEvent readReply(int device, int channel, int id, Guarded &buffer, int extra = -1);
    int write(int device, int channel, int id, const QByteArray &record);

    PyxFixture m_fixture;
    // Ids returned by addFleet. The tests use 4242 as an id with no device.
    int m_dvr = 0, m_nvr = 0, m_ipc = 0, m_fisheye = 0, m_plate = 0, m_decoder = 0, m_light = 0, m_spare = 0;
};

void TestPyxConfig::initTestCase()
{
    QVERIFY(m_fixture.start());
}

void TestPyxConfig::init()
{
    QVERIFY(m_fixture.reset());
    addFleet();
}

void TestPyxConfig::addFleet()
{
    // Each device uses port 34567 and user admin. Only the NVR has a password, and only the light
    // controller passes vendor 8.
    m_dvr = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0);
    m_nvr = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "sim1234", 0, "Yard NVR", 0, 0, 1, 0);
    m_ipc = PYX_Client_AddDeviceByIP("192.0.2.31", 34567, "admin", "", 0, "Gate IPC", 0, 0, 2, 0);
    m_fisheye = PYX_Client_AddDeviceByIP("192.0.2.32", 34567, "admin", "", 0, "Hall Fisheye", 0, 0, 2, 0);
    m_plate = PYX_Client_AddDeviceByIP("192.0.2.40", 34567, "admin", "", 0, "Plate Cam", 0, 0, 2, 0);
    m_decoder = PYX_Client_AddDeviceByIP("192.0.2.50", 34567, "admin", "", 0, "Wall Decoder", 0, 0, 3, 0);
    m_light = PYX_Client_AddDeviceByIP("192.0.2.60", 34567, "admin", "", 8, "Light Controller", 0, 0, 2, 0);
    // The tests expect -3, the offline answer, from this device.
    m_spare = PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare NVR", 0, 0, 1, 0);
    // The flush waits for the logins, and the clear keeps login events out of a test's replies.
    QVERIFY(PyxFixture::flush());
    PyxRecorder::instance().clear();
}

// Clears the recorder, makes the asynchronous read, flushes and expects exactly one 4/0 reply. A
// refused call, or a count other than one, gives a default PyxEvent with every field 0.
PyxEvent TestPyxConfig::readReply(int device, int channel, int id, Guarded &buffer, int extra)
{
    PyxRecorder::instance().clear();
    if (PYX_Client_GetDeviceConfig(device, channel, id, buffer.data(), buffer.size(), extra) != 1)
        return PyxEvent();
    PyxFixture::flush();
    const QList<PyxEvent> replies = PyxRecorder::instance().events(4, 0);
    return replies.size() == 1 ? replies.first() : PyxEvent();
}

// The write's result comes back in the 4/1 reply's data, read with dInt. -9999 marks either a
// refused call or a reply count other than one.
int TestPyxConfig::write(int device, int channel, int id, const QByteArray &record)
{
    PyxRecorder::instance().clear();
    if (PYX_Client_SetDeviceConfig(device, channel, id, record.constData(), record.size()) != 1)
        return -9999;
    PyxFixture::flush();
    const QList<PyxEvent> replies = PyxRecorder::instance().events(4, 1);
    return replies.size() == 1 ? replies.first().dInt() : -9999;
}

void TestPyxConfig::everyIdReadsItsExactSize_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    // One row for each entry of PYXConfig::Sizes, named by its id.
    for (const PYXConfig::IdSize &e : PYXConfig::Sizes)
        QTest::addRow("id %d", e.id) << e.id << e.size;
}

void TestPyxConfig::everyIdReadsItsExactSize()
{
    QFETCH(int, id);
    QFETCH(int, size);
    int device = m_dvr;
    // Ids 308 and 309 are read from the light controller, and the five listed ids from the NVR;
    // all others from the DVR.
    if (id == 308 || id == 309)
        device = m_light;
    else if (id == 340 || id == 63 || id == 64 || id == 65 || id == 70)
        device = m_nvr;

    Guarded good(size);
    PyxEvent e = readReply(device, -1, id, good);
    QCOMPARE(e.n1, long(device));
    QCOMPARE(e.n2, -1);
    QCOMPARE(e.n3, id);
    // The reply's d is the caller's own buffer, not a copy.
    QCOMPARE(e.d, static_cast<void *>(good.data()));
    QVERIFY(good.guardsIntact());
    if (kSaveOnly.contains(id)) {
        QCOMPARE(int(e.n5), -25);
        QCOMPARE(int(e.n4), 0);
        QVERIFY(good.untouched());
    } else {
        QCOMPARE(int(e.n5), id == 50 ? -1 : 1); // id 50 with extra -1: -1 counts as good
        QCOMPARE(int(e.n4), size);
    }

    // A wrong size is answered with -1 and nothing written.
    Guarded wrong(size + 1);
    // One extra byte makes the size wrong. Save-only ids still answer -25 rather than -1.
    e = readReply(device, -1, id, wrong);
    QCOMPARE(int(e.n5), kSaveOnly.contains(id) ? -25 : -1);
    QCOMPARE(int(e.n4), 0);
    QVERIFY(wrong.untouched());

    // Unknown and offline devices answer through the reply too.
    Guarded other(size);
    // 4242 has no device and answers -2. m_spare answers -3. Neither touches the buffer.
    QCOMPARE(int(readReply(4242, -1, id, other).n5), -2);
    QCOMPARE(int(readReply(m_spare, -1, id, other).n5), -3);
    QVERIFY(other.untouched());
    // The journal line shows the call with the buffer as "ptr", the size asked for and the
    // immediate result 1.
    QVERIFY(PyxFixture::lastJournal("GetDeviceConfig")
                .contains(QStringLiteral("GetDeviceConfig(%1, -1, %2, ptr, %3, -1) = 1")
                              .arg(m_spare)
                              .arg(id)
                              .arg(size)));
}

void TestPyxConfig::writeRules_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // Each row writes value as four bytes at offset into a zeroed record of the id's size, then
    // expects result from the reply.
    QTest::newRow("plain record") << 5 << 0 << 0 << 1;
    QTest::newRow("read-only ability") << 0 << 0 << 0 << -25;
    QTest::newRow("read-only version") << 1 << 0 << 0 << -25;
    QTest::newRow("read-only region") << 500 << 0 << 0 << -25;
    QTest::newRow("unknown id") << 14 << 0 << 0 << -25;
    QTest::newRow("record length below 1") << 37 << 16 << 0 << -40;
    QTest::newRow("record length 1") << 37 << 16 << 1 << 1;
    QTest::newRow("IPv6") << 34 << 0 << 0 << -100;
    QTest::newRow("disk set type") << 36 << 5192 << 0 << 1;
    QTest::newRow("disk partition") << 36 << 5192 << 2 << -100;
    QTest::newRow("disk format") << 36 << 5192 << 3 << -100;
    QTest::newRow("system, same video standard") << 39 << 8736 << 0 << 1;
    QTest::newRow("system, video standard changed") << 39 << 8736 << 1 << -100;
    QTest::newRow("UART function changed") << 67 << 0 << 0x41 << -100;
    QTest::newRow("channel mode changed") << 71 << 2184 << 2 << -100;
    QTest::newRow("e-mail test without server") << 6 << 72 << 25 << -5;
    QTest::newRow("PMS clear") << 25 << 0 << 0 << 1;
    QTest::newRow("alarm output") << 343 << 12 << 1 << 1;
}

void TestPyxConfig::writeRules()
{
    QFETCH(int, id);
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, result);
    // An id with no size, such as 14, gets a 16-byte record.
    const int size = PYXConfig::sizeOf(id) ? PYXConfig::sizeOf(id) : 16;
    QByteArray record(size, '\0');
    // Fills in the system record's date before the row's value is written at offset 8736.
    if (id == 39) {
        auto *s = reinterpret_cast<PYX_SystemConfigInfo *>(record.data());
        s->year = 2030;
        s->month = 1;
        s->day = 2;
        s->hour = 3;
    }
    // Copied last, so the row's value replaces whatever the record held at that offset.
    std::memcpy(record.data() + offset, &value, 4);
    QCOMPARE(write(m_dvr, -1, id, record), result);
    // first() is reached only after the compare above passed, so exactly one 4/1 reply exists.
    const PyxEvent e = PyxRecorder::instance().events(4, 1).first();
    QCOMPARE(e.n1, long(m_dvr));
    QCOMPARE(e.n3, id);
    // A wrong size stores nothing.
    if (PYXConfig::sizeOf(id)
        && !QList<int>({PYXConfig::Ability, PYXConfig::SystemVersion, PYXConfig::LiveRegion}).contains(id))
        QCOMPARE(write(m_dvr, -1, id, record + 'x'), -1);
    // Unknown and offline devices.
    QCOMPARE(write(4242, -1, id, record), -2);
    QCOMPARE(write(m_spare, -1, id, record), -3);
    // A null record or a zero size is refused at once with -1, and no reply follows.
    QCOMPARE(PYX_Client_SetDeviceConfig(m_dvr, -1, id, nullptr, size), -1);
    QCOMPARE(PYX_Client_SetDeviceConfig(m_dvr, -1, id, record.constData(), 0), -1);
}

void TestPyxConfig::deviceFacts()
{
    // The 200-byte ability record's bytes at 195, 179, 98 and 174 are compared as the comments on
    // them say.
    Guarded ability(200);
    QCOMPARE(int(readReply(m_nvr, -1, 0, ability).n5), 1);
    QCOMPARE(ability.record().at(195), char(1)); // log storage on recorders
    QCOMPARE(ability.record().at(179), char(0));
    Guarded camAbility(200);
    readReply(m_ipc, 0, 0, camAbility);
    QCOMPARE(camAbility.record().at(179), char(1));
    QCOMPARE(camAbility.record().at(98), char(1)); // PTZ channel
    Guarded plateAbility(200);
    readReply(m_plate, 0, 0, plateAbility);
    QCOMPARE(plateAbility.record().at(174), char(1));

    Guarded version(sizeof(PYX_SystemVersionInfo));
    readReply(m_dvr, -1, 1, version);
    const auto *v = reinterpret_cast<const PYX_SystemVersionInfo *>(version.data());
    QCOMPARE(QByteArray(v->firmware), QByteArray("V1.0.0.SIMDVR"));
    QCOMPARE(v->analogCount, 8);
    QCOMPARE(v->alarmIn, 4);
    QCOMPARE(v->alarmOut, 2);
    QCOMPARE(QByteArray(v->cloudId), QByteArray("5A1D000000000010"));

    Guarded net(3024);
    readReply(m_dvr, -1, 2, net);
    const QByteArray n = net.record();
    QCOMPARE(QByteArray(n.constData() + 72, 4), QByteArray("\xC0\x00\x02\x0A", 4)); // network order
    QCOMPARE(*reinterpret_cast<const int32_t *>(n.constData() + 88), 34567);
    QCOMPARE(QByteArray(n.constData() + 117), QByteArray("02:5A:55:00:00:10"));

    Guarded motion(2788);
    readReply(m_dvr, 3, 47, motion);
    const auto *m = reinterpret_cast<const PYX_MotionDetectInfo *>(motion.data());
    QCOMPARE(m->channelCountA, 8);
    QCOMPARE(m->alarmOutCount, 2);
    QCOMPARE(m->rows, 18);
    QCOMPARE(m->columns, 22);
    // The live-view region is the channel's current motion record.
    QByteArray saved = motion.record();
    // One byte is changed before the save, so the region read below must return the saved record
    // and not a default.
    saved[40] = 0x7F;
    QCOMPARE(write(m_dvr, 3, 47, saved), 1);
    Guarded region(2788);
    QCOMPARE(int(readReply(m_dvr, 3, 500, region).n5), 1);
    QCOMPARE(region.record(), saved);

    Guarded alarmIn(166692);
    QCOMPARE(int(readReply(m_dvr, -1, 50, alarmIn, -1).n5), -1); // "counts as good"
    // The int at offset 12 reads 4, the same as alarmIn from the version record above.
    QCOMPARE(*reinterpret_cast<const int32_t *>(alarmIn.data() + 12), 4);
    // The same read with extra 0 instead of -1 answers 1.
    QCOMPARE(int(readReply(m_dvr, -1, 50, alarmIn, 0).n5), 1);

    // Channels beyond the device's are refused.
    Guarded beyond(5 + 711);
    // Channel 8 lies past the DVR's eight channels (analogCount 8 above), and the read answers -1.
    QCOMPARE(int(readReply(m_dvr, 8, 5, beyond).n5), -1);
    // The system record carries the device clock; a save sets it.
    Guarded sys(8812);
    readReply(m_dvr, -1, 39, sys);
    auto *s = reinterpret_cast<PYX_SystemConfigInfo *>(sys.data());
    QVERIFY(s->year >= 2024);
    s->year = 2031;
    QCOMPARE(write(m_dvr, -1, 39, sys.record()), 1);
    Guarded again(8812);
    readReply(m_dvr, -1, 39, again);
    QCOMPARE(reinterpret_cast<const PYX_SystemConfigInfo *>(again.data())->year, 2031);
    // Syncing the device time resets the clock, so the next read shows a year below the 2031 saved
    // before.
    QCOMPARE(PYX_Client_SycDeviceTime(m_dvr), 1);
    readReply(m_dvr, -1, 39, again);
    QVERIFY(reinterpret_cast<const PYX_SystemConfigInfo *>(again.data())->year < 2031);

    // Log storage only where ability 195 is set; the alarm output only where one exists.
    Guarded storage(2);
    // Ids 340 and 308 answer -25 on devices that lack them, whatever the buffer size.
    QCOMPARE(int(readReply(m_ipc, -1, 340, storage).n5), -25);
    QCOMPARE(write(m_fisheye, -1, 343, QByteArray(528, '\0')), -25);
    QCOMPARE(int(readReply(m_dvr, -1, 308, storage).n5), -25);
}

// Fresh intelligent-alarm records are usable as they come: the header of the kind, delays
// a save accepts, the whole week armed, and areas and widths inside their ranges.
void TestPyxConfig::intelligentAlarmDefaults()
{
    // Both delays read 10, and each day's first schedule entry is enabled.
    const auto checkLink = [](const PYX_AlarmLinkInfo &link) {
        QCOMPARE(link.recordDelay, 10);
        QCOMPARE(link.alarmOutDelay, 10);
        for (const auto &day : link.schedule)
            QCOMPARE(int(day[0].enable), 1);
    };
    const auto checkArea = [](const PYX_PictureArea &a) {
        QVERIFY(a.width > 0 && a.height > 0);
        QVERIFY(a.x >= 0 && a.x + a.width <= 8192 && a.y >= 0 && a.y + a.height <= 8192);
        // Centred on 4096, the middle of the 0 to 8192 range. For example, x 2048 with width 4096.
        QCOMPARE(a.x + a.width / 2, 4096); // centred
        QCOMPARE(a.y + a.height / 2, 4096);
    };
    for (int device : {m_ipc, m_plate, m_dvr}) {
        Guarded plate(sizeof(PYX_LPRDetectConfig));
        QCOMPARE(int(readReply(device, 0, PYXConfig::PlateDetect, plate).n5), 1);
        const auto *p = reinterpret_cast<const PYX_LPRDetectConfig *>(plate.data());
        // Eight channels on the DVR and one on each camera. Only the DVR reports phone support.
        QCOMPARE(p->header.channelCountA + p->header.channelCountB, device == m_dvr ? 8 : 1);
        QCOMPARE(int(p->header.recordSupported), 1);
        QCOMPARE(int(p->header.phoneReportSupported), device == m_dvr ? 1 : 0);
        QVERIFY(p->lprInfo.minPlateWidth >= 50 && p->lprInfo.minPlateWidth <= p->lprInfo.maxPlateWidth
                && p->lprInfo.maxPlateWidth <= 250);
        checkArea(p->lprInfo.area);
        checkLink(p->alarmLink);

        Guarded blur(sizeof(PYX_BlurCheckConfig));
        QCOMPARE(int(readReply(device, 0, PYXConfig::BlurDetect, blur).n5), 1);
        const auto *b = reinterpret_cast<const PYX_BlurCheckConfig *>(blur.data());
        QVERIFY(b->level >= 1 && b->level <= 6);
        QVERIFY(b->checkFrequency > 0);
        QCOMPARE(int(b->header.ptzSupported), device == m_plate ? 0 : 1);
        checkLink(b->alarmLink);

        Guarded face(sizeof(PYX_FaceDetectConfig));
        QCOMPARE(int(readReply(device, 0, PYXConfig::FaceDetect, face).n5), 1);
        const auto *f = reinterpret_cast<const PYX_FaceDetectConfig *>(face.data());
        QCOMPARE(f->header.alarmOutCount, device == m_dvr ? 2 : device == m_ipc ? 1 : 0);
        checkArea(f->area);
        checkLink(f->alarmLink);
    }
}

void TestPyxConfig::channelNamesFollowOverlay()
{
    Guarded overlay(1376640);
    readReply(m_dvr, -1, 42, overlay);
    // The name at 23056 + 64 in the overlay record is the one GetChannelName returns in its second
    // 64-byte slot (names + 64).
    QCOMPARE(QByteArray(overlay.data() + 23056 + 64), QByteArray("CAM02"));
    QByteArray record = overlay.record();
    std::strcpy(record.data() + 23056 + 64, "Back Door");
    QCOMPARE(write(m_dvr, -1, 42, record), 1);
    char names[4096];
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_GetChannelName(m_dvr, names), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(QByteArray(names + 64), QByteArray("Back Door"));
    // Names longer than 31 bytes are refused by the device.
    std::memset(record.data() + 23056 + 128, 'x', 40);
    QCOMPARE(write(m_dvr, -1, 42, record), -40);
    // Offline and unknown devices: length 0, nothing written.
    std::memset(names, 0x33, sizeof(names));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_GetChannelName(m_spare, names), 1);
    QCOMPARE(PYX_Client_GetChannelName(4242, names), 1);
    // A null buffer is refused at once, so only the two calls above send a 4/4 reply.
    QCOMPARE(PYX_Client_GetChannelName(m_dvr, nullptr), -1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(4, 4).size(), 2);
    QCOMPARE(PyxRecorder::instance().events(4, 4)[0].n3, 0);
    QCOMPARE(names[0], char(0x33));
}

void TestPyxConfig::accounts()
{
    Guarded table(sizeof(PYX_AccountManageInfo));
    // The NVR was added with password sim1234, which the admin user's password field shows.
    readReply(m_nvr, -1, 54, table);
    auto *a = reinterpret_cast<PYX_AccountManageInfo *>(table.data());
    QCOMPARE(a->rightCount, 100);
    QCOMPARE(QByteArray(a->rightKeys[14]), QByteArray("Monitor_01"));
    QCOMPARE(a->groupCount, 2);
    QCOMPARE(a->userCount, 2);
    QCOMPARE(QByteArray(a->users[0].name), QByteArray("admin"));
    QCOMPARE(QByteArray(a->users[1].name), QByteArray("default"));
    QCOMPARE(QByteArray(a->users[0].password), QByteArray("sim1234"));

    PYX_AccountUserInfo user;
    std::memset(&user, 0, sizeof(user));
    std::strcpy(user.name, "guard");
    std::strcpy(user.password, "pw");
    std::strcpy(user.group, "user");
    const QByteArray userRecord(reinterpret_cast<const char *>(&user), sizeof(user));
    QCOMPARE(write(m_nvr, -1, 55, userRecord), 1);
    // Adding the same user twice answers -1006 the second time.
    QCOMPARE(write(m_nvr, -1, 55, userRecord), -1006);
    PYX_AccountGroupInfo group;
    std::memset(&group, 0, sizeof(group));
    std::strcpy(group.name, "user");
    QCOMPARE(write(m_nvr, -1, 56, QByteArray(reinterpret_cast<const char *>(&group), sizeof(group))), -1007);
    // This same id-61 record is refused here and accepted after guard's record is written with id
    // 60 below.
    QCOMPARE(write(m_nvr, -1, 61, QByteArray(reinterpret_cast<const char *>(&group), sizeof(group))), -1013);
    PYX_ModifyPasswordInfo pw;
    std::memset(&pw, 0, sizeof(pw));
    std::strcpy(pw.name, "guard");
    std::strcpy(pw.oldPassword, "wrong");
    std::strcpy(pw.newPassword, "new");
    // The wrong old password answers -1009. The correct one, "pw", then answers 1.
    QCOMPARE(write(m_nvr, -1, 59, QByteArray(reinterpret_cast<const char *>(&pw), sizeof(pw))), -1009);
    std::strcpy(pw.oldPassword, "pw");
    QCOMPARE(write(m_nvr, -1, 59, QByteArray(reinterpret_cast<const char *>(&pw), sizeof(pw))), 1);
    PYX_ModifyUserInfo mod;
    std::memset(&mod, 0, sizeof(mod));
    std::strcpy(mod.presentName, "ghost");
    mod.user = user;
    // An unknown present name answers -1008. Renaming guard to the existing admin answers -1006.
    QCOMPARE(write(m_nvr, -1, 57, QByteArray(reinterpret_cast<const char *>(&mod), sizeof(mod))), -1008);
    std::strcpy(mod.presentName, "guard");
    std::strcpy(mod.user.name, "admin");
    QCOMPARE(write(m_nvr, -1, 57, QByteArray(reinterpret_cast<const char *>(&mod), sizeof(mod))), -1006);
    PYX_AccountUserInfo admin;
    std::memset(&admin, 0, sizeof(admin));
    std::strcpy(admin.name, "admin");
    // admin's record is refused with -1011, while guard's record is accepted.
    QCOMPARE(write(m_nvr, -1, 60, QByteArray(reinterpret_cast<const char *>(&admin), sizeof(admin))), -1011);
    QCOMPARE(write(m_nvr, -1, 60, userRecord), 1);
    QCOMPARE(write(m_nvr, -1, 61, QByteArray(reinterpret_cast<const char *>(&group), sizeof(group))), 1);
    Guarded refreshed(sizeof(PYX_AccountManageInfo));
    readReply(m_nvr, -1, 62, refreshed);
    a = reinterpret_cast<PYX_AccountManageInfo *>(refreshed.data());
    // After the writes above the table holds two users and one group, down from two groups.
    QCOMPARE(a->userCount, 2);
    QCOMPARE(a->groupCount, 1);
    // A save adds a device log entry of type 2.
    PyxRecorder::instance().clear();
    // The query names the device by its name, not its id.
    QCOMPARE(PYX_Client_QueryDeviceLogInfo(QStringLiteral("Yard NVR"), 0, 2, 0, 4000000000LL, 0), 1);
    QVERIFY(PyxFixture::flush());
    bool found = false;
    for (const PyxEvent &e : PyxRecorder::instance().events(1, 10)) {
        // Each 1/10 event carries sizeof(PYX_LogInfo) copied bytes, as pyxPayloadSize gives them.
        const auto *log = reinterpret_cast<const PYX_LogInfo *>(e.data.constData());
        found = found || QByteArray(log->info) == "AccountManual";
    }
    QVERIFY(found);
}

void TestPyxConfig::ddns()
{
    QByteArray record(2048, '\0');
    record[324 + 336 * 1] = 1; // entry 1 enabled, no domain
    QCOMPARE(write(m_dvr, -1, 10, record), -901);
    // The domain sits 66 bytes into the 336-byte entry 1.
    std::strcpy(record.data() + 324 + 336 + 66, "taken.zul.example");
    QCOMPARE(write(m_dvr, -1, 10, record), -907);
    std::strcpy(record.data() + 324 + 336 + 66, "lobby.zul.example");
    // The same record saved twice answers -910 the first time and -908 the second.
    QCOMPARE(write(m_dvr, -1, 10, record), -910); // no domain before
    QCOMPARE(write(m_dvr, -1, 10, record), -908);
    Guarded status(44);
    QCOMPARE(int(readReply(m_dvr, -1, 9, status).n5), 1);
    // The status names the registered domain.
    QCOMPARE(QByteArray(status.data()), QByteArray("lobby.zul.example"));
    QCOMPARE(*reinterpret_cast<const int32_t *>(status.data() + 32), 1);
    Guarded stored(2048);
    readReply(m_dvr, -1, 8, stored);
    // The stored record equals the one sent, although every save above answered with a negative
    // code.
    QCOMPARE(stored.record(), record);
    // Switching the entry off gives the domain up.
    record[324 + 336 * 1] = 0;
    // Switching the entry off answers -601.
    QCOMPARE(write(m_dvr, -1, 10, record), -601);
    readReply(m_dvr, -1, 9, status);
    QCOMPARE(QByteArray(status.data()), QByteArray("Disconnected"));
    QCOMPARE(*reinterpret_cast<const int32_t *>(status.data() + 32), 0);
}

void TestPyxConfig::networkRecords()
{
    // One record per device, whatever channel a request names.
    QByteArray mail(716, '\0');
    std::strcpy(mail.data() + 4, "mail.zul.example");
    // Written with channel 3 and read back with channel -1.
    QCOMPARE(write(m_dvr, 3, 5, mail), 1);
    Guarded read(716);
    readReply(m_dvr, -1, 5, read);
    QCOMPARE(read.record(), mail);

    // The network-common defaults: DHCP and ONVIF where the device has them, DNS, RTSP.
    Guarded net(sizeof(PYX_NetCommonInfo));
    readReply(m_ipc, 0, 2, net);
    const auto *n = reinterpret_cast<const PYX_NetCommonInfo *>(net.data());
    QCOMPARE(n->dhcpAvailable, uint8_t(1));
    QCOMPARE(n->onvifPortAvailable, uint8_t(1));
    QVERIFY(n->primaryDns != 0);
    QCOMPARE(n->rtspPort, 554);
    Guarded rtsp(sizeof(PYX_NetCommonInfo));
    readReply(m_ipc, -1, 12, rtsp);
    // Id 12 returns the same bytes as id 2.
    QCOMPARE(rtsp.record(), net.record());
    // An unchanged save is plain; a changed port, like a changed address, waits for a reboot.
    QCOMPARE(write(m_ipc, 0, 2, net.record()), 1);
    QByteArray moved = net.record();
    const int32_t port = 34570;
    // offsetof places the new port in the tcpPort field, whatever the struct's layout.
    std::memcpy(moved.data() + offsetof(PYX_NetCommonInfo, tcpPort), &port, 4);
    QCOMPARE(write(m_ipc, 0, 2, moved), -100);

    Guarded ddns(sizeof(PYX_NetDDNSInfo));
    readReply(m_nvr, -1, 8, ddns);
    const auto *d = reinterpret_cast<const PYX_NetDDNSInfo *>(ddns.data());
    QVERIFY(d->providerCount >= 3 && d->providerCount <= 5);
    QVERIFY(QByteArray(d->providerNames[0]).size() > 0);
}

void TestPyxConfig::exportAndImport()
{
    QByteArray email(716, '\0');
    std::strcpy(email.data() + 4, "mail.zul.example");
    QCOMPARE(write(m_dvr, -1, 5, email), 1);
    Guarded exported(65604);
    QCOMPARE(int(readReply(m_dvr, -1, 69, exported).n5), 1);
    // The export starts with an int32 length, followed by the device's name at offset 4.
    QCOMPARE(QByteArray(exported.data() + 4), QByteArray("Lobby DVR"));
    const int length = *reinterpret_cast<const int32_t *>(exported.data());
    QVERIFY(length > 24 && length <= 65536);
    QCOMPARE(write(m_dvr, -1, 5, QByteArray(716, '\0')), 1);
    QByteArray import = exported.record();
    // Zeroes the 64 bytes at offset 4 before the import.
    std::memset(import.data() + 4, 0, 64);
    QCOMPARE(write(m_nvr, -1, 69, import), -1); // records of another device
    // The import answers -100, yet the e-mail record written before the export is back, as the
    // read shows.
    QCOMPARE(write(m_dvr, -1, 69, import), -100);
    Guarded back(716);
    readReply(m_dvr, -1, 5, back);
    QCOMPARE(back.record(), email);
    QByteArray garbage(65604, '\0');
    // Sets the first byte to 10 with the rest zero; this import is refused with -1.
    garbage[0] = 10;
    QCOMPARE(write(m_dvr, -1, 69, garbage), -1);
}

void TestPyxConfig::restoreDefaults()
{
    Guarded defaults(14);
    readReply(m_dvr, -1, 40, defaults);
    // The first three bytes of the id-40 record read 1.
    QCOMPARE(defaults.record().left(3), QByteArray("\x01\x01\x01", 3));
    Guarded fresh(716);
    readReply(m_dvr, -1, 5, fresh);
    QByteArray email(716, '\x01');
    QCOMPARE(write(m_dvr, -1, 5, email), 1);
    QByteArray restore(14, '\0');
    restore[6] = 1; // network service
    // The restore answers -100, yet the e-mail record reads as the default again.
    QCOMPARE(write(m_dvr, -1, 40, restore), -100);
    Guarded back(716);
    readReply(m_dvr, -1, 5, back);
    QCOMPARE(back.record(), fresh.record()); // the default record again
}

void TestPyxConfig::decoderStatusAndDigitalChannels()
{
    // The library fills block asynchronously, so it is read only after the flush. Each reply's n3
    // gives 13696 bytes.
    static char block[13696];
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_GetDecoderStatus(m_decoder, block), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(4, 5).first().n3, 13696);
    const auto *status = reinterpret_cast<const PYX_DecoderStatusBlock *>(block);
    QCOMPARE(QByteArray(status->channels[0].state), QByteArray("Connected"));
    QCOMPARE(QByteArray(status->channels[0].curResolution), QByteArray("1920x1080"));
    QCOMPARE(QByteArray(status->channels[4].state), QByteArray("NoConfig"));
    // With Gate IPC offline, the decoder's channel 0 turns Offline.
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 0), 1);
    QCOMPARE(PYX_Client_GetDecoderStatus(m_decoder, block), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(QByteArray(status->channels[0].state), QByteArray("Offline"));
    // A recorder's channels without a source have a built-in camera.
    QCOMPARE(PYX_Client_GetDecoderStatus(m_nvr, block), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(QByteArray(status->channels[15].state), QByteArray("Connected"));

    // Id 63: the sources; a channel's block changed through the V2 call.
    QByteArray digital(sizeof(PYX_DigitalChannelConfig), '\0');
    // V2 calls return their result directly, with no reply event.
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_decoder, -1, 63, digital.data(), digital.size(), -1), 1);
    auto *dc = reinterpret_cast<PYX_DigitalChannelConfig *>(digital.data());
    QCOMPARE(dc->channelCount, 16);
    QCOMPARE(QByteArray(dc->channels[2].configs[0].address), QByteArray("192.0.2.10"));
    QCOMPARE(QByteArray(dc->channels[2].configs[0].name), QByteArray("Lobby DVR"));
    dc->channels[5].enabled = 1;
    dc->channels[5].currentConfig = 1;
    std::strcpy(dc->channels[5].configs[0].address, "192.0.2.32");
    // Block 0 is changed in the same buffer, but the write names channel 5 and only block 5 is
    // taken.
    std::strcpy(dc->channels[0].configs[0].address, "not changed");
    QCOMPARE(PYX_Client_SetDeviceConfig_V2(m_decoder, 5, 63, digital.constData(), digital.size()), 1);
    QCOMPARE(PYX_Client_GetDecoderStatus(m_decoder, block), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(QByteArray(status->channels[5].state), QByteArray("Connected"));
    QCOMPARE(QByteArray(status->channels[0].state), QByteArray("Offline")); // block 0 kept
    // A size of 10 is refused with -1.
    QCOMPARE(PYX_Client_SetDeviceConfig_V2(m_decoder, -1, 63, digital.constData(), 10), -1);
}

void TestPyxConfig::remoteSearchAndAddress()
{
    Guarded caps(216);
    readReply(m_nvr, -1, 64, caps);
    const auto *c = reinterpret_cast<const PYX_DigRemoteChannelConfig *>(caps.data());
    QCOMPARE(QByteArray(c->ident), QByteArray("Yard NVR"));
    QCOMPARE(c->countedLayout, uint8_t(1));

    Guarded counted(143364);
    // Extra 65536 gives the counted layout, with n4 equal to the buffer size. Extra -1 below gives
    // the older layout, with n4 -1 and the second name at offset 144.
    PyxEvent e = readReply(m_nvr, -1, 65, counted, 65536);
    QCOMPARE(int(e.n4), 143364);
    const auto *list = reinterpret_cast<const PYX_DigRemoteSearchList *>(counted.data());
    QCOMPARE(list->count, 3); // Gate IPC, Hall Fisheye, Plate Cam
    QCOMPARE(QByteArray(list->devices[0].name), QByteArray("Gate IPC"));
    QCOMPARE(list->devices[0].words[1], 34567);
    Guarded older(72000);
    e = readReply(m_nvr, -1, 65, older, -1);
    QCOMPARE(int(e.n4), -1);
    QCOMPARE(int(e.n5), 1);
    QCOMPARE(QByteArray(older.data() + 144), QByteArray("Hall Fisheye"));

    // Id 66 changes a camera's address through the recorder.
    PYX_DigModifyDeviceIP m;
    std::memset(&m, 0, sizeof(m));
    // Copies the first 76 bytes of the first device found into m.net.
    std::memcpy(&m.net, &list->devices[0], 76);
    std::strcpy(m.net.mac, "02:5A:55:00:00:31");
    std::strcpy(m.user, "admin");
    std::strcpy(m.password, "bad");
    m.net.ipv4 = 0x6F0200C0; // 192.0.2.111
    const QByteArray record(reinterpret_cast<const char *>(&m), sizeof(m));
    // Password "bad" answers -7. The same record with an empty password is accepted.
    QCOMPARE(write(m_nvr, -1, 66, record), -7);
    m.password[0] = 0;
    QCOMPARE(write(m_nvr, -1, 66, QByteArray(reinterpret_cast<const char *>(&m), sizeof(m))), 1);
    // After the move, the new address answers 1 and the old one -4.
    QCOMPARE(PYX_Client_TestIP("192.0.2.111"), 1);
    QCOMPARE(PYX_Client_TestIP("192.0.2.31"), -4);
}

void TestPyxConfig::lighting()
{
    Guarded cfg(516);
    QCOMPARE(int(readReply(m_light, -1, 308, cfg).n5), 1);
    auto *all = reinterpret_cast<PYX_EBM_CfgAll *>(cfg.data());
    QCOMPARE(QByteArray(all->cfg[3].name), QByteArray("Ballast4"));
    QCOMPARE(all->refresh, uint8_t(1));
    // Zeroes channel 0's on and off times and sets its power before the save.
    all->cfg[0].onHour = 0;
    all->cfg[0].offHour = 0;
    all->cfg[0].offMinute = 0;
    all->cfg[0].power = 5000;
    QCOMPARE(write(m_light, -1, 308, cfg.record()), 1);
    Guarded sensors(168);
    QCOMPARE(int(readReply(m_light, -1, 309, sensors).n5), 1);
    const auto *s = reinterpret_cast<const PYX_EBMSensorInfo *>(sensors.data());
    QVERIFY(s->temperature1 >= 15 && s->temperature1 <= 35);
    QVERIFY(s->humidity >= 40 && s->humidity <= 70);
    QCOMPARE(s->ballastOnTime[0], 0);
    QCOMPARE(s->rs485Ok, uint8_t(1));
    // The sensor record cannot be saved (-25), and a device without it answers -25 to a read.
    QCOMPARE(write(m_light, -1, 309, sensors.record()), -25);
    QCOMPARE(int(readReply(m_ipc, -1, 309, sensors).n5), -25);
}

void TestPyxConfig::requestAnsweredWhenDeviceDrops()
{
    // With the manual clock, the read's reply waits until the clock moves. The device drops first,
    // so advancing 200 delivers -3 and leaves the buffer untouched.
    PYXSim_SetTimeScale(1);
    PYXSim_SetManualClock(1);
    Guarded buffer(716);
    QCOMPARE(PYX_Client_GetDeviceConfig(m_ipc, -1, 5, buffer.data(), buffer.size(), -1), 1);
    QCOMPARE(PYXSim_SetDeviceOnline("Gate IPC", 0), 1);
    PYXSim_AdvanceClock(200);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> replies = PyxRecorder::instance().events(4, 0);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(int(replies.first().n5), -3);
    QVERIFY(buffer.untouched());
    // Returns to the automatic clock; init's reset also sets this.
    PYXSim_SetManualClock(0);
}

void TestPyxConfig::scriptedReplies()
{
    const char data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A scripted reply for id 5 hands back these 8 bytes once, so n4 is 8 and only the first eight
    // record bytes change.
    QCOMPARE(PYXSim_ScriptReply("GetDeviceConfig", 5, 1, data, 8, 1), 1);
    Guarded buffer(716);
    const PyxEvent e = readReply(m_dvr, -1, 5, buffer);
    QCOMPARE(int(e.n4), 8);
    QCOMPARE(buffer.record().left(8), QByteArray(data, 8));
    QVERIFY(buffer.guardsIntact());
    // Used up: the next read is the device's own.
    QCOMPARE(int(readReply(m_dvr, -1, 5, buffer).n4), 716);
    // From here the next two calls return -4 directly, and the third acts normally.
    QCOMPARE(PYXSim_ScriptResult("GetDeviceConfig", -4, 2), 1);
    QCOMPARE(PYX_Client_GetDeviceConfig(m_dvr, -1, 5, buffer.data(), 716, -1), -4);
    QCOMPARE(PYX_Client_GetDeviceConfig(m_dvr, -1, 5, buffer.data(), 716, -1), -4);
    QCOMPARE(PYX_Client_GetDeviceConfig(m_dvr, -1, 5, buffer.data(), 716, -1), 1);
    // Waits for the reply to the third, accepted, call.
    QVERIFY(PyxFixture::flush());
}

void TestPyxConfig::v2CallsAreSynchronous()
{
    QByteArray record(716, '\x07');
    QCOMPARE(PYX_Client_SetDeviceConfig_V2(m_dvr, -1, 5, record.constData(), record.size()), 1);
    QByteArray back(716, '\0');
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_dvr, -1, 5, back.data(), back.size(), -1), 1);
    QCOMPARE(back, record);
    // A wrong size answers -1, the offline device -3, no device -2 and the unknown id 14 answers
    // -25, all without events.
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_dvr, -1, 5, back.data(), 715, -1), -1);
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_spare, -1, 5, back.data(), 716, -1), -3);
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(4242, -1, 5, back.data(), 716, -1), -2);
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_dvr, -1, 14, back.data(), 716, -1), -25);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events().size(), 0);
}

void TestPyxConfig::plateFunctions()
{
    // Function reads reply with 4/8 and writes with 4/9. A refused call or a count other than one
    // gives a default event.
    auto getReply = [&](int device, int function, void *record, int operation = 0,
                        const char *text = nullptr) {
        PyxRecorder::instance().clear();
        if (PYX_Client_GetDeviceConfigByFunction(device, 0, function, record, operation, 0, text) != 1)
            return PyxEvent();
        PyxFixture::flush();
        const QList<PyxEvent> r = PyxRecorder::instance().events(4, 8);
        return r.size() == 1 ? r.first() : PyxEvent();
    };
    auto setReply = [&](int device, int function, void *record) {
        PyxRecorder::instance().clear();
        if (PYX_Client_SetDeviceConfigByFunction(device, 0, function, record, 0, 0, nullptr) != 1)
            return PyxEvent();
        PyxFixture::flush();
        const QList<PyxEvent> r = PyxRecorder::instance().events(4, 9);
        return r.size() == 1 ? r.first() : PyxEvent();
    };
    int32_t light = 0x0203;
    QCOMPARE(int(setReply(m_plate, 0, &light).n5), 1);
    int32_t readLight = 0;
    const PyxEvent e = getReply(m_plate, 0, &readLight);
    QCOMPARE(e.n3, 0);
    QCOMPARE(int(e.n5), 1);
    QCOMPARE(readLight, 0x0203);
    // Only the area at +24 of the 2736-byte buffer travels.
    QByteArray area(2736, '\x11');
    // Only bytes 24 to 179 of the 2736 travel, so the rest of the read buffer keeps 0x33.
    std::memset(area.data() + 24, 0x22, 156);
    QCOMPARE(int(setReply(m_plate, 12, area.data()).n5), 1);
    QByteArray readArea(2736, '\x33');
    getReply(m_plate, 12, readArea.data());
    QCOMPARE(readArea.mid(24, 156), QByteArray(156, '\x22'));
    QCOMPARE(readArea.left(24), QByteArray(24, '\x33'));
    QCOMPARE(readArea.mid(180), QByteArray(2736 - 180, '\x33'));
    // Other devices answer -25 in the reply; bad numbers are refused at once.
    QCOMPARE(int(getReply(m_ipc, 0, &readLight).n5), -25);
    // Functions 2 and 14, and a null record, are refused at once with -1.
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 2, &readLight, 0, 0, nullptr), -1);
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 14, &readLight, 0, 0, nullptr), -1);
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 0, nullptr, 0, 0, nullptr), -1);
    // No read reply for 11; the decoder layout is the decoder's.
    PyxRecorder::instance().clear();
    int64_t gate = 1;
    // A read of function 11 is accepted but sends no 4/8 reply.
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 11, &gate, 0, 0, nullptr), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(4, 8).size(), 0);
    QCOMPARE(int(setReply(m_plate, 11, &gate).n5), 1);
    PYX_DecoderLayout layout{0, 9, {0, 0}};
    QCOMPARE(int(setReply(m_decoder, 13, &layout).n5), 1);
    layout.split = 7;
    // Split 9 is accepted and 7 refused with -1 on the decoder. The plate camera answers -25.
    QCOMPARE(int(setReply(m_decoder, 13, &layout).n5), -1);
    QCOMPARE(int(setReply(m_plate, 13, &layout).n5), -25);
}

void TestPyxConfig::plateListsAndRecognition()
{
    const QString in = QDir(m_fixture.path()).filePath(QStringLiteral("black.csv"));
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Plate,BeginDate,EndDate\nSIM-1234,2024-01-01,2030-12-31\n");
    f.close();
    // Black list (1) import: operation 1 * 6 + 4.
    PyxRecorder::instance().clear();
    // The file name goes in the text argument, and the reply's n2 repeats operation 10.
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 7, nullptr, 10, 0, in.toLocal8Bit()), 1);
    QVERIFY(PyxFixture::flush());
    PyxEvent e = PyxRecorder::instance().events(4, 8).first();
    QCOMPARE(e.n2, 10);
    QCOMPARE(int(e.n5), 1);
    const QString out = QDir(m_fixture.path()).filePath(QStringLiteral("out.csv"));
    // Operation 11 exports to out.csv. The import from a missing path answers 0 in the last 4/8
    // reply.
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 7, nullptr, 11, 0, out.toLocal8Bit()), 1);
    QCOMPARE(PYX_Client_GetDeviceConfigByFunction(m_plate, 0, 7, nullptr, 10, 0, "/nonexistent/x.csv"), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(int(PyxRecorder::instance().events(4, 8).last().n5), 0);
    QFile exported(out);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), QByteArray("Plate,BeginDate,EndDate\nSIM-1234,2024-01-01,2030-12-31\n"));

    // A recognition writes a picture and reports it; SIM-1234 is on the black list.
    PyxRecorder::instance().clear();
    uint8_t one = 1;
    // Writing 1 to function 1 triggers one recognition.
    QCOMPARE(PYX_Client_SetDeviceConfigByFunction(m_plate, 0, 1, &one, 0, 0, nullptr), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> plates = PyxRecorder::instance().events(3, 24);
    QCOMPARE(plates.size(), 1);
    QCOMPARE(plates[0].n5Text, QByteArray("SIM-1234"));
    // The 3/24 event's data is the picture's path, copied as zero-terminated text.
    const QString path = QString::fromLocal8Bit(plates[0].data);
    QVERIFY(path.endsWith(QLatin1String("_SIM-1234.jpg")));
    // The file name starts with the plate camera's id, then '_'.
    QCOMPARE(path.section(QLatin1Char('/'), -1).split(QLatin1Char('_')).at(0), QString::number(m_plate));
    QVERIFY(!QImage(path).isNull());
    QCOMPARE(PyxRecorder::instance().events(4, 9).size(), 0);
    // Two 8/1 events arrive, and the first carries 1 in its data.
    QCOMPARE(PyxRecorder::instance().events(8, 1).size(), 2);
    QCOMPARE(PyxRecorder::instance().events(8, 1)[0].dInt(), 1); // kind 1 begins with 1

    // The folder keeps the newest hundred pictures: a hundred old ones are there, one more
    // recognition removes the two oldest and keeps the rest.
    const QDir folder = QFileInfo(path).absoluteDir();
    // i is padded to three digits in both places, so 7 gives "1_0_20000101000000007_OLD-007.jpg".
    auto oldPicture = [&folder](int i) {
        return folder.filePath(
            QStringLiteral("1_0_20000101000000%1_OLD-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    };
    for (int i = 0; i < 100; ++i) {
        QFile old(oldPicture(i));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("x");
        QVERIFY(old.flush());
        // Modification times one second apart from the start of 2000 make these the oldest. With
        // the first recognition's picture and the new one there are 102 files, and keeping 100
        // removes 000 and 001.
        QVERIFY(old.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(i),
                                QFileDevice::FileModificationTime));
    }
    QCOMPARE(PYX_Client_SetDeviceConfigByFunction(m_plate, 0, 1, &one, 0, 0, nullptr), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(folder.entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 100);
    QVERIFY(!QFile::exists(oldPicture(0)));
    QVERIFY(!QFile::exists(oldPicture(1)));
    QVERIFY(QFile::exists(oldPicture(2)));
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(QString::fromLocal8Bit(PyxRecorder::instance().events(3, 24).last().data)));
}

void TestPyxConfig::bitRatesAndWifi()
{
    PYX_BitRateValues values;
    std::memset(&values, 0, sizeof(values));
    // Channel 0: 1080P at quality "Good" on the main stream, CIF on the extra stream.
    auto encode = std::make_unique<PYX_EncodeConfigAll>();
    std::memset(encode.get(), 0, sizeof(PYX_EncodeConfigAll));
    encode->analog[0].main.resolution = 14;
    encode->analog[0].main.quality = 4;
    encode->analog[0].extra.resolution = 3;
    const char *record = reinterpret_cast<const char *>(encode.get());
    PyxRecorder::instance().clear();
    // Both calls reply asynchronously; the plain one as 4/3 and the frame-changed one as 4/2.
    QCOMPARE(PYX_Client_GetDeviceEncodeConfigBitRateValue(m_dvr, 0, record, 0, 0, values.values), 1);
    QCOMPARE(PYX_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(m_dvr, 0, record, 0, record, 1,
                                                                        values.values),
             1);
    // A null record is refused at once with -1.
    QCOMPARE(PYX_Client_GetDeviceEncodeConfigBitRateValue(m_dvr, 0, nullptr, 0, 0, values.values), -1);
    QVERIFY(PyxFixture::flush());
    const PyxEvent plain = PyxRecorder::instance().events(4, 3).first();
    // The plain reply's n5 is 4096, the same as its rates[3]. The frame-changed reply has n5 1 and
    // rates[3] 512.
    QCOMPARE(int(plain.n5), 4096);
    const auto *rates = reinterpret_cast<const int32_t *>(plain.data.constData());
    QCOMPARE(rates[3], 4096);
    const PyxEvent changed = PyxRecorder::instance().events(4, 2).first();
    QCOMPARE(int(changed.n5), 1);
    QCOMPARE(reinterpret_cast<const int32_t *>(changed.data.constData())[3], 512);

    static char wifi[4484];
    PyxRecorder::instance().clear();
    // The search replies as 4/0, with n3 22 and n4 equal to the 4484-byte buffer. A null buffer is
    // refused with -1.
    QCOMPARE(PYX_Client_SearchWifiDevices(m_ipc, 0, wifi), 1);
    QCOMPARE(PYX_Client_SearchWifiDevices(m_ipc, 0, nullptr), -1);
    QVERIFY(PyxFixture::flush());
    const PyxEvent w = PyxRecorder::instance().events(4, 0).first();
    QCOMPARE(w.n3, 22);
    QCOMPARE(int(w.n4), 4484);
    const auto *list = reinterpret_cast<const PYX_NetWifiAPList *>(wifi);
    QCOMPARE(list->count, 3);
    QCOMPARE(QByteArray(list->entries[2].ssid), QByteArray("SIM-NET-3"));
}

namespace {

// The record kept beside the latest journal line of that function (empty when none).
QByteArray lastKeptRecord(const char *function, int *length)
{
    // When the function never appears, index stays -1, which JournalRecord answers with -1, so
    // length is -1 and the bytes are empty.
    int index = -1;
    for (int i = PYXSim_JournalFind(function, 0); i >= 0; i = PYXSim_JournalFind(function, i + 1))
        index = i;
    *length = PYXSim_JournalRecord(index, nullptr, 0);
    // qMax keeps the size at 0 when length is -1.
    QByteArray bytes(qMax(0, *length), '\0');
    if (*length > 0)
        PYXSim_JournalRecord(index, bytes.data(), bytes.size());
    return bytes;
}

QByteArray pattern(int size, int seed)
{
    QByteArray r(size, '\0');
    // For seed 3 the bytes run 3, 10, 17, and so on, wrapping past 255.
    for (int i = 0; i < size; ++i)
        r[i] = char((i * 7 + seed) & 0xFF);
    return r;
}

} // namespace

void TestPyxConfig::journalKeepsWrittenRecords()
{
    // Every write call keeps the bytes it passed, whatever the device answers.
    const QByteArray rec = pattern(716, 3);
    QCOMPARE(PYX_Client_SetDeviceConfig(m_dvr, -1, PYXConfig::NetEmail, rec.constData(), rec.size()), 1);
    int length = 0;
    QCOMPARE(lastKeptRecord("SetDeviceConfig", &length), rec);
    QCOMPARE(length, 716);
    const QByteArray v2 = pattern(716, 9);
    // The write to the offline device answers -3, yet its bytes are still kept.
    QCOMPARE(PYX_Client_SetDeviceConfig_V2(m_spare, -1, PYXConfig::NetEmail, v2.constData(), v2.size()), -3);
    QCOMPARE(lastKeptRecord("SetDeviceConfig_V2", &length), v2);
    int32_t light = 0x0102;
    QCOMPARE(PYX_Client_SetDeviceConfigByFunction(m_plate, 0, 0, &light, 0, 0, nullptr), 1);
    QCOMPARE(lastKeptRecord("SetDeviceConfigByFunction", &length),
             QByteArray(reinterpret_cast<const char *>(&light), 4));
    QVERIFY(PyxFixture::flush());

    // At most size bytes are copied; lines without a record answer -1.
    const int index = PYXSim_JournalFind("SetDeviceConfig", 0);
    QByteArray small(16 + 8, char(0x5A));
    // Only 16 bytes are copied, but the answer is the full 716. The 8 bytes after keep 0x5A.
    QCOMPARE(PYXSim_JournalRecord(index, small.data(), 16), 716);
    QCOMPARE(small, rec.left(16) + QByteArray(8, char(0x5A)));
    // A null record answers -1, and its journal line keeps no record, so length is -1.
    QCOMPARE(PYX_Client_SetDeviceConfig(m_dvr, -1, PYXConfig::NetEmail, nullptr, 716), -1);
    QCOMPARE(lastKeptRecord("SetDeviceConfig", &length), QByteArray());
    QCOMPARE(length, -1);
    Guarded read(716);
    QCOMPARE(PYX_Client_GetDeviceConfig(m_dvr, -1, PYXConfig::NetEmail, read.data(), read.size(), -1), 1);
    QVERIFY(PyxFixture::flush());
    // Read lines, -1, the index one past the last line and a huge index all answer -1.
    for (int i : {PYXSim_JournalFind("GetDeviceConfig", 0), -1, PYXSim_JournalCount(), 1 << 30})
        QCOMPARE(PYXSim_JournalRecord(i, small.data(), small.size()), -1);

    // Only the latest 4096 write calls keep their bytes.
    PYXSim_JournalClear();
    QCOMPARE(PYXSim_ScriptResult("SetDeviceConfig_V2", 1, -1), 1);
    const int calls = 4096 + 3;
    for (int i = 0; i < calls; ++i) {
        const int32_t value = i;
        PYX_Client_SetDeviceConfig_V2(m_dvr, -1, PYXConfig::NetEmail, &value, 4);
    }
    PYXSim_ClearScripts();
    QCOMPARE(PYXSim_JournalCount(), calls);
    int32_t value = -1;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(PYXSim_JournalRecord(i, &value, 4), -1);
    QCOMPARE(PYXSim_JournalRecord(3, &value, 4), 4);
    QCOMPARE(value, 3);
    QCOMPARE(PYXSim_JournalRecord(calls - 1, &value, 4), 4);
    QCOMPARE(value, calls - 1);
    PYXSim_JournalClear();
    // After a clear, index 0 answers -1.
    QCOMPARE(PYXSim_JournalRecord(0, &value, 4), -1);
}

void TestPyxConfig::putDeviceConfig_data()
{
    QTest::addColumn<QByteArray>("fleetName");
    QTest::addColumn<int>("putChannel");
    QTest::addColumn<int>("readChannel");
    QTest::addColumn<int>("id");
    QTest::newRow("device record") << QByteArray("Lobby DVR") << -1 << -1 << int(PYXConfig::NetEmail);
    QTest::newRow("channel record") << QByteArray("Lobby DVR") << 1 << 1 << int(PYXConfig::MotionDetect);
    // Put through channel 1 and read through channel 0, the Encode record comes back the same.
    QTest::newRow("record of all channels") << QByteArray("Lobby DVR") << 1 << 0 << int(PYXConfig::Encode);
    QTest::newRow("one record per device, any channel")
        << QByteArray("Yard NVR") << 5 << -1 << int(PYXConfig::DigitalChannels);
    QTest::newRow("record with clamped counts")
        << QByteArray("Lobby DVR") << -1 << -1 << int(PYXConfig::ChannelMode);
}

void TestPyxConfig::putDeviceConfig()
{
    QFETCH(QByteArray, fleetName);
    QFETCH(int, putChannel);
    QFETCH(int, readChannel);
    QFETCH(int, id);
    const int device = fleetName == "Yard NVR" ? m_nvr : m_dvr;
    // A record of the id's exact size, seeded with the id.
    QByteArray rec = pattern(PYXConfig::sizeOf(id), id);
    if (id == PYXConfig::ChannelMode)
        std::memset(rec.data(), 0x7F, 64); // counts no device would report
    // PYXSim_PutDeviceConfig stores the record directly on the device named in the fleet.
    QCOMPARE(PYXSim_PutDeviceConfig(fleetName.constData(), putChannel, id, rec.constData(), rec.size()), 1);

    // Both read routes return it; a save is not needed and nothing is journalled as a call.
    Guarded async(rec.size());
    const PyxEvent e = readReply(device, readChannel, id, async);
    QCOMPARE(int(e.n5), 1);
    QCOMPARE(async.record(), rec);
    QByteArray sync(rec.size(), '\0');
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(device, readChannel, id, sync.data(), sync.size(), -1), 1);
    QCOMPARE(sync, rec);
    QCOMPARE(PYXSim_JournalFind("SetDeviceConfig", 0), -1);
    // A motion record put on channel 1 leaves channel 0's record different.
    if (id == PYXConfig::MotionDetect) {
        Guarded other(rec.size());
        readReply(device, 0, id, other);
        QVERIFY(other.record() != rec);
    }
}

void TestPyxConfig::putDeviceConfigRefusals()
{
    const QByteArray rec(716, '\x11');
    struct Case
    {
        const char *what;
        const char *fleetName;
        int channel;
        int id;
        int size;
    };
    const Case cases[] = {
        {"unknown device", "No Such Device", -1, PYXConfig::NetEmail, 716},
        {"unknown id", "Lobby DVR", -1, 14, 716},
        {"save-only id", "Lobby DVR", -1, PYXConfig::NetEmailTest, 716},
        {"id read afresh (search)", "Yard NVR", -1, PYXConfig::RemoteSearch,
         PYXConfig::sizeOf(PYXConfig::RemoteSearch)},
        {"size other than the id's", "Lobby DVR", -1, PYXConfig::NetEmail, 715},
        {"channel outside the device", "Lobby DVR", 64, PYXConfig::NetEmail, 716},
        {"channel below -1", "Lobby DVR", -2, PYXConfig::NetEmail, 716},
    };
    for (const Case &c : cases) {
        // Sizes up to 716 take a prefix of rec; larger sizes get a fresh buffer of 0x11.
        const QByteArray data = c.size <= rec.size() ? rec.left(c.size) : QByteArray(c.size, '\x11');
        QVERIFY2(PYXSim_PutDeviceConfig(c.fleetName, c.channel, c.id, data.constData(), c.size) == -1,
                 c.what);
    }
    // A null device name or null data is refused with -1.
    QCOMPARE(PYXSim_PutDeviceConfig(nullptr, -1, PYXConfig::NetEmail, rec.constData(), 716), -1);
    QCOMPARE(PYXSim_PutDeviceConfig("Lobby DVR", -1, PYXConfig::NetEmail, nullptr, 716), -1);
    // Nothing was stored by the refusals.
    QByteArray back(716, '\0');
    QCOMPARE(PYX_Client_GetDeviceConfig_V2(m_dvr, -1, 5, back.data(), back.size(), -1), 1);
    // The default e-mail record differs from the all-0x11 rec, so no refused put stored it.
    QVERIFY(back != rec);
}

// A fresh id-76 record is one the analysis page can show and save unchanged: every
// algorithm offered on an analysing camera, delays within the save checks, rules whose
// points lie on the grid and whose values the editors list.
void TestPyxConfig::videoAnalysisDefaults()
{
    Guarded camera(sizeof(PYX_VideoAnalyseInfo));
    QCOMPARE(int(readReply(m_ipc, 0, PYXConfig::VideoAnalysis, camera).n5), 1);
    QVERIFY(camera.guardsIntact());
    const auto *v = reinterpret_cast<const PYX_VideoAnalyseInfo *>(camera.data());
    // Camera A and B counts add up to one channel.
    QCOMPARE(v->channelCountA + v->channelCountB, 1);
    QVERIFY(v->peaSupport[0] && v->oscSupport[0] && v->avdSupport[0]);
    QVERIFY(!v->peaSupport[1]);
    QCOMPARE(v->oscKinds, 4);
    QCOMPARE(v->algorithm, int32_t(PYXAnalyse::Perimeter));
    QVERIFY(v->alarmLink.recordDelay >= 10 && v->alarmLink.recordDelay <= 300);
    QVERIFY(v->alarmLink.alarmOutDelay >= 10 && v->alarmLink.alarmOutDelay <= 3000);

    // Inclusive bounds: points on 0 or GridSize pass.
    const auto onGrid = [](const PYX_RulePoint *points, int count) {
        for (int i = 0; i < count; ++i) {
            if (points[i].x < 0 || points[i].x > PYXAnalyse::GridSize || points[i].y < 0
                || points[i].y > PYXAnalyse::GridSize)
                return false;
        }
        return true;
    };
    const PYX_PeaLine &line = v->pea.line.lines[0];
    QCOMPARE(v->pea.lineOn, 1);
    QCOMPARE(line.firstWord, 0); // hit-testable
    QVERIFY(line.x1 != line.x2 || line.y1 != line.y2);
    const PYX_RulePoint ends[] = {{line.x1, line.y1}, {line.x2, line.y2}};
    QVERIFY(onGrid(ends, 2));
    QVERIFY(v->pea.area.vertexCount >= 3 && v->pea.area.vertexCount <= 8);
    QVERIFY(onGrid(v->pea.area.vertices, v->pea.area.vertexCount));
    QCOMPARE(v->osc.strandedOn, 1);
    QVERIFY(v->osc.stranded.vertexCount >= 4 && v->osc.stranded.vertexCount <= 8);
    QVERIFY(onGrid(v->osc.stranded.vertices, v->osc.stranded.vertexCount));
    QVERIFY(v->avd.sensitivity >= 0 && v->avd.sensitivity <= 2);
    QCOMPARE(v->avd.sceneChangeDetect, 1);

    const PYX_BctRule &b = v->bct;
    QVERIFY(b.changedLimit >= 1 && b.changedLimit <= 18);
    QVERIFY(b.keepWatch >= 1 && b.keepWatch <= 32);
    QVERIFY(b.presetOverTime >= 10 && b.presetOverTime <= 29);
    QVERIFY(b.cruiseOverTime >= 10 && b.cruiseOverTime <= 29);
    // Counts cruise lines with any non-zero preset; exactly two are expected.
    int usedLines = 0;
    for (const auto &cruise : b.cruisePoints) {
        bool used = false;
        for (const PYX_BctCruisePoint &p : cruise) {
            QVERIFY(p.preset >= 0 && p.preset <= 32);
            if (p.preset)
                QVERIFY2(p.interval >= 5 && p.interval <= 120, "interval the dome editor accepts");
            used = used || p.preset;
        }
        usedLines += used ? 1 : 0;
    }
    QCOMPARE(usedLines, 2);
    // Every preset's enable reads 2.
    for (const PYX_BctPreset &p : v->bctPresets)
        QCOMPARE(p.enable, 2);

    // Served unchanged, the record saves and reads back as it was.
    QCOMPARE(write(m_ipc, 0, PYXConfig::VideoAnalysis, camera.record()), 1);
    Guarded again(sizeof(PYX_VideoAnalyseInfo));
    readReply(m_ipc, 0, PYXConfig::VideoAnalysis, again);
    QCOMPARE(again.record(), camera.record());

    // A recorder without the analysis ability offers no algorithm and no parking.
    Guarded recorder(sizeof(PYX_VideoAnalyseInfo));
    QCOMPARE(int(readReply(m_dvr, 2, PYXConfig::VideoAnalysis, recorder).n5), 1);
    const auto *r = reinterpret_cast<const PYX_VideoAnalyseInfo *>(recorder.data());
    QCOMPARE(r->channelCountA, 8);
    QCOMPARE(r->alarmOutCount, 2);
    QCOMPARE(r->phoneReportSupported, uint8_t(1));
    // All 128 bytes of peaSupport are zero on the recorder.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r->peaSupport), 128), QByteArray(128, '\0'));
    QVERIFY(r->oscKinds < 4);
}

QTEST_MAIN(TestPyxConfig)
#include "tst_pyxconfig.moc"
