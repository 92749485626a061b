// The device user page and its dialogs against the simulated fleet: every operation's
// record as the device receives it, the answers' texts, the name rule, the limits, the
// hidden user of a channel and records that do not keep to their tables.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/cusermanageraddgroup.h"
#include "devconfig/maintenance/cusermanageradduser.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/maintenance/cusermanagerdeletegroup.h"
#include "devconfig/maintenance/cusermanagermodifypassword.h"
#include "devconfig/maintenance/cusermanagermodifyuser.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"
#include "devconfig/maintenance/rightvocabulary.h"
#include "tests/scopedlanguage.h"

#include <pyxclient/PYXRecords.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// Page index passed to `open()` to show the user page.
constexpr int kUserPage = 34;

// Zero-fills the slot, then copies at most N-1 bytes, so the slot is always terminated and its
// unused bytes are zero. For example, a 40-byte text in a 32-byte slot keeps 31 bytes. These zero
// bytes matter because records are compared byte for byte.
template <size_t N>
void put(char (&slot)[N], const QByteArray &text)
{
    std::memset(slot, 0, N);
    std::memcpy(slot, text.constData(), std::min<size_t>(N - 1, size_t(text.size())));
}

// An account record: rights "R0".."Rn", groups with their rights, users in groups.
std::unique_ptr<PYX_AccountManageInfo> accounts(int groups, int users, int rights = 4)
{
    // The whole record is zeroed first, so unused table entries and bytes past each text are zero
    // when the record is scripted as the device's reply.
    auto r = std::make_unique<PYX_AccountManageInfo>();
    std::memset(r.get(), 0, sizeof(*r));
    r->rightCount = rights;
    // Keys are built as "Monitor_0" plus i+1; with the default of 4 rights this gives "Monitor_01"
    // to "Monitor_04".
    for (int i = 0; i < rights; ++i)
        put(r->rightKeys[i], "Monitor_0" + QByteArray::number(i + 1));
    r->groupCount = groups;
    for (int g = 0; g < groups; ++g) {
        put(r->groups[g].name, "group" + QByteArray::number(g));
        put(r->groups[g].memo, "memo" + QByteArray::number(g));
        r->groups[g].rightCount = rights;
        // Each group gets the record's whole key table, copied for the size of the group's rights
        // table.
        std::memcpy(r->groups[g].rights, r->rightKeys, sizeof(r->groups[g].rights));
    }
    r->userCount = users;
    // Every user is placed in "group0" with only "Monitor_01".
    for (int u = 0; u < users; ++u) {
        put(r->users[u].name, "user" + QByteArray::number(u));
        put(r->users[u].group, "group0");
        r->users[u].rightCount = 1;
        put(r->users[u].rights[0], "Monitor_01");
    }
    return r;
}

// The record of the last write of an id in the journal.
QByteArray lastWrite(int configId)
{
    // Walks every `SetDeviceConfig` entry in the journal and keeps the record of the last one
    // whose third argument equals `configId`. The result is empty if none matches or no record
    // could be read.
    QByteArray found;
    for (int i = PYXSim_JournalFind("SetDeviceConfig", 0); i >= 0;
         i = PYXSim_JournalFind("SetDeviceConfig", i + 1)) {
        char line[512] = {};
        PYXSim_JournalGet(i, line, sizeof(line));
        const QByteArray text(line);
        // 16 is the length of "SetDeviceConfig(", so the split starts at the first argument.
        const QList<QByteArray> args = text.mid(text.indexOf("SetDeviceConfig(") + 16).split(',');
        if (args.size() < 3 || args.at(2).trimmed().toInt() != configId)
            continue;
        // The record is read into a large zeroed buffer and cut to the returned length; a negative
        // length leaves the previous match in place.
        QByteArray buffer(800000, '\0');
        const int length = PYXSim_JournalRecord(i, buffer.data(), int(buffer.size()));
        if (length >= 0)
            found = buffer.left(length);
    }
    return found;
}

// Copies an object's raw bytes, so an expected struct can be compared with the journal record byte
// for byte.
QByteArray bytesOf(const void *data, size_t size)
{
    return QByteArray(static_cast<const char *>(data), qsizetype(size));
}

} // namespace

class TestUserManager : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    // The config screen is set up once for the whole test class and the library is released after
    // the last test.
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void operationsOnTheDevice();
    void answerTexts_data();
    void answerTexts();
    void nameRule_data();
    void nameRule();
    void limitsOfUsersAndGroups();
    void channelHidesTheDefaultUser();
    void deleteUserAsksAndSendsTheRowsUser();
    void deleteGroupRemovesExactlyTheChosenEntry();
    void recordsBeyondTheirTables();
    void failedReadLeavesOnlyCancel();
    void adminPasswordLeadsToTheQuestions();
    void rightTextsInTheLanguage_data();
    void rightTextsInTheLanguage();
    void selectAllFollowsTheRights();

