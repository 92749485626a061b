// The function panel offers exactly the functions a device and channel support: by the
// device's kind and counts, the bound channel, its availability and the ability bytes.
#include "tests/devconfig/devconfigfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "bridge/itemroles.h"
#include "devconfig/framework/cpageregistry.h"
#include "devconfig/framework/deviceconfigid.h"
#include "devconfig/framework/devfunction.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cfuntoolbutton.h"

#include <QButtonGroup>
#include <QLabel>

namespace {

// A small fleet whose ability records the rows below spell out.
const char kFleet[] = R"json({
  "devices": [
    {"name": "Zero DVR", "kind": "DVR", "analog": 4, "digital": 0, "ipv4": "192.0.2.11", "mask": "255.255.255.0",
     "gateway": "192.0.2.1", "serial": "5A1D000000000111", "abilities": []},
    {"name": "Mixed DVR", "kind": "DVR", "analog": 2, "digital": 4, "alarm_in": 3, "alarm_out": 1,
     "ipv4": "192.0.2.12", "mask": "255.255.255.0", "gateway": "192.0.2.1", "serial": "5A1D000000000112",
     "abilities": [2, 13, 16, 98, 143, 154]},
    {"name": "Cam", "kind": "IPC", "analog": 1, "alarm_in": 1, "alarm_out": 1, "ipv4": "192.0.2.13",
     "mask": "255.255.255.0", "gateway": "192.0.2.1", "serial": "5A1D000000000113",
     "abilities": [13, 16, 34, 98, 177]},
    {"name": "Foreign DVR", "kind": "DVR", "analog": 4, "vendor": 5, "ipv4": "192.0.2.14", "mask": "255.255.255.0",
     "gateway": "192.0.2.1", "serial": "5A1D000000000114"}
  ]
})json";

// Its keys repeat the device names in kFleet and its values their addresses; fleetScreen adds each
// pair, so a device listed in kFleet but not here would be in the simulator without ever being
// added to the screen.
const QHash<QString, QString> kAddresses = {{QStringLiteral("Zero DVR"), QStringLiteral("192.0.2.11")},
                                            {QStringLiteral("Mixed DVR"), QStringLiteral("192.0.2.12")},
                                            {QStringLiteral("Cam"), QStringLiteral("192.0.2.13")},
                                            {QStringLiteral("Foreign DVR"), QStringLiteral("192.0.2.14")}};

// Searches the model fetched under CheckTree breadth first, from its invisible root, for the first
// device node whose IdRole equals the given id, and returns that node's child at row channel. A
// negative or out-of-range channel gives nullptr from QStandardItem::child, and so does an id that
// no device node carries.
QStandardItem *channelNode(long device, int channel)
{
    QStandardItemModel *tree = CModelManager::Instance()->getModel(CheckTree);
    QList<QStandardItem *> todo = {tree->invisibleRootItem()};
    while (!todo.isEmpty()) {
        QStandardItem *item = todo.takeFirst();
        // The first device node that matches ends the search, so its own children are never
        // searched as nodes and any later node with the same id is ignored.
        if (item->data(NodeTypeRole).toInt() == DeviceNodeType && item->data(IdRole).toLongLong() == device)
            return item->child(channel);
        // Children are appended to the back of the queue, so a level is finished before the next
        // one is searched.
        for (int r = 0; r < item->rowCount(); ++r)
            todo << item->child(r);
    }
    // No device node carried the id; every caller that uses the result checks it or dereferences
    // it directly.
    return nullptr;
}

} // namespace

// Each test builds its own screen with freshScreen or fleetScreen, so no binding or open page
// carries over from one slot to the next. The library is set up once for all slots and cleaned up
// after the last one.
class TestFunctionPanel : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    // Data-driven: each row of shownAfterReply_data runs shownAfterReply once.
    void shownAfterReply_data();
    void shownAfterReply();
    void noDeviceShowsEachTileOnce();
    void alarmInputDiffersAtBindingAndReply();
    void foreignVendorAndUnconnectedDisableEverything();
    void disconnectAndReconnectRebind();
    void selectDeviceBindsThroughTheTree();
    void everyRegistrationInTheSourcesIsRegistered();
    void theScreenHoldsEveryPageUnderItsFunctions();
    void noSlotWaitsForASignalByName();

