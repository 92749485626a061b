/*
 * Declares the TCP/IP page: it owns its generated form, holds the network-common record pointer
 * set by initRecord, and overrides the show, fill, save and validate hooks.
 */
#ifndef CNETTCPIPCONFIG_H
#define CNETTCPIPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetCommonInfo;

namespace Ui {
class CNetTCPIPConfig;
}

// The wired IPv4 settings, service ports and switches of a device (id 2).
class CNetTCPIPConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetTCPIPConfig(QWidget *parent = nullptr);
    ~CNetTCPIPConfig() override;

public slots:
    void onEnableDHCP(int state);
    void onEnableADAP(int state);
    void onTCPPortChanged(const QString &text);
    void onHttpPortChanged(const QString &text);
    void onOnvifPortChanged(const QString &text);

protected:
    // Rebuilds the transfer-policy list before passing the event on.
    void showEvent(QShowEvent *event) override;
    void afterFill(bool ok) override;
    void beforeSave() override;
    QString validate() override;

private:
    // Shared by both mode slots and afterFill to set the enabled state of the address edits.
    void updateAddressEdits();

    std::unique_ptr<Ui::CNetTCPIPConfig> ui;
    PYX_NetCommonInfo *m_record = nullptr;
};

#endif // CNETTCPIPCONFIG_H
