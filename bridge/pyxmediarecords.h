#ifndef PYXMEDIARECORDS_BRIDGE_H
#define PYXMEDIARECORDS_BRIDGE_H

// The library's media and storage records, for the pages that edit them.
#include <pyxclient/PYXMediaRecords.h>

#endif // PYXMEDIARECORDS_BRIDGE_H
