#ifndef CDIGITALCHANNELCONFIG_H
#define CDIGITALCHANNELCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CDigitalChannelConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDigitalChannelConfig(QWidget *parent = nullptr);

signals:
    void updateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data, int result,
                                            int length);
    void updateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId, int result);

public slots:
    void setLoaded(bool loaded);

private:
    char *m_record = nullptr;
};

#endif // CDIGITALCHANNELCONFIG_H
