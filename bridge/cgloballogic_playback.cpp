// Record search, playback, downloads and conversion.
#include "cgloballogic.h"

#include "recordhelpers.h"

#include <cstring>
#include <vector>

namespace {

// Room for one local search; the library is told this capacity through count, and anything it
// reports beyond it is cut off below.
constexpr int kLocalRecordCapacity = 1024;
constexpr int kDownloadPathBytes = 512;
constexpr int kDownloadLogType = 11;

// Seconds since 1970 as the library takes them; 0 for no time.
int64_t seconds(const QDateTime &t)
{
    return t.isValid() ? static_cast<int64_t>(t.toSecsSinceEpoch()) : 0;
}

std::vector<PYX_RecordInfo> recordBuffer(int count)
{
    // Zeroed so that slots the library leaves unfilled, and the placeholder record sent when
    // nothing is found, read as all zeros.
    std::vector<PYX_RecordInfo> records(static_cast<size_t>(count));
    std::memset(static_cast<void *>(records.data()), 0, records.size() * sizeof(PYX_RecordInfo));
    return records;
}

} // namespace

int CGlobalLogic::queryDeviceRecord(long deviceId, int channel, const QDateTime &from, const QDateTime &to,
                                    int type, int seq)
{
    // Both ends go through seconds(), so an invalid time reaches the library as 0; seq is passed
    // through unchanged.
    return PYX_Client_QueryDeviceRecord(deviceId, channel, seconds(from), seconds(to), type, seq);
}

int CGlobalLogic::queryLocalRecordByChannel(long deviceId, int channel, const QDateTime &from,
                                            const QDateTime &to, int type)
{
    std::vector<PYX_RecordInfo> records = recordBuffer(kLocalRecordCapacity);
    // Goes in as the buffer's capacity and comes back as the number of records found.
    int count = kLocalRecordCapacity;
    const int result = PYX_Client_QureyLocalRecordByChannel(deviceId, channel, seconds(from), seconds(to),
                                                            type, records.data(), &count);
    if (result <= 0) {
        // A failed or empty search still emits once, with a zeroed record and NoRecordFile, so
        // listeners learn that the search ended.
        emit recordSearched(deviceId, channel, records.front(), PYXEvent::NoRecordFile);
        return result;
    }
    // Keeps the loop inside the buffer whatever count comes back: 2000 becomes 1024 and -1 becomes
    // 0.
    count = qBound(0, count, kLocalRecordCapacity);
    for (int i = 0; i < count; ++i)
        emit recordSearched(deviceId, channel, records[static_cast<size_t>(i)], 0);
    return result;
}

// Unlike the search by channel, a failure here emits nothing, and each record carries its own
// device and channel, so one search can report several channels.
int CGlobalLogic::queryLocalRecordByWnd(int wndNo, const QDateTime &from, const QDateTime &to, int type)
{
    std::vector<PYX_RecordInfo> records = recordBuffer(kLocalRecordCapacity);
    int count = kLocalRecordCapacity;
    const int result =
        PYX_Client_QureyLocalRecordByWnd(wndNo, seconds(from), seconds(to), type, records.data(), &count);
    if (result > 0) {
        count = qBound(0, count, kLocalRecordCapacity);
        for (int i = 0; i < count; ++i) {
            const PYX_RecordInfo &r = records[static_cast<size_t>(i)];
            emit recordSearched(r.deviceId, r.channel, r, 0);
        }
    }
    return result;
}

int CGlobalLogic::playbackByFile(int wndNo, const QList<PYX_RecordInfo> &files, const QDateTime &start)
{
    // The library takes a pointer and a count, so the list is copied into a contiguous buffer;
    // progress comes back through playPosCallback with this object as its user data.
    std::vector<PYX_RecordInfo> buffer = recordBuffer(static_cast<int>(files.size()));
    for (int i = 0; i < files.size(); ++i)
        buffer[static_cast<size_t>(i)] = files.at(i);
    return PYX_Client_PlaybackByFile(wndNo, buffer.data(), static_cast<int>(buffer.size()),
                                     start.isNull() ? 0 : seconds(start), &CGlobalLogic::playPosCallback,
                                     this);
}

