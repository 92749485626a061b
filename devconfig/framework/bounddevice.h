#ifndef BOUNDDEVICE_H
#define BOUNDDEVICE_H

#include "bridge/pyxabilities.h"

// The device and channel the configuration screen is bound to, written by the function
// panel when it binds, read by every configuration page (GUI thread only).
extern long g_bindLoginId;
extern int g_bindChannel; // -1 = the whole device
extern int g_bindDeviceType;
extern int g_bindAnalogChannels;
extern int g_bindDigitalChannels;
extern int g_bindAlarmInputs;
extern int g_bindAlarmOutputs;
extern char g_bindSerial[64];
// The bound device's 200 ability bytes: the function panel's record.
extern char *g_deviceAbility;

// The ability byte is set (false while no record exists).
bool deviceHasAbility(Ability ability);

#endif // BOUNDDEVICE_H
