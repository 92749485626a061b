#ifndef CUSERMANAGERCONFIG_H
#define CUSERMANAGERCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CUserManagerConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CUserManagerConfig(QWidget *parent = nullptr);

public slots:
    void onUpdateUserManagerResult(long loginId, int channel, int configId, int result);
    void onUpdateUserManagerInfo(long loginId, int channel, int configId, char *data, int result);

private:
    char *m_record = nullptr;
};

#endif // CUSERMANAGERCONFIG_H
