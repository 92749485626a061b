#include "mainwindowfixture.h"

#include "core/blowfishhex.h"
#include "mainwindow/cdqlogindlg.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/loginsteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include <cstring>

namespace {

// The widgets of a login form, found as an operator sees them: the password field by
// its echo mode, the other by name or as the remaining field, the accept button by its
// text (both buttons carry the style sheet's object name).
template <typename T>
T *named(QDialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("login form without %s", name);
    return widget;
}

QLineEdit *passwordField(QDialog &dialog)
{
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit->echoMode() == QLineEdit::Password)
            return edit;
    }
    return named<QLineEdit>(dialog, "Password");
}

QLineEdit *userField(QDialog &dialog)
{
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit != passwordField(dialog) && !edit->objectName().startsWith(QLatin1String("qt_")))
            return edit;
    }
    return named<QLineEdit>(dialog, "UserName");
}

QCheckBox *rememberBox(QDialog &dialog)
{
    return named<QCheckBox>(dialog, "CommonCheckButton");
}

QToolButton *acceptButton(QDialog &dialog)
{
    for (QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (button->text() == QLatin1String("Login"))
            return button;
    }
    return named<QToolButton>(dialog, "AcceptBtn");
}

} // namespace

// The login dialogs: account types from the library's capabilities, the remembered login
// and its stored password, refusals, and the register link.
class TestLoginDlg : public QObject
{
    Q_OBJECT

    MainWindowFixture f;

    QString configFile() const { return f.programFolder() + QStringLiteral("/config.ini"); }

    QVariant stored(const QString &key) const
    {
        QSettings ini(configFile(), QSettings::IniFormat);
        return ini.value(key);
    }

