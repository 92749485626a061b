#include "playback/cplaybacksearchdevice.h"

#include "playback/cplaybacktreeport.h"
#include "widgets/fancymessagebox.h"

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget *parent)
    : CPlaybackSearchBase(parent, 1, QStringLiteral("PlaybackSearchDevice"))
{
    if (m_tree)
        connect(m_tree, &CPlaybackTreePort::channelSelected, this,
                &CPlaybackSearchDevice::onGetedSearchedChannel);
}

void CPlaybackSearchDevice::onSearch()
{
    bool downloading = false;
    emit isDownloading(downloading);
    if (downloading) {
        FancyMessageBox::showMessage(tr("Some record is downloading, please wait"));
        return;
    }
    if (!checkTimes())
        return;
    m_searchNumber = (m_searchNumber + 1) % kSearchNumbers;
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
    emit queryRecord(deviceId, channel, begin(), end(), currentType(), qMax(0, m_searchNumber));
}
