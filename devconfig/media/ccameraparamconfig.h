#ifndef CCAMERAPARAMCONFIG_H
#define CCAMERAPARAMCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CCameraParamConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CCameraParamConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CCAMERAPARAMCONFIG_H
