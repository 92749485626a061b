// Client users: digests, logins, lock-out, rights and who may change what.
#include "pyxtesthelper.h"

#include <QPasswordDigestor>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Each test function starts from the state the fixture's reset leaves; PYX_Client calls report
// success as 1 and refusals as negative codes, which the tests below pin one by one.
class TestPyxUsers : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is started once for the whole class; a failed start fails the first test.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    // init runs before every test function and every data row, so users, sessions and lock-out
    // counts never carry over between rows.
    void init() { QVERIFY(m_fixture.reset()); }
    void cleanupTestCase() { m_fixture.stop(); }

    void defaultAdministrator();
    void passwordsAreSaltedDigests();
    void loginResults_data();
    void loginResults();
    void lockAfterFiveWrongPasswords();
    void onlyTheAdministratorManagesUsers();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void operatorChangesOnlyHisPassword();
    void nullPasswordKeepsTheStoredOne();
    void removeRules();
    void rights();
    void remoteLoginTypes();

private:
    // Login type 0 with an empty server name is the local login that the default fixture offers;
    // the return value is the login result code.
    static int loginAdmin() { return PYX_Client_UserLogin("admin", "adminpw", 0, ""); }
    PyxFixture m_fixture;
};

// Before any login the session reports 0 with userId 0, and the only user listed is the built-in
// administrator with id 1, role 0 and rights 0x3FF, which are the ten right bits 0 to 9 checked in
// rights().
void TestPyxUsers::defaultAdministrator()
{
    PYX_UserInfo u;
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 0);
    QCOMPARE(u.userId, 0);
    QCOMPARE(PYX_Client_GetFirstUser(&u), 1);
    QCOMPARE(u.userId, 1);
    QCOMPARE(QByteArray(u.name), QByteArray("admin"));
    QCOMPARE(u.role, 0);
    QCOMPARE(u.rights, 0x3FF);
    QCOMPARE(QByteArray(u.password), QByteArray()); // never handed out outside the session
    QCOMPARE(PYX_Client_GetNextUser(&u), 0);

    // A successful login is the only event the recorder holds afterwards (group 3, code 21), and
    // the journal shows the password masked as ***.
    QCOMPARE(loginAdmin(), 1);
    QVERIFY(PyxFixture::flush());
    QCOMPARE(PyxRecorder::instance().keys(), QStringList({"3/21"}));
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(QByteArray(u.password), QByteArray("adminpw")); // the password typed this session
    QVERIFY(PyxFixture::lastJournal("UserLogin").contains(QLatin1String("\"admin\", ***, 0")));
}

