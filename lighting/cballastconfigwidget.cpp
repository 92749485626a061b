/*
 * Builds the lighting page: a bare device tree on the left, present only when CLiveViewParts is
 * ready, and a CBallastSetWidget beside it. A channel click in the tree is forwarded to the device
 * page as deviceChanged. Showing or hiding the page starts or stops the device page's polling
 * thread through updateBallastThreadStatus.
 */
#include "lighting/cballastconfigwidget.h"

#include "bridge/cgloballogic.h"
#include "lighting/cballastsetwidget.h"
#include "mainwindow/cdevicetreeport.h"
#include "mainwindow/cliveviewparts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

// Tree mode of the bare device tree (no title buttons, no view list).
constexpr int kTreeModeDevicesOnly = 8;

// Vendor codes of the maker's own lighting controllers.
bool ownVendor(int vendor)
{
    return vendor == 0 || vendor == 8 || vendor == 9;
}

} // namespace

CBallastConfigWidget::CBallastConfigWidget(QWidget *parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_BallastConfigWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(10);
    if (CLiveViewParts::ready()) {
        m_tree = CLiveViewParts::deviceTree(this, kTreeModeDevicesOnly);
        QWidget *tree = m_tree->widget();
        tree->setMinimumSize(180, 200);
        tree->setMaximumSize(180, 600);
        tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        tree->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);color:rgb(255,255,255);"));
        layout->addWidget(tree);
        connect(m_tree, &CDeviceTreePort::channelClicked, this, &CBallastConfigWidget::onBindDeviceChannel);
    }
    m_devicePage = new CBallastSetWidget(this);
    m_devicePage->setObjectName(QStringLiteral("BallastSet"));
    m_devicePage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &CBallastConfigWidget::deviceChanged, m_devicePage, &CBallastSetWidget::deviceChanged);
    connect(this, &CBallastConfigWidget::updateBallastThreadStatus, m_devicePage,
            &CBallastSetWidget::updateBallastStatusThread);
    layout->addWidget(m_devicePage);
}

// Only a new device or channel is checked. For a real channel, polling is stopped when the device
// info cannot be read or its vendor is not one of the maker's. deviceChanged is emitted on every
// click, so clicking the bound channel again reloads it.
void CBallastConfigWidget::onBindDeviceChannel(long deviceId, int channel)
{
    if (deviceId != m_device || channel != m_channel) {
        m_device = deviceId;
        m_channel = channel;
        if (channel != -1) {
            PYX_DeviceInfo info;
            if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &info) <= 0 || !ownVendor(info.vendor))
                emit updateBallastThreadStatus(false);
        }
    }
    emit deviceChanged(deviceId, channel);
}

bool CBallastConfigWidget::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter painter(this);
        painter.setBrush(QColor(50, 68, 65));
        // A radius of 0 makes this a plain filled rectangle in the page colour.
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 0, 0);
        break;
    }
    case QEvent::Show:
        // Polling is asked for here only when a device is bound.
        if (m_device > 0)
            emit updateBallastThreadStatus(true);
        break;
    case QEvent::Hide: emit updateBallastThreadStatus(false); break;
    default: break;
    }
    return CDropWidget::event(e);
}

// Asks for polling on every show, whether or not a device is bound.
void CBallastConfigWidget::showEvent(QShowEvent *event)
{
    emit updateBallastThreadStatus(true);
    CDropWidget::showEvent(event);
}
