// Added devices and groups, their logins against the fleet, and the run-time
// state of fleet entries (online, reboots, clocks, alarm outputs).
#ifndef CPYXDEVICES_H
#define CPYXDEVICES_H

#include "cpyxrecordhistory.h"

#include <pyxclient/PYXRecords.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>

#include <cstdint>

class CPyxLibrary;
class QSqlDatabase;
struct FleetEntry;

struct PyxDevice
{
    PYX_DeviceInfo info;
    int fleetIndex = -1;     // entry reached at the last login attempt
    uint64_t loginToken = 0; // a newer attempt makes older login tasks stale
    bool hasBlock = false;
    PYX_DeviceStatusBlock block{};
    bool waitCredentials = false; // after -7, -8 or -27: only EditDevice tries again
    QMap<int, int> fisheyeModes;
};

struct PyxEntryState
{
    int64_t bootMs = 0;      // simulated clock at the last boot
    int64_t clockOffset = 0; // device clock minus simulated wall time, seconds
    QList<int64_t> failures; // times of wrong passwords
    int64_t lockedUntil = -1;
    bool busy = false; // rebooting or upgrading
    QList<int> alarmOutputs;
};

class CPyxDevices
{
public:
    explicit CPyxDevices(CPyxLibrary &lib);

    void clear();
    void load(QSqlDatabase &db);
    // After the fleet was (re)loaded: applies the stored fleet changes.
    void applyFleetChanges();
    void setFleetChange(const QByteArray &serial, const QByteArray &key, const QByteArray &value);

    // Highest device or group id the store holds; the next id never passes it.
    static constexpr int kMaxId = 1000000000;
    // Channels and alarm lines a device record can have (the per-channel arrays).
    static constexpr int kMaxChannels = 64;
    // Whether a device record's counts fit the per-channel arrays.
    static bool countsFit(const PYX_DeviceInfo &info);

    // Groups; 0 is the built-in "Default Group".
    QMap<int, QByteArray> groups;
    int nextGroupId = 2;
    // A new group id, or -1 when every id is used.
    int allocateGroupId();
    bool groupKnown(long groupId) const;
    void saveGroup(int id);
    void deleteGroup(int id);

    // Devices.
    QMap<int, PyxDevice> devices;
    int nextDeviceId = 1;
    PyxDevice *find(long id);
    PyxDevice *findByName(const QByteArray &name);
    // A new device id, or -1 when every id is used.
    int allocateDeviceId();
    void save(const PyxDevice &d);
    void erase(int id);
    void saveCounters();

    // Fleet matching and logins.
    int matchEntry(const PYX_DeviceInfo &info) const;
    static bool vendorFits(int vendor, const FleetEntry &e);
    const FleetEntry *entryOf(const PyxDevice &d) const;
    // An online device and its fleet entry, for one of its channels (any channel with
    // checkChannel false): 1 with *device and *entry set, else DeviceNotExist, Offline,
    // or InvalidParam for a channel it does not have.
    int onlineChannel(long deviceId, int channel, bool checkChannel, PyxDevice **device,
                      const FleetEntry **entry);
    PyxEntryState &entryState(int fleetIndex);
    QList<int> devicesOfEntry(int fleetIndex, bool onlineOnly) const;
    // Queues a login attempt (the delay depends on whether the fleet has an entry).
    void scheduleLogin(int deviceId, int64_t extraDelayMs = 0);
    void loginAll();
    // The fleet entry goes off or on line, with the device events.
    void setEntryOnline(int fleetIndex, bool online);
    // The device lost its connection (1/4 when it was online).
    void drop(PyxDevice &d);
    void refreshBlock(PyxDevice &d);
    // The same with the recording history of each channel worked out beforehand
    // (history[ch]: the fleet's schedule records at that moment), so that the
    // library's lock need not be held over it.
    void refreshBlock(PyxDevice &d, const bool *history);
    bool isOnline(long id);
    // Simulated device clock of an entry.
    int64_t deviceSeconds(int fleetIndex);

    // Periodic schedules of the fleet (alarms, plate recognitions).
    void armSchedules();
    void raiseAlarm(int fleetIndex, int channel, int kind, int state);
    // Alarms raised so far, by serial: they also appear as alarm and motion records.
    QHash<QByteArray, QList<PyxAlarmRecord>> alarmRecords;

    // Every device the last LAN search saw (added or not), and the automatic address
    // change setting.
    QList<PYX_LanDeviceInfo> lastSearch;
    bool autoModifyIP = false;
    PYX_LanDeviceInfo lanRecord(const FleetEntry &e, int family) const;
    // Gives a fleet entry a new IPv4 address (kept as a fleet change); its devices drop and follow.
    void changeEntryAddress(int fleetIndex, const QByteArray &ip, const QByteArray &mask,
                            const QByteArray &gateway);

    // Talk: one at a time.
    long talkDevice = 0;

private:
    void login(int deviceId, uint64_t token);
    void armAlarm(int fleetIndex, int alarmIndex, int64_t delayMs, uint64_t generation);
    void armPlate(int fleetIndex, int64_t delayMs, uint64_t generation);
    void armSubDrop(int fleetIndex, int64_t delayMs, uint64_t generation);

    CPyxLibrary &m_lib;
    uint64_t m_nextToken = 0;                       // never reset: stale login tasks never match a new device
    QHash<QByteArray, PyxEntryState> m_entryStates; // by serial
    QHash<QByteArray, QHash<QByteArray, QByteArray>> m_fleetChanges; // serial -> key -> value
};

#endif // CPYXDEVICES_H
