/*
 * Edits the serial transmission record: the switch, serial kind, protocol, server name and a port
 * from 1 to 65535. The two combos get their items in the constructor before binding. afterFill and
 * the checkbox slot keep the labels and inputs in step with the switch.
 */
#include "devconfig/network/cnetserialtransconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetserialtransconfig.h"

#include "bridge/pyxnetrecords.h"

CNetSerialTransConfig::CNetSerialTransConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetSerialTransConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetSerialTransConfig"));
    ui->setupUi(this);
    initRecord(ConfigSerialTrans, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    // Items are added before bind, so both combos already hold their choices when they are bound.
    ui->comboBoxFunc->addItems({tr("RS485"), tr("RS232")});
    ui->comboBoxType->addItems({tr("TCP"), tr("UDP")});
    using R = PYX_NetSerialTransInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::serialType, ui->comboBoxFunc);
    bind(&R::protocol, ui->comboBoxType);
    bind(&R::serverName, ui->lineEditName, {.terminated = false});
    bind(&R::port, ui->lineEditPort, {.minimum = 1, .maximum = 65535});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this,
            &CNetSerialTransConfig::onCheckEnabledChanged);
}

CNetSerialTransConfig::~CNetSerialTransConfig() = default;

void CNetSerialTransConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
}

void CNetSerialTransConfig::onCheckEnabledChanged(int state)
{
    // The labels are switched together with their inputs, and only Qt::Checked enables them; a
    // partial state leaves all eight disabled.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->label, ui->comboBoxFunc, ui->label_2, ui->comboBoxType,
                                          ui->label_3, ui->lineEditName, ui->label_4, ui->lineEditPort})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the page as the TransFunction tab of CNetworkConfig, tied to Ability::TransFunction.
const CPageRegistry::Registration
    kNetSerialTransConfigTab(CPageRegistry::describeTab<CNetSerialTransConfig, CNetworkConfig>(
        150, QT_TRANSLATE_NOOP("CNetworkConfig", "TransFunction"), Ability::TransFunction));

} // namespace
