#ifndef CPLAYBACKWIDGET_H
#define CPLAYBACKWIDGET_H

#include "bridge/pyxmetatypes.h"
#include "widgets/cdropwidget.h"

#include <QDateTime>
#include <QList>

#include <climits>

class CPlaybackGridPort;
class CPlaybackRecordBase;
class CPlaybackRecordList;
class CPlaybackRecordTime;
class CPlaybackSearchDevice;
class CPlaybackSearchLocal;
class CPlaybackToolBtnPanel;
class CTabWidget;
class QSlider;
class QToolButton;

// The playback page: searches recordings on the devices or on this computer, plays them
// by file or on a time line in 64 panes, and routes the tool strip's commands to the
// active pane through the active record panel.
class CPlaybackWidget : public CDropWidget
{
    Q_OBJECT

public:
    // Panes a new search stops, from the first.
    static constexpr int kStoppedOnSearch = 16;
    static constexpr int kPaneCount = 64;
    // Window type of playback panes.
    static constexpr int kPlaybackWndType = 2;

    CPlaybackWidget(QWidget *parent, int firstWndNo);

    int currentWnd() const { return m_currentWnd; }
    int firstWnd() const { return m_firstWnd; }
    int unusedValue() const { return m_unusedValue; }
    void setUnusedValue(int value) { m_unusedValue = value; }
    CPlaybackGridPort *grid() const { return m_grid; }
    // The search whose replies the record panels take: kNoSearch before the page's first
    // search and while none of its searches is answering.
    int currentSearch() const { return m_search; }
    static constexpr int kNoSearch = INT_MIN;

signals:
    void emitChangeWindowMode(int n);
    void emitclosePlayWnd(int wndNo);
    void emitPlayRecord(int index);
    void emitChangeLocalStyle();
    void emitChangeRemoteStyle();
    void emitChangeDevicesTree(int source);
    void emitChangedPausedStyleFrame(bool playing);
    void emitChangedPausedStyle(bool playing);
    void emitChangedStopedStyle(bool enabled);
    void playbackSlowedSpeed(int speed);
    void playbackFastedSpeed(int speed);
    void setCurModexIndex(int index);
    void preSearchRecord();

public slots:
    void onOpenFile();
    void onPlaybackRecordsByFile(const QList<PYX_RecordInfo> &records);
    void onPlaybackAlarmRecord(const PYX_RecordInfo &record);
    void onPlaybackRecordsByTime(int index, const QList<PYX_RecordInfo> &records, const QDateTime &start);
    void onActiveWnd(int index);
    void onToggleRecordPannel(bool on);
    void onToggleSearchPannelSource(int index);
    void onPlayTimeChanged(long wndNo, long position, long time);
    void onSeek(int value);
    void onPlayByTime(const QDateTime &time);
    void onPlayOrPause();
    void onStopBtnClicked();
    void onStoped(bool stopped, long info, int channel, int wndNo);
    void onNextFrame();
    void onPreFrame();
    void onSlowBtnClicked();
    void onFastBtnClicked();
    void onPlayLocalFile(const QString &path);
    void onToggleRecordPanelType(int type);
    void onQueryLocalRecord(long deviceId, int channel, const QDateTime &begin, const QDateTime &end,
                            int type);
    void onQueryDeviceRecord(long deviceId, int channel, const QDateTime &begin, const QDateTime &end,
                             int type, int seq);
    void onSearchRecord_CloseAllPlayBack();
    // A search reply: to both record panels when it answers the page's current search; a page
    // lists nothing it did not ask for.
    void onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record, int state, int search);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireParts();
    // Both record panels read the names of a channel the search asks for.
    void noteChannel(long deviceId, int channel);
    void emitSpeed(int speed);

    CTabWidget *m_searchTab = nullptr;
    CPlaybackGridPort *m_grid = nullptr;
    QSlider *m_slider = nullptr;
    CPlaybackRecordList *m_fileList = nullptr;
    CPlaybackRecordTime *m_timeView = nullptr;
    CPlaybackToolBtnPanel *m_toolStrip = nullptr;
    CPlaybackSearchDevice *m_devicePanel = nullptr;
    CPlaybackSearchLocal *m_localPanel = nullptr;
    QToolButton *m_recordToggle = nullptr;
    int m_currentWnd;
    int m_firstWnd;
    int m_unusedValue = 5;
    CPlaybackRecordBase *m_activePanel = nullptr;
    int m_search = kNoSearch;
};

#endif // CPLAYBACKWIDGET_H
