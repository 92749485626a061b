// The client library's local store (pyxclient.db): the library starts on the input
// as its store, lists what it loaded, tries a login and stops.
#include "fuzzcommon.h"

#include <pyxclient/PYXClient.h>

#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    fuzz::libraryStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The whole store folder is removed before the input is written as pyxclient.db, so files the
    // library left beside the previous store do not carry over.
    QDir(fuzz::programFolder().filePath(QStringLiteral("store"))).removeRecursively();
    fuzz::writeInput(QStringLiteral("store/pyxclient.db"), data, size);
    if (PYX_Client_Init(0, nullptr, nullptr, 0) != 1)
        return 0;
    qint64 sink = 0;
    // Each buffer is passed with its capacity in the count, and the count that comes back is
    // clamped to 0..capacity before indexing: a reported 5000 devices reads only 1024.
    std::vector<PYX_DeviceGroupInfo> groups(256);
    int groupCount = int(groups.size());
    PYX_Client_GetGroupList(groups.data(), &groupCount);
    std::vector<PYX_DeviceInfo> devices(1024);
    // g = -1 lists the devices of group 0 before those of each group reported.
    for (int g = -1; g < qBound(0, groupCount, int(groups.size())); ++g) {
        int count = int(devices.size());
        PYX_Client_GetLocalDeviceList(g < 0 ? 0 : groups[size_t(g)].groupId, devices.data(), &count);
        for (int i = 0; i < qBound(0, count, int(devices.size())); ++i)
            sink += qint64(devices[size_t(i)].analogCount) + devices[size_t(i)].digitalCount;
    }
    sink += PYX_Client_UserLogin("admin", "", 0, nullptr);
    fuzz::keep(sink);
    PYX_Client_UnInit();
    return 0;
}
