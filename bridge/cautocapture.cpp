/*
 * Takes periodic snapshots of every pane that is playing. onAutoCapture restarts a timer with the
 * chosen period, and each tick calls captureAll. captureAll reads the play-window list from the
 * global data and builds one BMP path per pane under the global logic's capture folder. It then
 * asks the global logic to capture that pane into the path. The singleton is made on first use;
 * UnInstance deletes it, and the destructor kills a running timer.
 */
#include "cautocapture.h"

#include "cgloballogic.h"
#include "cglobaldata.h"

#include "core/capppaths.h"

#include <QDateTime>
#include <QTimerEvent>

#include <climits>
#include <cstring>

CAutoCapture *CAutoCapture::s_instance = nullptr;

namespace {

constexpr int kMinPeriodMs = 1000;

} // namespace

CAutoCapture *CAutoCapture::Instance()
{
    if (!s_instance)
        s_instance = new CAutoCapture;
    return s_instance;
}

void CAutoCapture::UnInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CAutoCapture::CAutoCapture()
    : QObject(nullptr)
{
}

CAutoCapture::~CAutoCapture()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
}

QString CAutoCapture::snapshotFile(const QString &captureFolder, const QString &deviceName, int channel,
                                   const QDateTime &time)
{
    // An empty name stays empty ("_1"); any other is made safe for one path component.
    const QString name = deviceName.isEmpty() ? QString() : CAppPaths::safeName(deviceName);
    // Channel 0 of device "Gate" gives <folder>/Gate_1/<yyyyMMddhhmmsszzz>.bmp, with the channel
    // shown counting from one.
    const QString file = QStringLiteral("%1/%2_%3/%4.bmp")
                             .arg(captureFolder, name, QString::number(channel + 1),
                                  time.toString(QStringLiteral("yyyyMMddhhmmsszzz")));
    // A path that would lead outside the capture folder yields an empty string, which captureAll
    // skips.
    return CAppPaths::isInside(file, captureFolder) ? file : QString();
}

void CAutoCapture::onAutoCapture(bool enable, int seconds)
{
    // Any running timer is killed first, so a second call replaces the period instead of adding a
    // timer, and a disable stops the captures.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    if (!enable)
        return;
    // A period below a second would capture continuously.
    m_intervalMs = seconds > INT_MAX / 1000 ? INT_MAX : qMax(kMinPeriodMs, seconds * 1000);
    // Zero or negative seconds give 1000 ms and 5 give 5000 ms. Anything above INT_MAX/1000
    // (2147483) gives INT_MAX, so the multiplication cannot overflow.
    m_timerId = startTimer(m_intervalMs);
}

void CAutoCapture::timerEvent(QTimerEvent *event)
{
    // Events from any timer other than the current one are ignored.
    if (event->timerId() != m_timerId || m_timerId == -1)
        return;
    captureAll();
}

void CAutoCapture::captureAll()
{
    const QList<PlayWndInfo> playing = CGlobalData::Instance()->getPlayWndList();
    // When no pane plays, nothing is captured and the capture folder is not read.
    if (playing.isEmpty())
        return;
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    const QString folder = bridge->getCapturePath();
    for (const PlayWndInfo &pane : playing) {
        PYX_DeviceInfo device;
        bridge->getDeviceInfo(pane.deviceId, &device);
        // strnlen stops at the array's end, so a name that fills the whole buffer without a
        // terminator is still read within bounds.
        const QString name =
            QString::fromLocal8Bit(device.name, static_cast<int>(strnlen(device.name, sizeof(device.name))));
        // The time is taken separately for each pane, so the panes of one tick can differ by
        // milliseconds in their file names.
        const QString file = snapshotFile(folder, name, pane.channel, QDateTime::currentDateTime());
        if (!file.isEmpty())
            bridge->autoCaptureByWnd(pane.wndNo, file);
    }
}
