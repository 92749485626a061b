// Events of the message callback: every (type, sub-type) pair by name.
#ifndef PYXEVENTS_H
#define PYXEVENTS_H

// A (type, sub-type) pair; the defaulted == compares type and then sub, so a received pair can be
// tested against the named constants below, also in constant expressions.
struct PYX_Event
{
    int type;
    int sub;
    constexpr bool operator==(const PYX_Event &) const = default;
};

namespace PYXEvent {

// Event types.
inline constexpr int DeviceType = 1;
// Type 5 and type 6 have no name here; types are matched by value.
inline constexpr int StreamType = 2;
inline constexpr int PaneType = 3;
inline constexpr int ConfigType = 4;
inline constexpr int MessageType = 7;
inline constexpr int AlarmType = 8; // the sub-type is the alarm kind

// Devices.
inline constexpr PYX_Event DeviceChanged{DeviceType, 1};
// No name is given to device sub-type 2, nor to 8 or 9, so sub-type values are not contiguous and
// must be matched by value, not by position.
inline constexpr PYX_Event DeviceStatus{DeviceType, 3};
inline constexpr PYX_Event DeviceOffline{DeviceType, 4};
inline constexpr PYX_Event TalkStarted{DeviceType, 5};
inline constexpr PYX_Event TalkStopped{DeviceType, 6};
inline constexpr PYX_Event RebootResult{DeviceType, 7};
inline constexpr PYX_Event DeviceLogEntry{DeviceType, 10};
inline constexpr PYX_Event DeviceLogPages{DeviceType, 11};
inline constexpr PYX_Event RecordFound{DeviceType, 12};
inline constexpr PYX_Event LocalRecordStarted{DeviceType, 13};
inline constexpr PYX_Event LocalRecordStopped{DeviceType, 14};
inline constexpr PYX_Event AutoAddressResult{DeviceType, 15};
inline constexpr PYX_Event ModifyAddressResult{DeviceType, 16};
inline constexpr PYX_Event ClearLogResult{DeviceType, 17};

// Live streams.
inline constexpr PYX_Event StreamStarted{StreamType, 0};
inline constexpr PYX_Event StreamStopped{StreamType, 1};
// Stream sub-type 2 has no name here.
inline constexpr PYX_Event StreamLost{StreamType, 3};
inline constexpr PYX_Event SubConnectionLost{StreamType, 4};

// Panes, playback, capture, recording, downloads, local log.
inline constexpr PYX_Event VideoShown{PaneType, 0};
inline constexpr PYX_Event VideoClosed{PaneType, 1};
inline constexpr PYX_Event Captured{PaneType, 2};
inline constexpr PYX_Event RecordStarted{PaneType, 3};
inline constexpr PYX_Event RecordStopped{PaneType, 4};
// Pane sub-types 5 and 6 have no names, and further down 25 is skipped between PlateRecognised and
// AviConverted.
inline constexpr PYX_Event ResolutionChanged{PaneType, 7};
inline constexpr PYX_Event PlaybackOpened{PaneType, 8};
inline constexpr PYX_Event PlaybackClosed{PaneType, 9};
inline constexpr PYX_Event FileDownloadProgress{PaneType, 10};
inline constexpr PYX_Event TimeDownloadProgress{PaneType, 11};
inline constexpr PYX_Event FileDownloadState{PaneType, 12};
inline constexpr PYX_Event TimeDownloadState{PaneType, 13};
inline constexpr PYX_Event PlaybackLogStep{PaneType, 14}; // never sent by the library
inline constexpr PYX_Event PlaybackStarted{PaneType, 15};
inline constexpr PYX_Event PlaybackSpeed{PaneType, 16};
inline constexpr PYX_Event TourPaneCount{PaneType, 17};
inline constexpr PYX_Event PtzCommandDone{PaneType, 18};
inline constexpr PYX_Event SoundSwitched{PaneType, 19};
inline constexpr PYX_Event ColourChanged{PaneType, 20};
inline constexpr PYX_Event UserLoggedIn{PaneType, 21};
inline constexpr PYX_Event ProjectRemoved{PaneType, 22};
inline constexpr PYX_Event VideoPicture{PaneType, 23};
inline constexpr PYX_Event PlateRecognised{PaneType, 24};
inline constexpr PYX_Event AviConverted{PaneType, 26};
inline constexpr PYX_Event VideoProportion{PaneType, 27};

// Configuration and device information replies.
inline constexpr PYX_Event ConfigRead{ConfigType, 0};
inline constexpr PYX_Event ConfigSaved{ConfigType, 1};
// Configuration sub-types run 0 to 10 with no gaps.
inline constexpr PYX_Event QualifiedRates{ConfigType, 2};
inline constexpr PYX_Event EncodeBitRates{ConfigType, 3};
inline constexpr PYX_Event ChannelNames{ConfigType, 4};
inline constexpr PYX_Event DecoderStatus{ConfigType, 5};
inline constexpr PYX_Event FishEye{ConfigType, 6};
inline constexpr PYX_Event OemStatus{ConfigType, 7};
inline constexpr PYX_Event FunctionRead{ConfigType, 8};
inline constexpr PYX_Event FunctionWritten{ConfigType, 9};
inline constexpr PYX_Event UpgradeProgress{ConfigType, 10};

// States of a record found event.
enum RecordSearchState : int
{
    // An unscoped enum inside PYXEvent, so its values convert to int and compare directly with an
    // int state; the names are reached as PYXEvent::RecordListed and so on.
    RecordListed = 0,
    NoRecordFile = -1,
    SearchNotSupported = -25,
};

// States of the download state events.
enum DownloadState : int
{
    DownloadRefused = -1, // the channel already downloads
    DownloadEnded = -2,   // finished or stopped
};

// Library messages.
inline constexpr PYX_Event OperatorMessage{MessageType, 1};

// Alarm kinds: the sub-types of an alarm event.
enum AlarmKind : int
{
    // Kind 7 has no name, but alarm() takes any int, so an unnamed kind still builds an event.
    VideoLoss = 0,
    ExternalInput = 1,
    MotionDetect = 2,
    VideoAnalysis = 3,
    BlindDetect = 4,
    DiskFull = 5,
    DiskError = 6,
    HumanDetect = 8,
};

// Builds the alarm event for a kind; for example alarm(MotionDetect) equals PYX_Event{8, 2}, and
// being constexpr it can also be used in constant expressions.
constexpr PYX_Event alarm(int kind)
{
    return {AlarmType, kind};
}

} // namespace PYXEvent

#endif // PYXEVENTS_H
