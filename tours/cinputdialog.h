#ifndef CINPUTDIALOG_H
#define CINPUTDIALOG_H

#include "widgets/cboxdialog.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class CInputDialog;
}

class CDecCofingPanel;

// Asks for a scheme name: refuses an empty name and one the decoder page already holds;
// the characters a file name cannot carry cannot be typed.
class CInputDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CInputDialog(QWidget *parent = nullptr);
    ~CInputDialog() override;

    static QString getText(QWidget *owner, const QString &title, const QString &label,
                           QLineEdit::EchoMode mode, const QString &text, bool *ok);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<Ui::CInputDialog> m_ui;
    CDecCofingPanel *m_owner = nullptr;
};

#endif // CINPUTDIALOG_H
