#ifndef CPLAYBACKTOOLBTNPANEL_H
#define CPLAYBACKTOOLBTNPANEL_H

#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// The strip under the playback grid: file or time mode, synchronous play, the split or
// full screen, a local file, and the playback buttons. It emits what the user asks for
// and shows what the page and the library report back.
class CPlaybackToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    enum ButtonId
    {
        OpenFileButton = 0,
        SlowButton = 1,
        PreFrameButton = 2,
        PlayButton = 3,
        NextFrameButton = 4,
        FastButton = 5,
        StopButton = 6
    };
    // Longest local file path accepted, in characters.
    static constexpr int kMaxPathChars = 108;

    // The file choice: (parent, caption, folder, filter) -> path; tests replace it.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    // A null chooser restores the file dialog.
    static void setFileChooser(FileChooser chooser);
    static QString chooseFile(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter);

    explicit CPlaybackToolBtnPanel(QWidget *parent);

    QToolButton *button(int id) const;

signals:
    void playOrPause();
    void stop();
    void nextFrame();
    void preFrame();
    void fast();
    void slow();
    void emitPlayLocalFile(const QString &path);
    void emitChangeRecordPanelType(int type);
    void changeWindowMode(int n);
    void changeSynPlayState(int state);
    void emitMaximizeWindow(bool on);
    void setCurWndMode(int index);
    void setCurModexIndex(int index);
    void emitChangedPausedStyleFrame(bool playing);
    void emitChangedPausedStyle(bool playing);
    void emitChangedStopedStyle(bool enabled);
    void setCurrentIndex(int index);

public slots:
    void onOpenFile();
    void onLocalStyle();
    void onRemoteStyle();
    void onWndModeChanged(int index);
    void onPlayModeChanged(int index);
    void onSlowedSpeed(int speed);
    void onFastedSpeed(int speed);
    void onSetWndModeNum();
    void onPlayOrPauseState(bool playing);
    void onPlaySourceChanged(int source);
    void onSynPlayStateChanged(int state);

private:
    QToolButton *addButton(int id, const QString &tip, const QString &normal, const QString &disabled);
    void setPlayLook(bool checkedTemplate, const QString &picture);

    QButtonGroup *m_group = nullptr;
    QCheckBox *m_syncBox = nullptr;
    QLabel *m_companion = nullptr;
    QComboBox *m_playModeBox = nullptr;
    QComboBox *m_wndModeBox = nullptr;
    int m_wndModeIndex = 1;
    int m_playSource = 1;
    int m_syncState = 0;
};

#endif // CPLAYBACKTOOLBTNPANEL_H
