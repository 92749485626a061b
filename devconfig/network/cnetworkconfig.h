#ifndef CNETWORKCONFIG_H
#define CNETWORKCONFIG_H

#include "devconfig/framework/ctabcontainer.h"

// The network function of the configuration screen: every network page the bound device
// offers as a tab (the pages register their tabs), with Apply, OK and Cancel under them.
class CNetworkConfig : public CTabContainer
{
    Q_OBJECT
public:
    explicit CNetworkConfig(QWidget *parent = nullptr);
};

#endif // CNETWORKCONFIG_H
