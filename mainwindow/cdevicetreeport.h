#ifndef CDEVICETREEPORT_H
#define CDEVICETREEPORT_H

#include <QObject>

class QWidget;

// The live view's device tree panel as embedding pages see it (see CLiveViewParts).
class CDeviceTreePort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QWidget *widget() const = 0;
    // Selects the device's node as a left click would.
    virtual void selectDevice(long deviceId) = 0;

signals:
    // The operator opened a channel (stream 0 main, 1 sub).
    void realPlay(long deviceId, int channel, int stream, int source);
    // A channel node (or a single-channel camera) was clicked.
    void channelClicked(long deviceId, int channel);
    // A view-project row was double-clicked.
    void doubleClickedView(int viewId);
    // Tree mode 9: a channel (or a single-channel camera) was double-clicked to be
    // added to the recording schedule.
    void addDeviceToKalendo(long deviceId, int channel, const QString &text);
    // Tree mode 9: a device or channel node is being dragged.
    void dragStart(long deviceId, int channel, int treeMode);
};

#endif // CDEVICETREEPORT_H
