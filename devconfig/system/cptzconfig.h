#ifndef CPTZCONFIG_H
#define CPTZCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

namespace Ui {
class CPTZConfig;
}

// The bound channel's PTZ and RS485 serial lines: protocol, address and line settings (id 44).
class CPTZConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CPTZConfig(QWidget *parent = nullptr);
    ~CPTZConfig() override;

public slots:
    void onAddressChanged(const QString &text);
    void onAddress485Changed(const QString &text);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CPTZConfig> ui;
    PYX_PTZConfigInfo *m_record = nullptr;
};

#endif // CPTZCONFIG_H
