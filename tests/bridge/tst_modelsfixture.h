// Shared set-up of the model tests: the bridge over the simulated library (see
// bridgefixture.h), the skin's icons in the private program folder, and the
// model manager with its shared models.
#ifndef TST_MODELSFIXTURE_H
#define TST_MODELSFIXTURE_H

#include "tests/testtimeouts.h"

#include "bridgefixture.h"

#include "bridge/cmodelmanager.h"
#include "core/skin.h"

#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <cstring>

// A fleet small enough to reason about: a DVR with 4 analog and 4 digital
// channels, an IPC with a fish-eye lens, a decoder, an Onvif camera and an
// offline recorder.
inline const char *modelTestFleet()
{
    return R"({"version": 1, "devices": [
      {"name": "Hybrid DVR", "kind": "DVR", "ipv4": "192.0.2.11", "serial": "5A1D0000000000A1",
       "analog": 4, "digital": 4, "firmware": "V4.4.0.HYB",
       "channel_names": ["Door", "Hall", "Yard", "Roof", "Gate", "Dock", "Lift", "Shop"]},
      {"name": "Dome IPC", "kind": "IPC", "ipv4": "192.0.2.12", "serial": "5A1D0000000000A2",
       "fisheye_channels": [0]},
      {"name": "Wall Decoder", "kind": "decoder", "ipv4": "192.0.2.13", "serial": "5A1D0000000000A3",
       "analog": 0, "digital": 16},
      {"name": "Onvif Cam", "kind": "IPC", "ipv4": "192.0.2.14", "serial": "5A1D0000000000A4", "vendor": 1},
      {"name": "Dark NVR", "kind": "NVR", "ipv4": "192.0.2.15", "serial": "5A1D0000000000A5",
       "analog": 0, "digital": 4, "online": false}
    ]})";
}

// Counts deliveries of a signal in the GUI thread. Signals that the bridge
// emits on a library thread arrive queued, after every slot connected before.
class Delivery : public QObject
{
public:
    template <typename Sender, typename Signal>
    Delivery(Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++count; });
    }

    bool wait(int expected = 1, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (count < expected) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    int count = 0;
};

class ModelFixture : public BridgeFixture
{
public:
    void setUp()
    {
        BridgeFixture::setUp();
        const QString source =
            qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/resources/skin/default/icons");
        const QString target = CAppPaths::programFolder() + QStringLiteral("/skin/default/icons");
        QVERIFY(QDir().mkpath(target));
        for (const QString &name : QDir(source).entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name);
        loadSkin();
        QVERIFY(PYXSim_LoadFleet(modelTestFleet()) > 0);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        startModels();
    }

    // A new manager over the library's current store, as at program start.
    void startModels()
    {
        manager = CModelManager::Instance();
        QVERIFY(manager);
        resetCounters();
        bridge->loadLocalDevices();
    }

    void restartModels()
    {
        CModelManager::UnInstance();
        startModels();
    }

    void tearDown()
    {
        CModelManager::UnInstance();
        manager = nullptr;
        BridgeFixture::tearDown();
    }

    void resetCounters()
    {
        for (int counter = 0; counter < 3; ++counter)
            manager->addDeviceCount(counter, 0);
    }

    QStandardItemModel *model(int id) const { return manager->getModel(id); }

    // A group through the bridge; its nodes appear in every tree at once.
    long addGroup(const char *name)
    {
        const int id = bridge->addGroup(QString::fromUtf8(name));
        return id;
    }

    // A device added by address through the bridge (no login yet: the
    // simulated clock stands still).
    long addDevice(const char *address, const char *name, long groupId = 0, int vendor = 0,
                   const char *password = "")
    {
        return bridge->addDevice(groupId, 0, QString::fromLatin1(address), 34567, QString(),
                                 QStringLiteral("admin"), QString::fromLatin1(password),
                                 QString::fromUtf8(name), vendor, 0, 0, 0);
    }

    // Lets the library log devices in and the GUI thread run what followed,
    // until the device's row in the added-device list shows the status.
    bool waitForStatus(long deviceId, int status, int advanceMs = 250)
    {
        advance(advanceMs);
        QStandardItem *row = manager->findDeviceItem(DeviceList, deviceId);
        if (!row)
            return false;
        QElapsedTimer timer;
        timer.start();
        while (row->data(StatusRole).toInt() != status) {
            if (timer.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Logs the device in and waits until the bridge reported the connection.
    bool connectDevice(long deviceId, int advanceMs = 250)
    {
        if (!waitForStatus(deviceId, 1, advanceMs))
            return false;
        const QStandardItem *node = manager->findDeviceItem(PlainTree, deviceId);
        return !node || node->data(ConnectedRole).toInt() == 1;
    }

    // The library reports an online device online again (no status change).
    bool reportOnline(long deviceId)
    {
        Delivery connected(bridge, &CGlobalLogic::deviceConnected);
        PYXSim_InjectEvent(1, 3, deviceId, 0, 1, nullptr, 0, 0, 0);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        return connected.wait();
    }

    // Injects one library event and waits until the bridge's signal for it
    // has been handled in the GUI thread.
    template <typename Signal>
    bool inject(Signal signal, int type, int sub, long n1, int n2, int n3, const void *data = nullptr,
                int dataSize = 0, intptr_t n4 = 0, intptr_t n5 = 0)
    {
        Delivery delivered(bridge, signal);
        PYXSim_InjectEvent(type, sub, n1, n2, n3, data, dataSize, n4, n5);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        return delivered.wait();
    }

    // Lets the library answer the requests made so far (names, channel states,
    // status information) and the GUI thread handle the answers.
    void answerRequests()
    {
        advance(200);
        QCoreApplication::processEvents();
        advance(0);
        QCoreApplication::processEvents();
    }

    // Picture of the skin icon with that name, for comparing item icons.
    static QImage skinImage(const char *name)
    {
        return QImage(skinPath() + QLatin1String(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static QImage iconImage(const QStandardItem *item)
    {
        const QIcon icon = item->icon();
        if (icon.isNull())
            return QImage();
        return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static bool hasIcon(const QStandardItem *item, const char *name)
    {
        const QImage expected = skinImage(name);
        return item && !expected.isNull() && iconImage(item) == expected;
    }

    // Texts of the children of a node, in row order.
    static QStringList childTexts(const QStandardItem *node)
    {
        QStringList texts;
        for (int row = 0; node && row < node->rowCount(); ++row)
            texts << node->child(row)->text();
        return texts;
    }

    static QStringList channelWords(int count)
    {
        QStringList texts;
        for (int k = 1; k <= count; ++k)
            texts << QStringLiteral("Channel%1").arg(k);
        return texts;
    }

    CModelManager *manager = nullptr;
};

#define VERIFY_ICON(item, name) QVERIFY2(ModelFixture::hasIcon((item), (name)), "icon is not " name)

#endif // TST_MODELSFIXTURE_H
