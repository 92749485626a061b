/*
 * Drives recording for the live play windows and for alarm spans, and answers searches over the
 * files written. advance, called with the millisecond clock, queues frames of each running
 * recording to encoders on the I/O thread, cuts files every packet time, checks free space every
 * kSpaceCheckMs and re-evaluates window plans once per library second; evaluate then starts or
 * stops a window's run. Alarm spans are written after they end, in chunks of kAlarmChunk frames on
 * the I/O thread. Each file is entered in the record index when opened and updated or removed when
 * closed, while m_generation lets clear() cancel pending alarm work.
 */
#include "cpyxrecording.h"

#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxencodejob.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "cpyxptz.h"
#include "cpyxrecordindex.h"
#include "cpyxwindows.h"
#include "pyxtext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

constexpr int kAlarmChunk = 250;        // frames per I/O task
constexpr int64_t kMaxAlarmSpan = 3600; // seconds

// Local-time stamp used as the file base name, so file names sort by start time.
QString recordingStampOf(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Never reuses an existing name: with base X it tries X.h264, then X_1.h264, X_2.h264 and so on
// until one does not exist.
QString freePath(const QString &folder, const QString &base)
{
    QString path = QDir(folder).filePath(base + QStringLiteral(".h264"));
    for (int i = 1; QFile::exists(path); ++i)
        path = QDir(folder).filePath(QStringLiteral("%1_%2.h264").arg(base).arg(i));
    return path;
}

} // namespace

CPyxRecording::CPyxRecording(CPyxLibrary &lib)
    : m_lib(lib)
{
}

// Matches on the second of the local day, with start and end both inclusive. A plan that is not
// everyDay must have its weekday set; Qt numbers Monday 1, so days[0] is Monday and a Wednesday
// reads days[2].
bool CPyxRecording::planOnNow(const PYX_KalendoInfo &plan, int64_t now)
{
    if (plan.recording != 1)
        return false;
    const QDateTime t = QDateTime::fromSecsSinceEpoch(now);
    const int second = t.time().msecsSinceStartOfDay() / 1000;
    if (second < plan.start || second > plan.end)
        return false;
    return plan.everyDay != 0 || plan.days[t.date().dayOfWeek() - 1] != 0;
}

QString CPyxRecording::folderName(const QString &deviceName, int channel)
{
    return QStringLiteral("%1_%2").arg(pyx::safeFileName(deviceName)).arg(channel + 1);
}

// Paths are tried in settings order; empty ones and those that cannot be created are skipped.
QString CPyxRecording::recordFolder() const
{
    for (const QString &p : m_lib.projects().recordSettings.paths) {
        if (p.isEmpty() || !QDir().mkpath(p))
            continue;
        if (QFileInfo(p).isWritable())
            return p;
    }
    return QString();
}

void CPyxRecording::clear()
{
    // Bumping the generation makes scheduled alarm timers and alarm chunks still on the I/O thread
    // see themselves as stale, so they write nothing more; open files are closed directly, without
    // record events.
    ++m_generation;
    m_alarms.clear();
    m_nextAlarm = 1000;
    for (int wnd = 0; wnd < CPyxWindows::kWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.recording) {
            closeFile(*w.recording);
            w.recording.reset();
        }
    }
}

bool CPyxRecording::active() const
{
    // Only live windows are checked, the same range that advance drives.
    for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd)
        if (m_lib.windows().window(wnd).recording)
            return true;
    return false;
}

bool CPyxRecording::recordsChannel(long deviceId, int channel) const
{
    for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd) {
        const CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.recording && w.recording->deviceId == deviceId && w.recording->channel == channel)
            return true;
    }
    return false;
}

