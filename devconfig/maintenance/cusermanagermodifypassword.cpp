/*
 * Dialog that changes the password of one user of the bound device. initDialog binds the login,
 * channel, operation and account record through the base's begin, then resetForm lists the users
 * that are not hidden. OK first checks that the new and confirm fields match, then fills a
 * PYX_ModifyPasswordInfo and sends it. The device's answer reaches onUpdateModifyPasswordResult,
 * which passes it to showAnswer.
 */
#include "devconfig/maintenance/cusermanagermodifypassword.h"

#include "devconfig/maintenance/caccountrules.h"
#include "ui_cusermanagermodifypassword.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

CUserManagerModifyPassword::CUserManagerModifyPassword(QWidget *parent)
    : CAccountDialog(QStringLiteral("CUserManagerModifyPassword"), parent)
    , ui(std::make_unique<Ui::CUserManagerModifyPassword>())
{
    ui->setupUi(this);
    setControlButtons(ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnOK);
    // Tying finished to clearSecrets empties the three password fields however the dialog closes,
    // so typed passwords are not shown again at the next opening.
    connect(this, &QDialog::finished, this, &CUserManagerModifyPassword::clearSecrets);
    centreOnScreen();
}

CUserManagerModifyPassword::~CUserManagerModifyPassword()
{
    disconnectChildren();
}

int CUserManagerModifyPassword::initDialog(long loginId, int channel, int operationId, const char *record)
{
    if (!begin(loginId, channel, operationId, record, sizeof(PYX_ModifyPasswordInfo)))
        return -1;
    // Default users are hidden for any channel other than -1; resetForm passes this flag to
    // CAccountRules::isHidden.
    m_hideDefaultUsers = channel != -1;
    resetForm();
    return 1;
}

void CUserManagerModifyPassword::resetForm()
{
    clearSecrets();
    ui->comboBoxUserName->clear();
    const PYX_AccountManageInfo &r = *copy();
    for (int u = 0; u < CAccountRules::userCount(r); ++u) {
        if (CAccountRules::isHidden(r.users[u], m_hideDefaultUsers))
            continue;
        const QString name = CAccountRules::text(r.users[u].name);
        // The name is stored as item data as well as text, and onbtnOK sends the data, so the name
        // sent is exactly the one listed.
        ui->comboBoxUserName->addItem(name, name);
    }
    ui->comboBoxUserName->setCurrentIndex(0);
}

void CUserManagerModifyPassword::clearSecrets()
{
    ui->lineEditOldPassword->clear();
    ui->lineEditNewPassword->clear();
    ui->lineEditConfirmPassword->clear();
}

void CUserManagerModifyPassword::onbtnOK()
{
    auto *m = operation<PYX_ModifyPasswordInfo>();
    if (!m)
        return;
    if (ui->lineEditNewPassword->text() != ui->lineEditConfirmPassword->text()) {
        FancyMessageBox::showMessage(tr("The New Password is not the same with the Confirm Password !"));
        return;
    }
    const QString name = ui->comboBoxUserName->currentData().toString();
    // This is recorded before the request goes out, so isAdminUser describes the last request
    // sent, whatever the device answers.
    m_isAdminUser = name == QLatin1String("admin");
    // The operation is cleared before its fields are written, so nothing from an earlier request
    // is left in it.
    clearOperation();
    CAccountRules::setText(m->name, name);
    CAccountRules::setText(m->oldPassword, ui->lineEditOldPassword->text());
    CAccountRules::setText(m->newPassword, ui->lineEditNewPassword->text());
    send();
}

void CUserManagerModifyPassword::onUpdateModifyPasswordResult(int result)
{
    showAnswer(result);
}
