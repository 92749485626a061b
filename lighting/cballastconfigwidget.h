#ifndef CBALLASTCONFIGWIDGET_H
#define CBALLASTCONFIGWIDGET_H

#include "widgets/cdropwidget.h"

class CBallastSetWidget;
class CDeviceTreePort;

// The lighting configuration page: a device tree to pick a lighting controller and the
// controller's page beside it; the page's status thread runs while the page is shown.
class CBallastConfigWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CBallastConfigWidget(QWidget *parent = nullptr);

    CBallastSetWidget *devicePage() const { return m_devicePage; }
    long boundDevice() const { return m_device; }
    int boundChannel() const { return m_channel; }

public slots:
    void onBindDeviceChannel(long deviceId, int channel);

signals:
    void deviceChanged(long deviceId, int channel);
    void updateBallastThreadStatus(bool run);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CDeviceTreePort *m_tree = nullptr;
    CBallastSetWidget *m_devicePage;
    long m_device = 0;
    int m_channel = -1;
};

#endif // CBALLASTCONFIGWIDGET_H
