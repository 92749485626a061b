#ifndef CDQLOGINDLG_H
#define CDQLOGINDLG_H

#include <QDialog>

#include <memory>

class CWindowDragger;
class QPropertyAnimation;

namespace Ui {
class CDQLoginDlg;
}

// The login dialog in a customer's look: a yellow title strip, a logo beside a white
// login card, local accounts only. Remembers logins like CLoginDlg.
class CDQLoginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDQLoginDlg(QWidget *parent = nullptr);
    ~CDQLoginDlg() override;

    void setDialogTitle(const QString &title);

public slots:
    bool onAccept();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CDQLoginDlg> m_ui;
    CWindowDragger *m_dragger;
    QPropertyAnimation *m_fadeIn;
};

#endif // CDQLOGINDLG_H
