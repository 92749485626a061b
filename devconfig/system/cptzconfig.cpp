#include "devconfig/system/cptzconfig.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/serialfields.h"
#include "ui_cptzconfig.h"
#include "devconfig/framework/devconfiglog.h"

#include <QDebug>

#include <cstddef>
#include <utility>

namespace {

constexpr int kChannels = 64;

// An address on the line stays within 1 to 255.
void keepAddressInRange(QLineEdit *edit, const QString &text)
{
    const int value = text.toInt();
    if (value > 255)
        edit->setText(QStringLiteral("255"));
    else if (value < 0)
        edit->setText(QStringLiteral("1"));
}

SerialFieldOffsets portOffsets(int entries, int countOffset)
{
    return {entries + static_cast<int>(offsetof(PYX_PTZSerialInfo, protocol)),
            countOffset,
            countOffset + 4,
            0,
            entries + static_cast<int>(offsetof(PYX_PTZSerialInfo, dataBits)),
            entries + static_cast<int>(offsetof(PYX_PTZSerialInfo, stopBits)),
            entries + static_cast<int>(offsetof(PYX_PTZSerialInfo, parity)),
            entries + static_cast<int>(offsetof(PYX_PTZSerialInfo, baudRate)),
            true};
}

} // namespace

CPTZConfig::CPTZConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CPTZConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CPTZConfig"));
    initRecord(ConfigPtz, &m_record);
    ui->setupUi(this);
    ui->lineEditAddress->setMaxLength(4);
    ui->lineEditAddress485->setMaxLength(4);
    ui->lineEditAddress->setContextMenuPolicy(Qt::NoContextMenu);

    setChannelEntries(static_cast<int>(sizeof(PYX_PTZSerialInfo)), kChannels);
    const int ptz = static_cast<int>(offsetof(PYX_PTZConfigInfo, ptz));
    const int rs485 = static_cast<int>(offsetof(PYX_PTZConfigInfo, rs485));
    bindSerialFields(this, portOffsets(ptz, offsetof(PYX_PTZConfigInfo, ptzProtocolCount)),
                     {ui->comboBoxProtocol, ui->comboBoxBaudRate, ui->comboBoxDataBits, ui->comboBoxStopBits,
                      ui->comboBoxPartity});
    bindSerialFields(this, portOffsets(rs485, offsetof(PYX_PTZConfigInfo, rs485ProtocolCount)),
                     {ui->comboBoxProtocol485, ui->comboBoxBaudRate485, ui->comboBoxDataBits485,
                      ui->comboBoxStopBits485, ui->comboBoxPartity485});
    using B = CFieldBinding;
    const int address = static_cast<int>(offsetof(PYX_PTZSerialInfo, address));
    for (const auto &[offset, edit] :
         {std::pair{ptz + address, ui->lineEditAddress}, std::pair{rs485 + address, ui->lineEditAddress485}})
        addBinding({.mapping = B::Number,
                    .offset = offset,
                    .widget = edit,
                    .perChannel = true,
                    .minimum = 0,
                    .maximum = 255});

    setButtons(ui->toolButtonApply, ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->lineEditAddress, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);
    connect(ui->lineEditAddress485, &QLineEdit::textChanged, this, &CPTZConfig::onAddress485Changed);
}

CPTZConfig::~CPTZConfig() = default;

void CPTZConfig::afterFill(bool)
{
    qCDebug(lcDevConfig) << "Update PTZ Config";
}

void CPTZConfig::onAddressChanged(const QString &text)
{
    keepAddressInRange(ui->lineEditAddress, text);
}

void CPTZConfig::onAddress485Changed(const QString &text)
{
    keepAddressInRange(ui->lineEditAddress485, text);
}