int CGlobalLogic::pausePlayback(int wndNo)
{
    // After a successful pause the paused style is emitted as true only when the status query
    // returns 1 (the status value it fills is not looked at); a failed pause emits the stopped
    // style instead.
    const int result = PYX_Client_PasuePlayback(wndNo);
    if (result > 0) {
        int status = 0;
        emit emitChangedPausedStyle(PYX_Client_GetPlaybackStatus(wndNo, &status) == 1);
    } else {
        emit emitChangedStopedStyle(true);
    }
    return result;
}

int CGlobalLogic::stopPlayback(int wndNo)
{
    return PYX_Client_StopPlayback(wndNo);
}

int CGlobalLogic::stopAllPlayback()
{
    return PYX_Client_StopAllPlayback();
}

int CGlobalLogic::fastPlayback(int wndNo)
{
    return PYX_Client_FastPlayback(wndNo);
}

int CGlobalLogic::slowPlayback(int wndNo)
{
    return PYX_Client_SlowPlayback(wndNo);
}

int CGlobalLogic::seekPlayback(int wndNo, long position)
{
    return PYX_Client_SeekPlayback(wndNo, position);
}

int CGlobalLogic::getPlaybackStatus(int wndNo, int *status)
{
    return PYX_Client_GetPlaybackStatus(wndNo, status);
}

int CGlobalLogic::playbackNextFrame(int wndNo)
{
    return PYX_Client_PlaybackNextFrame(wndNo);
}

int CGlobalLogic::playbackPreFrame(int wndNo)
{
    return PYX_Client_PlaybackPreFrame(wndNo);
}

int CGlobalLogic::getPlayStatus(int wndNo, int *status)
{
    return PYX_Client_GetPlayStatus(wndNo, status);
}

int CGlobalLogic::getPlaySpeed(int wndNo)
{
    return PYX_Client_GetPlaySpeed(wndNo);
}

void CGlobalLogic::addDownloadLog(long deviceId, int channel, int64_t begin, int64_t end)
{
    PYX_LogInfo e = operationLogEntry(kDownloadLogType, deviceId, channel, -1);
    // The info text is the begin time with full date, a dash, then only the clock time of the end;
    // this entry allows 256 bytes of text where the others allow 64.
    const QString text = QDateTime::fromSecsSinceEpoch(begin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         + QLatin1Char('-')
                         + QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("hh:mm:ss"));
    copyRecordText(e.info, text.toLocal8Bit(), 256);
    addClientLog(e);
}

int CGlobalLogic::startDownloadRecordFile(PYX_RecordInfo *file)
{
    // The file pointer reaches the library even when null, but a log entry is written only for a
    // positive handle with a non-null file.
    const int handle = PYX_Client_StartDownloadRecordFile(file, &CGlobalLogic::playPosCallback, this);
    if (handle > 0 && file)
        addDownloadLog(file->deviceId, file->channel, file->begin, file->end);
    return handle;
}

int CGlobalLogic::stopDownloadRecordFile(long handle)
{
    return PYX_Client_StopDownloadRecordFile(handle);
}

int CGlobalLogic::downloadByTime(PYX_TimeDownloadInfo *request)
{
    // Same rule as file downloads: only a positive handle with a non-null request is logged, with
    // the request's own time span.
    const int handle = PYX_Client_DownloadByTime(request, &CGlobalLogic::playPosCallback, this);
    if (handle > 0 && request)
        addDownloadLog(request->deviceId, request->channel, request->begin, request->end);
    return handle;
}

int CGlobalLogic::stopDownloadRecordByTime(long handle)
{
    return PYX_Client_StopDownloadRecordByTime(handle);
}

int CGlobalLogic::setDownloadPath(const QString &path)
{
    return keptChange(PYX_Client_SetDownloadPath(path.toLocal8Bit().constData()));
}

QString CGlobalLogic::getDownloadPath()
{
    char buffer[kDownloadPathBytes];
    // Zeroed, and read back with strnlen bounded by the buffer, so a library that writes nothing
    // yields an empty string and a path filling all 512 bytes is not read past the end.
    std::memset(buffer, 0, sizeof(buffer));
    PYX_Client_GetDownloadPath(buffer, kDownloadPathBytes);
    return QString::fromLocal8Bit(buffer, static_cast<int>(strnlen(buffer, sizeof(buffer))));
}

int CGlobalLogic::changedRecordFormatFromH264ToAVI(const QString &source, const QString &target)
{
    return PYX_Client_ChangedRecordFormatFromH264ToAVI(source, target);
}
