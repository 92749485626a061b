#ifndef CCHANNELMANAGERCONFIG_H
#define CCHANNELMANAGERCONFIG_H

#include <QWidget>

class QTabWidget;

// The recorder's channel pages (digital channels, channel status, channel mode) as tabs
// under one set of Apply, OK and Cancel buttons; the tabs follow the bound device.
class CChannelManagerConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CChannelManagerConfig(QWidget *parent = nullptr);
    QTabWidget *tabs() const { return m_tabs; }

signals:
    void returnToMainPanel();
    void updateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data, int result,
                                            int length);
    void updateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId, int result);

public slots:
    void onOk();
    void onApply();
    void onCancel();
    void onTabChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void clearLoaded();

    QTabWidget *m_tabs = nullptr;
    QWidget *m_digital = nullptr;
    QWidget *m_status = nullptr;
    QWidget *m_mode = nullptr;
};

#endif // CCHANNELMANAGERCONFIG_H
