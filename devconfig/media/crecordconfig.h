#ifndef CRECORDCONFIG_H
#define CRECORDCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CRecordConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CRecordConfig(QWidget *parent = nullptr);

private:
    char *m_record = nullptr;
};

#endif // CRECORDCONFIG_H
