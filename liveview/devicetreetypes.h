#ifndef DEVICETREETYPES_H
#define DEVICETREETYPES_H

#include <QList>
#include <QMetaType>

// What a device tree is for; the page that embeds a tree passes its mode.
enum DeviceTreeMode : int
{
    LiveTreeMode = 0,         // live preview: open and close video, full menus
    RecordDeviceTreeMode = 1, // device record search: check boxes
    RecordLocalTreeMode = 2,  // local record search: check boxes
    AlarmLinkTreeMode = 3,    // alarm linkage settings
    CheckWalkTreeMode4 = 4,   // check boxes with the selection walk; no page
    CheckWalkTreeMode5 = 5,
    CheckWalkTreeMode6 = 6,
    TourTreeMode = 7,   // tour projects: binds channels to panes
    ConfigTreeMode = 8, // device configuration
    KalendoTreeMode = 9 // recording plan: add and drag channels
};

// Operations the tree turns gestures into (menu commands share the numbers).
enum DeviceTreeOperation : int
{
    OpPlayMainStream = 0,
    OpPlayExtraStream = 1,
    OpStopPlay = 2,
    OpPlayDeviceMain = 3,
    OpPlayDeviceSub = 4,
    OpStopDevice = 5,
    OpRebootDevice = 8,
    OpSyncTime = 9,
    OpRemoveGroup = 10,
    OpTalk = 11,
    OpConfig = 12,
    OpSyncGroupTime = 13,
    OpAddToKalendo = 14,
    OpAutoPlayGroupMain = 15,
    OpAutoPlayGroupSub = 16,
    OpAlarmOut = 19 // and above: alarm output (command - 19)
};

// Where an operation came from.
enum Triggered_Source : int
{
    SourceDoubleClick = 0,
    SourceContextMenu = 1
};

// One selected channel: the channel is the row under its device, 0 for an IPC.
struct DeviceChannel
{
    long deviceId = 0;
    int channel = 0;

    bool operator==(const DeviceChannel &other) const = default;
};

Q_DECLARE_METATYPE(DeviceChannel)

#endif // DEVICETREETYPES_H
