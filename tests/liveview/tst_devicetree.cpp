// The device tree panel over the shared models: what clicks, double-clicks,
// context menus, check boxes, the filter, drags and the view-project list give
// in each tree mode.
#include "treefixture.h"

#include "bridge/cglobaldata.h"
#include "liveview/devicetreetypes.h"
#include "widgets/filterwidget.h"
#include "widgets/hintlineedit.h"

#include <QListView>
#include <QToolButton>

// Each test builds the fleet afresh in init: the Lobby group holds a connected recorder, and the
// default group holds a connected IPC, a connected IPC added by cloud ID and a recorder that is
// never connected. The test then opens a panel in one tree mode and checks what reaches the
// recorder.
class TestDeviceTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contextMenus_data();
    void contextMenus();
    void menuCommands_data();
    void menuCommands();
    void clicksAndDoubleClicks_data();
    void clicksAndDoubleClicks();
    void selectDeviceRunsTheClickHandling();
    void checkBoxesAndSelectionWalk();
    void filterIsCaseSensitiveAndKeepsGroups();
    void dragsOnlyConnectedSourcesInLiveAndPlanModes();
    void viewProjectList();

private:
    // The node of a fleet role in the mode's model.
    QStandardItem *node(int mode, const QString &name) const;
    // Replaces the %lobby, %dvr, %ipc, %cloud and %ch2 placeholders of an expected signal text
    // with this run's ids and channel name.
    QString expand(QString text) const;
    // Puts a channel or device into a state before the panel opens; an empty or unknown state
    // changes nothing.
    void setState(const QString &state);

    TreeFixture f;
    // Ids of the Lobby group and the four devices, set again by init for every test.
    long m_lobby = 0;
    long m_dvr = 0;
    long m_ipc = 0;
    long m_cloud = 0;
    long m_nvr = 0;
};

void TestDeviceTree::init()
{
    f.setUp();
    m_lobby = f.addGroup("Lobby");
    QVERIFY(m_lobby > 0);
    // Only the recorder goes into Lobby; the other devices are added without a group.
    m_dvr = f.addDevice("192.0.2.11", "Hybrid", m_lobby);
    m_ipc = f.addDevice("192.0.2.12", "Dome");
    // This IPC is added by a cloud ID instead of an address and port, under the name Cloud Cam.
    m_cloud =
        f.bridge->addDevice(0, 2, QString(), 0, QStringLiteral("5A1D0000000000A4_000000000000"),
                            QStringLiteral("admin"), QString(), QStringLiteral("Cloud Cam"), 1, 0, 0, 0);
    // Never connected, so it stays the offline recorder of the tests.
    m_nvr = f.addDevice("192.0.2.15", "Dark");
    QVERIFY(m_dvr > 0 && m_ipc > 0 && m_cloud > 0 && m_nvr > 0);
    QVERIFY(f.connectDevice(m_dvr));
    QVERIFY(f.connectDevice(m_ipc, 0));
    QVERIFY(f.connectDevice(m_cloud, 0));
    f.answerRequests();
}

void TestDeviceTree::cleanup()
{
    f.tearDown();
}

QStandardItem *TestDeviceTree::node(int mode, const QString &name) const
{
    // Modes 0, 3 and 7 upward read the plain tree, and the other modes read the tree with check
    // boxes; mode 1 therefore gets CheckTree and mode 8 gets PlainTree.
    const int model = (mode == 0 || mode == 3 || mode >= 7) ? PlainTree : CheckTree;
    CModelManager *m = f.manager;
    if (name == QLatin1String("default group"))
        return m->findGroupItem(model, 0);
    if (name == QLatin1String("named group"))
        return m->findGroupItem(model, m_lobby);
    if (name == QLatin1String("channel")) {
        QStandardItem *dvr = m->findDeviceItem(model, m_dvr);
        // The channel used throughout is the recorder's third row; the result is null when the
        // recorder has no node in that model.
        return dvr ? dvr->child(2) : nullptr;
    }
    const QHash<QString, long> devices = {
        {"dvr", m_dvr}, {"ipc", m_ipc}, {"cloud ipc", m_cloud}, {"offline nvr", m_nvr}};
    // An unknown name gives device id 0 from value().
    return m->findDeviceItem(model, devices.value(name));
}