private:
    // "Class" of each page and "Container/Class" of each tab registered in the sources.
    static void sourceRegistrations(QStringList *pages, QStringList *tabs)
    {
        // The scan reads the sources from disk, so the test needs this variable. A QVERIFY failing
        // inside this helper only returns from the helper, leaving both lists short; the caller's
        // size checks then fail as well.
        const QString root = qEnvironmentVariable("ZUL_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "ZUL_SOURCE_DIR is not set");
        // The pattern needs '<' directly after "describe", so describeTab<...>( never counts as a
        // page.
        static const QRegularExpression page(QStringLiteral(R"(describe<(\w+)>\()"));
        // Capture 1 is the tab class and capture 2 its container, which is why the stored form is
        // built as captured(2) + '/' + captured(1).
        static const QRegularExpression tab(QStringLiteral(R"(describeTab<(\w+),\s*(\w+)>\()"));
        // Only .cpp files are read, recursively below devconfig, so a registration written in a
        // header is not counted.
        QDirIterator it(root + QStringLiteral("/devconfig"), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened fails the test rather than being skipped, since
            // skipping it would hide its registrations.
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // globalMatch yields every occurrence, and duplicates are kept. A registration written
            // twice therefore appears twice and no longer matches the registry's single entry.
            for (const QRegularExpressionMatch &m : page.globalMatch(text))
                *pages << m.captured(1);
            for (const QRegularExpressionMatch &m : tab.globalMatch(text))
                *tabs << m.captured(2) + QLatin1Char('/') + m.captured(1);
        }
    }

    // The fleet is loaded into the simulator before any of its addresses is added, then the screen
    // is settled so the additions can complete before a test binds.
    CDeviceConfigWidget *fleetScreen()
    {
        CDeviceConfigWidget *screen = freshScreen();
        PYXSim_LoadFleet(kFleet);
        for (auto it = kAddresses.constBegin(); it != kAddresses.constEnd(); ++it)
            addByAddress(it.value(), it.key());
        settle(300);
        return screen;
    }
};

