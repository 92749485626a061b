#ifndef RECORDHELPERS_H
#define RECORDHELPERS_H

#include <QByteArray>

#include <cstddef>

struct PYX_DeviceInfo;
struct PYX_LogInfo;

// Channels of a device record: analog plus digital, or 0 when the counts do not fit
// the per-channel arrays (at most 64 in all), so no count from outside makes nodes
// or loops beyond them.
int deviceChannelCount(const PYX_DeviceInfo &device);

// Copies text into a fixed record field: at most maxBytes bytes and never more
// than the field holds with its terminating zero, never cutting a UTF-8
// sequence; the rest of the field is zeroed.
void copyRecordText(char *field, std::size_t capacity, const QByteArray &text, int maxBytes);

template <std::size_t N>
void copyRecordText(char (&field)[N], const QByteArray &text, int maxBytes = static_cast<int>(N))
{
    copyRecordText(field, N, text, maxBytes);
}

// A zeroed operation entry of the client log (log type 0) stamped with the
// current local date and time.
PYX_LogInfo operationLogEntry(int subType, long deviceId, int channel, int reserved);

#endif // RECORDHELPERS_H
