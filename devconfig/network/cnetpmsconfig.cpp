/*
 * Shows the PMS switch and the box ID from the device's record; the server name and port are bound
 * but hidden, along with their labels and the clear button. afterFill copies the box ID into a
 * label for display only. A clear request goes out as a signal carrying ConfigPmsClear, and
 * onUpdateNetPMSClearPhoneInfoNum takes the device's result and zeroes the stored subscriber
 * maximum when that result is positive.
 */
#include "devconfig/network/cnetpmsconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetpmsconfig.h"

#include "bridge/pyxnetrecords.h"

CNetPMSConfig::CNetPMSConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetPMSConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetPMSConfig"));
    ui->setupUi(this);
    initRecord(ConfigPms, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelBoxID, ui->labelServerName, ui->labelHostPort,
                                                       ui->labelMaxSub, ui->lineEditHostPort,
                                                       ui->lineEditServerName, ui->toolButtonClear})
        w->hide();
    using R = PYX_NetPMSInfo;
    bind(&R::enable, ui->checkBoxEnable);
    bind(&R::serverAddress, ui->lineEditServerName, {.codec = CFieldBinding::Latin1});
    bind(&R::port, ui->lineEditHostPort, {.minimum = 1, .maximum = 65535});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetPMSConfig::onstateChanged);
}

CNetPMSConfig::~CNetPMSConfig() = default;

void CNetPMSConfig::afterFill(bool)
{
    // Shown only; the box ID goes back as the device sent it.
    ui->labelBoxID->setText(readField(recordField(&PYX_NetPMSInfo::boxId), NetField::Latin1));
}

void CNetPMSConfig::onstateChanged(int) {}

void CNetPMSConfig::onbtnClear()
{
    qint32 zero = 0;
    // The payload is four zero bytes in a local variable, so a receiver must read it before the
    // emit returns.
    emit emitclearPhoneInfoNum(ConfigPmsClear, reinterpret_cast<char *>(&zero), sizeof(zero));
}

void CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum(int result)
{
    // A result of zero or below leaves the record and the label unchanged; a result of 1, for
    // example, sets maxSub to 0 and the label to "MaxSub 0".
    if (result <= 0)
        return;
    m_record->maxSub = 0;
    ui->labelMaxSub->setText(QStringLiteral("%1 %2").arg(tr("MaxSub")).arg(0));
}

namespace {

const CPageRegistry::Registration kNetPMSConfigTab(CPageRegistry::describeTab<CNetPMSConfig, CNetworkConfig>(
    270, QT_TRANSLATE_NOOP("CNetworkConfig", "PMS"), Ability::Pms));

} // namespace
