/*
 * Declares the mobile client page, a CConfigPageBase subclass that owns its form through ui and
 * views its record through m_record, with one slot for the enable box.
 */
#ifndef CNETMOBILECONFIG_H
#define CNETMOBILECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetMobileInfo;

namespace Ui {
class CNetMobileConfig;
}

// The service for mobile clients: switch and port (id 19).
class CNetMobileConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetMobileConfig(QWidget *parent = nullptr);
    ~CNetMobileConfig() override;

public slots:
    void onstateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetMobileConfig> ui;
    PYX_NetMobileInfo *m_record = nullptr;
};

#endif // CNETMOBILECONFIG_H
