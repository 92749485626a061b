/*
 * Shows and stores the client's general settings: log retention, alarm record limit, fluency
 * level, language, capture and download folders, automatic capture, login remembering and
 * automatic start. Each show event reloads the form from CMainIni, the logged-in user's ini file,
 * the autostart entry and CGlobalLogic. onApply writes the form back under a CSaveCheck, and a
 * changed language leads to offerRestart, which records the open monitor pages and ends the event
 * loop with a restart code. onSettingDefault resets the form and stores part of the defaults at
 * once, and the login check boxes are chained through their stateChanged slots.
 */
#include "csysbaseconfig.h"
#include "ui_csysbaseconfig.h"

#include "bridge/cautocapture.h"
#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/csqllogmanager.h"
#include "core/capppaths.h"
#include "core/chooserfolder.h"
#include "core/cinifile.h"
#include "core/clanguage.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/functionid.h"
#include "mainwindow/loginsteps.h"
#include "platform/cautostart.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QShowEvent>

#include <algorithm>
#include <array>

namespace {

// Keys of the per-user ini file; in this file kMaxAlarmInfoNum is written only by
// onSettingDefault.
const QString kLogSavingDays = QStringLiteral("System/LogSavingdays");
const QString kMaxAlarmInfoNum = QStringLiteral("System/MaxAlarmInfoNum");
const QString kAutoStream = QStringLiteral("Monitor/AutoStream");
const QString kResumePreview = QStringLiteral("Monitor/ResumePreview");

// The entries of the two lists whose index carries the value; the first is the default.
constexpr std::array<int, 3> kLogDays = {30, 60, 90};
constexpr std::array<int, 3> kAlarmLimits = {30000, 60000, 90000};

struct FluencyEntry
{
    const char *text;
    int level;
};
// The combo carries each level as item data, so lookups use findData rather than the row; the
// texts are marked for translation here and translated in the constructor.
constexpr std::array<FluencyEntry, 7> kFluency = {
    {{QT_TRANSLATE_NOOP("CSysBaseConfig", "Most Fluency"), 1},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "More Fluency"), 2},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "Fluency"), 3},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "Middle"), 4},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "Real Time"), 5},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "More Real Time"), 6},
     {QT_TRANSLATE_NOOP("CSysBaseConfig", "Most Real Time"), 7}}};
// Level 4, the Middle entry, is at row 3.
constexpr int kDefaultFluency = 4;

// Each language named in itself, so that its own reader finds it whatever language the
// program shows; a translation not listed here shows its file's name.
struct LanguageName
{
    const char *id; // the translation's base name
    const char *name;
};
constexpr LanguageName kLanguageNames[] = {
    {"English", "English"},      {"German", "Deutsch"},  {"SimpChinese", "简体中文"},
    {"TradChinese", "繁體中文"}, {"Russian", "Русский"}, {"Portugues(Br)", "Português (Brasil)"},
};

// An unknown id comes back unchanged, so a file named Dutch.qm is listed as Dutch.
QString languageName(const QString &id)
{
    for (const LanguageName &language : kLanguageNames) {
        if (id == QLatin1String(language.id))
            return QString::fromUtf8(language.name);
    }
    return id;
}

// Set by setWindowModeReader; when it is empty, windowModeOf invokes the page's getWindowMode
// instead.
CSysBaseConfig::WindowModeReader g_windowModeReader;

