/*
 * Builds one add-user operation from a working copy of the account record. initDialog prepares the
 * copy, checks Sharable and resets the form. Choosing a group lists that group's rights and checks
 * those the device offers. onbtnOK checks the name and the password pair, clears the operation
 * buffer and fills it. It then sends the operation unless no right is chosen. The page passes the
 * device's answer to onUpdateAddUserResult.
 */
#include "devconfig/maintenance/cusermanageradduser.h"

#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/rightvocabulary.h"
#include "ui_cusermanageradduser.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

CUserManagerAddUser::CUserManagerAddUser(QWidget *parent)
    : CAccountDialog(QStringLiteral("CUserManagerAddUser"), parent)
    , ui(std::make_unique<Ui::CUserManagerAddUser>())
{
    ui->setupUi(this);
    // User names are capped at 15 characters in the editor.
    ui->lineEditUserName->setMaxLength(15);
    // The check box keeps the width of the labels unless its language needs more.
    ui->checkBoxSharable->setMinimumWidth(captionWidth({ui->checkBoxSharable}, 140));
    setupRights(ui->tableViewRight, ui->checkBoxSelectAll);
    setControlButtons(ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnOK);
    connect(ui->comboBoxGroup, &QComboBox::currentIndexChanged, this,
            &CUserManagerAddUser::onGroupNameChanged);
    // Both password fields are emptied whenever the dialog finishes, whether accepted or rejected.
    connect(this, &QDialog::finished, this, &CUserManagerAddUser::clearSecrets);
    centreOnScreen();
}

CUserManagerAddUser::~CUserManagerAddUser()
{
    disconnectChildren();
}

int CUserManagerAddUser::initDialog(long loginId, int channel, int operationId, const char *record,
                                    const RightVocabulary *vocabulary)
{
    if (!begin(loginId, channel, operationId, record, sizeof(PYX_AccountUserInfo)))
        return 0;
    m_vocabulary = vocabulary;
    ui->checkBoxSelectAll->setChecked(false);
    // Sharable starts checked at every opening.
    ui->checkBoxSharable->setChecked(true);
    resetForm();
    return 1;
}

void CUserManagerAddUser::resetForm()
{
    ui->lineEditUserName->clear();
    clearSecrets();
    ui->lineEditDescribe->clear();
    // The combo is not blocked here, so index changes caused by filling it or by the next line
    // reach onGroupNameChanged, which sets the rights table.
    fillGroupNames(ui->comboBoxGroup);
    ui->comboBoxGroup->setCurrentIndex(0);
}

void CUserManagerAddUser::clearSecrets()
{
    ui->lineEditUserPassword->clear();
    ui->lineEditConfirmPassword->clear();
}

void CUserManagerAddUser::onGroupNameChanged(int index)
{
    // An index outside the record's groups leaves the rights table as it is.
    if (index < 0 || !copy() || index >= CAccountRules::groupCount(*copy()))
        return;
    const PYX_AccountManageInfo &r = *copy();
    // The rows are the chosen group's rights, and a row is checked only if the device offers it.
    // For example, if the group holds A, B and C and the device offers A and C, three rows show
    // with A and C checked.
    setRightRows(CAccountRules::keys(r.groups[index].rights, r.groups[index].rightCount));
    const QStringList offered = CAccountRules::keys(r.rightKeys, r.rightCount);
    setRightsChecked([&offered](const QString &key) { return offered.contains(key); });
}

void CUserManagerAddUser::onbtnOK()
{
    // The buffer is fetched before the checks, and a null buffer sends nothing.
    auto *user = operation<PYX_AccountUserInfo>();
    if (!user || !CAccountRules::checkUserName(ui->lineEditUserName->text()))
        return;
    // When the two passwords differ, a message is shown, nothing is sent, and the fields keep what
    // was typed.
    if (ui->lineEditUserPassword->text() != ui->lineEditConfirmPassword->text()) {
        FancyMessageBox::showMessage(tr("The Password is not the same with the Confirm Password !"));
        return;
    }
    // Rights are appended at user->rightCount below, so the buffer is cleared before any field is
    // filled.
    clearOperation();
    CAccountRules::setText(user->memo, ui->lineEditDescribe->text());
    CAccountRules::setText(user->name, ui->lineEditUserName->text());
    CAccountRules::setText(user->password, ui->lineEditUserPassword->text());
    // The group comes from the combo item's data, not its shown text.
    CAccountRules::setText(user->group, ui->comboBoxGroup->currentData().toString());
    user->sharable = ui->checkBoxSharable->isChecked() ? 1 : 0;
    const QStringList rights = checkedRights();
    for (const QString &key : rights)
        CAccountRules::setText(user->rights[user->rightCount++], key);
    // With no right checked, a message is shown and nothing is sent.
    if (user->rightCount == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    send();
}

void CUserManagerAddUser::onUpdateAddUserResult(int result)
{
    showAnswer(result);
}
