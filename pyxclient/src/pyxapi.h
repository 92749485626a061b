// Plumbing of the entry points: the ready check, scripted results and the
// journal line written for every call.
#ifndef PYXAPI_H
#define PYXAPI_H

#include "cpyxlibrary.h"
#include "pyxtext.h"

#include <pyxclient/PYXClient.h>

#include <QByteArray>
#include <QString>

#include <type_traits>
#include <utility>

namespace pyx {

inline CPyxLibrary &lib()
{
    return CPyxLibrary::instance();
}

// An argument journalled as "***".
struct Secret
{
    const char *text;
};

void fmtRecord(QByteArray &o, const PYX_DeviceInfo &r);
void fmtRecord(QByteArray &o, const PYX_ModifyIPInfo &r);
void fmtRecord(QByteArray &o, const PYX_KalendoInfo &r);
void fmtRecord(QByteArray &o, const PYX_KalendoDeviceInfo &r);
void fmtRecord(QByteArray &o, const PYX_KalendoTimeInfo &r);
void fmtRecord(QByteArray &o, const PYX_ProjectInfo &r);
void fmtRecord(QByteArray &o, const PYX_RecordInfo &r);
void fmtRecord(QByteArray &o, const PYX_TimeDownloadInfo &r);
void fmtRecord(QByteArray &o, const PYX_LogInfo &r);
void fmtRecord(QByteArray &o, const PYX_RecordSettingsInfo &r);
void fmtQuoted(QByteArray &o, const QByteArray &text);

template <class P>
concept HasRecordFormat = requires(QByteArray &b, const P &r)
{
    fmtRecord(b, r);
};

template <class T>
void fmtArg(QByteArray &o, const T &v)
{
    if constexpr (std::is_same_v<T, Secret>) {
        o += v.text ? "***" : "null";
    } else if constexpr (std::is_same_v<T, QString>) {
        fmtQuoted(o, v.toLocal8Bit());
    } else if constexpr (std::is_same_v<T, const char *>) {
        if (v)
            fmtQuoted(o, argText(v, 64));
        else
            o += "null";
    } else if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_pointer_t<T>;
        if (!v) {
            o += "null";
        } else if constexpr (std::is_void_v<P> || std::is_function_v<P> || !std::is_const_v<P>) {
            o += "ptr";
        } else if constexpr (HasRecordFormat<P>) {
            fmtRecord(o, *v);
        } else {
            o += "ptr";
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        o += QByteArray::number(double(v));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        o += QByteArray::number(static_cast<qlonglong>(v));
    } else {
        fmtRecord(o, v);
    }
}

template <class... A>
QByteArray fmtCall(const char *name, const A &...args)
{
    QByteArray o(name);
    o += '(';
    bool first = true;
    auto one = [&](const auto &a) {
        if (!first)
            o += ", ";
        first = false;
        fmtArg(o, a);
    };
    (one(args), ...);
    (void)one;
    o += ')';
    return o;
}

// Applies a scripted reply of the function to an answer being sent: the result,
// and when the script carries data, its bytes (at most bufferSize) and its length.
bool scriptedReply(const char *function, int selector, int *result, void *buffer, int bufferSize,
                   int *length);

// Runs an entry point that writes a record: -1 before Init, a scripted result
// when one is set, else the body; the call is journalled with its result, and the
// record's size bytes are kept beside the line (none when record is null or size
// is not positive).
template <class F, class... A>
int apiCallKeeping(const char *name, const void *record, int size, F &&body, const A &...args)
{
    CPyxLibrary &lib = CPyxLibrary::instance();
    const CPyxJournal::Ticket ticket = lib.journal().begin();
    if (record && size > 0)
        lib.journal().keepRecord(ticket, QByteArray(static_cast<const char *>(record), size));
    int result;
    if (!lib.isReady())
        result = PYXResult::InvalidParam;
    else if (!lib.scripts().takeResult(QByteArray(name), &result))
        result = body();
    lib.journal().finish(ticket, fmtCall(name, args...) + " = " + QByteArray::number(result));
    return result;
}

// Runs an entry point as above, keeping no record.
template <class F, class... A>
int apiCall(const char *name, F &&body, const A &...args)
{
    return apiCallKeeping(name, nullptr, 0, std::forward<F>(body), args...);
}

} // namespace pyx

#endif // PYXAPI_H
