/*
 * Each time the page is shown, it opens a modal reboot dialog and waits until the dialog closes.
 */
#include "devconfig/maintenance/crebootdevcie.h"

#include "devconfig/maintenance/crebootdialog.h"

#include <QShowEvent>

void CRebootDevcie::showEvent(QShowEvent *)
{
    CRebootDialog dialog;
    dialog.exec();
}
