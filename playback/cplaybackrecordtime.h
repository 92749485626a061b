#ifndef CPLAYBACKRECORDTIME_H
#define CPLAYBACKRECORDTIME_H

#include "bridge/pyxmetatypes.h"
#include "playback/cplaybackrecordbase.h"
#include "playback/csearchnames.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>

#include <array>

class CTimePanel;

// The time-mode record panel: one time-line row per device channel (at most 16), the
// day's recordings as coloured spans; a click plays the row's recordings from the
// clicked time in the row's pane, or every row at once with synchronous play.
class CPlaybackRecordTime : public CPlaybackRecordBase
{
    Q_OBJECT

public:
    static constexpr int kRows = 16;

    CPlaybackRecordTime(int firstWndNo, QWidget *parent);

    CTimePanel *panel() const { return m_panel; }
    // The names of a device channel a search asks for, read now.
    void noteChannel(long deviceId, int channel) { m_names.note(deviceId, channel); }
    int lastRow() const { return m_lastRow; }

signals:
    void playRecords(int index, const QList<PYX_RecordInfo> &records, const QDateTime &start);
    void currentItemChanged(int index);

public slots:
    void onClearRecordList();
    void onRecordSearched(long deviceId, long channel, const PYX_RecordInfo &record, int state);
    void onSeekTime(int index, const QDateTime &time);
    void onChangeCurrentItem(int index);
    void setItemCurrentTime(int index, const QDateTime &time);
    void onPlayRecordsDirect(int index, const QList<PYX_RecordInfo> &records);
    void onSynPlayStateChanged(int state);
    void onRecordTypeSearch(int type);

    void onPlayOrPause(int index) override;
    void StopPlayback(int wndNo) override;
    void onPreFrame(int wndNo) override;
    void onNextFrame(int wndNo) override;
    void onPlayRecord(int index) override;
    void onPlaybackFasted(int index) override;
    void onPlaybackSlowed(int index) override;

private:
    static QString channelKey(const PYX_RecordInfo &record);
    static QString recordKey(const PYX_RecordInfo &record);
    void seekRow(int row, const QDateTime &time);
    void playRow(int row);
    void showDate(const QDate &date);
    void labelRow(int row, const PYX_RecordInfo &record);
    // Runs action on every row while synchronous play is on, else on single.
    template <typename F>
    void forRows(int single, F action);

    CTimePanel *m_panel = nullptr;
    std::array<QMap<QString, PYX_RecordInfo>, kRows> m_rowRecords;
    QStringList m_channelKeys;
    // Names of the device channels searched, read as the search is made.
    CSearchNames m_names;
    QDate m_shownDate;
    int m_syncPlay = 0;
    int m_lastRow = -1;
    QDateTime m_earliestBegin;
};

#endif // CPLAYBACKRECORDTIME_H
