/*
 * Drives the simulated video windows: live previews starting and stopping, device loss and
 * removal, sound focus, digital zoom, PTZ commands, BMP captures, and a frame clock that advances
 * frame counters and asks the renderer to repaint. The public methods take no lock themselves,
 * while the delayed start callback and tick lock the library mutex. Each change to a window issues
 * a new window token, so callbacks scheduled under an older token do nothing. Captures are
 * rendered and saved on the I/O thread from snapshots taken earlier. Repaints go requestUpdate,
 * then one event to the renderer, then takeUpdates and paintState, which hand over a copy of each
 * window's state.
 */
#include "cpyxmedia.h"

#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxdownloads.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "cpyxplayback.h"
#include "cpyxprojects.h"
#include "cpyxptz.h"
#include "cpyxrecording.h"
#include "cpyxrenderer.h"
#include "cpyxtours.h"
#include "pyxtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace {

QString uniquePath(const QString &path)
{
    // Returns the path itself when free, else the first free <name>_<n>.<suffix>: with shot.bmp
    // and shot_1.bmp taken it gives shot_2.bmp.
    if (!QFile::exists(path))
        return path;
    const QFileInfo fi(path);
    for (int i = 1;; ++i) {
        const QString candidate =
            fi.dir().filePath(QStringLiteral("%1_%2.%3").arg(fi.completeBaseName()).arg(i).arg(fi.suffix()));
        if (!QFile::exists(candidate))
            return candidate;
    }
}

} // namespace

CPyxMedia::CPyxMedia(CPyxLibrary &lib)
    : m_lib(lib)
{
}

void CPyxMedia::clear()
{
    // A new generation makes any pending tick exit, and m_ticking is cleared so the next
    // ensureTicking starts a fresh chain.
    ++m_generation;
    m_ticking = false;
    m_soundWindow = -1;
    m_lib.tours().clear();
    m_lib.recording().clear();
    m_lib.downloads().clear();
    // Every window gets a new token so start callbacks still queued find a mismatch and return.
    // Fields are reset directly, so no close events are posted; only bound windows are repainted.
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        w.token = m_lib.windows().nextToken();
        w.pending = PyxContent::Idle;
        w.content = PyxContent::Idle;
        w.playback.reset();
        w.recording.reset();
        w.recordSuppressed = false;
        w.lost = false;
        w.sounding = false;
        w.zoomOn = false;
        w.scene = QImage();
        if (w.bound)
            requestUpdate(wnd);
    }
}

QImage CPyxMedia::scene(const QByteArray &serial, int channel, bool ptz)
{
    // Scenes are cached per "<serial>/<channel>" key, e.g. "ABC/2". The scene is built outside
    // m_sceneLock so painting does not block other lookups.
    const QByteArray key = serial + '/' + QByteArray::number(channel);
    {
        std::lock_guard<std::mutex> g(m_sceneLock);
        const auto it = m_scenes.constFind(key);
        if (it != m_scenes.constEnd())
            return *it;
    }
    const QSize size = ptz ? QSize(CPyxPicture::kSceneWidth, CPyxPicture::kSceneHeight) : QSize(640, 360);
    const QImage made = CPyxPicture::makeScene(key, size);
    std::lock_guard<std::mutex> g(m_sceneLock);
    // If another thread stored this key while the scene was being built, its image is returned and
    // the new one dropped, so all holders share one image.
    const auto it = m_scenes.constFind(key);
    if (it != m_scenes.constEnd())
        return *it;
    // Scenes no window or file uses any more go first.
    for (auto old = m_scenes.begin(); old != m_scenes.end() && m_scenes.size() >= kKeptScenes;) {
        if (old->isDetached())
            old = m_scenes.erase(old);
        else
            ++old;
    }
    m_scenes.insert(key, made);
    return made;
}

QImage CPyxMedia::noSourcePicture()
{
    QImage img(640, 360, QImage::Format_RGB32);
    img.fill(QColor(32, 32, 40));
    QPainter p(&img);
    p.setPen(QColor(200, 200, 200));
    QFont font = p.font();
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("No source"));
    return img;
}

// ---------------------------------------------------------------- live streams

