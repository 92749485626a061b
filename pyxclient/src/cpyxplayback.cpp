/*
 * Plays recorded video in a window, either local files decoded frame by frame or a device's
 * recording shown as a time span at 25 frames a second. start checks the files and window under
 * the library lock, gives the window a new token and posts the opening: after a delay for a
 * device, or on the media thread for files. The opening goes ahead only if the token still
 * matches, and it then installs a shared PyxPlaybackRun in the window. advance moves each run on
 * by elapsed time times speed, asks the media thread for the frame at the new time and reports the
 * position at intervals. The pause, speed, seek and step calls act only on a window whose run has
 * not ended.
 */
#include "cpyxplayback.h"

#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "cpyxrecordindex.h"
#include "cpyxvideodecoder.h"
#include "cpyxwindows.h"
#include "pyxtext.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Frame rate assumed for device recordings, whose frame counts and frame numbers are derived from
// time.
constexpr int kRecordedFps = 25;
// Speeds are in 1024ths of normal, so 128 is one eighth and 8192 is eight times; changeSpeed
// halves and doubles within these limits.
constexpr int kMinSpeed = 128;
constexpr int kMaxSpeed = 8192;

// Length of one frame of the file in recorded time.
int64_t frameMs(const PyxPlaybackRun &run)
{
    // Device recordings use 1000 / 25 = 40 ms per frame. A local file divides its span by its
    // frames, so 10 000 ms over 250 frames also gives 40, and the result is never below 1 ms.
    if (!run.local || run.files.isEmpty())
        return 1000 / kRecordedFps;
    const PyxPlayFile &f = run.files[qBound(0, run.file, int(run.files.size()) - 1)];
    return qMax<int64_t>(1, (f.endMs - f.beginMs) / qMax(1, f.frames));
}

int frameIndex(const PyxPlayFile &f, int64_t ms)
{
    // The frame is proportional to the time within the file, so 5000 ms into a 10 000 ms file of
    // 250 frames gives 125. Times outside the file clamp to its first or last frame, and a file
    // without frames gives 0.
    const int64_t length = qMax<int64_t>(1, f.endMs - f.beginMs);
    const int64_t index = (ms - f.beginMs) * f.frames / length;
    return int(std::clamp<int64_t>(index, 0, qMax(0, f.frames - 1)));
}

} // namespace

CPyxPlayback::CPyxPlayback(CPyxLibrary &lib)
    : m_lib(lib)
{
}

bool CPyxPlayback::playable(const QString &path)
{
    // The test is whether a decoder can open the file; the file is opened again for full reading
    // later.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    CPyxVideoDecoder decoder;
    return decoder.open(path, false);
}

int CPyxPlayback::start(int wnd, const PYX_RecordInfo *files, int count, int64_t start,
                        PYX_PosCallback callback, void *user)
{
    if (!files || count < 1 || !CPyxWindows::validWindow(wnd))
        return PYXResult::InvalidParam;
    auto run = std::make_shared<PyxPlaybackRun>();
    run->wnd = wnd;
    // The first file decides whether the run is local, and any later file of the other kind
    // refuses the whole request.
    run->local = files[0].remote == 0;
    run->callback = callback;
    run->user = user;
    run->deviceId = files[0].deviceId;
    run->channel = files[0].channel;
    for (int i = 0; i < count; ++i) {
        const PYX_RecordInfo &r = files[i];
        if ((r.remote == 0) != run->local)
            return PYXResult::InvalidParam;
        PyxPlayFile f;
        if (run->local) {
            f.path = QString::fromLocal8Bit(pyx::fieldText(r.fileName));
            // FFmpeg must open and decode it; the full reading follows on the media thread.
            if (!playable(f.path))
                return PYXResult::NotSupported;
        } else {
            // Device recordings give times in seconds. An end before the begin makes an empty
            // file, and a 60-second file gets 1500 frames.
            f.beginMs = r.begin * 1000;
            f.endMs = qMax(r.end, r.begin) * 1000;
            f.frames = int((f.endMs - f.beginMs) / 1000 * kRecordedFps);
        }
        run->files.append(f);
    }
    PyxGuard g(m_lib.mutex());
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Only a registered, bound window can play.
    if (!w.registered || !w.bound)
        return PYXResult::InvalidParam;
    QByteArray serial;
    bool ptz = false;
    if (!run->local) {
        const FleetEntry *e = nullptr;
        // Any answer from the device check other than 1 is returned to the caller unchanged.
        if (const int ready = m_lib.devices().onlineChannel(run->deviceId, run->channel, true, nullptr, &e);
            ready != 1)
            return ready;
        serial = e->serial;
        ptz = e->hasPtz(run->channel);
    }
    // A fresh token makes any earlier pending opening for this window return without effect when
    // it runs.
    const uint64_t token = w.token = m_lib.windows().nextToken();
    w.pending = PyxContent::Playback;
    w.posCallback = callback;
    w.posUser = user;
    // Sorts the files by begin, keeping the given order for equal begins, and sets the span from
    // the first file's begin to the last file's end. A start of 0, or a start in seconds outside
    // the span, begins at the span's begin.
    auto prepare = [run, start] {
        std::stable_sort(run->files.begin(), run->files.end(),
                         [](const PyxPlayFile &a, const PyxPlayFile &b) { return a.beginMs < b.beginMs; });
        run->spanBeginMs = run->files.first().beginMs;
        run->spanEndMs = run->files.last().endMs;
        run->playMs = start > 0 ? start * 1000 : run->spanBeginMs;
        if (run->playMs < run->spanBeginMs || run->playMs >= run->spanEndMs)
            run->playMs = run->spanBeginMs;
    };
    if (!run->local) {
        // A device recording opens after 100 ms on the library's timer, while local files are read
        // on the media thread; either way the call answers 1 before the opening runs.
        m_lib.after("PlaybackByFile", 100, [this, wnd, token, run, serial, ptz, prepare] {
            openFromDevice(wnd, token, run, serial, ptz, prepare);
        });
        return 1;
    }
    m_lib.mediaThread().post([this, wnd, token, run, prepare] { openLocalFiles(wnd, token, run, prepare); });
    return 1;
}

