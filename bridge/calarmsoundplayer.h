#ifndef CALARMSOUNDPLAYER_H
#define CALARMSOUNDPLAYER_H

#include <QCoreApplication>
#include <QString>

class QSoundEffect;

// The alarm sounds: one sound per slot, made from its file at the slot's first
// use and kept for the rest of the run. A sound that still plays is not
// started again. GUI thread only.
//
// The protected functions are the sound backend; a subclass can stand in for it
// (tests check which sound is chosen without playing anything).
class CAlarmSoundPlayer
{
    Q_DECLARE_TR_FUNCTIONS(CAlarmSoundPlayer)

public:
    static constexpr int SlotCount = 9;

    CAlarmSoundPlayer() = default;
    CAlarmSoundPlayer(const CAlarmSoundPlayer &) = delete;
    CAlarmSoundPlayer &operator=(const CAlarmSoundPlayer &) = delete;
    virtual ~CAlarmSoundPlayer();

    enum class Played
    {
        Started,
        StillPlaying, // the slot's sound plays on
        NoDevice,     // no audio device: nothing made or played
        NoSlot,
    };

    // Plays slot's sound, creating it from file when the slot is empty.
    Played play(int slot, const QString &file);

    // The file a slot was made from; empty while the slot is empty.
    QString slotFile(int slot) const;

    // Plays one file once, apart from the slots (the settings page's Play); a
    // missing or unplayable file gives silence. False, and nothing played, when the
    // machine has no audio device to play it on.
    bool playFile(const QString &file);
    // What the operator is told when a Play finds no audio device.
    static QString noDeviceText();
    // What the operator is told when an alarm's sound finds no audio device.
    static QString noDeviceForAlarmsText();

protected:
    virtual void createSound(int slot, const QString &file);
    virtual bool isPlaying(int slot) const;
    virtual void startSound(int slot);
    virtual void startFile(const QString &file);
    // Whether the system offers an audio output device.
    virtual bool hasOutputDevice() const;

private:
    QSoundEffect *m_sounds[SlotCount] = {};
    QString m_files[SlotCount];
    QSoundEffect *m_fileSound = nullptr;
};

#endif // CALARMSOUNDPLAYER_H
