// The configuration screen's roads for records: every read reply and save result, as the
// library reports it, reaches the signals its id names, and nothing else.
#include "tests/devconfig/devconfigfixture.h"
#include "devconfig/framework/devfunction.h"

#include "devconfig/framework/cconfigidtable.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/system/csystemconfig.h"

#include <pyxclient/PYXRecords.h>

// Route tests inject library events through the simulator and check, by SignalNames, which screen
// signals fire and in what order.
class TestConfigRoutes : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void readRoutes_data();
    void readRoutes();
    void saveRoutes_data();
    void saveRoutes();
    void restartQuestionRebootsAndRebinds();
    void wrongLengthReplyIsAFailedRead();
    void failedReadToastsOnShownPage();
    void pageReadsOncePerShow();
    void requestsNeedABoundDevice();
};

void TestConfigRoutes::readRoutes_data()
{
    // channel -2 means the bound channel and -3 another device; length is the reported length,
    // result the library result, and okFlags one flag per updateConfig seen, 1 for good and 0 for
    // failed.
    QTest::addColumn<int>("configId");
    QTest::addColumn<int>("channel"); // -2: the bound channel; -3: another device
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("okFlags");
    const QStringList page{QStringLiteral("updateConfig")};
    QTest::newRow("a whole record") << int(ConfigSystem) << -2 << 8812 << 1 << page << QList<int>{1};
    // A ConfigSystem record is 8812 bytes; one byte short still reaches updateConfig, but flagged
    // as failed and without a failure notice.
    QTest::newRow("one byte short") << int(ConfigSystem) << -2 << 8811 << 1 << page << QList<int>{0};
    QTest::newRow("failed read") << int(ConfigSystem) << -2 << 8812 << -3
                                 << QStringList{QStringLiteral("notifyUpdateConfigResult"),
                                                QStringLiteral("updateConfig")}
                                 << QList<int>{0};
    // For alarm input, result -1 still counts as good and only -2 fails.
    QTest::newRow("alarm input -1 is good")
        << int(ConfigAlarmInput) << -2 << 166692 << -1 << page << QList<int>{1};
    QTest::newRow("alarm input -2 fails")
        << int(ConfigAlarmInput) << -2 << 166692 << -2
        << QStringList{QStringLiteral("notifyUpdateConfigResult"), QStringLiteral("updateConfig")}
        << QList<int>{0};
    QTest::newRow("channel mode any length")
        << int(ConfigChannelMode) << -2 << 100 << 1 << page << QList<int>{1};
    QTest::newRow("wifi list") << int(ConfigWifiList) << -2 << 4484 << 1
                               << QStringList{QStringLiteral("getSeviceWifiDevices")} << QList<int>{};
    QTest::newRow("user refresh") << int(ConfigUserRefresh) << -2 << 721972 << 1
                                  << QStringList{QStringLiteral("updateUserManagerInfo")} << QList<int>{};
    // Remote channel replies are routed even for channel 5 while the screen is bound to -1; remote
    // search replies are only routed for channel -1, even when failed and empty.
    QTest::newRow("remote channel on another channel")
        << int(ConfigRemoteChannel) << 5 << 216 << 1
        << QStringList{QStringLiteral("updateDigRemoteChannelConfig")} << QList<int>{};
    QTest::newRow("remote search on channel -1")
        << int(ConfigRemoteSearch) << -1 << 700 << 1
        << QStringList{QStringLiteral("updateDigRemoteChannelSearchDevice")} << QList<int>{};
    QTest::newRow("failed remote search reaches the dialog")
        << int(ConfigRemoteSearch) << -1 << 0 << -3
        << QStringList{QStringLiteral("updateDigRemoteChannelSearchDevice")} << QList<int>{};
    QTest::newRow("remote search on another channel")
        << int(ConfigRemoteSearch) << 5 << 700 << 1 << QStringList{} << QList<int>{};
    QTest::newRow("export, then the pages")
        << int(ConfigExportImport) << -2 << 65604 << 1
        << QStringList{QStringLiteral("updateDeviceExportConfig"), QStringLiteral("updateConfig")}
        << QList<int>{1};
    // A DDNS status reaches its own signal even when the read failed, with no failure notice.
    QTest::newRow("ddns status even failed")
        << int(ConfigDdnsStatus) << -2 << 44 << -3 << QStringList{QStringLiteral("updateDDNSStatus")}
        << QList<int>{};
    // A reply for another channel or another device fires nothing.
    QTest::newRow("another channel") << int(ConfigSystem) << 3 << 8812 << 1 << QStringList{} << QList<int>{};
    QTest::newRow("another device") << int(ConfigSystem) << -3 << 8812 << 1 << QStringList{} << QList<int>{};
    // Id 340 has no known length, so a 2 byte reply passes as good.
    QTest::newRow("unlisted id unchecked") << 340 << -2 << 2 << 1 << page << QList<int>{1};
}

