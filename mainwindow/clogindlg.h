#ifndef CLOGINDLG_H
#define CLOGINDLG_H

#include <QDialog>

class CWindowDragger;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QToolButton;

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

    // Text of an account type 0 to 3 (translated once per process).
    static QString accountTypeText(int type);

    void setAcceptButtonText(const QString &text);
    void setDialogTitle(const QString &title);

    QLabel *labelAccountType = nullptr;
    QComboBox *comboBoxAccountType = nullptr;
    QLabel *label = nullptr;
    QLineEdit *UserName = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *Password = nullptr;
    QCheckBox *isSaveBtn = nullptr;
    QLabel *labelNoAccount = nullptr;
    QLabel *labelRegister = nullptr;
    QToolButton *AcceptBtn = nullptr;
    QToolButton *CancelBtn = nullptr;
    QLabel *labelLoginLicence = nullptr;
    QFrame *logoFrame = nullptr;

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
    void setupForm();

    CWindowDragger *m_dragger;
    QPropertyAnimation *m_fadeIn;
};

#endif // CLOGINDLG_H
