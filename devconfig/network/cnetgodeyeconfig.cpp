/*
 * Builds the God Eye page: the constructor pairs the switch and the main and extra server
 * addresses and ports of PYX_NetGodEyeInfo with form widgets. The enable box drives
 * onStateChanged, which afterFill also calls so the fields match the switch after a fill.
 */
#include "devconfig/network/cnetgodeyeconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetgodeyeconfig.h"

#include "bridge/pyxnetrecords.h"

CNetGodEyeConfig::CNetGodEyeConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetGodEyeConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetGodEyeConfig"));
    ui->setupUi(this);
    initRecord(ConfigGodEye, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using R = PYX_NetGodEyeInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::mainAddress, ui->lineEditMainAddress);
    bind(&R::mainPort, ui->lineEditMainPort);
    bind(&R::extraAddress, ui->lineEditExtraAddress);
    bind(&R::extraPort, ui->lineEditExtraPort);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetGodEyeConfig::onStateChanged);
}

// Defined here, where Ui::CNetGodEyeConfig is complete, because std::unique_ptr needs the complete
// type to delete it.
CNetGodEyeConfig::~CNetGodEyeConfig() = default;

void CNetGodEyeConfig::afterFill(bool)
{
    // The fields follow the switch after every read.
    onStateChanged(ui->checkBoxEnable->checkState());
}

void CNetGodEyeConfig::onStateChanged(int state)
{
    // Only Qt::Checked enables the four fields; a partial state disables them.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEditMainAddress, ui->lineEditMainPort,
                                                       ui->lineEditExtraAddress, ui->lineEditExtraPort})
        w->setEnabled(state == Qt::Checked);
}

namespace {

// Registers the page under CNetworkConfig with 200, its marked title and Ability::GodEye.
const CPageRegistry::Registration
    kNetGodEyeConfigTab(CPageRegistry::describeTab<CNetGodEyeConfig, CNetworkConfig>(
        200, QT_TRANSLATE_NOOP("CNetworkConfig", "God Eye"), Ability::GodEye));

} // namespace
