// Test hooks of the simulated client library. ZUL never calls them.
#ifndef PYXSIM_H
#define PYXSIM_H

#include <cstdint>

#include "PYXClient.h"

// A path, JSON text starting with "{", or "" for the built-in default fleet.
PYX_API int PYXSim_LoadFleet(const char *pathOrJson);
PYX_API int PYXSim_ResetStore();
PYX_API int PYXSim_SetTimeScale(double scale);
PYX_API int PYXSim_SetManualClock(int on);
PYX_API int PYXSim_AdvanceClock(int64_t milliseconds);
PYX_API int PYXSim_SetNow(int64_t secondsSince1970);
PYX_API int PYXSim_SetDeviceOnline(const char *fleetName, int online);
PYX_API int PYXSim_RaiseAlarm(const char *fleetName, int channel, int kind, int state);
// An injected event must fit the event table: a copied D at least as long as the
// record its receivers read (and, for 4/0, the N4 bytes it reports), and N4 or N5
// pointers of 3/10, 3/11 and 3/24 only as copied texts; otherwise -1.
PYX_API int PYXSim_InjectEvent(int type, int sub, long n1, int n2, int n3, const void *data, int dataSize,
                               intptr_t n4, intptr_t n5);
PYX_API int PYXSim_InjectEventText(int type, int sub, long n1, int n2, int n3, const void *data, int dataSize,
                                   intptr_t n4, intptr_t n5, const char *n4Text, const char *n5Text);
PYX_API int PYXSim_InjectPosition(long handle, long position, long time, int reserved);
PYX_API int PYXSim_ScriptResult(const char *function, int result, int times);
PYX_API int PYXSim_ScriptReply(const char *function, int selector, int result, const void *data, int length,
                               int times);
// function: an entry point's name without "PYX_Client_", or one of the library's
// own steps: "Login" (200 ms), "LoginTimeout" (3000 ms, no fleet entry),
// "RebootDown" (500 ms), "RebootUp" (5000 ms). Delays set here are not scaled.
PYX_API int PYXSim_SetDelay(const char *function, int milliseconds);
PYX_API int PYXSim_ClearScripts();
PYX_API int PYXSim_Flush(int timeoutMs);
PYX_API int PYXSim_WaitForEvent(int type, int sub, long n1, int timeoutMs);
PYX_API int PYXSim_JournalCount();
PYX_API int PYXSim_JournalGet(int index, char *buffer, int size);
PYX_API int PYXSim_JournalFind(const char *function, int fromIndex);
PYX_API int PYXSim_JournalClear();
// The record bytes of the write call journalled at index (SetDeviceConfig,
// SetDeviceConfig_V2, SetDeviceConfigByFunction): copies at most size bytes into
// buffer and returns the record's length, or -1 when that journal line carries none.
// The latest 4096 such calls keep their bytes.
PYX_API int PYXSim_JournalRecord(int index, void *buffer, int size);
// Puts a record into a fleet device's store as if the device had saved it; the next
// read of (channel, configId) returns it. 1, or -1 for an unknown device or id.
PYX_API int PYXSim_PutDeviceConfig(const char *fleetName, int channel, int configId, const void *data,
                                   int size);
PYX_API int PYXSim_WindowStats(int wndNo, int *framesMade, int *framesPainted, int *callbackCalls);
PYX_API int PYXSim_FleetDeviceId(const char *fleetName);
// A face frame of a fleet channel: its current picture at width x height (16 to 4096 by
// 16 to 2048) as packed blue-green-red pixels into picture (at least width x height x 3
// bytes; null: records only), with count faces (at most faceCapacity and 30) drawn at
// places the seed decides, and their records (rectangle, gender, three attributes,
// age 8 to 80) filled the same way for the same seed. The number of faces, or -1.
PYX_API int PYXSim_RenderFaceFrame(const char *fleetName, int channel, unsigned int seed, int count,
                                   int width, int height, unsigned char *picture, int pictureSize,
                                   PYX_AIFaceInfo_CV_Face *faces, int faceCapacity);

#endif // PYXSIM_H
