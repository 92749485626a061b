/*
 * Declares the ballast settings dialog. Callers set the name fallback and device time before
 * initLightSet. After Save they read cfg(), clockOffset() and the text and unit getters, all of
 * which setBtnClicked fills.
 */
#ifndef CLIGHTCONTROLDIALOG_H
#define CLIGHTCONTROLDIALOG_H

#include "bridge/cgloballogic.h"
#include "widgets/cboxdialog.h"

#include <QDateTime>

namespace Ui {
class cLightControlDialog;
}

// Edits one ballast's settings (name, control mode, presets, switch times, protection
// temperature and illumination with their actions) and the controller's clock. Sends
// nothing: the channel page takes the record and the clock offset after Save.
class CLightControlDialog : public CBoxDialog
{
    Q_OBJECT

public:
    CLightControlDialog(int channelIndex, QWidget *parent = nullptr);
    ~CLightControlDialog() override;

    const PYX_EBM_Cfg &cfg() const { return m_cfg; }
    int clockOffset() const { return m_clockOffset; }
    void setNameText(const QString &name) { m_nameText = name; }
    void setDeviceTime(const QDateTime &time) { m_deviceTime = time; }
    QString modeText() const { return m_modeText; }
    QString valueText() const { return m_valueText; }
    int illuminationChosen() const { return m_illuminationChosen; }
    int fahrenheit() const { return m_fahrenheit; }
    // preset must be 0 to 3, for A to D.
    int level(int preset) const { return m_levels[preset]; }

public slots:
    void initLightSet(PYX_EBM_Cfg cfg);
    void setBtnClicked();
    void setPower();
    void getPower();
    void tempModeChanged(int index);
    void tempControlModelChange(int index);
    void lightControlModelChange(int index);
    void checkBtnRemoteClicked();
    void checkBtnTimeClicked();
    void checkBtnTempClicked();
    void checkBtnLlluminationClicked();
    void OnControlNameChange();
    void updateTime();

signals:
    void dialogExit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setUnitLabel(bool fahrenheit);

    Ui::cLightControlDialog *ui;
    int m_channelIndex;
    // Value-initialised to zeros; initLightSet replaces it and setBtnClicked edits it in place.
    PYX_EBM_Cfg m_cfg{};
    int m_clockOffset = 0;
    QDateTime m_deviceTime;
    // Preset percentages for A to D, shown until initLightSet loads the record's levels.
    int m_levels[4] = {100, 75, 50, 20};
    QString m_modeText;
    QString m_valueText;
    QString m_nameText;
    // 1 when illumination and 0 when temperature was the chosen protection at the last Save.
    int m_illuminationChosen = 0;
    int m_fahrenheit = 0;
    // Set by any change of the clock widget while its signals are not blocked; initLightSet clears
    // it.
    bool m_timeEdited = false;
};

#endif // CLIGHTCONTROLDIALOG_H
