#ifndef CDQLOGINDLG_H
#define CDQLOGINDLG_H

#include <QDialog>

class CWindowDragger;
class QCheckBox;
class QLineEdit;
class QPropertyAnimation;
class QToolButton;

// The login dialog in a customer's look: a yellow title strip, a logo beside a white
// login card, local accounts only. Remembers logins like CLoginDlg.
class CDQLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDQLoginDlg(QWidget *parent = nullptr);

    void setDialogTitle(const QString &title);

    QToolButton *CloseBtn = nullptr;
    QToolButton *logoBtn = nullptr;
    QLineEdit *UserName = nullptr;
    QLineEdit *Password = nullptr;
    QCheckBox *isSaveBtn = nullptr;
    QToolButton *AcceptBtn = nullptr;
    QToolButton *CancelBtn = nullptr;

public slots:
    bool onAccept();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();

    CWindowDragger *m_dragger;
    QPropertyAnimation *m_fadeIn;
};

#endif // CDQLOGINDLG_H
