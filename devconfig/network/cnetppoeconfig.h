#ifndef CNETPPOECONFIG_H
#define CNETPPOECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetPPOEInfo;

namespace Ui {
class CNetPPOEConfig;
}

// PPPoE dial-up: the switch, the account and the address of the connection (id 11).
class CNetPPOEConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPPOEConfig(QWidget *parent = nullptr);
    ~CNetPPOEConfig() override;

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetPPOEConfig> ui;
    PYX_NetPPOEInfo *m_record = nullptr;
};

#endif // CNETPPOECONFIG_H
