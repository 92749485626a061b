#ifndef CNETNTPCONFIG_H
#define CNETNTPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetNTPInfo;
class QButtonGroup;

namespace Ui {
class CNetNTPConfig;
}

// Time synchronisation (id 16): on or off, a named server or one the device picks, and
// the minutes between synchronisations.
class CNetNTPConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetNTPConfig(QWidget *parent = nullptr);
    ~CNetNTPConfig() override;

public slots:
    void onstateChanged(int state);
    void onServerClicked(int id);

protected:
    void afterFill(bool ok) override;
    QString validate() override;

private:
    void showServer(bool shown);

    std::unique_ptr<Ui::CNetNTPConfig> ui;
    PYX_NetNTPInfo *m_record = nullptr;
    QButtonGroup *m_servers = nullptr;
};

#endif // CNETNTPCONFIG_H
