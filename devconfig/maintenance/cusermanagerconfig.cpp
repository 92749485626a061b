/*
 * Lists the bound device's users and opens one modal dialog for each account operation. When a
 * reply arrives, onUpdateConfig enables the page's controls by the ok flag and rebuilds the table
 * from m_record. Each button slot hands m_record to a dialog's initDialog and runs the dialog only
 * when preparation succeeds. onUpdateUserManagerResult routes each answer by its config id,
 * through the page's signals, to the dialog that sent the operation. Delete-user answers are shown
 * by the page itself. After any positive result, onRefrush asks the device again into m_record,
 * and onUpdateUserManagerInfo copies the answer in and refills the table.
 */
#include "devconfig/maintenance/cusermanagerconfig.h"

#include "devconfig/framework/cpageregistry.h"
#include "bridge/cgloballogic.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/ccommandbar.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/maintenance/caccountrules.h"
#include "devconfig/maintenance/cusermanageraddgroup.h"
#include "devconfig/maintenance/cusermanageradduser.h"
#include "devconfig/maintenance/cusermanagerdeletegroup.h"
#include "devconfig/maintenance/cusermanagermodifypassword.h"
#include "devconfig/maintenance/cusermanagermodifyuser.h"
#include "devconfig/maintenance/cusermanagersafequestion.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/functionid.h"
#include "ui_cusermanagerconfig.h"
#include "widgets/captionfit.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstring>

CUserManagerConfig::CUserManagerConfig(QWidget *parent)
    : CConfigPageBase(parent)
    , ui(std::make_unique<Ui::CUserManagerConfig>())
    , m_vocabulary(RightVocabulary::standard())
{
    setObjectName(QStringLiteral("DeviceConfigWidget_CUserManagerConfig"));
    // m_record is bound to the page's record here. The table, the dialogs, the refresh request and
    // the delete all read or write through this pointer.
    initRecord(ConfigUserManager, &m_record);
    ui->setupUi(this);

    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Group")});
    QTableView *view = ui->tableViewUser;
    view->setModel(m_model);
    view->setColumnWidth(0, headingWidth(view->horizontalHeader(), 0, 40));
    view->setColumnWidth(1, 200);
    view->setColumnWidth(2, 200);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    // The table is read-only and selects single whole rows, so onDeleteUser has at most one row to
    // read.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    view->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    // The dialogs are made once, parented to the page, and reused at every opening; they stay
    // hidden until a button slot calls exec.
    m_addGroup = new CUserManagerAddGroup(this);
    m_addUser = new CUserManagerAddUser(this);
    m_deleteGroup = new CUserManagerDeleteGroup(this);
    m_modifyPassword = new CUserManagerModifyPassword(this);
    m_modifyUser = new CUserManagerModifyUser(this);
    for (QWidget *dialog : {static_cast<QWidget *>(m_addGroup), static_cast<QWidget *>(m_addUser),
                            static_cast<QWidget *>(m_deleteGroup), static_cast<QWidget *>(m_modifyPassword),
                            static_cast<QWidget *>(m_modifyUser)})
        dialog->hide();

    const std::pair<QToolButton *, void (CUserManagerConfig::*)()> buttons[] = {
        {ui->toolButtonAddUser, &CUserManagerConfig::onAddUser},
        {ui->toolButtonAddGroup, &CUserManagerConfig::onAddGroup},
        {ui->toolButtonModUser, &CUserManagerConfig::onModifyUser},
        {ui->toolButtonModGroup, &CUserManagerConfig::onModifyGroup},
        {ui->toolButtonModPassword, &CUserManagerConfig::onModifyPassword},
        {ui->toolButtonDeleteUser, &CUserManagerConfig::onDeleteUser},
        {ui->toolButtonDeleteGroup, &CUserManagerConfig::onDeleteGroup},
        {ui->toolButtonRefrush, &CUserManagerConfig::onRefrush},
    };
    for (const auto &[button, slot] : buttons)
        connect(button, &QToolButton::clicked, this, slot);
    // btnSafeQuestion is not connected here; its slot's name matches the on_<object>_<signal> form
    // that setupUi connects by name.
    connect(ui->toolButtonCancel, &QToolButton::clicked, this, &CConfigPageBase::returnToMainPanel);
    connect(this, &CUserManagerConfig::updateDeleteGroupResult, m_deleteGroup,
            &CUserManagerDeleteGroup::onUpdateDeleteGroupResult);
    connect(this, &CUserManagerConfig::updateAddUserResult, m_addUser,
            &CUserManagerAddUser::onUpdateAddUserResult);
    connect(this, &CUserManagerConfig::updateAddGroupResult, m_addGroup,
            &CUserManagerAddGroup::onUpdateAddGroupResult);
    // Add-group and modify-group answers both go to m_addGroup, which shows only the one matching
    // its current operation.
    connect(this, &CUserManagerConfig::updateModifyGroupResult, m_addGroup,
            &CUserManagerAddGroup::onUpdateModifyGroupResult);
    connect(this, &CUserManagerConfig::updateModifyUserResult, m_modifyUser,
            &CUserManagerModifyUser::onUpdateModifyUserResult);
    connect(this, &CUserManagerConfig::updateModifyPasswordResult, m_modifyPassword,
            &CUserManagerModifyPassword::onUpdateModifyPasswordResult);
    for (QToolButton *b :
         {ui->toolButtonModUser, ui->toolButtonModGroup, ui->toolButtonModPassword, ui->toolButtonAddUser,
          ui->toolButtonAddGroup, ui->toolButtonDeleteUser, ui->toolButtonDeleteGroup, ui->btnSafeQuestion,
          ui->toolButtonRefrush, ui->toolButtonCancel})
        b->setObjectName(QStringLiteral("NormalControlButton"));
    CCommandBar::dock(this, {ui->toolButtonCancel});
}

