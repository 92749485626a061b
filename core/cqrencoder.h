#ifndef CQRENCODER_H
#define CQRENCODER_H

// QR Code Model 2 symbols, versions 1 to 40, levels L, M, Q, H, drawn by libqrencode.
class CQREncoder
{
public:
    enum
    {
        MaxSide = 177,
        MaxDataCodewords = 2956
    };
    enum Level
    {
        LevelL = 0,
        LevelM = 1,
        LevelQ = 2,
        LevelH = 3
    };

    CQREncoder() = default;
    ~CQREncoder() = default;
    CQREncoder(const CQREncoder &) = delete;
    CQREncoder &operator=(const CQREncoder &) = delete;

    // Encodes length bytes of data (length below 1: up to the terminating zero), at most
    // MaxDataCodewords. level 0..3 = L, M, Q, H; version 0 = smallest that fits, else 1..40;
    // mask -1 = the library's choice (a fixed mask is refused). Shift-JIS pairs go in Kanji mode.
    // On false the previous symbol stays.
    bool encodeData(int level, int version, bool allowLarger, int mask, const char *data, int length);

    int level() const { return m_level; }
    int version() const { return m_version; }
    // Mask drawn, as its format information reads.
    int mask() const { return m_mask; }
    // Side length in modules (4 * version + 17); 0 before the first success.
    int sideLength() const { return m_side; }
    // Module matrix indexed [column][row]; 1 = dark, 0 = light.
    const unsigned char (*matrix() const)[MaxSide] { return m_matrix; }
    // Module at column x, row y; 0 outside the matrix.
    int module(int x, int y) const;

private:
    int m_level = 0;
    int m_version = 0;
    int m_mask = -1;
    int m_side = 0;
    unsigned char m_matrix[MaxSide][MaxSide] = {};
};

#endif // CQRENCODER_H
