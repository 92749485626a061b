// Records exchanged with the client library: fixed byte layouts, checked at
// compile time, one header per family.
#ifndef PYXRECORDS_H
#define PYXRECORDS_H

#include "PYXDeviceRecords.h"
#include "PYXLogRecords.h"
#include "PYXScheduleRecords.h"
#include "PYXBlockRecords.h"
#include "PYXConfigRecords.h"
#include "PYXPlateRecords.h"

#endif // PYXRECORDS_H
