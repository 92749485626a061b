/*
 * Lookup tables for the encode pages: resolutions with pixel counts per video standard and allowed
 * extra-stream masks, and compression names, all by index. Indexes outside a table give an empty
 * resolution or an empty name instead of failing. channelEntry places a channel in the record's
 * analog table or in its 64-column digital table, and gives the byte offset of the entry.
 * videoStandard picks the record-wide or per-channel standard field.
 */
#include "devconfig/media/encodetables.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstring>

namespace EncodeTables {

namespace {

// Kept as the devices give them: "960H" and two snapshot names disagree with their
// pixel counts.
constexpr Resolution kResolutions[Resolutions] = {
    {"D1", 405504, 337920, 0x1B},       {"HD1", 202752, 168960, 0x1A},
    {"BCIF", 202752, 168960, 0x1C},     {"CIF", 101376, 84480, 0x18},
    {"QCIF", 25344, 21120, 0x10},       {"VGA", 307200, 307200, 0x60},
    {"QVGA", 76800, 76800, 0x40},       {"SVCD", 230400, 230400, 0x80},
    {"QQVGA", 20480, 20480, 0x100},     {"ND1", 46080, 46080, 0x200},
    {"960H", 534528, 445440, 0x1B},     {"720P", 921600, 921600, 0x1B},
    {"960P", 1228800, 1228800, 0x1B},   {"UXGA", 1920000, 1920000, 0x1B},
    {"1080P", 2073600, 2073600, 0x81B}, {"WUXGA", 2304000, 2304000, 0x81B},
    {"2.5M", 2635776, 2635776, 0x81B},  {"3M", 3145728, 3145728, 0x81B},
    {"5M", 5271552, 5271552, 0x1B},     {"1080N", 1019520, 1019520, 0xC19},
    {"4M", 3939840, 3939840, 0x81B},    {"6M", 6291456, 6291456, -1},
    {"8M", 7990272, 7990272, -1},       {"12M", 12000000, 12000000, -1},
    {"4K", 8847360, 8847360, -1},       {"720N", 460800, 460800, 0x18},
    {"WSVGA", 589824, 589824, -1},      {"NHD", 230400, 230400, -1},
    {"3M_N", 1572864, 1572864, -1},     {"4M_N", 1969920, 1969920, -1},
    {"5M_N", 2635776, 2635776, -1},     {"4K_N", 4423680, 4423680, -1},
};

// The position is the compression index; CompressionH264 (7) is "H.264" and CompressionH265 (8) is
// "H.265".
const char *const kCompressions[Compressions] = {
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "DIVX MPEG4"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MS MPEG4"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MPEG2"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MPEG1"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.263"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "MJPG"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "FCC MPEG4"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.264"),
    QT_TRANSLATE_NOOP("CEncodeMediaConfig", "H.265"),
};

// Taken from the record's own layout with offsetof and sizeof, so the offsets follow the struct
// definition.
constexpr int kDigitalTable = offsetof(PYX_EncodeConfigAll, digital);
constexpr int kAnalogTable = offsetof(PYX_EncodeConfigAll, analog);
constexpr int kEntrySize = sizeof(PYX_EncodeChannelInfo);

} // namespace

const Resolution &resolution(int index)
{
    // Shared empty entry for an index outside the table; its pixel counts of 0 are what pixels
    // returns there.
    static const Resolution none{"", 0, 0, 0};
    return index >= 0 && index < Resolutions ? kResolutions[index] : none;
}

int pixels(int index, int standard)
{
    const Resolution &r = resolution(index);
    // Standard 0 picks the 25-frame count; any other value picks the 30-frame one.
    return standard == 0 ? r.pixels25 : r.pixels30;
}

QString compressionName(int index, bool h265x, const char *context)
{
    if (index < 0 || index >= Compressions)
        return QString();
    // Only index 7 is renamed, and only when h265x is asked for.
    if (index == CompressionH264 && h265x)
        return QCoreApplication::translate(context, "H.265X");
    return QCoreApplication::translate(context, kCompressions[index]);
}

int digitalOffset(int row, int column)
{
    // Rows are 64 entries wide. For example, row 1, column 2 is kDigitalTable + 66 × kEntrySize.
    return kDigitalTable + (row * 64 + column) * kEntrySize;
}

bool channelEntry(const PYX_EncodeConfigAll &r, int c, ChannelEntry *entry)
{
    if (c < 0 || c >= PYX_EncodeChannels)
        return false;
    // Any count a device reports: the row is reckoned wide before it is bounded.
    const qint64 a = r.analogCount;
    ChannelEntry e;
    // A channel is digital once c reaches the analog count and the record's digital flag is set.
    // With analogCount 4, channel 3 is analog and channel 4 is digital row 0.
    e.digital = c + 1 - a > 0 && r.digitalInUse != 0;
    if (!e.digital) {
        e.offset = kAnalogTable + c * kEntrySize;
    } else {
        const qint64 row = c - a;
        // A row outside 0 to 63, which only an unusual analog count can produce, gives no entry.
        if (row < 0 || row >= 64)
            return false;
        e.row = static_cast<int>(row);
        e.column = r.digital[c][c].main.videoOn == 1 ? c : 0;
        e.offset = digitalOffset(e.row, e.column);
    }
    *entry = e;
    return true;
}

int videoStandard(const PYX_EncodeConfigAll &r, int c)
{
    // Any analog channel, or a channel out of range, uses the record-wide standard.
    if (r.analogCount > 0 || c < 0 || c >= PYX_EncodeChannels)
        return r.videoStandard;
    int32_t value = 0;
    // memcpy reads the int32 at an arbitrary byte offset without alignment or aliasing concerns.
    std::memcpy(&value, reinterpret_cast<const char *>(&r) + PYX_EncodeChannelStandardOffset(c),
                sizeof(value));
    return value;
}

} // namespace EncodeTables
