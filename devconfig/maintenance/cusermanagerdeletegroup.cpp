/*
 * Deletes one group of the bound device, chosen from a working copy of the account record.
 * initDialog prepares the copy, counts its groups into m_groups, fills the combo and shows the
 * first entry. onbtnOK copies the chosen entry into the operation buffer, remembers its index in
 * m_sentIndex and sends it. When the answer is a success, the copy drops that entry and the combo
 * its item. The dialog can then delete again without fresh data.
 */
#include "devconfig/maintenance/cusermanagerdeletegroup.h"

#include "devconfig/maintenance/caccountrules.h"
#include "ui_cusermanagerdeletegroup.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <cstring>

CUserManagerDeleteGroup::CUserManagerDeleteGroup(QWidget *parent)
    : CAccountDialog(QStringLiteral("CUserManagerDeleteGroup"), parent)
    , ui(std::make_unique<Ui::CUserManagerDeleteGroup>())
{
    ui->setupUi(this);
    // The memo label and field stay hidden; showGroup still fills the field.
    ui->labelDescribe->hide();
    ui->lineEditDescribe->hide();
    setControlButtons(ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnOK);
    connect(ui->comboBoxGroup, &QComboBox::currentIndexChanged, this,
            &CUserManagerDeleteGroup::onGroupNameChanged);
    centreOnScreen();
}

CUserManagerDeleteGroup::~CUserManagerDeleteGroup()
{
    disconnectChildren();
}

int CUserManagerDeleteGroup::initDialog(long loginId, int channel, int operationId, const char *record)
{
    if (!begin(loginId, channel, operationId, record, sizeof(PYX_AccountGroupInfo)))
        return 0;
    const PYX_AccountManageInfo &r = *copy();
    // m_groups bounds showGroup, the send and the removal, and it drops by one after each
    // successful delete.
    m_groups = CAccountRules::groupCount(r);
    // m_sentIndex stays -1 until a delete is sent.
    m_sentIndex = -1;
    {
        const QSignalBlocker block(ui->comboBoxGroup);
        fillGroupNames(ui->comboBoxGroup);
        // With no groups, the combo selects nothing (-1), so onbtnOK sends nothing.
        ui->comboBoxGroup->setCurrentIndex(m_groups > 0 ? 0 : -1);
    }
    ui->lineEditGroupName->clear();
    ui->lineEditDescribe->clear();
    // With no groups, showGroup(0) returns at once and the fields stay empty.
    showGroup(0);
    return 1;
}

void CUserManagerDeleteGroup::onGroupNameChanged(int index)
{
    showGroup(index);
}

void CUserManagerDeleteGroup::showGroup(int index)
{
    if (index < 0 || !copy() || index >= m_groups)
        return;
    ui->lineEditGroupName->setText(CAccountRules::text(copy()->groups[index].name));
    ui->lineEditDescribe->setText(CAccountRules::text(copy()->groups[index].memo));
}

void CUserManagerDeleteGroup::onbtnOK()
{
    const int index = ui->comboBoxGroup->currentIndex();
    auto *record = operation<PYX_AccountGroupInfo>();
    // No group to delete: nothing is sent.
    if (!copy() || !record || index < 0 || index >= m_groups)
        return;
    clearOperation();
    *record = copy()->groups[index];
    // The index is remembered so that the answer removes the entry that was actually sent.
    m_sentIndex = index;
    send();
}

void CUserManagerDeleteGroup::onUpdateDeleteGroupResult(int result)
{
    // Every answer shows its message. m_sentIndex is reset before the checks, so a second answer
    // to the same send removes nothing.
    FancyMessageBox::showMessage(CAccountRules::resultText(operationId(), result));
    const int index = m_sentIndex;
    m_sentIndex = -1;
    if (result <= 0 || !copy() || index < 0 || index >= m_groups)
        return;
    // The deleted entry leaves the copy: later entries move up, the last slot is zeroed.
    PYX_AccountGroupInfo *groups = copy()->groups;
    // Later entries move up one place. For example, with m_groups 4 and index 1, entries 2 and 3
    // move to 1 and 2, slot 3 is zeroed and m_groups becomes 3. Deleting the last entry moves
    // nothing.
    std::memmove(&groups[index], &groups[index + 1],
                 sizeof(PYX_AccountGroupInfo) * size_t(m_groups - index - 1));
    std::memset(&groups[m_groups - 1], 0, sizeof(PYX_AccountGroupInfo));
    --m_groups;
    {
        const QSignalBlocker block(ui->comboBoxGroup);
        // The combo is blocked while its item is removed, and showGroup(0) then shows the new
        // first entry.
        ui->comboBoxGroup->removeItem(index);
        ui->comboBoxGroup->setCurrentIndex(m_groups > 0 ? 0 : -1);
    }
    ui->lineEditGroupName->clear();
    showGroup(0);
}
