// The model manager: construction, lookups, check boxes, counters and the
// device-status loop.
#include "cmodelmanager.h"
#include "cconnectionnodes.h"
#include "crequestblocks.h"
#include "bridgelog.h"

#include "core/cmainini.h"
#include "core/skin.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <cstring>
#include <vector>

// Created by the first Instance() call and owned until UnInstance() deletes it and sets it back to
// null, so a later Instance() builds a fresh manager.
CModelManager *CModelManager::s_instance = nullptr;
// Static counters shared by every caller. addDeviceCount addresses them by index: 0 is this one, 1
// is addedDeviceCount and 2 is onlineDeviceCount.
int CModelManager::searchedDeviceCount = 0;
int CModelManager::addedDeviceCount = 0;
int CModelManager::onlineDeviceCount = 0;

namespace {

// A header label: a translatable word, or the cloud-name label (null), or the
// vendor label that only some vendor capabilities show.
struct HeaderLabel
{
    const char *text;
    // When true, headerLabels drops the column unless its showVendor argument is set.
    bool vendorOnly;
};

// A null text marks the column that headerLabels fills with the cloudName it is given,
// untranslated.
constexpr const char *kCloudName = nullptr;

// This is the only table with a vendor-only column, so it can give five or six labels.
const HeaderLabel kSearchHeaders[] = {
    {"", false},
    {QT_TRANSLATE_NOOP("CModelManager", "Name"), false},
    {kCloudName, false},
    {QT_TRANSLATE_NOOP("CModelManager", "IP/Port"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Vendor"), true},
    {QT_TRANSLATE_NOOP("CModelManager", "Group"), false},
};

const HeaderLabel kDeviceHeaders[] = {
    {"", false},
    {QT_TRANSLATE_NOOP("CModelManager", "Name"), false},
    {kCloudName, false},
    {QT_TRANSLATE_NOOP("CModelManager", "IP/Port"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Version"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Group"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Connect"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Disk Status"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Record Status"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Connections"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Operation"), false},
};

const HeaderLabel kAlarmHeaders[] = {
    {QT_TRANSLATE_NOOP("CModelManager", "No."), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Processing Status"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Alarm Type"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Time"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Device"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Channel"), false},
};

const HeaderLabel kPlanHeaders[] = {
    {QT_TRANSLATE_NOOP("CModelManager", "Plan Name"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Plan Description"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Operation"), false},
};

const HeaderLabel kUpgradeHeaders[] = {
    {"", false},
    {QT_TRANSLATE_NOOP("CModelManager", "Device Name"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Device Status"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Device Type"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Group"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Upgrade Progress"), false},
    {QT_TRANSLATE_NOOP("CModelManager", "Result"), false},
};

// Walks the table in order, skipping vendor-only rows when showVendor is false. Each other text is
// translated in the CModelManager context, which matches the QT_TRANSLATE_NOOP markers, and a null
// text takes cloudName. Example: kSearchHeaders gives 5 labels without the vendor column and 6
// with it.
template <std::size_t N>
QStringList headerLabels(const HeaderLabel (&table)[N], const QString &cloudName, bool showVendor)
{
    QStringList labels;
    for (const HeaderLabel &h : table) {
        if (h.vendorOnly && !showVendor)
            continue;
        labels << (h.text ? CModelManager::tr(h.text) : cloudName);
    }
    return labels;
}

// Treats every id from PlainTree to SpareTree inclusive as a tree model, so any tree id must stay
// inside that range.
bool isTree(int modelId)
{
    return modelId >= PlainTree && modelId <= SpareTree;
}

// The item must not be null; data missing for the role reads as 0.
int roleInt(const QStandardItem *item, int role)
{
    return item->data(role).toInt();
}

// Capacities of one status pass.
constexpr int kModelGroupCapacity = 128;
// At most 128 groups, and 512 devices per group, are read in one pass; the rest are not asked.
constexpr int kModelDeviceCapacity = 512;
// The pause between two full passes, cut short by stopStatusThread.
constexpr int kStatusPauseMs = 30000;
// A pass asks this many devices at a time, then lets the GUI thread handle
// their answers (waiting at most kSliceWaitMs) before it asks the next ones.
constexpr int kSweepSlice = 8;
constexpr int kSliceWaitMs = 200;

} // namespace

// ---------------------------------------------------------------- life

CModelManager *CModelManager::Instance()
{
    // Created lazily on first use; there is no lock around the check.
    if (!s_instance)
        s_instance = new CModelManager;
    return s_instance;
}

void CModelManager::UnInstance()
{
    if (!s_instance)
        return;
    // The destructor closes the connection nodes and waits for the status loop before the pointer
    // is cleared.
    delete s_instance;
    s_instance = nullptr;
}

CModelManager::CModelManager(QObject *parent)
    : QObject(parent)
{
    // One model per id, each parented to this manager, so they are deleted with it.
    for (QStandardItemModel *&model : m_models)
        model = new QStandardItemModel(this);
    m_unprocessedAlarmCount = 0;

    m_cloudNameLabel = CMainIni::getDefaultDeviceInfoCloudName();
    m_vendorCap = CGlobalLogic::Instance()->getVendorCap();
    // The vendor column appears only when the vendor capability is neither 0 nor 1.
    m_models[SearchList]->setHorizontalHeaderLabels(
        headerLabels(kSearchHeaders, m_cloudNameLabel, m_vendorCap != 0 && m_vendorCap != 1));
    m_models[DeviceList]->setHorizontalHeaderLabels(headerLabels(kDeviceHeaders, m_cloudNameLabel, true));

    m_stopRequested = false;
    // Only registers the loop with this manager as its argument; nothing runs until
    // startStatusThread.
    m_statusThread.setThreadFunc(&CModelManager::statusThreadEntry, this);

    m_models[AlarmList]->setHorizontalHeaderLabels(headerLabels(kAlarmHeaders, m_cloudNameLabel, true));
    // Orders the alarm rows by column 0, newest-first if that column counts upward.
    m_models[AlarmList]->sort(0, Qt::DescendingOrder);
    m_models[PlanList]->setHorizontalHeaderLabels(headerLabels(kPlanHeaders, m_cloudNameLabel, true));
    m_models[UpgradeList]->setHorizontalHeaderLabels(headerLabels(kUpgradeHeaders, m_cloudNameLabel, true));

    // Only the models that findGroupItem and findDeviceItem serve get watchers. A model indexed by
    // lookupIndex without a watcher would keep a stale index forever.
    for (int id : {PlainTree, CheckTree, DecoderTree, SourceTree, SpareTree, DeviceList, UpgradeList})
        watchLookups(id);
    connectBridge();
    openConnectionNodes();
}

CModelManager::~CModelManager()
{
    // Connection nodes are closed before the status thread is stopped and joined.
    CConnectionNodes::close();
    stopStatusThread();
}

void CModelManager::connectBridge()
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();

    // Check boxes of the check tree follow only changes of a check state;
    // other data of a node (icons, texts, marks) leave the boxes alone.
    connect(m_models[CheckTree], &QStandardItemModel::dataChanged, this,
            &CModelManager::onCheckTreeDataChanged);
    // Requests go to the library from the thread that makes them: the status
    // loop's never wait in the GUI thread for the library's lock.
    connect(this, &CModelManager::getChannelName, bridge, &CGlobalLogic::onGetChannelName,
            Qt::DirectConnection);
    connect(this, &CModelManager::getDecoderStatus, bridge, &CGlobalLogic::onGetDecoderStatus,
            Qt::DirectConnection);
    // Unlike the two requests above, this uses the default connection, so it is queued when
    // emitted from a thread other than the bridge's.
    connect(this, &CModelManager::rebootDevice, bridge, &CGlobalLogic::rebootDevice);
    // The answers use the default connection, so these slots run in the manager's own thread even
    // when the status loop caused the request.
    connect(bridge, &CGlobalLogic::updateChannelNames, this, &CModelManager::onUpdateChannelName);
    connect(bridge, &CGlobalLogic::updateDecoderStatus, this, &CModelManager::onUpdateDecoderStatus);
    connect(bridge, &CGlobalLogic::updateFishEyeEnable, this, &CModelManager::onUpdateFishEyeEnable);
    connect(bridge, &CGlobalLogic::updateOemDeviceStatusInfo, this,
            &CModelManager::onUpdateOemDeviceStatusInfo);
    connect(bridge, &CGlobalLogic::outputModeConfigChanged, this, &CModelManager::onOutputModeConfigChanged);
    connect(bridge, &CGlobalLogic::clearAddedDevice, this, &CModelManager::onClearAddedDevice);
    connect(bridge, &CGlobalLogic::groupAdded, this, &CModelManager::onGroupAdded);
    connect(bridge, &CGlobalLogic::deviceAdded, this, &CModelManager::onDeviceAdded);
    connect(bridge, &CGlobalLogic::deviceRemoved, this, &CModelManager::onDeviceRemoved);
    connect(bridge, &CGlobalLogic::groupRemoved, this, &CModelManager::onGroupRemoved);
    connect(bridge, &CGlobalLogic::deviceConnected, this, &CModelManager::onDeviceConnected);
    connect(bridge, &CGlobalLogic::deviceDisconected, this, &CModelManager::onDeviceDisconnected);
    connect(bridge, &CGlobalLogic::realPlayStarted, this, &CModelManager::onRealPlayStarted);
    connect(bridge, &CGlobalLogic::realPlayStoped, this, &CModelManager::onRealPlayStoped);
    connect(bridge, &CGlobalLogic::clearViewProjects, this, &CModelManager::onClearViewProjects);
    connect(bridge, &CGlobalLogic::viewProjectAdded, this, &CModelManager::onViewProjectAdded);
    connect(bridge, &CGlobalLogic::searchedOneDevice, this, &CModelManager::onDeviceSearched);
    connect(bridge, &CGlobalLogic::updateDeviceStatus, this, &CModelManager::onDeviceStatusChanged);
    connect(bridge, &CGlobalLogic::updateDeviceInfo, this, &CModelManager::onUpdateDeviceInfo);
    connect(bridge, &CGlobalLogic::alarmInfo, this, &CModelManager::onAlarmInfo);
}

// Keyed by the full path including the skin path, so each file is loaded once and its single QIcon
// reused; that shared cacheKey is what setIconOnce compares.
QIcon CModelManager::icon(const char *name)
{
    const QString path = skinPath() + QLatin1String(name);
    auto it = m_icons.constFind(path);
    if (it == m_icons.constEnd())
        it = m_icons.insert(path, QIcon(path));
    return *it;
}

// Icons never compare equal as item data: the same icon set again would reach
// every view as a change. The cache hands out one icon per file, so its key tells.
void CModelManager::setIconOnce(QStandardItem *item, const char *name)
{
    const QIcon wanted = icon(name);
    const QVariant current = item->data(Qt::DecorationRole);
    // Equal cache keys mean the same cached icon is already set, so nothing is emitted.
    if (current.typeId() == QMetaType::QIcon && qvariant_cast<QIcon>(current).cacheKey() == wanted.cacheKey())
        return;
    item->setIcon(wanted);
}

// ---------------------------------------------------------------- lookups

QStandardItemModel *CModelManager::getModel(int modelId) const
{
    // Out-of-range ids give null rather than reading past m_models.
    if (modelId < 0 || modelId >= ModelCount)
        return nullptr;
    return m_models[modelId];
}

QStandardItem *CModelManager::findGroupItem(int modelId, long groupId) const
{
    // Only trees have group rows; list models give null here.
    if (!isTree(modelId))
        return nullptr;
    const LookupIndex &index = lookupIndex(modelId);
    // An id not in the index gives null.
    return index.groups.value(groupId, nullptr);
}

QStandardItem *CModelManager::findDeviceItem(int modelId, long deviceId) const
{
    // Devices are indexed in the trees and in the two device lists only.
    if (!isTree(modelId) && modelId != DeviceList && modelId != UpgradeList)
        return nullptr;
    const LookupIndex &index = lookupIndex(modelId);
    return index.devices.value(deviceId, nullptr);
}

// The first group row and the first device node (or list row) of each id, in
// model order, built on demand and dropped whenever rows of the first two
// levels change or their ids or node types may have changed.
const CModelManager::LookupIndex &CModelManager::lookupIndex(int modelId) const
{
    // One index per model id, rebuilt here only when a watcher or noteInsertedRow has marked it
    // invalid.
    LookupIndex &index = m_lookup[modelId];
    if (index.valid)
        return index;
    index.groups.clear();
    index.devices.clear();
    const QStandardItemModel *model = m_models[modelId];
    if (isTree(modelId)) {
        for (int row = 0; row < model->rowCount(); ++row) {
            QStandardItem *group = model->item(row);
            // Only top-level group nodes are indexed; other top-level rows and their children are
            // skipped.
            if (!group || roleInt(group, NodeTypeRole) != GroupNodeType)
                continue;
            const qint64 groupId = group->data(IdRole).toLongLong();
            // The first row in model order wins for a repeated id; later duplicates are not
            // stored.
            if (!index.groups.contains(groupId))
                index.groups.insert(groupId, group);
            // Devices are looked for only as direct children of groups, not deeper.
            for (int child = 0; child < group->rowCount(); ++child) {
                QStandardItem *node = group->child(child);
                if (!node || roleInt(node, NodeTypeRole) != DeviceNodeType)
                    continue;
                const qint64 id = node->data(IdRole).toLongLong();
                if (!index.devices.contains(id))
                    index.devices.insert(id, node);
            }
        }
    } else {
        for (int row = 0; row < model->rowCount(); ++row) {
            // List models key each row by the IdRole of its column 0 item.
            QStandardItem *item = model->item(row, 0);
            if (!item)
                continue;
            const qint64 id = item->data(IdRole).toLongLong();
            if (!index.devices.contains(id))
                index.devices.insert(id, item);
        }
    }
    index.valid = true;
    return index;
}

// A row that joined a model whose index is valid: a new id is added, an id
// that is already known drops the index (which of the two comes first is left
// to the next rebuild).
void CModelManager::noteInsertedRow(int modelId, QStandardItem *item, bool topLevel)
{
    // An invalid index is left alone, since the next lookup rebuilds it from scratch anyway.
    LookupIndex &index = m_lookup[modelId];
    if (!item || !index.valid)
        return;
    // A known id drops the index because the new row may come earlier in model order. Example: id
    // 5 is indexed at row 3 and a row with id 5 is inserted at row 0; the rebuild then picks row
    // 0.
    auto add = [&index](QHash<qint64, QStandardItem *> &ids, QStandardItem *node) {
        const qint64 id = node->data(IdRole).toLongLong();
        if (ids.contains(id))
            index.valid = false;
        else
            ids.insert(id, node);
    };
    // In a list model every inserted row is a device row.
    if (!isTree(modelId)) {
        add(index.devices, item);
        return;
    }
    // A top-level insert may be a group that already carries device children, so they are added
    // with it.
    if (topLevel) {
        if (roleInt(item, NodeTypeRole) != GroupNodeType)
            return;
        add(index.groups, item);
        // Stops early once a duplicate has invalidated the index.
        for (int child = 0; child < item->rowCount() && index.valid; ++child) {
            QStandardItem *node = item->child(child);
            if (node && roleInt(node, NodeTypeRole) == DeviceNodeType)
                add(index.devices, node);
        }
        return;
    }
    // A second-level row counts only when it is a device node directly under a group; deeper rows
    // were filtered by the rowsInserted handler.
    QStandardItem *group = item->parent();
    if (group && roleInt(group, NodeTypeRole) == GroupNodeType
        && roleInt(item, NodeTypeRole) == DeviceNodeType)
        add(index.devices, item);
}

void CModelManager::watchLookups(int modelId)
{
    QStandardItemModel *model = m_models[modelId];
    // Rows below device nodes (channels) never change the index.
    auto structural = [this, modelId](const QModelIndex &parent) {
        if (!parent.isValid() || !parent.parent().isValid())
            m_lookup[modelId].valid = false;
    };
    auto drop = [this, modelId] { m_lookup[modelId].valid = false; };
    // Inserted rows are added one by one rather than dropping the index, so adding devices keeps
    // lookups cheap. Rows at the third level or below are ignored.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, modelId, model](const QModelIndex &parent, int first, int last) {
                if (parent.isValid() && parent.parent().isValid())
                    return;
                for (int row = first; row <= last; ++row)
                    noteInsertedRow(modelId, model->itemFromIndex(model->index(row, 0, parent)),
                                    !parent.isValid());
            });
    // Dropped both before and after a removal: a lookup made in between would rebuild with the
    // rows still present, and rowsRemoved discards that.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, structural);
    connect(model, &QAbstractItemModel::rowsRemoved, this, structural);
    // Moves, resets and layout changes can reorder any level, so they always drop the index.
    connect(model, &QAbstractItemModel::rowsMoved, this, drop);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, drop);
    connect(model, &QAbstractItemModel::modelReset, this, drop);
    connect(model, &QAbstractItemModel::layoutChanged, this, drop);
    // An empty role list means any data may have changed, so it is handled like an id or node-type
    // change. Only topLeft's parent is checked, since a changed range lies under one parent.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [structural](const QModelIndex &topLeft, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(IdRole) || roles.contains(NodeTypeRole))
                    structural(topLeft.parent());
            });
}

