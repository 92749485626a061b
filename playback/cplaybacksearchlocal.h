#ifndef CPLAYBACKSEARCHLOCAL_H
#define CPLAYBACKSEARCHLOCAL_H

#include "playback/cplaybacksearchbase.h"

// The "Local" search panel: one query per ticked channel for the recordings the client
// library keeps on this computer.
class CPlaybackSearchLocal : public CPlaybackSearchBase
{
    Q_OBJECT

public:
    explicit CPlaybackSearchLocal(QWidget *parent);

signals:
    void queryRecord(long deviceId, int channel, const QDateTime &begin, const QDateTime &end, int type);

public slots:
    void onSearch() override;
    void onGetedSearchedChannel(long deviceId, int channel);
};

#endif // CPLAYBACKSEARCHLOCAL_H
