// The library instance: owns the threads, the fleet, the store and every part
// of the simulated state, all guarded by one lock.
#ifndef CPYXLIBRARY_H
#define CPYXLIBRARY_H

#include "cpyxclock.h"
#include "cpyxdispatcher.h"
#include "cpyxfleet.h"
#include "cpyxiothread.h"
#include "cpyxjournal.h"
#include "cpyxlog.h"
#include "cpyxscripts.h"
#include "cpyxstore.h"

#include <pyxclient/PYXClient.h>

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class CPyxDevices;
class CPyxUsers;
class CPyxProjects;
class CPyxConfig;
class CPyxDeviceLog;
class CPyxPlate;
class CPyxWindows;
class CPyxMedia;
class CPyxPtz;
class CPyxPlayback;
class CPyxDownloads;
class CPyxRecording;
class CPyxRecordIndex;
class CPyxTours;

class CPyxLibrary
{
public:
    static CPyxLibrary &instance();

    std::mutex &mutex() { return m_mutex; }
    bool isReady() const { return m_ready.load(); }

    int init(PYX_MsgCallback callback, void *user);
    int uninit();

    CPyxJournal &journal() { return m_journal; }
    CPyxDispatcher &dispatcher() { return m_dispatcher; }
    CPyxClock &clock() { return m_clock; }
    CPyxStore &store() { return m_store; }
    CPyxLog &log() { return m_log; }
    CPyxFleet &fleet() { return m_fleet; }
    CPyxScripts &scripts() { return m_scripts; }
    CPyxIoThread &io() { return m_io; }
    CPyxDevices &devices() { return *m_devices; }
    CPyxUsers &users() { return *m_users; }
    CPyxProjects &projects() { return *m_projects; }
    CPyxConfig &config() { return *m_config; }
    CPyxDeviceLog &deviceLog() { return *m_deviceLog; }
    CPyxPlate &plate() { return *m_plate; }
    CPyxWindows &windows() { return *m_windows; }
    CPyxIoThread &mediaThread() { return m_mediaThread; }
    CPyxMedia &media() { return *m_media; }
    CPyxPtz &ptz() { return *m_ptz; }
    CPyxPlayback &playback() { return *m_playback; }
    CPyxDownloads &downloads() { return *m_downloads; }
    CPyxRecording &recording() { return *m_recording; }
    CPyxRecordIndex &recordIndex() { return *m_recordIndex; }
    CPyxTours &tours() { return *m_tours; }

    // Events, always through the event thread's queue.
    void post(PYX_Event event, long n1, int n2 = 0, int n3 = 0, intptr_t n4 = 0, intptr_t n5 = 0);
    void postBuffer(PYX_Event event, long n1, int n2, int n3, void *d, intptr_t n4, intptr_t n5);
    void postInt(PYX_Event event, long n1, int n2, int n3, int32_t value, intptr_t n4 = 0, intptr_t n5 = 0);
    void postData(PYX_Event event, long n1, int n2, int n3, const QByteArray &data, intptr_t n4 = 0,
                  intptr_t n5 = 0);
    void postEvent(CPyxDispatcher::Event event);
    // A message for the operator (event 7/1).
    void postMessage(const QString &text);

    // Simulated delays: the entry point's base delay (and spread) times the time
    // scale, unless a test hook set the delay.
    int64_t delayFor(const char *function, int baseMs, int maxMs = -1);
    void after(const char *function, int baseMs, CPyxClock::Task task, int maxMs = -1);
    // Interval of a periodic schedule, or -1 when schedules are off (time scale 0).
    int64_t periodFor(int64_t ms) const;
    // A delay of ms times the time scale: 0 when either is 0, else at least 1 ms,
    // so no tiny scale turns a repeating schedule into a busy loop.
    int64_t scaledDelay(double ms) const;
    double timeScale() const { return m_timeScale.load(); }
    void setTimeScale(double scale) { m_timeScale.store(scale); }
    // Increases when the fleet is replaced; schedules of an older fleet stop.
    uint64_t fleetGeneration() const { return m_fleetGeneration; }
    // Restarts the fleet's periodic schedules (after a change of the time scale).
    void rearmSchedules();

    // A row of the store that cannot be right is left out of the state: one journal
    // and log line names it.
    void skipDamagedRow(const char *table, const QVariant &key, const char *why);

    int64_t nowSeconds() const { return m_clock.wallSeconds(); }

    QString dataDir() const { return m_dataDir; }
    QString defaultFolder(const char *name) const;

    // Replaces the fleet (from a file path or JSON text); the number of entries or -1.
    int loadFleet(const QByteArray &pathOrJson);
    // Empties the store and the state; recreates the default administrator.
    void resetStore();
    // Why changes stay in memory only ("<file>: <reason>": the store could not be opened, is
    // read only or cannot be written now); empty while the store keeps them. Under mutex().
    QString storeFailure() const;

private:
    CPyxLibrary();
    ~CPyxLibrary();
    void loadInitialFleet();
    void loadState();
    void startFleet();
    // Tells the operator that the store cannot be written, and why ("<file>: <reason>").
    void tellStoreFailure(const QString &failure);

    std::mutex m_mutex;
    std::atomic<bool> m_ready{false};
    std::atomic<double> m_timeScale{1.0};
    uint64_t m_fleetGeneration = 1;
    uint64_t m_delaySeq = 0;
    QString m_dataDir;
    QString m_programDir;
    // Why the store could not be opened at Init; empty when it was.
    QString m_unopenedStore;

    CPyxJournal m_journal;
    CPyxDispatcher m_dispatcher;
    CPyxClock m_clock;
    CPyxStore m_store;
    CPyxLog m_log;
    CPyxFleet m_fleet;
    CPyxScripts m_scripts;
    CPyxIoThread m_io;
    CPyxIoThread m_mediaThread{"pyx-media"};
    std::unique_ptr<CPyxDevices> m_devices;
    std::unique_ptr<CPyxUsers> m_users;
    std::unique_ptr<CPyxProjects> m_projects;
    std::unique_ptr<CPyxConfig> m_config;
    std::unique_ptr<CPyxDeviceLog> m_deviceLog;
    std::unique_ptr<CPyxPlate> m_plate;
    std::unique_ptr<CPyxWindows> m_windows;
    std::unique_ptr<CPyxMedia> m_media;
    std::unique_ptr<CPyxPtz> m_ptz;
    std::unique_ptr<CPyxPlayback> m_playback;
    std::unique_ptr<CPyxDownloads> m_downloads;
    std::unique_ptr<CPyxRecording> m_recording;
    std::unique_ptr<CPyxRecordIndex> m_recordIndex;
    std::unique_ptr<CPyxTours> m_tours;
};

// Locks the library state for the current scope.
using PyxGuard = std::lock_guard<std::mutex>;

#endif // CPYXLIBRARY_H
