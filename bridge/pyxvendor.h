#ifndef PYXVENDOR_BRIDGE_H
#define PYXVENDOR_BRIDGE_H

// The library's vendor codes: which devices the program manages itself.
#include <pyxclient/PYXVendor.h>

#endif // PYXVENDOR_BRIDGE_H
