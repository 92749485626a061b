/*
 * Loads and stores the client's global alarm switches in CMainIni through a table with one row per
 * alarm kind. The constructor finds each row's Browse and Play buttons by object name and wires
 * them with the row's index. load runs on every show, filling the boxes from CMainIni getters and
 * each file field from the sound folder plus the row's fixed file name. onApply writes the boxes
 * back through the setters; the sound file fields are shown and played but never stored.
 */
#include "calarmglobalconfigwidget.h"
#include "ui_calarmglobalconfigwidget.h"

#include "bridge/calarmsoundplayer.h"
#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "core/chooserfolder.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cnumberfield.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QShowEvent>

namespace {

using Getter = bool (*)();
using Setter = void (*)(bool);

// One row per alarm kind: its two switches with their keys, its sound file and
// the row's widgets.
struct AlarmRow
{
    // These object names are looked up with findChild and must match the names in the form.
    const char *enableBox;
    // Static CMainIni functions that read and write the kind's enable key.
    Getter enabled;
    Setter setEnabled;
    const char *soundBox;
    Getter sounded;
    Setter setSounded;
    // A bare file name that load appends to the sound folder.
    const char *soundFile;
    const char *fileField;
    const char *browseButton;
    const char *playButton;
};

// Rows follow the page's order top to bottom; onPlaySound and onBrowseSound index into this table
// with the row captured in the constructor.
const AlarmRow kRows[CAlarmGlobalConfigWidget::RowCount] = {
    {"checkBoxEnableMotionDetect", &CMainIni::getAlarmGlobalMotionDetect,
     &CMainIni::setAlarmGlobalMotionDetect, "checkBoxEnableMDSound", &CMainIni::getAlarmGlobalSoundMD,
     &CMainIni::setAlarmGlobalSoundMD, "motion.wav", "lineEditSoundFileMD", "toolButtonBrowseMotion",
     "toolButtonPlayMDSound"},
    {"checkBoxBlindDetect", &CMainIni::getAlarmGlobalBlindDetect, &CMainIni::setAlarmGlobalBlindDetect,
     "checkBoxBDSound", &CMainIni::getAlarmGlobalSoundBD, &CMainIni::setAlarmGlobalSoundBD, "cover.wav",
     "lineEditSoundFileBD", "toolButtonBrowseMasking", "toolButtonPlayBDSound"},
    {"checkBoxEnableVideoLoss", &CMainIni::getAlarmGlobalVideoLoss, &CMainIni::setAlarmGlobalVideoLoss,
     "checkBoxEnableVLSound", &CMainIni::getAlarmGlobalSoundVL, &CMainIni::setAlarmGlobalSoundVL, "lost.wav",
     "lineEditSoundFileVL", "toolButtonBrowseVideoLoss", "toolButtonPlayVLSound"},
    {"checkBoxEnableIOAlarm", &CMainIni::getAlarmGlobalIOAlarm, &CMainIni::setAlarmGlobalIOAlarm,
     "checkBoxEnableIOASound", &CMainIni::getAlarmGlobalSoundIOAlarm, &CMainIni::setAlarmGlobalSoundIOAlarm,
     "outAlarm.wav", "lineEditSoundFileIOA", "toolButtonBrowseIOAlarm", "toolButtonPlayIOASound"},
    {"checkBoxEnableVideoAnalyse", &CMainIni::getAlarmGlobalVAalarm, &CMainIni::setAlarmGlobalVAalarm,
     "checkBoxEnableVASound", &CMainIni::getAlarmGlobalSoundVA, &CMainIni::setAlarmGlobalSoundVA,
     "analyze.wav", "lineEditSoundFileVA", "toolButtonBrowseVAAlarm", "toolButtonPlayVASound"},
    {"checkBoxEnableHumanDetect", &CMainIni::getAlarmGlobalHumanDetect, &CMainIni::setAlarmGlobalHumanDetect,
     "checkBoxEnableHumanDetectSound", &CMainIni::getAlarmGlobalSoundHumanDetect,
     &CMainIni::setAlarmGlobalSoundHumanDetect, "humanDetect.wav", "lineEditSoundFileHumanDetect",
     "toolButtonBrowseHumanDetect", "toolButtonPlayHumanDetectSound"},
    {"checkBoxEnableDiskFull", &CMainIni::getAlarmGlobalDiskFull, &CMainIni::setAlarmGlobalDiskFull,
     "checkBoxEnableDFSound", &CMainIni::getAlarmGlobalSoundDF, &CMainIni::setAlarmGlobalSoundDF,
     "diskfull.wav", "lineEditSoundFileDF", "toolButtonBrowseDFAlarm", "toolButtonPlayDFSound"},
    {"checkBoxEnableDiskError", &CMainIni::getAlarmGlobalDiskError, &CMainIni::setAlarmGlobalDiskError,
     "checkBoxEnableDESound", &CMainIni::getAlarmGlobalSoundDE, &CMainIni::setAlarmGlobalSoundDE,
     "diskerror.wav", "lineEditSoundFileDE", "toolButtonBrowseDEAlarm", "toolButtonPlayDESound"},
};

// Upper bound of the pre-record field; the field and its labels are hidden, but its value is still
// loaded and saved.
constexpr int kMaxPreRecordSeconds = 10;

} // namespace

