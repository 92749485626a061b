// Fresh video analysis record (id 76) of a fleet device.
#ifndef CPYXCONFIGANALYSIS_H
#define CPYXCONFIGANALYSIS_H

#include <QByteArray>

struct FleetEntry;

// Fills a zeroed id-76 record as the device would first report it: the rows it offers,
// the algorithms each channel supports, and one usable rule of every algorithm.
void pyxFillAnalysisRecord(const FleetEntry &e, QByteArray &record);

#endif // CPYXCONFIGANALYSIS_H
