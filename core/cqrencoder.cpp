#include "cqrencoder.h"

#include <cstring>

namespace {

// Error-correction codewords per block, by level (L, M, Q, H) and version (index 0 unused).
constexpr unsigned char kEccPerBlock[4][41] = {
    {0,  7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {0,  13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

// Error-correction blocks, by level and version (index 0 unused).
constexpr unsigned char kBlockCount[4][41] = {
    {0, 1, 1, 1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {0,  1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {0,  1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

// Version groups sharing the character-count widths.
struct VersionGroup
{
    int first;
    int last;
    unsigned char countBits[4]; // numeric, alphanumeric, byte, Kanji
};

constexpr VersionGroup kGroups[3] = {
    {1, 9, {10, 9, 8, 8}},
    {10, 26, {12, 11, 16, 10}},
    {27, 40, {14, 13, 16, 12}},
};

constexpr unsigned int kModeIndicator[4] = {0x1, 0x2, 0x4, 0x8};
constexpr unsigned int kFormatLevelBits[4] = {1, 0, 3, 2};
constexpr int kMaxBits = CQREncoder::MaxDataCodewords * 8;

int groupOf(int version)
{
    return version <= 9 ? 0 : (version <= 26 ? 1 : 2);
}

// Codewords of a version: all modules that no function pattern uses, in bytes.
constexpr int totalCodewords(int version)
{
    int modules = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int align = version / 7 + 2;
        modules -= (25 * align - 10) * align - 55;
        if (version >= 7)
            modules -= 36;
    }
    return modules / 8;
}

constexpr int dataCodewords(int version, int level)
{
    return totalCodewords(version) - kEccPerBlock[level][version] * kBlockCount[level][version];
}

constexpr int largestBlock()
{
    int largest = 0;
    for (int level = 0; level < 4; ++level) {
        for (int version = 1; version <= 40; ++version) {
            const int total = totalCodewords(version);
            const int blocks = kBlockCount[level][version];
            const int length = total / blocks + (total % blocks ? 1 : 0);
            if (length > largest)
                largest = length;
        }
    }
    return largest;
}

static_assert(totalCodewords(40) == CQREncoder::MaxCodewords);
static_assert(dataCodewords(40, 0) == CQREncoder::MaxDataCodewords);
static_assert(largestBlock() <= CQREncoder::RsWorkSize);
static_assert(2 * 30 <= CQREncoder::RsWorkSize);

// GF(256) with the field polynomial 0x11D.
struct GaloisTables
{
    unsigned char exp[512];
    unsigned char log[256];
};

constexpr GaloisTables makeGalois()
{
    GaloisTables t{};
    int x = 1;
    for (int i = 0; i < 255; ++i) {
        t.exp[i] = static_cast<unsigned char>(x);
        t.log[x] = static_cast<unsigned char>(i);
        x <<= 1;
        if (x & 0x100)
            x ^= 0x11D;
    }
    for (int i = 255; i < 512; ++i)
        t.exp[i] = t.exp[i - 255];
    return t;
}

constexpr GaloisTables kGalois = makeGalois();

unsigned char gfMul(unsigned char a, unsigned char b)
{
    if (a == 0 || b == 0)
        return 0;
    return kGalois.exp[kGalois.log[a] + kGalois.log[b]];
}

bool isAlphanumeric(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == ' ' || c == '$' || c == '%' || c == '*' || c == '+' || c == '-'
           || c == '.' || c == '/' || c == ':';
}

int alphanumericValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    switch (c) {
    case ' ': return 36;
    case '$': return 37;
    case '%': return 38;
    case '*': return 39;
    case '+': return 40;
    case '-': return 41;
    case '.': return 42;
    case '/': return 43;
    default: return 44; // ':'
    }
}

bool isKanjiPair(unsigned char lead, unsigned char trail)
{
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEB)))
        return false;
    if (trail < 0x40)
        return false;
    if (lead == 0x9F && trail > 0xFC)
        return false;
    if (lead == 0xEB && trail >= 0xC0)
        return false;
    return true;
}

// Length in bits of one segment with its mode indicator and count field.
int segmentBits(int mode, int length, int group)
{
    int bits = 4 + kGroups[group].countBits[mode];
    switch (mode) {
    case CQREncoder::ModeNumeric:
        bits += 10 * (length / 3) + (length % 3 == 1 ? 4 : (length % 3 == 2 ? 7 : 0));
        break;
    case CQREncoder::ModeAlphanumeric: bits += 11 * (length / 2) + 6 * (length % 2); break;
    case CQREncoder::ModeByte: bits += 8 * length; break;
    default: bits += 13 * (length / 2); break;
    }
    return bits;
}

int formatBits(int level, int mask)
{
    const int data = static_cast<int>(kFormatLevelBits[level] << 3) | mask;
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    return ((data << 10) | rem) ^ 0x5412;
}

int versionBits(int version)
{
    int rem = version;
    for (int i = 0; i < 12; ++i)
        rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
    return (version << 12) | rem;
}

// Centre coordinates of the alignment patterns; returns their count per axis.
int alignmentPositions(int version, int positions[7])
{
    if (version == 1)
        return 0;
    const int count = version / 7 + 2;
    const int side = 4 * version + 17;
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    positions[0] = 6;
    for (int i = count - 1, pos = side - 7; i >= 1; --i, pos -= step)
        positions[i] = pos;
    return count;
}

bool maskBit(int mask, int x, int y)
{
    switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    case 5: return x * y % 2 + x * y % 3 == 0;
    case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
    default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
}

} // namespace

int CQREncoder::module(int x, int y) const
{
    if (x < 0 || y < 0 || x >= MaxSide || y >= MaxSide)
        return 0;
    return m_matrix[x][y];
}

int CQREncoder::segmentMode(int index) const
{
    return index >= 0 && index < m_segmentCount ? m_segmentModes[index] : -1;
}

int CQREncoder::segmentLength(int index) const
{
    return index >= 0 && index < m_segmentCount ? m_segmentLengths[index] : 0;
}

bool CQREncoder::encodeData(int level, int version, bool allowLarger, int mask, const char *data, int length)
{
    if (level < 0 || level > 3 || version < 0 || version > 40 || mask < -1 || mask > 7 || !data)
        return false;
    if (length < 1) {
        length = 0;
        while (length <= MaxDataCodewords && data[length] != '\0')
            ++length;
    }
    if (length > MaxDataCodewords)
        return false;

    m_level = level;
    m_mask = mask;
    if (length == 0)
        return false;

    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(data);
    const int found = findVersion(version, bytes, length);
    if (found == 0)
        return false;
    if (version == 0 || version < found) {
        if (version != 0 && !allowLarger)
            return false;
        version = found;
    }
    m_version = version;

    // Terminator and pad codewords.
    const int capacity = dataCodewords(version, level);
    int terminator = capacity * 8 - m_bitPos;
    if (terminator > 4)
        terminator = 4;
    if (terminator > 0)
        m_bitPos += terminator;
    for (int i = (m_bitPos + 7) / 8, pad = 0; i < capacity; ++i, pad ^= 1)
        m_data[i] = pad ? 17 : 236;

    m_totalCodewords = totalCodewords(version);
    computeErrorCorrection();

    m_side = 4 * version + 17;
    buildMatrix();
    return true;
}

int CQREncoder::findVersion(int requested, const unsigned char *data, int length)
{
    for (int group = groupOf(requested); group < 3; ++group) {
        if (!encodeSegments(group, data, length))
            continue;
        const int bytes = (m_bitPos + 7) / 8;
        for (int version = kGroups[group].first; version <= kGroups[group].last; ++version) {
            if (dataCodewords(version, m_level) >= bytes)
                return version;
        }
    }
    return 0;
}

bool CQREncoder::encodeSegments(int group, const unsigned char *data, int length)
{
    classify(data, length);
    mergeNumericAlphanumeric(group);
    mergeBytes(group);
    return writeSegments(data, group);
}

void CQREncoder::classify(const unsigned char *data, int length)
{
    m_segmentCount = 0;
    int previous = -1;
    for (int i = 0; i < length;) {
        int mode;
        int used = 1;
        if (i + 1 < length && isKanjiPair(data[i], data[i + 1])) {
            mode = ModeKanji;
            used = 2;
        } else if (data[i] >= '0' && data[i] <= '9') {
            mode = ModeNumeric;
        } else if (isAlphanumeric(data[i])) {
            mode = ModeAlphanumeric;
        } else {
            mode = ModeByte;
        }
        if (mode == previous) {
            m_segmentLengths[m_segmentCount - 1] += used;
        } else {
            m_segmentModes[m_segmentCount] = static_cast<unsigned char>(mode);
            m_segmentLengths[m_segmentCount] = used;
            ++m_segmentCount;
            previous = mode;
        }
        i += used;
    }
}

void CQREncoder::removeSegment(int index)
{
    for (int i = index; i + 1 < m_segmentCount; ++i) {
        m_segmentModes[i] = m_segmentModes[i + 1];
        m_segmentLengths[i] = m_segmentLengths[i + 1];
    }
    --m_segmentCount;
}

void CQREncoder::mergeNumericAlphanumeric(int group)
{
    auto bits = [group](int mode, int length) { return segmentBits(mode, length, group); };
    int i = 0;
    while (i < m_segmentCount - 1) {
        const int modeA = m_segmentModes[i];
        const int modeB = m_segmentModes[i + 1];
        const int lenA = m_segmentLengths[i];
        const int lenB = m_segmentLengths[i + 1];
        const bool pair = (modeA == ModeNumeric && modeB == ModeAlphanumeric)
                          || (modeA == ModeAlphanumeric && modeB == ModeNumeric);
        if (!pair) {
            ++i;
            continue;
        }
        const int joined = bits(ModeAlphanumeric, lenA + lenB);
        if (joined >= bits(modeA, lenA) + bits(modeB, lenB)) {
            ++i;
            continue;
        }

        bool optionA = false;
        bool optionB = false;
        int costA = 0;
        int costB = 0;
        if (i > 0 && m_segmentModes[i - 1] == ModeByte) {
            const int lenPrev = m_segmentLengths[i - 1];
            costA = bits(ModeByte, lenPrev + lenA) + bits(modeB, lenB);
            optionA = costA <= joined + bits(ModeByte, lenPrev);
        }
        if (i + 2 < m_segmentCount && m_segmentModes[i + 2] == ModeByte) {
            const int lenNext = m_segmentLengths[i + 2];
            costB = bits(modeA, lenA) + bits(ModeByte, lenB + lenNext);
            optionB = costB <= joined + bits(ModeByte, lenNext);
        }
        if (optionA && optionB) {
            if (costA < costB)
                optionB = false;
            else
                optionA = false;
        }

        if (optionA) {
            m_segmentLengths[i - 1] += lenA;
            removeSegment(i);
        } else if (optionB) {
            m_segmentModes[i + 1] = ModeByte;
            m_segmentLengths[i + 1] += m_segmentLengths[i + 2];
            removeSegment(i + 2);
        } else {
            if (i + 2 < m_segmentCount && m_segmentModes[i + 2] == ModeAlphanumeric) {
                m_segmentLengths[i + 1] += m_segmentLengths[i + 2];
                removeSegment(i + 2);
            }
            m_segmentModes[i] = ModeAlphanumeric;
            m_segmentLengths[i] += m_segmentLengths[i + 1];
            removeSegment(i + 1);
            if (i > 0 && m_segmentModes[i - 1] == ModeAlphanumeric) {
                m_segmentLengths[i - 1] += m_segmentLengths[i];
                removeSegment(i);
            }
        }
    }
}

void CQREncoder::mergeBytes(int group)
{
    auto bits = [group](int mode, int length) { return segmentBits(mode, length, group); };
    const int header = 4 + kGroups[group].countBits[ModeByte];
    int a = 0;
    while (a < m_segmentCount - 1) {
        int joined = bits(ModeByte, m_segmentLengths[a] + m_segmentLengths[a + 1]);
        if (a > 0 && m_segmentModes[a - 1] == ModeByte)
            joined -= header;
        if (a + 2 < m_segmentCount && m_segmentModes[a + 2] == ModeByte)
            joined -= header;
        const int apart = bits(m_segmentModes[a], m_segmentLengths[a])
                          + bits(m_segmentModes[a + 1], m_segmentLengths[a + 1]);
        if (joined >= apart) {
            ++a;
            continue;
        }
        if (a > 0 && m_segmentModes[a - 1] == ModeByte) {
            m_segmentLengths[a - 1] += m_segmentLengths[a];
            removeSegment(a);
            --a;
        }
        if (a + 2 < m_segmentCount && m_segmentModes[a + 2] == ModeByte) {
            m_segmentLengths[a + 1] += m_segmentLengths[a + 2];
            removeSegment(a + 2);
        }
        m_segmentModes[a] = ModeByte;
        m_segmentLengths[a] += m_segmentLengths[a + 1];
        removeSegment(a + 1);
        if (a > 0)
            --a;
    }
}

bool CQREncoder::putBits(unsigned int value, int count)
{
    if (m_bitPos < 0 || m_bitPos + count > kMaxBits) {
        m_bitPos = -1;
        return false;
    }
    for (int i = count - 1; i >= 0; --i, ++m_bitPos) {
        if ((value >> i) & 1)
            m_data[m_bitPos >> 3] |= static_cast<unsigned char>(0x80 >> (m_bitPos & 7));
    }
    return true;
}

bool CQREncoder::writeSegments(const unsigned char *data, int group)
{
    std::memset(m_data, 0, sizeof(m_data));
    m_bitPos = 0;
    int pos = 0;
    for (int s = 0; s < m_segmentCount; ++s) {
        const int mode = m_segmentModes[s];
        const int length = m_segmentLengths[s];
        const int width = kGroups[group].countBits[mode];
        const int count = mode == ModeKanji ? length / 2 : length;
        // A count that does not fit its field can never fit this group's capacity.
        if (count >= (1 << width)) {
            m_bitPos = -1;
            return false;
        }
        if (!putBits(kModeIndicator[mode], 4) || !putBits(static_cast<unsigned int>(count), width))
            return false;
        const unsigned char *p = data + pos;
        bool ok = true;
        switch (mode) {
        case ModeNumeric:
            for (int i = 0; ok && i < length; i += 3) {
                const int digits = length - i < 3 ? length - i : 3;
                unsigned int value = 0;
                for (int k = 0; k < digits; ++k)
                    value = value * 10 + (p[i + k] - '0');
                ok = putBits(value, digits * 3 + 1);
            }
            break;
        case ModeAlphanumeric:
            for (int i = 0; ok && i < length; i += 2) {
                if (i + 1 < length)
                    ok = putBits(
                        static_cast<unsigned int>(alphanumericValue(p[i]) * 45 + alphanumericValue(p[i + 1])),
                        11);
                else
                    ok = putBits(static_cast<unsigned int>(alphanumericValue(p[i])), 6);
            }
            break;
        case ModeByte:
            for (int i = 0; ok && i < length; ++i)
                ok = putBits(p[i], 8);
            break;
        default:
            for (int i = 0; ok && i + 1 < length; i += 2) {
                unsigned int code = (static_cast<unsigned int>(p[i]) << 8) | p[i + 1];
                code -= code <= 0x9FFC ? 0x8140 : 0xC140;
                ok = putBits(((code >> 8) * 0xC0) + (code & 0xFF), 13);
            }
            break;
        }
        if (!ok)
            return false;
        pos += length;
    }
    return true;
}

void CQREncoder::computeErrorCorrection()
{
    const int blocks = kBlockCount[m_level][m_version];
    const int ecc = kEccPerBlock[m_level][m_version];
    const int dataTotal = m_totalCodewords - blocks * ecc;
    const int shortBlocks = blocks - m_totalCodewords % blocks;
    const int shortData = m_totalCodewords / blocks - ecc;

    // Generator polynomial (leading term omitted) in the first ecc bytes, remainder after it.
    unsigned char *generator = m_rsWork;
    unsigned char *remainder = m_rsWork + ecc;
    std::memset(m_rsWork, 0, sizeof(m_rsWork));
    generator[ecc - 1] = 1;
    unsigned char root = 1;
    for (int i = 0; i < ecc; ++i) {
        for (int j = 0; j < ecc; ++j) {
            generator[j] = gfMul(generator[j], root);
            if (j + 1 < ecc)
                generator[j] ^= generator[j + 1];
        }
        root = gfMul(root, 0x02);
    }

    int offset = 0;
    for (int b = 0; b < blocks; ++b) {
        const int length = shortData + (b < shortBlocks ? 0 : 1);
        std::memset(remainder, 0, static_cast<size_t>(ecc));
        for (int i = 0; i < length; ++i) {
            const unsigned char value = m_data[offset + i];
            // Interleaved position of data codeword i of block b.
            const int at = i < shortData ? i * blocks + b : shortData * blocks + (b - shortBlocks);
            m_final[at] = value;
            const unsigned char factor = value ^ remainder[0];
            std::memmove(remainder, remainder + 1, static_cast<size_t>(ecc - 1));
            remainder[ecc - 1] = 0;
            for (int k = 0; k < ecc; ++k)
                remainder[k] ^= gfMul(generator[k], factor);
        }
        for (int k = 0; k < ecc; ++k)
            m_final[dataTotal + k * blocks + b] = remainder[k];
        offset += length;
    }
}

void CQREncoder::setFunction(int x, int y, bool dark)
{
    m_matrix[x][y] = static_cast<unsigned char>(0x20 | (dark ? 0x10 : 0));
}

void CQREncoder::drawFunctionPatterns()
{
    const int n = m_side;
    for (int i = 0; i < n; ++i) {
        setFunction(6, i, i % 2 == 0);
        setFunction(i, 6, i % 2 == 0);
    }

    // Finder patterns with their separators.
    const int finders[3][2] = {{3, 3}, {n - 4, 3}, {3, n - 4}};
    for (const auto &f : finders) {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = f[0] + dx;
                const int y = f[1] + dy;
                if (x < 0 || y < 0 || x >= n || y >= n)
                    continue;
                const int ax = dx < 0 ? -dx : dx;
                const int ay = dy < 0 ? -dy : dy;
                const int dist = ax > ay ? ax : ay;
                setFunction(x, y, dist != 2 && dist != 4);
            }
        }
    }

