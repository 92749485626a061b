// The model manager: channel nodes, connection and live-view marks, channel
// names and channel states.
#include "cmodelmanager.h"
#include "cconnectionnodes.h"
#include "crequestblocks.h"
#include "recordhelpers.h"
#include "bridgelog.h"

#include "modelhelpers.h"

#include <QDebug>

#include <cstring>
#include <memory>

using namespace modelhelpers;

namespace {

// Upper bound on entries in one channel-name or decoder-status block; channel counts are clamped
// to it, so a device with 128 channels only has its first 64 nodes named or updated.
constexpr int kBlockChannels = 64;
// PlayStateRole value meaning "not playing"; onUpdateDecoderStatus treats any other stored stream
// as a live channel.
constexpr int kIdleStream = 2;
constexpr const char *kChannelIcon = "/icons/Channel_Disconnected.png";

// Turns a zero-based channel into a one-based label with no space: channel 0 with the word
// "Channel" gives "Channel1".
QString channelText(const QString &word, int channel)
{
    return word + QString::number(channel + 1);
}

// Blocks come from CRequestBlocks::allocate, so they go back through CRequestBlocks::release and
// never through delete[].
struct BlockDeleter
{
    void operator()(char *block) const { CRequestBlocks::release(block); }
};
// A block handed back by the library; freed on every path of the slot.
using OwnedBlock = std::unique_ptr<char[], BlockDeleter>;

// Single place the channel slots read the device's channel count, so every slot and lookup here
// agrees on the same total.
int totalChannels(const PYX_DeviceInfo &device)
{
    return deviceChannelCount(device);
}

} // namespace

// The channel nodes of a device for one tree, with the skin's icon and this
// language's word.
QList<QStandardItem *> CModelManager::makeChannelNodes(int tree, int count, const PYX_DeviceInfo &device,
                                                       bool onConnection)
{
    // Channel nodes are built by CConnectionNodes; this only supplies the skin's channel icon and
    // the translated word.
    return CConnectionNodes::build(icon(kChannelIcon), tr("Channel"), tree, count,
                                   CConnectionNodes::factsOf(device), onConnection);
}

// Hands the same icon and word to CConnectionNodes so nodes it builds ahead match the ones made
// here.
void CModelManager::openConnectionNodes()
{
    CConnectionNodes::open(icon(kChannelIcon), tr("Channel"));
}

// Node for the decoder or source tree when a connected device is not yet in that tree; the decoder
// tree gets the DVR icon, every other tree the IPC icon. ConnectedRole and IpcRole start at 0.
QStandardItem *CModelManager::makeConnectedDeviceNode(int tree, const PYX_DeviceInfo &device)
{
    const QString name = localText(device.name);
    auto *node = new QStandardItem(
        icon(tree == DecoderTree ? "/icons/DVR_Connected.png" : "/icons/IPC_Connected.png"), name);
    node->setToolTip(name);
    node->setData(name, NameRole);
    node->setData(DeviceNodeType, NodeTypeRole);
    node->setData(0, IpcRole);
    node->setData(device.deviceId, IdRole);
    node->setData(0, ConnectedRole);
    node->setData(device.vendor, VendorRole);
    node->setData(device.groupId, GroupIdRole);
    node->setData(device.deviceType, TreeDeviceTypeRole);
    node->setData(tree, TreeIdRole);
    node->setEditable(false);
    return node;
}

