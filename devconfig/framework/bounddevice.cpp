/*
 * Holds the bound device's identity, counts and ability record as globals, and tests single
 * ability bytes.
 */
#include "devconfig/framework/bounddevice.h"

long g_bindLoginId = 0;
int g_bindChannel = 0;
int g_bindDeviceType = 0;
int g_bindAnalogChannels = 0;
int g_bindDigitalChannels = 0;
int g_bindAlarmInputs = 0;
int g_bindAlarmOutputs = 0;
char g_bindSerial[64] = {};
char *g_deviceAbility = nullptr;

bool deviceHasAbility(Ability ability)
{
    const int n = int(ability);
    // An index outside 0 to PYX_AbilityBytes - 1 gives false rather than reading outside the
    // record.
    return g_deviceAbility && n >= 0 && n < PYX_AbilityBytes && g_deviceAbility[n] != 0;
}