    int positions[7];
    const int count = alignmentPositions(m_version, positions);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if ((i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0))
                continue;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int ax = dx < 0 ? -dx : dx;
                    const int ay = dy < 0 ? -dy : dy;
                    setFunction(positions[i] + dx, positions[j] + dy, (ax > ay ? ax : ay) != 1);
                }
            }
        }
    }

    drawFormat(0); // reserves the format areas and sets the dark module
    drawVersion();
}

void CQREncoder::drawFormat(int mask)
{
    const int bits = formatBits(m_level, mask);
    const int n = m_side;
    auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };

    for (int i = 0; i <= 5; ++i)
        setFunction(8, i, bit(i));
    setFunction(8, 7, bit(6));
    setFunction(8, 8, bit(7));
    setFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(14 - i, 8, bit(i));

    for (int i = 0; i < 8; ++i)
        setFunction(n - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(8, n - 15 + i, bit(i));
    setFunction(8, n - 8, true);
}

void CQREncoder::drawVersion()
{
    if (m_version < 7)
        return;
    const int bits = versionBits(m_version);
    for (int i = 0; i < 18; ++i) {
        const bool dark = ((bits >> i) & 1) != 0;
        const int a = m_side - 11 + i % 3;
        const int b = i / 3;
        setFunction(a, b, dark);
        setFunction(b, a, dark);
    }
}

