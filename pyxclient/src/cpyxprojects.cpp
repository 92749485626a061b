/*
 * Keeps tours, view projects, per-window plans, schedule devices and times, key/value settings,
 * record settings and the local log count in memory, each mirrored in an SQL table through the
 * library's store. load fills the maps from an open database after clear has reset them; callers
 * then change a public map or field and call the matching save or delete, which writes back only
 * that one entry. Records are stored as raw byte copies of their structs, and the tour and view id
 * counters are also written to the meta table, so a reload resumes numbering past ids that have
 * since been deleted.
 */
#include "cpyxprojects.h"

#include "cpyxlibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Copies the struct's bytes as they lie in memory, padding included; recordOf can only read the
// blob back if sizeof(T) matches, and the layout itself is not checked.
template <class T>
QByteArray blobOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(T));
}

template <class T>
bool recordOf(const QByteArray &blob, T *out)
{
    // A blob of any other size is refused, and load then skips that row.
    if (blob.size() != int(sizeof(T)))
        return false;
    std::memcpy(static_cast<void *>(out), blob.constData(), sizeof(T));
    return true;
}

} // namespace

CPyxProjects::CPyxProjects(CPyxLibrary &lib)
    : m_lib(lib)
{
}

// Returns to the state of an empty store: the record path list holds just the library's default
// "record" folder, and setting() returns its fallbacks until load runs.
void CPyxProjects::clear()
{
    tours.clear();
    nextTourId = 1;
    views.clear();
    nextViewId = 1;
    plans.clear();
    scheduleDevices.clear();
    scheduleTimes.clear();
    localLogCount = 0;
    recordSettings = RecordSettings();
    recordSettings.paths = QStringList{m_lib.defaultFolder("record")};
    m_settings.clear();
}

// Accepts only values that convert to an integer in 1..kMaxId. For example 0, -3, 1000000001 or
// non-numeric text all return 0, after skipDamagedRow has been given the table and value.
int CPyxProjects::storedId(const char *table, const QVariant &value)
{
    bool ok = false;
    const qlonglong id = value.toLongLong(&ok);
    if (ok && id >= 1 && id <= kMaxId)
        return int(id);
    m_lib.skipDamagedRow(table, value, "id out of range");
    return 0;
}

// Adds to the current maps and raises the next ids with qMax, so the result matches the store only
// when it starts from the empty state that clear leaves.
void CPyxProjects::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT id, record FROM tour_projects"));
    while (q.next()) {
        PYX_ProjectInfo p;
        const int id = storedId("tour_projects", q.value(0));
        if (id > 0 && recordOf(q.value(1).toByteArray(), &p)) {
            // The row's id column overrides whatever id the blob carries, so the map key and the
            // record agree.
            p.id = id;
            tours.insert(p.id, p);
            // Rows with ids 3 and 7 leave nextTourId at 8 or more.
            nextTourId = qMax(nextTourId, p.id + 1);
        }
    }
    q.exec(QStringLiteral("SELECT id, record FROM view_projects"));
    while (q.next()) {
        PYX_ViewProjectInfo v;
        const int id = storedId("view_projects", q.value(0));
        if (id > 0 && recordOf(q.value(1).toByteArray(), &v)) {
            v.id = id;
            views.insert(v.id, v);
            nextViewId = qMax(nextViewId, v.id + 1);
        }
    }
    q.exec(QStringLiteral("SELECT wnd, record FROM window_plans"));
    while (q.next()) {
        PYX_KalendoInfo k;
        // Plan rows are keyed by their window number without a range check; only the blob size is
        // tested.
        if (recordOf(q.value(1).toByteArray(), &k))
            plans.insert(q.value(0).toInt(), k);
    }
    q.exec(QStringLiteral("SELECT slot, record FROM schedule_devices"));
    while (q.next()) {
        PYX_KalendoDeviceInfo k;
        if (recordOf(q.value(1).toByteArray(), &k))
            scheduleDevices.insert(q.value(0).toInt(), k);
    }
    q.exec(QStringLiteral("SELECT device, channel, record FROM schedule_times"));
    while (q.next()) {
        PYX_KalendoTimeInfo t;
        if (recordOf(q.value(2).toByteArray(), &t))
            scheduleTimes.insert(qMakePair(q.value(0).toInt(), q.value(1).toInt()), t);
    }
    q.exec(QStringLiteral("SELECT key, value FROM settings"));
    while (q.next())
        m_settings.insert(q.value(0).toString(), q.value(1).toString());
    q.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('next_tour_id', 'next_view_id')"));
    while (q.next()) {
        // A next id beyond the bound is damage: the ids held decide.
        const qlonglong next = q.value(1).toLongLong();
        // A stored next id is accepted up to kMaxId + 1, the value that follows the last valid id.
        // For example, a stored next_tour_id of 12 with held ids up to 7 gives 12; a stored 0 or
        // 2000000000 is ignored, and the 8 derived from the held ids stands.
        if (next < 1 || next > qlonglong(kMaxId) + 1)
            continue;
        if (q.value(0).toString() == QLatin1String("next_tour_id"))
            nextTourId = qMax(nextTourId, int(next));
        else
            nextViewId = qMax(nextViewId, int(next));
    }
    q.exec(QStringLiteral("SELECT COUNT(*) FROM local_log"));
    if (q.next())
        localLogCount = q.value(0).toInt();
    // Keys missing from the JSON fall back to 5000, 60 and true. Invalid JSON yields an empty
    // object, which gives those defaults and an empty path list rather than the default folder.
    const QString rs = m_settings.value(QStringLiteral("record_settings"));
    if (!rs.isEmpty()) {
        const QJsonObject o = QJsonDocument::fromJson(rs.toUtf8()).object();
        recordSettings.reserveMB = o.value(QLatin1String("reserve")).toInt(5000);
        recordSettings.packetMinutes = o.value(QLatin1String("packet")).toInt(60);
        recordSettings.overwrite = o.value(QLatin1String("overwrite")).toBool(true);
        recordSettings.paths.clear();
        for (const QJsonValue &v : o.value(QLatin1String("paths")).toArray())
            recordSettings.paths.append(v.toString());
    }
}

