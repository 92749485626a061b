#include "pyxcrypto.h"

#include <QRandomGenerator>

#include <cstdint>
#include <cstring>

namespace pyx {
namespace {

constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

inline uint32_t rotr(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

struct Sha256
{
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char buf[64] = {};
    size_t used = 0;
    uint64_t total = 0;

    void block(const unsigned char *p)
    {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = (uint32_t(p[4 * i]) << 24) | (uint32_t(p[4 * i + 1]) << 16) | (uint32_t(p[4 * i + 2]) << 8)
                   | uint32_t(p[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const uint32_t ch = (e & f) ^ (~e & g);
            const uint32_t t1 = k + s1 + ch + kRound[i] + w[i];
            const uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const uint32_t t2 = s0 + maj;
            k = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
        h[5] += f;
        h[6] += g;
        h[7] += k;
    }

    void update(const unsigned char *p, size_t n)
    {
        total += n;
        while (n > 0) {
            const size_t take = std::min(n, size_t(64) - used);
            std::memcpy(buf + used, p, take);
            used += take;
            p += take;
            n -= take;
            if (used == 64) {
                block(buf);
                used = 0;
            }
        }
    }

    void finish(unsigned char out[32])
    {
        const uint64_t bits = total * 8;
        const unsigned char one = 0x80;
        update(&one, 1);
        const unsigned char zero = 0;
        while (used != 56)
            update(&zero, 1);
        unsigned char len[8];
        for (int i = 0; i < 8; ++i)
            len[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
        update(len, 8);
        for (int i = 0; i < 8; ++i) {
            out[4 * i] = static_cast<unsigned char>(h[i] >> 24);
            out[4 * i + 1] = static_cast<unsigned char>(h[i] >> 16);
            out[4 * i + 2] = static_cast<unsigned char>(h[i] >> 8);
            out[4 * i + 3] = static_cast<unsigned char>(h[i]);
        }
    }
};

// HMAC with the key's inner and outer states prepared once.
struct Hmac
{
    Sha256 inner;
    Sha256 outer;

    explicit Hmac(const QByteArray &key)
    {
        unsigned char k[64] = {};
        if (key.size() > 64) {
            Sha256 s;
            s.update(reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()));
            s.finish(k);
        } else {
            std::memcpy(k, key.constData(), size_t(key.size()));
        }
        unsigned char pad[64];
        for (int i = 0; i < 64; ++i)
            pad[i] = k[i] ^ 0x36;
        inner.update(pad, 64);
        for (int i = 0; i < 64; ++i)
            pad[i] = k[i] ^ 0x5c;
        outer.update(pad, 64);
    }

    void mac(const unsigned char *msg, size_t n, unsigned char out[32]) const
    {
        Sha256 i = inner;
        i.update(msg, n);
        unsigned char ih[32];
        i.finish(ih);
        Sha256 o = outer;
        o.update(ih, 32);
        o.finish(out);
    }
};

} // namespace

QByteArray sha256(const QByteArray &data)
{
    Sha256 s;
    s.update(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    QByteArray out(32, '\0');
    s.finish(reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    Hmac h(key);
    QByteArray out(32, '\0');
    h.mac(reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
          reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QByteArray out;
    if (iterations < 1 || length < 1)
        return out;
    const Hmac h(password);
    for (uint32_t blockIndex = 1; out.size() < length; ++blockIndex) {
        QByteArray first = salt;
        first.append(char(blockIndex >> 24))
            .append(char(blockIndex >> 16))
            .append(char(blockIndex >> 8))
            .append(char(blockIndex));
        unsigned char u[32];
        unsigned char t[32];
        h.mac(reinterpret_cast<const unsigned char *>(first.constData()), size_t(first.size()), u);
        std::memcpy(t, u, 32);
        for (int i = 1; i < iterations; ++i) {
            h.mac(u, 32, u);
            for (int j = 0; j < 32; ++j)
                t[j] ^= u[j];
        }
        out.append(reinterpret_cast<const char *>(t), 32);
    }
    out.truncate(length);
    return out;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray randomBytes(int count)
{
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return out;
}

} // namespace pyx
