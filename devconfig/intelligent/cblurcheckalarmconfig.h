#ifndef CBLURCHECKALARMCONFIG_H
#define CBLURCHECKALARMCONFIG_H

#include "devconfig/framework/calarmlinkpage.h"

#include "bridge/pyxintelligentrecords.h"

#include <memory>

namespace Ui {
class CBlurCheckAlarmConfig;
}

// The blur-detection alarm of the bound channel: on or off, level and check frequency,
// week schedule and linkage.
class CBlurCheckAlarmConfig : public CAlarmLinkPage
{
    Q_OBJECT
public:
    explicit CBlurCheckAlarmConfig(QWidget *parent = nullptr);
    ~CBlurCheckAlarmConfig() override;

public slots:
    void onEnableCheckStatusChanged(int state) override;
    // The check-frequency edit follows a switch; nothing on the form is tied to it.
    void onStateChanged(int state);

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;

private:
    std::unique_ptr<Ui::CBlurCheckAlarmConfig> ui;
    PYX_BlurCheckConfig *m_record = nullptr;
};

#endif // CBLURCHECKALARMCONFIG_H