private:
    // Builds a screen with the single device "Lobby DVR" bound to `channel`, where -1 is the whole
    // device. A scripted read reply must be queued before `open()`, because opening the page reads
    // the account record. The toast and journal are cleared last, so later checks see only what
    // the test itself does.
    CUserManagerConfig *openPage(int channel = -1, const PYX_AccountManageInfo *scripted = nullptr,
                                 int readResult = 1)
    {
        CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
        bind(screen, deviceId("Lobby DVR"), channel);
        if (scripted)
            PYXSim_ScriptReply("GetDeviceConfig", ConfigUserManager, readResult, scripted,
                               int(sizeof(*scripted)), 1);
        auto *page = qobject_cast<CUserManagerConfig *>(open(screen, kUserPage));
        toast()->clear();
        PYXSim_JournalClear();
        return page;
    }

    // Runs a page action that opens a dialog and acts inside it while it runs.
    template <typename Dialog>
    static bool inDialog(const char *name, const std::function<void()> &start,
                         const std::function<void(Dialog *)> &act)
    {
        WhenShown when(QStringLiteral("BoxDialog_") + QLatin1String(name),
                       [&act](QWidget *w) { act(qobject_cast<Dialog *>(w)); });
        start();
        settle(300);
        return when.done();
    }

    // The click is followed by a wait, so the page's answer and toast are in place before the next
    // check. `QVERIFY` only returns from this helper and does not stop the caller.
    static void press(QWidget *dialog, const QString &text)
    {
        QAbstractButton *b = buttonByText(dialog, text);
        QVERIFY(b);
        b->click();
        settle(400);
    }

    // Finds a child by object name; Qt returns null when none exists, and `runOperation` relies on
    // that to fill whichever name field a dialog has.
    template <typename T = QLineEdit>
    static T *field(QWidget *w, const char *name)
    {
        return w->findChild<T *>(QLatin1String(name));
    }

    // Column 1 of the user table holds the names; column 0 holds the row number, which starts at
    // "1" (see `channelHidesTheDefaultUser`).
    static QStringList tableNames(CUserManagerConfig *page)
    {
        auto *view = page->findChild<QTableView *>(QStringLiteral("tableViewUser"));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, 1).data().toString();
        return names;
    }

    // Starts an operation with valid input and returns the toast of its answer.
    QString runOperation(CUserManagerConfig *page, int op);
};

