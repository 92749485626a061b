#ifndef CUARTCONFIG_H
#define CUARTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

namespace Ui {
class cuartconfig;
}

// The device's serial port: the function it serves and its line settings (id 67).
class cuartconfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit cuartconfig(QWidget *parent = nullptr);
    ~cuartconfig() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::cuartconfig> ui;
    PYX_UartConfigInfo *m_record = nullptr;
};

#endif // CUARTCONFIG_H
