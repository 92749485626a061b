#ifndef CALARMINPUTCONFIG_H
#define CALARMINPUTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CAlarmInputConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CAlarmInputConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CALARMINPUTCONFIG_H
