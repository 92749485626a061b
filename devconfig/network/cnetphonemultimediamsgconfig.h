/*
 * Declares the multimedia-message page, a CConfigPageBase subclass that owns its generated form
 * and points at the record attached by initRecord.
 */
#ifndef CNETPHONEMULTIMEDIAMSGCONFIG_H
#define CNETPHONEMULTIMEDIAMSGCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>

struct PYX_NetPhoneMultiMediaMsgInfo;

namespace Ui {
class CNetPhoneMultiMediaMsgConfig;
}

// Phone numbers for multimedia messages and the gateway and MMS centre (id 27).
class CNetPhoneMultiMediaMsgConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget *parent = nullptr);
    ~CNetPhoneMultiMediaMsgConfig() override;

public slots:
    // Takes a Qt::CheckState value as an int, as QCheckBox::stateChanged sends it.
    void onStateChanged(int state);

protected:
    void afterFill(bool ok) override;

private:
    std::unique_ptr<Ui::CNetPhoneMultiMediaMsgConfig> ui;
    // Set by initRecord in the constructor; null before that call.
    PYX_NetPhoneMultiMediaMsgInfo *m_record = nullptr;
};

#endif // CNETPHONEMULTIMEDIAMSGCONFIG_H
