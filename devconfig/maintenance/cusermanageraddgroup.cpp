/*
 * Builds one add-group or modify-group operation from a working copy of the account record.
 * initDialog prepares the copy at the size the mode needs and fills the group-name combo only when
 * modifying. It then lists every right the device offers and shows entry 0. After that the combo
 * drives showGroup. onbtnOK checks the input, clears the operation buffer and fills it, either as
 * a present name plus a group or as a bare group, and then sends it. The page routes both kinds of
 * answer to this dialog, and each result slot acts only for its own operation.
 */
#include "devconfig/maintenance/cusermanageraddgroup.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/rightvocabulary.h"
#include "ui_cusermanageraddgroup.h"
#include "widgets/fancymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

CUserManagerAddGroup::CUserManagerAddGroup(QWidget *parent)
    : CAccountDialog(QStringLiteral("CUserManagerAddGroup"), parent)
    , ui(std::make_unique<Ui::CUserManagerAddGroup>())
{
    ui->setupUi(this);
    // Group names are capped at 15 characters in the editor.
    ui->lineEditGroup->setMaxLength(15);
    setupRights(ui->tableViewRight, ui->checkBoxSelectAll);
    setControlButtons(ui->toolButtonOK, ui->toolButtonCancel);
    connect(ui->toolButtonOK, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnOK);
    connect(ui->comboBoxGroupName, &QComboBox::currentIndexChanged, this,
            &CUserManagerAddGroup::onGroupNameChanged);
    centreOnScreen();
}

CUserManagerAddGroup::~CUserManagerAddGroup()
{
    disconnectChildren();
}

bool CUserManagerAddGroup::modifying() const
{
    return operationId() == ConfigModifyGroup;
}

int CUserManagerAddGroup::initDialog(long loginId, int channel, int operationId, const char *record,
                                     const RightVocabulary *vocabulary)
{
    // A modify operation carries the present name besides the group, so its buffer is a
    // PYX_ModifyGroupInfo; an add carries just the group.
    const int size = operationId == ConfigModifyGroup ? int(sizeof(PYX_ModifyGroupInfo))
                                                      : int(sizeof(PYX_AccountGroupInfo));
    // A failing begin returns 0, and the page then does not exec the dialog.
    if (!begin(loginId, channel, operationId, record, size))
        return 0;
    m_vocabulary = vocabulary;
    ui->checkBoxSelectAll->setChecked(false);
    const PYX_AccountManageInfo &r = *copy();
    {
        // The blocker keeps clearing and refilling from calling onGroupNameChanged, so showGroup
        // runs once, at the end of initDialog.
        const QSignalBlocker block(ui->comboBoxGroupName);
        ui->comboBoxGroupName->clear();
        if (modifying()) {
            fillGroupNames(ui->comboBoxGroupName);
            ui->comboBoxGroupName->setCurrentIndex(0);
        }
    }
    ui->labelGroupName->setVisible(modifying());
    ui->comboBoxGroupName->setVisible(modifying());
    // The rows are every right the device offers, taken from the record's rightKeys, not from any
    // one group's rights.
    setRightRows(CAccountRules::keys(r.rightKeys, r.rightCount));
    // In add mode this clears the fields and checks every right; in modify mode it shows the first
    // group.
    showGroup(0);
    return 1;
}

void CUserManagerAddGroup::onGroupNameChanged(int index)
{
    if (index >= 0)
        showGroup(index);
}

void CUserManagerAddGroup::showGroup(int index)
{
    if (index < 0 || !copy())
        return;
    // In add mode the index plays no part: the name and memo start blank and every right starts
    // checked.
    if (!modifying()) {
        ui->lineEditGroup->clear();
        ui->lineEditDescribe->clear();
        setRightsChecked([](const QString &) { return true; });
        return;
    }
    // An index past the record's group count unchecks every right and leaves the name and memo as
    // they were.
    if (index >= CAccountRules::groupCount(*copy())) {
        setRightsChecked([](const QString &) { return false; });
        return;
    }
    const PYX_AccountGroupInfo &group = copy()->groups[index];
    ui->lineEditGroup->setText(CAccountRules::text(group.name));
    ui->lineEditDescribe->setText(CAccountRules::text(group.memo));
    const QStringList held = CAccountRules::keys(group.rights, group.rightCount);
    // Only rights held by the group are checked. For example, if the group holds A and C and the
    // table lists A, B and C, then B is unchecked.
    setRightsChecked([&held](const QString &key) { return held.contains(key); });
}

void CUserManagerAddGroup::onbtnOK()
{
    if (!copy() || !CAccountRules::checkGroupName(ui->lineEditGroup->text()))
        return;
    // When modifying, the present group must be selected in the combo, or nothing is sent.
    if (modifying() && ui->comboBoxGroupName->currentIndex() < 0)
        return;
    // Rights are appended at group->rightCount below, so the buffer is cleared before any field is
    // filled.
    clearOperation();
    PYX_AccountGroupInfo *group = nullptr;
    if (modifying()) {
        auto *m = operation<PYX_ModifyGroupInfo>();
        // The present name comes from the combo item's data, while the new name comes from the
        // line edit, so the two may differ.
        CAccountRules::setText(m->presentName, ui->comboBoxGroupName->currentData().toString());
        group = &m->group;
    } else {
        group = operation<PYX_AccountGroupInfo>();
    }
    CAccountRules::setText(group->memo, ui->lineEditDescribe->text());
    CAccountRules::setText(group->name, ui->lineEditGroup->text());
    const QStringList rights = checkedRights();
    for (const QString &key : rights)
        CAccountRules::setText(group->rights[group->rightCount++], key);
    // With no right checked, a message is shown and nothing is sent.
    if (group->rightCount == 0) {
        FancyMessageBox::showMessage(tr("Empty Authority"));
        return;
    }
    send();
}

void CUserManagerAddGroup::onUpdateAddGroupResult(int result)
{
    // Add and modify answers both reach this dialog; each slot shows the answer only when it
    // matches the operation in progress.
    if (operationId() == ConfigAddGroup)
        showAnswer(result);
}

void CUserManagerAddGroup::onUpdateModifyGroupResult(int result)
{
    if (operationId() == ConfigModifyGroup)
        showAnswer(result);
}
