#ifndef CNETDDNSCONFIG_H
#define CNETDDNSCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>
#include "devconfig/framework/iddnsstatuspage.h"

struct PYX_NetDDNSInfo;

namespace Ui {
class CNETDDNSConfig;
}

// Dynamic-DNS providers of a device, one entry each (id 8); Apply registers the domain
// with the service (id 10) and asks for the registration status (id 9).
class CNetDDNSConfig : public CConfigPageBase, public IDdnsStatusPage
{
    Q_OBJECT
public:
    explicit CNetDDNSConfig(QWidget *parent = nullptr);
    ~CNetDDNSConfig() override;

public slots:
    void onSelectDDNS(int index);
    void onCheckEnabledChanged(int state);
    void onBtnApply();
    void onUpdateConfigByType(long loginId, int channel, int type, char *data, int result) override;

protected:
    void afterFill(bool ok) override;
    int channelEntry() const override;

private:
    int selectedEntry() const;

    std::unique_ptr<Ui::CNETDDNSConfig> ui;
    PYX_NetDDNSInfo *m_record = nullptr;
    long m_loginId = 0;
    int m_channel = 0;
    long m_applyLoginId = 0;
    int m_applyChannel = 0;
    bool m_applying = false;
    QString m_savedDomain;
};

#endif // CNETDDNSCONFIG_H
