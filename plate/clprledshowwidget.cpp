/*
 * Shows the LED show record (what the lane display shows, which line it uses and the interval) and
 * writes it back to the bound device and channel. Showing the page asks the device for the record,
 * using the same m_record buffer that showLedShowConfig later displays when a successful get reply
 * for this device arrives. Apply copies the boxes into that record and writes it. Both replies
 * come through CGlobalLogic signals, and only those that match m_bind raise a toast.
 */
#include "plate/clprledshowwidget.h"

#include "ui_clprledshowwidget.h"

#include "bridge/cgloballogic.h"

CLPRLedShowWidget::CLPRLedShowWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRLedShowWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRLedShowWidget"));
    setAttribute(Qt::WA_StyledBackground); // the skin's page background, wherever a host puts it
    ui->comboBoxShowType->addItem(tr("Free parking"), 0);
    ui->comboBoxShowType->addItem(tr("Amount"), 1);
    ui->comboBoxLineNo->addItem(QStringLiteral("1"), 1);
    ui->comboBoxLineNo->addItem(QStringLiteral("2"), 2);
    // No row is selected until a successful read fills the boxes; the index signals are not
    // connected yet, so this triggers no slot.
    ui->comboBoxShowType->setCurrentIndex(-1);
    ui->comboBoxLineNo->setCurrentIndex(-1);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &CLPRLedShowWidget::onBtnApply);
    connect(ui->comboBoxShowType, &QComboBox::currentIndexChanged, this,
            &CLPRLedShowWidget::onShowTypeChanged);
    connect(ui->comboBoxLineNo, &QComboBox::currentIndexChanged, this, &CLPRLedShowWidget::onLineNoChanged);
    CGlobalLogic *logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRLedShowWidget::onUpdateGetLedShowConfig);
    connect(logic, &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig, this,
            &CLPRLedShowWidget::onUpdateSetLedShowConfig);
}

CLPRLedShowWidget::~CLPRLedShowWidget()
{
    delete ui;
}

void CLPRLedShowWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the page is shown it asks for the record again, so the boxes track the device and
    // not the last edit.
    m_bind.read(LPRFunction_LedShow, m_record.get());
}

void CLPRLedShowWidget::onShowTypeChanged(int index)
{
    LprExchange::showDataLabels(index, ui->labelData, ui->labelData2);
}

void CLPRLedShowWidget::onLineNoChanged(int) {}

void CLPRLedShowWidget::showLedShowConfig()
{
    // Out-of-range values leave the list without a selection.
    ui->comboBoxShowType->setCurrentIndex(
        m_record->showType >= 0 && m_record->showType < 2 ? m_record->showType : -1);
    // lineNo 1 and 2 map to rows 0 and 1; for example, lineNo 2 selects row 1.
    ui->comboBoxLineNo->setCurrentIndex(m_record->lineNo >= 1 && m_record->lineNo <= 2 ? m_record->lineNo - 1
                                                                                       : -1);
    ui->lineEditInterval->setText(QString::number(m_record->interval));
    ui->lineEditData->setText(QString::number(m_record->data));
}

void CLPRLedShowWidget::onUpdateGetLedShowConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Get Led Show Config Success"), tr("Get Led Show Config Failed"));
    // A failed read still raises the toast but leaves the boxes as they were.
    if (result >= 1)
        showLedShowConfig();
}

void CLPRLedShowWidget::onBtnApply()
{
    // With no row selected, this writes showType -1 and lineNo 0 (row -1 plus 1). Non-numeric text
    // becomes 0, and the interval keeps only its low byte, so an entry of 300 is sent as 44.
    m_record->showType = int8_t(ui->comboBoxShowType->currentIndex());
    m_record->lineNo = int8_t(ui->comboBoxLineNo->currentIndex() + 1);
    m_record->interval = uint8_t(ui->lineEditInterval->text().toInt());
    m_record->data = ui->lineEditData->text().toInt();
    m_bind.write(LPRFunction_LedShow, m_record.get());
}

void CLPRLedShowWidget::onUpdateSetLedShowConfig(long deviceId, int channel, int, int result)
{
    if (!m_bind.matches(deviceId, channel))
        return;
    LprExchange::toast(result, tr("Set Led Show Config Success"), tr("Set Led Show Config Failed"));
}
