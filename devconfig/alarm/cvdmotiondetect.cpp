/*
 * Edits the motion-detection record of the bound channel, including the watched cells. Two area
 * dialogs, both children of the page, are filled from the record's row masks; the humanoid check
 * box decides which dialog is edited and stored. Marking cells starts with a snapshot request:
 * onBtnRegionSetting emits catchPicture, and the answer arrives in onUpdateCapturePic, which opens
 * the chosen dialog over the picture. On save, masks from the chosen dialog are copied into the
 * record and then pushed into the other dialog, so both show the saved grid.
 */
#include "devconfig/alarm/cvdmotiondetect.h"

#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "ui_cvdmotiondetect.h"

#include "devconfig/alarm/careaselect.h"
#include "devconfig/alarm/cdqareaselect.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/deviceconfigid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

} // namespace

CVDMotionDetect::CVDMotionDetect(QWidget *parent)
    : CAlarmLinkPage(parent)
    , ui(std::make_unique<Ui::CVDMotionDetect>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CVDMotionDetect"));
    ui->setupUi(this);
    initRecord(ConfigMotionDetect, &m_record);
    fillSensitivity(ui->comboBoxSensitivity);
    bind(&PYX_MotionDetectConfig::sensitivity, ui->comboBoxSensitivity, {.k = 1});
    // Created once and hidden; they are only shown modally by onUpdateCapturePic.
    m_dqArea = new CDQAreaSelect(this);
    m_dqArea->hide();
    m_area = new CAreaSelect(this);
    m_area->hide();
    LinkOptions options;
    options.interval = true;
    options.alarmSound = true;
    setupLinkControls(ui->toolButtonPeriodSetting, options);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CVDMotionDetect::onEnableCheckStatusChanged);
    connect(ui->toolButtonRegionSetting, &QToolButton::clicked, this, &CVDMotionDetect::onBtnRegionSetting);
    ui->toolButtonRegionSetting->setEnabled(false);
    ui->toolButtonRegionSetting->setObjectName(QStringLiteral("NormalControlButton"));
    ui->toolButtonPeriodSetting->setObjectName(QStringLiteral("NormalControlButton"));
}

CVDMotionDetect::~CVDMotionDetect() = default;

PYX_AlarmLinkInfo *CVDMotionDetect::linkBlock()
{
    return &m_record->alarmLink;
}

bool CVDMotionDetect::hasGrid() const
{
    // A grid needs at least one row and one column; otherwise the region button stays disabled.
    return m_record->gridRows >= 1 && m_record->gridColumns >= 1;
}

short CVDMotionDetect::dialogRows() const
{
    // An invalid grid size gives 0 rows, which makes storeOwnFields skip the masks.
    return m_record->gridSizeValid ? static_cast<short>(m_record->gridRows) : 0;
}

short CVDMotionDetect::dialogColumns() const
{
    return m_record->gridSizeValid ? static_cast<short>(m_record->gridColumns) : 0;
}

void CVDMotionDetect::afterFill(bool ok)
{
    // The region button follows the grid before fillDetection, which may disable it again together
    // with the other children.
    ui->toolButtonRegionSetting->setEnabled(hasGrid());
    LinkRows rows = detectRows(m_record->header);
    // Only on device type 2 does the row's label or visibility change; there it becomes the
    // alarm-lights row when that ability exists, and is hidden otherwise.
    if (boundDevice().deviceType() != 2) {
        ui->labelShowMessage->setText(tr("Show Message"));
    } else if (boundDevice().hasAbility(Ability::AlarmLights)) {
        ui->labelShowMessage->setText(tr("Alarm Lights"));
    } else {
        rows.showMessage = false;
    }
    rows.alarmSound = boundDevice().hasAbility(Ability::AlarmSound);
    fillDetection(ok, m_record->enable, ui->checkBoxEnable, rows);

    const bool humanoid = boundDevice().hasAbility(Ability::Humanoid);
    ui->checkBoxHumanoidDetect->setVisible(humanoid);
    // The box is checked only when the device has the ability and the record's byte is nonzero.
    onUpdateHumanoidDetectCheckState(humanoid && m_record->humanoidDetect != 0);
    // regionMask is read as one int mask per row, handed to both dialogs so either can be opened.
    const int *masks = reinterpret_cast<const int *>(m_record->regionMask);
    m_area->setAreaInfo(dialogRows(), dialogColumns(), masks);
    m_dqArea->setAreaInfo(dialogRows(), dialogColumns(), masks);
}

