#ifndef IPHONEINFOPAGE_H
#define IPHONEINFOPAGE_H

// A page that clears the device's phone messages: it asks with its
// emitclearPhoneInfoNum(int, char *, int) signal and takes the result.
class IPhoneInfoPage
{
public:
    virtual ~IPhoneInfoPage() = default;
    virtual void onUpdateNetPMSClearPhoneInfoNum(int result) = 0;
};

#endif // IPHONEINFOPAGE_H
