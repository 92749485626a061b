/*
 * Local search panel: after the time checks it announces the search and asks the tree for its
 * selected channels; each channel the tree picks becomes a queryRecord with the form's span and
 * type, with no search number.
 */
#include "playback/cplaybacksearchlocal.h"

#include "playback/cplaybacktreeport.h"

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget *parent)
    : CPlaybackSearchBase(parent, 2, QStringLiteral("PlaybackSearchLocal"))
{
    if (m_tree)
        connect(m_tree, &CPlaybackTreePort::channelSelected, this,
                &CPlaybackSearchLocal::onGetedSearchedChannel);
}

void CPlaybackSearchLocal::onSearch()
{
    if (!checkTimes())
        return;
    emit preSearchRecord();
    emit getSelectedChannels();
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long deviceId, int channel)
{
    emit queryRecord(deviceId, channel, begin(), end(), currentType());
}
