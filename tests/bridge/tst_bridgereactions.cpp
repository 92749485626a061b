// The bridge's reactions to its own events: client log rows in the user's log
// file, alarm sounds, panes closed by a disconnection and reopened, restarted
// sub-connections, failed talk.
#include "tst_opsfixture.h"

#include "bridge/calarmsoundplayer.h"
#include "bridge/recordhelpers.h"

// Chooses sounds without playing them; a started sound plays until finish().
class ReactionsSoundPlayer : public CAlarmSoundPlayer
{
public:
    QStringList log;
    // Slots started and not yet finished. isPlaying reads this set, so a slot counts as busy until
    // the test calls finish for it.
    QSet<int> playing;

    // Stands for a sound reaching its end. Until this is called for a slot, the player treats that
    // slot as still playing.
    void finish(int slot) { playing.remove(slot); }

protected:
    // Only records the request. The file is the full path the player chose, so tests can check
    // which folder and spelling were used.
    void createSound(int slot, const QString &file) override
    {
        log << QStringLiteral("create %1 %2").arg(slot).arg(file);
    }
    bool isPlaying(int slot) const override { return playing.contains(slot); }
    // Marks the slot busy as well as logging it. A second alarm for the same slot therefore sees
    // it playing until finish().
    void startSound(int slot) override
    {
        log << QStringLiteral("play %1").arg(slot);
        playing.insert(slot);
    }
    // A machine with a sound card, whatever this one has.
    bool hasOutputDevice() const override { return true; }
};

// One fixture and one device, the lobby, serve every test of the run. init() swaps in a new sound
// player and clears the simulator before each test. Tests that change shared state, such as panes,
// device states or the logged-in user, undo it before they return.
class TestBridgeReactions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void logRowsOfASession();
    void keepingDaysAndPurgeAtLogin_data();
    void keepingDaysAndPurgeAtLogin();
    void addressChangeNamesTheUser();
    void alarmRowsAndSounds_data();
    void alarmRowsAndSounds();
    void soundNotRestartedWhilePlaying();
    void soundFilesFoundWithoutRegardToCase();
    void soundFilesExist();
    void disconnectedPanesReopen();
    void savedPanesReopenFirst();
    void subConnectionRestartsItsPane();
    void failedTalk();

private:
    // Number of rows in the alarm table of the admin's log file. It reads 0 when the query gives
    // no row, because an invalid value converts to 0.
    int alarmRows() const;

    OpsFixture m_fixture;
    ReactionsSoundPlayer *m_player = nullptr;
    // Id returned by addDevice. initTestCase requires it to be positive, and every test reuses it.
    long m_lobby = 0;
    QStringList m_logged; // client log entries handed over, as sub-type:device:channel
};

void TestBridgeReactions::initTestCase()
{
    m_fixture.setUp();
    // This connection stays in place for the whole run. Each entry is formatted with an "alarm "
    // prefix when logKind is nonzero. For example, sub-type 26 with device -1 and channel -1
    // becomes "26:-1:-1", as addressChangeNamesTheUser expects.
    connect(m_fixture.bridge, &CGlobalLogic::clientLogEntry, this, [this](const PYX_LogInfo &e) {
        m_logged << QStringLiteral("%1%2:%3:%4")
                        .arg(e.logKind ? "alarm " : "")
                        .arg(e.subType)
                        .arg(e.deviceId)
                        .arg(e.channel);
    });
    m_lobby = m_fixture.addDevice("192.0.2.10", "Lobby");
    QVERIFY(m_lobby > 0);
}

void TestBridgeReactions::cleanupTestCase()
{
    m_fixture.tearDown();
}

void TestBridgeReactions::init()
{
    CGlobalData::UnInstance();
    // A new player for each test, so its log and playing set start empty.
    m_player = new ReactionsSoundPlayer;
    m_fixture.bridge->setAlarmSoundPlayer(m_player);
    // Clearing the scripts and the journal makes call texts read later count only the calls made
    // by the current test.
    PYXSim_ClearScripts();
    PYXSim_JournalClear();
    m_logged.clear();
}

