#ifndef CLOGINDLG_H
#define CLOGINDLG_H

#include <QDialog>

#include <memory>

class CWindowDragger;
class QFrame;
class QPropertyAnimation;

namespace Ui {
class CLoginDlg;
}

// The first window of the program: user name and password of a client user, handed to
// the client library. Remembers the last successful login (user, password in stored
// form, account type, whether to remember the password) and offers the cloud account
// registration link for cloud logins. The account type itself is never shown: it follows
// the remembered type and the library's capabilities.
class CLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget *parent = nullptr);
    ~CLoginDlg() override;

    // Text of an account type 0 to 3 (translated once per process).
    static QString accountTypeText(int type);

    void setAcceptButtonText(const QString &text);
    void setDialogTitle(const QString &title);

public slots:
    bool onAccept();
    void onCancel();
    void onAccountTypeChanged(int index);
    void onClickedShowPassword(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CLoginDlg> m_ui;
    QFrame *m_logo = nullptr;
    CWindowDragger *m_dragger;
    QPropertyAnimation *m_fadeIn;
};

#endif // CLOGINDLG_H
