/*
 * Provides the configuration page for the bound channel's PTZ and RS485 serial ports. The
 * constructor registers m_record with the base class, then binds each port's protocol and
 * line-setting combo boxes and its address edit to fields of the per-channel entries, so the base
 * class moves values between record and widgets. Each address edit also gets a text-changed
 * handler that clamps typed values; it does nothing while filling() reports that the base class is
 * writing into the widgets. A namespace-scope registration makes the page known to the page
 * registry, along with the conditions under which it is offered.
 */
#include "devconfig/system/cptzconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/serialfields.h"
#include "ui_cptzconfig.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDebug>

#include <cstddef>
#include <utility>

namespace {

// An address on the line stays within 1 to 255.
void keepAddressInRange(QLineEdit *edit, const QString &text)
{
    // toInt gives 0 for empty or non-numeric text, which neither branch touches. For example,
    // "300" becomes "255" and "-5" becomes "1".
    const int value = text.toInt();
    if (value > 255)
        edit->setText(QStringLiteral("255"));
    else if (value < 0)
        edit->setText(QStringLiteral("1"));
}

using R = PYX_PTZConfigInfo;
using E = PYX_PTZSerialInfo;

// The line settings of one of the two ports, per channel.
SerialFields portFields(decltype(R::ptz) R::*ports, const CRecordNames &protocols)
{
    using P = CConfigPageBase;
    // Every field is reached through the ports member pointer, so this one helper describes both
    // the PTZ port and the RS485 port.
    return {P::recordField(ports, &E::protocol),
            protocols,
            0,
            P::recordField(ports, &E::dataBits),
            P::recordField(ports, &E::stopBits),
            P::recordField(ports, &E::parity),
            P::recordField(ports, &E::baudRate)};
}

} // namespace

CPTZConfig::CPTZConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CPTZConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CPTZConfig"));
    initRecord(ConfigPtz, &m_record);
    ui->setupUi(this);
    // Four characters leave room for a sign or a fourth digit, so values such as -1 or 999 can be
    // typed and are then clamped by keepAddressInRange.
    ui->lineEditAddress->setMaxLength(4);
    ui->lineEditAddress485->setMaxLength(4);
    ui->lineEditAddress->setContextMenuPolicy(Qt::NoContextMenu);

    setChannelEntries(&R::ptz);
    // Each port takes its protocol names from its own count and name array in the record.
    bindSerialFields(this, portFields(&R::ptz, names(&R::ptzProtocolCount, &R::ptzProtocols)),
                     {ui->comboBoxProtocol, ui->comboBoxBaudRate, ui->comboBoxDataBits, ui->comboBoxStopBits,
                      ui->comboBoxPartity});
    bindSerialFields(this, portFields(&R::rs485, names(&R::rs485ProtocolCount, &R::rs485Protocols)),
                     {ui->comboBoxProtocol485, ui->comboBoxBaudRate485, ui->comboBoxDataBits485,
                      ui->comboBoxStopBits485, ui->comboBoxPartity485});
    // Both addresses are bound with the same 0 to 255 range as the other port.
    bind(&R::ptz, &E::address, ui->lineEditAddress, {.minimum = 0, .maximum = 255});
    bind(&R::rs485, &E::address, ui->lineEditAddress485, {.minimum = 0, .maximum = 255});

    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    // The handlers check filling(), so values the base class writes while filling from the record
    // are left unclamped.
    connect(ui->lineEditAddress, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);
    connect(ui->lineEditAddress485, &QLineEdit::textChanged, this, &CPTZConfig::onAddress485Changed);
}

CPTZConfig::~CPTZConfig() = default;

// Only logs; the success flag is ignored.
void CPTZConfig::afterFill(bool)
{
    qCDebug(lcDevConfig) << "Update PTZ Config";
}

void CPTZConfig::onAddressChanged(const QString &text)
{
    if (!filling())
        keepAddressInRange(ui->lineEditAddress, text);
}

void CPTZConfig::onAddress485Changed(const QString &text)
{
    if (!filling())
        keepAddressInRange(ui->lineEditAddress485, text);
}

namespace {

// The page is offered at binding for a bound channel that has analog inputs and the PTZ ability.
// After the device replies, it also must not be marked unavailable and must have encode set.
const CPageRegistry::Registration kPTZConfigPage(CPageRegistry::describe<CPTZConfig>(
    50,
    {
        {.function = DevFn::PtzConfig,
         .group = DevFn::GeneralGroup,
         .order = 60,
         .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"),
         .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"),
         .icon = "/buttons/PTZConfig.png",
         .image = "PTZConfig",
         .atBinding = [](const CPanelFacts &f) { return f.bound && f.analog != 0 && f.has(Ability::Ptz); },
         .atReply =
             [](const CPanelFacts &f) {
                 return f.bound && f.analog != 0 && f.has(Ability::Ptz) && !f.unavailable && f.encode;
             }},
    }));

} // namespace
