// Configuration records by id: the per-id table, default records built from
// the fleet, the device's own rules for writes, and the stored records
// (per fleet device serial, channel value and id).
#ifndef CPYXCONFIG_H
#define CPYXCONFIG_H

#include <QByteArray>
#include <QHash>

class CPyxLibrary;
class QSqlDatabase;
struct PyxDevice;
struct FleetEntry;

class CPyxConfig
{
public:
    enum Kind
    {
        Config = 0,
        Function = 1,
        State = 2
    };

    struct Reply
    {
        int result = 1;
        int length = 0;  // N4
        QByteArray data; // bytes to write into the requester's buffer
    };

    explicit CPyxConfig(CPyxLibrary &lib);

    void clear();
    void load(QSqlDatabase &db);

    // Stored records.
    bool has(const QByteArray &serial, int channel, int kind, int id) const;
    QByteArray get(const QByteArray &serial, int channel, int kind, int id) const;
    void put(const QByteArray &serial, int channel, int kind, int id, const QByteArray &data);
    void remove(const QByteArray &serial, int channel, int kind, int id);
    // Stores a record of the fleet entry as if the device had saved it, so the next
    // read of (channel, id) returns it; false for an id whose reads are not of a
    // stored record, a channel outside the entry or a size other than the id's.
    bool putAsSaved(const FleetEntry &e, int channel, int id, const QByteArray &data);

    // The table of ids.
    static bool known(int id);
    static int sizeOf(int id);
    static bool readable(int id);
    static bool writable(int id);
    static const char *logKey(int id);

    // A read of the device's record (the device is online). size is the request's size.
    Reply read(PyxDevice &d, int channel, int id, int size, int extra);
    // A write; data has already been checked against the id's size.
    int write(PyxDevice &d, int channel, int id, const QByteArray &data);
    // Checks common to reads and writes: unknown id, channel, kind of device.
    int check(PyxDevice &d, int channel, int id, bool forWrite) const;

    // Channel names as the device reports them (saved through id 42, else the fleet's).
    QByteArray channelName(const FleetEntry &e, int channel) const;
    void fillDecoderStatus(const FleetEntry &e, char *block13696);
    QByteArray wifiList() const;
    // The online fleet entry and channel a decoder's digital output shows (its id-63
    // record, else the fleet's sources); false when the output has none.
    bool decoderSource(const FleetEntry &e, int digitalChannel, QByteArray *serial, int *channel) const;

    // Address changes saved through ids 2 and 12 take effect at the next reboot.
    struct PendingAddress
    {
        QByteArray ip;
        QByteArray mask;
        QByteArray gateway;
    };
    QHash<QByteArray, PendingAddress> pendingAddress;

private:
    int store(PyxDevice &d, const FleetEntry &e, int channel, int keyChannel, int id, const QByteArray &data,
              bool &log);
    QByteArray defaultRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size);
    QByteArray currentRecord(PyxDevice &d, const FleetEntry &e, int channel, int id, int size);
    int writeAccounts(const FleetEntry &e, int id, const QByteArray &data);
    QByteArray accounts(const FleetEntry &e);
    int writeDdns(const FleetEntry &e, int channel, const QByteArray &data);
    QByteArray exportRecords(const FleetEntry &e);
    int importRecords(const FleetEntry &e, const QByteArray &data);
    QByteArray remoteSearch(const FleetEntry &e, int size, int extra);
    int modifyRemoteAddress(const QByteArray &data);
    void restoreDefaults(const FleetEntry &e, const QByteArray &data);
    int sourceState(const FleetEntry &e, int digitalChannel, QByteArray *sourceName) const;
    QByteArray lightingRecord(PyxDevice &d, const FleetEntry &e);
    QByteArray sensorRecord(PyxDevice &d, const FleetEntry &e);

    static QByteArray key(const QByteArray &serial, int channel, int kind, int id);

    CPyxLibrary &m_lib;
    QHash<QByteArray, QByteArray> m_records;
};

#endif // CPYXCONFIG_H
