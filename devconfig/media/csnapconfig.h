#ifndef CSNAPCONFIG_H
#define CSNAPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CSnapConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSnapConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CSNAPCONFIG_H
