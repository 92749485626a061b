#ifndef CREGULATIONDOMECAMERA_H
#define CREGULATIONDOMECAMERA_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxanalyserecords.h"

#include <QString>

#include <memory>

class CDomeCameraPresetPoint;
class QStandardItemModel;

namespace Ui {
class CRegulationDomeCamera;
}

// The dome-camera tracking rule: on or off, speed, target size, limit, and either a watch
// preset with its masked regions or a cruise line of preset points. The dialog edits its
// own copies of the tracking block and of the channel's region-mask block; OK stores the
// form and emits getStrRuleBCT(), after which the opener takes both blocks back.
class CRegulationDomeCamera : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int MinInterval = 5;
    static constexpr int MaxInterval = 120;

    explicit CRegulationDomeCamera(QWidget *parent = nullptr);
    ~CRegulationDomeCamera() override;

    // Takes both blocks (a null mask block counts as an empty one) and the first value of
    // the PTZ order; nothing happens without a tracking block.
    void setDomeTrackInfo(const PYX_BctRule *trackInfo, int ptzTarget, const PYX_BctPreset *maskInfo);
    const PYX_BctRule &trackInfo() const { return m_track; }
    const PYX_BctPreset &maskInfo() const { return m_mask; }
    CDomeCameraPresetPoint *maskDialog() const { return m_maskDialog; }

signals:
    void updateCapturePic(const QString &path);
    void ptzControllOrder(int command, int value, int target, int speed, int snapshotKind);
    void getStrRuleBCT();

public slots:
    void onComboBoxTypeChanged(int index);
    void onComboBoxCruiseChanged(int index);
    void onComboBoxPresetChanged(int index);
    void onAddPresetPoint();
    void onDeletaDataRow();
    void onOpenPresetPointSetting();
    void onSavePresetPointInfo();
    void onSaveDomeConfigInfo();
    void onUpdateCapturePic(const QString &path);

private:
    void showTypeControls(int type);
    void refillPoints();
    PYX_BctCruisePoint *line();

    std::unique_ptr<Ui::CRegulationDomeCamera> ui;
    PYX_BctRule m_track = {};
    PYX_BctPreset m_mask = {};
    int m_currentLine = 0;
    int m_ptzTarget = 0;
    CDomeCameraPresetPoint *m_maskDialog = nullptr;
    QStandardItemModel *m_points = nullptr;
};

#endif // CREGULATIONDOMECAMERA_H
