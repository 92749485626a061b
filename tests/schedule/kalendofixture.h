// Shared set-up of the schedule page tests: the local-settings fixture plus a small fleet
// with a 32-channel NVR, a camera and an offline NVR, temporary drives in place of the
// real ones, and helpers for the library's schedule store and the toast.
#ifndef KALENDOFIXTURE_H
#define KALENDOFIXTURE_H

#include "tests/testtimeouts.h"

#include "schedulefixture.h"

#include "platform/cdrivelist.h"

#include <pyxclient/PYXClient.h>
#include <pyxclient/PYXSim.h>

#include <vector>

inline constexpr char kScheduleFleet[] = R"json({"version": 1, "devices": [
  {"name": "Big NVR", "kind": "NVR", "analog": 0, "digital": 32, "ipv4": "192.0.2.20",
   "serial": "5A1D000000000020"},
  {"name": "Gate IPC", "kind": "IPC", "analog": 1, "ipv4": "192.0.2.31", "serial": "5A1D000000000031"},
  {"name": "Small NVR", "kind": "NVR", "analog": 0, "digital": 16, "ipv4": "192.0.2.40",
   "serial": "5A1D000000000040"},
  {"name": "Off NVR", "kind": "NVR", "analog": 0, "digital": 4, "ipv4": "192.0.2.70",
   "serial": "5A1D000000000070", "online": false}]})json";

class KalendoFixture : public ScheduleFixture
{
public:
    long big = 0;
    long gate = 0;
    long small = 0;
    long off = 0;

    // A clean store with the four devices added and logged in as far as they can.
    void resetFleet()
    {
        clearSettings();
        QCOMPARE(PYXSim_LoadFleet(kScheduleFleet), 4);
        big = addDevice("192.0.2.20", "Big NVR");
        gate = addDevice("192.0.2.31", "Gate IPC");
        small = addDevice("192.0.2.40", "Small NVR");
        off = addDevice("192.0.2.70", "Off NVR");
        QVERIFY(big > 0 && gate > 0 && small > 0 && off > 0);
        PYXSim_AdvanceClock(2000);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        PYX_DeviceInfo info;
        QTRY_VERIFY(CGlobalLogic::Instance()->getDeviceInfo(big, &info) > 0 && info.connState > 0);
        QTRY_VERIFY(CGlobalLogic::Instance()->getDeviceInfo(small, &info) > 0 && info.connState > 0);
        PYXSim_JournalClear();
        toast()->clear();
    }

    static long addDevice(const char *address, const char *name)
    {
        return CGlobalLogic::Instance()->addDevice(0, 0, QLatin1String(address), 34567, QString(),
                                                   QStringLiteral("admin"), QString(), QLatin1String(name), 0,
                                                   0, 0, 0);
    }

    // The store's schedule devices as "slot:device:channel".
    static QStringList storedSlots()
    {
        std::vector<PYX_KalendoDeviceInfo> buffer(36);
        const int n = PYX_Client_GetAllKalendoDevices(buffer.data(), 0);
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("%1:%2:%3")
                       .arg(buffer[i].slot)
                       .arg(buffer[i].deviceId)
                       .arg(buffer[i].channel);
        return out;
    }

    static QString toastText() { return toast()->text(); }
};

// Temporary folders in place of the drives; removed with the object.
class TemporaryDrives
{
public:
    explicit TemporaryDrives(int count, int systemIndex = -1)
    {
        for (int i = 0; i < count; ++i) {
            m_dirs.push_back(std::make_unique<QTemporaryDir>());
            roots << m_dirs.back()->path() + QLatin1Char('/');
        }
        CDriveList::setTestDrives(roots, systemIndex >= 0 ? roots.at(systemIndex) : QString());
    }
    ~TemporaryDrives()
    {
        CDriveList::setTestDrives({});
        CDriveList::clearTestSpace();
    }

    static constexpr qint64 GiB = qint64(1) << 30;
    QStringList roots;

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

#endif // KALENDOFIXTURE_H
