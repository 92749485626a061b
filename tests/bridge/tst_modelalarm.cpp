// The alarm list (rows, texts, processing status, limit) and the view-project list.
#include "tst_modelsfixture.h"
#include "tests/scopedlanguage.h"

// Each test starts with one device named "Hybrid" and every global alarm kind switched on. A spy
// records each updateUnprocessedAlarmNum announcement, whose arguments (row count, unprocessed
// count) are checked after every change.
class TestModelAlarm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alarmRow_data();
    void alarmRow();
    void alarmTypeInTheLanguage_data();
    void alarmTypeInTheLanguage();
    void alarmWithoutDeviceOrChannel();
    void limitEmptiesListFirst();
    void processingOneByOneAndAll();
    void viewProjectRows();

private:
    // Raises one alarm through the library and waits for the list's announcement.
    bool raise(int kind, long deviceId, int channel, int state, qint64 time = 1700000000);
    QString cell(int row, int column) const
    {
        const QStandardItem *item = f.model(AlarmList)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    ModelFixture f;
    // raise() watches this spy's count to know when an injected alarm has reached the list.
    std::unique_ptr<QSignalSpy> m_totals;
    long m_device = 0;
};

void TestModelAlarm::init()
{
    f.setUp();
    CMainIni::setAlarmGlobalVideoLoss(true);
    CMainIni::setAlarmGlobalIOAlarm(true);
    CMainIni::setAlarmGlobalMotionDetect(true);
    CMainIni::setAlarmGlobalVAalarm(true);
    CMainIni::setAlarmGlobalBlindDetect(true);
    CMainIni::setAlarmGlobalDiskFull(true);
    CMainIni::setAlarmGlobalDiskError(true);
    CMainIni::setAlarmGlobalHumanDetect(true);
    // The returned id is the device the alarms are raised on; an id of 0 or less means the fixture
    // could not add it.
    m_device = f.addDevice("192.0.2.11", "Hybrid");
    QVERIFY(m_device > 0);
    m_totals = std::make_unique<QSignalSpy>(f.manager, &CModelManager::updateUnprocessedAlarmNum);
}

void TestModelAlarm::cleanup()
{
    m_totals.reset();
    f.tearDown();
}

bool TestModelAlarm::raise(int kind, long deviceId, int channel, int state, qint64 time)
{
    const int before = m_totals->count();
    // The state goes in as raw bytes with its size, and the time is cut to int; 1700000000 fits,
    // since int holds up to 2147483647.
    PYXSim_InjectEvent(8, kind, deviceId, channel, static_cast<int>(time), &state, sizeof(state), 0, 0);
    PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    QElapsedTimer timer;
    timer.start();
    // The events are processed in 20 ms slices until a new announcement arrives; after 60 s
    // without one, raise gives up.
    while (m_totals->count() == before) {
        if (timer.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void TestModelAlarm::alarmRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    // External input begins with state 1, while the other kinds listed with both states begin with
    // state 0.
    QTest::newRow("external begins") << 1 << 1 << "Exteranl Happen";
    QTest::newRow("external ends") << 1 << 0 << "Exteranl Stop";
    QTest::newRow("motion begins") << 2 << 0 << "Motion Detect Happen";
    QTest::newRow("motion ends") << 2 << 1 << "Motion Detect Stop";
    QTest::newRow("human begins") << 8 << 0 << "Human Detect Happen";
    QTest::newRow("human ends") << 8 << 1 << "Human Detect Stop";
    QTest::newRow("video loss") << 0 << 0 << "Video Loss Happen";
    QTest::newRow("analysis") << 3 << 1 << "VideoAnalyse Stop";
    QTest::newRow("blind") << 4 << 0 << "Video Blind Happen";
    QTest::newRow("disk full") << 5 << 0 << "Disk  Full Happen";
    QTest::newRow("disk error") << 6 << 1 << "Disk Error Stop";
}

void TestModelAlarm::alarmRow()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QString, text);
    const qint64 time = 1700000000;
    // Channel 2 is shown as "3" in column 5, because channels are counted from 1.
    QVERIFY(raise(kind, m_device, 2, state, time));
    // One row in the list, and that row is unprocessed.
    QCOMPARE(m_totals->last(), QVariantList({1, 1}));

    QStandardItemModel *m = f.model(AlarmList);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), QStringLiteral("Unprocess"));
    QCOMPARE(cell(0, 2), text);
    QCOMPARE(cell(0, 3), QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QCOMPARE(cell(0, 4), QStringLiteral("Hybrid"));
    QCOMPARE(cell(0, 5), QStringLiteral("3"));

    QStandardItem *status = m->item(0, 1);
    // A new alarm is unprocessed: its tag is false and it shows white on red. The status cell is
    // read-only, while the type cell can be edited.
    QCOMPARE(status->data(TagRole).toBool(), false);
    QCOMPARE(status->foreground().color(), QColor(255, 255, 255));
    QCOMPARE(status->background().color(), QColor(255, 0, 0));
    QVERIFY(!status->isEditable());
    QVERIFY(m->item(0, 2)->isEditable());
    for (int column = 0; column < 6; ++column)
        QCOMPARE(m->item(0, column)->textAlignment(), Qt::AlignCenter);
}

// The type cell is one text of the language with the alarm's kind in it, in the language's
// order; external input begins with state 1.
void TestModelAlarm::alarmTypeInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("types"); // motion begins, external input ends
    QTest::newRow("English") << "English" << QStringList{"Motion Detect Happen", "Exteranl Stop"};
    QTest::newRow("German") << "German" << QStringList{"Bewegungserkennung (Beginn)", "Extern (Ende)"};
    QTest::newRow("SimpChinese") << "SimpChinese"
                                 << QStringList{"\u79fb\u52a8\u4fa6\u6d4b\u53d1\u751f",
                                                "\u5916\u90e8\u62a5\u8b66\u505c\u6b62"};
}

