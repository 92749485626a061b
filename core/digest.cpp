/*
 * Provides MD5 helpers built on QCryptographicHash (raw digest, an 8-character base-62 code, hex
 * forms, digit strings) and a Feistel block cipher over 8-byte blocks, run alone or as three
 * passes with two keys. The cipher keeps its key schedule and bit buffers in globals, so desRun
 * holds g_desMutex while makeSubkeys builds the subkeys and desBlock runs each block through
 * sixteen rounds of feistel. No function allocates for its caller; every output buffer is sized by
 * the caller.
 */
#include "core/digest.h"

#include <QCryptographicHash>
#include <QMutex>

#include <cstring>
#include <iterator>

namespace {

// Size in bytes of an MD5 digest, copied out whole by md5Digest.
constexpr int kDigestSize = 16;
constexpr int kHash8Size = 8;

QByteArray md5Of(const char *data, qsizetype length)
{
    return QCryptographicHash::hash(QByteArrayView(data, length), QCryptographicHash::Md5);
}

void hash8Of(char *out, const char *data, qsizetype length)
{
    // Sixty-two characters, so each sum of two digest bytes (0 to 510) taken modulo 62 picks one
    // of them.
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QByteArray d = md5Of(data, length);
    // Output character i comes from digest bytes 2i and 2i+1: bytes 0x01 and 0x02 sum to 3 and
    // give '3'. Writes exactly eight characters and no terminator.
    for (int i = 0; i < kHash8Size; ++i)
        out[i] = alphabet[(uchar(d[2 * i]) + uchar(d[2 * i + 1])) % 62];
}

// md5Hex forms: first digest byte, byte count, upper case.
struct HexForm
{
    int first;
    int count;
    bool upper;
};
// Forms 0 and 1 take digest bytes 4 to 11, which make 16 hex digits; forms 2 and 3 take all 16
// bytes, which make 32.
constexpr HexForm kHexForms[] = {
    {4, 8, false},
    {4, 8, true},
    {0, 16, false},
    {0, 16, true},
};

// Tables of FIPS 46-3; positions count from 1.
const quint8 kIP[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7,
};

const quint8 kFP[64] = {
    40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
    62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
    51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25,
};

const quint8 kE[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1,
};

const quint8 kP[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25,
};

const quint8 kPC1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4,
};

const quint8 kPC2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
};

const quint8 kShifts[16] = {
    1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1,
};

const quint8 kSBox[8][64] = {
    {
        14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
        13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
        3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13,
    },
    {
        15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
        8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
        9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9,
    },
    {
        10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9,  3, 4,
        6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1,  2, 12,
        5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12,
    },
    {
        7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5,  6, 15,
        0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1,  3, 14,
        5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14,
    },
    {
        2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
        13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
        6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3,
    },
    {
        12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2,  7, 12,
        9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0,  4, 10,
        1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13,
    },
    {
        4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
        1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
        0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12,
    },
    {
        13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8,  10, 3,
        7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13,
        15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11,
    },
};

constexpr int kKeyBufferSize = 16;

// Shared key schedule and work areas of the cipher, guarded by g_desMutex.
QMutex g_desMutex;
// Index 0 holds the subkeys of the first key, index 1 those of the second in the triple form.
quint8 g_subkeys[2][16][48];
quint8 g_bits[64];
quint8 g_work[64];

// Bit k (from 1) of a byte sequence is bit (k - 1) % 8, counted from the least
// significant one, of byte (k - 1) / 8.
void toBits(const uchar *bytes, quint8 *bits, int count)
{
    for (int i = 0; i < count; ++i)
        bits[i] = (bytes[i / 8] >> (i % 8)) & 1;
}

void fromBits(const quint8 *bits, uchar *bytes, int count)
{
    // Clears the bytes first, because each bit is OR-ed in.
    std::memset(bytes, 0, size_t(count / 8));
    for (int i = 0; i < count; ++i)
        bytes[i / 8] |= uchar(bits[i] << (i % 8));
}

void permute(const quint8 *in, quint8 *out, const quint8 *table, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = in[table[i] - 1];
}

void rotateLeft(quint8 *half, int shift)
{
    quint8 tmp[28];
    // Rotates a 28-bit half: with shift 2, tmp[0] is half[2] and tmp[26] is half[0].
    for (int i = 0; i < 28; ++i)
        tmp[i] = half[(i + shift) % 28];
    std::memcpy(half, tmp, sizeof tmp);
}

void makeSubkeys(const uchar *key, quint8 subkeys[16][48])
{
    toBits(key, g_bits, 64);
    quint8 cd[56];
    // The 64 key bits are reduced to 56 and then split into two halves of 28, each rotated on its
    // own every round.
    permute(g_bits, cd, kPC1, 56);
    for (int round = 0; round < 16; ++round) {
        // The rotations accumulate over the rounds, so each subkey comes from the previous round's
        // rotated halves.
        rotateLeft(cd, kShifts[round]);
        rotateLeft(cd + 28, kShifts[round]);
        permute(cd, subkeys[round], kPC2, 48);
    }
}

// f(r, k) xor-ed into target.
void feistel(const quint8 *r, const quint8 *subkey, quint8 *target)
{
    quint8 x[48];
    // Expands the 32-bit half to 48 bits so it can be XOR-ed with the subkey.
    permute(r, x, kE, 48);
    for (int i = 0; i < 48; ++i)
        x[i] ^= subkey[i];
    quint8 s[32];
    for (int box = 0; box < 8; ++box) {
        const quint8 *b = x + 6 * box;
        // The outer bits of each 6-bit group give the row and the inner four give the column:
        // 1,0,1,1,0,1 gives row 3, column 6, index 54.
        const int row = b[0] << 1 | b[5];
        const int column = b[1] << 3 | b[2] << 2 | b[3] << 1 | b[4];
        const int value = kSBox[box][row * 16 + column];
        for (int bit = 0; bit < 4; ++bit)
            s[4 * box + bit] = (value >> bit) & 1;
    }
    quint8 p[32];
    permute(s, p, kP, 32);
    for (int i = 0; i < 32; ++i)
        target[i] ^= p[i];
}

