/*
 * Runs the maintenance page over a raw device record. afterFill reads fixed byte offsets of that
 * record into the controls, and beforeSave writes the reboot, deletion and auto-upgrade values
 * back. Firmware upgrades leave through the startUpgrade signal, either as a local file path or as
 * a copy of the record's online-version block. Export and import of the configuration are sent
 * through the screen widget and answered later. Each direction records the login, the channel and
 * a pending flag, and its reply handler acts only on a reply that matches them. One 65604-byte
 * buffer holds the length, name and data of the configuration file in both directions.
 */
#include "devconfig/maintenance/cothertoolfunctionconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "platform/cregularfile.h"
#include "bridge/cgloballogic.h"
#include "core/chooserfolder.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "ui_cothertoolfunctionconfig.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

// The maintenance record (3084 bytes).
enum AutoMaintainField
{
    // Byte offsets into the record that m_record points at; the online-version name and date lie
    // inside the block that starts at OnlineVersion.
    AutoUpgradeOffered1 = 0,
    RebootDay = 4,
    RebootHour = 8,
    DeleteAfterDays = 12,
    AutoUpgradeOffered2 = 16,
    AutoUpgrade = 84,
    FirmwareVersion = 96,
    BuildYear = 160,
    BuildMonth = 164,
    BuildDay = 168,
    OnlineCheckResult = 192,
    OnlineUpgradeShown = 196,
    NewVersionFlag = 200,
    OnlineVersion = 204, // 144-byte block
    OnlineVersionName = 204,
    OnlineVersionDate = 332,
};
// The name (128 bytes at 204) and the date (16 bytes at 332) end at 348, which is 204 + 144, the
// end of the block.
constexpr int kOnlineVersionSize = 144;
constexpr int kOnlineNameSize = 128;
constexpr int kOnlineDateSize = 16;

// The configuration file record (65604 bytes).
enum ConfigFileField
{
    DataLength = 0,
    ConfigName = 4,
    ConfigData = 68,
};
constexpr int kConfigNameSize = 64;
constexpr int kConfigDataSize = 65536;
// The length takes 4 bytes and the name 64, so the data starts at 68; every send and request
// passes this whole size of 65604.
constexpr int kConfigFileSize = ConfigData + kConfigDataSize;

// The upgrade kinds the library knows.
constexpr int kUpgradeLocalFile = 0;
constexpr int kUpgradeOnline = 1;
// The days field is held to this bound both by its number field and by onDaysAgoChanged.
constexpr int kMaxDeleteDays = 255;

// The item index is the value stored in RebootDay: 0 is never, 1 is every day, then Sunday is 2
// through Saturday 8.
const char *const kRebootDays[] = {QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Never"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Everyday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Sunday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Monday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Tuesday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Wednesday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Thursday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Friday"),
                                   QT_TRANSLATE_NOOP("COtherToolFunctionConfig", "Saturday")};

// Copies the four bytes out instead of casting, so an unaligned position in the buffer reads
// correctly, in host byte order.
int readInt32(const char *p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

} // namespace

COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::COtherToolFunctionConfig>())
    , m_onlineUpgradeInfo(kOnlineVersionSize, '\0')
    , m_configFileBuffer(kConfigFileSize, '\0')
{
    setObjectName(QStringLiteral("DeviceConfigWidget_COtherToolFunctionConfig"));
    ui->setupUi(this);
    for (QWidget *box : {ui->groupBoxUpgrade, ui->groupBoxAutoMaintenance, ui->groupBoxImportAndExport})
        box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    // Hands the base page the address of m_record for the ConfigOtherTool record; every offset
    // read later assumes that record's layout.
    initConfig(ConfigOtherTool, reinterpret_cast<void **>(&m_record),
               CConfigIdTable::recordSize(ConfigOtherTool));
    // The items are built here, so that an index maps to a stored value exactly as kRebootDays and
    // the 24 hours lay it out.
    ui->comboBoxAutoReboot->clear();
    for (const char *day : kRebootDays)
        ui->comboBoxAutoReboot->addItem(tr(day));
    ui->comboBoxAtTime->clear();
    // The index equals the hour: index 7 shows "07:00" and stores 7 in RebootHour.
    for (int hour = 0; hour < 24; ++hour)
        ui->comboBoxAtTime->addItem(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    ui->comboBoxAutoDelete->clear();
    // Index 0 means no automatic deletion and stores 0 days; index 1 shows the days field.
    ui->comboBoxAutoDelete->addItems({tr("DeleteNever"), tr("DeleteCustom")});
    CNumberField::declare(ui->lineEditDaysAgo, 0, kMaxDeleteDays);
    ui->labelDaysAgo->setBuddy(ui->lineEditDaysAgo);
    ui->toolButtonExportLog->hide();
    ui->toolButtonImportLog->hide();
    ui->toolButtonApply->hide();
    connect(ui->toolButtonBrowse, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnLocalUpgradeBrowse);
    connect(ui->toolButtonLocalUpgrade, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade);
    connect(ui->toolButtonOnlineUpgrade, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade);
    connect(ui->comboBoxAutoReboot, &QComboBox::currentIndexChanged, this,
            &COtherToolFunctionConfig::onAutoRebootDayChanged);
    connect(ui->comboBoxAutoDelete, &QComboBox::currentIndexChanged, this,
            &COtherToolFunctionConfig::onAutoDeleteChanged);
    connect(ui->lineEditDaysAgo, &QLineEdit::textChanged, this, &COtherToolFunctionConfig::onDaysAgoChanged);
    connect(ui->toolButtonImportConfig, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnImportConfig);
    connect(ui->toolButtonExportConfig, &QToolButton::clicked, this,
            &COtherToolFunctionConfig::onBtnExportConfig);
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    for (QToolButton *b : {ui->toolButtonBrowse, ui->toolButtonLocalUpgrade, ui->toolButtonOnlineUpgrade,
                           ui->toolButtonImportConfig, ui->toolButtonExportConfig, ui->toolButtonImportLog,
                           ui->toolButtonExportLog})
        b->setObjectName(QStringLiteral("NormalControlButton"));
}

COtherToolFunctionConfig::~COtherToolFunctionConfig()
{
    CAccountRules::disconnectChildren(this);
}

void COtherToolFunctionConfig::afterFill(bool)
{
    ui->lineEditFilePath->clear();
    // No board build is named whose local upgrade is withheld, so the local row shows.
    const bool localShown = true;
    showOnlineRow();
    const bool onlineShown = readInt(OnlineUpgradeShown, 1) != 0;
    ui->groupBoxUpgrade->setVisible(localShown || onlineShown);

    // Setting -1 first makes the next setCurrentIndex emit currentIndexChanged even when the index
    // is the same, so the visibility slots run on every fill.
    for (QComboBox *box : {ui->comboBoxAutoReboot, ui->comboBoxAtTime, ui->comboBoxAutoDelete})
        box->setCurrentIndex(-1);
    const int day = readInt(RebootDay);
    const int hour = readInt(RebootHour);
    const int days = readInt(DeleteAfterDays);
    // A value outside the items, such as a day of 9 with nine items, leaves the box empty instead
    // of picking a wrong day.
    ui->comboBoxAutoReboot->setCurrentIndex(day >= 0 && day < ui->comboBoxAutoReboot->count() ? day : -1);
    ui->comboBoxAtTime->setCurrentIndex(hour >= 0 && hour < ui->comboBoxAtTime->count() ? hour : -1);
    // Zero or negative days mean never; the field still gets 1, so choosing custom later starts
    // from a valid value.
    ui->comboBoxAutoDelete->setCurrentIndex(days > 0 ? 1 : 0);
    if (days > 0)
        showNumber(ui->lineEditDaysAgo, DeleteAfterDays, 4);
    else
        ui->lineEditDaysAgo->setText(QStringLiteral("1"));

    // Both flags must be nonzero for the auto-upgrade row to show; beforeSave writes AutoUpgrade
    // only while that row is visible.
    const bool autoUpgradeOffered =
        readInt(AutoUpgradeOffered1, 1) != 0 && readInt(AutoUpgradeOffered2, 1) != 0;
    ui->labelOnlineUpgrade->setVisible(autoUpgradeOffered);
    ui->checkBoxAutoUpgrade->setVisible(autoUpgradeOffered);
    if (autoUpgradeOffered)
        ui->checkBoxAutoUpgrade->setChecked(readInt(AutoUpgrade, 1) != 0);
}

void COtherToolFunctionConfig::showOnlineRow()
{
    const bool shown = readInt(OnlineUpgradeShown, 1) != 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->labelUpgradeOnlineUpgrade),
                       static_cast<QWidget *>(ui->labelOnlineUpgradeVersion),
                       static_cast<QWidget *>(ui->toolButtonOnlineUpgrade)})
        w->setVisible(shown);
    if (!shown)
        return;
    // The label says the check failed, that the device is up to date, or names the newer version;
    // the button shows only in the last case.
    bool offered = false;
    if (readInt(OnlineCheckResult) < 1) {
        ui->labelOnlineUpgradeVersion->setText(tr("Online Failed"));
    } else if (readInt(NewVersionFlag) < 1) {
        ui->labelOnlineUpgradeVersion->setText(tr("Online Version New"));
    } else {
        // The running build date is padded to four, two and two digits, so the two dates compare
        // byte by byte in the same form.
        const QByteArray running = QStringLiteral("%1-%2-%3")
                                       .arg(readInt(BuildYear), 4, 10, QLatin1Char('0'))
                                       .arg(readInt(BuildMonth), 2, 10, QLatin1Char('0'))
                                       .arg(readInt(BuildDay), 2, 10, QLatin1Char('0'))
                                       .toLatin1();
        const char *dateField = m_record + OnlineVersionDate;
        const QByteArray online(dateField, qsizetype(strnlen(dateField, kOnlineDateSize)));
        // QByteArray compares byte by byte; an online date equal to or below the running one
        // counts as up to date.
        if (online <= running) {
            ui->labelOnlineUpgradeVersion->setText(tr("Online Version New"));
        } else {
            const char *nameField = m_record + OnlineVersionName;
            const QByteArray name(nameField, qsizetype(strnlen(nameField, kOnlineNameSize)));
            // Shows the name from the character after the underscore: "Foo_V1.2" shows "V1.2".
            // Without "_V", the whole name is shown.
            const qsizetype v = name.indexOf("_V");
            ui->labelOnlineUpgradeVersion->setText(QString::fromLocal8Bit(v >= 0 ? name.mid(v + 1) : name));
            offered = true;
        }
    }
    ui->toolButtonOnlineUpgrade->setVisible(offered);
}

