#ifndef CBALLASTSETWIDGET_H
#define CBALLASTSETWIDGET_H

#include "bridge/cgloballogic.h"

#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>

class CBallastChannelSetWidget;
class CMyThread;
class QLabel;
class QTimer;

namespace Ui {
class cBallastSetWidget;
}

// The page of one lighting controller: its clock, version and sensors, and the four
// ballast pages. It owns the controller's configuration and sensor records and does
// every exchange with the device; a status thread reads the sensors every 2000 ms.
class CBallastSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBallastSetWidget(QWidget *parent = nullptr);
    ~CBallastSetWidget() override;

    long boundDevice() const { return m_device.load(); }
    int clockOffset() const { return m_clockOffset; }
    bool fahrenheit() const { return m_fahrenheit; }
    bool isPolling() const;
    CBallastChannelSetWidget *channelPage(int ballast) const { return m_channels[ballast]; }
    const PYX_EBM_CfgAll &configRecord() const { return *m_config; }
    const PYX_EBMSensorInfo &sensorRecord() const { return *m_sensor; }

    // The status thread's function and loop.
    static int BallastStatusThreadEntry(void *page);
    void BallastStatusLoop();
    void StartBallastStatusThread();
    void StopBallastStatusThread();
    void RequestStopBallastStatusThread();

public slots:
    void deviceChanged(long deviceId, int channel);
    void refreshChannel(int ballast);
    void ballastSetUpdate(PYX_EBM_Cfg *cfg, int ballast, int clockOffset, int refresh);
    void save();
    void timerUpdate();
    void updateBallastStatus();
    void onDeviceConfigUpdate(long deviceId, int channel, int configId, const char *data, int length,
                              int result);
    void onDeviceConfigSaved(long deviceId, int channel, int configId, int result);
    void updateBallastStatusThread(bool run);

signals:
    void deviceChange(PYX_EBM_CfgAll *cfg);
    void showLoading();
    void hideLoading();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void readConfig(int ballastIndex);
    void readSensors();
    void setOffset(int offset);
    bool takeRequest(QSet<const void *> &pending, const void *data);
    void showReading(QLabel *value, QLabel *unit, int reading, bool temperature);

    Ui::cBallastSetWidget *ui;
    CBallastChannelSetWidget *m_channels[4] = {};
    PYX_EBM_CfgAll *m_config;
    PYX_EBMSensorInfo *m_sensor;
    int m_clockOffset = 0;
    std::atomic<long> m_device{0};
    CMyThread *m_thread;
    std::atomic<bool> m_stop{false};
    int m_pendingBallast = -1;
    bool m_fahrenheit = false;
    QWidget *m_loading;
    QTimer *m_clockTimer;
    QTimer *m_resumeTimer; // resumes polling after a read, without sleeping

    // Requests in flight: each read has a buffer of its own, released by its reply.
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_loopActive = false;
    QSet<const void *> m_configRequests;
    QSet<const void *> m_sensorRequests;
};

#endif // CBALLASTSETWIDGET_H