// One run through every operation on the default simulated device. Each step checks the toast and
// the exact bytes of the record written, so padding and unused text bytes must also match.
void TestUserManager::operationsOnTheDevice()
{
    CUserManagerConfig *page = openPage();
    QVERIFY(page);
    // A recorder keeps a reserved user besides "admin"; the whole device shows it.
    const QStringList start = {QStringLiteral("admin"), QStringLiteral("default")};
    QCOMPARE(tableNames(page), start);

    // Add a user to "user" with its first two rights.
    QVERIFY(inDialog<CUserManagerAddUser>(
        "CUserManagerAddUser", [page] { page->onAddUser(); },
        [](CUserManagerAddUser *d) {
            field(d, "lineEditUserName")->setText(QStringLiteral("anna"));
            field(d, "lineEditUserPassword")->setText(QStringLiteral("pw1"));
            field(d, "lineEditConfirmPassword")->setText(QStringLiteral("pw1"));
            field(d, "lineEditDescribe")->setText(QStringLiteral("night shift"));
            // Index 1 of the group box is "user", as the expected record shows. Unchecking every
            // row from 2 on leaves the first two rights, "Monitor_01" and "Monitor_02".
            field<QComboBox>(d, "comboBoxGroup")->setCurrentIndex(1);
            auto *table = field<QTableView>(d, "tableViewRight");
            auto *m = qobject_cast<QStandardItemModel *>(table->model());
            for (int row = 2; row < m->rowCount(); ++row)
                m->item(row, 0)->setCheckState(Qt::Unchecked);
            press(d, QStringLiteral("OK"));
            QVERIFY(!d->isVisible());
        }));
    QCOMPARE(toastText(), QStringLiteral("Add User Success!"));
    PYX_AccountUserInfo added{};
    put(added.name, "anna");
    put(added.password, "pw1");
    put(added.memo, "night shift");
    put(added.group, "user");
    // `sharable` is 1 because the dialog opens with the box checked, which the modify step
    // confirms.
    added.sharable = 1;
    added.rightCount = 2;
    put(added.rights[0], "Monitor_01");
    put(added.rights[1], "Monitor_02");
    QCOMPARE(lastWrite(ConfigAddUser), bytesOf(&added, sizeof(added)));
    settle(300);
    QCOMPARE(tableNames(page), start + QStringList{QStringLiteral("anna")});

    // Rename her and take the Sharable flag off.
    PYXSim_JournalClear();
    QVERIFY(inDialog<CUserManagerModifyUser>(
        "CUserManagerModifyUser", [page] { page->onModifyUser(); },
        [](CUserManagerModifyUser *d) {
            auto *users = field<QComboBox>(d, "comboBoxUserName");
            users->setCurrentIndex(users->findText(QStringLiteral("anna")));
            QCOMPARE(field(d, "lineEditUser")->text(), QStringLiteral("anna"));
            QVERIFY(field<QCheckBox>(d, "checkBoxSharable")->isChecked());
            field(d, "lineEditUser")->setText(QStringLiteral("anne"));
            field<QCheckBox>(d, "checkBoxSharable")->setChecked(false);
            press(d, QStringLiteral("Modify"));
        }));
    QCOMPARE(toastText(), QStringLiteral("Modify User Success!"));
    // The modify record starts with the name the user has now, followed by the user as sent. The
    // password bytes are zero because this dialog does not send the password, and `sharable` is
    // cleared by the step above.
    PYX_ModifyUserInfo modified{};
    put(modified.presentName, "anna");
    modified.user = added;
    put(modified.user.name, "anne");
    std::memset(modified.user.password, 0, sizeof(modified.user.password));
    modified.user.sharable = 0;
    QCOMPARE(lastWrite(ConfigModifyUser), bytesOf(&modified, sizeof(modified)));
    settle(300);
    QCOMPARE(tableNames(page).last(), QStringLiteral("anne"));

    // A wrong old password, then the right one.
    PYXSim_JournalClear();
    QVERIFY(inDialog<CUserManagerModifyPassword>(
        "CUserManagerModifyPassword", [page] { page->onModifyPassword(); },
        [](CUserManagerModifyPassword *d) {
            auto *users = field<QComboBox>(d, "comboBoxUserName");
            users->setCurrentIndex(users->findText(QStringLiteral("anne")));
            field(d, "lineEditOldPassword")->setText(QStringLiteral("wrong"));
            field(d, "lineEditNewPassword")->setText(QStringLiteral("pw2"));
            field(d, "lineEditConfirmPassword")->setText(QStringLiteral("pw2"));
            // A wrong old password gives an error toast and keeps the dialog open, so the second
            // OK can retry in the same dialog.
            press(d, QStringLiteral("OK"));
            QCOMPARE(toastText(), QStringLiteral("The Password is Error!"));
            QVERIFY(d->isVisible());
            field(d, "lineEditOldPassword")->setText(QStringLiteral("pw1"));
            press(d, QStringLiteral("OK"));
        }));
    QCOMPARE(toastText(), QStringLiteral("Modify Password Success!"));
    PYX_ModifyPasswordInfo password{};
    put(password.name, "anne");
    put(password.oldPassword, "pw1");
    put(password.newPassword, "pw2");
    QCOMPARE(lastWrite(ConfigModifyPassword), bytesOf(&password, sizeof(password)));
    // No security-question dialog follows for an ordinary user; `adminPasswordLeadsToTheQuestions`
    // shows the opposite case for "admin".
    QVERIFY(!page->safeQuestionDialog());

    // A group with the first right only; then its memo changes.
    PYXSim_JournalClear();
    QVERIFY(inDialog<CUserManagerAddGroup>(
        "CUserManagerAddGroup", [page] { page->onAddGroup(); },
        [](CUserManagerAddGroup *d) {
            QVERIFY(!field<QComboBox>(d, "comboBoxGroupName")->isVisible());
            field(d, "lineEditGroup")->setText(QStringLiteral("guards"));
            // Checking then unchecking select-all clears every right, so OK must refuse with
            // "Empty Authority" and leave the dialog open.
            field<QCheckBox>(d, "checkBoxSelectAll")->setChecked(true);
            field<QCheckBox>(d, "checkBoxSelectAll")->setChecked(false);
            press(d, QStringLiteral("OK"));
            QCOMPARE(toastText(), QStringLiteral("Empty Authority"));
            auto *table = field<QTableView>(d, "tableViewRight");
            auto *m = qobject_cast<QStandardItemModel *>(table->model());
            // Row 0 of the rights table is the key "Account", the only right in the expected group
            // record.
            m->item(0, 0)->setCheckState(Qt::Checked);
            press(d, QStringLiteral("OK"));
        }));
    QCOMPARE(toastText(), QStringLiteral("Add Group Success!"));
    PYX_AccountGroupInfo group{};
    put(group.name, "guards");
    group.rightCount = 1;
    put(group.rights[0], "Account");
    QCOMPARE(lastWrite(ConfigAddGroup), bytesOf(&group, sizeof(group)));
    settle(300);

    PYXSim_JournalClear();
    // Modifying a group reuses the add-group dialog; choosing "guards" fills the name edit from
    // the chosen group.
    QVERIFY(inDialog<CUserManagerAddGroup>(
        "CUserManagerAddGroup", [page] { page->onModifyGroup(); },
        [](CUserManagerAddGroup *d) {
            auto *groups = field<QComboBox>(d, "comboBoxGroupName");
            groups->setCurrentIndex(groups->findText(QStringLiteral("guards")));
            QCOMPARE(field(d, "lineEditGroup")->text(), QStringLiteral("guards"));
            field(d, "lineEditDescribe")->setText(QStringLiteral("gate"));
            press(d, QStringLiteral("OK"));
        }));
    QCOMPARE(toastText(), QStringLiteral("Modify Group Success!"));
    PYX_ModifyGroupInfo modGroup{};
    put(modGroup.presentName, "guards");
    modGroup.group = group;
    put(modGroup.group.memo, "gate");
    QCOMPARE(lastWrite(ConfigModifyGroup), bytesOf(&modGroup, sizeof(modGroup)));
    settle(300);

    // Delete the group, then the user after the question.
    PYXSim_JournalClear();
    QVERIFY(inDialog<CUserManagerDeleteGroup>(
        "CUserManagerDeleteGroup", [page] { page->onDeleteGroup(); },
        [](CUserManagerDeleteGroup *d) {
            auto *groups = field<QComboBox>(d, "comboBoxGroup");
            groups->setCurrentIndex(groups->findText(QStringLiteral("guards")));
            press(d, QStringLiteral("OK"));
            QCOMPARE(toastText(), QStringLiteral("Delete Group Success!"));
            QCOMPARE(groups->findText(QStringLiteral("guards")), -1);
            // After a deletion the dialog stays open with the group removed from its list. The
            // record sent is the group as last modified, memo "gate" included.
            QVERIFY(d->isVisible());
        }));
    QCOMPARE(lastWrite(ConfigDeleteGroup), bytesOf(&modGroup.group, sizeof(modGroup.group)));
    settle(300);

    PYXSim_JournalClear();
    auto *view = page->findChild<QTableView *>(QStringLiteral("tableViewUser"));
    // Row 2 is "anne", after "admin" and "default". The answerer presses button 0 on the
    // confirmation and records the texts it saw.
    view->selectRow(2);
    {
        BoxAnswerer yes(0);
        page->onDeleteUser();
        QCOMPARE(yes.texts, QStringList{QStringLiteral("Are you sure to delete this User?")});
    }
    settle(400);
    QCOMPARE(toastText(), QStringLiteral("Delete User Success!"));
    PYX_AccountUserInfo deleted = modified.user;
    // The deleted user's record carries the password set in the password step.
    put(deleted.password, "pw2");
    QCOMPARE(lastWrite(ConfigDeleteUser), bytesOf(&deleted, sizeof(deleted)));
    settle(300);
    QCOMPARE(tableNames(page), start);
}

