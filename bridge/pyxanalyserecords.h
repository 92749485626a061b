#ifndef BRIDGE_PYXANALYSERECORDS_H
#define BRIDGE_PYXANALYSERECORDS_H

// The library's video analysis record and its rule blocks, for the analysis pages.
#include <pyxclient/PYXAnalyseRecords.h>

#endif // BRIDGE_PYXANALYSERECORDS_H