void CPyxRecording::evaluate(int wnd)
{
    if (wnd < 0 || wnd >= CPyxWindows::kLiveWindows)
        return;
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    const auto &plans = m_lib.projects().plans;
    const auto plan = plans.constFind(wnd);
    // Recording is wanted only for a live, not lost, not suppressed window whose plan exists and
    // is on at the library's current second.
    const bool should = w.content == PyxContent::Live && !w.lost && !w.recordSuppressed
                        && plan != plans.constEnd() && planOnNow(*plan, m_lib.nowSeconds());
    // Acts only on a change, so calling this every second leaves a running recording alone.
    if (should && !w.recording)
        startRun(wnd);
    else if (!should && w.recording)
        stop(wnd, true);
}

bool CPyxRecording::startRun(int wnd)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    PyxDevice *d = m_lib.devices().find(w.deviceId);
    const FleetEntry *e = d ? m_lib.devices().entryOf(*d) : nullptr;
    // Without a fleet entry there is no stream size to encode at, so nothing starts and no events
    // are posted.
    if (!e)
        return false;
    auto run = std::make_shared<PyxRecordingRun>();
    run->wnd = wnd;
    run->deviceId = w.deviceId;
    run->channel = w.channel;
    run->type = 4;
    run->deviceName = w.deviceName;
    run->channelName = w.channelName;
    run->serial = w.serial;
    run->ptz = w.ptz;
    run->scene = w.scene;
    run->width = e->subStream.width;
    run->height = e->subStream.height;
    // The frame rate is clamped to 1..60, so the frame arithmetic never divides by zero.
    run->fps = qBound(1, e->subStream.fps, 60);
    const int packet = m_lib.projects().recordSettings.packetMinutes;
    // Packet minutes of zero or less fall back to 60, and 60 minutes gives 3,600,000 ms between
    // file cuts.
    run->packetMs = int64_t(packet > 0 ? packet : 60) * 60000;
    run->folder = recordFolder();
    const int64_t now = m_lib.clock().nowMs();
    run->nextSpaceCheckMs = now + kSpaceCheckMs;
    bool ok = !run->folder.isEmpty();
    if (!ok)
        m_lib.log().write(
            QStringLiteral("no record path can be written; window %1 does not record").arg(wnd));
    // Space is checked before the first file is opened, so a full disk with overwrite off never
    // starts a run.
    if (ok && !keepSpace(*run)) {
        ok = false;
        m_lib.postMessage(QStringLiteral("Recording stopped: the record disk %1 is full.").arg(run->folder));
    }
    if (ok)
        ok = openFile(*run, now);
    if (!ok) {
        // Not tried again until the plan or the stream changes.
        w.recordSuppressed = true;
        // Failure is reported as RecordStarted carrying no path.
        m_lib.postBuffer(PYXEvent::RecordStarted, w.deviceId, w.channel, wnd, nullptr, 0, 0);
        return false;
    }
    // The run is attached only after its first file is open, so a window's recording always begins
    // with a job.
    w.recording = run;
    m_lib.postData(PYXEvent::RecordStarted, w.deviceId, w.channel, wnd, run->path.toLocal8Bit());
    m_lib.post(PYXEvent::LocalRecordStarted, w.deviceId, w.channel, wnd);
    m_lib.media().ensureTicking();
    return true;
}

bool CPyxRecording::openFile(PyxRecordingRun &run, int64_t nowMs)
{
    const QString folder = QDir(run.folder).filePath(folderName(run.deviceName, run.channel));
    QDir().mkpath(folder);
    // The file's begin comes from library seconds, while frame counts run from the millisecond
    // reading passed in; framesQueued restarts at zero for each file.
    run.fileBegin = m_lib.nowSeconds();
    run.fileStartMs = nowMs;
    run.framesQueued = 0;
    run.path = freePath(folder, recordingStampOf(run.fileBegin));
    run.job = std::make_shared<CPyxEncodeJob>();
    if (!run.job->open(run.path, run.width, run.height, run.fps)) {
        m_lib.log().write(QStringLiteral("cannot record into %1: %2").arg(run.path, run.job->error()));
        run.job.reset();
        return false;
    }
    PyxIndexEntry entry;
    entry.path = run.path;
    entry.deviceId = run.deviceId;
    entry.deviceName = run.deviceName;
    entry.channel = run.channel;
    entry.stream = 1;
    entry.type = run.type;
    entry.begin = run.fileBegin;
    // Entered with end equal to begin; closeFile later sets the end from the frames queued.
    entry.end = run.fileBegin;
    entry.frameRate = run.fps;
    m_lib.recordIndex().put(entry);
    return true;
}

