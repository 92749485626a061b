/*
 * Runs record downloads as a chain of timed steps. begin checks the request against the device and
 * its fleet entry, registers a Download under a new handle and schedules the first step on the
 * library clock. Each runStep, under the library lock, picks the next slice of frames and posts
 * the rendering to the I/O thread. That thread writes the frames through the Download's
 * CPyxEncodeJob, then, back under the lock, posts progress and schedules the next step, or on the
 * last step indexes the file and posts the end state. cancel and clear mark a Download cancelled
 * and remove its partial file on the I/O thread, and m_generation voids steps scheduled before a
 * clear.
 */
#include "cpyxdownloads.h"

#include "cpyxconfig.h"
#include "cpyxdevices.h"
#include "cpyxencodejob.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "cpyxmedia.h"
#include "cpyxprojects.h"
#include "cpyxrecordindex.h"
#include "pyxtext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int64_t kMaxSpan = 86400; // seconds of one download
constexpr int kFileFps = 25;        // pictures per second of file time

// A local-time stamp of 14 digits, from year to second. Each file name uses it twice.
QString stampOf(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyyMMddhhmmss"));
}

} // namespace

CPyxDownloads::CPyxDownloads(CPyxLibrary &lib)
    : m_lib(lib)
{
}

// Channels are numbered from 1 here: channel 0 of a device named Gate gives
// Gate_1_<begin>_<end>.h264.
QString CPyxDownloads::fileName(const QString &deviceName, int channel, int64_t begin, int64_t end)
{
    return QStringLiteral("%1_%2_%3_%4.h264")
        .arg(pyx::safeFileName(deviceName))
        .arg(channel + 1)
        .arg(stampOf(begin), stampOf(end));
}

// Raising m_generation first makes every step already scheduled on the clock do nothing. m_active
// is copied because cancel removes from it, and handles start again at 1000.
void CPyxDownloads::clear()
{
    ++m_generation;
    const auto all = m_active;
    for (const auto &d : all)
        cancel(d, false);
    m_nextHandle = kFirstHandle;
}

// Only remote records can be downloaded. The span is checked later, in begin.
int CPyxDownloads::startFile(const PYX_RecordInfo &record)
{
    if (record.remote == 0)
        return PYXResult::InvalidParam;
    auto d = std::make_shared<Download>();
    d->deviceId = record.deviceId;
    d->channel = record.channel;
    d->recordName = pyx::fieldText(record.fileName);
    d->begin = record.begin;
    d->end = record.end;
    return begin(d);
}

// An empty or reversed span is refused here, and begin also limits it to one day.
int CPyxDownloads::startTime(const PYX_TimeDownloadInfo &request)
{
    if (request.begin >= request.end)
        return PYXResult::InvalidParam;
    auto d = std::make_shared<Download>();
    d->byTime = true;
    d->deviceId = request.deviceId;
    d->channel = request.channel;
    d->recordName = pyx::fieldText(request.fileName);
    d->begin = request.begin;
    d->end = request.end;
    return begin(d);
}

