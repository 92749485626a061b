/*
 * Builds channel nodes for devices coming online on the library's thread and hands them to the GUI
 * thread through a mutex-guarded store. open() installs a store holding the icon and word the
 * nodes are made with; prepare() builds three node lists per device and files them under the
 * device id; take() removes them and keeps them only while the icon, word and device facts still
 * match. Rejected or leftover nodes come back through giveBack() into the store's spent list,
 * which the next prepare() empties on its own thread. Replacing the store pointer always frees the
 * old store after the lock is released.
 */
#include "cconnectionnodes.h"
#include "itemroles.h"
#include "modelhelpers.h"
#include "recordhelpers.h"

#include <pyxclient/PYXClient.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStandardItem>

#include <unordered_map>
#include <utility>
#include <vector>

using namespace modelhelpers;

namespace {

// Value stored in PlayStateRole of every node made on a connection.
constexpr int kNodeIdleStream = 2;

// State shared between open() and close(); every access goes through g_nodesMutex.
struct Store
{
    QIcon icon;
    QString word;
    // Prepared nodes per device id; a newer prepare() for the same device replaces the older
    // entry.
    std::unordered_map<long, std::unique_ptr<CConnectionNodes::Ready>> ready;
    std::vector<std::unique_ptr<CConnectionNodes::Ready>> spent; // freed by the next preparation
};

QMutex g_nodesMutex;
Store *g_store = nullptr; // set between open() and close()

// Channel label numbered from one: with word "CH", channel 0 gives "CH1".
QString nodeChannelText(const QString &word, int channel)
{
    return word + QString::number(channel + 1);
}

// Builds the channel-0 node that build() clones for the other channels, so everything set here is
// shared by all of them unless overwritten; ConnectedRole holds the device id narrowed to int.
QStandardItem *makeNode(const QIcon &icon, const QString &word, int tree,
                        const CConnectionNodes::Facts &device, bool onConnection)
{
    const QString text = nodeChannelText(word, 0);
    auto *node = new QStandardItem(icon, text);
    node->setData(ChannelNodeType, NodeTypeRole);
    node->setData(0, IpcRole);
    node->setData(1, AvailableRole);
    node->setData(0, IdRole);
    node->setData(static_cast<int>(device.deviceId), ConnectedRole);
    // Nodes made on a connection are marked SourceTree with an idle play state and get no tooltip
    // yet; the others are CheckTree nodes with their text as tooltip.
    if (onConnection) {
        node->setData(kNodeIdleStream, PlayStateRole);
        node->setData(device.vendor, VendorRole);
        node->setData(SourceTree, TreeIdRole);
    } else {
        node->setToolTip(text);
        node->setData(CheckTree, TreeIdRole);
    }
    node->setEditable(false);
    // Only nodes for the check tree carry a checkbox.
    if (tree == CheckTree)
        node->setCheckable(true);
    return node;
}

} // namespace

CConnectionNodes::Ready::~Ready()
{
    for (const QList<QStandardItem *> &list : nodes)
        qDeleteAll(list);
}

CConnectionNodes::Facts CConnectionNodes::factsOf(const PYX_DeviceInfo &device)
{
    return Facts{device.deviceId, device.deviceType, device.vendor, device.analogCount, device.digitalCount};
}

QList<QStandardItem *> CConnectionNodes::build(const QIcon &icon, const QString &word, int tree, int count,
                                               const Facts &device, bool onConnection)
{
    QList<QStandardItem *> nodes;
    // A count of zero or less gives an empty list without building a node.
    if (count <= 0)
        return nodes;
    nodes.reserve(count);
    QStandardItem *first = makeNode(icon, word, tree, device, onConnection);
    nodes << first;
    // Nodes made on a connection get their tooltip with the channel names: a
    // placeholder taken out again leaves room for it in each node's data, so
    // that answer does not grow every node's allocation.
    if (onConnection)
        first->setToolTip(QString());
    // Each clone copies the first node's data in one allocation, then gets its own number in
    // IdRole and its own text; with word "CH" and count 3 the texts are CH1, CH2, CH3.
    for (int k = 1; k < count; ++k) {
        QStandardItem *node = first->clone();
        const QString text = nodeChannelText(word, k);
        node->setText(text);
        node->setData(k, IdRole);
        if (onConnection)
            node->setData(QVariant(), Qt::ToolTipRole);
        else
            node->setToolTip(text);
        nodes << node;
    }
    // The first node's placeholder is removed last, after every clone has copied it.
    if (onConnection)
        first->setData(QVariant(), Qt::ToolTipRole);
    return nodes;
}

