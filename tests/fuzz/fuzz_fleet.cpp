// The simulated fleet file of the client library.
#include "cpyxfleet.h"

#include "fuzzcommon.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CPyxFleet fleet;
    QString error;
    // Input that parse rejects ends the run here, so the fields below are read only from fleets it
    // accepted.
    if (!fleet.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error))
        return 0;
    // The scale is multiplied by 1000 before truncation, so fractional scales still change the
    // sum.
    qint64 sink = qint64(fleet.timeScale() * 1000);
    for (const FleetEntry &e : fleet.entries()) {
        sink += e.channelCount() + e.deviceType() + e.channelNames.size() + e.alarmIn + e.alarmOut;
        for (const FleetDisk &d : e.disks)
            sink += qint64(d.totalMB) + d.freeMB;
        // Each seconds field is widened to 64 bits before the multiply, so 3,000,000 gives
        // 3,000,000,000 without overflowing an int.
        for (const FleetAlarm &a : e.alarms)
            sink +=
                qint64(a.everyS) * 1000 + qint64(a.offsetS) * 1000 + qint64(a.durationS) * 1000 + a.channel;
    }
    fuzz::keep(sink);
    return 0;
}
