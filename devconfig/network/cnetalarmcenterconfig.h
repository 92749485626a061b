#ifndef CNETALARMCENTERCONFIG_H
#define CNETALARMCENTERCONFIG_H

#include "devconfig/network/cnetentrylistpage.h"

#include <memory>

struct PYX_NetAlarmCenterInfo;

namespace Ui {
class CNetAlarmCenterConfig;
}

// Alarm-centre reporting (id 23): one entry per protocol the device names; the edits of
// every protocol visited are kept until the save sends the whole record.
class CNetAlarmCenterConfig : public CNetEntryListPage
{
    Q_OBJECT
public:
    explicit CNetAlarmCenterConfig(QWidget *parent = nullptr);
    ~CNetAlarmCenterConfig() override;

public slots:
    void updateChangedType(int index);
    void onstateChanged(int state);

protected:
    void entryShown() override;

private:
    std::unique_ptr<Ui::CNetAlarmCenterConfig> ui;
    PYX_NetAlarmCenterInfo *m_record = nullptr;
};

#endif // CNETALARMCENTERCONFIG_H
