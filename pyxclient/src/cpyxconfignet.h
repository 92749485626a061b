// Default records of the network configuration ids (2 to 35 and 188).
#pragma once

#include <QByteArray>

struct FleetEntry;

namespace pyxnet {

// Ids whose record belongs to the whole device, whatever channel a request names.
bool deviceWide(int id);
// Fills the defaults of a fresh record of a network id over the device facts already in it.
void fillDefaults(const FleetEntry &e, int id, QByteArray &record);
// The domain a DDNS record registers: the first enabled entry's domain, else empty.
QByteArray registeredDomain(const QByteArray &ddns);

} // namespace pyxnet
