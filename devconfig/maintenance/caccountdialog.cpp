/*
 * Base of the account dialogs. begin copies the device's account record and allocates a zeroed
 * operation buffer. A derived dialog fills the buffer, send passes it to the bound device, and
 * showAnswer reports the result. release wipes both copies before freeing them. It runs on begin,
 * on reject, on success and in the destructor. The rights-table part keeps a checkable model and a
 * select-all box in step, suppressing per-row updates while rows change together.
 */
#include "devconfig/maintenance/caccountdialog.h"

#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/rightvocabulary.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

CAccountDialog::CAccountDialog(const QString &name, QWidget *parent)
    : CBoxDialog(name, parent)
{
    // Closed through its own buttons only.
    closeButton()->hide();
}

CAccountDialog::~CAccountDialog()
{
    // Wipes whatever copies are still held when the dialog is destroyed.
    release();
}

void CAccountDialog::onbtnCancel()
{
    reject();
}

void CAccountDialog::reject()
{
    // Escape also reaches reject, so both ways out wipe the copies before the dialog closes.
    release();
    CBoxDialog::reject();
}

bool CAccountDialog::begin(long loginId, int channel, int operationId, const char *record, int operationSize)
{
    // A null record leaves any earlier opening's copies in place.
    if (!record)
        return false;
    // Wipes an earlier opening's copies before new ones are taken.
    release();
    m_copy = std::make_unique<PYX_AccountManageInfo>();
    // Copies sizeof(PYX_AccountManageInfo) bytes, so `record` must hold at least one whole record.
    std::memcpy(m_copy.get(), record, sizeof(PYX_AccountManageInfo));
    // The operation buffer starts zero-filled at the size the caller gives.
    m_operation.assign(static_cast<size_t>(operationSize), '\0');
    m_loginId = loginId;
    m_channel = channel;
    m_operationId = operationId;
    return true;
}

void CAccountDialog::release()
{
    // Wiped before reset and clear, so the freed memory no longer holds the bytes.
    if (m_copy)
        CAccountRules::wipe(m_copy.get(), sizeof(PYX_AccountManageInfo));
    m_copy.reset();
    CAccountRules::wipe(m_operation.data(), m_operation.size());
    m_operation.clear();
}

void CAccountDialog::disconnectChildren()
{
    CAccountRules::disconnectChildren(this);
}

void CAccountDialog::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void CAccountDialog::setControlButtons(QAbstractButton *ok, QAbstractButton *cancel)
{
    ok->setObjectName(QStringLiteral("NormalControlButton"));
    cancel->setObjectName(QStringLiteral("NormalControlButton"));
    connect(cancel, &QAbstractButton::clicked, this, &CAccountDialog::onbtnCancel);
}

void CAccountDialog::fillGroupNames(QComboBox *box)
{
    box->clear();
    if (!m_copy)
        return;
    for (int g = 0; g < CAccountRules::groupCount(*m_copy); ++g) {
        const QString name = CAccountRules::text(m_copy->groups[g].name);
        box->addItem(name, name);
    }
}

void CAccountDialog::clearOperation()
{
    // Zeroes the buffer but keeps its size, so a later send still sends the full record.
    std::memset(m_operation.data(), 0, m_operation.size());
}

void CAccountDialog::send()
{
    // After release, or before any begin, the buffer is empty and nothing is sent.
    if (m_operation.empty())
        return;
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->sendDeviceConfigTo(m_loginId, m_channel, m_operationId, m_operation.data(),
                                   static_cast<int>(m_operation.size()));
}

bool CAccountDialog::showAnswer(int result)
{
    FancyMessageBox::showMessage(CAccountRules::resultText(m_operationId, result));
    // A failure (result 0 or less) keeps the copies, so the form can be corrected and sent again.
    if (result <= 0)
        return false;
    release();
    accept();
    return true;
}

void CAccountDialog::setupRights(QTableView *view, QCheckBox *selectAll)
{
    m_rights = new QStandardItemModel(this);
    m_selectAll = selectAll;
    connect(selectAll, &QCheckBox::stateChanged, this, &CAccountDialog::onIsSelectAll);
    // User clicks on a row update the select-all box at once; while rows change together, the
    // update is deferred.
    connect(m_rights, &QStandardItemModel::itemChanged, this, [this] {
        if (!m_settingRows)
            followRights();
    });
    m_rights->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
    view->setModel(m_rights);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(0, 70);
    view->setColumnWidth(1, 300);
    view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
}

void CAccountDialog::setRightRows(const QStringList &keys)
{
    // The rollback restores m_settingRows when the function returns, after the closing
    // followRights.
    const QScopedValueRollback<bool> together(m_settingRows, true);
    m_rights->removeRows(0, m_rights->rowCount());
    m_rowKeys = keys;
    for (int i = 0; i < keys.size(); ++i) {
        auto *number = new QStandardItem(QString::number(i + 1));
        number->setCheckable(true);
        number->setTextAlignment(Qt::AlignCenter);
        // Without a vocabulary a row shows its raw key.
        auto *text = new QStandardItem(m_vocabulary ? m_vocabulary->rightText(keys.at(i)) : keys.at(i));
        text->setTextAlignment(Qt::AlignCenter);
        m_rights->appendRow({number, text});
    }
    followRights();
}

void CAccountDialog::setRightsChecked(const std::function<bool(const QString &key)> &checked)
{
    {
        // The inner scope ends the rollback before followRights. Each setCheckState emits
        // itemChanged, which the guard silences until then.
        const QScopedValueRollback<bool> together(m_settingRows, true);
        for (int row = 0; row < m_rights->rowCount(); ++row)
            m_rights->item(row, 0)->setCheckState(checked(m_rowKeys.value(row)) ? Qt::Checked
                                                                                : Qt::Unchecked);
    }
    followRights();
}

void CAccountDialog::onIsSelectAll(int state)
{
    // Once shown partly checked, the box steps from unchecked to partly checked on a
    // click: every row is meant.
    if (state == Qt::PartiallyChecked) {
        // Setting Checked fires stateChanged again, which comes back here with Qt::Checked and
        // checks every row.
        if (m_selectAll)
            m_selectAll->setCheckState(Qt::Checked);
        else
            setRightsChecked([](const QString &) { return true; });
        return;
    }
    setRightsChecked([state](const QString &) { return state == Qt::Checked; });
}

void CAccountDialog::followRights()
{
    if (!m_selectAll)
        return;
    int checked = 0;
    for (int row = 0; row < m_rights->rowCount(); ++row)
        checked += m_rights->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
    // For example, 0 of 5 rows checked gives unchecked, 5 of 5 checked, 2 of 5 partly checked; an
    // empty table gives unchecked.
    const Qt::CheckState state = checked == 0                      ? Qt::Unchecked
                                 : checked == m_rights->rowCount() ? Qt::Checked
                                                                   : Qt::PartiallyChecked;
    // Blocked so that setting the box does not re-enter onIsSelectAll and overwrite the rows.
    const QSignalBlocker quiet(m_selectAll);
    m_selectAll->setCheckState(state);
}

QStringList CAccountDialog::checkedRights() const
{
    QStringList keys;
    // Bounded by both the model's rows and the stored keys, so a row without a key is skipped.
    for (int row = 0; row < m_rights->rowCount() && row < m_rowKeys.size(); ++row) {
        if (m_rights->item(row, 0)->checkState() == Qt::Checked)
            keys << m_rowKeys.at(row);
    }
    return keys;
}
