/*
 * Declares the FTP page, a CConfigPageBase subclass that owns its generated form through ui and
 * views its record through m_record, with slots that keep the enable, anonymous and port widgets
 * consistent.
 */
#ifndef CNETFTPCONFIG_H
#define CNETFTPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetFTPInfo;

namespace Ui {
class CNetFTPConfig;
}

// The FTP server the device uploads files to (id 7).
class CNetFTPConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetFTPConfig(QWidget *parent = nullptr);
    ~CNetFTPConfig() override;

public slots:
    void onCheckEnabledChanged(int state);
    void onServerPortChanged(int oldPosition, int newPosition);
    void oncheckBoxAnonymousChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetFTPConfig> ui;
    PYX_NetFTPInfo *m_record = nullptr;
};

#endif // CNETFTPCONFIG_H
