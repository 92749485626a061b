// The simulated fleet: devices described by a JSON fleet file or the built-in
// default fleet. Run-time changes (addresses, firmware) are applied on top.
#ifndef CPYXFLEET_H
#define CPYXFLEET_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <pyxclient/PYXAbilities.h>

// Describes a simulated device fleet as plain value types. Each FleetEntry holds one device's
// network identity, credentials, channel layout, streams, disks, scheduled alarms and decoder
// sources. FleetClient, FleetWifi and the DDNS name list describe what surrounds the devices.
// CPyxFleet owns all of these and fills them from JSON text, a file or the built-in default.
// Callers look devices up by name or serial and can edit entries in place through the non-const
// entries() accessor.
enum class FleetKind
{
    DVR,
    NVR,
    IPC,
    Decoder,
    Plate,
    Lighting
};

struct FleetStream
{
    int width = 0;
    int height = 0;
    int fps = 25;
    int kbps = 0;
};

struct FleetDisk
{
    int totalMB = 0;
    int freeMB = 0;
};

struct FleetAlarm
{
    int channel = 0;
    int kind = 0;
    int everyS = 0;
    int durationS = 0;
    int offsetS = 0;
};

struct FleetSource
{
    int channel = 0; // digital channel of the recorder or decoder output
    QString source;  // fleet name of the source
    int sourceChannel = 0;
};

struct FleetEntry
{
    QString name;
    FleetKind kind = FleetKind::IPC;
    QByteArray kindText;
    QByteArray ipv4, mask, gateway;
    QByteArray ipv6, ipv6Prefix, ipv6Gateway;
    QByteArray domain;
    int port = 34567;
    int httpPort = 80;
    QByteArray user = "admin";
    QByteArray password;
    QByteArray serial;
    QByteArray mac;
    QByteArray cloudId;
    QByteArray uuid;
    int vendor = 0;
    bool onvif = false;
    int analog = 1;
    int digital = 0;
    int alarmIn = 0;
    int alarmOut = 0;
    QByteArray abilities; // 200 bytes
    // Reads the byte at the ability's enum value and treats any index at or past the array's end
    // as absent. With a 10-byte array, an ability numbered 12 yields false, so a short or empty
    // array disables features instead of reading out of range.
    bool hasAbility(Ability a) const { return int(a) < abilities.size() && abilities.at(int(a)) != 0; }
    bool online = true;
    bool lan = true;
    bool dhcp = true;
    QByteArray firmware;
    QStringList channelNames;
    QList<int> ptzChannels;
    QList<int> fisheyeChannels;
    FleetStream mainStream;
    FleetStream subStream;
    bool record = true;
    int historyDays = 30;
    int packetMinutes = 60;
    QList<FleetDisk> disks;
    QList<FleetAlarm> alarms;
    QList<FleetSource> decoderSources;
    int plateIntervalS = 0;
    int subDropEveryS = 0;
    QByteArray onlineVersion; // a newer firmware offered online (empty: none)

    int deviceType() const;
    // Analog and digital channels add up; the defaults give 1 + 0 = 1 channel.
    int channelCount() const { return analog + digital; }
    // Linear search of the listed channel numbers; a channel not in the list is not fisheye, and
    // duplicates change nothing.
    bool isFisheye(int channel) const { return fisheyeChannels.contains(channel); }
    bool hasPtz(int channel) const { return ptzChannels.contains(channel); }
};

struct FleetRemoteUser
{
    int type = 1;
    QByteArray name;
    QByteArray password;
};

struct FleetClient
{
    int platformCap = 1;
    int vendorCap = 3;
    // Kept apart from adminPassword so that a set but empty password can be told from none.
    bool hasAdminPassword = false;
    QByteArray adminPassword;
    QByteArray cloudServer = "cloud.zul.example";
    QList<FleetRemoteUser> remoteUsers;
    bool hasUpdate = false;
    QByteArray updateVersion;
    QByteArray updatePackage;
    QByteArray updateWhatsNew;
};

struct FleetWifi
{
    QByteArray ssid;
    int signal = 3;
    QByteArray encryption;
    QByteArray auth;
};

class CPyxFleet
{
public:
    CPyxFleet();

    // Replaces the fleet by the JSON text; on failure the fleet is unchanged and error says why.
    bool parse(const QByteArray &json, QString *error);
    bool loadFile(const QString &path, QString *error);
    void loadDefault();
    static QByteArray defaultJson();
    static QByteArray defaultAbilities(FleetKind kind);

    // Returns the live list, so edits made through it change what later indexOf and indexOfSerial
    // lookups see.
    QList<FleetEntry> &entries() { return m_entries; }
    const QList<FleetEntry> &entries() const { return m_entries; }
    int indexOf(const QString &name) const;
    int indexOfSerial(const QByteArray &serial) const;

    double timeScale() const { return m_timeScale; }
    // Paired with timeScale so callers can tell the default 1.0 from a value that was set.
    bool hasTimeScale() const { return m_hasTimeScale; }
    const FleetClient &client() const { return m_client; }
    const QList<FleetWifi> &wifi() const { return m_wifi; }
    const QList<QByteArray> &ddnsTaken() const { return m_ddnsTaken; }

private:
    QList<FleetEntry> m_entries;
    double m_timeScale = 1.0;
    bool m_hasTimeScale = false;
    FleetClient m_client;
    QList<FleetWifi> m_wifi;
    QList<QByteArray> m_ddnsTaken;
};

#endif // CPYXFLEET_H
