/*
 * Builds each device's log by merging a generated history for each day with entries added at run
 * time. The added entries and the clear time are stored as one blob in the device's config state.
 * stored() loads that blob once per serial, and add() and clearLog() change the cached copy and
 * write it back through save(). entries() merges both sources for a time range and sorts them
 * newest first. query() keeps one result snapshot per device id and serves it in pages of
 * kPageSize; clear() drops both caches, so the next access reads the blob from config again.
 */
#include "cpyxdevicelog.h"

#include "cpyxconfig.h"
#include "cpyxfleet.h"
#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <QDataStream>
#include <QDateTime>

#include <algorithm>

namespace {

// Cap on the added entries kept per device. add() drops the oldest entry once the cap is passed,
// so the saved blob stays bounded.
constexpr int kMaxAdded = 5000;
// The slot of the device's added log entries among its stored state.
constexpr int kLogStateSlot = 1;
// Section names that generated config-change entries (type 2) carry as their info. One name is
// drawn at random for each entry.
const char *const kConfigKeys[] = {"NetCommon",  "Record",   "MotionDetect", "Encode", "General",
                                   "VideoColor", "AlarmOut", "LocalAlarm",   "NetNTP", "OSDInfo"};

// Uses local midnight from QDate::startOfDay rather than a fixed 86400-second step. Days that are
// shorter or longer around clock changes therefore still tile the timeline with no gaps or
// overlaps.
int64_t startOfDay(const QDate &date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

} // namespace

CPyxDeviceLog::CPyxDeviceLog(CPyxLibrary &lib)
    : m_lib(lib)
{
}

void CPyxDeviceLog::clear()
{
    m_stored.clear();
    m_searches.clear();
}

// Creates the cache slot on first use and marks it loaded before reading, so a damaged blob is
// read only once. The layout is clearedAt (qint64), then count (qint32), then time, type, code,
// channel, info and user for each entry; this order must match save(). An empty blob reads as
// count 0, which gives no entries and a clear time of 0.
CPyxDeviceLog::Stored &CPyxDeviceLog::stored(const FleetEntry &e)
{
    Stored &s = m_stored[e.serial];
    if (!s.loaded) {
        s.loaded = true;
        QByteArray blob = m_lib.config().get(e.serial, -1, CPyxConfig::State, kLogStateSlot);
        QDataStream in(&blob, QIODevice::ReadOnly);
        qint64 clearedAt = 0;
        qint32 count = 0;
        in >> clearedAt >> count;
        s.clearedAt = clearedAt;
        // The count comes from the blob itself. The status check stops the loop once reads fail
        // instead of running to a bogus count.
        for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            PyxLogEntry le;
            qint64 t;
            qint32 type, code, channel;
            in >> t >> type >> code >> channel >> le.info >> le.user;
            le.time = t;
            le.type = type;
            le.code = code;
            le.channel = channel;
            s.added.append(le);
        }
    }
    return s;
}

// Rewrites the whole blob on every change, in the field order stored() reads, and puts it under
// the same config key arguments.
void CPyxDeviceLog::save(const FleetEntry &e, const Stored &s)
{
    QByteArray blob;
    QDataStream out(&blob, QIODevice::WriteOnly);
    out << qint64(s.clearedAt) << qint32(s.added.size());
    for (const PyxLogEntry &le : s.added)
        out << qint64(le.time) << qint32(le.type) << qint32(le.code) << qint32(le.channel) << le.info
            << le.user;
    m_lib.config().put(e.serial, -1, CPyxConfig::State, kLogStateSlot, blob);
}

// The time comes from the library clock and the user is always "admin". The entry is appended,
// then the oldest is trimmed, then the blob is saved at once. For example, the 5001st add removes
// the first entry.
void CPyxDeviceLog::add(const FleetEntry &e, int type, int code, const QByteArray &info, int channel)
{
    Stored &s = stored(e);
    PyxLogEntry le;
    le.time = m_lib.nowSeconds();
    le.type = type;
    le.code = code;
    le.channel = channel;
    le.info = info;
    le.user = "admin";
    s.added.append(le);
    if (s.added.size() > kMaxAdded)
        s.added.removeFirst();
    save(e, s);
}

// Setting clearedAt hides every generated entry before this instant in entries(). The marker entry
// gets the clear time as its own time, so it is still shown.
void CPyxDeviceLog::clearLog(const FleetEntry &e)
{
    Stored &s = stored(e);
    s.added.clear();
    s.clearedAt = m_lib.nowSeconds();
    PyxLogEntry le;
    le.time = s.clearedAt;
    le.type = 1;
    le.code = 5;
    le.user = "admin";
    s.added.append(le);
    save(e, s);
}