// Checks run in this order: span, known device, online with a fleet entry, channel in range. A
// second download on a busy channel still takes a handle and posts a refused state, but it is
// never added to m_active, so stop with that handle returns InvalidParam.
int CPyxDownloads::begin(const std::shared_ptr<Download> &d)
{
    if (d->end - d->begin > kMaxSpan || d->end < d->begin)
        return PYXResult::InvalidParam;
    PyxDevice *dev = m_lib.devices().find(d->deviceId);
    if (!dev)
        return PYXResult::DeviceNotExist;
    const FleetEntry *e = m_lib.devices().entryOf(*dev);
    if (dev->info.connState != 1 || !e)
        return PYXResult::Offline;
    if (d->channel < 0 || d->channel >= e->channelCount())
        return PYXResult::InvalidParam;
    d->handle = m_nextHandle++;
    for (const auto &other : m_active) {
        if (other->deviceId == d->deviceId && other->channel == d->channel) {
            // The channel already downloads: refused with one state event.
            postState(*d, PYXEvent::DownloadRefused);
            return d->handle;
        }
    }
    d->deviceName = QString::fromLocal8Bit(pyx::fieldText(dev->info.name));
    d->channelName = QString::fromUtf8(m_lib.config().channelName(*e, d->channel));
    d->serial = e->serial;
    d->ptz = e->hasPtz(d->channel);
    d->width = e->mainStream.width;
    d->height = e->mainStream.height;
    d->frames = qMax<int64_t>(1, d->end - d->begin);
    // Recorded duration / 30, at least 2 s and at most 60 s; progress every 250 ms.
    const int64_t duration = std::clamp<int64_t>((d->end - d->begin) * 1000 / 30, 2000, 60000);
    // For a 3600 s span, 120000 ms clamps to 60000, giving 240 steps of 15 frames each. For 30 s,
    // 1000 ms clamps to 2000, giving 8 steps.
    d->steps = int(qMax<int64_t>(1, duration / kStepMs));
    const QString folder =
        m_lib.projects().setting(QStringLiteral("download_path"), m_lib.defaultFolder("download"));
    d->path = QDir(folder).filePath(fileName(d->deviceName, d->channel, d->begin, d->end));
    d->savedName = QFileInfo(d->path).fileName();
    d->job = std::make_shared<CPyxEncodeJob>();
    m_active.insert(d->handle, d);
    const int handle = d->handle;
    const uint64_t generation = m_generation;
    // The generation is captured so that a step scheduled before a clear is dropped, even when a
    // new download reuses the same handle.
    m_lib.clock().schedule(m_lib.delayFor(d->byTime ? "DownloadByTime" : "StartDownloadRecordFile", kStepMs),
                           [this, handle, generation] {
                               PyxGuard g(m_lib.mutex());
                               if (generation == m_generation)
                                   runStep(handle);
                           });
    return handle;
}

void CPyxDownloads::runStep(int handle)
{
    const std::shared_ptr<Download> d = m_active.value(handle);
    if (!d || d->cancelled)
        return;
    const int step = d->step++;
    // Integer division over frames*step/steps makes the slices contiguous and together covers
    // every frame. With 30 frames in 8 steps, step 0 writes frames 0 to 2 and step 7 writes 26 to
    // 29.
    const int64_t first = d->frames * step / d->steps;
    const int64_t last = d->frames * (step + 1) / d->steps;
    const uint64_t generation = m_generation;
    m_lib.io().post([this, d, step, first, last, generation] {
        {
            PyxGuard g(m_lib.mutex());
            if (d->cancelled)
                return;
        }
        // Encoding runs without the library lock. Only the cancelled checks and the result
        // handling take it.
        CPyxEncodeJob &job = *d->job;
        // The first step deletes any file with the same name and opens the encoder. If the open
        // fails, failed is set, the loop writes nothing and the step takes the failure path.
        if (step == 0) {
            QFile::remove(d->path);
            job.open(d->path, d->width, d->height, kFileFps);
        }
        const QImage scene = m_lib.media().scene(d->serial, d->channel, d->ptz);
        const QRectF part = CPyxPicture::visiblePart(scene.size(), false, PyxView());
        PyxOverlay overlay;
        overlay.channelName = d->channelName;
        overlay.deviceName = d->deviceName;
        overlay.streamText = CPyxPicture::streamText(0, d->width, d->height);
        for (int64_t i = first; i < last && !job.failed(); ++i) {
            // Frame i stands for second begin + i of the record.
            overlay.timeSeconds = d->begin + i;
            overlay.frameNo = i;
            job.write(scene, part, PyxView(), overlay);
        }
        // close runs only after the last slice, and its result decides between indexing the file
        // and the failure path.
        const bool lastStep = step + 1 >= d->steps;
        bool ok = !job.failed();
        if (ok && lastStep)
            ok = job.close();
        PyxGuard g(m_lib.mutex());
        if (d->cancelled)
            return;
        // A failed write or close removes the partial file and the entry, logs the error and ends
        // with DownloadEnded, with no final progress event.
        if (!ok) {
            job.discard();
            m_active.remove(d->handle);
            m_lib.log().write(QStringLiteral("download %1 failed: %2").arg(d->path, job.error()));
            postState(*d, PYXEvent::DownloadEnded);
            return;
        }
        // The finished file goes into the record index as a download at the file's frame rate.
        // Progress then reaches 1000 before the end state is posted.
        if (lastStep) {
            PyxIndexEntry entry;
            entry.path = d->path;
            entry.deviceId = d->deviceId;
            entry.deviceName = d->deviceName;
            entry.channel = d->channel;
            entry.stream = 0;
            entry.type = CPyxRecordIndex::kDownload;
            entry.begin = d->begin;
            entry.end = d->end;
            entry.frameRate = kFileFps;
            m_lib.recordIndex().put(entry);
            m_active.remove(d->handle);
            postProgress(*d, 1000);
            postState(*d, PYXEvent::DownloadEnded);
            return;
        }
        // Progress is in thousandths: step index 3 of 8 steps gives 4 * 1000 / 8 = 500.
        postProgress(*d, int((step + 1) * 1000 / d->steps));
        const int handle = d->handle;
        m_lib.clock().schedule(
            m_lib.delayFor(d->byTime ? "DownloadByTime" : "StartDownloadRecordFile", kStepMs),
            [this, handle, generation] {
                PyxGuard g2(m_lib.mutex());
                if (generation == m_generation)
                    runStep(handle);
            });
    });
}

