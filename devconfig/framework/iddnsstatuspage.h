#ifndef IDDNSSTATUSPAGE_H
#define IDDNSSTATUSPAGE_H

// A page that takes the DDNS registration status.
class IDdnsStatusPage
{
public:
    virtual ~IDdnsStatusPage() = default;
    virtual void onUpdateConfigByType(long loginId, int channel, int type, char *data, int result) = 0;
};

#endif // IDDNSSTATUSPAGE_H