void CModelManager::onDeviceConnected(long deviceId)
{
    PYX_DeviceInfo device;
    // The debug line prints before the result is checked, so on failure it may show fields of an
    // unfilled struct.
    const int result = CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    qCDebug(lcBridge) << "id = " << device.deviceId << "ip = " << latinText(device.address)
                      << "type = " << device.deviceType;
    if (result < 0)
        return;

    const bool ipc = device.deviceType == kIpcType;
    const int total = totalChannels(device);

    // A device enters the decoder tree only once it is online and has digital channels; it is
    // added only under an existing group and only if not already there.
    if (device.deviceType == kDecoderType && device.digitalCount > 0) {
        QStandardItem *group = findGroupItem(DecoderTree, device.groupId);
        if (group && !findDeviceItem(DecoderTree, deviceId))
            group->appendRow(makeConnectedDeviceNode(DecoderTree, device));
    }
    // The source tree takes IP cameras and devices with analog channels, with the same group and
    // duplicate checks.
    if (ipc || device.analogCount > 0) {
        QStandardItem *group = findGroupItem(SourceTree, device.groupId);
        if (group && !findDeviceItem(SourceTree, deviceId))
            group->appendRow(makeConnectedDeviceNode(SourceTree, device));
    }

    // Nodes made while the event waited in the bridge's queue, when they fit.
    std::unique_ptr<CConnectionNodes::Ready> ready =
        CConnectionNodes::take(device, icon(kChannelIcon), tr("Channel"));
    // Each tree that holds the device is marked connected; trees without it are skipped.
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        // Non-plain trees drop their channel children on every connect so they are rebuilt; the
        // plain tree is left alone when already connected, keeping its existing children.
        if (tree != PlainTree)
            removeItemRows(node, -1);
        else if (node->data(ConnectedRole).toInt() > 0)
            continue;

        node->setData(1, ConnectedRole);
        node->setData(ipc ? 1 : 0, IpcRole);
        node->setData(1, AvailableRole);
        node->setIcon(icon(ipc ? "/icons/IPC_Connected.png" : "/icons/DVR_Connected.png"));

        // IP cameras, and the decoder and spare trees, show no channel rows; the device node
        // itself carries the idle play state.
        if (ipc || tree == DecoderTree || tree == SpareTree) {
            removeItemRows(node, -1);
            node->setData(kIdleStream, PlayStateRole);
            continue;
        }
        // The source tree shows only analog channels: total 16 with 4 analog gives 4 nodes, while
        // the other trees get all 16.
        const int count = tree == SourceTree ? qMin(total, device.analogCount) : total;
        const CConnectionNodes::Slot slot = tree == PlainTree   ? CConnectionNodes::PlainSlot
                                            : tree == CheckTree ? CConnectionNodes::CheckSlot
                                                                : CConnectionNodes::SourceSlot;
        // Prebuilt nodes are used only when the slot holds exactly what this tree needs; clearing
        // the list afterwards keeps giveBack from freeing nodes the tree now owns.
        if (CConnectionNodes::fits(ready.get(), slot, count)) {
            node->appendRows(ready->nodes[slot]);
            ready->nodes[slot].clear(); // the trees own them now
            continue;
        }
        // Otherwise nodes are built now; an empty list appends nothing.
        const QList<QStandardItem *> channels = makeChannelNodes(tree, count, device, true);
        if (!channels.isEmpty())
            node->appendRows(channels);
    }
    // Returns whatever prebuilt nodes were not used to CConnectionNodes.
    CConnectionNodes::giveBack(std::move(ready));

    // Recorders then ask for channel names and decoder states; the blocks allocated here are freed
    // by the answering slots through OwnedBlock.
    if (!ipc) {
        emit getChannelName(deviceId, CRequestBlocks::allocate(sizeof(PYX_ChannelNameBlock)));
        requestDecoderStatus(deviceId);
    }
    if (PYXVendor::isOwnVendor(device.vendor))
        CGlobalLogic::Instance()->getOemDeviceStatusInfo(deviceId);
}

// Every tree keeps the device node but loses its connected mark; an IpcRole other than 0 or 1
// leaves the icon unchanged. Only the plain tree drops its channel rows, so the check tree keeps
// the nodes built by makeDeviceNode.
void CModelManager::onDeviceDisconnected(long deviceId)
{
    for (int tree = PlainTree; tree <= SpareTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        node->setData(0, ConnectedRole);
        const int ipc = node->data(IpcRole).toInt();
        if (ipc == 0)
            node->setIcon(icon("/icons/DVR_Disconnected.png"));
        else if (ipc == 1)
            node->setIcon(icon("/icons/IPC_Disconnected.png"));
        if (tree == PlainTree)
            removeItemRows(node, -1);
    }
}

