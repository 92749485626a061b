#ifndef CNETTUTKCONFIG_H
#define CNETTUTKCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetTutkInfo;

namespace Ui {
class CNetTutkConfig;
}

// The UID under which the P2P service knows the device (id 35); shown only.
class CNetTutkConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetTutkConfig(QWidget *parent = nullptr);
    ~CNetTutkConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetTutkConfig> ui;
    PYX_NetTutkInfo *m_record = nullptr;
};

#endif // CNETTUTKCONFIG_H