QStandardItem *CModelManager::findChannelItem(int modelId, long deviceId, int channel, int nodeType) const
{
    QStandardItem *device = findDeviceItem(modelId, deviceId);
    if (!device)
        return nullptr;
    // A device node with no children and IpcRole 1 stands for its own single channel and is
    // returned whatever channel was asked.
    if (device->rowCount() == 0 && roleInt(device, IpcRole) == 1)
        return device;
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *child = device->child(row);
        // The channel number is matched against the child's IdRole, together with the wanted node
        // type.
        if (child && roleInt(child, NodeTypeRole) == nodeType && roleInt(child, IdRole) == channel)
            return child;
    }
    return nullptr;
}

// ---------------------------------------------------------------- check boxes

void CModelManager::onCheckTreeDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                           const QList<int> &roles)
{
    // An empty role list may include the check state, so it is handled too.
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    QStandardItemModel *model = m_models[CheckTree];
    const QModelIndex parent = topLeft.parent();
    // Every cell of the changed range is passed on, not only column 0.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
            onTreeItemChanged(model->itemFromIndex(model->index(row, column, parent)));
}

// Non-channel nodes push their state down to all descendants; channel nodes push the combined
// state of their siblings up to the parent.
void CModelManager::onTreeItemChanged(QStandardItem *item)
{
    if (!item || !item->isCheckable())
        return;
    const Qt::CheckState state = item->checkState();
    if (roleInt(item, NodeTypeRole) != ChannelNodeType)
        setChildrenChecked(item, state == Qt::Checked);
    else
        onTreeCheckChildChanged(item);
}

