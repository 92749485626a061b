/*
 * Checks the About dialog, the first-start wizard, the waiting box's countdown and the cloud form
 * against one MainWindowFixture. The library is set up once per run and cleaned up at its end, and
 * init resets the fixture and empties the search and device lists before every test. The wizard
 * tests first fill the search list with a LAN search, then drive the wizard. They check its
 * signal, the admin user's settings file and the AddDeviceByIP calls that the fixture's journal
 * recorded. The countdown tests run the real timer.
 */
#include "mainwindowfixture.h"

#include "core/cinifile.h"
#include "mainwindow/caboutdialog.h"
#include "mainwindow/cmycloudwidget.h"
#include "mainwindow/cwaitingwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "mainwindow/functionid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>

// The About dialog, the first-start wizard with its countdown, and the cloud form.
class TestDialogs : public QObject
{
    Q_OBJECT

    MainWindowFixture f;

    // Truncate lets a shorter version file fully replace a longer one written for an earlier data
    // row.
    void writeVersionFile(const QString &text)
    {
        QFile file(f.programFolder() + QStringLiteral("/version.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        // Releases the CAppVersionInfo instance so the dialog built next reads the file just
        // written, not what an earlier row left.
        CAppVersionInfo::UnInstance();
    }

    // Fills the LAN search list with the fleet's devices.
    static int searchLan()
    {
        // A failed search gives -1, which the callers' found > 0 check turns into a failure; 4000
        // is the search timeout that searchThreadFillsTheSearchList sees on the thread.
        if (!MainWindowFixture::runSearch([] { CFuncWidgetManager::Instance()->startSearchDevice(4000, 0); }))
            return -1;
        // Counts the rows the search put into the list, which init emptied before the test.
        return CModelManager::Instance()->getModel(SearchList)->rowCount();
    }

    static QString userSetting(const QString &key)
    {
        // Opens the file anew on each call, so it sees what the wizard has just written to disk.
        CIniFile file(CMainIni::userConfigFilePath(QStringLiteral("admin")));
        return file.textValue(key);
    }

private slots:
    void initTestCase() { f.initLibrary(); }
    void init()
    {
        f.resetState();
        // Devices added by an earlier test would be left out of the search list.
        for (int model : {SearchList, DeviceList})
            CModelManager::Instance()->removeModelRows(CModelManager::Instance()->getModel(model), -1);
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // shown holds the name, version, release date and email in that order; an empty entry means
    // that row's tag and value must both be hidden.
    void aboutShowsTheVersionFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("homePage");
        // An http home page becomes a link whose target and text are both the URL.
        QTest::newRow("complete") << "[info]\nappname=zul\nversion=V1.2.3.4.5\nreleasedate=20261212\n"
                                     "email=support@zul.example\nhomepage=https://www.zul.example\n"
                                  << QStringList{"zul", "V1.2.3.4.5", "20261212", "support@zul.example"}
                                  << "<a href=\"https://www.zul.example\">https://www.zul.example</a>";
        // A date not written as eight digits shows nothing, and a home page holding &, < and > is
        // shown escaped as text, not as a link.
        QTest::newRow("no email, bad date")
            << "[info]\nappname=zul\nversion=V1\nreleasedate=12/12/2026\n"
               "homepage=https://www.zul.example/a?b=1&c=<2>\n"
            << QStringList{"zul", "V1", "", ""} << "https://www.zul.example/a?b=1&amp;c=&lt;2&gt;";
        // Markup in the name is shown as typed, and a javascript: home page stays plain text.
        QTest::newRow("script home page") << "[info]\nappname=<b>zul</b>\nhomepage=javascript:alert(1)\n"
                                          << QStringList{"<b>zul</b>", "", "", ""} << "javascript:alert(1)";
    }

    void aboutShowsTheVersionFile()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(QString, homePage);
        writeVersionFile(file);
        CAboutDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_CAboutDialog"));
        QCOMPARE(dialog.windowTitle(), QCoreApplication::applicationName());
        QCOMPARE(dialog.labelName->text(), shown.at(0));
        // Plain text format keeps the tags of the script row from being rendered.
        QCOMPARE(dialog.labelName->textFormat(), Qt::PlainText);
        // Each pair is a tag label and its value label; index i reads shown.at(i + 1) because
        // entry 0 is the name, so i = 2, the email, reads shown.at(3).
        const QList<QPair<QLabel *, QLabel *>> rows = {{dialog.labelVersionTag, dialog.labelVersion},
                                                       {dialog.labelReleaseDateTag, dialog.labelReleaseDate},
                                                       {dialog.labelEmailTag, dialog.labelEmail}};
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).second->text(), shown.at(i + 1));
            QCOMPARE(rows.at(i).first->isHidden(), shown.at(i + 1).isEmpty());
            QCOMPARE(rows.at(i).second->isHidden(), shown.at(i + 1).isEmpty());
        }
        QCOMPARE(dialog.labelHomePage->text(), homePage);
        QVERIFY(!dialog.labelTech->text().isEmpty());
        dialog.show();
        // 360 wide unless the home page needs more room to show whole.
        QCOMPARE(dialog.height(), 350);
        QCOMPARE(dialog.width(), std::max(360, dialog.layout()->totalMinimumSize().width()));
        // The home page label is at least as wide as its size hint, so a long URL is not clipped.
        QVERIFY(dialog.labelHomePage->width() >= dialog.labelHomePage->minimumSizeHint().width());
        // The close button sits 25 pixels from the right edge and 7 from the top: at width 360
        // that is (335, 7).
        QCOMPARE(dialog.closeButton()->pos(), QPoint(dialog.width() - 25, 7));
        dialog.closeButton()->click();
        QVERIFY(!dialog.isVisible());
    }

    void wizardSwitchStoresTheSetting()
    {
        CWizardDlg wizard;
        QCOMPARE(wizard.objectName(), QStringLiteral("WizardDlg"));
        QVERIFY(wizard.radioButtonAutoAdd->isChecked());
        wizard.checkBoxDontShow->setChecked(true);
        // Created after the box is ticked, so its first read already sees the value the wizard
        // wrote.
        QSettings ini(f.programFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("GUI/showwizard")).toBool(), false);
        wizard.checkBoxDontShow->setChecked(false);
        // sync reloads the file, which the wizard changed after this QSettings object first read
        // it.
        ini.sync();
        QCOMPARE(ini.value(QStringLiteral("GUI/showwizard")).toBool(), true);
        wizard.show();
        wizard.toolButtonCancel->click();
        QVERIFY(!wizard.isVisible());
    }

    void wizardChoices_data()
    {
        // answer is the button the BoxAnswerer presses; -1 means no question box is expected, as
        // on the manual path.
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("devicesAdded");
        QTest::newRow("manual") << false << -1 << false;
        QTest::newRow("automatic, no") << true << 1 << false;
        QTest::newRow("automatic, yes") << true << 0 << true;
    }

    void wizardChoices()
    {
        QFETCH(bool, automatic);
        QFETCH(int, answer);
        QFETCH(bool, devicesAdded);
        // A wait time of 1 keeps the wizard's wait short before onNext goes on.
        CMainIni::setGuiWizardWaitTime(1);
        const int found = searchLan();
        QVERIFY(found > 0);
        QStandardItemModel *list = CModelManager::Instance()->getModel(SearchList);

        CWizardDlg wizard;
        QSignalSpy actions(&wizard, &CWizardDlg::sig_action);
        QSignalSpy added(CGlobalLogic::Instance(), &CGlobalLogic::deviceAdded);
        wizard.show();
        (automatic ? wizard.radioButtonAutoAdd : wizard.radioButtonManualAdd)->setChecked(true);
        // Made before onNext so it is ready when the question box opens; unique_ptr frees it when
        // the test ends.
        std::unique_ptr<BoxAnswerer> box(answer >= 0 ? new BoxAnswerer(answer) : nullptr);
        wizard.onNext();

        QVERIFY(!wizard.isVisible());
        // Every choice ends in exactly one sig_action, asking for the device manager page.
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().toInt(), int(FunctionDeviceManager));
        if (box)
            QCOMPARE(box->texts,
                     QStringList{QStringLiteral(
                         "This operation may modify the device's IP address,whether to continue?")});
        QCOMPARE(userSetting(QStringLiteral("System/automodifyip")) == QLatin1String("true"), devicesAdded);
        // Only after a yes is each found device added: one deviceAdded and one AddDeviceByIP call
        // per device, and the search list emptied; otherwise nothing is added.
        QCOMPARE(added.count(), devicesAdded ? found : 0);
        QCOMPARE(list->rowCount(), devicesAdded ? 0 : found);
        QCOMPARE(f.calls(QStringLiteral("AddDeviceByIP")).size(), devicesAdded ? found : 0);
    }

    void refusedDevicesStayInTheSearchList()
    {
        const int found = searchLan();
        QVERIFY(found > 2);
        QStandardItemModel *list = CModelManager::Instance()->getModel(SearchList);
        const QString firstSerial = list->item(0, 0)->data(SerialRole).toString();
        // After this scripted AddDeviceByIP result, the test expects the device that was first in
        // the list to be the only one left.
        PYXSim_ScriptResult("AddDeviceByIP", -13, 1);
        CWizardDlg wizard;
        wizard.onAddAllNearbyDevice();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 0)->data(SerialRole).toString(), firstSerial);
        // The device's name is its serial number and its identity serial and MAC.
        const QStringList calls = f.calls(QStringLiteral("AddDeviceByIP"));
        // Every device is still tried once, the refused one included.
        QCOMPARE(calls.size(), found);
        QVERIFY2(calls.last().contains(QStringLiteral("\"admin\"")), qPrintable(calls.last()));
    }

    void countdown()
    {
        CWaitingWidget box(1, QStringLiteral("message"));
        // The label shows the remaining count followed by "(Seconds)".
        QCOMPARE(box.timerLabel()->text(), QStringLiteral("1(Seconds)"));
        QCOMPARE(box.contentLabel()->text(), QStringLiteral("message"));
        QCOMPARE(box.cancelButton()->objectName(), QStringLiteral("NormalFunctionToolButton"));
        QSignalSpy timeout(&box, &CWaitingWidget::sig_timeout);
        box.show();
        QVERIFY(box.start());
        // The generous limit only guards against a hang; a one-count box ends long before it.
        QVERIFY(timeout.wait(60000));
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(box.timerLabel()->text(), QStringLiteral("0(Seconds)"));
        QVERIFY(!box.isVisible());
        QVERIFY(!box.isCounting());

        // Cancel hides the box without the signal; a new start counts from the total.
        box.show();
        box.start();
        box.cancelButton()->click();
        QVERIFY(!box.isVisible());
        // Cancel drops the remaining count to 0 and stops the timer without emitting sig_timeout,
        // which is why the count stays at 1.
        QCOMPARE(box.remainingSeconds(), 0);
        QVERIFY(!box.isCounting());
        QCOMPARE(timeout.count(), 1);

        // A total of 0 still emits sig_timeout once started.
        CWaitingWidget none(0, QString());
        QSignalSpy ended(&none, &CWaitingWidget::sig_timeout);
        none.start();
        QVERIFY(ended.wait(60000));
    }

    void waitingBoxShowsEveryLine()
    {
        // Two lines and more at the box's width: none is cut by the box's edge.
        CWaitingWidget box(10,
                           QStringLiteral("Please wait for the program to automatically add nearby devices, "
                                          "which may take a while on a large network"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, ZUL_TRY_TIMEOUT));
        const QLabel *label = box.contentLabel();
        // The text must wrap to more than one line, or the height check below would prove nothing.
        QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing());
        QVERIFY2(
            label->height() >= label->heightForWidth(label->width()),
            qPrintable(
                QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        // The label's rectangle, mapped into the box's coordinates, must lie wholly inside the
        // box.
        QVERIFY(box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())));
    }

    void cloudFormMasksItsPassword()
    {
        CMyCloudWidget form;
        QCOMPARE(form.lineEditPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(form.toolButtonOK->text(), QStringLiteral("OK"));
    }
};

// QTEST_MAIN creates the application object that the widgets under test need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
