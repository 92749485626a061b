/*
 * Declares the serial transmission page, which owns its generated form and points at the record
 * attached by initRecord.
 */
#ifndef CNETSERIALTRANSCONFIG_H
#define CNETSERIALTRANSCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetSerialTransInfo;

namespace Ui {
class CNetSerialTransConfig;
}

// Serial port data passed to a server on the network (id 188).
class CNetSerialTransConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetSerialTransConfig(QWidget *parent = nullptr);
    ~CNetSerialTransConfig() override;

public slots:
    // Receives Qt::CheckState values as an int, both from QCheckBox::stateChanged and from
    // afterFill.
    void onCheckEnabledChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetSerialTransConfig> ui;
    PYX_NetSerialTransInfo *m_record = nullptr;
};

#endif // CNETSERIALTRANSCONFIG_H
