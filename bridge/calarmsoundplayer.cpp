/*
 * Plays alarm sounds through Qt Multimedia sound effects. play() binds each of the nine slots to
 * the file of its first use and replays that effect, while playFile() reuses one separate effect
 * for one-off plays. Both check for a default audio output first. The protected virtuals create,
 * query and start the effects, so a subclass can replace them without playing anything.
 */
#include "calarmsoundplayer.h"

#include "platform/cregularfile.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

CAlarmSoundPlayer::~CAlarmSoundPlayer()
{
    // Each slot's effect is stopped before it is deleted; empty slots skip the stop.
    for (QSoundEffect *&sound : m_sounds) {
        if (sound)
            sound->stop();
        delete sound;
        sound = nullptr;
    }
    delete m_fileSound;
}

CAlarmSoundPlayer::Played CAlarmSoundPlayer::play(int slot, const QString &file)
{
    if (slot < 0 || slot >= SlotCount)
        return Played::NoSlot;
    // Without a device a sound effect takes the play and stays silent.
    if (!hasOutputDevice())
        return Played::NoDevice;
    // Only the first file given to a slot counts: a later call with another file still plays the
    // first one. Because the NoDevice return comes earlier, a slot is filled only once a device
    // exists.
    if (m_files[slot].isEmpty()) {
        m_files[slot] = file;
        createSound(slot, file);
    }
    // A sound that is still playing is left to finish rather than restarted, so bursts of the same
    // alarm do not stack.
    if (isPlaying(slot))
        return Played::StillPlaying;
    startSound(slot);
    return Played::Started;
}

QString CAlarmSoundPlayer::slotFile(int slot) const
{
    return slot >= 0 && slot < SlotCount ? m_files[slot] : QString();
}

void CAlarmSoundPlayer::createSound(int slot, const QString &file)
{
    // The effect is made even when the file is refused, so the slot counts as filled and later
    // plays start an effect that has no source.
    m_sounds[slot] = new QSoundEffect;
    // Opened by its name later on: a pipe there would hold the reader.
    if (CRegularFile::absentOrRegular(file))
        m_sounds[slot]->setSource(QUrl::fromLocalFile(file));
}

bool CAlarmSoundPlayer::isPlaying(int slot) const
{
    // False for a slot without an effect, which an overriding createSound may leave.
    return m_sounds[slot] && m_sounds[slot]->isPlaying();
}

void CAlarmSoundPlayer::startSound(int slot)
{
    if (m_sounds[slot])
        m_sounds[slot]->play();
}

bool CAlarmSoundPlayer::playFile(const QString &file)
{
    // Without a device a sound effect takes the play and stays silent.
    if (!hasOutputDevice())
        return false;
    startFile(file);
    return true;
}

QString CAlarmSoundPlayer::noDeviceText()
{
    return tr("No audio device was found: the sound cannot be played.");
}

QString CAlarmSoundPlayer::noDeviceForAlarmsText()
{
    return tr("No audio device was found: alarm sounds cannot be played.");
}

bool CAlarmSoundPlayer::hasOutputDevice() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void CAlarmSoundPlayer::startFile(const QString &file)
{
    if (!m_fileSound)
        m_fileSound = new QSoundEffect;
    // Any earlier one-off sound is stopped first, even when the new file is then refused.
    m_fileSound->stop();
    if (!CRegularFile::absentOrRegular(file))
        return;
    m_fileSound->setSource(QUrl::fromLocalFile(file));
    m_fileSound->play();
}
