#ifndef CUSERMANAGERMODIFYPASSWORD_H
#define CUSERMANAGERMODIFYPASSWORD_H

#include "devconfig/maintenance/caccountdialog.h"

#include <memory>

namespace Ui {
class CUserManagerModifyPassword;
}

// Changes the password of a user of the bound device.
class CUserManagerModifyPassword : public CAccountDialog
{
    Q_OBJECT
public:
    explicit CUserManagerModifyPassword(QWidget *parent = nullptr);
    ~CUserManagerModifyPassword() override;

    // Prepares one opening; -1 (nothing prepared) for a null record, else 1.
    int initDialog(long loginId, int channel, int operationId, const char *record);
    // Whether the last OK that was sent named the user "admin".
    bool isAdminUser() const { return m_isAdminUser; }

public slots:
    void onbtnOK();
    void onUpdateModifyPasswordResult(int result);

private:
    void resetForm();
    void clearSecrets();

    std::unique_ptr<Ui::CUserManagerModifyPassword> ui;
    bool m_hideDefaultUsers = false;
    bool m_isAdminUser = false;
};

#endif // CUSERMANAGERMODIFYPASSWORD_H
