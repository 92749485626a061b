// Helpers of the tour and decoder page tests: devices added the way the device manager
// adds them, the simulated clock, nodes of the shared trees and modal windows answered
// from inside their own event loop.
#ifndef TOURSFIXTURE_H
#define TOURSFIXTURE_H

#include "tests/testtimeouts.h"

#include "tests/mainwindow/mainwindowfixture.h"

#include "bridge/itemroles.h"

#include <QStandardItemModel>

#include <functional>

inline long addDevice(const char *address, const char *name)
{
    return CGlobalLogic::Instance()->addDevice(0, 0, QString::fromLatin1(address), 34567, QString(),
                                               QStringLiteral("admin"), QString(), QString::fromLatin1(name),
                                               0, 0, 0, 0);
}

// Lets the simulated clock run: due replies are delivered and queued to this thread.
inline void advance(int ms = 2000)
{
    PYXSim_AdvanceClock(ms);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
}

// The device node of a shared model with that identifier.
inline QModelIndex deviceNode(int model, long deviceId)
{
    QStandardItemModel *m = CModelManager::Instance()->getModel(model);
    for (const QModelIndex &i :
         m->match(m->index(0, 0), IdRole, qlonglong(deviceId), -1, Qt::MatchRecursive | Qt::MatchExactly))
        if (i.data(TreeDeviceTypeRole).isValid())
            return i;
    return {};
}

// Runs action once on the first visible top-level widget that test accepts, from inside
// the modal loop the code under test runs.
class OnceShown : public QObject
{
public:
    OnceShown(std::function<bool(QWidget *)> test, std::function<void(QWidget *)> action)
        : m_test(std::move(test))
        , m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && m_test(w)) {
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
    std::function<bool(QWidget *)> m_test;
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
};

inline bool named(QWidget *w, const char *name)
{
    return w->objectName() == QLatin1String(name);
}

#endif // TOURSFIXTURE_H