// The "available" column set to -1 leaves the tree's own availability untouched; any other value
// is written into the channel node before binding. The "shown" column is compared in order, so the
// tile order is part of what is checked.
void TestFunctionPanel::shownAfterReply_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("available"); // -1: as the tree has it
    QTest::addColumn<QList<int>>("shown");
    // Zero DVR has no digital channels and an empty ability list. Compared with the next row, it
    // lacks DigitalChannel and ChannelStatus.
    QTest::newRow("DVR, whole device, no abilities")
        << "Zero DVR" << -1 << -1
        << QList<int>{DevFn::SystemConfig, DevFn::Network,     DevFn::Overlay,     DevFn::VersionInfo,
                      DevFn::Abnormality,  DevFn::DiskManager, DevFn::ChannelMode, DevFn::UserManager,
                      DevFn::Default,      DevFn::More};
    // The same whole-device tiles as the row above, plus DigitalChannel and ChannelStatus, which
    // Mixed DVR gets with its four digital channels.
    QTest::newRow("DVR with digital channels, whole device")
        << "Mixed DVR" << -1 << -1
        << QList<int>{DevFn::SystemConfig,  DevFn::Network,     DevFn::Overlay,        DevFn::VersionInfo,
                      DevFn::Abnormality,   DevFn::DiskManager, DevFn::DigitalChannel, DevFn::ChannelMode,
                      DevFn::ChannelStatus, DevFn::UserManager, DevFn::Default,        DevFn::More};
    // Channel 3 is marked unavailable, leaving only RecordConfig and the two digital-channel
    // tiles.
    QTest::newRow("unavailable digital channel")
        << "Mixed DVR" << 3 << 0
        << QList<int>{DevFn::RecordConfig, DevFn::DigitalChannel, DevFn::ChannelStatus};
    // The same channel marked available. AlarmInput appears here even though channel 3 equals the
    // alarm-input count of 3; alarmInputDiffersAtBindingAndReply shows that only the reply brings
    // it in.
    QTest::newRow("available digital channel")
        << "Mixed DVR" << 3 << 1
        << QList<int>{DevFn::EncodeConfig,   DevFn::CameraParam,  DevFn::Overlay,      DevFn::PtzConfig,
                      DevFn::VideoDetect,    DevFn::AlarmInput,   DevFn::RecordConfig, DevFn::SnapConfig,
                      DevFn::DigitalChannel, DevFn::ChannelStatus};
    // An analog channel keeps the tree's availability and gets no DigitalChannel or ChannelStatus
    // tile.
    QTest::newRow("analog channel") << "Mixed DVR" << 0 << -1
                                    << QList<int>{DevFn::EncodeConfig, DevFn::Overlay,    DevFn::PtzConfig,
                                                  DevFn::VideoDetect,  DevFn::AlarmInput, DevFn::RecordConfig,
                                                  DevFn::SnapConfig};
    // The camera bound at channel 0 shows device-level tiles such as SystemConfig and UserManager
    // mixed with channel tiles such as EncodeConfig and PtzConfig.
    QTest::newRow("IPC") << "Cam" << 0 << -1
                         << QList<int>{DevFn::SystemConfig, DevFn::Network,      DevFn::EncodeConfig,
                                       DevFn::CameraParam,  DevFn::Overlay,      DevFn::PtzConfig,
                                       DevFn::VersionInfo,  DevFn::SmartAlert,   DevFn::Abnormality,
                                       DevFn::AlarmInput,   DevFn::AlarmOutput,  DevFn::IntelligentAlarm,
                                       DevFn::DiskManager,  DevFn::RecordConfig, DevFn::UserManager,
                                       DevFn::Default,      DevFn::More};
}

void TestFunctionPanel::shownAfterReply()
{
    QFETCH(QString, device);
    QFETCH(int, channel);
    QFETCH(int, available);
    QFETCH(QList<int>, shown);
    CDeviceConfigWidget *screen = fleetScreen();
    // A device that was not found or not logged in yields an id that is not positive, and the row
    // fails here.
    const long id = deviceId(device.toLatin1().constData());
    QVERIFY(id > 0);
    // The value is written into the tree node and then read back through isChannelAvailable, so
    // the panel's later choice rests on the same value the tree holds.
    if (available >= 0) {
        QStandardItem *node = channelNode(id, channel);
        QVERIFY(node);
        node->setData(available, AvailableRole);
        QCOMPARE(CModelManager::Instance()->isChannelAvailable(id, channel), available);
    }
    // The tiles are compared only after binding, with the ability reply counted in, as the test's
    // name says.
    bind(screen, id, channel);
    QCOMPARE(shownFunctions(screen->panel()), shown);
    // A group shows only with a tile to offer; each tile's caption is centred on it.
    for (int group = DevFn::GeneralGroup; group <= DevFn::ToolGroup; ++group) {
        CButtonPanel *panel = screen->panel()->group(group);
        bool offered = false;
        for (QAbstractButton *b : panel->buttonGroup()->buttons()) {
            if (b->isHidden())
                continue;
            offered = true;
            // The caption must share the tile's centre x and its full width, and the failure
            // message names the tile by its hover text.
            const QRect caption = qobject_cast<CFunToolButton *>(b)->captionLabel()->geometry();
            QVERIFY2(caption.center().x() == b->geometry().center().x() && caption.width() == b->width(),
                     qPrintable(QStringLiteral("tile %1 at x %2 width %3, its caption at x %4 width %5")
                                    .arg(b->whatsThis())
                                    .arg(b->x())
                                    .arg(b->width())
                                    .arg(caption.x())
                                    .arg(caption.width())));
        }
        // A group is hidden exactly when none of its buttons is visible.
        QVERIFY2(panel->isHidden() != offered, qPrintable(QStringLiteral("group %1").arg(group)));
    }
    // Every row leaves the general group enabled.
    QVERIFY(screen->panel()->group(DevFn::GeneralGroup)->isEnabled());
    // The bound device records the login id and the exact channel passed, including -1 for the
    // whole device.
    QCOMPARE(screen->boundDevice()->loginId(), id);
    QCOMPARE(screen->boundDevice()->channel(), channel);
}

