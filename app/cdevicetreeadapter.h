#ifndef CDEVICETREEADAPTER_H
#define CDEVICETREEADAPTER_H

#include "mainwindow/cdevicetreeport.h"

class CDeviceTreeWidget;

// A live-view device tree panel behind the port that other pages use.
class CDeviceTreeAdapter : public CDeviceTreePort
{
    Q_OBJECT

public:
    CDeviceTreeAdapter(QWidget *parent, int treeMode);

    QWidget *widget() const override;
    void selectDevice(long deviceId) override;

private:
    CDeviceTreeWidget *m_tree;
};

#endif // CDEVICETREEADAPTER_H
