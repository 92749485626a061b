/*
 * Forwards a channel's PTZ command to the client library, returning its answer unchanged.
 */
#include "bridge/cchannelptz.h"

#include <pyxclient/PYXChannelPtz.h>

int CChannelPtz::send(long loginId, int channel, int command, int speed, int param)
{
    return PYX_Client_SendPTZCommandByChannel(loginId, channel, command, speed, param);
}
