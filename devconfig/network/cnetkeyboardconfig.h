#ifndef CNETKEYBOARDCONFIG_H
#define CNETKEYBOARDCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetKeyBoardInfo;

namespace Ui {
class CNetKeyBoardConfig;
}

// The network keyboard: protocols chosen from the device's own lists, port and address (id 30).
class CNetKeyBoardConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetKeyBoardConfig(QWidget *parent = nullptr);
    ~CNetKeyBoardConfig() override;

public slots:
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetKeyBoardConfig> ui;
    PYX_NetKeyBoardInfo *m_record = nullptr;
};

#endif // CNETKEYBOARDCONFIG_H