void COtherToolFunctionConfig::beforeSave()
{
    // The combo indexes are stored as the values themselves; an empty box writes -1.
    writeInt(RebootDay, ui->comboBoxAutoReboot->currentIndex());
    writeInt(RebootHour, ui->comboBoxAtTime->currentIndex());
    // Days left as the device sent them go back as they came.
    if (ui->comboBoxAutoDelete->currentIndex() == 0 || !numberUntouched(ui->lineEditDaysAgo))
        writeInt(DeleteAfterDays, ui->comboBoxAutoDelete->currentIndex() != 0
                                      ? CNumberField::value(ui->lineEditDaysAgo).value_or(0)
                                      : 0);
    // isVisibleTo is checked against this page, so the answer holds even while the page itself is
    // hidden.
    if (ui->checkBoxAutoUpgrade->isVisibleTo(this))
        writeInt(AutoUpgrade, ui->checkBoxAutoUpgrade->isChecked() ? 1 : 0, 1);
}

void COtherToolFunctionConfig::onAutoRebootDayChanged(int index)
{
    // -1 comes from the reset in afterFill and leaves the visibility as it was.
    if (index < 0)
        return;
    // Index 0 is Never, for which a time of day means nothing.
    ui->labelAt->setVisible(index != 0);
    ui->comboBoxAtTime->setVisible(index != 0);
}

void COtherToolFunctionConfig::onAutoDeleteChanged(int index)
{
    if (index < 0)
        return;
    ui->lineEditDaysAgo->setVisible(index != 0);
    ui->labelDaysAgo->setVisible(index != 0);
}

void COtherToolFunctionConfig::onDaysAgoChanged(const QString &text)
{
    // Skipped while the page is filled from the record, so the device's value is shown as it came.
    if (filling())
        return;
    // Text that is not a number gives 0 and becomes 1, and 300 becomes 255. Setting the text runs
    // this slot once more, this time with a value in range.
    const int value = text.toInt();
    if (value > kMaxDeleteDays)
        ui->lineEditDaysAgo->setText(QString::number(kMaxDeleteDays));
    else if (value <= 0)
        ui->lineEditDaysAgo->setText(QStringLiteral("1"));
}