QString TestDeviceTree::expand(QString text) const
{
    const QStandardItem *dvr = f.manager->findDeviceItem(PlainTree, m_dvr);
    // %ch2 becomes the display text of that channel row in the plain tree, or empty when the row
    // is missing, so a plan row can expect the channel's own name.
    return text.replace(QLatin1String("%lobby"), QString::number(m_lobby))
        .replace(QLatin1String("%dvr"), QString::number(m_dvr))
        .replace(QLatin1String("%ipc"), QString::number(m_ipc))
        .replace(QLatin1String("%cloud"), QString::number(m_cloud))
        .replace(QLatin1String("%ch2"), dvr && dvr->child(2) ? dvr->child(2)->text() : QString());
}

void TestDeviceTree::setState(const QString &state)
{
    // onRealPlayStarted marks the recorder's channel 2 as playing stream 0 or stream 1, as a
    // started preview would; talking is set straight on the IPC's global state.
    if (state == QLatin1String("playing main"))
        f.manager->onRealPlayStarted(m_dvr, 2, 0);
    else if (state == QLatin1String("playing extra"))
        f.manager->onRealPlayStarted(m_dvr, 2, 1);
    else if (state == QLatin1String("talking"))
        CGlobalData::Instance()->getDeviceState(m_ipc)->talking = true;
}

void TestDeviceTree::contextMenus_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("items");

    // The three group items that every live group menu ends with.
    const QStringList groupItems = {"Sync all device System Time", "Auto Realplay Main Stream",
                                    "Auto Realplay Sub Stream"};
    // Rows list the full menu in order, with checked items carrying the trailing "*" that menuOf
    // adds.
    QTest::newRow("live, default group: no Remove") << 0 << "default group"
                                                    << "" << groupItems;
    QTest::newRow("live, named group") << 0 << "named group"
                                       << "" << QStringList("Remove") + groupItems;
    QTest::newRow("live, idle channel") << 0 << "channel"
                                        << "" << QStringList{"Main Stream", "Extra Stream"};
    QTest::newRow("live, channel on extra stream")
        << 0 << "channel"
        << "playing extra" << QStringList{"Main Stream", "Extra Stream*", "Close"};
    QTest::newRow("live, talking IPC")
        << 0 << "ipc"
        << "talking" << QStringList{"Main Stream",          "Extra Stream", "Reboot Device",
                                    "Sync The System Time", "Talk*",        "Config"};
    QTest::newRow("live, IPC of another vendor") << 0 << "cloud ipc"
                                                 << "" << QStringList{"Main Stream", "Extra Stream"};
    QTest::newRow("live, connected recorder") << 0 << "dvr"
                                              << ""
                                              << QStringList{"OpenAll By Main Stream",
                                                             "OpenAll By Sub Stream",
                                                             "CloseAll Channels",
                                                             "Reboot Device",
                                                             "Sync The System Time",
                                                             "Talk",
                                                             "Config"};
    // An offline device opens no menu, so menuOf returns the empty list.
    QTest::newRow("live, offline recorder") << 0 << "offline nvr"
                                            << "" << QStringList();
    QTest::newRow("tour, group") << 7 << "named group"
                                 << "" << QStringList();
    // Tour mode offers the stream items without the check mark or the Close item of live mode.
    QTest::newRow("tour, playing channel: unchecked")
        << 7 << "channel"
        << "playing main" << QStringList{"Main Stream", "Extra Stream"};
    QTest::newRow("tour, IPC") << 7 << "ipc"
                               << "talking" << QStringList{"Main Stream", "Extra Stream"};
    QTest::newRow("tour, recorder") << 7 << "dvr"
                                    << "" << QStringList();
    // Alarm linkage and configuration modes open no menu on these nodes.
    QTest::newRow("alarm linkage, channel") << 3 << "channel"
                                            << "" << QStringList();
    QTest::newRow("configuration, IPC") << 8 << "ipc"
                                        << "" << QStringList();
}

void TestDeviceTree::contextMenus()
{
    QFETCH(int, mode);
    QFETCH(QString, node);
    QFETCH(QString, state);
    QFETCH(QStringList, items);
    // The state is set before the panel opens, so the model already carries it when the menu is
    // built.
    setState(state);
    QVERIFY(f.open(mode));
    // this->node is needed because the fetched string shadows the method name.
    QCOMPARE(f.menuOf(this->node(mode, node)), items);
}

