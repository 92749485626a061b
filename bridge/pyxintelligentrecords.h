#ifndef BRIDGE_PYXINTELLIGENTRECORDS_H
#define BRIDGE_PYXINTELLIGENTRECORDS_H

// The library's intelligent-alarm records, as the intelligent pages reach them.
#include <pyxclient/PYXIntelligentRecords.h>

#endif // BRIDGE_PYXINTELLIGENTRECORDS_H
