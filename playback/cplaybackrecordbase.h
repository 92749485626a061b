#ifndef CPLAYBACKRECORDBASE_H
#define CPLAYBACKRECORDBASE_H

#include <QWidget>

// Base of the two record panels of the playback page. The page sends the playback
// commands of the tool strip to its active panel through these hooks; each panel
// declares them again as slots. Pause, play, fast and slow take a pane index; stop and
// the frame steps a play-window number.
class CPlaybackRecordBase : public QWidget
{
public:
    CPlaybackRecordBase(int firstWndNo, QWidget *parent);
    ~CPlaybackRecordBase() override = default;

    int firstWndNo() const { return m_firstWndNo; }

    virtual void onPlayOrPause(int) {}
    virtual void StopPlayback(int) {}
    virtual void onPreFrame(int) {}
    virtual void onNextFrame(int) {}
    virtual void onPlayRecord(int) {}
    virtual void onPlaybackFasted(int) {}
    virtual void onPlaybackSlowed(int) {}

private:
    const int m_firstWndNo;
};

#endif // CPLAYBACKRECORDBASE_H
