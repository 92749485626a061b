#ifndef CALARMRECORDHANDLE_H
#define CALARMRECORDHANDLE_H

#include "pyxmetatypes.h"

#include <QHash>
#include <QObject>
#include <QString>

class CAlarmRecord;

// Alarm-linked recording: when AlarmGlobal/AlarmRecord is on, a motion or
// external-input alarm records its channel for 15 seconds. One CAlarmRecord
// per device channel, kept for the rest of the run. Not wired by default:
// whoever wants it connects the bridge's alarmInfo to onAlarmInfo.
class CAlarmRecordHandle : public QObject
{
    Q_OBJECT

public:
    static constexpr int RecordSeconds = 15;

    static CAlarmRecordHandle *Instance();
    static void UnInstance();

    // The record of "device:channel", or null.
    CAlarmRecord *record(long deviceId, int channel) const;

public slots:
    void onAlarmInfo(const PYX_LogInfo &entry);

private:
    CAlarmRecordHandle();
    ~CAlarmRecordHandle() override;

    static QString key(long deviceId, int channel);

    static CAlarmRecordHandle *s_instance;
    QHash<QString, CAlarmRecord *> m_records;
};

#endif // CALARMRECORDHANDLE_H
