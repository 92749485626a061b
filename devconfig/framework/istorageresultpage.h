#ifndef ISTORAGERESULTPAGE_H
#define ISTORAGERESULTPAGE_H

// A page that sends storage operations: it reads again with its getConfigByRefush(int,
// char *, int) signal and takes each operation's result.
class IStorageResultPage
{
public:
    virtual ~IStorageResultPage() = default;
    virtual void onUpdateSaveOpertionStorageInfoResult(long loginId, int channel, int configId,
                                                       int result) = 0;
};

#endif // ISTORAGERESULTPAGE_H
