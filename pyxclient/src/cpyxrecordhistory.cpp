/*
 * Builds a channel's simulated record list from a random sequence seeded by serial, channel and
 * day, so the same day yields the same files each time without being stored. day lays out regular
 * recordings (type 3), cut into packet-length files around one to three gaps, adds alarm (1) and
 * motion (2) clips, and numbers them all by start. search walks the history days inside the
 * requested span, trims records at now, filters them by type, merges in the given alarm records
 * and caps the list at kMaxRecords. recordingAt redraws only the gaps to tell whether a moment is
 * covered. Times are seconds since the epoch, and days are local days.
 */
#include "cpyxrecordhistory.h"

#include "cpyxfleet.h"
#include "pyxtext.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace {

// Local midnight, so days around a daylight-saving change last 23 or 25 hours.
int64_t historyDayStart(const QDate &date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

QByteArray stamp(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
}

struct Span
{
    int64_t begin;
    int64_t end;
};

PYX_RecordInfo makeRecord(const FleetEntry &e, int deviceId, int channel, int type, int64_t begin,
                          int64_t end)
{
    PYX_RecordInfo r;
    std::memset(&r, 0, sizeof(r));
    r.deviceId = deviceId;
    r.channel = channel;
    r.remote = 1;
    r.recordType = type;
    // kbps times seconds over 8 gives KB: 2048 kbps for 3600 s is 921600 KB. Larger values are
    // capped at the int32 maximum.
    r.sizeKB = int32_t(qMin<int64_t>(int64_t(e.mainStream.kbps) * (end - begin) / 8, 0x7FFFFFFF));
    r.begin = begin;
    r.end = end;
    char name[112];
    // Channel 2 gives ch03_<begin stamp>_<end stamp>.h264, so channel numbers in names are
    // 1-based.
    std::snprintf(name, sizeof(name), "ch%02d_%s_%s.h264", channel + 1, stamp(begin).constData(),
                  stamp(end).constData());
    pyx::copyText(r.fileName, sizeof(r.fileName), QByteArray(name));
    return r;
}

} // namespace

namespace {

// The date as yyyyMMdd, as the day's sequences are keyed.
QByteArray dayKey(const QDate &date)
{
    // Four-digit years are formatted directly; other years fall back to QDate::toString.
    const int year = date.year();
    if (year < 1000 || year > 9999)
        return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    char text[16];
    std::snprintf(text, sizeof(text), "%04d%02d%02d", year, date.month(), date.day());
    return QByteArray(text);
}

// The day's random sequence of one channel: the same every time it is asked for.
pyx::SeededRandom daySequence(const FleetEntry &e, int channel, const QByteArray &day)
{
    // The seed is a hash of "serial/channel/yyyyMMdd", so each channel-day gets its own fixed
    // sequence.
    return pyx::SeededRandom(pyx::stableHash(e.serial + '/' + QByteArray::number(channel) + '/' + day));
}

// One to three gaps in the day's regular recording, in order of their start; the first
// draws of the day's sequence.
QList<Span> drawGaps(pyx::SeededRandom &rnd, int64_t dayStart, int64_t daySeconds)
{
    QList<Span> gaps;
    // Gaps last 5 to 90 minutes and start on a whole minute chosen so that each gap ends within
    // the day. Gaps may overlap.
    const int gapCount = rnd.range(1, 3);
    for (int i = 0; i < gapCount; ++i) {
        const int64_t length = int64_t(rnd.range(5, 90)) * 60;
        const int64_t start = int64_t(rnd.range(0, int((daySeconds - length) / 60))) * 60;
        gaps.append(Span{dayStart + start, dayStart + start + length});
    }
    std::sort(gaps.begin(), gaps.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
    return gaps;
}

} // namespace

QList<PYX_RecordInfo> CPyxRecordHistory::day(const FleetEntry &e, int deviceId, int channel, int64_t dayStart)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const int64_t dayEnd = historyDayStart(date.addDays(1));
    const int64_t daySeconds = dayEnd - dayStart;
    pyx::SeededRandom rnd = daySequence(e, channel, dayKey(date));
    QList<PYX_RecordInfo> out;

