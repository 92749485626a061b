// Playback in a window: device records (the simulated picture with the
// recorded time) and local files decoded through FFmpeg, with pause, speeds
// 1/8 to 8, frame steps, seek, position reports and the end of a run.
// Calls marked "locked" expect the library lock to be held.
#ifndef CPYXPLAYBACK_H
#define CPYXPLAYBACK_H

#include <pyxclient/PYXClient.h>

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CPyxLibrary;
class CPyxVideoDecoder;

struct PyxPlayFile
{
    QString path;        // local files
    int64_t beginMs = 0; // recorded time, ms since 1970
    int64_t endMs = 0;
    int frames = 0;
    std::shared_ptr<CPyxVideoDecoder> decoder; // used on the media thread only
};

struct PyxPlaybackRun
{
    int wnd = 0;
    bool local = false;
    long deviceId = 0;
    int channel = 0;
    QList<PyxPlayFile> files;
    int64_t spanBeginMs = 0;
    int64_t spanEndMs = 0;
    int file = 0;       // file being played
    int64_t playMs = 0; // recorded moment being played
    int speed = 1024;
    bool paused = false;
    bool ended = false;
    PYX_PosCallback callback = nullptr;
    void *user = nullptr;
    int64_t lastMs = 0; // simulated clock of the last advance
    int64_t nextReportMs = 0;
    double frameAcc = 0;
    // Local files: the frame wanted and the picture decoded on the media thread.
    int wantedFile = -1;
    int wantedFrame = -1;
    bool decodePending = false;
    QImage picture;
    qint64 pictureKey = 0;
};

class CPyxPlayback
{
public:
    static constexpr int kReportMs = 500;

    explicit CPyxPlayback(CPyxLibrary &lib);

    // Entry points (they take the lock themselves).
    int start(int wnd, const PYX_RecordInfo *files, int count, int64_t start, PYX_PosCallback callback,
              void *user);

    // Locked.
    int pause(int wnd);
    int status(int wnd, int *second) const;
    int stop(int wnd);
    int stopAll();
    int changeSpeed(int wnd, bool faster);
    int seek(int wnd, long position);
    int step(int wnd, int direction);
    int speed(int wnd) const;
    // Moves every run on to nowMs: frames, position reports, ends. Locked.
    void advance(int64_t nowMs);
    // Ends the run of a window: position -1 and 3/9 unless it already ended. Locked.
    void finish(int wnd, bool events);
    // The window's local picture, as decoded last. Locked.
    bool picture(const PyxPlaybackRun &run, QImage *out, qint64 *key) const;

    // A local file FFmpeg can open and decode.
    static bool playable(const QString &path);

private:
    PyxPlaybackRun *runOf(int wnd) const;
    void install(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run);
    void openFromDevice(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run,
                        const QByteArray &serial, bool ptz, const std::function<void()> &prepare);
    void openLocalFiles(int wnd, uint64_t token, const std::shared_ptr<PyxPlaybackRun> &run,
                        const std::function<void()> &prepare);
    void report(PyxPlaybackRun &run, long position);
    long positionOf(const PyxPlaybackRun &run) const;
    void moveTo(PyxPlaybackRun &run, int64_t ms);
    void requestDecode(PyxPlaybackRun &run);
    void decode(const std::shared_ptr<PyxPlaybackRun> &run);
    void end(int wnd, PyxPlaybackRun &run);

    CPyxLibrary &m_lib;
};

#endif // CPYXPLAYBACK_H