// Recurses depth-first over column 0 children, setting each item after its children. Every
// setCheckState comes back through onCheckTreeDataChanged as a new change.
void CModelManager::setChildrenChecked(QStandardItem *item, bool checked)
{
    if (!item)
        return;
    for (int row = 0; row < item->rowCount(); ++row)
        setChildrenChecked(item->child(row, 0), checked);
    if (item->isCheckable())
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The parent takes the siblings' combined state. A partial state reaches it only when the parent
// is auto-tristate, otherwise the parent is left as it was.
void CModelManager::onTreeCheckChildChanged(QStandardItem *item)
{
    if (!item)
        return;
    const Qt::CheckState state = childCheckState(item);
    QStandardItem *parent = item->parent();
    if (!parent)
        return;
    if (state == Qt::PartiallyChecked) {
        if (parent->isCheckable() && parent->isAutoTristate())
            parent->setCheckState(Qt::PartiallyChecked);
    } else if (parent->isCheckable()) {
        parent->setCheckState(state);
    }
}

// Combines the check states of item and its siblings, read from column 0 of their parent; an item
// without a parent gives its own state. Example: Checked, Unchecked, Checked returns
// PartiallyChecked at the second sibling, and all Checked returns Checked.
Qt::CheckState CModelManager::childCheckState(QStandardItem *item) const
{
    QStandardItem *parent = item ? item->parent() : nullptr;
    if (!parent)
        return item ? item->checkState() : Qt::Unchecked;
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row, 0);
        const Qt::CheckState state = child ? child->checkState() : Qt::Unchecked;
        // Any partial sibling makes the whole partial at once.
        if (state == Qt::PartiallyChecked)
            return Qt::PartiallyChecked;
        if (state == Qt::Unchecked)
            ++unchecked;
        else
            ++checked;
        if (checked > 0 && unchecked > 0)
            return Qt::PartiallyChecked;
    }
    return unchecked > 0 ? Qt::Unchecked : Qt::Checked;
}