void TestConfigRoutes::readRoutes()
{
    QFETCH(int, configId);
    QFETCH(int, channel);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, okFlags);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    const long device = deviceId("Lobby DVR");
    bind(screen, device, -1);
    SignalNames names(screen);
    // device + 1000 stands for a login id the screen is not bound to; both -2 and -3 map to
    // channel -1, the bound channel.
    const long target = channel == -3 ? device + 1000 : device;
    const int ch = channel <= -2 ? -1 : channel;
    // The buffer has at least one filler byte so the zero-length row still passes real memory;
    // length goes separately as the reported length.
    QByteArray data(std::max(length, 1), '\x5a');
    // The simulator returns 1 once it accepts the event; settle then lets its delivery reach the
    // screen.
    QCOMPARE(PYXSim_InjectEvent(4, 0, target, ch, configId, data.constData(), static_cast<int>(data.size()),
                                length, result),
             1);
    settle();
    QCOMPARE(names.hits, expected);
    QCOMPARE(names.okFlags, okFlags);
}

void TestConfigRoutes::saveRoutes_data()
{
    // result is the integer the save reports; toastExpected, when not empty, is the toast text the
    // save must show.
    QTest::addColumn<int>("configId");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("toastExpected");
    const QString notify = QStringLiteral("notifySaveConfigResult");
    QTest::newRow("pms clear") << int(ConfigPmsClear) << 1
                               << QStringList{QStringLiteral("updateNetPMSClearPhoneInfoNum")} << QString();
    QTest::newRow("email test") << int(ConfigEmailTest) << -5
                                << QStringList{QStringLiteral("updateNetEmailTestResult")} << QString();
    // Every account operation id from ConfigAddUser to ConfigDeleteGroup reaches the user manager
    // result and then the save notice.
    for (int id = ConfigAddUser; id <= ConfigDeleteGroup; ++id) {
        QTest::addRow("account operation %d", id)
            << id << -1008 << QStringList{QStringLiteral("updateUserManagerResult"), notify} << QString();
    }
    QTest::newRow("ddns apply") << int(ConfigDdnsApply) << -901
                                << QStringList{QStringLiteral("updateDDNSStatus")} << QString();
    QTest::newRow("remote address") << int(ConfigRemoteAddress) << -7
                                    << QStringList{QStringLiteral("updateDigitalChannelModifyDeviceIP")}
                                    << QString();
    // For output mode, -40 fires no signal and toasts the name length message, while for record
    // time the same -40 only fires the save notice.
    QTest::newRow("channel name too long")
        << int(ConfigOutputMode) << -40 << QStringList{} << QStringLiteral("channel name is too long");
    QTest::newRow("overlay saved") << int(ConfigOutputMode) << 1 << QStringList{notify} << QString();
    QTest::newRow("disk operation") << int(ConfigDisk) << -100
                                    << QStringList{QStringLiteral("updateSaveOpertionStorageInfoResult")}
                                    << QString();
    // An import reporting -100 reaches only the import result, while a refused import first fires
    // the save notice.
    QTest::newRow("import needing a reboot")
        << int(ConfigExportImport) << -100 << QStringList{QStringLiteral("updateDeviceImportConfigResult")}
        << QString();
    QTest::newRow("import refused") << int(ConfigExportImport) << -1
                                    << QStringList{notify, QStringLiteral("updateDeviceImportConfigResult")}
                                    << QString();
    QTest::newRow("digital channels") << int(ConfigDigitalChannel) << 1 << QStringList{notify} << QString();
    QTest::newRow("record time") << int(ConfigRecord) << -40 << QStringList{notify} << QString();
}

void TestConfigRoutes::saveRoutes()
{
    QFETCH(int, configId);
    QFETCH(int, result);
    QFETCH(QStringList, expected);
    QFETCH(QString, toastExpected);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    const long device = deviceId("Lobby DVR");
    bind(screen, device, -1);
    SignalNames names(screen);
    toast()->clear();
    // The save result travels as the event's payload, with length and result arguments 0.
    QCOMPARE(PYXSim_InjectEvent(4, 1, device, -1, configId, &result, sizeof(result), 0, 0), 1);
    settle();
    QCOMPARE(names.hits, expected);
    if (!toastExpected.isEmpty())
        QCOMPARE(toastText(), toastExpected);
}