void TestDeviceTree::menuCommands_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("emitted");

    // Each emitted text is the only signal the panel may record after the pick; expand fills in
    // the placeholders.
    QTest::newRow("remove group") << "named group"
                                  << ""
                                  << "Remove"
                                  << "removeGroup(%lobby)";
    QTest::newRow("sync group") << "default group"
                                << ""
                                << "Sync all device System Time"
                                << "syncDeviceTimeByGroup(0)";
    QTest::newRow("auto play sub") << "named group"
                                   << ""
                                   << "Auto Realplay Sub Stream"
                                   << "autoRealPlayByGroup(%lobby,1)";
    QTest::newRow("channel extra stream") << "channel"
                                          << ""
                                          << "Extra Stream"
                                          << "realPlay(%dvr,2,1,1)";
    QTest::newRow("channel close") << "channel"
                                   << "playing main"
                                   << "Close"
                                   << "stopRealPlay(%dvr,2)";
    QTest::newRow("IPC main stream") << "ipc"
                                     << ""
                                     << "Main Stream"
                                     << "realPlay(%ipc,0,0,1)";
    QTest::newRow("open all sub") << "dvr"
                                  << ""
                                  << "OpenAll By Sub Stream"
                                  << "playDevice(%dvr,1)";
    QTest::newRow("close all") << "dvr"
                               << ""
                               << "CloseAll Channels"
                               << "stopDevice(%dvr)";
    QTest::newRow("reboot") << "ipc"
                            << ""
                            << "Reboot Device"
                            << "rebootDevice(%ipc)";
    QTest::newRow("sync time") << "dvr"
                               << ""
                               << "Sync The System Time"
                               << "synDeviceTime(%dvr)";
    QTest::newRow("talk") << "ipc"
                          << ""
                          << "Talk"
                          << "talk(%ipc)";
    // Config is not a panel signal; it must show up among the bridge's signals.
    QTest::newRow("config reaches the bridge") << "dvr"
                                               << ""
                                               << "Config"
                                               << "bridge config(%dvr)";
}

void TestDeviceTree::menuCommands()
{
    QFETCH(QString, node);
    QFETCH(QString, state);
    QFETCH(QString, item);
    QFETCH(QString, emitted);
    setState(state);
    QVERIFY(f.open(LiveTreeMode));
    // Created after open, so it records only what the menu pick sets off on the bridge.
    SignalRecorder bridgeSignals(f.bridge);
    f.menuOf(this->node(0, node), TreeFixture::pick(item));

    QStringList got = f.recorder->hits();
    // Bridge config signals are prefixed and appended so one list compare covers both recorders,
    // and any extra panel signal fails the test.
    for (const QString &h : bridgeSignals.matching(QStringLiteral("config(")))
        got << QStringLiteral("bridge ") + h;
    QCOMPARE(got, QStringList(expand(emitted)));
}