CAlarmGlobalConfigWidget::CAlarmGlobalConfigWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CAlarmGlobalConfigWidget>())
{
    ui->setupUi(this);
    ui->toolButtonApply->setObjectName(QStringLiteral("CommonToolButton"));
    // The pre-record field accepts 0 to 10 and stays disabled until the alarm-record box is
    // checked.
    CNumberField::declare(ui->lineEditPreRecord, 0, kMaxPreRecordSeconds);
    ui->lineEditPreRecord->setEnabled(false);
    ui->checkBoxAlarmRecord->hide();
    ui->label->hide();
    ui->lineEditPreRecord->hide();
    ui->label_2->hide();

    for (int row = 0; row < RowCount; ++row) {
        // The buttons are found by their form names before being renamed to the style name
        // SoundToolButton; after the rename those names no longer find them.
        auto *browse = findChild<QAbstractButton *>(QLatin1String(kRows[row].browseButton));
        auto *play = findChild<QAbstractButton *>(QLatin1String(kRows[row].playButton));
        browse->setObjectName(QStringLiteral("SoundToolButton"));
        play->setObjectName(QStringLiteral("SoundToolButton"));
        browse->hide();
        // Browse buttons are hidden, so onBrowseSound is reached only by a direct call.
        connect(browse, &QAbstractButton::clicked, this, [this, row] { onBrowseSound(row); });
        connect(play, &QAbstractButton::clicked, this, [this, row] { onPlaySound(row); });
    }
    connect(ui->checkBoxAlarmRecord, &QCheckBox::stateChanged, this,
            &CAlarmGlobalConfigWidget::onAlarmRecordStateChanged);
    connect(ui->toolButtonApply, &QAbstractButton::clicked, this, &CAlarmGlobalConfigWidget::onApply);
}

CAlarmGlobalConfigWidget::~CAlarmGlobalConfigWidget() = default;

void CAlarmGlobalConfigWidget::showEvent(QShowEvent *event)
{
    // Reloading on every show discards edits that were not applied before the page was hidden.
    if (event->type() == QEvent::Show)
        load();
    QWidget::showEvent(event);
}

void CAlarmGlobalConfigWidget::load()
{
    const QString folder = CGlobalData::Instance()->getSoundPath();
    for (const AlarmRow &row : kRows) {
        findChild<QCheckBox *>(QLatin1String(row.enableBox))->setChecked(row.enabled());
        findChild<QCheckBox *>(QLatin1String(row.soundBox))->setChecked(row.sounded());
        // The field always shows the folder's default file, so a file picked with Browse is gone
        // after the next show.
        findChild<QLineEdit *>(QLatin1String(row.fileField))->setText(folder + QLatin1String(row.soundFile));
    }
    ui->checkBoxAlarmRecord->setChecked(CMainIni::getAlarmGlobalAlarmRecord());
    ui->lineEditPreRecord->setText(QString::number(CMainIni::getAlarmGlobalPreRecordTime()));
    ui->LinkFrame->hide();
    ui->lineEditAlarmID->hide();
    ui->lineEditAlarmAddress->hide();
    ui->label_AlarmAdd->hide();
    ui->label_AlarmID->hide();
}

void CAlarmGlobalConfigWidget::onApply()
{
    // Nothing is written unless every number field on the page is in range.
    if (!CNumberField::checkAll(this))
        return;
    // Every key is written; the toast says whether each reached the file.
    CSaveCheck saves;
    for (const AlarmRow &row : kRows) {
        row.setEnabled(findChild<QCheckBox *>(QLatin1String(row.enableBox))->isChecked());
        row.setSounded(findChild<QCheckBox *>(QLatin1String(row.soundBox))->isChecked());
    }
    CMainIni::setAlarmGlobalAlarmRecord(ui->checkBoxAlarmRecord->isChecked());
    // The pre-record text is stored as a number, and toInt gives 0 for text that is not one.
    CMainIni::setAlarmGlobalPreRecordTime(ui->lineEditPreRecord->text().toInt());
    FancyMessageBox::showMessage(saves.ok() ? tr("Success!") : saves.message());
}

void CAlarmGlobalConfigWidget::onPlaySound(int row)
{
    if (row < 0 || row >= RowCount)
        return;
    CAlarmSoundPlayer *player = CGlobalLogic::Instance()->alarmSoundPlayer();
    // Without a player nothing happens; a failed play shows the no-device text.
    if (player && !player->playFile(findChild<QLineEdit *>(QLatin1String(kRows[row].fileField))->text()))
        FancyMessageBox::showMessage(CAlarmSoundPlayer::noDeviceText());
}

void CAlarmGlobalConfigWidget::onBrowseSound(int row)
{
    if (row < 0 || row >= RowCount)
        return;
    QLineEdit *field = findChild<QLineEdit *>(QLatin1String(kRows[row].fileField));
    // The dialog opens in a folder derived from the field's current path; cancelling returns an
    // empty name and leaves the field as it was.
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Select Sound File"), chooserStartFolder(field->text()), tr("Sound File") + "(*.wav)");
    if (!file.isEmpty())
        field->setText(file);
}

void CAlarmGlobalConfigWidget::onAlarmRecordStateChanged(int state)
{
    // Only the fully checked state enables the field.
    ui->lineEditPreRecord->setEnabled(state == Qt::Checked);
}
