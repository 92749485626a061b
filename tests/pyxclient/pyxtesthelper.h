// Shared fixture of the client library tests: a temporary data folder, an
// event recorder behind the message callback, and short-hands.
#ifndef PYXTESTHELPER_H
#define PYXTESTHELPER_H

#include "tests/testtimeouts.h"

#include <pyxclient/PYXSim.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <mutex>

// One callback call, copied field by field. d is kept only as a pointer for identity checks, while
// data and the two texts hold copies of the bytes.
struct PyxEvent
{
    int type = 0;
    int sub = 0;
    long n1 = 0;
    int n2 = 0;
    int n3 = 0;
    void *d = nullptr;
    QByteArray data; // copy of D's bytes (library-owned data)
    intptr_t n4 = 0;
    intptr_t n5 = 0;
    // Filled only where the callback reads n4 or n5 as a zero-terminated text: n4 for events 3/10
    // and 3/11, n5 for event 3/24.
    QByteArray n4Text;
    QByteArray n5Text;

    // The first four bytes of data in host byte order, or 0 when fewer than four were copied.
    int dInt() const
    {
        int v = 0;
        if (data.size() >= 4)
            std::memcpy(&v, data.constData(), 4);
        return v;
    }
    // For example, type 4 with sub 1 gives "4/1".
    QString key() const { return QStringLiteral("%1/%2").arg(type).arg(sub); }
};

// How many bytes of D an event carries, as the event table gives them.
inline int pyxPayloadSize(int type, int sub)
{
    // Every type-8 event carries four bytes, whatever its sub.
    if (type == 8)
        return 4;
    // Type and sub are folded into one number, so type 1 with sub 10 is 110. This holds only while
    // sub stays below 100.
    switch (type * 100 + sub) {
    case 110: return int(sizeof(PYX_LogInfo));
    case 112: return int(sizeof(PYX_RecordInfo));
    case 318:
    case 319:
    case 401:
    case 410: return 4;
    case 322: return int(sizeof(PYX_ViewProjectInfo));
    case 402:
    case 403: return int(sizeof(PYX_BitRateAnswer));
    case 302:
    case 303:
    case 304:
    case 310:
    case 311:
    case 312:
    case 313:
    case 324:
    case 701: return -1; // zero-terminated text
    default: return 0;   // null, or the requester's own buffer
    }
}

class PyxRecorder
{
public:
    // A function-local static, so there is one recorder per process, built on first use.
    static PyxRecorder &instance()
    {
        static PyxRecorder r;
        return r;
    }

    // Runs on whatever thread the library calls from. Copying happens here because d belongs to
    // the library. Only the append happens under the lock.
    static void PYX_CALLTYPE callback(int type, int sub, long n1, int n2, int n3, void *d, intptr_t n4,
                                      intptr_t n5, void *)
    {
        PyxEvent e;
        e.type = type;
        e.sub = sub;
        e.n1 = n1;
        e.n2 = n2;
        e.n3 = n3;
        e.d = d;
        e.n4 = n4;
        e.n5 = n5;
        const int size = pyxPayloadSize(type, sub);
        // A size of 0 leaves data empty even when d is non-null.
        if (d && size > 0)
            e.data = QByteArray(static_cast<const char *>(d), size);
        else if (d && size < 0)
            e.data = QByteArray(static_cast<const char *>(d));
        if ((type == 3 && (sub == 10 || sub == 11)) && n4)
            e.n4Text = QByteArray(reinterpret_cast<const char *>(n4));
        if (type == 3 && sub == 24 && n5)
            e.n5Text = QByteArray(reinterpret_cast<const char *>(n5));
        std::lock_guard<std::mutex> g(instance().m_lock);
        instance().m_events.append(e);
    }

    // Returns a copy taken under the lock, so callers can iterate without holding it.
    QList<PyxEvent> events()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_events;
    }
    // Filters one snapshot; events that arrive later are not included.
    QList<PyxEvent> events(int type, int sub)
    {
        QList<PyxEvent> out;
        for (const PyxEvent &e : events())
            if (e.type == type && e.sub == sub)
                out.append(e);
        return out;
    }
    QStringList keys()
    {
        QStringList out;
        for (const PyxEvent &e : events())
            out.append(e.key());
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_events.clear();
    }

private:
    std::mutex m_lock;
    QList<PyxEvent> m_events;
};

// A library started on a temporary data folder with the given fleet (the
// built-in one when empty), time scale 0 and an empty store.
class PyxFixture
{
public:
    // The environment is set before PYX_Client_Init, and reset then loads the fleet. Returns false
    // if the temporary folder is invalid or init does not return 1.
    bool start(const QByteArray &fleetJson = QByteArray())
    {
        if (!m_dir.isValid())
            return false;
        qputenv("PYXSIM_DATA_DIR", QDir(m_dir.path()).absolutePath().toLocal8Bit());
        // Unset so that a PYXSIM_FLEET value from the calling environment cannot take the place of
        // the fleet reset loads.
        qunsetenv("PYXSIM_FLEET");
        qputenv("PYXSIM_ADMIN_PASSWORD", "adminpw");
        if (PYX_Client_Init(0, &PyxRecorder::callback, nullptr, 0) != 1)
            return false;
        return reset(fleetJson);
    }
    bool reset(const QByteArray &fleetJson = QByteArray())
    {
        // Scripts, clock and store are cleared before the fleet loads. The flush, recorder clear
        // and journal clear come after, so a test sees no event or journal line from loading.
        PYXSim_ClearScripts();
        PYXSim_SetManualClock(0);
        PYXSim_ResetStore();
        if (PYXSim_LoadFleet(fleetJson.constData()) < 1)
            return false;
        PYXSim_SetTimeScale(0);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        PyxRecorder::instance().clear();
        PYXSim_JournalClear();
        return true;
    }
    void stop() { PYX_Client_UnInit(); }
    QString path() const { return m_dir.path(); }

    // True only when PYXSim_Flush returns 1 within ZUL_FLUSH_TIMEOUT.
    static bool flush() { return PYXSim_Flush(ZUL_FLUSH_TIMEOUT) == 1; }

    // Adds a fleet device by IPv4 and waits for its login.
    static int addIPv4(const char *ip, const char *name, const char *password = "", int vendor = 0)
    {
        // Always uses port 34567 and user admin. The flush result is ignored, so a caller learns
        // only the id.
        const int id = PYX_Client_AddDeviceByIP(ip, 34567, "admin", password, vendor, name, 0, 0, 2, 0);
        flush();
        return id;
    }

    static QString lastJournal(const char *function)
    {
        int index = -1;
        // Walks every match to keep the last one, and returns an empty string when the function
        // never appears.
        for (int i = PYXSim_JournalFind(function, 0); i >= 0; i = PYXSim_JournalFind(function, i + 1))
            index = i;
        if (index < 0)
            return QString();
        char line[1024];
        PYXSim_JournalGet(index, line, sizeof(line));
        return QString::fromUtf8(line);
    }

private:
    QTemporaryDir m_dir;
};

#endif // PYXTESTHELPER_H
