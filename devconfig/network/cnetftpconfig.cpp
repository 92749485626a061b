/*
 * Builds the FTP upload page: the constructor pairs members of PYX_NetFTPInfo with form widgets
 * and wires three widget signals to the slots. afterFill, onCheckEnabledChanged and
 * oncheckBoxAnonymousChanged call one another in that order, so the server fields follow the
 * enable box, and the user name and password follow both boxes.
 */
#include "devconfig/network/cnetftpconfig.h"

#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetftpconfig.h"

#include "bridge/pyxnetrecords.h"

CNetFTPConfig::CNetFTPConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetFTPConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetFTPConfig"));
    // setupUi must come first, since the bind calls below take widget pointers that it creates.
    ui->setupUi(this);
    initRecord(ConfigFtp, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using F = PYX_NetFTPInfo;
    bind(&F::enable, ui->checkBoxEnable);
    bind(&F::anonymous, ui->checkBoxAnonymous);
    bind(&F::serverAddress, ui->lineEditServerAddr, {.terminated = false});
    bind(&F::port, ui->lineEditServerPort, {.minimum = 1, .maximum = 65535});
    bind(&F::userName, ui->lineEditUserName, {.terminated = false});
    bind(&F::password, ui->lineEditPassword, {.terminated = false});
    bind(&F::maxFileLength, ui->lineEditMaxFileLen, {.minimum = 1, .maximum = 65535});
    bind(&F::remotePath, ui->lineEditRemotePath, {.terminated = false});
    ui->lineEditMaxFileLen->setMaxLength(5);
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetFTPConfig::onCheckEnabledChanged);
    connect(ui->checkBoxAnonymous, &QCheckBox::stateChanged, this,
            &CNetFTPConfig::oncheckBoxAnonymousChanged);
    // cursorPositionChanged fires as each character is typed, so the port text is clamped while it
    // is being entered.
    connect(ui->lineEditServerPort, &QLineEdit::cursorPositionChanged, this,
            &CNetFTPConfig::onServerPortChanged);
}

CNetFTPConfig::~CNetFTPConfig() = default;

void CNetFTPConfig::afterFill(bool)
{
    // Reads the switch from the record, not from the check box, and passes 2 (the value of
    // Qt::Checked) or 0.
    onCheckEnabledChanged(m_record->enable ? 2 : 0);
}

void CNetFTPConfig::onCheckEnabledChanged(int state)
{
    // Any nonzero state, partial included, enables these widgets; the account fields are left to
    // the call below.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->checkBoxAnonymous, ui->lineEditMaxFileLen,
                                                       ui->lineEditRemotePath, ui->lineEditServerAddr,
                                                       ui->lineEditServerPort})
        w->setEnabled(state != 0);
    oncheckBoxAnonymousChanged(ui->checkBoxAnonymous->checkState());
}

void CNetFTPConfig::oncheckBoxAnonymousChanged(int state)
{
    // With anonymous ticked, or enable unticked, both account fields are disabled.
    const bool account = ui->checkBoxEnable->isChecked() && state == 0;
    ui->lineEditUserName->setEnabled(account);
    ui->lineEditPassword->setEnabled(account);
}

void CNetFTPConfig::onServerPortChanged(int, int)
{
    if (!filling())
        NetCheck::clampPortText(ui->lineEditServerPort);
}

namespace {

// QT_TRANSLATE_NOOP only marks the tab title for translation under the CNetworkConfig context.
const CPageRegistry::Registration kNetFTPConfigTab(CPageRegistry::describeTab<CNetFTPConfig, CNetworkConfig>(
    60, QT_TRANSLATE_NOOP("CNetworkConfig", "FTP"), Ability::Ftp));

} // namespace
