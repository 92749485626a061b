/*
 * Dialog that edits one user of the bound device. initDialog binds the record and fills the user
 * chooser, and each item carries the user's index in the copied record. Choosing a user fills
 * name, memo, Sharable and the group chooser. Choosing a group lists that group's rights as rows
 * and ticks the ones the user holds. OK rebuilds a PYX_ModifyUserInfo from the form and sends it,
 * unless no right is ticked.
 */
#include "devconfig/maintenance/cusermanagermodifyuser.h"

#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/rightvocabulary.h"
#include "ui_cusermanagermodifyuser.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

CUserManagerModifyUser::CUserManagerModifyUser(QWidget *parent)
    : CAccountDialog(QStringLiteral("CUserManagerModifyUser"), parent)
    , ui(std::make_unique<Ui::CUserManagerModifyUser>())
{
    ui->setupUi(this);
    setupRights(ui->tableViewRight, ui->checkBoxSelectAll);
    setControlButtons(ui->toolButtonModify, ui->toolButtonCancel);
    connect(ui->toolButtonModify, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnOK);
    connect(ui->comboBoxUserName, &QComboBox::currentIndexChanged, this,
            &CUserManagerModifyUser::onUserNameChanged);
    connect(ui->comboBoxGroup, &QComboBox::currentIndexChanged, this,
            &CUserManagerModifyUser::onGroupNameChanged);
    centreOnScreen();
}

CUserManagerModifyUser::~CUserManagerModifyUser()
{
    disconnectChildren();
}

int CUserManagerModifyUser::initDialog(long loginId, int channel, int operationId, const char *record,
                                       const RightVocabulary *vocabulary)
{
    if (!begin(loginId, channel, operationId, record, sizeof(PYX_ModifyUserInfo)))
        return 0;
    m_hideDefaultUsers = channel != -1;
    m_vocabulary = vocabulary;
    ui->checkBoxSelectAll->setChecked(false);
    const PYX_AccountManageInfo &r = *copy();
    {
        // The blocker keeps clear and addItem from firing onUserNameChanged while the list is half
        // built; showUser(0) below does the first display exactly once.
        const QSignalBlocker block(ui->comboBoxUserName);
        ui->comboBoxUserName->clear();
        for (int u = 0; u < CAccountRules::userCount(r); ++u) {
            if (!CAccountRules::isHidden(r.users[u], m_hideDefaultUsers))
                ui->comboBoxUserName->addItem(CAccountRules::text(r.users[u].name), u);
        }
        ui->comboBoxUserName->setCurrentIndex(ui->comboBoxUserName->count() > 0 ? 0 : -1);
    }
    showUser(0);
    return 1;
}

const PYX_AccountUserInfo *CUserManagerModifyUser::chosenUser() const
{
    if (!copy())
        return nullptr;
    bool ok = false;
    const int u = ui->comboBoxUserName->currentData().toInt(&ok);
    // The result is null when no record is bound, when the chooser is empty (its data does not
    // convert), or when the stored index is not below the user count.
    return ok && u >= 0 && u < CAccountRules::userCount(*copy()) ? &copy()->users[u] : nullptr;
}

void CUserManagerModifyUser::onUserNameChanged(int index)
{
    if (index >= 0)
        showUser(index);
}

void CUserManagerModifyUser::showUser(int index)
{
    if (index < 0 || index >= ui->comboBoxUserName->count())
        return;
    const PYX_AccountUserInfo *user = chosenUser();
    if (!user)
        return;
    const PYX_AccountManageInfo &r = *copy();
    ui->lineEditUser->setText(CAccountRules::text(user->name));
    ui->lineEditDescribe->setText(CAccountRules::text(user->memo));
    // The flag as the device stores it.
    ui->checkBoxSharable->setChecked(user->sharable != 0);
    const QByteArray groupName = CAccountRules::bytes(user->group);
    // If no group name matches the user's group, row 0 is chosen. The matched index in the
    // record's groups doubles as the chooser row, because onGroupNameChanged reads groups[index].
    int chosen = 0;
    {
        const QSignalBlocker block(ui->comboBoxGroup);
        fillGroupNames(ui->comboBoxGroup);
        for (int g = 0; g < CAccountRules::groupCount(r); ++g) {
            if (CAccountRules::bytes(r.groups[g].name) == groupName) {
                chosen = g;
                break;
            }
        }
        ui->comboBoxGroup->setCurrentIndex(ui->comboBoxGroup->count() > 0 ? chosen : -1);
    }
    // This is called directly because the blocker suppressed the index signal during the refill.
    onGroupNameChanged(ui->comboBoxGroup->currentIndex());
}

void CUserManagerModifyUser::checkUserRights(const PYX_AccountUserInfo &user)
{
    const QStringList held = CAccountRules::keys(user.rights, user.rightCount);
    setRightsChecked([&held](const QString &key) { return held.contains(key); });
}

void CUserManagerModifyUser::onGroupNameChanged(int index)
{
    // The rows are cleared first, so an invalid group or a missing user leaves an empty rights
    // table rather than the previous group's rows.
    setRightRows({});
    const PYX_AccountUserInfo *user = chosenUser();
    if (index < 0 || !user || index >= CAccountRules::groupCount(*copy()))
        return;
    const PYX_AccountGroupInfo &group = copy()->groups[index];
    setRightRows(CAccountRules::keys(group.rights, group.rightCount));
    // The rows come from the group, so only those of the user's rights that the group also lists
    // can be ticked.
    checkUserRights(*user);
}

void CUserManagerModifyUser::onbtnOK()
{
    auto *m = operation<PYX_ModifyUserInfo>();
    const PYX_AccountUserInfo *user = chosenUser();
    if (!m || !user || !CAccountRules::checkUserName(ui->lineEditUser->text()))
        return;
    clearOperation();
    // presentName is the name the user has now (the chooser text), while user.name carries the
    // edited field, which is how a rename reaches the device.
    CAccountRules::setText(m->presentName, ui->comboBoxUserName->currentText());
    CAccountRules::setText(m->user.name, ui->lineEditUser->text());
    CAccountRules::setText(m->user.memo, ui->lineEditDescribe->text());
    CAccountRules::setText(m->user.group, ui->comboBoxGroup->currentData().toString());
    // The form has no control for reserved, so the stored user's value is carried over unchanged.
    m->user.reserved = user->reserved;
    m->user.sharable = ui->checkBoxSharable->isChecked() ? 1 : 0;
    const QStringList rights = checkedRights();
    for (const QString &key : rights)
        CAccountRules::setText(m->user.rights[m->user.rightCount++], key);
    // The request is built first and the count checked afterwards. With nothing ticked, the
    // message appears and nothing is sent.
    if (m->user.rightCount == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    send();
}

void CUserManagerModifyUser::onUpdateModifyUserResult(int result)
{
    showAnswer(result);
}
