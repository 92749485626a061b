#ifndef PYXABILITIES_BRIDGE_H
#define PYXABILITIES_BRIDGE_H

// The library's ability bytes by name, for the configuration screen and its pages.
#include <pyxclient/PYXAbilities.h>

#endif // PYXABILITIES_BRIDGE_H