// Drives one operation with the least valid input: any name field gets "newname", and the dialog's
// OK (or Modify) is pressed. The function returns whatever toast results. Because the toast is
// cleared first, an empty result means no toast was shown.
QString TestUserManager::runOperation(CUserManagerConfig *page, int op)
{
    toast()->clear();
    auto fillAndOk = [](QWidget *d) {
        for (const char *name : {"lineEditUserName", "lineEditGroup"})
            if (QLineEdit *e = field(d, name))
                e->setText(QStringLiteral("newname"));
        press(d, QStringLiteral("OK"));
    };
    switch (op) {
    case ConfigAddUser:
        inDialog<QWidget>(
            "CUserManagerAddUser", [page] { page->onAddUser(); }, fillAndOk);
        break;
    case ConfigAddGroup:
        inDialog<QWidget>(
            "CUserManagerAddGroup", [page] { page->onAddGroup(); }, fillAndOk);
        break;
    case ConfigModifyGroup:
        inDialog<QWidget>(
            "CUserManagerAddGroup", [page] { page->onModifyGroup(); }, fillAndOk);
        break;
    case ConfigModifyUser:
        inDialog<QWidget>(
            "CUserManagerModifyUser", [page] { page->onModifyUser(); },
            [](QWidget *d) { press(d, QStringLiteral("Modify")); });
        break;
    case ConfigModifyPassword:
        inDialog<QWidget>(
            "CUserManagerModifyPassword", [page] { page->onModifyPassword(); },
            [](QWidget *d) { press(d, QStringLiteral("OK")); });
        break;
    case ConfigDeleteGroup:
        inDialog<QWidget>(
            "CUserManagerDeleteGroup", [page] { page->onDeleteGroup(); },
            [](QWidget *d) { press(d, QStringLiteral("OK")); });
        break;
    // Deleting the first row is confirmed with button 0.
    case ConfigDeleteUser: {
        page->findChild<QTableView *>(QStringLiteral("tableViewUser"))->selectRow(0);
        {
            BoxAnswerer yes(0);
            page->onDeleteUser();
        }
        BoxAnswerer no(1); // the restart offer of -100
        settle(400);
        break;
    }
    default: break;
    }
    return toastText();
}

