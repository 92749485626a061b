#ifndef CNETWORKCONFIG_H
#define CNETWORKCONFIG_H

#include <QWidget>

// Not built yet: the page stands in the screen with its id, record and links, and
// returns to the panel.
class CNetworkConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CNetworkConfig(QWidget *parent = nullptr);

signals:
    void returnToMainPanel();
    void emitSearchWifiDevices(char *buffer);
    void emitclearPhoneInfoNum(int configId, char *data, int size);
    void getSeviceWifiDevices(char *data);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateNetEmailTestResult(long loginId, int channel, int result);
    void updateDDNSStatus(long loginId, int channel, int configId, char *data, int result);
};

#endif // CNETWORKCONFIG_H
