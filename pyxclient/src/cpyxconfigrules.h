// The table of configuration ids shared by the parts of CPyxConfig: how each id
// is filled, read and written, and small helpers over record bytes.
#ifndef CPYXCONFIGRULES_H
#define CPYXCONFIGRULES_H

#include "pyxtext.h"

#include <QByteArray>

#include <pyxclient/PYXVendor.h>

#include <cstdint>

namespace pyxconfig {

// How the library fills a fresh record of an id.
enum class Fill
{
    Zero,
    Ability,
    Version,
    NetCommon,
    Wifi,
    Ipv6,
    Disks,
    SysConfig,
    Serial,
    Uart,
    ChannelMode,
    Defaults,
    Encode,
    Overlay,
    Camera,
    Counts,
    Alarm,
    Accounts,
    Digital,
    Remote,
    Search,
    Maintenance,
    Export,
    Decoder,
    Analysis,
    Lighting,
    Sensor,
    LogStorage,
    Region,
    DdnsStatus,
    Save,
    SafeQuestion,
    Count
};

enum Flags : unsigned
{
    R = 1,           // readable
    W = 2,           // writable
    Device = 4,      // one record per device: the channel value is ignored
    AllChannels = 8, // one record per device holding every channel: the channel is checked, not kept
};

struct IdRule
{
    int id;
    unsigned flags;
    Fill fill;
    const char *key; // configuration key of the device log entry a save adds
};

// The row of an id, or null for an id the library does not know.
const IdRule *ruleOf(int id);

// The channel under which a device keeps the record of id asked for on channel:
// -1 for records kept once per device.
int storeChannel(int id, int channel);

template <class T>
T *as(QByteArray &block)
{
    return reinterpret_cast<T *>(block.data());
}

template <class T>
const T *as(const QByteArray &block)
{
    return reinterpret_cast<const T *>(block.constData());
}

inline uint32_t ipWord(const QByteArray &text)
{
    uint32_t v = 0;
    pyx::parseIPv4(text, &v);
    return v;
}

} // namespace pyxconfig

#endif // CPYXCONFIGRULES_H
