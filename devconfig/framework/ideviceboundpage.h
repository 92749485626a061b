#ifndef IDEVICEBOUNDPAGE_H
#define IDEVICEBOUNDPAGE_H

// A page that follows every binding of the screen, shown or not.
class IDeviceBoundPage
{
public:
    virtual ~IDeviceBoundPage() = default;
    virtual void onDeviceChanged(long loginId, int channel) = 0;
};

#endif // IDEVICEBOUNDPAGE_H
