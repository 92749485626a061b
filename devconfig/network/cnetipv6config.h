#ifndef CNETIPV6CONFIG_H
#define CNETIPV6CONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetIPv6Info;

namespace Ui {
class CNetIpv6Config;
}

// A device's IPv6 address, prefix length and gateway (id 34); the gateway must lie within
// the address's prefix.
class CNetIpv6Config : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetIpv6Config(QWidget *parent = nullptr);
    ~CNetIpv6Config() override;

protected:
    QString validate() override;

private:
    std::unique_ptr<Ui::CNetIpv6Config> ui;
    PYX_NetIPv6Info *m_record = nullptr;
};

#endif // CNETIPV6CONFIG_H
