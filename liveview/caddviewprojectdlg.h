#ifndef CADDVIEWPROJECTDLG_H
#define CADDVIEWPROJECTDLG_H

#include "widgets/cboxdialog.h"

class QLabel;
class QLineEdit;

// Asks for the name of a new view project; the live page creates the project
// from viewSaved. The dialog only checks the name.
class CAddViewProjectDlg : public CBoxDialog
{
    Q_OBJECT

public:
    // Names longer than this many bytes (UTF-8) are refused.
    static constexpr int MaxNameBytes = 63;

    explicit CAddViewProjectDlg(QWidget *parent = nullptr);

signals:
    void viewSaved(const QString &name);

public slots:
    void onSave();
    void onCancel();

private:
    QLabel *m_nameLabel;
    QLineEdit *m_nameEdit;
};

#endif // CADDVIEWPROJECTDLG_H
