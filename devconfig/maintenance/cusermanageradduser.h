#ifndef CUSERMANAGERADDUSER_H
#define CUSERMANAGERADDUSER_H

#include "devconfig/maintenance/caccountdialog.h"

#include <memory>

namespace Ui {
class CUserManagerAddUser;
}

// Adds a user to the bound device: name, password, memo, group, Sharable and the rights
// chosen among the group's.
class CUserManagerAddUser : public CAccountDialog
{
    Q_OBJECT
public:
    explicit CUserManagerAddUser(QWidget *parent = nullptr);
    ~CUserManagerAddUser() override;

    // Prepares one opening; 0 (nothing prepared) for a null record, else 1.
    int initDialog(long loginId, int channel, int operationId, const char *record,
                   const RightVocabulary *vocabulary);

public slots:
    void onbtnOK();
    void onGroupNameChanged(int index);
    void onUpdateAddUserResult(int result);

private:
    void resetForm();
    void clearSecrets();

    std::unique_ptr<Ui::CUserManagerAddUser> ui;
};

#endif // CUSERMANAGERADDUSER_H
