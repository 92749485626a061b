/*
 * Turns a device log entry's type number, operation code and information text into translated
 * type, detail and remark texts. deviceLogText range-checks the type and splits alarm-event codes
 * into state and kind. It then looks up the (type, code) pair in kTextRewrites and builds the
 * remark in the form that row's Remark names. The tables hold only source strings marked with
 * QT_TRANSLATE_NOOP, and all are translated in the CLogInfoDevice context. An unknown type gives
 * an all-empty result; an unknown code gives only the type text.
 */
#include "logs/devicelogtext.h"

#include <QCoreApplication>

namespace {

// Free functions have no class tr, so this translates in the CLogInfoDevice context that every
// marker in this file uses.
QString tr(const char *text)
{
    return QCoreApplication::translate("CLogInfoDevice", text);
}

// How the remark is built from the detail (D), the information text (I) and, for
// alarm events, the event state (S). Every "[tag]text" form is one translated text, so
// that a language spaces all of them alike.
enum class Remark
{
    None,         // stays empty
    Bracketed,    // "[D]I"
    DetailOnly,   // "D"
    RecordTag,    // "[Record]D"
    StateChannel, // "[S]" + "DI Channel", itself one translated text
    State,        // "[S]DI"
    ConfigKey,    // "[D]" + the display text of the configuration key I
};

// One operation of a log type. For alarm events (type 4) the code is the alarm kind.
// An information text equal to `from` is shown as `to`.
struct TextRewrite
{
    // Log type 1 to 7, the same number that indexes kTypeTexts.
    int type;
    // Operation code; for type 4, this is the code after reduction modulo kAlarmKinds.
    int code;
    const char *detail;
    Remark remark;
    // Raw device text compared exactly against the information text, before any translation.
    const char *from = nullptr;
    const char *to = nullptr;
};

constexpr int kAlarmEventType = 4;
// Alarm codes are state * 12 + kind. Example: 27 gives state 2 (Event Latch) and kind 3 (Motion
// Detect).
constexpr int kAlarmKinds = 12;

// Index 0 is never read, because deviceLogTypeText accepts only types from 1.
const char *const kTypeTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SystemManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "ConfigOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmEvent"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecordOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "UserManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "FileAccess"),
};

// Indexed by code / kAlarmKinds: 0 start, 1 stop, 2 latch. A higher quotient leaves the state
// empty.
const char *const kAlarmStates[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch"),
};

