/*
 * Declares the domain-server page: a CConfigPageBase whose record is reached through m_record.
 * afterFill applies the enable rule after a read, and onStateChanged applies it on each switch
 * change.
 */
#ifndef CNETDOMAINSERVERSETCONFIG_H
#define CNETDOMAINSERVERSETCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetDomainServerInfo;

namespace Ui {
class CNetDomainServerSetConfig;
}

// Registration with a domain server (id 28).
class CNetDomainServerSetConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetDomainServerSetConfig(QWidget *parent = nullptr);
    ~CNetDomainServerSetConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetDomainServerSetConfig> ui;
    PYX_NetDomainServerInfo *m_record = nullptr;
};

#endif // CNETDOMAINSERVERSETCONFIG_H
