#ifndef CRESUMEDEFAULTCONFIG_H
#define CRESUMEDEFAULTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CResumeDefaultConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CResumeDefaultConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CRESUMEDEFAULTCONFIG_H
