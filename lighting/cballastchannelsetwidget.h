/*
 * Declares the widget for one ballast channel. It keeps a private copy of the whole configuration
 * table, of which only the entry at m_channelIndex is drawn and edited. It also holds the four
 * preset levels, the clock offset to the controller and the flags that blinkStatus reads. Toward
 * the outside it only emits signals: to start or stop polling, to request a fresh record and to
 * hand over a changed entry.
 */
#ifndef CBALLASTCHANNELSETWIDGET_H
#define CBALLASTCHANNELSETWIDGET_H

#include "bridge/cgloballogic.h"

#include <QDateTime>
#include <QWidget>

class CLightControlDialog;
class QLabel;
class QTimer;
class QAbstractButton;

namespace Ui {
class CBallastChannelSet;
}

// One ballast of a lighting controller: its state, power and switch times, the power
// presets, the slider, OFF and the settings dialog. Never talks to the device: every
// change goes to the device page as ballastCfgChange.
class CBallastChannelSetWidget : public QWidget
{
    Q_OBJECT

public:
    // Blink timer period; a full blink cycle takes two periods.
    static constexpr int kBlinkMs = 500;

    CBallastChannelSetWidget(QWidget *parent, int channel);
    ~CBallastChannelSetWidget() override;

    // Seconds added to local time to get the controller's clock.
    void setClockOffset(int offset) { m_clockOffset = offset; }
    int clockOffset() const { return m_clockOffset; }
    void setFahrenheit(bool on) { m_fahrenheit = on; }
    bool fahrenheit() const { return m_fahrenheit; }
    // This channel's entry in the private copy of the table.
    const PYX_EBM_Cfg &ballast() const { return m_cfgCopy->cfg[m_channelIndex]; }
    CLightControlDialog *lightDialog() const { return m_lightDialog; }
    bool isAbnormal() const { return m_abnormal; }
    bool isBlinking() const { return m_valueBlink; }

public slots:
    void decInfoChange(PYX_EBM_CfgAll *cfg);
    void updateDevInfo(PYX_EBM_Cfg cfg);
    void updateBallastStatus(PYX_EBMSensorInfo *sensor);
    void clearBallastCfg();
    void powerStatusChange(int percent);
    void btnAClicked();
    void btnBClicked();
    void btnCClicked();
    void btnDClicked();
    void powerSave();
    void btnOpenClicked();
    void setDialog();
    void btnReFreshClicked();
    void blinkStatus();
    void updateChannelStatus(uint mask);
    void updateData();

signals:
    // true asks the device page to run polling, and false asks it to stop.
    void ballastStatusThreadControl(bool run);
    void refreshBtnClicked(int ballast);
    // cfg points into this widget's m_cfgCopy; the device page copies *cfg at once.
    void ballastCfgChange(PYX_EBM_Cfg *cfg, int ballast, int clockOffset, int refreshFlag);
    void powerChange(int percent);

private:
    // The values a record or a sensor reading shows.
    struct Shown
    {
        // In hundredths of a percent; 0 and 255 mean off.
        int power;
        int onHour, onMinute, offHour, offMinute;
        int protectTemperature;
        int illuminationSet;
        int controlMode;
        int runStatus;
    };
    void show(const Shown &s, bool fromRecord);
    void showOff();
    void presetClicked(int preset);
    void handOver(int refreshFlag);
    void setControlsEnabled(bool on);
    void checkOnly(QAbstractButton *button);
    static void colour(QLabel *label, const QColor &colour);
    QDateTime controllerTime() const;

    Ui::CBallastChannelSet *ui;
    CLightControlDialog *m_lightDialog;
    // Preset percentages for A, B, C and D, compared with the shown percentage to choose the
    // checked button.
    int m_levels[4] = {0, 0, 0, 0};
    QString m_modeText;
    QString m_titleText;
    int m_clockOffset = 0;
    bool m_valueBlink = false;
    bool m_abnormal = false;
    bool m_autoControl = false;
    // Set by setDialog and cleared by the next updateDevInfo, which then opens the dialog.
    bool m_dialogPending = false;
    bool m_valueBlinkPhase = false;
    // Starts as true so that the first abnormal tick shows the label before hiding it.
    bool m_statusBlinkPhase = true;
    // Clamped index into the ballast table; channel numbers start at 1.
    int m_channelIndex;
    bool m_fahrenheit = false;
    PYX_EBM_CfgAll *m_cfgCopy;
    QTimer *m_blinkTimer;
    QDateTime m_lastSwitchMinute; // the switch minute already refreshed
};

#endif // CBALLASTCHANNELSETWIDGET_H
