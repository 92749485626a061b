// The start of clean-up: a program about to end asks the library to stop waiting, so that
// its threads that call the library end at once. Declared apart so that only its users
// depend on it.
#ifndef PYXCLEANUP_H
#define PYXCLEANUP_H

#include "PYXClient.h"

// Every blocking call in flight returns at once and later ones do not block, until the
// next PYX_Client_Init. PYX_Client_SearchDevice then returns 0 with the count 0.
// Returns 1 (-1 before PYX_Client_Init or after PYX_Client_UnInit, like every entry point).
PYX_API int PYX_CALLTYPE PYX_Client_BeginCleanup();

#endif // PYXCLEANUP_H
