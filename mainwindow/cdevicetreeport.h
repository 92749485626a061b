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

signals:
    // The operator opened a channel (stream 0 main, 1 sub).
    void realPlay(long deviceId, int channel, int stream, int source);
    // A view-project row was double-clicked.
    void doubleClickedView(int viewId);
};

#endif // CDEVICETREEPORT_H
