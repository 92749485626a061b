/*
 * Fills and reads the library's fixed records: it copies text into bounded char fields, stamps
 * operation log entries with the local time, and bounds a device's channel count.
 */
#include "recordhelpers.h"

#include "cgloballogic.h"

#include <QDateTime>
#include <QtGlobal>

#include <cstring>

void copyRecordText(char *field, std::size_t capacity, const QByteArray &text, int maxBytes)
{
    if (!field || capacity == 0)
        return;
    // One byte is kept for the terminator, e.g. capacity 8, maxBytes 32 and 10 bytes of text give
    // n = 7.
    int n = qMin(text.size(), qMin(maxBytes, static_cast<int>(capacity) - 1));
    // A cut text steps back over continuation bytes (10xxxxxx), so a two-byte character at bytes
    // 6-7 with n 7 drops n to 6.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text.at(n)) & 0xC0) == 0x80)
            --n;
    std::memset(field, 0, capacity);
    // qMax keeps a negative maxBytes from becoming a huge size.
    std::memcpy(field, text.constData(), static_cast<std::size_t>(qMax(n, 0)));
}

PYX_LogInfo operationLogEntry(int subType, long deviceId, int channel, int reserved)
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof(e));
    const QDateTime now = QDateTime::currentDateTime();
    e.logKind = 0;
    e.subType = subType;
    e.year = now.date().year();
    e.month = now.date().month();
    e.day = now.date().day();
    e.hour = now.time().hour();
    e.minute = now.time().minute();
    e.second = now.time().second();
    e.deviceId = static_cast<int32_t>(deviceId);
    e.channel = channel;
    e.reserved112 = reserved;
    return e;
}

int deviceChannelCount(const PYX_DeviceInfo &device)
{
    constexpr int kMaxChannels = 64;
    // The digital bound is written as a subtraction, so the sum never overflows; 40 analog and 30
    // digital fail because 30 > 24.
    const bool fits = device.analogCount >= 0 && device.digitalCount >= 0
                      && device.analogCount <= kMaxChannels
                      && device.digitalCount <= kMaxChannels - device.analogCount;
    return fits ? device.analogCount + device.digitalCount : 0;
}
