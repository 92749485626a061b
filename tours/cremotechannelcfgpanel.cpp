/*
 * Builds a frameless dialog for a remote channel's settings: device type, stream, channel, IP,
 * port, user name and password. The constructor fills the combo boxes, hides the protocol row,
 * limits the channel and port fields and wires up OK and Cancel. No field is read back afterwards.
 * Cancel rejects the dialog, and Enter or Return calls onOk before the base key handling runs.
 */
#include "tours/cremotechannelcfgpanel.h"

#include "core/skin.h"
#include "ui_cremotechannelcfgpanel.h"
#include "widgets/cnumberfield.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr SkinColorRole kRemoteTitleTextRole = 5; // "#TitleTextColor"

} // namespace

CRemoteChannelCfgPanel::CRemoteChannelCfgPanel(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CRemoteChannelCfgPanel>())
{
    m_ui->setupUi(this);
    // The title bar takes its images and its title colour from the current skin.
    m_ui->m_titlebar->setSkinPath(skinPath());
    m_ui->m_titlebar->setTitleColor(skinColor(kRemoteTitleTextRole));
    m_ui->m_titlebar->hideMaxButton();
    m_ui->m_cmbDevType->addItems({QStringLiteral("IPC"), QStringLiteral("DVR"), QStringLiteral("HVR")});
    m_ui->m_cmbProtocol->addItems({QStringLiteral("NETIP"), QStringLiteral("ONVIF")});
    m_ui->m_cmbStreamType->addItems({tr("Main Stream"), tr("Extern Stream")});
    // The protocol choices are still filled in, so showing both widgets again brings them back
    // with NETIP and ONVIF.
    m_ui->m_lbProtocal->hide();
    m_ui->m_cmbProtocol->hide();
    // Hands CNumberField the range 1 to 32 for the remote channel field.
    CNumberField::declare(m_ui->m_leChannel, 1, 32);
    // QRegularExpressionValidator matches the whole text, so only digits are accepted; an empty
    // field counts as intermediate rather than invalid.
    m_ui->m_lePort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), m_ui->m_lePort));
    setWindowTitle(tr("CRemoteChannelCfgPanel"));
    m_ui->m_lbCfgName->setText(tr("CofigureName"));
    m_ui->m_lbDevType->setText(tr("DeviceType"));
    m_ui->m_lbProtocal->setText(tr("Protocal"));
    m_ui->m_lbChannel->setText(tr("RemoteChannel"));
    m_ui->m_lbStream->setText(tr("Stream"));
    m_ui->m_lbIP->setText(tr("IP"));
    m_ui->m_lbPort->setText(tr("Port"));
    m_ui->m_lbUserName->setText(tr("UserName"));
    m_ui->m_lbPassWord->setText(tr("PassWord"));
    m_ui->m_btnOk->setText(tr("Ok"));
    m_ui->m_btnCancel->setText(tr("Cancel"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog{border:1px solid black;}"));
    connect(m_ui->m_btnOk, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onOk);
    connect(m_ui->m_btnCancel, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onCancel);
}

CRemoteChannelCfgPanel::~CRemoteChannelCfgPanel() = default;

void CRemoteChannelCfgPanel::onOk() {}

void CRemoteChannelCfgPanel::onCancel()
{
    reject();
}

void CRemoteChannelCfgPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        onOk();
    // Every key reaches the base handler, so Escape still goes to QDialog, which rejects the
    // dialog.
    QDialog::keyPressEvent(event);
}
