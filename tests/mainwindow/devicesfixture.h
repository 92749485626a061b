// Shared set-up of the device-management tests: the main-window fixture (program folder,
// simulated library, logged-in administrator) plus helpers that let the library answer,
// add fleet devices and act inside modal dialogs.
#ifndef DEVICESFIXTURE_H
#define DEVICESFIXTURE_H

#include "tests/testtimeouts.h"

#include "tests/mainwindow/mainwindowfixture.h"

#include "bridge/itemroles.h"

#include <QDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include <functional>

class DevicesFixture : public MainWindowFixture
{
public:
    // A clean store, and shared models that show it: the default group and nothing else.
    void resetState()
    {
        MainWindowFixture::resetState();
        // Fleet changes of an earlier test (moved addresses) are gone too.
        PYXSim_LoadFleet("");
        settle();
        CModelManager *models = CModelManager::Instance();
        for (int id :
             {PlainTree, CheckTree, DecoderTree, SourceTree, SpareTree, SearchList, DeviceList, UpgradeList})
            models->removeModelRows(models->getModel(id), -1);
        for (int counter : {SearchedDeviceCounter, AddedDeviceCounter, OnlineDeviceCounter})
            models->addDeviceCount(counter, 0);
        CGlobalLogic::Instance()->loadLocalDevices();
        toast()->clear();
    }

    // Lets the simulated clock run on and delivers what falls due to the GUI thread.
    static void settle(int ms = 0)
    {
        if (ms > 0)
            PYXSim_AdvanceClock(ms);
        QVERIFY(PYXSim_Flush(ZUL_FLUSH_TIMEOUT) == 1);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Adds a device by IPv4 address into a group and lets it log in.
    static long addByAddress(const QString &address, const QString &name, const QString &password = QString(),
                             long group = 0)
    {
        const int id = CGlobalLogic::Instance()->addDevice(
            group, 0, address, 34567, QString(), QStringLiteral("admin"), password, name, 0, 1, 2, 1);
        settle(300);
        return id;
    }

    static QStandardItemModel *model(int id) { return CModelManager::Instance()->getModel(id); }

    // Runs a search from a page's button; see runSearch().
    static void search(QAbstractButton *button)
    {
        QVERIFY(runSearch([button] { button->click(); }));
    }

    // Row of a model whose column-0 item carries the value in the role, or -1.
    static int rowOf(int modelId, int role, const QVariant &value)
    {
        QStandardItemModel *m = model(modelId);
        for (int row = 0; row < m->rowCount(); ++row) {
            if (m->item(row, 0) && m->item(row, 0)->data(role) == value)
                return row;
        }
        return -1;
    }

    static QString toastText() { return toast()->text(); }

    // A button of a widget by its text.
    template <typename Button = QAbstractButton>
    static Button *buttonByText(QWidget *parent, const QString &text)
    {
        for (Button *b : parent->findChildren<Button *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
};

// Runs an action on the first visible top-level widget with an object name, once, from
// inside the event loop of whatever modal dialog is running.
class WhenShown : public QObject
{
public:
    WhenShown(const QString &objectName, std::function<void(QWidget *)> action)
        : m_name(objectName)
        , m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }

    bool done() const { return m_done; }

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (m_done || w->objectName() != m_name || !w->isVisible())
                continue;
            m_done = true;
            m_timer.stop();
            m_action(w);
            // A check that failed inside the action must not leave the dialog waiting.
            if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                dialog->reject();
        }
    }

    QString m_name;
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    bool m_done = false;
};

#endif // DEVICESFIXTURE_H
