#ifndef CDIGITALCHANNELSTATUSCONFIG_H
#define CDIGITALCHANNELSTATUSCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <memory>

class QStandardItemModel;

namespace Ui {
class CDigitalChannelStatusConfig;
}

// A recorder's network channels: name, maximum and current resolution and connection
// state of each (id 70, read only).
class CDigitalChannelStatusConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDigitalChannelStatusConfig(QWidget *parent = nullptr);
    ~CDigitalChannelStatusConfig() override;
    QStandardItemModel *model() const { return m_model; }

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CDigitalChannelStatusConfig> ui;
    PYX_DecoderStatusBlock *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif // CDIGITALCHANNELSTATUSCONFIG_H
