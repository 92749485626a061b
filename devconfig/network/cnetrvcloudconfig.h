/*
 * Declares the cloud page, which owns its generated form and holds the record pointer filled by
 * initRecord.
 */
#ifndef CNETRVCLOUDCONFIG_H
#define CNETRVCLOUDCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetCloudInfo;

namespace Ui {
class CNetRVCloudConfig;
}

// The cloud service switch and MTU (id 4).
class CNetRVCloudConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetRVCloudConfig(QWidget *parent = nullptr);
    ~CNetRVCloudConfig() override;

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetRVCloudConfig> ui;
    // Null until the constructor's initRecord call sets it.
    PYX_NetCloudInfo *m_record = nullptr;
};

#endif // CNETRVCLOUDCONFIG_H
