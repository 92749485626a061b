/*
 * Builds the e-mail page. The constructor binds the account fields so the base fills and stores
 * them, and afterFill records the device and sets which widgets the record's switch allows. Test
 * stores the widgets into the record and sends it as a test request. The result slot shows success
 * or failure in the status label, and any result for another device as failed.
 */
#include "devconfig/network/cnetemailconfig.h"

#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/network/cnetworkconfig.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/netfields.h"
#include "ui_cnetemailconfig.h"
#include "widgets/fancymessagebox.h"

#include "bridge/pyxnetrecords.h"

#include <QShowEvent>

CNetEmailConfig::CNetEmailConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CNetEmailConfig>())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CNetEmailConfig"));
    ui->setupUi(this);
    // The status label starts blank and the safe-connection box stays hidden; its slot only
    // forwards to the security-mode rule.
    ui->labelStatus->clear();
    ui->pushButtonTest->setObjectName(QStringLiteral("PushButtonNormal"));
    ui->checkBoxSafeConnection->hide();
    ui->label_5->setText(tr("Sender"));
    initRecord(ConfigEmail, &m_record);
    setButtons(nullptr, nullptr, nullptr);
    using E = PYX_NetEmailInfo;
    using namespace NetField;
    bind(&E::enable, ui->checkBoxEnable);
    bind(&E::serverAddress, ui->lineEditSMTPServerAddr, {.terminated = false});
    bind(&E::port, ui->lineEditSMTPPort, {.minimum = 0, .maximum = 65535});
    bind(&E::userName, ui->lineEditUserName, {.terminated = false});
    bind(&E::password, ui->lineEditPassword, {.terminated = false});
    bind(&E::sslMode, ui->comboBoxSSL);
    bind(&E::sender, ui->lineEditSender, {.terminated = false});
    bind(&E::recipient, ui->lineEditRecipient, {.terminated = false});
    bind(&E::subject, ui->lineEditSubject, {.terminated = false});
    connect(ui->checkBoxEnable, &QCheckBox::stateChanged, this, &CNetEmailConfig::onCheckEnabledChanged);
    connect(ui->comboBoxSSL, &QComboBox::currentIndexChanged, this, &CNetEmailConfig::onSSLCurrentChanged);
    connect(ui->checkBoxSafeConnection, &QCheckBox::stateChanged, this,
            &CNetEmailConfig::onCheckSafeConnectionEnabledChanged);
    connect(ui->pushButtonTest, &QPushButton::clicked, this, &CNetEmailConfig::onbtnTest);
}

CNetEmailConfig::~CNetEmailConfig() = default;

// Rebuilt on each show because the third item depends on the bound device's EmailTls ability,
// which can differ between devices.
void CNetEmailConfig::showEvent(QShowEvent *event)
{
    // The modes the bound device offers are listed before its record arrives.
    ui->comboBoxSSL->clear();
    ui->comboBoxSSL->addItems({tr("NONE"), tr("SSL")});
    if (boundDevice().hasAbility(Ability::EmailTls))
        ui->comboBoxSSL->addItem(tr("TSL"));
    CConfigPageBase::showEvent(event);
}

void CNetEmailConfig::afterFill(bool)
{
    // The device of this read; a test result for any other device is reported as failed.
    m_loginId = boundDevice().loginId();
    m_channel = boundDevice().channel();
    // The literal none from the device is shown as an empty recipient.
    if (ui->lineEditRecipient->text() == QLatin1String("none"))
        setShownText(ui->lineEditRecipient, QString());
    // Here the record's switch, not the check box, decides, and every field including the mode
    // list and Test follows it.
    const bool on = m_record->enable != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBoxSSL, ui->lineEditPassword, ui->lineEditRecipient, ui->lineEditSender,
             ui->lineEditSMTPPort, ui->lineEditSMTPServerAddr, ui->lineEditSubject, ui->lineEditUserName,
             ui->pushButtonTest})
        w->setEnabled(on);
    ui->labelStatus->clear();
}

// Switches the account and message fields; server address, port and mode are handled by the
// callers.
void CNetEmailConfig::enableAccount(bool enabled)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lineEditPassword, ui->lineEditRecipient, ui->lineEditSender,
                                          ui->lineEditSubject, ui->lineEditUserName})
        w->setEnabled(enabled);
}

void CNetEmailConfig::onCheckEnabledChanged(int state)
{
    // Server, port and Test follow any non-zero state, while the mode list needs a positive state.
    // The account fields also need a mode other than the first (NONE), so checked with SSL enables
    // all.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->pushButtonTest, ui->lineEditSMTPPort,
                                                       ui->lineEditSMTPServerAddr})
        w->setEnabled(state != 0);
    ui->comboBoxSSL->setEnabled(state > 0);
    enableAccount(state > 0 && ui->comboBoxSSL->currentIndex() != 0);
}

void CNetEmailConfig::onSSLCurrentChanged(int index)
{
    // With mail off, the account fields stay off whatever mode is picked.
    if (ui->checkBoxEnable->isChecked()) {
        enableAccount(index != 0);
    } else {
        ui->checkBoxSafeConnection->setEnabled(false);
        enableAccount(false);
    }
}

void CNetEmailConfig::onCheckSafeConnectionEnabledChanged(int state)
{
    onSSLCurrentChanged(state);
}

void CNetEmailConfig::onbtnTest()
{
    // Nothing is sent for a record that was not read.
    if (!readUsable()) {
        FancyMessageBox::showMessage(
            tr("Nothing was saved: the settings of this device were not read. Open the page again."));
        return;
    }
    // The test uses the values shown, written into the record first; Test stays disabled until a
    // result arrives.
    storeBindings();
    ui->pushButtonTest->setEnabled(false);
    ui->labelStatus->setText(tr("Checking..."));
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->sendDeviceConfig(ConfigEmailTest, m_record, sizeof(PYX_NetEmailInfo));
}

void CNetEmailConfig::onUpdateNetEmailTestResult(long loginId, int channel, int result)
{
    ui->pushButtonTest->setEnabled(true);
    if (loginId != m_loginId || channel != m_channel)
        ui->labelStatus->setText(tr("Checking Failed!"));
    else
        ui->labelStatus->setText(result == PYXResult::Success ? tr("Test Success!")
                                                              : tr("Connect Server Failed!"));
}

namespace {

const CPageRegistry::Registration
    kNetEmailConfigTab(CPageRegistry::describeTab<CNetEmailConfig, CNetworkConfig>(
        50, QT_TRANSLATE_NOOP("CNetworkConfig", "Email"), Ability::Email));

} // namespace
