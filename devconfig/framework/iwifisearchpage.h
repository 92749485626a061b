#ifndef IWIFISEARCHPAGE_H
#define IWIFISEARCHPAGE_H

// A page that searches wireless networks: it asks with its emitSearchWifiDevices(char *)
// signal and takes the list found.
class IWifiSearchPage
{
public:
    virtual ~IWifiSearchPage() = default;
    virtual void ongetSeviceWifiDevices(char *data) = 0;
};

#endif // IWIFISEARCHPAGE_H
