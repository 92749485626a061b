// Shared set-up of the pane, log and capture tests: the bridge over the
// simulated library with the model manager (which answers which channels are
// available), helpers to deliver injected events to the GUI thread and to
// read the client log file.
#ifndef TST_OPSFIXTURE_H
#define TST_OPSFIXTURE_H

#include "tests/testtimeouts.h"

#include "bridgefixture.h"
#include "sqlrows.h"

#include "bridge/cglobaldata.h"
#include "bridge/cmodelmanager.h"
#include "bridge/csqllogmanager.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

class OpsFixture : public BridgeFixture
{
public:
    void setUp(const char *fleet = nullptr)
    {
        CSqlLogManager::setDatabaseFile(QString());
        BridgeFixture::setUp();
        if (fleet) {
            QVERIFY(PYXSim_LoadFleet(fleet) > 0);
            PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        }
        CModelManager::Instance();
        bridge->loadLocalDevices();
        QObject::connect(bridge, &CGlobalLogic::updateOemDeviceStatusInfo, bridge, [this](long id) {
            if (id == kSentinel)
                ++m_sentinels;
        });
    }

    void tearDown()
    {
        CModelManager::UnInstance();
        CGlobalData::UnInstance();
        BridgeFixture::tearDown();
    }

    // Waits until everything the library delivered so far has been handled in the GUI thread.
    bool settle(int timeoutMs = ZUL_FLUSH_TIMEOUT)
    {
        const int target = m_sentinels + 1;
        PYXSim_InjectEvent(4, 7, kSentinel, 0, 0, nullptr, -1, 0, 0);
        PYXSim_Flush(timeoutMs);
        QElapsedTimer timer;
        timer.start();
        while (m_sentinels < target) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Lets simulated time pass and its results reach the GUI thread.
    bool pass(int ms)
    {
        advance(ms);
        return settle();
    }

    // One injected event, handled.
    bool inject(int type, int sub, long n1, int n2, int n3, const QByteArray &data = QByteArray(),
                intptr_t n4 = 0, intptr_t n5 = 0)
    {
        PYXSim_InjectEvent(type, sub, n1, n2, n3, data.isNull() ? nullptr : data.constData(),
                           data.isNull() ? -1 : static_cast<int>(data.size()), n4, n5);
        return settle();
    }

    static QByteArray intData(int value)
    {
        return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
    }

    // The local administrator logs in; the log-in entry has been written.
    bool login(const QString &user = QStringLiteral("admin"),
               const QString &password = QStringLiteral("admin-pw"))
    {
        if (bridge->userLogin(user, password, 0, "") != 1)
            return false;
        if (!settle())
            return false;
        return CSqlLogManager::Instance()->waitWritten(10000);
    }

    // A device of the fleet added by address (it logs in when time passes).
    long addDevice(const char *address, const char *name, const char *password = "")
    {
        return bridge->addDevice(0, 0, QString::fromLatin1(address), 34567, QString(),
                                 QStringLiteral("admin"), QString::fromLatin1(password),
                                 QString::fromUtf8(name), 0, 0, 0, 0);
    }

    static QString adminLogFile()
    {
        return CAppPaths::programFolder() + QStringLiteral("/data/users/admin/logs.db");
    }

    // Rows of a statement on a database file.
    static QList<QVariantList> rows(const QString &file, const QString &sql) { return sqlRows(file, sql); }

    // Calls of one entry point, without the journal's number, time and thread.
    static QStringList callTexts(const QString &function)
    {
        QStringList out;
        for (const QString &line : calls(function))
            out << line.mid(line.indexOf(QLatin1Char(' ') + function + QLatin1Char('(')) + 1);
        return out;
    }

private:
    static constexpr long kSentinel = 434343;
    int m_sentinels = 0;
};

#endif // TST_OPSFIXTURE_H