void TestFunctionPanel::noDeviceShowsEachTileOnce()
{
    // Before any binding the snapshot schedule tile, which stands in for "Snap Config" on
    // devices that have one, is hidden: no two tiles read the same.
    CDeviceConfigPanel *panel = freshScreen()->panel();
    // Taken from a fresh screen with no device bound.
    const QList<int> shown = shownFunctions(panel);
    QVERIFY(shown.contains(DevFn::SnapConfig));
    QVERIFY(!shown.contains(DevFn::SnapSchedule));
    QStringList texts;
    for (int group = DevFn::GeneralGroup; group <= DevFn::ToolGroup; ++group)
        for (QAbstractButton *b : panel->group(group)->buttonGroup()->buttons())
            if (!b->isHidden())
                texts << b->whatsThis(); // the tile's hover text
    // The hover texts are collected from the visible buttons only, so equal sizes mean
    // shownFunctions counts exactly the visible tiles.
    QCOMPARE(texts.size(), shown.size());
    // removeDuplicates returns how many entries it removed, so 0 means no two visible tiles share
    // a hover text.
    QCOMPARE(texts.removeDuplicates(), 0);
}

void TestFunctionPanel::alarmInputDiffersAtBindingAndReply()
{
    CDeviceConfigWidget *screen = fleetScreen();
    const long id = deviceId("Mixed DVR");
    // The whole device is bound first, so the later bind to channel 3 is a change of channel.
    bind(screen, id, -1);
    // Channel 3 is made available so that channel tiles are offered at all.
    channelNode(id, 3)->setData(1, AvailableRole);
    // Channel 3 equals the alarm input count: hidden at binding, shown by the reply.
    PYXSim_SetDelay("GetDeviceConfig", 100000);
    // The screen and its panel are each told of the binding directly while the reply is still
    // held.
    screen->onBindDeviceChannel(id, 3);
    screen->panel()->onBindDeviceChannel(id, 3);
    QVERIFY(!shownFunctions(screen->panel()).contains(DevFn::AlarmInput));
    // -1 releases the delay; the long settle gives the held reply time to arrive and change the
    // tiles.
    PYXSim_SetDelay("GetDeviceConfig", -1);
    settle(100000);
    QVERIFY(shownFunctions(screen->panel()).contains(DevFn::AlarmInput));
}

void TestFunctionPanel::foreignVendorAndUnconnectedDisableEverything()
{
    CDeviceConfigWidget *screen = fleetScreen();
    // Foreign DVR carries a vendor value and no ability list, and binding it disables every group.
    bind(screen, deviceId("Foreign DVR"), -1);
    for (int group = DevFn::GeneralGroup; group <= DevFn::ToolGroup; ++group)
        QVERIFY(!screen->panel()->group(group)->isEnabled());
    // Binding a supported device enables the groups again, which gives the next step a state to
    // lose.
    bind(screen, deviceId("Zero DVR"), -1);
    QVERIFY(screen->panel()->group(DevFn::ToolGroup)->isEnabled());
    // The journal is cleared so that the search below only sees calls made by binding login 0.
    PYXSim_JournalClear();
    // Login 0 disables every group and asks the device for nothing; JournalFind returns -1 when
    // there is no such call.
    bind(screen, 0, -1);
    for (int group = DevFn::GeneralGroup; group <= DevFn::ToolGroup; ++group)
        QVERIFY(!screen->panel()->group(group)->isEnabled());
    QCOMPARE(PYXSim_JournalFind("GetDeviceConfig", 0), -1);
    QCOMPARE(screen->boundDevice()->loginId(), deviceId("Zero DVR")); // left as it was
}