void CPyxRecording::queueFrames(PyxRecordingRun &run, int64_t nowMs)
{
    if (!run.job)
        return;
    // Frames due since the file start, counting frame 0 at the start: at 25 fps with 1000 ms
    // elapsed, 26 frames are due, and with 20 already queued, frames 20 to 25 are written.
    const int64_t due = (nowMs - run.fileStartMs) * run.fps / 1000 + 1;
    if (due <= run.framesQueued)
        return;
    const int64_t first = run.framesQueued;
    const int64_t count = due - first;
    run.framesQueued = due;
    const PyxView view = run.ptz ? m_lib.ptz().view(run.serial, run.channel) : PyxView();
    const QRectF part = CPyxPicture::visiblePart(run.scene.size(), run.ptz, view);
    PyxOverlay overlay;
    overlay.channelName = run.channelName;
    overlay.deviceName = run.deviceName;
    overlay.streamText = CPyxPicture::streamText(1, run.width, run.height);
    // Everything the task needs is copied out here, because the run can be changed or released on
    // this thread while the I/O thread writes.
    const std::shared_ptr<CPyxEncodeJob> job = run.job;
    const QImage scene = run.scene;
    const int64_t fileBegin = run.fileBegin;
    const int fps = run.fps;
    const int wnd = run.wnd;
    m_lib.io().post([this, job, scene, part, view, overlay, first, count, fileBegin, fps, wnd]() mutable {
        for (int64_t i = first; i < first + count && !job->failed(); ++i) {
            // Overlay time advances one second per fps frames: frame 30 at 25 fps is stamped
            // fileBegin + 1.
            overlay.timeSeconds = fileBegin + i / fps;
            overlay.frameNo = i;
            job->write(scene, part, view, overlay);
        }
        if (!job->failed())
            return;
        // On failure the lock is taken, and the window is stopped only if it still records with
        // this very job; after a cut or restart the failed job belongs to a file already closed.
        PyxGuard g(m_lib.mutex());
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (w.recording && w.recording->job == job) {
            stop(wnd, true);
            m_lib.postMessage(QStringLiteral("Recording stopped: %1 cannot be written.").arg(job->path()));
        }
    });
}

void CPyxRecording::closeFile(PyxRecordingRun &run)
{
    if (!run.job)
        return;
    PyxIndexEntry entry;
    if (m_lib.recordIndex().find(run.path, &entry)) {
        // End from the frames queued, never before begin: 1500 frames at 25 fps gives fileBegin +
        // 60.
        entry.end = qMax(run.fileBegin, run.fileBegin + run.framesQueued / qMax(1, run.fps));
        m_lib.recordIndex().put(entry);
    }
    const std::shared_ptr<CPyxEncodeJob> job = run.job;
    // The run drops its job here, so queueFrames on this run writes nothing until openFile gives
    // it a new one.
    run.job.reset();
    const QString path = run.path;
    // Closing runs on the I/O thread, after the frame tasks posted before it; if closing fails,
    // the file and its index entry are removed.
    m_lib.io().post([this, job, path] {
        if (job->close())
            return;
        QFile::remove(path);
        PyxGuard g(m_lib.mutex());
        m_lib.recordIndex().remove(path);
        m_lib.log().write(QStringLiteral("recording %1 could not be completed").arg(path));
    });
}

