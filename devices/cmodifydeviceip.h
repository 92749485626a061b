#ifndef CMODIFYDEVICEIP_H
#define CMODIFYDEVICEIP_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

namespace Ui {
class CModifyDeviceIP;
}

// Changes the IPv4 address, mask and gateway of an added device that the LAN search
// also found, with the device's login. It can first ask the device for an automatic
// address; the library answers both requests later through the bridge's signals, and
// only answers about this dialog's device are taken.
class CModifyDeviceIP : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CModifyDeviceIP(QWidget *parent = nullptr);
    ~CModifyDeviceIP() override;

    // Loads the device's LAN record and fills the form; below 1 when it cannot be shown.
    int setDeviceInfo(const QString &serial, const QString &mac);
    int loadLanInfo();

public slots:
    void onbtnAutoGetAddress();
    void onbtnModifyIPAddress();
    void onbtnClose();
    void onUpdateGetAutoGetAddressInfo(long deviceId, int result);
    void onUpdateModifyDeviceIPResult(long deviceId, int result);

private:
    QByteArray deviceKey() const;
    long lookUpDeviceId() const;

    std::unique_ptr<Ui::CModifyDeviceIP> m_ui;
    QString m_serial;
    QString m_mac;
    PYX_LanDeviceInfo m_lanInfo;
    PYX_LanDeviceInfo m_autoLanInfo;
    PYX_ModifyIPInfo m_modifyInfo;
    // Device of the pending requests; answers about other devices are ignored.
    long m_autoDeviceId = -1;
    long m_modifyDeviceId = -1;
};

#endif // CMODIFYDEVICEIP_H
