// Helpers of the log and user page tests: buttons by their text, the toast, the
// simulated clock, modal dialogs answered from inside their own event loop.
#ifndef LOGSFIXTURE_H
#define LOGSFIXTURE_H

#include "tests/testtimeouts.h"

#include "tests/mainwindow/mainwindowfixture.h"

#include <QToolButton>

#include <cstring>

// The first button below root with that text (visible or not).
inline QToolButton *buttonWithText(QWidget *root, const QString &text)
{
    for (QToolButton *b : root->findChildren<QToolButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

inline QString toastText()
{
    return FancyMessageBox::Instance()->text();
}

// Lets the simulated clock run: due replies are delivered and queued to this thread.
inline void advanceClock(int ms = 500)
{
    PYXSim_AdvanceClock(ms);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
}

// Runs action on the visible window named objectName once it shows (for modal dialogs
// run by the code under test); stops after the first run.
class WhenShown : public QObject
{
public:
    WhenShown(const QString &objectName, std::function<void(QWidget *)> action)
        : m_name(objectName)
        , m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == m_name && w->isVisible()) {
                    m_timer.stop();
                    ++ran;
                    m_action(w);
                    return;
                }
            }
        });
        m_timer.start(10);
    }

    int ran = 0;

private:
    QString m_name;
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
};

inline PYX_LogInfo operationEntry(int code, const QDateTime &at, int device = -1, int channel = -1,
                                  const char *info = "")
{
    PYX_LogInfo e;
    std::memset(&e, 0, sizeof e);
    e.subType = code;
    e.year = at.date().year();
    e.month = at.date().month();
    e.day = at.date().day();
    e.hour = at.time().hour();
    e.minute = at.time().minute();
    e.second = at.time().second();
    e.deviceId = device;
    e.channel = channel;
    std::strncpy(e.info, info, sizeof e.info - 1);
    return e;
}

#endif // LOGSFIXTURE_H