void desBlock(const uchar *in, uchar *out, const quint8 subkeys[16][48], bool decrypt)
{
    // The input is copied into g_bits before anything is written, so in and out may be the same
    // block, as desRun passes them.
    toBits(in, g_bits, 64);
    permute(g_bits, g_work, kIP, 64);
    quint8 *l = g_work;
    quint8 *r = g_work + 32;
    quint8 tmp[32];
    for (int round = 0; round < 16; ++round) {
        if (!decrypt) {
            // (l, r) -> (r, l ^ f(r, k))
            std::memcpy(tmp, r, 32);
            feistel(r, subkeys[round], l);
            std::memcpy(r, l, 32);
            std::memcpy(l, tmp, 32);
        } else {
            // (l, r) -> (r ^ f(l, k), l), keys from the last
            std::memcpy(tmp, l, 32);
            // Applies the encryption rounds backwards, each undoing one round, with the subkeys
            // taken in reverse order.
            feistel(l, subkeys[15 - round], r);
            std::memcpy(l, r, 32);
            std::memcpy(r, tmp, 32);
        }
    }
    // No exchange of the halves before the final permutation.
    permute(g_work, g_bits, kFP, 64);
    fromBits(g_bits, out, 64);
}

bool desRun(uchar *out, const uchar *in, int length, const uchar *key, int keyLength, bool decrypt)
{
    // Null pointers, a length below 1 or a negative key length do nothing and return false.
    if (!out || !in || !key || length < 1 || keyLength < 0)
        return false;

    QMutexLocker locker(&g_desMutex);
    uchar keyBuffer[kKeyBufferSize] = {};
    // Keys are zero-padded into 16 bytes; bytes past the sixteenth are ignored.
    std::memcpy(keyBuffer, key, size_t(qMin(keyLength, kKeyBufferSize)));
    // A key of more than 8 bytes selects the three-pass form, with bytes 0 to 7 as the first key
    // and bytes 8 to 15 as the second.
    const bool triple = keyLength > 8;
    makeSubkeys(keyBuffer, g_subkeys[0]);
    if (triple)
        makeSubkeys(keyBuffer + 8, g_subkeys[1]);

    // Rounds the length up to whole blocks: a length of 9 gives 2 blocks, so 16 bytes are read
    // from in and written to out.
    const int blocks = (length + 7) / 8;
    for (int i = 0; i < blocks; ++i) {
        uchar block[8];
        std::memcpy(block, in + 8 * i, 8);
        if (triple) {
            // Passes of first key, second key in the opposite direction, then first key again;
            // decryption runs the same pattern with every direction flipped, which inverts it.
            desBlock(block, block, g_subkeys[0], decrypt);
            desBlock(block, block, g_subkeys[1], !decrypt);
            desBlock(block, block, g_subkeys[0], decrypt);
        } else {
            desBlock(block, block, g_subkeys[0], decrypt);
        }
        std::memcpy(out + 8 * i, block, 8);
    }
    return true;
}

} // namespace

void md5Digest(unsigned char *out, const unsigned char *data, int length)
{
    if (!out)
        return;
    // A null pointer or a length below 1 yields the digest of empty input; 16 bytes are always
    // written to out.
    const QByteArray d =
        (data && length > 0) ? md5Of(reinterpret_cast<const char *>(data), length) : md5Of(nullptr, 0);
    std::memcpy(out, d.constData(), kDigestSize);
}

void md5Hash8(char *out, const char *text)
{
    if (!out || !text)
        return;
    hash8Of(out, text, qsizetype(std::strlen(text)));
}

void md5Hex(char *out, const char *text, int form)
{
    // Does nothing for a null pointer or a form outside kHexForms.
    if (!out || !text || form < 0 || form >= int(std::size(kHexForms)))
        return;
    const HexForm &f = kHexForms[form];
    QByteArray hex = md5Of(text, qsizetype(std::strlen(text))).mid(f.first, f.count).toHex();
    if (f.upper)
        hex = hex.toUpper();
    // The + 1 copies the terminating NUL that QByteArray keeps, so out needs 17 bytes for forms 0
    // and 1 and 33 for forms 2 and 3.
    std::memcpy(out, hex.constData(), size_t(hex.size()) + 1);
}

char *md5Digits(char *out, int count, const char *text)
{
    if (!out || !text)
        return nullptr;
    // A count below 1 writes nothing.
    if (count < 1)
        return out;
    char h[kHash8Size];
    hash8Of(h, text, qsizetype(std::strlen(text)));
    int written = 0;
    for (;;) {
        // Keeps only the decimal digits of the code, in order, and stops as soon as count of them
        // are written; no terminator is added.
        for (char c : h) {
            if (c >= '0' && c <= '9') {
                out[written++] = c;
                if (written == count)
                    return out;
            }
        }
        char next[kHash8Size];
        // Once the eight characters are used up, they are hashed again into a new code and the
        // search goes on.
        hash8Of(next, h, kHash8Size);
        std::memcpy(h, next, kHash8Size);
    }
}

bool desEncrypt(unsigned char *out, const unsigned char *in, int length, const unsigned char *key,
                int keyLength)
{
    return desRun(out, in, length, key, keyLength, false);
}

bool desDecrypt(unsigned char *out, const unsigned char *in, int length, const unsigned char *key,
                int keyLength)
{
    return desRun(out, in, length, key, keyLength, true);
}