int CPyxDownloads::stop(long handle, bool byTime)
{
    // Handles outside 1000 to INT32_MAX are refused before the cast to int. A by-file handle
    // passed to the by-time stop, or the reverse, counts as unknown.
    if (handle < kFirstHandle || handle > INT32_MAX)
        return PYXResult::InvalidParam;
    const std::shared_ptr<Download> d = m_active.value(int(handle));
    if (!d || d->byTime != byTime)
        return PYXResult::InvalidParam;
    cancel(d, true);
    return 1;
}

void CPyxDownloads::endOfDevice(long deviceId)
{
    // Works on a copy because cancel removes entries from m_active.
    const auto all = m_active;
    for (const auto &d : all)
        if (d->deviceId == deviceId)
            cancel(d, true);
}

// The cancelled flag stops both a scheduled runStep and a rendering step at its next check under
// the lock. Removing the handle at once frees the channel for a new download.
void CPyxDownloads::cancel(const std::shared_ptr<Download> &d, bool events)
{
    d->cancelled = true;
    m_active.remove(d->handle);
    // After any step of it that runs now: the partial file goes, then the state.
    m_lib.io().post([this, d, events] {
        d->job->discard();
        if (events)
            postState(*d, PYXEvent::DownloadEnded);
    });
}

// N3 carries the handle, N5 the progress and D the record name. N4 holds the saved file name for
// by-time downloads and the full path for by-file ones, both in the local 8-bit encoding.
void CPyxDownloads::postProgress(const Download &d, int perMille)
{
    CPyxDispatcher::Event e;
    e.setEvent(d.byTime ? PYXEvent::TimeDownloadProgress : PYXEvent::FileDownloadProgress);
    e.n1 = d.deviceId;
    e.n2 = d.channel;
    e.n3 = d.handle;
    e.n5 = perMille;
    e.payload = CPyxDispatcher::makePayload(d.recordName);
    e.text4 = CPyxDispatcher::makePayload((d.byTime ? d.savedName : d.path).toLocal8Bit());
    m_lib.postEvent(std::move(e));
}

// State events carry the state in N3 in place of the handle.
void CPyxDownloads::postState(const Download &d, int state)
{
    CPyxDispatcher::Event e;
    e.setEvent(d.byTime ? PYXEvent::TimeDownloadState : PYXEvent::FileDownloadState);
    e.n1 = d.deviceId;
    e.n2 = d.channel;
    e.n3 = state;
    e.payload = CPyxDispatcher::makePayload(d.recordName);
    m_lib.postEvent(std::move(e));
}
