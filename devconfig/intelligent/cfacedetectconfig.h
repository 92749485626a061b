#ifndef CFACEDETECTCONFIG_H
#define CFACEDETECTCONFIG_H

#include "devconfig/intelligent/csnapshotlinkpage.h"

#include "bridge/pyxintelligentrecords.h"

#include <QString>

#include <memory>

class CFaceDetectSelectAreaConfig;

namespace Ui {
class CFaceDetectConfig;
}

// The face-detection alarm of the bound channel: on or off, the detection area (drawn over
// a fresh snapshot), interval, week schedule and linkage.
class CFaceDetectConfig : public CSnapshotLinkPage
{
    Q_OBJECT
public:
    explicit CFaceDetectConfig(QWidget *parent = nullptr);
    ~CFaceDetectConfig() override;

    CFaceDetectSelectAreaConfig *areaDialog() const { return m_areaDialog; }

public slots:
    void onEnableCheckStatusChanged(int state) override;

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;
    QDialog *snapshotDialog() const override;
    void openOver(const QString &path) override;

private:
    std::unique_ptr<Ui::CFaceDetectConfig> ui;
    PYX_FaceDetectConfig *m_record = nullptr;
    CFaceDetectSelectAreaConfig *m_areaDialog = nullptr;
};

#endif // CFACEDETECTCONFIG_H