void CVDMotionDetect::storeOwnFields()
{
    storeFlag(m_record->enable, ui->checkBoxEnable->isChecked());
    const bool humanoid = ui->checkBoxHumanoidDetect->isChecked();
    storeFlag(m_record->humanoidDetect, humanoid);
    // With humanoid detection on, the cells come from the humanoid dialog and the plain dialog is
    // refreshed, and the reverse when it is off.
    CDetectAreaDialog *from = humanoid ? static_cast<CDetectAreaDialog *>(m_dqArea) : m_area;
    CDetectAreaDialog *to = humanoid ? static_cast<CDetectAreaDialog *>(m_area) : m_dqArea;
    // Only a grid of this record is written: a record without a usable grid size keeps
    // its masks (the dialogs may still hold another record's grid).
    const int rows = dialogRows();
    // Example: with 4 valid rows and a source dialog holding 4 rows, 16 bytes of masks are copied;
    // a dialog holding another row count is left unsaved.
    if (rows < 1 || rows > CDetectAreaDialog::MaxRows || from->rowCount() != rows)
        return;
    int masks[CDetectAreaDialog::MaxRows] = {};
    from->getAreaInfo(masks);
    std::memcpy(m_record->regionMask, masks, sizeof(quint32) * size_t(rows));
    to->setAreaInfo(dialogRows(), dialogColumns(), reinterpret_cast<const int *>(m_record->regionMask));
}

void CVDMotionDetect::onEnableCheckStatusChanged(int state)
{
    const bool on = state == Qt::Checked;
    // The area dialogs are page children too, so they are excluded from the enable switch.
    setChildrenEnabled(on, {ui->checkBoxEnable, m_area, m_dqArea});
    // The region button needs both the enable state and a grid.
    ui->toolButtonRegionSetting->setEnabled(on && hasGrid());
}

void CVDMotionDetect::onUpdateHumanoidDetectCheckState(bool on)
{
    ui->checkBoxHumanoidDetect->setChecked(on);
}

void CVDMotionDetect::onBtnRegionSetting()
{
    // The flag lets onUpdateCapturePic ignore snapshots that this page did not ask for.
    m_snapshotPending = true;
    emit catchPicture();
}

void CVDMotionDetect::onUpdateCapturePic(const QString &path)
{
    // Only the answer to this page's own request opens a dialog.
    if (!m_snapshotPending)
        return;
    // The request is consumed even when no dialog opens, so a late snapshot cannot open one later.
    m_snapshotPending = false;
    // No dialog opens while the page is hidden or while one of the two dialogs is already shown.
    if (!isVisible() || m_area->isVisible() || m_dqArea->isVisible())
        return;
    CDetectAreaDialog *dialog =
        ui->checkBoxHumanoidDetect->isChecked() ? static_cast<CDetectAreaDialog *>(m_dqArea) : m_area;
    dialog->setBackgroundImage(path);
    dialog->exec();
}

namespace {

// Adds this page as a tab of the video-detection function, offered only with the MotionDetect
// ability.
const CPageRegistry::Registration
    kVDMotionDetectTab(CPageRegistry::describeTab<CVDMotionDetect, CVideoDetectConfig>(
        10, QT_TRANSLATE_NOOP("CVideoDetectConfig", "Motion Detect"), Ability::MotionDetect));

} // namespace
