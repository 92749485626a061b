#ifndef CNETUPNPCONFIG_H
#define CNETUPNPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetUPnPInfo;

namespace Ui {
class CNetUPNPConfig;
}

// The UPnP switch, with the ports the router mapped shown only (id 20).
class CNetUPNPConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetUPNPConfig(QWidget *parent = nullptr);
    ~CNetUPNPConfig() override;

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetUPNPConfig> ui;
    PYX_NetUPnPInfo *m_record = nullptr;
};

#endif // CNETUPNPCONFIG_H
