/*
 * Fills fresh media and storage records in place by treating a QByteArray of the exact struct size
 * as that struct, and answers the reads and writes that depend on them. fillDefaults picks a
 * filler by id; every id it handles checks the block size first and returns false, untouched, on a
 * mismatch or an unknown id. refreshOverlay rewrites the overlay's titles and clock for a read,
 * ladderAnswer derives bit-rate choices from an encode record, and applyStorageOperation consumes
 * the operation block of a saved storage record. kResolutionPixels is shared by the encode filler,
 * the capacity estimate and the resolution lookup.
 */
#include "cpyxconfigmedia.h"

#include "cpyxfleet.h"

#include <pyxclient/PYXMediaRecords.h>
#include <pyxclient/PYXResults.h>

#include <QDateTime>

#include <cstring>

namespace pyxmedia {

namespace {

// No size check happens here: every caller compares the block size with sizeof(T) before calling.
template <class T>
T *as(QByteArray &block)
{
    return reinterpret_cast<T *>(block.data());
}

// Every day: one section over the whole day for general recording.
void fillWeek(PYX_WeekSchedule &week, int32_t (&types)[PYX_WeekDays][PYX_DaySections])
{
    // Only section 0 of each day and its type are written; later sections keep whatever the block
    // holds, which is zero in a fresh record.
    for (int d = 0; d < PYX_WeekDays; ++d) {
        week[d][0] = {1, 0, 0, 0, 24, 0, 0};
        types[d][0] = 1;
    }
}

// fromSecsSinceEpoch is called without a zone at both call sites, so these fields are the host's
// local calendar time.
void putTime(PYX_StorageTime &t, const QDateTime &when)
{
    t.year = when.date().year();
    t.month = when.date().month();
    t.day = when.date().day();
    t.hour = when.time().hour();
    t.minute = when.time().minute();
    t.second = when.time().second();
}

// diskCount is capped at PYX_MaxDisks, so fleet disks beyond the cap are dropped. The history span
// runs from now back historyDays days, and a negative historyDays counts as 0. Each disk gets
// exactly two partitions: record (type 0) and pictures (type 4).
void fillStorage(const FleetEntry &e, PYX_StorageInfo &s, int64_t now)
{
    s.snapshotDisk = 1;
    s.operations = 1;
    s.diskCount = int32_t(qMin<qsizetype>(e.disks.size(), PYX_MaxDisks));
    const QDateTime end = QDateTime::fromSecsSinceEpoch(now);
    const QDateTime begin = end.addDays(-qMax(0, e.historyDays));
    for (int i = 0; i < s.diskCount; ++i) {
        PYX_DiskInfo &d = s.disks[i];
        const FleetDisk &f = e.disks[i];
        d.number = i;
        d.partitionCount = 2;
        // A record partition and a tenth of the disk for pictures.
        const int pictureMB = f.totalMB / 10;
        PYX_PartitionInfo &rec = d.partitions[0];
        rec.type = 0;
        // Example: totalMB 10000 gives pictureMB 1000 by integer division, a 9000 MB record part
        // and 500 MB free for pictures; a fleet freeMB of 12000 is cut to 9000.
        rec.totalMB = f.totalMB - pictureMB;
        rec.freeMB = qMin(f.freeMB, rec.totalMB);
        putTime(rec.start, begin);
        putTime(rec.end, end);
        PYX_PartitionInfo &pic = d.partitions[1];
        pic.type = 4;
        pic.totalMB = pictureMB;
        pic.freeMB = pictureMB / 2;
        putTime(pic.start, begin);
        putTime(pic.end, end);
    }
}

// Shutter times in microseconds, as a camera lists them (not sorted).
constexpr uint32_t kShutterTimes[] = {10000, 40000, 1000, 20000, 100000, 5000, 500, 66666};

// Only IPC entries get capabilities 2, 5 and 6, and capability 4 is set whenever the entry lists
// fisheye channels. The loop writes all 64 image, video and fog slots whatever the device's
// channel count.
void fillCamera(const FleetEntry &e, PYX_CameraParamAll &c)
{
    if (e.kind == FleetKind::IPC) {
        c.capabilities[2] = 1;
        c.capabilities[5] = 1;
        c.capabilities[6] = 1;
    }
    c.capabilities[4] = e.fisheyeChannels.isEmpty() ? 0 : 1;
    c.shutterCount = int32_t(std::size(kShutterTimes));
    // Copies all 8 table values, so shutterTimes must hold at least 8 entries; shutterCount tells
    // readers how many are valid.
    std::memcpy(c.shutterTimes, kShutterTimes, sizeof(kShutterTimes));
    for (int ch = 0; ch < 64; ++ch) {
        PYX_CameraImageParam &p = c.image[ch];
        p.aeReference = 50;
        p.exposureLower = 100;
        p.exposureUpper = 40000;
        p.agc = 1;
        p.agcUpper = 50;
        p.dncThreshold = 30;
        p.aeSensitivity = 5;
        p.dayNoiseLevel = 3;
        p.nightNoiseLevel = 3;
        c.video[ch].wideDynamicLevel = 50;
        c.video[ch].dayNightLevel = 3;
        c.clearFog[ch].level = 50;
    }
}

// Pixel counts of the encode resolutions (25-frame standard), by index.
constexpr int kResolutionPixels[] = {405504,  202752,  202752,  101376,  25344,   307200,  76800,   230400,
                                     20480,   46080,   534528,  921600,  1228800, 1920000, 2073600, 2304000,
                                     2635776, 3145728, 5271552, 1019520, 3939840, 6291456, 7990272, 12000000,
                                     8847360, 460800,  589824,  230400,  1572864, 1969920, 2635776, 4423680};

// The table's resolution of a stream: the same pixel count, else the largest below it.
int resolutionOf(const FleetStream &s)
{
    // An exact match returns the first index with that count: 202752 gives 1, not 2, and 1280x720
    // = 921600 gives 11. Otherwise the largest count below want wins, so 1000x1000 gives 11 as
    // well, since 1019520 is above it. When nothing below exceeds index 4's count, for example a
    // zero width, index 4 stays.
    const int want = s.width * s.height;
    int best = 4; // QCIF
    for (int k = 0; k < int(std::size(kResolutionPixels)); ++k) {
        if (kResolutionPixels[k] == want)
            return k;
        if (kResolutionPixels[k] < want && kResolutionPixels[k] > kResolutionPixels[best])
            best = k;
    }
    return best;
}

// The frame rate is clamped to 1..25, so 30 fps is stored as 25 and 0 as 1. kbps is copied as is,
// and quality comes from the caller: 4 for main streams and 3 for extra streams.
void fillStream(PYX_EncodeStreamInfo &s, const FleetStream &f, int quality)
{
    s.compression = 7; // H.264
    s.resolution = resolutionOf(f);
    s.bitRateControl = 0;
    s.quality = quality;
    s.frameRate = qBound(1, f.fps, 25);
    s.bitRate = f.kbps;
    s.iFrameInterval = 2;
    s.videoOn = 1;
    s.audioOn = 0;
}

// Channels are capped at PYX_EncodeChannels; the first e.analog channels use the analog rows and
// the rest use the digital rows. load sums pixels times frame rate over both streams of each
// channel.
void fillEncode(const FleetEntry &e, PYX_EncodeConfigAll &r, bool snapshots)
{
    const int channels = qMin(e.channelCount(), PYX_EncodeChannels);
    r.analogCount = e.analog;
    r.digitalInUse = e.digital > 0 ? 1 : 0;
    r.mainFrameMax = 25;
    r.extraFrameMax = 25;
    qint64 load = 0;
    for (int c = 0; c < channels; ++c) {
        // Digital channels use their own column: the transfer slot's video byte is set.
        PYX_EncodeChannelInfo &ch = c < e.analog ? r.analog[c] : r.digital[c - e.analog][c];
        fillStream(ch.main, e.mainStream, 4);
        fillStream(ch.extra, e.subStream, 3);
        // Marks each resolution actually used; the fixed entries below are added after the loop so
        // they are offered even with no channels.
        r.mainResolutions[ch.main.resolution] = 1;
        r.extraResolutions[ch.extra.resolution] = 1;
        load += qint64(kResolutionPixels[ch.main.resolution]) * ch.main.frameRate
                + qint64(kResolutionPixels[ch.extra.resolution]) * ch.extra.frameRate;
    }
    r.mainResolutions[11] = 1; // 720P
    r.mainResolutions[14] = 1; // 1080P
    r.extraResolutions[3] = 1; // CIF
    r.extraResolutions[4] = 1; // QCIF
    for (int k : {7, 8}) {
        r.mainCompressions[k] = 1;
        r.extraCompressions[k] = 1;
    }
    // load is 64-bit so the sum cannot wrap. Example: one channel with 1280x720 at 25 fps
    // (23040000) and 352x288 at 15 fps (1520640) gives 24560640, and capacity 30700800. The result
    // is capped at INT32_MAX.
    r.capacity = int32_t(qMin<qint64>(INT32_MAX, load * 5 / 4));
    for (auto &row : r.extraResolutionMasks) {
        for (int32_t &mask : row)
            mask = 0x1B; // D1, HD1, CIF, QCIF
    }
    // IPC entries get one profile per channel and a remote-preview stream; other kinds only get
    // the profile mask and index.
    if (e.kind == FleetKind::IPC) {
        r.profileOnIpc = 1;
        r.smartPerStream = 1;
        for (int c = 0; c < channels; ++c)
            r.profiles[c] = {2, 41, {}};
        // The remote-preview stream: CIF at 15 frames, H.264 or H.265.
        r.remotePreview = 1;
        const int32_t stream[] = {7, 3, 0, 3, 15, 384, 2};
        std::memcpy(r.preview.bytes, stream, sizeof(stream));
        // The seven int32 values fill bytes 0..27, so byte 28 is the first byte after them.
        r.preview.bytes[28] = 1;
        // Bits 7 and 8 of the first word match compression indices 7 and 8, which are offered
        // above for both streams.
        const uint32_t capability[] = {(1u << 7) | (1u << 8), 0, 0, 0, 0x1F};
        std::memcpy(r.previewCapability.bytes, capability, sizeof(capability));
    } else {
        r.profileMask = 7;
        r.profileIndex = 2;
        r.smartSingle = 1;
    }
    // True only for id 43, so the two encode ids differ only in the snapshot resolution masks.
    if (snapshots) {
        r.snapResolutionMask = 0x1B;
        r.snapResolutionFallback = 0x1B;
    }
}

// Every channel slot gets both titles switched on, the channel title at (256, 256) and the time
// title at (4096, 256), whatever the channel counts.
void fillOverlay(PYX_OverlayConfigAll &r, const FleetEntry &e)
{
    r.analogChannelCount = e.analog;
    r.digitalChannelCount = e.digital;
    r.transparency = 200;
    for (PYX_OverlayChannelInfo &c : r.channels) {
        c.channelTitle.enabled = 1;
        c.channelTitle.left = 256;
        c.channelTitle.top = 256;
        c.timeTitle.enabled = 1;
        c.timeTitle.left = 4096;
        c.timeTitle.top = 256;
    }
    r.dateOrder = 0;
    r.dateSeparator = 1;
    r.timeFormat = 0;
}

} // namespace

// A block of another size is returned unchanged. For each of 64 channels, 64 bytes of the stored
// name are copied into the title text; the clock fields are local time, as in putTime.
void refreshOverlay(QByteArray &record, int64_t now)
{
    if (record.size() != sizeof(PYX_OverlayConfigAll))
        return;
    auto *r = as<PYX_OverlayConfigAll>(record);
    // The title the device shows is the channel's name; the clock is the device's.
    for (int ch = 0; ch < 64; ++ch)
        std::memcpy(r->channels[ch].channelTitleText, r->channelNames[ch], 64);
    const QDateTime t = QDateTime::fromSecsSinceEpoch(now);
    r->year = t.date().year();
    r->month = t.date().month();
    r->day = t.date().day();
    r->hour = t.time().hour();
    r->minute = t.time().minute();
    r->second = t.time().second();
}

// Ids 41 and 43 share the PYX_EncodeConfigAll layout. The caller must pass a zeroed block of the
// id's size, because the fillers set only the fields they name.
bool fillDefaults(const FleetEntry &e, int id, QByteArray &record, int64_t now)
{
    switch (id) {
    case 36:
        if (record.size() != sizeof(PYX_StorageInfo))
            return false;
        fillStorage(e, *as<PYX_StorageInfo>(record), now);
        return true;
    case 37: {
        if (record.size() != sizeof(PYX_RecordConfig))
            return false;
        auto *r = as<PYX_RecordConfig>(record);
        r->showAlarm = 1;
        // IPC entries show the SD option and hide USB; every other kind does the opposite.
        r->showSD = e.kind == FleetKind::IPC ? 1 : 0;
        r->showUSB = e.kind == FleetKind::IPC ? 0 : 1;
        r->preRecord = 5;
        r->recordLength = 60;
        r->recordMode = 2;
        fillWeek(r->sections, r->sectionTypes);
        return true;
    }
    case 38: {
        if (record.size() != sizeof(PYX_SnapConfig))
            return false;
        auto *r = as<PYX_SnapConfig>(record);
        r->preSnapCount = 1;
        r->snapMode = 2;
        fillWeek(r->sections, r->sectionTypes);
        return true;
    }
    case 41:
    case 43:
        if (record.size() != sizeof(PYX_EncodeConfigAll))
            return false;
        fillEncode(e, *as<PYX_EncodeConfigAll>(record), id == 43);
        return true;
    case 42:
        if (record.size() != sizeof(PYX_OverlayConfigAll))
            return false;
        fillOverlay(*as<PYX_OverlayConfigAll>(record), e);
        return true;
    case 45:
        if (record.size() != sizeof(PYX_CameraParamAll))
            return false;
        fillCamera(e, *as<PYX_CameraParamAll>(record));
        return true;
    default: return false;
    }
}

bool ladderAnswer(const char *record, int c, int stream, QByteArray *list, int *select)
{
    // On any false return, *list and *select are left untouched. Both pointers are dereferenced
    // without a check, so they must be valid.
    if (!record || c < 0 || c >= PYX_EncodeChannels || (stream != 0 && stream != 1))
        return false;
    const auto *r = reinterpret_cast<const PYX_EncodeConfigAll *>(record);
    // The channel counts as digital when c is at least analogCount and the record has digital
    // channels in use; otherwise the analog row c is read.
    const bool digital = c + 1 - r->analogCount > 0 && r->digitalInUse != 0;
    const int row = c - r->analogCount;
    if (digital && (row < 0 || row >= 64))
        return false;
    const PYX_EncodeChannelInfo &entry =
        digital ? r->digital[row][r->digital[c][c].main.videoOn == 1 ? c : 0] : r->analog[c];
    const PYX_EncodeStreamInfo &s = stream == 0 ? entry.main : entry.extra;
    // The resolution indexes a row of PYX_DefaultBitRateLadder, so it must lie in 0..31.
    if (s.resolution < 0 || s.resolution >= 32)
        return false;
    QByteArray answer(sizeof(PYX_BitRateAnswer), '\0');
    auto *a = reinterpret_cast<PYX_BitRateAnswer *>(answer.data());
    for (int q = 0; q < 6; ++q)
        a->rates[q] = PYX_DefaultBitRateLadder[s.resolution][q];
    *select = s.quality >= 1 && s.quality <= 6 ? a->rates[s.quality - 1] : s.bitRate;
    *list = answer;
    return true;
}

void fmtRecord(QByteArray &o, const JournalValues &v)
{
    o += "values{int7=";
    // A null pointer prints "null"; otherwise only element 7 is printed, so the buffer must hold
    // at least eight ints.
    o += v.values ? QByteArray::number(v.values[7]) : QByteArray("null");
    o += '}';
}

int applyStorageOperation(QByteArray &record)
{
    if (record.size() != sizeof(PYX_StorageInfo))
        return PYXResult::InvalidParam;
    auto *s = as<PYX_StorageInfo>(record);
    // The block is copied, then cleared before any check, so every answer after the size check
    // leaves the saved record with an empty operation.
    const PYX_StorageOperation op = s->operation;
    std::memset(&s->operation, 0, sizeof(s->operation));
    // An operation on a disk or partition the device does not have changes nothing.
    const int byCode =
        op.operation == 2 || op.operation == 3 ? PYXResult::SuccessAfterReboot : PYXResult::Success;
    // For an unknown disk, operations 0..3 still answer as if done (Success, or SuccessAfterReboot
    // for 2 and 3) without changing anything; any other code is InvalidParam.
    if (op.diskIndex < 0 || op.diskIndex >= qMin(s->diskCount, PYX_MaxDisks))
        return op.operation >= 0 && op.operation <= 3 ? byCode : PYXResult::InvalidParam;
    PYX_DiskInfo &d = s->disks[op.diskIndex];
    // A corrupt partitionCount is clamped to 0..PYX_MaxPartitions, so later indexing stays inside
    // the partition array.
    const int partitions = qBound(0, d.partitionCount, PYX_MaxPartitions);
    const bool partitionKnown = op.partitionIndex >= 0 && op.partitionIndex < partitions;
    switch (op.operation) {
    case 0: // set the partition's use
        if (!partitionKnown)
            return byCode;
        // Only types 0, 1, 3 and 4 are accepted; anything else is rejected before the partition
        // changes.
        if (op.newType != 0 && op.newType != 1 && op.newType != 3 && op.newType != 4)
            return PYXResult::InvalidParam;
        d.partitions[op.partitionIndex].type = op.newType;
        return PYXResult::Success;
    case 1: // recover
        if (!partitionKnown)
            return byCode;
        d.partitions[op.partitionIndex].status = 0;
        return PYXResult::Success;
    case 2: { // partition the disk into a record and a picture part
        int total = 0;
        for (int p = 0; p < partitions; ++p)
            total += d.partitions[p].totalMB;
        // The new split must add up to the disk's current total. Example: parts of 9000 and 1000
        // MB allow recordMB 8000 with pictureMB 2000, but 8000 with 1000 is rejected. The record
        // part is type 0 through the memset, and a picture part exists only when pictureMB is
        // above 0.
        if (op.recordMB < 1 || op.pictureMB < 0 || op.recordMB + op.pictureMB != total)
            return PYXResult::InvalidParam;
        std::memset(d.partitions, 0, sizeof(d.partitions));
        d.partitions[0].totalMB = op.recordMB;
        d.partitions[0].freeMB = op.recordMB;
        d.partitionCount = 1;
        if (op.pictureMB > 0) {
            d.partitions[1].type = 4;
            d.partitions[1].totalMB = op.pictureMB;
            d.partitions[1].freeMB = op.pictureMB;
            d.partitionCount = 2;
        }
        return PYXResult::SuccessAfterReboot;
    }
    case 3: { // format: empty and no records
        if (!partitionKnown)
            return byCode;
        PYX_PartitionInfo &p = d.partitions[op.partitionIndex];
        // Formatting marks the whole partition free and zeroes its record span, so a later read
        // shows no recorded time.
        p.freeMB = p.totalMB;
        std::memset(&p.start, 0, sizeof(p.start));
        std::memset(&p.end, 0, sizeof(p.end));
        return PYXResult::SuccessAfterReboot;
    }
    default: return PYXResult::InvalidParam;
    }
}

} // namespace pyxmedia
