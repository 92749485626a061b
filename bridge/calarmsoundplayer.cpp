#include "calarmsoundplayer.h"

#include "platform/cregularfile.h"

#include <QSoundEffect>
#include <QUrl>

CAlarmSoundPlayer::~CAlarmSoundPlayer()
{
    for (QSoundEffect *&sound : m_sounds) {
        if (sound)
            sound->stop();
        delete sound;
        sound = nullptr;
    }
    delete m_fileSound;
}

bool CAlarmSoundPlayer::play(int slot, const QString &file)
{
    if (slot < 0 || slot >= SlotCount)
        return false;
    if (m_files[slot].isEmpty()) {
        m_files[slot] = file;
        createSound(slot, file);
    }
    if (isPlaying(slot))
        return false;
    startSound(slot);
    return true;
}

QString CAlarmSoundPlayer::slotFile(int slot) const
{
    return slot >= 0 && slot < SlotCount ? m_files[slot] : QString();
}

void CAlarmSoundPlayer::createSound(int slot, const QString &file)
{
    m_sounds[slot] = new QSoundEffect;
    // Opened by its name later on: a pipe there would hold the reader.
    if (CRegularFile::absentOrRegular(file))
        m_sounds[slot]->setSource(QUrl::fromLocalFile(file));
}

bool CAlarmSoundPlayer::isPlaying(int slot) const
{
    return m_sounds[slot] && m_sounds[slot]->isPlaying();
}

void CAlarmSoundPlayer::startSound(int slot)
{
    if (m_sounds[slot])
        m_sounds[slot]->play();
}

void CAlarmSoundPlayer::playFile(const QString &file)
{
    startFile(file);
}

void CAlarmSoundPlayer::startFile(const QString &file)
{
    if (!m_fileSound)
        m_fileSound = new QSoundEffect;
    m_fileSound->stop();
    if (!CRegularFile::absentOrRegular(file))
        return;
    m_fileSound->setSource(QUrl::fromLocalFile(file));
    m_fileSound->play();
}
