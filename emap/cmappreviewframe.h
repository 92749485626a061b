#ifndef CMAPPREVIEWFRAME_H
#define CMAPPREVIEWFRAME_H

#include <QDialog>
#include <QPoint>

class CDialogTitle;
class CVideoAreaPort;

// The floating frame in which the map plays one channel live (play window 384 + n).
class CMapPreviewFrame : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FirstPlayWindow = 384;

    CMapPreviewFrame(QWidget *parent, int n);
    ~CMapPreviewFrame() override;

    // Plays a channel with the frame's top left corner at pos (screen coordinates).
    void playChannel(long deviceId, QPoint pos, int offset, int channel);

    long deviceId() const { return m_deviceId; }
    int channel() const { return m_channel; }
    int playWindow() const { return m_playWindow; }
    CVideoAreaPort *videoArea() const { return m_video; }

public slots:
    void onClosed();
    // Escape closes the frame as its title bar does, stopping the stream.
    void reject() override;

private:
    int m_n;
    long m_deviceId = 0;
    int m_channel = 0;
    int m_playWindow = -1;
    CDialogTitle *m_title;
    CVideoAreaPort *m_video; // child of the frame
};

#endif // CMAPPREVIEWFRAME_H