void CPyxRecording::stop(int wnd, bool events)
{
    CPyxWindows::Window &w = m_lib.windows().window(wnd);
    if (!w.recording)
        return;
    std::shared_ptr<PyxRecordingRun> run = w.recording;
    // The window is cleared first so the run no longer counts as recording; the local pointer
    // keeps it alive for the final flush.
    w.recording.reset();
    // Frames are queued up to this moment before closing, so the file ends at the stop time.
    queueFrames(*run, m_lib.clock().nowMs());
    closeFile(*run);
    if (events) {
        m_lib.postData(PYXEvent::RecordStopped, run->deviceId, run->channel, wnd, run->path.toLocal8Bit());
        m_lib.post(PYXEvent::LocalRecordStopped, run->deviceId, run->channel, wnd);
    }
}

int CPyxRecording::stopAll()
{
    for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (!w.recording)
            continue;
        stop(wnd, true);
        // Suppressed so that the next plan check does not start the same window again.
        w.recordSuppressed = true;
    }
    return 1;
}

bool CPyxRecording::keepSpace(PyxRecordingRun &run)
{
    const CPyxProjects::RecordSettings &settings = m_lib.projects().recordSettings;
    QStorageInfo storage(run.folder);
    // When the folder's storage cannot be read, no space limit is enforced.
    if (!storage.isValid())
        return true;
    // reserveMB in bytes: 500 MB is 524,288,000 bytes.
    const qint64 reserve = qint64(settings.reserveMB) * 1024 * 1024;
    if (storage.bytesAvailable() >= reserve)
        return true;
    if (!settings.overwrite)
        return false;
    // Overwrite: the oldest recordings of the library go first, never a file being written.
    QStringList writing;
    // Index keys are canonical paths, so the files being written are compared in that form.
    for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd)
        if (const auto &r = m_lib.windows().window(wnd).recording)
            writing.append(CPyxRecordIndex::canonical(r->path));
    // The run's own open file is protected as well.
    if (run.job)
        writing.append(CPyxRecordIndex::canonical(run.path));
    for (const PyxIndexEntry &e : m_lib.recordIndex().recordingsByAge()) {
        if (writing.contains(e.path))
            continue;
        QFile::remove(e.path);
        m_lib.recordIndex().remove(e.path);
        m_lib.log().write(QStringLiteral("recording %1 deleted to keep the reserved space").arg(e.path));
        // Refreshed after each delete, so deleting stops as soon as the reserve is met.
        storage.refresh();
        if (storage.bytesAvailable() >= reserve)
            return true;
    }
    // Running out of deletable recordings while still short means the run must stop.
    return false;
}

void CPyxRecording::advance(int64_t nowMs)
{
    for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd) {
        CPyxWindows::Window &w = m_lib.windows().window(wnd);
        if (!w.recording)
            continue;
        PyxRecordingRun &run = *w.recording;
        queueFrames(run, nowMs);
        // Packet time reached: the file is closed and a new one opened in the same folder from
        // this moment.
        if (nowMs - run.fileStartMs >= run.packetMs) {
            closeFile(run);
            if (!openFile(run, nowMs)) {
                stop(wnd, true);
                m_lib.postMessage(QStringLiteral("Recording stopped: %1 cannot be written.").arg(run.folder));
                continue;
            }
        }
        if (nowMs >= run.nextSpaceCheckMs) {
            run.nextSpaceCheckMs = nowMs + kSpaceCheckMs;
            if (!keepSpace(run)) {
                // stop releases the window's hold on the run, so the folder is copied first.
                const QString folder = run.folder;
                stop(wnd, true);
                m_lib.postMessage(
                    QStringLiteral("Recording stopped: the record disk %1 is full.").arg(folder));
            }
        }
    }
    // Plans start and stop recordings at their times of day.
    const int64_t second = m_lib.nowSeconds();
    // Plans are re-evaluated once per library second, not on every call.
    if (second != m_lastPlanCheckS) {
        m_lastPlanCheckS = second;
        for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd) {
            const CPyxWindows::Window &w = m_lib.windows().window(wnd);
            // Windows that still record but are no longer live are evaluated too, which stops
            // them.
            if (w.content == PyxContent::Live || w.recording)
                evaluate(wnd);
        }
    }
}

// ---------------------------------------------------------------- alarm recordings