// Returns the row of value; a value that is not listed, such as 45 stored log days, selects row 0
// (30 days).
template <std::size_t N>
int indexOfValue(const std::array<int, N> &values, int value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

template <std::size_t N>
int valueOfIndex(const std::array<int, N> &values, int index)
{
    return index >= 0 && index < int(N) ? values[std::size_t(index)] : values[0];
}

// Pane count of a monitor page: the installed reader if there is one, else a getWindowMode()
// method known to the page's meta-object, else 0; a null page gives 0.
int windowModeOf(QWidget *page)
{
    if (!page)
        return 0;
    if (g_windowModeReader)
        return g_windowModeReader(page);
    int mode = 0;
    if (page->metaObject()->indexOfMethod("getWindowMode()") >= 0)
        QMetaObject::invokeMethod(page, "getWindowMode", Qt::DirectConnection, Q_RETURN_ARG(int, mode));
    return mode;
}

// The folder text as the library gets it: "/" separators.
QString withSlashes(QString path)
{
    // D:\video\pics becomes D:/video/pics.
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The language the program shows for the stored setting.
QString shownLanguage()
{
    return CLanguage::shown(CMainIni::getLocalLanguage(), CAppPaths::programFolder());
}

} // namespace

void CSysBaseConfig::setWindowModeReader(WindowModeReader reader)
{
    g_windowModeReader = std::move(reader);
}

CSysBaseConfig::CSysBaseConfig(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CSysBaseConfig>())
{
    ui->setupUi(this);

    for (const int days : kLogDays)
        ui->comboBoxLogRetentionTime->addItem(tr("%ndays", nullptr, days));
    for (const int limit : kAlarmLimits)
        ui->comboBoxAlarmInfoNum->addItem(tr("%1").arg(limit));
    for (const FluencyEntry &entry : kFluency)
        ui->comboBoxFluencyLevel->addItem(tr(entry.text), entry.level);
    buildLanguageList();

    for (QWidget *w : {static_cast<QWidget *>(ui->labelIpAdress),
                       static_cast<QWidget *>(ui->lineEditIpAdress), static_cast<QWidget *>(ui->labelPort),
                       static_cast<QWidget *>(ui->lineEditPort), static_cast<QWidget *>(ui->checkAutoUpload)})
        w->hide();

    // Registers the field with its bounds, which CNumberField::checkAll tests in onApply.
    CNumberField::declare(ui->lineEditAutoCapture, MinCaptureSeconds, MaxCaptureSeconds);

    for (QWidget *button :
         {ui->toolButtonApply, ui->toolButtonDefault, ui->toolButtonBrowse, ui->toolButtonDownloadBrowse})
        button->setObjectName(QStringLiteral("CommonToolButton"));

    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CSysBaseConfig::onApply);
    connect(ui->toolButtonDefault, &QToolButton::clicked, this, &CSysBaseConfig::onSettingDefault);
    connect(ui->toolButtonBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenFilePath);
    connect(ui->toolButtonDownloadBrowse, &QToolButton::clicked, this,
            &CSysBaseConfig::onOpenDownloadFilePath);
    connect(ui->toolButtonShowWizard, &QToolButton::clicked, this, &CSysBaseConfig::onShowWizard);
    connect(ui->checkBoxRememberPassword, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckRememberPswStateChanged);
    connect(ui->checkBoxAutoLogin, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckAutoLoginStateChanged);
    connect(ui->checkBoxAutoStartApp, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onCheckAutoStartAppStateChanged);
    connect(ui->checkBoxAutoCapture, &QCheckBox::stateChanged, this,
            &CSysBaseConfig::onAutoCaptureStateChanged);
    connect(this, &CSysBaseConfig::sig_autoCapture, CAutoCapture::Instance(), &CAutoCapture::onAutoCapture);

    ui->toolButtonShowWizard->hide();
    sLoginInfo remembered;
    CMainIni::getLoginInfo(remembered);
    // The show-wizard box is hidden when the remembered login has a nonzero loginType.
    if (remembered.loginType != 0)
        ui->checkBoxShowWizard->hide();

    for (QWidget *w : {static_cast<QWidget *>(ui->labelStartIp), static_cast<QWidget *>(ui->lineEditStartIp),
                       static_cast<QWidget *>(ui->labelEndIp), static_cast<QWidget *>(ui->lineEditEndIp),
                       static_cast<QWidget *>(ui->labelPlatePicturePath),
                       static_cast<QWidget *>(ui->lineEditPlatePicturePath),
                       static_cast<QWidget *>(ui->toolButtonPlateBrowse)})
        w->hide();
}

CSysBaseConfig::~CSysBaseConfig() = default;

