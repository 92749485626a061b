#ifndef CADDGROUPDLG_H
#define CADDGROUPDLG_H

#include "widgets/cboxdialog.h"

class QLineEdit;

// Adds device groups: "Save and Continue" adds one and stays open for the next, "Save"
// adds one and closes. The name is checked before the library is asked.
class CAddGroupDlg : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAddGroupDlg(QWidget *parent = nullptr);

public slots:
    void onSave();
    void onSaveAndContinue();
    void onCancel();

private:
    // The toast of the first of the name rules 1 to 3 that the name breaks, or empty.
    QString nameRuleFailure(const QString &name) const;

    QLineEdit *m_name = nullptr;
};

#endif // CADDGROUPDLG_H
