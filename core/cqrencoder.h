#ifndef CQRENCODER_H
#define CQRENCODER_H

// QR Code Model 2 encoder (ISO/IEC 18004), versions 1 to 40, levels L, M, Q, H.
// All working buffers are members; encoding allocates nothing.
class CQREncoder
{
public:
    enum
    {
        MaxSide = 177,
        MaxDataCodewords = 2956,
        MaxCodewords = 3706,
        RsWorkSize = 153
    };
    enum Level
    {
        LevelL = 0,
        LevelM = 1,
        LevelQ = 2,
        LevelH = 3
    };
    enum Mode
    {
        ModeNumeric = 0,
        ModeAlphanumeric = 1,
        ModeByte = 2,
        ModeKanji = 3
    };

    CQREncoder() = default;
    ~CQREncoder() = default;
    CQREncoder(const CQREncoder &) = delete;
    CQREncoder &operator=(const CQREncoder &) = delete;

    // Encodes length bytes of data (length below 1: up to the terminating zero).
    // level 0..3 = L, M, Q, H; version 0 = smallest that fits, else 1..40;
    // mask -1 = lowest penalty, else 0..7. On false the previous symbol stays.
    bool encodeData(int level, int version, bool allowLarger, int mask, const char *data, int length);

    int level() const { return m_level; }
    int version() const { return m_version; }
    int mask() const { return m_mask; }
    // Side length in modules (4 * version + 17); 0 before the first success.
    int sideLength() const { return m_side; }
    // Module matrix indexed [column][row]; 1 = dark, 0 = light.
    const unsigned char (*matrix() const)[MaxSide] { return m_matrix; }
    // Module at column x, row y; 0 outside the matrix.
    int module(int x, int y) const;

    // Segmentation of the last encoding.
    int segmentCount() const { return m_segmentCount; }
    int segmentMode(int index) const;
    int segmentLength(int index) const;

    // Mask penalty (N1 to N4) of the current matrix.
    int penalty() const;

private:
    int findVersion(int requested, const unsigned char *data, int length);
    bool encodeSegments(int group, const unsigned char *data, int length);
    void buildMatrix();

    void classify(const unsigned char *data, int length);
    void mergeNumericAlphanumeric(int group);
    void mergeBytes(int group);
    void removeSegment(int index);
    bool putBits(unsigned int value, int count);
    bool writeSegments(const unsigned char *data, int group);
    void computeErrorCorrection();

    void setFunction(int x, int y, bool dark);
    void drawFunctionPatterns();
    void drawFormat(int mask);
    void drawVersion();
    void placeCodewords();
    void applyMask(int mask);
    bool isDark(int x, int y) const { return (m_matrix[x][y] & 0x11) != 0; }
    int linePenalty(bool columns) const;

    int m_level = 0;
    int m_version = 0;
    int m_mask = -1;
    int m_side = 0;
    unsigned char m_matrix[MaxSide][MaxSide] = {};
    int m_bitPos = 0;
    unsigned char m_data[MaxDataCodewords] = {};
    int m_segmentCount = 0;
    unsigned char m_segmentModes[MaxDataCodewords] = {};
    int m_segmentLengths[MaxDataCodewords] = {};
    int m_totalCodewords = 0;
    unsigned char m_final[MaxCodewords] = {};
    unsigned char m_rsWork[RsWorkSize] = {};
};

#endif // CQRENCODER_H