// Builds 77 rows: each of the 7 operations with each of the 11 result codes. A positive code gives
// the operation's success text. Otherwise delete group looks only in its own table, delete user
// always gives its failure text, and the rest look in the common table, falling back to the
// failure text. For example, "add user -1006" expects "The User is Existing!", while "delete group
// -1006" expects "Delete Group Failed!".
void TestUserManager::answerTexts_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    struct Op
    {
        int id;
        const char *name;
        const char *success;
        const char *failure;
    };
    const Op ops[] = {
        {ConfigAddUser, "add user", "Add User Success!", "Add User Failed!"},
        {ConfigModifyUser, "modify user", "Modify User Success!", "Modify User Failed!"},
        {ConfigModifyPassword, "password", "Modify Password Success!", "Modify Password Failed!"},
        {ConfigAddGroup, "add group", "Add Group Success!", "Add Group Failed!"},
        {ConfigModifyGroup, "modify group", "Modify Group Success!", "Modify Group Failed!"},
        {ConfigDeleteGroup, "delete group", "Delete Group Success!", "Delete Group Failed!"},
        {ConfigDeleteUser, "delete user", "Delete User Success!", "Delete User Failed!"}};
    const int codes[] = {1, -1, -1006, -1007, -1008, -1009, -1010, -1011, -1013, 0, -100};
    const QHash<int, QString> common = {{-1, QStringLiteral("Unknown Error!")},
                                        {-1006, QStringLiteral("The User is Existing!")},
                                        {-1007, QStringLiteral("This Group is Existing!")},
                                        {-1008, QStringLiteral("The User is not Existing!")},
                                        {-1009, QStringLiteral("The Password is Error!")},
                                        {-1011, QStringLiteral("The User is Reserved!")}};
    const QHash<int, QString> deleteGroup = {{-1010, QStringLiteral("This Group is not existing!")},
                                             {-1013, QStringLiteral("It exists Users in this Group!")}};
    for (const Op &op : ops) {
        for (int code : codes) {
            QString text = QLatin1String(code > 0 ? op.success : op.failure);
            if (code <= 0 && op.id == ConfigDeleteGroup)
                text = deleteGroup.value(code, text);
            else if (code <= 0 && op.id != ConfigDeleteUser)
                text = common.value(code, text);
            QTest::addRow("%s %d", op.name, code) << op.id << code << text;
        }
    }
}

// One page is kept across all rows, so each row only scripts the next write reply. Scripts are
// cleared afterwards so a reply does not carry over to the next row.
void TestUserManager::answerTexts()
{
    QFETCH(int, op);
    QFETCH(int, result);
    QFETCH(QString, text);
    static CUserManagerConfig *page = nullptr;
    if (!page)
        page = openPage();
    {
        std::unique_ptr<BoxAnswerer> no;
        // Delete user answers its own boxes inside `runOperation`; every other operation needs a
        // "no" ready for a possible restart offer.
        if (op != ConfigDeleteUser)
            no = std::make_unique<BoxAnswerer>(1); // the restart offer of -100
        PYXSim_ScriptReply("SetDeviceConfig", op, result, nullptr, 0, 1);
        QCOMPARE(runOperation(page, op), text);
    }
    PYXSim_ClearScripts();
    settle(300);
}

void TestUserManager::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("anna") << true;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks around") << QStringLiteral("  anna ") << true;
    QTest::newRow("leading ampersand") << QStringLiteral("&anna") << false;
    QTest::newRow("ampersand inside") << QStringLiteral("an&na") << true;
    QTest::newRow("blank then ampersand") << QStringLiteral(" &anna") << false;
    for (const char *bad : {".", "[", "]", "%", "\"", "\\"})
        QTest::addRow("holds %s", bad)
            << (QStringLiteral("an") + QLatin1String(bad) + QStringLiteral("na")) << false;
    QTest::newRow("multi-byte") << QStringLiteral("Jürgen") << true;
}

void TestUserManager::nameRule()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CAccountRules::isValidName(name), valid);
}

// Adding is allowed with 58 users but refused with a toast at 59, and allowed with 48 groups but
// refused at 49. The toasts name limits of 60 and 50.
void TestUserManager::limitsOfUsersAndGroups()
{
    for (int users : {58, 59}) {
        auto record = accounts(2, users);
        CUserManagerConfig *page = openPage(-1, record.get());
        const bool opened = inDialog<QWidget>(
            "CUserManagerAddUser", [page] { page->onAddUser(); },
            [](QWidget *d) { press(d, QStringLiteral("Cancel")); });
        QCOMPARE(opened, users == 58);
        if (users == 59)
            QCOMPARE(toastText(), QStringLiteral("The number of users isn't more than 60 !"));
    }
    for (int groups : {48, 49}) {
        auto record = accounts(groups, 1);
        CUserManagerConfig *page = openPage(-1, record.get());
        const bool opened = inDialog<QWidget>(
            "CUserManagerAddGroup", [page] { page->onAddGroup(); },
            [](QWidget *d) { press(d, QStringLiteral("Cancel")); });
        QCOMPARE(opened, groups == 48);
        if (groups == 49)
            QCOMPARE(toastText(), QStringLiteral("The number of groups isn't more than 50 !"));
    }
}

