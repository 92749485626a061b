/*
 * Drives the Basic Config page and its tab container through Qt Test. The checks cover the
 * language list built from the translations folder, the reload of every control from the settings
 * stores on each show, the linked login and autostart boxes, the folder choosers and the capture
 * interval check, and what "Apply" and "Default" write and whom they notify. The ScheduleFixture
 * member is set up once per run, and before every row the translations folder is deleted and the
 * settings cleared, so each row starts from empty stores. Most tests are table driven: a _data
 * method builds rows whose columns the same-named test fetches. Side effects are observed through
 * the fixture's toast, its journal of library calls, and its dialog and message-box answerers.
 */
#include "schedulefixture.h"

#include "bridge/cautocapture.h"
#include "bridge/cglobaldata.h"
#include "bridge/csqllogmanager.h"
#include "platform/cautostart.h"
#include "schedule/csysbaseconfig.h"
#include "schedule/csystemconfigwidget.h"
#include "tests/scopedlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

// Registering std::function types lets closures sit in QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

// The Basic Config form: its lists, loading on every show, the linked login boxes, the
// folder choosers, "Apply" and "Default".
class TestSysBaseConfig : public QObject
{
    Q_OBJECT

    ScheduleFixture f;

    // Looks a widget up by object name and only warns when it is absent, returning null; the
    // warning names the widget before a test uses the pointer.
    template <typename T>
    static T *child(QWidget *page, const char *name)
    {
        T *w = page->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no widget %s", name);
        return w;
    }
    static QCheckBox *box(QWidget *page, const char *name) { return child<QCheckBox>(page, name); }
    static QComboBox *combo(QWidget *page, const char *name) { return child<QComboBox>(page, name); }
    static QLineEdit *edit(QWidget *page, const char *name) { return child<QLineEdit>(page, name); }

    // Collects item data rather than visible text, so language checks compare keys such as
    // "SimpChinese" and not labels shown in another script.
    static QStringList entries(QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemData(i).toString();
        return out;
    }

    // Hiding and showing again delivers a new show event, which is when the page rereads its
    // stores.
    static void reshow(QWidget *page)
    {
        page->hide();
        page->show();
    }

    // The application name and executable path are the key and target of the autostart entry that
    // the page checks and writes.
    static QString application() { return QCoreApplication::applicationName(); }
    static QString program() { return QCoreApplication::applicationFilePath(); }

    // Files placed in this folder decide which languages the page offers; init deletes the folder
    // so rows never see each other's files.
    QString translations() const { return f.programFolder() + QStringLiteral("/translations"); }

private slots:
    void initTestCase() { f.init(); }
    // Runs before every row, so files and stored values from one row cannot change the outcome of
    // the next.
    void init()
    {
        QDir(translations()).removeRecursively();
        f.clearSettings();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    // The container is expected to hold exactly one tab, titled "Basic Config", whose page is
    // named BasicConfig.
    void containerHoldsOneTab()
    {
        CSystemConfigWidget page;
        QCOMPARE(page.objectName(), QStringLiteral("SystemConfigWidget"));
        auto *tabs = page.findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Basic Config"));
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("BasicConfig"));
    }