void CSysBaseConfig::buildLanguageList()
{
    const QDir folder(CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("translations")));
    bool hasEnglish = false;
    const QStringList files = folder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        // Skips Qt's own translation files, whose names contain "_Qt", and files without ".qm";
        // German.qm gives data "German", shown as Deutsch.
        if (file.contains(QLatin1String("_Qt")) || !file.contains(QLatin1String(".qm")))
            continue;
        const QString base = QString(file).remove(QStringLiteral(".qm"));
        ui->comboBoxLanguage->addItem(languageName(base), base);
        hasEnglish = hasEnglish || base == QLatin1String("English");
    }
    // English is offered even without a file, with CLanguage::english() as its data.
    if (!hasEnglish)
        ui->comboBoxLanguage->addItem(languageName(CLanguage::english()), CLanguage::english());
}

QString CSysBaseConfig::userName() const
{
    PYX_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    // Zero-initialised user and qstrnlen keep the name within the array.
    return QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof user.name));
}

void CSysBaseConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show)
        loadSettings();
}

void CSysBaseConfig::loadSettings()
{
    const int language = ui->comboBoxLanguage->findData(shownLanguage());
    // A language missing from the list leaves the current row unchanged.
    if (language >= 0)
        ui->comboBoxLanguage->setCurrentIndex(language);

    const CIniFile user(CMainIni::userConfigFilePath(userName()));
    // A missing key reads 0, which is not in kLogDays, so the form shows 30 days.
    ui->comboBoxLogRetentionTime->setCurrentIndex(indexOfValue(kLogDays, user.intValue(kLogSavingDays, 0)));
    ui->comboBoxAlarmInfoNum->setCurrentIndex(
        indexOfValue(kAlarmLimits, CMainIni::getSystemMaxAlarmInfoNum()));
    ui->comboBoxFluencyLevel->setCurrentIndex(
        ui->comboBoxFluencyLevel->findData(CMainIni::getLocalFluencyLevel()));

    // Read from the session's autostart entry, not from an ini file.
    ui->checkBoxAutoStartApp->setChecked(
        CAutoStart::isEnabled(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath()));

    ui->lineEditPicturePath->setText(CGlobalLogic::Instance()->getCapturePath());
    ui->lineEditDownloadPath->setText(CGlobalLogic::Instance()->getDownloadPath());

    ui->checkBoxAutoSelectStream->setChecked(user.boolValue(kAutoStream, false));
    ui->checkBoxResumeLastPreviewStatus->setChecked(user.boolValue(kResumePreview, false));

    ui->checkBoxShowWizard->setChecked(CMainIni::getGuiShowWizard());
    // Set after the auto-start box: if either of these goes from checked to unchecked here, its
    // slot also unchecks auto-start.
    ui->checkBoxAutoLogin->setChecked(CMainIni::getLoginAutoLogin());
    ui->checkBoxRememberPassword->setChecked(CMainIni::getLoginSavePassword());

    const bool autoCapture = CMainIni::getGuiAutoCapture();
    ui->checkBoxAutoCapture->setChecked(autoCapture);
    // Sets the field's state directly, because setChecked emits stateChanged only when the state
    // changes.
    ui->lineEditAutoCapture->setEnabled(autoCapture);
    ui->lineEditAutoCapture->setText(QString::number(CMainIni::getGuiAutoCaptureTime()));

    ui->checkBoxBitRate->setChecked(CMainIni::getGuiShowBitRate());
    ui->checkBoxAutoSyncSystemTime->setChecked(CMainIni::getLocalAutoSyncSystemTime());
    ui->lineEditStartIp->setText(QString::number(CMainIni::getModifyIpStartIp()));
    ui->lineEditEndIp->setText(QString::number(CMainIni::getModifyIpEndIp()));
}

void CSysBaseConfig::onCheckRememberPswStateChanged(int state)
{
    // Together with the two slots below, this keeps the rule that auto-start implies auto-login,
    // which implies remember-password.
    if (state != Qt::Checked) {
        ui->checkBoxAutoStartApp->setChecked(false);
        ui->checkBoxAutoLogin->setChecked(false);
    }
}

