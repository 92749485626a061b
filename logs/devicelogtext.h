#ifndef DEVICELOGTEXT_H
#define DEVICELOGTEXT_H

#include <QString>

// The words a device log entry shows: its Type column, the operation's name and the
// Remark column, from the entry's log type (1 to 7), operation code and information
// text. Unknown types and codes give empty texts.
struct DeviceLogText
{
    QString type;
    QString detail;
    QString remark;
};

// Log types 1 to DeviceLogTypes.
inline constexpr int DeviceLogTypes = 7;

DeviceLogText deviceLogText(int logType, int code, const QString &info);
// The translated name of a log type ("" outside 1 to DeviceLogTypes).
QString deviceLogTypeText(int logType);

#endif // DEVICELOGTEXT_H
