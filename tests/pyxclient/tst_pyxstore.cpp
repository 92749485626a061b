// The local store: everything survives UnInit and Init; the fleet file.
#include "pyxtesthelper.h"

#include "tests/mount.h"

#include "platform/cowndatabase.h"
#include "platform/cregularfile.h"

#include <pyxclient/PYXLoginResults.h>
#include <pyxclient/PYXResults.h>
#include <pyxclient/PYXStoreState.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

class TestPyxStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void init() { QVERIFY(m_fixture.reset()); }
    void cleanupTestCase() { m_fixture.stop(); }

    void persistenceAcrossRestart();
    void removedGroupMovesDevicesToDefault();
    void identifiersAreNeverReused();
    void databaseIsPrivate();
    void refusedFleetFileFallsBack();
    void fleetFileInDataFolder();
    void resetStoreEmptiesEverything();
    void exportAndImportDevices();
    void damagedRowsAreSkipped();
    void damagedAdministratorIsToldAndKept();
    void unwritableStoreIsToldWithItsReason_data();
    void unwritableStoreIsToldWithItsReason();
    void readOnlyStoreIsReadAndToldOnce_data();
    void readOnlyStoreIsReadAndToldOnce();
    void logInAnotherFilesPlaceIsLeftAlone_data();
    void logInAnotherFilesPlaceIsLeftAlone();
    void ownLogIsAppendedAndMadeOwnerOnly();
    void storeInAnotherFilesPlaceIsLeftAlone_data();
    void storeInAnotherFilesPlaceIsLeftAlone();

private:
    static void restart()
    {
        QCOMPARE(PYX_Client_UnInit(), 1);
        QCOMPARE(PYX_Client_GetGroupList(nullptr, nullptr), -1); // after UnInit: -1
        PyxRecorder::instance().clear();
        QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
        PYXSim_SetTimeScale(0);
    }
    // The names of the library's groups (a few in these tests).
    static QStringList groupNames()
    {
        PYX_DeviceGroupInfo groups[16];
        int count = 16;
        if (PYX_Client_GetGroupList(groups, &count) != 1)
            return {};
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QString::fromUtf8(groups[i].name, int(qstrnlen(groups[i].name, sizeof groups[i].name)));
        return names;
    }
    PyxFixture m_fixture;
};

