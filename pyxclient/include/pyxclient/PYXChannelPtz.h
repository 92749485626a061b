// The device-addressed PTZ command: the command of PYX_Client_SendPTZCommand sent to a
// device's channel rather than to a pane. Declared apart so that only its users depend on it.
#ifndef PYXCHANNELPTZ_H
#define PYXCHANNELPTZ_H

#include "PYXClient.h"

PYX_API int PYX_CALLTYPE PYX_Client_SendPTZCommandByChannel(long deviceId, int channel, int command,
                                                            int speed, int param);

#endif // PYXCHANNELPTZ_H
