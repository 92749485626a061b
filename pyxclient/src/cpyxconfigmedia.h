// Default records of the media and storage settings (ids 36, 37, 38, 41, 42, 43, 45,
// 252) and the effect of a storage operation.
#pragma once

#include <QByteArray>

#include <cstdint>

struct FleetEntry;

namespace pyxmedia {

// Fills a fresh record of the id (already zeroed, of the id's size); false when the id
// is not one of these. nowSeconds is the device's clock.
bool fillDefaults(const FleetEntry &e, int id, QByteArray &record, int64_t nowSeconds);
// The overlay record as a read returns it: titles from the names, the device's clock.
void refreshOverlay(QByteArray &record, int64_t nowSeconds);
// The bit rates a device offers for a stream of the encode record's channel (the default
// ladder row of the stream's resolution) and the one to select (its quality's); false when
// the record holds no such entry or resolution.
bool ladderAnswer(const char *record, int recordChannel, int stream, QByteArray *list, int *select);

// The request buffer of a bit-rate call as the journal shows it: "values{int7=N}".
struct JournalValues
{
    const int32_t *values;
};
void fmtRecord(QByteArray &o, const JournalValues &v);

// Applies the operation block of a saved storage record to it (and clears the block);
// returns the device's answer.
int applyStorageOperation(QByteArray &record);

} // namespace pyxmedia
