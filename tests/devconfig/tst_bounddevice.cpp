// The bound device the configuration screen hands its pages, and the screen's road for
// the requests a page answers itself.
#include "tests/devconfig/netpagesfixture.h"

#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/network/cnetemailconfig.h"

#include <pyxclient/PYXNetRecords.h>

#include <QSignalSpy>

#include <memory>

class TestBoundDevice : public QObject, public NetPagesFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    // Everything under the holder finds the device, also what is made later; a window
    // without a parent gets it passed; nothing outside finds one, nor after it is gone.
    void handedDownAndGuarded()
    {
        QWidget holder;
        auto device = std::make_unique<CBoundDevice>();
        device->setLoginId(7);
        device->setChannel(3);
        device->handTo(&holder);
        auto *page = new CNetEmailConfig(&holder);
        QCOMPARE(page->boundDevice().loginId(), 7L);
        auto *later = new QWidget(page);
        QCOMPARE(&CBoundDevice::of(later), device.get());

        QWidget outside;
        QCOMPARE(CBoundDevice::of(&outside).loginId(), 0L);
        QVERIFY(!CBoundDevice::of(&outside).abilities());
        QVERIFY(!CBoundDevice::find(&outside));
        CBoundDevice::pass(later, &outside);
        QCOMPARE(CBoundDevice::of(&outside).channel(), 3);

        device.reset();
        QVERIFY(!CBoundDevice::find(later));
        QCOMPARE(page->boundDevice().loginId(), 0L);
    }

    // The panel's record is the ability record while the panel lives.
    void abilitiesLiveWithThePanel()
    {
        QWidget holder;
        CBoundDevice device;
        device.handTo(&holder);
        auto *panel = new CDeviceConfigPanel(&holder);
        QCOMPARE(device.abilities(), panel->record());
        panel->record()[int(Ability::Humanoid)] = 1;
        QVERIFY(device.hasAbility(Ability::Humanoid));
        QVERIFY(!device.hasAbility(Ability::Ptz));
        delete panel;
        QVERIFY(!device.abilities());
        QVERIFY(!device.hasAbility(Ability::Humanoid));
    }

    // The screen binds the device the panel binds, and a page's own requests go out for
    // it, or for the device and channel the page names.
    void requestsGoOutForTheBoundDevice()
    {
        CDeviceConfigWidget *screen = freshNetScreen({QStringLiteral("Lobby DVR")});
        const long lobby = deviceId("Lobby DVR");
        bind(screen, lobby, 2);
        CBoundDevice *bound = screen->boundDevice();
        QCOMPARE(bound->loginId(), lobby);
        QCOMPARE(bound->channel(), 2);
        QVERIFY(bound->analogChannels() > 0);
        QCOMPARE(bound->abilities(), screen->panel()->record());

        PYX_NetEmailInfo record{};
        QSignalSpy results(screen, &CDeviceConfigWidget::updateNetEmailTestResult);
        PYXSim_JournalClear();
        QVERIFY(screen->sendDeviceConfig(ConfigEmailTest, &record, sizeof(record)) > 0);
        settle(500);
        QCOMPARE(results.count(), 1);
        QVERIFY(screen->sendDeviceConfigTo(lobby, -1, ConfigEmailTest, &record, sizeof(record)) > 0);
        settle(500);
        QCOMPARE(results.count(), 2);
        const QStringList sent = journalCalls("SetDeviceConfig");
        QCOMPARE(sent.size(), 2);
        QVERIFY2(
            sent.at(0).contains(QStringLiteral("SetDeviceConfig(%1, 2, %2,").arg(lobby).arg(ConfigEmailTest)),
            qPrintable(sent.at(0)));
        QVERIFY2(sent.at(1).contains(
                     QStringLiteral("SetDeviceConfig(%1, -1, %2,").arg(lobby).arg(ConfigEmailTest)),
                 qPrintable(sent.at(1)));
        QCOMPARE(results.at(0).at(1).toInt(), 2);
        QCOMPARE(results.at(1).at(1).toInt(), -1);
    }
};

QTEST_MAIN(TestBoundDevice)
#include "tst_bounddevice.moc"
