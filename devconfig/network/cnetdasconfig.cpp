/*
 * Builds the DAS page on the base page. The constructor binds each record field to a widget so the
 * base fills and stores them. The enable box decides which fields can be edited, both on a click
 * and after every read.
 */
#include "devconfig/network/cnetdasconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetdasconfig.h"

#include "bridge/pyxnetrecords.h"

CNetDASConfig::CNetDASConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetDASConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetDASConfig"));
    ui->setupUi(this);
    initRecord(ConfigDas, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetDASInfo;
    bind(&R::enable, ui->checkBoxEnable);
    // terminated = false lets a text fill its whole field with no closing zero byte.
    bind(&R::serialNumber, ui->lineEditSerialNO, {.terminated = false});
    bind(&R::serverAddress, ui->lineEditServerAddr, {.terminated = false});
    // Unlike the ARSP and alarm-centre ports, zero is accepted here.
    bind(&R::port, ui->lineEditServerPort, {.minimum = 0, .maximum = 65535});
    bind(&R::userName, ui->lineEditUserName, {.terminated = false});
    bind(&R::password, ui->lineEditPassword, {.terminated = false});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetDASConfig::onCheckEnabledChanged);
}

CNetDASConfig::~CNetDASConfig() = default;

void CNetDASConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onCheckEnabledChanged(ui->checkBoxEnable->checkState());
}

// Any state but Unchecked enables the fields; the enable box itself stays editable.
void CNetDASConfig::onCheckEnabledChanged(int state)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditSerialNO, ui->lineEditServerAddr,
                                          ui->lineEditServerPort, ui->lineEditUserName, ui->lineEditPassword})
        w->setEnabled(state != Qt::Unchecked);
}

namespace {

// Registers the page as a CNetworkConfig tab titled DAS, tied to Ability::Das.
const CPageRegistry::Registration kNetDASConfigTab(CPageRegistry::describeTab<CNetDASConfig, CNetworkConfig>(
    30, QT_TRANSLATE_NOOP("CNetworkConfig", "DAS"), Ability::Das));

} // namespace
