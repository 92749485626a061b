#ifndef CKALENDOTIMESETWIDGET_H
#define CKALENDOTIMESETWIDGET_H

#include "widgets/ccheckcombox.h"
#include "schedulefailure.h"

#include "core/cmythread.h"

#include "bridge/pyxmetatypes.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>
#include <vector>

class CKalendoTimWeekDayWidget;

namespace Ui {
class CKalendoTimeSetWidget;
}

// Time Set tab of the schedule console: the week plan of one schedule channel at a time
// as seven day bars, edited a day at a time, saved, reset to the default plan and copied
// to other schedule channels; the library writes run on a worker thread.
class CKalendoTimeSetWidget : public QWidget
{
    Q_OBJECT

public:
    enum WorkMode
    {
        SaveMode,
        DefaultMode,
    };

    explicit CKalendoTimeSetWidget(QWidget *parent = nullptr);
    ~CKalendoTimeSetWidget() override;

    CCheckCombox *copyList() const { return m_copyList; }
    const PYX_KalendoTimeInfo &workingPlan() const { return m_working; }
    const PYX_KalendoTimeInfo &storedPlan() const { return m_stored; }
    const QList<CKalendoTimWeekDayWidget *> &dayBars() const { return m_bars; }
    int currentChannel() const { return m_current; }

signals:
    void SaveSucess();
    void enableAllWindows(bool enable);

public slots:
    void onPeriodSetSignalMapper(int day);
    void onRecordChannelChanged(int index);
    void onBtnDefault();
    void onBtnSave();
    void onSaveSucess();
    void onEnableAllWindow(bool enable);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Job
    {
        WorkMode mode = SaveMode;
        // Whether the tab's own plans follow the job (false for the save of a channel
        // being left).
        bool ownsTab = true;
        PYX_KalendoTimeInfo plan;
        QList<QPair<int, int>> targets;
        bool ownWritten = false;
        ScheduleFailure failure;
    };

    static int work(void *argument);
    void startJob(WorkMode mode, const PYX_KalendoTimeInfo &plan, bool ownsTab);
    void loadChannels();
    void buildWeekGrid();
    void rebuildCopyList();
    void showPlan(const PYX_KalendoTimeInfo &plan);
    void updateButtons();

    std::unique_ptr<Ui::CKalendoTimeSetWidget> ui;
    CCheckCombox *m_copyList;
    std::vector<PYX_KalendoDeviceInfo> m_channels;
    int m_channelCount = 0;
    PYX_KalendoTimeInfo m_stored;
    PYX_KalendoTimeInfo m_working;
    int m_current = -1;
    bool m_loaded = false;
    QList<CKalendoTimWeekDayWidget *> m_bars;
    CMyThread m_worker;
    Job m_job;
};

#endif // CKALENDOTIMESETWIDGET_H