// ---------------------------------------------------------------- rows and counters

int CModelManager::removeModelRows(QStandardItemModel *model, int row)
{
    // Returns 0 only for a null model and 1 otherwise, whether or not a row was removed.
    if (!model)
        return 0;
    // A row of -1 means clear every row.
    if (row == -1) {
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
    } else {
        model->removeRow(row);
    }
    return 1;
}

int CModelManager::removeItemRows(QStandardItem *item, int row)
{
    if (!item)
        return 0;
    if (row == -1) {
        if (item->rowCount() > 0)
            item->removeRows(0, item->rowCount());
    } else if (row >= 0 && row < item->rowCount()) {
        item->removeRow(row);
    }
    return 1;
}

int CModelManager::addDeviceCount(int counter, int delta)
{
    // Index 0 is searched, 1 added, 2 online. A delta of 0 resets the counter instead of adding.
    // An out-of-range index changes nothing but still emits the signal.
    int *counters[] = {&searchedDeviceCount, &addedDeviceCount, &onlineDeviceCount};
    if (counter >= 0 && counter < 3) {
        if (delta != 0)
            *counters[counter] += delta;
        else
            *counters[counter] = 0;
    }
    emit updateAllDevicesNum();
    return 0;
}

// ---------------------------------------------------------------- status loop

