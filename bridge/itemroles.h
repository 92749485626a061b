#ifndef ITEMROLES_H
#define ITEMROLES_H

#include <Qt>

// Numbers of the shared models of CModelManager (the argument of getModel).
enum ModelId : int
{
    PlainTree = 0,       // device tree: groups, devices, channels while connected
    CheckTree = 1,       // device tree with check boxes
    DecoderTree = 2,     // decoders with digital channels, no channel nodes
    SourceTree = 3,      // IPCs and devices with analog channels; analog channels only
    SpareTree = 4,       // kept like the plain tree; no view shows it
    SearchList = 5,      // LAN search results
    DeviceList = 6,      // added devices
    ViewProjectList = 7, // view projects
    AlarmList = 8,       // client alarm list
    MapList = 9,         // e-map list
    PlanList = 10,       // record-plan list
    UpgradeList = 11,    // batch-upgrade list
    ModelCount = 12
};

// Item data roles of the shared models, read by every view of them: Qt's user
// role plus a fixed offset. Only the offsets bind.
enum DeviceTreeRole : int
{
    TagRole = Qt::UserRole + 1,            // view-project id; alarm processed flag
    NameRole = Qt::UserRole + 2,           // node name; identity text in the lists
    IdRole = Qt::UserRole + 3,             // group, device id or 0-based channel
    NodeTypeRole = Qt::UserRole + 4,       // TreeNodeType
    IpcRole = Qt::UserRole + 5,            // 1 for an IPC device node
    ConnectedRole = Qt::UserRole + 6,      // device: 1 while connected; channel: owning device id
    TreeDeviceTypeRole = Qt::UserRole + 7, // device type on tree device nodes
    TreeIdRole = Qt::UserRole + 8,         // tree the node was made for
    DeviceNameRole = Qt::UserRole + 9,
    AddressRole = Qt::UserRole + 10,
    PortRole = Qt::UserRole + 11,
    SerialRole = Qt::UserRole + 12,
    MacRole = Qt::UserRole + 13,
    VendorRole = Qt::UserRole + 14,
    DeviceTypeRole = Qt::UserRole + 15,
    StatusRole = Qt::UserRole + 16, // >0 online, 0 offline, <0 error code
    ExtraRole = Qt::UserRole + 17,
    UserNameRole = Qt::UserRole + 18,
    PasswordRole = Qt::UserRole + 19, // never displayed
    GroupIdRole = Qt::UserRole + 20,
    PlayingRole = Qt::UserRole + 21,
    AvailableRole = Qt::UserRole + 25,
    PlayStateRole = Qt::UserRole + 31, // 2 idle, else the stream (0 main, 1 sub)
    MaskRole = Qt::UserRole + 34,
    GatewayRole = Qt::UserRole + 35,
    FishEyeRole = Qt::UserRole + 45,
    FishEyeModeRole = Qt::UserRole + 46
};

// Values of NodeTypeRole.
enum TreeNodeType : int
{
    GroupNodeType = 0,
    DeviceNodeType = 1,
    ChannelNodeType = 2
};

// Counters of CModelManager::addDeviceCount.
enum DeviceCounter : int
{
    SearchedDeviceCounter = 0,
    AddedDeviceCounter = 1,
    OnlineDeviceCounter = 2
};

#endif // ITEMROLES_H
