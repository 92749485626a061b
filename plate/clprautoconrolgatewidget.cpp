/*
 * Loads and saves a device channel's automatic gate control for the entry and the exit. Showing
 * the tab hands m_record to m_bind.read. A reply for this device and channel shows a toast and
 * copies the two flags into the check boxes. Apply writes the boxes back as 0 or 1 and sends the
 * record with m_bind.write, and the set reply only shows a toast.
 */
#include "plate/clprautoconrolgatewidget.h"

#include "ui_clprautoconrolgatewidget.h"

#include "bridge/cgloballogic.h"

#include <QShowEvent>

CLPRAutoConrolGateWidget::CLPRAutoConrolGateWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRAutoConrolGateWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRAutoConrolGateWidget"));
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLPRAutoConrolGateWidget::onBtnApply);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
            &CLPRAutoConrolGateWidget::onUpdateGetAutoControlGateConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig, this,
            &CLPRAutoConrolGateWidget::onUpdateSetAutoControlGateConfig);
}

CLPRAutoConrolGateWidget::~CLPRAutoConrolGateWidget()
{
    delete ui;
}

void CLPRAutoConrolGateWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->type() == QEvent::Show)
        m_bind.read(LPRFunction_AutoControlGate, m_record.get());
}

void CLPRAutoConrolGateWidget::onBtnApply()
{
    m_record->entry = ui->checkBoxEntryEnable->isChecked() ? 1 : 0;
    m_record->exit = ui->checkBoxExitEnable->isChecked() ? 1 : 0;
    m_bind.write(LPRFunction_AutoControlGate, m_record.get());
}

void CLPRAutoConrolGateWidget::onUpdateGetAutoControlGateConfig(long deviceId, int channel, int, int result)
{
    // Replies for every device and channel arrive on the same global signal, so those for other
    // devices or channels are dropped here.
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Get Auto Control Gate Config Success"),
                       tr("Get Auto Control Gate Config Failed"));
    // The boxes are filled from m_record only after a positive result; otherwise they keep what
    // they showed before.
    if (result <= 0)
        return;
    ui->checkBoxEntryEnable->setChecked(m_record->entry != 0);
    ui->checkBoxExitEnable->setChecked(m_record->exit != 0);
}

void CLPRAutoConrolGateWidget::onUpdateSetAutoControlGateConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Set Auto Control Gate Config Success"),
                       tr("Set Auto Control Gate Config Failed"));
}
