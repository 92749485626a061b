/*
 * A configuration page for the device's UART record: its function, baud rate, data bits, stop bits
 * and parity. All of them are tied to the five lists through bindSerialFields, and the page base
 * fills and saves them. The page is listed only for device-wide panels on devices that report the
 * UART ability.
 */
#include "devconfig/system/cuartconfig.h"

#include "devconfig/framework/cpageregistry.h"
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
    // The five function rows are added before binding; bindSerialFields also receives the record's
    // own function names and their count.
    ui->comboBoxFunction->addItems({tr("None"), tr("GPS"), tr("General"), tr("Ranging"), tr("Transparent")});
    using R = PYX_UartConfigInfo;
    // Fields and widgets are passed as two separate lists, read by position in bindSerialFields'
    // order; reordering either list changes which field feeds which list.
    bindSerialFields(this,
                     {recordField(&R::function), names(&R::functionCount, &R::functions), -1,
                      recordField(&R::dataBits), recordField(&R::stopBits), recordField(&R::parity),
                      recordField(&R::baudRate)},
                     {ui->comboBoxFunction, ui->comboBoxBaudRate, ui->comboBoxDataBits, ui->comboBoxStopBits,
                      ui->comboBoxPartity});
    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    for (QToolButton *b : {ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel})
        b->setObjectName(QStringLiteral("CommonToolButton"));
}

cuartconfig::~cuartconfig() = default;

// Forwards straight to the base class, so showing the page behaves as the base defines.
void cuartconfig::showEvent(QShowEvent *event)
{
    CConfigPageBase::showEvent(event);
}

namespace {

// Both when binding and after a reply, the page needs the UART ability and a device-wide panel.
const CPageRegistry::Registration kCuartconfigPage(CPageRegistry::describe<cuartconfig>(
    70, {
            {.function = DevFn::UartConfig,
             .group = DevFn::GeneralGroup,
             .order = 70,
             .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"),
             .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "UART Config"),
             .icon = "/buttons/Network.png",
             .image = "Network",
             .atBinding = [](const CPanelFacts &f) { return f.has(Ability::Uart) && f.deviceWide(); },
             .atReply = [](const CPanelFacts &f) { return f.has(Ability::Uart) && f.deviceWide(); }},
        }));

} // namespace
