/*
 * Keeps an in-memory map from absolute file path to recording entry, mirrored into the
 * local_recordings table of the library's store. load fills the map from a database without
 * writing anything back. put and remove change both the map and the table, keyed by the canonical
 * path. query and recordingsByAge read only the map and return entries sorted by begin time.
 */
#include "cpyxrecordindex.h"

#include "cpyxlibrary.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

CPyxRecordIndex::CPyxRecordIndex(CPyxLibrary &lib)
    : m_lib(lib)
{
}

QString CPyxRecordIndex::canonical(const QString &path)
{
    // Absolute form, so relative and absolute spellings of one file land on the same map key and
    // table row.
    return QFileInfo(path).absoluteFilePath();
}

void CPyxRecordIndex::clear()
{
    m_entries.clear();
}

void CPyxRecordIndex::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "SELECT path, device, device_name, channel, stream, type, begin_time, end_time, frame_rate "
        "FROM local_recordings"));
    while (q.next()) {
        PyxIndexEntry e;
        e.path = q.value(0).toString();
        e.deviceId = q.value(1).toLongLong();
        e.deviceName = q.value(2).toString();
        e.channel = q.value(3).toInt();
        e.stream = q.value(4).toInt();
        e.type = q.value(5).toInt();
        e.begin = q.value(6).toLongLong();
        e.end = q.value(7).toLongLong();
        e.frameRate = q.value(8).toInt();
        // Rows go in under their stored path as read; a later row with the same path replaces the
        // earlier one in the map.
        m_entries.insert(e.path, e);
    }
}

void CPyxRecordIndex::put(const PyxIndexEntry &entry)
{
    PyxIndexEntry e = entry;
    e.path = canonical(e.path);
    m_entries.insert(e.path, e);
    // INSERT OR REPLACE makes put an upsert: a second put of the same path, as when closeFile sets
    // a file's end time, overwrites the row.
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO local_recordings (path, device, device_name, channel, "
                       "stream, type, begin_time, end_time, frame_rate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {e.path, qlonglong(e.deviceId), e.deviceName, e.channel, e.stream, e.type, qlonglong(e.begin),
         qlonglong(e.end), e.frameRate});
}

void CPyxRecordIndex::remove(const QString &path)
{
    const QString key = canonical(path);
    m_entries.remove(key);
    m_lib.store().exec(QStringLiteral("DELETE FROM local_recordings WHERE path = ?"), {key});
}

bool CPyxRecordIndex::find(const QString &path, PyxIndexEntry *out) const
{
    const auto it = m_entries.constFind(canonical(path));
    if (it == m_entries.constEnd())
        return false;
    *out = *it;
    return true;
}

QList<PyxIndexEntry> CPyxRecordIndex::query(long deviceId, int channel, int64_t begin, int64_t end,
                                            int type) const
{
    QList<PyxIndexEntry> out;
    for (const PyxIndexEntry &e : m_entries) {
        // Downloads never show up in searches; type 0 keeps every other type.
        if (e.type == kDownload || e.deviceId != deviceId || e.channel != channel)
            continue;
        if (type != 0 && e.type != type)
            continue;
        // Inclusive overlap: an entry spanning [10, 20] matches a query of [20, 30] but not one of
        // [21, 30].
        if (e.end < begin || e.begin > end)
            continue;
        out.append(e);
    }
    // A stable sort keeps entries with equal begin times in path order, which is the map's
    // iteration order.
    std::stable_sort(out.begin(), out.end(),
                     [](const PyxIndexEntry &a, const PyxIndexEntry &b) { return a.begin < b.begin; });
    return out;
}

QList<PyxIndexEntry> CPyxRecordIndex::recordingsByAge() const
{
    QList<PyxIndexEntry> out;
    for (const PyxIndexEntry &e : m_entries)
        if (e.type != kDownload)
            out.append(e);
    std::stable_sort(out.begin(), out.end(),
                     [](const PyxIndexEntry &a, const PyxIndexEntry &b) { return a.begin < b.begin; });
    return out;
}
