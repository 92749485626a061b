/*
 * Shows a combo of device groups with Save and Cancel. loadGroups fills the combo; Save emits the
 * selected group's id and then accepts; Cancel closes without emitting.
 */
#include "devices/cchoicegroupdlg.h"

#include "devices/devicehelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kChoiceDefaultGroup = QT_TRANSLATE_NOOP("CChoiceGroupdlg", "Default Group");
} // namespace

CChoiceGroupdlg::CChoiceGroupdlg(QWidget *parent)
    : CBoxDialog(QStringLiteral("CChoiceGroupDlg"), parent)
{
    closeButton()->hide();
    // The size is fixed at 400 by 200 whatever the group names.
    setFixedSize(400, 200);
    setWindowTitle(tr("Choice Group"));
    tr(kChoiceDefaultGroup);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 10);

    auto *groupRow = new QHBoxLayout;
    groupRow->setContentsMargins(30, 30, 30, 30);
    auto *label = new QLabel(tr("GroupName:"), this);
    label->setFixedHeight(30);
    label->setMinimumWidth(80);
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("comboBoxGroup"));
    m_groups->setFixedSize(150, 30);
    groupRow->addWidget(label);
    groupRow->addWidget(m_groups);

    auto *buttonRow = new QHBoxLayout;
    auto *save = new QToolButton(this);
    save->setText(tr("Save"));
    auto *cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    for (QToolButton *b : {save, cancel}) {
        b->setFixedSize(100, 35);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttonRow->addWidget(b);
    }
    layout->addLayout(groupRow);
    layout->addLayout(buttonRow);

    connect(save, &QToolButton::clicked, this, &CChoiceGroupdlg::onSave);
    connect(cancel, &QToolButton::clicked, this, &CChoiceGroupdlg::close);
}

void CChoiceGroupdlg::loadGroups()
{
    m_groups->clear();
    // Each group's id is stored as the item's data, widened to qlonglong, and read back by onSave.
    for (const devicehelpers::GroupEntry &g : devicehelpers::readGroups("CChoiceGroupdlg"))
        m_groups->addItem(g.text, static_cast<qlonglong>(g.id));
}

void CChoiceGroupdlg::onSave()
{
    // With an empty list the current data is invalid and converts to 0, so group 0 is reported.
    emit choiceGroupInfo(static_cast<long>(m_groups->currentData().toLongLong()));
    // The signal is emitted before accept, so receivers have the id before a modal exec returns.
    accept();
}