void CSysBaseConfig::onCheckAutoLoginStateChanged(int state)
{
    if (state != Qt::Checked)
        ui->checkBoxAutoStartApp->setChecked(false);
}

void CSysBaseConfig::onCheckAutoStartAppStateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->checkBoxRememberPassword->setChecked(true);
        ui->checkBoxAutoLogin->setChecked(true);
    }
}

void CSysBaseConfig::onAutoCaptureStateChanged(int state)
{
    ui->lineEditAutoCapture->setEnabled(state == Qt::Checked);
}

void CSysBaseConfig::onShowWizard() {}

QString CSysBaseConfig::chooseFolder(const QString &current)
{
    // Returns an empty string when the dialog is cancelled, and starts from
    // chooserStartFolder(current).
    return QFileDialog::getExistingDirectory(this, tr("Open Directory"), chooserStartFolder(current),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void CSysBaseConfig::onOpenFilePath()
{
    const QString folder = chooseFolder(ui->lineEditPicturePath->text());
    if (!folder.isEmpty())
        ui->lineEditPicturePath->setText(folder);
}

// A cancelled choice, or one longer than MaxFolderLength characters, leaves the field as it was; a
// choice that is too long also shows tooLong.
void CSysBaseConfig::chooseLimitedFolder(QLineEdit *field, const QString &tooLong)
{
    const QString folder = chooseFolder(field->text());
    if (folder.isEmpty())
        return;
    if (folder.size() > MaxFolderLength) {
        FancyMessageBox::showMessage(tooLong);
        return;
    }
    field->setText(folder);
}

void CSysBaseConfig::onOpenDownloadFilePath()
{
    chooseLimitedFolder(ui->lineEditDownloadPath,
                        tr("Download path is too long, please reset the download path"));
}

void CSysBaseConfig::onOpenPlateFilePath()
{
    chooseLimitedFolder(ui->lineEditPlatePicturePath,
                        tr("Plate path is too long, please reset the plate path"));
}

void CSysBaseConfig::onApply()
{
    PYX_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    const QString name = QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof user.name));

    // Every file written below is checked; one that was not written is named instead of "Success!".
    CSaveCheck saves;
    const bool autoCapture = ui->checkBoxAutoCapture->isChecked();
    bool ok = false;
    // Trimmed, so " 45 " reads as 45, while "abc" sets ok to false.
    const qint64 entered = ui->lineEditAutoCapture->text().trimmed().toLongLong(&ok);
    // The frame/bit-rate switch and the hidden address range are stored before the interval is
    // checked and stay stored when it is refused.
    CMainIni::setGuiShowBitRate(ui->checkBoxBitRate->isChecked());
    CMainIni::setModifyIpStartIp(ui->lineEditStartIp->text().toInt());
    CMainIni::setModifyIpEndIp(ui->lineEditEndIp->text().toInt());
    if (!ok || entered < MinCaptureSeconds) {
        FancyMessageBox::showMessage(tr("Auto capture time interval must be more than 30 seconds"));
        return;
    }
    // Stops if any declared number field fails; only the three values stored above have been
    // written by then.
    if (!CNumberField::checkAll(this))
        return;
    // A value above MaxCaptureSeconds is cut down to it rather than refused.
    const int interval = static_cast<int>(std::min<qint64>(entered, MaxCaptureSeconds));
    CMainIni::setGuiAutoCapture(autoCapture);
    CMainIni::setGuiAutoCaptureTime(interval);
    // Passes the new switch and interval to the capture service straight away.
    emit sig_autoCapture(autoCapture, interval);

    // Creates the user folder so that the ini file can be written.
    QDir().mkpath(CMainIni::userFolder(name));
    {
        CIniFile userFile(CMainIni::userConfigFilePath(name));
        userFile.setValue(kAutoStream, ui->checkBoxAutoSelectStream->isChecked());
        const int days = valueOfIndex(kLogDays, ui->comboBoxLogRetentionTime->currentIndex());
        userFile.setValue(kLogSavingDays, days);
        // The file is synced and released at the end of this block; the same path is opened again
        // further down.
        userFile.sync();
        CSqlLogManager::Instance()->setLogSavingDays(days);
    }
    CMainIni::setSystemMaxAlarmInfoNum(valueOfIndex(kAlarmLimits, ui->comboBoxAlarmInfoNum->currentIndex()));

    const int level = ui->comboBoxFluencyLevel->currentData().toInt();
    // The library is told only about a changed level, while the ini value is written in every
    // case.
    if (level != CMainIni::getLocalFluencyLevel())
        CGlobalLogic::Instance()->setFluencylevel(level);
    CMainIni::setLocalFluencyLevel(level);

    CMainIni::setLocalAutoSyncSystemTime(ui->checkBoxAutoSyncSystemTime->isChecked());
    {
        CIniFile userFile(CMainIni::userConfigFilePath(name));
        userFile.setValue(kResumePreview, ui->checkBoxResumeLastPreviewStatus->isChecked());
        userFile.sync();
    }

    const QString application = QCoreApplication::applicationName();
    const bool autoStarted = ui->checkBoxAutoStartApp->isChecked()
                                 ? CAutoStart::enable(application, QCoreApplication::applicationFilePath())
                                 : CAutoStart::disable(application);
    // enable or disable returns false when the autostart entry cannot be changed, and that entry's
    // path is then recorded as a failure.
    if (!autoStarted) {
        const QString entry = CAutoStart::entryPath(application);
        CSaveCheck::fail(entry, CSaveCheck::reasonFor(entry));
    }

    // Both folders reach the library with / separators.
    CGlobalLogic::Instance()->setCapturePath(withSlashes(ui->lineEditPicturePath->text()));
    CGlobalLogic::Instance()->setDownloadPath(withSlashes(ui->lineEditDownloadPath->text()));

    const bool remember = ui->checkBoxRememberPassword->isChecked();
    CMainIni::setGuiShowWizard(ui->checkBoxShowWizard->isChecked());
    CMainIni::setLoginAutoLogin(ui->checkBoxAutoLogin->isChecked());
    CMainIni::setLoginSavePassword(remember);
    if (remember) {
        // The logged-in user's password, passed through storedLoginPassword, is stored with the
        // user's name and login type.
        const QString password =
            QString::fromLocal8Bit(user.password, qstrnlen(user.password, sizeof user.password));
        CMainIni::setLoginInfo(name, storedLoginPassword(password), user.loginType);
    } else {
        // A password that is no longer to be remembered is not kept either.
        sLoginInfo remembered;
        CMainIni::getLoginInfo(remembered);
        CMainIni::setLoginInfo(remembered.userName, QString(), remembered.loginType);
    }

    const QString language = ui->comboBoxLanguage->currentData().toString();
    // Compared with the language now shown, so picking the shown language stores nothing.
    const bool newLanguage = language != shownLanguage();
    if (newLanguage)
        CMainIni::setLocalLanguage(language);
    if (!saves.ok()) {
        // The form keeps what the operator entered.
        FancyMessageBox::showMessage(saves.message());
        return;
    }
    if (!newLanguage) {
        FancyMessageBox::showMessage(appliedText());
        return;
    }
    offerRestart();
}