int CPyxRecording::startAlarm(long deviceId, int channel, int kind, int64_t from, int64_t to)
{
    // A span must be 1 to 3600 seconds long.
    if (from >= to || to - from > kMaxAlarmSpan)
        return PYXResult::InvalidParam;
    PyxDevice *d = nullptr;
    const FleetEntry *e = nullptr;
    // Any readiness result other than 1 is passed back to the caller unchanged.
    if (const int ready = m_lib.devices().onlineChannel(deviceId, channel, true, &d, &e); ready != 1)
        return ready;
    // Handles count up from 1000 and are not reused until clear() resets the counter.
    const int handle = m_nextAlarm++;
    AlarmJob job{deviceId, channel, kind, from, to, m_generation};
    m_alarms.insert(handle, job);
    // The span is written once it has passed (recorded times are never scaled).
    const int64_t wait = qMax<int64_t>(0, to - m_lib.nowSeconds()) * 1000;
    const uint64_t generation = m_generation;
    m_lib.clock().schedule(wait, [this, handle, generation] {
        PyxGuard g(m_lib.mutex());
        // A clear() since scheduling has changed the generation, so the write is skipped.
        if (generation == m_generation)
            writeAlarm(handle);
    });
    return handle;
}

int CPyxRecording::stopAlarm(long deviceId, int channel, int kind)
{
    if (!m_lib.devices().find(deviceId))
        return PYXResult::DeviceNotExist;
    for (auto it = m_alarms.begin(); it != m_alarms.end(); ++it) {
        // Only the first matching alarm is ended.
        if (it->deviceId == deviceId && it->channel == channel && it->kind == kind) {
            // The end is clamped to now but kept at least one second after from: with from 100 and
            // to 200, now 150 gives 150 and now 90 gives 101.
            it->to = qMax(it->from + 1, qMin(it->to, m_lib.nowSeconds()));
            // Written now; the timer scheduled by startAlarm later finds the handle gone and does
            // nothing.
            writeAlarm(it.key());
            return 1;
        }
    }
    return 0;
}

void CPyxRecording::writeAlarm(int handle)
{
    const auto it = m_alarms.constFind(handle);
    if (it == m_alarms.constEnd())
        return;
    const AlarmJob job = *it;
    // Removed before writing, so each handle is written at most once.
    m_alarms.remove(handle);
    PyxDevice *d = m_lib.devices().find(job.deviceId);
    const FleetEntry *e = d ? m_lib.devices().entryOf(*d) : nullptr;
    const QString root = recordFolder();
    // With the device gone or no writable record path, the alarm is dropped without a file.
    if (!e || root.isEmpty())
        return;
    const QString deviceName = QString::fromLocal8Bit(pyx::fieldText(d->info.name));
    const QString folder = QDir(root).filePath(folderName(deviceName, job.channel));
    QDir().mkpath(folder);
    const QString path = freePath(folder, recordingStampOf(job.from) + QStringLiteral("_alarm"));
    const int fps = qBound(1, e->subStream.fps, 60);
    auto encoder = std::make_shared<CPyxEncodeJob>();
    if (!encoder->open(path, e->subStream.width, e->subStream.height, fps)) {
        m_lib.log().write(QStringLiteral("cannot write the alarm recording %1").arg(path));
        return;
    }
    PyxIndexEntry entry;
    entry.path = path;
    entry.deviceId = job.deviceId;
    entry.deviceName = deviceName;
    entry.channel = job.channel;
    entry.stream = 1;
    entry.type = 1;
    entry.begin = job.from;
    entry.end = job.to;
    entry.frameRate = fps;
    // Entered as type 1 with its full span before any frame is written; the entry is removed again
    // if writing does not complete.
    m_lib.recordIndex().put(entry);
    // Written in chunks that queue behind other file work, one after the other.
    auto task = std::make_shared<AlarmWrite>();
    task->encoder = encoder;
    task->serial = e->serial;
    task->channel = job.channel;
    task->from = job.from;
    task->ptz = e->hasPtz(job.channel);
    task->view = task->ptz ? m_lib.ptz().view(e->serial, job.channel) : PyxView();
    task->overlay.channelName = QString::fromUtf8(m_lib.config().channelName(*e, job.channel));
    task->overlay.deviceName = deviceName;
    task->overlay.streamText = CPyxPicture::streamText(1, e->subStream.width, e->subStream.height);
    task->fps = fps;
    // A 30-second span at 25 fps is 750 frames, written as three chunks of 250.
    task->total = (job.to - job.from) * fps;
    task->path = path;
    task->generation = m_generation;
    m_lib.io().post([this, task] { writeAlarmChunk(task); });
}

