#ifndef CNETARSPCONFIG_H
#define CNETARSPCONFIG_H

#include "devconfig/network/cnetentrylistpage.h"

#include <memory>

struct PYX_NetARSPInfo;

namespace Ui {
class CNetARSPConfig;
}

// ARSP servers (id 17): one entry per server type the device names; the edits of every
// type visited are kept until the save sends the whole record.
class CNetARSPConfig : public CNetEntryListPage
{
    Q_OBJECT
public:
    explicit CNetARSPConfig(QWidget *parent = nullptr);
    ~CNetARSPConfig() override;

public slots:
    void onchangedDDNSType(int index);
    void onstateChanged(int state);

protected:
    void entryShown() override;

private:
    std::unique_ptr<Ui::CNetARSPConfig> ui;
    PYX_NetARSPInfo *m_record = nullptr;
};

#endif // CNETARSPCONFIG_H
