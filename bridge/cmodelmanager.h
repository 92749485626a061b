#ifndef CMODELMANAGER_H
#define CMODELMANAGER_H

#include "bridge/cgloballogic.h"
#include "bridge/itemroles.h"
#include "core/cmythread.h"

#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QObject>
#include <QStandardItemModel>
#include <QString>
#include <QWaitCondition>

#include <atomic>

// Owner of the item models that several windows show at once: five device
// trees, the LAN search list, the added-device list, the view-project list,
// the alarm list, the e-map list, the record-plan list and the batch-upgrade
// list. Views ask for a model by number (ModelId) and never own it. The
// manager keeps the models in step with CGlobalLogic's signals, keeps three
// device counters and runs the background device-status loop.
//
// Everything runs on the GUI thread except the status loop, which touches no
// model: it only sends requests to the library.
class CModelManager : public QObject
{
    Q_OBJECT

public:
    static CModelManager *Instance();
    static void UnInstance();

    // Counters shown by the device-manager page after updateAllDevicesNum.
    static int searchedDeviceCount;
    static int addedDeviceCount;
    static int onlineDeviceCount;

    // Models and lookups.
    QStandardItemModel *getModel(int modelId) const;
    QStandardItem *findGroupItem(int modelId, long groupId) const;
    QStandardItem *findDeviceItem(int modelId, long deviceId) const;
    QStandardItem *findChannelItem(int modelId, long deviceId, int channel, int nodeType) const;

    // Check boxes of the check tree.
    Qt::CheckState childCheckState(QStandardItem *item) const;
    void setChildrenChecked(QStandardItem *item, bool checked);

    // Row -1 removes every row; 0 for a null model or item, else 1.
    int removeModelRows(QStandardItemModel *model, int row);
    int removeItemRows(QStandardItem *item, int row);

    // Delta 0 resets the counter; emits updateAllDevicesNum; returns 0.
    int addDeviceCount(int counter, int delta);

    // Device-status loop.
    void startStatusThread();
    void stopStatusThread();
    static int statusThreadEntry(void *manager);
    void judgeDeviceStatus();

    // Channels.
    int requestDecoderStatus(long deviceId);
    QString channelDisplayName(long deviceId, int channel);
    int isChannelAvailable(long deviceId, int channel);

    // Empties the alarm list when it holds as many rows as the limit.
    void checkAlarmListLimit();

public slots:
    void onTreeItemChanged(QStandardItem *item);
    void onTreeCheckChildChanged(QStandardItem *item);

    // Groups, devices and the device lists.
    void onClearAddedDevice();
    void onGroupAdded(const PYX_DeviceGroupInfo &group);
    void onGroupRemoved(long groupId);
    void onDeviceAdded(const PYX_DeviceInfo &device);
    void onDeviceRemoved(const PYX_DeviceInfo &device);
    void onUpdateDeviceInfo(const PYX_DeviceInfo &device);
    void onDeviceStatusChanged(long deviceId, int status);
    void onUpdateOemDeviceStatusInfo(long deviceId);

    // Channel nodes and channel states.
    void onDeviceConnected(long deviceId);
    void onDeviceDisconnected(long deviceId);
    void onRealPlayStarted(long deviceId, int channel, int stream);
    void onRealPlayStoped(long deviceId, int channel);
    void onUpdateChannelName(long deviceId, char *names, int length);
    void onUpdateDecoderStatus(long deviceId, char *states, int length);
    void onUpdateFishEyeEnable(long deviceId, bool enabled, int value, int flag);
    void onOutputModeConfigChanged(long deviceId, int mode);
    void onVideoChannelRecordStatusChannged(long deviceId, int channel, int status);

    // LAN search results.
    void onDeviceSearched(const PYX_LanDeviceInfo &info, int ipv6);
    void onStartSearchDevice();

    // View projects and alarms.
    void onClearViewProjects();
    void onViewProjectAdded(int projectId, const QString &name);
    void onAlarmInfo(const PYX_LogInfo &info);
    void onProcessSatusChanged(int row, bool processed);
    void onClearList();

signals:
    void AlarmDrawSignal(long deviceId, int channel);
    void AlarmDrawSig(const PYX_LogInfo &info);
    void updateUnprocessedAlarmNum(int total, int unprocessed);
    void getChannelName(long deviceId, char *block);
    void getDecoderStatus(long deviceId, char *block);
    void removeDevice(long deviceId);
    void rebootDevice(long deviceId);
    void updateOemDeviceStatusInfo(long deviceId);
    void updateAllDevicesNum();

private:
    void setPlayState(long deviceId, int channel, bool playing, int stream);
    explicit CModelManager(QObject *parent = nullptr);
    ~CModelManager() override;

    void setHeaders();
    void connectBridge();
    void onCheckTreeDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                const QList<int> &roles);

    // Item building.
    QIcon icon(const char *name);
    QStandardItem *makeGroupNode(int tree, const PYX_DeviceGroupInfo &group);
    QStandardItem *makeDeviceNode(int tree, const PYX_DeviceInfo &device);
    QStandardItem *makeConnectedDeviceNode(int tree, const PYX_DeviceInfo &device);
    QList<QStandardItem *> makeChannelNodes(int tree, int count, const PYX_DeviceInfo &device,
                                            bool onConnection);
    // Lets the bridge's callback make channel nodes ahead for devices coming online.
    void openConnectionNodes();
    void setIconOnce(QStandardItem *item, const char *name);
    QList<QStandardItem *> makeDeviceListRow(const PYX_DeviceInfo &device);
    QList<QStandardItem *> makeUpgradeListRow(const PYX_DeviceInfo &device);
    QString groupText(long groupId, bool forUpdate);
    void writeStatusCells(QStandardItem *row0, const PYX_DeviceInfo &device);

    // Lookups by id.
    struct LookupIndex
    {
        bool valid = false;
        QHash<qint64, QStandardItem *> groups;
        QHash<qint64, QStandardItem *> devices;
    };
    const LookupIndex &lookupIndex(int modelId) const;
    void watchLookups(int modelId);
    void noteInsertedRow(int modelId, QStandardItem *item, bool topLevel);

    // Status loop pause; returns early when a stop is requested.
    void pauseStatusLoop(int milliseconds);
    // Pacing of a pass: the loop waits until the answers it asked for were
    // handled (each handler notes one), or a short time passed.
    void awaitSweepAnswers();
    void noteSweepAnswer();

    static CModelManager *s_instance;

    QStandardItemModel *m_models[ModelCount] = {};
    mutable LookupIndex m_lookup[ModelCount];
    int m_unprocessedAlarmCount = 0;
    CMyThread m_statusThread;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_sweepAwaiting{0};
    QMutex m_pauseMutex;
    QWaitCondition m_pauseWake;

    QString m_cloudNameLabel;
    int m_vendorCap = 0;
    QHash<QString, QIcon> m_icons;
    QStringList m_alarmKindTexts; // translated at the first alarm
    QStringList m_alarmTypeForms; // with the kind as %1
};

#endif // CMODELMANAGER_H
