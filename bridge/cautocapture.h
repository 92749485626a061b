#ifndef CAUTOCAPTURE_H
#define CAUTOCAPTURE_H

#include <QDateTime>
#include <QObject>
#include <QString>

struct PlayWndInfo;

// Automatic capture: at a fixed period, a snapshot of every playing pane into
// <capture folder>/<device name>_<channel + 1>/<yyyyMMddhhmmsszzz>.bmp. The
// pictures are reported by the bridge's autoCapturePicture; they never open
// the capture viewer. GUI thread only.
class CAutoCapture : public QObject
{
    Q_OBJECT

public:
    static CAutoCapture *Instance();
    static void UnInstance();

    // The file of one pane's snapshot taken at time; empty when the name would
    // leave the capture folder.
    static QString snapshotFile(const QString &captureFolder, const QString &deviceName, int channel,
                                const QDateTime &time);

    bool isRunning() const { return m_timerId != -1; }
    int intervalMs() const { return m_intervalMs; }

    // The snapshots of one tick: every playing pane.
    void captureAll();

public slots:
    // Stops a running capture; with enable, starts one of period seconds
    // (at least one second).
    void onAutoCapture(bool enable, int seconds);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    CAutoCapture();
    ~CAutoCapture() override;

    static CAutoCapture *s_instance;
    int m_timerId = -1;
    int m_intervalMs = 0;
};

#endif // CAUTOCAPTURE_H
