#ifndef CLOGINFOWIDGET_H
#define CLOGINFOWIDGET_H

#include "widgets/cdropwidget.h"

#include <QMap>
#include <QString>

class CLogInfoDevice;
class QTabWidget;

// The log page: the Client tab (the client's own operation log) and the Device tab
// (the logs devices keep). Each show of the page and each change of tab hands the
// Device tab the online devices again.
class CLogInfoWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CLogInfoWidget(QWidget *parent = nullptr);

signals:
    // 0 just before the Device tab's device list is refilled, 1 just after.
    void updateDevicesInfo(int phase);

public slots:
    void ontabShowChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadOnlineDevices();
    void refreshDevices();

    QTabWidget *m_tabs;
    CLogInfoDevice *m_device;
    QMap<long, QString> m_onlineDevices;
};

#endif // CLOGINFOWIDGET_H