// The random source is seeded from the serial and the date, so the same device and day always give
// the same entries. The number and order of rnd draws below fix every later value; inserting a
// draw changes the whole day. daySeconds is usually 86400, and 82800 or 90000 on clock-change
// days. The result is unsorted.
QList<PyxLogEntry> CPyxDeviceLog::history(const FleetEntry &e, int64_t dayStart) const
{
    const QDate date = QDateTime::fromSecsSinceEpoch(dayStart).date();
    const int64_t daySeconds = startOfDay(date.addDays(1)) - dayStart;
    pyx::SeededRandom rnd(
        pyx::stableHash("log/" + e.serial + '/' + date.toString(QStringLiteral("yyyyMMdd")).toLatin1()));
    QList<PyxLogEntry> out;
    auto at = [&](int type, int code, const QByteArray &info, int channel = -1) {
        PyxLogEntry le;
        // Draws an offset inside the day that starts at dayStart, so each entry falls before the
        // next local midnight.
        le.time = dayStart + rnd.range(0, int(daySeconds - 1));
        le.type = type;
        le.code = code;
        le.info = info;
        le.channel = channel;
        le.user = "admin";
        out.append(le);
    };
    // In Qt, dayOfWeek 1 is Monday.
    if (date.dayOfWeek() == 1)
        at(1, 6, QByteArray()); // weekly reboot
    // Each loop draws its count first, then one draw per entry inside at().
    for (int i = rnd.range(1, 3); i > 0; --i)
        at(6, 0, "admin"); // logins
    for (int i = rnd.range(0, 2); i > 0; --i)
        at(6, 1, "admin"); // logouts
    for (int i = rnd.range(0, 2); i > 0; --i)
        at(2, 0, kConfigKeys[rnd.range(0, int(std::size(kConfigKeys)) - 1)]);
    for (int i = rnd.range(0, 3); i > 0; --i) {
        // The qMax keeps the upper bound at 0 for an entry with no channels. The code is state *
        // 12 + 3, which gives 3 or 15. The info is the channel number counted from 1.
        const int channel = rnd.range(0, qMax(0, e.channelCount() - 1));
        const int state = rnd.range(0, 1);
        at(4, state * 12 + 3, QByteArray::number(channel + 1), channel);
    }
    // Devices whose fleet entry has record set get one type 5 entry per day.
    if (e.record)
        at(5, 1, QByteArray());
    return out;
}

// from is the latest of begin, midnight historyDays ago and clearedAt; to is the earlier of end
// and now. For example, with historyDays 7, begin 0 and no clear, days start at midnight seven
// days back. Added entries are filtered by [begin, end] only, since clearLog already empties them.
// The stable sort keeps generated entries ahead of added ones when their times are equal.
QList<PyxLogEntry> CPyxDeviceLog::entries(const FleetEntry &e, int logType, int64_t begin, int64_t end)
{
    Stored &s = stored(e);
    const int64_t now = m_lib.nowSeconds();
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    const int64_t from = qMax(qMax(begin, startOfDay(today.addDays(-e.historyDays))), s.clearedAt);
    const int64_t to = qMin(end, now);
    QList<PyxLogEntry> out;
    if (from <= to) {
        for (QDate d = QDateTime::fromSecsSinceEpoch(from).date(); startOfDay(d) <= to; d = d.addDays(1)) {
            for (const PyxLogEntry &le : history(e, startOfDay(d))) {
                if (le.time < from || le.time > to || le.time < s.clearedAt)
                    continue;
                if (logType == 0 || le.type == logType)
                    out.append(le);
            }
        }
    }
    for (const PyxLogEntry &le : s.added)
        if (le.time >= begin && le.time <= end && (logType == 0 || le.type == logType))
            out.append(le);
    std::stable_sort(out.begin(), out.end(),
                     [](const PyxLogEntry &a, const PyxLogEntry &b) { return a.time > b.time; });
    return out;
}

// Page 0 recomputes the snapshot and rewinds to the first page. Page 1 steps back, stopping at 0.
// Any other value steps forward only if a further page exists. For example, with 250 results on
// page 2, 3 * 100 is not less than 250, so the page stays. Paging without a prior search gets an
// empty snapshot and no rows.
CPyxDeviceLog::Page CPyxDeviceLog::query(int deviceId, const FleetEntry &e, int logType, int64_t begin,
                                         int64_t end, int page)
{
    Search &search = m_searches[deviceId];
    if (page == 0) {
        search.results = entries(e, logType, begin, end);
        search.page = 0;
    } else if (page == 1) {
        search.page = qMax(0, search.page - 1);
    } else if ((search.page + 1) * kPageSize < search.results.size()) {
        ++search.page;
    }
    Page out;
    const int first = search.page * kPageSize;
    for (int i = first; i < search.results.size() && i < first + kPageSize; ++i) {
        const PyxLogEntry &le = search.results[i];
        PYX_LogInfo r;
        // Zeroing first leaves every field not set below at 0.
        std::memset(&r, 0, sizeof(r));
        const QDateTime t = QDateTime::fromSecsSinceEpoch(le.time);
        r.logKind = 0;
        r.subType = le.type;
        r.year = t.date().year();
        r.month = t.date().month();
        r.day = t.date().day();
        r.hour = t.time().hour();
        r.minute = t.time().minute();
        r.second = t.time().second();
        r.deviceId = deviceId;
        r.channel = le.channel;
        pyx::copyText(r.user, sizeof(r.user), le.user);
        r.reserved112 = -1;
        pyx::copyText(r.info, sizeof(r.info), le.info);
        r.state = le.code;
        out.rows.append(r);
    }
    // earlier and later tell the caller whether a previous or next page request would move.
    out.earlier = search.page > 0;
    out.later = first + kPageSize < search.results.size();
    return out;
}
