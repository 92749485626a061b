/*
 * Encodes bytes into a QR symbol through libqrencode, copies its modules into a fixed matrix and
 * reads the mask back from the format bits. encodeData checks its arguments, then picks string
 * encoding or raw-byte encoding. It refuses results that are too wide or of another version, and
 * only after that overwrites the stored symbol. module() reads that symbol with a bounds check.
 */
#include "cqrencoder.h"

#include <qrencode.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct QrCodeFree
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

// Format information beside the upper-left finder, least significant bit first (x, y).
constexpr int kQrFormatCells[15][2] = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
                                       {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
constexpr int kQrFormatXor = 0x5412;

int qrMaskOf(const QRcode &code)
{
    int bits = 0;
    for (int i = 0; i < 15; ++i)
        bits |= (code.data[kQrFormatCells[i][1] * code.width + kQrFormatCells[i][0]] & 1) << i;
    // After the XOR with kQrFormatXor, the mask number sits in bits 10 to 12.
    return ((bits ^ kQrFormatXor) >> 10) & 7;
}

} // namespace

bool CQREncoder::encodeData(int level, int version, bool allowLarger, int mask, const char *data, int length)
{
    if (!data || level < LevelL || level > LevelH || version < 0 || version > 40 || mask != -1)
        return false;
    // A length of 0 or below falls back to strlen: "123" with length 0 gives size 3.
    const size_t size = length < 1 ? std::strlen(data) : size_t(length);
    if (size == 0 || size > MaxDataCodewords)
        return false;

    // Text without zero bytes is split into numeric, alphanumeric, Kanji and byte segments;
    // anything else is one byte segment.
    const auto ecLevel = QRecLevel(level);
    std::unique_ptr<QRcode, QrCodeFree> code;
    if (std::memchr(data, 0, size)) {
        code.reset(
            QRcode_encodeData(int(size), reinterpret_cast<const unsigned char *>(data), version, ecLevel));
    } else {
        const std::string text(data, size);
        code.reset(QRcode_encodeString(text.c_str(), version, ecLevel, QR_MODE_KANJI, 1));
    }
    // With version 0 any version is accepted; with a fixed version, a symbol of another version is
    // refused unless allowLarger is set.
    if (!code || code->width > MaxSide || (version > 0 && !allowLarger && code->version != version))
        return false;

    // Clearing first leaves no modules of a larger earlier symbol outside the new side.
    std::memset(m_matrix, 0, sizeof m_matrix);
    const int side = code->width;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            m_matrix[x][y] = code->data[y * side + x] & 1;
    }
    m_level = level;
    m_version = code->version;
    m_side = side;
    m_mask = qrMaskOf(*code);
    return true;
}

int CQREncoder::module(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_side || y >= m_side)
        return 0;
    return m_matrix[x][y];
}
