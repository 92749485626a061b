#ifndef CDEVICETREEWIDGET_H
#define CDEVICETREEWIDGET_H

#include "liveview/devicetreetypes.h"

#include <QFrame>
#include <QList>
#include <QPersistentModelIndex>

class CDeviceTree;
class CMyListView;
class QAction;
class QSignalMapper;
class QToolButton;

// The reusable device tree panel: the tree frame and, in the modes that show
// it, the Devices/View accordion with the list of view projects. Every page
// that needs a device tree builds one with its mode and acts on the signals.
class CDeviceTreeWidget : public QFrame
{
    Q_OBJECT

public:
    CDeviceTreeWidget(QWidget *parent, int treeMode);

    int treeMode() const { return m_treeMode; }
    CDeviceTree *tree() const { return m_tree; }

    // The checked channels of the check tree, in tree order.
    QList<DeviceChannel> getCheckedChannels() const;
    // Selects the device's node as a left click would.
    void selectDevice(long deviceId);

public slots:
    void onGetSelectedChannels();
    void onChangedCheck(const QModelIndex &index);
    void onChangeDeviceTreeStatue(int status);
    void onViewRowDoubleClicked(const QModelIndex &index);
    void onViewRowClicked(const QModelIndex &index);
    void onViewRightClicked(const QModelIndex &index);
    void onViewCommand(int command);
    void onSelectDeviceChannel(long deviceId, int channel);

signals:
    void realPlay(long deviceId, int channel, int stream, int source);
    void stopRealPlay(long deviceId, int channel);
    void playDevice(long deviceId, int stream);
    void stopDevice(long deviceId);
    void rebootDevice(long deviceId);
    void synDeviceTime(long deviceId);
    void devAlarmOut(long deviceId, int output);
    void syncDeviceTimeByGroup(long groupId);
    void talk(long deviceId);
    void removeGroup(long groupId);
    void channelSelected(long deviceId, int channel);
    void noticeHasSelectedChannels(bool has);
    void changedChannelCheck(long deviceId, int channel);
    void channelClicked(long deviceId, int channel);
    void doubleClickedChannel(long deviceId, int channel);
    void clearSourcetable();
    void doubleClickedView(int viewId);
    void addDeviceToKalendo(long deviceId, int channel, const QString &channelName);
    void dragStart(long deviceId, int channel, int treeMode);
    void autoRealPlayByGroup(long groupId, int stream);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Checked channels; groupWide counts a fully checked group as checking its devices.
    QList<DeviceChannel> walkChecked(bool groupWide) const;

    CDeviceTree *m_tree = nullptr;
    int m_treeMode;
    CMyListView *m_viewList = nullptr;
    QAction *m_removeAction = nullptr;
    QSignalMapper *m_mapper = nullptr;
    QPersistentModelIndex m_viewRow;
};

#endif // CDEVICETREEWIDGET_H
