#ifndef CVOICECONTROL_H
#define CVOICECONTROL_H

#include <QMenu>

// The voice button's popup: an empty 30 x 70 menu.
class CVoiceControl : public QMenu
{
public:
    CVoiceControl();
};

#endif // CVOICECONTROL_H