// Returns "Success!", followed by a note when CGlobalLogic::storeFailure reports that the
// library's store could not be written.
QString CSysBaseConfig::appliedText()
{
    const QString done = tr("Success!");
    // The library's store holds the two folders and its fluency level; the rest is in files.
    const QString failure = CGlobalLogic::storeFailure();
    if (failure.isEmpty())
        return done;
    return done + QLatin1Char('\n')
           + tr("The picture and download folders and the fluency level given to the client library are kept "
                "only until %1 ends: the local store cannot be written (%2). The other settings are kept in "
                "config.ini, the automatic start in the session's autostart entry.")
                 .arg(QCoreApplication::applicationName(), failure);
}

void CSysBaseConfig::offerRestart()
{
    const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                             tr("Do you want to restart this application immediately?"),
                                             tr("Yes"), tr("No"), QString());
    // Only answer 0, the first button, restarts the program.
    if (answer != 0)
        return;
    CFuncWidgetManager *manager = CFuncWidgetManager::Instance();
    // For each monitor page, records in CGlobalData whether it is open and, for an open page with
    // a positive pane count, that count.
    for (int k = 0; k < kMonitorPageCount; ++k) {
        const bool open = manager->isMonitorUsed(k);
        CGlobalData::Instance()->setPageOpen(k, open);
        if (!open)
            continue;
        const int panes = windowModeOf(manager->getFunctionWidget(FunctionMonitor1 + k));
        if (panes > 0)
            CGlobalData::Instance()->setPageWndCount(k, panes);
    }
    const QString folder = CMainIni::userFolder(userName());
    const CIniFile userFile(CMainIni::userConfigFilePath(userName()));
    // The preview is saved only when resume-preview is stored on in the user file, read from disk
    // rather than from the form.
    if (userFile.boolValue(kResumePreview, false))
        CGlobalData::savePreviewXml(folder);
    // Ends the event loop with CMainTabBar::RestartCode as the exit code.
    QCoreApplication::exit(CMainTabBar::RestartCode);
}

