#ifndef CPLAYBACKSEARCHDEVICE_H
#define CPLAYBACKSEARCHDEVICE_H

#include "playback/cplaybacksearchbase.h"

// The "Device" search panel: one query per ticked channel (at most 32), each search
// numbered 0 to 9 in turn; refused while the record list downloads.
class CPlaybackSearchDevice : public CPlaybackSearchBase
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 32;
    static constexpr int kSearchNumbers = 10;

    explicit CPlaybackSearchDevice(QWidget *parent);

    int searchNumber() const { return m_searchNumber; }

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
