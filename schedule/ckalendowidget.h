#ifndef CKALENDOWIDGET_H
#define CKALENDOWIDGET_H

#include "core/cmythread.h"

#include <QWidget>

#include <atomic>

class CKalendoDeviceSetWidget;
class CKalendoDiskSetWidget;
class CKalendoTimeSetWidget;
class CKalendoVersionWidget;
class QLabel;
class QTabWidget;
class QToolButton;

// "Record Plan" page: shows the run state of the recording program Kalendo (read from
// Kalendo/RunStatus of the program folder's config.ini by a poll thread), starts it with
// the logged-in user's credentials, asks it to stop, and holds the schedule's tabs.
class CKalendoWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kStopRequest = 7;
    static constexpr int kPollMs = 50;

    explicit CKalendoWidget(QWidget *parent = nullptr);
    ~CKalendoWidget() override;

    // Texts of a run state and of a record state; a run state without a text of its own
    // shows the record text.
    static QString runText(int run, int record = 0);
    static QString recordText(int record);
    static bool isRunningState(int run) { return run != 0 && run != kStopRequest; }

    bool isRunning() const { return m_running; }
    QTabWidget *tabs() const { return m_tabs; }
    QToolButton *runButton() const { return m_runButton; }

signals:
    void setRecordText(const QString &text);
    void setRunText(const QString &text);
    void setRunStatusStyle(bool running);
    void setRecordStatus(int record, int run);

public slots:
    void onSetRunStatus();
    void onSetRunStatusStyle(bool on);
    void onSetWidgetEnableAndVisible(bool running);
    void onSetRecordStatus(int record, int run);

private:
    static int pollRunStatus(void *argument);
    bool startKalendo();

    CMyThread m_poll;
    std::atomic<bool> m_stop{false};
    QTabWidget *m_tabs = nullptr;
    CKalendoDeviceSetWidget *m_deviceSet = nullptr;
    CKalendoDiskSetWidget *m_diskSet = nullptr;
    CKalendoTimeSetWidget *m_timeSet = nullptr;
    CKalendoVersionWidget *m_version = nullptr;
    QToolButton *m_runButton = nullptr;
    QLabel *m_recordLabel = nullptr;
    QLabel *m_runLabel = nullptr;
    bool m_running = false;
};

#endif // CKALENDOWIDGET_H