int TestBridgeReactions::alarmRows() const
{
    return OpsFixture::rows(OpsFixture::adminLogFile(), QStringLiteral("select count(*) from alarmLogInfo"))
        .value(0)
        .value(0)
        .toInt();
}

void TestBridgeReactions::logRowsOfASession()
{
    // An entry before anybody logged in waits for the database.
    QVERIFY(m_fixture.inject(3, 20, m_lobby, 2, 5));
    // The log file does not exist until somebody logs in. The entry above is held until then and
    // becomes the first row below.
    QVERIFY(!QFile::exists(OpsFixture::adminLogFile()));

    QVERIFY(m_fixture.login());
    QVERIFY(m_fixture.pass(1000)); // the device logs in

    // The stream is asked for; its start and stop come back as events.
    m_fixture.bridge->startPreview(m_lobby, 1, 0, 0);
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("StartPreview")).size(), 1);
    // The fifth argument picks the stream named in Info: 0 gives "Main Stream" and 1 gives "Sub
    // Stream", as the third and fourth expected rows show.
    QVERIFY(m_fixture.inject(2, 0, m_lobby, 1, 0, QByteArray(), 0, 0));
    QVERIFY(m_fixture.inject(2, 0, m_lobby, 1, 1, QByteArray(), 0, 0));
    QVERIFY(m_fixture.inject(2, 0, m_lobby, 1, 0, QByteArray(), 0, -3)); // failed: no entry
    QVERIFY(m_fixture.inject(2, 1, m_lobby, 1, 0));
    QVERIFY(m_fixture.inject(1, 5, m_lobby, 0, 0)); // talk started
    QVERIFY(m_fixture.inject(1, 6, m_lobby, 0, 0)); // talk stopped
    // Rows are written away from this thread, so the test waits for them before it reads the file.
    QVERIFY(CSqlLogManager::Instance()->waitWritten(10000));

    const QList<QVariantList> ops =
        OpsFixture::rows(OpsFixture::adminLogFile(),
                         QStringLiteral("select SubLogType, DeviceID, ChannelID, LogType, Info, Status, "
                                        "DeviceName is null from operateLogInfo order by id"));
    // Rows come in order of writing. The pre-login entry (sub-type 17, channel 2) comes first,
    // then the log-in row with device and channel -1, then the session's events. The failed stream
    // start has no row. The last column is 1 on every row: no row stores a device name.
    const QList<QVariantList> expected = {
        {17, int(m_lobby), 2, 0, "", 0, 1},
        {1, -1, -1, 0, "", 0, 1},
        {5, int(m_lobby), 1, 0, "Stream Type:Main Stream", 0, 1},
        {5, int(m_lobby), 1, 0, "Stream Type:Sub Stream", 0, 1},
        {6, int(m_lobby), 1, 0, "", 0, 1},
        {14, int(m_lobby), 0, 0, "", 0, 1},
        {15, int(m_lobby), 0, 0, "", 0, 1},
    };
    QCOMPARE(ops, expected);
    // Only the operation and alarm tables exist in the file.
    QCOMPARE(
        OpsFixture::rows(OpsFixture::adminLogFile(),
                         QStringLiteral("select name from sqlite_master where type = 'table' and name like "
                                        "'%LogInfo' order by name")),
        (QList<QVariantList>{{"alarmLogInfo"}, {"operateLogInfo"}}));
}

void TestBridgeReactions::keepingDaysAndPurgeAtLogin_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("days");
    // Missing, too small or non-numeric values all give 30 days. Only 60 is taken as written.
    QTest::newRow("missing") << QVariant() << 30;
    QTest::newRow("7") << QVariant(7) << 30;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 30;
    QTest::newRow("60") << QVariant(60) << 60;
}

