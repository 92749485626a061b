/*
 * Keeps the login, channel, counts, kind, serial and ability record of the bound device, and
 * attaches the object to widgets through a dynamic property that holds a guarded pointer. find
 * walks from an object up its parents to the nearest one that carries a live device. of wraps find
 * with a shared empty instance, and handTo and pass set the property so an object outside that
 * parent chain can still reach a device. bind copies a device info record at once; setCounts and
 * the setters change fields one at a time.
 */
#include "devconfig/framework/cbounddevice.h"

#include "bridge/cgloballogic.h"

#include <QPointer>
#include <QVariant>

#include <cstring>

namespace {

// The dynamic property an object is handed its device in (guarded: a device that is gone
// is no longer found).
constexpr char kBoundDeviceProperty[] = "zulBoundDevice";

} // namespace

CBoundDevice::CBoundDevice(QObject *parent)
    : QObject(parent)
{
}

CBoundDevice *CBoundDevice::find(const QObject *object)
{
    // The object itself is checked first, then each parent in turn. A property that is set but
    // whose guarded pointer has been cleared because its device was destroyed does not end the
    // walk, so an ancestor's device is found instead.
    for (const QObject *o = object; o; o = o->parent()) {
        const QVariant held = o->property(kBoundDeviceProperty);
        if (held.isValid()) {
            if (CBoundDevice *device = held.value<QPointer<CBoundDevice>>())
                return device;
        }
    }
    return nullptr;
}

const CBoundDevice &CBoundDevice::of(const QObject *object)
{
    // One shared empty device, built on first use, so callers always get a reference. Its fields
    // are the zero defaults and its ability record is null.
    static const CBoundDevice nothingBound;
    const CBoundDevice *device = find(object);
    return device ? *device : nothingBound;
}

void CBoundDevice::handTo(QObject *object)
{
    // A null object is ignored. The property goes on this object only; find's walk up the parents
    // is what lets its children reach the device.
    if (object)
        object->setProperty(kBoundDeviceProperty, QVariant::fromValue(QPointer<CBoundDevice>(this)));
}

void CBoundDevice::pass(const QObject *from, QObject *to)
{
    if (CBoundDevice *device = find(from))
        device->handTo(to);
}

bool CBoundDevice::hasAbility(Ability ability) const
{
    // Example: ability index 5 with a record reads byte 5. A negative index, an index at or past
    // PYX_AbilityBytes, or no record at all gives false without reading the record.
    const int n = int(ability);
    return m_abilities && n >= 0 && n < PYX_AbilityBytes && m_abilities[n] != 0;
}

void CBoundDevice::bind(long loginId, int channel, const PYX_DeviceInfo &info)
{
    m_loginId = loginId;
    m_channel = channel;
    m_alarmOutputs = info.alarmOutCount;
    m_analogChannels = info.analogCount;
    m_digitalChannels = info.digitalCount;
    m_alarmInputs = info.alarmInCount;
    m_deviceType = info.deviceType;
    // Exactly SerialBytes bytes are copied. The assertion stops the build if the info record's
    // serial field has another size.
    static_assert(sizeof(info.serial) == SerialBytes);
    std::memcpy(m_serial, info.serial, sizeof(m_serial));
}

void CBoundDevice::setCounts(int analog, int digital, int alarmInputs, int alarmOutputs)
{
    m_analogChannels = analog;
    m_digitalChannels = digital;
    m_alarmInputs = alarmInputs;
    m_alarmOutputs = alarmOutputs;
}
