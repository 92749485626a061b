/*
 * Converts the records' 32-bit second fields to and from QDateTime, maps record types to skin
 * colours, and reads and writes fixed-size name slots.
 */
#include "playback/playbackrecords.h"

#include "bridge/cgloballogic.h"
#include "core/skin.h"

#include <cstring>

namespace PlaybackRecords {

QDateTime recordTime(int64_t seconds)
{
    // Only the low 32 bits count, unsigned: a field of -1 becomes 4294967295 seconds.
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(static_cast<quint32>(seconds)));
}

int64_t recordSeconds(const QDateTime &t)
{
    // A time before 1970 wraps the same way: -1 s is stored as 4294967295.
    return static_cast<int64_t>(static_cast<quint32>(t.toSecsSinceEpoch()));
}

QColor typeColour(int type)
{
    switch (type) {
    case TypeIoAlarm: return skinColor(RecordIoAlarmRole);
    case TypeMotion: return skinColor(RecordMotionRole);
    case TypeRegular: return skinColor(RecordRegularRole);
    default: return skinColor(RecordManualRole);
    }
}

QString deviceName(long deviceId)
{
    PYX_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info);
    return slotText(info.name, sizeof info.name);
}

QString slotText(const char *slot, int size)
{
    // strnlen stops at size, so a slot with no NUL reads all size bytes.
    return QString::fromLocal8Bit(slot, static_cast<qsizetype>(strnlen(slot, static_cast<size_t>(size))));
}

void copyName(char *slot, int size, const QByteArray &text, int limit)
{
    std::memset(slot, 0, static_cast<size_t>(size));
    const qsizetype n = qMin<qsizetype>(qMin(limit, size), text.size());
    std::memcpy(slot, text.constData(), static_cast<size_t>(n));
}

} // namespace PlaybackRecords
