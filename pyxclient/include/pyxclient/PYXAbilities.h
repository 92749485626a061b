// The bytes of PYX_DeviceAbility (configuration id 0) by name: byte n is non-zero when
// the device offers the feature. Bytes not named here are read nowhere.
#ifndef PYXABILITIES_H
#define PYXABILITIES_H

enum class Ability : int
{
    Snapshot = 2,            // the first "Snap Config" button
    MotionDetect = 13,       // the video detection button; its "Motion Detect" tab
    CameraMasking = 14,      // the video detection button; its "Camera Masking" tab
    VideoLoss = 15,          // the video detection button; its "Video Loss" tab
    AlarmInOut = 16,         // alarm input and output buttons; at binding also the analysis button
    AlarmInput = 17,         // the alarm input button
    VideoAnalyse = 23,       // the video detection and intelligent analysis buttons
    IntelligentAnalyse = 29, // the intelligent analysis button
    BlurDetect = 31,         // the intelligent alarm button; its "Blur Detect" tab
    Humanoid = 34,           // "Smart alert" in place of "Video Detect"; humanoid detection options
    // Network tabs.
    IpFilter = 40,
    Ddns = 42,
    Email = 43,
    Ntp = 45,
    Pppoe = 46,
    Arsp = 48,
    Net3G = 49,
    Mobile = 50,
    Upnp = 51,
    Ftp = 52,
    Wifi = 53,
    AlarmCenter = 54,
    Rtsp = 59,
    Phone = 60,
    PhoneMultiMsg = 61,
    Das = 62,
    LocalSdkPlatform = 63,
    GodEye = 64,
    Cloud = 65,
    Vpn = 66,
    KeyBoard = 67,
    Spvmn = 68,
    Pms = 69,
    DomainServer = 72,
    Ipv6 = 85,
    SpvmnSip = 88,            // an option of the SPVMN page
    EmailTls = 95,            // an option of the e-mail page
    Ptz = 98,                 // the "PTZ Config" button
    Uart = 99,                // the "UART Config" button
    DigitalEncode = 143,      // "Encode Config" on a digital channel
    TransFunction = 150,      // the "TransFunction" network tab
    DigitalCameraParam = 154, // "Camera Param" on a digital channel
    AutoReboot = 164,         // an option of the exception page
    CameraParamMode = 170,    // the camera page's parameter mode
    SnapSchedule = 172,       // the second "Snap Config" button in place of the first
    SafeQuestion = 173,       // an option of the user page
    PlateDetect = 174,        // the intelligent alarm button; its "Plate Detect" tab
    SnapBreviary = 175,       // a check box of the snapshot schedule page
    FaceDetect = 177,         // the intelligent alarm button; its "Face Detect" tab
    Dome = 179,               // rule options of the video analysis page
    AlarmSound = 184,         // an option of the motion detection page
    AlarmLights = 185,        // the "Alarm Lights" item of the motion detection page
    SoftPhotoAdjust = 188,    // a field of the camera page
    H265X = 194,              // an option of the encode page
    LogStorage = 195,         // the log storage record (id 340)
    VerifyCode = 196,         // an option of the security question page
};

inline constexpr int PYX_AbilityBytes = 200;

#endif // PYXABILITIES_H
