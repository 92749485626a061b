#ifndef CSYSTEMCONFIG_H
#define CSYSTEMCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

namespace Ui {
class CSystemConfig;
}

// The device's general settings: time zone, clock, daylight saving, date and time
// formats, language, disk-full action, video standard and standby time (id 39).
class CSystemConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CSystemConfig(QWidget *parent = nullptr);
    ~CSystemConfig() override;

    // The record value stored for a time-zone row's hours-and-minutes number.
    static int timeZoneValue(int hoursMinutes);

public slots:
    void onBtnDstSetting();
    void onEnableDst(int state);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    void showClockFormat();

    std::unique_ptr<Ui::CSystemConfig> ui;
    PYX_SystemConfigInfo *m_record = nullptr;
};

#endif // CSYSTEMCONFIG_H
