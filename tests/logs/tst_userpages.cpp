// The user page and the rights dialog: tiles, names, edits, rights, and what the
// library keeps.
#include "logsfixture.h"

#include "logs/cuserinfowidget.h"
#include "logs/cusermanagewidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// One bit for each of the ten rights rows: bits 0 to 9 set give 2^10 - 1 = 1023.
constexpr int kAllTen = 1023;

struct StoredUser
{
    // A rights value of -1 marks a user that the library did not list.
    int rights = -1;
    int role = -1;
};

// The library's record of a user, or rights -1.
StoredUser storedUser(const QByteArray &name)
{
    PYX_UserInfo u;
    // Walks the library's user list with its first/next pair. A result above zero means u holds
    // another user, so the walk ends at the first zero or negative result.
    for (int more = PYX_Client_GetFirstUser(&u); more > 0; more = PYX_Client_GetNextUser(&u)) {
        // Names compare byte for byte, with no trimming or case folding.
        if (QByteArray(u.name) == name)
            return {u.rights, u.role};
    }
    return {};
}

} // namespace

class TestUserPages : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Owned here and reset in cleanup(), so each test builds a fresh page on the state that init()
    // reset.
    std::unique_ptr<CUserManageWidget> m_page;

    void makePage()
    {
        m_page = std::make_unique<CUserManageWidget>();
        m_page->resize(1200, 400);
        m_page->show();
    }

    // The tiles in the row, in order.
    QList<CUserInfoWidget *> tiles() const
    {
        QList<CUserInfoWidget *> out;
        // Hidden tiles are skipped, so a removed user whose tile lingers hidden does not count.
        for (CUserInfoWidget *t : m_page->findChildren<CUserInfoWidget *>()) {
            if (!t->isHidden())
                out << t;
        }
        // Sorting by x gives the left-to-right order that the names() comparisons rely on.
        std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        return out;
    }
    CUserInfoWidget *tile(const QString &name) const
    {
        for (CUserInfoWidget *t : tiles()) {
            // Decoded from local 8-bit, the same way names() decodes it.
            if (QString::fromLocal8Bit(t->user().name) == name)
                return t;
        }
        // Returns nullptr when no visible tile has the name.
        return nullptr;
    }
    static QLineEdit *lineEdit(QWidget *tile, const char *name)
    {
        return tile->findChild<QLineEdit *>(QLatin1String(name));
    }
    QToolButton *addButton() const
    {
        return m_page->findChild<QToolButton *>(QStringLiteral("AddUserButton"));
    }
    QStringList names() const
    {
        QStringList out;
        for (CUserInfoWidget *t : tiles())
            out << QString::fromLocal8Bit(t->user().name);
        return out;
    }
    void add()
    {
        QVERIFY(addButton()->isVisible());
        addButton()->click();
        QCoreApplication::processEvents(); // lays the row out
    }

    // Puts a tile into editing and fills its form; OK when asked.
    static void edit(CUserInfoWidget *t, const QString &name, const QString *password, const QString &confirm)
    {
        // A visible confirm field means the tile is already editing, for example a freshly added
        // operator. The edit button is clicked only when the tile is not yet editing.
        if (!lineEdit(t, "lineEditConfirmPsw")->isVisibleTo(t))
            t->findChild<QToolButton *>(QStringLiteral("EditDeviceButton"))->click();
        lineEdit(t, "lineEditName")->setText(name);
        // A null password leaves the field as it stands, which is how a rename keeps the old
        // password. Otherwise the field is emptied and the password is typed as key events.
        if (password) {
            QLineEdit *p = lineEdit(t, "lineEditPassword");
            p->selectAll();
            QTest::keyClick(p, Qt::Key_Backspace);
            QTest::keyClicks(p, *password);
        }
        // The confirm field is always overwritten, even with an empty string.
        lineEdit(t, "lineEditConfirmPsw")->setText(confirm);
    }

    // Opens the tile's rights dialog and runs action inside it.
    static void withRights(CUserInfoWidget *t, const std::function<void(QWidget *)> &action)
    {
        // The dialog is closed in any case, also when a check inside failed.
        WhenShown dialog(QStringLiteral("BoxDialog_CUserAuthorityDlg"), [&action](QWidget *d) {
            action(d);
            if (d->isVisible())
                d->close();
        });
        t->findChild<QToolButton *>(QStringLiteral("UserButton"))->click();
        // Exactly one run by the time the click returned shows that the dialog opened and the
        // action ran once.
        QCOMPARE(dialog.ran, 1);
    }
    static QStandardItemModel *rightRows(QWidget *dialog)
    {
        // qobject_cast gives nullptr if the table's model is not a QStandardItemModel.
        return qobject_cast<QStandardItemModel *>(
            dialog->findChild<QTableView *>(QStringLiteral("tableViewRight"))->model());
    }
    static int checkedMask(QWidget *dialog)
    {
        int mask = 0;
        QStandardItemModel *rows = rightRows(dialog);
        for (int i = 0; i < rows->rowCount(); ++i)
            mask |= rows->item(i, 0)->checkState() == Qt::Checked ? 1 << i : 0;
        return mask;
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void cleanupTestCase() { f.cleanupLibrary(); }
    // Each test starts from the fixture's reset state and ends with its page destroyed.
    void init() { f.resetState(); }
    void cleanup() { m_page.reset(); }

    void addsNumberedOperatorsUpToFiveTiles()
    {
        makePage();
        // Starts from a store that lists admin alone.
        QCOMPARE(names(), QStringList({"admin"}));
        CUserInfoWidget *admin = tile(QStringLiteral("admin"));
        // The administrator has no close button and shows its tag; a new operator is the reverse.
        QVERIFY(admin->findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->isHidden());
        QVERIFY(admin->findChild<QToolButton *>(QStringLiteral("ButtonUserTag"))->isVisibleTo(admin));

        add();
        // A new operator asks for its password at once.
        CUserInfoWidget *op = tile(QStringLiteral("operator"));
        QVERIFY(op);
        QVERIFY(lineEdit(op, "lineEditConfirmPsw")->isVisibleTo(op));
        QCOMPARE(op->focusWidget(), lineEdit(op, "lineEditPassword"));
        QVERIFY(op->findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->isVisibleTo(op));
        QVERIFY(op->findChild<QToolButton *>(QStringLiteral("ButtonUserTag"))->isHidden());
        // A new operator is stored with all sixteen bits of rights (65535) and role 1.
        QCOMPARE(storedUser("operator").rights, 65535);
        QCOMPARE(storedUser("operator").role, 1);

        add();
        add();
        QCOMPARE(names(), QStringList({"admin", "operator", "operator2", "operator3"}));
        QVERIFY(addButton()->isVisible());
        // The fifth tile hides Add.
        add();
        QCOMPARE(tiles().size(), 5);
        QVERIFY(addButton()->isHidden());

        // Removing one brings Add back; the freed name is the next one given.
        tile(QStringLiteral("operator"))->findChild<QToolButton *>(QStringLiteral("TabCloseButton"))->click();
        // Removing the first operator shifts the rest left, and the library no longer lists it.
        QCOMPARE(names(), QStringList({"admin", "operator2", "operator3", "operator4"}));
        QCOMPARE(storedUser("operator").rights, -1);
        QVERIFY(addButton()->isVisible());
        add();
        // The re-added operator takes the freed name and sits at the right end.
        QCOMPARE(names(), QStringList({"admin", "operator2", "operator3", "operator4", "operator"}));
    }

    void operatorWithoutPasswordCannotLogIn()
    {
        makePage();
        add();
        // A fresh operator without a password cannot log in (-7), while the administrator still
        // can.
        QCOMPARE(MainWindowFixture::login(QStringLiteral("operator"), QString()), -7);
        QCOMPARE(MainWindowFixture::login(QStringLiteral("admin"), QString::fromLatin1(kAdminPassword)), 1);
        const QString password = QStringLiteral("op-pw");
        edit(tile(QStringLiteral("operator")), QStringLiteral("operator"), &password, password);
        buttonWithText(tile(QStringLiteral("operator")), QStringLiteral("OK"))->click();
        // Once the tile's OK stores the password, the operator logs in.
        QCOMPARE(MainWindowFixture::login(QStringLiteral("operator"), password), 1);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString forbidden = QStringLiteral("User name can not contain <>.[ ] %\"\\ /|:*'?");
        QTest::newRow("plain") << "guard"
                               << "guard"
                               << "";
        // Outer blanks are trimmed, but an inner blank is refused further down.
        QTest::newRow("outer blanks go") << "  guard "
                                         << "guard"
                                         << "";
        QTest::newRow("empty passes") << ""
                                      << ""
                                      << "";
        // A refused name falls back to 'old' and raises the given toast.
        QTest::newRow("leading &") << "&guard"
                                   << "old"
                                   << "user name an not begin with &";
        QTest::newRow("inner &") << "gu&ard"
                                 << "gu&ard"
                                 << "";
        // Twenty-two copies of the same non-ASCII character are refused with the length toast
        // while 21 pass, so the limit lies between them.
        QTest::newRow("64 bytes") << QString(22, QChar(0x4E2D)) << "old"
                                  << "User name cannot be longer than 64 bits";
        QTest::newRow("63 bytes") << QString(21, QChar(0x4E2D)) << QString(21, QChar(0x4E2D)) << "";
        // Each forbidden character gets its own row, placed between a and b so it is an inner
        // character.
        for (const char c : QByteArray("<>.[]%\"\\/|:*'?"))
            QTest::newRow(qPrintable(QStringLiteral("char %1").arg(QLatin1Char(c))))
                << QStringLiteral("a%1b").arg(QLatin1Char(c)) << "old" << forbidden;
        QTest::newRow("inner blank") << "a b"
                                     << "old" << forbidden;
    }

    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        makePage();
        add();
        CUserInfoWidget *t = tile(QStringLiteral("operator"));
        QLineEdit *name = lineEdit(t, "lineEditName");
        // 'old' gives a refused name a known text to fall back to. Clearing the toast in between
        // leaves only the message caused by typed.
        name->setText(QStringLiteral("old"));
        FancyMessageBox::Instance()->clear();
        // The check runs on setText alone, without an OK click.
        name->setText(typed);
        QCOMPARE(name->text(), shown);
        QCOMPARE(toastText(), message);
    }

    void editsKeepRightsAndHidePasswords()
    {
        makePage();
        add();
        CUserInfoWidget *op = tile(QStringLiteral("operator"));
        // Rights first: Monitor and ClientLog.
        withRights(op, [](QWidget *d) {
            // Select All on and then off leaves nothing checked, a known start before rows 0 and 5
            // are ticked.
            d->findChild<QCheckBox *>(QStringLiteral("checkBoxSelectAll"))->setChecked(true);
            d->findChild<QCheckBox *>(QStringLiteral("checkBoxSelectAll"))->setChecked(false);
            QCOMPARE(checkedMask(d), 0);
            rightRows(d)->item(0, 0)->setCheckState(Qt::Checked);
            rightRows(d)->item(5, 0)->setCheckState(Qt::Checked);
            buttonWithText(d, QStringLiteral("OK"))->click();
        });
        QCOMPARE(storedUser("operator").rights, 0x21);

        // A password and a rename later, the rights are the same.
        const QString password = QStringLiteral("pw-1");
        edit(op, QStringLiteral("guard"), &password, password);
        buttonWithText(op, QStringLiteral("OK"))->click();
        // A hidden confirm field shows the tile has left editing after OK.
        QVERIFY(lineEdit(op, "lineEditConfirmPsw")->isHidden());
        QCOMPARE(storedUser("guard").rights, 0x21);
        edit(op, QStringLiteral("guard2"), nullptr, QString());
        buttonWithText(op, QStringLiteral("OK"))->click();
        QCOMPARE(storedUser("guard2").rights, 0x21);
        // The last EditUser call logged null, 33 and result 1: no password was sent, and the
        // rights stayed 33, which is 0x21.
        QVERIFY(MainWindowFixture::calls(QStringLiteral("EditUser"))
                    .last()
                    .contains(QLatin1String("null, 33) = 1")));

        // Another user's password is never on the tile; the own one only masked.
        QCOMPARE(lineEdit(op, "lineEditPassword")->text(), QString());
        // The administrator's own tile holds its password, but only masked.
        QLineEdit *own = lineEdit(tile(QStringLiteral("admin")), "lineEditPassword");
        QCOMPARE(own->text(), QString::fromLatin1(kAdminPassword));
        QCOMPARE(own->echoMode(), QLineEdit::Password);

        // The untouched password stayed as set.
        QCOMPARE(MainWindowFixture::login(QStringLiteral("guard2"), password), 1);
        PYX_UserInfo user;
        QCOMPARE(CGlobalLogic::Instance()->getLoginedUser(&user), 1);
        QCOMPARE(user.rights, 0x21);
    }

    void failedEditsRestoreTheFields()
    {
        makePage();
        add();
        add();
        CUserInfoWidget *second = tile(QStringLiteral("operator2"));
        const QString password = QStringLiteral("secret");
        // Renaming to the taken name is refused: the name falls back, both password fields are
        // emptied and the tile stays editing.
        edit(second, QStringLiteral("operator"), &password, password);
        buttonWithText(second, QStringLiteral("OK"))->click();
        QCOMPARE(toastText(), QStringLiteral("the user was exist"));
        QCOMPARE(lineEdit(second, "lineEditName")->text(), QStringLiteral("operator2"));
        QCOMPARE(lineEdit(second, "lineEditPassword")->text(), QString());
        QCOMPARE(lineEdit(second, "lineEditConfirmPsw")->text(), QString());
        QVERIFY(lineEdit(second, "lineEditConfirmPsw")->isVisibleTo(second)); // still editing

        // The simulated EditUser is scripted to answer -15, which the toast shows.
        PYXSim_ScriptResult("EditUser", -15, 1);
        edit(second, QStringLiteral("guard"), &password, password);
        buttonWithText(second, QStringLiteral("OK"))->click();
        QCOMPARE(toastText(), QStringLiteral("User edit error!-15"));
        QCOMPARE(lineEdit(second, "lineEditName")->text(), QStringLiteral("operator2"));
        // Unlike the duplicate name, a library error ends editing.
        QVERIFY(lineEdit(second, "lineEditConfirmPsw")->isHidden());

        // The form's own checks.
        edit(second, QString(), nullptr, QString());
        buttonWithText(second, QStringLiteral("OK"))->click();
        QCOMPARE(toastText(), QStringLiteral("Input username please!"));
        // Mismatched passwords disable OK, so onOK() is called directly to reach the mismatch
        // toast.
        edit(second, QStringLiteral("x"), &password, QStringLiteral("other"));
        QVERIFY(!buttonWithText(second, QStringLiteral("OK"))->isEnabled());
        QVERIFY(second->findChild<QLabel *>(QStringLiteral("labelConfirmRight"))->isHidden());
        second->onOK();
        QCOMPARE(toastText(), QStringLiteral("Two input password inconsistency!"));
        // Cancel restores the stored name, and the role is unchanged.
        buttonWithText(second, QStringLiteral("Cancel"))->click();
        QCOMPARE(lineEdit(second, "lineEditName")->text(), QStringLiteral("operator2"));
        QCOMPARE(storedUser("operator2").role, 1);
    }

    void rightsDialog()
    {
        makePage();
        add();
        CUserInfoWidget *op = tile(QStringLiteral("operator"));
        // All ten shown for 65535; OK without changes stores the ten bits.
        withRights(op, [](QWidget *d) {
            QCOMPARE(checkedMask(d), kAllTen);
            QCOMPARE(rightRows(d)->item(3, 1)->text(), QStringLiteral("DeviceConfig"));
            buttonWithText(d, QStringLiteral("OK"))->click();
        });
        QCOMPARE(storedUser("operator").rights, kAllTen);

        // Cancelled changes are not shown again.
        withRights(op, [](QWidget *d) {
            // Unchecking row 2 and then cancelling must leave the next opening showing all ten.
            rightRows(d)->item(2, 0)->setCheckState(Qt::Unchecked);
            buttonWithText(d, QStringLiteral("Cancel"))->click();
        });
        withRights(op, [](QWidget *d) {
            QCOMPARE(checkedMask(d), kAllTen);
            d->close();
        });

        // A refused save keeps the old rights and says why.
        PYXSim_ScriptResult("EditUser", -15, 1);
        withRights(op, [](QWidget *d) {
            // With EditUser refusing, the unchecked row 0 is dropped: the tile's rights and the
            // next opening of the dialog still show 1023.
            rightRows(d)->item(0, 0)->setCheckState(Qt::Unchecked);
            buttonWithText(d, QStringLiteral("OK"))->click();
        });
        QCOMPARE(toastText(), CGlobalLogic::errorText(-15));
        QCOMPARE(op->user().rights, kAllTen);
        withRights(op, [](QWidget *d) {
            QCOMPARE(checkedMask(d), kAllTen);
            d->close();
        });

        // The administrator's rights are shown, locked.
        withRights(tile(QStringLiteral("admin")), [](QWidget *d) {
            QCOMPARE(checkedMask(d), kAllTen);
            QVERIFY(!d->findChild<QTableView *>(QStringLiteral("tableViewRight"))->isEnabled());
            QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("checkBoxSelectAll"))->isEnabled());
            QVERIFY(!buttonWithText(d, QStringLiteral("OK"))->isEnabled());
            QVERIFY(buttonWithText(d, QStringLiteral("Cancel"))->isEnabled());
            QTest::keyClick(d, Qt::Key_Escape);
        });
    }

    void operatorManagesNobody()
    {
        // As an operator with rights 0x21, the page lists admin and op with the rights and edit
        // buttons disabled on every tile, and the tag shows on the operator's own tile.
        MainWindowFixture::loginAsOperator(0x21);
        makePage();
        QCOMPARE(names(), QStringList({"admin", "op"}));
        for (CUserInfoWidget *t : tiles()) {
            QVERIFY(!t->findChild<QToolButton *>(QStringLiteral("UserButton"))->isEnabled());
            QVERIFY(!t->findChild<QToolButton *>(QStringLiteral("EditDeviceButton"))->isEnabled());
        }
        QVERIFY(tile(QStringLiteral("op"))
                    ->findChild<QToolButton *>(QStringLiteral("ButtonUserTag"))
                    ->isVisible());
    }

    void passwordEditsRefuseCopyAndPaste()
    {
        makePage();
        add();
        QLineEdit *password = lineEdit(tile(QStringLiteral("operator")), "lineEditPassword");
        // After typing abc, neither Paste nor Select All takes effect: had Select All worked, X
        // would have replaced the text, so it reads abcx.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClicks(password, QStringLiteral("abc"));
        QTest::keySequence(password, QKeySequence::Paste);
        QTest::keySequence(password, QKeySequence::SelectAll);
        QTest::keyClick(password, Qt::Key_X);
        QCOMPARE(password->text(), QStringLiteral("abcx"));
    }
};

// A full application, since these tests show widgets and use the clipboard.
QTEST_MAIN(TestUserPages)
#include "tst_userpages.moc"