CUserManagerConfig::~CUserManagerConfig()
{
    // The record and the last delete may hold passwords.
    if (m_record)
        CAccountRules::wipe(m_record, sizeof(PYX_AccountManageInfo));
    if (m_deleteUserRecord)
        CAccountRules::wipe(m_deleteUserRecord.get(), sizeof(PYX_AccountUserInfo));
}

void CUserManagerConfig::setChildrenEnabled(bool enabled)
{
    // Every direct child is set except Cancel, the command bar, the overlay and any window. Window
    // children include the dialogs, so they are left as they are.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w != ui->toolButtonCancel && w != CCommandBar::of(this) && !w->isWindow() && w != overlay())
            w->setEnabled(enabled);
    }
    // The buttons sit in a layout of the page, so they are direct children too.
}

void CUserManagerConfig::onUpdateConfig(int configId, long loginId, int channel, char *data, int ok)
{
    // Replies meant for another page, login or channel are ignored.
    if (!isOwnReply(configId, loginId, channel))
        return;
    ui->btnSafeQuestion->setVisible(boundDevice().hasAbility(Ability::SafeQuestion));
    setChildrenEnabled(ok != 0);
    m_loginId = loginId;
    m_channel = channel;
    // On channel -1 the table shows every user; on any other channel it leaves out the entries
    // that isHidden picks.
    m_hideDefaultUsers = channel != -1;
    fillUserTable();
    CConfigPageBase::onUpdateConfig(configId, loginId, channel, data, ok);
}

// Nothing is saved from this page as a whole; each change is an operation sent by a dialog or by
// onDeleteUser.
void CUserManagerConfig::onSaveConfig() {}

// Rebuilds the table from m_record. The No. column counts only the shown rows, so it can differ
// from the record index. For example, if user 0 is hidden and user 1 is shown, the first row reads
// 1 and holds index 1 in UserRole.
void CUserManagerConfig::fillUserTable()
{
    m_model->removeRows(0, m_model->rowCount());
    const PYX_AccountManageInfo &r = *m_record;
    int number = 0;
    for (int u = 0; u < CAccountRules::userCount(r); ++u) {
        const PYX_AccountUserInfo &user = r.users[u];
        if (CAccountRules::isHidden(user, m_hideDefaultUsers))
            continue;
        const QString name = CAccountRules::text(user.name);
        const QString group = CAccountRules::text(user.group);
        auto *no = new QStandardItem(QString::number(++number));
        // onDeleteUser compares this tool-tip name against the record entry before sending.
        no->setData(name, Qt::ToolTipRole);
        no->setData(group, Qt::StatusTipRole);
        // The entry's place in the record: what a delete sends.
        no->setData(u, Qt::UserRole);
        auto *nameItem = new QStandardItem(name);
        auto *groupItem = new QStandardItem(group);
        for (QStandardItem *item : {no, nameItem, groupItem})
            item->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({no, nameItem, groupItem});
    }
}

