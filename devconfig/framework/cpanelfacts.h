#ifndef CPANELFACTS_H
#define CPANELFACTS_H

#include "bridge/pyxabilities.h"

// What the function panel's rules look at: the bound device and channel, and the
// ability record.
struct CPanelFacts
{
    bool bound = false;              // a channel is bound
    bool ipc = false;                // the device is an IPC
    int analog = 0;                  // analog channels
    int digital = 0;                 // digital channels
    int alarmIn = 0;                 // alarm inputs
    int alarmOut = 0;                // alarm outputs
    int channel = 0;                 // the bound channel
    bool unavailable = false;        // the bound channel is unavailable
    bool encode = false;             // encoding is offered
    const char *abilities = nullptr; // the ability record

    bool has(Ability a) const { return abilities && abilities[int(a)] != 0; }
    // The whole device is bound, or the device is an IPC.
    bool deviceWide() const { return !bound || ipc; }
    // A channel is bound, or the device is an IPC.
    bool channelWide() const { return bound || ipc; }
    // Any of the video detections.
    bool detects() const
    {
        return has(Ability::MotionDetect) || has(Ability::CameraMasking) || has(Ability::VideoLoss)
               || has(Ability::VideoAnalyse);
    }
};

#endif // CPANELFACTS_H