// Writes both counters every time, whichever project changed.
void CPyxProjects::saveCounters()
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('next_tour_id', ?)"),
                       {QString::number(nextTourId)});
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('next_view_id', ?)"),
                       {QString::number(nextViewId)});
}

// Stores the map's current entry. If id is absent, value() yields a default-constructed record and
// that is what gets written.
void CPyxProjects::saveTour(int id)
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO tour_projects (id, record) VALUES (?, ?)"),
                       {id, blobOf(tours.value(id))});
    saveCounters();
}

// Leaves nextTourId unchanged and does not save the counters, so a deleted id is not handed out
// again.
void CPyxProjects::deleteTour(int id)
{
    tours.remove(id);
    m_lib.store().exec(QStringLiteral("DELETE FROM tour_projects WHERE id = ?"), {id});
}

void CPyxProjects::saveView(int id)
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO view_projects (id, record) VALUES (?, ?)"),
                       {id, blobOf(views.value(id))});
    saveCounters();
}

void CPyxProjects::deleteView(int id)
{
    views.remove(id);
    m_lib.store().exec(QStringLiteral("DELETE FROM view_projects WHERE id = ?"), {id});
}

void CPyxProjects::savePlan(int wnd)
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO window_plans (wnd, record) VALUES (?, ?)"),
                       {wnd, blobOf(plans.value(wnd))});
}

void CPyxProjects::saveScheduleDevice(int slot)
{
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO schedule_devices (slot, record) VALUES (?, ?)"),
                       {slot, blobOf(scheduleDevices.value(slot))});
}

void CPyxProjects::deleteScheduleDevice(int slot)
{
    scheduleDevices.remove(slot);
    m_lib.store().exec(QStringLiteral("DELETE FROM schedule_devices WHERE slot = ?"), {slot});
}

void CPyxProjects::saveScheduleTime(int device, int channel)
{
    m_lib.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO schedule_times (device, channel, record) VALUES (?, ?, ?)"),
        {device, channel, blobOf(scheduleTimes.value(qMakePair(device, channel)))});
}

void CPyxProjects::deleteScheduleTime(int device, int channel)
{
    scheduleTimes.remove(qMakePair(device, channel));
    m_lib.store().exec(QStringLiteral("DELETE FROM schedule_times WHERE device = ? AND channel = ?"),
                       {device, channel});
}

void CPyxProjects::saveRecordSettings()
{
    QJsonObject o;
    o.insert(QLatin1String("reserve"), recordSettings.reserveMB);
    o.insert(QLatin1String("packet"), recordSettings.packetMinutes);
    o.insert(QLatin1String("overwrite"), recordSettings.overwrite);
    o.insert(QLatin1String("paths"), QJsonArray::fromStringList(recordSettings.paths));
    setSetting(QStringLiteral("record_settings"),
               QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

// The count rises before the insert and does not depend on whether the store call succeeds.
void CPyxProjects::addLocalLog(const PYX_LogInfo &entry)
{
    ++localLogCount;
    m_lib.store().exec(QStringLiteral("INSERT INTO local_log (record) VALUES (?)"), {blobOf(entry)});
}

QString CPyxProjects::setting(const QString &key, const QString &fallback) const
{
    return m_settings.value(key, fallback);
}

// Updates the in-memory hash first, so setting() returns the new value even if the write fails.
void CPyxProjects::setSetting(const QString &key, const QString &value)
{
    m_settings.insert(key, value);
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
                       {key, value});
}
