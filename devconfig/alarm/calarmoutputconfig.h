#ifndef CALARMOUTPUTCONFIG_H
#define CALARMOUTPUTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CAlarmOutputConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CAlarmOutputConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CALARMOUTPUTCONFIG_H
