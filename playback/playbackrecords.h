#ifndef PLAYBACKRECORDS_H
#define PLAYBACKRECORDS_H

#include "bridge/pyxmetatypes.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>

// What the playback views share about recording records, record types and the skin.
namespace PlaybackRecords {

// Record types of the searches and of PYX_RecordInfo::recordType.
enum RecordType
{
    TypeAll = 0,
    TypeIoAlarm = 1,
    TypeMotion = 2,
    TypeRegular = 3,
    TypeManual = 4
};

// Skin colour roles the playback views paint with.
enum SkinRole
{
    TitleTextRole = 5,
    PlayBackTimeBackRole = 13,
    RecordManualRole = 15,
    RecordRegularRole = 16,
    RecordMotionRole = 17,
    RecordIoAlarmRole = 18
};

// Playback speed in 1/1024 of normal.
inline constexpr int kNormalSpeed = 1024;
// Longest file name the views write into a record themselves, in bytes.
inline constexpr int kKeptNameBytes = 108;
// Longest name a played record carries before its terminator.
inline constexpr int kPlayNameBytes = 111;

// A begin or end field as a local date-time: its low 32 bits as unsigned seconds.
QDateTime recordTime(int64_t seconds);
// A date-time as the records take it: unsigned 32-bit seconds, zero-extended.
int64_t recordSeconds(const QDateTime &t);
// Colour of a record type (the manual colour for any value outside 1 to 3).
QColor typeColour(int type);
// The device's name as the library knows it; empty for an unknown device.
QString deviceName(long deviceId);
// A NUL-terminated text in a fixed slot, as local 8-bit.
QString slotText(const char *slot, int size);
// Copies at most limit bytes of text into a zeroed slot of size bytes.
void copyName(char *slot, int size, const QByteArray &text, int limit);

} // namespace PlaybackRecords

#endif // PLAYBACKRECORDS_H
