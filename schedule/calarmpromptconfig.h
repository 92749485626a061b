#ifndef CALARMPROMPTCONFIG_H
#define CALARMPROMPTCONFIG_H

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Alarm sound settings: a WAV file for each of six alarm kinds (each can be listened
// to), the loop flag and the stream of linked video, kept in the group AlarmSoundPath
// of the logged-in user's config.ini. Loaded once, when built; stored by "Apply". No
// window of the program opens it; a host shows it.
class CAlarmPromptConfig : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmPromptConfig(QWidget *parent = nullptr);

    static constexpr int SoundCount = 6;

public slots:
    void onOpenCameraMaskingFilePath();
    void onOpenMotionDetectFilePath();
    void onOpenVideoLossFilePath();
    void onOpenDiskFullFilePath();
    void onOpenDiskErrorFilePath();
    void onOpenExternalFilePath();
    void onListenSoundCameraMasking();
    void onListenSoundMotionDetect();
    void onListenSoundVideoLoss();
    void onListenSoundDiskFull();
    void onListenSoundDiskError();
    void onListenSoundExternal();
    void onApply();
    void onsettingDefault();

private:
    void chooseFile(int row);
    void listen(int row);
    QString settingsFile() const;

    QComboBox *m_streamType = nullptr;
    QCheckBox *m_openVideo = nullptr;
    QCheckBox *m_loopPlay = nullptr;
    std::array<QLineEdit *, SoundCount> m_paths{};
};

#endif // CALARMPROMPTCONFIG_H
