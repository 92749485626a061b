#ifndef CBOUNDDEVICE_H
#define CBOUNDDEVICE_H

#include "bridge/pyxabilities.h"

#include <QObject>

struct PYX_DeviceInfo;

// The device and channel the configuration screen is bound to: written by the function
// panel when it binds, read by the pages. The screen holds one and hands it to everything
// inside it; a window a page opens without a parent is handed its page's (GUI thread only).
class CBoundDevice : public QObject
{
    Q_OBJECT
public:
    static constexpr int SerialBytes = 64;

    explicit CBoundDevice(QObject *parent = nullptr);

    // The device an object works for: the one handed to it or to its nearest ancestor, or
    // an empty one (nothing bound, no abilities) outside the screen.
    static const CBoundDevice &of(const QObject *object);
    // As of(), for the panel that writes it; null outside the screen.
    static CBoundDevice *find(const QObject *object);
    // Hands this device to an object and everything under it.
    void handTo(QObject *object);
    // Hands the device of `from` (if any) to `to`.
    static void pass(const QObject *from, QObject *to);

    long loginId() const { return m_loginId; }
    int channel() const { return m_channel; } // -1 = the whole device
    int deviceType() const { return m_deviceType; }
    int analogChannels() const { return m_analogChannels; }
    int digitalChannels() const { return m_digitalChannels; }
    int alarmInputs() const { return m_alarmInputs; }
    int alarmOutputs() const { return m_alarmOutputs; }
    const char *serial() const { return m_serial; }
    // The 200 ability bytes (the function panel's record), or null while there is none.
    const char *abilities() const { return m_abilities; }
    // The ability byte is set (false while no record exists).
    bool hasAbility(Ability ability) const;

    // Takes the device, channel, counts, kind and serial of a binding.
    void bind(long loginId, int channel, const PYX_DeviceInfo &info);
    void setLoginId(long loginId) { m_loginId = loginId; }
    void setChannel(int channel) { m_channel = channel; }
    void setDeviceType(int type) { m_deviceType = type; }
    void setCounts(int analog, int digital, int alarmInputs, int alarmOutputs);
    // The ability record read in place (the panel's record); null for none.
    void setAbilities(char *record) { m_abilities = record; }

private:
    long m_loginId = 0;
    int m_channel = 0;
    int m_deviceType = 0;
    int m_analogChannels = 0;
    int m_digitalChannels = 0;
    int m_alarmInputs = 0;
    int m_alarmOutputs = 0;
    char m_serial[SerialBytes] = {};
    char *m_abilities = nullptr;
};

#endif // CBOUNDDEVICE_H
