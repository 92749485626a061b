// The recording history of fleet devices: computed, not stored. The same
// device, channel and day always give the same records.
#ifndef CPYXRECORDHISTORY_H
#define CPYXRECORDHISTORY_H

#include <pyxclient/PYXRecords.h>

#include <QList>

#include <cstdint>

struct FleetEntry;

struct PyxAlarmRecord
{
    int channel = 0;
    int kind = 0;
    int64_t begin = 0;
    int64_t end = 0;
};

class CPyxRecordHistory
{
public:
    static constexpr int kMaxRecords = 1024;

    // Records of type (0 all, 1 alarm, 2 motion, 3 regular) overlapping [begin, end],
    // in ascending begin time, at most kMaxRecords; history ends at now.
    static QList<PYX_RecordInfo> search(const FleetEntry &e, int deviceId, int channel, int64_t begin,
                                        int64_t end, int type, int64_t now,
                                        const QList<PyxAlarmRecord> &alarms);
    // True when a regular record of the channel covers the moment.
    static bool recordingAt(const FleetEntry &e, int channel, int64_t moment);
    // The same for channels 0 to count - 1 at once (the day is worked out once).
    static void recordingAt(const FleetEntry &e, int64_t moment, bool *out, int count);

private:
    static QList<PYX_RecordInfo> day(const FleetEntry &e, int deviceId, int channel, int64_t dayStart);
};

#endif // CPYXRECORDHISTORY_H