void CPyxMedia::fillWindow(int wnd, long deviceId, int channel, int stream, const FleetEntry &e)
{
    // Copies the stream geometry of the chosen stream (0 main, else sub) and resets all frame
    // counters so measured fps starts from now. If the device is gone the fleet entry's name is
    // used; fps is held to 1..60, which bounds the frame numbers tick derives.
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    const PyxDevice *d = m_lib.devices().find(deviceId);
    const FleetStream &s = stream == 0 ? e.mainStream : e.subStream;
    w.deviceId = deviceId;
    w.channel = channel;
    w.stream = stream;
    w.serial = e.serial;
    w.ptz = e.hasPtz(channel);
    w.deviceName = d ? QString::fromLocal8Bit(pyx::fieldText(d->info.name)) : e.name;
    w.channelName = QString::fromUtf8(m_lib.config().channelName(e, channel));
    w.width = s.width;
    w.height = s.height;
    w.fps = qBound(1, s.fps, 60);
    w.kbps = s.kbps;
    w.lost = false;
    w.sounding = false;
    w.zoomOn = false;
    w.startMs = m_lib.clock().nowMs();
    w.frameNo = 0;
    w.producedFrame = -1;
    w.framesMade = 0;
    w.framesPainted = 0;
    w.callbackCalls = 0;
    w.fpsCount = 0;
    w.fpsBucketMs = w.startMs;
    w.measuredFps = 0;
}

// Checks synchronously and returns 1 at once; the picture arrives in a callback about 150 ms later
// (scaled). The token is stored before scheduling, and any later start or stop on this window
// replaces it, so this callback then returns without effect.
int CPyxMedia::startPreview(long deviceId, int wnd, int channel, int stream)
{
    if (!CPyxWindows::validWindow(wnd) || (stream != 0 && stream != 1))
        return PYXResult::InvalidParam;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (!w.registered || !w.bound)
        return PYXResult::InvalidParam;
    PyxDevice *d = nullptr;
    const FleetEntry *e = nullptr;
    if (const int ready = m_lib.devices().onlineChannel(deviceId, channel, true, &d, &e); ready != 1)
        return ready;
    const uint64_t token = w.token = m_lib.windows().nextToken();
    w.pending = PyxContent::Live;
    QByteArray serial = e->serial;
    int sceneChannel = channel;
    bool ptz = e->hasPtz(channel);
    bool noSource = false;
    // On a decoder, channels past its analog ones are outputs: with analog 4, channel 5 is output
    // 1. An output with no bound source shows the "No source" picture, and decoder outputs never
    // use PTZ.
    if (e->kind == FleetKind::Decoder && channel >= e->analog) {
        // A decoder's digital output shows what its bound source sees.
        noSource = !m_lib.config().decoderSource(*e, channel - e->analog, &serial, &sceneChannel);
        ptz = false;
    }
    m_lib.after("StartPreview", 150,
                [this, wnd, token, deviceId, channel, stream, serial, sceneChannel, ptz, noSource] {
                    // The picture is built before the lock is taken, so scene painting does not
                    // hold the library mutex.
                    const QImage picture = noSource ? noSourcePicture() : scene(serial, sceneChannel, ptz);
                    PyxGuard g(m_lib.mutex());
                    CPyxWindows::Window &win = m_lib.windows().window(wnd);
                    if (win.token != token)
                        return;
                    win.pending = PyxContent::Idle;
                    // Whatever the window showed before is closed with its events before the new
                    // content is filled in.
                    closeContent(wnd, true);
                    PyxDevice *dev = m_lib.devices().find(deviceId);
                    const FleetEntry *entry = dev ? m_lib.devices().entryOf(*dev) : nullptr;
                    // The device is looked up again since it may have gone offline or been removed
                    // during the delay; the start then reports Offline or DeviceNotExist in
                    // StreamStarted's last field.
                    if (!dev || dev->info.connState != 1 || !entry) {
                        m_lib.post(PYXEvent::StreamStarted, deviceId, channel, stream, wnd,
                                   dev ? PYXResult::Offline : PYXResult::DeviceNotExist);
                        return;
                    }
                    fillWindow(wnd, deviceId, channel, stream, *entry);
                    win.scene = picture;
                    win.content = PyxContent::Live;
                    win.recordSuppressed = false;
                    m_lib.post(PYXEvent::VideoShown, deviceId, channel, wnd);
                    m_lib.post(PYXEvent::StreamStarted, deviceId, channel, stream, wnd, 0);
                    m_lib.post(PYXEvent::ResolutionChanged, wnd, win.width, win.height);
                    // Recording rules are evaluated only once the window is live; the frame clock
                    // then starts if idle.
                    m_lib.recording().evaluate(wnd);
                    ensureTicking();
                    requestUpdate(wnd);
                });
    return 1;
}

