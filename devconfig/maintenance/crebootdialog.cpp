/*
 * Builds the reboot dialog as a plain QDialog under the given parent.
 */
#include "devconfig/maintenance/crebootdialog.h"

CRebootDialog::CRebootDialog(QWidget *parent)
    : QDialog(parent)
{
}
