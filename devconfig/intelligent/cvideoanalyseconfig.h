#ifndef CVIDEOANALYSECONFIG_H
#define CVIDEOANALYSECONFIG_H

#include "devconfig/framework/calarmlinkpage.h"

#include "bridge/pyxanalyserecords.h"

#include <QString>

#include <memory>
#include "devconfig/framework/irulepicturepage.h"

namespace Ui {
class CVideoAnalyseConfig;
}
class CRegulationDomeCamera;
class CRegulationGoods;
class CRegulationPainting;
class CRegulationdiagnosis;

// The video analysis of the bound channel: on or off, the algorithm, its rule (edited in
// the rule dialogs over a fresh snapshot) and what an analysis alarm sets off.
class CVideoAnalyseConfig : public CAlarmLinkPage, public IRulePicturePage
{
    Q_OBJECT
public:
    // Rule snapshot kinds asked of the screen.
    enum SnapshotKind
    {
        SnapshotNone = 0,
        SnapshotPerimeter = 1,
        SnapshotObjectCare = 2,
        SnapshotDome = 4,
    };

    explicit CVideoAnalyseConfig(QWidget *parent = nullptr);
    ~CVideoAnalyseConfig() override;

    CRegulationPainting *perimeterDialog() const { return m_painting; }
    CRegulationGoods *objectCareDialog() const { return m_goods; }
    CRegulationdiagnosis *diagnosisDialog() const { return m_diagnosis; }
    CRegulationDomeCamera *domeDialog() const { return m_dome; }
    // The channel of the last accepted reply (-1 before it).
    int currentChannel() const { return m_channel; }

signals:
    void catchRulePicture(int kind);
    void updateRulePEACapturepic(const QString &path);
    void updateRuleOSACapturepic(const QString &path);
    void updateRuleBCTCapturepic(const QString &path);
    void updateRuleCapturePic(const QString &path, int kind);
    void ptzControllOrder(int command, int value, int target, int speed, int kind);

public slots:
    void onUpdateRuleCapturePic(const QString &path, int kind) override
    {
        emit updateRuleCapturePic(path, kind);
    }
    void onEnableCheckStatusChanged(int state) override;
    void onFunctionChoice();
    void onArithmethisChoice(int index);
    void onGetStrRulePea();
    void onGetStrRuleOSC();
    void onGetStrRulwAVD();
    void onGetStrRulwBCT();
    void onRuleCapturepicType(const QString &path, int kind);

protected:
    PYX_AlarmLinkInfo *linkBlock() override;
    void afterFill(bool ok) override;
    void storeOwnFields() override;

private:
    // The stored value of a list position (-1 for none).
    int algorithmAt(int index) const;
    void setLinkageEnabled(bool on);
    // The bound channel's dome preset entry, or null when the record has none for it.
    PYX_BctPreset *presetEntry() const;
    bool supports(const uint8_t *bytes) const;
    void askSnapshot(int kind);

    std::unique_ptr<Ui::CVideoAnalyseConfig> ui;
    PYX_VideoAnalyseInfo *m_record = nullptr;
    int m_channel = -1;
    int m_pendingSnapshot = SnapshotNone;
    CRegulationPainting *m_painting = nullptr;
    CRegulationGoods *m_goods = nullptr;
    CRegulationdiagnosis *m_diagnosis = nullptr;
    CRegulationDomeCamera *m_dome = nullptr;
};

#endif // CVIDEOANALYSECONFIG_H
