#ifndef CCONNECTIONNODES_H
#define CCONNECTIONNODES_H

#include <QIcon>
#include <QList>
#include <QString>

#include <array>
#include <memory>

class QStandardItem;
struct PYX_DeviceInfo;

// Channel nodes of a device that comes online, made ahead on the library's
// event thread while the event waits in the bridge's queue: the GUI thread then
// only inserts them. A thousand recorders coming online make 160,000 nodes, and
// their allocations were most of the GUI thread's work.
//
// The model manager opens the store (GUI thread) with the icon and word its own
// nodes use; the bridge's callback prepares a device's nodes from its record;
// the manager takes them when it handles that device's connection, and builds
// in place when none match (no event came through the library, or the device
// changed meanwhile).
class CConnectionNodes
{
public:
    // Trees whose device nodes get channel nodes on a connection.
    enum Slot
    {
        PlainSlot,
        CheckSlot,
        SourceSlot,
        SlotCount
    };

    // What a device's channel nodes are made from.
    struct Facts
    {
        long deviceId = 0;
        int deviceType = 0;
        int vendor = 0;
        int analogCount = 0;
        int digitalCount = 0;
        bool operator==(const Facts &) const = default;
    };
    static Facts factsOf(const PYX_DeviceInfo &device);

    struct Ready
    {
        Facts facts;
        std::array<QList<QStandardItem *>, SlotCount> nodes;
        Ready() = default;
        Ready(const Ready &) = delete;
        Ready &operator=(const Ready &) = delete;
        ~Ready();
    };

    // The channel nodes of a device for one tree: the first made in full, the
    // others copied from it with their own number and text (one allocation for
    // each node's data). Touches nothing shared: any thread may call it.
    static QList<QStandardItem *> build(const QIcon &icon, const QString &word, int tree, int count,
                                        const Facts &device, bool onConnection);

    // GUI thread: nodes are prepared from now on, with this icon and word.
    static void open(const QIcon &icon, const QString &word);
    // GUI thread: no more are prepared; those not taken are freed.
    static void close();
    // Library thread: makes the nodes of a device that came online.
    static void prepare(long deviceId);

    // GUI thread: the nodes made for this device, if they were made for what it
    // is now, with this icon and word; null otherwise.
    static std::unique_ptr<Ready> take(const PYX_DeviceInfo &device, const QIcon &icon, const QString &word);
    // Whether READY (null allowed) holds COUNT nodes for the tree.
    static bool fits(const Ready *ready, Slot slot, int count);
    // GUI thread: what is left of READY (lists whose nodes went to the trees are
    // cleared, keeping their storage) is freed by the library's thread at its
    // next preparation: memory made there and freed here would make the two
    // threads wait for each other's allocator.
    static void giveBack(std::unique_ptr<Ready> ready);
};

#endif // CCONNECTIONNODES_H
