#ifndef CTERMINATIONSIGNALS_H
#define CTERMINATIONSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C on the terminal, the end of a desktop session,
// the terminal closed) into a Qt signal of the thread that made the object, so that the
// program ends through its normal shut-down instead of dying where it stands. The handler
// only writes the signal's number into a pipe; a socket notifier reads it in the event
// loop. Every signal that arrives is reported, so the receiver decides what a second one
// means.
//
// One object at a time. The handlers stay once set: after the object has gone the signals
// are ignored, since by then the program is ending. The crash handler's signals are not
// touched. SIGHUP ignored at the start (nohup) stays ignored.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject *parent = nullptr);
    ~CTerminationSignals() override;

    // False when the pipe or a handler could not be set up (the signals then end the
    // process as before).
    bool isInstalled() const { return m_installed; }

    // "SIGINT", "SIGTERM", "SIGHUP" or the number.
    static QString signalName(int signal);

signals:
    void terminationRequested(int signal);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

#endif // CTERMINATIONSIGNALS_H
