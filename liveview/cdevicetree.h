#ifndef CDEVICETREE_H
#define CDEVICETREE_H

#include "liveview/devicetreetypes.h"

#include <QFrame>
#include <QPersistentModelIndex>

class CDeviceTreeView;
class FilterWidget;
class QAction;
class QMenu;
class QStandardItem;
class QStandardItemModel;

// The device tree frame: a filter box over the tree view. The mode decides the
// model and what clicks, double-clicks and the context menu do; gestures leave
// as signals carrying device ids, channels and streams.
class CDeviceTree : public QFrame
{
    Q_OBJECT

public:
    CDeviceTree(QWidget *parent, int treeMode);

    int treeMode() const { return m_treeMode; }
    CDeviceTreeView *view() const { return m_view; }
    QStandardItemModel *treeModel() const;

    void selectDevice(long deviceId);
    // Makes the item's index current without emitting anything; null is ignored.
    void setCurrentItem(QStandardItem *item);

    // The context menu for a node in this mode; null when it would be empty.
    QMenu *buildContextMenu(const QModelIndex &index);

public slots:
    void onCommand(QAction *action);
    void onDeviceOperation(int op, long id, int channel, Triggered_Source source);
    void onDoubleClicked(const QModelIndex &index);
    void onLeftClicked(const QModelIndex &index);
    void onRightClicked(const QModelIndex &index);
    void onCheckChanged(const QModelIndex &index);
    void onRowsInsert(const QModelIndex &parent, int first, int last);
    void onFliterChanged(const QString &text);

signals:
    void realPlay(long deviceId, int channel, int stream, int source);
    void stopRealPlay(long deviceId, int channel);
    void playDevice(long deviceId, int stream);
    void stopDevice(long deviceId);
    void rebootDevice(long deviceId);
    void synDeviceTime(long deviceId);
    void devAlarmOut(long deviceId, int output);
    void syncDeviceTimeByGroup(long groupId);
    void removeGroup(long groupId);
    void talk(long deviceId);
    void config(long deviceId);
    void GetRecordDevice(long deviceId, int channel);
    void GetRecordLocal(long deviceId, int channel);
    void channelClicked(long deviceId, int channel);
    void changedCheck(const QModelIndex &index);
    void clearSourcetable();
    void doubleClickedChannel(long deviceId, int channel);
    void addDeviceToKalendo(long deviceId, int channel, const QString &channelName);
    void dragStart(long deviceId, int channel, int treeMode);
    void autoRealPlayByGroup(long groupId, int stream);

private:
    QPersistentModelIndex m_current;
    FilterWidget *m_filter = nullptr;
    CDeviceTreeView *m_view = nullptr;
    int m_treeMode;
};

#endif // CDEVICETREE_H
