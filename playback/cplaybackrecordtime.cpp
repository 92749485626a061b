/*
 * Lays search results out on a time panel, one row per device channel, and turns panel clicks and
 * playback buttons into playRecords signals or library calls. onRecordSearched files each reply
 * under its channel's row, found through the "device-channel" keys in m_channelKeys, and in that
 * row's map, which is keyed by begin time so it iterates in time order; the panel draws one
 * coloured span per record. Seek and play read those maps: with synchronous play every row from 0
 * to m_lastRow is served, otherwise only the given one. Rows, names, the shown date and the
 * earliest begin reset only in onClearRecordList, so without it a new search's channels go on
 * after the old rows.
 */
#include "playback/cplaybackrecordtime.h"

#include "bridge/cgloballogic.h"
#include "playback/ctimepanel.h"
#include "playback/playbackrecords.h"
#include "widgets/fancymessagebox.h"

#include <QGridLayout>

using namespace PlaybackRecords;

CPlaybackRecordTime::CPlaybackRecordTime(int firstWndNo, QWidget *parent)
    : CPlaybackRecordBase(firstWndNo, parent)
{
    m_panel = new CTimePanel(this);
    m_panel->setObjectName(QStringLiteral("TimePanel"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel);
    // A time picked on the panel starts a seek; a row picked is passed on as currentItemChanged.
    connect(m_panel, &CTimePanel::currentTimeChanged, this, &CPlaybackRecordTime::onSeekTime);
    connect(m_panel, &CTimePanel::currentRowChanged, this, &CPlaybackRecordTime::currentItemChanged);
}

QString CPlaybackRecordTime::channelKey(const PYX_RecordInfo &record)
{
    return QStringLiteral("%1-%2").arg(record.deviceId).arg(record.channel);
}

QString CPlaybackRecordTime::recordKey(const PYX_RecordInfo &record)
{
    // Fixed-width digits sort as text in time order, so a row map walks its records by begin; two
    // records that begin in the same second share a key and the later one replaces the earlier.
    return recordTime(record.begin).toString(QStringLiteral("yyyyMMddhhmmss"));
}

void CPlaybackRecordTime::showDate(const QDate &date)
{
    // Only the first date shown sticks; records of other days leave the panel's date alone until
    // m_shownDate is reset.
    if (m_shownDate.isValid())
        return;
    m_panel->setDate(date);
    m_shownDate = date;
}

void CPlaybackRecordTime::labelRow(int row, const PYX_RecordInfo &record)
{
    // Shows the device's name from m_names followed by the channel counted from one, so channel 0
    // reads "<name>-1".
    m_panel->setRowText(
        row,
        QStringLiteral("%1-%2").arg(m_names.device(record.deviceId, record.channel)).arg(record.channel + 1));
}

void CPlaybackRecordTime::onRecordSearched(long, long, const PYX_RecordInfo &record, int state)
{
    // A negative state carries no record.
    if (state < 0)
        return;
    const QString key = channelKey(record);
    // Each record goes into the row of its own device channel.
    int row = static_cast<int>(m_channelKeys.indexOf(key));
    const bool newRow = row < 0;
    if (newRow) {
        // A channel beyond the 16th row is dropped; channels that already have a row still get
        // their records.
        if (m_lastRow >= kRows - 1)
            return;
        ++m_lastRow;
        m_channelKeys.append(key);
        row = m_lastRow;
    }
    m_rowRecords[static_cast<size_t>(row)].insert(recordKey(record), record);

    const QDateTime begin = recordTime(record.begin);
    QDateTime end = recordTime(record.end);
    // A span that runs past midnight is cut at 23:59:59 of its begin day, e.g. 22:00 to 01:30 is
    // drawn 22:00 to 23:59:59; only the day of the month is compared.
    if (end.date().day() != begin.date().day())
        end = QDateTime(begin.date(), QTime(23, 59, 59));
    showDate(begin.date());
    // Rows are added one at a time until the row index exists on the panel.
    while (m_panel->rowCount() <= row)
        m_panel->addRow();
    if (newRow)
        labelRow(row, record);
    m_panel->addTime(row, begin, end, typeColour(record.recordType));
    // The row's cursor is set to the earliest begin seen so far over all rows, not to this
    // record's begin.
    if (!m_earliestBegin.isValid() || m_earliestBegin > begin)
        m_earliestBegin = begin;
    m_panel->setCurrentTime(row, m_earliestBegin);
}

void CPlaybackRecordTime::seekRow(int row, const QDateTime &time)
{
    const QMap<QString, PYX_RecordInfo> &records = m_rowRecords[static_cast<size_t>(row)];
    if (records.isEmpty())
        return;
    const int64_t at = recordSeconds(time);
    // Sends the records still running or yet to come at the time: with 08:00–09:00 and 10:00–11:00
    // a seek to 08:30 sends both, 09:30 only the second, and 07:00 nothing because the first
    // begins later.
    if (records.first().begin > at)
        return;
    QList<PYX_RecordInfo> list;
    for (const PYX_RecordInfo &r : records)
        if (r.end > at)
            list.append(r);
    if (!list.isEmpty())
        emit playRecords(row, list, time);
}

void CPlaybackRecordTime::onSeekTime(int index, const QDateTime &time)
{
    if (!time.isValid())
        return;
    // With synchronous play the same time is sought on every filled row; otherwise an index
    // outside 0..m_lastRow is ignored.
    if (m_syncPlay) {
        for (int r = 0; r <= m_lastRow; ++r)
            seekRow(r, time);
    } else if (index >= 0 && index <= m_lastRow) {
        seekRow(index, time);
    }
}

void CPlaybackRecordTime::onChangeCurrentItem(int index)
{
    m_panel->setCurrentRow(index);
}

void CPlaybackRecordTime::setItemCurrentTime(int index, const QDateTime &time)
{
    m_panel->setCurrentTime(index, time);
}

void CPlaybackRecordTime::onPlayRecordsDirect(int index, const QList<PYX_RecordInfo> &records)
{
    // Replaces one row with a single record: only the first of the list is used.
    if (records.isEmpty() || index < 0 || index >= kRows)
        return;
    m_rowRecords[static_cast<size_t>(index)].clear();
    m_panel->clear(index);
    // Resetting the earliest begin and the shown date lets this record's day and begin become the
    // panel's.
    m_earliestBegin = QDateTime();
    m_shownDate = QDate();
    const PYX_RecordInfo &record = records.first();
    const QString key = channelKey(record);
    // The channel key moves to the end of m_channelKeys rather than appearing twice.
    m_channelKeys.removeAll(key);
    m_channelKeys.append(key);
    m_rowRecords[static_cast<size_t>(index)].insert(recordKey(record), record);
    const QDateTime begin = recordTime(record.begin);
    const QDateTime end = recordTime(record.end);
    showDate(begin.date());
    if (m_panel->rowCount() <= index)
        m_panel->addRow();
    labelRow(index, record);
    m_panel->addTime(index, begin, end, typeColour(record.recordType));
    m_earliestBegin = begin;
    m_panel->setCurrentTime(index, begin);
}

void CPlaybackRecordTime::onClearRecordList()
{
    for (auto &map : m_rowRecords)
        map.clear();
    m_panel->clear();
    m_channelKeys.clear();
    m_names.clear();
    m_earliestBegin = QDateTime();
    m_shownDate = QDate();
    m_lastRow = -1;
}

void CPlaybackRecordTime::onSynPlayStateChanged(int state)
{
    // Any nonzero state counts as synchronous play.
    m_syncPlay = state;
}

void CPlaybackRecordTime::onRecordTypeSearch(int) {}

void CPlaybackRecordTime::playRow(int row)
{
    const QMap<QString, PYX_RecordInfo> &records = m_rowRecords[static_cast<size_t>(row)];
    if (records.isEmpty()) {
        // In synchronous play an empty row is skipped quietly, so one empty channel doesn't raise
        // a toast during the sweep over all rows.
        if (!m_syncPlay)
            FancyMessageBox::showMessage(tr("This channel has not record!"));
        return;
    }
    // All the row's records go out in begin order, with a null start time.
    emit playRecords(row, records.values(), QDateTime());
}

void CPlaybackRecordTime::onPlayRecord(int index)
{
    if (m_syncPlay) {
        for (int r = 0; r <= m_lastRow; ++r)
            playRow(r);
    } else if (index >= 0 && index <= m_lastRow) {
        playRow(index);
    }
}

template <typename F>
void CPlaybackRecordTime::forRows(int single, F action)
{
    // Without synchronous play single is passed on as given; with it single is ignored and each
    // row r maps to window firstWndNo()+r.
    if (!m_syncPlay) {
        action(single);
        return;
    }
    for (int r = 0; r <= m_lastRow; ++r)
        action(firstWndNo() + r);
}

void CPlaybackRecordTime::onPlayOrPause(int index)
{
    // index is a row here and is turned into its window number; the stop and frame slots receive a
    // window number already.
    forRows(firstWndNo() + index, [](int wnd) { CGlobalLogic::Instance()->pausePlayback(wnd); });
}

void CPlaybackRecordTime::StopPlayback(int wndNo)
{
    forRows(wndNo, [](int wnd) { CGlobalLogic::Instance()->stopPlayback(wnd); });
}

void CPlaybackRecordTime::onPreFrame(int wndNo)
{
    forRows(wndNo, [](int wnd) { CGlobalLogic::Instance()->playbackPreFrame(wnd); });
}

void CPlaybackRecordTime::onNextFrame(int wndNo)
{
    forRows(wndNo, [](int wnd) { CGlobalLogic::Instance()->playbackNextFrame(wnd); });
}

void CPlaybackRecordTime::onPlaybackFasted(int index)
{
    // Only single-row requests are range-checked; in synchronous play every row is served whatever
    // the index.
    if (!m_syncPlay && (index < 0 || index > m_lastRow))
        return;
    forRows(firstWndNo() + index, [](int wnd) { CGlobalLogic::Instance()->fastPlayback(wnd); });
}

void CPlaybackRecordTime::onPlaybackSlowed(int index)
{
    if (!m_syncPlay && (index < 0 || index > m_lastRow))
        return;
    forRows(firstWndNo() + index, [](int wnd) { CGlobalLogic::Instance()->slowPlayback(wnd); });
}