void TestBridgeReactions::keepingDaysAndPurgeAtLogin()
{
    QFETCH(QVariant, setting);
    QFETCH(int, days);
    {
        // The block ends the QSettings object, which writes the file before login() reads it.
        // Removing the whole System group stops the previous row's value from carrying over.
        QSettings settings(CMainIni::userConfigFilePath(QStringLiteral("admin")), QSettings::IniFormat);
        settings.remove(QStringLiteral("System"));
        if (setting.isValid())
            settings.setValue(QStringLiteral("System/LogSavingdays"), setting);
    }
    QVERIFY(m_fixture.login());
    QCOMPARE(CSqlLogManager::Instance()->logSavingDays(), days);

    // Entries spanning 100 days up to now: after the next log-in only the
    // keeping days before the newest remain.
    for (int day = 100; day >= 0; --day) {
        PYX_LogInfo e = operationLogEntry(16, m_lobby, 0, -1);
        const QDate date = QDate::currentDate().addDays(-day);
        e.year = date.year();
        e.month = date.month();
        e.day = date.day();
        CSqlLogManager::Instance()->addLog(e);
    }
    QVERIFY(CSqlLogManager::Instance()->waitWritten(10000));
    // Logging in again makes the purge run. With 30 days, the entries from 31 to 100 days old
    // should be gone.
    QVERIFY(m_fixture.login());
    const QList<QVariantList> left = OpsFixture::rows(
        OpsFixture::adminLogFile(), QStringLiteral("select min(substr(time,1,10)) from operateLogInfo"));
    // The oldest remaining date is at most the keeping days before today.
    QVERIFY(QDate::fromString(left.value(0).value(0).toString(), Qt::ISODate).daysTo(QDate::currentDate())
            <= days);
}

void TestBridgeReactions::addressChangeNamesTheUser()
{
    QVERIFY(m_fixture.bridge->addUser(QStringLiteral("keeper"), QStringLiteral("Keeper-pw1"), 0x3ff) > 0);
    QVERIFY(m_fixture.login(QStringLiteral("keeper"), QStringLiteral("Keeper-pw1")));
    // Drops the entries made by the log-in, so only the address change is left to compare.
    m_logged.clear();
    QByteArray user;
    // A second, temporary connection captures the user name carried by the entry.
    const auto c = connect(m_fixture.bridge, &CGlobalLogic::clientLogEntry, this,
                           [&](const PYX_LogInfo &e) { user = QByteArray(e.user); });
    QCOMPARE(m_fixture.bridge->writeModifyIPLog(m_lobby), 1);
    disconnect(c);
    QCOMPARE(user, QByteArray("keeper"));
    // The client entry has sub-type 26 with device and channel -1, even though a device id was
    // given.
    QCOMPARE(m_logged, QStringList{"26:-1:-1"});
    // The device-side log gets exactly one write.
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("WriteLocalLogInfo")).size(), 1);

    // Unknown device: nothing in either log.
    m_logged.clear();
    // With unknown id 9999, the call returns 0 or less and writes to neither log. The device-side
    // count stays at 1.
    QVERIFY(m_fixture.bridge->writeModifyIPLog(9999) <= 0);
    QVERIFY(m_logged.isEmpty());
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("WriteLocalLogInfo")).size(), 1);
    // Logs back in as the default user, so later tests do not run as keeper.
    QVERIFY(m_fixture.login());
}