void TestDeviceTree::clicksAndDoubleClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("emitted");

    const QStringList none;
    // An empty list means none of the listed signals may appear.
    QTest::newRow("live: idle channel opens main stream") << 0 << "double"
                                                          << "channel"
                                                          << "" << QStringList{"realPlay(%dvr,2,0,0)"};
    QTest::newRow("live: playing channel closes") << 0 << "double"
                                                  << "channel"
                                                  << "playing main" << QStringList{"stopRealPlay(%dvr,2)"};
    QTest::newRow("tour: playing channel binds again")
        << 7 << "double"
        << "channel"
        << "playing main" << QStringList{"realPlay(%dvr,2,0,0)"};
    QTest::newRow("live: IPC") << 0 << "double"
                               << "ipc"
                               << "" << QStringList{"realPlay(%ipc,0,0,0)"};
    // The IPC added by cloud ID gets 1 as the third value, where the other IPC gets 0.
    QTest::newRow("live: IPC added by cloud ID opens the extra stream")
        << 0 << "double"
        << "cloud ipc"
        << "" << QStringList{"realPlay(%cloud,0,1,0)"};
    QTest::newRow("live: group") << 0 << "double"
                                 << "named group"
                                 << "" << none;
    QTest::newRow("live: recorder") << 0 << "double"
                                    << "dvr"
                                    << "" << none;
    QTest::newRow("live: offline device") << 0 << "double"
                                          << "offline nvr"
                                          << "" << none;
    // Plan mode 9 sends the channel with its row text, which %ch2 fills in.
    QTest::newRow("plan: channel goes to the plan with its name")
        << 9 << "double"
        << "channel"
        << "" << QStringList{"addDeviceToKalendo(%dvr,2,'%ch2')"};
    QTest::newRow("configuration: double-click does nothing") << 8 << "double"
                                                              << "channel"
                                                              << "" << none;
    QTest::newRow("alarm linkage: double-click does nothing") << 3 << "double"
                                                              << "ipc"
                                                              << "" << none;
    // A single click in configuration mode reports a recorder with channel -1, an IPC with channel
    // 0 and an offline device as device 0.
    QTest::newRow("configuration: recorder") << 8 << "left"
                                             << "dvr"
                                             << "" << QStringList{"channelClicked(%dvr,-1)"};
    QTest::newRow("configuration: IPC") << 8 << "left"
                                        << "ipc"
                                        << "" << QStringList{"channelClicked(%ipc,0)"};
    QTest::newRow("configuration: offline device") << 8 << "left"
                                                   << "offline nvr"
                                                   << "" << QStringList{"channelClicked(0,-1)"};
    QTest::newRow("live: channel") << 0 << "left"
                                   << "channel"
                                   << "" << QStringList{"channelClicked(%dvr,2)"};
    QTest::newRow("live: group") << 0 << "left"
                                 << "named group"
                                 << "" << QStringList{"channelClicked(0,-1)"};
    // Mode 1 relays none of the listed signals on a click.
    QTest::newRow("device records: nothing relayed") << 1 << "left"
                                                     << "channel"
                                                     << "" << none;
}

void TestDeviceTree::clicksAndDoubleClicks()
{
    QFETCH(int, mode);
    QFETCH(QString, gesture);
    QFETCH(QString, node);
    QFETCH(QString, state);
    QFETCH(QStringList, emitted);
    setState(state);
    QVERIFY(f.open(mode));
    QStandardItem *item = this->node(mode, node);
    QVERIFY(item);
    if (gesture == QLatin1String("double"))
        f.doubleClick(item);
    else
        f.click(item);

    // Only these five signal names are compared; any other hit is ignored.
    const QStringList names = {"realPlay", "stopRealPlay", "addDeviceToKalendo", "channelClicked",
                               "playDevice"};
    QStringList expected;
    for (const QString &e : emitted)
        expected << expand(e);
    // hits keeps, in arrival order, only the texts that start with one of the names followed by
    // "(".
    QStringList got = f.hits(names);
    if (gesture == QLatin1String("double")) // the presses of a double-click are clicks too
        got.removeIf([](const QString &h) { return h.startsWith(QLatin1String("channelClicked")); });
    QCOMPARE(got, expected);
}

void TestDeviceTree::selectDeviceRunsTheClickHandling()
{
    QVERIFY(f.open(ConfigTreeMode));
    // Selecting behaves like a click in configuration mode: the recorder reports channel -1, and
    // the unknown id 987654 reports device 0 and leaves no current index.
    f.panel->selectDevice(m_dvr);
    f.panel->selectDevice(987654);
    QCOMPARE(f.hits({"channelClicked"}),
             QStringList({expand("channelClicked(%dvr,-1)"), "channelClicked(0,-1)"}));
    QVERIFY(!f.view()->currentIndex().isValid());

    // The live page selects a pane's channel without any signal.
    f.recorder->clear();
    // Channel 3 is the fourth row under the recorder, which is the parent of the channel node.
    f.panel->onSelectDeviceChannel(m_dvr, 3);
    QCOMPARE(f.view()->currentIndex(), f.indexOf(node(0, "channel")->parent()->child(3)));
    // The recorder was cleared just before, so any signal at all fails this check.
    QVERIFY(f.recorder->hits().isEmpty());
}

