// Lists the simulated fleet as a LAN search sees it, adds every device and
// prints the connection events the library reports.
#include <pyxclient/PYXSim.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// Taken by onMessage around each printed event, so two events printed at the same time keep their
// lines whole.
std::mutex g_printLock;

// Maps the N3 code of a connection event to text; any code not listed, such as 0, prints as
// "other".
const char *statusText(int code)
{
    switch (code) {
    case 1: return "online";
    case -3: return "offline (-3)";
    case -4: return "timeout (-4)";
    case -7: return "invalid password (-7)";
    case -8: return "user unknown (-8)";
    case -27: return "user locked (-27)";
    default: return "other";
    }
}

// Type 1, subtype 3 is printed as a connection event: N1 is taken as the device id to look up its
// name and N3 as its status; every other event is printed with all of its raw numbers.
void PYX_CALLTYPE onMessage(int type, int sub, long n1, int n2, int n3, void *, intptr_t n4, intptr_t n5,
                            void *)
{
    std::lock_guard<std::mutex> g(g_printLock);
    if (type == 1 && sub == 3) {
        PYX_DeviceInfo info;
        PYX_Client_GetDeviceInfo(n1, &info);
        std::printf("  event 1/3  device %ld \"%s\": %s\n", n1, info.name, statusText(n3));
    } else {
        std::printf("  event %d/%d  N1=%ld N2=%d N3=%d N4=%ld N5=%ld\n", type, sub, n1, n2, n3, long(n4),
                    long(n5));
    }
}

// Prints the label padded to 44 columns and the value the add call returned, so refused additions
// show their result too.
void add(const char *what, int id)
{
    std::printf("%-44s -> %d\n", what, id);
}

} // namespace

int main()
{
    // Unless a data folder is given, the simulator gets a temporary one that is removed when temp
    // goes out of scope at the end of main.
    QTemporaryDir temp;
    if (qEnvironmentVariableIsEmpty("PYXSIM_DATA_DIR"))
        qputenv("PYXSIM_DATA_DIR", QDir(temp.path()).absolutePath().toLocal8Bit());
    PYX_Client_Init(0, onMessage, nullptr, 0);

    std::printf("LAN search (IPv4), fleet devices that are online and on the LAN:\n");
    // count passes in the room in found and is passed by pointer, so it is set back to 64 before
    // the second search.
    static PYX_LanDeviceInfo found[64];
    int count = 64;
    PYX_Client_SearchDevice(found, &count, 1, 100, 0);
    for (int i = 0; i < count; ++i)
        std::printf("  %-18s %-14s port %d  serial %s  MAC %s  type %d\n", found[i].hostName, found[i].ipv4,
                    found[i].port, found[i].serial, found[i].mac, found[i].deviceType);
    count = 64;
    PYX_Client_SearchDevice(found, &count, 1, 100, 1);
    std::printf("LAN search (IPv6):\n");
    for (int i = 0; i < count; ++i)
        std::printf("  %-18s %s\n", found[i].hostName, found[i].ipv6);

    std::printf("\nAdding devices:\n");
    add("Lobby DVR by IPv4",
        PYX_Client_AddDeviceByIP("192.0.2.10", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0));
    add("Yard NVR by IPv6, empty password",
        PYX_Client_AddDeviceByIP("2001:db8::20", 34567, "admin", "", 0, "Yard NVR", 0, 0, 1, 0));
    add("Gate IPC by domain",
        PYX_Client_AddDeviceByIP("gate.zul.example", 34567, "admin", "", 0, "Gate IPC", 0, 0, 2, 0));
    add("Hall Fisheye by IPv4",
        PYX_Client_AddDeviceByIP("192.0.2.32", 34567, "admin", "", 0, "Hall Fisheye", 0, 0, 2, 0));
    add("Plate Cam by IPv4",
        PYX_Client_AddDeviceByIP("192.0.2.40", 34567, "admin", "", 0, "Plate Cam", 0, 0, 2, 0));
    add("Wall Decoder by IPv4",
        PYX_Client_AddDeviceByIP("192.0.2.50", 34567, "admin", "", 0, "Wall Decoder", 0, 0, 3, 0));
    add("Light Controller by IPv4 (vendor 8)",
        PYX_Client_AddDeviceByIP("192.0.2.60", 34567, "admin", "", 8, "Light Controller", 0, 0, 2, 0));
    add("Spare NVR by IPv4 (offline)",
        PYX_Client_AddDeviceByIP("192.0.2.70", 34567, "admin", "", 0, "Spare NVR", 0, 0, 1, 0));
    add("Remote Cam by cloud id",
        PYX_Client_AddDeviceByID("5A1D000000000099_000000000000", "admin", "", 0, "Remote Cam", 0));
    add("Remote Cam again by UUID",
        PYX_Client_AddDeviceByUUID("SIM-UUID-0099", "admin", "", 0, "Remote Cam UUID", 0));
    add("An address outside the fleet",
        PYX_Client_AddDeviceByIP("192.0.2.99", 34567, "admin", "", 0, "Nobody", 0, 0, 2, 0));
    // Same name as the first device but a different address; the printed value shows what the
    // library returns for it.
    add("Same name again (refused)",
        PYX_Client_AddDeviceByIP("192.0.2.11", 34567, "admin", "", 0, "Lobby DVR", 0, 0, 0, 0));

    std::printf("\nConnect events:\n");
    // Flushed so the heading is written out before any event lines the callback prints while main
    // waits.
    std::fflush(stdout);
    // Logins answer after 200 ms, the address outside the fleet after 3 s.
    PYXSim_WaitForEvent(
        1, 3, PYX_Client_AddDeviceByIP("192.0.2.98", 34567, "admin", "", 0, "Last", 0, 0, 0, 0), 10000);
    PYXSim_Flush(5000);

    std::printf("\nDevices and their state:\n");
    PYX_DeviceInfo info;
    // The device list is walked while GetFirstDevice or GetNextDevice returns 1.
    for (int more = PYX_Client_GetFirstDevice(&info, 1); more == 1; more = PYX_Client_GetNextDevice(&info, 1))
        std::printf("  %2d %-18s %-20s state %-3d serial %-16s channels %d+%d type %d\n", info.deviceId,
                    info.name, info.address, info.connState, info.serial, info.analogCount, info.digitalCount,
                    info.deviceType);
    PYX_Client_UnInit();
    return 0;
}