void TestBridgeReactions::alarmRowsAndSounds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("soundsOn"); // kinds whose sound setting is on
    QTest::addColumn<bool>("logged");
    QTest::addColumn<QStringList>("sound");

    // Kinds 0 to 6 and 8. There is no kind 7.
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 8};
    // The expected lines hold only the file name. alarmRowsAndSounds puts the sound folder in
    // front of it.
    auto sound = [](int slot, const char *file) {
        return QStringList{QStringLiteral("create %1 %2").arg(slot).arg(QLatin1String(file)),
                           QStringLiteral("play %1").arg(slot)};
    };
    // Motion alarms make no alarm row, whether or not their sound is on.
    QTest::newRow("motion, sound off") << 2 << 0 << QList<int>{0, 1, 3} << false << QStringList();
    QTest::newRow("motion, sound on") << 2 << 0 << all << false << sound(2, "motion.wav");
    QTest::newRow("analysis follows its own setting")
        << 3 << 0 << QList<int>{3} << true << sound(3, "analyze.wav");
    // Analysis does not borrow the input alarm's sound setting. With only kind 1 on, it plays
    // nothing but is still logged.
    QTest::newRow("analysis off, input on") << 3 << 0 << QList<int>{1} << true << QStringList();
    QTest::newRow("input, state 1") << 1 << 1 << all << true << sound(1, "outAlarm.wav");
    QTest::newRow("input, state 0") << 1 << 0 << all << true << sound(1, "outAlarm.wav");
    QTest::newRow("video loss begins") << 0 << 0 << all << true << sound(0, "lost.wav");
    // The end of video loss (state 1) is logged but plays no sound. Input alarms play in both
    // states.
    QTest::newRow("video loss ends") << 0 << 1 << all << true << QStringList();
    QTest::newRow("blind") << 4 << 0 << all << true << sound(4, "cover.wav");
    QTest::newRow("disk full") << 5 << 0 << all << true << sound(5, "diskfull.wav");
    QTest::newRow("disk error") << 6 << 0 << all << true << sound(6, "diskerror.wav");
    QTest::newRow("human") << 8 << 0 << all << true << sound(8, "humanDetect.wav");
}

void TestBridgeReactions::alarmRowsAndSounds()
{
    QFETCH(int, kind);
    QFETCH(int, state);
    QFETCH(QList<int>, soundsOn);
    QFETCH(bool, logged);
    QFETCH(QStringList, sound);

    const QString folder = CAppPaths::programFolder() + QStringLiteral("/sound/English/");
    CGlobalData::Instance()->setSoundPath(folder);
    // Only the alarm kind under test is switched on. The loop below sets each kind's sound switch
    // from soundsOn.
    for (auto [k, set] :
         std::initializer_list<std::pair<int, void (*)(bool)>>{{0, &CMainIni::setAlarmGlobalVideoLoss},
                                                               {1, &CMainIni::setAlarmGlobalIOAlarm},
                                                               {2, &CMainIni::setAlarmGlobalMotionDetect},
                                                               {3, &CMainIni::setAlarmGlobalVAalarm},
                                                               {4, &CMainIni::setAlarmGlobalBlindDetect},
                                                               {5, &CMainIni::setAlarmGlobalDiskFull},
                                                               {6, &CMainIni::setAlarmGlobalDiskError},
                                                               {8, &CMainIni::setAlarmGlobalHumanDetect}})
        set(k == kind);
    for (auto [k, set] : std::initializer_list<std::pair<int, void (*)(bool)>>{
             {0, &CMainIni::setAlarmGlobalSoundVL},
             {1, &CMainIni::setAlarmGlobalSoundIOAlarm},
             {2, &CMainIni::setAlarmGlobalSoundMD},
             {3, &CMainIni::setAlarmGlobalSoundVA},
             {4, &CMainIni::setAlarmGlobalSoundBD},
             {5, &CMainIni::setAlarmGlobalSoundDF},
             {6, &CMainIni::setAlarmGlobalSoundDE},
             {8, &CMainIni::setAlarmGlobalSoundHumanDetect}})
        set(soundsOn.contains(k));

    QVERIFY(m_fixture.login());
    const int before = alarmRows();
    // A fixed local time. The row's time column must give it back as "2021-03-04T05:06:07".
    const QDateTime at(QDate(2021, 3, 4), QTime(5, 6, 7));
    // Arguments are event 8, the alarm kind, the device, channel 3, the time in seconds and the
    // state as data.
    QVERIFY(m_fixture.inject(8, kind, m_lobby, 3, static_cast<int>(at.toSecsSinceEpoch()),
                             OpsFixture::intData(state)));
    QVERIFY(CSqlLogManager::Instance()->waitWritten(10000));

    // Puts the folder between slot and name. For example, "create 2 motion.wav" becomes "create 2
    // " + folder + "motion.wav".
    QStringList expectedSound;
    for (const QString &s : sound)
        expectedSound << (s.startsWith(QLatin1String("create"))
                              ? s.section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ') + folder
                                    + s.section(QLatin1Char(' '), 2)
                              : s);
    QCOMPARE(m_player->log, expectedSound);
    QCOMPARE(alarmRows(), before + (logged ? 1 : 0));
    if (logged) {
        const QList<QVariantList> last =
            OpsFixture::rows(OpsFixture::adminLogFile(),
                             QStringLiteral("select time, DeviceID, ChannelID, LogType, SubLogType, Info, "
                                            "Status from alarmLogInfo order by id desc limit 1"));
        // Alarm rows carry LogType 1, the alarm kind as SubLogType, and the state as Status.
        QCOMPARE(last.value(0), (QVariantList{"2021-03-04T05:06:07", int(m_lobby), 3, 1, kind, "", state}));
    }
}

