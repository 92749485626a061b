/*
 * Backup page with two group boxes: database backup and recovery, and H264-to-AVI conversion.
 * Backup copies the user's data files and map pictures into a chosen existing folder through
 * backupUserData, using SQLite's online backup for the log database, and lists any file that
 * failed. Recovery checks the chosen folder in several steps, then starts Quillon detached with
 * the source, the user folder, the program name and this process's id, and exits so that Quillon
 * can restore and start the program again. Conversion is handed to CGlobalLogic, and its end
 * arrives through the emitConverSuccess signal.
 */
#include "cbackupwidget.h"

#include "bridge/cgloballogic.h"
#include "bridge/sqlitebackup.h"
#include "core/capppaths.h"
#include "core/cappversioninfo.h"
#include "core/chooserfolder.h"
#include "platform/cnewfile.h"
#include "platform/cregularfile.h"
#include "core/cmainini.h"
#include "core/cuserdataset.h"
#include "core/siblingprogram.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "schedulefailure.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// The log database is matched case-insensitively and copied with SQLite's online backup, not as a
// plain file.
const QString kLogDatabase = QStringLiteral("logs.db");

// Refusal text shown for any path holding an apostrophe; every Browse and the Backup and Recovery
// buttons check for one.
QString quoteRefusal()
{
    return CBackupWidget::tr("path name can't contains American single quotes!");
}

QString selectPathText()
{
    return CBackupWidget::tr("please select file path");
}

// True only when the file opens as a regular file and its first 16 bytes equal the SQLite header,
// including its ending NUL byte. A file that fails to open, or is shorter than 16 bytes, gives
// false.
bool isSqliteFile(const QString &path)
{
    QFile file;
    return CRegularFile::open(file, path) == CRegularFile::Result::Ok
           && file.read(16) == QByteArray("SQLite format 3", 16);
}

bool hasQuote(const QString &path)
{
    return path.contains(QLatin1Char('\''));
}

QToolButton *commonButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    return button;
}

// Path fields are disabled, so their text comes only from the file dialogs.
QLineEdit *pathField(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEnabled(false);
    return field;
}

// One group box with its fixed-size panel at (30, 30) and the panel's grid.
QGridLayout *groupPanel(QWidget *page, QVBoxLayout *layout, const QString &title, int panelWidth)
{
    auto *group = new QGroupBox(title, page);
    group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    layout->addWidget(group);
    auto *panel = new QWidget(group);
    panel->setGeometry(30, 30, panelWidth, 150);
    // The grid belongs to the panel; callers get the panel back through parentWidget().
    return new QGridLayout(panel);
}

} // namespace