void CUserManagerConfig::onUpdateUserManagerResult(long, int, int configId, int result)
{
    switch (configId) {
    case ConfigAddUser: emit updateAddUserResult(result); break;
    case ConfigAddGroup: emit updateAddGroupResult(result); break;
    case ConfigModifyUser: emit updateModifyUserResult(result); break;
    case ConfigModifyGroup: emit updateModifyGroupResult(result); break;
    case ConfigModifyPassword: emit updateModifyPasswordResult(result); break;
    case ConfigDeleteGroup: emit updateDeleteGroupResult(result); break;
    // The page sent the delete-user operation itself, so it shows that answer directly instead of
    // relaying it.
    case ConfigDeleteUser: FancyMessageBox::showMessage(CAccountRules::resultText(configId, result)); break;
    // Unknown ids return here and never trigger a refresh.
    default: return;
    }
    // Only a positive result reloads the list; zero or a negative result leaves m_record as it
    // was.
    if (result > 0)
        onRefrush();
}

void CUserManagerConfig::onUpdateUserManagerInfo(long, int, int, char *data, int)
{
    // The refresh request passes m_record as its buffer, so the answer may already be m_record.
    // The copy is skipped then and for null data, and memmove allows overlapping buffers.
    if (data && data != reinterpret_cast<char *>(m_record))
        std::memmove(m_record, data, sizeof(PYX_AccountManageInfo));
    fillUserTable();
}

void CUserManagerConfig::onRefrush()
{
    // Without a device config screen above the page, nothing is asked.
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->askDeviceConfigOf(m_loginId, m_channel, ConfigUserRefresh, m_record,
                                  sizeof(PYX_AccountManageInfo));
}

void CUserManagerConfig::onAddUser()
{
    // Adding is refused once userCount reaches MaxUsers - 1. This check runs before the visibility
    // check, so the message can show even on a hidden page.
    if (m_record->userCount > CAccountRules::MaxUsers - 2) {
        FancyMessageBox::showMessage(tr("The number of users isn't more than 60 !"));
        return;
    }
    if (!isVisible())
        return;
    m_addUser->setWindowTitle(tr("Add User Dlg"));
    // The dialog runs only when initDialog reports success with a positive value.
    if (m_addUser->initDialog(m_loginId, m_channel, ConfigAddUser, reinterpret_cast<const char *>(m_record),
                              &m_vocabulary)
        > 0)
        m_addUser->exec();
}

void CUserManagerConfig::onAddGroup()
{
    // The same limit applies to groups: adding is refused once groupCount reaches MaxGroups - 1.
    if (m_record->groupCount > CAccountRules::MaxGroups - 2) {
        FancyMessageBox::showMessage(tr("The number of groups isn't more than 50 !"));
        return;
    }
    if (!isVisible())
        return;
    if (m_addGroup->initDialog(m_loginId, m_channel, ConfigAddGroup, reinterpret_cast<const char *>(m_record),
                               &m_vocabulary)
        < 1)
        return;
    m_addGroup->setWindowTitle(tr("Add Group Dlg"));
    m_addGroup->exec();
}

void CUserManagerConfig::onModifyUser()
{
    if (!isVisible())
        return;
    m_modifyUser->setWindowTitle(tr("Modify User Dlg"));
    if (m_modifyUser->initDialog(m_loginId, m_channel, ConfigModifyUser,
                                 reinterpret_cast<const char *>(m_record), &m_vocabulary)
        > 0)
        m_modifyUser->exec();
}

void CUserManagerConfig::onModifyGroup()
{
    if (!isVisible())
        return;
    // Modifying a group reuses the add-group dialog; ConfigModifyGroup switches it to its
    // present-name mode.
    if (m_addGroup->initDialog(m_loginId, m_channel, ConfigModifyGroup,
                               reinterpret_cast<const char *>(m_record), &m_vocabulary)
        < 1)
        return;
    m_addGroup->setWindowTitle(tr("Modify Group Dlg"));
    m_addGroup->exec();
}

