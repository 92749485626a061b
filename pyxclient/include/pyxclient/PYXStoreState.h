// Whether the local store keeps the changes made: a program tells its operator when they stay
// in memory only. Declared apart so that only its users depend on it.
#ifndef PYXSTORESTATE_H
#define PYXSTORESTATE_H

#include "PYXClient.h"

// 1 while every change is written to the local store. 0 while changes are kept in the
// library's memory only, until PYX_Client_UnInit (the store could not be opened, is read only,
// or its writes fail now): reason then receives why, "<file>: <reason>", in the local 8-bit
// encoding, cut to fit size bytes with its closing 0. -1 before PYX_Client_Init or after
// PYX_Client_UnInit, or with a size below 0, or a null reason and a size above 0.
PYX_API int PYX_CALLTYPE PYX_Client_GetStoreState(char *reason, int size);

#endif // PYXSTORESTATE_H