// Searched linearly by findOperation, where the first matching row wins. A pair missing here
// leaves detail and remark empty.
const TextRewrite kTextRewrites[] = {
    {1, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down"), Remark::Bracketed},
    {1, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed"), Remark::Bracketed, "TimeChanged",
     QT_TRANSLATE_NOOP("CLogInfoDevice", "Check Time")},
    {1, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time"), Remark::Bracketed},
    {1, 3, QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), Remark::DetailOnly},
    {1, 4, QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP"), Remark::Bracketed, "ServerError",
     QT_TRANSLATE_NOOP("CLogInfoDevice", "Server Error")},
    {1, 5, QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log"), Remark::Bracketed},
    {1, 6, QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), Remark::None},
    {1, 7, QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade"), Remark::Bracketed},
    {1, 8, QT_TRANSLATE_NOOP("CLogInfoDevice", "Update"), Remark::Bracketed},
    {1, 9, QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time"), Remark::Bracketed},
    {1, 10, QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat Server"), Remark::Bracketed},
    {1, 11, QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State"), Remark::Bracketed},

    {2, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Save Config"), Remark::ConfigKey},

    {3, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Driver"), Remark::Bracketed},
    {3, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver"), Remark::Bracketed},
    {3, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Over"), Remark::DetailOnly},
    {3, 3, QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed"), Remark::Bracketed},
    {3, 4, QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error"), Remark::Bracketed},

    {4, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"), Remark::StateChannel},
    {4, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Net"), Remark::StateChannel},
    {4, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Manual"), Remark::StateChannel},
    {4, 3, QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"), Remark::StateChannel},
    {4, 4, QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"), Remark::StateChannel},
    {4, 5, QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"), Remark::StateChannel},
    {4, 6, QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"), Remark::State},
    {4, 7, QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"), Remark::State},
    {4, 8, QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space"), Remark::State},
    {4, 9, QT_TRANSLATE_NOOP("CLogInfoDevice", "Net Abort"), Remark::State},
    {4, 10, QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Not Exist"), Remark::State},
    {4, 11, QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"), Remark::State},

    {5, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"), Remark::RecordTag},
    {5, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "Timing Record"), Remark::RecordTag},
    {5, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"), Remark::RecordTag},
    {5, 3, QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknow"), Remark::RecordTag},

    {6, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "Login"), Remark::Bracketed},
    {6, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout"), Remark::DetailOnly},
    {6, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "Restore"), Remark::Bracketed},
    {6, 3, QT_TRANSLATE_NOOP("CLogInfoDevice", "Add User"), Remark::Bracketed},
    {6, 4, QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify User"), Remark::Bracketed},
    {6, 5, QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete User"), Remark::Bracketed},
    {6, 6, QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Password"), Remark::Bracketed},
    {6, 7, QT_TRANSLATE_NOOP("CLogInfoDevice", "Add Group"), Remark::Bracketed},
    {6, 8, QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete Group"), Remark::Bracketed},
    {6, 9, QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Group"), Remark::Bracketed},

    {7, 0, QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error"), Remark::Bracketed},
    {7, 1, QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search"), Remark::Bracketed},
    {7, 2, QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access"), Remark::Bracketed},
};

// Configuration keys of a "Save Config" entry with their display texts (in English the
// key itself, or a spaced form of it).
struct ConfigKey
{
    // Compared exactly with the information text, case included.
    const char *key;
    const char *display;
};

// The display texts are the only parts translated; keys stay as the device sends them.
const ConfigKey kConfigKeys[] = {
    {"NetCommon", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetCommon")},
    {"NetDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDNS")},
    {"MotionDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "MotionDetect")},
    {"Record", QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")},
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Play Back")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"NetDHCP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDHCP")},
    {"General", QT_TRANSLATE_NOOP("CLogInfoDevice", "General")},
    {"Location", QT_TRANSLATE_NOOP("CLogInfoDevice", "Location")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Out")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"EncodeStaticParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParam")},
    {"EncodeStaticParamV2", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParamV2")},
    {"Encode", QT_TRANSLATE_NOOP("CLogInfoDevice", "Encode")},
    {"NetDDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDDNS")},
    {"NetEmail", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetEmail")},
    {"NetNTP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetNTP")},
    {"NetPPPoE", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetPPPoE")},
    {"Wifi", QT_TRANSLATE_NOOP("CLogInfoDevice", "Wifi")},
    {"Nat", QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat")},
    {"RS485", QT_TRANSLATE_NOOP("CLogInfoDevice", "RS485")},
    {"Param", QT_TRANSLATE_NOOP("CLogInfoDevice", "Param")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Driver")},
    {"StorageNotExist", QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageNotExist")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetIP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space")},
    {"Snapshot", QT_TRANSLATE_NOOP("CLogInfoDevice", "Snapshot")},
    {"RemoteDeviceV3", QT_TRANSLATE_NOOP("CLogInfoDevice", "RemoteDeviceV3")},
    {"Analyze", QT_TRANSLATE_NOOP("CLogInfoDevice", "Analyze")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"Net3G", QT_TRANSLATE_NOOP("CLogInfoDevice", "Net3G")},
    {"AlarmServer", QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmServer")},
    {"DecodeParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "DecodeParam")},
    {"Correspondent", QT_TRANSLATE_NOOP("CLogInfoDevice", "Correspondent")},
    {"NetAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAlarm")},
    {"PTZAlarmProtocol", QT_TRANSLATE_NOOP("CLogInfoDevice", "PTZAlarmProtocol")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "AccountManual")},
    {"ExUserMap", QT_TRANSLATE_NOOP("CLogInfoDevice", "ExUserMap")},
    {"Guide", QT_TRANSLATE_NOOP("CLogInfoDevice", "Guide")},
    {"TimeZone", QT_TRANSLATE_NOOP("CLogInfoDevice", "TimeZone")},
    {"VideoOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "VideoOut")},
    {"CarPlate", QT_TRANSLATE_NOOP("CLogInfoDevice", "CarPlate")},
    {"ParameterEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParameterEx")},
    {"NetAbort", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAbort")},
    {"ParamEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParamEx")},
    {"FtpAutoUpload", QT_TRANSLATE_NOOP("CLogInfoDevice", "FtpAutoUpload")},
    {"TranCommData", QT_TRANSLATE_NOOP("CLogInfoDevice", "TranCommData")},
};

// Example: "Play" gives tr("Play Back"). An unknown key such as "Foo" comes back unchanged and
// untranslated.
QString configDisplay(const QString &info)
{
    for (const ConfigKey &k : kConfigKeys) {
        if (info == QLatin1String(k.key))
            return tr(k.display);
    }
    return info;
}

// A remark's tag in brackets before its text, the same for every remark of a language.
QString tagged(const QString &tag, const QString &text)
{
    //: Device log, every remark that starts with a tag: %1 the tag (an operation, an event's state), %2 the text after it.
    return QCoreApplication::translate("CLogInfoDevice", "[%1]%2").arg(tag, text);
}

// Returns null when no row matches, which deviceLogText treats as an unknown code.
const TextRewrite *findOperation(int type, int code)
{
    for (const TextRewrite &op : kTextRewrites) {
        if (op.type == type && op.code == code)
            return &op;
    }
    return nullptr;
}

} // namespace

QString deviceLogTypeText(int logType)
{
    // Range-checked before indexing, so out-of-range types give an empty string.
    return logType >= 1 && logType <= DeviceLogTypes ? tr(kTypeTexts[logType]) : QString();
}

DeviceLogText deviceLogText(int logType, int code, const QString &info)
{
    DeviceLogText out;
    // Returns before any lookup, so type, detail and remark all stay empty.
    if (logType < 1 || logType > DeviceLogTypes)
        return out;
    out.type = deviceLogTypeText(logType);

    // Alarm events pack the event state and the alarm kind into the code.
    QString state;
    if (logType == kAlarmEventType) {
        // Example: code 15 gives s = 1 (Event Stop) and code 3 (Motion Detect). A negative code
        // such as -5 gives s = 0 and code -5, which matches no row.
        const int s = code / kAlarmKinds;
        code %= kAlarmKinds;
        // A state outside the table leaves the state empty, but the detail and remark are still
        // built.
        if (s >= 0 && s < int(std::size(kAlarmStates)))
            state = tr(kAlarmStates[s]);
    }
    const TextRewrite *op = findOperation(logType, code);
    if (!op)
        return out;

    out.detail = tr(op->detail);
    QString text = info;
    // Example: type 1, code 1, info "TimeChanged" gives text tr("Check Time"), so the remark reads
    // "[Time Changed]Check Time" in English.
    if (op->from && info == QLatin1String(op->from))
        text = tr(op->to);
    // Every arg() below fills all of its places in one pass, so a '%' in a translation or in
    // the device's text stays as it is.
    switch (op->remark) {
    case Remark::None: break;
    // Example: type 6, code 0, info "admin" gives "[Login]admin".
    case Remark::Bracketed: out.remark = tagged(out.detail, text); break;
    case Remark::DetailOnly: out.remark = out.detail; break;
    case Remark::RecordTag:
        // The information text is not used in this form; the remark is "[Record]" followed by the
        // detail.
        out.remark = tagged(QCoreApplication::translate("CLogInfoDevice", "Record"), out.detail);
        break;
    case Remark::StateChannel:
        //: Device log, an alarm event on a channel, after its state: %1 the alarm, %2 the channel's number.
        out.remark = tagged(
            state, QCoreApplication::translate("CLogInfoDevice", "%1%2 Channel").arg(out.detail, text));
        break;
    // Detail and text are joined without a separator, for example "[Event Stop]Net Abort" followed
    // by the information text.
    case Remark::State: out.remark = tagged(state, out.detail + text); break;
    // Example: info "NetDDNS" gives "[Save Config]NetDDNS".
    case Remark::ConfigKey: out.remark = tagged(out.detail, configDisplay(text)); break;
    }
    // With Remark::None only the type and detail are filled; the remark stays empty.
    return out;
}
