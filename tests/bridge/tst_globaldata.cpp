// The program state's pane lists, device records and talk device.
#include "bridge/cglobaldata.h"

#include <QtTest>

// Every test works on the process-wide CGlobalData object from Instance(); cleanup drops it after
// each one, so the next test starts from the state that startState checks.
class TestGlobalData : public QObject
{
    Q_OBJECT

private slots:
    // Without UnInstance, panes and device records added by one test would still be there in the
    // next.
    void cleanup() { CGlobalData::UnInstance(); }

    void startState();
    void playListRemovesFirstMatchOnly();
    void resumeEntriesAreTakenInOrder();
    void closedPanesStayUntilRemoved();
    void panesToReopenOfADevice();
    void deviceStates();
    void pageFlagsIgnoreOtherIndexes();
};

void TestGlobalData::startState()
{
    CGlobalData *d = CGlobalData::Instance();
    // Instance() hands back the same object on each call until UnInstance.
    QCOMPARE(CGlobalData::Instance(), d);
    QCOMPARE(d->getTalkDevice(), -1);
    QVERIFY(!d->isResumePreview());
    QVERIFY(d->getSoundPath().isEmpty());
    QVERIFY(d->getPlayWndList().isEmpty());
    // Each page index from 0 up to LivePageCount - 1 starts closed, with no panes.
    for (int i = 0; i < CGlobalData::LivePageCount; ++i) {
        QVERIFY(!d->isPageOpen(i));
        QCOMPARE(d->getPageWndCount(i), 0);
    }
}

void TestGlobalData::playListRemovesFirstMatchOnly()
{
    CGlobalData *d = CGlobalData::Instance();
    // Two entries share device 7 and key 0, on panes 3 and 5; pane 3 is also used by device 8.
    d->addPlayWnd(7, 0, 3, 0, false, false);
    d->addPlayWnd(8, 1, 3, 1, false, false);
    d->addPlayWnd(7, 0, 5, 1, true, true);

    PlayWndInfo found;
    // findPlayWnd gives the entry added first for (7, 0), so pane 3, stream 0.
    QVERIFY(d->findPlayWnd(7, 0, &found));
    QCOMPARE(found.wndNo, 3);
    QCOMPARE(found.stream, 0);

    // Only the first entry on pane 3 goes (device 7's), which leaves device 8 on pane 3 and device
    // 7 on pane 5.
    d->removePlayWndByWnd(3);
    QList<PlayWndInfo> list = d->getPlayWndList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).deviceId, 8); // the second pane 3 stays

    // The remaining (7, 0) entry, on pane 5, goes, and only device 8's stays.
    d->removePlayWnd(7, 0);
    list = d->getPlayWndList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).deviceId, 8);
    QVERIFY(!d->findPlayWnd(7, 0, &found));

    // The copy does not change with the list.
    d->removePlayWndByWnd(3);
    // getPlayWndList returned a copy; the second removal of pane 3 took device 8's entry from the
    // object, not from this list.
    QCOMPARE(list.size(), 1);
    QVERIFY(d->getPlayWndList().isEmpty());
}

void TestGlobalData::resumeEntriesAreTakenInOrder()
{
    CGlobalData *d = CGlobalData::Instance();
    d->addResumeWnd(4, 2, 10, 0, true, false);
    d->addResumeWnd(4, 2, 11, 1, false, true);
    int wnd = -1, stream = -1;
    // Entries of one key come out in the order they were added: pane 10 first, then pane 11.
    QVERIFY(d->takeResumeWnd(4, 2, &wnd, &stream));
    QCOMPARE(wnd, 10);
    QCOMPARE(stream, 0);
    QVERIFY(d->takeResumeWnd(4, 2, &wnd, &stream));
    QCOMPARE(wnd, 11);
    QCOMPARE(stream, 1);
    QVERIFY(!d->takeResumeWnd(4, 2, &wnd, &stream));
    // A failed take leaves the out values as they were.
    QCOMPARE(wnd, 11);
}

void TestGlobalData::closedPanesStayUntilRemoved()
{
    CGlobalData *d = CGlobalData::Instance();
    // addClosedWnd takes a pointer here and a value later on; finding an entry does not remove it.
    d->addClosedWnd(new PlayWndInfo{5, 1, 66, 1, false, false});
    int wnd = -1, stream = -1;
    QVERIFY(d->findClosedWnd(5, 1, &wnd, &stream));
    QVERIFY(d->findClosedWnd(5, 1, &wnd, &stream));
    QCOMPARE(wnd, 66);
    QCOMPARE(stream, 1);
    d->removeClosedWnd(5, 1);
    QVERIFY(!d->findClosedWnd(5, 1, &wnd, &stream));
}

void TestGlobalData::panesToReopenOfADevice()
{
    // Saved-view panes count only while resume is on; closed panes always.
    CGlobalData *d = CGlobalData::Instance();
    d->addResumeWnd(4, 2, 10, 0, false, false);
    QVERIFY(!d->hasWndToReopen(4));
    d->setResumePreview(true);
    QVERIFY(d->hasWndToReopen(4));
    // Null out pointers are accepted when only the removal matters.
    QVERIFY(d->takeResumeWnd(4, 2, nullptr, nullptr));
    QVERIFY(!d->hasWndToReopen(4));
    d->addClosedWnd(PlayWndInfo{5, 1, 66, 1, false, false});
    d->setResumePreview(false);
    QVERIFY(d->hasWndToReopen(5));
    QVERIFY(!d->hasWndToReopen(4));
    d->removeClosedWnd(5, 1);
    QVERIFY(!d->hasWndToReopen(5));
}

void TestGlobalData::deviceStates()
{
    CGlobalData *d = CGlobalData::Instance();
    // An unknown device id gives nullptr, and removing it does nothing.
    QCOMPARE(d->getDeviceState(9), nullptr);
    d->removeDeviceState(9); // absent: nothing happens

    d->insertDeviceState(new DeviceState{3, 9, true});
    // The record already held for device 9 (vendor 3, talking) stays in place.
    d->insertDeviceState(DeviceState{4, 9, false}); // a second record is discarded
    DeviceState *s = d->getDeviceState(9);
    QVERIFY(s);
    QCOMPARE(s->vendor, 3);
    QVERIFY(s->talking);

    // Records keep their address while others come and go.
    for (int id = 100; id < 200; ++id)
        d->insertDeviceState(DeviceState{0, id, false});
    // The pointer from getDeviceState stays valid after 100 more records are inserted.
    QCOMPARE(d->getDeviceState(9), s);

    d->removeDeviceState(9);
    QCOMPARE(d->getDeviceState(9), nullptr);
}

void TestGlobalData::pageFlagsIgnoreOtherIndexes()
{
    CGlobalData *d = CGlobalData::Instance();
    d->setPageOpen(3, true);
    d->setPageWndCount(3, 16);
    // Index 4 is ignored, just as -1 is below, so page 4 stays closed and index -1 reads as 0.
    d->setPageOpen(4, true);
    d->setPageWndCount(-1, 9);
    QVERIFY(d->isPageOpen(3));
    QCOMPARE(d->getPageWndCount(3), 16);
    QVERIFY(!d->isPageOpen(4));
    QCOMPARE(d->getPageWndCount(-1), 0);
}

QTEST_GUILESS_MAIN(TestGlobalData)
#include "tst_globaldata.moc"
