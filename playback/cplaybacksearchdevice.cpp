/*
 * Device search panel: on Search it refuses while a record downloads, checks the times, takes a
 * new search number, announces the type and the search, then emits one queryRecord per ticked
 * channel, at most 32. A channel picked in the tree queries at once with the current form and
 * number.
 */
#include "playback/cplaybacksearchdevice.h"

#include "playback/cplaybacktreeport.h"
#include "widgets/fancymessagebox.h"

#include <climits>

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget *parent)
    : CPlaybackSearchBase(parent, 1, QStringLiteral("PlaybackSearchDevice"))
{
    if (m_tree)
        connect(m_tree, &CPlaybackTreePort::channelSelected, this,
                &CPlaybackSearchDevice::onGetedSearchedChannel);
}

int CPlaybackSearchDevice::newSearchNumber()
{
    static int last = -1;
    // Shared by every instance; the first call gives 0 and INT_MAX wraps back to 0.
    last = last == INT_MAX ? 0 : last + 1;
    return last;
}

void CPlaybackSearchDevice::onSearch()
{
    bool downloading = false;
    // A connected slot sets downloading through the reference; with no slot connected it stays
    // false.
    emit isDownloading(downloading);
    if (downloading) {
        FancyMessageBox::showMessage(tr("Some record is downloading, please wait"));
        return;
    }
    if (!checkTimes())
        return;
    // The number is taken and preSearchRecord sent before the channel count is checked, so a
    // refused count still uses up a number.
    m_searchNumber = newSearchNumber();
    emit recordTypeSearch(currentType());
    emit preSearchRecord();
    const QList<QPair<long, int>> channels =
        m_tree ? m_tree->getCheckedChannels() : QList<QPair<long, int>>();
    if (channels.size() > kMaxChannels) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2")
                .arg(tr("the selected channel is too much, the selected channel cann't more the"))
                .arg(kMaxChannels));
        return;
    }
    if (channels.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select Some Channels Please!"));
        return;
    }
    for (const auto &pair : channels)
        onGetedSearchedChannel(pair.first, pair.second);
    emit noticeHasSelectedChannels(true);
}

void CPlaybackSearchDevice::onGetedSearchedChannel(long deviceId, int channel)
{
    // Before any search m_searchNumber is -1 and the query goes out with 0.
    emit queryRecord(deviceId, channel, begin(), end(), currentType(), qMax(0, m_searchNumber));
}
