#ifndef CDOMECAMERAPRESETPOINT_H
#define CDOMECAMERAPRESETPOINT_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxanalyserecords.h"

#include <QRect>
#include <QString>

#include <memory>

class CRegionalCoverageWidget;

namespace Ui {
class CDomeCameraPresetPoint;
}

// Up to six masked regions over a snapshot of the dome's watch preset. The dialog edits
// its own copy of the region-mask block; OK writes the shown rectangles back into it.
class CDomeCameraPresetPoint : public CBoxDialog
{
    Q_OBJECT
public:
    static constexpr int Units = 8192;

    explicit CDomeCameraPresetPoint(QWidget *parent = nullptr);
    ~CDomeCameraPresetPoint() override;

    void setMaskInfo(const PYX_BctPreset *maskInfo);
    const PYX_BctPreset &maskInfo() const { return m_info; }
    // The mask widget of a slot, or null before it is first needed.
    CRegionalCoverageWidget *maskWidget(int slot) const;
    // The picture's rectangle in the dialog.
    QRect pictureRect() const;

signals:
    void updateCapturePic(const QString &path);
    void savePresetPointInfo();

public slots:
    void getCapturePictureInfo(const QString &path);
    void onEnableCheckStatusChanged(int state);
    void onAddReginMask();
    void onSaveRegionMask();

private:
    void showRegionMasks(bool on);
    CRegionalCoverageWidget *ensureMask(int slot);

    std::unique_ptr<Ui::CDomeCameraPresetPoint> ui;
    PYX_BctPreset m_info = {};
    CRegionalCoverageWidget *m_masks[PYX_BctMasks] = {};
};

#endif // CDOMECAMERAPRESETPOINT_H
