#ifndef PYXNETRECORDS_BRIDGE_H
#define PYXNETRECORDS_BRIDGE_H

// The library's network configuration records, for the network pages.
#include "bridge/pyxmetatypes.h"

#include <pyxclient/PYXNetRecords.h>

#endif // PYXNETRECORDS_BRIDGE_H