void TestFunctionPanel::disconnectAndReconnectRebind()
{
    CDeviceConfigWidget *screen = fleetScreen();
    const long id = deviceId("Zero DVR");
    bind(screen, id, -1);
    // A page is opened so the test can see the disconnect return the stack to the panel.
    open(screen, DevFn::SystemConfig);
    // Records the names of the signals the screen emits from here on.
    SignalNames names(screen);
    // A return of 1 shows that the simulator found the named device.
    QCOMPARE(PYXSim_SetDeviceOnline("Zero DVR", 0), 1);
    settle(100);
    // After going offline the screen drops the login, shows the panel and disables the general
    // group.
    QCOMPARE(screen->boundLoginId(), 0L);
    QCOMPARE(screen->stack()->currentWidget(), static_cast<QWidget *>(screen->panel()));
    QVERIFY(!screen->panel()->group(DevFn::GeneralGroup)->isEnabled());
    QCOMPARE(PYXSim_SetDeviceOnline("Zero DVR", 1), 1);
    settle(1000); // logged in again: the screen binds and asks for the abilities
    // A second, shorter settle lets the ability reply land after the login.
    settle(200);
    // The screen binds the same login id again, for the whole device.
    QCOMPARE(screen->boundLoginId(), id);
    QCOMPARE(screen->boundChannel(), -1);
    QVERIFY(screen->panel()->group(DevFn::GeneralGroup)->isEnabled());
    // The tiles equal those of the "DVR, whole device, no abilities" row of shownAfterReply.
    QCOMPARE(shownFunctions(screen->panel()),
             (QList<int>{DevFn::SystemConfig, DevFn::Network, DevFn::Overlay, DevFn::VersionInfo,
                         DevFn::Abnormality, DevFn::DiskManager, DevFn::ChannelMode, DevFn::UserManager,
                         DevFn::Default, DevFn::More}));
    // The rebinding announces itself through deviceChanged.
    QVERIFY(names.hits.contains(QStringLiteral("deviceChanged")));
}

void TestFunctionPanel::selectDeviceBindsThroughTheTree()
{
    CDeviceConfigWidget *screen = fleetScreen();
    const long id = deviceId("Cam");
    SignalNames names(screen);
    // Selecting the device goes through the tree and binds it without any call to bind.
    screen->selectDevice(id);
    settle(200);
    QCOMPARE(screen->boundLoginId(), id);
    QCOMPARE(screen->boundChannel(), 0); // an IP camera binds its channel 0
    // PtzConfig is a channel tile, so its presence shows the channel binding took effect.
    QVERIFY(shownFunctions(screen->panel()).contains(DevFn::PtzConfig));
    QVERIFY(names.hits.contains(QStringLiteral("deviceChanged")));
}