void TestDeviceTree::checkBoxesAndSelectionWalk()
{
    QVERIFY(f.open(RecordDeviceTreeMode));
    // Releases the button dx pixels right of the row's left edge; no press comes before it.
    auto releaseAt = [&](const QStandardItem *item, int dx) {
        const QRect rect = f.view()->visualRect(f.indexOf(item));
        const QPoint at(rect.left() + dx, rect.center().y());
        QTest::mouseRelease(f.view()->viewport(), Qt::LeftButton, {}, at);
    };

    // Nothing checked: a toast and no signal.
    f.panel->onGetSelectedChannels();
    // The fixture's setUp clears the toast, so this text comes from this call.
    QCOMPARE(FancyMessageBox::Instance()->text(), QStringLiteral("Select Some Channels Please!"));
    QVERIFY(f.hits({"channelSelected", "noticeHasSelectedChannels"}).isEmpty());

    QStandardItem *dvr = node(1, "dvr");
    QStandardItem *ipc = node(1, "ipc");
    // Offsets 0 to 25 toggle the box and 26 does not, so the check strip covers the first 26
    // pixels of the row.
    releaseAt(dvr->child(1), 26); // just outside the check strip
    QCOMPARE(dvr->child(1)->checkState(), Qt::Unchecked);
    releaseAt(dvr->child(1), 25);
    releaseAt(dvr->child(3), 0);
    // An IPC row checks as its single channel 0.
    releaseAt(ipc, 10);
    releaseAt(node(1, "offline nvr"), 10); // no channel rows: yields nothing
    QCOMPARE(dvr->child(1)->checkState(), Qt::Checked);

    // Groups in tree order: the default group (the IPC) before Lobby (the recorder).
    const QList<DeviceChannel> expected = {{m_ipc, 0}, {m_dvr, 1}, {m_dvr, 3}};
    // Within a recorder, channels come in row order: 1 before 3.
    QCOMPARE(f.panel->getCheckedChannels(), expected);
    f.panel->onGetSelectedChannels();
    // One channelSelected comes per checked channel, in the same order, followed by
    // noticeHasSelectedChannels(true).
    QCOMPARE(f.hits({"channelSelected", "noticeHasSelectedChannels"}),
             QStringList({expand("channelSelected(%ipc,0)"), expand("channelSelected(%dvr,1)"),
                          expand("channelSelected(%dvr,3)"), "noticeHasSelectedChannels(true)"}));

    // A second click unchecks.
    releaseAt(dvr->child(1), 5);
    // A release at offset 5 is inside the strip and flips the box back.
    QCOMPARE(dvr->child(1)->checkState(), Qt::Unchecked);
}

void TestDeviceTree::filterIsCaseSensitiveAndKeepsGroups()
{
    QVERIFY(f.open(LiveTreeMode));
    auto *edit = f.panel->findChild<FilterWidget *>()->lineEdit();
    const QModelIndex ipc = f.indexOf(node(0, "ipc"));
    const QModelIndex group = f.indexOf(node(0, "default group"));

    // Typing DOME hides the IPC named Dome, so matching keeps case; the default group stays
    // visible although its child is hidden.
    QTest::keyClicks(edit, QStringLiteral("DOME"));
    QVERIFY(f.view()->isRowHidden(ipc.row(), ipc.parent()));
    QVERIFY(!f.view()->isRowHidden(group.row(), QModelIndex()));
    f.panel->findChild<FilterWidget *>()->reset();
    // Dom matches Dome and hides Cloud Cam.
    QTest::keyClicks(edit, QStringLiteral("Dom"));
    QVERIFY(!f.view()->isRowHidden(ipc.row(), ipc.parent()));
    const QModelIndex cloud = f.indexOf(node(0, "cloud ipc"));
    QVERIFY(f.view()->isRowHidden(cloud.row(), cloud.parent()));
    f.panel->findChild<FilterWidget *>()->reset(); // an empty text shows every device
    QVERIFY(!f.view()->isRowHidden(cloud.row(), cloud.parent()));
}

void TestDeviceTree::dragsOnlyConnectedSourcesInLiveAndPlanModes()
{
    // Presses at the row's centre and sends one move past the start distance; the move is built by
    // hand so it carries the held left button.
    auto drag = [&](const QStandardItem *item) {
        const QPoint from = f.centreOf(f.indexOf(item));
        QTest::mousePress(f.view()->viewport(), Qt::LeftButton, {}, from);
        const QPoint to = from + QPoint(QApplication::startDragDistance() + 2, 0);
        QMouseEvent move(QEvent::MouseMove, to, f.view()->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.view()->viewport(), &move);
        QTest::mouseRelease(f.view()->viewport(), Qt::LeftButton, {}, to);
    };

    QVERIFY(f.open(LiveTreeMode));
    // The offline recorder starts no drag; the channel and the IPC do, each reporting device,
    // channel and 0.
    drag(node(0, "offline nvr"));
    drag(node(0, "dvr")->child(2));
    drag(node(0, "ipc"));
    QStringList got = f.hits({"dragStart"});
    got.removeDuplicates(); // each move of the drag announces it again
    QCOMPARE(got, QStringList({expand("dragStart(%dvr,2,0)"), expand("dragStart(%ipc,0,0)")}));

    // open replaces the panel and its recorder, so only tour-mode hits are counted.
    QVERIFY(f.open(TourTreeMode));
    drag(node(7, "dvr")->child(2));
    QVERIFY(f.hits({"dragStart"}).isEmpty());
}

