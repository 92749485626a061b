#ifndef CUSERMANAGERCONFIG_H
#define CUSERMANAGERCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/maintenance/rightvocabulary.h"

#include "bridge/pyxmetatypes.h"

#include <memory>
#include "devconfig/framework/iusermanagerpage.h"

namespace Ui {
class CUserManagerConfig;
}
class CUserManagerAddGroup;
class CUserManagerAddUser;
class CUserManagerDeleteGroup;
class CUserManagerModifyPassword;
class CUserManagerModifyUser;
class CUserManagerSafeQuestion;
class QStandardItemModel;

// The users and groups of the bound device. The page never saves its own record: each
// change is one operation sent by a dialog (or, for deleting a user, by the page); the
// page relays the device's answers and reads the table again after every success.
class CUserManagerConfig : public CConfigPageBase, public IUserManagerPage
{
    Q_OBJECT
public:
    explicit CUserManagerConfig(QWidget *parent = nullptr);
    ~CUserManagerConfig() override;

    // The security question window once made, else null.
    CUserManagerSafeQuestion *safeQuestionDialog() const { return m_safeQuestion.get(); }

signals:
    void updateAddUserResult(int result);
    void updateAddGroupResult(int result);
    void updateModifyUserResult(int result);
    void updateModifyGroupResult(int result);
    void updateModifyPasswordResult(int result);
    void updateDeleteGroupResult(int result);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onSaveConfig() override;
    void onUpdateUserManagerResult(long loginId, int channel, int configId, int result) override;
    void onUpdateUserManagerInfo(long loginId, int channel, int configId, char *data, int result) override;
    void onAddUser();
    void onAddGroup();
    void onModifyUser();
    void onModifyGroup();
    void onModifyPassword();
    void onDeleteUser();
    void onDeleteGroup();
    void onRefrush();
    void on_btnSafeQuestion_clicked();

private:
    void fillUserTable();
    void setChildrenEnabled(bool enabled);

    std::unique_ptr<Ui::CUserManagerConfig> ui;
    PYX_AccountManageInfo *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
    CUserManagerAddGroup *m_addGroup = nullptr;
    CUserManagerAddUser *m_addUser = nullptr;
    CUserManagerDeleteGroup *m_deleteGroup = nullptr;
    CUserManagerModifyPassword *m_modifyPassword = nullptr;
    CUserManagerModifyUser *m_modifyUser = nullptr;
    std::unique_ptr<CUserManagerSafeQuestion> m_safeQuestion;
    RightVocabulary m_vocabulary;
    long m_loginId = -1;
    int m_channel = -1;
    bool m_hideDefaultUsers = false;
    std::unique_ptr<PYX_AccountUserInfo> m_deleteUserRecord;
};

#endif // CUSERMANAGERCONFIG_H