// The device record holds "default", "admin" and "eve", with `eve.reserved` set to 7. On the whole
// device all three show; on channel 2 "default" is hidden both in the table and in the dialog's
// user list, and row numbers still start at 1.
void TestUserManager::channelHidesTheDefaultUser()
{
    auto record = accounts(1, 3);
    put(record->users[0].name, "default");
    put(record->users[1].name, "admin");
    put(record->users[2].name, "eve");
    record->users[2].reserved = 7;
    for (int channel : {-1, 2}) {
        CUserManagerConfig *page = openPage(channel, record.get());
        const QStringList expected =
            channel == -1 ? QStringList{"default", "admin", "eve"} : QStringList{"admin", "eve"};
        QCOMPARE(tableNames(page), expected);
        auto *view = page->findChild<QTableView *>(QStringLiteral("tableViewUser"));
        QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QStringList offered;
        inDialog<QWidget>(
            "CUserManagerModifyPassword", [page] { page->onModifyPassword(); },
            [&offered](QWidget *d) {
                auto *users = field<QComboBox>(d, "comboBoxUserName");
                for (int i = 0; i < users->count(); ++i)
                    offered << users->itemText(i);
            });
        QCOMPARE(offered, expected);
        // The chosen user also gives the byte carried over.
        PYXSim_ScriptReply("SetDeviceConfig", ConfigModifyUser, -1, nullptr, 0, 1);
        inDialog<QWidget>(
            "CUserManagerModifyUser", [page] { page->onModifyUser(); },
            [](QWidget *d) {
                auto *users = field<QComboBox>(d, "comboBoxUserName");
                users->setCurrentIndex(users->findText(QStringLiteral("eve")));
                press(d, QStringLiteral("Modify"));
            });
        const QByteArray sent = lastWrite(ConfigModifyUser);
        QCOMPARE(sent.size(), int(sizeof(PYX_ModifyUserInfo)));
        // The sent record begins with the chosen name, and at that fixed offset it must hold the 7
        // taken from eve's `reserved` field.
        QCOMPARE(QByteArray(sent.constData()), QByteArray("eve"));
        QCOMPARE(int(sent.at(32 + 6532)), 7);
        PYXSim_ClearScripts();
    }
}

// On channel 1 "default" is hidden, so the table row and the record index differ by one. Answering
// "no" must send nothing, and "yes" must send `users[2]` exactly as read.
void TestUserManager::deleteUserAsksAndSendsTheRowsUser()
{
    auto record = accounts(1, 3);
    put(record->users[0].name, "default");
    CUserManagerConfig *page = openPage(1, record.get());
    page->onDeleteUser();
    QCOMPARE(toastText(), QStringLiteral("Please Select One User!"));
    auto *view = page->findChild<QTableView *>(QStringLiteral("tableViewUser"));
    view->selectRow(1); // "user2": entry 2 of the record, row 1 of the table
    {
        BoxAnswerer no(1);
        page->onDeleteUser();
        QCOMPARE(no.answered, 1);
    }
    settle(400);
    QCOMPARE(PYXSim_JournalFind("SetDeviceConfig", 0), -1);
    PYXSim_ScriptReply("SetDeviceConfig", ConfigDeleteUser, 1, nullptr, 0, 1);
    {
        BoxAnswerer yes(0);
        page->onDeleteUser();
    }
    settle(400);
    QCOMPARE(lastWrite(ConfigDeleteUser), bytesOf(&record->users[2], sizeof(PYX_AccountUserInfo)));
    PYXSim_ClearScripts();
}

