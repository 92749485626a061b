#ifndef IUSERMANAGERPAGE_H
#define IUSERMANAGERPAGE_H

// A page that manages the device'\''s users: it takes their records and each change'\''s result.
class IUserManagerPage
{
public:
    virtual ~IUserManagerPage() = default;
    virtual void onUpdateUserManagerResult(long loginId, int channel, int configId, int result) = 0;
    virtual void onUpdateUserManagerInfo(long loginId, int channel, int configId, char *data, int result) = 0;
};

#endif // IUSERMANAGERPAGE_H
