#ifndef CNETPMSCONFIG_H
#define CNETPMSCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>
#include "devconfig/framework/iphoneinfopage.h"

struct PYX_NetPMSInfo;

namespace Ui {
class CNetPMSConfig;
}

// The PMS service switch (id 24); the server fields are kept as the device sent them. A
// clear request (id 25) empties the phone information.
class CNetPMSConfig : public CConfigPageBase, public IPhoneInfoPage
{
    Q_OBJECT
public:
    explicit CNetPMSConfig(QWidget *parent = nullptr);
    ~CNetPMSConfig() override;

signals:
    void emitclearPhoneInfoNum(int configId, char *data, int size);

public slots:
    void onstateChanged(int state);
    void onbtnClear();
    void onUpdateNetPMSClearPhoneInfoNum(int result) override;

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetPMSConfig> ui;
    PYX_NetPMSInfo *m_record = nullptr;
};

#endif // CNETPMSCONFIG_H
