/*
 * Declares a CConfigPageBase page for the mobile data connection. It holds its record through
 * m_record, runs afterFill after a fill, and has a slot that takes a check-box state.
 */
#ifndef CNET3GCONFIG_H
#define CNET3GCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_Net3GInfo;

namespace Ui {
class CNet3GConfig;
}

// The device's mobile data connection (id 18).
class CNet3GConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNet3GConfig(QWidget *parent = nullptr);
    ~CNet3GConfig() override;

public slots:
    void onstateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNet3GConfig> ui;
    PYX_Net3GInfo *m_record = nullptr;
};

#endif // CNET3GCONFIG_H