// 40 groups, the chosen one at index 29 and a rightless group at 33 that lies in the range shifted
// after the deletion. Two successful write replies are scripted for the two deletions.
void TestUserManager::deleteGroupRemovesExactlyTheChosenEntry()
{
    auto record = accounts(40, 1);
    // A group without rights in the middle must not stop the shift.
    record->groups[33].rightCount = 0;
    CUserManagerConfig *page = openPage(-1, record.get());
    PYXSim_ScriptReply("SetDeviceConfig", ConfigDeleteGroup, 1, nullptr, 0, 2);
    inDialog<QWidget>(
        "CUserManagerDeleteGroup", [page] { page->onDeleteGroup(); },
        [&record](QWidget *d) {
            auto *groups = field<QComboBox>(d, "comboBoxGroup");
            groups->setCurrentIndex(29);
            // Text typed into the name edit is ignored; the record sent is the chosen entry's own
            // bytes.
            field(d, "lineEditGroupName")->setText(QStringLiteral("typed"));
            press(d, QStringLiteral("OK"));
            QCOMPARE(lastWrite(ConfigDeleteGroup),
                     bytesOf(&record->groups[29], sizeof(PYX_AccountGroupInfo)));
            QTRY_COMPARE(groups->count(), 39);
            QCOMPARE(groups->currentIndex(), 0);
            // Every later item still names and deletes its own group.
            for (int i = 29; i < 39; ++i) {
                groups->setCurrentIndex(i);
                QCOMPARE(groups->itemText(i), QStringLiteral("group%1").arg(i + 1));
                QCOMPARE(field(d, "lineEditGroupName")->text(), QStringLiteral("group%1").arg(i + 1));
            }
            // After the shift, item 38 names "group39", so deleting it must send record entry 39.
            groups->setCurrentIndex(38);
            press(d, QStringLiteral("OK"));
            QCOMPARE(lastWrite(ConfigDeleteGroup),
                     bytesOf(&record->groups[39], sizeof(PYX_AccountGroupInfo)));
            QTRY_COMPARE(groups->count(), 38);
        });
    PYXSim_ClearScripts();
}

// Counts far beyond the tables, a negative right count and names with no terminator must be cut to
// the page's limits rather than read past them.
void TestUserManager::recordsBeyondTheirTables()
{
    auto record = accounts(2, 2);
    record->rightCount = 100000;
    record->groupCount = 5000;
    record->userCount = 1 << 30;
    record->groups[0].rightCount = -4;
    record->groups[1].rightCount = 9999;
    record->users[0].rightCount = 100000;
    // Names filling their fields without a terminator.
    std::memset(record->users[1].name, 'x', sizeof(record->users[1].name));
    std::memset(record->groups[1].name, 'y', sizeof(record->groups[1].name));
    CUserManagerConfig *page = openPage(-1, record.get());
    QCOMPARE(tableNames(page).size(), CAccountRules::MaxUsers);
    // An unterminated name is read for the full 32 bytes of its field and no further.
    QCOMPARE(tableNames(page).at(1), QString(32, QLatin1Char('x')));
    const std::pair<void (CUserManagerConfig::*)(), const char *> starts[] = {
        {&CUserManagerConfig::onModifyUser, "CUserManagerModifyUser"},
        {&CUserManagerConfig::onModifyGroup, "CUserManagerAddGroup"},
        {&CUserManagerConfig::onDeleteGroup, "CUserManagerDeleteGroup"},
        {&CUserManagerConfig::onModifyPassword, "CUserManagerModifyPassword"}};
    for (const auto &[start, name] : starts) {
        // Each dialog must still open, with every combo box and table cut to the user and right
        // limits.
        const bool opened = inDialog<QWidget>(
            name, [page, start = start] { (page->*start)(); },
            [](QWidget *d) {
                for (QComboBox *box : d->findChildren<QComboBox *>())
                    QVERIFY(box->count() <= CAccountRules::MaxUsers);
                for (QTableView *table : d->findChildren<QTableView *>())
                    QVERIFY(table->model()->rowCount() <= CAccountRules::MaxRights);
                press(d, QStringLiteral("Cancel"));
            });
        QVERIFY2(opened, name);
    }
    // Over-long multi-byte text is cut at a character boundary, with its terminator.
    char field[32];
    // Twenty "ü" characters are 40 UTF-8 bytes, but only 31 fit before the terminator. The cut
    // falls at 30 bytes, so 15 whole characters are kept rather than half of one.
    CAccountRules::setText(field, QString(20, QChar(0x00fc)));
    QCOMPARE(int(strnlen(field, sizeof(field))), 30);
    QCOMPARE(QString::fromUtf8(field), QString(15, QChar(0x00fc)));
}

void TestUserManager::failedReadLeavesOnlyCancel()
{
    auto record = accounts(1, 1);
    // A read answered with -3 leaves Cancel as the only enabled button among the page's own
    // control buttons.
    CUserManagerConfig *page = openPage(-1, record.get(), -3);
    for (QToolButton *b :
         page->findChildren<QToolButton *>(QStringLiteral("NormalControlButton"), Qt::FindDirectChildrenOnly))
        QCOMPARE(b->isEnabled(), b->text() == QLatin1String("Cancel"));
}

void TestUserManager::adminPasswordLeadsToTheQuestions()
{
    CUserManagerConfig *page = openPage();
    // On the default device the password dialog starts on "admin". A successful change there opens
    // the security-question dialog, which is then hidden.
    inDialog<QWidget>(
        "CUserManagerModifyPassword", [page] { page->onModifyPassword(); },
        [](QWidget *d) { press(d, QStringLiteral("OK")); });
    QCOMPARE(toastText(), QStringLiteral("Modify Password Success!"));
    QVERIFY(page->safeQuestionDialog());
    QVERIFY(page->safeQuestionDialog()->isVisible());
    page->safeQuestionDialog()->hide();
}

