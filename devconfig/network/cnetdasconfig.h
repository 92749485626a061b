#ifndef CNETDASCONFIG_H
#define CNETDASCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetDASInfo;

namespace Ui {
class CNetDASConfig;
}

// The DAS server: switch, address, port, account and serial number (id 3).
class CNetDASConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetDASConfig(QWidget *parent = nullptr);
    ~CNetDASConfig() override;

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetDASConfig> ui;
    PYX_NetDASInfo *m_record = nullptr;
};

#endif // CNETDASCONFIG_H
