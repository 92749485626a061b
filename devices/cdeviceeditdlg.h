#ifndef CDEVICEEDITDLG_H
#define CDEVICEEDITDLG_H

#include "widgets/cboxdialog.h"

#include <memory>

class QValidator;

namespace Ui {
class CEditDeviceDlg;
}

// Adds one device by hand (by IPv4 address or domain, cloud ID or IPv6 address) or edits
// a device of the local list. setDeviceId(-1) selects adding; the mode takes effect at
// the next show. Every field is checked before the library is asked; refusals are toasts
// and leave the fields as typed.
class CDeviceEditDlg : public CBoxDialog
{
    Q_OBJECT

public:
    // Login-type codes: the list's item data, addDevice's type and the record's field.
    enum LoginCode
    {
        LoginUnset = -1,
        LoginIPv4 = 0,
        LoginCloudId = 2,
        LoginUuid = 4,
        LoginIPv6 = 5,
        LoginDomain = 6
    };

    explicit CDeviceEditDlg(QWidget *parent = nullptr);
    ~CDeviceEditDlg() override;

    void setDeviceId(int deviceId) { m_deviceId = deviceId; }
    int deviceId() const { return m_deviceId; }

public slots:
    void onAccept();
    void onCancel();
    bool onSaveDeviceInfo();
    void onSelectedLoginType(int index);
    void onAddrChanged(const QString &text);
    void onCloudIDChanged(const QString &text);
    void onDeviceNameChanged(const QString &text);
    void onVendorChanged(int index);
    void onDeviceTypeChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void initDialog();
    void fillFromDevice();
    void selectLoginType(int code);
    // Shows the rows of a login code's address field; other codes change nothing.
    void applyFieldSet(int code);
    void setAddressKind(int code);
    void setInputsEnabled(bool enabled);
    int currentVendor() const;
    bool checkAddress(int &code, QString &address, QString &identifier) const;
    int saveEdit(int code, const QString &address, int port, int vendor);
    bool acceptResult(int result, bool editing);

    std::unique_ptr<Ui::CEditDeviceDlg> m_ui;
    int m_deviceId = -1;
    QString m_validName;
    // Code of the address field set on show: the save checks the address by it.
    int m_shownCode = LoginIPv4;
    int m_accountType = 0;
    QValidator *m_ipv4Validator = nullptr;
    QValidator *m_domainValidator = nullptr;
};

#endif // CDEVICEEDITDLG_H
