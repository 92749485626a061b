#ifndef CREBOOTDIALOG_H
#define CREBOOTDIALOG_H

#include <QDialog>

// An empty modal dialog of the reboot page.
class CRebootDialog : public QDialog
{
public:
    explicit CRebootDialog(QWidget *parent = nullptr);
};

#endif // CREBOOTDIALOG_H
