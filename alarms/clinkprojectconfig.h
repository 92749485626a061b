#ifndef CLINKPROJECTCONFIG_H
#define CLINKPROJECTCONFIG_H

#include "alarmlinksetinfo.h"
#include "widgets/cboxdialog.h"

#include <QStringList>

class CAlarmLinkChannelSetWidget;
class CSplitStripPort;
class CVideoAreaPort;
class QLineEdit;

// The alarm link project dialog: the operator types an alarm video number for
// pane after pane of a grid, chooses the pane count and saves the project into
// config.ini (AlarmGlobal/AlarmName, AlarmSet, AlarmWndNum). Device channels and
// saved views can be shown in the panes; they only label them.
class CLinkProjectConfig : public CBoxDialog
{
    Q_OBJECT

public:
    static constexpr int MaxWnd = 64;

    explicit CLinkProjectConfig(QWidget *parent = nullptr);

    // A new project for an index below 0, else the stored one.
    void loadProject(int index);

    int wndCount() const { return m_wndCount; }
    QString videoNum(int wndIndex) const { return m_videoNums.value(wndIndex); }
    const AlarmLinkSetInfo &project() const { return m_project; }

signals:
    void updateWndNum(const QString &videoNum, int wndIndex);
    void projectEdited(AlarmLinkSetInfo project);

public slots:
    void setWndNum(int wndIndex);
    void onUpdateVideoNum(const QString &videoNum, int wndIndex);
    void onSave();
    void onBindChannel(long deviceId, int channel, int stream, int);
    void onUnBindWindow(int wndIndex);
    void onBindView(int viewId);
    void onVideoOpration(void *wnd, int button);
    void onSetShowWndNum(int count);
    void onBtnClose();

private:
    bool bindChannelToWnd(int wndIndex, long deviceId, int channel, int stream);
    bool setWndVideoNum(int wndIndex, const QString &videoNum);
    // keptEnd: the characters of the text's end that show whole (see CVideoAreaPort).
    void writeWndText(int wndIndex, const QString &text, int keptEnd = 0);
    QString videoNumText(int wndIndex) const;

    QStringList m_videoNums;
    int m_wndCount = 4;
    AlarmLinkSetInfo m_project;
    QLineEdit *m_name;
    CVideoAreaPort *m_videoWnd;
    CAlarmLinkChannelSetWidget *m_channelSet;
    CSplitStripPort *m_splitPanel;
};

#endif // CLINKPROJECTCONFIG_H