    // Expected rule: one language per .qm file, with "_Qt" catalogues skipped and ".qm" cut
    // wherever it occurs ("notes.qm.bak" gives "notes.bak"). English is added when no English.qm
    // exists, including when the folder holds no files at all.
    void languagesFromTranslationFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("pairs with Qt catalogues")
            << QStringList{"English.qm", "English_Qt.qm", "SimpChinese.qm", "SimpChinese_Qt.qm"}
            << QStringList{"English", "SimpChinese"};
        QTest::newRow("English appended") << QStringList{"Russian.qm"} << QStringList{"Russian", "English"};
        QTest::newRow("every .qm removed")
            << QStringList{"notes.qm.bak", "readme.txt"} << QStringList{"notes.bak", "English"};
        QTest::newRow("no folder") << QStringList{} << QStringList{"English"};
    }

    void languagesFromTranslationFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, languages);
        // Making the "Mordane" subfolder also creates the translations folder; no row expects that
        // subfolder to appear as a language.
        QDir().mkpath(translations() + QStringLiteral("/Mordane"));
        for (const QString &name : files)
            QVERIFY(QFile(translations() + QLatin1Char('/') + name).open(QIODevice::WriteOnly));
        CSysBaseConfig page;
        QStringList shown = entries(combo(&page, "comboBoxLanguage"));
        // Files come in the folder's order; an appended English comes last.
        if (!files.contains(QStringLiteral("English.qm"))) {
            // An added English must be last, so it is checked by position and then removed; the
            // rest are sorted because the folder order is not fixed.
            QCOMPARE(shown.last(), QStringLiteral("English"));
            shown.removeLast();
            languages.removeAll(QStringLiteral("English"));
        }
        shown.sort();
        languages.sort();
        QCOMPARE(shown, languages);
    }

    // Each language is named in itself, whatever language the program shows, and "Default"
    // finds Chinese by its file's name.
    void languagesNamedInThemselves_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("German") << QStringLiteral("German");
        QTest::newRow("SimpChinese") << QStringLiteral("SimpChinese");
    }

    // ScopedLanguage switches the program's own language for this row, so each language label must
    // come out the same under English, German and Chinese.
    void languagesNamedInThemselves()
    {
        QFETCH(QString, language);
        const ScopedLanguage scoped(language);
        QVERIFY(scoped.ok());
        QDir().mkpath(translations());
        for (const char *file : {"German.qm", "SimpChinese.qm", "Dutch.qm"})
            QVERIFY(
                QFile(translations() + QLatin1Char('/') + QLatin1String(file)).open(QIODevice::WriteOnly));
        CSysBaseConfig page;
        QComboBox *languages = combo(&page, "comboBoxLanguage");
        QMap<QString, QString> names;
        for (int i = 0; i < languages->count(); ++i)
            names.insert(languages->itemData(i).toString(), languages->itemText(i));
        const QMap<QString, QString> expected = {{QStringLiteral("English"), QStringLiteral("English")},
                                                 {QStringLiteral("German"), QStringLiteral("Deutsch")},
                                                 {QStringLiteral("SimpChinese"), QStringLiteral("简体中文")},
                                                 {QStringLiteral("Dutch"), QStringLiteral("Dutch")}};
        QCOMPARE(names, expected);
        page.show();
        // With German, SimpChinese and Dutch files present, "Default" must select SimpChinese in
        // every row, whatever language the program is shown in.
        buttonByText(&page, QCoreApplication::translate("CSysBaseConfig", "Default"))->click();
        QCOMPARE(languages->currentData().toString(), QStringLiteral("SimpChinese"));
    }

    void showReloadsEveryControl_data()
    {
        QTest::addColumn<std::function<void()>>("store");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("shown");
        // Wraps a user-file write in a closure that copies the key and value, so the write can run
        // after the page has already been shown once.
        const auto user = [](const char *key, QVariant v) {
            return std::function<void()>([=] { ScheduleFixture::setUserValue(QLatin1String(key), v); });
        };
        // Retention maps 60 days to index 1. A value the list lacks, such as 45, or no value at
        // all, falls back to index 0.
        QTest::newRow("days 60") << user("System/LogSavingdays", 60) << "comboBoxLogRetentionTime"
                                 << QVariant(1);
        QTest::newRow("days 45") << user("System/LogSavingdays", 45) << "comboBoxLogRetentionTime"
                                 << QVariant(0);
        QTest::newRow("days missing")
            << std::function<void()>([] {}) << "comboBoxLogRetentionTime" << QVariant(0);
        // Alarm counts work the same way: 90000 selects index 2 and an unlisted 12345 selects
        // index 0.
        QTest::newRow("alarms 90000")
            << user("System/MaxAlarmInfoNum", 90000) << "comboBoxAlarmInfoNum" << QVariant(2);
        QTest::newRow("alarms 12345")
            << user("System/MaxAlarmInfoNum", 12345) << "comboBoxAlarmInfoNum" << QVariant(0);
        // The fluency index is the level minus one, so level 6 selects index 5.
        QTest::newRow("fluency 6") << std::function<void()>([] { CMainIni::setLocalFluencyLevel(6); })
                                   << "comboBoxFluencyLevel" << QVariant(5);
        QTest::newRow("stream switching")
            << user("Monitor/AutoStream", true) << "checkBoxAutoSelectStream" << QVariant(true);
        QTest::newRow("resume") << user("Monitor/ResumePreview", true) << "checkBoxResumeLastPreviewStatus"
                                << QVariant(true);
        // The stored interval, 120 here, is shown even while auto capture is off, but the field is
        // disabled; the test appends " disabled" to read both facts at once.
        QTest::newRow("interval shown while off")
            << std::function<void()>([] { CMainIni::setGuiAutoCaptureTime(120); }) << "lineEditAutoCapture"
            << QVariant(QStringLiteral("120 disabled"));
        QTest::newRow("time sync off")
            << std::function<void()>([] { CMainIni::setLocalAutoSyncSystemTime(false); })
            << "checkBoxAutoSyncSystemTime" << QVariant(false);
        QTest::newRow("capture folder") << std::function<void()>([] {
            CGlobalLogic::Instance()->setCapturePath(ScheduleFixture::userFolder()
                                                     + QStringLiteral("/shots"));
        }) << "lineEditPicturePath" << QVariant(ScheduleFixture::userFolder() + QStringLiteral("/shots"));
    }

    void showReloadsEveryControl()
    {
        QFETCH(std::function<void()>, store);
        QFETCH(QString, widget);
        QFETCH(QVariant, shown);
        CSysBaseConfig page;
        page.show();
        // The store changes only after the first show, so only the reshow below can make the
        // control match it.
        store();
        // Edits made meanwhile are lost: every show reads the stores again.
        for (QCheckBox *b : page.findChildren<QCheckBox *>())
            b->setChecked(!b->isChecked());
        for (QComboBox *c : page.findChildren<QComboBox *>())
            c->setCurrentIndex(c->count() - 1);
        reshow(&page);
        QWidget *w = page.findChild<QWidget *>(widget);
        QVERIFY(w);
        // Combos are compared by index and boxes by check state. The interval field also reports
        // whether it is enabled, and other line edits report their text.
        if (auto *c = qobject_cast<QComboBox *>(w))
            QCOMPARE(QVariant(c->currentIndex()), shown);
        else if (auto *b = qobject_cast<QCheckBox *>(w))
            QCOMPARE(QVariant(b->isChecked()), shown);
        else if (w->objectName() == QLatin1String("lineEditAutoCapture"))
            QCOMPARE(QVariant(qobject_cast<QLineEdit *>(w)->text()
                              + (w->isEnabled() ? QString() : QStringLiteral(" disabled"))),
                     shown);
        else
            QCOMPARE(QVariant(qobject_cast<QLineEdit *>(w)->text()), shown);
    }

    // Values expected on empty stores: 30 days, 30000 alarms, "Middle" fluency, and an interval of
    // 60 with its field disabled. Time sync and the wizard are on and the other listed boxes are
    // off. The listed IP, plate and upload widgets are hidden, and the picture path cannot be
    // typed into.
    void freshStoresShowTheDefaults()
    {
        CSysBaseConfig page;
        page.show();
        QCOMPARE(combo(&page, "comboBoxLogRetentionTime")->currentText(), QStringLiteral("30days"));
        QCOMPARE(combo(&page, "comboBoxAlarmInfoNum")->currentText(), QStringLiteral("30000"));
        QCOMPARE(combo(&page, "comboBoxFluencyLevel")->currentText(), QStringLiteral("Middle"));
        QCOMPARE(edit(&page, "lineEditAutoCapture")->text(), QStringLiteral("60"));
        QVERIFY(!edit(&page, "lineEditAutoCapture")->isEnabled());
        QVERIFY(box(&page, "checkBoxAutoSyncSystemTime")->isChecked());
        QVERIFY(box(&page, "checkBoxShowWizard")->isChecked());
        for (const char *off :
             {"checkBoxAutoCapture", "checkBoxBitRate", "checkBoxAutoLogin", "checkBoxRememberPassword",
              "checkBoxAutoStartApp", "checkBoxAutoSelectStream", "checkBoxResumeLastPreviewStatus"})
            QVERIFY2(!box(&page, off)->isChecked(), off);
        for (const char *hidden :
             {"lineEditStartIp", "lineEditEndIp", "lineEditPlatePicturePath", "toolButtonPlateBrowse",
              "toolButtonShowWizard", "lineEditIpAdress", "lineEditPort", "checkAutoUpload"})
            QVERIFY2(page.findChild<QWidget *>(QLatin1String(hidden))->isHidden(), hidden);
        QVERIFY(!edit(&page, "lineEditPicturePath")->isEnabled());
        QVERIFY(buttonByText(&page, QStringLiteral("Apply")));
        // The Apply button is looked up by its text and must carry the shared object name
        // CommonToolButton.
        QCOMPARE(buttonByText(&page, QStringLiteral("Apply"))->objectName(),
                 QStringLiteral("CommonToolButton"));
    }

    void autostartEntryDecidesTheBox_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("otherProgram");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<bool>("shown");
        QTest::newRow("entry and remembered login") << true << QString() << true << true;
        QTest::newRow("entry, password not remembered") << true << QString() << false << false;
        QTest::newRow("entry of another program") << true << "/opt/other/zul" << true << false;
        QTest::newRow("no entry") << false << QString() << true << false;
    }

    // The autostart box is expected to be checked only when an entry exists that points at this
    // program and the login is remembered; an entry for another path, such as "/opt/other/zul",
    // does not count.
    void autostartEntryDecidesTheBox()
    {
        QFETCH(bool, entry);
        QFETCH(QString, otherProgram);
        QFETCH(bool, remembered);
        QFETCH(bool, shown);
        // An empty otherProgram means the entry targets this program's own executable.
        if (entry)
            QVERIFY(CAutoStart::enable(application(), otherProgram.isEmpty() ? program() : otherProgram));
        // Both login stores get the same value, so "remembered" means remember-password and
        // auto-login together.
        CMainIni::setLoginSavePassword(remembered);
        CMainIni::setLoginAutoLogin(remembered);
        CSysBaseConfig page;
        page.show();
        QCOMPARE(box(&page, "checkBoxAutoStartApp")->isChecked(), shown);
        // The login boxes follow the stores whatever the entry.
        QCOMPARE(box(&page, "checkBoxRememberPassword")->isChecked(), remembered);
        QCOMPARE(box(&page, "checkBoxAutoLogin")->isChecked(), remembered);
    }

    void linkedLoginBoxes_data()
    {
        // Action codes read box then state, so "R0" unchecks Remember and "S1" checks Start.
        QTest::addColumn<QString>("start");  // checked boxes before, of R(emember) A(uto login) S(tart)
        QTest::addColumn<QString>("action"); // box and new state
        QTest::addColumn<QString>("after");
        // Clearing Remember clears all three boxes, and clearing Auto login clears Start but keeps
        // Remember. Setting Start sets all three, setting Auto login alone leaves the others off,
        // and clearing Start leaves both login boxes as they were.
        QTest::newRow("remember cleared") << "RAS"
                                          << "R0"
                                          << "";
        QTest::newRow("auto login cleared") << "RAS"
                                            << "A0"
                                            << "R";
        QTest::newRow("start set") << ""
                                   << "S1"
                                   << "RAS";
        QTest::newRow("auto login set alone") << ""
                                              << "A1"
                                              << "A";
        QTest::newRow("start cleared") << "RAS"
                                       << "S0"
                                       << "RA";
    }

    void linkedLoginBoxes()
    {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, after);
        CSysBaseConfig page;
        page.show();
        const QHash<QChar, QCheckBox *> boxes = {{'R', box(&page, "checkBoxRememberPassword")},
                                                 {'A', box(&page, "checkBoxAutoLogin")},
                                                 {'S', box(&page, "checkBoxAutoStartApp")}};
        for (QChar c : start)
            boxes[c]->setChecked(true);
        boxes[action.at(0)]->setChecked(action.at(1) == QLatin1Char('1'));
        QString checked;
        // Boxes are read in the fixed order R, A, S, so the result string can be compared with
        // "after" directly.
        for (QChar c : QStringLiteral("RAS"))
            if (boxes[c]->isChecked())
                checked += c;
        QCOMPARE(checked, after);
    }

    // For the download folder, 170 characters are taken and 171 are refused with a toast. The
    // picture folder takes 171. A cancelled dialog, answered with an empty path, leaves the field
    // as it was.
    void folderChoosers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("download 170") << "toolButtonDownloadBrowse"
                                      << "lineEditDownloadPath" << 170 << true;
        QTest::newRow("download 171") << "toolButtonDownloadBrowse"
                                      << "lineEditDownloadPath" << 171 << false;
        QTest::newRow("picture 171") << "toolButtonBrowse"
                                     << "lineEditPicturePath" << 171 << true;
        QTest::newRow("cancelled") << "toolButtonDownloadBrowse"
                                   << "lineEditDownloadPath" << 0 << false;
    }

    void folderChoosers()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(int, length);
        QFETCH(bool, taken);
        QTemporaryDir base;
        QString folder;
        if (length > 0) {
            folder = base.path() + QLatin1Char('/');
            // Pads with 'd' so the full path including the separator is exactly length characters.
            // For example, a 20-character base path plus '/' makes 21, and 149 'd's bring it to
            // 170. This needs the temporary path to be shorter than length.
            folder += QString(length - folder.size(), QLatin1Char('d'));
            QCOMPARE(folder.size(), length);
            QVERIFY(QDir().mkpath(folder));
        }
        CSysBaseConfig page;
        page.show();
        QLineEdit *line = edit(&page, field.toLatin1().constData());
        const QString before = line->text();
        // The buttons share one object name; they are told apart by their slot.
        FileDialogAnswerer answer(folder);
        if (button == QLatin1String("toolButtonBrowse"))
            page.onOpenFilePath();
        else
            page.onOpenDownloadFilePath();
        QCOMPARE(answer.answered, 1);
        QCOMPARE(answer.title, QStringLiteral("Open Directory"));
        QCOMPARE(line->text(), taken ? folder : before);
        // A toast appears only in the refused 171-character download row; taken and cancelled
        // choices leave it empty.
        QCOMPARE(f.toast()->text(), length == 171 && !taken ? QStringLiteral(
                                        "Download path is too long, please reset the download path")
                                                            : QString());
    }

    // What "Apply" stores and whom it tells, one row a case.
    void applyStoresAndCalls_data()
    {
        QTest::addColumn<std::function<void(QWidget *)>>("edit");
        // A QVariant() value means the key must still be unset, since it compares as an empty
        // string through toString.
        QTest::addColumn<QVariantMap>("stored"); // "p:key" program file, "u:key" user file, "autostart"
        QTest::addColumn<int>("fluencyCalls");
        QTest::addColumn<QString>("toast");
        using Edit = std::function<void(QWidget *)>;
        const auto setText = [](QWidget *page, const char *name, const QString &text) {
            page->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
        };
        const auto check = [](QWidget *page, const char *name, bool on) {
            page->findChild<QCheckBox *>(QLatin1String(name))->setChecked(on);
        };
        // An interval of 29 is refused with a toast. The bit rate and the start IP entry are still
        // written, while auto capture, stream switching and the login store stay unset. There is
        // no fluency call and no capture signal.
        QTest::newRow("interval 29 refused")
            << Edit([=](QWidget *p) {
                   check(p, "checkBoxBitRate", true);
                   check(p, "checkBoxAutoCapture", true);
                   check(p, "checkBoxAutoSelectStream", true);
                   setText(p, "lineEditAutoCapture", QStringLiteral("29"));
               })
            << QVariantMap{{"p:GUI/ShowBitRate", true},
                           {"p:ModifyIp/StartIp", 101},
                           {"p:GUI/AutoCapture", QVariant()},
                           {"u:Monitor/AutoStream", QVariant()},
                           {"p:Login/savepassword", QVariant()}}
            << 0 << "Auto capture time interval must be more than 30 seconds";
        // The interval is checked even when auto capture is unchecked, so 10 is refused and the
        // interval stays unset.
        QTest::newRow("interval checked while capture is off")
            << Edit([=](QWidget *p) { setText(p, "lineEditAutoCapture", QStringLiteral("10")); })
            << QVariantMap{{"p:GUI/AutoCaptureTime", QVariant()}} << 0
            << "Auto capture time interval must be more than 30 seconds";
        // 30 is the lowest interval accepted. Retention index 2 stores 90 days, alarm index 1
        // stores 60000, and fluency index 6 stores level 7 with one library call. Autostart stays
        // off because its box was not checked.
        QTest::newRow("interval 30 and every store") << Edit([=](QWidget *p) {
            check(p, "checkBoxAutoCapture", true);
            setText(p, "lineEditAutoCapture", QStringLiteral("30"));
            p->findChild<QComboBox *>(QStringLiteral("comboBoxLogRetentionTime"))->setCurrentIndex(2);
            p->findChild<QComboBox *>(QStringLiteral("comboBoxAlarmInfoNum"))->setCurrentIndex(1);
            p->findChild<QComboBox *>(QStringLiteral("comboBoxFluencyLevel"))->setCurrentIndex(6);
            check(p, "checkBoxAutoSelectStream", true);
            check(p, "checkBoxResumeLastPreviewStatus", true);
            check(p, "checkBoxAutoSyncSystemTime", false);
            check(p, "checkBoxShowWizard", false);
        }) << QVariantMap{{"p:GUI/AutoCapture", true},       {"p:GUI/AutoCaptureTime", 30},
                          {"u:System/LogSavingdays", 90},    {"u:System/MaxAlarmInfoNum", 60000},
                          {"p:Local/FluencyLevel", 7},       {"u:Monitor/AutoStream", true},
                          {"u:Monitor/ResumePreview", true}, {"p:Local/AutoSyncSystemTime", false},
                          {"p:GUI/showwizard", false},       {"autostart", false}}
                                                     << 1 << "Success!";
        // Applying the default level 4 unchanged stores it but makes no SetFluencylevel call.
        QTest::newRow("same fluency, no library call")
            << Edit([](QWidget *) {}) << QVariantMap{{"p:Local/FluencyLevel", 4}} << 0 << "Success!";
        // Checking Start also checks both login boxes through the linked boxes, so Apply stores
        // auto-login, the remembered password, the "admin" user and login type 0.
        QTest::newRow("start with the session")
            << Edit([=](QWidget *p) { check(p, "checkBoxAutoStartApp", true); })
            << QVariantMap{{"autostart", true},
                           {"p:Login/autologin", true},
                           {"p:Login/savepassword", true},
                           {"p:Login/username", "admin"},
                           {"p:Login/type", 0}}
            << 0 << "Success!";
    }

    void applyStoresAndCalls()
    {
        QFETCH(std::function<void(QWidget *)>, edit);
        QFETCH(QVariantMap, stored);
        QFETCH(int, fluencyCalls);
        QFETCH(QString, toast);
        // With English stored and chosen, Apply sees no language change and shows no restart
        // question.
        CMainIni::setLocalLanguage(QStringLiteral("English"));
        CSysBaseConfig page;
        // sig_autoCapture is expected exactly once when Apply reports "Success!" and not at all
        // when it is refused.
        QSignalSpy capture(&page, &CSysBaseConfig::sig_autoCapture);
        page.show();
        edit(&page);
        // Clearing the journal after the edits means only calls made by Apply are counted.
        PYXSim_JournalClear();
        buttonByText(&page, QStringLiteral("Apply"))->click();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            // mid(2) strips the "p:" or "u:" prefix; the "autostart" key is handled on its own and
            // does not use it.
            const QString key = it.key().mid(2);
            if (it.key() == QLatin1String("autostart"))
                QCOMPARE(CAutoStart::isEnabled(application(), program()), it.value().toBool());
            else if (it.key().startsWith(QLatin1String("u:")))
                QCOMPARE(f.userValue(key).toString(), it.value().toString());
            else
                QCOMPARE(f.programValue(key).toString(), it.value().toString());
        }
        QCOMPARE(f.calls(QStringLiteral("SetFluencylevel")).size(), fluencyCalls);
        QCOMPARE(f.toast()->text(), toast);
        QCOMPARE(capture.size(), toast == QLatin1String("Success!") ? 1 : 0);
    }

    // Apply passes retention index 1 (60 days) to the log manager and starts capture every 45 s,
    // which is 45000 ms. The cached alarm count keeps its 30000 default. Applying again with the
    // box cleared stops capture.
    void applyTellsLogManagerAndCapture()
    {
        CMainIni::setLocalLanguage(QStringLiteral("English"));
        CSysBaseConfig page;
        page.show();
        combo(&page, "comboBoxLogRetentionTime")->setCurrentIndex(1);
        box(&page, "checkBoxAutoCapture")->setChecked(true);
        edit(&page, "lineEditAutoCapture")->setText(QStringLiteral("45"));
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QCOMPARE(CSqlLogManager::Instance()->logSavingDays(), 60);
        QVERIFY(CAutoCapture::Instance()->isRunning());
        QCOMPARE(CAutoCapture::Instance()->intervalMs(), 45000);
        QCOMPARE(CMainIni::getCachedSystemMaxAlarmInfoNum(), 30000);
        box(&page, "checkBoxAutoCapture")->setChecked(false);
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QVERIFY(!CAutoCapture::Instance()->isRunning());
    }

    // The remembered password is stored in the form storedLoginPassword gives and never as the
    // plain password. Unchecking clears the password and savepassword but keeps the user name.
    void rememberedPasswordFollowsTheBox()
    {
        CMainIni::setLocalLanguage(QStringLiteral("English"));
        CSysBaseConfig page;
        page.show();
        box(&page, "checkBoxRememberPassword")->setChecked(true);
        buttonByText(&page, QStringLiteral("Apply"))->click();
        const QString stored = f.programValue(QStringLiteral("Login/password")).toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QLatin1String(kAdminPassword)));
        QCOMPARE(stored, storedForm(QString::fromLatin1(kAdminPassword)));

        box(&page, "checkBoxRememberPassword")->setChecked(false);
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QCOMPARE(f.programValue(QStringLiteral("Login/savepassword")).toBool(), false);
        QCOMPARE(f.programValue(QStringLiteral("Login/password")).toString(), QString());
        QCOMPARE(f.programValue(QStringLiteral("Login/username")).toString(), QStringLiteral("admin"));
        // Clearing the entry of a program that has none is no error.
        QVERIFY(!QFile::exists(CAutoStart::entryPath(application())));
    }

    // An answer of 1 declines the restart and 0 accepts it. On decline, the loop ends with -1 from
    // the timer. On accept, it must end with 799.
    void languageChangeOffersRestart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no") << 1 << -1;
        QTest::newRow("yes") << 0 << 799;
    }

    void languageChangeOffersRestart()
    {
        QFETCH(int, answer);
        QFETCH(int, exitCode);
        QDir().mkpath(translations());
        QVERIFY(QFile(translations() + QStringLiteral("/SimpChinese.qm")).open(QIODevice::WriteOnly));
        CMainIni::setLocalLanguage(QStringLiteral("English"));
        f.setUserValue(QStringLiteral("Monitor/ResumePreview"), true);
        // The window-mode reader is replaced with one reporting 9 windows and is reset after the
        // loop, so later tests use the normal reader.
        CSysBaseConfig::setWindowModeReader([](QWidget *) { return 9; });
        CFuncWidgetManager::Instance()->getFunctionWidget(3);
        CSysBaseConfig page;
        page.show();
        QComboBox *languages = combo(&page, "comboBoxLanguage");
        languages->setCurrentIndex(languages->findData(QStringLiteral("SimpChinese")));
        box(&page, "checkBoxResumeLastPreviewStatus")->setChecked(true);

        BoxAnswerer boxes(answer);
        QEventLoop loop;
        // Clicking from a zero-delay timer runs Apply inside the loop, so the restart question and
        // any exit it causes happen while exec is waiting. If Apply returns with the loop still
        // running, the loop is ended with -1.
        QTimer::singleShot(0, &page, [&] {
            buttonByText(&page, QStringLiteral("Apply"))->click();
            if (loop.isRunning())
                loop.exit(-1);
        });
        QCOMPARE(loop.exec(), exitCode);
        CSysBaseConfig::setWindowModeReader({});
        // The restart question appears once in both rows, and the new language is stored whether
        // or not the restart is accepted.
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("Do you want to restart this application immediately?")});
        QCOMPARE(CMainIni::getLocalLanguage(), QStringLiteral("SimpChinese"));
        QCOMPARE(f.toast()->text(), QString());
        const QString view = f.userFolder() + QStringLiteral("/preview.xml");
        // preview.xml is written only when the restart is accepted. Page 1 must then be open with
        // the 9 windows the reader reported, and page 0 must be closed.
        QCOMPARE(QFile::exists(view), answer == 0);
        if (answer == 0) {
            QVERIFY(CGlobalData::Instance()->isPageOpen(1));
            QCOMPARE(CGlobalData::Instance()->getPageWndCount(1), 9);
            QVERIFY(!CGlobalData::Instance()->isPageOpen(0));
        }
    }

    // A setting that names no shipped translation (the system locale's "C") shows English;
    // Apply with English changes nothing and keeps the setting.
    void unshippedLanguageShowsEnglish_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("locale name") << QStringLiteral("en_US");
        QTest::newRow("empty") << QString();
    }

    // Each stored value that matches no .qm file selects English. Because English is then
    // unchanged, Apply asks nothing and leaves the odd stored value as it was.
    void unshippedLanguageShowsEnglish()
    {
        QFETCH(QString, stored);
        QDir().mkpath(translations());
        for (const char *file : {"SimpChinese.qm", "German.qm"})
            QVERIFY(
                QFile(translations() + QLatin1Char('/') + QLatin1String(file)).open(QIODevice::WriteOnly));
        CMainIni::setLocalLanguage(stored);
        CSysBaseConfig page;
        page.show();
        QCOMPARE(combo(&page, "comboBoxLanguage")->currentData().toString(), QStringLiteral("English"));

        BoxAnswerer boxes(1);
        buttonByText(&page, QStringLiteral("Apply"))->click();
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(CMainIni::getLocalLanguage(), stored);
        QCOMPARE(f.toast()->text(), QStringLiteral("Success!"));
    }

    void defaultStoresFourAtOnce()
    {
        // Every value below is set away from its default, so each store that "Default" writes
        // shows up as a change.
        CMainIni::setLocalFluencyLevel(6);
        CMainIni::setLocalAutoSyncSystemTime(false);
        CMainIni::setGuiShowBitRate(true);
        f.setUserValue(QStringLiteral("System/LogSavingdays"), 90);
        f.setUserValue(QStringLiteral("System/MaxAlarmInfoNum"), 90000);
        f.setUserValue(QStringLiteral("Monitor/AutoStream"), true);
        CSysBaseConfig page;
        page.show();
        PYXSim_JournalClear();
        buttonByText(&page, QStringLiteral("Default"))->click();

        // "Default" writes retention, alarm count, fluency (with one library call) and time sync
        // at once, and tells the log manager the new 30 days.
        QCOMPARE(f.userValue(QStringLiteral("System/LogSavingdays")).toInt(), 30);
        QCOMPARE(f.userValue(QStringLiteral("System/MaxAlarmInfoNum")).toInt(), 30000);
        QCOMPARE(CSqlLogManager::Instance()->logSavingDays(), 30);
        QCOMPARE(CMainIni::getLocalFluencyLevel(), 4);
        QCOMPARE(f.calls(QStringLiteral("SetFluencylevel")).size(), 1);
        QCOMPARE(CMainIni::getLocalAutoSyncSystemTime(), true);
        // The rest waits for "Apply".
        QCOMPARE(f.programValue(QStringLiteral("GUI/ShowBitRate")).toBool(), true);
        QCOMPARE(f.userValue(QStringLiteral("Monitor/AutoStream")).toBool(), true);
        // The bit rate and stream boxes are only cleared on screen, and both paths reset to the
        // user folder's "pictures" and "downloads".
        QVERIFY(!box(&page, "checkBoxBitRate")->isChecked());
        QVERIFY(!box(&page, "checkBoxAutoSelectStream")->isChecked());
        QCOMPARE(edit(&page, "lineEditPicturePath")->text(), f.userFolder() + QStringLiteral("/pictures"));
        QCOMPARE(edit(&page, "lineEditDownloadPath")->text(), f.userFolder() + QStringLiteral("/downloads"));

        // After a reshow, the boxes show the stores again, so bit rate and stream switching come
        // back checked. This proves "Default" never wrote them.
        reshow(&page);
        QCOMPARE(combo(&page, "comboBoxLogRetentionTime")->currentIndex(), 0);
        QCOMPARE(combo(&page, "comboBoxAlarmInfoNum")->currentIndex(), 0);
        QCOMPARE(combo(&page, "comboBoxFluencyLevel")->currentText(), QStringLiteral("Middle"));
        QVERIFY(box(&page, "checkBoxAutoSyncSystemTime")->isChecked());
        QVERIFY(box(&page, "checkBoxBitRate")->isChecked());
        QVERIFY(box(&page, "checkBoxAutoSelectStream")->isChecked());
    }

private:
    // Gives the expected stored form of a password, delegating to storedLoginPassword from
    // loginsteps.h, which is included after the class.
    static QString storedForm(const QString &password);
};

#include "mainwindow/loginsteps.h"

QString TestSysBaseConfig::storedForm(const QString &password)
{
    return storedLoginPassword(password);
}

// QTEST_MAIN creates the application and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSysBaseConfig)
#include "tst_sysbaseconfig.moc"