CBackupWidget::CBackupWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CBackupWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 4);

    // The four fields are made before their panels exist, then placed in a grid and moved into
    // that grid's panel.
    m_backupPath = pathField("lineEditBackupPath", this);
    m_recoveryPath = pathField("lineEditRecoveryPath", this);
    m_h264File = pathField("lineEditH264File", this);
    m_aviPath = pathField("lineEditAviPath", this);
    m_aviPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The database panel is 700 wide and the record panel 780, both 150 high.
    QGridLayout *database = groupPanel(this, layout, tr("Database Backup"), 700);
    QWidget *panel = database->parentWidget();
    auto *exportBrowse = commonButton(tr("Browse"), panel);
    auto *exportButton = commonButton(tr("Backup"), panel);
    auto *importBrowse = commonButton(tr("Browse"), panel);
    auto *importButton = commonButton(tr("Recovery"), panel);
    database->addWidget(new QLabel(tr("Backup data path:"), panel), 1, 0);
    database->addWidget(m_backupPath, 1, 1);
    database->addWidget(exportBrowse, 1, 2);
    database->addWidget(exportButton, 1, 3);
    database->addWidget(new QLabel(tr("Recovery data path:"), panel), 2, 0);
    database->addWidget(m_recoveryPath, 2, 1);
    database->addWidget(importBrowse, 2, 2);
    database->addWidget(importButton, 2, 3);
    m_backupPath->setParent(panel);
    m_recoveryPath->setParent(panel);

    QGridLayout *record = groupPanel(this, layout, tr("Record Backup"), 780);
    panel = record->parentWidget();
    auto *h264Browse = commonButton(tr("Browse"), panel);
    auto *aviBrowse = commonButton(tr("Browse"), panel);
    auto *convert = commonButton(tr("H264 to avi Convert"), panel);
    record->addWidget(new QLabel(tr("H264 Record file:"), panel), 1, 0);
    record->addWidget(m_h264File, 1, 1);
    record->addWidget(h264Browse, 1, 2);
    record->addWidget(new QLabel(tr("Save avi File path:"), panel), 2, 0);
    record->addWidget(m_aviPath, 2, 1);
    record->addWidget(aviBrowse, 2, 2);
    record->addWidget(convert, 2, 3);
    m_h264File->setParent(panel);
    m_aviPath->setParent(panel);

    connect(exportBrowse, &QToolButton::clicked, this, &CBackupWidget::onDevicesExportPathBtnClicked);
    connect(exportButton, &QToolButton::clicked, this, &CBackupWidget::onDevicesExportClicked);
    connect(importBrowse, &QToolButton::clicked, this, &CBackupWidget::onDevicesImportPathBtnClicked);
    connect(importButton, &QToolButton::clicked, this, &CBackupWidget::onDevicesImportClicked);
    connect(h264Browse, &QToolButton::clicked, this, &CBackupWidget::onbtnH264BackClicked);
    connect(aviBrowse, &QToolButton::clicked, this, &CBackupWidget::onbtnAviBrowseClicked);
    connect(convert, &QToolButton::clicked, this, &CBackupWidget::onbtnConvertClicked);
    // The end of a conversion is reported by CGlobalLogic, not by the call that starts it.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::emitConverSuccess, this,
            &CBackupWidget::onShowConverFinish);
}

// The user's data folder, from the logged-in name, which is bounded by its buffer as on the alarm
// sound page.
QString CBackupWidget::userFolder() const
{
    PYX_UserInfo user{};
    CGlobalLogic::Instance()->getLoginedUser(&user);
    return CMainIni::userFolder(QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof user.name)));
}

void CBackupWidget::chooseFolder(QLineEdit *field)
{
    // A cancelled dialog returns an empty path, which holds no apostrophe, so the field is
    // cleared.
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("browse folder"), chooserStartFolder(field->text()), QFileDialog::ShowDirsOnly);
    // A chosen path with an apostrophe is refused, and the field keeps its previous text.
    if (hasQuote(path)) {
        FancyMessageBox::showMessage(quoteRefusal());
        return;
    }
    field->setText(path);
}

void CBackupWidget::onDevicesExportPathBtnClicked()
{
    chooseFolder(m_backupPath);
}

void CBackupWidget::onDevicesImportPathBtnClicked()
{
    chooseFolder(m_recoveryPath);
}

void CBackupWidget::onbtnAviBrowseClicked()
{
    chooseFolder(m_aviPath);
}

void CBackupWidget::onbtnH264BackClicked()
{
    // Same rules as chooseFolder: an apostrophe is refused, and cancelling clears the field.
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Look up File"), chooserStartFolder(m_h264File->text()),
                                     tr("H264 Record File") + QStringLiteral("(*.h264)"));
    if (hasQuote(file)) {
        FancyMessageBox::showMessage(quoteRefusal());
        return;
    }
    m_h264File->setText(file);
}

