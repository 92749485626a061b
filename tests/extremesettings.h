// Settings files whose every numeric key holds one extreme value, for the tests of the
// settings store and of the program on hostile files.
#ifndef EXTREMESETTINGS_H
#define EXTREMESETTINGS_H

#include <QByteArray>

namespace extremesettings {

// Each entry names a key as "Group/key", with one slash between the group and the key, in the form
// iniText() splits.
inline const char *const kProgramKeys[] = {"GUI/FontSize",
                                           "GUI/MainTabBarFunctionButtonSize",
                                           "GUI/MainTabBarFunctionButtonIconSize",
                                           "GUI/ZULMainWidgetArcR",
                                           "GUI/BoxDialogTitleArcR",
                                           "GUI/BoxDialogTitleHeight",
                                           "GUI/BoxDialogTitleTextFontSize",
                                           "GUI/width",
                                           "GUI/height",
                                           "GUI/minimizewidth",
                                           "GUI/minimizeheight",
                                           "GUI/windowstatus",
                                           "GUI/wizardwaittime",
                                           "GUI/AutoCaptureTime",
                                           "ModifyIp/StartIp",
                                           "ModifyIp/EndIp",
                                           "Login/type",
                                           "Local/OneWndTourTime",
                                           "Local/SearchDeviceTime",
                                           "Local/FluencyLevel",
                                           "AlarmGlobal/PreRecordTime",
                                           "AlarmGlobal/LogsNumType",
                                           "System/MaxAlarmInfoNum"};

// "System/MaxAlarmInfoNum" is in kProgramKeys too, so a text made from either list sets it.
inline const char *const kUserKeys[] = {"System/MaxAlarmInfoNum",       "System/LogSavingdays",
                                        "Record/MinLeaveSpace",         "Record/MaxLeaveSpace",
                                        "Record/MinPackageTime",        "Record/MaxPackageTime",
                                        "Kalendo/DiskReserveSpace",     "Kalendo/FilePacketTime",
                                        "Kalendo/AlarmRecordDelayTime", "AlarmSoundPath/AlarmLinkVideoType",
                                        "AlarmSoundPath/isLoop"};

// An INI text giving each "Group/key" of keys the value.
template <typename Keys>
QByteArray iniText(const Keys &keys, const QByteArray &value)
{
    // Keys may be either array above or any other range of C strings, since the loop only iterates
    // over it.
    QByteArray text;
    for (const char *key : keys) {
        const QByteArray k(key);
        // Every key in both lists has a slash, so the group is the part before it and the key name
        // the part after it.
        const qsizetype slash = k.indexOf('/');
        // Each key gets its own group header even when the group repeats. For example, "GUI/width"
        // with value "-1" adds "[GUI]\nwidth=-1\n".
        text += '[' + k.left(slash) + "]\n" + k.mid(slash + 1) + '=' + value + '\n';
    }
    // An empty list of keys gives an empty text, and the value is written as given, unquoted.
    return text;
}

} // namespace extremesettings

#endif // EXTREMESETTINGS_H
