/*
 * Builds a name row and three buttons in code and adds one group per save. A save runs the name
 * rules of nameRuleFailure, then a duplicate check against the groups read from the library, then
 * the library's add. Each failure shows a toast and leaves the typed name in place; a success
 * clears the field for the next name.
 */
#include "devices/caddgroupdlg.h"

#include "bridge/cgloballogic.h"
#include "devices/devicehelpers.h"
#include "widgets/fancymessagebox.h"
#include "widgets/captionfit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CAddGroupDlg::CAddGroupDlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CAddGroupDlg"), parent)
{
    closeButton()->hide();
    setWindowTitle(tr("Add Group"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 10);
    layout->setSpacing(10);

    auto *nameRow = new QHBoxLayout;
    auto *label = new QLabel(tr("Name:"), this);
    label->setFixedHeight(30);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditGroupName"));
    m_name->setFixedHeight(30);
    m_name->setPlaceholderText(tr("Input group name please"));
    nameRow->addWidget(label);
    nameRow->addWidget(m_name);

    auto *buttonRow = new QHBoxLayout;
    // Each button comes from one entry, so its text, width and slot stay together; the slot is a
    // member pointer connected to clicked.
    struct ButtonDef
    {
        QString text;
        int width; // 0: natural width
        void (CAddGroupDlg::*slot)();
    };
    const ButtonDef buttons[] = {
        {tr("Save"), 80, &CAddGroupDlg::onSave},
        {tr("Save and Continue"), 0, &CAddGroupDlg::onSaveAndContinue},
        {tr("Cancel"), 80, &CAddGroupDlg::onCancel},
    };
    for (const ButtonDef &def : buttons) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        b->setText(def.text);
        b->setFixedHeight(35);
        if (def.width > 0)
            b->setFixedWidth(captionWidth({b}, def.width));
        buttonRow->addWidget(b);
        connect(b, &QToolButton::clicked, this, def.slot);
    }
    layout->addLayout(nameRow);
    layout->addLayout(buttonRow);
    setFixedSize(layoutWidth(this, 400), 200);
}

QString CAddGroupDlg::nameRuleFailure(const QString &name) const
{
    // Rules in order: empty, too long, containing a single quote; the text of the first broken
    // rule is returned.
    if (name.isEmpty())
        return tr("Input group name!");
    if (devicehelpers::nameTooLong(name))
        return devicehelpers::nameLimitText("CAddGroupDlg", QT_TRANSLATE_NOOP("CAddGroupDlg", "Group name"));
    if (name.contains(QLatin1Char('\'')))
        return tr("Group name can't contains American single quotes!");
    return QString();
}

void CAddGroupDlg::onSaveAndContinue()
{
    const QString name = m_name->text();
    const QString failure = nameRuleFailure(name);
    if (!failure.isEmpty()) {
        FancyMessageBox::showMessage(failure);
        return;
    }
    // The comparison is exact and case-sensitive, so names differing from an existing group only
    // in case pass this check.
    for (const devicehelpers::GroupEntry &g : devicehelpers::readGroups(nullptr)) {
        if (g.text == name) {
            FancyMessageBox::showMessage(tr("Group name exist!"));
            return;
        }
    }
    const int result = CGlobalLogic::Instance()->addGroup(name);
    // Zero counts as a refusal, as do negative codes.
    if (result <= 0) {
        // A refusal keeps the typed name, so it can be corrected.
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    FancyMessageBox::showMessage(CGlobalLogic::changeText(tr("Added Success!")));
    m_name->clear();
}

void CAddGroupDlg::onSave()
{
    // The rules are checked here too, so a name breaking one shows its toast and the dialog stays
    // open; otherwise the full save runs and the dialog closes.
    const QString failure = nameRuleFailure(m_name->text());
    if (!failure.isEmpty()) {
        FancyMessageBox::showMessage(failure);
        return;
    }
    onSaveAndContinue();
    close();
}

void CAddGroupDlg::onCancel()
{
    close();
}
