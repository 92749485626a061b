#ifndef CUSERLISTWIDGET_H
#define CUSERLISTWIDGET_H

#include "bridge/pyxmetatypes.h"

#include <QWidget>

class CUserInfoWidget;
class QFrame;
class QHBoxLayout;
class QToolButton;

namespace Ui {
class CUserListWidget;
}

// The row of user tiles in "User List", followed by the Add button while fewer than
// five users exist. Tiles come from the library's users (userAdded); Add creates an
// operator whose tile opens for editing so that a password is set at once.
class CUserListWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxTiles = 5;
    static constexpr int NewUserRights = 65535;

    explicit CUserListWidget(QWidget *parent = nullptr);
    ~CUserListWidget() override;

public slots:
    void onUserAdded(const PYX_UserInfo &user);
    void onAddUser();
    void onUserRemoved(long userId);

private:
    Ui::CUserListWidget *ui;
    QHBoxLayout *m_row;
    QToolButton *m_addButton;
    QFrame *m_filler;
    int m_tileCount = 0;
    // True while Add waits for its new user's tile.
    bool m_adding = false;
};

#endif // CUSERLISTWIDGET_H
