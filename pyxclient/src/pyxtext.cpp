/*
 * Implements fixed-field text copying and reading, dotted IPv4 parsing and mask checks, IPv6
 * canonicalisation, path-component sanitising, bounds-checked four-byte fields and a seeded
 * generator. putBytes reuses copyText, so block fields get the same zero padding and UTF-8 cut
 * rule; isIPv4 and isMask reuse parseIPv4.
 */
#include "pyxtext.h"

#include <QList>

#include <arpa/inet.h>
#include <cstring>

namespace pyx {

void copyText(char *dst, size_t cap, const QByteArray &src)
{
    if (!dst || cap == 0)
        return;
    // Leaves room for the terminator; the null and zero-cap case returns above, so cap - 1 cannot
    // wrap.
    size_t n = std::min(static_cast<size_t>(src.size()), cap - 1);
    const auto *bytes = reinterpret_cast<const unsigned char *>(src.constData());
    // Example: "ab" followed by a two-byte é, cap 4, gives n 3; byte 3 is a continuation byte, so
    // n drops to 2 and "ab" is copied, followed by two zeros.
    if (n < static_cast<size_t>(src.size())) {
        // Step back over continuation bytes so no sequence is cut.
        while (n > 0 && (bytes[n] & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(dst, src.constData(), n);
    std::memset(dst + n, 0, cap - n);
}

QByteArray fieldText(const char *field, size_t cap)
{
    if (!field)
        return {};
    // Stops at the first zero within cap bytes; a field with no zero is taken whole.
    const void *zero = std::memchr(field, 0, cap);
    size_t n = zero ? static_cast<size_t>(static_cast<const char *>(zero) - field) : cap;
    return QByteArray(field, static_cast<qsizetype>(n));
}

QByteArray argText(const char *text, size_t maxBytes)
{
    if (!text)
        return {};
    return fieldText(text, maxBytes);
}

bool parseIPv4(const QByteArray &text, uint32_t *networkOrder)
{
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 4)
        return false;
    uint8_t octets[4];
    for (int i = 0; i < 4; ++i) {
        const QByteArray &p = parts[i];
        // Each part must be one to three decimal digits, so signs, spaces and empty parts fail;
        // leading zeros pass, and 010 reads as 10.
        if (p.isEmpty() || p.size() > 3)
            return false;
        for (char c : p)
            if (c < '0' || c > '9')
                return false;
        const int v = p.toInt();
        if (v > 255)
            return false;
        octets[i] = static_cast<uint8_t>(v);
    }
    if (networkOrder)
        std::memcpy(networkOrder, octets, 4);
    return true;
}

QByteArray ipv4Text(uint32_t networkOrder)
{
    uint8_t o[4];
    std::memcpy(o, &networkOrder, 4);
    return QByteArray::number(o[0]) + '.' + QByteArray::number(o[1]) + '.' + QByteArray::number(o[2]) + '.'
           + QByteArray::number(o[3]);
}

bool isIPv4(const QByteArray &text)
{
    return parseIPv4(text, nullptr);
}

bool isMask(const QByteArray &text)
{
    uint32_t v = 0;
    if (!parseIPv4(text, &v))
        return false;
    const uint32_t host = ntohl(v);
    // Contiguous ones followed by zeros.
    return (~host & (~host + 1)) == 0;
}

QByteArray normalizeIPv6(const QByteArray &text)
{
    // Text without a colon is rejected before inet_pton; inet_ntop then yields the compressed
    // form.
    if (!text.contains(':'))
        return {};
    in6_addr addr;
    if (inet_pton(AF_INET6, text.constData(), &addr) != 1)
        return {};
    char out[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET6, &addr, out, sizeof(out)))
        return {};
    return QByteArray(out);
}

QString safeFileName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            out += QLatin1Char('_');
        else
            out += c;
    }
    // Runs after replacement, so "../x" first becomes ".._x" and then "_x"; a name left empty
    // becomes "_".
    out.remove(QStringLiteral(".."));
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

void putInt(QByteArray &block, int offset, int32_t value)
{
    // An offset whose four bytes do not fit is ignored, and getInt reads such an offset as 0.
    if (offset < 0 || offset + 4 > block.size())
        return;
    std::memcpy(block.data() + offset, &value, 4);
}

void putU32(QByteArray &block, int offset, uint32_t value)
{
    if (offset < 0 || offset + 4 > block.size())
        return;
    std::memcpy(block.data() + offset, &value, 4);
}

int32_t getInt(const QByteArray &block, int offset)
{
    if (offset < 0 || offset + 4 > block.size())
        return 0;
    int32_t v = 0;
    std::memcpy(&v, block.constData() + offset, 4);
    return v;
}

void putBytes(QByteArray &block, int offset, const QByteArray &bytes, int fieldSize)
{
    if (offset < 0 || fieldSize <= 0 || offset + fieldSize > block.size())
        return;
    copyText(block.data() + offset, static_cast<size_t>(fieldSize), bytes);
}

uint64_t stableHash(const QByteArray &data)
{
    // Each byte is XORed in and then multiplied by a fixed odd constant, so equal input gives an
    // equal hash across runs.
    uint64_t h = 1469598103934665603ULL;
    for (char c : data) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

uint64_t SeededRandom::next()
{
    // Each call advances the state by a fixed step and mixes it with two xor-shift-multiply
    // rounds, so one seed always replays one sequence.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SeededRandom::range(int low, int high)
{
    if (high <= low)
        return low;
    // range(1, 6) gives span 6 and returns 1 plus next() mod 6, which lies in 1 to 6; high at or
    // below low returns low.
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>(next() % span);
}

} // namespace pyx