void TestPyxStore::persistenceAcrossRestart()
{
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1);
    const int group = PYX_Client_AddGroup("Floor 1");
    const int lobby = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby", group, 0, 0, 0);
    const int yard = PYX_Client_AddDeviceByIP("192.0.2.20", 34567, "admin", "sim1234", 0, "Yard", 0, 0, 1, 0);
    const int user = PYX_Client_AddUser("op", "pw", 7);
    QVERIFY(PyxFixture::flush());

    PYX_ProjectInfo tour;
    std::memset(&tour, 0, sizeof(tour));
    std::strcpy(tour.name, "Night");
    tour.stayTime = 15;
    tour.windowCount = 4;
    tour.panes[2].bound = 1;
    tour.panes[2].deviceId = lobby;
    tour.panes[2].channel = 3;
    const int tourId = PYX_Client_AppendTourProject(&tour);
    QCOMPARE(tour.id, tourId);

    PYX_KalendoInfo plan;
    plan.wndNo = 5;
    plan.recording = 1;
    plan.start = 3600;
    QCOMPARE(PYX_Client_SetKalendo(&plan), 1);
    PYX_KalendoDeviceInfo slot;
    std::memset(&slot, 0, sizeof(slot));
    slot.slot = 3;
    slot.deviceId = lobby;
    slot.channel = 2;
    std::strcpy(slot.channelName, "Door");
    QCOMPARE(PYX_Client_AddKalendoDevice(slot), 1);
    PYX_KalendoTimeInfo week;
    std::memset(&week, 0, sizeof(week));
    week.deviceId = lobby;
    week.channel = 2;
    week.days[3].periods[1] = PYX_KalendoPeriod{4, 100, 200};
    QCOMPARE(PYX_Client_AddKalendoTime(&week), 1);

    PYX_RecordSettingsInfo settings;
    settings.reserveMB = 1234;
    settings.packetMinutes = 15;
    settings.overwrite = false;
    settings.recordPaths = {"/tmp/a", "/tmp/b"};
    QCOMPARE(PYX_Client_SetRecordSettings(&settings), 1);
    const QByteArray capture = QDir(m_fixture.path()).filePath(QStringLiteral("shots")).toLocal8Bit();
    QCOMPARE(PYX_Client_SetCapturePath(capture), 1);
    QCOMPARE(PYX_Client_EnableAutoModDeviceIP(1), 1);

    // A configuration record saved on the device.
    QByteArray email(716, '\0');
    std::strcpy(email.data() + 4, "mail.zul.example");
    QCOMPARE(PYX_Client_SetDeviceConfig(lobby, -1, 5, email.constData(), email.size()), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(4, 1).last().dInt(), 1);
    PYX_LogInfo entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.subType = 26;
    QCOMPARE(PYX_Client_WriteLocalLogInfo(entry), 1);

    restart();
    // Stored devices log in again at Init (with the fleet's own timing).
    QVERIFY(PYXSim_WaitForEvent(1, 3, lobby, ZUL_TRY_TIMEOUT) > 0);
    QVERIFY(PYXSim_WaitForEvent(1, 3, yard, ZUL_TRY_TIMEOUT) > 0);
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 2);

    PYX_DeviceGroupInfo groups[8];
    int count = 8;
    QCOMPARE(PYX_Client_GetGroupList(groups, &count), 1);
    QCOMPARE(count, 2);
    QCOMPARE(QByteArray(groups[0].name), QByteArray("Default Group"));
    QCOMPARE(groups[1].groupId, group);
    QCOMPARE(QByteArray(groups[1].name), QByteArray("Floor 1"));
    PYX_DeviceInfo info;
    QCOMPARE(PYX_Client_GetDeviceInfo(lobby, &info), 1);
    QCOMPARE(info.groupId, group);
    QCOMPARE(info.connState, 1);
    QCOMPARE(PYX_Client_GetDeviceInfo(yard, &info), 1);
    QCOMPARE(QByteArray(info.password), QByteArray("sim1234"));
    QCOMPARE(PYX_Client_UserLogin("op", "pw", 0, ""), 1);
    PYX_UserInfo u;
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(u.userId, user);
    QCOMPARE(u.rights, 7);

    PYX_ProjectInfo readTour;
    QCOMPARE(PYX_Client_GetTourProject(tourId, &readTour), 1);
    QCOMPARE(std::memcmp(&readTour, &tour, sizeof(tour)), 0);
    PYX_KalendoInfo readPlan;
    readPlan.wndNo = 77;
    QCOMPARE(PYX_Client_GetKalendo(5, &readPlan), 1);
    QCOMPARE(readPlan.wndNo, 77); // +0 left as the caller set it
    QCOMPARE(readPlan.recording, uint8_t(1));
    QCOMPARE(readPlan.start, 3600);
    PYX_KalendoDeviceInfo tiles[36];
    QCOMPARE(PYX_Client_GetAllKalendoDevices(tiles, 0), 1);
    QCOMPARE(QByteArray(tiles[0].channelName), QByteArray("Door"));
    PYX_KalendoTimeInfo readWeek;
    QCOMPARE(PYX_Client_GetKalendoTimeByIDandChannel(lobby, 2, &readWeek), 1);
    QCOMPARE(readWeek.days[3].periods[1].end, 200);
    PYX_RecordSettingsInfo readSettings;
    QCOMPARE(PYX_Client_GetRecordSettings(&readSettings), 1);
    QCOMPARE(readSettings.reserveMB, 1234);
    QCOMPARE(readSettings.packetMinutes, 15);
    QCOMPARE(readSettings.overwrite, false);
    QCOMPARE(readSettings.recordPaths, (std::list<std::string>{"/tmp/a", "/tmp/b"}));
    char path[512];
    QCOMPARE(PYX_Client_GetCapturePath(path, sizeof(path)), 1);
    QCOMPARE(QByteArray(path), capture);

    QByteArray back(716, '\0');
    QCOMPARE(PYX_Client_GetDeviceConfig(lobby, -1, 5, back.data(), back.size(), -1), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(back, email);
}

void TestPyxStore::removedGroupMovesDevicesToDefault()
{
    const int group = PYX_Client_AddGroup("Gone");
    const int id = PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby", group, 0, 0, 0);
    QCOMPARE(PYX_Client_RemoveGroup(group), 1);
    // Still listed under the removed group until the next Init.
    PYX_DeviceInfo list[4];
    int count = 4;
    QCOMPARE(PYX_Client_GetLocalDeviceList(group, list, &count), 1);
    QCOMPARE(count, 1);
    restart();
    PYX_DeviceInfo info;
    QCOMPARE(PYX_Client_GetDeviceInfo(id, &info), 1);
    QCOMPARE(info.groupId, 0);
    count = 4;
    QCOMPARE(PYX_Client_GetLocalDeviceList(group, list, &count), -6);
    QCOMPARE(count, 0);
}

void TestPyxStore::identifiersAreNeverReused()
{
    const int a = PyxFixture::addIPv4("192.0.2.10", "A");
    QCOMPARE(PYX_Client_RemoveDevice(a), 1);
    const int g = PYX_Client_AddGroup("G");
    QCOMPARE(PYX_Client_RemoveGroup(g), 1);
    restart();
    QVERIFY(PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "A", 0, 0, 0, 0) > a);
    QVERIFY(PYX_Client_AddGroup("G") > g);
}

// Runs the library on the test's data folder again as it goes.
struct DataFolderBack
{
    QByteArray data = qgetenv("PYXSIM_DATA_DIR");
    ~DataFolderBack()
    {
        PYX_Client_UnInit();
        qputenv("PYXSIM_DATA_DIR", data);
        PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0);
    }
};

