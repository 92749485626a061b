// Downloads of device records, by file and by time: H.264 files in the
// download folder, written on the I/O thread with one picture per recorded
// second, progress every 250 ms, stop with the partial file removed.
// Calls marked "locked" expect the library lock to be held.
#ifndef CPYXDOWNLOADS_H
#define CPYXDOWNLOADS_H

#include <pyxclient/PYXRecords.h>

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

class CPyxLibrary;
class CPyxEncodeJob;

class CPyxDownloads
{
public:
    static constexpr int kStepMs = 250;
    static constexpr int kFirstHandle = 1000;

    explicit CPyxDownloads(CPyxLibrary &lib);

    // Cancels every download without events, removing partial files. Locked.
    void clear();

    // Handle (1000 or above) or a failure. Locked.
    int startFile(const PYX_RecordInfo &record);
    int startTime(const PYX_TimeDownloadInfo &request);
    // 1 stopped, -1 unknown handle. Locked.
    int stop(long handle, bool byTime);
    // Ends the device's downloads (state -2, partial files removed). Locked.
    void endOfDevice(long deviceId);

    // "<device>_<channel + 1>_<begin>_<end>.h264" with a safe device name.
    static QString fileName(const QString &deviceName, int channel, int64_t begin, int64_t end);

private:
    struct Download
    {
        int handle = 0;
        bool byTime = false;
        long deviceId = 0;
        int channel = 0;
        QByteArray recordName; // the record's file name, D of the events
        QString path;
        QString savedName; // file name inside the download folder
        int64_t begin = 0;
        int64_t end = 0;
        int64_t frames = 0; // one per recorded second
        int steps = 1;
        int step = 0;
        bool cancelled = false;
        QString deviceName;
        QString channelName;
        QByteArray serial;
        bool ptz = false;
        int width = 0;
        int height = 0;
        std::shared_ptr<CPyxEncodeJob> job; // used on the I/O thread only
    };

    int begin(const std::shared_ptr<Download> &d);
    void runStep(int handle);
    void cancel(const std::shared_ptr<Download> &d, bool events);
    void postProgress(const Download &d, int perMille);
    void postState(const Download &d, int state);

    CPyxLibrary &m_lib;
    QMap<int, std::shared_ptr<Download>> m_active;
    int m_nextHandle = kFirstHandle;
    uint64_t m_generation = 1;
};

#endif // CPYXDOWNLOADS_H
