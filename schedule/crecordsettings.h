#ifndef CRECORDSETTINGS_H
#define CRECORDSETTINGS_H

#include "schedulefailure.h"

#include "core/cmythread.h"
#include "widgets/cloadingwidget.h"

#include "bridge/pyxmetatypes.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <array>
#include <map>
#include <memory>

class QCheckBox;

namespace Ui {
class CRecordSettings;
}

// "Record Settings" page: the client's own recording drives, reserve space, packet time,
// overwrite flag and the daily recording plan of each of the 256 live play windows,
// stored by a worker thread behind the loading overlay.
class CRecordSettings : public CLoadingWidget
{
    Q_OBJECT

public:
    static constexpr int kWindows = 256;
    static constexpr int kAllWindows = -1;

    enum JobKind
    {
        ApplyJob = 0,
        RestoreJob = 1,
    };

    explicit CRecordSettings(QWidget *parent = nullptr);
    ~CRecordSettings() override;

    const QMap<QString, QCheckBox *> &driveBoxes() const { return m_driveBoxes; }
    bool isBusy() const { return m_worker.isRunning() || m_jobRunning; }

signals:
    void SaveSucess();
    void enableAllWindows(bool enable);

public slots:
    void onUpdateDevices();
    void onCurrentWindow(int index);
    void onApply();
    void onCopy();
    void onPaste();
    void onCopyAll();
    void onDefault();
    void onAddWeek();
    void onCheckEveryDay(int state);
    void onSaveSucess();
    void onEnableAllWindow(bool enable);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The page's values, taken in the GUI thread when a job starts.
    struct JobInput
    {
        int kind = ApplyJob;
        int current = 0;
        int start = 0;
        int end = 0;
        bool enabled = false;
        bool everyDay = true;
        std::array<bool, 7> days{};
        bool overwrite = false;
        int reserve = 0;
        int packet = 0;
        QStringList drives;
    };

    static int work(void *argument);
    void runApply();
    void runRestore();
    void startJob(int kind);
    void probeDrives();
    void loadSettings();
    void fillWindowList();
    PYX_KalendoInfo &planOf(int window);
    void readPlan(int window);
    void showPlan(const PYX_KalendoInfo &plan);

    std::unique_ptr<Ui::CRecordSettings> ui;
    CMyThread m_worker;
    bool m_jobRunning = false;
    bool m_reloadPending = false;
    JobInput m_job;
    ScheduleFailure m_failure;
    QMap<QString, QCheckBox *> m_driveBoxes;
    std::map<int, PYX_KalendoInfo> m_plans;
    int m_current = 0;
    PYX_KalendoInfo m_copy;
    bool m_copied = false;
    QList<QCheckBox *> m_dayBoxes;
};

#endif // CRECORDSETTINGS_H
