#ifndef CPLAYBACKSEARCHDEVICE_H
#define CPLAYBACKSEARCHDEVICE_H

#include "playback/cplaybacksearchbase.h"

// The "Device" search panel: one query per ticked channel (at most 32), each search
// numbered; refused while the record list downloads.
class CPlaybackSearchDevice : public CPlaybackSearchBase
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 32;
    explicit CPlaybackSearchDevice(QWidget *parent);

    int searchNumber() const { return m_searchNumber; }
    // The next number of a search, counted over every panel: the library gives it back with
    // each reply, which tells one search's replies from an earlier one's, or another page's.
    static int newSearchNumber();

signals:
    void isDownloading(bool &downloading);
    void recordTypeSearch(int type);
    void queryRecord(long deviceId, int channel, const QDateTime &begin, const QDateTime &end, int type,
                     int seq);

public slots:
    void onSearch() override;
    void onGetedSearchedChannel(long deviceId, int channel);

private:
    int m_searchNumber = -1;
};

#endif // CPLAYBACKSEARCHDEVICE_H
