#ifndef CREALPLAYWIDGET_H
#define CREALPLAYWIDGET_H

#include "widgets/cdropwidget.h"

class CDeviceTreeWidget;
class CDisplayWidget;
class CSystemState;
class CVToolBtnPanel;
class QToolButton;

// The live-preview page: the pane grid with the processor display and the
// tool strip below it, the device tree on the right. It turns the tree's and
// the grid's signals into calls of the bridge with play-window numbers and
// keeps the page's current play window.
class CRealPlayWidget : public CDropWidget
{
    Q_OBJECT

public:
    static constexpr int PanesPerPage = 64;

    // Outcome of a region reply.
    struct RegionReply
    {
        enum Kind
        {
            Ignored, // wrong length: nothing happens
            Failed,  // clear the region, move on
            Empty,   // no grid: move on
            Region   // set the rectangle, move on
        } kind = Ignored;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Reads a region record (rows at 20, columns at 24, row masks from 36) into
    // a rectangle in units of 1/8192.
    static RegionReply readRegion(const char *record, int length, int result);

    CRealPlayWidget(QWidget *parent, int firstWndNo);
    ~CRealPlayWidget() override;

    // Called by name by the main window and the settings pages.
    Q_INVOKABLE int getWindowMode() const;
    Q_INVOKABLE void setWindowMode(int n);
    int currentWnd() const { return m_currentWnd; }
    int firstWndNo() const { return m_firstWndNo; }
    void setCurrentWnd(int wndNo);
    int chooseStream(int stream, int source) const;

    // A region reply for a request this page made for window wndNo.
    void applyRegionReply(int wndNo, const char *record, int length, int result);

public slots:
    void onTriggerFunction(int id);
    void closeAllVideo(int firstWndNo);

    void onRealPlay(long deviceId, int channel, int stream, int source);
    void onStopRealPlay(long deviceId, int channel);
    void onPlayDevice(long deviceId, int stream);
    void onStopDevice(long deviceId);
    void onRebootDevice(long deviceId);
    void onSynDeviceTime(long deviceId);
    void onDevAlarmOut(long deviceId, int output);
    void onSyncDeviceTimeByGroup(long groupId);
    void onTalk(long deviceId);
    void onRemoveGroup(long groupId);
    void onPlayView(int viewId);
    void onAutoRealPlayByGroup(long groupId, int stream);

    void onActiveWnd(int index);
    void onStopVideo(int wndNo);
    void onPTZControl(int command, int value);
    void onCruiseControl(int command, int cruise, int preset, int stayTime);
    void onChangeFishMode(int wndNo, int mode);
    void onCapture(int index);
    void onStartRecord(int index);
    void onStopRecord(int index);
    void onOpenSound(int index);
    void onCloseSound(int index);

    void onUpdateRecordStatus(long deviceId, int channel, int wndNo, bool recording);
    void onShowFishEyeEnable(int wndNo, long deviceId, int channel);
    void onShowPlatePictrue(long deviceId, int channel, int wndNo, const QString &path, char *data,
                            const QString &plate);

    void onToggleDeviceTree();
    void onViewSaved(const QString &name);
    void onMaximizeWindow();
    void onNormalWindow();

signals:
    void emitChangeWindowMode(int n);
    void emitMaximizeWindow(bool on);
    void emitUpdateTourStatus(bool touring);
    void emitSelectDeviceChannel(long deviceId, int channel);
    void emitGotoFunctionWidget(int id);
    void emitUpdateRecordStatus(bool recording);
    void UpdateTalkStatus(long deviceId, int on);
    void emitHideFunctionTool(bool hide);
    void emitUpdateAlarmStatus(bool on);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void toggleTour();
    void releaseTour();

    int m_currentWnd = 0;
    int m_firstWndNo;
    int m_ptzSpeed = 5;
    CDeviceTreeWidget *m_tree = nullptr;
    CDisplayWidget *m_display = nullptr;
    CVToolBtnPanel *m_strip = nullptr;
    CSystemState *m_systemState = nullptr;
    QToolButton *m_toggle = nullptr;
};

#endif // CREALPLAYWIDGET_H
