#include "devconfig/system/cuartconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/serialfields.h"
#include "ui_cuartconfig.h"

#include <QShowEvent>

#include <cstddef>

cuartconfig::cuartconfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::cuartconfig>())
{
    initRecord(ConfigUart, &m_record);
    ui->setupUi(this);
    ui->comboBoxFunction->addItems({tr("None"), tr("GPS"), tr("General"), tr("Ranging"), tr("Transparent")});
    bindSerialFields(this,
                     {static_cast<int>(offsetof(PYX_UartConfigInfo, function)),
                      static_cast<int>(offsetof(PYX_UartConfigInfo, functionCount)),
                      static_cast<int>(offsetof(PYX_UartConfigInfo, functions)), -1,
                      static_cast<int>(offsetof(PYX_UartConfigInfo, dataBits)),
                      static_cast<int>(offsetof(PYX_UartConfigInfo, stopBits)),
                      static_cast<int>(offsetof(PYX_UartConfigInfo, parity)),
                      static_cast<int>(offsetof(PYX_UartConfigInfo, baudRate)), false},
                     {ui->comboBoxFunction, ui->comboBoxBaudRate, ui->comboBoxDataBits, ui->comboBoxStopBits,
                      ui->comboBoxPartity});
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    for (QToolButton *b : {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel})
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

cuartconfig::~cuartconfig() = default;

void cuartconfig::showEvent(QShowEvent *event)
{
    CConfigPageBase::showEvent(event);
}
