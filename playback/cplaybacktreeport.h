#ifndef CPLAYBACKTREEPORT_H
#define CPLAYBACKTREEPORT_H

#include <QList>
#include <QObject>
#include <QPair>

class QWidget;

// The checkable device tree as a record search panel uses it (tree mode 1 for the
// device panel, 2 for the local one). The program hands the panels an implementation
// over its device tree panel.
class CPlaybackTreePort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CPlaybackTreePort() override = default;

    virtual QWidget *widget() const = 0;
    // Ticked (device id, channel) pairs in tree order.
    virtual QList<QPair<long, int>> getCheckedChannels() const = 0;

public slots:
    // channelSelected for every ticked pair, then noticeHasSelectedChannels(true); a
    // toast when none is ticked.
    virtual void onGetSelectedChannels() = 0;
    virtual void onChangeDeviceTreeStatue(int status) = 0;

signals:
    void channelSelected(long deviceId, int channel);
    void noticeHasSelectedChannels(bool has);
};

#endif // CPLAYBACKTREEPORT_H
