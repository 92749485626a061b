/*
 * Hosts the Client and Device log tabs. On each show of the page and each change of tab, it
 * rebuilds the Device tab's device list from the bridge's online devices. Signals
 * updateDevicesInfo(0) and updateDevicesInfo(1) bracket the refill, and the Device tab uses them
 * to keep its selected device through the clearing and select it again afterwards.
 */
#include "logs/cloginfowidget.h"

#include "bridge/cgloballogic.h"
#include "logs/cloginfoclient.h"
#include "logs/cloginfodevice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>

#include <cstring>

CLogInfoWidget::CLogInfoWidget(QWidget *parent)
    : CDropWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_device(nullptr)
{
    setObjectName(QStringLiteral("MainWidget_CLogInfoWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_tabs);

    auto *client = new CLogInfoClient(this);
    client->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(client, tr("Client"));
    m_device = new CLogInfoDevice(this);
    m_device->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_device, tr("Device"));

    connect(m_tabs, &QTabWidget::currentChanged, this, &CLogInfoWidget::ontabShowChanged);
    connect(this, &CLogInfoWidget::updateDevicesInfo, m_device, &CLogInfoDevice::onUpdateDevicesInfo);
}

void CLogInfoWidget::loadOnlineDevices()
{
    m_onlineDevices.clear();
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    PYX_DeviceInfo device{};
    // getFirstDevice and getNextDevice fill device and return nonzero while there is one. Only
    // devices with a positive connState are kept, keyed by id, so the list is sorted by id and a
    // repeated id keeps the last name.
    for (int more = bridge->getFirstDevice(&device, 1); more != 0; more = bridge->getNextDevice(&device, 1)) {
        if (device.connState > 0)
            m_onlineDevices.insert(
                device.deviceId,
                QString::fromLocal8Bit(device.name,
                                       static_cast<int>(strnlen(device.name, sizeof device.name))));
    }
}

void CLogInfoWidget::refreshDevices()
{
    loadOnlineDevices();
    // Sent before the clear, so the Device tab does not take the index changes of clearing and
    // refilling as the user's choice.
    emit updateDevicesInfo(0);
    QComboBox *box = m_device->deviceBox();
    box->clear();
    // Name and identifier together, so the list never holds an item without its device.
    for (auto it = m_onlineDevices.cbegin(); it != m_onlineDevices.cend(); ++it)
        box->addItem(it.value(), int(it.key()));
    emit updateDevicesInfo(1);
}

void CLogInfoWidget::showEvent(QShowEvent *)
{
    refreshDevices();
}

void CLogInfoWidget::ontabShowChanged(int)
{
    refreshDevices();
}
