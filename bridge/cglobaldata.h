#ifndef CGLOBALDATA_H
#define CGLOBALDATA_H

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <map>

class CViewHost;

// One video pane's playing state.
struct PlayWndInfo
{
    int deviceId = 0;
    int channel = 0;
    int wndNo = 0;  // play-window number: page's first number + pane index
    int stream = 0; // stream handed to the library (0 main, 1 sub)
    bool record = false;
    bool audio = false;
};

// One device's run-time record.
struct DeviceState
{
    int vendor = 0;
    int deviceId = 0;
    bool talking = false;
};

// Program-wide run-time state shared by the bridge, the models, the live view
// and automatic capture: the panes that play, the panes to reopen (from the
// saved view, or closed because their device dropped), the live-view pages of
// the saved view, the device of the running two-way talk and a small record
// per device. GUI thread only.
//
// Lists keep insertion order and searches take the first match; nothing
// prevents two entries for one pane, so callers remove before they add.
class CGlobalData : public QObject
{
    Q_OBJECT

public:
    static constexpr int LivePageCount = 4; // function pages 2 to 5
    static constexpr int PanesPerPage = 64;

    static CGlobalData *Instance();
    static void UnInstance();

    void setSoundPath(const QString &path);
    QString getSoundPath() const;

    void setResumePreview(bool on);
    bool isResumePreview() const;

    // Live-view page index 0..3 (function page index + 2); other indexes are ignored.
    void setPageOpen(int index, bool open);
    bool isPageOpen(int index) const;
    void setPageWndCount(int index, int count);
    int getPageWndCount(int index) const;

    // Panes that play now.
    void addPlayWnd(int deviceId, int channel, int wndNo, int stream, bool record, bool audio);
    void removePlayWndByWnd(int wndNo);
    void removePlayWnd(int deviceId, int channel);
    bool findPlayWnd(int deviceId, int channel, PlayWndInfo *out) const;
    QList<PlayWndInfo> getPlayWndList() const;

    // Panes to reopen when their device comes online (filled from the saved view).
    void addResumeWnd(int deviceId, int channel, int wndNo, int stream, bool record, bool audio);
    bool takeResumeWnd(int deviceId, int channel, int *wndNo, int *stream);
    QList<PlayWndInfo> getResumeWndList() const;

    // Panes closed because their device dropped. The pointer form takes ownership.
    void addClosedWnd(const PlayWndInfo &info);
    void addClosedWnd(PlayWndInfo *info);
    bool findClosedWnd(int deviceId, int channel, int *wndNo, int *stream) const;
    void removeClosedWnd(int deviceId, int channel);
    // Whether a pane of the device waits to reopen: a closed one, or (with
    // resume on) one of the saved view.
    bool hasWndToReopen(int deviceId) const;

    // Per-device records; a second record for the same device is discarded.
    // The pointer form takes ownership.
    void insertDeviceState(const DeviceState &state);
    void insertDeviceState(DeviceState *state);
    void removeDeviceState(int deviceId);
    DeviceState *getDeviceState(int deviceId);

    void setTalkDevice(int deviceId);
    int getTalkDevice() const;

    // Lists that run a download now, so that closing the program can say so.
    void setDownloading(const QObject *list, bool running);
    bool hasDownloads() const;

    // The saved view, <userFolder>/preview.xml; false when it could not be written (a link, a
    // hard link, a folder or a pipe at its name, a full disk), which viewNotSaved tells.
    static bool savePreviewXml(const QString &userFolder);
    static void loadPreviewXml(const QString &userFolder, CViewHost *host);

    // The same, only when the user's setting Monitor/ResumePreview is on; at
    // start the resume flag is set before the file is read. True when the
    // setting is on.
    static bool restoreViewAtStart(const QString &userFolder, CViewHost *host);
    static bool saveViewAtExit(const QString &userFolder);

    // Opens live-view function page 2 and starts its tour.
    static void autoStartTour(CViewHost *host);

signals:
    // The saved view was not written: the file and why, as the operator reads it. Told once
    // while the same save keeps failing for the same reason (the restart's save and the end's
    // that follows it).
    void viewNotSaved(const QString &message);

private:
    CGlobalData();

    static CGlobalData *s_instance;

    QString m_soundPath;
    bool m_resumePreview = false;
    bool m_pageOpen[LivePageCount] = {};
    int m_pageWndCount[LivePageCount] = {};
    QList<PlayWndInfo> m_playList;
    QList<PlayWndInfo> m_resumeList;
    std::map<int, DeviceState> m_deviceStates; // node-based: records keep their address
    int m_talkDevice = -1;
    QList<PlayWndInfo> m_closedList;
    QSet<const QObject *> m_downloading;
    // The failure of the saved view told last; empty after a save that was written.
    QString m_toldViewFailure;
};

#endif // CGLOBALDATA_H