void CQREncoder::placeCodewords()
{
    const int n = m_side;
    const int totalBits = m_totalCodewords * 8;
    int i = 0;
    for (int right = n - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upward = ((right + 1) & 2) == 0;
        for (int vert = 0; vert < n; ++vert) {
            const int y = upward ? n - 1 - vert : vert;
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                if (m_matrix[x][y] & 0x20)
                    continue;
                if (i < totalBits && ((m_final[i >> 3] >> (7 - (i & 7))) & 1))
                    m_matrix[x][y] = 0x02;
                ++i;
            }
        }
    }
}

void CQREncoder::applyMask(int mask)
{
    for (int x = 0; x < m_side; ++x) {
        for (int y = 0; y < m_side; ++y) {
            unsigned char &cell = m_matrix[x][y];
            if (cell & 0x20)
                continue;
            const bool dark = ((cell & 0x02) != 0) != maskBit(mask, x, y);
            cell = static_cast<unsigned char>((cell & 0x02) | (dark ? 0x01 : 0));
        }
    }
    drawFormat(mask);
}

void CQREncoder::buildMatrix()
{
    std::memset(m_matrix, 0, sizeof(m_matrix));
    drawFunctionPatterns();
    placeCodewords();

    int chosen = m_mask;
    if (chosen < 0) {
        chosen = 0;
        applyMask(0);
        int best = penalty();
        for (int mask = 1; mask < 8; ++mask) {
            applyMask(mask);
            const int score = penalty();
            if (score < best) {
                best = score;
                chosen = mask;
            }
        }
    }
    applyMask(chosen);
    m_mask = chosen;

    for (int x = 0; x < m_side; ++x) {
        for (int y = 0; y < m_side; ++y)
            m_matrix[x][y] = isDark(x, y) ? 1 : 0;
    }
}

