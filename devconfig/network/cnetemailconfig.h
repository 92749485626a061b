/*
 * Declares the e-mail page, which also implements the e-mail test interface so test results reach
 * onUpdateNetEmailTestResult. m_record is the page's record.
 */
#ifndef CNETEMAILCONFIG_H
#define CNETEMAILCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <memory>
#include "devconfig/framework/iemailtestpage.h"

struct PYX_NetEmailInfo;

namespace Ui {
class CNetEmailConfig;
}

// The device's mail account for alarm e-mails (id 5); Test has the device try the
// settings shown (id 6).
class CNetEmailConfig : public CConfigPageBase, public IEmailTestPage
{
    Q_OBJECT
public:
    explicit CNetEmailConfig(QWidget *parent = nullptr);
    ~CNetEmailConfig() override;

public slots:
    void onCheckEnabledChanged(int state);
    void onbtnTest();
    void onSSLCurrentChanged(int index);
    void onUpdateNetEmailTestResult(long loginId, int channel, int result) override;
    // Forwards its state as a mode index.
    void onCheckSafeConnectionEnabledChanged(int state);

protected:
    void showEvent(QShowEvent *event) override;
    void afterFill(bool ok) override;

private:
    void enableAccount(bool enabled);

    std::unique_ptr<Ui::CNetEmailConfig> ui;
    PYX_NetEmailInfo *m_record = nullptr;
    // The device of the last read, compared with each test result's device.
    long m_loginId = 0;
    int m_channel = 0;
};

#endif // CNETEMAILCONFIG_H
