#ifndef CPLAYBACKTREEADAPTER_H
#define CPLAYBACKTREEADAPTER_H

#include "playback/cplaybacktreeport.h"

class CDeviceTreeWidget;

// A record search panel's device tree over the device tree panel.
class CPlaybackTreeAdapter : public CPlaybackTreePort
{
    Q_OBJECT

public:
    CPlaybackTreeAdapter(QWidget *parent, int treeMode);

    QWidget *widget() const override;
    QList<QPair<long, int>> getCheckedChannels() const override;
    void onGetSelectedChannels() override;
    void onChangeDeviceTreeStatue(int status) override;

private:
    CDeviceTreeWidget *m_tree;
};

#endif // CPLAYBACKTREEADAPTER_H
