/*
 * Edits whether the camera watches an entry or an exit, and its name. The record is read from the
 * camera each time the tab is shown and written back on Apply. The replies come as global signals
 * for every device and are matched against the binding before the combo box and name field are
 * filled from the record.
 */
#include "plate/clprentryexitsetwidget.h"

#include "ui_clprentryexitsetwidget.h"

#include "bridge/cgloballogic.h"
#include "core/fixedtext.h"

#include <QShowEvent>

CLPREntryExitSetWidget::CLPREntryExitSetWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPREntryExitSetWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPREntryExitSetWidget"));
    // The combo box index is stored as the camera mode (onBtnApply reads currentIndex, not the
    // item data), so Entry must stay at index 0 and Exit at 1.
    ui->comboBoxCameraMode->addItem(tr("Entry"), 0);
    ui->comboBoxCameraMode->addItem(tr("Exit"), 1);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLPREntryExitSetWidget::onBtnApply);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig, this,
            &CLPREntryExitSetWidget::onUpdateGetEntryExitSetConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig, this,
            &CLPREntryExitSetWidget::onUpdateSetEntryExitSetConfig);
}

CLPREntryExitSetWidget::~CLPREntryExitSetWidget()
{
    delete ui;
}

void CLPREntryExitSetWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A fresh read is started on every show, so the tab always shows what the camera holds and
    // never edits left from before.
    if (event->type() == QEvent::Show)
        m_bind.read(LPRFunction_EntryExitSet, m_record.get());
}

void CLPREntryExitSetWidget::onBtnApply()
{
    m_record->cameraMode = int8_t(ui->comboBoxCameraMode->currentIndex());
    FixedText::write(m_record->cameraName, int(sizeof m_record->cameraName), ui->lineEditCameraName->text());
    m_bind.write(LPRFunction_EntryExitSet, m_record.get());
}

void CLPREntryExitSetWidget::onUpdateGetEntryExitSetConfig(long deviceId, int channel, int, int result)
{
    // The global logic emits these signals for every device; replies for another device or channel
    // are ignored.
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Get Entry Exit Set Config Success"),
                       tr("Get Entry Exit Set Config Failed"));
    // Zero or a negative result means the read failed; the fields keep what they showed, and the
    // user sees only the failure message.
    if (result <= 0)
        return;
    // A mode the combo box does not list, such as 2 or -1, leaves the combo box as it was instead
    // of selecting nothing.
    if (m_record->cameraMode >= 0 && m_record->cameraMode < ui->comboBoxCameraMode->count())
        ui->comboBoxCameraMode->setCurrentIndex(m_record->cameraMode);
    ui->lineEditCameraName->setText(FixedText::read(m_record->cameraName, int(sizeof m_record->cameraName)));
}

void CLPREntryExitSetWidget::onUpdateSetEntryExitSetConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Set Entry Exit Set Config Success"),
                       tr("Set Entry Exit Set Config Failed"));
}
