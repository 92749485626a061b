#ifndef CALARMRECORD_H
#define CALARMRECORD_H

#include <QObject>

// The alarm recording of one device channel: start() asks the library to
// record the channel and a one-second tick stops it again after the duration.
// A repeated start while recording changes nothing. GUI thread.
class CAlarmRecord : public QObject
{
    Q_OBJECT

public:
    CAlarmRecord(long deviceId, int channel, int kind, int seconds);
    ~CAlarmRecord() override;

    void start();
    bool isRecording() const { return m_timerId != -1; }
    int kind() const { return m_kind; }

    // Length of one tick; tests shorten it.
    static void setTickInterval(int ms);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    long m_deviceId;
    int m_channel;
    int m_timerId = -1;
    int m_duration;
    int m_ticks = 0;
    int m_kind;
};

#endif // CALARMRECORD_H
