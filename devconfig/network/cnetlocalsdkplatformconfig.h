/*
 * Declares the local SDK platform page, a CConfigPageBase subclass that owns its generated form
 * through ui, views its record through m_record, and switches its widgets through onStateChanged
 * and afterFill.
 */
#ifndef CNETLOCALSDKPLATFORMCONFIG_H
#define CNETLOCALSDKPLATFORMCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetLocalSDKPlatformInfo;

namespace Ui {
class CNetLocalSDKPlatformConfig;
}

// Access to a local SDK platform (id 31).
class CNetLocalSDKPlatformConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetLocalSDKPlatformConfig(QWidget *parent = nullptr);
    ~CNetLocalSDKPlatformConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetLocalSDKPlatformConfig> ui;
    PYX_NetLocalSDKPlatformInfo *m_record = nullptr;
};

#endif // CNETLOCALSDKPLATFORMCONFIG_H
