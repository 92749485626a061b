// Local recording: a play window records while it shows a live stream and
// its plan is on now, into H.264 files of the record folder cut every packet
// time, with the reserved free space kept (oldest recordings deleted, or the
// recording stopped); alarm recordings of a span; the local record search.
// Calls marked "locked" expect the library lock to be held.
#ifndef CPYXRECORDING_H
#define CPYXRECORDING_H

#include "cpyxpicture.h"

#include <pyxclient/PYXRecords.h>

#include <QImage>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

class CPyxLibrary;
class CPyxEncodeJob;

struct PyxRecordingRun
{
    int wnd = 0;
    long deviceId = 0;
    int channel = 0;
    int type = 4;
    QString deviceName;
    QString channelName;
    QByteArray serial;
    bool ptz = false;
    QImage scene;
    int width = 704;
    int height = 576;
    int fps = 25;
    QString folder;          // the record path in use
    QString path;            // the file being written
    int64_t fileBegin = 0;   // seconds since 1970
    int64_t fileStartMs = 0; // simulated clock at the file's start
    int64_t framesQueued = 0;
    int64_t packetMs = 0;
    int64_t nextSpaceCheckMs = 0;
    std::shared_ptr<CPyxEncodeJob> job; // used on the I/O thread only
};

class CPyxRecording
{
public:
    static constexpr int kSpaceCheckMs = 10000;

    explicit CPyxRecording(CPyxLibrary &lib);

    // Stops every recording and alarm recording without events. Locked.
    void clear();

    // Whether a window plan records at the moment (local time).
    static bool planOnNow(const PYX_KalendoInfo &plan, int64_t now);

    // Starts or stops the window's recording as its stream and plan say. Locked.
    void evaluate(int wnd);
    // Stops the window's recording: 3/4 and 1/14 with events. Locked.
    void stop(int wnd, bool events);
    // StopAllRecord: stops the running recordings; the plans stay. Locked.
    int stopAll();
    // Frames, file cuts, plans and free space, up to nowMs. Locked.
    void advance(int64_t nowMs);
    bool active() const;
    bool recordsChannel(long deviceId, int channel) const;

    // Alarm recordings. Locked.
    int startAlarm(long deviceId, int channel, int kind, int64_t from, int64_t to);
    int stopAlarm(long deviceId, int channel, int kind);

    // Local record search. Locked.
    int query(long deviceId, int channel, int64_t begin, int64_t end, int type, PYX_RecordInfo *out,
              int capacity);

    // The first record path that exists (or can be made) and is writable, or empty. Locked.
    QString recordFolder() const;
    static QString folderName(const QString &deviceName, int channel);

private:
    bool startRun(int wnd);
    bool openFile(PyxRecordingRun &run, int64_t nowMs);
    void closeFile(PyxRecordingRun &run);
    void queueFrames(PyxRecordingRun &run, int64_t nowMs);
    // False when the recording must stop for want of space.
    bool keepSpace(PyxRecordingRun &run);
    void writeAlarm(int handle);

    struct AlarmWrite
    {
        std::shared_ptr<CPyxEncodeJob> encoder;
        QByteArray serial;
        int channel = 0;
        int64_t from = 0;
        bool ptz = false;
        PyxView view;
        PyxOverlay overlay;
        int fps = 25;
        int64_t total = 0;
        int64_t next = 0;
        QString path;
        uint64_t generation = 0;
    };
    void writeAlarmChunk(const std::shared_ptr<AlarmWrite> &task);

    struct AlarmJob
    {
        long deviceId = 0;
        int channel = 0;
        int kind = 0;
        int64_t from = 0;
        int64_t to = 0;
        uint64_t generation = 0;
    };

    CPyxLibrary &m_lib;
    QMap<int, AlarmJob> m_alarms;
    int m_nextAlarm = 1000;
    uint64_t m_generation = 1;
    int64_t m_lastPlanCheckS = 0;
};

#endif // CPYXRECORDING_H