    QByteArray configBytes() const
    {
        QFile file(configFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString expectedStoredForm(const QByteArray &password)
    {
        char hex[256];
        std::memset(hex, 0, sizeof hex);
        if (!blowfishEncryptToHex(password.constData(), hex, QByteArray::fromHex(kDefaultLoginKeyHex)))
            return QString();
        return QString::fromLatin1(hex);
    }

    static void setCapabilities(int mask)
    {
        QVERIFY(
            PYXSim_LoadFleet(QStringLiteral(R"({"version": 1, "devices": [], "client": {"platform_cap": %1,
            "cloud_server": "cloud.test", "remote_users": [{"type": 1, "name": "cloudy", "password": "cloud-pw"}]}})")
                                 .arg(mask)
                                 .toUtf8()
                                 .constData())
            >= 0);
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void init()
    {
        f.resetState();
        QFile::remove(configFile());
        CMainIni::reset();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void accountTypeFollowsCapabilitiesAndRememberedType_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("rememberedType");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("sentType");
        QTest::addColumn<bool>("registerShown");
        QTest::newRow("local only") << 1 << 0 << QStringList{"Local"} << 0 << false;
        QTest::newRow("local only, cloud remembered") << 1 << 1 << QStringList{"Local"} << 0 << false;
        QTest::newRow("cloud") << 3 << 1 << QStringList{"Local", "Cloud"} << 1 << true;
        QTest::newRow("arsp") << 9 << 3 << QStringList{"Local", "ARSP"} << 3 << false;
        QTest::newRow("type not offered") << 9 << 1 << QStringList{"Local", "ARSP"} << 0 << false;
        QTest::newRow("nothing offered") << 0 << 2 << QStringList{} << 0 << false;
    }

    void accountTypeFollowsCapabilitiesAndRememberedType()
    {
        QFETCH(int, mask);
        QFETCH(int, rememberedType);
        QFETCH(QStringList, entries);
        QFETCH(int, sentType);
        QFETCH(bool, registerShown);
        setCapabilities(mask);
        // The library always offers local logins; "nothing" is a scripted answer.
        if (mask == 0)
            PYXSim_ScriptResult("GetPlatformCap", 0, 1);
        CMainIni::setLoginInfo(QStringLiteral("admin"), QString(), rememberedType);

        CLoginDlg dialog;
        QStringList texts;
        for (int i = 0; i < named<QComboBox>(dialog, "comboBoxAccountType")->count(); ++i)
            texts << named<QComboBox>(dialog, "comboBoxAccountType")->itemText(i);
        QCOMPARE(texts, entries);
        QVERIFY(named<QComboBox>(dialog, "comboBoxAccountType")->isHidden());
        QVERIFY(named<QLabel>(dialog, "labelAccountType")->isHidden());
        QCOMPARE(!named<QLabel>(dialog, "labelRegister")->isHidden(), registerShown);
        QCOMPARE(!named<QLabel>(dialog, "labelNoAccount")->isHidden(), registerShown);

        PYXSim_JournalClear();
        passwordField(dialog)->setText(QStringLiteral("whatever"));
        dialog.onAccept();
        const QStringList logins = f.calls(QStringLiteral("UserLogin"));
        QCOMPARE(logins.size(), 1);
        const QString server = sentType == 1 ? CMainIni::getCloudUrl() : QString();
        QVERIFY2(logins.first().contains(QStringLiteral(", %1, \"%2\")").arg(sentType).arg(server)),
                 qPrintable(logins.first()));
        QVERIFY(!logins.first().contains(QStringLiteral("whatever")));
    }

    void rememberedLoginKeepsTheStoredForm()
    {
        const QString password = QString::fromLatin1(kAdminPassword);
        {
            CLoginDlg dialog;
            QCOMPARE(userField(dialog)->text(), QStringLiteral("admin"));
            QVERIFY(passwordField(dialog)->text().isEmpty());
            dialog.show();
            passwordField(dialog)->setText(password);
            rememberBox(dialog)->setChecked(true);
            QVERIFY(dialog.onAccept());
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(stored(QStringLiteral("Login/password")).toString(), expectedStoredForm(kAdminPassword));
        QVERIFY(stored(QStringLiteral("Login/password")).toString().size() >= 16);
        QCOMPARE(stored(QStringLiteral("Login/savepassword")).toBool(), true);
        QCOMPARE(stored(QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
        QCOMPARE(stored(QStringLiteral("Login/type")).toInt(), 0);

        // The next dialog brings the password back; a silent login stores nothing.
        const QByteArray before = configBytes();
        {
            CLoginDlg dialog;
            QCOMPARE(passwordField(dialog)->text(), password);
            QVERIFY(rememberBox(dialog)->isChecked());
            QVERIFY(dialog.onAccept());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(configBytes(), before);

        // Un-ticking the box removes the stored password and keeps the rest.
        {
            CLoginDlg dialog;
            dialog.show();
            rememberBox(dialog)->setChecked(false);
            QVERIFY(dialog.onAccept());
        }
        QCOMPARE(stored(QStringLiteral("Login/password")).toString(), QString());
        QCOMPARE(stored(QStringLiteral("Login/savepassword")).toBool(), false);
        QCOMPARE(stored(QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
        QVERIFY(!configBytes().contains(expectedStoredForm(kAdminPassword).toLatin1()));
        CLoginDlg next;
        QVERIFY(passwordField(next)->text().isEmpty());
    }

    void passwordIsOnlyRestoredWhenRemembered()
    {
        CMainIni::setLoginInfo(QStringLiteral("admin"), expectedStoredForm("secret"), 0);
        CMainIni::setLoginSavePassword(false);
        CLoginDlg dialog;
        QVERIFY(passwordField(dialog)->text().isEmpty());
        QVERIFY(!rememberBox(dialog)->isChecked());

        // A stored text that does not decode leaves the field empty.
        CMainIni::setLoginInfo(QStringLiteral("admin"), QStringLiteral("XYZ"), 0);
        CMainIni::setLoginSavePassword(true);
        CLoginDlg broken;
        QVERIFY(passwordField(broken)->text().isEmpty());
        QCOMPARE(rememberedLoginPassword(), QString());
    }

    void refusedLoginsShowAToastAndStoreNothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("libraryCalls");
        QTest::newRow("empty user") << ""
                                    << "x"
                                    << "Identification failed: user is empty!" << 0;
        QTest::newRow("wrong password") << "admin"
                                        << "nope"
                                        << "Invalid Password" << 1;
        QTest::newRow("unknown user") << "nobody"
                                      << "x"
                                      << "User Not Exist" << 1;
        QTest::newRow("user not trimmed") << " admin" << kAdminPassword << "User Not Exist" << 1;
    }

    void refusedLoginsShowAToastAndStoreNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QFETCH(int, libraryCalls);
        CLoginDlg dialog;
        dialog.show();
        userField(dialog)->setText(user);
        passwordField(dialog)->setText(password);
        rememberBox(dialog)->setChecked(true);
        PYXSim_JournalClear();
        QVERIFY(!dialog.onAccept());
        QCOMPARE(f.toast()->text(), toast);
        QCOMPARE(f.calls(QStringLiteral("UserLogin")).size(), libraryCalls);
        QVERIFY(dialog.isVisible());
        QCOMPARE(userField(dialog)->text(), user);
        QVERIFY(!stored(QStringLiteral("Login/password")).isValid());
    }

    void fieldsAreMaskedAndLimited()
    {
        CLoginDlg dialog;
        QCOMPARE(passwordField(dialog)->echoMode(), QLineEdit::Password);
        QCOMPARE(userField(dialog)->maxLength(), 32);
        QCOMPARE(passwordField(dialog)->maxLength(), 32);
        dialog.show();
        passwordField(dialog)->setFocus();
        QTest::keyClicks(passwordField(dialog), QString(40, QLatin1Char('p')));
        QCOMPARE(passwordField(dialog)->text().size(), 32);
        QCOMPARE(dialog.objectName(), QStringLiteral("LoginDlg"));
        QCOMPARE(acceptButton(dialog)->shortcut(), QKeySequence(Qt::Key_Enter));
    }

    void linksAreEscapedAndOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("https")
            << "https://cloud.example/login.do?method=register&a=1"
            << "<a href=\"https://cloud.example/login.do?method=register&amp;a=1\">Register</a>";
        QTest::newRow("http") << "http://cloud.example/r"
                              << "<a href=\"http://cloud.example/r\">Register</a>";
        QTest::newRow("markup") << "https://cloud.example/\"><b>x"
                                << "Register";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "Register";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "Register";
        QTest::newRow("no host") << "https:///x"
                                 << "Register";
        QTest::newRow("empty") << ""
                               << "Register";
    }

    void linksAreEscapedAndOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        QCOMPARE(safeLinkText(address, QStringLiteral("Register")), text);
    }

    void registerLinkComesFromTheSettings()
    {
        {
            QSettings ini(configFile(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Cloud/RegisterUrl"), QStringLiteral("javascript:alert('x')"));
        }
        CMainIni::reset();
        CLoginDlg refused;
        QCOMPARE(named<QLabel>(refused, "labelRegister")->text(), QStringLiteral("Register"));
        QVERIFY(named<QLabel>(refused, "labelRegister")->openExternalLinks());

        QFile::remove(configFile());
        CMainIni::reset();
        CLoginDlg dialog;
        QCOMPARE(named<QLabel>(dialog, "labelRegister")->text(),
                 safeLinkText(CMainIni::getCloudRegisterUrl(), QStringLiteral("Register")));
        QVERIFY(
            named<QLabel>(dialog, "labelRegister")->text().startsWith(QStringLiteral("<a href=\"https://")));
        QVERIFY(named<QLabel>(dialog, "labelRegister")
                    ->text()
                    .contains(QStringLiteral("/login.do?method=register")));
    }

    void customerDialogLogsInLocally()
    {
        setCapabilities(3);
        CMainIni::setLoginInfo(QStringLiteral("admin"), QString(), 1);
        CDQLoginDlg dialog;
        dialog.show();
        QCOMPARE(passwordField(dialog)->echoMode(), QLineEdit::Password);
        passwordField(dialog)->setText(QString::fromLatin1(kAdminPassword));
        rememberBox(dialog)->setChecked(true);
        PYXSim_JournalClear();
        QVERIFY(dialog.onAccept());
        QVERIFY(f.calls(QStringLiteral("UserLogin")).first().contains(QStringLiteral(", 0, \"\")")));
        QCOMPARE(stored(QStringLiteral("Login/type")).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("Login/password")).toString(), expectedStoredForm(kAdminPassword));
    }

    // Focus starts in the password when a name is remembered; Return in the name moves on.
    void focusFollowsTheRememberedName()
    {
        for (const QString &remembered : {QString(), QStringLiteral("admin")}) {
            CMainIni::setLoginInfo(remembered, QString(), 0);
            CLoginDlg dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog, ZUL_TRY_TIMEOUT));
            QLineEdit *expected = remembered.isEmpty() ? userField(dialog) : passwordField(dialog);
            QTRY_COMPARE(QApplication::focusWidget(), expected);
            userField(dialog)->setFocus();
            QTest::keyClick(userField(dialog), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), passwordField(dialog));
            QVERIFY(dialog.isVisible());
        }
    }
};

QTEST_MAIN(TestLoginDlg)
#include "tst_logindlg.moc"