int CQREncoder::linePenalty(bool columns) const
{
    const int n = m_side;
    auto dark = [this, columns](int line, int i) { return columns ? isDark(line, i) : isDark(i, line); };
    int score = 0;
    for (int line = 0; line < n; ++line) {
        // N1: runs of five or more.
        int run = 1;
        for (int i = 1; i <= n; ++i) {
            if (i < n && dark(line, i) == dark(line, i - 1)) {
                ++run;
                continue;
            }
            if (run >= 5)
                score += run - 2;
            run = 1;
        }
        // N3: 1:1:3:1:1 with four light modules on one side.
        for (int p = 0; p + 6 < n; ++p) {
            if (!(dark(line, p) && !dark(line, p + 1) && dark(line, p + 2) && dark(line, p + 3)
                  && dark(line, p + 4) && !dark(line, p + 5) && dark(line, p + 6)))
                continue;
            if ((p > 0 && dark(line, p - 1)) || (p + 7 < n && dark(line, p + 7)))
                continue;
            bool darkBefore = false;
            for (int k = p - 4; k <= p - 2; ++k)
                darkBefore = darkBefore || (k >= 0 && dark(line, k));
            bool darkAfter = false;
            for (int k = p + 8; k <= p + 10; ++k)
                darkAfter = darkAfter || (k < n && dark(line, k));
            if (!(darkBefore && darkAfter))
                score += 40;
        }
    }
    return score;
}

int CQREncoder::penalty() const
{
    const int n = m_side;
    if (n <= 0)
        return 0;
    int score = linePenalty(false) + linePenalty(true);

    // N2: 2 x 2 blocks of one colour.
    for (int x = 0; x + 1 < n; ++x) {
        for (int y = 0; y + 1 < n; ++y) {
            const bool d = isDark(x, y);
            if (d == isDark(x + 1, y) && d == isDark(x, y + 1) && d == isDark(x + 1, y + 1))
                score += 3;
        }
    }

    // N4: balance of dark and light.
    int light = 0;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y)
            light += isDark(x, y) ? 0 : 1;
    }
    int deviation = 50 - (100 * light) / (n * n);
    if (deviation < 0)
        deviation = -deviation;
    score += 10 * (deviation / 5);
    return score;
}