void TestBridgeReactions::soundNotRestartedWhilePlaying()
{
    CMainIni::setAlarmGlobalVideoLoss(true);
    CMainIni::setAlarmGlobalSoundVL(true);
    CGlobalData::Instance()->setSoundPath(QStringLiteral("/first/"));
    QVERIFY(m_fixture.inject(8, 0, m_lobby, 0, 0, OpsFixture::intData(0)));
    CGlobalData::Instance()->setSoundPath(QStringLiteral("/second/"));
    // Channel 1, with a new sound path. Slot 0 is still playing, so the player neither creates nor
    // starts anything.
    QVERIFY(m_fixture.inject(8, 0, m_lobby, 1, 0, OpsFixture::intData(0)));
    QCOMPARE(m_player->log, (QStringList{"create 0 /first/lost.wav", "play 0"}));
    // Once it has finished it plays again, from the folder of its first use.
    m_player->finish(0);
    QVERIFY(m_fixture.inject(8, 0, m_lobby, 1, 0, OpsFixture::intData(0)));
    // No new create: the sound keeps the file from /first/ even though the path now names
    // /second/.
    QCOMPARE(m_player->log, (QStringList{"create 0 /first/lost.wav", "play 0", "play 0"}));
}

void TestBridgeReactions::soundFilesFoundWithoutRegardToCase()
{
    CMainIni::setAlarmGlobalMotionDetect(true);
    CMainIni::setAlarmGlobalSoundMD(true);
    const QString folder = CAppPaths::programFolder() + QStringLiteral("/sound/English");
    QVERIFY(QDir().mkpath(folder));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(folder + QStringLiteral("/Motion.WAV")).open(QIODevice::WriteOnly);
    // The folder is named with different letter case. The player must still hand over the real
    // path and the real file name.
    CGlobalData::Instance()->setSoundPath(CAppPaths::programFolder() + QStringLiteral("/Sound/ENGLISH/"));
    QVERIFY(m_fixture.inject(8, 2, m_lobby, 0, 0, OpsFixture::intData(0)));
    QCOMPARE(m_player->log, (QStringList{"create 2 " + folder + "/Motion.WAV", "play 2"}));
}