void COtherToolFunctionConfig::onBtnLocalUpgradeBrowse()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Upgrade File"),
                                                      chooserStartFolder(ui->lineEditFilePath->text()),
                                                      QStringLiteral("*zip *.bin"));
    if (path.isEmpty())
        return;
    // Measured in local 8-bit bytes, the form that startUpgrade sends; the length is checked again
    // before the upgrade starts.
    if (path.toLocal8Bit().size() > MaxUpgradePath) {
        FancyMessageBox::showMessage(tr("The upgrade filepath is too long!"));
        return;
    }
    ui->lineEditFilePath->setText(path);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade()
{
    const QString path = ui->lineEditFilePath->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a upgrade file!"));
        return;
    }
    QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() > MaxUpgradePath) {
        FancyMessageBox::showMessage(tr("The upgrade filepath is too long!"));
        return;
    }
    // bytes lives only until this method returns, so the pointer is valid only for receivers that
    // run during the emit.
    emit startUpgrade(bytes.data(), int(bytes.size()), kUpgradeLocalFile);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade()
{
    // Copies the 144-byte name-and-date block from the record into the page's own buffer before
    // handing it on.
    std::memcpy(m_onlineUpgradeInfo.data(), m_record + OnlineVersion, kOnlineVersionSize);
    emit startUpgrade(m_onlineUpgradeInfo.data(), kOnlineVersionSize, kUpgradeOnline);
    emit returnToMainPanel();
}

QString COtherToolFunctionConfig::exportFileName(const QString &folder, const QByteArray &deviceName,
                                                 const QDateTime &when)
{
    // The device's name stays a plain part of one file name.
    QString safe = QString::fromLocal8Bit(deviceName);
    // Slashes, backslashes, colons and control characters each become '_', so the name cannot lead
    // into another folder or drive.
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // "a..b" becomes "a__b", so no ".." component remains.
    safe.replace(QStringLiteral(".."), QStringLiteral("__"));
    const QString stem =
        QStringLiteral("Cfg_") + safe + QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMddhhmm"));
    const QDir dir(folder);
    QString name = stem + QStringLiteral("_.cfg");
    // Counts up from 2 until no file by that name exists: a taken Cfg_X_<stamp>_.cfg leads to
    // Cfg_X_<stamp>_2_.cfg.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = stem + QStringLiteral("_%1_.cfg").arg(n);
    return dir.filePath(name);
}

void COtherToolFunctionConfig::onBtnExportConfig()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Export Config File"), chooserStartFolder(m_exportDir), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_exportDir = folder;
    // Cleared so nothing of an earlier export or import is left in the buffer the device fills.
    std::fill(m_configFileBuffer.begin(), m_configFileBuffer.end(), '\0');
    // Records the device and channel of this request, so onUpdateExportDeviceConfig ignores
    // replies for any other.
    m_exportLoginId = boundDevice().loginId();
    m_exportChannel = boundDevice().channel();
    m_exportPending = true;
    // Without a screen widget no request goes out, and m_exportPending stays set until a matching
    // reply arrives.
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->askDeviceConfig(ConfigExportImport, m_configFileBuffer.data(), kConfigFileSize);
}

bool COtherToolFunctionConfig::writeConfigFile(const QString &path, const char *data, int length)
{
    // A new file only: an existing one is never replaced.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // The data reaches the file at flush(); a full disk shows there, not at write().
    const bool written = file.write(data, length) == length && file.flush();
    file.close();
    // A partly written file is deleted, so no cut-off configuration is left behind.
    if (!written)
        file.remove();
    return written;
}