// Returns the names whose copy or check failed; an empty list means every file was copied and
// passed its check.
QStringList CBackupWidget::backupUserData(const QString &userFolder, const QString &target)
{
    QStringList failed;
    // Each copy is owner-only like its source and checked as a restore will check it.
    const auto copied = [&](bool ok, const QString &to, const QString &name, QString error) {
        if (ok) {
            const QString problem = CUserDataSet::checkFile(to);
            if (problem.isEmpty())
                return;
            error = QStringLiteral("%1: %2").arg(to, problem);
        }
        qCWarning(lcSchedule) << "backup:" << error;
        failed << name;
    };
    // An older copy of a name in another case (through a FAT stick) goes: two spellings
    // of one name make a backup no restore can take.
    const auto clearOtherSpellings = [](const QString &folder, const QString &name) {
        const QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // For example, an older "LOGS.DB" in the target is removed before "logs.db" is written. A
        // file of exactly the same name stays and is overwritten.
        for (const QString &other : present)
            if (other != name && other.compare(name, Qt::CaseInsensitive) == 0)
                QFile::remove(folder + QLatin1Char('/') + other);
    };
    // Each target folder is opened once and synced once, after its last copy.
    QList<int> held;
    // Opened folders are kept in held for the final sync. A negative descriptor is not kept, and
    // copy then falls back to copying by path.
    const auto open = [&](const QString &folder) {
        QByteArray none;
        // The second result of openFolderOf is not used here.
        const int fd = CRegularFile::openFolderOf(folder + QLatin1Char('/'), &none);
        if (fd >= 0)
            held << fd;
        return fd;
    };
    const auto copy = [](int folder, const QString &from, const QString &to, QString *error) {
        // With a folder descriptor the copy goes into that open folder; without one it goes by
        // full path.
        return folder >= 0 ? CUserDataSet::copyInto(from, folder, to, false, error)
                           : CUserDataSet::copyFile(from, to, false, error);
    };
    // The target is opened once, before the loop, so every data file is copied into the same open
    // folder.
    const int targetFolder = open(target);
    for (const QString &name : CUserDataSet::dataFiles(userFolder)) {
        const QString from = userFolder + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        clearOtherSpellings(target, name);
        QString error;
        // The log database may be written meanwhile; a file that is no database is copied.
        const bool ok = name.compare(kLogDatabase, Qt::CaseInsensitive) == 0 && isSqliteFile(from)
                            ? sqliteOnlineBackup(from, to, &error)
                            : copy(targetFolder, from, to, &error);
        copied(ok, to, name, error);
    }
    const QString maps = CUserDataSet::mapsFolder(userFolder);
    const QString targetMaps = CUserDataSet::mapsFolder(target);
    // The maps folder is made private before it is opened, so the open can succeed on a first
    // backup.
    CAppPaths::makePrivateFolder(targetMaps);
    const int targetMapsFolder = open(targetMaps);
    for (const QString &name : CUserDataSet::mapPictures(userFolder)) {
        const QString to = targetMaps + QLatin1Char('/') + name;
        clearOtherSpellings(targetMaps, name);
        QString error;
        // A failed picture is listed with the maps folder prefix, for example MapsFolder +
        // "/plan.png".
        copied(copy(targetMapsFolder, maps + QLatin1Char('/') + name, to, &error), to,
               CUserDataSet::MapsFolder + QLatin1Char('/') + name, error);
    }
    // Each held folder is synced once after all of its copies, then its descriptor is closed.
    for (const int fd : std::as_const(held)) {
        CNewFile::syncFolder(fd);
        ::close(fd);
    }
    return failed;
}

void CBackupWidget::onDevicesExportClicked()
{
    const QString target = m_backupPath->text();
    if (hasQuote(target)) {
        FancyMessageBox::showMessage(quoteRefusal());
        return;
    }
    // The target must exist already; an empty or missing path asks the user to choose one.
    if (target.isEmpty() || !QFileInfo::exists(target)) {
        FancyMessageBox::showMessage(selectPathText());
        return;
    }
    const QString source = userFolder();
    // Without a user data folder there is nothing to copy, and nothing is shown.
    if (!QFileInfo(source).isDir())
        return;
    // This stops a backup from being written into the folder it copies from.
    if (CUserDataSet::overlaps(source, target)) {
        FancyMessageBox::showMessage(tr("The backup path must not be the user data folder or lie inside it"));
        return;
    }
    const QStringList failed = backupUserData(source, target);
    // Failed names are joined with ", " in a single message.
    FancyMessageBox::showMessage(failed.isEmpty()
                                     ? tr("Backup data succeed")
                                     : tr("Backup failed for: %1").arg(failed.join(QStringLiteral(", "))));
}

// The order matches what Quillon takes: source, user folder, program name, then this process's id,
// which Quillon watches to see ZUL end.
QStringList CBackupWidget::quillonArguments(const QString &source, const QString &userFolder)
{
    return {source, userFolder, CAppVersionInfo::Instance()->appName(),
            QString::number(QCoreApplication::applicationPid())};
}

