#ifndef IEMAILTESTPAGE_H
#define IEMAILTESTPAGE_H

// A page that sends a test mail and takes its result.
class IEmailTestPage
{
public:
    virtual ~IEmailTestPage() = default;
    virtual void onUpdateNetEmailTestResult(long loginId, int channel, int result) = 0;
};

#endif // IEMAILTESTPAGE_H
