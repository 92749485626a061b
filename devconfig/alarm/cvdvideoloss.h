#ifndef CVDVIDEOLOSS_H
#define CVDVIDEOLOSS_H

#include "devconfig/framework/calarmlinkpage.h"

#include <memory>

namespace Ui {
class CVDVideoLoss;
}

// The video-loss alarm of the bound channel: on or off, its week schedule and linkage.
class CVDVideoLoss : public CAlarmLinkPage
{
    Q_OBJECT
public:
    explicit CVDVideoLoss(QWidget *parent = nullptr);
    ~CVDVideoLoss() override;

public slots:
    void onEnableCheckStatusChanged(int state) override;

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;

private:
    std::unique_ptr<Ui::CVDVideoLoss> ui;
    PYX_VideoLossConfig *m_record = nullptr;
};

#endif // CVDVIDEOLOSS_H