// Live content stops its recording and, with events, posts VideoClosed then StreamStopped;
// playback is finished by the playback part. Either way the window ends Idle with no scene. The
// token is not changed here; callers that must cancel pending work issue a new one.
void CPyxMedia::closeContent(int wnd, bool events)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (w.content == PyxContent::Live) {
        m_lib.recording().stop(wnd, events);
        if (events) {
            m_lib.post(PYXEvent::VideoClosed, w.deviceId, w.channel, wnd);
            m_lib.post(PYXEvent::StreamStopped, w.deviceId, w.channel, w.stream, wnd);
        }
    } else if (w.content == PyxContent::Playback) {
        m_lib.playback().finish(wnd, events);
    }
    if (m_soundWindow == wnd)
        m_soundWindow = -1;
    w.content = PyxContent::Idle;
    w.playback.reset();
    w.recording.reset();
    w.lost = false;
    w.sounding = false;
    w.zoomOn = false;
    w.scene = QImage();
    requestUpdate(wnd);
}

int CPyxMedia::stopWindow(int wnd)
{
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Returns 0 when nothing live is showing or starting. A start still pending is cancelled by
    // the new token and counts as 1 even though no content closes.
    if (w.content != PyxContent::Live && w.pending != PyxContent::Live)
        return 0;
    w.token = m_lib.windows().nextToken();
    w.pending = PyxContent::Idle;
    if (w.content == PyxContent::Live)
        closeContent(wnd, true);
    return 1;
}

// Only windows already showing live content of this channel are stopped; a start still pending for
// it is left to run. Returns 1 if any window stopped.
int CPyxMedia::stopPreview(long deviceId, int channel)
{
    if (!m_lib.devices().find(deviceId))
        return PYXResult::DeviceNotExist;
    int stopped = 0;
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        const CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.content == PyxContent::Live && w.deviceId == deviceId && w.channel == channel)
            stopped += stopWindow(wnd);
    }
    return stopped > 0 ? 1 : 0;
}

// A live window stays Live but is marked lost: its recording stops, sound is released and
// StreamLost is posted, and an already lost window is skipped. Playback from the device is closed,
// local playback goes on, and the device's downloads end either way.
void CPyxMedia::deviceLost(long deviceId)
{
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.deviceId != deviceId)
            continue;
        if (w.content == PyxContent::Live && !w.lost) {
            m_lib.recording().stop(wnd, true);
            w.lost = true;
            if (m_soundWindow == wnd)
                m_soundWindow = -1;
            w.sounding = false;
            m_lib.post(PYXEvent::StreamLost, deviceId, w.channel, wnd, 0, w.stream);
            requestUpdate(wnd);
        } else if (w.content == PyxContent::Playback && w.playback && !w.playback->local) {
            w.token = m_lib.windows().nextToken();
            closeContent(wnd, true);
        }
    }
    m_lib.downloads().endOfDevice(deviceId);
}

// Unlike deviceLost, live windows are closed outright and any pending start on them is cancelled.
void CPyxMedia::deviceRemoved(long deviceId)
{
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.deviceId != deviceId)
            continue;
        const bool devicePlayback = w.content == PyxContent::Playback && w.playback && !w.playback->local;
        if (w.content == PyxContent::Live || devicePlayback) {
            w.token = m_lib.windows().nextToken();
            w.pending = PyxContent::Idle;
            closeContent(wnd, true);
        }
    }
    m_lib.downloads().endOfDevice(deviceId);
}