void CPyxRecording::writeAlarmChunk(const std::shared_ptr<AlarmWrite> &task)
{
    // The current scene is fetched for each chunk, so one span can show different pictures across
    // chunks.
    const QImage scene = m_lib.media().scene(task->serial, task->channel, task->ptz);
    const QRectF part = CPyxPicture::visiblePart(scene.size(), task->ptz, task->view);
    const int64_t end = qMin(task->total, task->next + kAlarmChunk);
    for (; task->next < end && !task->encoder->failed(); ++task->next) {
        task->overlay.timeSeconds = task->from + task->next / task->fps;
        task->overlay.frameNo = task->next;
        task->encoder->write(scene, part, task->view, task->overlay);
    }
    bool stale;
    {
        PyxGuard g(m_lib.mutex());
        // The generation is read under the library lock, the lock clear() runs under.
        stale = task->generation != m_generation;
    }
    // Each chunk posts the next one, so other queued file work runs between chunks.
    if (task->next < task->total && !task->encoder->failed() && !stale) {
        m_lib.io().post([this, task] { writeAlarmChunk(task); });
        return;
    }
    // An encoder that fails to close, or a write cut short by failure or clear(), leaves no file
    // and no index entry.
    if (!task->encoder->close() || task->next < task->total) {
        task->encoder->discard();
        PyxGuard g(m_lib.mutex());
        m_lib.recordIndex().remove(task->path);
    }
}

// ---------------------------------------------------------------- local record search

int CPyxRecording::query(long deviceId, int channel, int64_t begin, int64_t end, int type,
                         PYX_RecordInfo *out, int capacity)
{
    // Index results come sorted by begin time, without downloads.
    const QList<PyxIndexEntry> entries = m_lib.recordIndex().query(deviceId, channel, begin, end, type);
    const int64_t now = m_lib.nowSeconds();
    int n = 0;
    for (const PyxIndexEntry &e : entries) {
        if (n >= capacity)
            break;
        const QFileInfo fi(e.path);
        const QByteArray path = e.path.toLocal8Bit();
        // A path that does not fit the record's field cannot be played from it.
        if (!fi.isFile() || path.size() >= int(sizeof(PYX_RecordInfo::fileName)))
            continue;
        int64_t recordEnd = e.end;
        for (int wnd = 0; wnd < CPyxWindows::kLiveWindows; ++wnd) {
            const auto &r = m_lib.windows().window(wnd).recording;
            // A file still being written reports its end as now rather than the end stored when it
            // was opened.
            if (r && CPyxRecordIndex::canonical(r->path) == e.path)
                recordEnd = qMax(recordEnd, now);
        }
        PYX_RecordInfo r;
        std::memset(&r, 0, sizeof(r));
        r.deviceId = int32_t(deviceId);
        r.channel = channel;
        // File numbers are 1-based positions in the returned list.
        r.fileNumber = n + 1;
        r.remote = 0;
        r.recordType = e.type;
        // Size in whole kilobytes, capped to fit the 32-bit field.
        r.sizeKB = int32_t(qMin<qint64>(fi.size() / 1024, INT32_MAX));
        pyx::copyText(r.fileName, sizeof(r.fileName), path);
        r.begin = e.begin;
        r.end = recordEnd;
        out[n++] = r;
    }
    // The count of records written to out, at most capacity.
    return n;
}