void TestPyxStore::databaseIsPrivate()
{
    const QString stored = QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db"));
    const QFile::Permissions p = QFile::permissions(stored);
    QVERIFY(p & QFile::ReadOwner);
    QVERIFY(!(p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
    // A store an earlier version left open to others is made owner-only at the next start.
    QCOMPARE(PYX_Client_UnInit(), 1);
    QCOMPARE(::chmod(QFile::encodeName(stored).constData(), 0644), 0);
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    {
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(stored).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    // The folders the library makes for its data are the account's alone (the program's
    // data/ among them), whatever the umask lets through.
    QTemporaryDir outer;
    const QString made = outer.filePath(QStringLiteral("data/pyxclient"));
    {
        const DataFolderBack back;
        QCOMPARE(PYX_Client_UnInit(), 1);
        qputenv("PYXSIM_DATA_DIR", QFile::encodeName(made));
        QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    }
    for (const QString &folder : {outer.filePath(QStringLiteral("data")), made}) {
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
}

void TestPyxStore::refusedFleetFileFallsBack()
{
    const QString bad = QDir(m_fixture.path()).filePath(QStringLiteral("bad-fleet.json"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{ \"devices\": [ {\"name\": \"X\" ");
    f.close();
    QCOMPARE(PYX_Client_UnInit(), 1);
    qputenv("PYXSIM_FLEET", bad.toLocal8Bit());
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    qunsetenv("PYXSIM_FLEET");
    PYXSim_SetTimeScale(0);
    QFile log(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY2(text.contains("bad-fleet.json refused (not valid JSON"), text.constData());
    QVERIFY(text.contains("using the built-in default fleet"));
    // The built-in fleet answers.
    QCOMPARE(PYX_Client_TestIP("192.0.2.31"), 1);
    QCOMPARE(PYXSim_LoadFleet("{\"devices\": 3}"), -1);
    QCOMPARE(PYXSim_LoadFleet(
                 R"({"devices": [{"name": "X", "kind": "IPC", "serial": "5A1D", "ipv4": "192.0.2.9"}]})"),
             -1);
    QCOMPARE(
        PYXSim_LoadFleet(
            R"({"devices": [{"name": "X", "kind": "IPC", "serial": "5A1D0000000000F1", "ipv4": "10.0.0.9"}]})"),
        -1);
    QCOMPARE(PYX_Client_TestIP("192.0.2.31"), 1);
}

void TestPyxStore::fleetFileInDataFolder()
{
    QFile f(QDir(m_fixture.path()).filePath(QStringLiteral("fleet.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"version": 1, "devices": [{"name": "Only Cam", "kind": "IPC", "serial": "5A1D0000000000F1",
              "ipv4": "192.0.2.81", "password": "pw"}]})");
    f.close();
    restart();
    QCOMPARE(PYX_Client_TestIP("192.0.2.81"), 1);
    QCOMPARE(PYX_Client_TestIP("192.0.2.31"), -4);
    QVERIFY(f.remove());
    restart();
    QCOMPARE(PYX_Client_TestIP("192.0.2.31"), 1);
}

void TestPyxStore::resetStoreEmptiesEverything()
{
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1);
    PYX_Client_AddUser("op", "pw", 1);
    PYX_Client_AddGroup("G");
    PyxFixture::addIPv4("192.0.2.10", "A");
    QCOMPARE(PYXSim_ResetStore(), 1);
    PYX_DeviceInfo info;
    QCOMPARE(PYX_Client_GetFirstDevice(&info, 1), 0);
    QCOMPARE(PYX_Client_CheckUserExist("op"), -8);
    QCOMPARE(PYX_Client_CheckUserExist("admin"), 1);
    PYX_DeviceGroupInfo groups[4];
    int count = 4;
    QCOMPARE(PYX_Client_GetGroupList(groups, &count), 1);
    QCOMPARE(count, 1);
    restart();
    QCOMPARE(PYX_Client_GetFirstDevice(&info, 1), 0);
}

void TestPyxStore::exportAndImportDevices()
{
    PyxFixture::addIPv4("192.0.2.10", "A");
    PyxFixture::addIPv4("192.0.2.31", "B");
    QTemporaryDir elsewhere;
    const QString file = QDir(elsewhere.path()).filePath(QStringLiteral("devices.json"));
    QCOMPARE(PYX_Client_ExportDevicesDB(file), 1);
    QVERIFY(!(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther)));
    QCOMPARE(PYX_Client_ExportDevicesDB(QStringLiteral("/nonexistent/dir/x.json")), -1);
    // Importing into the same store adds nothing twice.
    QCOMPARE(PYX_Client_ImportDevicesDB(file), 0);
    QVERIFY(m_fixture.reset());
    QCOMPARE(PYX_Client_ImportDevicesDB(file), 2);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().events(1, 3).size(), 2);
    QCOMPARE(PYX_Client_ImportDevicesDB(QDir(m_fixture.path()).filePath(QStringLiteral("none.json"))), -1);
}

// Rows another program or a damaged disk could leave: each is skipped with a log line,
// the rest loads, and nothing hangs or overflows.
void TestPyxStore::damagedRowsAreSkipped()
{
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1);
    QVERIFY(PYX_Client_AddUser("good", "goodpw", 1) > 1);
    const int kept = PyxFixture::addIPv4("192.0.2.10", "Kept");
    PYX_ProjectInfo tour;
    std::memset(&tour, 0, sizeof tour);
    std::strcpy(tour.name, "Kept tour");
    tour.windowCount = 4;
    const int keptTour = PYX_Client_AppendTourProject(&tour);
    QVERIFY(keptTour >= 1);
    QCOMPARE(PYX_Client_UnInit(), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT record FROM devices WHERE id = %1").arg(kept)) && q.next());
        const QByteArray good = q.value(0).toByteArray();
        QByteArray huge = good;
        const int32_t channels = 200000000;
        std::memcpy(huge.data() + offsetof(PYX_DeviceInfo, analogCount), &channels, sizeof channels);
        auto insert = [&db](const QString &sql, const QVariantList &values) {
            QSqlQuery i(db);
            i.prepare(sql);
            for (const QVariant &v : values)
                i.addBindValue(v);
            return i.exec();
        };
        QVERIFY(insert(QStringLiteral("INSERT INTO devices VALUES (?, ?)"), {100, huge}));
        QVERIFY(insert(QStringLiteral("INSERT INTO devices VALUES (?, ?)"), {2147483647LL, good}));
        QVERIFY(insert(QStringLiteral("INSERT INTO devices VALUES (?, ?)"), {101, good.left(100)}));
        QVERIFY(insert(QStringLiteral("INSERT INTO groups VALUES (?, ?)"),
                       {2147483647LL, QStringLiteral("Max")}));
        QVERIFY(q.exec(QStringLiteral("SELECT salt, digest FROM users WHERE name = 'good'")) && q.next());
        const QByteArray salt = q.value(0).toByteArray();
        const QByteArray digest = q.value(1).toByteArray();
        const QString user =
            QStringLiteral("INSERT INTO users (id, name, salt, digest, iterations, rights, type, "
                           "role, failures, locked_until) VALUES (?, ?, ?, ?, ?, 1, 0, 1, '', -1)");
        QVERIFY(insert(user, {10, QStringLiteral("zero"), salt, digest, 0}));
        QVERIFY(insert(user, {11, QStringLiteral("slow"), salt, digest, 2000000000}));
        QVERIFY(insert(user, {12, QStringLiteral("short"), salt.left(3), digest, 100000}));
        QVERIFY(insert(user, {13, QStringLiteral("long"), salt, digest + "x", 100000}));
        QVERIFY(q.exec(QStringLiteral("UPDATE meta SET value = '2147483647' WHERE key = 'next_device_id'")));
        // Tour and view projects are held to the same id bound.
        QVERIFY(q.exec(QStringLiteral("SELECT record FROM tour_projects WHERE id = %1").arg(keptTour))
                && q.next());
        const QByteArray tourRecord = q.value(0).toByteArray();
        QVERIFY(
            insert(QStringLiteral("INSERT INTO tour_projects VALUES (?, ?)"), {2147483647LL, tourRecord}));
        QVERIFY(insert(QStringLiteral("INSERT INTO tour_projects VALUES (?, ?)"), {-5, tourRecord}));
        const QByteArray viewRecord(int(sizeof(PYX_ViewProjectInfo)), '\0');
        QVERIFY(
            insert(QStringLiteral("INSERT INTO view_projects VALUES (?, ?)"), {1000000001LL, viewRecord}));
        QVERIFY(q.exec(QStringLiteral("INSERT OR REPLACE INTO meta VALUES ('next_tour_id', '2147483647')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    PYX_DeviceInfo list[8];
    int count = 8;
    QCOMPARE(PYX_Client_GetLocalDeviceList(0, list, &count), 1);
    QCOMPARE(count, 1);
    QCOMPARE(list[0].deviceId, kept);
    PYX_DeviceGroupInfo groups[8];
    count = 8;
    QCOMPARE(PYX_Client_GetGroupList(groups, &count), 1);
    for (int i = 0; i < count; ++i)
        QVERIFY(groups[i].groupId < 2147483647);
    for (const char *name : {"zero", "slow", "short", "long"})
        QCOMPARE(PYX_Client_UserLogin(name, "goodpw", 0, ""), PYXResult::UserRecordDamaged);
    QCOMPARE(PYX_Client_UserLogin("nobody", "goodpw", 0, ""), PYXResult::UserNotExist);
    QCOMPARE(PYX_Client_UserLogin("good", "goodpw", 0, ""), 1);
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1);
    // The next id follows the rows that loaded, not the damaged counter.
    const int next = PyxFixture::addIPv4("192.0.2.20", "Next");
    QVERIFY(next > kept && next < 1000);
    QVERIFY(timer.elapsed() < 30000);

    QFile log(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QCOMPARE(text.count("store: damaged row skipped"), 12);
    QVERIFY(text.contains("store: damaged row skipped: tour_projects 2147483647 (id out of range)"));
    QVERIFY(text.contains("store: damaged row skipped: view_projects 1000000001 (id out of range)"));
    // Only the kept tour loaded; the next one follows it.
    QCOMPARE(PYX_Client_GetTourProjectsCount(), 1);
    std::strcpy(tour.name, "Next tour");
    QCOMPARE(PYX_Client_AppendTourProject(&tour), keptTour + 1);
    QVERIFY(text.contains("store: damaged row skipped: devices 100 (channel or alarm counts)"));
    QVERIFY(text.contains("store: damaged row skipped: users 11 (digest iterations)"));
}

// The only administrator's row damaged: its login says so (not "wrong password"), and no
// new administrator takes its place.
void TestPyxStore::damagedAdministratorIsToldAndKept()
{
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1);
    QCOMPARE(PYX_Client_UnInit(), 1);
    const QString file = QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db"));
    const auto adminRow = [&file] {
        QStringList row;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("admin"));
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT id, name, iterations, hex(salt), hex(digest) FROM users")))
                    while (q.next())
                        for (int i = 0; i < 5; ++i)
                            row << q.value(i).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        return row;
    };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE users SET iterations = 3 WHERE name = 'admin'")));
        QCOMPARE(q.numRowsAffected(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    const QStringList damaged = adminRow();
    QCOMPARE(damaged.size(), 5);

    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), PYXResult::UserRecordDamaged);
    QCOMPARE(PYX_Client_UserLogin("admin", "", 0, ""), PYXResult::UserRecordDamaged);
    QCOMPARE(PYX_Client_UnInit(), 1);
    QCOMPARE(adminRow(), damaged);
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
}

// What the library answers about its store: 1 and "" while it keeps the changes, 0 and why
// while they stay in memory.
QPair<int, QString> storeState()
{
    char reason[1024];
    std::memset(reason, 'x', sizeof reason);
    const int state = PYX_Client_GetStoreState(reason, int(sizeof reason));
    return {state, QString::fromLocal8Bit(reason)};
}

enum class Obstacle
{
    Full,
    ReadOnly,
    Pipe,
    JournalPipe
};

void TestPyxStore::unwritableStoreIsToldWithItsReason_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full from the start") << Obstacle::Full << false << "disk full";
    QTest::newRow("read-only from the start") << Obstacle::ReadOnly << false << "read-only";
    QTest::newRow("a pipe in the file's place") << Obstacle::Pipe << false << "not a regular file";
    // SQLite would read the journal of the stored file, and wait on the pipe for ever.
    QTest::newRow("a pipe in the journal's place") << Obstacle::JournalPipe << false << "not a regular file";
    QTest::newRow("full while running") << Obstacle::Full << true << "disk full";
    QTest::newRow("read-only while running") << Obstacle::ReadOnly << true << "read-only";
}

// The data folder on a file system of its own, full or read-only from the start or made so
// while the library runs, or a pipe where the database or its journal belongs (the start
// waited on it for ever): the operator is told once, with the file and the real reason
// (never a missing table).
void TestPyxStore::unwritableStoreIsToldWithItsReason()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(bool, running);
    QFETCH(QString, reason);
    const QString folder =
        QDir(m_fixture.path())
            .filePath(QStringLiteral("data-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    const QString file = folder + QStringLiteral("/pyxclient.db");
    const QString journal = file + QStringLiteral("-journal");
    QVERIFY(QDir().mkpath(folder));
    Mount mount;
    MOUNT_OR_SKIP(obstacle == Obstacle::Full ? mount.tmpfs(folder, QStringLiteral("1m"))
                                             : obstacle != Obstacle::ReadOnly || mount.bind(folder));
    // Read-only over the library's open files: new files and openings see a read-only folder.
    Mount readOnly;
    const auto block = [&] {
        switch (obstacle) {
        case Obstacle::Full: return Mount::fill(folder + QStringLiteral("/filler"));
        case Obstacle::ReadOnly:
            return readOnly.bind(folder) && readOnly.remount(QStringLiteral("remount,bind,ro"));
        case Obstacle::Pipe: return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
        case Obstacle::JournalPipe:
            return QFile::copy(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db")), file)
                   && ::mkfifo(QFile::encodeName(journal).constData(), 0600) == 0;
        }
        return false;
    };
    // The library runs on its own folder again before the mount goes.
    const DataFolderBack restore;

    QCOMPARE(PYX_Client_UnInit(), 1);
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    if (!running)
        QVERIFY2(block(), Mount::failure.constData());
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    if (running) {
        QCOMPARE(storeState(), qMakePair(1, QString()));
        QVERIFY2(block(), Mount::failure.constData());
        QVERIFY(PYX_Client_AddGroup("Floor 2") > 0);
    }
    QVERIFY(PYXSim_WaitForEvent(7, 1, -1, 10000) > 0);
    // Another change, and the store's writes before the reset's: still told once.
    QVERIFY(PYX_Client_AddGroup("Floor 3") > 0);
    QCOMPARE(PYXSim_ResetStore(), 1);
    QVERIFY(PyxFixture::flush());
    const QList<PyxEvent> told = PyxRecorder::instance().events(7, 1);
    QCOMPARE(told.size(), 1);
    const QString failure =
        (obstacle == Obstacle::JournalPipe ? journal : file) + QStringLiteral(": ") + reason;
    QCOMPARE(QString::fromUtf8(told.first().data),
             QStringLiteral("Local store write failed: %1; changes are kept in memory only").arg(failure));
    // Asked meanwhile, the library says so too, whatever the size of the answer's room.
    QCOMPARE(storeState(), qMakePair(0, failure));
    char none = 'x';
    QCOMPARE(PYX_Client_GetStoreState(&none, 1), 0);
    QCOMPARE(none, '\0');
    QCOMPARE(PYX_Client_GetStoreState(nullptr, 0), 0);
    if (obstacle == Obstacle::Full && running) {
        // Room again (the reset removed the filler): the next change is written, and the
        // store keeps the changes again.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/filler")));
        QVERIFY(PYX_Client_AddGroup("Floor 4") > 0);
        QTRY_COMPARE_WITH_TIMEOUT(storeState(), qMakePair(1, QString()), ZUL_TRY_TIMEOUT);
    }
}

void TestPyxStore::readOnlyStoreIsReadAndToldOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told"); // FILE the store
    QTest::newRow("English") << "English"
                             << "Local store write failed: FILE: read-only; changes are kept in memory only";
    QTest::newRow("German") << "German"
                            << "Der lokale Speicher konnte nicht geschrieben werden: FILE: schreibgeschützt; "
                               "Änderungen werden nur im Arbeitsspeicher gehalten";
    QTest::newRow("SimpChinese") << "SimpChinese"
                                 << "本地存储写入失败：FILE: 只读；更改仅保存在内存中";
}

// A store that is there on a read-only mount: its groups show, the operator is told in the
// program's language that changes stay in memory, once, however many changes follow; the
// next start finds the store as it was and tells it again.
void TestPyxStore::readOnlyStoreIsReadAndToldOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, told);
    QTranslator translator;
    if (language != QLatin1String("English")) {
        QVERIFY(translator.load(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/")
                                + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const auto untranslated = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString folder = QDir(m_fixture.path()).filePath(QStringLiteral("data-read-only-") + language);
    const QString file = folder + QStringLiteral("/pyxclient.db");
    told.replace(QLatin1String("FILE"), file);
    QVERIFY(QDir().mkpath(folder));
    // The mount goes once the library runs on the test's folder again.
    Mount readOnly;
    const DataFolderBack restore;
    // A store written whole by the library's end, then on a read-only mount.
    QVERIFY(PYX_Client_AddGroup("Kept") > 0);
    QCOMPARE(PYX_Client_UnInit(), 1);
    QVERIFY(QFile::copy(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db")), file));
    MOUNT_OR_SKIP(readOnly.bind(folder) && readOnly.remount(QStringLiteral("remount,bind,ro")));
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    for (const bool first : {true, false}) {
        if (!first)
            QCOMPARE(PYX_Client_UnInit(), 1);
        PyxRecorder::instance().clear();
        QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
        PYXSim_SetTimeScale(0);
        QVERIFY(PYXSim_WaitForEvent(7, 1, -1, 10000) > 0);
        // The store is read; the change of the run before went with its memory.
        QVERIFY(groupNames().contains(QStringLiteral("Kept")));
        QVERIFY(!groupNames().contains(QStringLiteral("Memory")));
        if (first) {
            QVERIFY(PYX_Client_AddGroup("Memory") > 0);
            QVERIFY(PYX_Client_AddGroup("Memory 2") > 0);
            QVERIFY(groupNames().contains(QStringLiteral("Memory")));
            // The store's writes of the changes are tried before the reset's.
            QCOMPARE(PYXSim_ResetStore(), 1);
            QVERIFY(PyxFixture::flush());
        }
        const QList<PyxEvent> events = PyxRecorder::instance().events(7, 1);
        QCOMPARE(events.size(), 1);
        QCOMPARE(QString::fromLocal8Bit(events.first().data), told);
        // Asked, the library names the store and why, as it told them.
        const QPair<int, QString> state = storeState();
        QCOMPARE(state.first, 0);
        QVERIFY2(state.second.startsWith(file + QStringLiteral(": ")) && told.contains(state.second),
                 qPrintable(state.second));
    }
}

enum class InLogsPlace
{
    Pipe,
    LinkToFile,
    DanglingLink,
    HardLinkToFile,
    LinkAfterTheLook, // the library's own log at the look, a link to the file outside at the opening
    LinkedFolder,     // the log's folder a link to a folder outside
};

Q_DECLARE_METATYPE(InLogsPlace)

void TestPyxStore::logInAnotherFilesPlaceIsLeftAlone_data()
{
    QTest::addColumn<InLogsPlace>("thing");
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << InLogsPlace::Pipe << "a pipe";
    QTest::newRow("link to a 0644 file outside") << InLogsPlace::LinkToFile << "a symbolic link";
    QTest::newRow("link to no file") << InLogsPlace::DanglingLink << "a symbolic link";
    QTest::newRow("hard link to a 0644 file outside") << InLogsPlace::HardLinkToFile << "a hard link";
    QTest::newRow("link put in its place after the look")
        << InLogsPlace::LinkAfterTheLook << "a symbolic link";
    QTest::newRow("link in the place of its folder")
        << InLogsPlace::LinkedFolder << "its folder is a symbolic link";
}

// Something other than the library's own file where its log belongs: Init, the reset that
// opens the log again, and the calls between them never wait on it, follow it or change
// what it points to; a warning line names it each time, it stays and the store keeps
// working.
void TestPyxStore::logInAnotherFilesPlaceIsLeftAlone()
{
    QFETCH(InLogsPlace, thing);
    QFETCH(QString, kind);
    const QString folder = QDir(m_fixture.path()).filePath(QStringLiteral("data-log-other"));
    const QString log = folder + QStringLiteral("/pyxclient.log");
    const QString target = QDir(m_fixture.path()).filePath(QStringLiteral("outside.txt"));
    const QString outsideFolder = QDir(m_fixture.path()).filePath(QStringLiteral("outside-folder"));
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    QDir(outsideFolder).removeRecursively();
    QFile::remove(target);
    const bool toFile = thing == InLogsPlace::LinkToFile || thing == InLogsPlace::HardLinkToFile
                        || thing == InLogsPlace::LinkAfterTheLook;
    if (toFile) {
        QFile outside(target);
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("someone else's\n");
        outside.close();
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
    }
    if (thing == InLogsPlace::LinkedFolder) {
        QVERIFY(QDir().mkpath(outsideFolder));
        QVERIFY(QFile::link(outsideFolder, folder));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    switch (thing) {
    case InLogsPlace::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0600), 0); break;
    case InLogsPlace::LinkToFile:
    case InLogsPlace::DanglingLink: QVERIFY(QFile::link(target, log)); break;
    case InLogsPlace::HardLinkToFile:
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(log).constData()), 0);
        break;
    case InLogsPlace::LinkAfterTheLook: {
        QFile own(log);
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("own\n") == 4);
        break;
    }
    case InLogsPlace::LinkedFolder: break;
    }
    const DataFolderBack restore;
    // The log's opener has looked at the name: the link comes now.
    struct Swap
    {
        ~Swap() { CRegularFile::setBetweenLookAndOpen(nullptr); }
    } swap;
    int swapped = 0;
    if (thing == InLogsPlace::LinkAfterTheLook)
        CRegularFile::setBetweenLookAndOpen([&](const QString &path) {
            if (path == log && swapped++ == 0 && QFile::remove(log))
                QFile::link(target, log);
        });

    QCOMPARE(PYX_Client_UnInit(), 1);
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    const QByteArray warning =
        "not a regular file, not written: " + QFile::encodeName(log) + " (" + kind.toUtf8() + ")";
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    CRegularFile::setBetweenLookAndOpen(nullptr);
    QCOMPARE(swapped, thing == InLogsPlace::LinkAfterTheLook ? 1 : 0);
    PYXSim_SetTimeScale(0);
    QVERIFY(PYX_Client_AddGroup("Floor 4") > 0);
    QVERIFY(PyxFixture::flush());
    const auto untouched = [&] {
        struct stat st
        {
        };
        if (thing == InLogsPlace::LinkedFolder) {
            QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISLNK(st.st_mode));
            QVERIFY(!QFileInfo::exists(QDir(outsideFolder).filePath(QStringLiteral("pyxclient.log"))));
            return;
        }
        QVERIFY(::lstat(QFile::encodeName(log).constData(), &st) == 0);
        QVERIFY(thing == InLogsPlace::Pipe             ? S_ISFIFO(st.st_mode)
                : thing == InLogsPlace::HardLinkToFile ? S_ISREG(st.st_mode)
                                                       : S_ISLNK(st.st_mode));
        if (toFile) {
            QFile outside(target);
            QVERIFY(outside.open(QIODevice::ReadOnly));
            QCOMPARE(outside.readAll(), QByteArray("someone else's\n"));
            QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 0777, 0644u);
        } else {
            QCOMPARE(QFile::exists(target), false);
        }
    };
    untouched();
    // The reset removes the folder's files, a link or a second name of a file among them
    // (not what it points to); what stays is refused again.
    if (!toFile)
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QCOMPARE(PYXSim_ResetStore(), 1);
    QVERIFY(PyxFixture::flush());
    if (!toFile) {
        untouched();
    } else {
        QFile outside(target);
        QVERIFY(outside.open(QIODevice::ReadOnly));
        QCOMPARE(outside.readAll(), QByteArray("someone else's\n"));
    }
}

// The library's own log, left readable by all (as an older version or a copy left it),
// keeps its lines and is made owner-only through the descriptor it is opened with.
void TestPyxStore::ownLogIsAppendedAndMadeOwnerOnly()
{
    const QString folder = QDir(m_fixture.path()).filePath(QStringLiteral("data-log-own"));
    const QString log = folder + QStringLiteral("/pyxclient.log");
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    {
        QFile earlier(log);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\n") == 8);
    }
    QVERIFY(::chmod(QFile::encodeName(log).constData(), 0644) == 0);
    const DataFolderBack restore;

    QCOMPARE(PYX_Client_UnInit(), 1);
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    QVERIFY(PYX_Client_AddGroup("Floor 4") > 0);
    QVERIFY(PyxFixture::flush());
    struct stat st
    {
    };
    QVERIFY(::lstat(QFile::encodeName(log).constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 0777, 0600u);
    QFile kept(log);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("earlier\n"));
}

enum class InStoresPlace
{
    LinkToFile,
    HardLinkToFile,
    CompanionHardLink, // a journal of the database (the suffix told) a second name of a file outside
    LinkedFolder,      // the data folder a link to a folder outside
    LinkedParent,      // the folder holding the data folder a link
    // Between the check of the file and SQLite's opening: the file moved aside and a hard
    // link to the file outside put at its name; the data folder moved aside and a link to
    // the folder outside put at its name.
    HardLinkSwappedIn,
    FolderSwappedForALink,
};

Q_DECLARE_METATYPE(InStoresPlace)

void TestPyxStore::storeInAnotherFilesPlaceIsLeftAlone_data()
{
    QTest::addColumn<InStoresPlace>("thing");
    QTest::addColumn<QString>("told"); // the file named to the operator, in the test's folder
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to an empty 0644 file outside")
        << InStoresPlace::LinkToFile << "data/pyxclient/pyxclient.db"
        << "a symbolic link";
    QTest::newRow("hard link to an empty 0644 file outside")
        << InStoresPlace::HardLinkToFile << "data/pyxclient/pyxclient.db"
        << "a hard link";
    // SQLite writes each of them by its name.
    for (const char *companion : {"-journal", "-wal", "-shm"})
        QTest::addRow("%s a hard link to a file outside", companion + 1)
            << InStoresPlace::CompanionHardLink << QStringLiteral("data/pyxclient/pyxclient.db") + companion
            << "a hard link";
    QTest::newRow("data folder a link to a folder outside") << InStoresPlace::LinkedFolder << "data/pyxclient"
                                                            << "a symbolic link";
    QTest::newRow("folder above it a link to a folder outside") << InStoresPlace::LinkedParent << "data"
                                                                << "a symbolic link";
    // SQLite must be found holding the file checked.
    QTest::newRow("hard link swapped in before SQLite's opening")
        << InStoresPlace::HardLinkSwappedIn << "data/pyxclient/pyxclient.db"
        << "not a regular file";
    // The file checked is the one opened, through the folder as it was opened: nothing is
    // told and the store is written there.
    QTest::newRow("folder swapped for a link before SQLite's opening")
        << InStoresPlace::FolderSwappedForALink << QString() << QString();
}

// Another file or folder where the store belongs, one the library would have made
// owner-only and filled with its tables: the library runs on (in memory), the operator is
// told which name is refused and why, and what lies outside keeps its content and mode.
void TestPyxStore::storeInAnotherFilesPlaceIsLeftAlone()
{
    QFETCH(InStoresPlace, thing);
    QFETCH(QString, told);
    QFETCH(QString, kind);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data/pyxclient"));
    const QString db = folder + QStringLiteral("/pyxclient.db");
    const QString outside = root.filePath(QStringLiteral("outside"));
    const QString outsideFile = outside + QStringLiteral("/empty.db");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile(outsideFile).open(QIODevice::WriteOnly));
    QCOMPARE(::chmod(QFile::encodeName(outsideFile).constData(), 0644), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0755), 0);
    const auto hardLink = [&](const QString &name) {
        return ::link(QFile::encodeName(outsideFile).constData(), QFile::encodeName(name).constData()) == 0;
    };
    switch (thing) {
    case InStoresPlace::LinkToFile: QVERIFY(QDir().mkpath(folder) && QFile::link(outsideFile, db)); break;
    case InStoresPlace::HardLinkToFile: QVERIFY(QDir().mkpath(folder) && hardLink(db)); break;
    case InStoresPlace::CompanionHardLink:
        QVERIFY(QDir().mkpath(folder) && hardLink(root.filePath(told)));
        break;
    case InStoresPlace::LinkedFolder:
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("data"))) && QFile::link(outside, folder));
        break;
    case InStoresPlace::LinkedParent:
        QVERIFY(QFile::link(outside, root.filePath(QStringLiteral("data"))));
        break;
    case InStoresPlace::HardLinkSwappedIn:
    case InStoresPlace::FolderSwappedForALink: QVERIFY(QDir().mkpath(folder)); break;
    }
    const DataFolderBack restore;
    const QString checked = folder + QStringLiteral("-checked");
    bool swapped = false;
    if (thing == InStoresPlace::HardLinkSwappedIn || thing == InStoresPlace::FolderSwappedForALink)
        COwnDatabase::setBetweenCheckAndOpen([&](const QString &path) {
            if (path != db || std::exchange(swapped, true))
                return;
            if (thing == InStoresPlace::HardLinkSwappedIn)
                swapped = QFile::rename(db, db + QStringLiteral("-checked")) && hardLink(db);
            else
                swapped = QFile::rename(folder, checked) && QFile::link(outside, folder);
        });
    const auto unhooked = qScopeGuard([] { COwnDatabase::setBetweenCheckAndOpen({}); });

    QCOMPARE(PYX_Client_UnInit(), 1);
    qputenv("PYXSIM_DATA_DIR", QFile::encodeName(folder));
    PyxRecorder::instance().clear();
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    PYXSim_SetTimeScale(0);
    QVERIFY(PYX_Client_AddGroup("Floor 5") > 0);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("empty.db")});
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(outsideFile).constData(), &st), 0);
    QCOMPARE(st.st_size, off_t(0));
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QCOMPARE(::stat(QFile::encodeName(outside).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0755));
    if (thing == InStoresPlace::HardLinkSwappedIn || thing == InStoresPlace::FolderSwappedForALink)
        QVERIFY(swapped);
    if (told.isEmpty()) {
        QVERIFY(PyxRecorder::instance().events(7, 1).isEmpty());
        QCOMPARE(PYX_Client_UnInit(), 1);
        QStringList tables;
        {
            QSqlDatabase stored =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("checked"));
            stored.setDatabaseName(checked + QStringLiteral("/pyxclient.db"));
            QVERIFY(stored.open());
            tables = stored.tables();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("checked"));
        QVERIFY2(tables.contains(QStringLiteral("settings")), qPrintable(tables.join(QLatin1Char(' '))));
        return;
    }
    QVERIFY(PYXSim_WaitForEvent(7, 1, -1, 10000) > 0);
    const QList<PyxEvent> events = PyxRecorder::instance().events(7, 1);
    QCOMPARE(events.size(), 1);
    QCOMPARE(QString::fromUtf8(events.first().data),
             QStringLiteral("Local store write failed: %1: %2; changes are kept in memory only")
                 .arg(root.filePath(told), kind));
}

QTEST_GUILESS_MAIN(TestPyxStore)
#include "tst_pyxstore.moc"
