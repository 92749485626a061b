#ifndef CUSERAUTHORITYWIDGET_H
#define CUSERAUTHORITYWIDGET_H

#include "bridge/pyxmetatypes.h"
#include "widgets/cboxdialog.h"

#include <QStringList>

class QStandardItemModel;

namespace Ui {
class CUserAuthorityWidget;
}

// "User Rights": the ten client rights of one user as a table of check boxes (row k is
// bit k of the rights mask). An administrator's rights are shown locked. OK hands the
// user's record with the mask of the checked rows back through setUserInfo.
class CUserAuthorityWidget : public CBoxDialog
{
    Q_OBJECT

public:
    static constexpr int RightCount = 10;

    explicit CUserAuthorityWidget(QWidget *parent = nullptr);
    ~CUserAuthorityWidget() override;

    // The untranslated text of right k.
    static const char *rightText(int right);

signals:
    void setUserInfo(const PYX_UserInfo &user);

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onStateChangded(int state);
    void onShowUserAuthority(const PYX_UserInfo &user);

private:
    void checkAll(bool on);

    Ui::CUserAuthorityWidget *ui;
    QStringList m_rights;
    QStandardItemModel *m_model;
    PYX_UserInfo *m_user;
};

#endif // CUSERAUTHORITYWIDGET_H
