#ifndef CREBOOTDEVCIE_H
#define CREBOOTDEVCIE_H

#include "devconfig/framework/cconfigpagebase.h"

// A reboot page that no window opens: each show runs an empty modal dialog. It reads no
// record and never disables itself.
class CRebootDevcie : public CConfigPageBase
{
public:
    using CConfigPageBase::CConfigPageBase;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif // CREBOOTDEVCIE_H