void CModelManager::onRealPlayStarted(long deviceId, int channel, int stream)
{
    setPlayState(deviceId, channel, true, stream);
}

// A stopped channel goes back to the idle stream value, which onUpdateDecoderStatus reads as not
// playing.
void CModelManager::onRealPlayStoped(long deviceId, int channel)
{
    setPlayState(deviceId, channel, false, kIdleStream);
}

// Marks a channel of a recorder, or an IP camera itself, as playing or idle in both trees.
void CModelManager::setPlayState(long deviceId, int channel, bool playing, int stream)
{
    // Play state is shown only in the plain and check trees.
    for (int tree : {PlainTree, CheckTree}) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        const int ipc = node->data(IpcRole).toInt();
        QStandardItem *target = nullptr;
        // For a recorder the channel number is the child row; a negative or missing row marks
        // nothing. For an IP camera the device node itself is marked.
        if (ipc == 0) {
            target = channel >= 0 ? node->child(channel) : nullptr;
            if (target)
                target->setIcon(
                    icon(playing ? "/icons/Channel_Connected.png" : "/icons/Channel_Disconnected.png"));
        } else if (ipc == 1) {
            target = node;
            target->setIcon(icon(playing ? "/icons/IPC_RealPlayed.png" : "/icons/IPC_Connected.png"));
        }
        // PlayingRole holds 1 or 0; PlayStateRole keeps the stream, so a later status answer can
        // tell a playing channel from an idle one.
        if (target) {
            target->setData(playing ? 1 : 0, PlayingRole);
            target->setData(stream, PlayStateRole);
        }
    }
}

// The new mode itself is ignored; only the channel names are fetched again, since they may differ
// per mode.
void CModelManager::onOutputModeConfigChanged(long deviceId, int)
{
    emit getChannelName(deviceId, CRequestBlocks::allocate(sizeof(PYX_ChannelNameBlock)));
}

int CModelManager::requestDecoderStatus(long deviceId)
{
    // The block goes with the signal and is released by onUpdateDecoderStatus; the function always
    // reports 1.
    emit getDecoderStatus(deviceId, CRequestBlocks::allocate(sizeof(PYX_DecoderStatusBlock)));
    return 1;
}

void CModelManager::onUpdateChannelName(long deviceId, char *names, int length)
{
    // Ownership is taken first so every early return below still frees the block.
    const OwnedBlock block(names);
    // Counted before any check, so the status loop's pacing sees even an empty or rejected answer.
    noteSweepAnswer();
    if (length < 1 || !names)
        return;
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 0 || device.deviceType == kIpcType)
        return;

    // Names are read into a list once and then written to each tree; a device with fewer channels
    // than the block reads only its own entries.
    const int count = qMin(totalChannels(device), kBlockChannels);
    const auto *nameBlock = reinterpret_cast<const PYX_ChannelNameBlock *>(names);
    QStringList texts;
    texts.reserve(qMax(0, count));
    for (int k = 0; k < count; ++k)
        texts << localText(nameBlock->names[k]);
    // An unchanged name leaves its node alone (no change reaches the views).
    for (int tree = PlainTree; tree <= SourceTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        // Only existing children are renamed; the plain tree of a disconnected recorder has none,
        // so nothing changes there.
        for (int k = 0; k < count && k < node->rowCount(); ++k) {
            QStandardItem *child = node->child(k);
            if (!child)
                continue;
            child->setText(texts.at(k));
            child->setToolTip(texts.at(k));
        }
    }
}

