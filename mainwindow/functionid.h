#ifndef FUNCTIONID_H
#define FUNCTIONID_H

// Function-page numbers: the main window registers its pages by them, the page factory
// builds pages by them and the user rights guard them.
enum FunctionId
{
    FunctionHome = 0,
    FunctionMonitor = 1, // the home page's Monitor button: a free live page 2 to 5
    FunctionMonitor1 = 2,
    FunctionMonitor2 = 3,
    FunctionMonitor3 = 4,
    FunctionMonitor4 = 5,
    FunctionDeviceManager = 6,
    FunctionPlayback = 7,
    FunctionRecordSettings = 8,
    FunctionLog = 9,
    FunctionTourConfig = 10,
    FunctionSystemConfig = 11,
    FunctionAlarmInfo = 12,
    FunctionDeviceConfig = 13,
    FunctionAlarmConfig = 14,
    FunctionUserManager = 15,
    FunctionCloud = 16,
    FunctionAlarmTip = 42,
    FunctionBackup = 43,
    FunctionDecoder = 44,
    FunctionBatchUpgrade = 45,
    FunctionRecordPlan = 46,
    FunctionMap = 47,
};

// Number of live pages and the play-window numbers of each.
inline constexpr int kMonitorPageCount = 4;
inline constexpr int kPanesPerPage = 64;
inline constexpr int kPlaybackFirstWnd = 256;

inline bool isMonitorPage(int id)
{
    return id >= FunctionMonitor1 && id <= FunctionMonitor4;
}

#endif // FUNCTIONID_H
