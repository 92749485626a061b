#ifndef CMYTHREAD_H
#define CMYTHREAD_H

#include <QThread>

// A worker thread that runs one stored function with one stored argument.
// The function runs once per start; its result is ignored. A long-running
// function must watch a stop flag of its owner: the destructor neither stops
// nor waits for it.
class CMyThread : public QThread
{
    Q_OBJECT

public:
    using ThreadFunc = int (*)(void *);

    explicit CMyThread(QObject *parent = nullptr);
    ~CMyThread() override;

    // Call before start().
    void setThreadFunc(ThreadFunc func, void *argument);

    // Sleeps the calling thread for the given milliseconds.
    static void sleep(unsigned long milliseconds);

protected:
    void run() override;

private:
    ThreadFunc m_func = nullptr;
    void *m_argument = nullptr;
};

#endif // CMYTHREAD_H