void TestModelAlarm::alarmTypeInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, types);
    const ScopedLanguage scoped(language);
    QVERIFY(scoped.ok());
    // Motion with state 0 begins and external input with state 0 ends, and the rows follow the
    // order in which the alarms were raised.
    QVERIFY(raise(2, m_device, 0, 0));
    QVERIFY(raise(1, m_device, 0, 0));
    QCOMPARE((QStringList{cell(0, 2), cell(1, 2)}), types);
}

void TestModelAlarm::alarmWithoutDeviceOrChannel()
{
    // Device 0 with channel -1 leaves both the name cell and the channel cell without an item.
    QVERIFY(raise(2, 0, -1, 0));
    QCOMPARE(cell(0, 4), QStringLiteral("<none>"));
    QCOMPARE(cell(0, 5), QStringLiteral("<none>"));
    // A device the library no longer knows gives an empty name.
    QVERIFY(raise(2, 4242, 0, 0));
    QCOMPARE(cell(1, 0), QStringLiteral("2"));
    QCOMPARE(cell(1, 4), QString());
    QCOMPARE(cell(1, 5), QStringLiteral("1"));
    QCOMPARE(m_totals->last(), QVariantList({2, 2}));
    // The last channel int holds is counted from 1 without overflow.
    QVERIFY(raise(2, m_device, 2147483647, 0));
    QCOMPARE(cell(2, 5), QStringLiteral("2147483648"));
}

void TestModelAlarm::limitEmptiesListFirst()
{
    // With a limit of 3, the list is full after three alarms, even once row 0 has been marked
    // processed.
    CMainIni::setSystemMaxAlarmInfoNum(3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(raise(0, m_device, i, 0));
    QCOMPARE(f.model(AlarmList)->rowCount(), 3);
    f.manager->onProcessSatusChanged(0, true);

    m_totals->clear();
    QVERIFY(raise(0, m_device, 3, 0));
    // The fourth alarm first empties the list, which is announced as {0, 0}, and is then added as
    // {1, 1}. Its row number starts again at 1, and channel 3 is shown as "4".
    QCOMPARE(m_totals->size(), 2);
    QCOMPARE(m_totals->at(0), QVariantList({0, 0}));
    QCOMPARE(m_totals->at(1), QVariantList({1, 1}));
    QCOMPARE(f.model(AlarmList)->rowCount(), 1);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 5), QStringLiteral("4"));
}

void TestModelAlarm::processingOneByOneAndAll()
{
    for (int i = 0; i < 3; ++i)
        QVERIFY(raise(1, m_device, i, 1));
    QCOMPARE(m_totals->last(), QVariantList({3, 3}));
    QStandardItemModel *m = f.model(AlarmList);

    // Marking row 1 processed lowers only the unprocessed count and turns the cell black on grey,
    // with its tag set to true.
    f.manager->onProcessSatusChanged(1, true);
    QCOMPARE(m_totals->last(), QVariantList({3, 2}));
    QCOMPARE(cell(1, 1), QStringLiteral("Processed"));
    QCOMPARE(m->item(1, 1)->data(TagRole).toBool(), true);
    QCOMPARE(m->item(1, 1)->foreground().color(), QColor(0, 0, 0));
    QCOMPARE(m->item(1, 1)->background().color(), QColor(219, 221, 225));

    // Marking an already processed row again changes no count.
    f.manager->onProcessSatusChanged(1, true);
    QCOMPARE(m_totals->last(), QVariantList({3, 2}));

    // Row -1 marks every row.
    f.manager->onProcessSatusChanged(-1, true);
    QCOMPARE(m_totals->last(), QVariantList({3, 0}));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(cell(row, 1), QStringLiteral("Processed"));

    // Back to unprocessed: white on red again.
    f.manager->onProcessSatusChanged(2, false);
    QCOMPARE(m_totals->last(), QVariantList({3, 1}));
    QCOMPARE(cell(2, 1), QStringLiteral("Unprocess"));
    QCOMPARE(m->item(2, 1)->background().color(), QColor(255, 0, 0));

    // A row that does not exist changes nothing but is still announced.
    const int before = m_totals->count();
    f.manager->onProcessSatusChanged(7, true);
    QCOMPARE(m_totals->count(), before + 1);
    QCOMPARE(m_totals->last(), QVariantList({3, 1}));

    // Clearing the list announces {0, 0}, and the next alarm is numbered 1 again.
    f.manager->onClearList();
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(m_totals->last(), QVariantList({0, 0}));
    QVERIFY(raise(1, m_device, 0, 1));
    QCOMPARE(m_totals->last(), QVariantList({1, 1}));
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
}

void TestModelAlarm::viewProjectRows()
{
    // The bridge announces every view project it loads or creates.
    const int id = 17;
    // Emitting the bridge's signal adds one row to the view-project list, holding the name as text
    // and tooltip and the id under TagRole.
    emit f.bridge->viewProjectAdded(id, QStringLiteral("Lobby view"));
    QStandardItemModel *m = f.model(ViewProjectList);
    QCOMPARE(m->rowCount(), 1);
    QStandardItem *item = m->item(0);
    QCOMPARE(item->text(), QStringLiteral("Lobby view"));
    QCOMPARE(item->toolTip(), QStringLiteral("Lobby view"));
    QCOMPARE(item->data(TagRole).toInt(), id);
    QVERIFY(!item->isEditable());
    QCOMPARE(item->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    VERIFY_ICON(item, "/icons/View.png");
}

QTEST_MAIN(TestModelAlarm)
#include "tst_modelalarm.moc"
