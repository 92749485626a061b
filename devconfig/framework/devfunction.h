#ifndef DEVFUNCTION_H
#define DEVFUNCTION_H

// The function numbers of the configuration screen: each function panel button opens the
// page of its number.
namespace DevFn {
enum Function : int
{
    NoFunction = 0, // no function (an unused slot of a table row)
    Network = 17,
    EncodeConfig = 18,
    PtzConfig = 19,
    CameraParam = 20,
    UartConfig = 21,
    Abnormality = 22,
    VideoDetect = 23,
    IntelligentAnalyse = 24,
    AlarmInput = 25,
    AlarmOutput = 26,
    IntelligentAlarm = 27,
    DiskManager = 28,
    RecordConfig = 29,
    SnapConfig = 30,
    SystemConfig = 31,
    VersionInfo = 32,
    UserManager = 34,
    Default = 35,
    More = 36,
    DigitalChannel = 38,
    ChannelMode = 39,
    ChannelStatus = 40,
    Overlay = 41,
    SmartAlert = 49,
    SnapSchedule = 50,
};

// The function panel's button groups.
enum Group : int
{
    GeneralGroup = 3,
    AlarmGroup = 4,
    StorageGroup = 5,
    ToolGroup = 6,
};
} // namespace DevFn

#endif // DEVFUNCTION_H