// A device's recording opens once the request's delay has passed, unless the window
// got another request meanwhile or the device went.
void CPyxPlayback::openFromDevice(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run,
                                  const QByteArray &serial, bool ptz, const std::function<void()> &prepare)
{
    // The scene is made and the files sorted before the lock is taken; only the window and device
    // checks and the install run under it.
    const QImage scene = m_lib.media().scene(serial, run->channel, ptz);
    prepare();
    PyxGuard g2(m_lib.mutex());
    CPyxWindows::Window &win = m_lib.windows().window(wnd);
    if (win.token != token)
        return;
    PyxDevice *d = m_lib.devices().find(run->deviceId);
    const FleetEntry *e = d ? m_lib.devices().entryOf(*d) : nullptr;
    // Pending is cleared only while this request is still the window's latest. If the device is
    // gone or offline by then, the window gets no playback.
    win.pending = PyxContent::Idle;
    if (!d || !e || d->info.connState != 1)
        return;
    m_lib.media().closeContent(wnd, true);
    // fillWindow sets the window's device, channel and stream 0 from the fleet entry before the
    // run is installed.
    m_lib.media().fillWindow(wnd, run->deviceId, run->channel, 0, *e);
    win.scene = scene;
    install(wnd, token, run);
}

// Local files are read once on the media thread (frame counts, key frames, times), then
// the window plays them unless it got another request meanwhile.
void CPyxPlayback::openLocalFiles(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run,
                                  const std::function<void()> &prepare)
{
    bool ok = true;
    for (PyxPlayFile &f : run->files) {
        // Each file gets its own decoder opened for full reading, and the first file that fails
        // stops the loop and the whole request.
        f.decoder = std::make_shared<CPyxVideoDecoder>();
        if (!f.decoder->open(f.path, true)) {
            ok = false;
            break;
        }
        f.frames = f.decoder->frameCount();
        const int64_t duration = qMax<int64_t>(1, f.decoder->durationMs());
        PyxIndexEntry entry;
        bool indexed;
        {
            PyxGuard g2(m_lib.mutex());
            // The record index lookup needs the library lock, which is held only around it so
            // decoding runs unlocked.
            indexed = m_lib.recordIndex().find(f.path, &entry);
        }
        if (indexed) {
            f.beginMs = entry.begin * 1000;
            // An indexed file takes its begin from the index. Its end comes from the index span,
            // or from the decoder's duration when the index end is not after its begin.
            f.endMs = f.beginMs + (entry.end > entry.begin ? (entry.end - entry.begin) * 1000 : duration);
            if (&f == &run->files.first()) {
                run->deviceId = entry.deviceId;
                run->channel = entry.channel;
            }
        } else {
            // An unindexed file is placed to end at its modification time and begin one duration
            // earlier, and a first file of that kind plays with device and channel 0.
            f.endMs = QFileInfo(f.path).lastModified().toMSecsSinceEpoch();
            f.beginMs = f.endMs - duration;
            if (&f == &run->files.first()) {
                run->deviceId = 0;
                run->channel = 0;
            }
        }
    }
    PyxGuard g2(m_lib.mutex());
    CPyxWindows::Window &win = m_lib.windows().window(wnd);
    if (win.token != token)
        return;
    win.pending = PyxContent::Idle;
    // A failure clears pending and logs without touching the window's content, since closeContent
    // runs only after this check.
    if (!ok) {
        m_lib.log().write(QStringLiteral("a played file can no longer be read"));
        return;
    }
    prepare();
    m_lib.media().closeContent(wnd, true);
    const CPyxVideoDecoder &first = *run->files.first().decoder;
    win.deviceId = run->deviceId;
    win.channel = run->channel;
    win.stream = 0;
    win.serial.clear();
    win.ptz = false;
    win.deviceName = QFileInfo(run->files.first().path).fileName();
    win.channelName.clear();
    win.width = first.width();
    win.height = first.height();
    // The frame rate is rounded and held to 1..60, so 29.97 gives 30.
    win.fps = qBound(1, int(first.fps() + 0.5), 60);
    win.kbps = 0;
    // The counters and frame clock restart so the window's measured rate begins with this run.
    win.startMs = m_lib.clock().nowMs();
    win.frameNo = 0;
    win.producedFrame = -1;
    win.framesMade = win.framesPainted = win.callbackCalls = 0;
    win.fpsCount = 0;
    win.fpsBucketMs = win.startMs;
    win.measuredFps = 0;
    install(wnd, token, run);
}