void CSysBaseConfig::onSettingDefault()
{
    CSaveCheck saves;
    const QString name = userName();
    // Row 0 gives 30 days and an alarm limit of 30000, and both are written to the user file at
    // once.
    ui->comboBoxLogRetentionTime->setCurrentIndex(0);
    ui->comboBoxAlarmInfoNum->setCurrentIndex(0);
    QDir().mkpath(CMainIni::userFolder(name));
    {
        CIniFile userFile(CMainIni::userConfigFilePath(name));
        userFile.setValue(kLogSavingDays, kLogDays[0]);
        // The text of row 0, "30000", is converted to the number 30000.
        userFile.setValue(kMaxAlarmInfoNum, ui->comboBoxAlarmInfoNum->currentText().toInt());
        userFile.sync();
    }
    CSqlLogManager::Instance()->setLogSavingDays(kLogDays[0]);

    const QString folder = CMainIni::userFolder(name);
    // The folder fields are only filled in; they reach the library on the next Apply.
    ui->lineEditPicturePath->setText(folder + QStringLiteral("/pictures"));
    ui->lineEditDownloadPath->setText(folder + QStringLiteral("/downloads"));

    const int chinese = ui->comboBoxLanguage->findData(QStringLiteral("SimpChinese"));
    // Selects SimpChinese when its translation is listed, else row 0; the language is stored only
    // on Apply.
    ui->comboBoxLanguage->setCurrentIndex(chinese >= 0 ? chinese : 0);

    // An auto-capture box that was checked also disables its interval field through its slot.
    for (QCheckBox *box : {ui->checkBoxAutoCapture, ui->checkBoxBitRate, ui->checkBoxAutoStartApp,
                           ui->checkBoxResumeLastPreviewStatus, ui->checkBoxAutoSelectStream,
                           ui->checkBoxShowWizard, ui->checkBoxAutoLogin, ui->checkBoxRememberPassword})
        box->setChecked(false);
    ui->lineEditAutoCapture->setText(QStringLiteral("60"));
    ui->lineEditStartIp->setText(QStringLiteral("101"));
    ui->lineEditEndIp->setText(QStringLiteral("255"));

    // Fluency and automatic time sync are stored at once, like the log and alarm values; the other
    // fields wait for Apply.
    ui->comboBoxFluencyLevel->setCurrentIndex(ui->comboBoxFluencyLevel->findData(kDefaultFluency));
    if (CMainIni::getLocalFluencyLevel() != kDefaultFluency)
        CGlobalLogic::Instance()->setFluencylevel(kDefaultFluency);
    CMainIni::setLocalFluencyLevel(kDefaultFluency);

    ui->checkBoxAutoSyncSystemTime->setChecked(true);
    CMainIni::setLocalAutoSyncSystemTime(true);
    if (!saves.ok())
        FancyMessageBox::showMessage(saves.message());
}
