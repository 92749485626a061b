/*
 * Puts a CDeviceTreeWidget behind CPlaybackTreePort. The constructor relays two of its signals,
 * and the overrides forward calls to it or reshape its results.
 */
#include "app/cplaybacktreeadapter.h"

#include "liveview/cdevicetreewidget.h"

CPlaybackTreeAdapter::CPlaybackTreeAdapter(QWidget *parent, int treeMode)
    : CPlaybackTreePort(parent)
    , m_tree(new CDeviceTreeWidget(parent, treeMode))
{
    connect(m_tree, &CDeviceTreeWidget::channelSelected, this, &CPlaybackTreePort::channelSelected);
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this,
            &CPlaybackTreePort::noticeHasSelectedChannels);
}

QWidget *CPlaybackTreeAdapter::widget() const
{
    return m_tree;
}

// Converts the tree's DeviceChannel entries into (deviceId, channel) pairs in the same order; when
// nothing is checked, the list is empty.
QList<QPair<long, int>> CPlaybackTreeAdapter::getCheckedChannels() const
{
    QList<QPair<long, int>> pairs;
    for (const DeviceChannel &c : m_tree->getCheckedChannels())
        pairs.append({c.deviceId, c.channel});
    return pairs;
}

void CPlaybackTreeAdapter::onGetSelectedChannels()
{
    m_tree->onGetSelectedChannels();
}

void CPlaybackTreeAdapter::onChangeDeviceTreeStatue(int status)
{
    m_tree->onChangeDeviceTreeStatue(status);
}
