#ifndef CNETVPNCONFIG_H
#define CNETVPNCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetVPNInfo;

namespace Ui {
class CNetVPNConfig;
}

// The VPN client (id 33): the account and the server, by name and port or by address
// as the device's record says.
class CNetVPNConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetVPNConfig(QWidget *parent = nullptr);
    ~CNetVPNConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetVPNConfig> ui;
    PYX_NetVPNInfo *m_record = nullptr;
};

#endif // CNETVPNCONFIG_H
