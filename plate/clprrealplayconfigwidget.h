/*
 * Declares a panel widget bound through an LprExchange to one device channel, which deviceId() and
 * channel() read back, and to a play window number held in m_wnd. Each LprRecord member owns the
 * byte record of one plate function. The onUpdate slots receive library replies tagged with
 * device, channel, function and result, which the binding's matches() can compare against its own
 * pair. The other private slots react to the panel's controls, and onOpenVideoResult and
 * onCloseVideoResult take the number of a pane whose video opened or closed.
 */
#ifndef CLPRREALPLAYCONFIGWIDGET_H
#define CLPRREALPLAYCONFIGWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

class CLprConfigDialog;
class CLPRPlateAreaSetDialog;
class QStandardItemModel;

namespace Ui {
class CLPRRealPlayConfigWidget;
}

// The panel beside a live pane that shows a plate camera: light and recognise modes,
// a recognition on demand, the gate, the LED show, the two plate dialogs and the list
// of recognised plates. It follows the pane's video through the library.
class CLPRRealPlayConfigWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    explicit CLPRRealPlayConfigWidget(QWidget *parent = nullptr);
    ~CLPRRealPlayConfigWidget() override;

    void setPlayWnd(int wnd);
    int playWnd() const { return m_wnd; }
    long deviceId() const { return m_bind.deviceId(); }
    int channel() const { return m_bind.channel(); }

    // One recognised plate (the arguments of the bridge's showPlatePicture).
    void addLPRInfo(long deviceId, int channel, int wnd, const QString &picturePath, char *data,
                    const QString &text);

private slots:
    void onBtnRecognize();
    void onBtnOpenGate();
    void onBtnSetArea();
    void onBtnLedConfig();
    void onBtnSaveLedShow();
    void onLightModeChanged(int index);
    void onLightLevelChanged(int index);
    void onRecognizeModeChanged(int index);
    void onShowTypeChanged(int index);
    void onLineNoChanged(int index);
    void onUpdateGetLPRLightControl(long deviceId, int channel, int function, int result);
    void onUpdateSetLPRLightControl(long deviceId, int channel, int function, int result);
    void onUpdateGetLPRRecognizeMode(long deviceId, int channel, int function, int result);
    void onUpdateSetLPRRecognizeMode(long deviceId, int channel, int function, int result);
    void onUpdateGetLedShowConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetLedShowConfig(long deviceId, int channel, int function, int result);
    void onUpdateSetOpenGateConfig(long deviceId, int channel, int function, int result);
    // Carries the window number as well as device and channel, like addLPRInfo.
    void onCapturePictureByPlateFunction(long deviceId, int channel, int wnd, const QString &path);
    void onOpenVideoResult(int wnd, long info);
    void onCloseVideoResult(int wnd);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readPane();
    QString deviceName(long deviceId) const;
    void writeLight(int mode, int levelIndex);
    void fitToCaptions();

    Ui::CLPRRealPlayConfigWidget *ui;
    CLprConfigDialog *m_configDialog = nullptr;
    CLPRPlateAreaSetDialog *m_areaDialog = nullptr;
    QStandardItemModel *m_model;
    int m_wnd = 0;
    // The bound device channel, device 0 and channel 0 until it is set; deviceId() and channel()
    // return its values.
    LprExchange m_bind;
    // Each record lives on the heap through LprRecord, so a reply the library writes after the
    // panel is gone still lands in memory that exists for another minute.
    LprRecord<LPRLightControl> m_light;
    LprRecord<LPRRecognize> m_recognize;
    LprRecord<LPRRecognizeMode> m_recognizeMode;
    LprRecord<LPRLedShowConfig> m_ledShow;
    LprRecord<LPROpenGateConfig> m_openGate;
};

#endif // CLPRREALPLAYCONFIGWIDGET_H