void TestDeviceTree::viewProjectList()
{
    // A view needs a pane that shows video.
    QWidget pane;
    pane.resize(64, 48);
    pane.show();
    // Play window 0 is made on a small pane and the recorder previews in it, with 200 ms of
    // simulated time before the views are saved.
    QCOMPARE(f.bridge->createPlayWindow(0, reinterpret_cast<void *>(pane.winId()), 0), 1);
    QVERIFY(f.bridge->startPreview(m_dvr, 0, 0, 0) > 0);
    f.advance(200);
    // Two views, named Entrance and Yard; each call returns a positive id.
    const int first = f.bridge->createViewProject("Entrance", 0, 4);
    const int second = f.bridge->createViewProject("Yard", 0, 1);
    QVERIFY(first > 0 && second > 0);
    // Pending events are run before the rows are counted, so the list model has taken in the new
    // views.
    QCoreApplication::processEvents();
    QStandardItemModel *views = f.model(ViewProjectList);
    QCOMPARE(views->rowCount(), 2);

    QVERIFY(f.open(LiveTreeMode));
    auto *list = f.panel->findChild<QListView *>(QStringLiteral("ViewProjectTable"));
    // The list starts hidden; the second title button swaps it in for the tree.
    QVERIFY(list && list->isHidden());
    QTest::mouseClick(f.panel->findChildren<QToolButton *>(QStringLiteral("DeviceTreeTitleButton")).at(1),
                      Qt::LeftButton);
    QVERIFY(list->isVisible() && f.panel->tree()->isHidden());

    // Row 1 is Yard, so its id is what doubleClickedView must carry.
    const QPoint second_at = list->visualRect(views->index(1, 0)).center();
    TreeFixture::doubleClickAt(list->viewport(), second_at);
    QCOMPARE(f.hits({"doubleClickedView"}), QStringList(QStringLiteral("doubleClickedView(%1)").arg(second)));

    // Removal through the list's menu; a refusal leaves the row.
    auto removeRow = [&](int row) {
        // The right press opens the menu in a local loop; the zero-timer runs inside that loop,
        // picks Remove and closes the menu.
        QTimer::singleShot(0, [] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                TreeFixture::pick(QStringLiteral("Remove"))(menu);
                menu->close();
            }
        });
        QTest::mousePress(list->viewport(), Qt::RightButton, {},
                          list->visualRect(views->index(row, 0)).center());
    };
    // Scripts RemoveViewProject to answer -2; the first removal below is refused, and the list
    // keeps its row.
    PYXSim_ScriptResult("RemoveViewProject", -2, 1);
    removeRow(0);
    QCOMPARE(views->rowCount(), 2);
    // The second removal goes through and drops the first row.
    removeRow(0);
    QCOMPARE(views->rowCount(), 1);
    // The remaining row's TagRole holds Yard's id, so the first row was the one removed.
    QCOMPARE(views->item(0)->data(TagRole).toInt(), second);
    PYX_ViewProjectInfo record;
    // The removed view is gone from the library too.
    QVERIFY(f.bridge->getViewProject(first, &record) <= 0);

    // Modes without the accordion show only the tree.
    QVERIFY(f.open(KalendoTreeMode));
    // Kalendo mode hides the list and every title button.
    QVERIFY(f.panel->findChild<QListView *>(QStringLiteral("ViewProjectTable"))->isHidden());
    for (QToolButton *b : f.panel->findChildren<QToolButton *>(QStringLiteral("DeviceTreeTitleButton")))
        QVERIFY(b->isHidden());
}

QTEST_MAIN(TestDeviceTree)
#include "tst_devicetree.moc"
