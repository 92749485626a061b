#ifndef CNETPHONECONFIG_H
#define CNETPHONECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetPhoneInfo;

namespace Ui {
class CNetPhoneConfig;
}

// Phone numbers for reports over the mobile network and the send count (id 26).
class CNetPhoneConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPhoneConfig(QWidget *parent = nullptr);
    ~CNetPhoneConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetPhoneConfig> ui;
    PYX_NetPhoneInfo *m_record = nullptr;
};

#endif // CNETPHONECONFIG_H
