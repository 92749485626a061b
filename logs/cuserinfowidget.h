#ifndef CUSERINFOWIDGET_H
#define CUSERINFOWIDGET_H

#include "bridge/pyxmetatypes.h"

#include <QString>
#include <QWidget>

class CUserAuthorityWidget;
class QToolButton;

namespace Ui {
class CUserInfoWidget;
}

// One client user on the user page: kind icon, name and masked password, an edit mode
// with a confirmed password, a remove button (never for the administrator) and the
// user's rights dialog. Passwords are never shown: only the logged-in user's own comes
// from the library, other tiles show an empty field that means "unchanged".
class CUserInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CUserInfoWidget(QWidget *parent = nullptr);
    ~CUserInfoWidget() override;

    void setUser(const PYX_UserInfo &user);
    const PYX_UserInfo &user() const { return m_user; }
    void setEditMode(bool edit);
    bool checkUserName(const QString &name);

signals:
    void showUserAuthority(const PYX_UserInfo &user);
    void removeUser(long userId);

public slots:
    void onEditPassword();
    void onOK();
    void onCancel();
    void onEditUserAuthority();
    void onConfirmPasswordChanged(const QString &text);
    void onPasswordChanged(const QString &text);
    void onRemove();
    void onSetUserInfo(const PYX_UserInfo &user);
    void onEditUserName(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Name and password edits back to the stored record; the password counts as untouched.
    void restoreFields();
    void updateMatch(bool match);

    Ui::CUserInfoWidget *ui;
    PYX_UserInfo m_user;
    QString m_lastName;
    // True once the password edit was typed into since the record was shown.
    bool m_passwordTouched = false;
    QToolButton *m_removeButton;
    QToolButton *m_currentTag;
    CUserAuthorityWidget *m_authority;
};

#endif // CUSERINFOWIDGET_H