int CPyxMedia::streamsOf(long deviceId) const
{
    int n = 0;
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        const CPyxWindows::Window &w = m_lib.windows().window(wnd);
        // Lost streams are not counted.
        if (w.content == PyxContent::Live && !w.lost && w.deviceId == deviceId)
            ++n;
    }
    return n;
}

// ---------------------------------------------------------------- sound, colour, zoom, PTZ

int CPyxMedia::openSound(int wnd)
{
    // Only one window sounds at a time: opening another first posts a SoundSwitched off event for
    // the previous one. Returns 0 for an idle or lost window and 1 if it already sounds.
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (w.content == PyxContent::Idle || w.lost)
        return 0;
    if (w.sounding)
        return 1;
    if (m_soundWindow >= 0 && m_soundWindow != wnd) {
        CPyxWindows::Window &old = m_lib.windows().window(m_soundWindow);
        if (old.sounding) {
            old.sounding = false;
            m_lib.postInt(PYXEvent::SoundSwitched, old.deviceId, old.channel, 0, m_soundWindow);
        }
    }
    m_soundWindow = wnd;
    w.sounding = true;
    m_lib.postInt(PYXEvent::SoundSwitched, w.deviceId, w.channel, 1, wnd);
    return 1;
}

int CPyxMedia::closeSound(int wnd)
{
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Returns 0 when the window is not sounding or shows nothing; otherwise posts SoundSwitched
    // off.
    if (!w.sounding || w.content == PyxContent::Idle)
        return 0;
    w.sounding = false;
    if (m_soundWindow == wnd)
        m_soundWindow = -1;
    m_lib.postInt(PYXEvent::SoundSwitched, w.deviceId, w.channel, 0, wnd);
    return 1;
}

void CPyxMedia::colourChanged(int wnd)
{
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Idle windows post no event.
    if (w.content == PyxContent::Idle)
        return;
    m_lib.post(PYXEvent::ColourChanged, w.deviceId, w.channel, wnd);
    requestUpdate(wnd);
}

int CPyxMedia::displayRegion(int wnd, int left, int top, int right, int bottom, bool on)
{
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (w.content == PyxContent::Idle)
        return PYXResult::InvalidParam;
    if (on) {
        // Coordinates lie on an 8192 by 8192 grid over the picture and become fractions: left
        // 2048, top 0, right 6144, bottom 4096 gives (0.25, 0, 0.5, 0.5). Turning zoom off keeps
        // the last rectangle and only clears zoomOn.
        constexpr int kFull = 8192;
        if (left < 0 || top < 0 || right > kFull || bottom > kFull || left >= right || top >= bottom)
            return PYXResult::InvalidParam;
        w.zoom = QRectF(double(left) / kFull, double(top) / kFull, double(right - left) / kFull,
                        double(bottom - top) / kFull);
    }
    w.zoomOn = on;
    requestUpdate(wnd);
    return 1;
}

int CPyxMedia::ptzCommand(int wnd, int command, int speed, int param)
{
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Window state and command checks give InvalidParam before a window without PTZ gives
    // NotSupported.
    if (w.content != PyxContent::Live || w.lost || !CPyxPtz::validCommand(command, speed, param))
        return PYXResult::InvalidParam;
    if (!w.ptz)
        return PYXResult::NotSupported;
    return ptzOnChannel(w.deviceId, w.serial, w.channel, command, speed, param);
}

int CPyxMedia::ptzCommandByChannel(long deviceId, int channel, int command, int speed, int param)
{
    const PyxDevice *d = m_lib.devices().find(deviceId);
    if (!d)
        return PYXResult::DeviceNotExist;
    const FleetEntry *e = m_lib.devices().entryOf(*d);
    // Connection state 1 is the online case; anything else, or a device with no fleet entry, is
    // Offline.
    if (d->info.connState != 1 || !e)
        return PYXResult::Offline;
    if (channel < 0 || channel >= e->channelCount() || !CPyxPtz::validCommand(command, speed, param))
        return PYXResult::InvalidParam;
    if (!e->hasPtz(channel))
        return PYXResult::NotSupported;
    return ptzOnChannel(deviceId, e->serial, channel, command, speed, param);
}