void CBackupWidget::onDevicesImportClicked()
{
    // The checks run in order (apostrophe, existing folder, overlap, backup files present, case
    // clashes, unusable names) before the user is asked anything.
    const QString source = m_recoveryPath->text();
    if (hasQuote(source)) {
        FancyMessageBox::showMessage(quoteRefusal());
        return;
    }
    if (source.isEmpty() || !QFileInfo(source).isDir()) {
        FancyMessageBox::showMessage(selectPathText());
        return;
    }
    const QString user = userFolder();
    if (CUserDataSet::overlaps(source, user)) {
        FancyMessageBox::showMessage(
            tr("The recovery path must not be the user data folder or lie inside it"));
        return;
    }
    // A folder without the files a backup writes would only empty the user's maps.
    if (!CUserDataSet::holdsBackup(source)) {
        FancyMessageBox::showMessage(tr("The recovery path holds no backup data: %1").arg(source));
        return;
    }
    // Two files of one name in different case (a copy through a FAT stick) cannot both
    // replace the user's file.
    if (const QStringList clashes = CUserDataSet::caseClashes(source); !clashes.isEmpty()) {
        FancyMessageBox::showMessage(tr("The recovery path holds files whose names differ only in case: %1")
                                         .arg(CUserDataSet::listedNames(clashes)));
        return;
    }
    // Names the program could never have written (line breaks, control characters, not
    // UTF-8) are refused by Quillon too.
    if (const QStringList unusable = CUserDataSet::unusableNames(source); !unusable.isEmpty()) {
        FancyMessageBox::showMessage(tr("The recovery path holds names the program cannot use (line breaks, "
                                        "control characters, not UTF-8): %1")
                                         .arg(CUserDataSet::listedNames(unusable)));
        return;
    }
    const int answer =
        CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Recovery data need reboot the application, do you reboot application now?"),
                              tr("Yes"), tr("No"), QString(), 0, -1, false);
    // Any answer other than 0, the first button "Yes", leaves without restoring.
    if (answer != 0)
        return;

    // Quillon is looked up beside this program's own executable.
    const QString quillon = siblingProgramPath(QStringLiteral("quillon"));
    QProcess process;
    process.setProgram(quillon);
    process.setArguments(quillonArguments(source, user));
    // Quillon outlives ZUL: it must not write into ZUL's standard streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qCDebug(lcSchedule) << "Quillon Path:" << quillon;
    // Started detached, so Quillon keeps running after this process exits. If the start fails, the
    // program stays open and only shows a warning.
    if (!process.startDetached()) {
        CMessageBox::warning(QApplication::activeWindow(), tr("Prompt"),
                             tr("The recovery program could not be started: %1").arg(quillon), tr("OK"));
        return;
    }
    // Exiting lets Quillon see ZUL end. If ZUL has not ended within Quillon's wait, Quillon ends
    // with StillRunning and touches nothing.
    QCoreApplication::exit(0);
}

void CBackupWidget::onbtnConvertClicked()
{
    const QString file = m_h264File->text();
    // The suffix check is case-sensitive, so "clip.H264" is refused.
    if (file.isEmpty() || !file.endsWith(QLatin1String(".h264"), Qt::CaseSensitive)) {
        FancyMessageBox::showMessage(tr("Please select record file format in h264"));
        return;
    }
    const QString folder = m_aviPath->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(selectPathText());
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FancyMessageBox::showMessage(tr("Directory does not exist"));
        return;
    }
    // The name keeps its leading slash: "/rec/cam1.h264" gives "/cam1.h264", then "/cam1.avi",
    // which is appended straight to the folder. With no slash, mid(-1) returns the whole path.
    const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')));
    const QString avi = name.chopped(5) + QStringLiteral(".avi");
    qCDebug(lcSchedule) << name;
    qCDebug(lcSchedule) << avi;
    // When the conversion ends, emitConverSuccess calls onShowConverFinish.
    CGlobalLogic::Instance()->changedRecordFormatFromH264ToAVI(file, folder + avi);
}

void CBackupWidget::onShowConverFinish()
{
    FancyMessageBox::showMessage(tr("Convert finish"));
}