void CModelManager::startStatusThread()
{
    // A running loop is left alone, so repeated calls start one thread.
    if (m_statusThread.isRunning())
        return;
    {
        QMutexLocker lock(&m_pauseMutex);
        // The stop flag is cleared under the same mutex the loop's waits use, before the thread
        // starts.
        m_stopRequested = false;
    }
    m_statusThread.start(QThread::InheritPriority);
}

void CModelManager::stopStatusThread()
{
    {
        QMutexLocker lock(&m_pauseMutex);
        // Set under the mutex and woken, so a loop blocked in pauseStatusLoop or awaitSweepAnswers
        // returns at once instead of after its deadline.
        m_stopRequested = true;
        m_pauseWake.wakeAll();
    }
    // Blocks until judgeDeviceStatus returns.
    m_statusThread.wait();
}

int CModelManager::statusThreadEntry(void *manager)
{
    if (manager)
        static_cast<CModelManager *>(manager)->judgeDeviceStatus();
    return 0;
}

void CModelManager::pauseStatusLoop(int milliseconds)
{
    // The deadline is fixed once, so wakes from noteSweepAnswer or spurious ones re-wait only for
    // the time left, never a fresh 30 s.
    QDeadlineTimer deadline(milliseconds);
    QMutexLocker lock(&m_pauseMutex);
    while (!m_stopRequested) {
        if (!m_pauseWake.wait(&m_pauseMutex, deadline))
            break;
    }
}