void CPyxPlayback::install(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // Both openers call this with the library lock held.
    w.token = token;
    w.content = PyxContent::Playback;
    w.playback = run;
    const int64_t now = m_lib.clock().nowMs();
    // lastMs starts now so the first advance counts only the time since the install.
    run->lastMs = now;
    run->nextReportMs = now + kReportMs;
    m_lib.post(PYXEvent::PlaybackOpened, run->deviceId, run->channel, wnd);
    // The last argument is 1 for a device recording and 0 for local files.
    m_lib.post(PYXEvent::PlaybackStarted, run->deviceId, run->channel, 0, wnd, run->local ? 0 : 1);
    // moveTo places the run in the file that holds playMs before the first frame is requested.
    moveTo(*run, run->playMs);
    requestDecode(*run);
    m_lib.media().ensureTicking();
    m_lib.media().requestUpdate(wnd);
}

PyxPlaybackRun *CPyxPlayback::runOf(int wnd) const
{
    if (!CPyxWindows::validWindow(wnd))
        return nullptr;
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // An ended run counts as none, so pause, speed, seek and step give their failure answers after
    // the end.
    if (w.content != PyxContent::Playback || !w.playback || w.playback->ended)
        return nullptr;
    return w.playback.get();
}

long CPyxPlayback::positionOf(const PyxPlaybackRun &run) const
{
    // The position is in thousandths of the span, so 15 000 ms into a 60 000 ms span gives 250; an
    // empty span gives 0.
    const int64_t span = run.spanEndMs - run.spanBeginMs;
    if (span <= 0)
        return 0;
    return long(std::clamp<int64_t>((run.playMs - run.spanBeginMs) * 1000 / span, 0, 1000));
}

void CPyxPlayback::report(PyxPlaybackRun &run, long position)
{
    CPyxDispatcher::Event e;
    e.position = true;
    e.handle = run.wnd;
    e.pos = position;
    // The time is reported in whole seconds of recorded time.
    e.time = long(run.playMs / 1000);
    e.posCallback = run.callback;
    e.posUser = run.user;
    m_lib.postEvent(std::move(e));
}

void CPyxPlayback::end(int wnd, PyxPlaybackRun &run)
{
    // A run ends only once: playMs moves to the span end, position -1 is reported and
    // PlaybackClosed is posted.
    if (run.ended)
        return;
    run.ended = true;
    run.playMs = run.spanEndMs;
    report(run, -1);
    m_lib.post(PYXEvent::PlaybackClosed, run.deviceId, run.channel, wnd);
}

void CPyxPlayback::moveTo(PyxPlaybackRun &run, int64_t ms)
{
    // The run goes to the first file not yet over at ms, and in a gap it jumps to the next file's
    // begin. With files at 0..10 s and 20..30 s, 15 000 ms lands at 20 000 in file 1, and 30 000
    // ms or more ends the run.
    for (int i = 0; i < run.files.size(); ++i) {
        const PyxPlayFile &f = run.files[i];
        if (ms < f.endMs) {
            run.file = i;
            run.playMs = qMax(ms, f.beginMs);
            return;
        }
    }
    end(run.wnd, run);
}

