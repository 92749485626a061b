/*
 * Caches device and channel display names per (device, channel) pair, so the names are read once
 * when a search asks for the channel. Later lookups come from the hash. The cache lasts until
 * clear().
 */
#include "playback/csearchnames.h"

#include "bridge/cmodelmanager.h"
#include "playback/playbackrecords.h"

// Reads the names now, if not already cached, so later lookups need no library call.
void CSearchNames::note(long deviceId, int channel)
{
    names(deviceId, channel);
}

QString CSearchNames::device(long deviceId, int channel)
{
    return names(deviceId, channel).first;
}

QString CSearchNames::channel(long deviceId, int channel)
{
    return names(deviceId, channel).second;
}

// A missing pair is read from PlaybackRecords and CModelManager and inserted. The returned
// reference stays valid only until the hash next changes.
const QPair<QString, QString> &CSearchNames::names(long deviceId, int channel)
{
    const QPair<long, int> key(deviceId, channel);
    auto found = m_names.find(key);
    if (found == m_names.end())
        found = m_names.insert(key, {PlaybackRecords::deviceName(deviceId),
                                     CModelManager::Instance()->channelDisplayName(deviceId, channel)});
    return found.value();
}
