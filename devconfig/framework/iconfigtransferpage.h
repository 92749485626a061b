#ifndef ICONFIGTRANSFERPAGE_H
#define ICONFIGTRANSFERPAGE_H

// A page that exports and imports the device'\''s configuration and upgrades it: it
// asks for an upgrade with its startUpgrade(char *, int, int) signal.
class IConfigTransferPage
{
public:
    virtual ~IConfigTransferPage() = default;
    virtual void onUpdateExportDeviceConfig(long loginId, int channel, int configId, char *data,
                                            int result) = 0;
    virtual void onUpdateDeviceImportConfigResult(long loginId, int channel, int configId, int result) = 0;
};

#endif // ICONFIGTRANSFERPAGE_H
