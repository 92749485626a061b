#ifndef CDECODERDISPLAYBOX_H
#define CDECODERDISPLAYBOX_H

#include <QFrame>

#include <memory>

class CDialogTitle;
class CSplitStripPort;
class CVideoAreaPort;
class QAction;
class QCheckBox;
class QDropEvent;
class QMenu;
struct PYX_DigitalChannelConfig;

// One decoder's outputs as a grid of panes (play windows 320 to 383): each digital
// output's source as its text, camera channels dropped on a pane bound into the decoder's
// digital-channel record, the decoder's split and a preview of what an output shows.
class CDecoderDisplayBox : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kFirstPlayWindow = 320;
    static constexpr int kPanes = 64;

    explicit CDecoderDisplayBox(QWidget *parent = nullptr);
    ~CDecoderDisplayBox() override;

    bool setDecoder(const long &deviceId);
    long decoderId() const { return m_decoderId; }
    int currentSplit() const { return m_currentSplit; }
    CVideoAreaPort *videoArea() const { return m_videoArea; }
    CSplitStripPort *splitStrip() const { return m_splitStrip; }
    QMenu *paneMenu() const { return m_paneMenu; }

    // Panes for a decoder of that many channels, and whether a split suits it.
    static int paneCountFor(int channels);
    static bool splitFits(int split, int channels);

public slots:
    void changePageNo(int n);
    void onRightMenu(void *wnd);
    void onVideoClosed(int playWindow);
    void onShowModeChanged(void *wnd, int showMode);
    void onSyncWndMode(bool checked);
    void onRightAction(QAction *action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void handleDrop(void *wnd, QDropEvent *event);
    void setChannel(void *wnd, long deviceId, int channel);
    void stopAllPreviews();

    CDialogTitle *m_title;
    CVideoAreaPort *m_videoArea;
    CSplitStripPort *m_splitStrip;
    QCheckBox *m_sync;
    int m_currentSplit = 1;
    QMenu *m_paneMenu = nullptr;
    int m_menuIndex = -1;
    long m_decoderId = 0;
    std::unique_ptr<PYX_DigitalChannelConfig> m_record;
    int m_layout[4] = {0, 0, 0, 0};
};

#endif // CDECODERDISPLAYBOX_H
