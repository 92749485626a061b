// The accounts and maintenance pages in ZUL's main window on a real X server: "User
// Manager" with each of its dialogs and the security questions, "More" and "Default" on
// Lobby DVR, with pictures saved next to the test.
#include "tests/devconfig/devconfigfixture.h"

#include "core/skin.h"
#include "devconfig/maintenance/cusermanagerconfig.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"
#include "tests/contrastcheck.h"
#include "tests/devconfig/xvfbmainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <memory>
#include <utility>

class TestMaintenanceXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    // Opened before each test and closed after it; one instance serves the whole run.
    XvfbMainWindow window;

    // Pictures are saved next to the test executable under the given name.
    static QString picture(const QString &name)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    }

    // Grabs the whole main window, saves the picture and logs where it went.
    void shoot(const QString &name)
    {
        window->grab().save(picture(name));
        qInfo("screenshot: %s", qPrintable(picture(name)));
    }

    // Opens a dialog through the page, pictures it, measures its contrast and cancels it.
    bool shootDialog(const char *name, const QString &file, const std::function<void()> &start)
    {
        // Waits for a dialog whose object name is "BoxDialog_" plus the class name. The callback
        // waits for the dialog to be exposed, saves its picture, hands both contrast and form
        // faults to the window, then presses Cancel so that start() can return.
        WhenShown when(QStringLiteral("BoxDialog_") + QLatin1String(name), [&file](QWidget *d) {
            if (!QTest::qWaitForWindowExposed(d, ZUL_TRY_TIMEOUT))
                qWarning("the dialog was not exposed");
            const QImage image = d->grab().toImage();
            image.save(picture(file));
            XvfbMainWindow::addContrastFaults(ContrastCheck::check(d, file, image)
                                              + FormCheck::check(d, file, image));
            DevicesFixture::buttonByText(d, QStringLiteral("Cancel"))->click();
        });
        start();
        return when.done();
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // In the skin, as the program shows them; the security questions are measured.
        XvfbMainWindow::registerPages();
    }

    void init()
    {
        // Each test starts from a reset library state and a freshly opened window.
        f.resetState();
        QVERIFY(window.open());
    }

    void cleanup()
    {
        // The contrast faults the dialogs added during the test are checked once the window is
        // closed.
        window.close();
        XvfbMainWindow::checkContrast();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void accountPages()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        // Button 34 of panel group 6 opens the user manager page.
        screen->panel()->group(6)->buttonGroup()->button(34)->click();
        DevicesFixture::settle(300);
        auto *page = qobject_cast<CUserManagerConfig *>(screen->stack()->currentWidget());
        QVERIFY(page);
        // Selecting the first user gives the modify dialogs a row to act on.
        page->findChild<QTableView *>(QStringLiteral("tableViewUser"))->selectRow(0);
        shoot(QStringLiteral("maintenance_users.png"));
        QVERIFY(shootDialog("CUserManagerAddUser", QStringLiteral("maintenance_adduser.png"),
                            [page] { page->onAddUser(); }));
        QVERIFY(shootDialog("CUserManagerModifyUser", QStringLiteral("maintenance_modifyuser.png"),
                            [page] { page->onModifyUser(); }));
        QVERIFY(shootDialog("CUserManagerModifyPassword", QStringLiteral("maintenance_password.png"),
                            [page] { page->onModifyPassword(); }));
        QVERIFY(shootDialog("CUserManagerAddGroup", QStringLiteral("maintenance_addgroup.png"),
                            [page] { page->onAddGroup(); }));
        // Modifying a group reuses the add-group dialog class, so the same object name is awaited.
        QVERIFY(shootDialog("CUserManagerAddGroup", QStringLiteral("maintenance_modifygroup.png"),
                            [page] { page->onModifyGroup(); }));
        QVERIFY(shootDialog("CUserManagerDeleteGroup", QStringLiteral("maintenance_deletegroup.png"),
                            [page] { page->onDeleteGroup(); }));
        // The security-questions dialog is not a box dialog; it is taken from the page after the
        // click.
        page->on_btnSafeQuestion_clicked();
        DevicesFixture::settle(300);
        CUserManagerSafeQuestion *questions = page->safeQuestionDialog();
        QVERIFY(questions && questions->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(questions, ZUL_TRY_TIMEOUT));
        const QImage image = questions->grab().toImage();
        image.save(picture(QStringLiteral("maintenance_questions.png")));
        // Only contrast is measured here. The dialog is closed before the verdict, so a failure
        // does not leave it open.
        const QStringList faults = ContrastCheck::check(questions, QStringLiteral("questions"), image);
        questions->close();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void maintenancePages()
    {
        const long lobby =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.10"), QStringLiteral("Lobby DVR"));
        CDeviceConfigWidget *screen = window.openScreen(lobby);
        QVERIFY(screen);
        // Button 36 opens the "More" page, whose object name is built from its class name.
        screen->panel()->group(6)->buttonGroup()->button(36)->click();
        DevicesFixture::settle(300);
        QCOMPARE(screen->stack()->currentWidget()->objectName(),
                 QStringLiteral("DeviceConfigWidget_COtherToolFunctionConfig"));
        shoot(QStringLiteral("maintenance_more.png"));
        screen->onReturnMainPanel();
        // Recorders offer no "Default" function: a camera does.
        const long gate =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.31"), QStringLiteral("Gate IPC"));
        // The screen is reused for the camera, so the same widget comes back.
        QCOMPARE(window.openScreen(gate), screen);
        QAbstractButton *resume = screen->panel()->group(6)->buttonGroup()->button(35);
        QVERIFY(resume->isEnabled());
        resume->click();
        DevicesFixture::settle(300);
        QCOMPARE(screen->stack()->currentWidget()->objectName(),
                 QStringLiteral("DeviceConfigWidget_CResumeDefaultConfig"));
        shoot(QStringLiteral("maintenance_default.png"));
    }
};

// The test runs on its own X server: it is started before the application.
int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestMaintenanceXvfb>(argc, argv);
}

#include "tst_maintenancexvfb.moc"
