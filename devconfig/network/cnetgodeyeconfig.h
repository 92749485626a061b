#ifndef CNETGODEYECONFIG_H
#define CNETGODEYECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetGodEyeInfo;

namespace Ui {
class CNetGodEyeConfig;
}

// The main and the extra server of the God Eye platform (id 29).
class CNetGodEyeConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetGodEyeConfig(QWidget *parent = nullptr);
    ~CNetGodEyeConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetGodEyeConfig> ui;
    PYX_NetGodEyeInfo *m_record = nullptr;
};

#endif // CNETGODEYECONFIG_H