void TestConfigRoutes::restartQuestionRebootsAndRebinds()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    const long device = deviceId("Lobby DVR");
    bind(screen, device, -1);
    SignalNames names(screen);
    // The answerer takes the message box and records its texts, so the restart question can be
    // checked.
    BoxAnswerer yes(0);
    PYXSim_JournalClear();
    const int result = -100;
    // A UART save reporting -100 asks to restart instead of firing the save notice.
    QCOMPARE(PYXSim_InjectEvent(4, 1, device, -1, ConfigUart, &result, sizeof(result), 0, 0), 1);
    settle();
    QVERIFY(yes.answered >= 1);
    QVERIFY(yes.texts.value(0).contains(QStringLiteral("Whether to restart immediately?")));
    QVERIFY(!names.hits.contains(QStringLiteral("notifySaveConfigResult")));
    QVERIFY(PYXSim_JournalFind("RebootDevice", 0) >= 0);
    // Down: unbound; up again: the same binding, and the panel works.
    settle(1000);
    QCOMPARE(screen->boundLoginId(), 0L);
    settle(5100);
    settle(500);
    QCOMPARE(screen->boundLoginId(), device);
    QCOMPARE(screen->boundChannel(), -1);
    QVERIFY(screen->panel()->group(3)->isEnabled());
}

void TestConfigRoutes::wrongLengthReplyIsAFailedRead()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    auto *page = qobject_cast<CSystemConfig *>(open(screen, DevFn::SystemConfig));
    QVERIFY(page);
    // The first open read a real record, which must survive the bad read below.
    const QByteArray before(page->record(), page->recordSize());
    QVERIFY(before.count('\0') < before.size()); // a good read came
    QByteArray shortReply(8811, '\x7f');
    // The next ConfigSystem read is scripted to come back 8811 bytes long.
    QCOMPARE(PYXSim_ScriptReply("GetDeviceConfig", ConfigSystem, 1, shortReply.constData(), 8811, 1), 1);
    screen->onReturnMainPanel();
    toast()->clear();
    open(screen, DevFn::SystemConfig);
    QCOMPARE(QByteArray(page->record(), page->recordSize()), before);
    // The toast names both the length received and the length expected.
    QVERIFY2(toastText().contains(QStringLiteral("8811")) && toastText().contains(QStringLiteral("8812")),
             qPrintable(toastText()));
    // The failed read keeps the page enabled, but its apply sends no SetDeviceConfig and no read
    // is left pending.
    QCOMPARE(page->readState(), CConfigPageBase::ReadFailed);
    QVERIFY(page->isEnabled());
    // Apply sends nothing after it.
    PYXSim_JournalClear();
    page->onApply();
    settle();
    QCOMPARE(PYXSim_JournalFind("SetDeviceConfig", 0), -1);
    QCOMPARE(screen->pendingReads(), 0);
}

void TestConfigRoutes::failedReadToastsOnShownPage()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    // Channel mode is scripted to fail with -4 and system with -3, giving a timeout and an offline
    // toast.
    QCOMPARE(PYXSim_ScriptReply("GetDeviceConfig", ConfigChannelMode, -4, nullptr, 0, 1), 1);
    QCOMPARE(PYXSim_ScriptReply("GetDeviceConfig", ConfigSystem, -3, nullptr, 0, 1), 1);
    toast()->clear();
    open(screen, DevFn::ChannelMode);
    // An id without a title starts with the blank before "Get Config".
    QCOMPARE(toastText(), QStringLiteral(" Get Config Timeout"));
    // Leaving for the main panel lets the next open start a fresh read.
    screen->onReturnMainPanel();
    open(screen, DevFn::SystemConfig);
    QCOMPARE(toastText(), QStringLiteral("System Get Config Offline"));
}

void TestConfigRoutes::pageReadsOncePerShow()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    bind(screen, deviceId("Lobby DVR"), -1);
    for (int round = 0; round < 3; ++round) {
        PYXSim_JournalClear();
        auto *page = qobject_cast<CConfigPageBase *>(open(screen, DevFn::SystemConfig));
        QVERIFY(page);
        QCOMPARE(PYXSim_JournalFind("GetDeviceConfig", 0) >= 0, true);
        // A search from just past the first GetDeviceConfig finds none, so each show reads exactly
        // once.
        QCOMPARE(PYXSim_JournalFind("GetDeviceConfig", PYXSim_JournalFind("GetDeviceConfig", 0) + 1), -1);
        // One toast per save result however often the page was shown.
        const int result = 1;
        QCOMPARE(PYXSim_InjectEvent(4, 1, deviceId("Lobby DVR"), -1, ConfigSystem, &result, 4, 0, 0), 1);
        settle();
        QCOMPARE(toastText(), QStringLiteral("System Save Config Success"));
        screen->onReturnMainPanel();
        settle();
    }
}

void TestConfigRoutes::requestsNeedABoundDevice()
{
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Lobby DVR")});
    PYXSim_JournalClear();
    // Without a bound device the page sends no read, stays disabled and leaves nothing pending.
    auto *page = qobject_cast<CConfigPageBase *>(open(screen, DevFn::SystemConfig));
    QCOMPARE(PYXSim_JournalFind("GetDeviceConfig", 0), -1);
    QVERIFY(!page->isEnabled());
    QCOMPARE(screen->pendingReads(), 0);
}

QTEST_MAIN(TestConfigRoutes)
#include "tst_configroutes.moc"