    // Regular files of packet length, with one to three gaps.
    const QList<Span> gaps = drawGaps(rnd, dayStart, daySeconds);
    QList<Span> covered;
    // The cursor merges overlapping gaps. For gaps at minutes 60-120 and 100-200, the covered
    // spans are 0-60 and 200 to the day's end.
    int64_t cursor = dayStart;
    for (const Span &g : gaps) {
        if (g.begin > cursor)
            covered.append(Span{cursor, g.begin});
        cursor = qMax(cursor, g.end);
    }
    if (cursor < dayEnd)
        covered.append(Span{cursor, dayEnd});
    const int64_t packet = int64_t(e.packetMinutes) * 60;
    for (const Span &c : covered) {
        // The last file of a span is cut short: a 150-minute span with 60-minute packets gives
        // files of 60, 60 and 30 minutes.
        for (int64_t t = c.begin; t < c.end; t += packet)
            out.append(makeRecord(e, deviceId, channel, 3, t, qMin(t + packet, c.end)));
    }
    // Alarm (1) and motion (2) records.
    for (int type = 1; type <= 2; ++type) {
        // These draws follow the gap draws, so recordingAt, which draws only the gaps, still sees
        // the same gaps; drawing anything earlier in the sequence would break that agreement.
        const int count = rnd.range(0, 6);
        for (int i = 0; i < count; ++i) {
            const int64_t length = int64_t(rnd.range(1, 5)) * 60;
            const int64_t start = dayStart + rnd.range(0, int(daySeconds - length));
            out.append(makeRecord(e, deviceId, channel, type, start, start + length));
        }
    }
    // A stable sort keeps a regular file ahead of an alarm clip with the same start, and file
    // numbers are 1-based in this order.
    std::stable_sort(out.begin(), out.end(),
                     [](const PYX_RecordInfo &a, const PYX_RecordInfo &b) { return a.begin < b.begin; });
    for (int i = 0; i < out.size(); ++i)
        out[i].fileNumber = i + 1;
    return out;
}

QList<PYX_RecordInfo> CPyxRecordHistory::search(const FleetEntry &e, int deviceId, int channel, int64_t begin,
                                                int64_t end, int type, int64_t now,
                                                const QList<PyxAlarmRecord> &alarms)
{
    QList<PYX_RecordInfo> out;
    // Type 4 and empty spans return nothing, as do devices that are not recording.
    if (!e.record || type == 4 || begin >= end)
        return out;
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    // History reaches back historyDays whole local days before today's date.
    const int64_t historyStart = historyDayStart(today.addDays(-e.historyDays));
    const int64_t from = qMax(begin, historyStart);
    const int64_t to = qMin(end, now);
    if (from < to) {
        QDate d = QDateTime::fromSecsSinceEpoch(from).date();
        for (; historyDayStart(d) < to; d = d.addDays(1)) {
            for (PYX_RecordInfo r : day(e, deviceId, channel, historyDayStart(d))) {
                // Records starting at or after now are dropped; a record running past now is cut
                // at now and its size recomputed.
                if (r.begin >= now)
                    continue;
                if (r.end > now) {
                    r.end = now;
                    r.sizeKB = int32_t(int64_t(e.mainStream.kbps) * (r.end - r.begin) / 8);
                }
                // Keeps records that overlap the requested span; type 0 matches every type.
                if (r.end <= begin || r.begin >= end || (type != 0 && r.recordType != type))
                    continue;
                out.append(r);
            }
        }
    }
    for (const PyxAlarmRecord &a : alarms) {
        // Alarm kind 2 becomes a motion record and any other kind an alarm record. A record with
        // no length is given one second, and these records are added even outside the history
        // window.
        const int recordType = a.kind == 2 ? 2 : 1;
        if (a.channel != channel || (type != 0 && type != recordType))
            continue;
        const int64_t aEnd = a.end > a.begin ? a.end : a.begin + 1;
        if (aEnd <= begin || a.begin >= end)
            continue;
        out.append(makeRecord(e, deviceId, channel, recordType, a.begin, aEnd));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const PYX_RecordInfo &a, const PYX_RecordInfo &b) { return a.begin < b.begin; });
    // The cap is applied after sorting, so the earliest records are the ones kept.
    if (out.size() > kMaxRecords)
        out.resize(kMaxRecords);
    return out;
}

// Only the gaps decide: a moment outside every gap counts as recording, whatever the alarm and
// motion clips hold.
bool CPyxRecordHistory::recordingAt(const FleetEntry &e, int channel, int64_t moment)
{
    if (!e.record)
        return false;
    // Regular files cover the whole day but its gaps; only the gaps need drawing (status
    // requests ask this for every channel, so the day's records are not built).
    const QDate date = QDateTime::fromSecsSinceEpoch(moment).date();
    const int64_t dayStart = historyDayStart(date);
    pyx::SeededRandom rnd = daySequence(e, channel, dayKey(date));
    for (const Span &g : drawGaps(rnd, dayStart, historyDayStart(date.addDays(1)) - dayStart))
        if (g.begin <= moment && moment < g.end)
            return false;
    return true;
}

// Fills out[0..count) and clears every entry first, so a device that is not recording, or a count
// of zero or less, leaves all false.
void CPyxRecordHistory::recordingAt(const FleetEntry &e, int64_t moment, bool *out, int count)
{
    for (int ch = 0; ch < count; ++ch)
        out[ch] = false;
    if (!e.record || count <= 0)
        return;
    // The day's bounds take the time zone's rules: once for every channel.
    const QDate date = QDateTime::fromSecsSinceEpoch(moment).date();
    const int64_t dayStart = historyDayStart(date);
    const int64_t dayLength = historyDayStart(date.addDays(1)) - dayStart;
    const QByteArray day = dayKey(date);
    for (int ch = 0; ch < count; ++ch) {
        pyx::SeededRandom rnd = daySequence(e, ch, day);
        out[ch] = true;
        for (const Span &g : drawGaps(rnd, dayStart, dayLength))
            if (g.begin <= moment && moment < g.end)
                out[ch] = false;
    }
}
