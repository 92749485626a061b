/*
 * Runs one channel's alarm recording: start() asks the global logic to record the channel and
 * starts a timer, and timerEvent counts ticks and asks the global logic to stop once the duration
 * has passed.
 */
#include "calarmrecord.h"

#include "cgloballogic.h"

#include <QTimerEvent>

namespace {

int s_tickMs = 1000;

} // namespace

CAlarmRecord::CAlarmRecord(long deviceId, int channel, int kind, int seconds)
    : QObject(nullptr)
    , m_deviceId(deviceId)
    , m_channel(channel)
    , m_duration(seconds)
    , m_kind(kind)
{
}

CAlarmRecord::~CAlarmRecord()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
}

void CAlarmRecord::setTickInterval(int ms)
{
    // Only timers started after this call use the new length.
    s_tickMs = ms;
}

void CAlarmRecord::start()
{
    if (m_timerId != -1)
        return;
    m_ticks = 0;
    CGlobalLogic::Instance()->startAlarmRecord(m_deviceId, m_channel, m_kind);
    m_timerId = startTimer(s_tickMs);
}

void CAlarmRecord::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == -1)
        return;
    // With 15 seconds, the first fifteen events only count, and the sixteenth stops the recording.
    if (m_ticks++ < m_duration)
        return;
    CGlobalLogic::Instance()->stopAlarmRecord(m_deviceId, m_channel, m_kind);
    killTimer(m_timerId);
    m_timerId = -1;
}
