#ifndef CTOURPROJECTCONFIG_H
#define CTOURPROJECTCONFIG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

class CDeviceTreePort;
class CSplitStripPort;
class CVideoAreaPort;
class QLineEdit;
class QToolButton;

// The dialog in which one tour project is created or edited: its name, stay time, split
// and the channel (main or sub stream) of each window. Channels come from the device
// tree into the active pane; a saved view is taken over whole by a double-click.
class CTourProjectConfig : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CTourProjectConfig(QWidget *parent = nullptr);

    // Prepares the dialog for a new project (id < 0) or for editing project id.
    void loadProject(int id);
    static bool hasBoundWindow(const PYX_ProjectInfo &record);
    bool bindChannel(int windowIndex, long deviceId, int channel, int stream);

    int projectId() const { return m_id; }
    const PYX_ProjectInfo &record() const { return m_record; }
    CVideoAreaPort *videoArea() const { return m_videoArea; }
    CDeviceTreePort *deviceTree() const { return m_deviceTree; }
    CSplitStripPort *splitStrip() const { return m_splitStrip; }
    // The per-window tour time T of the settings.
    static int oneWndTourTime();

signals:
    void projectEdited(const PYX_ProjectInfo &record);

public slots:
    void onSave();
    void onContinue();
    void onBindChannel(long deviceId, int channel, int stream, int source);
    void onUnBindWindow(int index);
    void onBindView(int viewId);
    void onVideoOpration(void *wnd, int button);
    void onSetShowWndNum(int n);
    void onBtnClose();

private:
    // Checks and stores the working record; the library's result, or 0 when a check failed.
    int save();
    void freeWindow(int index);
    QString paneTitle(const PYX_DeviceInfo &device, int channel, int stream) const;
    void showPaneTitle(int index, const PYX_DeviceInfo &device, int channel, int stream);

    int m_id = -1;
    PYX_ProjectInfo m_record;
    QLineEdit *m_nameEdit;
    QLineEdit *m_stayEdit;
    CVideoAreaPort *m_videoArea;
    CDeviceTreePort *m_deviceTree;
    CSplitStripPort *m_splitStrip;
};

#endif // CTOURPROJECTCONFIG_H