int CPyxMedia::ptzOnChannel(long deviceId, const QByteArray &serial, int channel, int command, int speed,
                            int param)
{
    // PTZ state is kept per serial and channel, so every live window showing the same camera is
    // repainted, and the frame clock is started so the motion advances.
    const int result = m_lib.ptz().command(serial, channel, command, speed, param, m_lib.clock().nowMs());
    if (result != 1)
        return result;
    m_lib.postInt(PYXEvent::PtzCommandDone, deviceId, channel, command, param);
    for (int other = 0; other < CPyxWindows::kWindows; ++other) {
        const CPyxWindows::Window &o = m_lib.windows().window(other);
        if (o.content == PyxContent::Live && o.serial == serial && o.channel == channel)
            requestUpdate(other);
    }
    ensureTicking();
    return 1;
}

// ---------------------------------------------------------------- captures

QString CPyxMedia::captureFolder() const
{
    // The project's capture_path setting, defaulting to defaultFolder("capture").
    return m_lib.projects().setting(QStringLiteral("capture_path"), m_lib.defaultFolder("capture"));
}

QString CPyxMedia::captureName(const QString &deviceName, int channel) const
{
    // Seconds come from the wall clock and milliseconds from nowMs() modulo 1000. The file lands
    // at <folder>/<safe device name>_<channel+1>/<yyyyMMddhhmmsszzz>.bmp, so channel 0 goes into a
    // folder ending in _1.
    const int64_t ms = m_lib.nowSeconds() * 1000 + m_lib.clock().nowMs() % 1000;
    return QDir(captureFolder())
        .filePath(QStringLiteral("%1_%2/%3.bmp")
                      .arg(pyx::safeFileName(deviceName))
                      .arg(channel + 1)
                      .arg(QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyyMMddhhmmsszzz"))));
}

void CPyxMedia::postCaptured(long deviceId, int channel, int n3, int purpose, const QString &path)
{
    CPyxDispatcher::Event e;
    e.setEvent(PYXEvent::Captured);
    e.n1 = deviceId;
    e.n2 = channel;
    e.n3 = n3;
    e.n5 = purpose;
    if (!path.isEmpty())
        e.payload = CPyxDispatcher::makePayload(path.toLocal8Bit());
    m_lib.postEvent(std::move(e));
}

bool CPyxMedia::stillOf(int wnd, Still *out)
{
    // Snapshots what rendering needs so it can run off-thread. Live gives the scene plus the
    // current PTZ view; local playback gives a finished picture that render returns as is; device
    // playback gives the window scene without PTZ. False for idle or lost windows, or a local
    // playback with no picture.
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (w.content == PyxContent::Idle || w.lost)
        return false;
    out->overlay.channelName = w.channelName;
    out->overlay.deviceName = w.deviceName;
    out->overlay.streamText = CPyxPicture::streamText(w.stream, w.width, w.height);
    out->overlay.frameNo = w.frameNo;
    out->size = QSize(w.width, w.height);
    if (w.content == PyxContent::Live) {
        out->base = w.scene;
        out->view = w.ptz ? m_lib.ptz().view(w.serial, w.channel) : PyxView();
        out->part = CPyxPicture::visiblePart(w.scene.size(), w.ptz, out->view);
        out->overlay.timeSeconds = m_lib.nowSeconds();
        return true;
    }
    const PyxPlaybackRun &run = *w.playback;
    out->overlay.timeSeconds = run.playMs / 1000;
    if (run.local) {
        qint64 key = 0;
        m_lib.playback().picture(run, &out->base, &key);
        out->bandOnly = true;
        out->size = out->base.size();
        out->part = QRectF(out->base.rect());
        return !out->base.isNull();
    }
    out->base = w.scene;
    out->part = CPyxPicture::visiblePart(w.scene.size(), false, PyxView());
    return true;
}

QImage CPyxMedia::render(const Still &s)
{
    // A bandOnly still is already final; an empty size renders nothing.
    if (s.bandOnly)
        return s.base;
    if (s.size.isEmpty())
        return QImage();
    return CPyxPicture::compose(CPyxPicture::viewImage(s.base, s.part, s.size, s.view), s.overlay);
}

int CPyxMedia::captureWindow(int wnd, const QString &fileName)
{
    if (!CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (w.content == PyxContent::Idle)
        return PYXResult::InvalidParam;
    // The snapshot is taken now. After the scaled delay of about 100 ms the I/O thread renders and
    // saves from this copy alone. A failed snapshot or save still posts Captured, without a path.
    auto still = std::make_shared<Still>();
    const bool ok = stillOf(wnd, still.get());
    // The name is chosen now, but uniqueness is checked only at save time.
    const QString path = fileName.isEmpty() ? captureName(w.deviceName, w.channel) : fileName;
    const long deviceId = w.deviceId;
    const int channel = w.channel;
    CPyxLibrary *lib = &m_lib;
    m_lib.after("CaptureByWnd", 100, [this, lib, still, ok, path, deviceId, channel, wnd] {
        lib->io().post([this, still, ok, path, deviceId, channel, wnd] {
            const QImage image = ok ? render(*still) : QImage();
            const QString target = uniquePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            const bool saved = !image.isNull() && image.save(target, "BMP");
            postCaptured(deviceId, channel, wnd, 0, saved ? target : QString());
        });
    });
    return 1;
}

int CPyxMedia::captureChannel(long deviceId, int channel, int purpose)
{
    PyxDevice *d = nullptr;
    const FleetEntry *e = nullptr;
    if (const int ready = m_lib.devices().onlineChannel(deviceId, channel, true, &d, &e); ready != 1)
        return ready;
    // With no window involved the capture uses the main stream's size; the scene comes from the
    // shared cache on the I/O thread.
    auto still = std::make_shared<Still>();
    const bool ptz = e->hasPtz(channel);
    still->view = ptz ? m_lib.ptz().view(e->serial, channel) : PyxView();
    still->size = QSize(e->mainStream.width, e->mainStream.height);
    still->overlay.channelName = QString::fromUtf8(m_lib.config().channelName(*e, channel));
    still->overlay.deviceName = QString::fromLocal8Bit(pyx::fieldText(d->info.name));
    still->overlay.streamText = CPyxPicture::streamText(0, e->mainStream.width, e->mainStream.height);
    still->overlay.timeSeconds = m_lib.nowSeconds();
    const QString path = captureName(still->overlay.deviceName, channel);
    const QByteArray serial = e->serial;
    CPyxLibrary *lib = &m_lib;
    m_lib.after("CaptureByChannel", 100, [this, lib, still, path, serial, ptz, deviceId, channel, purpose] {
        lib->io().post([this, still, path, serial, ptz, deviceId, channel, purpose] {
            still->base = scene(serial, channel, ptz);
            still->part = CPyxPicture::visiblePart(still->base.size(), ptz, still->view);
            const QImage image = render(*still);
            const QString target = uniquePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            const bool saved = !image.isNull() && image.save(target, "BMP");
            postCaptured(deviceId, channel, -1, purpose, saved ? target : QString());
        });
    });
    return 1;
}

// ---------------------------------------------------------------- frame clock and painting

void CPyxMedia::ensureTicking()
{
    // At most one tick chain runs, marked by m_ticking, and none starts while the library is not
    // ready.
    if (m_ticking || !m_lib.isReady())
        return;
    m_ticking = true;
    const uint64_t generation = m_generation;
    m_lib.clock().schedule(kTickMs, [this, generation] { tick(generation); });
}

void CPyxMedia::tick(uint64_t generation)
{
    PyxGuard g(m_lib.mutex());
    // A tick from an older generation exits without rescheduling, which ends that chain.
    if (generation != m_generation || !m_lib.isReady())
        return;
    const int64_t now = m_lib.clock().nowMs();
    const bool viewChanged = m_lib.ptz().advance(now);
    m_lib.playback().advance(now);
    m_lib.recording().advance(now);
    // A moving PTZ view or an active recording keeps the clock running even when no window shows
    // anything.
    bool active = m_lib.ptz().moving() || m_lib.recording().active();
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.content == PyxContent::Idle)
            continue;
        active = true;
        if (w.lost)
            continue;
        if (w.content == PyxContent::Live)
            w.frameNo = (now - w.startMs) * w.fps / 1000;
        if (!w.producing())
            continue;
        // A window repaints on a new frame number, or when a PTZ view it shows has moved.
        if (w.frameNo != w.producedFrame) {
            w.producedFrame = w.frameNo;
            ++w.framesMade;
            ++w.fpsCount;
            requestUpdate(wnd);
        } else if (viewChanged && w.ptz) {
            requestUpdate(wnd);
        }
        // Frames are counted over a span of at least one second: 31 frames in 1240 ms gives 31 *
        // 1000 / 1240 = 25.
        const int64_t bucket = now - w.fpsBucketMs;
        if (bucket >= 1000) {
            w.measuredFps = int(w.fpsCount * 1000 / bucket);
            w.fpsCount = 0;
            w.fpsBucketMs = now;
        }
    }
    // When nothing is active the chain ends; the next start, playback or PTZ command restarts it.
    if (!active) {
        m_ticking = false;
        return;
    }
    m_lib.clock().schedule(kTickMs, [this, generation] { tick(generation); });
}

void CPyxMedia::requestUpdate(int wnd)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Unbound windows get no repaint. Requests coalesce: windows are only flagged, and a single
    // update event is posted until takeUpdates clears m_pumpPosted; without a renderer the flags
    // pile up and no event is posted.
    if (!w.bound)
        return;
    w.updatePending = true;
    if (!m_pumpPosted && m_renderer) {
        m_pumpPosted = true;
        QCoreApplication::postEvent(m_renderer, new QEvent(CPyxRenderer::kUpdateEvent));
    }
}