void CModelManager::awaitSweepAnswers()
{
    QDeadlineTimer deadline(kSliceWaitMs);
    QMutexLocker lock(&m_pauseMutex);
    // Returns on stop, when every counted request has answered, or after kSliceWaitMs, whichever
    // comes first.
    while (!m_stopRequested && m_sweepAwaiting.load() > 0) {
        if (!m_pauseWake.wait(&m_pauseMutex, deadline))
            break;
    }
}

void CModelManager::noteSweepAnswer()
{
    // Decrements by compare-and-swap without ever going below zero, so an answer arriving after
    // the counter was reset to 0 changes nothing.
    int awaiting = m_sweepAwaiting.load();
    while (awaiting > 0 && !m_sweepAwaiting.compare_exchange_weak(awaiting, awaiting - 1)) {
    }
    // Only the answer that took the count from 1 to 0 wakes the waiter. The waiter checks the
    // count while holding the mutex, so a wake sent under that mutex cannot fall between its check
    // and its wait.
    if (awaiting == 1) {
        QMutexLocker lock(&m_pauseMutex);
        m_pauseWake.wakeAll();
    }
}

void CModelManager::judgeDeviceStatus()
{
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    while (!m_stopRequested) {
        int asked = 0;
        // A fresh zeroed buffer each pass; groupCount goes in as the capacity and comes back as
        // the number filled.
        std::vector<PYX_DeviceGroupInfo> groups(kModelGroupCapacity);
        std::memset(static_cast<void *>(groups.data()), 0, groups.size() * sizeof(PYX_DeviceGroupInfo));
        int groupCount = kModelGroupCapacity;
        bridge->getGroupList(groups.data(), &groupCount);
        // The returned count is clamped to the buffer, so a wrong count cannot make the loop read
        // past it.
        groupCount = qBound(0, groupCount, kModelGroupCapacity);

        for (int i = 0; i < groupCount && !m_stopRequested; ++i) {
            std::vector<PYX_DeviceInfo> devices(kModelDeviceCapacity);
            int deviceCount = kModelDeviceCapacity;
            bridge->getLocalDeviceList(groups[static_cast<size_t>(i)].groupId, devices.data(), &deviceCount);
            deviceCount = qBound(0, deviceCount, kModelDeviceCapacity);

            for (int j = 0; j < deviceCount && !m_stopRequested; ++j) {
                const PYX_DeviceInfo &d = devices[static_cast<size_t>(j)];
                // Only devices with a positive connection state are asked.
                if (d.connState <= 0)
                    continue;
                // Waits before every ninth, seventeenth and so on asked device. Example: 20
                // connected devices give waits before devices 9 and 17, and the last four are not
                // waited for within the pass.
                if (asked > 0 && asked % kSweepSlice == 0) {
                    awaitSweepAnswers();
                    // An answer that never came holds up one slice, not the rest.
                    m_sweepAwaiting = 0;
                }
                ++asked;
                // Decoder status is asked only of devices with a positive digitalCount.
                if (d.digitalCount > 0) {
                    // Counted before the request goes out, so an answer arriving before emit
                    // returns finds it counted rather than being dropped at zero.
                    ++m_sweepAwaiting;
                    emit getDecoderStatus(d.deviceId,
                                          CRequestBlocks::allocate(sizeof(PYX_DecoderStatusBlock)));
                }
                // Devices of type 2 get no channel-name request.
                if (d.deviceType != 2) {
                    ++m_sweepAwaiting;
                    emit getChannelName(d.deviceId, CRequestBlocks::allocate(sizeof(PYX_ChannelNameBlock)));
                }
                // The OEM request is counted only when the call returns a positive value.
                if (bridge->getOemDeviceStatusInfo(d.deviceId) > 0)
                    ++m_sweepAwaiting;
            }
        }
        if (m_stopRequested)
            break;
        // Answers still outstanding are forgotten before the long pause, so they cannot hold up
        // the next pass's first slice.
        m_sweepAwaiting = 0;
        // A stop ends this pause early, and the loop condition then ends the thread.
        pauseStatusLoop(kStatusPauseMs);
    }
    qCDebug(lcBridge) << "JudgeDeviceStatus Thread Exit";
}