// Stored passwords are PBKDF2-SHA256 digests: each user gets its own 16-byte salt and a 32-byte
// digest over 100000 iterations, so equal passwords still store different rows.
void TestPyxUsers::passwordsAreSaltedDigests()
{
    QCOMPARE(loginAdmin(), 1);
    const int a = PYX_Client_AddUser("alice", "secret", 65535);
    const int b = PYX_Client_AddUser("bob", "secret", 3);
    QVERIFY(a > 1 && b > a);
    QVERIFY(PyxFixture::flush());
    // UnInit must come first because it writes the SQLite store that is opened below.
    PYX_Client_UnInit(); // writes the store
    {
        // The inner block destroys the database and its queries before removeDatabase, so the
        // named connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "SELECT name, salt, digest, iterations FROM users WHERE name IN ('alice', 'bob')")));
        QList<QByteArray> salts;
        while (q.next()) {
            const QByteArray salt = q.value(1).toByteArray();
            const QByteArray digest = q.value(2).toByteArray();
            QCOMPARE(salt.size(), 16);
            QCOMPARE(digest.size(), 32);
            QCOMPARE(q.value(3).toInt(), 100000);
            QCOMPARE(digest, QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "secret", salt,
                                                                100000, 32));
            salts.append(salt);
        }
        QCOMPARE(salts.size(), 2);
        QVERIFY(salts[0] != salts[1]);
        QSqlQuery all(db);
        // Every column of every row is searched, so the plain password appears in no column at
        // all.
        QVERIFY(all.exec(QStringLiteral("SELECT * FROM users")));
        while (all.next())
            for (int i = 0; i < all.record().count(); ++i)
                QVERIFY(!all.value(i).toByteArray().contains("secret"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    QFile log(QDir(m_fixture.path()).filePath(QStringLiteral("pyxclient.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(!text.contains("secret"));
    QVERIFY(!text.contains("adminpw"));
    // Init brings the client back after UnInit; the logins that follow check the stored digest,
    // and "Secret" failing with -7 shows the check is case-sensitive.
    QCOMPARE(PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0), 1);
    QCOMPARE(PYX_Client_UserLogin("bob", "secret", 0, ""), 1);
    QCOMPARE(PYX_Client_UserLogin("bob", "Secret", 0, ""), -7);
}

// Result codes: 1 logged in, -7 wrong password, -8 unknown user, -1 bad argument; type 1 is
// refused with -1 because the default fixture offers no cloud login, and type 4 is outside the
// known types.
void TestPyxUsers::loginResults_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("result");
    QTest::newRow("right") << QByteArray("admin") << QByteArray("adminpw") << 0 << 1;
    QTest::newRow("wrong password") << QByteArray("admin") << QByteArray("nope") << 0 << -7;
    QTest::newRow("unknown user") << QByteArray("carol") << QByteArray("x") << 0 << -8;
    QTest::newRow("empty user") << QByteArray("") << QByteArray("x") << 0 << -1;
    QTest::newRow("cloud type not offered") << QByteArray("admin") << QByteArray("adminpw") << 1 << -1;
    QTest::newRow("type out of range") << QByteArray("admin") << QByteArray("adminpw") << 4 << -1;
}

void TestPyxUsers::loginResults()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(int, type);
    QFETCH(int, result);
    QCOMPARE(PYX_Client_UserLogin(user, password, type, ""), result);
    QVERIFY(PyxFixture::flush());
    // The login event is recorded only for a successful login.
    QCOMPARE(PyxRecorder::instance().events(3, 21).size(), result == 1 ? 1 : 0);
    // A null user or a null server name is refused with -1 for every row, whatever that row's
    // other values are.
    QCOMPARE(PYX_Client_UserLogin(nullptr, password, type, ""), -1);
    QCOMPARE(PYX_Client_UserLogin(user, password, type, nullptr), -1);
}

// Four wrong passwords give -7; the fifth locks the account (-27), and while locked even the right
// password gives -27.
void TestPyxUsers::lockAfterFiveWrongPasswords()
{
    for (int i = 0; i < 4; ++i)
        QCOMPARE(PYX_Client_UserLogin("admin", "wrong", 0, ""), -7);
    QCOMPARE(PYX_Client_UserLogin("admin", "wrong", 0, ""), -27);
    QCOMPARE(loginAdmin(), -27);
    // Ten minutes later the user may log in again.
    PYXSim_SetManualClock(1);
    // The manual clock is moved ten minutes and one second forward, just past the lock-out, and
    // set back with 0 before the function ends.
    PYXSim_AdvanceClock(10 * 60 * 1000 + 1000);
    QCOMPARE(loginAdmin(), 1);
    PYXSim_SetManualClock(0);
}

// Managing users needs the administrator's session: with no session, or with an operator's, these
// calls return -15, while CheckUserExist answers either way.
void TestPyxUsers::onlyTheAdministratorManagesUsers()
{
    QCOMPARE(PYX_Client_AddUser("op", "pw", 3), -15); // nobody logged in
    QCOMPARE(loginAdmin(), 1);
    const int op = PYX_Client_AddUser("op", "pw", 3);
    QVERIFY(op > 1);
    // A second user of the same name gives -2, and a null name gives -1.
    QCOMPARE(PYX_Client_AddUser("op", "pw", 3), -2);
    QCOMPARE(PYX_Client_AddUser(nullptr, "pw", 3), -1);
    QCOMPARE(PYX_Client_UserLogin("op", "pw", 0, ""), 1);
    QCOMPARE(PYX_Client_AddUser("other", "pw", 3), -15);
    QCOMPARE(PYX_Client_RemoveUser("admin"), -15);
    QCOMPARE(PYX_Client_EditUser("admin", "admin", "x", 0), -15);
    QCOMPARE(PYX_Client_CheckUserExist("op"), 1);
    QCOMPARE(PYX_Client_CheckUserExist("nobody"), -8);
    // The journal keeps refused calls too, with the password masked and the result code at the
    // end.
    QVERIFY(PyxFixture::lastJournal("AddUser").contains(QLatin1String("\"other\", ***, 3) = -15")));
}

void TestPyxUsers::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("slash") << QByteArray("a/b");
    QTest::newRow("backslash") << QByteArray("a\\b");
    QTest::newRow("dot dot") << QByteArray("..");
    QTest::newRow("control") << QByteArray("a\tb");
    QTest::newRow("64 bytes") << QByteArray(64, 'u');
    QTest::newRow("empty") << QByteArray("");
}

// Each row refuses the name both as a new user and as a new name in EditUser; "fine" can be added
// again on every row because init resets the users.
void TestPyxUsers::unsafeNamesAreRefused()
{
    QFETCH(QByteArray, name);
    QCOMPARE(loginAdmin(), 1);
    QCOMPARE(PYX_Client_AddUser(name, "pw", 1), -1);
    const int op = PYX_Client_AddUser("fine", "pw", 1);
    QVERIFY(op > 0);
    QCOMPARE(PYX_Client_EditUser("fine", name, "pw", 1), -1);
}

// An operator may change only his own password: the rights he passes (1023) are ignored, and
// renaming himself or editing another user gives -15.
void TestPyxUsers::operatorChangesOnlyHisPassword()
{
    QCOMPARE(loginAdmin(), 1);
    QVERIFY(PYX_Client_AddUser("op", "old", 3) > 0);
    QVERIFY(PYX_Client_AddUser("op2", "pw", 3) > 0);
    QCOMPARE(PYX_Client_UserLogin("op", "old", 0, ""), 1);
    QCOMPARE(PYX_Client_EditUser("op", "op", "new", 1023), 1);
    QCOMPARE(PYX_Client_EditUser("op", "renamed", "new", 3), -15);
    QCOMPARE(PYX_Client_EditUser("op2", "op2", "mine", 3), -15);
    QCOMPARE(PYX_Client_UserLogin("op", "new", 0, ""), 1);
    PYX_UserInfo u;
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(u.rights, 3); // rights unchanged by his own edit
    QCOMPARE(u.role, 1);
    QCOMPARE(QByteArray(u.password), QByteArray("new"));

    // The administrator renames and changes rights.
    QCOMPARE(loginAdmin(), 1);
    // For the administrator, renaming to a taken name gives -2 and editing an unknown user gives
    // -8.
    QCOMPARE(PYX_Client_EditUser("op", "op2", "x", 1), -2);
    QCOMPARE(PYX_Client_EditUser("op", "op3", "", 5), 1);
    QCOMPARE(PYX_Client_EditUser("ghost", "g", "", 5), -8);
    // An operator without a password cannot log in until one is set.
    QCOMPARE(PYX_Client_UserLogin("op3", "", 0, ""), -7);
    QCOMPARE(PYX_Client_UserLogin("op3", "x", 0, ""), -7);
    QCOMPARE(loginAdmin(), 1);
    QCOMPARE(PYX_Client_EditUser("op3", "op3", "set", 5), 1);
    QCOMPARE(PYX_Client_UserLogin("op3", "set", 0, ""), 1);
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(u.rights, 5);
}

// A null password in EditUser leaves the stored digest as it is; the journal writes it as null,
// unlike a given password, which is masked.
void TestPyxUsers::nullPasswordKeepsTheStoredOne()
{
    QCOMPARE(loginAdmin(), 1);
    QVERIFY(PYX_Client_AddUser("op", "pw", 3) > 0);
    // Rename and new rights without touching the password.
    QCOMPARE(PYX_Client_EditUser("op", "op2", nullptr, 7), 1);
    QVERIFY(PyxFixture::lastJournal("EditUser").contains(QLatin1String("\"op\", \"op2\", null, 7) = 1")));
    QCOMPARE(PYX_Client_EditUser("admin", "admin", nullptr, 0), 1);
    QCOMPARE(PYX_Client_UserLogin("op2", "pw", 0, ""), 1);
    PYX_UserInfo u;
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(u.rights, 7);
    // The operator's own edit without a password changes nothing and keeps the session's.
    QCOMPARE(PYX_Client_EditUser("op2", "op2", nullptr, 0), 1);
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(QByteArray(u.password), QByteArray("pw"));
    QCOMPARE(u.rights, 7);
    QCOMPARE(PYX_Client_UserLogin("admin", "adminpw", 0, ""), 1); // unchanged by the null edit
}

// Removing the administrator gives -1 (the caller is the administrator, so this is not -15); an
// unknown user gives -8.
void TestPyxUsers::removeRules()
{
    QCOMPARE(loginAdmin(), 1);
    const int op = PYX_Client_AddUser("op", "pw", 3);
    QCOMPARE(PYX_Client_RemoveUser("admin"), -1);
    QCOMPARE(PYX_Client_RemoveUser("ghost"), -8);
    QCOMPARE(PYX_Client_RemoveUser("op"), 1);
    QCOMPARE(PYX_Client_CheckUserExist("op"), -8);
    // Identifiers are never reused.
    QVERIFY(PYX_Client_AddUser("op", "pw", 3) > op);
}

// GetUserPower(n) returns 1 when bit n of the session's rights is set. Example: rights 0x5 has
// bits 0 and 2, so rights 0 and 2 give 1 and right 1 gives 0; n outside 0 to 9, or no session,
// gives 0.
void TestPyxUsers::rights()
{
    QCOMPARE(PYX_Client_GetUserPower(0), 0); // nobody logged in
    QCOMPARE(loginAdmin(), 1);
    for (int right = 0; right <= 9; ++right)
        QCOMPARE(PYX_Client_GetUserPower(right), 1);
    QCOMPARE(PYX_Client_GetUserPower(10), 0);
    QVERIFY(PYX_Client_AddUser("viewer", "pw", 0x5) > 0); // Monitor and PTZ
    QCOMPARE(PYX_Client_UserLogin("viewer", "pw", 0, ""), 1);
    QCOMPARE(PYX_Client_GetUserPower(0), 1);
    QCOMPARE(PYX_Client_GetUserPower(1), 0);
    QCOMPARE(PYX_Client_GetUserPower(2), 1);
    QCOMPARE(PYX_Client_GetUserPower(-1), 0);

    const int device = PyxFixture::addIPv4("192.0.2.10", "Lobby");
    QCOMPARE(PYX_Client_AddDeviceToUser("viewer", device), 1);
    // An unknown user gives -8 and an unknown device id gives -2.
    QCOMPARE(PYX_Client_AddDeviceToUser("ghost", device), -8);
    QCOMPARE(PYX_Client_AddDeviceToUser("viewer", 999), -2);
    QCOMPARE(PYX_Client_RemoveDeviceFromUser("viewer", device), 1);
    QCOMPARE(PYX_Client_RemoveDeviceFromUser(nullptr, device), -1);
}

// The fleet reset offers a cloud login (type 1) for the listed remote user only: a server other
// than cloud_server gives -5, a wrong password -7, an unknown name -8, and type 2 is refused with
// -1.
void TestPyxUsers::remoteLoginTypes()
{
    const QByteArray fleet = R"({"client": {"platform_cap": 3, "cloud_server": "cloud.zul.example",
        "remote_users": [{"type": 1, "name": "cloudy", "password": "pw"}]},
        "devices": [{"name": "Cam", "kind": "IPC", "serial": "5A1D0000000000C1", "ipv4": "192.0.2.80"}]})";
    QVERIFY(m_fixture.reset(fleet));
    QCOMPARE(PYX_Client_GetPlatformCap(), 3);
    QCOMPARE(PYX_Client_UserLogin("cloudy", "pw", 1, "elsewhere.example"), -5);
    QCOMPARE(PYX_Client_UserLogin("cloudy", "bad", 1, "cloud.zul.example"), -7);
    QCOMPARE(PYX_Client_UserLogin("nobody", "pw", 1, "cloud.zul.example"), -8);
    QCOMPARE(PYX_Client_UserLogin("cloudy", "pw", 1, "cloud.zul.example"), 1);
    QCOMPARE(PYX_Client_UserLogin("cloudy", "pw", 2, ""), -1); // platform type not offered
    PYX_UserInfo u;
    QCOMPARE(PYX_Client_GetLoginedUser(&u), 1);
    QCOMPARE(u.loginType, 1);
    QCOMPARE(QByteArray(u.name), QByteArray("cloudy"));
}

// The test runs without a GUI application; the moc include is needed because the QObject class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPyxUsers)
#include "tst_pyxusers.moc"
