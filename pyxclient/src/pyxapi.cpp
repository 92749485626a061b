/*
 * Applies scripted replies to outgoing answers and renders API records as one-line journal text.
 * Each fmtRecord overload writes a record's identifying fields as Name{key=value, ...}, and the
 * header's fmtArg reaches them for record values and const record pointers. Text fields go through
 * fmtQuoted, which bounds and quotes them. Password fields are written as *** without being read.
 */
#include "pyxapi.h"

#include <cstring>

namespace pyx {

// Returns false when no reply is scripted for this function and selector, leaving result, buffer
// and length untouched so the caller answers normally.
bool scriptedReply(const char *function, int selector, int *result, void *buffer, int bufferSize, int *length)
{
    CPyxScripts::Reply r;
    if (!CPyxLibrary::instance().scripts().takeReply(QByteArray(function), selector, &r))
        return false;
    *result = r.result;
    // Without scripted data only the result changes.
    if (r.hasData) {
        if (buffer && bufferSize > 0)
            std::memcpy(buffer, r.data.constData(), size_t(qMin<qsizetype>(r.data.size(), bufferSize)));
        if (length)
            *length = r.length;
    }
    return true;
}

void fmtQuoted(QByteArray &o, const QByteArray &text)
{
    o += '"';
    // Cuts to 64 bytes before escaping, so each quote inside adds a backslash and the output can
    // exceed 66 bytes.
    QByteArray t = text.left(64);
    t.replace('"', "\\\"");
    o += t;
    o += '"';
}

void fmtRecord(QByteArray &o, const PYX_DeviceInfo &r)
{
    o += "DeviceInfo{id=" + QByteArray::number(r.deviceId) + ", name=";
    fmtQuoted(o, fieldText(r.name));
    o += ", address=";
    fmtQuoted(o, fieldText(r.address));
    // Only the password is masked; the name and address are journalled as text, each cut to 64
    // bytes.
    o += ", port=" + QByteArray::number(r.port) + ", password=***}";
}

void fmtRecord(QByteArray &o, const PYX_ModifyIPInfo &r)
{
    o += "ModifyIPInfo{ip=";
    fmtQuoted(o, fieldText(r.lan.ipv4));
    o += ", mask=";
    fmtQuoted(o, fieldText(r.lan.mask));
    o += ", user=";
    fmtQuoted(o, fieldText(r.user));
    o += ", password=***}";
}

void fmtRecord(QByteArray &o, const PYX_KalendoInfo &r)
{
    o += "KalendoInfo{wnd=" + QByteArray::number(r.wndNo) + ", recording=" + QByteArray::number(r.recording)
         + ", start=" + QByteArray::number(r.start) + ", end=" + QByteArray::number(r.end) + '}';
}

void fmtRecord(QByteArray &o, const PYX_KalendoDeviceInfo &r)
{
    o += "KalendoDeviceInfo{slot=" + QByteArray::number(r.slot) + ", device=" + QByteArray::number(r.deviceId)
         + ", channel=" + QByteArray::number(r.channel) + ", password=***}";
}

void fmtRecord(QByteArray &o, const PYX_KalendoTimeInfo &r)
{
    o += "KalendoTimeInfo{device=" + QByteArray::number(r.deviceId)
         + ", channel=" + QByteArray::number(r.channel) + '}';
}

void fmtRecord(QByteArray &o, const PYX_ProjectInfo &r)
{
    o += "ProjectInfo{id=" + QByteArray::number(r.id) + ", name=";
    fmtQuoted(o, fieldText(r.name));
    o += ", windows=" + QByteArray::number(r.windowCount) + '}';
}

void fmtRecord(QByteArray &o, const PYX_RecordInfo &r)
{
    o += "RecordInfo{device=" + QByteArray::number(r.deviceId) + ", channel=" + QByteArray::number(r.channel)
         + ", file=";
    fmtQuoted(o, fieldText(r.fileName));
    o += '}';
}

void fmtRecord(QByteArray &o, const PYX_TimeDownloadInfo &r)
{
    o += "TimeDownloadInfo{device=" + QByteArray::number(r.deviceId)
         + ", channel=" + QByteArray::number(r.channel) + ", begin=" + QByteArray::number(qlonglong(r.begin))
         + ", end=" + QByteArray::number(qlonglong(r.end)) + '}';
}

void fmtRecord(QByteArray &o, const PYX_LogInfo &r)
{
    o += "LogInfo{kind=" + QByteArray::number(r.logKind) + ", sub=" + QByteArray::number(r.subType)
         + ", device=" + QByteArray::number(r.deviceId) + '}';
}

void fmtRecord(QByteArray &o, const PYX_RecordSettingsInfo &r)
{
    // The path list appears only as its count, so three paths print paths=3.
    o += "RecordSettingsInfo{reserve=" + QByteArray::number(r.reserveMB) + ", packet="
         + QByteArray::number(r.packetMinutes) + ", overwrite=" + QByteArray::number(int(r.overwrite))
         + ", paths=" + QByteArray::number(qulonglong(r.recordPaths.size())) + '}';
}

} // namespace pyx