QList<int> CPyxMedia::takeUpdates()
{
    // Resetting m_pumpPosted lets the next request post a fresh event; flagged windows come back
    // in index order with their flags cleared.
    m_pumpPosted = false;
    QList<int> out;
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.updatePending) {
            w.updatePending = false;
            out.append(wnd);
        }
    }
    return out;
}

bool CPyxMedia::paintState(int wnd, PyxPaintState *out)
{
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Returns false for unregistered, unbound, render-off or idle windows. The frame callback is
    // offered only for live windows below kLiveWindows outside a playback grid, from the window's
    // page of 64, so window 130 uses page 2.
    if (!w.registered || !w.bound || !w.renderOn || w.content == PyxContent::Idle)
        return false;
    out->content = w.content;
    out->lost = w.lost;
    out->live = w.content == PyxContent::Live && !w.playbackGrid && wnd < CPyxWindows::kLiveWindows;
    if (out->live) {
        const CPyxWindows::Page &page = m_lib.windows().page(wnd / 64);
        out->callback = page.callback;
        out->user = page.user;
    }
    out->nativeWindow = w.nativeWindow;
    out->width = w.width;
    out->height = w.height;
    out->fps = w.measuredFps;
    out->kbps = w.kbps;
    std::copy(std::begin(w.colour), std::end(w.colour), std::begin(out->colour));
    out->overlay.channelName = w.channelName;
    out->overlay.deviceName = w.deviceName;
    out->overlay.streamText = CPyxPicture::streamText(w.stream, w.width, w.height);
    out->overlay.frameNo = w.frameNo;
    if (w.content == PyxContent::Live) {
        out->base = w.scene;
        out->baseKey = w.scene.cacheKey();
        out->view = w.ptz ? m_lib.ptz().view(w.serial, w.channel) : PyxView();
        out->part = CPyxPicture::visiblePart(w.scene.size(), w.ptz, out->view);
        out->overlay.timeSeconds = m_lib.nowSeconds();
    } else {
        const PyxPlaybackRun &run = *w.playback;
        out->overlay.playback = true;
        out->overlay.speed = run.speed;
        out->overlay.paused = run.paused;
        out->overlay.timeSeconds = run.playMs / 1000;
        if (run.local) {
            m_lib.playback().picture(run, &out->base, &out->baseKey);
            out->part = QRectF(out->base.rect());
            out->overlay.bandOnly = true;
        } else {
            out->base = w.scene;
            out->baseKey = w.scene.cacheKey();
            out->part = CPyxPicture::visiblePart(w.scene.size(), false, PyxView());
        }
    }
    // Zoom is applied last, inside whichever part was chosen above.
    if (w.zoomOn)
        out->part = CPyxPicture::zoomPart(out->part, w.zoom);
    return true;
}