void CUserManagerConfig::onModifyPassword()
{
    if (!isVisible())
        return;
    if (m_modifyPassword->initDialog(m_loginId, m_channel, ConfigModifyPassword,
                                     reinterpret_cast<const char *>(m_record))
        <= 0)
        return;
    m_modifyPassword->setWindowTitle(tr("Modify Password Dlg"));
    // After an accepted change, an admin user is taken on to the security question window.
    if (m_modifyPassword->exec() == QDialog::Accepted && m_modifyPassword->isAdminUser())
        on_btnSafeQuestion_clicked();
}

void CUserManagerConfig::onDeleteGroup()
{
    if (!isVisible())
        return;
    if (m_deleteGroup->initDialog(m_loginId, m_channel, ConfigDeleteGroup,
                                  reinterpret_cast<const char *>(m_record))
        < 1)
        return;
    m_deleteGroup->setWindowTitle(tr("Delete Group Dlg"));
    m_deleteGroup->exec();
}

void CUserManagerConfig::onDeleteUser()
{
    const QModelIndexList rows = ui->tableViewUser->selectionModel()->selectedRows();
    // With no selection, row is -1 and falls into the "select one user" message.
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    if (row < 0 || row >= m_model->rowCount()) {
        FancyMessageBox::showMessage(tr("Please Select One User!"));
        return;
    }
    const QStandardItem *no = m_model->item(row, 0);
    if (!no)
        return;
    bool ok = false;
    // UserRole holds the record index stored by fillUserTable, not the shown number.
    const int u = no->data(Qt::UserRole).toInt(&ok);
    // The row names its entry; one that is gone from the record is not sent.
    if (!ok || u < 0 || u >= CAccountRules::userCount(*m_record)
        || CAccountRules::text(m_record->users[u].name) != no->data(Qt::ToolTipRole).toString())
        return;
    // Only the first answer, 0 ("Yes"), goes on to send the delete.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                              tr("Are you sure to delete this User?"), tr("Yes"), tr("No"))
        != 0)
        return;
    // The copy is kept in a member that every delete reuses, and the destructor wipes it.
    if (!m_deleteUserRecord)
        m_deleteUserRecord = std::make_unique<PYX_AccountUserInfo>();
    *m_deleteUserRecord = m_record->users[u];
    if (CDeviceConfigWidget *screen = CDeviceConfigWidget::of(this))
        screen->sendDeviceConfigTo(m_loginId, m_channel, ConfigDeleteUser, m_deleteUserRecord.get(),
                                   sizeof(PYX_AccountUserInfo));
}

void CUserManagerConfig::on_btnSafeQuestion_clicked()
{
    // The window is made on first use with no Qt parent; the unique_ptr owns it, and later clicks
    // only show and raise it.
    if (!m_safeQuestion) {
        m_safeQuestion = std::make_unique<CUserManagerSafeQuestion>();
        // A window of its own: it works for the page's device.
        CBoundDevice::pass(this, m_safeQuestion.get());
        // The window follows device changes only when the device config function widget exists at
        // the time it is made.
        if (auto *hub = qobject_cast<CDeviceConfigWidget *>(
                CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig)))
            connect(hub, &CDeviceConfigWidget::deviceChanged, m_safeQuestion.get(),
                    &CUserManagerSafeQuestion::onDeviceChanged);
    }
    m_safeQuestion->show();
    m_safeQuestion->raise();
}

namespace {

// Registers the page under 190 with a "User Manager" button in the tool group at order 230. Both
// predicates require deviceWide(), and atReply also requires unavailable to be false.
const CPageRegistry::Registration kUserManagerConfigPage(CPageRegistry::describe<CUserManagerConfig>(
    190, {
             {.function = DevFn::UserManager,
              .group = DevFn::ToolGroup,
              .order = 230,
              .text = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"),
              .hover = QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"),
              .icon = "/buttons/DeviceUserManager.png",
              .image = "DeviceUserManager",
              .atBinding = [](const CPanelFacts &f) { return f.deviceWide(); },
              .atReply = [](const CPanelFacts &f) { return f.deviceWide() && !f.unavailable; }},
         }));

} // namespace
