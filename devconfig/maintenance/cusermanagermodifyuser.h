#ifndef CUSERMANAGERMODIFYUSER_H
#define CUSERMANAGERMODIFYUSER_H

#include "devconfig/maintenance/caccountdialog.h"

#include <memory>

namespace Ui {
class CUserManagerModifyUser;
}

// Changes a user of the bound device: name, memo, group, Sharable and rights.
class CUserManagerModifyUser : public CAccountDialog
{
    Q_OBJECT
public:
    explicit CUserManagerModifyUser(QWidget *parent = nullptr);
    ~CUserManagerModifyUser() override;

    // Prepares one opening; 0 (nothing prepared) for a null record, else 1.
    int initDialog(long loginId, int channel, int operationId, const char *record,
                   const RightVocabulary *vocabulary);

public slots:
    void onbtnOK();
    void onUserNameChanged(int index);
    void onGroupNameChanged(int index);
    void onUpdateModifyUserResult(int result);

private:
    void showUser(int index);
    // The chosen user's entry in the copy, or null.
    const PYX_AccountUserInfo *chosenUser() const;
    void checkUserRights(const PYX_AccountUserInfo &user);

    std::unique_ptr<Ui::CUserManagerModifyUser> ui;
    bool m_hideDefaultUsers = false;
};

#endif // CUSERMANAGERMODIFYUSER_H
