// Fresh alarm and detection records (ids 46 to 51) of a fleet device.
#ifndef CPYXCONFIGALARM_H
#define CPYXCONFIGALARM_H

#include <QByteArray>
#include <QList>

struct FleetEntry;
struct PYX_AlarmLinkInfo;

// Fills a zeroed record of id 46..51 as the device would first report it.
void pyxFillAlarmRecord(const FleetEntry &e, int id, QByteArray &record);
// The status of each output of an id-51 record follows the outputs switched (id 343).
void pyxAlarmOutStatus(const QList<int> &outputs, QByteArray &record);
// Linkage of a fresh record: delays of 10 s, PTZ on, every day armed.
void pyxFillAlarmLink(PYX_AlarmLinkInfo &link);

#endif // CPYXCONFIGALARM_H