void COtherToolFunctionConfig::onUpdateExportDeviceConfig(long loginId, int channel, int configId, char *data,
                                                          int result)
{
    const CBoundDevice &bound = boundDevice();
    // A reply is dropped unless it succeeded, carries the export id and matches the device bound
    // now.
    if (result <= 0 || configId != ConfigExportImport || loginId != bound.loginId()
        || channel != bound.channel())
        return;
    // It must also match the device the export was asked for; a second reply finds the flag
    // cleared and is ignored.
    if (!m_exportPending || loginId != m_exportLoginId || channel != m_exportChannel || !data)
        return;
    m_exportPending = false;
    // The length comes from the reply's first four bytes and is checked against 0..65536 before it
    // is used.
    const int length = readInt32(data + DataLength);
    const char *nameField = data + ConfigName;
    const QByteArray name(nameField, qsizetype(strnlen(nameField, kConfigNameSize)));
    const QString path = exportFileName(m_exportDir, name, QDateTime::currentDateTime());
    // Checks that the built path still lies in the chosen folder, as a second guard on the
    // device's name.
    const bool inside = QFileInfo(path).absoluteDir() == QDir(m_exportDir).absolutePath();
    if (length < 0 || length > kConfigDataSize || !inside
        || !writeConfigFile(path, data + ConfigData, length)) {
        FancyMessageBox::showMessage(tr("Export Config Failed!"));
        return;
    }
    FancyMessageBox::showMessage(tr("Export Config Success!"));
}

void COtherToolFunctionConfig::onBtnImportConfig()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Config File"), chooserStartFolder(m_importFile), QStringLiteral("Cfg (*.cfg)"));
    if (path.isEmpty())
        return;
    m_importFile = path;
    // The whole buffer is zeroed, so a file shorter than 65536 bytes goes out followed by zeros.
    std::fill(m_configFileBuffer.begin(), m_configFileBuffer.end(), '\0');
    QFile file;
    if (CRegularFile::open(file, path) != CRegularFile::Result::Ok) {
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
        return;
    }
    // Reads at most 65536 bytes, straight into the data part; a longer file is cut, and the stored
    // length is the number of bytes read.
    const qint64 read = file.read(m_configFileBuffer.data() + ConfigData, kConfigDataSize);
    file.close();
    if (read < 0) {
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
        return;
    }
    const int32_t length = static_cast<int32_t>(read);
    // Puts the byte count in the first four bytes in host byte order, the form that readInt32
    // reads on export.
    std::memcpy(m_configFileBuffer.data() + DataLength, &length, sizeof(length));
    m_importLoginId = boundDevice().loginId();
    m_importChannel = boundDevice().channel();
    m_importPending = true;
    CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this);
    // A missing screen widget counts as a refused send.
    const int sent =
        screen ? screen->sendDeviceConfig(ConfigExportImport, m_configFileBuffer.data(), kConfigFileSize) : 0;
    // A call the library refuses at once brings no answer: it fails as a refused answer does.
    if (sent <= 0) {
        m_importPending = false;
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
    }
}

void COtherToolFunctionConfig::onUpdateDeviceImportConfigResult(long loginId, int channel, int configId,
                                                                int result)
{
    // Only the answer to the import this page sent.
    if (!m_importPending || configId != ConfigExportImport || loginId != m_importLoginId
        || channel != m_importChannel)
        return;
    m_importPending = false;
    // SuccessAfterReboot counts as success even though it is tested apart from the positive
    // answers.
    if (result > 0 || result == PYXResult::SuccessAfterReboot) {
        FancyMessageBox::showMessage(tr("Import Config Success!"));
        if (result == PYXResult::SuccessAfterReboot) {
            // Takes effect after a restart, which follows at once.
            CGlobalLogic::Instance()->rebootDevice(loginId);
            emit returnToMainPanel();
        }
        return;
    }
    FancyMessageBox::showMessage(tr("Import Config Failed!"));
}

namespace {

// Registers the page with 210 in the tool group as More, offered when the bound target is
// device-wide; at reply time it must also not be unavailable.
const CPageRegistry::Registration
    kOtherToolFunctionConfigPage(CPageRegistry::describe<COtherToolFunctionConfig>(
        210, {
                 {.function = DevFn::More,
                  .group = DevFn::ToolGroup,
                  .order = 250,
                  .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"),
                  .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"),
                  .icon = "/buttons/MoreFunction.png",
                  .image = "MoreFunction",
                  .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
                  .atReply = [](const CPanelFacts &f) { return f.deviceWide() && !f.unavailable; }},
             }));

} // namespace
