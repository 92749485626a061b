#ifndef CSNAPSCHEDULECONFIG_H
#define CSNAPSCHEDULECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CSnapScheduleConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSnapScheduleConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CSNAPSCHEDULECONFIG_H