void CPyxPlayback::requestDecode(PyxPlaybackRun &run)
{
    // Only local runs decode frames.
    if (!run.local || run.files.isEmpty())
        return;
    const int file = qBound(0, run.file, int(run.files.size()) - 1);
    const int index = frameIndex(run.files[file], run.playMs);
    // Nothing is requested when the wanted frame is already this one.
    if (file == run.wantedFile && index == run.wantedFrame)
        return;
    run.wantedFile = file;
    run.wantedFrame = index;
    // A decode already under way reads the new wanted frame when it finishes, so only one task per
    // run is posted at a time.
    if (run.decodePending)
        return;
    const CPyxWindows::Window &w = m_lib.windows().window(run.wnd);
    // A run no longer held by its window gets no decode.
    if (w.playback.get() != &run)
        return;
    run.decodePending = true;
    // The task holds the window's shared pointer, which keeps the run alive even if the window
    // drops it meanwhile.
    std::shared_ptr<PyxPlaybackRun> shared = w.playback;
    m_lib.mediaThread().post([this, shared] { decode(shared); });
}

void CPyxPlayback::decode(const std::shared_ptr<PyxPlaybackRun> &run)
{
    // Reads the wanted frame under the lock, decodes it unlocked, then stores it under the lock.
    // If the wanted frame changed during decoding, the loop runs again for the newer one, so the
    // latest request is the one finally served.
    for (;;) {
        int file;
        int index;
        {
            PyxGuard g(m_lib.mutex());
            file = run->wantedFile;
            index = run->wantedFrame;
        }
        QImage image;
        if (file >= 0 && file < run->files.size() && run->files[file].decoder)
            image = run->files[file].decoder->frameAt(index);
        PyxGuard g(m_lib.mutex());
        // A frame that fails to decode leaves the previous picture in place.
        if (!image.isNull()) {
            run->picture = image;
            run->pictureKey = image.cacheKey();
        }
        if (run->wantedFile == file && run->wantedFrame == index) {
            run->decodePending = false;
            const CPyxWindows::Window &w = m_lib.windows().window(run->wnd);
            if (w.playback == run)
                m_lib.media().requestUpdate(run->wnd);
            return;
        }
    }
}

bool CPyxPlayback::picture(const PyxPlaybackRun &run, QImage *out, qint64 *key) const
{
    *out = run.picture;
    *key = run.pictureKey;
    // False until a frame has been decoded.
    return !out->isNull();
}

void CPyxPlayback::advance(int64_t nowMs)
{
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.content != PyxContent::Playback || !w.playback)
            continue;
        PyxPlaybackRun &run = *w.playback;
        if (run.ended)
            continue;
        // lastMs moves even while paused, so a resume does not jump by the paused time.
        const int64_t dt = nowMs - run.lastMs;
        run.lastMs = nowMs;
        if (!run.paused && dt > 0) {
            // Elapsed time is scaled by speed / 1024 and the fraction carries over, so speed 128
            // over 30 ms adds 3.75, moving 3 ms and keeping 0.75.
            run.frameAcc += double(dt) * run.speed / 1024.0;
            const int64_t whole = int64_t(run.frameAcc);
            run.frameAcc -= double(whole);
            moveTo(run, run.playMs + whole);
            if (run.ended)
                continue;
            requestDecode(run);
        }
        // For local files the frame number counts the frames of all earlier files plus the wanted
        // frame; otherwise it follows recorded time at 25 frames a second.
        if (run.local && run.wantedFrame >= 0) {
            int64_t offset = 0;
            for (int i = 0; i < run.wantedFile; ++i)
                offset += run.files[i].frames;
            w.frameNo = offset + run.wantedFrame;
        } else {
            w.frameNo = (run.playMs - run.spanBeginMs) * kRecordedFps / 1000;
        }
        if (nowMs >= run.nextReportMs) {
            report(run, positionOf(run));
            // The deadline moves at least one period on but never stays more than one period
            // behind now, so a long stall does not bring a report on every tick to catch up.
            run.nextReportMs = qMax(run.nextReportMs + kReportMs, nowMs - kReportMs + 1);
        }
    }
}

void CPyxPlayback::finish(int wnd, bool events)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (!w.playback || w.playback->ended)
        return;
    // With events the run ends as it would at its natural end; without them it is only marked
    // ended.
    if (events) {
        end(wnd, *w.playback);
    } else {
        w.playback->ended = true;
    }
}

