#ifndef IREMOTECHANNELPAGE_H
#define IREMOTECHANNELPAGE_H

// A page that configures the remote devices of digital channels: it takes their
// records, the devices a search found and the result of an address change.
class IRemoteChannelPage
{
public:
    virtual ~IRemoteChannelPage() = default;
    virtual void onUpdateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data,
                                                int result) = 0;
    virtual void onUpdateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data,
                                                      int result, int length) = 0;
    virtual void onUpdateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId,
                                                      int result) = 0;
};

#endif // IREMOTECHANNELPAGE_H
