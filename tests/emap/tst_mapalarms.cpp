#include "emapfixture.h"

#include "emap/cmappreviewframe.h"

#include <QCheckBox>
#include <QKeyEvent>

#include <functional>
#include <utility>

// Runs an action when the watched page makes its drag (its only new child), inside the
// page's drag step.
class DragWatch : public QObject
{
public:
    DragWatch(QObject *page, std::function<void()> action)
        : m_action(std::move(action))
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The drag is still being made when it joins its parent: any child counts.
        if (event->type() == QEvent::ChildAdded && m_action) {
            std::exchange(m_action, {})();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Alarms of simulated devices on the maps, device renames and removals, and the preview
// frame that plays a channel from the map.
class TestMapAlarms : public QObject
{
    Q_OBJECT

    EMapFixture f;
    long dvr = 0;

    QString cam(int channel) const { return QStringLiteral("%1_%2").arg(dvr).arg(channel); }

    // Two maps: channel 0 of the DVR on North, channel 1 on South; North is shown.
    void twoMaps()
    {
        CMainIni::setAlarmGlobalVideoLoss(true);
        CMainIni::setAlarmGlobalIOAlarm(true);
        CMainIni::setAlarmGlobalMotionDetect(true);
        dvr = f.addDevice("192.0.2.11", "Hybrid DVR");
        QVERIFY(f.connectDevice(dvr));
        f.open();
        f.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.page.get(), ZUL_TRY_TIMEOUT));
        f.addMap(QStringLiteral("North"));
        f.addMap(QStringLiteral("South"));
        f.view()->setEditMode(true);
        QVERIFY(f.view()->dropChannel(cam(1), QPoint(120, 80)));
        f.show(QStringLiteral("North"));
        f.view()->setEditMode(true);
        QVERIFY(f.view()->dropChannel(cam(0), QPoint(60, 40)));
        f.view()->setEditMode(false);
    }

    // The simulated DVR raises an alarm; returns once the page has handled it.
    bool alarm(int channel, int kind, int state)
    {
        Delivery delivered(f.bridge, &CGlobalLogic::alarmInfo);
        PYXSim_RaiseAlarm("Hybrid DVR", channel, kind, state);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        return delivered.wait();
    }

    CMapScene *scene(const char *name) const
    {
        return f.view()->scene(f.row(QString::fromLatin1(name))->data(MapIdRole).toString());
    }

private slots:
    void init()
    {
        f.setUp();
        twoMaps();
    }
    void cleanup() { f.tearDown(); }

    void beginAndEndFollowTheLibraryStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("begins");
        QTest::addColumn<int>("ends");
        QTest::newRow("external input") << 1 << 1 << 0;
        QTest::newRow("motion") << 2 << 0 << 1;
        QTest::newRow("video loss") << 0 << 0 << 1;
    }

    void beginAndEndFollowTheLibraryStates()
    {
        QFETCH(int, kind);
        QFETCH(int, begins);
        QFETCH(int, ends);
        CMapLabelItem *item = f.label(scene("North"), cam(0));
        QVERIFY(alarm(0, kind, ends));
        QVERIFY(!item->isBlinking());
        QVERIFY(alarm(0, kind, begins));
        QVERIFY(item->isBlinking());
        QCOMPARE(scene("North")->alarmCount(), 1);
        QVERIFY(alarm(0, kind, ends));
        QVERIFY(item->isEnding());
        QCOMPARE(scene("North")->alarmCount(), 0);
    }

    void blinkingEndsAfterTheGraceTime()
    {
        CMapLabelItem *item = f.label(scene("North"), cam(0));
        QCOMPARE(item->textColor(), int(Qt::white));
        QVERIFY(alarm(0, 2, 0));
        QTRY_COMPARE(item->textColor(), int(Qt::green));
        QTRY_COMPARE(item->textColor(), int(Qt::red));
        // Beginning again during the grace time cancels the pending end.
        QVERIFY(alarm(0, 2, 1));
        QVERIFY(item->isEnding());
        QVERIFY(alarm(0, 2, 0));
        QVERIFY(!item->isEnding());
        QVERIFY(item->isBlinking());
        QVERIFY(alarm(0, 2, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!item->isBlinking(), 60000);
        QCOMPARE(item->textColor(), int(Qt::white));
    }

    void anotherMapComesForwardOnlyWithoutRunningAlarm()
    {
        QCOMPARE(f.view()->currentScene(), scene("North"));
        // Channel 1 lies on South: South comes forward, centred on the camera.
        QVERIFY(alarm(1, 2, 0));
        QCOMPARE(f.view()->currentScene(), scene("South"));
        QCOMPARE(f.view()->centerPoint(), QPoint(120, 80));
        QVERIFY(f.label(scene("South"), cam(1))->isBlinking());
        // While South has an alarm, North's camera neither blinks nor takes the view.
        QVERIFY(alarm(0, 2, 0));
        QCOMPARE(f.view()->currentScene(), scene("South"));
        QVERIFY(!f.label(scene("North"), cam(0))->isBlinking());
        QCOMPARE(f.view()->on_emapAlarm(cam(0), 2, 1), -1);

        // The count stays with South when the operator switches maps, and never drops
        // below 0.
        f.show(QStringLiteral("North"));
        QVERIFY(alarm(1, 2, 1));
        QCOMPARE(scene("South")->alarmCount(), 0);
        QCOMPARE(scene("North")->alarmCount(), 0);
        QVERIFY(alarm(1, 2, 1));
        QCOMPARE(scene("South")->alarmCount(), 0);
    }

    void alarmsIgnoredInEditModeAndDuringADrag()
    {
        f.view()->setEditMode(true);
        QVERIFY(alarm(0, 2, 0));
        f.view()->setEditMode(false);
        QVERIFY(!f.label(scene("North"), cam(0))->isBlinking());

        // A drag of a channel row: the alarm arrives while the drag runs (as soon as the
        // page has made its drag).
        QStandardItem *node = f.manager->findDeviceItem(PlainTree, dvr);
        f.page->onChannelItemLClicked(node->child(2)->index());
        bool raised = false;
        DragWatch watch(f.page.get(), [&] { raised = f.page->isDragging() && alarm(0, 2, 0); });
        f.page->onChannelDraged(dvr, 2, 0);
        QVERIFY(raised);
        QVERIFY(!f.page->isDragging());
        QVERIFY(!f.label(scene("North"), cam(0))->isBlinking());
    }

    void alarmOpensThePreview()
    {
        QVERIFY(alarm(0, 2, 0));
        CMapPreviewFrame *frame = f.view()->previewFrame();
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->deviceId(), dvr);
        QCOMPARE(frame->playWindow(), CMapPreviewFrame::FirstPlayWindow);
        QCOMPARE(f.calls(QStringLiteral("StartPreview")).size(), 1);

        // Without "Show Priview When Alarm" the camera blinks but nothing opens.
        f.view()->onRightALLClose();
        f.page->findChild<QCheckBox *>(QStringLiteral("checkBoxShowPriviewWhenAlarm"))->setChecked(false);
        QVERIFY(alarm(0, 2, 1));
        QVERIFY(alarm(0, 2, 0));
        QVERIFY(!f.view()->previewFrame());
    }

    void previewFrameStopsTheOldStream()
    {
        // Double-click on the camera outside edit mode plays it.
        f.view()->onMouseDoubleEvent(cam(0), QPoint());
        CMapPreviewFrame *frame = f.view()->previewFrame();
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->channel(), 0);
        const int before = f.calls(QStringLiteral("StopPreviewByWnd")).size();
        // Another channel of the same device: the old stream stops first.
        f.view()->onStartPreview(cam(1));
        QCOMPARE(f.calls(QStringLiteral("StopPreviewByWnd")).size(), before + 1);
        QCOMPARE(frame->channel(), 1);
        // Escape closes the frame and stops the stream; the next request reuses it.
        QTest::keyClick(frame, Qt::Key_Escape);
        QVERIFY(!frame->isVisible());
        QCOMPARE(f.calls(QStringLiteral("StopPreviewByWnd")).size(), before + 2);
        QCOMPARE(frame->deviceId(), 0L);
        f.view()->onStartPreview(cam(0));
        QCOMPARE(f.view()->previewFrame(), frame);
        // A sub-map id (no "_") opens nothing; edit mode ignores double-clicks.
        f.view()->onStartPreview(QStringLiteral("2"));
        QCOMPARE(frame->channel(), 0);
    }

    void renameRelabelsRowsAndItems()
    {
        PYX_DeviceInfo info;
        QVERIFY(f.bridge->getDeviceInfo(dvr, &info) > 0);
        std::strncpy(info.name, "Gate", sizeof info.name);
        Delivery updated(f.bridge, &CGlobalLogic::updateDeviceInfo);
        QVERIFY(f.bridge->editDevice(dvr, &info) > 0);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QVERIFY(updated.wait());
        QCOMPARE(f.row(QStringLiteral("North"))->child(0)->text(), QStringLiteral("Gate:1"));
        QCOMPARE(f.row(QStringLiteral("South"))->child(0)->text(), QStringLiteral("Gate:2"));
        QCOMPARE(f.label(scene("South"), cam(1))->label(), QStringLiteral("Gate:Channel2"));
        QCOMPARE(f.label(scene("North"), cam(0))->label(), QStringLiteral("Gate:Channel1"));
    }

    void removedDevicesLoseTheirCameras_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }

    void removedDevicesLoseTheirCameras()
    {
        QFETCH(bool, online);
        // An IPC on South too, which stays; channel 7 (a digital channel) of the DVR.
        const long ipc = f.addDevice("192.0.2.12", "Dome IPC");
        QVERIFY(f.connectDevice(ipc));
        f.show(QStringLiteral("South"));
        f.view()->setEditMode(true);
        QVERIFY(f.view()->dropChannel(QStringLiteral("%1_0").arg(ipc), QPoint(10, 10)));
        QVERIFY(f.view()->dropChannel(cam(7), QPoint(30, 30)));
        f.view()->setEditMode(false);
        if (!online) {
            PYXSim_SetDeviceOnline("Hybrid DVR", 0);
            QVERIFY(f.waitForStatus(dvr, 0));
        }
        Delivery removed(f.bridge, &CGlobalLogic::deviceRemoved);
        QVERIFY(f.bridge->removeDevice(dvr) > 0);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QVERIFY(removed.wait());
        const EMapFixture::Stored s = f.stored();
        QCOMPARE(s.items, QStringList({QStringLiteral("2/Camera %1_0@10:10").arg(ipc)}));
        QVERIFY(!scene("North")->findItem(cam(0)));
        QVERIFY(scene("South")->findItem(QStringLiteral("%1_0").arg(ipc)));
        QCOMPARE(f.row(QStringLiteral("South"))->rowCount(), 1);
    }
};

QTEST_MAIN(TestMapAlarms)
#include "tst_mapalarms.moc"
