/*
 * Declares the RTSP page, which owns its generated form and holds a pointer to the network-common
 * record attached by initRecord.
 */
#ifndef CNETRTSPCONFIG_H
#define CNETRTSPCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetCommonInfo;

namespace Ui {
class CNetRTSPConfig;
}

// The RTSP service switch and port, in the network-common record under id 12.
class CNetRTSPConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetRTSPConfig(QWidget *parent = nullptr);
    ~CNetRTSPConfig() override;

public slots:
    void onCheckEnabledChanged(int state);
    // Both cursor positions are ignored; the slot only reacts to the edit being touched.
    void onPortChanged(int oldPosition, int newPosition);

protected:
    void afterFill(bool ok) override;
    QString validate() override;

private:
    std::unique_ptr<Ui::CNetRTSPConfig> ui;
    PYX_NetCommonInfo *m_record = nullptr;
};

#endif // CNETRTSPCONFIG_H
