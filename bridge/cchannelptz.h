#ifndef CCHANNELPTZ_H
#define CCHANNELPTZ_H

// PTZ commands addressed to a device's channel, whatever pane shows it (the
// configuration screen's dome rule). GUI thread.
class CChannelPtz
{
public:
    // The library's answer: 1 sent; below 1 refused (no PTZ, unknown command, offline).
    static int send(long loginId, int channel, int command, int speed, int param);
};

#endif // CCHANNELPTZ_H
