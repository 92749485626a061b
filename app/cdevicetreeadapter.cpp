/*
 * Puts a CDeviceTreeWidget behind CDeviceTreePort. The constructor builds the widget on the given
 * parent and relays its five signals as the port's own. The overrides hand that widget out and
 * pass device selection through.
 */
#include "app/cdevicetreeadapter.h"

#include "liveview/cdevicetreewidget.h"

#include <QWidget>

CDeviceTreeAdapter::CDeviceTreeAdapter(QWidget *parent, int treeMode)
    : CDeviceTreePort(parent)
    , m_tree(new CDeviceTreeWidget(parent, treeMode))
{
    // Each connection links a signal to a signal, so the port re-emits the tree's arguments
    // unchanged.
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CDeviceTreePort::realPlay);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CDeviceTreePort::doubleClickedView);
    connect(m_tree, &CDeviceTreeWidget::addDeviceToKalendo, this, &CDeviceTreePort::addDeviceToKalendo);
    connect(m_tree, &CDeviceTreeWidget::dragStart, this, &CDeviceTreePort::dragStart);
    connect(m_tree, &CDeviceTreeWidget::channelClicked, this, &CDeviceTreePort::channelClicked);
}

QWidget *CDeviceTreeAdapter::widget() const
{
    return m_tree;
}

void CDeviceTreeAdapter::selectDevice(long deviceId)
{
    m_tree->selectDevice(deviceId);
}