int CPyxPlayback::pause(int wnd)
{
    PyxPlaybackRun *run = runOf(wnd);
    if (!run)
        return 0;
    // Each call toggles between paused and playing.
    run->paused = !run->paused;
    m_lib.media().requestUpdate(wnd);
    return 1;
}

int CPyxPlayback::status(int wnd, int *second) const
{
    *second = 0;
    const CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // second is 3 whenever the window holds playback. The answer is 3 when ended, 2 when paused
    // and 1 when playing, or 0 with second 0 when the window holds none.
    if (w.content != PyxContent::Playback || !w.playback)
        return 0;
    *second = 3;
    if (w.playback->ended)
        return 3;
    return w.playback->paused ? 2 : 1;
}

int CPyxPlayback::stop(int wnd)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // The new token comes first so no opening posted earlier can take the window back.
    if (w.content == PyxContent::Playback) {
        w.token = m_lib.windows().nextToken();
        m_lib.media().closeContent(wnd, true);
        return 1;
    }
    // A request still opening is cancelled by the new token alone, because its opening returns on
    // the token mismatch.
    if (w.pending == PyxContent::Playback) {
        w.token = m_lib.windows().nextToken();
        w.pending = PyxContent::Idle;
        return 1;
    }
    return 0;
}

int CPyxPlayback::stopAll()
{
    // Only windows already playing are stopped; requests still opening carry on.
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd)
        if (m_lib.windows().window(wnd).content == PyxContent::Playback)
            stop(wnd);
    return 1;
}

int CPyxPlayback::changeSpeed(int wnd, bool faster)
{
    PyxPlaybackRun *run = runOf(wnd);
    if (!run)
        return 0;
    // Speed halves or doubles, so 1024 becomes 2048. A step below 128 or above 8192 answers 0 and
    // keeps the current speed.
    const int next = faster ? run->speed * 2 : run->speed / 2;
    if (next < kMinSpeed || next > kMaxSpeed)
        return 0;
    run->speed = next;
    m_lib.post(PYXEvent::PlaybackSpeed, run->deviceId, run->channel, next, wnd);
    m_lib.media().requestUpdate(wnd);
    return 1;
}

int CPyxPlayback::seek(int wnd, long position)
{
    PyxPlaybackRun *run = runOf(wnd);
    if (!run || position < 0 || position > 1000)
        return PYXResult::InvalidParam;
    // With a 0..60 000 ms span and 40 ms frames, position 1000 gives 59 960 and position 500 gives
    // 30 000.
    const int64_t span = run->spanEndMs - run->spanBeginMs;
    // A seek never ends the run: the end of the span is its last frame.
    const int64_t target = qMin(run->spanBeginMs + span * position / 1000, run->spanEndMs - frameMs(*run));
    moveTo(*run, qMax(run->spanBeginMs, target));
    // The carried fraction is dropped so the next tick starts from the sought time.
    run->frameAcc = 0;
    report(*run, positionOf(*run));
    requestDecode(*run);
    m_lib.media().requestUpdate(wnd);
    return 1;
}

int CPyxPlayback::step(int wnd, int direction)
{
    PyxPlaybackRun *run = runOf(wnd);
    if (!run)
        return 0;
    // Stepping pauses the run and drops the carried fraction.
    run->paused = true;
    run->frameAcc = 0;
    const int64_t one = frameMs(*run);
    if (direction > 0) {
        const int64_t target = run->playMs + one;
        // A step forward that would reach the span end leaves the run where it is, and a step into
        // a gap lands on the next file's begin.
        if (target < run->spanEndMs)
            moveTo(*run, target);
    } else {
        int64_t target = run->playMs - one;
        // Backwards over a gap: the previous file's last frame.
        while (run->file > 0 && target < run->files[run->file].beginMs) {
            --run->file;
            // frameMs is taken again after the file changes, because a local file's frame length
            // is its own.
            target = qMin(target, run->files[run->file].endMs - frameMs(*run));
        }
        // At the first file's begin, a step back stays at that begin.
        run->playMs = qMax(target, run->files[run->file].beginMs);
    }
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    // A device recording's frame number is set at once from time; advance also sets it on later
    // ticks.
    if (!run->local)
        w.frameNo = (run->playMs - run->spanBeginMs) * kRecordedFps / 1000;
    report(*run, positionOf(*run));
    requestDecode(*run);
    m_lib.media().requestUpdate(wnd);
    return 1;
}

int CPyxPlayback::speed(int wnd) const
{
    const PyxPlaybackRun *run = runOf(wnd);
    // 0 when the window has no running playback.
    return run ? run->speed : 0;
}
