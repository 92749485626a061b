#ifndef CVDBLINDDETECT_H
#define CVDBLINDDETECT_H

#include "devconfig/framework/calarmlinkpage.h"

#include <memory>

namespace Ui {
class CVDBlindDetect;
}

// The camera-masking alarm of the bound channel: on or off, its sensitivity, week schedule
// and linkage.
class CVDBlindDetect : public CAlarmLinkPage
{
    Q_OBJECT
public:
    explicit CVDBlindDetect(QWidget *parent = nullptr);
    ~CVDBlindDetect() override;

public slots:
    void onEnableCheckStatusChanged(int state) override;

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;

private:
    std::unique_ptr<Ui::CVDBlindDetect> ui;
    PYX_BlindDetectConfig *m_record = nullptr;
};

#endif // CVDBLINDDETECT_H
