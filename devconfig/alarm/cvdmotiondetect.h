#ifndef CVDMOTIONDETECT_H
#define CVDMOTIONDETECT_H

#include "devconfig/framework/calarmlinkpage.h"

#include <QString>

#include <memory>
#include "devconfig/framework/icapturepicturepage.h"

class CAreaSelect;
class CDQAreaSelect;

namespace Ui {
class CVDMotionDetect;
}

// The motion-detection alarm of the bound channel: on or off, sensitivity, the watched
// cells (marked over a fresh snapshot in one of two area dialogs), interval, humanoid
// detection, week schedule and linkage.
class CVDMotionDetect : public CAlarmLinkPage, public ICapturePicturePage
{
    Q_OBJECT
public:
    explicit CVDMotionDetect(QWidget *parent = nullptr);
    ~CVDMotionDetect() override;

    CAreaSelect *areaDialog() const { return m_area; }
    CDQAreaSelect *dqAreaDialog() const { return m_dqArea; }

signals:
    void catchPicture();

public slots:
    void onBtnRegionSetting();
    void onUpdateCapturePic(const QString &path) override;
    void onUpdateHumanoidDetectCheckState(bool on);
    void onEnableCheckStatusChanged(int state) override;

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;

private:
    bool hasGrid() const;
    short dialogRows() const;
    short dialogColumns() const;

    std::unique_ptr<Ui::CVDMotionDetect> ui;
    PYX_MotionDetectConfig *m_record = nullptr;
    CAreaSelect *m_area = nullptr;
    CDQAreaSelect *m_dqArea = nullptr;
    // A snapshot was asked for and its answer has not come yet.
    bool m_snapshotPending = false;
};

#endif // CVDMOTIONDETECT_H