void TestUserManager::rightTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // of Monitor_05, Replay_16, CtrlPanel, AlarmConfig
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringList{QStringLiteral("Monitor_05"), QStringLiteral("Replay_16"),
                                            QStringLiteral("CtrlPanel"), QStringLiteral("AlarmConfig")};
    QTest::newRow("German") << QStringLiteral("German")
                            << QStringList{QStringLiteral("Live-Ansicht Kanal 05"),
                                           QStringLiteral("Wiedergabe Kanal 16"),
                                           QStringLiteral("Bedienfeld"),
                                           QStringLiteral("Alarm-Einstellungen")};
    QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese")
                                 << QStringList{QStringLiteral("通道05实时预览"),
                                                QStringLiteral("通道16录像回放"), QStringLiteral("控制面板"),
                                                QStringLiteral("报警配置")};
}

// English shows the device's keys; the other languages a text for each of the 100 keys,
// no two alike. A key the client does not know shows as it is.
void TestUserManager::rightTextsInTheLanguage()
{
    // The language is switched only for this scope, and `ok()` confirms it loaded. The vocabulary
    // has 100 keys.
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    const RightVocabulary v = RightVocabulary::standard();
    QCOMPARE(v.keys.size(), 100);
    const QStringList shown = {
        v.rightText(QStringLiteral("Monitor_05")), v.rightText(QStringLiteral("Replay_16")),
        v.rightText(QStringLiteral("CtrlPanel")), v.rightText(QStringLiteral("AlarmConfig"))};
    QCOMPARE(shown, texts);
    QCOMPARE(v.rightText(QStringLiteral("Vendor_Key")), QStringLiteral("Vendor_Key"));
    const bool english = language == QLatin1String("English");
    QStringList raw;
    // In English every text must equal its key; in any other language every text must differ from
    // it. Keys that break this are collected so the failure names them.
    for (int i = 0; i < v.keys.size(); ++i) {
        if ((v.texts.at(i) == v.keys.at(i)) != english)
            raw << v.keys.at(i);
    }
    QVERIFY2(raw.isEmpty(), qPrintable(raw.join(QLatin1Char(','))));
    // 100 distinct texts means no two keys share a text.
    QCOMPARE(QSet<QString>(v.texts.cbegin(), v.texts.cend()).size(), 100);
}

// The select-all box shows whether every right is checked, and a click on it checks or
// clears them all.
void TestUserManager::selectAllFollowsTheRights()
{
    CUserManagerConfig *page = openPage();
    QVERIFY(inDialog<CUserManagerAddUser>(
        "CUserManagerAddUser", [page] { page->onAddUser(); },
        [](CUserManagerAddUser *d) {
            auto *box = field<QCheckBox>(d, "checkBoxSelectAll");
            auto *m = qobject_cast<QStandardItemModel *>(field<QTableView>(d, "tableViewRight")->model());
            QVERIFY(m->rowCount() > 2);
            const auto checkedRows = [m] {
                int n = 0;
                for (int row = 0; row < m->rowCount(); ++row)
                    n += m->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
                return n;
            };
            // The group's rights open all checked.
            QCOMPARE(checkedRows(), m->rowCount());
            QCOMPARE(box->checkState(), Qt::Checked);
            // The select-all box is tri-state: one unchecked row makes it partial, and a click
            // from partial checks every row.
            m->item(1, 0)->setCheckState(Qt::Unchecked);
            QCOMPARE(box->checkState(), Qt::PartiallyChecked);
            QCOMPARE(checkedRows(), m->rowCount() - 1);
            box->click();
            QCOMPARE(box->checkState(), Qt::Checked);
            QCOMPARE(checkedRows(), m->rowCount());
            box->click();
            QCOMPARE(box->checkState(), Qt::Unchecked);
            QCOMPARE(checkedRows(), 0);
            // From unchecked, after the box was partly checked once, a click still checks all.
            m->item(0, 0)->setCheckState(Qt::Checked);
            QCOMPARE(box->checkState(), Qt::PartiallyChecked);
            m->item(0, 0)->setCheckState(Qt::Unchecked);
            QCOMPARE(box->checkState(), Qt::Unchecked);
            box->click();
            QCOMPARE(box->checkState(), Qt::Checked);
            QCOMPARE(checkedRows(), m->rowCount());
            // Checking the rows one by one checks the box.
            m->item(0, 0)->setCheckState(Qt::Unchecked);
            m->item(0, 0)->setCheckState(Qt::Checked);
            QCOMPARE(box->checkState(), Qt::Checked);
            press(d, QStringLiteral("Cancel"));
        }));
}

// `QTEST_MAIN` supplies `main`; the `.moc` include is needed because the `Q_OBJECT` class is
// declared in this `.cpp` file.
QTEST_MAIN(TestUserManager)
#include "tst_usermanager.moc"
