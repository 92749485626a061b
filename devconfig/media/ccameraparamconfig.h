#ifndef CCAMERAPARAMCONFIG_H
#define CCAMERAPARAMCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

#include <QList>
#include <QVariant>

#include <memory>

class QWidget;
namespace Ui {
class CCameraParamConfig;
}

// Image parameters of the bound camera channel: exposure, day and night, scene, noise
// reduction, gain, wide dynamic range, clear fog, fisheye scene and the switches.
class CCameraParamConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CCameraParamConfig(QWidget *parent = nullptr);
    ~CCameraParamConfig() override;

    // The exposure text of an edit in microseconds (0.1 gives 100).
    static int exposureMicroseconds(const QString &text);
    // "HandOper1/25" for 40,000 µs.
    static QString shutterText(quint32 microseconds);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onCurrentIndexChangedScene(int index);
    void onLeExposureModeTimeChanged();
    void onCurrentIndexDayNightModeChanged(int index);
    bool saveCameraParam();

protected:
    QString validate() override;
    void beforeSave() override;

private:
    bool exposureEdited() const;
    // A control and where its value lies: in the channel's image or video entry.
    struct Field
    {
        QWidget *widget;
        bool video;
        int offset;
        int scale; // combo boxes: stored value = index × scale
    };

    int channel() const;
    int imageBase() const;
    int videoBase() const;
    void showRow(const QList<QWidget *> &row, bool shown);
    void switchDayNightRow(int value);
    QVariant state(QWidget *w) const;

    std::unique_ptr<Ui::CCameraParamConfig> ui;
    PYX_CameraParamAll *m_record = nullptr;
    QList<Field> m_fields;
    QList<QVariant> m_filled; // each field's state after the fill
    QList<QWidget *> m_timeGroup;
    QVariant m_dayNightFilled;
    QList<QWidget *> m_adjustGroup;
    QList<QWidget *> m_thresholdGroup;
    QList<QWidget *> m_modeRow;
    QList<QWidget *> m_fogRow;
    QList<QWidget *> m_fisheyeRow;
    bool m_exposureFilledAuto = false;
    QString m_lowerFilled;
    QString m_upperFilled;
};

#endif // CCAMERAPARAMCONFIG_H
