/*
 * Edits the RTSP switch and port, which live in the network-common record under the RTSP config
 * id. The port edit is enabled only after a good read with the switch on, and it follows the box
 * after that. Moving the cursor in the port edit outside a fill runs NetCheck::clampPortText on
 * it. validate passes the record's TCP, HTTP, RTSP and ONVIF ports to NetCheck::portConflict and
 * returns its message.
 */
#include "devconfig/network/cnetrtspconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetrtspconfig.h"

#include "bridge/pyxnetrecords.h"

CNetRTSPConfig::CNetRTSPConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetRTSPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetRTSPConfig"));
    ui->setupUi(this);
    initRecord(ConfigRtsp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    bind(&PYX_NetCommonInfo::rtspEnable, ui->checkBoxEnable);
    bind(&PYX_NetCommonInfo::rtspPort, ui->lineEditPort, {.minimum = 1, .maximum = 65535});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetRTSPConfig::onCheckEnabledChanged);
    connect(ui->lineEditPort, &QLineEdit::cursorPositionChanged, this, &CNetRTSPConfig::onPortChanged);
}

CNetRTSPConfig::~CNetRTSPConfig() = default;

void CNetRTSPConfig::afterFill(bool ok)
{
    // A failed read (ok false) keeps the port locked, whatever the stored switch says.
    ui->lineEditPort->setEnabled(ok && m_record->rtspEnable != 0);
}

QString CNetRTSPConfig::validate()
{
    return NetCheck::portConflict(m_record->tcpPort, m_record->httpPort, m_record->rtspPort,
                                  m_record->onvifPort, m_record->onvifPortAvailable != 0);
}

void CNetRTSPConfig::onCheckEnabledChanged(int state)
{
    ui->lineEditPort->setEnabled(state != 0);
}

void CNetRTSPConfig::onPortChanged(int, int)
{
    // Skipped while filling, so the device's own value is shown unchanged.
    if (!filling())
        NetCheck::clampPortText(ui->lineEditPort);
}

namespace {

const CPageRegistry::Registration
    kNetRTSPConfigTab(CPageRegistry::describeTab<CNetRTSPConfig, CNetworkConfig>(
        90, QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"), Ability::Rtsp));

} // namespace
