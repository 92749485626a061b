#ifndef ENCODETABLES_H
#define ENCODETABLES_H

#include "bridge/pyxmediarecords.h"

#include <QString>

// The resolution and compression tables of the encode pages, and where a channel's
// entry lies in the encode record.
namespace EncodeTables {

constexpr int Resolutions = 32;
constexpr int Compressions = 9;
constexpr int CompressionH264 = 7;
constexpr int CompressionH265 = 8;

struct Resolution
{
    const char *name;
    int pixels25;  // the 25-frame standard
    int pixels30;  // the 30-frame standard
    int extraMask; // extra-stream resolutions allowed beside it; -1: none given
};

const Resolution &resolution(int index);
// Pixels of a resolution by the video standard (0: the 25-frame one); 0 outside the table.
int pixels(int index, int standard);
// Compression names, translated in the context given; index 7 reads "H.265X" when asked.
QString compressionName(int index, bool h265x, const char *context);

// Where channel c's entry lies, by the record's analog count and digital flag.
struct ChannelEntry
{
    bool digital = false;
    int row = 0;    // digital: c − A
    int column = 0; // digital: c when the transfer slot's main video byte is 1, else 0
    int offset = 0; // of the entry in the record
};
// False when the channel has no entry (outside 0 to 63, or a row or column outside).
bool channelEntry(const PYX_EncodeConfigAll &r, int channel, ChannelEntry *entry);
// Offset of digital entry [row][column].
int digitalOffset(int row, int column);
int videoStandard(const PYX_EncodeConfigAll &r, int channel);

} // namespace EncodeTables

#endif // ENCODETABLES_H
