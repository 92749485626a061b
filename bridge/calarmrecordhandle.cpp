/*
 * Turns alarm log entries into channel recordings. onAlarmInfo goes on only when the global
 * alarm-record setting is on and the subtype is input or motion; it then finds or makes the
 * CAlarmRecord kept under a "device:channel" key and starts it. The singleton is made on first use
 * and owns every record, deleting them all when UnInstance destroys it.
 */
#include "calarmrecordhandle.h"

#include "calarmrecord.h"

#include "core/cmainini.h"

CAlarmRecordHandle *CAlarmRecordHandle::s_instance = nullptr;

namespace {

constexpr int kRecordInputKind = 1;
constexpr int kRecordMotionKind = 2;

} // namespace

CAlarmRecordHandle *CAlarmRecordHandle::Instance()
{
    if (!s_instance)
        s_instance = new CAlarmRecordHandle;
    return s_instance;
}

void CAlarmRecordHandle::UnInstance()
{
    // Resetting the pointer lets the next Instance() build a fresh handle.
    delete s_instance;
    s_instance = nullptr;
}

CAlarmRecordHandle::CAlarmRecordHandle()
    : QObject(nullptr)
{
}

CAlarmRecordHandle::~CAlarmRecordHandle()
{
    qDeleteAll(m_records);
    m_records.clear();
}

QString CAlarmRecordHandle::key(long deviceId, int channel)
{
    // Device 7, channel 2 gives "7:2".
    return QStringLiteral("%1:%2").arg(deviceId).arg(channel);
}

CAlarmRecord *CAlarmRecordHandle::record(long deviceId, int channel) const
{
    return m_records.value(key(deviceId, channel), nullptr);
}

void CAlarmRecordHandle::onAlarmInfo(const PYX_LogInfo &entry)
{
    if (!CMainIni::getAlarmGlobalAlarmRecord())
        return;
    if (entry.subType != kRecordInputKind && entry.subType != kRecordMotionKind)
        return;
    const QString k = key(entry.deviceId, entry.channel);
    // operator[] adds an empty entry for a new key and the next line fills it, so each channel
    // gets one record; a later alarm of the other kind reuses it and keeps the first kind.
    CAlarmRecord *&r = m_records[k];
    if (!r)
        r = new CAlarmRecord(entry.deviceId, entry.channel, entry.subType, RecordSeconds);
    // A channel that is already recording ignores this start, so a repeated alarm does not
    // lengthen the 15 seconds.
    r->start();
}
