#ifndef BRIDGE_PYXALARMRECORDS_H
#define BRIDGE_PYXALARMRECORDS_H

// The library's alarm and detection records, as the alarm pages reach them.
#include <pyxclient/PYXAlarmRecords.h>

#endif // BRIDGE_PYXALARMRECORDS_H
