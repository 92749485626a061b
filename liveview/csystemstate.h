#ifndef CSYSTEMSTATE_H
#define CSYSTEMSTATE_H

#include <QWidget>

#include <cstdint>
#include <memory>

class CProcessUsage;
class QLabel;

// The three-line corner display of a live page: the program's processor share,
// the machine's processor share and the program's memory, refreshed every
// 800 ms; a value turns red when it is high.
class CSystemState : public QWidget
{
    Q_OBJECT

public:
    // Reads the figures through `usage` (the real /proc when null); takes it.
    explicit CSystemState(QWidget *parent = nullptr, CProcessUsage *usage = nullptr);
    ~CSystemState() override;

    // Computes and shows the three figures (what the timer runs).
    void refresh();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    static void showShare(QLabel *label, int64_t share);

    QLabel *m_programCpu;
    QLabel *m_machineCpu;
    QLabel *m_memory;
    int m_timerId = 0;
    int64_t m_lastTick = 0;
    int64_t m_lastProgramMs = 0;
    int m_processors = 1;
    uint64_t m_lastIdle = 0;
    uint64_t m_lastTotal = 0;
    std::unique_ptr<CProcessUsage> m_usage;
};

#endif // CSYSTEMSTATE_H