void TestBridgeReactions::soundFilesExist()
{
    // Every language folder of the program holds every alarm sound.
    const QDir sounds(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/sound"));
    const QStringList languages = sounds.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(languages.contains(QStringLiteral("English")));
    for (const QString &language : languages)
        for (const char *file : {"lost.wav", "outAlarm.wav", "motion.wav", "analyze.wav", "cover.wav",
                                 "diskfull.wav", "diskerror.wav", "humanDetect.wav"}) {
            QFile f(sounds.filePath(language + QLatin1Char('/') + QLatin1String(file)));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            // A WAV file begins with a RIFF header, so these four bytes show the file is at least
            // a RIFF container.
            QCOMPARE(f.read(4), QByteArray("RIFF"));
        }
}

void TestBridgeReactions::disconnectedPanesReopen()
{
    QVERIFY(m_fixture.pass(1000));
    CGlobalData *data = CGlobalData::Instance();
    // Arguments are device, channel, pane and stream. Channel 2 in pane 5 uses stream 1, and
    // channel 3 in pane 6 uses stream 0.
    m_fixture.bridge->startPreview(m_lobby, 2, 5, 1);
    m_fixture.bridge->startPreview(m_lobby, 3, 6, 0);

    // The device drops: its panes are stopped and remembered.
    QVERIFY(m_fixture.inject(2, 3, m_lobby, 2, 5, QByteArray(), 0, 1));
    QVERIFY(m_fixture.inject(2, 3, m_lobby, 3, 6, QByteArray(), 0, 0));
    QCOMPARE(OpsFixture::callTexts(QStringLiteral("StopPreviewByWnd")),
             (QStringList{"StopPreviewByWnd(5) = 0", "StopPreviewByWnd(6) = 0"}));
    QVERIFY(data->getPlayWndList().isEmpty());
    int wnd = -1, stream = -1;
    QVERIFY(data->findClosedWnd(m_lobby, 2, &wnd, &stream));
    QCOMPARE(wnd, 5);
    QCOMPARE(stream, 1);

    // The device goes offline and comes back. The reconnection is what reopens the remembered
    // panes.
    PYXSim_SetDeviceOnline("Lobby DVR", 0);
    QVERIFY(m_fixture.pass(1000));
    PYXSim_JournalClear();
    // Pane 5 shows something else meanwhile: it is left alone.
    PYXSim_ScriptResult("IsWindowPlaying", 1, 1);
    PYXSim_SetDeviceOnline("Lobby DVR", 1);
    QVERIFY(m_fixture.pass(5000));

    const QStringList started = OpsFixture::callTexts(QStringLiteral("StartPreview"));
    QCOMPARE(started.size(), 1);
    // Only channel 3 restarts, in pane 6 on stream 0. The call text orders its values as device,
    // pane, channel, stream.
    QVERIFY2(started.first().startsWith(QStringLiteral("StartPreview(%1, 6, 3, 0, 0)").arg(m_lobby)),
             qPrintable(started.join('\n')));
    // Both closed-pane records are gone, including the one for pane 5, which was not reopened.
    QVERIFY(!data->findClosedWnd(m_lobby, 2, &wnd, &stream));
    QVERIFY(!data->findClosedWnd(m_lobby, 3, &wnd, &stream));
    PlayWndInfo pane;
    QVERIFY(!data->findPlayWnd(m_lobby, 2, &pane));
    QVERIFY(data->findPlayWnd(m_lobby, 3, &pane));
    QCOMPARE(pane.wndNo, 6);
    // Stops the reopened pane, so later tests start with no panes playing.
    m_fixture.bridge->stopDevicePreview(m_lobby);
    QVERIFY(data->getPlayWndList().isEmpty());
}

void TestBridgeReactions::savedPanesReopenFirst()
{
    CGlobalData *data = CGlobalData::Instance();
    PYXSim_SetDeviceOnline("Lobby DVR", 0);
    QVERIFY(m_fixture.pass(1000));

    // Channel 1 in pane 9 on stream 0.
    data->addClosedWnd(PlayWndInfo{int(m_lobby), 1, 9, 0, false, false});
    // Saved panes: channel 1 in pane 64 on stream 1, and channel 4 in pane 70 on stream 0.
    data->addResumeWnd(m_lobby, 1, 64, 1, false, false);
    data->addResumeWnd(m_lobby, 4, 70, 0, false, false);
    // Without the resume setting only the closed pane counts.
    data->setResumePreview(false);
    PYXSim_JournalClear();
    PYXSim_SetDeviceOnline("Lobby DVR", 1);
    QVERIFY(m_fixture.pass(5000));
    QStringList started = OpsFixture::callTexts(QStringLiteral("StartPreview"));
    QCOMPARE(started.size(), 1);
    // Only the closed pane 9 starts. The saved panes stay saved, since the second part reopens
    // them without adding them again.
    QVERIFY(started.first().startsWith(QStringLiteral("StartPreview(%1, 9, 1, 0, 0)").arg(m_lobby)));

    // With it, saved panes win over closed ones.
    data->addClosedWnd(PlayWndInfo{int(m_lobby), 1, 9, 0, false, false});
    data->setResumePreview(true);
    PYXSim_SetDeviceOnline("Lobby DVR", 0);
    QVERIFY(m_fixture.pass(1000));
    PYXSim_JournalClear();
    PYXSim_SetDeviceOnline("Lobby DVR", 1);
    QVERIFY(m_fixture.pass(5000));
    started = OpsFixture::callTexts(QStringLiteral("StartPreview"));
    // The saved panes start in the order they were added. Pane 9 on the same channel 1 does not
    // start.
    QCOMPARE(started.size(), 2);
    QVERIFY(started.at(0).startsWith(QStringLiteral("StartPreview(%1, 64, 1, 1, 0)").arg(m_lobby)));
    QVERIFY(started.at(1).startsWith(QStringLiteral("StartPreview(%1, 70, 4, 0, 0)").arg(m_lobby)));
    QVERIFY(data->getResumeWndList().isEmpty());
    int wnd = -1, stream = -1;
    QVERIFY(data->findClosedWnd(m_lobby, 1, &wnd, &stream)); // not used this time
    // Removes the unused record and turns the setting off, so later tests see neither.
    data->removeClosedWnd(m_lobby, 1);
    data->setResumePreview(false);
    m_fixture.bridge->stopDevicePreview(m_lobby);
}

void TestBridgeReactions::subConnectionRestartsItsPane()
{
    m_fixture.bridge->startPreview(m_lobby, 4, 7, 1);
    PYXSim_JournalClear();
    // Sub-type 4 on channel 4, where pane 7 plays, restarts that pane with its stream 1.
    QVERIFY(m_fixture.inject(2, 4, m_lobby, 4, 0));
    QVERIFY(m_fixture.inject(2, 4, m_lobby, 5, 0)); // not playing: nothing
    const QStringList started = OpsFixture::callTexts(QStringLiteral("StartPreview"));
    QCOMPARE(started.size(), 1);
    QVERIFY(started.first().startsWith(QStringLiteral("StartPreview(%1, 7, 4, 1, 0)").arg(m_lobby)));
    // Stops pane 7 so it does not stay in the pane list for later tests.
    m_fixture.bridge->stopPreviewByWnd(7);
}

void TestBridgeReactions::failedTalk()
{
    QStringList toasts;
    const auto c =
        connect(m_fixture.bridge, &CGlobalLogic::showMessage, this, [&](const QString &t) { toasts << t; });
    CGlobalData *data = CGlobalData::Instance();

    // No run-time record: no toast.
    QVERIFY(m_fixture.inject(1, 5, m_lobby, -3, 0));
    QVERIFY2(toasts.isEmpty(), qPrintable(toasts.join('|')));

    // The third value is the talking flag, set here so the failure must clear it.
    data->insertDeviceState(DeviceState{0, int(m_lobby), true});
    data->setTalkDevice(m_lobby);
    QVERIFY(m_fixture.inject(1, 5, m_lobby, -3, 0));
    QCOMPARE(toasts, QStringList{"Open Talk Failed"});
    QVERIFY(!data->getDeviceState(m_lobby)->talking);
    // The talk device goes back to -1.
    QCOMPARE(data->getTalkDevice(), -1);
    // m_logged lines begin with the sub-type, so "14:" finds talk-started entries.
    QVERIFY(m_logged.filter(QStringLiteral("14:")).isEmpty()); // a failed talk writes no entry
    disconnect(c);
    data->removeDeviceState(m_lobby);
}

QTEST_MAIN(TestBridgeReactions)
#include "tst_bridgereactions.moc"
