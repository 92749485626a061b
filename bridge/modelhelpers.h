#ifndef MODELHELPERS_H
#define MODELHELPERS_H

// Small helpers of the shared models: texts out of fixed record fields and the
// device facts the trees ask for.

#include "bridge/pyxvendor.h"

#include <QString>

#include <cstddef>
#include <cstring>

struct PYX_DeviceInfo;

namespace modelhelpers {

// Length of a zero-terminated field, never reading past its capacity.
inline int fieldLength(const char *field, std::size_t capacity)
{
    return field ? static_cast<int>(strnlen(field, capacity)) : 0;
}

// A text field in the local 8-bit encoding (names, firmware versions).
template <std::size_t N>
QString localText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, fieldLength(field, N));
}

// A text field read as Latin-1 (addresses, serials, MAC texts, logins).
template <std::size_t N>
QString latinText(const char (&field)[N])
{
    return QString::fromLatin1(field, fieldLength(field, N));
}

inline QString localText(const char *field, std::size_t capacity)
{
    return QString::fromLocal8Bit(field, fieldLength(field, capacity));
}

constexpr int kIpcType = 2;
constexpr int kDecoderType = 3;

} // namespace modelhelpers

#endif // MODELHELPERS_H
