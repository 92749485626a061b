// Text, address and byte-field helpers shared by the library's sources.
#ifndef PYXTEXT_H
#define PYXTEXT_H

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

namespace pyx {

// Writes src into a fixed field of cap bytes: zero-terminated, the rest zeroed,
// never cutting a UTF-8 sequence in the middle.
void copyText(char *dst, size_t cap, const QByteArray &src);
inline void copyText(char *dst, size_t cap, const QString &src)
{
    copyText(dst, cap, src.toLocal8Bit());
}
inline void copyText(char *dst, size_t cap, const char *src)
{
    copyText(dst, cap, QByteArray(src ? src : ""));
}

// Reads a fixed field up to its first zero byte (or its end).
QByteArray fieldText(const char *field, size_t cap);
template <size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// The text of a zero-terminated argument, empty for null; at most maxBytes read.
QByteArray argText(const char *text, size_t maxBytes = 4096);

// Dotted IPv4 text <-> 32-bit value in network order (first octet at the lowest address).
bool parseIPv4(const QByteArray &text, uint32_t *networkOrder);
QByteArray ipv4Text(uint32_t networkOrder);
bool isIPv4(const QByteArray &text);
bool isMask(const QByteArray &text);
// Canonical text of an IPv6 address, empty when the text is not one.
QByteArray normalizeIPv6(const QByteArray &text);

// A name made safe for use as one path component.
QString safeFileName(const QString &name);

// Little-endian integers inside byte blocks, bounds-checked.
void putInt(QByteArray &block, int offset, int32_t value);
int32_t getInt(const QByteArray &block, int offset);
void putBytes(QByteArray &block, int offset, const QByteArray &bytes, int fieldSize);
void putU32(QByteArray &block, int offset, uint32_t value);

// A stable 64-bit hash and a small deterministic generator on top of it.
uint64_t stableHash(const QByteArray &data);
class SeededRandom
{
public:
    explicit SeededRandom(uint64_t seed)
        : m_state(seed)
    {
    }
    uint64_t next();
    // Uniform in [low, high].
    int range(int low, int high);

private:
    uint64_t m_state;
};

} // namespace pyx

#endif // PYXTEXT_H