namespace {

// Puts STORE in place; the one it replaces is freed after the lock.
void replaceStore(std::unique_ptr<Store> store)
{
    // Declared before the locker, so it is destroyed after the lock is released: the previous
    // store and its nodes are never freed under the mutex.
    std::unique_ptr<Store> old;
    QMutexLocker lock(&g_nodesMutex);
    old.reset(g_store);
    g_store = store.release();
}

} // namespace

void CConnectionNodes::open(const QIcon &icon, const QString &word)
{
    // A new store starts with no prepared nodes; those of the store it replaces are freed with
    // that store.
    auto store = std::make_unique<Store>();
    store->icon = icon;
    store->word = word;
    replaceStore(std::move(store));
}

void CConnectionNodes::close()
{
    // Freeing the store frees every prepared and spent Ready it still holds.
    replaceStore(nullptr);
}

void CConnectionNodes::prepare(long deviceId)
{
    QIcon icon;
    QString word;
    std::vector<std::unique_ptr<Ready>> spent; // freed here, where it was made
    {
        QMutexLocker lock(&g_nodesMutex);
        // Without an open store nothing is built.
        if (!g_store)
            return;
        icon = g_store->icon;
        word = g_store->word;
        // Takes the Ready lists the GUI thread gave back; they are freed when spent goes out of
        // scope, here on this thread.
        spent.swap(g_store->spent);
    }
    PYX_DeviceInfo device;
    // Unknown devices (answer 0 or below) and kIpcType devices get no prepared nodes.
    if (PYX_Client_GetDeviceInfo(deviceId, &device) <= 0 || device.deviceType == kIpcType)
        return;
    const int total = deviceChannelCount(device);
    if (total <= 0)
        return;
    auto ready = std::make_unique<Ready>();
    ready->facts = factsOf(device);
    ready->nodes[PlainSlot] = build(icon, word, PlainTree, total, ready->facts, true);
    ready->nodes[CheckSlot] = build(icon, word, CheckTree, total, ready->facts, true);
    // The source tree gets at most analogCount nodes: 16 channels with 4 analog give 4.
    ready->nodes[SourceSlot] =
        build(icon, word, SourceTree, qMin(total, device.analogCount), ready->facts, true);
    // A store closed meanwhile, or nodes of an earlier event not taken: freed
    // outside the lock.
    std::unique_ptr<Ready> spare;
    // The lock is taken only after building, so the allocations never hold up the GUI thread.
    QMutexLocker lock(&g_nodesMutex);
    // Icon cache key and word reveal a store reopened with other settings while the nodes were
    // built.
    if (!g_store || g_store->icon.cacheKey() != icon.cacheKey() || g_store->word != word) {
        spare = std::move(ready); // the store was closed or opened anew meanwhile
        return;
    }
    // operator[] makes an empty slot for a new device; an earlier Ready not yet taken moves to
    // spare, which is destroyed after the lock because it is declared before the locker.
    std::unique_ptr<Ready> &slot = g_store->ready[deviceId];
    spare = std::move(slot);
    slot = std::move(ready);
}

std::unique_ptr<CConnectionNodes::Ready> CConnectionNodes::take(const PYX_DeviceInfo &device,
                                                                const QIcon &icon, const QString &word)
{
    std::unique_ptr<Ready> ready;
    {
        QMutexLocker lock(&g_nodesMutex);
        if (!g_store)
            return ready;
        // The entry is removed whether or not it matches, so the same nodes are never offered
        // twice.
        const auto it = g_store->ready.find(device.deviceId);
        if (it == g_store->ready.end())
            return ready;
        ready = std::move(it->second);
        g_store->ready.erase(it);
        // A match needs the store's icon and word and facts equal to the device as it is now; a
        // changed digitalCount, for one, rejects the nodes.
        if (g_store->icon.cacheKey() == icon.cacheKey() && g_store->word == word
            && ready->facts == factsOf(device))
            return ready;
    }
    giveBack(std::move(ready)); // made for something else: freed where it was made
    return nullptr;
}

bool CConnectionNodes::fits(const Ready *ready, Slot slot, int count)
{
    // Null, a count of zero or less, or a list of another size all fail: a list of 16 nodes does
    // not fit a count of 8.
    return ready && count > 0 && ready->nodes[slot].size() == count;
}

void CConnectionNodes::giveBack(std::unique_ptr<Ready> ready)
{
    if (!ready)
        return;
    QMutexLocker lock(&g_nodesMutex);
    if (!g_store)
        return; // freed here, after the lock
    // Queued here and freed by the next prepare() on the library's thread.
    g_store->spent.push_back(std::move(ready));
}
