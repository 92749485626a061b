// Device logs: a deterministic history per fleet device over its history days,
// the entries the simulation adds, and the page state of log queries.
#ifndef CPYXDEVICELOG_H
#define CPYXDEVICELOG_H

#include <pyxclient/PYXRecords.h>

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdint>

class CPyxLibrary;
struct FleetEntry;

struct PyxLogEntry
{
    int64_t time = 0;
    int type = 1;
    int code = 0;
    int channel = -1;
    QByteArray info;
    QByteArray user;
};

class CPyxDeviceLog
{
public:
    static constexpr int kPageSize = 100;

    explicit CPyxDeviceLog(CPyxLibrary &lib);

    void clear();
    void add(const FleetEntry &e, int type, int code, const QByteArray &info, int channel = -1);
    // Empties the log but for one "Clear Log" entry.
    void clearLog(const FleetEntry &e);
    // Entries of the log of type logType (0 all) within [begin, end], newest first.
    QList<PyxLogEntry> entries(const FleetEntry &e, int logType, int64_t begin, int64_t end);

    // Runs a query for a device: page 0 new search, 1 previous, 2 next.
    struct Page
    {
        QList<PYX_LogInfo> rows;
        bool earlier = false;
        bool later = false;
    };
    Page query(int deviceId, const FleetEntry &e, int logType, int64_t begin, int64_t end, int page);

private:
    struct Stored
    {
        QList<PyxLogEntry> added;
        int64_t clearedAt = 0;
        bool loaded = false;
    };
    Stored &stored(const FleetEntry &e);
    void save(const FleetEntry &e, const Stored &s);
    QList<PyxLogEntry> history(const FleetEntry &e, int64_t day) const;

    struct Search
    {
        QList<PyxLogEntry> results;
        int page = 0;
    };

    CPyxLibrary &m_lib;
    QHash<QByteArray, Stored> m_stored;
    QHash<int, Search> m_searches;
};

#endif // CPYXDEVICELOG_H