void CModelManager::onUpdateDecoderStatus(long deviceId, char *states, int length)
{
    // Same ownership and pacing rule as onUpdateChannelName.
    const OwnedBlock block(states);
    noteSweepAnswer();
    if (length <= 0 || !states)
        return;
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 0 || device.deviceType == kIpcType)
        return;

    const auto *statusBlock = reinterpret_cast<const PYX_DecoderStatusBlock *>(states);
    // The block starts after the analog channels: with 4 analog and 12 total, entries 0..7 update
    // child rows 4..11, while analog rows are never touched.
    const int first = qMax(0, device.analogCount);
    const int last = qMin(totalChannels(device), first + kBlockChannels);
    for (int tree = PlainTree; tree <= SourceTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        for (int n = first; n < last && n < node->rowCount(); ++n) {
            QStandardItem *child = node->child(n);
            if (!child)
                continue;
            const char *state = statusBlock->channels[n - first].state;
            // The state field is read with its fixed length, so a state text that fills the field
            // without a terminator is still compared.
            const bool connected =
                localText(state, sizeof(statusBlock->channels[0].state)) == QLatin1String("Connected");
            const bool playing = child->data(PlayStateRole).toInt() != kIdleStream;
            // Connected and playing shows the connected icon, connected but idle the disconnected
            // icon, and a channel with no source the no-source icon.
            setIconOnce(child, connected ? (playing ? "/icons/Channel_Connected.png"
                                                    : "/icons/Channel_Disconnected.png")
                                         : "/icons/Channel_NoSource.png");
            // This mark is what isChannelAvailable returns for digital channels.
            child->setData(connected ? 1 : 0, AvailableRole);
        }
    }
}

void CModelManager::onUpdateFishEyeEnable(long deviceId, bool enabled, int value, int flag)
{
    // A flag of 0 or less forces the feature off whatever the enabled value says.
    if (flag <= 0)
        enabled = false;
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 0)
        return;
    const int on = enabled ? 1 : 0;
    const int total = totalChannels(device);
    for (int tree = PlainTree; tree <= SourceTree; ++tree) {
        QStandardItem *node = findDeviceItem(tree, deviceId);
        if (!node)
            continue;
        // The device node gets both values in each tree; IP cameras stop there because they have
        // no channel rows.
        node->setData(on, FishEyeRole);
        node->setData(value, FishEyeModeRole);
        if (device.deviceType == kIpcType)
            continue;
        for (int k = 0; k < total && k < node->rowCount(); ++k) {
            if (QStandardItem *child = node->child(k)) {
                child->setData(on, FishEyeRole);
                child->setData(value, FishEyeModeRole);
            }
        }
    }
}

QString CModelManager::channelDisplayName(long deviceId, int channel)
{
    // Fallback used for IP cameras, unknown devices and any channel out of range.
    const QString fallback = channelText(tr("Channel"), channel);
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 0 || device.deviceType == kIpcType)
        return fallback;
    // The check tree is used because it keeps channel nodes while the device is offline, so names
    // survive disconnects.
    QStandardItem *node = findDeviceItem(CheckTree, deviceId);
    if (!node || channel < 0 || channel >= totalChannels(device) || channel >= node->rowCount())
        return fallback;
    QStandardItem *child = node->child(channel);
    return child ? child->text() : fallback;
}

// IP cameras and analog channels always count as available; a digital channel reads the mark set
// by onUpdateDecoderStatus in the check tree, and an unknown device or an out-of-range channel
// gives 0.
int CModelManager::isChannelAvailable(long deviceId, int channel)
{
    PYX_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 0)
        return 0;
    if (device.deviceType == kIpcType)
        return 1;
    if (channel >= 0 && channel < device.analogCount)
        return 1;
    QStandardItem *node = findDeviceItem(CheckTree, deviceId);
    if (!node || channel >= totalChannels(device) || channel < 0 || channel >= node->rowCount())
        return 0;
    QStandardItem *child = node->child(channel);
    return child ? child->data(AvailableRole).toInt() : 0;
}

void CModelManager::onVideoChannelRecordStatusChannged(long, int, int) {}