// The screen is built from the registrations in the pages' own sources: every one written
// there is in the registry (a page library the linker dropped, or a registration lost,
// would silently take its page off the screen).
void TestFunctionPanel::everyRegistrationInTheSourcesIsRegistered()
{
    QStringList written;
    QStringList writtenTabs;
    sourceRegistrations(&written, &writtenTabs);
    // These floors make a scan that finds too little fail on its own, even before the comparison
    // with the registry.
    QVERIFY(written.size() >= 24);
    // Like the page floor: fewer tabs than this means the scan missed sources.
    QVERIFY(writtenTabs.size() >= 33);
    QStringList registered;
    QStringList registeredTabs;
    QStringList containers;
    // Pages are listed by class name, the same text the scan captures.
    for (const CPageDescriptor *p : CPageRegistry::pages())
        registered << QLatin1String(p->className);
    // Tabs are only looked up under registered page classes, and each one is keyed Container/Class
    // as in the scan.
    for (const QString &container : std::as_const(registered)) {
        for (const CTabDescriptor *t : CPageRegistry::tabs(container)) {
            registeredTabs << container + QLatin1Char('/') + QLatin1String(t->className);
            // A container is recorded once per tab; the duplicates are removed below.
            containers << container;
        }
    }
    // QCOMPARE on lists depends on order, so both sides are sorted before being compared.
    written.sort();
    writtenTabs.sort();
    registered.sort();
    registeredTabs.sort();
    QCOMPARE(registered, written);
    QCOMPARE(registeredTabs, writtenTabs);
    // Exactly these three pages hold tabs; a tab registered under any other page changes this
    // list.
    containers.removeDuplicates();
    containers.sort();
    QCOMPARE(containers,
             (QStringList{QStringLiteral("CIntelligentAlarmConfig"), QStringLiteral("CNetworkConfig"),
                          QStringLiteral("CVideoDetectConfig")}));
}

void TestFunctionPanel::theScreenHoldsEveryPageUnderItsFunctions()
{
    // Every registered page is built by the screen itself, so nothing needs to be bound first.
    CDeviceConfigWidget *screen = freshScreen();
    const QList<const CPageDescriptor *> pages = CPageRegistry::pages();
    QSet<int> functions;
    // The panel sits at stack index 0, so the pages are expected from index 1, in registry order.
    int index = 1; // the function panel comes first
    for (const CPageDescriptor *p : pages) {
        // The page must exist, be of exactly the registered class, and stand at its registry
        // position in the stack.
        QWidget *page = screen->page(QLatin1String(p->className));
        QVERIFY2(page, p->className);
        QCOMPARE(page->metaObject()->className(), p->className);
        QCOMPARE(screen->stack()->indexOf(page), index++);
        // Every page must be reachable from at least one function button.
        QVERIFY(!p->buttons.empty());
        for (const CPageDescriptor::Button &b : p->buttons) {
            // No function may belong to two pages. Each one must map back to this page and exist
            // in its group's button group with the function as the button's id.
            QVERIFY2(!functions.contains(b.function), p->className);
            functions << b.function;
            QCOMPARE(screen->pageOfFunction(b.function), page);
            QVERIFY(screen->panel()->group(b.group)->buttonGroup()->button(b.function));
        }
    }
    // The stack holds the panel and the registered pages and nothing else.
    QCOMPARE(screen->stack()->count(), index);
}

void TestFunctionPanel::noSlotWaitsForASignalByName()
{
    // A slot named on_<object>_<signal> whose signal does not exist is never called by
    // name, and Qt warns of it while the form is built: every page and tab is built here.
    static QStringList warnings;
    static QtMessageHandler previous = nullptr;
    warnings.clear();
    // The previous handler is kept, so every message is still passed on and only the
    // connectSlotsByName warnings are copied aside.
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("connectSlotsByName")))
                warnings << text;
            previous(type, context, text);
        });
    // The screen builds every page; the loop below builds every tab.
    freshScreen();
    QWidget holder;
    int tabs = 0;
    for (const CPageDescriptor *p : CPageRegistry::pages()) {
        for (const CTabDescriptor *t : CPageRegistry::tabs(QLatin1String(p->className))) {
            // Each tab is built under holder and deleted at once, which is enough for its form's
            // slot connections to run and warn.
            delete t->make(&holder);
            ++tabs;
        }
    }
    // The previous handler is restored before any check, since a failing QVERIFY returns at once
    // and would otherwise leave the lambda installed.
    qInstallMessageHandler(previous);
    // This floor matches the tab count in everyRegistrationInTheSourcesIsRegistered, so an empty
    // registry cannot pass.
    QVERIFY(tabs >= 33);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// Creates the application object and runs the private slots in the order they are declared.
QTEST_MAIN(TestFunctionPanel)
#include "tst_functionpanel.moc"
